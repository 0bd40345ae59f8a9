// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/access/screenReader.h"
#include "window/activity/randomSource.h"
#include "window/activity/worksheet.h"
#include "window/layout/windowPlace.h"
#include "window/notices.h"
#include "window/print/printJob.h"
#include "window/speech/restWatch.h"
#include "window/speech/voice.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <memory>

class QScreen;
class MenuKeys;

// The program's one window. It owns its elements (through Qt's parent ownership), the sheet's
// state and the side effects the sheet has: where its random draws come from, where Print sends
// the sheet, how the user is told of a failure and the voice that speaks its words. Each is the
// program's own unless a test gives its own at construction.
class FormMain : public QMainWindow
{
    Q_OBJECT

public:
    // Fitted into a screen, the window is laid out at the scale at which it fits that screen
    // whole (as the program shows it); otherwise at the layout's own size.
    explicit FormMain(std::unique_ptr<RandomSource> random = nullptr,
                      std::unique_ptr<PrintJob> printJob = nullptr,
                      std::unique_ptr<Notices> notices = nullptr,
                      std::unique_ptr<Voice> voice = nullptr, const QScreen *fitInto = nullptr,
                      QWidget *parent = nullptr);
    ~FormMain() override;

    // What the sheet knows beyond what it shows (the focus row and the right words), to be read:
    // a test reaches the elements themselves by their names, as a pupil's tools do.
    const SheetState &State() const { return m_sheet.state; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void BuildLayout(const QScreen *fitInto);
    void WireEvents();
    void WireVoice();
    // The menu's items heard as the pointer rests on them or the keys reach them.
    void WireMenuVoice();
    // Whether the words are spoken: the pupil (or the teacher, as the program started) has not
    // turned the voice off, the voice can speak, and no screen reader speaks them already.
    bool Speaks() const;
    // Says the word just written into the slot of this row and column, and the row if that made
    // it done.
    void SayWritten(std::int16_t row, SlotColumn column, bool rowDone);
    // A menu item the pointer rests on, or the keys reach, in the menu bar or a menu.
    void MenuItemReached(QAction *item, QWidget *shownIn);

    // The menu bar from the keyboard.
    MenuKeys *m_menuKeys = nullptr;
    // The voice's menu, shown once the voice can speak; its item shows the voice off while the
    // speech service cannot speak.
    QMenu *m_voiceMenu = nullptr;
    QAction *m_speakWords = nullptr;
    bool m_voiceWanted = true;
    bool m_voiceAvailable = false;
    ScreenReader m_screenReader;
    // "Name:" and the menu bar's items under the resting pointer.
    RestWatch m_nameRest;
    QTimer m_menuRest;
    QPointer<QAction> m_restedItem;

    Worksheet m_sheet;
    WindowPlace m_place;
    std::unique_ptr<RandomSource> m_random;
    std::unique_ptr<PrintJob> m_printJob;
    std::unique_ptr<Notices> m_notices;
    std::unique_ptr<Voice> m_voice;
};
