// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// ChoosePicture against the frame budget of a 60 Hz screen, and its recolouring against the same
// job done with QColor and QImage's own pixel access.
//
// Usage: choosePictureBench frame <label> | recolour
//   frame     a big and a small copy, each with the repaint of the slot that follows it, on the
//             platform Qt runs on; the label names that platform in the table
//   recolour  the recolouring per sample against QColor, and how their pictures differ
#include "bench/benchSupport.h"
#include "tests/support/hueTable.h"
#include "tests/support/ownWorksheet.h"
#include "tests/support/paintCounter.h"
#include "window/activity/choosePicture.h"
#include "window/activity/sheet.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QImage>
#include <QWindow>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using bench::Clock;

// The colours by the index of their word: red, green, yellow, blue. The program's hues are on a
// 0..256 turn; QColor takes degrees, so each is hue * 360 / 256, rounded.
int HueDegrees(int colour)
{
    return int(std::lround(HueTable[std::size_t(colour)].hue * 360.0 / 256.0)) % 360;
}

// Processes events until the counter has moved past `before`, or a second has gone by.
bool ProcessUntilPainted(const PaintCounter &counter, int before)
{
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(1);
    while (counter.paints == before) {
        if (Clock::now() > deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

void Settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// The operation alone, called by the benchmark on elements of its own.
struct Sheet
{
    Sheet()
    {
        for (PictureBox *slot : own.sheet.ui.picRandom)
            paints.push_back(std::make_unique<PaintCounter>(*slot));
    }
    OwnWorksheet own;
    QMainWindow &form = own.window;
    Worksheet &worksheet = own.sheet;
    ScriptedRandom *random = &own.random;
    std::vector<std::unique_ptr<PaintCounter>> paints;
};

// --- frame ----------------------------------------------------------------------------------

struct Choice
{
    double microseconds;        // ChoosePicture and the repaint after it
    double computeMicroseconds; // ChoosePicture alone
};

// One choice, timed until the slot has been painted. With focusMoves it is a choice as the pupil
// makes it: the picture slot of the row waits, and the focus moves on to the shape slot, so the
// same repaint also redraws the markers and the two groups whose enabled state changed. Without,
// the shape slot already waits and only the slot itself is repainted, which tells the two costs
// apart.
bool TimeChoice(Sheet &sheet, int row, int picture, bool small, int colour, bool focusMoves,
                Choice &choice)
{
    SelectSlot(sheet.worksheet, std::int16_t(row),
               focusMoves ? SlotColumn::Picture : SlotColumn::Shape);
    Settle();
    sheet.random->ScriptChoice(small, colour);
    const PaintCounter &counter = *sheet.paints[std::size_t(row)];
    const int before = counter.paints;

    const Clock::time_point start = Clock::now();
    ChoosePicture(sheet.worksheet, *sheet.random, std::int16_t(picture));
    const Clock::time_point chosen = Clock::now();
    if (!ProcessUntilPainted(counter, before))
        return false;
    const Clock::time_point painted = Clock::now();
    choice = {bench::Microseconds(painted - start), bench::Microseconds(chosen - start)};
    return true;
}

int Frame(const std::string &where)
{
    Sheet sheet;
    QMainWindow &form = sheet.form;
    form.show();
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(10);
    while (!(form.windowHandle() && form.windowHandle()->isExposed()) && Clock::now() < deadline)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    Settle();
    if (!form.windowHandle() || !form.windowHandle()->isExposed()) {
        std::fprintf(stderr, "the window was never shown\n");
        return 1;
    }

    constexpr int Rounds = 150;
    constexpr double Budget = 1e6 / 60 / 100; // 1/100 of a 60 Hz frame, in microseconds
    // [small][focus moves]
    std::array<std::array<std::vector<double>, 2>, 2> total;
    std::array<std::array<std::vector<double>, 2>, 2> compute;
    for (int round = 0; round < 10 + Rounds; ++round) {
        // Rows, pictures and colours all take their turns; each size goes first every other
        // round.
        const int row = round % RowCount;
        const int picture = (round / RowCount) % RowCount;
        const int colour = round % 4;
        for (int k = 0; k < 4; ++k) {
            const bool small = (k % 2 == 1) != (round % 2 == 1);
            const bool focusMoves = k < 2;
            Choice choice{};
            if (!TimeChoice(sheet, row, picture, small, colour, focusMoves, choice)) {
                std::fprintf(stderr, "the slot was not painted after ChoosePicture\n");
                return 1;
            }
            // The first rounds warm the caches and are not counted.
            if (round >= 10) {
                total[small][focusMoves].push_back(choice.microseconds);
                compute[small][focusMoves].push_back(choice.computeMicroseconds);
            }
        }
    }

    std::printf("ChoosePicture on %s (Qt platform %s), %d rounds, medians in microseconds\n",
                where.c_str(), qPrintable(QGuiApplication::platformName()), Rounds);
    std::printf("  %-6s %-42s %10s %14s %10s\n", "copy", "", "total", "ChoosePicture", "repaint");
    for (int small = 0; small < 2; ++small)
        for (int focusMoves = 1; focusMoves >= 0; --focusMoves) {
            std::vector<double> repaint;
            for (std::size_t i = 0; i < total[small][focusMoves].size(); ++i)
                repaint.push_back(total[small][focusMoves][i] - compute[small][focusMoves][i]);
            std::printf("  %-6s %-42s %10.1f %14.1f %10.1f\n", small ? "small" : "big",
                        focusMoves ? "from the picture slot (as the pupil)"
                                   : "shape slot already waiting (no focus move)",
                        bench::Median(total[small][focusMoves]),
                        bench::Median(compute[small][focusMoves]), bench::Median(repaint));
        }
    for (int small = 0; small < 2; ++small) {
        const double median = bench::Median(total[small][true]);
        bench::TableRow(
            bench::Format("ChoosePicture %s + repaint, %s", small ? "small" : "big", where.c_str()),
            bench::Format("%.0f us = 1/%.0f frame", median, 1e6 / 60 / median),
            "< 167 us (1/100 frame)", bench::Verdict(median < Budget));
    }
    return 0;
}

// --- recolour -------------------------------------------------------------------------------

// The same job as ChoosePicture's recolouring, done the usual Qt way: the grey's HSL lightness
// from QColor, the colour from QColor::fromHsl at full saturation, pixels through QImage::pixel
// and QImage::setPixel. The sampling, the centring of a small copy and the clipping are
// ChoosePicture's. A sample outside the source reads as white here (ChoosePicture reads -1),
// which never matters: such samples land outside the target too.
void QColorCopy(const QImage &source, QImage &target, int hueDegrees, int step)
{
    target.fill(Qt::white);
    const int width = source.width();
    const int height = source.height();
    const double targetWidth = target.width();
    const double targetHeight = target.height();
    for (int y = 0; y <= height; y += step) {
        for (int x = 0; x <= width; x += step) {
            const QRgb grey = source.valid(x, y) ? source.pixel(x, y) : qRgb(255, 255, 255);
            const QRgb colour = QColor::fromHsl(hueDegrees, 255, QColor(grey).lightness()).rgb();
            const auto tx =
                int(std::floor(x / double(step) + targetWidth / 2 - targetWidth / (2.0 * step)));
            const auto ty =
                int(std::floor(y / double(step) + targetHeight / 2 - targetHeight / (2.0 * step)));
            if (target.valid(tx, ty))
                target.setPixel(tx, ty, colour);
        }
    }
}

// ChoosePicture's sample count: every step-th pixel from 0 to the size, both ends included.
int Samples(const QImage &source, int step)
{
    return (source.width() / step + 1) * (source.height() / step + 1);
}

int Recolour()
{
    Sheet sheet;
    std::array<QImage, RowCount> sources;
    for (int p = 0; p < RowCount; ++p)
        sources[std::size_t(p)] = sheet.worksheet.ui.picImage[std::size_t(p)]->SurfaceImage();

    // The pictures first: what each way gives for every picture, colour and size.
    long differing = 0;
    long compared = 0;
    int largest = 0;
    std::array<int, 4> differingByColour{};
    QImage copy(sheet.worksheet.ui.picRandom[0]->InnerWidth(),
                sheet.worksheet.ui.picRandom[0]->InnerHeight(), QImage::Format_RGB32);
    for (int p = 0; p < RowCount; ++p)
        for (int colour = 0; colour < 4; ++colour)
            for (int small = 0; small < 2; ++small) {
                SelectSlot(sheet.worksheet, 0, SlotColumn::Picture);
                sheet.random->ScriptChoice(small, colour);
                ChoosePicture(sheet.worksheet, *sheet.random, std::int16_t(p));
                const QImage chosen = sheet.worksheet.ui.picRandom[0]->SurfaceImage();
                QColorCopy(sources[std::size_t(p)], copy, HueDegrees(colour), small ? 2 : 1);
                for (int y = 0; y < copy.height(); ++y)
                    for (int x = 0; x < copy.width(); ++x) {
                        const QRgb a = chosen.pixel(x, y);
                        const QRgb b = copy.pixel(x, y);
                        ++compared;
                        if (a == b)
                            continue;
                        ++differing;
                        ++differingByColour[std::size_t(colour)];
                        largest = std::max({largest, std::abs(qRed(a) - qRed(b)),
                                            std::abs(qGreen(a) - qGreen(b)),
                                            std::abs(qBlue(a) - qBlue(b))});
                    }
            }
    std::printf("Pictures: 6 pictures x 4 colours x 2 sizes, %ld pixels compared, %ld differ "
                "(red %d, green %d, yellow %d, blue %d), by at most %d per channel\n",
                compared, differing, differingByColour[0], differingByColour[1],
                differingByColour[2], differingByColour[3], largest);

    // Then the time per sample, the two ways in turn, in batches of calls. ChoosePicture is timed
    // whole, clearing the slot, copying the words and the (here unchanged) focus included, so its
    // figure is the larger for what it does besides; the QColor way clears its image too.
    SelectSlot(sheet.worksheet, 0, SlotColumn::Shape);
    Settle();
    constexpr int Rounds = 61;
    constexpr int Batch = 20;
    std::array<std::vector<double>, 2> programTimes; // [small], ns per sample
    std::array<std::vector<double>, 2> qcolorTimes;
    for (int round = 0; round < 5 + Rounds; ++round) {
        const int p = round % RowCount;
        const int colour = round % 4;
        for (int k = 0; k < 4; ++k) {
            const bool small = k / 2 == 1;
            // Each way goes first every other round.
            const bool program = (k % 2 == 0) != (round % 2 == 1);
            const int step = small ? 2 : 1;
            const double samples = Samples(sources[std::size_t(p)], step);
            const Clock::time_point start = Clock::now();
            if (program) {
                for (int i = 0; i < Batch; ++i) {
                    sheet.random->ScriptChoice(small, colour);
                    ChoosePicture(sheet.worksheet, *sheet.random, std::int16_t(p));
                }
            } else {
                for (int i = 0; i < Batch; ++i)
                    QColorCopy(sources[std::size_t(p)], copy, HueDegrees(colour), step);
            }
            const double perSample = bench::Nanoseconds(Clock::now() - start) / Batch / samples;
            if (round >= 5)
                (program ? programTimes : qcolorTimes)[small].push_back(perSample);
        }
        // The repaints that the calls asked for happen here, outside the timing.
        Settle();
    }

    std::printf("Recolouring per sample, %d rounds of %d calls each way, medians:\n", Rounds,
                Batch);
    for (int small = 0; small < 2; ++small) {
        const double a = bench::Median(programTimes[small]);
        const double b = bench::Median(qcolorTimes[small]);
        std::printf("  %-5s ChoosePicture %.2f ns, QColor %.2f ns: %.2fx\n",
                    small ? "small" : "big", a, b, b / a);
        bench::TableRow(bench::Format("recolouring per sample, %s", small ? "small" : "big"),
                        bench::Format("%.1fx faster (%.1f vs %.1f ns)", b / a, a, b),
                        ">= 3x faster than QColor", bench::Verdict(b / a >= 3));
    }
    bench::TableRow("recoloured pictures vs QColor",
                    differing == 0 ? bench::Format("identical (%ld px)", compared)
                                   : bench::Format("%ld of %ld px differ, by <= %d", differing,
                                                   compared, largest),
                    "no target", differing == 0 ? "same" : "differ");
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "frame") == 0)
        return Frame(argv[2]);
    if (argc == 2 && std::strcmp(argv[1], "recolour") == 0)
        return Recolour();
    std::fprintf(stderr, "usage: %s frame <label> | recolour\n", argv[0]);
    return 2;
}
