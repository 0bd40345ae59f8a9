// Pickwell's start-up as main.cpp does it, ending at the first paint of the window.
#include "bench/firstPaint.h"
#include "window/bitmap.h"
#include "window/formMain.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

int main(int argc, char *argv[])
{
    FirstPaint::Step("main");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pickwell"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.pickwell.Pickwell"));
    QApplication::setWindowIcon(
        QIcon(QPixmap::fromImage(ReadKeyedBitmap(QStringLiteral(":/pickwell.bmp")))));

    FirstPaint::Step("application");

    FormMain form;
    FirstPaint::Step("window");
    FirstPaint painted(form);
    form.show();
    FirstPaint::Step("shown");
    return app.exec();
}
