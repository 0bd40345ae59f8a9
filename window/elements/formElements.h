// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/elements/groupFrame.h"
#include "window/elements/pictureBox.h"
#include "window/elements/sentencesFrame.h"
#include "window/elements/slotLabel.h"
#include "window/elements/wordButton.h"
#include "window/layout/sheetGrid.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>

#include <array>
#include <span>

// The most characters the name box keeps: far more than a printed line holds, few enough that
// typing and pasting stay instant.
constexpr int NameLimit = 2000;

// The window's elements by their names. The window makes them (formLayout.h) and owns them
// through Qt's parent ownership; this only points at them.
struct FormElements
{
    QMainWindow *formMain = nullptr;

    // The groups, in the window's inner area.
    GroupFrame *frmShapes = nullptr;
    GroupFrame *frmColours = nullptr;
    GroupFrame *frmSizes = nullptr;
    GroupFrame *frmPics = nullptr;
    SentencesFrame *frmSentences = nullptr;

    // The words to pick from.
    std::array<WordButton *, 6> lblShape{};
    std::array<WordButton *, 4> lblColour{};
    std::array<WordButton *, 2> lblSize{};

    // The grey source pictures.
    std::array<PictureBox *, 6> picImage{};

    // The sheet: headings, and per row a picture slot, three word slots and four markers, which
    // frmSentences paints.
    std::array<QLabel *, 3> lblMisc{};
    std::array<PictureBox *, RowCount> picRandom{};
    std::array<SlotLabel *, RowCount> lblRandomShape{};
    std::array<SlotLabel *, RowCount> lblRandomColour{};
    std::array<SlotLabel *, RowCount> lblRandomSize{};
    std::array<Marker, RowCount> lineRandomPic{};
    std::array<Marker, RowCount> lineRandomShape{};
    std::array<Marker, RowCount> lineRandomColour{};
    std::array<Marker, RowCount> lineRandomSize{};

    QLabel *Label1 = nullptr;
    QLineEdit *txtName = nullptr;

    QAction *menuNew = nullptr;
    QAction *menuPrint = nullptr;
    QAction *menuEnd = nullptr;

    // The elements of one column of the sheet: its markers, the group whose clicks fill it, its
    // slots (pictures or words) and, for a word column, the words to pick from.
    struct Column
    {
        GroupFrame *group;
        const std::array<Marker, RowCount> &markers;
        const std::array<SlotLabel *, RowCount> *wordSlots; // null for the pictures
        std::span<WordButton *const> words;                 // empty for the pictures
    };
    Column ColumnOf(SlotColumn column) const;

    // The element whose press selects the slot.
    QWidget *SlotAt(std::int16_t row, SlotColumn column) const;
    // Marks the slot as the one that waits, or not.
    void MarkWaiting(std::int16_t row, SlotColumn column, bool waiting) const;
};
