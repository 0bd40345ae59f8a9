// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/activity/randomSource.h"
#include "window/activity/worksheet.h"
#include "window/layout/windowPlace.h"
#include "window/notices.h"
#include "window/print/printJob.h"
#include "window/speech/voice.h"

#include <QMainWindow>

#include <memory>

class MenuKeys;

// The program's one window. It owns its elements (through Qt's parent ownership), the sheet's
// state and the side effects the sheet has: where its random draws come from, where Print sends
// the sheet, how the user is told of a failure and the voice that speaks its words. Each is the
// program's own unless a test gives its own at construction.
class FormMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit FormMain(std::unique_ptr<RandomSource> random = nullptr,
                      std::unique_ptr<PrintJob> printJob = nullptr,
                      std::unique_ptr<Notices> notices = nullptr,
                      std::unique_ptr<Voice> voice = nullptr, QWidget *parent = nullptr);
    ~FormMain() override;

    // What the sheet knows beyond what it shows (the focus row and the right words), to be read:
    // a test reaches the elements themselves by their names, as a pupil's tools do.
    const SheetState &State() const { return m_sheet.state; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void BuildLayout();
    void WireEvents();
    void WireVoice();
    // Whether the words are spoken: the pupil has not turned the voice off, and no screen
    // reader speaks them already.
    bool Speaks() const;
    // Says the word just written into the slot of this row and column, and the row once done.
    void SayWritten(std::int16_t row, SlotColumn column);

    // The menu bar from the keyboard.
    MenuKeys *m_menuKeys = nullptr;
    // The voice's menu, shown once the voice can speak.
    QMenu *m_voiceMenu = nullptr;
    QAction *m_speakWords = nullptr;

    Worksheet m_sheet;
    WindowPlace m_place;
    std::unique_ptr<RandomSource> m_random;
    std::unique_ptr<PrintJob> m_printJob;
    std::unique_ptr<Notices> m_notices;
    std::unique_ptr<Voice> m_voice;
};
