// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include <map>
#include <tuple>

// A row of the sheet as a teacher of the language writes it (tests/translations/teachersRows.tsv,
// kept apart from the catalogues so that the tests catch a catalogue or a rendering gone wrong):
// the three words its slots show, the row as said, and the row and its words as the voice says
// them.
struct TeachersRow
{
    QString shape, colour, size, sentence, spoken, spokenShape, spokenColour, spokenSize;
};

// The table's rows of one language (a catalogue's name; "en" for English), by the English shape,
// colour and size words.
inline std::map<std::tuple<QString, QString, QString>, TeachersRow>
TeachersRows(const QString &language)
{
    std::map<std::tuple<QString, QString, QString>, TeachersRow> rows;
    QFile file(QStringLiteral(PICKWELL_SOURCE_DIR "/tests/translations/teachersRows.tsv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        const QStringList f = line.split(QLatin1Char('\t'));
        if (line.startsWith(QLatin1Char('#')) || f.size() != 12 || f[0] != language)
            continue;
        rows[{f[1], f[2], f[3]}] = {f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11]};
    }
    return rows;
}
