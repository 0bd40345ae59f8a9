// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The desktop's session bus, as the toolkit would reach it. A bus that takes the connection and
// never answers would hold the window for as long as it hangs (the toolkit asks it where the
// accessibility bus is, before the first element shows); and with no bus at all, the D-Bus
// library would start one on the display for the program (autolaunch) that outlives it. Looked
// at once, within half a second, before the application is made: where the bus does not answer
// or is not there, the program and its workers are pointed at no bus at all, and a bus that does
// not answer is told on standard error.
void KeepOffASilentSessionBus();
