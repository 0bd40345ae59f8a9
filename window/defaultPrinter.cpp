#include "window/defaultPrinter.h"

#include "window/formMain.h"

#include <cups/cups.h>

namespace {

constexpr int ConnectTimeoutMs = 5000;
constexpr const char *StateStopped = "5"; // IPP printer-state "stopped"

// The print system's own view of the default printer. Qt cannot be asked: with no default it
// quietly takes the first printer it finds, and with none at all it writes a nameless PDF file;
// nor does it know whether a queue accepts jobs.
QString DefaultPrinterName(QString &problem)
{
    http_t *http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                ConnectTimeoutMs, nullptr);
    if (!http) {
        problem = FormMain::tr("The worksheet was not printed: Pickwell cannot reach the print "
                               "system on this computer. Check that printing (CUPS) is running, "
                               "then print again.");
        return {};
    }

    QString name;
    if (cups_dest_t *dest = cupsGetNamedDest(http, nullptr, nullptr)) {
        name = QString::fromUtf8(dest->name);
        if (dest->instance)
            name += QLatin1Char('/') + QString::fromUtf8(dest->instance);
        const char *accepting =
            cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
        const char *state = cupsGetOption("printer-state", dest->num_options, dest->options);
        if (accepting && qstrcmp(accepting, "true") != 0) {
            problem = FormMain::tr("The worksheet was not printed: the printer \"%1\" is not "
                                   "accepting jobs. Let it accept jobs again, then print again.")
                          .arg(name);
        } else if (state && qstrcmp(state, StateStopped) == 0) {
            problem = FormMain::tr("The worksheet was not printed: the printer \"%1\" is stopped. "
                                   "Start it again, then print again.")
                          .arg(name);
        }
        cupsFreeDests(1, dest);
    } else {
        cups_dest_t *dests = nullptr;
        const int count = cupsGetDests2(http, &dests);
        cupsFreeDests(count, dests);
        problem = count == 0
                      ? FormMain::tr("The worksheet was not printed: no printer is installed. "
                                     "Add a printer, then print again.")
                      : FormMain::tr("The worksheet was not printed: no printer is chosen as the "
                                     "default printer. Choose one, then print again.");
        name.clear();
    }
    httpClose(http);
    return problem.isEmpty() ? name : QString();
}

} // namespace

std::unique_ptr<QPrinter> OpenDefaultPrinter(QString &problem)
{
    problem.clear();
    const QString name = DefaultPrinterName(problem);
    if (name.isEmpty())
        return nullptr;

    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPrinterName(name);
    if (!printer->isValid() || printer->outputFormat() != QPrinter::NativeFormat ||
        printer->printerName() != name) {
        problem = FormMain::tr("The worksheet was not printed: the printer \"%1\" cannot be "
                               "used just now. Try again in a moment.")
                      .arg(name);
        return nullptr;
    }
    // Queues without a driver default to greyscale, which would turn the pupil's red, green,
    // yellow and blue all grey.
    printer->setColorMode(QPrinter::Color);
    printer->setDocName(QStringLiteral("Pickwell"));
    return printer;
}
