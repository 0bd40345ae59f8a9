// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Printing through the drivers a school's printers are set up with: queues made from Debian's
// generic PostScript, IPP Everywhere raster and PCL laser drivers on a private cupsd, so that the
// page goes through the real CUPS filters before the copying backend keeps what the printer
// would have been sent.

#include "tests/support/pdfPage.h"
#include "tests/support/privateCups.h"
#include "tests/support/sheetProbe.h"
#include "tests/support/testMain.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

namespace {

using namespace privateCups;

// The pages are looked at as a person would look at a print-out: a coarse rendering is enough to
// tell colour and ink, and keeps the rendering quick.
constexpr int Dpi = 72;

// A page rasterised at the driver's full resolution takes a while on a slow machine.
constexpr int JobWaitMs = 90000;

// What the server logged as an error about one job: a filter that fails midway still hands
// the backend what it had made, so a job file alone does not show that the page got through.
QStringList JobErrors(const QString &jobFile)
{
    const QString id = QFileInfo(jobFile).completeBaseName().section(QLatin1Char('-'), 1);
    QFile log(ServerDir() + QStringLiteral("/log/error_log"));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    QStringList errors;
    const QString tag = QStringLiteral("[Job %1]").arg(id);
    for (const QString &line : QString::fromUtf8(log.readAll()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("E ")) && line.contains(tag))
            errors << line;
    return errors;
}

QString ServerLog()
{
    QFile log(ServerDir() + QStringLiteral("/log/error_log"));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll().right(4000))
                                         : QStringLiteral("(no error_log)");
}

QImage RenderPostScript(const QString &file)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("page.png"));
    Run(QStringLiteral("gs"),
        {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
         QStringLiteral("-dNOPAUSE"), QStringLiteral("-sDEVICE=png16m"),
         QStringLiteral("-r%1").arg(Dpi), QStringLiteral("-sOutputFile=") + png, file});
    return QImage(png).convertToFormat(QImage::Format_RGB32);
}

// The PWG raster made into a PDF by the filter that ships with cups-filters, called as cupsd
// calls a filter: job, user, title, copies, options, file.
QImage RenderPwgRaster(const QString &file)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    QProcess filter;
    filter.setStandardOutputFile(pdf);
    filter.start(QStringLiteral("/usr/lib/cups/filter/rastertopdf"),
                 {QStringLiteral("1"), QStringLiteral("pupil"), QStringLiteral("Pickwell"),
                  QStringLiteral("1"), QString(), file});
    if (!filter.waitForFinished(60000) || filter.exitCode() != 0) {
        qWarning() << "rastertopdf" << filter.readAllStandardError().right(2000);
        return {};
    }
    return RenderPage(pdf, Dpi);
}

bool Red(QRgb p)
{
    return qRed(p) > 200 && qGreen(p) < 90 && qBlue(p) < 90;
}

bool Green(QRgb p)
{
    return qGreen(p) > 200 && qRed(p) < 90 && qBlue(p) < 90;
}

bool Ink(QRgb p)
{
    return qGray(p) < 96;
}

// What a glance at the print-out shows: the pictures in their colours, and at the sheet's left
// edge, where the word columns do not reach, the title in dark ink above the pictures and the
// name below them.
QString LooksPrinted(const QImage &page)
{
    if (page.isNull())
        return QStringLiteral("the page could not be rendered");
    const int left = page.width() / 6;
    int red = 0;
    int green = 0;
    int firstColour = page.height();
    int lastColour = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < left; ++x) {
            const QRgb p = page.pixel(x, y);
            red += Red(p);
            green += Green(p);
            if (Red(p) || Green(p)) {
                firstColour = std::min(firstColour, y);
                lastColour = y;
            }
        }
    if (red < 200 || green < 50)
        return QStringLiteral("the pictures are not in colour: %1 red and %2 green pixels")
            .arg(red)
            .arg(green);
    int title = 0;
    int name = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < left; ++x) {
            if (!Ink(page.pixel(x, y)))
                continue;
            if (y < firstColour)
                ++title;
            else if (y > lastColour)
                ++name;
        }
    if (title < 100 || name < 100)
        return QStringLiteral("the words are missing: %1 dark pixels above the pictures, %2 below")
            .arg(title)
            .arg(name);
    return {};
}

// Which rows of a PCL laser's page carry ink, read back from the driver's raster graphics: the
// rows it sends and the blank rows it skips. Empty, with the reason, where the driver sends its
// rows in a form this does not read.
std::vector<bool> PclInkRows(const QByteArray &pcl, QString *problem)
{
    std::vector<bool> rows;
    int compression = 0;
    for (qsizetype at = 0; (at = pcl.indexOf("\x1b*b", at)) >= 0;) {
        qsizetype end = at + 3;
        while (end < pcl.size() && std::isdigit(static_cast<unsigned char>(pcl[end])))
            ++end;
        if (end == pcl.size())
            break;
        const int value = pcl.mid(at + 3, end - at - 3).toInt();
        at = end + 1;
        switch (pcl[end]) {
        case 'M':
            compression = value;
            break;
        case 'Y':
            rows.insert(rows.end(), std::size_t(value), false);
            break;
        case 'W': {
            if (compression != 0) {
                *problem = QStringLiteral("the rows are sent in compression %1").arg(compression);
                return {};
            }
            const QByteArray row = pcl.mid(at, value);
            rows.push_back(std::any_of(row.begin(), row.end(), [](char b) { return b != 0; }));
            // Skipped whole: the row's bytes may look like commands.
            at += value;
            break;
        }
        case 'V':
            *problem = QStringLiteral("the rows are sent in colour planes");
            return {};
        default:
            break;
        }
    }
    if (rows.empty())
        *problem = QStringLiteral("the page holds no raster graphics");
    return rows;
}

} // namespace

