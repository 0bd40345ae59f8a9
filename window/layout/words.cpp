// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/layout/words.h"

#include <QCoreApplication>

#include <array>

namespace {

// One of the twelve words, in the context "Words", with the width the English word's label has.
// What each is for is its note for translators, not part of its key: a note may be reworded
// without a catalogue losing a translation.
struct Word
{
    const char *source;
    int width;
};
constexpr std::array<Word, 6> ShapeWords{{
    //: A word a young pupil (6 to 8 years old) reads and clicks: the name of the solid in the
    //: picture, a square pyramid. The word a primary school teaches, not the geometer's. Keep it
    //: short: with the other words it must fit a slot 90 pixels wide at 18 points.
    {QT_TRANSLATE_NOOP("Words", "pyramid"), 1290},
    //: A word a young pupil (6 to 8 years old) reads and clicks: the name of the solid in the
    //: picture, a ball. The word a primary school teaches, not the geometer's. Keep it short: with
    //: the other words it must fit a slot 90 pixels wide at 18 points.
    {QT_TRANSLATE_NOOP("Words", "sphere"), 1125},
    //: A word a young pupil (6 to 8 years old) reads and clicks: the name of the solid in the
    //: picture, a cube. The word a primary school teaches, not the geometer's. Keep it short: with
    //: the other words it must fit a slot 90 pixels wide at 18 points.
    {QT_TRANSLATE_NOOP("Words", "cube"), 795},
    //: A word a young pupil (6 to 8 years old) reads and clicks: the name of the solid in the
    //: picture, a box shape, a rectangular block (a cuboid). The word a primary school teaches, not
    //: the geometer's. Keep it short: with the other words it must fit a slot 90 pixels wide at 18
    //: points.
    {QT_TRANSLATE_NOOP("Words", "cuboid"), 1095},
    //: A word a young pupil (6 to 8 years old) reads and clicks: the name of the solid in the
    //: picture, a cone standing on its base. The word a primary school teaches, not the geometer's.
    //: Keep it short: with the other words it must fit a slot 90 pixels wide at 18 points.
    {QT_TRANSLATE_NOOP("Words", "cone"), 795},
    //: A word a young pupil (6 to 8 years old) reads and clicks: the name of the solid in the
    //: picture, a cylinder. The word a primary school teaches, not the geometer's. Keep it short:
    //: with the other words it must fit a slot 90 pixels wide at 18 points.
    {QT_TRANSLATE_NOOP("Words", "cylinder"), 1260},
}};
constexpr std::array<Word, 4> ColourWords{{
    //: A word a young pupil reads and clicks: the colour of the picture. The plain colour word, as
    //: it stands alone; keep it short (a slot 93 pixels wide at 18 points).
    {QT_TRANSLATE_NOOP("Words", "red"), 540},
    //: A word a young pupil reads and clicks: the colour of the picture. The plain colour word, as
    //: it stands alone; keep it short (a slot 93 pixels wide at 18 points).
    {QT_TRANSLATE_NOOP("Words", "green"), 945},
    //: A word a young pupil reads and clicks: the colour of the picture. The plain colour word, as
    //: it stands alone; keep it short (a slot 93 pixels wide at 18 points).
    {QT_TRANSLATE_NOOP("Words", "yellow"), 1035},
    //: A word a young pupil reads and clicks: the colour of the picture. The plain colour word, as
    //: it stands alone; keep it short (a slot 93 pixels wide at 18 points).
    {QT_TRANSLATE_NOOP("Words", "blue"), 705},
}};
constexpr std::array<Word, 2> SizeWords{{
    //: A word that a young pupil reads and clicks: the picture drawn at full size. The plain word,
    //: as it stands alone; keep it short.
    {QT_TRANSLATE_NOOP("Words", "big"), 510},
    //: A word that a young pupil reads and clicks: the picture drawn at half size. The plain word,
    //: as it stands alone; keep it short.
    {QT_TRANSLATE_NOOP("Words", "small"), 855},
}};

// A text of the context "Words" told apart from its namesakes by a few words: the shape its form
// goes with, or that it is the form spoken.
struct Told
{
    const char *source;
    const char *disambiguation;

