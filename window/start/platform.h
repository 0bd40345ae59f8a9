// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Picks the X11 platform before Wayland where an X server is at hand (a Wayland desktop with
// XWayland), unless the user chose a platform (QT_QPA_PLATFORM or -platform). The window then
// runs as an X window, whose window manager honours its fixed place and its frame with only a
// close button. Without an X server the toolkit's own choice stands. Call it before the
// application object is made.
void PreferX11Platform(int argc, char **argv);

// Called before the application object is made: if no platform opens then (a DISPLAY with no X
// server behind it, say), the program says so on its error output and ends with status 1,
// instead of aborting. DisplayOpened, once the application is made, gives Qt its own messages
// back; where the platform opened with no screen to show a window on (linuxfb without a
// framebuffer), it says so in the same words instead and returns false, and the program ends
// with status 1.
void ExitPlainlyIfNoDisplay();
bool DisplayOpened();
