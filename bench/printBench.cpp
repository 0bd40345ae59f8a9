// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// PrintSheet on a worked sheet into a PDF file, against an empty page through the same printer
// set-up: what printing the sheet costs beyond starting and ending a job at all. A third page, one
// word in each of the sheet's two faces, shows how much of that any text at all costs.
//
// Usage: printBench [file]   (file: where to keep a copy of the sheet's PDF, to look at)
#include "bench/benchSupport.h"
#include "bench/workedSheet.h"
#include "tests/support/pdfPrinter.h"
#include "tests/support/scriptedRandom.h"
#include "window/activity/sheet.h"
#include "window/formMain.h"
#include "window/print/printSheet.h"
#include "window/print/printer.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using bench::Clock;

// The worked sheet, with a size word shown in every row: what the page is timed with.
bool WorkWholeSheet(FormMain &form, ScriptedRandom &random)
{
    if (!bench::WorkSheet(form, random))
        return false;
    return form.State().Done();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    auto source = std::make_unique<ScriptedRandom>();
    ScriptedRandom &random = *source;
    FormMain form(std::move(source), nullptr, nullptr, std::make_unique<SilentVoice>());
    if (!WorkWholeSheet(form, random)) {
        std::fprintf(stderr, "the sheet could not be worked\n");
        return 1;
    }

    QTemporaryDir folder;
    constexpr int Warmup = 3;
    constexpr int Rounds = 30;
    enum Page
    {
        Sheet,
        Empty,
        Words,
        Pages
    };
    const char *const names[Pages] = {"worked sheet", "empty page", "two words"};
    std::array<std::vector<double>, Pages> milliseconds;
    std::array<qint64, Pages> bytes{};
    QString lastSheet;
    int file = 0;
    for (int round = 0; round < Warmup + Rounds; ++round) {
        for (int k = 0; k < Pages; ++k) {
            // Each page takes every place in the order in turn. The printer is set up outside the
            // timing, the same way for all.
            const auto page = Page((k + round) % Pages);
            const QString path = folder.filePath(QStringLiteral("page-%1.pdf").arg(file++));
            const std::unique_ptr<QPrinter> printer = PdfPrinter(path);
            bool printed = false;
            const Clock::time_point start = Clock::now();
            if (page == Empty) {
                QPainter painter;
                printed = painter.begin(printer.get()) && painter.end();
            } else {
                PagePrinter pagePrinter(*printer);
                if (page == Sheet) {
                    PrintSheet(Ui(form), form.State(), pagePrinter);
                } else {
                    pagePrinter.FontSize(18);
                    pagePrinter.Font(Ui(form).lblRandomShape[0]->font());
                    pagePrinter.FontBold(true);
                    pagePrinter.PrintLine({QStringLiteral("Pickwell")});
                    pagePrinter.FontBold(false);
                    pagePrinter.PrintLine({QStringLiteral("cube")});
                    pagePrinter.EndDoc();
                }
                printed = pagePrinter.Succeeded();
            }
            const double elapsed = bench::Microseconds(Clock::now() - start) / 1000;
            bytes[page] = QFileInfo(path).size();
            if (!printed || bytes[page] <= 0) {
                std::fprintf(stderr, "printing to %s failed\n", qPrintable(path));
                return 1;
            }
            if (round >= Warmup)
                milliseconds[page].push_back(elapsed);
            if (page == Sheet)
                lastSheet = path;
        }
    }
    if (argc > 1) {
        QFile::remove(QString::fromLocal8Bit(argv[1]));
        QFile::copy(lastSheet, QString::fromLocal8Bit(argv[1]));
    }

    std::printf("PDF, %d rounds each, medians:\n", Rounds);
    for (int page = 0; page < Pages; ++page)
        std::printf("  %-13s %6.2f ms %7lld bytes\n", names[page],
                    bench::Median(milliseconds[page]), static_cast<long long>(bytes[page]));
    const double a = bench::Median(milliseconds[Sheet]);
    const double b = bench::Median(milliseconds[Empty]);
    bench::TableRow("PrintSheet to PDF vs empty page",
                    bench::Format("%.2fx (%.2f vs %.2f ms)", a / b, a, b), "<= 3x empty page",
                    bench::Verdict(a / b <= 3));
    return 0;
}
