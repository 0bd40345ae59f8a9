// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/notices.h"

#include "window/sansFont.h"

#include <QMessageBox>
#include <QWidget>

void MessageBoxNotices::Tell(const QString &message)
{
    QMessageBox box(QMessageBox::Warning, m_window.windowTitle(), message, QMessageBox::Ok,
                    &m_window);
    // In the words' face, text and button alike: the toolkit's own default is whatever the
    // system calls sans-serif, which with only the program's own font installed is a monospaced
    // face.
    box.setFont(SansFont(MessagePoints));
    box.exec();
}
