#include "window/elements.h"

#include "window/accessibleElements.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <qdrawutil.h>

#include <vector>

namespace {

constexpr double LayoutDpi = 96.0;
constexpr double PointsPerInch = 72.0;

// Tells assistive technology that a widget was enabled or disabled, as Qt does when it repaints
// the whole widget for the change; used by the elements that repaint less than that.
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
    PresentElementsAccessibly();
    setGeometry(outer);
    setFixedSize(outer.size());
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_width = m_surface.width();
    m_height = m_surface.height();
    m_surface.fill(Qt::white);
    m_pixels = reinterpret_cast<QRgb *>(m_surface.bits());
    m_stride = int(m_surface.bytesPerLine() / sizeof(QRgb));
}

void PictureBox::SetPicture(const QImage &picture)
{
    m_picture = picture.convertToFormat(QImage::Format_RGB32);
    ClearDrawing();
}

void PictureBox::ScheduleRepaint()
{
    m_repaintPending = true;
    update(InnerRect());
}

QRect PictureBox::InnerRect() const
{
    return {BorderWidth, BorderWidth, m_width, m_height};
}

void PictureBox::ClearDrawing()
{
    m_surface.fill(Qt::white);
    m_pixels = reinterpret_cast<QRgb *>(m_surface.bits());
    if (!m_picture.isNull()) {
        // Unscaled at the top left; whatever lies beyond the inner area is cut off.
        const int w = std::min(m_picture.width(), InnerWidth());
        const int h = std::min(m_picture.height(), InnerHeight());
        for (int y = 0; y < h; ++y) {
            const auto *from = reinterpret_cast<const QRgb *>(m_picture.constScanLine(y));
            std::copy(from, from + w, m_pixels + y * m_stride);
        }
    }
    update(InnerRect());
}

void PictureBox::ClearPicture()
{
    m_picture = QImage();
    ClearDrawing();
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    m_repaintPending = false;
    QPainter painter(this);
    // A new drawing repaints only the inner area; the border stays as it was.
    if (!InnerRect().contains(event->rect()))
        qDrawWinPanel(&painter, rect(), palette(), true);
    // Pixels stay crisp when Qt scales the window up on a high-dpi screen.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QPoint(BorderWidth, BorderWidth), m_surface);
}

void PictureBox::changeEvent(QEvent *event)
{
    // A picture looks the same whether its group takes clicks or not, so enabling or disabling
    // it needs no repaint; the focus moves between groups after every step of the activity.
    if (event->type() == QEvent::EnabledChange) {
        AnnounceEnabledChange(this);
        return;
    }
    QWidget::changeEvent(event);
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
    PresentElementsAccessibly();
    setTextFormat(Qt::PlainText);
    setGeometry(place);
    setFocusPolicy(Qt::NoFocus);
}

namespace {

// Captions laid out, and painted, once for every label that shows them alike: the eighteen slots
// of a new sheet all show the same dots in the same face, at three widths between them. Labels
// keep their own (implicitly shared) copies, so an entry only saves work, and pictures that no
// label holds any more are let go.
struct PaintedCaption
{
    QColor ink;
    qreal ratio;
    QImage image;
};

struct SharedCaption
{
    QString caption;
    QFont font;
    QRectF area;
    bool centred;

    QStaticText laidOut;
    QFont face;
    QPointF origin;
    std::vector<PaintedCaption> painted;
};

constexpr std::size_t MostSharedCaptions = 64;

std::vector<SharedCaption> &SharedCaptions()
{
    static std::vector<SharedCaption> captions;
    return captions;
}

SharedCaption *FindSharedCaption(const QString &caption, const QFont &font, const QRectF &area,
                                 bool centred)
{
    for (SharedCaption &shared : SharedCaptions())
        if (shared.centred == centred && shared.area == area && shared.caption == caption &&
            shared.font == font)
            return &shared;
    return nullptr;
}

SharedCaption &LayOutCaption(const QString &caption, const QFont &font, const QRectF &area,
                             bool centred)
{
    if (SharedCaption *shared = FindSharedCaption(caption, font, area, centred))
        return *shared;
    std::vector<SharedCaption> &captions = SharedCaptions();
    if (captions.size() >= MostSharedCaptions)
        captions.erase(captions.begin());

    // A caption wider than its label is drawn with its letters pulled closer together.
    QFont face = font;
    const qreal advance = QFontMetricsF(face).horizontalAdvance(caption);
    if (advance > area.width() && caption.size() > 1)
        face.setLetterSpacing(QFont::AbsoluteSpacing, (area.width() - advance) / caption.size());
    QStaticText laidOut;
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.setText(caption);
    laidOut.prepare(QTransform(), face);
    const qreal width = std::min(QFontMetricsF(face).horizontalAdvance(caption), area.width());
    const qreal left = centred ? (area.width() - width) / 2 : 0;
    captions.push_back(
        {caption, font, area, centred, laidOut, face, area.topLeft() + QPointF(left, 0), {}});
    return captions.back();
}

} // namespace

