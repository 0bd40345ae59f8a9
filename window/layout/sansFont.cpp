// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/layout/sansFont.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>

namespace {

constexpr double LayoutDpi = 96.0;
constexpr double PointsPerInch = 72.0;

// The faces in the order they are wanted, from the first the system has: the toolkit matches
// each face it is given in turn for every new size, and one that is missing costs a match.
QStringList Installed(QStringList wanted)
{
    const QStringList installed = QFontDatabase::families();
    const auto first =
        std::find_if(wanted.begin(), wanted.end(),
                     [&installed](const QString &family) { return installed.contains(family); });
    if (first != wanted.end())
        wanted.erase(wanted.begin(), first);
    return wanted;
}

} // namespace

QFont SansFont(double points, bool bold, bool narrow)
{
    QFont font;
    // The layout was drawn for MS Sans Serif; on systems without it any plain sans-serif face of
    // similar width will do, Liberation Sans first. Its narrow cut has the same scripts: Latin,
    // Greek and Cyrillic; other scripts come from the system's faces for them.
    if (narrow)
        font.setFamilies(
            Installed({QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial Narrow"),
                       QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}));
    else
        font.setFamilies(
            Installed({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                       QStringLiteral("Arimo"), QStringLiteral("Arial"),
                       QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")}));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(qRound(points * LayoutDpi / PointsPerInch));
    font.setBold(bold);
    return font;
}

double PointSize(const QFont &font)
{
    if (font.pixelSize() > 0)
        return font.pixelSize() * PointsPerInch / LayoutDpi;
    return font.pointSizeF();
}
