// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "colour/modColour.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace modColour {

namespace {

// The width of one sextant of the hue circle. 256/6 is not exact in double precision
// (42.666666666666664), and the hue results depend on exactly that value.
constexpr double SextantWidth = 256.0 / 6.0;

// The seven sextant bounds k * SextantWidth, held in single precision: 0, 42.666668, 85.333336,
// 128, 170.66667, 213.33333, 256. Being constexpr they are rounded at compile time, so they do not
// depend on the rounding mode the program runs under.
constexpr float SextantBounds[7] = {
    static_cast<float>(0 * SextantWidth), static_cast<float>(1 * SextantWidth),
    static_cast<float>(2 * SextantWidth), static_cast<float>(3 * SextantWidth),
    static_cast<float>(4 * SextantWidth), static_cast<float>(5 * SextantWidth),
    static_cast<float>(6 * SextantWidth)};

// Where the hue cases 2 to 6 start: k * 256 / 6 for k = 1..5, held in single precision. These
// offsets are why green comes out as 85.33333460489908 rather than 85.33333333333333.
constexpr float HueOffsets[6] = {0.0F,
                                 static_cast<float>(1 * 256.0 / 6.0),
                                 static_cast<float>(2 * 256.0 / 6.0),
                                 static_cast<float>(3 * 256.0 / 6.0),
                                 static_cast<float>(4 * 256.0 / 6.0),
                                 static_cast<float>(5 * 256.0 / 6.0)};

// Three channels as doubles: the components of a colour value, or the channel fractions inside
// HslToRgb. For a real colour (0..16777215) each component is 0..255; other 32-bit values give a
// blue outside that range (-1 splits into 255, 255, -1), and the conversions take it as it is.
struct Channels
{
    double red;
    double green;
    double blue;
};

// Splits by floored division, so that negative values split consistently instead of following
// the truncating integer division of C++. Arithmetic right shifts are exactly floored divisions by
// powers of two (C++20 defines them for negative values), and every result is a whole number that
// a double holds exactly, so this gives the same channels as dividing in double precision, at a
// fraction of the cost: it runs for every pixel of every copy.
Channels Split(std::int32_t colourValue)
{
    const std::int32_t blue = colourValue >> 16;          // floor(v / 65536), -32768..32767
    const std::int32_t rest = colourValue - blue * 65536; // 0..65535, no overflow
    const std::int32_t green = rest >> 8;                 // floor(rest / 256)
    const std::int32_t red = rest - green * 256;          // (v - 256 green) - 65536 blue
    return {double(red), double(green), double(blue)};
}

// The largest whole number not above x, for |x| below 2^31: truncation, then one step down for
// negative fractions. Faster than std::floor, which is a library call on baseline x86-64.
double Floor(double x)
{
    const double truncated = static_cast<double>(static_cast<std::int32_t>(x));
    return truncated > x ? truncated - 1.0 : truncated;
}

// Rounds to the nearest whole number with halves going to the even one (0.5 to 0, 1.5 to 2, 255.5
// to 256), into 16 bits. It is built from floor and an exact subtraction rather than std::nearbyint
// or std::lrint, so that it gives the same answer whatever rounding mode the floating-point
// environment is set to.
//
// A double outside the 16-bit range cannot be converted to std::int16_t without undefined
// behaviour, so such values saturate to -32768 or 32767 instead, and NaN becomes 0. Only
// saturations above 256 or below 0, or negative lightnesses, get this far out.
std::int16_t RoundHalfEvenToInt16(double x)
{
    constexpr std::int16_t lowest = std::numeric_limits<std::int16_t>::min();
    constexpr std::int16_t highest = std::numeric_limits<std::int16_t>::max();
    if (std::isnan(x)) {
        return 0;
    }
    if (x <= lowest) {
        return lowest;
    }
    if (x >= highest) {
        return highest;
    }
    // Here lowest < x < highest, so below lies in lowest..highest - 1 and converts exactly, and
    // x - below is exact, which makes the comparisons with 0.5 exact too.
    const double below = Floor(x);
    const double fraction = x - below;
    const int whole = static_cast<int>(below);
    const bool up = fraction > 0.5 || (fraction == 0.5 && whole % 2 != 0);
    return static_cast<std::int16_t>(up ? whole + 1 : whole);
}

// The conversions from a colour value return 0 when a step fails. Floating-point division by zero
// does not stop anything, so each conversion checks its divisors itself and this catches whatever
// non-finite value might still come out.
double Guarded(double result)
{
    return std::isfinite(result) ? result : 0.0;
}

// Step 2 of HslToRgb: pulls a channel towards 0.5, all the way for s = 0.
double Saturate(double channel, std::int16_t s)
{
    return 0.5 + ((channel - 0.5) * s) / 256.0;
}

// Step 3 of HslToRgb: darkens towards 0 below 128, lightens towards 1 above it. p is formed from
// the difference l - 128 (at most 32639 here, since l > 128) and held in single precision, which
// holds every such quotient exactly.
double ApplyLightness(double channel, std::int16_t l)
{
    if (l < 128) {
        return (channel * l) / 128.0;
    }
    if (l > 128) {
        const float p = static_cast<float>((l - 128) / 128.0);
        return channel + p * (1.0 - channel);
    }
    return channel;
}

// Steps 4 and 5 of HslToRgb for one channel: limit at 1 from above (but not at 0 from below), scale
// by 256, round half to even and count anything above 255 as 255. At full saturation and lightness
// 128 a channel of 0.998046875 gives exactly 255.5, which rounds to 256 and so ends as 255.
std::int16_t Component(double channel)
{
    const double limited = channel > 1.0 ? 1.0 : channel;
    const std::int16_t component = RoundHalfEvenToInt16(256.0 * limited);
    return component > 255 ? std::int16_t{255} : component;
}

} // namespace

