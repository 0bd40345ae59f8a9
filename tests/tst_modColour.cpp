// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "colour/modColour.h"
#include "tests/support/hueTable.h"
#include <QTest>

#include <algorithm>
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <vector>

namespace {

// Builds a colour value from its components (each 0..255).
int rgb(int red, int green, int blue)
{
    return red + 256 * green + 65536 * blue;
}

// Exact equality for the conversions' doubles: same bit pattern, so +0 and -0 differ and so would
// two values one unit in the last place apart. QCOMPARE on doubles would let both pass. Any two
// NaNs count as the same.
bool sameDouble(double got, double want)
{
    if (std::isnan(got) || std::isnan(want)) {
        return std::isnan(got) && std::isnan(want);
    }
    return std::bit_cast<std::uint64_t>(got) == std::bit_cast<std::uint64_t>(want);
}

QByteArray describeDoubles(double got, double want)
{
    // printf keeps the sign of a zero, which QString::arg drops.
    char text[96];
    std::snprintf(text, sizeof text, "got %.17g, want %.17g", got, want);
    return text;
}

QByteArray describeColour(std::int32_t value)
{
    return QStringLiteral("%1 = (%2, %3, %4)")
        .arg(value)
        .arg(value & 0xFF)
        .arg((value >> 8) & 0xFF)
        .arg((value >> 16) & 0xFF)
        .toUtf8();
}

// The lightness that the picture copy hands on to HslToRgb: rounded half to even into 16 bits. The
// test relies on the default rounding mode for its own rounding, which the module may not.
std::int16_t roundedLightness(std::int32_t colourValue)
{
    return static_cast<std::int16_t>(std::nearbyint(modColour::Lightness(colourValue)));
}

// Argument values that probe every branch of the conversions and the limits of 16-bit arithmetic.
const std::vector<int> &edgeInt16Values()
{
    static const std::vector<int> values = {
        -32768, -32767, -16384, -257, -256, -255, -129, -128, -127, -2,  -1,    0,     1,
        2,      42,     43,     127,  128,  129,  254,  255,  256,  257, 16384, 32766, 32767};
    return values;
}

} // namespace

class TstmodColour : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void max3AndMin3_data();
    void max3AndMin3();

    void lightness_data();
    void lightness();
    void lightnessOfEveryRealColour();

    void hslToRgb_data();
    void hslToRgb();
    void hslToRgbAtFullSaturationFollowsTheHueCircle();
    void hslToRgbGivesRealColoursForEveryCallerArgument();

    void recolouring_data();
    void recolouring();

    void saturation_data();
    void saturation();
    void hue_data();
    void hue();
    void saturationAndHueStayOnTheirScales();

    void extremeArgumentsAreHandled();
};

void TstmodColour::initTestCase()
{
    // roundedLightness and the hand-made expectations below assume round-to-nearest.
    QCOMPARE(std::fegetround(), FE_TONEAREST);
}

void TstmodColour::max3AndMin3_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("largest");
    QTest::addColumn<double>("smallest");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();

    // Every position of the largest and the smallest value.
    QTest::newRow("1 2 3") << 1.0 << 2.0 << 3.0 << 3.0 << 1.0;
    QTest::newRow("1 3 2") << 1.0 << 3.0 << 2.0 << 3.0 << 1.0;
    QTest::newRow("2 1 3") << 2.0 << 1.0 << 3.0 << 3.0 << 1.0;
    QTest::newRow("2 3 1") << 2.0 << 3.0 << 1.0 << 3.0 << 1.0;
    QTest::newRow("3 1 2") << 3.0 << 1.0 << 2.0 << 3.0 << 1.0;
    QTest::newRow("3 2 1") << 3.0 << 2.0 << 1.0 << 3.0 << 1.0;
    QTest::newRow("negative and fractional") << -0.5 << 0.25 << -1.0 << 0.25 << -1.0;
    QTest::newRow("infinities") << -inf << 0.0 << inf << inf << -inf;

    // +0 and -0 compare equal, so their sign shows which argument a tie returns: always the
    // earliest of the tied ones.
    QTest::newRow("tie a b: first wins") << 0.0 << -0.0 << -1.0 << 0.0 << -1.0;
    QTest::newRow("tie a b: first wins, other sign") << -0.0 << 0.0 << -1.0 << -0.0 << -1.0;
    QTest::newRow("tie a c: first wins") << 0.0 << -1.0 << -0.0 << 0.0 << -1.0;
    QTest::newRow("tie a c: first wins, other sign") << -0.0 << -1.0 << 0.0 << -0.0 << -1.0;
    QTest::newRow("tie b c: b wins") << -1.0 << 0.0 << -0.0 << 0.0 << -1.0;
    QTest::newRow("tie b c: b wins, other sign") << -1.0 << -0.0 << 0.0 << -0.0 << -1.0;
    QTest::newRow("smallest tie a b") << 0.0 << -0.0 << 1.0 << 1.0 << 0.0;
    QTest::newRow("smallest tie b c") << 1.0 << -0.0 << 0.0 << 1.0 << -0.0;
    QTest::newRow("smallest tie a c") << -0.0 << 1.0 << 0.0 << 1.0 << -0.0;
    QTest::newRow("three-way tie") << -0.0 << 0.0 << 0.0 << -0.0 << -0.0;
    QTest::newRow("three-way tie, other sign") << 0.0 << -0.0 << -0.0 << 0.0 << 0.0;

    // A NaN makes every comparison false that involves it; the result is then the third argument.
    QTest::newRow("NaN first") << nan << 1.0 << 2.0 << 2.0 << 2.0;
    QTest::newRow("NaN second") << 1.0 << nan << 2.0 << 2.0 << 2.0;
    QTest::newRow("NaN third") << 1.0 << 2.0 << nan << nan << nan;
    QTest::newRow("all NaN") << nan << nan << nan << nan << nan;
}

