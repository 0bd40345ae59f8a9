// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

#include <cstdint>

// The index of an English word in its group, as the window orders the words, written out here
// apart from the program's own tables so that the tests catch a wrong one: what the sheet's
// state holds for a row's right words. -1 for a word that is none of the group's.
inline std::int16_t WordIndex(const QString &english)
{
    for (const QStringList &group :
         {QStringList{"pyramid", "sphere", "cube", "cuboid", "cone", "cylinder"},
          QStringList{"red", "green", "yellow", "blue"}, QStringList{"big", "small"}})
        if (const qsizetype i = group.indexOf(english); i >= 0)
            return std::int16_t(i);
    return -1;
}
