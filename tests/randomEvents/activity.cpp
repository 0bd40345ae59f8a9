// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/randomEvents/activity.h"

#include "tests/support/hueTable.h"

#include <QFile>
#include <QXmlStreamReader>

#include <map>

namespace activity {

const QString EmptyCaption = QStringLiteral("...............");

std::array<QString, 6> ShapeWords{QStringLiteral("pyramid"), QStringLiteral("sphere"),
                                  QStringLiteral("cube"),    QStringLiteral("cuboid"),
                                  QStringLiteral("cone"),    QStringLiteral("cylinder")};
// The words of the hue table, so that a colour's word and its hue cannot part.
std::array<QString, 4> ColourWords{QLatin1String(HueTable[0].word), QLatin1String(HueTable[1].word),
                                   QLatin1String(HueTable[2].word),
                                   QLatin1String(HueTable[3].word)};
std::array<QString, 2> SizeWords{QStringLiteral("big"), QStringLiteral("small")};

QString NewCommand = QStringLiteral("&New");
QString PrintCommand = QStringLiteral("&Print");

bool UseWordsOf(const QString &catalogue)
{
    QFile file(catalogue);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The translations of the context "Words", by their English words: the plain words, not the
    // forms that go with one shape (which carry the shape as their disambiguation).
    std::map<QString, QString> words;
    QXmlStreamReader xml(&file);
    QString context, source;
    bool oneShapes = false;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
            oneShapes = false;
        } else if (xml.name() == QLatin1String("comment")) {
            oneShapes = !xml.readElementText().isEmpty();
        } else if (xml.name() == QLatin1String("translation") && !oneShapes &&
                   (context == QLatin1String("Words") || source.startsWith(QLatin1Char('&')))) {
            words[source] = xml.readElementText();
        }
    }
    auto take = [&words](auto &list) {
        for (QString &word : list) {
            const auto found = words.find(word);
            if (found == words.end() || found->second.isEmpty())
                return false;
            word = found->second;
        }
        return true;
    };
    std::array<QString *, 2> commands{&NewCommand, &PrintCommand};
    for (QString *command : commands) {
        const auto found = words.find(*command);
        if (found == words.end())
            return false;
        *command = found->second;
    }
    return take(ShapeWords) && take(ColourWords) && take(SizeWords);
}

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
