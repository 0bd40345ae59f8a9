// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/layout/sansFont.h"

#include <QStringList>

namespace {

constexpr double LayoutDpi = 96.0;
constexpr double PointsPerInch = 72.0;

} // namespace

QFont SansFont(double points, bool bold, bool narrow)
{
    QFont font;
    // The layout was drawn for MS Sans Serif; on systems without it any plain sans-serif face of
    // similar width will do, Liberation Sans first. Its narrow cut has the same scripts: Latin,
    // Greek and Cyrillic; other scripts come from the system's faces for them.
    if (narrow)
        font.setFamilies({QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial Narrow"),
                          QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    else
        font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                          QStringLiteral("Arimo"), QStringLiteral("Arial"),
                          QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")});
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
