// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/speech/voice.h"

#include <QProcess>

// The desktop's speech service, reached through the program's speech worker (pickwell-speak),
// which is started a moment after the window is made, so that it costs the start nothing. The
// worker may take a while to be ready, or never be: until it is, nothing is said. A worker that
// ends without being asked to is started again, a few times.
class WorkerVoice final : public Voice
{
    Q_OBJECT

public:
    // language: the catalogue the window shows ("de"), or "en". worker: the program to run, or
    // empty for the one installed beside Pickwell.
    explicit WorkerVoice(QString language, QString worker = {});
    ~WorkerVoice() override;

    void Say(const QString &text) override;
    void SayAfter(const QString &text) override;
    void SayInPassing(const QString &text) override;

private:
    void Start();
    // What the worker says, as it comes, line by line.
    void ReadWorker();
    void Ended();
    void Send(const char *request, const QString &text);

    QString m_language;
    QString m_program;
    QProcess m_worker;
    QByteArray m_heard;
    bool m_ready = false;
    // Whether the worker found no voice: it is not started again then.
    bool m_none = false;
    int m_starts = 0;
};
