#pragma once

#include <QImage>
#include <QLabel>
#include <QRect>
#include <QWidget>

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
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    static constexpr int BorderWidth = 2;

    // outer: the box's place and size in its parent, border included, in pixels.
    PictureBox(std::int16_t index, const QRect &outer, QWidget *parent);

    std::int16_t Index() const { return m_index; }
    QString Tag() const { return m_tag; }
    void SetTag(const QString &tag) { m_tag = tag; }

    // Inner area in pixels, outer size (border included) in twips.
    int InnerWidth() const { return m_surface.width(); }
    int InnerHeight() const { return m_surface.height(); }
    int OuterWidth() const { return width() * TwipsPerPixel; }
    int OuterHeight() const { return height() * TwipsPerPixel; }

    void SetPicture(const QImage &picture);
    ColourValue ReadPixel(float x, float y) const;
    void DrawPixel(float x, float y, ColourValue colour);
    void ClearDrawing();
    void ClearPicture();

    // Background, picture and drawing as one image of the inner area.
    QImage SurfaceImage() const { return m_surface; }

signals:
    // Any mouse button.
    void mouseDown(std::int16_t index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    std::int16_t m_index;
    QString m_tag;
    QImage m_picture;
    QImage m_surface;
    // One repaint per burst of DrawPixel calls, not one per pixel.
    bool m_repaintPending = false;
};

// A label that reports a press of any button (mouseDown) and a primary-button click (clicked).
// Its caption never gets clipped: a caption wider than the label is drawn with its letters
// pulled closer together.
class WordLabel : public QLabel
{
    Q_OBJECT

public:
    WordLabel(std::int16_t index, const QString &caption, const QRect &place, QWidget *parent);

    std::int16_t Index() const { return m_index; }

signals:
    void mouseDown(std::int16_t index);
    void clicked(std::int16_t index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    std::int16_t m_index;
    bool m_primaryDown = false;
};

// A one-pixel line between two points in twips (horizontal or vertical).
QWidget *MakeLine(QWidget *parent, int x1, int y1, int x2, int y2, const QColor &colour);
