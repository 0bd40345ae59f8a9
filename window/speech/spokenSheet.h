// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/activity/sheetState.h"

#include <QString>

#include <cstddef>
#include <cstdint>

// What the voice says of the sheet, from its state and the words' spoken forms (which may differ
// from the shown ones: kana for kanji, vowelled Arabic), never from a caption.

// A row's picture as the pupil would say it ("big red pyramid"); empty while it shows none.
QString SpokenPicture(const SheetState &state, std::int16_t row);
// A word of a group as it is offered now: a colour or size word in the form that goes with the
// waiting row's shape.
QString SpokenOffered(const SheetState &state, SlotColumn column, std::size_t word);
