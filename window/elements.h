#pragma once

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QRect>
#include <QStaticText>
#include <QWidget>

#include <array>
#include <cstdint>

// The layout is drawn in twips and shown at 15 twips per logical pixel (96 logical dpi);
// Qt scales logical pixels on high-dpi screens.
constexpr int TwipsPerPixel = 15;

constexpr int Px(int twips)
{
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

inline QRect TwipsRect(int left, int top, int width, int height)
{
    return {Px(left), Px(top), Px(width), Px(height)};
}

// A sans-serif face at a size in points. Fonts are sized in pixels at the layout's 96 dpi so that
// a desktop with another font dpi cannot push a word out of its slot.
QFont SansFont(double points, bool bold = false);

// The size in points of a font made by SansFont.
double PointSize(const QFont &font);

// A colour as red + 256 * green + 65536 * blue; pixels outside a picture read as -1.
using ColourValue = std::int32_t;

// A sunken, white picture box with pixel access: a stored picture shown unscaled at the top
// left of the inner area, and a drawing on top of it that stays until it is cleared.
// Assistive technology presents it as a picture.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    static constexpr int BorderWidth = 2;

    // outer: the box's place and size in its parent, border included, in pixels.
    PictureBox(std::int16_t index, const QRect &outer, QWidget *parent);

    QString Tag() const { return m_tag; }
    void SetTag(const QString &tag) { m_tag = tag; }

    // Inner area in pixels, outer size (border included) in twips.
    int InnerWidth() const { return m_width; }
    int InnerHeight() const { return m_height; }
    int OuterWidth() const { return width() * TwipsPerPixel; }
    int OuterHeight() const { return height() * TwipsPerPixel; }

    void SetPicture(const QImage &picture);
    // Inline: a copy reads and draws thousands of pixels in one go.
    ColourValue ReadPixel(float x, float y) const
    {
        // Written so that NaN falls outside too.
        if (!(x >= 0 && y >= 0 && x < InnerWidth() && y < InnerHeight()))
            return -1;
        const QRgb rgb = m_pixels[int(y) * m_stride + int(x)];
        return qRed(rgb) + 256 * qGreen(rgb) + 65536 * qBlue(rgb);
    }
    void DrawPixel(float x, float y, ColourValue colour)
    {
        // Pixel n covers [n, n + 1), so n + 0.25 lands on n. Past the check both are positive,
        // and truncating is flooring.
        if (!(x >= 0 && y >= 0 && x < InnerWidth() && y < InnerHeight()))
            return;
        m_pixels[int(y) * m_stride + int(x)] =
            qRgb(colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff);
        if (!m_repaintPending)
            ScheduleRepaint();
    }
    void ClearDrawing();
    void ClearPicture();

    // Background, picture and drawing as one image of the inner area, a copy of its own.
    QImage SurfaceImage() const { return m_surface.copy(); }

signals:
    // Any mouse button.
    void mouseDown(std::int16_t index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    std::int16_t m_index;
    QString m_tag;
    QImage m_picture;
    void ScheduleRepaint();
    QRect InnerRect() const;

    // Never shared (SurfaceImage hands out copies), so its pixels can be written in place.
    QImage m_surface;
    // The surface's size, kept here because a copy checks it for every pixel and QImage's own
    // accessors are calls into the library.
    int m_width;
    int m_height;
    QRgb *m_pixels;
    int m_stride;
    // One repaint per burst of DrawPixel calls, not one per pixel.
    bool m_repaintPending = false;
};

// A label that reports a press of any button (mouseDown) and a primary-button click (clicked).
// Its caption never gets clipped: a caption wider than the label is drawn with its letters
// pulled closer together.
//
// Assistive technology hears a word by its caption. A label with an accessible name of its own (a
// sheet's slot, "row 1 shape") is heard by that name, and its caption is its description, read
// from the caption whenever it is asked for.
class WordLabel : public QLabel
{
    Q_OBJECT

public:
    WordLabel(std::int16_t index, const QString &caption, const QRect &place, QWidget *parent);

    // Changes the caption and tells assistive technology, which keeps what it has read:
    // QLabel::setText only tells it of a new caption while the caption is the label's name.
    void SetCaption(const QString &caption);
    // A caption that only marks a slot still to be filled: shown as it is, heard as "empty".
    void SetBlankCaption(const QString &blank) { m_blank = blank; }
    // What a listener hears the label hold.
    QString HeardCaption() const;

signals:
    void mouseDown(std::int16_t index);
    void clicked(std::int16_t index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    const QImage &LookFor(const QColor &ink, qreal ratio);

    std::int16_t m_index;
    QString m_blank;
    bool m_primaryDown = false;
    // The caption and font the looks below were painted with.
    QString m_lookCaption;
    QFont m_lookFont;
    // The label as painted, in the two looks it changes between (its group taking clicks or
    // not), so that the repaint after a change of focus copies pixels instead of drawing glyphs.
    struct Look
    {
        QImage image;
        QColor ink;
    };
    std::array<Look, 2> m_looks;
    std::size_t m_lastLook = 0;
};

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
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The caption's place, laid out again only when the caption or the font changes.
    QRect CaptionRect();

    QString m_laidOutTitle;
    QFont m_laidOutFont;
    QRect m_captionRect;
    QStaticText m_caption;
    int m_frameTop = 0;
};

// A one-pixel line between two points in twips (horizontal or vertical) that points out the slot
// to fill next. It is there to be seen only: the group that holds it leaves it out of the members
// that assistive technology walks, as a screen reader has nothing to say about a red line.
class MarkerLine : public QWidget
{
    Q_OBJECT

public:
    MarkerLine(QWidget *parent, int x1, int y1, int x2, int y2, const QColor &colour);
};
