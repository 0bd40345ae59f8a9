// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the system's font set-up offers no face that draws a Latin letter (a broken or minimal
// installation, or FONTCONFIG_FILE naming an empty configuration), every word, caption and menu
// item would show as empty boxes, on the screen and on paper. The faces of the packages Pickwell
// depends on are then read from their files, where these are, and one line on standard error
// says what to install. Called once the application is made, before the language is chosen.
void ReadFacesWhereNoneIsOffered();
