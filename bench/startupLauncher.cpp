// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts Pickwell's window and the floor window in turn, many times, and compares how long each
// takes from the start of its process to its first paint, and its peak memory, as a pupil waits
// for it: each start on a machine that has settled from the one before (the X server done with
// the last window, the last process gone), never overlapping what the one before left to do.
//
// Usage: startupLauncher <row> <runs> <pickwell program> <floor program> [<name>=<program>...]
//
// The row names the platform and the language for the table ("Xvfb, Japanese"): the programs
// take Qt's platform and the language from the environment, as any Qt program does, so the floor
// shows its menu in the same script as Pickwell's window. Further programs (an earlier build of
// Pickwell, say) take their turns with the two and are compared with the floor in the log and in
// rows of their own.
#include "bench/benchSupport.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

extern char **environ;

namespace {

// How long the machine is left alone after each start: the X server frees what the last window
// held and the kernel what the last process held, well within it. Started back to back, each
// program would share the machine with what the one before left to do, and the floor's first
// paint took half as long again.
constexpr auto Settle = std::chrono::milliseconds(250);

// The steps each program notes on its way (firstPaint.h), the last being its first paint.
const std::vector<std::string> StepNames{"main", "application", "window", "shown", "painted"};

struct Run
{
    double milliseconds;    // process start to first paint
    double hwmMegabytes;    // VmHWM, read by the program itself
    double maxrssMegabytes; // ru_maxrss from wait4, for comparison
    std::string windowSize; // the window's size as it was painted, to check that both match
    // Per step: the time it took since the step before it (or since the start), and VmHWM at
    // its end.
    std::vector<double> stepMilliseconds;
    std::vector<double> stepMegabytes;
};

struct Contender
{
    Contender(std::string name, std::string path) : label(std::move(name)), program(std::move(path))
    {
    }

