// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

// How the program speaks its words aloud, for a pupil who cannot read them yet, in the window's
// language. It never makes the window wait.
class Voice : public QObject
{
    Q_OBJECT

public:
    // Says the text, in place of whatever is being said.
    virtual void Say(const QString &text) = 0;
    // Says the text once what is being said is done.
    virtual void SayAfter(const QString &text) = 0;
    // Says the text in passing, as a word the pupil looks at: once what Say and SayAfter gave is
    // done, and in place of what is said, or waits to be said, in passing.
    virtual void SayInPassing(const QString &text) = 0;

signals:
    // It can speak: a voice of the language is there. Until then, and where it never comes, what
    // it is given is let go. Told again once it can speak after it could not.
    void ready();
    // It cannot speak for now (the speech service has gone, or does not answer), and is trying
    // to have it back: what it is given meanwhile is let go.
    void lost();
};

// A voice that never speaks, for a program that must not.
class SilentVoice final : public Voice
{
    Q_OBJECT

public:
    void Say(const QString &) override {}
    void SayAfter(const QString &) override {}
    void SayInPassing(const QString &) override {}
};