    QString Translated() const
    {
        return QCoreApplication::translate("Words", source, disambiguation);
    }
};
// Each colour and size word once more for each shape, with the shape word as its disambiguation:
// in a language whose adjectives agree with the noun, the form that goes with that shape's word
// ("verte" with "boule", "vert" with "cube"). A language without agreement repeats the plain
// word. By the word, then the shape, in the order of ColourWords and SizeWords, and ShapeWords.
constexpr std::array<std::array<Told, 6>, 6> AgreeingWords{{
    {{
        //: "red" as it goes with the shape word "pyramid"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "red", "pyramid"),
        //: "red" as it goes with the shape word "sphere"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "red", "sphere"),
        //: "red" as it goes with the shape word "cube"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "red", "cube"),
        //: "red" as it goes with the shape word "cuboid"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "red", "cuboid"),
        //: "red" as it goes with the shape word "cone"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "red", "cone"),
        //: "red" as it goes with the shape word "cylinder"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "red", "cylinder"),
    }},
    {{
        //: "green" as it goes with the shape word "pyramid"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "green", "pyramid"),
        //: "green" as it goes with the shape word "sphere"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "green", "sphere"),
        //: "green" as it goes with the shape word "cube"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "green", "cube"),
        //: "green" as it goes with the shape word "cuboid"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "green", "cuboid"),
        //: "green" as it goes with the shape word "cone"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "green", "cone"),
        //: "green" as it goes with the shape word "cylinder"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "green", "cylinder"),
    }},
    {{
        //: "yellow" as it goes with the shape word "pyramid"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "yellow", "pyramid"),
        //: "yellow" as it goes with the shape word "sphere"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "yellow", "sphere"),
        //: "yellow" as it goes with the shape word "cube"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "yellow", "cube"),
        //: "yellow" as it goes with the shape word "cuboid"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "yellow", "cuboid"),
        //: "yellow" as it goes with the shape word "cone"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "yellow", "cone"),
        //: "yellow" as it goes with the shape word "cylinder"; the plain word where the language
        //: has no agreement.
        QT_TRANSLATE_NOOP3("Words", "yellow", "cylinder"),
    }},
    {{
        //: "blue" as it goes with the shape word "pyramid"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "blue", "pyramid"),
        //: "blue" as it goes with the shape word "sphere"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "blue", "sphere"),
        //: "blue" as it goes with the shape word "cube"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "blue", "cube"),
        //: "blue" as it goes with the shape word "cuboid"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "blue", "cuboid"),
        //: "blue" as it goes with the shape word "cone"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "blue", "cone"),
        //: "blue" as it goes with the shape word "cylinder"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "blue", "cylinder"),
    }},
    {{
        //: "big" as it goes with the shape word "pyramid"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "big", "pyramid"),
        //: "big" as it goes with the shape word "sphere"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "big", "sphere"),
        //: "big" as it goes with the shape word "cube"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "big", "cube"),
        //: "big" as it goes with the shape word "cuboid"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "big", "cuboid"),
        //: "big" as it goes with the shape word "cone"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "big", "cone"),
        //: "big" as it goes with the shape word "cylinder"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "big", "cylinder"),
    }},
    {{
        //: "small" as it goes with the shape word "pyramid"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "small", "pyramid"),
        //: "small" as it goes with the shape word "sphere"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "small", "sphere"),
        //: "small" as it goes with the shape word "cube"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "small", "cube"),
        //: "small" as it goes with the shape word "cuboid"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "small", "cuboid"),
        //: "small" as it goes with the shape word "cone"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "small", "cone"),
        //: "small" as it goes with the shape word "cylinder"; the plain word where the language has
        //: no agreement.
        QT_TRANSLATE_NOOP3("Words", "small", "cylinder"),
    }},
}};

// What the voice reads for each word: in the same context as the shown words, with "spoken" as
// the disambiguation, so that a translator has the shown word and the spoken one side by side.
// Most languages repeat the shown word; where the voice would misread it, the catalogue holds
// the form it reads right (kana for a kanji, an Arabic word with its vowels).
constexpr std::array<Told, 12> SpokenWords{{
    //: What the voice reads for the word "pyramid" as it is shown: the same word, unless the voice
    //: would misread it (Japanese: in kana; Arabic: with its vowels).
    QT_TRANSLATE_NOOP3("Words", "pyramid", "spoken"),
    //: What the voice reads for the word "sphere" as it is shown: the same word, unless the voice
    //: would misread it (Japanese: in kana; Arabic: with its vowels).
    QT_TRANSLATE_NOOP3("Words", "sphere", "spoken"),
    //: What the voice reads for the word "cube" as it is shown: the same word, unless the voice
    //: would misread it (Japanese: in kana; Arabic: with its vowels).
    QT_TRANSLATE_NOOP3("Words", "cube", "spoken"),
    //: What the voice reads for the word "cuboid" as it is shown: the same word, unless the voice
    //: would misread it (Japanese: in kana; Arabic: with its vowels).
    QT_TRANSLATE_NOOP3("Words", "cuboid", "spoken"),
    //: What the voice reads for the word "cone" as it is shown: the same word, unless the voice
    //: would misread it (Japanese: in kana; Arabic: with its vowels).
    QT_TRANSLATE_NOOP3("Words", "cone", "spoken"),
    //: What the voice reads for the word "cylinder" as it is shown: the same word, unless the voice
    //: would misread it (Japanese: in kana; Arabic: with its vowels).
    QT_TRANSLATE_NOOP3("Words", "cylinder", "spoken"),
    //: What the voice reads for the word "red" as it is shown: the same word, unless the voice
    //: would misread it (Japanese: in kana; Arabic: with its vowels).
    QT_TRANSLATE_NOOP3("Words", "red", "spoken"),
    //: What the voice reads for the word "green" as it is shown: the same word, unless the voice
    //: would misread it (Japanese: in kana; Arabic: with its vowels).
    QT_TRANSLATE_NOOP3("Words", "green", "spoken"),
    //: What the voice reads for the word "yellow" as it is shown: the same word, unless the voice
    //: would misread it (Japanese: in kana; Arabic: with its vowels).
    QT_TRANSLATE_NOOP3("Words", "yellow", "spoken"),
    //: What the voice reads for the word "blue" as it is shown: the same word, unless the voice
    //: would misread it (Japanese: in kana; Arabic: with its vowels).
    QT_TRANSLATE_NOOP3("Words", "blue", "spoken"),
    //: What the voice reads for the word "big" as it is shown: the same word, unless the voice
    //: would misread it (Japanese: in kana; Arabic: with its vowels).
    QT_TRANSLATE_NOOP3("Words", "big", "spoken"),
    //: What the voice reads for the word "small" as it is shown: the same word, unless the voice
    //: would misread it (Japanese: in kana; Arabic: with its vowels).
    QT_TRANSLATE_NOOP3("Words", "small", "spoken"),
}};
// The same for each agreeing form, by the word, then the shape, as AgreeingWords.
constexpr std::array<std::array<Told, 6>, 6> SpokenAgreeingWords{{
    {{
        //: What the voice reads for "red" as it goes with "pyramid": the same as its shown form,
        //: unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).
        QT_TRANSLATE_NOOP3("Words", "red", "pyramid, spoken"),
        //: What the voice reads for "red" as it goes with "sphere": the same as its shown form,
        //: unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).
        QT_TRANSLATE_NOOP3("Words", "red", "sphere, spoken"),
        //: What the voice reads for "red" as it goes with "cube": the same as its shown form,
        //: unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).
        QT_TRANSLATE_NOOP3("Words", "red", "cube, spoken"),
        //: What the voice reads for "red" as it goes with "cuboid": the same as its shown form,
        //: unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).
        QT_TRANSLATE_NOOP3("Words", "red", "cuboid, spoken"),
        //: What the voice reads for "red" as it goes with "cone": the same as its shown form,
        //: unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).
        QT_TRANSLATE_NOOP3("Words", "red", "cone, spoken"),
        //: What the voice reads for "red" as it goes with "cylinder": the same as its shown form,
        //: unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).
        QT_TRANSLATE_NOOP3("Words", "red", "cylinder, spoken"),
    }},
    {{
        //: What the voice reads for "green" as it goes with "pyramid": the same as its shown form,
        //: unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).
        QT_TRANSLATE_NOOP3("Words", "green", "pyramid, spoken"),
        //: What the voice reads for "green" as it goes with "sphere": the same as its shown form,
        //: unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).
        QT_TRANSLATE_NOOP3("Words", "green", "sphere, spoken"),
        //: What the voice reads for "green" as it goes with "cube": the same as its shown form,
        //: unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).
        QT_TRANSLATE_NOOP3("Words", "green", "cube, spoken"),
        //: What the voice reads for "green" as it goes with "cuboid": the same as its shown form,
        //: unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).
        QT_TRANSLATE_NOOP3("Words", "green", "cuboid, spoken"),
        //: What the voice reads for "green" as it goes with "cone": the same as its shown form,
        //: unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).
        QT_TRANSLATE_NOOP3("Words", "green", "cone, spoken"),
        //: What the voice reads for "green" as it goes with "cylinder": the same as its shown form,
        //: unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).
        QT_TRANSLATE_NOOP3("Words", "green", "cylinder, spoken"),
    }},
    {{
        //: What the voice reads for "yellow" as it goes with "pyramid": the same as its shown form,
        //: unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).
        QT_TRANSLATE_NOOP3("Words", "yellow", "pyramid, spoken"),
        //: What the voice reads for "yellow" as it goes with "sphere": the same as its shown form,
        //: unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).
        QT_TRANSLATE_NOOP3("Words", "yellow", "sphere, spoken"),
        //: What the voice reads for "yellow" as it goes with "cube": the same as its shown form,
        //: unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).
        QT_TRANSLATE_NOOP3("Words", "yellow", "cube, spoken"),
        //: What the voice reads for "yellow" as it goes with "cuboid": the same as its shown form,
        //: unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).
        QT_TRANSLATE_NOOP3("Words", "yellow", "cuboid, spoken"),
        //: What the voice reads for "yellow" as it goes with "cone": the same as its shown form,
        //: unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).
        QT_TRANSLATE_NOOP3("Words", "yellow", "cone, spoken"),
        //: What the voice reads for "yellow" as it goes with "cylinder": the same as its shown
        //: form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).
        QT_TRANSLATE_NOOP3("Words", "yellow", "cylinder, spoken"),
    }},
    {{
        //: What the voice reads for "blue" as it goes with "pyramid": the same as its shown form,
        //: unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).
        QT_TRANSLATE_NOOP3("Words", "blue", "pyramid, spoken"),
        //: What the voice reads for "blue" as it goes with "sphere": the same as its shown form,
        //: unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).
        QT_TRANSLATE_NOOP3("Words", "blue", "sphere, spoken"),
        //: What the voice reads for "blue" as it goes with "cube": the same as its shown form,
        //: unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).
        QT_TRANSLATE_NOOP3("Words", "blue", "cube, spoken"),
        //: What the voice reads for "blue" as it goes with "cuboid": the same as its shown form,
        //: unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).
        QT_TRANSLATE_NOOP3("Words", "blue", "cuboid, spoken"),
        //: What the voice reads for "blue" as it goes with "cone": the same as its shown form,
        //: unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).
        QT_TRANSLATE_NOOP3("Words", "blue", "cone, spoken"),
        //: What the voice reads for "blue" as it goes with "cylinder": the same as its shown form,
        //: unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).
        QT_TRANSLATE_NOOP3("Words", "blue", "cylinder, spoken"),
    }},
    {{
        //: What the voice reads for "big" as it goes with "pyramid": the same as its shown form,
        //: unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).
        QT_TRANSLATE_NOOP3("Words", "big", "pyramid, spoken"),
        //: What the voice reads for "big" as it goes with "sphere": the same as its shown form,
        //: unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).
        QT_TRANSLATE_NOOP3("Words", "big", "sphere, spoken"),
        //: What the voice reads for "big" as it goes with "cube": the same as its shown form,
        //: unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).
        QT_TRANSLATE_NOOP3("Words", "big", "cube, spoken"),
        //: What the voice reads for "big" as it goes with "cuboid": the same as its shown form,
        //: unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).
        QT_TRANSLATE_NOOP3("Words", "big", "cuboid, spoken"),
        //: What the voice reads for "big" as it goes with "cone": the same as its shown form,
        //: unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).
        QT_TRANSLATE_NOOP3("Words", "big", "cone, spoken"),
        //: What the voice reads for "big" as it goes with "cylinder": the same as its shown form,
        //: unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).
        QT_TRANSLATE_NOOP3("Words", "big", "cylinder, spoken"),
    }},
    {{
        //: What the voice reads for "small" as it goes with "pyramid": the same as its shown form,
        //: unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).
        QT_TRANSLATE_NOOP3("Words", "small", "pyramid, spoken"),
        //: What the voice reads for "small" as it goes with "sphere": the same as its shown form,
        //: unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).
        QT_TRANSLATE_NOOP3("Words", "small", "sphere, spoken"),
        //: What the voice reads for "small" as it goes with "cube": the same as its shown form,
        //: unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).
        QT_TRANSLATE_NOOP3("Words", "small", "cube, spoken"),
        //: What the voice reads for "small" as it goes with "cuboid": the same as its shown form,
        //: unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).
        QT_TRANSLATE_NOOP3("Words", "small", "cuboid, spoken"),
        //: What the voice reads for "small" as it goes with "cone": the same as its shown form,
        //: unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).
        QT_TRANSLATE_NOOP3("Words", "small", "cone, spoken"),
        //: What the voice reads for "small" as it goes with "cylinder": the same as its shown form,
        //: unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).
        QT_TRANSLATE_NOOP3("Words", "small", "cylinder, spoken"),
    }},
}};

constexpr std::size_t Groups = 3;

// The group of a word column, as an index into the tables below.
std::size_t GroupOf(SlotColumn column)
{
    switch (column) {
    case SlotColumn::Colour:
        return 1;
    case SlotColumn::Size:
        return 2;
    case SlotColumn::Shape:
    case SlotColumn::Picture:
        break;
    }
    return 0;
}

const Word &WordAt(SlotColumn column, std::size_t word)
{
    switch (GroupOf(column)) {
    case 1:
        return ColourWords[word];
    case 2:
        return SizeWords[word];
    default:
        return ShapeWords[word];
    }
}

// The row of a colour or size word in AgreeingWords and SpokenAgreeingWords; a shape word has
// none.
std::size_t FormsRow(SlotColumn column, std::size_t word)
{
    return column == SlotColumn::Size ? ColourWords.size() + word : word;
}

// Where a word stands in SpokenWords.
std::size_t SpokenIndex(SlotColumn column, std::size_t word)
{
    switch (GroupOf(column)) {
    case 1:
        return ShapeWords.size() + word;
    case 2:
        return ShapeWords.size() + ColourWords.size() + word;
    default:
        return word;
    }
}

} // namespace

