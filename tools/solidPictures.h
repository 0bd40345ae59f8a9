#pragma once

#include <filesystem>
#include <string>

// Draws the six grey pictures of solids and writes them as bitmaps into the folder, under the
// names the program loads them by. Returns what went wrong, empty when every file is written.
std::string drawPictures(const std::filesystem::path &dir);
