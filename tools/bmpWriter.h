// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/picture.h"

#include <filesystem>
#include <string>

// Writes the picture as a 24-bit uncompressed bitmap with the classic 40-byte information header,
// laid out as tools/bmpLayout.h describes. Written by hand so that every header field is exactly
// as intended (image writers differ in what they fill in). Returns what went wrong, empty when
// the file is written.
std::string writeBmp(const std::filesystem::path &file, const Picture &pic);