std::size_t WordCount(SlotColumn column)
{
    switch (GroupOf(column)) {
    case 1:
        return ColourWords.size();
    case 2:
        return SizeWords.size();
    default:
        return ShapeWords.size();
    }
}

QString ShownWord(SlotColumn column, std::size_t word, std::int16_t shape)
{
    if (column == SlotColumn::Shape || shape < 0)
        return QCoreApplication::translate("Words", WordAt(column, word).source);
    return AgreeingWords[FormsRow(column, word)][std::size_t(shape)].Translated();
}

QString SpokenWord(SlotColumn column, std::size_t word, std::int16_t shape)
{
    if (column == SlotColumn::Shape || shape < 0)
        return SpokenWords[SpokenIndex(column, word)].Translated();
    return SpokenAgreeingWords[FormsRow(column, word)][std::size_t(shape)].Translated();
}

QStringList ShownForms(SlotColumn column, std::size_t word)
{
    QStringList forms{ShownWord(column, word)};
    if (column != SlotColumn::Shape)
        for (std::int16_t shape = 0; shape < std::int16_t(ShapeWords.size()); ++shape)
            forms << ShownWord(column, word, shape);
    return forms;
}

const char *EnglishWord(SlotColumn column, std::size_t word)
{
    return WordAt(column, word).source;
}

