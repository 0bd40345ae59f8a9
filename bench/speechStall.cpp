// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the window's thread stalls with the words spoken, on a machine with few cores: the
// window and its speech worker on one core (the worker inherits the window's), from the window
// shown, through the worker's start and its look-up of a voice, to words moved to one after
// another, each sent to be said. A timer that should fire every millisecond tells the longest time
// the event loop was kept from it. Then the worker's resident memory, as it stands and at its
// peak. Run with a speech service of the run's own (tests/speech/withRecordedSpeech.sh), one that
// answers or one that hangs.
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

#include <QDir>
#include <QEventLoop>
#include <QFile>

#include <algorithm>
#include <functional>
#include <memory>
#include <sched.h>
#include <unistd.h>

namespace {

// The speech worker that this process started, by its process id.
qint64 Worker()
{
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const qsizetype close = line.lastIndexOf(')');
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (line.contains("(pickwell-speak)") && !fields.isEmpty() &&
            fields.value(1).toLongLong() == ::getpid())
            return entry.toLongLong();
    }
    return 0;
}

// A line of /proc/PID/status in kilobytes ("VmRSS").
double Kilobytes(qint64 pid, const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').value(0).toDouble();
    return -1;
}

// Runs the event loop as the program does, for a while or until something holds: QTest's waits
// sleep between their rounds, which the timer would count as stalls.
bool RunUntil(const std::function<bool()> &holds, int ms)
{
    QEventLoop loop;
    QTimer look;
    look.setInterval(5);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (holds())
            loop.quit();
    });
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    look.start();
    if (!holds())
        loop.exec();
    return holds();
}

} // namespace

int main(int argc, char *argv[])
{
    // One core for the window and the worker it starts, as a busy 2-core machine gives them.
    cpu_set_t allowed;
    if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &allowed)) {
                cpu_set_t one;
                CPU_ZERO(&one);
                CPU_SET(cpu, &one);
                ::sched_setaffinity(0, sizeof one, &one);
                break;
            }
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
    RunUntil([] { return false; }, 100);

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
        RunUntil([&] { return voiceMenu && voiceMenu->menuAction()->isVisible(); }, 8000);
    // A picture chosen, then word after word moved to, each said in passing.
    QTest::mouseClick(form.findChild<QWidget *>(QStringLiteral("picImage(0)")), Qt::LeftButton);
    const QList<WordButton *> words = form.findChildren<WordButton *>();
    for (int i = 0; i < 60; ++i) {
        WordButton *word = words[i % words.size()];
        if (word->isEnabled())
            word->setFocus(Qt::TabFocusReason);
        RunUntil([] { return false; }, 30);
    }
    tick.stop();

    const double stall = bench::Microseconds(longest) / 1000.0 - 1.0;
    constexpr double Budget = 5;
    std::printf("speech service %s; longest stall %.2f ms\n", ready ? "ready" : "never ready",
                stall);
    bench::TableRow("longest stall of the window with speech on, one core, " + label,
                    bench::Format("%.1f ms", stall), bench::Format("< %.0f ms", Budget),
                    bench::Verdict(stall < Budget));
    if (const qint64 worker = Worker()) {
        const double resident = Kilobytes(worker, "VmRSS") / 1024;
        const double peak = Kilobytes(worker, "VmHWM") / 1024;
        std::printf("speech worker %lld: resident %.2f MB, peak %.2f MB\n", worker, resident, peak);
        constexpr double MostMegabytes = 5;
        bench::TableRow("speech worker's resident memory (peak), " + label,
                        bench::Format("%.1f MB (%.1f MB)", resident, peak),
                        bench::Format("<= %.0f MB", MostMegabytes),
                        bench::Verdict(peak <= MostMegabytes));
    }
    return 0;
}
