// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/elements/groupFrame.h"
#include "window/layout/twips.h"

#include <QColor>
#include <QLine>
#include <QString>

#include <vector>

class SentencesFrame;

// One of the sheet's red markers (lineRandomPic(r) and the others): a place in the frame that
// paints it. Copied freely; the frame keeps whether it is visible.
struct Marker
{
    SentencesFrame *frame = nullptr;
    int place = -1;

    bool Visible() const;
    void SetVisible(bool visible) const;
    bool operator==(const Marker &) const = default;
};

// The group that holds the sheet. Besides its members it paints the markers, each a red line one
// pixel thick between two points in twips. A marker is only seen: it is neither a widget nor a
// member that assistive technology could meet, and showing or hiding one repaints its own place
// and nothing else.
class SentencesFrame final : public GroupFrame
{
    Q_OBJECT

public:
    SentencesFrame(const QString &title, const QRect &place, QWidget *parent);

    // A new marker from one end to the other (in twips, a horizontal or a vertical line, at the
    // layout's scale) under its name, visible, as every marker is before the sheet starts.
    Marker AddMarker(const QString &name, const QLine &twips, const LayoutScale &scale = {});
    // The marker of that name; one with no frame if there is none.
    Marker MarkerNamed(const QString &name);

    // Where the marker is painted, in the frame's pixels.
    QRect MarkerRect(int place) const { return m_markers[place].rect; }
    bool MarkerVisible(int place) const { return m_markers[place].visible; }
    void SetMarkerVisible(int place, bool visible);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Place
    {
        QString name;
        QRect rect;
        bool visible;
    };
    std::vector<Place> m_markers;
};
