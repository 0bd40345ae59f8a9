// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/print/printer.h"

#include "window/layout/twips.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPagedPaintDevice>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {
constexpr double TwipsPerInch = 1440;

// Whether a text may hold colour glyphs: emoji are symbols, most of them beyond the first 65,536
// characters. (Laying a text out only to look costs more than the look.)
bool MayHoldColourGlyphs(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.isSurrogate() || c.category() == QChar::Symbol_Other;
    });
}

// A face whose glyphs are pictures in colour (an emoji face): its glyph bitmaps stand in the
// CBDT table, which the CBLC table indexes.
bool IsColourFace(const QRawFont &font)
{
    return !font.fontTable("CBLC").isEmpty();
}

bool HasColourGlyphs(const QTextLayout &layout)
{
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return std::any_of(runs.begin(), runs.end(),
                       [](const QGlyphRun &run) { return IsColourFace(run.rawFont()); });
}

// Lays out text that has colour glyphs (emoji in a pupil's name): those as pictures, which the
// page's text cannot carry (it leaves their places blank), and the rest as text. The colour face
// reaches nothing but the painter of a picture, the one use of it that the toolkit gets right:
// asked for its glyphs any other way, it draws no new glyph of that face in the window again.
void DrawWithColourGlyphs(QPainter &painter, const QTextLayout &layout, QPointF origin)
{
    for (const QGlyphRun &run : layout.glyphRuns()) {
        if (!IsColourFace(run.rawFont())) {
            painter.drawGlyphRun(origin, run);
            continue;
        }
        const QRectF place = run.boundingRect();
        QImage picture(place.size().toSize().expandedTo(QSize(1, 1)),
                       QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter glyphs(&picture);
        glyphs.drawGlyphRun(-place.topLeft(), run);
        glyphs.end();
        painter.drawImage(QRectF(origin + place.topLeft(), place.size()), picture);
    }
}

} // namespace

PagePrinter::PagePrinter(QPagedPaintDevice &page) : m_page(page) {}

PagePrinter::~PagePrinter()
{
    // A job that was never ended is still handed over rather than left hanging.
    if (m_painter.isActive())
        m_painter.end();
}

void PagePrinter::Direction(Qt::LayoutDirection direction)
{
    m_direction = direction;
}

void PagePrinter::FontBold(bool on)
{
    m_font.setBold(on);
}

void PagePrinter::FontUnderline(bool on)
{
    m_font.setUnderline(on);
}

void PagePrinter::FontSize(float points)
{
    m_font.setPointSizeF(points);
}

void PagePrinter::Font(const QFont &face)
{
    const QStringList families = face.families();
    m_font.setFamilies(families.isEmpty() ? QStringList{face.family()} : families);
    m_font.setStyleHint(face.styleHint());
}

void PagePrinter::PrintLine(const QStringList &items)
{
    if (!Started())
        return;
    const QFontMetricsF metrics(m_font, &m_page);
    m_painter.setFont(m_font);
    const double pageWidth = ToTwips(m_page.width());
    double x = 0;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            x = (std::floor(x / ZoneWidth) + 1) * ZoneWidth;
        const QString &item = items[i];
        if (item.isEmpty())
            continue;
        const double width = ToTwips(metrics.horizontalAdvance(item));
        // An item that would run off the paper (a long name) goes on over the lines below, set
        // smaller where even those would not hold it; the last item alone can be such a one.
        if (x + width > pageWidth && i == items.size() - 1) {
            PrintWrapped(item, x);
            return;
        }
        const QPointF start(ToDevice(FromTheStart(x, width, pageWidth)),
                            ToDevice(m_textTop) + metrics.ascent());
        if (m_direction == Qt::RightToLeft && m_font.underline()) {
            DrawUnderlinedBelowItsInk(start, item);
        } else if (!MayHoldColourGlyphs(item)) {
            m_painter.drawText(start, item);
        } else {
            QTextLayout layout(item, m_font, &m_page);
            QTextOption option;
            option.setTextDirection(m_direction);
            layout.setTextOption(option);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            line.setLineWidth(metrics.horizontalAdvance(item));
            layout.endLayout();
            if (HasColourGlyphs(layout))
                DrawWithColourGlyphs(m_painter, layout, start - QPointF(0, line.ascent()));
            else
                m_painter.drawText(start, item);
        }
        x += width;
    }
    m_textTop += ToTwips(metrics.lineSpacing());
}