    std::string label;
    std::string program;
    std::vector<double> milliseconds;
    std::vector<double> hwm;
    std::vector<double> maxrss;
    std::string windowSize;
    std::vector<std::vector<double>> stepMilliseconds{StepNames.size()};
    std::vector<std::vector<double>> stepMegabytes{StepNames.size()};
};

long long MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

std::optional<Run> Start(const std::string &program)
{
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        std::perror("pipe2");
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    std::vector<char> path(program.begin(), program.end());
    path.push_back('\0');
    char *argv[] = {path.data(), nullptr};

    pid_t pid = 0;
    const long long started = MonotonicNanoseconds();
    const int failed = posix_spawn(&pid, path.data(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (failed) {
        std::fprintf(stderr, "cannot start %s: %s\n", program.c_str(), std::strerror(failed));
        close(out[0]);
        return std::nullopt;
    }

    std::string output;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n > 0)
            output.append(buffer, std::size_t(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    close(out[0]);

    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }

    long long painted = 0;
    long hwm = 0;
    int width = 0;
    int height = 0;
    const std::size_t marker = output.find("painted ");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || marker == std::string::npos ||
        std::sscanf(output.c_str() + marker, "painted %lld %ld %dx%d", &painted, &hwm, &width,
                    &height) != 4) {
        std::fprintf(stderr, "%s ended without reporting its first paint (status %d): %s\n",
                     program.c_str(), status, output.c_str());
        return std::nullopt;
    }
    Run run{double(painted - started) / 1e6,
            double(hwm) / 1024.0,
            double(usage.ru_maxrss) / 1024.0,
            std::to_string(width) + "x" + std::to_string(height),
            {},
            {}};
    long long previous = started;
    for (const std::string &name : StepNames) {
        long long at = painted;
        long kilobytes = hwm;
        if (name != "painted") {
            const std::size_t line = output.find("step " + name + " ");
            if (line == std::string::npos || std::sscanf(output.c_str() + line + 6 + name.size(),
                                                         "%lld %ld", &at, &kilobytes) != 2) {
                std::fprintf(stderr, "%s did not note the step %s\n", program.c_str(),
                             name.c_str());
                return std::nullopt;
            }
        }
        run.stepMilliseconds.push_back(double(at - previous) / 1e6);
        run.stepMegabytes.push_back(double(kilobytes) / 1024.0);
        previous = at;
    }
    return run;
}

bool StartInto(Contender &contender, bool keep)
{
    std::this_thread::sleep_for(Settle);
    const std::optional<Run> run = Start(contender.program);
    if (!run)
        return false;
    if (keep) {
        contender.milliseconds.push_back(run->milliseconds);
        contender.hwm.push_back(run->hwmMegabytes);
        contender.maxrss.push_back(run->maxrssMegabytes);
        contender.windowSize = run->windowSize;
        for (std::size_t i = 0; i < StepNames.size(); ++i) {
            contender.stepMilliseconds[i].push_back(run->stepMilliseconds[i]);
            contender.stepMegabytes[i].push_back(run->stepMegabytes[i]);
        }
    }
    return true;
}

void Describe(const Contender &c)
{
    std::printf("%-11s window %s, start-up median %.1f ms (min %.1f, max %.1f); VmHWM median "
                "%.1f MB; ru_maxrss median %.1f MB\n",
                c.label.c_str(), c.windowSize.c_str(), bench::Median(c.milliseconds),
                *std::min_element(c.milliseconds.begin(), c.milliseconds.end()),
                *std::max_element(c.milliseconds.begin(), c.milliseconds.end()),
                bench::Median(c.hwm), bench::Median(c.maxrss));
}

// Where the time and the memory go, step by step, side by side.
void Compare(const std::vector<Contender> &contenders)
{
    std::printf("  %-28s", "step (median)");
    for (const Contender &c : contenders)
        std::printf(" %21s", c.label.c_str());
    std::printf("\n");
    for (std::size_t i = 0; i < StepNames.size(); ++i) {
        const std::string name =
            (i == 0 ? std::string("process start") : StepNames[i - 1]) + " -> " + StepNames[i];
        std::printf("  %-28s", name.c_str());
        for (const Contender &c : contenders)
            std::printf(" %7.1f ms %7.1f MB", bench::Median(c.stepMilliseconds[i]),
                        bench::Median(c.stepMegabytes[i]));
        std::printf("\n");
    }
}

// A contender's figures over the floor's, start by start: each start of the one is paired with
// the floor's start of the same turn, so that both share whatever the machine did then.
std::vector<double> Ratios(const std::vector<double> &figures, const std::vector<double> &floor)
{
    std::vector<double> ratios;
    for (std::size_t i = 0; i < figures.size() && i < floor.size(); ++i)
        ratios.push_back(figures[i] / floor[i]);
    return ratios;
}

// The median ratio and its spread: the middle half of the turns' ratios.
std::string RatioText(const std::vector<double> &ratios, double figure, double floor,
                      const char *unit)
{
    return bench::Format("%.2fx [%.2f-%.2f] (%.1f vs %.1f %s)", bench::Median(ratios),
                         bench::Quantile(ratios, 0.25), bench::Quantile(ratios, 0.75), figure,
                         floor, unit);
}

void Rows(const std::string &row, const Contender &c, const Contender &floor)
{
    constexpr double Allowed = 1.10;
    const std::string who = c.label == "pickwell" ? "" : " (" + c.label + ")";
    const std::vector<double> time = Ratios(c.milliseconds, floor.milliseconds);
    const std::vector<double> memory = Ratios(c.hwm, floor.hwm);
    bench::TableRow(
        "start-up to first paint, " + row + who,
        RatioText(time, bench::Median(c.milliseconds), bench::Median(floor.milliseconds), "ms"),
        "<= 1.10x floor", bench::Verdict(bench::Median(time) <= Allowed));
    bench::TableRow("peak memory (VmHWM), " + row + who,
                    RatioText(memory, bench::Median(c.hwm), bench::Median(floor.hwm), "MB"),
                    "<= 1.10x floor", bench::Verdict(bench::Median(memory) <= Allowed));
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 5) {
        std::fprintf(stderr,
                     "usage: %s <row> <runs> <pickwell program> <floor program> "
                     "[<name>=<program>...]\n",
                     argv[0]);
        return 2;
    }
    const std::string row = argv[1];
    const int runs = std::atoi(argv[2]);
    std::vector<Contender> contenders{{"pickwell", argv[3]}, {"floor", argv[4]}};
    for (int i = 5; i < argc; ++i) {
        const std::string named = argv[i];
        const std::size_t equals = named.find('=');
        if (equals == std::string::npos || equals == 0) {
            std::fprintf(stderr, "%s: not <name>=<program>\n", argv[i]);
            return 2;
        }
        contenders.push_back({named.substr(0, equals), named.substr(equals + 1)});
    }

    // The first starts fill the file and font caches for all; they are not counted.
    for (int i = 0; i < 2; ++i)
        for (Contender &c : contenders)
            if (!StartInto(c, false))
                return 1;
    // In turns, and each one first in its turn in its own turn, so that none always follows the
    // same other.
    for (int i = 0; i < runs; ++i)
        for (std::size_t k = 0; k < contenders.size(); ++k)
            if (!StartInto(contenders[(k + std::size_t(i)) % contenders.size()], true))
                return 1;

    std::printf("%s, %d runs each, %lld ms apart\n", row.c_str(), runs,
                static_cast<long long>(Settle.count()));
    for (const Contender &c : contenders)
        Describe(c);
    Compare(contenders);

    const Contender &floor = contenders[1];
    for (const Contender &c : contenders)
        if (&c != &floor)
            Rows(row, c, floor);
    return 0;
}
