// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/randomEvents/activity.h"

#include <QImage>
#include <QString>

#include <optional>

// What a picture slot should show: blank, or the copy of a source picture worked out here from
// the picture files and the colour model alone.
namespace activity {

// Both kinds of picture box have a 49 x 49 inner area at the layout's 15 twips per pixel; the
// expected copies are worked out for that size.
constexpr int Inner = 49;

const QImage &Blank();
const QImage &Expected(const std::optional<Chosen> &chosen);
// Names what an image of a slot shows, as far as the model knows the pictures.
QString Identify(const QImage &image);

} // namespace activity
