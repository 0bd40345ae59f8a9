#include "window/printSheet.h"

#include "window/formMain.h"
#include "window/printer.h"
#include "window/sheet.h"

#include <QPrinter>

void PrintSheet(FormMain &form, PrinterService &printer)
{
    const QFont &font = form.lblRandomShape[0]->font();
    printer.FontBold(true);
    printer.FontUnderline(true);
    printer.FontSize(static_cast<float>(PointSize(font)));
    printer.Font(font);
    printer.PrintLine({form.windowTitle()});
    printer.FontBold(false);
    printer.PrintLine(
        {QString(), QStringLiteral("Shape"), QStringLiteral("Colour"), QStringLiteral("Size")});
    printer.FontUnderline(false);
    printer.PrintLine({});

    // Each picture stands level with its row's words: two lines of about 409 twips per row.
    for (int i = 0; i < RowCount; ++i) {
        const PictureBox &slot = *form.picRandom[i];
        printer.PaintPicture(slot.SurfaceImage(), static_cast<float>(slot.OuterWidth()),
                             ((i + 1.5) * slot.OuterHeight()) * 1.03);
        printer.PrintLine({QString(), form.lblRandomShape[i]->text(),
                           form.lblRandomColour[i]->text(), form.lblRandomSize[i]->text()});
        printer.PrintLine({});
    }

    printer.PrintLine({QStringLiteral("Name:  ") + form.txtName->text()});
    printer.EndDoc();
}

void PrintFromMenu(FormMain &form)
{
    QString problem;
    const std::unique_ptr<QPrinter> printer = form.openPrinter(problem);
    if (!printer) {
        form.showMessage(problem);
        return;
    }
    PagePrinter page(*printer);
    PrintSheet(form, page);
    // What the spooler does with the job afterwards is not reported back, so success says
    // nothing.
    if (!page.Succeeded()) {
        const QString where =
            printer->printerName().isEmpty() ? printer->outputFileName() : printer->printerName();
        form.showMessage(FormMain::tr("The worksheet was not printed: the printer \"%1\" could "
                                      "not take the job. Check the printer, then print again.")
                             .arg(where));
    }
}
