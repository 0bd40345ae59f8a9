// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the window's thread stalls with the words spoken: from the window shown, through the
// speech worker's start and the making of its engine, to words moved to one after another, each
// sent to be said. A timer that should fire every millisecond tells the longest time the event
// loop was kept from it. Run with a speech service of the run's own
// (tests/speech/withRecordedSpeech.sh), one that answers or one that hangs.
//
// Usage: speechStall LABEL

#include "bench/benchSupport.h"
#include "tests/support/scriptedRandom.h"
#include "window/elements/wordButton.h"
#include "window/formMain.h"
#include "window/speech/workerVoice.h"
#include "window/start/language.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    LoadLanguage(app);
    const std::string label = argc > 1 ? argv[1] : "Xvfb";

    FormMain form(
        std::make_unique<ScriptedRandom>(), nullptr, nullptr,
        std::make_unique<WorkerVoice>(QLocale().name(), QStringLiteral(PICKWELL_SPEAK_WORKER)));
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    // The first paints are the window's start, which the start-up benchmark measures.
    QTest::qWait(100);

    bench::Clock::duration longest{};
    auto last = bench::Clock::now();
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const auto now = bench::Clock::now();
        longest = std::max(longest, now - last);
        last = now;
    });
    last = bench::Clock::now();
    tick.start();

    // The worker starts and makes its engine; the voice's menu shows once it can speak.
    auto *voiceMenu = form.findChild<QMenu *>(QStringLiteral("menuVoice"));
    const bool ready =
        QTest::qWaitFor([&] { return voiceMenu && voiceMenu->menuAction()->isVisible(); }, 8000);
    // A picture chosen, then word after word moved to, each said in passing.
    QTest::mouseClick(form.findChild<QWidget *>(QStringLiteral("picImage(0)")), Qt::LeftButton);
    const QList<WordButton *> words = form.findChildren<WordButton *>();
    for (int i = 0; i < 60; ++i) {
        WordButton *word = words[i % words.size()];
        if (word->isEnabled())
            word->setFocus(Qt::TabFocusReason);
        QTest::qWait(30);
    }
    tick.stop();

    const double stall = bench::Microseconds(longest) / 1000.0 - 1.0;
    constexpr double Budget = 16;
    std::printf("speech service %s; longest stall %.2f ms\n", ready ? "ready" : "never ready",
                stall);
    bench::TableRow("longest stall of the window with speech on, " + label,
                    bench::Format("%.1f ms", stall), bench::Format("< %.0f ms", Budget),
                    bench::Verdict(stall < Budget));
    return 0;
}
