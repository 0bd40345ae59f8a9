// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/randomEvents/expectedPictures.h"

#include "colour/modColour.h"
#include "tests/support/hueTable.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace activity {
namespace {

constexpr QRgb White = 0xffffffff;

std::int32_t ValueOf(QRgb rgb)
{
    return qRed(rgb) + 256 * qGreen(rgb) + 65536 * qBlue(rgb);
}

QRgb RgbOf(std::int32_t value)
{
    return qRgb(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
}

// Halves go to the even neighbour.
std::int16_t RoundHalfEven(double value)
{
    const double below = std::floor(value);
    const double fraction = value - below;
    double rounded = fraction < 0.5 ? below : below + 1;
    if (fraction == 0.5 && std::fmod(below, 2) == 0)
        rounded = below;
    return static_cast<std::int16_t>(rounded);
}

// Read with Qt's own reader rather than the program's, so that a fault in that shows too.
const QImage &SourceFile(int source)
{
    static const std::array<QImage, 6> files = [] {
        std::array<QImage, 6> images;
        for (int i = 0; i < 6; ++i)
            images[i] = QImage(QStringLiteral(PICKWELL_SOURCE_DIR "/assets/%1.bmp")
                                   .arg(QLatin1String(PictureFiles[i])))
                            .convertToFormat(QImage::Format_RGB32);
        return images;
    }();
    return files[source];
}

// The copy of a source picture: each pixel keeps its lightness and takes the colour's hue at
// full saturation. A big copy lands pixel for pixel; a small one takes every second pixel and
// fills pixels 12 to 36 each way, leaving white around it. The source shows only its first 49
// columns and rows.
QImage ComputeCopy(const Chosen &chosen)
{
    const QImage &file = SourceFile(chosen.source);
    const std::int16_t hue = HueTable[chosen.colourIndex].hue;
    const auto recoloured = [&](int x, int y) {
        const std::int32_t grey = ValueOf(file.pixel(x, y));
        return RgbOf(modColour::HslToRgb(hue, 255, RoundHalfEven(modColour::Lightness(grey))));
    };
    QImage image = Blank().copy();
    if (chosen.sizeStep == 1) {
        for (int y = 0; y < Inner; ++y)
            for (int x = 0; x < Inner; ++x)
                image.setPixel(x, y, recoloured(x, y));
    } else {
        for (int y = 12; y <= 36; ++y)
            for (int x = 12; x <= 36; ++x)
                image.setPixel(x, y, recoloured(2 * (x - 12), 2 * (y - 12)));
    }
    return image;
}

const QImage &ExpectedCopy(const Chosen &chosen)
{
    static std::array<QImage, 6 * 2 * 4> cache;
    QImage &image = cache[(chosen.source * 2 + chosen.sizeStep - 1) * 4 + chosen.colourIndex];
    if (image.isNull())
        image = ComputeCopy(chosen);
    return image;
}

} // namespace

const QImage &Blank()
{
    static const QImage blank = [] {
        QImage image(Inner, Inner, QImage::Format_RGB32);
        image.fill(White);
        return image;
    }();
    return blank;
}

const QImage &Expected(const std::optional<Chosen> &chosen)
{
    return chosen ? ExpectedCopy(*chosen) : Blank();
}

QString Identify(const QImage &image)
{
    if (image == Blank())
        return QStringLiteral("blank");
    for (int source = 0; source < 6; ++source)
        for (int sizeStep = 1; sizeStep <= 2; ++sizeStep)
            for (int colour = 0; colour < 4; ++colour) {
                const Chosen chosen{source, sizeStep, colour};
                if (image == ExpectedCopy(chosen))
                    return DescribeChosen(chosen);
            }
    return QStringLiteral("a drawing that is no copy of any picture");
}

} // namespace activity
