// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/activity/choosePicture.h"

#include "colour/modColour.h"
#include "window/activity/randomSource.h"
#include "window/activity/sheet.h"
#include "window/formLayout.h"

#include <QCoreApplication>

#include <array>
#include <cmath>

namespace {

constexpr std::int16_t FullSaturation = 255;

// Hues on the colour model's 0..256 turn, by the index of the colour word.
std::int16_t HueOf(float colourIndex)
{
    if (colourIndex == 0)
        return 0; // red
    if (colourIndex == 1)
        return 85; // green
    if (colourIndex == 2)
        return 43; // yellow
    if (colourIndex == 3)
        return 170; // blue
    return 0;
}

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

QString RowSentence(const QString &colour, const QString &size, const QString &shape)
{
    //: What a screen reader says the sheet's picture slot shows, and the voice says of a row
    //: once it is done: %1 the colour word, %2 the size word, %3 the shape word, as the pupil
    //: would say it ("red small cube"). Put them in your language's order; the words stay as
    //: they are.
    return QCoreApplication::translate("FormMain", "%1 %2 %3").arg(colour, size, shape);
}

void ChoosePicture(Worksheet &sheet, RandomSource &random, std::int16_t i)
{
    FormElements &ui = sheet.ui;
    SheetState &state = sheet.state;
    const PictureBox &source = *ui.picImage[i];
    PictureBox &target = *ui.picRandom[state.CurrentRow];

    target.ClearDrawing();

    // Size first, then colour: both halves of the size and all four colours are equally likely.
    const auto sizeStep = static_cast<std::int16_t>(std::floor(2 * random.NextRandom()) + 1);
    const auto colourIndex = static_cast<float>(std::floor(4 * random.NextRandom()));
    Q_ASSERT(sizeStep == 1 || sizeStep == 2);
    Q_ASSERT(colourIndex >= 0 && colourIndex <= 3);

    // The right words are the captions themselves: the shape word's, and the colour and size
    // words in the forms that go with it, which their groups show once the row waits for them.
    const int shape = source.Tag().toInt();
    state.ShapeAnswer[state.CurrentRow] = ui.lblShape[shape]->text();
    state.ColourAnswer[state.CurrentRow] =
        AgreeingWord(SlotColumn::Colour, std::size_t(colourIndex), shape);
    state.SizeAnswer[state.CurrentRow] =
        AgreeingWord(SlotColumn::Size, std::size_t(sizeStep - 1), shape);

    HueColours colours(HueOf(colourIndex));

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

    // Told as the pupil would say it, for a screen reader that reads the slot.
    target.setAccessibleDescription(RowSentence(state.ColourAnswer[state.CurrentRow],
                                                state.SizeAnswer[state.CurrentRow],
                                                state.ShapeAnswer[state.CurrentRow]));

    SelectSlot(sheet, state.CurrentRow, SlotColumn::Shape);
}
