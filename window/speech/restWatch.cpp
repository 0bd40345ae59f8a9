// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/speech/restWatch.h"

#include <QEvent>
#include <QFocusEvent>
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
}

void RestWatch::Watch(QWidget &element)
{
    element.installEventFilter(this);
}

bool RestWatch::eventFilter(QObject *watched, QEvent *event)
{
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
