// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/captionLooks.h"

#include <QFont>
#include <QGroupBox>
#include <QRect>
#include <QStaticText>

// A group with a plain etched frame that runs through the middle of its caption, as classic
// dialogs draw it; it paints its whole area, so whatever lies beneath needs no repainting when
// the group changes. Assistive technology hears it by its caption and walks its members, but
// not its markers.
class GroupFrame : public QGroupBox
{
    Q_OBJECT

public:
    GroupFrame(const QString &caption, const QRect &place, QWidget *parent);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The caption's place, laid out again only when the caption or the font changes.
    QRect CaptionRect();
    // Draws the caption in the painter's pen, with the caption's top left corner at offset.
    void DrawCaption(QPainter &painter, const QPoint &offset) const;

    QString m_laidOutTitle;
    QFont m_laidOutFont;
    QRect m_captionRect;
    QStaticText m_caption;
    int m_frameTop = 0;
    CaptionLooks m_looks;
};