double Max3(double a, double b, double c)
{
    if (a >= b && a >= c) {
        return a;
    }
    if (b >= a && b >= c) {
        return b;
    }
    // Either c is the largest, or a NaN made every comparison false; c is a defined answer for
    // both.
    return c;
}

double Min3(double a, double b, double c)
{
    if (a <= b && a <= c) {
        return a;
    }
    if (b <= a && b <= c) {
        return b;
    }
    // Either c is the smallest, or a NaN made every comparison false; c is a defined answer for
    // both.
    return c;
}

double Lightness(std::int32_t colourValue)
{
    const Channels c = Split(colourValue);
    const double r = c.red / 256.0;
    const double g = c.green / 256.0;
    const double b = c.blue / 256.0;
    // The two rules agree on every real colour ((max + min) / 2 on the 0..255 scale); they part
    // only for values outside 0..16777215, such as -1, which must come out as 127.
    if (r == 0.0 || g == 0.0 || b == 0.0) {
        return Guarded(128.0 * Max3(r, g, b));
    }
    return Guarded(128.0 + 128.0 * (Min3(r, g, b) - (1.0 - Max3(r, g, b))));
}

std::int32_t HslToRgb(std::int16_t h, std::int16_t s, std::int16_t l)
{
    // Five steps: base channels from the hue, saturation, lightness, an upper limit, composition.
    //
    // Step 1: the base channels of the hue at full saturation and middle lightness. A hue outside
    // 0 up to 256 lies in no sextant and leaves all three channels at 0.
    Channels base{0.0, 0.0, 0.0};
    for (std::size_t k = 0; k < 6; ++k) {
        if (SextantBounds[k] <= h && h < SextantBounds[k + 1]) {
            // For most whole hues this f misses ((6 * h) mod 256) / 256 by a few units in the last
            // place. Held in single precision, as the rising and falling channels are, it is exact
            // again, and some results (exact halves that round to even) depend on that.
            const double f = (h - SextantWidth * Floor(h / SextantWidth)) / SextantWidth;
            const double rising = static_cast<float>(f);
            const double falling = static_cast<float>(1.0 - f);
            switch (k) {
            case 0:
                base = {1.0, rising, 0.0};
                break;
            case 1:
                base = {falling, 1.0, 0.0};
                break;
            case 2:
                base = {0.0, 1.0, rising};
                break;
            case 3:
                base = {0.0, falling, 1.0};
                break;
            case 4:
                base = {rising, 0.0, 1.0};
                break;
            default:
                base = {1.0, 0.0, falling};
                break;
            }
            break;
        }
    }

    // Steps 2 and 3 treat the three channels alike and independently.
    const double red = ApplyLightness(Saturate(base.red, s), l);
    const double green = ApplyLightness(Saturate(base.green, s), l);
    const double blue = ApplyLightness(Saturate(base.blue, s), l);

    // Step 5's sum is formed in 64 bits so that no components, however far out of range, can
    // overflow; the conversion back to 32 bits then wraps, which C++20 defines.
    const std::int64_t value = std::int64_t{Component(red)} + 256 * std::int64_t{Component(green)} +
                               65536 * std::int64_t{Component(blue)};
    return static_cast<std::int32_t>(value);
}