void PagePrinter::DrawUnderlinedBelowItsInk(const QPointF &baseline, const QString &item)
{
    // The font's own underline runs where Latin letters sit, through the letters of Arabic and
    // Hebrew that reach below the line (ل, ن, ج, م, ק, ן): the line goes below the lowest ink
    // instead, as a reader of those scripts would underline by hand.
    QFont plain = m_font;
    plain.setUnderline(false);
    m_painter.setFont(plain);
    m_painter.drawText(baseline, item);
    // The path is laid out at the page's resolution, as the painter lays the text out on it.
    QPainterPath ink;
    ink.addText(baseline, QFont(plain, &m_page), item);
    const QFontMetricsF metrics(plain, &m_page);
    const double thickness = std::max(1.0, metrics.lineWidth());
    const double top =
        std::max(baseline.y() + metrics.underlinePos(), ink.boundingRect().bottom() + thickness);
    const QRectF under = ink.boundingRect();
    m_painter.fillRect(QRectF(under.left(), top, under.width(), thickness),
                       m_painter.pen().color());
    m_painter.setFont(m_font);
}

void PagePrinter::PrintWrapped(const QString &item, double x)
{
    const double pageWidth = ToTwips(m_page.width());
    const double room = ToTwips(m_page.height()) - m_textTop;
    QFont font = m_font;
    // Smaller and smaller until it fits what is left of the page, down to a size still read.
    constexpr double SmallestPoints = 5;
    for (;;) {
        QTextLayout layout(item, font, &m_page);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        // Read from the right, every line ends at the right of its room, which the first line
        // ends at the mirrored place of its zone.
        const bool rightToLeft = m_direction == Qt::RightToLeft;
        if (rightToLeft) {
            option.setTextDirection(Qt::RightToLeft);
            option.setAlignment(Qt::AlignRight);
        }
        layout.setTextOption(option);
        layout.beginLayout();
        double top = 0;
        for (bool first = true;; first = false) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            const double left = first ? x : 0;
            line.setLineWidth(ToDevice(pageWidth - left));
            // A line that goes on with a right-to-left name reads from the right margin, as the
            // name's own script runs.
            const bool fromTheRight =
                !first && item.mid(line.textStart(), line.textLength()).isRightToLeft();
            if (rightToLeft)
                line.setPosition(QPointF(0, ToDevice(top)));
            else
                line.setPosition(QPointF(
                    fromTheRight ? ToDevice(pageWidth) - line.naturalTextWidth() : ToDevice(left),
                    ToDevice(top)));
            top += ToTwips(line.height());
        }
        layout.endLayout();
        if (top <= room || font.pointSizeF() <= SmallestPoints) {
            if (MayHoldColourGlyphs(item) && HasColourGlyphs(layout))
                DrawWithColourGlyphs(m_painter, layout, QPointF(0, ToDevice(m_textTop)));
            else
                layout.draw(&m_painter, QPointF(0, ToDevice(m_textTop)));
            m_textTop += top;
            return;
        }
        font.setPointSizeF(std::max(SmallestPoints, font.pointSizeF() * 0.9));
    }
}

void PagePrinter::PaintPicture(const QImage &picture, float x, double y)
{
    if (!Started())
        return;
    const double width = picture.width() * TwipsPerPixel;
    const QRectF place(ToDevice(FromTheStart(x, width, ToTwips(m_page.width()))), ToDevice(y),
                       ToDevice(width), ToDevice(picture.height() * TwipsPerPixel));
    // Each pixel stays a crisp square of its own colour on paper, as it is on the screen: no
    // smoothing, and no lossy compression, which would fringe the black outlines.
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    m_painter.setRenderHint(QPainter::LosslessImageRendering, true);
    m_painter.drawImage(place, picture);
}

void PagePrinter::EndDoc()
{
    if (!m_painter.isActive())
        return;
    if (!m_painter.end())
        m_failed = true;
}

bool PagePrinter::Started()
{
    if (m_failed)
        return false;
    if (m_painter.isActive())
        return true;
    if (!m_painter.begin(&m_page))
        m_failed = true;
    // The text's own order is laid out from the edge the page reads from.
    m_painter.setLayoutDirection(m_direction);
    return !m_failed;
}

double PagePrinter::FromTheStart(double x, double width, double pageWidth) const
{
    return m_direction == Qt::RightToLeft ? pageWidth - x - width : x;
}

double PagePrinter::ToDevice(double twips) const
{
    return twips * m_page.logicalDpiY() / TwipsPerInch;
}

double PagePrinter::ToTwips(double device) const
{
    return device * TwipsPerInch / m_page.logicalDpiY();
}
