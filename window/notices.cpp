// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/notices.h"

#include <QMessageBox>
#include <QWidget>

void MessageBoxNotices::Tell(const QString &message)
{
    QMessageBox::warning(&m_window, m_window.windowTitle(), message);
}
