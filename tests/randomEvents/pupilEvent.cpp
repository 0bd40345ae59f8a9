// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/randomEvents/pupilEvent.h"

#include <cmath>

namespace activity {

// Sorts the window's elements by kind and puts events into words for the reports. An element is a
// kind plus an index from 0 up to, but not including, the count given here, and ElementName relies
// on that range when it indexes its lists. KindOfWord and ColumnOfSlot tell the model whether an
// element is a word or a slot, and a new kind of element needs a case in these switches.
int CountOf(Element element)
{
    switch (element) {
    case Element::ShapeWord:
    case Element::Source:
    case Element::PictureSlot:
    case Element::ShapeSlot:
    case Element::ColourSlot:
    case Element::SizeSlot:
        return 6;
    case Element::ColourWord:
        return 4;
    case Element::SizeWord:
        return 2;
    case Element::Group:
        return 5;
    case Element::Heading:
        return 3;
    case Element::NameLabel:
        break;
    }
    return 1;
}

// The results match WordKind, so they can index the word lists directly; callers test for -1
// first.
int KindOfWord(Element element)
{
    switch (element) {
    case Element::ShapeWord:
        return 0;
    case Element::ColourWord:
        return 1;
    case Element::SizeWord:
        return 2;
    default:
        return -1;
    }
}

std::optional<Column> ColumnOfSlot(Element element)
{
    switch (element) {
    case Element::PictureSlot:
        return Column::Picture;
    case Element::ShapeSlot:
        return Column::Shape;
    case Element::ColourSlot:
        return Column::Colour;
    case Element::SizeSlot:
        return Column::Size;
    default:
        return std::nullopt;
    }
}

QString ElementName(Element element, int index)
{
    // In the order of the Group indexes, one name for each of the five that CountOf allows.
    static const char *groups[] = {"frmShapes", "frmColours", "frmSizes", "frmPics",
                                   "frmSentences"};
    const auto indexed = [index](const char *name) {
        return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
    };
    switch (element) {
    case Element::ShapeWord:
        // The word is looked up at each call, so the report follows the language that UseWordsOf
        // has set.
        return indexed("lblShape") + QStringLiteral(" \"%1\"").arg(ShapeWords[index]);
    case Element::ColourWord:
        return indexed("lblColour") + QStringLiteral(" \"%1\"").arg(ColourWords[index]);
    case Element::SizeWord:
        return indexed("lblSize") + QStringLiteral(" \"%1\"").arg(SizeWords[index]);
    case Element::Source:
        return indexed("picImage") +
               QStringLiteral(" (%1)").arg(QLatin1String(PictureFiles[index]));
    case Element::PictureSlot:
        return indexed("picRandom");
    case Element::ShapeSlot:
        return indexed("lblRandomShape");
    case Element::ColourSlot:
        return indexed("lblRandomColour");
    case Element::SizeSlot:
        return indexed("lblRandomSize");
    case Element::Group:
        return QLatin1String(groups[index]);
    case Element::Heading:
        return indexed("lblMisc");
    case Element::NameLabel:
        break;
    }
    return QStringLiteral("Label1");
}

bool IsMouse(Action action)
{
    return action == Action::Press || action == Action::Release || action == Action::Click;
}

// Any button other than left and right is reported as middle.
QString ButtonName(Qt::MouseButton button)
{
    return button == Qt::LeftButton    ? QStringLiteral("left")
           : button == Qt::RightButton ? QStringLiteral("right")
                                       : QStringLiteral("middle");
}

// Both draws must be at least 0 and below 1, since a draw of 1 would index past the end of its
// list. The scaling is the one in SheetModel::Choose: 0.7 gives floor(1.4) = 1 and 0.3 gives
// floor(1.2) = 1. The index comes from the unrounded draw, so 0.49999 prints as 0.5000 but still
// names size 0.
QString DrawsMeaning(double sizeDraw, double colourDraw)
{
    const int size = int(std::floor(2 * sizeDraw));
    const int colour = int(std::floor(4 * colourDraw));
    return QStringLiteral("draws %1 (%2), %3 (%4)")
        .arg(sizeDraw, 0, 'f', 4)
        .arg(SizeWords[size])
        .arg(colourDraw, 0, 'f', 4)
        .arg(ColourWords[colour]);
}

} // namespace activity
