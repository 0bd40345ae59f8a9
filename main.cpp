#include "window/formMain.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pickwell"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.pickwell.Pickwell"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pickwell.png")));

    FormMain form;
    form.show();
    return app.exec();
}