class TstPrintDrivers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void printsThroughTheDriver_data();
    void printsThroughTheDriver();
};

void TstPrintDrivers::initTestCase()
{
    QVERIFY2(QFile::exists(QStringLiteral("/usr/sbin/cupsd")),
             "cupsd is missing: install cups-daemon and cups-client (./test does)");
    QVERIFY(FixtureDoes({QStringLiteral("start"), ServerDir()}));
}

void TstPrintDrivers::cleanupTestCase()
{
    QVERIFY(FixtureDoes({QStringLiteral("stop"), ServerDir()}));
}

void TstPrintDrivers::printsThroughTheDriver_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("language");

    QTest::newRow("Generic PostScript Printer") << "generic-ps"
                                                << "drv:///sample.drv/generic.ppd"
                                                << "PostScript";
    QTest::newRow("Generic IPP Everywhere raster printer") << "generic-raster"
                                                           << "drv:///cupsfilters.drv/pwgrast.ppd"
                                                           << "PWG raster";
    QTest::newRow("Generic PCL Laser Printer") << "generic-pcl"
                                               << "drv:///sample.drv/generpcl.ppd"
                                               << "PCL";
}

void TstPrintDrivers::printsThroughTheDriver()
{
    QFETCH(QString, queue);
    QFETCH(QString, model);
    QFETCH(QString, language);

    // The drivers come with the packages the tests install, so a missing one is a broken set-up,
    // never a reason to skip.
    QString models;
    Cups(QStringLiteral("lpinfo"), {QStringLiteral("-m")}, &models);
    QVERIFY2(models.contains(model + QLatin1Char(' ')),
             qPrintable(QStringLiteral("the print system offers no driver %1; scripts/deps.sh "
                                       "test installs it (cups, cups-filters)")
                            .arg(model)));
    MakeOutFolder(queue);
    QString said;
    QVERIFY2(
        Cups(QStringLiteral("lpadmin"),
             {QStringLiteral("-p"), queue, QStringLiteral("-E"), QStringLiteral("-v"),
              QStringLiteral("pickwell-copy:") + OutFolder(queue), QStringLiteral("-m"), model},
             &said) == 0,
        qPrintable(QStringLiteral("no queue could be made from %1: %2").arg(model, said)));
    QCOMPARE(Cups(QStringLiteral("lpadmin"), {QStringLiteral("-d"), queue}), 0);

    TestSheet sheet;
    FormMain &form = *sheet.form;
    const QStringList &messages = sheet.notices->messages;
    QVERIFY(ShowActive(form));
    WorkTwoRows(sheet);
    const int completed = CompletedJobs();

    QTest::keyClick(&form, Qt::Key_P, Qt::AltModifier);

    const QString job = WaitForJob(queue, completed, 0, JobWaitMs);
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
    QVERIFY2(
        !job.isEmpty(),
        qPrintable(QStringLiteral("the queue received no job; the server says:\n") + ServerLog()));
    const QStringList errors = JobErrors(job);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
    QFile file(job);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();

    if (language == QLatin1String("PostScript")) {
        // The words are checked as ink, as for the raster: the PostScript the filter makes
        // keeps the glyphs of the fonts the program embeds, but not the letters they stand for,
        // so no tool reads the text back.
        QVERIFY2(data.startsWith("%!PS"), data.left(64).toHex().constData());
        const QString looks = LooksPrinted(RenderPostScript(job));
        QVERIFY2(looks.isEmpty(), qPrintable(looks));
    } else if (language == QLatin1String("PWG raster")) {
        // The words are pixels here.
        QVERIFY2(data.startsWith("RaS2PwgRaster"), data.left(64).toHex().constData());
        const QString looks = LooksPrinted(RenderPwgRaster(job));
        QVERIFY2(looks.isEmpty(), qPrintable(looks));
    } else {
        // A black-and-white laser: the pictures come out as grey dots, so there is no colour
        // to look for; the page must hold the whole sheet, from the title down to the name.
        QVERIFY2(data.startsWith("\x1b"
                                 "E") ||
                     data.contains("\x1b%-12345X"),
                 data.left(64).toHex().constData());
        QString problem;
        const std::vector<bool> rows = PclInkRows(data, &problem);
        QVERIFY2(!rows.empty(), qPrintable(problem));
        const auto first = std::find(rows.begin(), rows.end(), true);
        const auto last = std::find(rows.rbegin(), rows.rend(), true);
        const int inkRows = int(std::count(rows.begin(), rows.end(), true));
        const int inkHeight = first == rows.end() ? 0 : int(last.base() - first);
        static const QRegularExpression resolution(QStringLiteral("\\x1b\\*t([0-9]+)R"));
        const int dpi = resolution.match(QString::fromLatin1(data.left(512))).captured(1).toInt();
        QVERIFY2(dpi > 0, data.left(64).toHex().constData());
        // The sheet, title to name, is over 4 inches tall.
        QVERIFY2(inkRows > dpi && inkHeight > 3 * dpi,
                 qPrintable(QStringLiteral("%1 rows of ink over %2 rows at %3 dpi")
                                .arg(inkRows)
                                .arg(inkHeight)
                                .arg(dpi)));
    }
    QCOMPARE(messages, QStringList());
}

int main(int argc, char *argv[])
{
    return RunWithServer<TstPrintDrivers>("pickwell-drivers", argc, argv);
}

#include "tst_printDrivers.moc"
