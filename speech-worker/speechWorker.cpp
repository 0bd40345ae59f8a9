// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Speaks the window's words through the desktop's speech service, in a process of its own: making
// the speech engine reads every voice the service has (two seconds and more), and waits for good
// on a service that does not answer. The window only writes lines to it and never waits for it;
// it ends this process when it no longer wants it.
//
// Usage: pickwell-speak LANGUAGE (a catalogue's name: "de", "pt_BR", "zh_CN"; "en" for English)
// Standard input, one request a line, UTF-8:
//   say<TAB>TEXT      stop what is being said and say this
//   then<TAB>TEXT     say this once what is being said is done
//   passing<TAB>TEXT  say this once what say and then gave is done, in place of what is said,
//                     or waits to be said, in passing
// Standard output: "ready" once a voice of the language can speak, or "none" where the service or
// such a voice is missing; then nothing more.

#include "speech-worker/speechProtocol.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QSocketNotifier>
#include <QStringList>
#include <QTextToSpeech>
#include <QTimer>
#include <QVoice>

#include <algorithm>
#include <cstdio>
#include <deque>

namespace {

void Answer(const char *line)
{
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The speech service files some voices under no country's language (Mandarin among them, in Qt
// 6.4): where none is filed under the language, a voice is looked for by the language's names.
bool ChooseVoice(QTextToSpeech &speech, const QLocale &language)
{
    if (!speech.availableVoices().isEmpty() && speech.locale().language() == language.language())
        return true;
    const QStringList names = {QLocale::languageToString(language.language()),
                               QLocale::languageToCode(language.language(), QLocale::ISO639Part2)};
    for (const QLocale &filed : speech.availableLocales()) {
        speech.setLocale(filed);
        for (const QVoice &voice : speech.availableVoices())
            for (const QString &name : names)
                if (voice.name().contains(name, Qt::CaseInsensitive)) {
                    speech.setVoice(voice);
                    return true;
                }
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QLocale language(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("en"));

    // The engine may fail at first for want of a voice in the system's own locale, which need
    // not be the window's: only a voice of the window's language counts.
    QTextToSpeech speech(QStringLiteral("speechd"));
    speech.setLocale(language);
    if (!ChooseVoice(speech, language)) {
        // Nothing changes for the pupil; whoever started the program is told why, once.
        std::fprintf(stderr, "pickwell: the words are not spoken: %s.\n",
                     speech.state() == QTextToSpeech::Error
                         ? "the speech service (speech-dispatcher) cannot be reached or started"
                         : qPrintable(QStringLiteral("the speech service has no voice of %1")
                                          .arg(QLocale::languageToString(language.language()))));
        Answer(sp::None);
        return 0;
    }

    // What is to be said once the engine is done, and what it says now: the engine tells of the
    // start and the end of each text in its own time, and the end of a text stopped may come
    // after the next was given. So a text is done at the first end after its start, or where it
    // never starts, a moment after it was given.
    struct Text
    {
        QString words;
        bool inPassing;
    };
    std::deque<Text> waiting;
    bool saying = false;
    bool started = false;
    bool sayingInPassing = false;
    QTimer neverStarted;
    neverStarted.setSingleShot(true);
    neverStarted.setInterval(3000);
    auto sayNow = [&](const Text &text) {
        saying = true;
        started = false;
        sayingInPassing = text.inPassing;
        neverStarted.start();
        speech.say(text.words);
    };
    auto done = [&] {
        saying = false;
        neverStarted.stop();
        if (waiting.empty())
            return;
        const Text next = waiting.front();
        waiting.pop_front();
        sayNow(next);
    };
    QObject::connect(&neverStarted, &QTimer::timeout, &speech, done);
    QObject::connect(&speech, &QTextToSpeech::stateChanged, &speech,
                     [&](QTextToSpeech::State state) {
                         if (state == QTextToSpeech::Speaking) {
                             started = true;
                             neverStarted.stop();
                         } else if (state == QTextToSpeech::Ready && saying && started) {
                             done();
                         }
                     });
    auto take = [&](const QByteArray &request, const QString &words) {
        if (request == sp::Say) {
            waiting.clear();
            sayNow({words, false});
        } else if (request == sp::Then) {
            // Ahead of anything in passing that waits.
            const auto at = std::find_if(waiting.begin(), waiting.end(),
                                         [](const Text &text) { return text.inPassing; });
            if (saying)
                waiting.insert(at, {words, false});
            else
                sayNow({words, false});
        } else if (request == sp::InPassing) {
            std::erase_if(waiting, [](const Text &text) { return text.inPassing; });
            if (saying && (!sayingInPassing || !waiting.empty()))
                waiting.push_back({words, true});
            else
                sayNow({words, true});
        }
    };

    QByteArray heard;
    QFile requests;
    requests.open(stdin, QIODevice::ReadOnly | QIODevice::Unbuffered);
    QSocketNotifier input(requests.handle(), QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char chunk[4096];
        const qint64 got = requests.read(chunk, sizeof chunk);
        // The window is gone, or no longer wants speech.
        if (got <= 0) {
            QCoreApplication::quit();
            return;
        }
        heard.append(chunk, got);
        for (qsizetype end; (end = heard.indexOf('\n')) >= 0;) {
            const QByteArray line = heard.left(end);
            heard.remove(0, end + 1);
            const qsizetype tab = line.indexOf('\t');
            if (tab > 0)
                take(line.left(tab), QString::fromUtf8(line.mid(tab + 1)));
        }
    });
    Answer(sp::Ready);
    return QCoreApplication::exec();
}
