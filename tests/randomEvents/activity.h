// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>

// The activity as the pupil sees it: the rows, the slots and the words, the source pictures, and
// what a copy of one can be. Written from the activity's rules and not from the window's code (it
// includes nothing of window/), so that the model built on it can tell when the window gets them
// wrong.
namespace activity {

constexpr int Rows = 6;

// The caption of a word slot that has not been filled yet.
extern const QString EmptyCaption;

// The words in English, or in the language of a catalogue (UseWordsOf).
extern std::array<QString, 6> ShapeWords;
// In the order of the Colours group, the order in which the colour draw picks them.
extern std::array<QString, 4> ColourWords;
extern std::array<QString, 2> SizeWords;

// The menu's New and Print commands, with their access keys ("&New"), in the same language.
extern QString NewCommand;
extern QString PrintCommand;

// Takes the words and the commands from a catalogue's file (translations/pickwell_<language>.ts),
// read as a translator wrote it, for a window that speaks that language. False if the file does not
// give all twelve.
bool UseWordsOf(const QString &catalogue);

// The source pictures from top to bottom: their files and the shape word that names each.
constexpr std::array<const char *, 6> PictureFiles{"pyramid", "cylinder", "cone",
                                                   "cuboid",  "cube",     "sphere"};
constexpr std::array<int, 6> PictureShape{0, 5, 4, 3, 2, 1};

// The slots of a row, in the order the row is worked.
enum class Column
{
    Picture,
    Shape,
    Colour,
    Size
};

struct Slot
{
    int row;
    Column column;
    bool operator==(const Slot &) const = default;
};

// The three kinds of word, as 0, 1, 2, in the order a row is worked.
int WordKind(Column column);
Column ColumnOfKind(int kind);
int WordCount(int kind);
const QString &Word(int kind, int index);

const char *ColumnName(Column column);
// "(row, column)", as the reports give a slot.
QString SlotName(Slot slot);

// A copy of a source picture in a slot: which picture, big (1) or small (2), and the index of
// its colour word.
struct Chosen
{
    int source;
    int sizeStep;
    int colourIndex;
    bool operator==(const Chosen &) const = default;
};

// "the small green cone of picImage(2)".
QString DescribeChosen(const Chosen &chosen);

} // namespace activity
