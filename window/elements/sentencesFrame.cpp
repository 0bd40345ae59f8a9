// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/elements/sentencesFrame.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

namespace {

const QColor MarkerColour(255, 0, 0);

} // namespace

bool Marker::Visible() const
{
    return frame->MarkerVisible(place);
}

void Marker::SetVisible(bool visible) const
{
    frame->SetMarkerVisible(place, visible);
}

SentencesFrame::SentencesFrame(const QString &title, const QRect &place, QWidget *parent)
    : GroupFrame(title, place, parent)
{
}

Marker SentencesFrame::AddMarker(const QString &name, const QLine &twips, const LayoutScale &scale)
{
    // Both ends are pixels of the line.
    // Mirrored, as the slots are, for a language read from the right.
    const QRect rect =
        QStyle::visualRect(layoutDirection(), this->rect(),
                           QRect(QPoint(scale.Px(std::min(twips.x1(), twips.x2())),
                                        scale.Px(std::min(twips.y1(), twips.y2()))),
                                 QPoint(scale.Px(std::max(twips.x1(), twips.x2())),
                                        scale.Px(std::max(twips.y1(), twips.y2())))));
    m_markers.push_back({name, rect, true});
    update(rect);
    return {this, int(m_markers.size()) - 1};
}

Marker SentencesFrame::MarkerNamed(const QString &name)
{
    for (std::size_t i = 0; i < m_markers.size(); ++i)
        if (m_markers[i].name == name)
            return {this, int(i)};
    return {};
}

void SentencesFrame::SetMarkerVisible(int place, bool visible)
{
    Place &marker = m_markers[place];
    if (marker.visible == visible)
        return;
    marker.visible = visible;
    update(marker.rect);
}

void SentencesFrame::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    PaintGroup(painter, *event);
    for (const Place &marker : m_markers)
        if (marker.visible && event->rect().intersects(marker.rect))
            painter.fillRect(marker.rect, MarkerColour);
}
