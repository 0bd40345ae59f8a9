// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/layout/twips.h"

#include <QFont>
#include <QString>

// The faces the window's text is set in, in the pupil's language: the layout's sizes, or the
// narrow cut and smaller sizes where a language's words would not fit their places otherwise.

constexpr double WordPoints = 18;
constexpr double CaptionPoints = 8.25;
constexpr double NamePoints = 24;

// The places the words must fit, in twips: a word slot, the narrowest shape slot, and the
// name's label.
constexpr int WordSlotWidth = 1395;
constexpr int NarrowestShapeSlot = 1365;
constexpr int NameLabelWidth = 1515;
constexpr int NameLabelHeight = 435;

// Whether the words of the language shown, or the name's label, need the narrow cut, at the
// layout's scale.
bool WordsWantTheNarrowCut(const LayoutScale &scale = {});
// The words' face: the layout's, or its narrow cut at the layout's size; where a word is wider
// than its slot even so, the narrow cut as much smaller as the words need.
QFont WordFace(bool narrow, const LayoutScale &scale = {});
// The name's label in the layout's size, or as much smaller as its caption needs to show whole.
QFont NameFace(bool narrow, const LayoutScale &scale = {});
