// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/elements/formElements.h"

// After a step the pupil took without the mouse (from the keys, or through assistive technology)
// with this element: the focus goes on to the
// first element of the group that waits now, the first word or the first source picture, so that
// a pupil without a mouse goes on from there. Where the element's own group still waits (a wrong
// word changes nothing) the focus stays.
void FocusFollowsTheStep(const FormElements &ui, const QWidget &pressed);
