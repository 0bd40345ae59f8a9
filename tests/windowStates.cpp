// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Grabs the window in the states a change of its code must leave as they were, each into a PNG
// file of the folder named by PICKWELL_GRABS, and with PICKWELL_GRABS_AGAINST naming the folder of
// an earlier run, says how many pixels of each differ from it: as it starts, a picture chosen, a
// shape word written, a slot clicked, after New, and by the keyboard a source picture focused, a
// word focused and the next word, in the desktop's language as the program takes it. Driven by its
// widgets' names only, so that the same program can be built from an earlier commit and its grabs
// compared pixel for pixel (scripts/windowGrabsAgainst.sh).

#include "tests/support/sheetProbe.h"
#include "tests/support/testMain.h"
#include "window/start/language.h"

#include <QDir>

#include <cstdio>

namespace {

QWidget *Named(QWidget &form, const QString &name)
{
    auto *widget = form.findChild<QWidget *>(name);
    if (!widget)
        qFatal("the window has no %s", qPrintable(name));
    return widget;
}

void Press(QWidget *widget)
{
    Click(widget);
    QTest::qWait(20);
}

} // namespace

int main(int argc, char *argv[])
{
    OffscreenUnlessChosen();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    LoadLanguage(app);
    const QString folder = qEnvironmentVariable("PICKWELL_GRABS");
    if (folder.isEmpty() || !QDir().mkpath(folder))
        qFatal("PICKWELL_GRABS names no folder to write into");

    TestSheet sheet;
    FormMain &form = *sheet.form;
    // On a bare X server no window manager makes the window active; the keyboard states still
    // come out alike for both commits, whose grabs are compared.
    if (!ShowActive(form))
        qWarning("the window did not become active");
    QTest::qWait(200);
    int shot = 0;
    const QString against = qEnvironmentVariable("PICKWELL_GRABS_AGAINST");
    int differing = 0;
    auto grab = [&](const char *state) {
        QTest::qWait(50);
        const QString name = QStringLiteral("%1-%2.png").arg(shot++).arg(QLatin1String(state));
        const QImage image = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (!image.save(folder + QLatin1Char('/') + name))
            qFatal("cannot write %s", qPrintable(name));
        if (against.isEmpty())
            return;
        const QImage earlier =
            QImage(against + QLatin1Char('/') + name).convertToFormat(QImage::Format_RGB32);
        int pixels = 0;
        if (earlier.size() != image.size())
            pixels = image.width() * image.height();
        else
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    pixels += image.pixel(x, y) != earlier.pixel(x, y);
        std::printf("%-24s %d pixels differ\n", qPrintable(name), pixels);
        differing += pixels;
    };
    grab("start");
    sheet.random->ScriptChoice(false, 0);
    Press(Named(form, QStringLiteral("picImage(0)")));
    grab("picture");
    for (int i = 0; i < 6; ++i)
        Press(Named(form, QStringLiteral("lblShape(%1)").arg(i)));
    grab("shape");
    Press(Named(form, QStringLiteral("lblRandomShape(0)")));
    grab("slot");
    form.findChild<QAction *>(QStringLiteral("menuNew"))->trigger();
    grab("new");
    Named(form, QStringLiteral("txtName"))->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    grab("tabbedPicture");
    sheet.random->ScriptChoice(true, 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    grab("keysShape");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    grab("keysShapeDown");
    return differing ? 1 : 0;
}
