// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/formMain.h"

#include "window/access/keyboardFocus.h"
#include "window/access/menuKeys.h"
#include "window/activity/checkWord.h"
#include "window/activity/choosePicture.h"
#include "window/activity/sheet.h"
#include "window/activity/showSheet.h"
#include "window/formLayout.h"
#include "window/layout/faces.h"
#include "window/layout/twips.h"
#include "window/layout/words.h"
#include "window/print/cupsPrintJob.h"
#include "window/print/printSheet.h"
#include "window/speech/spokenNotices.h"
#include "window/speech/spokenSheet.h"
#include "window/speech/workerVoice.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

namespace {

// Light colours of the window's own, the same on every desktop: grey window, white boxes, black
// text, grey text where a group takes no clicks. (The toolkit's styles follow the desktop's
// theme into the dark, so they cannot be asked for a light palette.)
QPalette LightPalette()
{
    const QColor window(239, 239, 239);
    const QColor dark = window.darker(150);
    QPalette palette(Qt::black, window, window.lighter(150), dark, window.darker(130), Qt::black,
                     Qt::white, Qt::white, window);
    palette.setColor(QPalette::Midlight, window.darker(130).lighter(110));
    palette.setColor(QPalette::Shadow, dark.darker(135));
    // The keyboard focus is shown in the highlight: a blue dark enough to stand at 3 : 1 and more
    // against the window, the white boxes, every shade of a box's sunken border and a focused
    // word's tint.
    palette.setColor(QPalette::Highlight, QColor(0, 40, 90));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    palette.setColor(QPalette::Link, QColor(48, 140, 198));
    const QColor disabledText(190, 190, 190);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    return palette;
}

} // namespace

FormMain::FormMain(std::unique_ptr<RandomSource> random, std::unique_ptr<PrintJob> printJob,
                   std::unique_ptr<Notices> notices, std::unique_ptr<Voice> voice,
                   const QScreen *fitInto, QWidget *parent)
    : QMainWindow(parent), m_place(*this),
      m_random(random ? std::move(random) : std::make_unique<ClockRandom>()),
      m_printJob(printJob ? std::move(printJob) : std::make_unique<CupsPrintJob>()),
      m_notices(notices ? std::move(notices) : std::make_unique<MessageBoxNotices>(*this)),
      m_voice(voice ? std::move(voice) : std::make_unique<WorkerVoice>(QLocale().name()))
{
    BuildLayout(fitInto);
    WireEvents();
    WireVoice();
    StartSheet(m_sheet, *m_random);
}

FormMain::~FormMain()
{
    // The print job first: it tells its outcome through the notices, and ends its worker
    // without a word once it goes.
    m_printJob.reset();
}

void FormMain::BuildLayout(const QScreen *fitInto)
{
    setWindowTitle(QStringLiteral("Pickwell"));
    // A plain top-level window with only a close button. It stays in the task bar and in the
    // window switcher: most window managers keep a window that skips the task bar out of the
    // switcher too, and a covered window could then not be found again. A utility window is
    // worse still: window managers neither focus nor raise it.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The window keeps its own light colours whatever the desktop's theme: the words and
    // captions are black, which only reads on a light window.
    setPalette(LightPalette());

    const LayoutScale scale = MakeElements(*this, m_sheet.ui, fitInto);

    // The size is fixed before the place is set: a window whose size is still open is placed by
    // its inside, one whose size is settled by its frame, which is what the place means.
    //
    // A Wayland compositor may tell the window to take the whole screen (when it is maximised)
    // and ends the program if it does not: there the window only has a least size, and is put
    // back to it as soon as it is its own again (see WindowPlace). Elsewhere the size is fixed.
    layout()->setSizeConstraint(QGuiApplication::platformName() == QLatin1String("wayland")
                                    ? QLayout::SetMinimumSize
                                    : QLayout::SetFixedSize);
    layout()->activate();
    // The layout's place, 690 by 2145 twips from the screen's top left.
    m_place.Keep(QPoint(scale.Px(690), scale.Px(2145)));
}

