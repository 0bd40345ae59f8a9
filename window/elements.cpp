#include "window/elements.h"

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace {

constexpr double LayoutDpi = 96.0;
constexpr double PointsPerInch = 72.0;

QRgb ToRgb(ColourValue colour)
{
    return qRgb(colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff);
}

ColourValue ToColourValue(QRgb rgb)
{
    return qRed(rgb) + 256 * qGreen(rgb) + 65536 * qBlue(rgb);
}

} // namespace

QFont SansFont(double points, bool bold)
{
    QFont font;
    // The layout was drawn for MS Sans Serif; on systems without it any plain sans-serif face of
    // similar width will do, Liberation Sans first.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arimo"), QStringLiteral("Arial"), QStringLiteral("Helvetica"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(qRound(points * LayoutDpi / PointsPerInch));
    font.setBold(bold);
    return font;
}

double PointSize(const QFont &font)
{
    if (font.pixelSize() > 0)
        return font.pixelSize() * PointsPerInch / LayoutDpi;
    return font.pointSizeF();
}

// --- PictureBox ----------------------------------------------------------------------------

PictureBox::PictureBox(std::int16_t index, const QRect &outer, QWidget *parent)
    : QWidget(parent), m_index(index),
      m_surface(outer.width() - 2 * BorderWidth, outer.height() - 2 * BorderWidth,
                QImage::Format_RGB32)
{
    setGeometry(outer);
    setFixedSize(outer.size());
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_surface.fill(Qt::white);
}

void PictureBox::SetPicture(const QImage &picture)
{
    m_picture = picture.convertToFormat(QImage::Format_RGB32);
    ClearDrawing();
}

ColourValue PictureBox::ReadPixel(float x, float y) const
{
    // Written so that NaN falls outside too.
    if (!(x >= 0 && y >= 0 && x < InnerWidth() && y < InnerHeight()))
        return -1;
    const auto *line = reinterpret_cast<const QRgb *>(m_surface.constScanLine(int(y)));
    return ToColourValue(line[int(x)]);
}

void PictureBox::DrawPixel(float x, float y, ColourValue colour)
{
    // Pixel n covers [n, n + 1), so n + 0.25 lands on n. Past the check both are positive, and
    // truncating is flooring.
    if (!(x >= 0 && y >= 0 && x < InnerWidth() && y < InnerHeight()))
        return;
    auto *line = reinterpret_cast<QRgb *>(m_surface.scanLine(int(y)));
    line[int(x)] = ToRgb(colour);
    if (!m_repaintPending) {
        m_repaintPending = true;
        update();
    }
}

void PictureBox::ClearDrawing()
{
    m_surface.fill(Qt::white);
    if (!m_picture.isNull()) {
        // Unscaled at the top left; whatever lies beyond the inner area is cut off.
        const int w = std::min(m_picture.width(), InnerWidth());
        const int h = std::min(m_picture.height(), InnerHeight());
        for (int y = 0; y < h; ++y) {
            const auto *from = reinterpret_cast<const QRgb *>(m_picture.constScanLine(y));
            auto *to = reinterpret_cast<QRgb *>(m_surface.scanLine(y));
            std::copy(from, from + w, to);
        }
    }
    update();
}

void PictureBox::ClearPicture()
{
    m_picture = QImage();
    ClearDrawing();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    m_repaintPending = false;
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), true);
    // Pixels stay crisp when Qt scales the window up on a high-dpi screen.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QPoint(BorderWidth, BorderWidth), m_surface);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    emit mouseDown(m_index);
}

// --- WordLabel -----------------------------------------------------------------------------

WordLabel::WordLabel(std::int16_t index, const QString &caption, const QRect &place,
                     QWidget *parent)
    : QLabel(caption, parent), m_index(index)
{
    setTextFormat(Qt::PlainText);
    setGeometry(place);
    setFocusPolicy(Qt::NoFocus);
}

void WordLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QString caption = text();
    const QRectF area = contentsRect();
    QFont face = font();
    const qreal advance = QFontMetricsF(face).horizontalAdvance(caption);
    if (advance > area.width() && caption.size() > 1)
        face.setLetterSpacing(QFont::AbsoluteSpacing, (area.width() - advance) / caption.size());
    painter.setFont(face);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(area, int(alignment()), caption);
}

void WordLabel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        m_primaryDown = true;
    emit mouseDown(m_index);
}

void WordLabel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !m_primaryDown)
        return;
    m_primaryDown = false;
    if (rect().contains(event->position().toPoint()))
        emit clicked(m_index);
}

void WordLabel::changeEvent(QEvent *event)
{
    // A press that was cut off by the group being disabled must not turn into a click later.
    if (event->type() == QEvent::EnabledChange)
        m_primaryDown = false;
    QLabel::changeEvent(event);
}

// --- lines ---------------------------------------------------------------------------------

QWidget *MakeLine(QWidget *parent, int x1, int y1, int x2, int y2, const QColor &colour)
{
    auto *line = new QWidget(parent);
    const int left = Px(std::min(x1, x2));
    const int top = Px(std::min(y1, y2));
    line->setGeometry(left, top, Px(std::max(x1, x2)) - left + 1, Px(std::max(y1, y2)) - top + 1);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    return line;
}
