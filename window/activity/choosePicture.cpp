// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/activity/choosePicture.h"

#include "colour/modColour.h"
#include "window/activity/randomSource.h"
#include "window/activity/sheet.h"
#include "window/activity/showSheet.h"

#include <array>
#include <cmath>

namespace {

constexpr std::int16_t FullSaturation = 255;

// Hues on the colour model's 0..256 turn, by the index of the colour word: red, green, yellow,
// blue.
constexpr std::array<std::int16_t, 4> Hues{0, 85, 43, 170};

// Lightness is a multiple of 0.5 in 0..255, so it always fits; std::nearbyint rounds halves to
// the even neighbour in the default rounding mode, which the program never changes.
std::int16_t RoundedLightness(ColourValue colour)
{
    return static_cast<std::int16_t>(std::nearbyint(modColour::Lightness(colour)));
}

// The colour for each lightness at one hue, worked out the first time it is asked for. A copy asks
// for the same few dozen greys thousands of times, and HslToRgb is a pure function, so this gives
// exactly what calling it for every sample would, several times faster.
class HueColours
{
public:
    explicit HueColours(std::int16_t hue) : m_hue(hue) { m_colours.fill(Unknown); }

    ColourValue At(std::int16_t lightness)
    {
        if (lightness < 0 || lightness > 255)
            return modColour::HslToRgb(m_hue, FullSaturation, lightness);
        ColourValue &colour = m_colours[std::size_t(lightness)];
        if (colour == Unknown)
            colour = modColour::HslToRgb(m_hue, FullSaturation, lightness);
        return colour;
    }

private:
    // No lightness gives a negative colour at full saturation.
    static constexpr ColourValue Unknown = -1;
    std::int16_t m_hue;
    std::array<ColourValue, 256> m_colours;
};

} // namespace

void ChoosePicture(Worksheet &sheet, RandomSource &random, std::int16_t i)
{
    FormElements &ui = sheet.ui;
    SheetState &state = sheet.state;
    const PictureBox &source = *ui.picImage[i];
    PictureBox &target = *ui.picRandom[state.CurrentRow];

    target.ClearDrawing();

    // Size first, then colour: both halves of the size and all four colours are equally likely.
    const auto sizeStep = static_cast<std::int16_t>(std::floor(2 * random.NextRandom()) + 1);
    const auto colourIndex = static_cast<std::int16_t>(std::floor(4 * random.NextRandom()));
    Q_ASSERT(sizeStep == 1 || sizeStep == 2);
    Q_ASSERT(colourIndex >= 0 && colourIndex <= 3);

    // The right words: the shape word the picture's tag names, the colour drawn and the size
    // drawn. Their groups show them in the forms that go with that shape once the row waits.
    state.ShapeAnswer[state.CurrentRow] = static_cast<std::int16_t>(source.Tag().toInt());
    state.ColourAnswer[state.CurrentRow] = colourIndex;
    state.SizeAnswer[state.CurrentRow] = static_cast<std::int16_t>(sizeStep - 1);

    HueColours colours(Hues[std::size_t(colourIndex)]);

    // Every pixel keeps its lightness and takes the hue at full saturation, so the solid keeps
    // its shading. A small copy takes every second pixel and is centred by the offset
    // W/2 - W/(2s), which is 0 for a big one. The bounds are inclusive: the last row and column
    // sampled lie just outside the source and land just outside the target.
    //
    // The step is 1 or 2, whose reciprocals are exact, so multiplying by 1/s divides exactly.
    const float step = sizeStep;
    const double perStep = 1.0 / step;
    const int sourceWidth = source.InnerWidth();
    const int sourceHeight = source.InnerHeight();
    const double targetWidth = target.InnerWidth();
    const double targetHeight = target.InnerHeight();
    // Neighbouring samples are mostly the same grey (the background above all), and the colour
    // depends on the sample alone, so a run of equal samples needs working out only once.
    ColourValue lastSample = -1;
    ColourValue lastColour = colours.At(RoundedLightness(lastSample));
    for (float y = 0; y <= float(sourceHeight); y += step) {
        const auto ty =
            static_cast<float>(y * perStep + targetHeight / 2 - targetHeight / (2.0 * step));
        for (float x = 0; x <= float(sourceWidth); x += step) {
            const ColourValue sample = source.ReadPixel(x, y);
            if (sample != lastSample) {
                lastSample = sample;
                lastColour = colours.At(RoundedLightness(sample));
            }
            const auto tx =
                static_cast<float>(x * perStep + targetWidth / 2 - targetWidth / (2.0 * step));
            target.DrawPixel(tx, ty, lastColour);
        }
    }

    state.Drawn[state.CurrentRow] = true;
    ShowRow(sheet, state.CurrentRow);
    SelectSlot(sheet, state.CurrentRow, SlotColumn::Shape);
}
