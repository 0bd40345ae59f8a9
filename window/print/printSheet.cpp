// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/print/printSheet.h"

#include "window/activity/showSheet.h"
#include "window/layout/faces.h"
#include "window/layout/sansFont.h"
#include "window/print/pageScript.h"
#include "window/print/printer.h"

#include <QCoreApplication>

namespace {

// The title's size: the layout's for the words.
constexpr float TitlePoints = 18;

} // namespace

void PrintSheet(const FormElements &form, const SheetState &state, PrinterService &printer)
{
    // The title in one face whatever the language; the rest in the face of the sheet's slots, the
    // narrow cut where the language's words need it. Always at the layout's size, though the
    // window may set a language's words smaller to fit their slots: the pictures stand at the
    // pitch of two lines at that size, and the print zones are wide enough for any word that
    // fits a slot.
    const QFont &font = form.lblRandomShape[0]->font();
    // A sheet read from the right is printed from the right.
    if (form.formMain->layoutDirection() == Qt::RightToLeft)
        printer.Direction(Qt::RightToLeft);
    printer.FontBold(true);
    printer.FontUnderline(true);
    printer.FontSize(TitlePoints);
    printer.Font(SansFont(TitlePoints));
    printer.PrintLine({form.formMain->windowTitle()});
    printer.FontSize(static_cast<float>(WordPoints));
    printer.Font(font);
    printer.FontBold(false);
    // The headings and the name's label as the window shows them, in the pupil's language.
    printer.PrintLine(
        {QString(), form.lblMisc[0]->text(), form.lblMisc[1]->text(), form.lblMisc[2]->text()});
    printer.FontUnderline(false);
    printer.PrintLine({});

    // Each picture stands level with its row's words: two lines of about 409 twips per row.
    for (int i = 0; i < RowCount; ++i) {
        const PictureBox &slot = *form.picRandom[i];
        printer.PaintPicture(slot.SurfaceImage(), static_cast<float>(slot.OuterWidth()),
                             ((i + 1.5) * slot.OuterHeight()) * 1.03);
        printer.PrintLine({QString(), ShownWritten(state, std::int16_t(i), SlotColumn::Shape),
                           ShownWritten(state, std::int16_t(i), SlotColumn::Colour),
                           ShownWritten(state, std::int16_t(i), SlotColumn::Size)});
        printer.PrintLine({});
    }

    // The name is a paragraph of its own within the line, read in the direction of its first
    // letter, as the name box shows it: a Latin name in a sheet read from the right, or the
    // other way round, keeps the order it was typed in.
    const QChar firstStrongIsolate(0x2068);
    const QChar popDirectionalIsolate(0x2069);
    printer.PrintLine({form.Label1->text() + QStringLiteral("  ") + firstStrongIsolate +
                       form.txtName->text() + popDirectionalIsolate});
    printer.EndDoc();
}

void PrintFromMenu(const FormElements &form, const SheetState &state, PrintJob &job,
                   Notices &notices)
{
    // The page is the sheet as it stands now; the job lays it out on the printer's paper once
    // the print system has said what that is.
    PageScript page;
    PrintSheet(form, state, page);
    // The window is told on its own thread; success shows nothing, and is said to a screen
    // reader's user, who cannot see the page come out.
    auto done = [&notices](const QString &problem) {
        if (problem.isEmpty())
            notices.Announce(
                //: Said by a screen reader once Print has handed the page to the print system.
                QCoreApplication::translate("PrintSheet", "The worksheet went to the printer."));
        else
            notices.Tell(problem);
    };
    if (!job.Start(std::move(page), std::move(done)))
        //: A message: Print pressed again while the page before is still on its way.
        notices.Tell(QCoreApplication::translate("PrintSheet",
                                                 "Pickwell is still sending the previous worksheet "
                                                 "to the printer. Wait a moment, then print "
                                                 "again."));
}
