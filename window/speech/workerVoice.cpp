// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/speech/workerVoice.h"

#include "speech-worker/speechProtocol.h"
#include "window/workerProcess.h"

#include <QTimer>

#include <chrono>

namespace {

// Long enough for the window to show first.
constexpr int StartAfterMs = 250;
// A pupil's spoken word, with room to spare; longer texts are not what it is for.
constexpr qsizetype LongestText = 500;
// A worker that ends by itself (it crashed, or was killed) is started again after a moment, so
// many times in a run at most.
constexpr int RestartAfterMs = 1000;
constexpr int MostStarts = 5;

} // namespace

WorkerVoice::WorkerVoice(QString language, QString worker)
    : m_language(std::move(language)), m_program(std::move(worker))
{
    QTimer::singleShot(StartAfterMs, this, &WorkerVoice::Start);
    connect(&m_worker, &QProcess::readyReadStandardOutput, this, &WorkerVoice::ReadWorker);
    connect(&m_worker, &QProcess::finished, this, &WorkerVoice::Ended);
    // It reads nothing but the window's lines.
    ReadyWorker(m_worker);
}

WorkerVoice::~WorkerVoice()
{
    // A worker still waiting for the speech service is not waited for.
    EndWorker(m_worker);
}

void WorkerVoice::Start()
{
    if (m_program.isEmpty())
        m_program = InstalledWorker(QStringLiteral("pickwell-speak"),
                                    QStringLiteral(PICKWELL_SPEAKER_FROM_PROGRAM));
    ++m_starts;
    m_worker.start(m_program, {m_language}, QIODevice::ReadWrite);
}

void WorkerVoice::Ended()
{
    const bool wasReady = m_ready;
    m_ready = false;
    m_heard.clear();
    if (m_none || m_starts >= MostStarts)
        return;
    if (wasReady)
        emit lost();
    QTimer::singleShot(RestartAfterMs, this, &WorkerVoice::Start);
}

void WorkerVoice::ReadWorker()
{
    m_heard += m_worker.readAllStandardOutput();
    for (qsizetype end; (end = m_heard.indexOf('\n')) >= 0;) {
        const QByteArray line = m_heard.left(end);
        m_heard.remove(0, end + 1);
        // The first field says it; the voice's names after it are for a person looking.
        const qsizetype tab = line.indexOf('\t');
        const QByteArray said = tab < 0 ? line : line.left(tab);
        if (said == speechProtocol::Ready && !m_ready) {
            m_ready = true;
            emit ready();
        } else if (said == speechProtocol::Off && m_ready) {
            m_ready = false;
            emit lost();
        } else if (said == speechProtocol::None) {
            m_none = true;
        }
    }
}

void WorkerVoice::Send(const char *request, const QString &text)
{
    if (!m_ready || m_worker.state() != QProcess::Running)
        return;
    // One line each: a line break in the text would make a request of its own.
    QString line = text.left(LongestText);
    line.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    // When it was asked for: the worker drops what could not begin in time.
    const qint64 asked = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now().time_since_epoch())
                             .count();
    m_worker.write(QByteArray(request) + '\t' + QByteArray::number(asked) + '\t' + line.toUtf8() +
                   '\n');
}

void WorkerVoice::Say(const QString &text)
{
    Send(speechProtocol::Say, text);
}

void WorkerVoice::SayAfter(const QString &text)
{
    Send(speechProtocol::Then, text);
}

void WorkerVoice::SayInPassing(const QString &text)
{
    Send(speechProtocol::InPassing, text);
}
