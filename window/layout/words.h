// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/layout/sheetGrid.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <vector>

// The sheet's words in the pupil's language: six shape words, four colour words and two size
// words, each colour and size word in the form that goes with each shape word (in a language
// whose adjectives agree with the noun), and what the voice reads for each of them. A word is
// named by its column (Shape, Colour or Size) and its index in its group.

// The caption of a word slot that has not been filled yet.
inline const QString EmptySlotText = QStringLiteral("...............");

// How many words the group of a column holds.
std::size_t WordCount(SlotColumn column);

// A word as it is shown, in the form that goes with the shape word of index `shape`; -1 (no
// shape yet) gives the plain word. A shape word is always its own.
QString ShownWord(SlotColumn column, std::size_t word, std::int16_t shape = -1);
// What the voice reads for the same word.
QString SpokenWord(SlotColumn column, std::size_t word, std::int16_t shape = -1);
// Every form a word is shown in: the plain word, then its form with each shape.
QStringList ShownForms(SlotColumn column, std::size_t word);

// The English word, and the width in twips that the layout gives its label.
const char *EnglishWord(SlotColumn column, std::size_t word);
int EnglishWidth(SlotColumn column, std::size_t word);

// The key of each text the words are drawn from, shown and spoken, in the context "Words": for
// a look at a catalogue before it is installed.
struct WordKey
{
    const char *source;
    const char *disambiguation;
    bool spoken;
};
std::vector<WordKey> WordKeys();

// A row's three words as the pupil would say them, in the language's order ("big red pyramid").
QString RowSentence(const QString &colour, const QString &size, const QString &shape);

// What a slot that holds nothing is heard to hold.
QString EmptyDescription();

// The label before the name box, on the window and on the page.
QString NameCaption();
