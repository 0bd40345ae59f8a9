// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <string>

// Draws the six grey pictures of solids and writes them as bitmaps into the folder, under the
// names the program loads them by. Returns what went wrong, empty when every file is written.
std::string drawPictures(const std::filesystem::path &dir);
