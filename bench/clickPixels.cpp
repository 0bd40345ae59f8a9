// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pickwell's window on a new sheet, as the pupil meets it, for clickLauncher to click its source
// pictures through the X server (clickRounds.h). Each round starts from a new sheet, as the menu's
// New leaves it, so every click is the first step of a row: a copy into the first row's picture
// slot, the marker moving on to the row's shape slot and the Shapes group taking the clicks.
//
// Usage: clickPixels [<x> <y>], the place of the window on the screen.
#include "bench/clickRounds.h"
#include "window/activity/choosePicture.h"
#include "window/activity/sheet.h"
#include "window/formLayout.h"
#include "window/formMain.h"

#include <QAction>
#include <QApplication>
#include <QIcon>

#include <array>
#include <cstddef>
#include <memory>

namespace {

// Hands ChoosePicture the size and the colour planned for the round: the size first, then the
// colour, as it draws them.
class RoundRandom final : public RandomSource
{
public:
    void SeedRandom() override {}
    double NextRandom() override
    {
        if (m_next >= m_draws.size())
            return 0.0;
        return m_draws[m_next++];
    }
    void Plan(bool small, int colour)
    {
        m_draws = {small ? 0.75 : 0.25, colour * 0.25};
        m_next = 0;
    }

private:
    std::array<double, 2> m_draws{};
    std::size_t m_next = 0;
};

// The rounds take every source picture, both sizes and every colour in turn, twelve rounds a
// cycle.
struct Choice
{
    std::int16_t picture;
    bool small;
    int colour;
};
constexpr int Choices = 12;
Choice ChoiceOf(int round)
{
    return {std::int16_t(round % 6), (round / 6) % 2 == 1, round % 4};
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pickwell"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.pickwell.Pickwell"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pickwell.png")));

    auto planned = std::make_unique<RoundRandom>();
    RoundRandom &random = *planned;
    FormMain form(std::move(planned));
    auto *slot = form.findChild<PictureBox *>(QStringLiteral("picRandom(0)"));
    auto *menuNew = form.findChild<QAction *>(QStringLiteral("menuNew"));

    // What each choice shows in the slot, made by the same copy on elements of the benchmark's own
    // before the window is shown.
    std::array<QImage, Choices> shown;
    {
        QMainWindow apart;
        Worksheet sheet;
        MakeElements(apart, sheet.ui);
        for (int i = 0; i < Choices; ++i) {
            const Choice choice = ChoiceOf(i);
            NewSheet(sheet);
            random.Plan(choice.small, choice.colour);
            ChoosePicture(sheet, random, choice.picture);
            shown[std::size_t(i)] = sheet.ui.picRandom[0]->SurfaceImage();
        }
    }

    clickRounds::Driven driven(form, [&](int round) {
        const Choice choice = ChoiceOf(round);
        menuNew->trigger();
        random.Plan(choice.small, choice.colour);
        const PictureBox &source =
            *form.findChild<PictureBox *>(QStringLiteral("picImage(%1)").arg(choice.picture));
        const QPoint inner(PictureBox::BorderWidth, PictureBox::BorderWidth);
        return clickRounds::Round{
            source.mapTo(&form, source.rect().center()),
            QRect(slot->mapTo(&form, inner), QSize(slot->InnerWidth(), slot->InnerHeight())),
            qRgb(255, 255, 255), shown[std::size_t(round % Choices)]};
    });

    const QPoint place = clickRounds::PlaceFromArguments();
    if (place.x() >= 0)
        form.move(place);
    form.show();
    return app.exec();
}