void FormMain::WireEvents()
{
    FormElements &ui = m_sheet.ui;
    connect(ui.menuNew, &QAction::triggered, this, [this] {
        // A pupil at the keyboard, in a group that takes no clicks once the sheet is new, goes on
        // from the first source picture.
        QWidget *focused = QApplication::focusWidget();
        NewSheet(m_sheet);
        if (focused && !focused->isEnabled())
            FocusFollowsTheStep(m_sheet.ui, *focused);
        //: Said by a screen reader once New has cleared the sheet.
        m_notices->Announce(tr("A new worksheet. Choose a picture for row 1."));
    });
    connect(ui.menuPrint, &QAction::triggered, this,
            [this] { PrintFromMenu(m_sheet.ui, m_sheet.state, *m_printJob, *m_notices); });
    connect(ui.menuEnd, &QAction::triggered, this, [this] {
        // The window is on the accessibility bus wherever the desktop has one: only a screen
        // reader, which reads what it is told from the window, has the window stay a moment,
        // long enough for that, and no longer than an end ever takes.
        if (!m_screenReader.Running()) {
            EndProgram(*this);
            return;
        }
        //: Said by a screen reader as End closes the program.
        m_notices->Announce(tr("Pickwell ends."));
        constexpr int HeardMs = 300;
        QTimer::singleShot(HeardMs, this, [this] { EndProgram(*this); });
    });

    // Key events that the focus widget does not take come on up to the window.
    m_menuKeys = new MenuKeys(
        *menuBar(), *ui.txtName,
        {{ui.menuNew, Qt::Key_N}, {ui.menuPrint, Qt::Key_P}, {ui.menuEnd, Qt::Key_E}}, this);

    // A step taken without the mouse takes the focus on to the group that waits next.
    for (PictureBox *box : ui.picImage)
        connect(box, &PictureBox::pressed, this, [this, box](std::int16_t i, bool withTheMouse) {
            ChoosePicture(m_sheet, *m_random, i);
            if (!withTheMouse)
                FocusFollowsTheStep(m_sheet.ui, *box);
        });
    for (SlotColumn column : AllColumns) {
        const FormElements::Column parts = ui.ColumnOf(column);
        for (WordButton *word : parts.words)
            connect(word, &WordButton::chosen, this,
                    [this, column, word](std::int16_t i, bool withTheMouse) {
                        const SheetState &state = m_sheet.state;
                        const bool wasDone = state.Done();
                        const std::int16_t row = state.CurrentRow;
                        CheckWord(m_sheet, column, i);
                        // A right word is written and moves the focus on; a wrong one changes
                        // nothing.
                        const bool written =
                            state.CurrentRow != row || state.CurrentColumn != column;
                        // A row is done as its size word, the last the activity asks for, is
                        // written and its words are those of its picture; a word written again
                        // into a row already done says only itself.
                        const bool rowDone =
                            written && column == SlotColumn::Size && state.RowRight(row);
                        if (written && Speaks())
                            SayWritten(row, column, rowDone);
                        // A pupil who cannot see the sheet hears the row read back once it is
                        // done, that the sheet is full and what a further picture does: before
                        // the focus moves on to what waits next, which a screen reader then
                        // says.
                        QStringList news;
                        if (rowDone && m_screenReader.Running())
                            //: Said by a screen reader once a row is done: row %1 (counted from
                            //: 1) and what it holds, %2 ("big red pyramid").
                            news << tr("row %1: %2")
                                        .arg(QString::number(row + 1), PictureSentence(state, row));
                        if (!wasDone && state.Done())
                            //: Said by a screen reader once the last empty slot of the sheet is
                            //: filled. A picture chosen then goes into row 1 again.
                            news << tr("The worksheet is done. Print it, or choose a picture to "
                                       "start again at row 1.");
                        if (!news.isEmpty())
                            m_notices->Announce(news.join(QLatin1Char(' ')));
                        if (!withTheMouse)
                            FocusFollowsTheStep(m_sheet.ui, *word);
                    });
        for (std::int16_t row = 0; row < RowCount; ++row) {
            auto select = [this, row, column] { SelectSlot(m_sheet, row, column); };
            if (parts.wordSlots) {
                connect((*parts.wordSlots)[row], &SlotLabel::pressed, this, select);
                continue;
            }
            PictureBox *slot = ui.picRandom[row];
            connect(slot, &PictureBox::pressed, this,
                    [this, select, slot](std::int16_t, bool withTheMouse) {
                        select();
                        // A screen reader tells a selection made with Space, and only with Space:
                        // one made with Return, or by the screen reader's own press, is told
                        // here, as every selection from the keys is.
                        if (!withTheMouse)
                            m_notices->Announce(
                                //: Said by a screen reader once a slot of the sheet is selected
                                //: from the keyboard: %1 is the slot's name ("row 2 picture").
                                tr("%1 selected").arg(slot->accessibleName()));
                    });
        }
    }
}

