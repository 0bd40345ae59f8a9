// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/support/elementsByName.h"
#include "tests/support/scriptedRandom.h"
#include "tests/support/wordIndex.h"
#include "window/activity/sheet.h"
#include "window/formMain.h"
#include "window/layout/sansFont.h"
#include "window/layout/words.h"
#include "window/print/cupsPrintJob.h"
#include "window/speech/workerVoice.h"

#include <QApplication>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The print job's deadline in the tests: short enough that a test of a server that never answers
// takes little time.
inline constexpr std::chrono::milliseconds TestPrintDeadline{2000};

// The program's own print job, with the print worker as built.
inline std::unique_ptr<CupsPrintJob>
BuiltPrintJob(CupsPrintJob::Hooks hooks = {},
              std::chrono::milliseconds deadline = TestPrintDeadline)
{
    return std::make_unique<CupsPrintJob>(std::move(hooks), deadline,
                                          QStringLiteral(PICKWELL_PRINT_WORKER));
}

// The program's own voice, with the speech worker as built.
inline std::unique_ptr<WorkerVoice> BuiltVoice()
{
    return std::make_unique<WorkerVoice>(QLocale().name(), QStringLiteral(PICKWELL_SPEAK_WORKER));
}

// A window with a scripted random source, as the tests use it.
// Keeps what the window tells the user, instead of showing it.
class RecordingNotices final : public Notices
{
public:
    void Tell(const QString &message) override
    {
        messages << message;
        if (onTell)
            onTell(message);
    }

    void Announce(const QString &news) override { confirmations << news; }

    QStringList messages;
    QStringList confirmations;
    std::function<void(const QString &)> onTell;
};

struct TestSheet
{
    // Without a print job of the test's own, the program's own prints. The words are not
    // spoken unless the test gives a voice.
    explicit TestSheet(std::unique_ptr<PrintJob> job = nullptr,
                       std::unique_ptr<Voice> voice = std::make_unique<SilentVoice>())
    {
        auto source = std::make_unique<ScriptedRandom>();
        random = source.get();
        if (!job)
            job = BuiltPrintJob();
        printJob = job.get();
        auto told = std::make_unique<RecordingNotices>();
        notices = told.get();
        form = std::make_unique<FormMain>(std::move(source), std::move(job), std::move(told),
                                          std::move(voice));
    }

    ScriptedRandom *random = nullptr;
    PrintJob *printJob = nullptr;
    RecordingNotices *notices = nullptr;
    std::unique_ptr<FormMain> form;
};

struct Slot
{
    std::int16_t row;
    SlotColumn column;
    bool operator==(const Slot &) const = default;
};

inline char *toString(const Slot &slot)
{
    static const char *names[] = {"Picture", "Shape", "Colour", "Size"};
    return QTest::toString(
        QStringLiteral("(%1, %2)").arg(slot.row).arg(QLatin1String(names[int(slot.column)])));
}

inline const std::array<Marker, 6> &Markers(const QWidget &form, SlotColumn column)
{
    return Ui(form).ColumnOf(column).markers;
}

inline GroupFrame *GroupOf(const QWidget &form, SlotColumn column)
{
    return Ui(form).ColumnOf(column).group;
}

inline std::vector<Slot> VisibleMarkers(const QWidget &form)
{
    std::vector<Slot> shown;
    for (SlotColumn column : AllColumns)
        for (std::int16_t row = 0; row < RowCount; ++row)
            if (Markers(form, column)[row].Visible())
                shown.push_back({row, column});
    return shown;
}

inline std::vector<SlotColumn> EnabledGroups(const QWidget &form)
{
    std::vector<SlotColumn> enabled;
    for (SlotColumn column : AllColumns)
        if (GroupOf(form, column)->isEnabled())
            enabled.push_back(column);
    return enabled;
}

// The focus as the pupil sees it: the one visible marker, which must agree with the one enabled
// group and with CurrentRow. Fails the running test otherwise.
inline std::optional<Slot> Focus(const FormMain &form)
{
    const auto shown = VisibleMarkers(form);
    const auto enabled = EnabledGroups(form);
    if (shown.size() != 1 || enabled.size() != 1 || enabled[0] != shown[0].column ||
        form.State().CurrentRow != shown[0].row || !Ui(form).frmSentences->isEnabled())
        return std::nullopt;
    return shown[0];
}

// The element whose mouse-down selects a slot.
inline QWidget *SlotWidget(const QWidget &form, Slot slot)
{
    return Ui(form).SlotAt(slot.row, slot.column);
}

// Everything about the sheet that an operation could change, to compare before and after.
struct SheetSnapshot
{
    QStringList captions;
    std::vector<Slot> markers;
    std::vector<SlotColumn> enabledGroups;
    std::int16_t currentRow;
    std::array<std::int16_t, 6> shapeAnswers;
    std::array<std::int16_t, 6> colourAnswers;
    std::array<std::int16_t, 6> sizeAnswers;
    std::vector<QImage> pictures;
    QString name;
    bool operator==(const SheetSnapshot &) const = default;
};

// The sheet of a window, or of a test's own elements (OwnWorksheet), with what it knows.
inline SheetSnapshot Snapshot(const QWidget &form, const SheetState &state)
{
    SheetSnapshot s{{},
                    VisibleMarkers(form),
                    EnabledGroups(form),
                    state.CurrentRow,
                    state.ShapeAnswer,
                    state.ColourAnswer,
                    state.SizeAnswer,
                    {},
                    Ui(form).txtName->text()};
    for (int r = 0; r < 6; ++r) {
        s.captions << Ui(form).lblRandomShape[r]->text() << Ui(form).lblRandomColour[r]->text()
                   << Ui(form).lblRandomSize[r]->text();
        s.pictures.push_back(Ui(form).picRandom[r]->SurfaceImage());
    }
    for (const PictureBox *source : Ui(form).picImage)
        s.pictures.push_back(source->SurfaceImage());
    return s;
}

inline SheetSnapshot Snapshot(const FormMain &form)
{
    return Snapshot(form, form.State());
}

// Every row worked as a pupil works it: each source picture chosen once, in turn (both sizes and
// all four colours drawn), and the row's right words clicked.
inline void WorkEveryRow(FormMain &form, ScriptedRandom &random)
{
    const FormElements &ui = Ui(form);
    for (std::int16_t row = 0; row < RowCount; ++row) {
        random.ScriptChoice(row % 2 == 1, row % 4);
        QTest::mouseClick(ui.picImage[row], Qt::LeftButton);
        const SheetState &state = form.State();
        QTest::mouseClick(ui.lblShape[std::size_t(state.ShapeAnswer[row])], Qt::LeftButton);
        QTest::mouseClick(ui.lblColour[std::size_t(state.ColourAnswer[row])], Qt::LeftButton);
        QTest::mouseClick(ui.lblSize[std::size_t(state.SizeAnswer[row])], Qt::LeftButton);
    }
}

// Shows the window and makes it the active one, as it is when a pupil works in it, so that its
// access keys work and the keyboard focus is where it would be.
inline bool ShowActive(FormMain &form)
{
    form.show();
    QApplication::setActiveWindow(&form);
    return QTest::qWaitForWindowActive(&form);
}

// Clicks the element the way a pupil does: press and release of the primary button.
inline void Click(QWidget *widget, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(widget, button, {}, QPoint(widget->width() / 2, widget->height() / 2));
}
