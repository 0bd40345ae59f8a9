// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/elements/buttonLabelStyle.h"

#include <QPainter>
#include <QStyleOptionButton>

void ButtonLabelStyle::drawControl(ControlElement element, const QStyleOption *option,
                                   QPainter *painter, const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (element != CE_PushButtonLabel || !button || button->direction != Qt::RightToLeft ||
        button->icon.isNull() || button->text.isEmpty()) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The icon and the text as one group in the button's middle, the icon at its right.
    int flags = Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::AlignRight | Qt::AlignAbsolute;
    if (!proxy()->styleHint(SH_UnderlineShortcut, button, widget))
        flags |= Qt::TextHideMnemonic;
    QIcon::Mode mode = button->state & State_Enabled ? QIcon::Normal : QIcon::Disabled;
    if (mode == QIcon::Normal && button->state & State_HasFocus)
        mode = QIcon::Active;
    const QIcon::State state = button->state & State_On ? QIcon::On : QIcon::Off;
    const QPixmap pixmap =
        button->icon.pixmap(button->iconSize, painter->device()->devicePixelRatio(), mode, state);
    const QSize iconSize = pixmap.deviceIndependentSize().toSize();
    // The spacing Qt's own push button sizes itself with.
    constexpr int Spacing = 4;
    const int textWidth =
        button->fontMetrics.boundingRect(button->rect, flags, button->text).width();
    const int groupWidth = iconSize.width() + Spacing + textWidth;
    QRect text = button->rect;
    const int groupLeft = text.x() + (text.width() - groupWidth) / 2;
    QRect icon(groupLeft + textWidth + Spacing, text.y() + (text.height() - iconSize.height()) / 2,
               iconSize.width(), iconSize.height());
    text.setLeft(groupLeft);
    text.setRight(icon.left() - Spacing);
    if (button->state & (State_On | State_Sunken)) {
        const QPoint shift(proxy()->pixelMetric(PM_ButtonShiftHorizontal, option, widget),
                           proxy()->pixelMetric(PM_ButtonShiftVertical, option, widget));
        icon.translate(shift);
        text.translate(shift);
    }
    painter->drawPixmap(icon, pixmap);
    proxy()->drawItemText(painter, text, flags, button->palette, button->state & State_Enabled,
                          button->text, QPalette::ButtonText);
}
