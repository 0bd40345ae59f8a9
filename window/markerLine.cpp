// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/markerLine.h"

#include "window/twips.h"

MarkerLine::MarkerLine(QWidget *parent, int x1, int y1, int x2, int y2, const QColor &colour)
    : QWidget(parent)
{
    const int left = Px(std::min(x1, x2));
    const int top = Px(std::min(y1, y2));
    setGeometry(left, top, Px(std::max(x1, x2)) - left + 1, Px(std::max(y1, y2)) - top + 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(true);
    QPalette lineColour = palette();
    lineColour.setColor(QPalette::Window, colour);
    setPalette(lineColour);
}

void MarkerLine::setVisible(bool visible)
{
    // Qt shows a child of a shown window by also looking for the widget under the pointer, for
    // the enter and leave events that the new child may have caused. On X11 that asks the server
    // where the pointer is and waits for the answer: a round trip in every step of the activity,
    // between the pupil's click and the window's answer to it, and the largest single part of
    // that wait. A line takes no mouse events, so no such event can come of it; and it has no
    // children, layout, focus or window of its own for the rest of Qt's show to see to. So once
    // Qt has shown it the first time (and made it), showing it again only marks it visible, in
    // the very state Qt's own show leaves (checked in the tests against Qt's show, attribute by
    // attribute), and paints it. Assistive technology hears nothing of a line either way.
    //
    // Everything else goes Qt's way: hiding, which asks the server nothing, and a line in a
    // group or window that is not shown, or that was never shown.
    const QWidget *group = parentWidget();
    const bool shownBefore =
        testAttribute(Qt::WA_WState_Created) && testAttribute(Qt::WA_WState_Polished);
    if (!visible || !isHidden() || !testAttribute(Qt::WA_WState_ExplicitShowHide) || !shownBefore ||
        !group || !group->isVisible()) {
        QWidget::setVisible(visible);
        return;
    }
    setAttribute(Qt::WA_WState_Hidden, false);
    setAttribute(Qt::WA_WState_Visible);
    update();
}
