// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The colour model's Lightness and HslToRgb per call, against QColor's HSL conversions doing the
// same job. The repetitions of all benchmarks are shuffled together, so that a noisy stretch of
// the machine falls on all of them alike, and the medians are compared.
#include "bench/benchSupport.h"
#include "colour/modColour.h"

#include <QColor>
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// A power of two, so that the index wraps with a mask; small enough to stay in the first-level
// cache, and many enough values that neither branch prediction nor the optimiser can learn them.
constexpr std::size_t InputCount = 4096;
constexpr std::size_t InputMask = InputCount - 1;

struct Inputs
{
    std::vector<std::int32_t> colourValues;       // red + 256 * green + 65536 * blue
    std::vector<QRgb> rgbs;                       // the same colours as Qt holds them
    std::vector<std::array<std::int16_t, 3>> hsl; // hue 0..255, saturation 0..256, lightness
    std::vector<std::array<int, 3>> qtHsl; // the same in QColor's terms: degrees, 0..255, 0..255
};

const Inputs &TheInputs()
{
    static const Inputs inputs = [] {
        Inputs made;
        std::mt19937 engine(20240601);
        std::uniform_int_distribution<int> component(0, 255);
        std::uniform_int_distribution<int> saturation(0, 256);
        for (std::size_t i = 0; i < InputCount; ++i) {
            const int red = component(engine);
            const int green = component(engine);
            const int blue = component(engine);
            made.colourValues.push_back(red + 256 * green + 65536 * blue);
            made.rgbs.push_back(qRgb(red, green, blue));
            const int h = component(engine);
            const int s = saturation(engine);
            const int l = component(engine);
            made.hsl.push_back({std::int16_t(h), std::int16_t(s), std::int16_t(l)});
            made.qtHsl.push_back({int(std::lround(h * 360.0 / 256.0)) % 360, std::min(s, 255), l});
        }
        return made;
    }();
    return inputs;
}

// What the loop itself costs: one input read and kept.
void LoopAlone(benchmark::State &state)
{
    const std::vector<std::int32_t> &values = TheInputs().colourValues;
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(values[i++ & InputMask]);
}

void Lightness(benchmark::State &state)
{
    const std::vector<std::int32_t> &values = TheInputs().colourValues;
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(modColour::Lightness(values[i++ & InputMask]));
}

void QColorLightness(benchmark::State &state)
{
    const std::vector<QRgb> &values = TheInputs().rgbs;
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(QColor(values[i++ & InputMask]).lightness());
}

void HslToRgb(benchmark::State &state)
{
    const std::vector<std::array<std::int16_t, 3>> &values = TheInputs().hsl;
    std::size_t i = 0;
    for (auto _ : state) {
        const std::array<std::int16_t, 3> &hsl = values[i++ & InputMask];
        benchmark::DoNotOptimize(modColour::HslToRgb(hsl[0], hsl[1], hsl[2]));
    }
}

void QColorFromHsl(benchmark::State &state)
{
    const std::vector<std::array<int, 3>> &values = TheInputs().qtHsl;
    std::size_t i = 0;
    for (auto _ : state) {
        const std::array<int, 3> &hsl = values[i++ & InputMask];
        benchmark::DoNotOptimize(QColor::fromHsl(hsl[0], hsl[1], hsl[2]).rgb());
    }
}

constexpr int Repetitions = 30;

void Register(const char *name, void (*function)(benchmark::State &))
{
    benchmark::RegisterBenchmark(name, function)
        ->Repetitions(Repetitions)
        ->MinTime(0.01)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kNanosecond);
}

// Shows what Google Benchmark shows, and keeps the median of each benchmark for the table.
class MedianReporter final : public benchmark::ConsoleReporter
{
public:
    // Plain text, for the log.
    MedianReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> medians; // ns per call
};

void Compare(const MedianReporter &reporter, const char *ours, const char *qt, const char *name)
{
    const double a = reporter.medians.at(ours);
    const double b = reporter.medians.at(qt);
    bench::TableRow(bench::Format("%s per call vs QColor", name),
                    bench::Format("%.2fx (%.1f vs %.1f ns)", b / a, a, b), "no target",
                    b / a >= 1 ? "faster" : "slower");
}

} // namespace

int main(int argc, char *argv[])
{
    // Shuffled repetitions, unless the command line says otherwise.
    std::vector<char *> arguments(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave.data());
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());

    Register("LoopAlone", LoopAlone);
    Register("Lightness", Lightness);
    Register("QColorLightness", QColorLightness);
    Register("HslToRgb", HslToRgb);
    Register("QColorFromHsl", QColorFromHsl);

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    if (reporter.medians.size() != 5) {
        std::fprintf(stderr, "not every benchmark ran\n");
        return 1;
    }
    std::printf("The loop alone takes %.2f ns per call; it is in every figure.\n",
                reporter.medians.at("LoopAlone"));
    Compare(reporter, "Lightness", "QColorLightness", "Lightness");
    Compare(reporter, "HslToRgb", "QColorFromHsl", "HslToRgb");
    return 0;
}
