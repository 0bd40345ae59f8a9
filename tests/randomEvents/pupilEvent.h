// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/randomEvents/activity.h"

#include <QPoint>
#include <QString>

#include <array>
#include <optional>

// What a pupil can do to the window: press, release or click any mouse button on any element
// that takes the mouse, disabled ones included; New and Print by menu and by access key; type
// into the name box or clear it; or let the window get on with its pending events. The elements
// are named here by their kind and index, the window's own names appearing only as text for the
// reports.
namespace activity {

enum class Element
{
    ShapeWord,
    ColourWord,
    SizeWord,
    Source,
    PictureSlot,
    ShapeSlot,
    ColourSlot,
    SizeSlot,
    Group,
    Heading,
    NameLabel
};

constexpr std::array<Element, 11> AllElements{
    Element::ShapeWord,   Element::ColourWord, Element::SizeWord,   Element::Source,
    Element::PictureSlot, Element::ShapeSlot,  Element::ColourSlot, Element::SizeSlot,
    Element::Group,       Element::Heading,    Element::NameLabel};

// How many elements of the kind the window has.
int CountOf(Element element);
// The word kind of a word label, or -1.
int KindOfWord(Element element);
// The column a sheet slot selects, if the element is one.
std::optional<Column> ColumnOfSlot(Element element);
// The element as the window names it, "lblShape(2) \"cube\"".
QString ElementName(Element element, int index);

enum class Action
{
    Press,
    Release,
    Click,
    NewFromMenu,
    NewByKey,
    PrintFromMenu,
    PrintByKey,
    Type,
    ClearName,
    Idle
};

struct Event
{
    Action action = Action::Idle;
    Element element = Element::ShapeWord;
    int index = 0;
    Qt::MouseButton button = Qt::LeftButton;
    QPoint pos;
    // What the random source gives if this event chooses a picture: the size draw, then the
    // colour draw.
    double sizeDraw = 0;
    double colourDraw = 0;
    QString text;
};

bool IsMouse(Action action);
QString ButtonName(Qt::MouseButton button);
// What the two draws choose, for the reports: "draws 0.7000 (small), 0.3000 (green)".
QString DrawsMeaning(double sizeDraw, double colourDraw);

} // namespace activity
