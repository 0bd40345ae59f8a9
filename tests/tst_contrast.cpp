// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every word a pupil must read, at the moment it can be clicked, and the typed name stand out
// from what lies behind them, whatever the desktop's colour theme: measured on the window as
// painted, by the contrast ratio of the most distinct ink against the commonest colour.

#include "tests/support/sheetProbe.h"
#include "tests/support/testMain.h"

#include <QMenuBar>
#include <QTest>

#include <cmath>
#include <map>

namespace {

// The least contrast for text, as accessibility guidelines ask for body text.
constexpr double LeastContrast = 4.5;

double Luminance(QRgb rgb)
{
    auto channel = [](int c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The background is the commonest colour of the area; the ink the colour that differs from it
// most. Anti-aliased edges lie between the two and do not count.
double InkContrast(const QImage &area)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            ++counts[area.pixel(x, y) | 0xff000000];
    QRgb background = 0;
    int most = 0;
    for (const auto &[colour, count] : counts)
        if (count > most) {
            most = count;
            background = colour;
        }
    double best = 1;
    for (const auto &[colour, count] : counts)
        best = std::max(best, Contrast(background, colour));
    return best;
}

// A dark scheme as desktops set it on the application: light text on dark grey, the text box
// dark too.
QPalette DarkPalette()
{
    const QColor window(49, 54, 59);
    const QColor text(252, 252, 252);
    QPalette dark(window);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, QColor(27, 30, 32));
    dark.setColor(QPalette::AlternateBase, QColor(35, 38, 41));
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::Highlight, QColor(61, 174, 233));
    dark.setColor(QPalette::HighlightedText, text);
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(110, 113, 117));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(110, 113, 117));
    return dark;
}

struct Reading
{
    QString what;
    double contrast;
};

class Measure
{
public:
    explicit Measure(FormMain &form) : m_form(form), m_shot(form.grab().toImage()) {}

    void Widget(const QWidget *widget, const QString &what)
    {
        Area(QRect(widget->mapTo(&m_form, QPoint()), widget->size()), what);
    }

    void Caption(const GroupFrame *group)
    {
        // The caption stands at the top left, on a patch of the window's own colour that the
        // frame line does not cross.
        const QFontMetrics metrics(group->font());
        Area(QRect(group->mapTo(&m_form, QPoint(8, 0)),
                   QSize(metrics.horizontalAdvance(group->title()), metrics.height())),
             group->objectName() + QStringLiteral(" caption"));
    }

    void Area(const QRect &area, const QString &what)
    {
        const qreal ratio = m_shot.devicePixelRatio();
        const QRect pixels(QPoint(qRound(area.x() * ratio), qRound(area.y() * ratio)),
                           area.size() * ratio);
        readings.push_back({what, InkContrast(m_shot.copy(pixels))});
    }

    std::vector<Reading> readings;

private:
    FormMain &m_form;
    QImage m_shot;
};

// Everything readable while the focus stands at the slot: the enabled group's words and caption,
// the sheet with its headings and slots, the name and the menu.
std::vector<Reading> ReadWindow(FormMain &form, SlotColumn column)
{
    SelectByMouse(form, 2, column);
    QApplication::processEvents();
    Measure measure(form);
    GroupFrame *group = GroupOf(form, column);
    measure.Caption(group);
    measure.Caption(Ui(form).frmSentences);
    if (column == SlotColumn::Picture) {
        for (const PictureBox *picture : Ui(form).picImage)
            measure.Widget(picture, picture->objectName());
    } else {
        for (const QWidget *word : group->findChildren<WordButton *>())
            measure.Widget(word, word->objectName());
    }
    for (const QLabel *heading : Ui(form).lblMisc)
        measure.Widget(heading, heading->objectName());
    for (int r = 0; r < RowCount; ++r) {
        measure.Widget(Ui(form).lblRandomShape[r], Ui(form).lblRandomShape[r]->objectName());
        measure.Widget(Ui(form).lblRandomColour[r], Ui(form).lblRandomColour[r]->objectName());
        measure.Widget(Ui(form).lblRandomSize[r], Ui(form).lblRandomSize[r]->objectName());
    }
    measure.Widget(Ui(form).Label1, QStringLiteral("Label1"));
    // Inside the box's frame, where only the typed text is drawn.
    const QRect inside = Ui(form).txtName->rect().adjusted(4, 4, -4, -4);
    measure.Area(QRect(Ui(form).txtName->mapTo(&form, inside.topLeft()), inside.size()),
                 QStringLiteral("the typed name"));
    for (QAction *item : form.menuBar()->actions())
        measure.Area(
            QRect(form.menuBar()->mapTo(&form, form.menuBar()->actionGeometry(item).topLeft()),
                  form.menuBar()->actionGeometry(item).size()),
            item->objectName());
    return measure.readings;
}

void CheckReadable(FormMain &form)
{
    Ui(form).txtName->setText(QStringLiteral("Anna Bob"));
    // The text cursor is not text; with the focus elsewhere it is not drawn.
    Ui(form).picImage[0]->setFocus();
    // A filled slot reads as well as an empty one.
    Ui(form).lblRandomColour[0]->setText(QStringLiteral("yellow"));
    for (SlotColumn column : AllColumns)
        for (const Reading &reading : ReadWindow(form, column))
            QVERIFY2(reading.contrast >= LeastContrast,
                     qPrintable(QStringLiteral("%1 stands at %2 : 1 while slot column %3 waits")
                                    .arg(reading.what)
                                    .arg(reading.contrast, 0, 'f', 2)
                                    .arg(int(column))));
}

} // namespace

class TstContrast : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readableUnderTheDesktopsTheme();
    void readableWhenTheThemeTurnsDark();
};

void TstContrast::initTestCase()
{
    // Run under a desktop's own dark theme (the GTK one, through Qt's GTK platform theme), the
    // test first makes sure that the theme took.
    if (qEnvironmentVariable("PICKWELL_DARK_THEME") == QLatin1String("desktop")) {
        const QColor window = QApplication::palette().color(QPalette::Window);
        QVERIFY2(
            window.lightness() < 100,
            qPrintable(QStringLiteral("the desktop's theme is not dark: its window colour is %1")
                           .arg(window.name())));
    } else {
        QApplication::setPalette(DarkPalette());
    }
}

void TstContrast::readableUnderTheDesktopsTheme()
{
    TestSheet sheet;
    FormMain &form = *sheet.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    CheckReadable(form);
}

void TstContrast::readableWhenTheThemeTurnsDark()
{
    // A desktop can change its scheme while the program runs.
    const QPalette before = QApplication::palette();
    QApplication::setPalette(QPalette(Qt::white));
    TestSheet sheet;
    FormMain &form = *sheet.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QApplication::setPalette(before);
    QApplication::processEvents();
    CheckReadable(form);
}

PICKWELL_TEST_MAIN(TstContrast)
#include "tst_contrast.moc"
