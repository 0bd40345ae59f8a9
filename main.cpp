#include "window/bitmap.h"
#include "window/formMain.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pickwell"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.pickwell.Pickwell"));
    QApplication::setWindowIcon(
        QIcon(QPixmap::fromImage(ReadKeyedBitmap(QStringLiteral(":/pickwell.bmp")))));

    FormMain form;
    form.show();
    return app.exec();
}
