// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

// What every benchmark program shares: a clock, medians and the lines that ./benchmark gathers
// into its table. The machine is noisy, so every figure is a median of many runs, and every ratio
// compares two contenders measured in turn within the same run.
namespace bench {

using Clock = std::chrono::steady_clock;

inline double Microseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::micro>(duration).count();
}

inline double Nanoseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::nano>(duration).count();
}

inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The value below which this part of the values lie (0.25: the lower quartile), between the two
// nearest where it falls between them.
inline double Quantile(std::vector<double> values, double part)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const double at = part * double(values.size() - 1);
    const std::size_t below = std::size_t(at);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (at - double(below)) * (values[above] - values[below]);
}

inline std::string Format(const char *format, ...) __attribute__((format(printf, 1, 2)));
inline std::string Format(const char *format, ...)
{
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return text;
}

// One line of the table: ./benchmark keeps the lines that start with "row" and shows everything
// else only in the log. Tabs separate the fields, so the texts themselves hold none.
inline void TableRow(const std::string &name, const std::string &measured,
                     const std::string &target, const std::string &verdict)
{
    std::printf("row\t%s\t%s\t%s\t%s\n", name.c_str(), measured.c_str(), target.c_str(),
                verdict.c_str());
    std::fflush(stdout);
}

inline const char *Verdict(bool met)
{
    return met ? "pass" : "MISS";
}

} // namespace bench
