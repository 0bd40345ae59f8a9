// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

// A push button's style: the application's, but for the label of a button with an icon read from
// the right. Qt's common style puts the icon right of the text there, as it should, but aligns the
// text right without making the alignment absolute, which a right-to-left painter turns into the
// left: the word lands against the button's left border with the icon in the middle. The same
// label is drawn here with the text placed where Qt meant it, so that the button reads as it does
// from the left, mirrored (tst_language checks it).
class ButtonLabelStyle final : public QProxyStyle
{
    Q_OBJECT

public:
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
};
