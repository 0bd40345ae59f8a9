// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/elements/formElements.h"

#include <QAction>
#include <QTest>

#include <memory>
#include <unordered_map>

namespace elementsByName {

// What was found, by window, for as long as the window lives: a test that asks again and again
// looks the names up once, and the window itself is left as the program made it.
inline std::unordered_map<const QWidget *, FormElements> &Found()
{
    static std::unordered_map<const QWidget *, FormElements> found;
    return found;
}

template <typename T> T *Named(const QWidget &form, const QString &name)
{
    T *found = form.findChild<T *>(name);
    if (!found)
        qFatal("the window has no %s", qPrintable(name));
    return found;
}

template <typename T, std::size_t N>
void NamedAll(const QWidget &form, const char *name, std::array<T *, N> &into)
{
    for (std::size_t i = 0; i < N; ++i)
        into[i] = Named<T>(form, QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i));
}

template <std::size_t N>
void MarkersNamed(SentencesFrame *frame, const char *name, std::array<Marker, N> &into)
{
    for (std::size_t i = 0; i < N; ++i)
        into[i] = frame->MarkerNamed(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i));
}

} // namespace elementsByName

// The window's elements, found by the names the program gives them, as a test reaches them from
// outside the window.
inline const FormElements &Ui(const QWidget &form)
{
    using namespace elementsByName;
    if (const auto kept = Found().find(&form); kept != Found().end())
        return kept->second;
    FormElements &ui = Found()[&form];
    QObject::connect(&form, &QObject::destroyed, [&form] { Found().erase(&form); });
    // The window is its own top-level widget, which Qt hands out as a pointer to change.
    ui.formMain = qobject_cast<QMainWindow *>(form.window());
    ui.frmShapes = Named<GroupFrame>(form, QStringLiteral("frmShapes"));
    ui.frmColours = Named<GroupFrame>(form, QStringLiteral("frmColours"));
    ui.frmSizes = Named<GroupFrame>(form, QStringLiteral("frmSizes"));
    ui.frmPics = Named<GroupFrame>(form, QStringLiteral("frmPics"));
    ui.frmSentences = Named<SentencesFrame>(form, QStringLiteral("frmSentences"));
    NamedAll(form, "lblShape", ui.lblShape);
    NamedAll(form, "lblColour", ui.lblColour);
    NamedAll(form, "lblSize", ui.lblSize);
    NamedAll(form, "picImage", ui.picImage);
    NamedAll(form, "lblMisc", ui.lblMisc);
    NamedAll(form, "picRandom", ui.picRandom);
    NamedAll(form, "lblRandomShape", ui.lblRandomShape);
    NamedAll(form, "lblRandomColour", ui.lblRandomColour);
    NamedAll(form, "lblRandomSize", ui.lblRandomSize);
    MarkersNamed(ui.frmSentences, "lineRandomPic", ui.lineRandomPic);
    MarkersNamed(ui.frmSentences, "lineRandomShape", ui.lineRandomShape);
    MarkersNamed(ui.frmSentences, "lineRandomColour", ui.lineRandomColour);
    MarkersNamed(ui.frmSentences, "lineRandomSize", ui.lineRandomSize);
    ui.Label1 = Named<QLabel>(form, QStringLiteral("Label1"));
    ui.txtName = Named<QLineEdit>(form, QStringLiteral("txtName"));
    ui.menuNew = Named<QAction>(form, QStringLiteral("menuNew"));
    ui.menuPrint = Named<QAction>(form, QStringLiteral("menuPrint"));
    ui.menuEnd = Named<QAction>(form, QStringLiteral("menuEnd"));
    return ui;
}

// Selects a slot of the sheet as the pupil does, with a press of the mouse on it.
inline void SelectByMouse(const QWidget &form, std::int16_t row, SlotColumn column)
{
    QWidget *slot = Ui(form).SlotAt(row, column);
    QTest::mouseClick(slot, Qt::LeftButton, {}, QPoint(slot->width() / 2, slot->height() / 2));
}
