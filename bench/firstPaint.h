// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unistd.h>

// The end of a start-up run, shared by Pickwell's window and the floor window so that both are
// timed at exactly the same point: the first paint pass of the window is over. The process then
// writes its steps and one last line for startupLauncher, and ends.
//
//     step <name> <CLOCK_MONOTONIC in ns> <VmHWM in kB>
//     painted <CLOCK_MONOTONIC in ns> <VmHWM in kB> <width>x<height>
class FirstPaint final : public QObject
{
public:
    explicit FirstPaint(QWidget &window) : m_window(window) { window.installEventFilter(this); }

    // Notes that a step of the start-up is done, so that the launcher can tell where the time and
    // the memory go. Both programs note the same steps.
    static void Step(const char *name)
    {
        if (s_steps < MaxSteps)
            s_step[s_steps++] = {name, Now(), PeakKilobytes()};
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // The top level gets its paint event first in the pass; its children paint after it
            // and the pass ends with the flush to the screen. A zero timer runs once all of that
            // is done.
            QTimer::singleShot(0, this, [this] { Report(); });
        }
        return false;
    }

private:
    struct Noted
    {
        const char *name;
        long long nanoseconds;
        long kilobytes;
    };
    static constexpr int MaxSteps = 8;
    static inline Noted s_step[MaxSteps]{};
    static inline int s_steps = 0;

    static long long Now()
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return now.tv_sec * 1000000000LL + now.tv_nsec;
    }

    void Report()
    {
        const long long painted = Now();
        const long kilobytes = PeakKilobytes();
        for (int i = 0; i < s_steps; ++i)
            std::printf("step %s %lld %ld\n", s_step[i].name, s_step[i].nanoseconds,
                        s_step[i].kilobytes);
        std::printf("painted %lld %ld %dx%d\n", painted, kilobytes, m_window.width(),
                    m_window.height());
        std::fflush(stdout);
        // Tearing the window down is no part of starting up, and would only make the runs longer.
        _exit(0);
    }

    // The peak resident memory of this program alone. The launcher's wait4 figure would start
    // from the launcher's own memory, which the child shares until it loads its program.
    static long PeakKilobytes()
    {
        std::FILE *status = std::fopen("/proc/self/status", "r");
        if (!status)
            return -1;
        char line[256];
        long kilobytes = -1;
        while (std::fgets(line, sizeof line, status))
            if (std::strncmp(line, "VmHWM:", 6) == 0)
                kilobytes = std::strtol(line + 6, nullptr, 10);
        std::fclose(status);
        return kilobytes;
    }

    QWidget &m_window;
    bool m_seen = false;
};