void TstmodColour::max3AndMin3()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(double, largest);
    QFETCH(double, smallest);

    const double gotLargest = modColour::Max3(a, b, c);
    QVERIFY2(sameDouble(gotLargest, largest), "Max3: " + describeDoubles(gotLargest, largest));
    QCOMPARE(std::signbit(gotLargest), std::signbit(largest));

    const double gotSmallest = modColour::Min3(a, b, c);
    QVERIFY2(sameDouble(gotSmallest, smallest), "Min3: " + describeDoubles(gotSmallest, smallest));
    QCOMPARE(std::signbit(gotSmallest), std::signbit(smallest));
}

void TstmodColour::lightness_data()
{
    QTest::addColumn<int>("colourValue");
    QTest::addColumn<double>("expected");

    QTest::newRow("black") << 0 << 0.0;
    QTest::newRow("white") << 16777215 << 255.0;
    QTest::newRow("grey 128") << 8421504 << 128.0;
    QTest::newRow("grey 192") << 12632256 << 192.0;
    QTest::newRow("red") << 255 << 127.5;
    QTest::newRow("yellow") << 65535 << 127.5;
    QTest::newRow("(0, 100, 200)") << 13132800 << 100.0;
    QTest::newRow("(10, 20, 30)") << 1971210 << 20.0;
    QTest::newRow("(1, 0, 0)") << 1 << 0.5;
    QTest::newRow("(3, 0, 0)") << 3 << 1.5;
    QTest::newRow("outside a picture (-1)") << -1 << 127.0;

    // Values no picture holds, split by the same rule: the lightness follows the components.
    QTest::newRow("(255, 255, 257)") << rgb(255, 255, 257) << 256.0;
    QTest::newRow("(0, 0, 256)") << 16777216 << 128.0;
    QTest::newRow("(0, 0, -32768)") << std::numeric_limits<std::int32_t>::min() << 0.0;
    QTest::newRow("(255, 255, 32767)") << std::numeric_limits<std::int32_t>::max() << 16511.0;
}

void TstmodColour::lightness()
{
    QFETCH(int, colourValue);
    QFETCH(double, expected);

    const double got = modColour::Lightness(colourValue);
    QVERIFY2(sameDouble(got, expected), describeDoubles(got, expected));
}

void TstmodColour::lightnessOfEveryRealColour()
{
    // Both rules of Lightness must come to (M + m) / 2 exactly, whether or not a component is 0.
    for (int blue = 0; blue < 256; ++blue) {
        for (int green = 0; green < 256; ++green) {
            for (int red = 0; red < 256; ++red) {
                // Plain comparisons keep this loop cheap in an unoptimised build.
                const int redGreenMax = red > green ? red : green;
                const int redGreenMin = red < green ? red : green;
                const int largest = redGreenMax > blue ? redGreenMax : blue;
                const int smallest = redGreenMin < blue ? redGreenMin : blue;
                const double expected = (largest + smallest) / 2.0;
                const double got = modColour::Lightness(red + 256 * green + 65536 * blue);
                // expected is never a NaN or -0, so this is as exact as sameDouble.
                if (got != expected || std::signbit(got)) {
                    QFAIL(describeColour(rgb(red, green, blue)) + ": " +
                          describeDoubles(got, expected));
                }
            }
        }
    }
}

