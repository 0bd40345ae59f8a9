// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// drawAssets: draws the six grey pictures of solids and the program's icon into a folder
// (default "assets" below the current directory).
//
//   drawAssets [output-folder]
//
// Everything is drawn analytically, pixel by pixel, so that the output is the same bytes on
// every run and every machine: no font, no anti-aliasing engine, no random numbers.

#include "tools/icon.h"
#include "tools/solidPictures.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

// Every step says what went wrong instead of ending the program itself, so that the one message
// and the exit status are decided here.
int fail(const std::string &problem)
{
    std::fprintf(stderr, "drawAssets: %s\n", problem.c_str());
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    namespace fs = std::filesystem;
    const fs::path dir = argc > 1 ? fs::path(argv[1]) : fs::path("assets");
    std::error_code failed;
    fs::create_directories(dir, failed);
    if (failed)
        return fail("cannot create " + dir.string() + ": " + failed.message());
    if (const std::string problem = drawPictures(dir); !problem.empty())
        return fail(problem);
    if (const std::string problem = drawIcons(dir); !problem.empty())
        return fail(problem);
    return 0;
}
