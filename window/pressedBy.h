// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How the pupil pressed an element: the program's reply is the same, but a pupil who works
// without the mouse goes on with the keyboard focus from there.
enum class PressedBy
{
    Mouse,
    Keys,
    // A screen reader's or a switch device's press action.
    AssistiveTechnology
};
