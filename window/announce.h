// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Tells assistive technology that a widget was enabled or disabled, as Qt does when it repaints
// the whole widget for the change; used by the elements that repaint less than that.
void AnnounceEnabledChange(QWidget *widget);