void TstmodColour::hslToRgb_data()
{
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("l");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");

    // Full saturation, the saturation the picture copy uses, for its four hues.
    struct Row
    {
        int hue;
        int lightness;
        int red, green, blue;
    };
    const Row fullSaturation[] = {
        {0, 0, 0, 0, 0},        {0, 64, 128, 0, 0},        {0, 127, 254, 0, 0},
        {0, 128, 255, 0, 0},    {0, 192, 255, 128, 128},   {0, 255, 255, 254, 254},
        {43, 0, 0, 0, 0},       {43, 64, 127, 128, 0},     {43, 127, 252, 254, 0},
        {43, 128, 254, 255, 0}, {43, 192, 255, 255, 128},  {43, 255, 255, 255, 254},
        {85, 0, 0, 0, 0},       {85, 64, 1, 128, 0},       {85, 127, 2, 254, 0},
        {85, 128, 2, 255, 0},   {85, 192, 129, 255, 128},  {85, 255, 254, 255, 254},
        {170, 0, 0, 0, 0},      {170, 64, 0, 2, 128},      {170, 127, 0, 4, 254},
        {170, 128, 0, 4, 255},  {170, 192, 128, 130, 255}, {170, 255, 254, 254, 255},
    };
    for (const Row &row : fullSaturation) {
        QTest::addRow("hue %d, saturation 255, lightness %d", row.hue, row.lightness)
            << row.hue << 255 << row.lightness << row.red << row.green << row.blue;
    }

    // Without saturation the hue does not matter, not even one outside the circle.
    for (int hue : {0, 43, 128, 213, 255, 256, -1, 32767, -32768}) {
        for (int lightness : {0, 100, 128, 255}) {
            QTest::addRow("hue %d, no saturation, lightness %d", hue, lightness)
                << hue << 0 << lightness << lightness << lightness << lightness;
        }
    }

    QTest::newRow("inside sextant 0") << 21 << 255 << 128 << 255 << 126 << 0;
    QTest::newRow("last hue of sextant 0") << 42 << 255 << 128 << 255 << 252 << 0;
    QTest::newRow("half way through sextant 1") << 64 << 255 << 128 << 128 << 255 << 0;
    QTest::newRow("first hue of sextant 3") << 128 << 255 << 128 << 0 << 255 << 255;
    QTest::newRow("last hue of sextant 4") << 213 << 255 << 128 << 254 << 0 << 255;
    QTest::newRow("first hue of sextant 5") << 214 << 255 << 128 << 255 << 0 << 252;
    QTest::newRow("last whole hue") << 255 << 255 << 128 << 255 << 0 << 6;
    // Off the circle every channel is 0.001953125 after saturation, 0.5 after scaling, and the
    // half rounds down to the even 0.
    QTest::newRow("hue 256 lies in no sextant") << 256 << 255 << 128 << 0 << 0 << 0;
    QTest::newRow("hue -1 lies in no sextant") << -1 << 255 << 128 << 0 << 0 << 0;
    QTest::newRow("hue 256, no saturation") << 256 << 0 << 128 << 128 << 128 << 128;
    QTest::newRow("half saturation") << 43 << 128 << 128 << 191 << 192 << 64;
    QTest::newRow("half saturation, darker") << 0 << 128 << 64 << 96 << 32 << 32;
    QTest::newRow("full saturation, lighter") << 0 << 255 << 200 << 255 << 144 << 144;

    // The rising and falling channels are held in single precision, which rounds away the few
    // units in the last place by which the double-precision f misses 134/256 and 4/256 here. Only
    // then do these land on exact halves, 91.5 and 0.5, that round to the even 92 and 0.
    QTest::newRow("exact half from a falling channel") << 65 << 256 << 96 << 92 << 192 << 0;
    QTest::newRow("exact half from a rising channel") << 86 << 256 << 16 << 0 << 32 << 0;

    // The worked example: 254.75390625, 255.75 and 128.25 round to 255, 256 (counted as 255) and
    // 128.
    QTest::newRow("worked example (43, 255, 192)") << 43 << 255 << 192 << 255 << 255 << 128;
}

