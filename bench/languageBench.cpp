// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What choosing and loading the pupil's language adds to the start: LoadLanguage, as main() calls
// it, for a language that has a catalogue, against the 1 ms it may take; the median of many, each
// with the catalogue taken away again. The system's faces are read and the words' face loaded
// first: the language's check for empty boxes is the first to ask for that face, which the window
// then measures every word in, so the start pays for it once either way (and the floor it is
// measured against reads the faces for its menu).

#include "bench/benchSupport.h"
#include "window/layout/faces.h"
#include "window/layout/sansFont.h"
#include "window/start/language.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTranslator>

#include <chrono>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    qputenv("LANGUAGE", "");
    qputenv("LC_ALL", "");
    qputenv("LC_MESSAGES", "");
    qputenv("LANG", "de_DE.UTF-8");
    QGuiApplication app(argc, argv);
    QFontMetricsF(SansFont(WordPoints)).horizontalAdvance(QStringLiteral("Kugel"));
    using Clock = std::chrono::steady_clock;
    constexpr int Rounds = 200;
    std::vector<double> times;
    for (int i = 0; i < Rounds; ++i) {
        const Clock::time_point start = Clock::now();
        const QString chosen = LoadLanguage(app);
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (chosen != QLatin1String("de")) {
            std::fprintf(stderr, "no German catalogue was loaded\n");
            return 1;
        }
        for (QTranslator *catalogue : app.findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(catalogue);
            delete catalogue;
        }
    }
    const double median = bench::Median(times);
    std::printf("LoadLanguage for German, %d rounds: median %.3f ms, first %.3f ms\n", Rounds,
                median, times.front());
    std::printf("row\tloading the language (German)\t%.3f ms (first %.3f ms)\t<= 1 ms\t%s\n",
                median, times.front(), times.front() <= 1.0 && median <= 1.0 ? "pass" : "MISS");
    return 0;
}
