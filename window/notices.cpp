// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/notices.h"

#include "window/elements/buttonLabelStyle.h"
#include "window/layout/sansFont.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

namespace {

// How long a confirmation stays for assistive technology to come and read it.
constexpr int AlertStays = 4000;

} // namespace

void MessageBoxNotices::Tell(const QString &message)
{
    // One at a time: the box still open gives way to the newer message.
    if (m_open)
        m_open->close();
    // Modal to nothing: End, the window's close and the sheet itself go on working while it is
    // open, and no event loop waits on it. It goes with the window.
    auto *box = new QMessageBox(QMessageBox::Warning, m_window.windowTitle(), message,
                                QMessageBox::Ok, &m_window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    // In the words' face, text and button alike: the toolkit's own default is whatever the
    // system calls sans-serif, which with only the program's own font installed is a monospaced
    // face.
    box->setFont(SansFont(MessagePoints));
    if (box->layoutDirection() == Qt::RightToLeft) {
        auto *style = new ButtonLabelStyle;
        style->setParent(box);
        for (QAbstractButton *button : box->buttons())
            button->setStyle(style);
    }
    m_open = box;
    box->show();
}

void MessageBoxNotices::Announce(const QString &news)
{
    // Nothing is shown: a pupil who sees the window sees the page come out of the printer. A
    // screen reader says an alert as it appears: one the size of a pixel, with no paint, in the
    // window's corner, that goes again after a while.
    if (!QAccessible::isActive())
        return;
    if (!m_alert) {
        m_alert = new QWidget(&m_window);
        m_alert->setObjectName(QStringLiteral("confirmation"));
        m_alert->setGeometry(0, 0, 1, 1);
        m_alert->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_alert->setAttribute(Qt::WA_NoSystemBackground);
        m_alert->setFocusPolicy(Qt::NoFocus);
        m_alert->setProperty("pickwellAlert", true);
    }
    m_alert->hide();
    m_alert->setAccessibleName(news);
    m_alert->show();
    QTimer::singleShot(AlertStays, m_alert, &QWidget::hide);
}
