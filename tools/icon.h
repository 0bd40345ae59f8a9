// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

#include <filesystem>
#include <string>

// The program's icon: a lit ball cut into four jigsaw pieces, red, blue, yellow and green. Every
// size is drawn from the same shapes rather than scaled from one bitmap; the mask is hard (fully
// opaque or fully transparent) because the window icon has a 1-bit mask.
QImage drawIcon(int size);

// Saves the window's own 32-pixel icon as pickwell.png in the folder and the sizes the desktop
// picks from under icons/. Returns what went wrong, empty when every file is written.
std::string drawIcons(const std::filesystem::path &dir);
