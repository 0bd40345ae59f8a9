// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/elements/captionLooks.h"

#include <QFont>
#include <QRect>
#include <QStaticText>
#include <QWidget>

// A group of elements under a title, with a plain etched frame that runs through the middle of
// the title, as classic dialogs draw it. It paints its whole area, so whatever lies beneath needs
// no repainting when the group changes. Disabling it disables its members, as for any widget;
// only its title shows the change. Assistive technology hears it by its title and walks its
// members.
class GroupFrame : public QWidget
{
    Q_OBJECT

public:
    GroupFrame(const QString &title, const QRect &place, QWidget *parent);

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    // The title's place, on its background that breaks the frame line: at the left, or at the
    // right for a language read from the right. Laid out again only when the title or the font
    // changes.
    QRect TitleRect();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

    // Paints the frame and the title, as far as the event's region needs them.
    void PaintGroup(QPainter &painter, const QPaintEvent &event);

private:
    // Draws the title in the painter's pen, with the title's top left corner at offset.
    void DrawTitle(QPainter &painter, const QPoint &offset) const;

    QString m_title;
    QString m_laidOutTitle;
    QFont m_laidOutFont;
    QRect m_titleRect;
    QStaticText m_laidOut;
    int m_frameTop = 0;
    CaptionLooks m_looks;
};
