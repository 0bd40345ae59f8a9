// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/speech/restWatch.h"

#include <QCursor>
#include <QEvent>
#include <QFocusEvent>
#include <QMenuBar>
#include <QWidget>

namespace {

// As long as a word waits under the pointer before it is said.
constexpr int RestMs = 500;

} // namespace

RestWatch::RestWatch(QObject *parent) : QObject(parent)
{
    m_rest.setSingleShot(true);
    m_rest.setInterval(RestMs);
    connect(&m_rest, &QTimer::timeout, this, &RestWatch::attended);
    // Over a menu bar, the pointer's place is looked at now and then: a menu bar that is not open
    // is not told of the pointer's moves.
    constexpr int LookEveryMs = 100;
    m_barLook.setInterval(LookEveryMs);
    connect(&m_barLook, &QTimer::timeout, this, &RestWatch::LookUnderThePointer);
    m_itemRest.setSingleShot(true);
    m_itemRest.setInterval(RestMs);
    connect(&m_itemRest, &QTimer::timeout, this, [this] {
        if (m_item)
            emit itemAttended(m_item);
    });
}

void RestWatch::WatchItems(QMenuBar &bar)
{
    m_bar = &bar;
    bar.installEventFilter(this);
}

void RestWatch::LookUnderThePointer()
{
    if (!m_bar)
        return;
    QAction *under = m_bar->actionAt(m_bar->mapFromGlobal(QCursor::pos()));
    if (under == m_item)
        return;
    m_item = under;
    if (under)
        m_itemRest.start();
    else
        m_itemRest.stop();
}

void RestWatch::Watch(QWidget &element)
{
    element.installEventFilter(this);
}

bool RestWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_bar) {
        if (event->type() == QEvent::Enter) {
            m_item = nullptr;
            m_barLook.start();
        } else if (event->type() == QEvent::Leave || event->type() == QEvent::MouseButtonPress) {
            m_barLook.stop();
            m_itemRest.stop();
            m_item = nullptr;
        }
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::Enter:
        m_rest.start();
        break;
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
        m_rest.stop();
        break;
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            emit attended();
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