int EnglishWidth(SlotColumn column, std::size_t word)
{
    return WordAt(column, word).width;
}

std::vector<WordKey> WordKeys()
{
    std::vector<WordKey> keys;
    for (SlotColumn column : {SlotColumn::Shape, SlotColumn::Colour, SlotColumn::Size})
        for (std::size_t word = 0; word < WordCount(column); ++word) {
            keys.push_back({EnglishWord(column, word), nullptr, false});
            keys.push_back({SpokenWords[SpokenIndex(column, word)].source,
                            SpokenWords[SpokenIndex(column, word)].disambiguation, true});
        }
    for (std::size_t row = 0; row < AgreeingWords.size(); ++row)
        for (std::size_t shape = 0; shape < ShapeWords.size(); ++shape) {
            keys.push_back({AgreeingWords[row][shape].source,
                            AgreeingWords[row][shape].disambiguation, false});
            keys.push_back({SpokenAgreeingWords[row][shape].source,
                            SpokenAgreeingWords[row][shape].disambiguation, true});
        }
    return keys;
}

QString RowSentence(const QString &colour, const QString &size, const QString &shape)
{
    //: A row of the sheet as the pupil would say it, which the voice says once the row is done
    //: and a screen reader says of the row's picture: %1 the colour word, %2 the size word, %3
    //: the shape word ("big red pyramid"). Put them in your language's order; the words stay as
    //: they are.
    return QCoreApplication::translate("Words", "%2 %1 %3").arg(colour, size, shape);
}

QString EmptyDescription()
{
    //: What a screen reader says a slot of the sheet holds before anything is put there.
    return QCoreApplication::translate("Words", "empty");
}

QString NameCaption()
{
    //: The label before the box where the pupil types their name, in large type (24 points,
    //: about 100 pixels wide); the printed page puts it before the name too. Keep it short.
    return QCoreApplication::translate("Words", "Name:");
}