void TstmodColour::hslToRgb()
{
    QFETCH(int, h);
    QFETCH(int, s);
    QFETCH(int, l);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);

    const std::int32_t got = modColour::HslToRgb(
        static_cast<std::int16_t>(h), static_cast<std::int16_t>(s), static_cast<std::int16_t>(l));
    const std::int32_t expected = rgb(red, green, blue);
    QVERIFY2(got == expected, "got " + describeColour(got) + ", want " + describeColour(expected));
}

void TstmodColour::hslToRgbAtFullSaturationFollowsTheHueCircle()
{
    // At saturation 256 and lightness 128 the base channels come through unchanged, and for whole
    // hues they are exact: hue h lies in sextant floor(3h / 128), and the channel that rises or
    // falls through it stands at t / 256 or 1 - t / 256, t = (6h) mod 256. A channel of 1 gives
    // 256, counted as 255.
    for (int h = 0; h < 256; ++h) {
        const int t = (6 * h) % 256;
        const int rising = t;
        const int falling = std::min(256 - t, 255);
        int red = 0;
        int green = 0;
        int blue = 0;
        switch (3 * h / 128) {
        case 0:
            red = 255, green = rising;
            break;
        case 1:
            red = falling, green = 255;
            break;
        case 2:
            green = 255, blue = rising;
            break;
        case 3:
            green = falling, blue = 255;
            break;
        case 4:
            red = rising, blue = 255;
            break;
        default:
            red = 255, blue = falling;
            break;
        }
        const std::int32_t got = modColour::HslToRgb(static_cast<std::int16_t>(h), 256, 128);
        QVERIFY2(got == rgb(red, green, blue), QByteArray("hue ") + QByteArray::number(h) +
                                                   ": got " + describeColour(got) + ", want " +
                                                   describeColour(rgb(red, green, blue)));
    }
}

void TstmodColour::hslToRgbGivesRealColoursForEveryCallerArgument()
{
    // Every whole hue, every saturation up to full and every lightness gives a real colour; without
    // saturation that colour is the grey of the lightness.
    for (int h = 0; h < 256; ++h) {
        for (int s = 0; s <= 256; ++s) {
            for (int l = 0; l < 256; ++l) {
                const std::int32_t got =
                    modColour::HslToRgb(static_cast<std::int16_t>(h), static_cast<std::int16_t>(s),
                                        static_cast<std::int16_t>(l));
                const bool real = got >= 0 && got <= 16777215;
                const int red = got & 0xFF;
                const int green = (got >> 8) & 0xFF;
                const int blue = (got >> 16) & 0xFF;
                const bool grey = red == l && green == l && blue == l;
                if (!real || rgb(red, green, blue) != got || (s == 0 && !grey)) {
                    QFAIL(QStringLiteral("HslToRgb(%1, %2, %3) = ").arg(h).arg(s).arg(l).toUtf8() +
                          describeColour(got));
                }
            }
        }
    }
}

void TstmodColour::recolouring_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("hue");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");

    // What each pixel of a grey picture becomes in red, green, yellow and blue (at the hues of
    // support/hueTable.h), through its lightness rounded half to even and HslToRgb at saturation
    // 255.
    struct Row
    {
        const char *name;
        int source;
        int colours[4][3];
    };
    const Row rows[] = {
        {"black", 0, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        {"grey 64", rgb(64, 64, 64), {{128, 0, 0}, {1, 128, 0}, {127, 128, 0}, {0, 2, 128}}},
        {"grey 128", rgb(128, 128, 128), {{255, 0, 0}, {2, 255, 0}, {254, 255, 0}, {0, 4, 255}}},
        {"grey 192",
         rgb(192, 192, 192),
         {{255, 128, 128}, {129, 255, 128}, {255, 255, 128}, {128, 130, 255}}},
        {"white",
         rgb(255, 255, 255),
         {{255, 254, 254}, {254, 255, 254}, {255, 255, 254}, {254, 254, 255}}},
        {"outside the source (-1)", -1, {{254, 0, 0}, {2, 254, 0}, {252, 254, 0}, {0, 4, 254}}},
    };
    for (const Row &row : rows) {
        for (int i = 0; i < 4; ++i) {
            QTest::addRow("%s, hue %d", row.name, HueTable[i].hue)
                << row.source << int(HueTable[i].hue) << row.colours[i][0] << row.colours[i][1]
                << row.colours[i][2];
        }
    }

    // Lightnesses that end in .5 meet the rounding: 127.5 goes up to 128, 0.5 down to 0 and 1.5 up
    // to 2 (which darkens red to 0.998046875 * 2 / 128 * 256 = 3.99..., so 4).
    QTest::newRow("red source, lightness 127.5, hue 0") << rgb(255, 0, 0) << 0 << 255 << 0 << 0;
    QTest::newRow("(1, 0, 0), lightness 0.5, hue 0") << rgb(1, 0, 0) << 0 << 0 << 0 << 0;
    QTest::newRow("(3, 0, 0), lightness 1.5, hue 0") << rgb(3, 0, 0) << 0 << 4 << 0 << 0;
}