double Saturation(std::int32_t colourValue)
{
    const Channels c = Split(colourValue);
    const double r = c.red / 256.0;
    const double g = c.green / 256.0;
    const double b = c.blue / 256.0;
    const double lightness = Lightness(colourValue);
    if (lightness <= 128.0) {
        // The quotient is formed first; only black makes it 0.
        const double relative = lightness / 128.0;
        if (relative == 0.0) {
            return 0.0;
        }
        return Guarded((Max3(r, g, b) / relative - 0.5) * 512.0);
    }
    // No real colour has lightness 256, but some other 32-bit values might.
    const double divisor = lightness - 256.0;
    if (divisor == 0.0) {
        return 0.0;
    }
    return Guarded((((lightness - 128.0) - 128.0 * Max3(r, g, b)) / divisor - 0.5) * 512.0);
}

double Hue(std::int32_t colourValue)
{
    const Channels c = Split(colourValue);
    const double smallest = Min3(c.red, c.green, c.blue);
    const double largest = Max3(c.red, c.green, c.blue);
    const double range = largest - smallest;
    // A grey has no hue.
    if (range == 0.0) {
        return 0.0;
    }
    // Scaled with the same smallest and largest, the largest component becomes exactly 1 and the
    // smallest exactly 0, so the exact comparisons below always find a case.
    const double r = (c.red - smallest) / range;
    const double g = (c.green - smallest) / range;
    const double b = (c.blue - smallest) / range;
    const auto within = [](double x) { return 0.0 <= x && x <= 1.0; };
    // A fraction x of one sextant's width, computed as (x * 256) / 6 rather than x * (256 / 6),
    // which can round differently in the last digit.
    const auto span = [](double x) { return (x * 256.0) / 6.0; };

    // The order matters: a colour with two equal largest or smallest components meets two cases,
    // and the earlier one decides. Yellow thus gets 42.666666666666664 from the first case instead
    // of the single-precision offset 42.66666793823242 of the second.
    if (r == 1.0 && within(g) && b == 0.0) {
        return Guarded(span(g));
    }
    if (within(r) && g == 1.0 && b == 0.0) {
        return Guarded(span(1.0 - r) + HueOffsets[1]);
    }
    if (r == 0.0 && g == 1.0 && within(b)) {
        return Guarded(span(b) + HueOffsets[2]);
    }
    if (r == 0.0 && within(g) && b == 1.0) {
        return Guarded(span(1.0 - g) + HueOffsets[3]);
    }
    if (within(r) && g == 0.0 && b == 1.0) {
        return Guarded(span(r) + HueOffsets[4]);
    }
    if (r == 1.0 && g == 0.0 && within(b)) {
        return Guarded(span(1.0 - b) + HueOffsets[5]);
    }
    // Not reachable for any split colour value (see above); 0 keeps the result defined regardless.
    return 0.0;
}

} // namespace modColour
