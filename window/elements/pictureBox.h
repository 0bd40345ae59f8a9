// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/layout/twips.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

class QPainter;

// A colour as red + 256 * green + 65536 * blue; pixels outside a picture read as -1.
using ColourValue = std::int32_t;

// A sunken, white picture box with pixel access: a stored picture shown unscaled at the top
// left of the inner area, and a drawing on top of it that stays until it is cleared.
// Assistive technology presents it as a picture; a sheet's picture slot as one that may be
// selected, while it waits for its picture.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    static constexpr int BorderWidth = 2;

    // A source picture to choose, or a picture slot of the sheet.
    enum class Kind
    {
        Source,
        Slot
    };

    // outer: the box's place and size in its parent, border included, in pixels at the layout's
    // scale 1. At another scale the box stands at that scale in its parent, and its border and
    // its pixels are drawn at that scale: the inner area keeps its pixels whatever the scale.
    PictureBox(std::int16_t index, Kind kind, const QRect &outer, QWidget *parent, qreal scale = 1);

    Kind Role() const { return m_kind; }
    // Which of the six it is: the source picture, or the row of the slot.
    std::int16_t Index() const { return m_index; }
    bool Waiting() const { return m_waiting; }
    // Marks a slot as the one that waits (selected) or not, and tells assistive technology when
    // that changes.
    void SetWaiting(bool waiting);

    QString Tag() const { return m_tag; }
    void SetTag(const QString &tag) { m_tag = tag; }

    // Inner area in pixels, outer size (border included) in twips.
    int InnerWidth() const { return m_width; }
    int InnerHeight() const { return m_height; }
    int OuterWidth() const { return m_outer.width() * TwipsPerPixel; }
    int OuterHeight() const { return m_outer.height() * TwipsPerPixel; }

    void SetPicture(const QImage &picture);
    // Inline: a copy reads and draws thousands of pixels in one go.
    ColourValue ReadPixel(float x, float y) const
    {
        // Written so that NaN falls outside too.
        if (!(x >= 0 && y >= 0 && x < InnerWidth() && y < InnerHeight()))
            return -1;
        const QRgb rgb = m_pixels[std::size_t(int(y) * m_width + int(x))];
        return qRed(rgb) + 256 * qGreen(rgb) + 65536 * qBlue(rgb);
    }
    void DrawPixel(float x, float y, ColourValue colour)
    {
        // Pixel n covers [n, n + 1), so n + 0.25 lands on n. Past the check both are positive,
        // and truncating is flooring.
        if (!(x >= 0 && y >= 0 && x < InnerWidth() && y < InnerHeight()))
            return;
        m_pixels[std::size_t(int(y) * m_width + int(x))] =
            qRgb(colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff);
        if (!m_repaintPending)
            ScheduleRepaint();
    }
    void ClearDrawing();
    void ClearPicture();

    // What a press does, from the mouse, the keyboard (Space or Return while the box has the
    // focus) or assistive technology.
    void Press(bool withTheMouse = false) { emit pressed(m_index, withTheMouse); }
    // Whether the box shows that it has the keyboard focus: only once the focus came by the
    // keyboard, so that a pupil with a mouse sees the window as it always was.
    bool FocusShown() const { return m_focusShown && hasFocus(); }
    // Takes the keyboard focus and shows it, as a Tab to it does.
    void TakeKeyboardFocus();

    // Background, picture and drawing as one image of the inner area, a copy of its own.
    QImage SurfaceImage() const { return Surface().copy(); }

signals:
    // Any mouse button, or a press without the mouse.
    void pressed(std::int16_t index, bool withTheMouse);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The pixels as an image, for painting; it shares them and lives no longer than the call.
    QImage Surface() const;
    QRect InnerRect() const;
    // A place in the box at scale 1 where it stands on the widget at the layout's scale, on whole
    // device pixels; and the inner area's whole pixels there.
    QRectF Shown(const QRect &place) const;
    QRect InnerShown() const;
    void PaintBorder(QPainter &painter) const;
    void ScheduleRepaint();
    void UpdateBorder();

    std::int16_t m_index;
    Kind m_kind;
    // The box at scale 1, and how much larger or smaller it is drawn at the layout's scale.
    QSize m_outer;
    QSizeF m_shown{1, 1};
    bool m_waiting = false;
    QString m_tag;
    QImage m_picture;
    // The inner area's size, and its pixels row by row, background, picture and drawing in one.
    // A copy reads and writes thousands of them in one go, so they are held as plain values
    // rather than behind QImage's accessors, which are calls into the library.
    int m_width;
    int m_height;
    std::vector<QRgb> m_pixels;
    // One repaint per burst of DrawPixel calls, not one per pixel.
    bool m_repaintPending = false;
    bool m_focusShown = false;
};