void TstmodColour::recolouring()
{
    QFETCH(int, source);
    QFETCH(int, hue);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);

    const std::int32_t got =
        modColour::HslToRgb(static_cast<std::int16_t>(hue), 255, roundedLightness(source));
    const std::int32_t expected = rgb(red, green, blue);
    QVERIFY2(got == expected, "got " + describeColour(got) + ", want " + describeColour(expected));
}

void TstmodColour::saturation_data()
{
    QTest::addColumn<int>("colourValue");
    QTest::addColumn<double>("expected");

    QTest::newRow("black: division by zero") << 0 << 0.0;
    QTest::newRow("white") << rgb(255, 255, 255) << 0.0;
    QTest::newRow("grey 128") << rgb(128, 128, 128) << 0.0;
    QTest::newRow("red") << rgb(255, 0, 0) << 256.0;
    QTest::newRow("(255, 128, 0)") << rgb(255, 128, 0) << 256.0;
    QTest::newRow("(128, 64, 64)") << rgb(128, 64, 64) << 85.33333333333331;
    QTest::newRow("(10, 20, 30)") << rgb(10, 20, 30) << 128.0;
    QTest::newRow("(200, 100, 50)") << rgb(200, 100, 50) << 153.60000000000002;
    QTest::newRow("(255, 255, 1): M + m = 256") << rgb(255, 255, 1) << 254.0;
    QTest::newRow("(255, 255, 2): M + m = 257") << rgb(255, 255, 2) << 253.9921568627451;
    QTest::newRow("(255, 192, 192)") << rgb(255, 192, 192) << 248.12307692307695;
    QTest::newRow("outside a picture (-1)") << -1 << 258.01574803149606;
    // No picture holds this value; its lightness is 256, where the second rule divides by zero.
    QTest::newRow("(255, 255, 257): division by zero") << rgb(255, 255, 257) << 0.0;
}

void TstmodColour::saturation()
{
    QFETCH(int, colourValue);
    QFETCH(double, expected);

    const double got = modColour::Saturation(colourValue);
    QVERIFY2(sameDouble(got, expected), describeDoubles(got, expected));
}

void TstmodColour::hue_data()
{
    QTest::addColumn<int>("colourValue");
    QTest::addColumn<double>("expected");

    QTest::newRow("red") << rgb(255, 0, 0) << 0.0;
    QTest::newRow("(200, 100, 50)") << rgb(200, 100, 50) << 14.222222222222221;
    QTest::newRow("(255, 128, 0)") << rgb(255, 128, 0) << 21.416993464052286;
    QTest::newRow("(255, 254, 0)") << rgb(255, 254, 0) << 42.499346405228756;
    // Yellow meets the first two cases; the first decides, without a single-precision offset.
    QTest::newRow("yellow") << rgb(255, 255, 0) << 42.666666666666664;
    QTest::newRow("(128, 255, 0)") << rgb(128, 255, 0) << 63.9163411408468;
    QTest::newRow("green") << rgb(0, 255, 0) << 85.33333460489908;
    QTest::newRow("(0, 255, 128)") << rgb(0, 255, 128) << 106.75032934051713;
    QTest::newRow("cyan") << rgb(0, 255, 255) << 128.0000025431315;
    QTest::newRow("(0, 128, 255)") << rgb(0, 128, 255) << 149.2496732026144;
    QTest::newRow("(10, 20, 30)") << rgb(10, 20, 30) << 149.33333333333334;
    QTest::newRow("blue") << rgb(0, 0, 255) << 170.66666666666666;
    QTest::newRow("(128, 0, 255)") << rgb(128, 0, 255) << 192.08366521698198;
    QTest::newRow("magenta") << rgb(255, 0, 255) << 213.33333841959634;
    QTest::newRow("(255, 0, 128)") << rgb(255, 0, 128) << 234.5830014496847;
    QTest::newRow("(255, 0, 1)") << rgb(255, 0, 1) << 255.83267465229906;
    // Here (x * 256) / 6 and x * (256 / 6) differ in the last digit.
    QTest::newRow("(255, 5, 0): product before quotient") << rgb(255, 5, 0) << 0.8366013071895425;
    QTest::newRow("(0, 30, 255): product before quotient") << rgb(0, 30, 255) << 165.64705882352942;
    QTest::newRow("black") << 0 << 0.0;
    QTest::newRow("white") << rgb(255, 255, 255) << 0.0;
    QTest::newRow("grey 1") << rgb(1, 1, 1) << 0.0;
    QTest::newRow("grey 128") << rgb(128, 128, 128) << 0.0;
    QTest::newRow("outside a picture (-1), scaled to (1, 1, 0)") << -1 << 42.666666666666664;
}

