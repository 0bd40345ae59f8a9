// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/randomEvents/activity.h"

#include "tests/support/hueTable.h"

namespace activity {

const QString EmptyCaption = QStringLiteral("...............");

const std::array<QString, 6> ShapeWords{QStringLiteral("pyramid"), QStringLiteral("sphere"),
                                        QStringLiteral("cube"),    QStringLiteral("cuboid"),
                                        QStringLiteral("cone"),    QStringLiteral("cylinder")};
// The words of the hue table, so that a colour's word and its hue cannot part.
const std::array<QString, 4> ColourWords{
    QLatin1String(HueTable[0].word), QLatin1String(HueTable[1].word),
    QLatin1String(HueTable[2].word), QLatin1String(HueTable[3].word)};
const std::array<QString, 2> SizeWords{QStringLiteral("big"), QStringLiteral("small")};

int WordKind(Column column)
{
    return int(column) - 1;
}

Column ColumnOfKind(int kind)
{
    return Column(kind + 1);
}

int WordCount(int kind)
{
    return kind == 0 ? 6 : kind == 1 ? 4 : 2;
}

const QString &Word(int kind, int index)
{
    return kind == 0 ? ShapeWords[index] : kind == 1 ? ColourWords[index] : SizeWords[index];
}

const char *ColumnName(Column column)
{
    static const char *names[] = {"Picture", "Shape", "Colour", "Size"};
    return names[int(column)];
}

QString SlotName(Slot slot)
{
    return QStringLiteral("(%1, %2)").arg(slot.row).arg(QLatin1String(ColumnName(slot.column)));
}

QString DescribeChosen(const Chosen &chosen)
{
    return QStringLiteral("the %1 %2 %3 of picImage(%4)")
        .arg(SizeWords[chosen.sizeStep - 1], ColourWords[chosen.colourIndex],
             ShapeWords[PictureShape[chosen.source]])
        .arg(chosen.source);
}

} // namespace activity
