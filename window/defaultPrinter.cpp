#include "window/defaultPrinter.h"

#include "window/formMain.h"

#include <QLibrary>

#include <cups/cups.h>

namespace {

// The CUPS client library, loaded at the first Print rather than at start-up: it brings a dozen
// libraries of its own (TLS, Kerberos, service discovery) that a pupil who never prints need not
// wait for. Qt loads the same library when it prints.
struct CupsClient
{
    decltype(&::cupsServer) server = nullptr;
    decltype(&::ippPort) port = nullptr;
    decltype(&::cupsEncryption) encryption = nullptr;
    decltype(&::httpConnect2) connect = nullptr;
    decltype(&::httpClose) close = nullptr;
    decltype(&::cupsGetNamedDest) namedDest = nullptr;
    decltype(&::cupsGetDests2) dests = nullptr;
    decltype(&::cupsGetOption) option = nullptr;
    decltype(&::cupsFreeDests) freeDests = nullptr;

    bool Loaded() const
    {
        return server && port && encryption && connect && close && namedDest && dests && option &&
               freeDests;
    }
};

const CupsClient &Cups()
{
    static const CupsClient client = [] {
        CupsClient c;
        QLibrary library(QStringLiteral("cups"), 2);
        if (!library.load())
            return c;
        auto resolve = [&library](auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                library.resolve(name));
        };
        resolve(c.server, "cupsServer");
        resolve(c.port, "ippPort");
        resolve(c.encryption, "cupsEncryption");
        resolve(c.connect, "httpConnect2");
        resolve(c.close, "httpClose");
        resolve(c.namedDest, "cupsGetNamedDest");
        resolve(c.dests, "cupsGetDests2");
        resolve(c.option, "cupsGetOption");
        resolve(c.freeDests, "cupsFreeDests");
        return c;
    }();
    return client;
}

constexpr int ConnectTimeoutMs = 5000;
constexpr const char *StateStopped = "5"; // IPP printer-state "stopped"

// The print system's own view of the default printer. Qt cannot be asked: with no default it
// quietly takes the first printer it finds, and with none at all it writes a nameless PDF file;
// nor does it know whether a queue accepts jobs.
QString DefaultPrinterName(QString &problem)
{
    const CupsClient &cups = Cups();
    http_t *http = cups.Loaded() ? cups.connect(cups.server(), cups.port(), nullptr, AF_UNSPEC,
                                                cups.encryption(), 1, ConnectTimeoutMs, nullptr)
                                 : nullptr;
    if (!http) {
        problem = FormMain::tr("The worksheet was not printed: Pickwell cannot reach the print "
                               "system on this computer. Check that printing (CUPS) is running, "
                               "then print again.");
        return {};
    }

    QString name;
    if (cups_dest_t *dest = cups.namedDest(http, nullptr, nullptr)) {
        name = QString::fromUtf8(dest->name);
        if (dest->instance)
            name += QLatin1Char('/') + QString::fromUtf8(dest->instance);
        const char *accepting =
            cups.option("printer-is-accepting-jobs", dest->num_options, dest->options);
        const char *state = cups.option("printer-state", dest->num_options, dest->options);
        if (accepting && qstrcmp(accepting, "true") != 0) {
            problem = FormMain::tr("The worksheet was not printed: the printer \"%1\" is not "
                                   "accepting jobs. Let it accept jobs again, then print again.")
                          .arg(name);
        } else if (state && qstrcmp(state, StateStopped) == 0) {
            problem = FormMain::tr("The worksheet was not printed: the printer \"%1\" is stopped. "
                                   "Start it again, then print again.")
                          .arg(name);
        }
        cups.freeDests(1, dest);
    } else {
        cups_dest_t *dests = nullptr;
        const int count = cups.dests(http, &dests);
        cups.freeDests(count, dests);
        problem = count == 0
                      ? FormMain::tr("The worksheet was not printed: no printer is installed. "
                                     "Add a printer, then print again.")
                      : FormMain::tr("The worksheet was not printed: no printer is chosen as the "
                                     "default printer. Choose one, then print again.");
    }
    cups.close(http);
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