void TstmodColour::hue()
{
    QFETCH(int, colourValue);
    QFETCH(double, expected);

    const double got = modColour::Hue(colourValue);
    QVERIFY2(sameDouble(got, expected), describeDoubles(got, expected));
}

void TstmodColour::saturationAndHueStayOnTheirScales()
{
    // A grid through the colour cube that includes 0, 255 and every near-tie of components.
    std::vector<int> levels;
    for (int level = 0; level < 256; level += 5) {
        levels.push_back(level);
    }
    for (int level : {1, 2, 127, 128, 129, 253, 254, 255}) {
        levels.push_back(level);
    }

    for (int red : levels) {
        for (int green : levels) {
            for (int blue : levels) {
                const std::int32_t value = rgb(red, green, blue);
                const double saturation = modColour::Saturation(value);
                const double hue = modColour::Hue(value);
                const bool isGrey = red == green && green == blue;
                const bool saturationOk =
                    isGrey ? sameDouble(saturation, 0.0) : saturation > 0.0 && saturation <= 256.0;
                const bool hueOk = isGrey ? sameDouble(hue, 0.0) : hue >= 0.0 && hue < 256.0;
                // Every colour but black with a component of 0 is fully saturated.
                const bool fullOk =
                    isGrey || std::min({red, green, blue}) != 0 || sameDouble(saturation, 256.0);
                if (!saturationOk || !hueOk || !fullOk) {
                    QFAIL(describeColour(value) + QStringLiteral(": saturation %1, hue %2")
                                                      .arg(saturation, 0, 'g', 17)
                                                      .arg(hue, 0, 'g', 17)
                                                      .toUtf8());
                }
            }
        }
    }
}

void TstmodColour::extremeArgumentsAreHandled()
{
    // Arguments that no caller passes must still give defined results; under the sanitizers this
    // shows that no conversion or sum overflows. With a saturation of 0..256 and a lightness of 0
    // or more the result stays a real colour, whatever the hue.
    std::vector<int> grid = edgeInt16Values();
    for (int v = -32768; v <= 32767; v += 1021) {
        grid.push_back(v);
    }
    std::uint64_t checksum = 0;
    for (int h : grid) {
        for (int s : grid) {
            for (int l : grid) {
                const std::int32_t got =
                    modColour::HslToRgb(static_cast<std::int16_t>(h), static_cast<std::int16_t>(s),
                                        static_cast<std::int16_t>(l));
                checksum += static_cast<std::uint32_t>(got);
                if (s >= 0 && s <= 256 && l >= 0 && (got < 0 || got > 16777215)) {
                    QFAIL(QStringLiteral("HslToRgb(%1, %2, %3) = ").arg(h).arg(s).arg(l).toUtf8() +
                          describeColour(got));
                }
            }
        }
    }
    QVERIFY(checksum != 0);

    const std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    const std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    std::vector<std::int32_t> values = {lowest,   lowest + 1, highest,  highest - 1, -1,
                                        -2,       -255,       -256,     -65535,      -65536,
                                        -65537,   16777215,   16777216, 16777217,    16908287,
                                        33554431, 2130706432, -16777216};
    for (std::int64_t v = lowest; v <= highest; v += 4093) {
        values.push_back(static_cast<std::int32_t>(v));
    }
    for (std::int32_t value : values) {
        const double lightness = modColour::Lightness(value);
        const double saturation = modColour::Saturation(value);
        const double hue = modColour::Hue(value);
        if (!std::isfinite(lightness) || !std::isfinite(saturation) || !std::isfinite(hue)) {
            QFAIL(QStringLiteral("%1: lightness %2, saturation %3, hue %4")
                      .arg(value)
                      .arg(lightness)
                      .arg(saturation)
                      .arg(hue)
                      .toUtf8());
        }
    }
}

QTEST_APPLESS_MAIN(TstmodColour)
#include "tst_modColour.moc"