void WordLabel::SetCaption(const QString &caption)
{
    if (caption == text())
        return;
    setText(caption);
    // Without a name of its own the caption is the name, and QLabel tells of that change itself.
    if (!accessibleName().isEmpty()) {
        QAccessibleEvent change(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&change);
    }
}

QString WordLabel::HeardCaption() const
{
    if (!m_blank.isNull() && text() == m_blank)
        return tr("empty");
    return text();
}

const QImage &WordLabel::LookFor(const QColor &ink, qreal ratio)
{
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    for (std::size_t i = 0; i < m_looks.size(); ++i) {
        const Look &look = m_looks[i];
        if (look.ink == ink && look.image.size() == pixels &&
            look.image.devicePixelRatio() == ratio) {
            m_lastLook = i;
            return look.image;
        }
    }
    // The look not used last makes room.
    m_lastLook = (m_lastLook + 1) % m_looks.size();
    Look &look = m_looks[m_lastLook];
    look.ink = ink;
    look.image = QImage();

    SharedCaption &shared =
        LayOutCaption(m_lookCaption, m_lookFont, contentsRect(), alignment() & Qt::AlignHCenter);
    std::erase_if(shared.painted,
                  [](const PaintedCaption &painted) { return painted.image.isDetached(); });
    for (const PaintedCaption &painted : shared.painted)
        if (painted.ink == ink && painted.ratio == ratio && painted.image.size() == pixels)
            look.image = painted.image;
    if (look.image.isNull()) {
        look.image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        look.image.setDevicePixelRatio(ratio);
        look.image.fill(Qt::transparent);
        QPainter painter(&look.image);
        painter.setFont(shared.face);
        painter.setPen(ink);
        painter.drawStaticText(shared.origin, shared.laidOut);
        painter.end();
        shared.painted.push_back({ink, ratio, look.image});
    }
    return look.image;
}

void WordLabel::paintEvent(QPaintEvent *)
{
    if (text() != m_lookCaption || font() != m_lookFont) {
        m_lookCaption = text();
        m_lookFont = font();
        for (Look &look : m_looks)
            look.image = QImage();
    }
    const QImage &look = LookFor(palette().color(foregroundRole()), devicePixelRatioF());
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), look);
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

// --- GroupFrame ----------------------------------------------------------------------------

GroupFrame::GroupFrame(const QString &caption, const QRect &place, QWidget *parent)
    : QGroupBox(caption, parent)
{
    PresentElementsAccessibly();
    setGeometry(place);
    setAutoFillBackground(true);
}

QRect GroupFrame::CaptionRect()
{
    if (title() != m_laidOutTitle || font() != m_laidOutFont) {
        m_laidOutTitle = title();
        m_laidOutFont = font();
        const QFontMetrics metrics(m_laidOutFont);
        m_captionRect = {6, 0, metrics.horizontalAdvance(m_laidOutTitle) + 4, metrics.height()};
        m_frameTop = metrics.height() / 2;
        m_caption.setTextFormat(Qt::PlainText);
        m_caption.setText(m_laidOutTitle);
        m_caption.prepare(QTransform(), m_laidOutFont);
    }
    return m_captionRect;
}

void GroupFrame::changeEvent(QEvent *event)
{
    // Only the caption shows whether the group takes clicks; its frame and background stay, and
    // each member repaints itself as far as it looks different.
    if (event->type() == QEvent::EnabledChange) {
        update(CaptionRect());
        AnnounceEnabledChange(this);
        return;
    }
    QGroupBox::changeEvent(event);
}

void GroupFrame::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect caption = CaptionRect();
    const int top = m_frameTop;
    const int right = width() - 1;
    const int bottom = height() - 1;
    // Most repaints are for a marker inside the group, clear of the frame and the caption.
    const QRect inside(2, top + 2, width() - 4, height() - top - 4);
    if (!inside.contains(event->rect())) {
        const QColor shadow = palette().color(QPalette::Mid);
        const QColor light = palette().color(QPalette::Light);
        // Two lines side by side, dark then light, make the frame look cut into the window.
        painter.fillRect(0, top, right, 1, shadow);
        painter.fillRect(0, top, 1, bottom - top, shadow);
        painter.fillRect(right - 1, top, 1, bottom - top, shadow);
        painter.fillRect(0, bottom - 1, right, 1, shadow);
        painter.fillRect(1, top + 1, right - 2, 1, light);
        painter.fillRect(1, top + 1, 1, bottom - top - 2, light);
        painter.fillRect(right, top, 1, bottom - top + 1, light);
        painter.fillRect(0, bottom, right + 1, 1, light);
    }

    if (!event->rect().intersects(caption))
        return;
    painter.fillRect(caption, palette().brush(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(m_laidOutFont);
    const QSizeF text = m_caption.size();
    painter.drawStaticText(QPointF(caption.left() + (caption.width() - text.width()) / 2,
                                   caption.top() + (caption.height() - text.height()) / 2),
                           m_caption);
}

// --- MarkerLine ----------------------------------------------------------------------------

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
