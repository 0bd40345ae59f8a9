#include "window/wordLabel.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStaticText>

#include <vector>

WordLabel::WordLabel(std::int16_t index, const QString &caption, const QRect &place,
                     QWidget *parent)
    : QLabel(caption, parent), m_index(index)
{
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