void FormMain::WireVoice()
{
    //: The menu of the voice that speaks the sheet's words; & marks its access key, which the
    //: menu commands New, Print and End must not use.
    m_voiceMenu = menuBar()->addMenu(tr("&Voice"));
    m_voiceMenu->setObjectName(QStringLiteral("menuVoice"));
    m_voiceMenu->setAccessibleName(m_voiceMenu->menuAction()->iconText());
    //: In the Voice menu, checked while the words are spoken aloud as the pupil presses them,
    //: moves to them or rests the pointer on them. Not kept: the next start speaks again.
    m_speakWords = m_voiceMenu->addAction(tr("&Speak the words"));
    m_speakWords->setObjectName(QStringLiteral("menuSpeakWords"));
    m_speakWords->setCheckable(true);
    // A classroom without headphones starts it silent: the desktop entry's action, or an
    // administrator for every machine, sets this. The pupil may still turn the voice on.
    m_voiceWanted =
        qEnvironmentVariable("PICKWELL_VOICE").compare(QLatin1String("off"), Qt::CaseInsensitive) !=
        0;
    m_speakWords->setChecked(m_voiceWanted);
    connect(m_speakWords, &QAction::triggered, this, [this](bool on) { m_voiceWanted = on; });
    // Where no voice of the language can speak, the window is as it would be without one.
    m_voiceMenu->menuAction()->setVisible(false);
    m_menuKeys->Watch(*m_voiceMenu);
    connect(m_voice.get(), &Voice::ready, this, [this] {
        m_voiceAvailable = true;
        m_voiceMenu->menuAction()->setVisible(true);
        m_speakWords->setEnabled(true);
        m_speakWords->setChecked(m_voiceWanted);
    });
    // The speech service gone or hanging: the menu shows the voice off until it speaks again,
    // rather than a voice that says nothing.
    connect(m_voice.get(), &Voice::lost, this, [this] {
        m_voiceAvailable = false;
        m_speakWords->setChecked(false);
        m_speakWords->setEnabled(false);
    });

    // A message, and what a screen reader would be told in passing, are said too.
    m_notices = std::make_unique<SpokenNotices>(std::move(m_notices), *m_voice,
                                                [this] { return Speaks(); });

    const FormElements &ui = m_sheet.ui;
    for (SlotColumn column : AllColumns) {
        const FormElements::Column parts = ui.ColumnOf(column);
        for (std::size_t i = 0; i < parts.words.size(); ++i)
            connect(parts.words[i], &WordButton::attended, this, [this, column, i] {
                if (Speaks())
                    m_voice->SayInPassing(SpokenOffered(m_sheet.state, column, i));
            });
    }
    // The picture chosen, as it now stands in its row ("big red pyramid"), after the step that
    // chose it.
    for (PictureBox *box : ui.picImage)
        connect(box, &PictureBox::pressed, this, [this] {
            const SheetState &state = m_sheet.state;
            if (Speaks() && state.CurrentColumn == SlotColumn::Shape)
                m_voice->Say(SpokenPicture(state, state.CurrentRow));
        });
    // "Name:", for a pupil who is to type their name there.
    m_nameRest.Watch(*ui.Label1);
    m_nameRest.Watch(*ui.txtName);
    connect(&m_nameRest, &RestWatch::attended, this, [this] {
        if (Speaks())
            m_voice->SayInPassing(NameCaption());
    });
    WireMenuVoice();
}

void FormMain::WireMenuVoice()
{
    // The pointer resting on an item of the menu bar, or on one of an open menu.
    m_nameRest.WatchItems(*menuBar());
    connect(&m_nameRest, &RestWatch::itemAttended, this, [this](QAction *item) {
        if (Speaks())
            m_voice->SayInPassing(item->iconText());
    });
    constexpr int RestMs = 500;
    m_menuRest.setSingleShot(true);
    m_menuRest.setInterval(RestMs);
    connect(&m_menuRest, &QTimer::timeout, this, [this] {
        if (m_restedItem && Speaks() && m_voiceMenu->activeAction() == m_restedItem)
            m_voice->SayInPassing(m_restedItem->iconText());
    });
    // The keys reaching an item of the menu bar or of a menu: said at once.
    connect(menuBar(), &QMenuBar::hovered, this,
            [this](QAction *item) { MenuItemReached(item, menuBar()); });
    connect(m_voiceMenu, &QMenu::hovered, this,
            [this](QAction *item) { MenuItemReached(item, m_voiceMenu); });
    // A menu that closes gives the focus back to where it was: that word is not said again.
}

void FormMain::MenuItemReached(QAction *item, QWidget *shownIn)
{
    m_menuRest.stop();
    m_restedItem = item;
    if (!item || !Speaks())
        return;
    const QRect place =
        shownIn == menuBar() ? menuBar()->actionGeometry(item) : m_voiceMenu->actionGeometry(item);
    // Reached by the keys, away from the pointer: said at once. The menu bar's items under the
    // pointer are said once it rests there (RestWatch).
    if (!place.contains(shownIn->mapFromGlobal(QCursor::pos()))) {
        m_voice->SayInPassing(item->iconText());
        return;
    }
    if (shownIn == m_voiceMenu)
        m_menuRest.start();
}

void FormMain::SayWritten(std::int16_t row, SlotColumn column, bool rowDone)
{
    // Only a word written into its slot is heard as it is pressed: a wrong word changes nothing
    // and makes no sound, so that the pupil simply tries again. The row, once its words are its
    // picture's, is heard whole, as the pupil would say it.
    m_voice->Say(SpokenWritten(m_sheet.state, row, column));
    if (rowDone)
        m_voice->SayAfter(SpokenRow(m_sheet.state, row));
}

bool FormMain::Speaks() const
{
    // Only a screen reader, which reads the words itself, silences the voice: a magnifier or an
    // on-screen keyboard turns the desktop's accessibility on too, and reads nothing aloud.
    return m_voiceWanted && m_voiceAvailable && !m_screenReader.Running();
}

void FormMain::closeEvent(QCloseEvent *event)
{
    // Closing the window is the end of the program, whichever way it is closed.
    event->accept();
    QCoreApplication::exit(0);
}

bool FormMain::event(QEvent *event)
{
    if ((event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
        m_menuKeys && m_menuKeys->Key(*static_cast<QKeyEvent *>(event)))
        return true;
    return QMainWindow::event(event);
}
