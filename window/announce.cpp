#include "window/announce.h"

#include <QAccessible>
#include <QWidget>

void AnnounceEnabledChange(QWidget *widget)
{
#if QT_CONFIG(accessibility)
    QAccessible::State state;
    state.disabled = true;
    QAccessibleStateChangeEvent change(widget, state);
    QAccessible::updateAccessibility(&change);
#else
    Q_UNUSED(widget);
#endif
}
