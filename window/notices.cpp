#include "window/notices.h"

#include <QMessageBox>
#include <QWidget>

void MessageBoxNotices::Tell(const QString &message)
{
    QMessageBox::warning(&m_window, m_window.windowTitle(), message);
}
