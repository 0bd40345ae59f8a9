// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>

class QWidget;

// Tells assistive technology that this of the widget changed; nothing is told while none
// listens, for it asks for what it needs when it comes.
void AnnounceChange(QWidget *widget, QAccessible::Event change);

// Tells assistive technology that a selectable element was selected or left. Qt's bridge to the
// desktop tells a change of the selected state from these events, not from a state change.
void AnnounceSelection(QWidget *widget, bool selected);
