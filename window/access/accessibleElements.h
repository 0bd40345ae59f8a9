// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Tells Qt's accessibility how to present the program's own elements where Qt would not say what
// they are (the sheet's slots, the group frames and the picture boxes): a slot is heard by its
// name and what it holds, and whether it waits; a picture box is a picture to press, and a group
// is heard by its title. Call it before the elements are made; calling it again changes nothing.
// Qt forgets it with the application object.
void PresentElementsAccessibly();
