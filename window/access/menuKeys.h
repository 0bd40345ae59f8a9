// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>

#include <initializer_list>
#include <vector>

class QAction;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QWidget;

// The menu bar from the keyboard, in any keyboard layout, and safe from a stray Alt.
//
// A lone Alt gives the menu bar the keyboard, as on every desktop, and the arrow keys move along
// it. A pupil who brushes Alt while typing a name goes on typing all the same: a key that types
// gives the keyboard back to where it was and is typed there, and Return or Space carries out
// only the item an arrow key has just moved to. However the Voice menu closes, the keyboard goes
// back to where it was. A key held down with Alt acts once, and types nothing.
//
// Each command keeps its access key in the pupil's language (Alt and its marked letter, which
// the menu bar answers to), and answers to Alt and its Latin letter as well, whichever keyboard
// layout is active: by the letter where the layout types Latin letters, and by the letter's
// place on the keyboard where it types another script.
class MenuKeys final : public QObject
{
    Q_OBJECT

public:
    struct Command
    {
        QAction *action;
        Qt::Key latin;
    };

    // The keyboard goes back to the typing widget where it was nowhere else before.
    MenuKeys(QMenuBar &bar, QWidget &typing, std::initializer_list<Command> commands,
             QObject *parent);

    // The Voice menu's way back.
    void Watch(QMenu &menu);

    // A key event that came up to the window from the focus widget (ShortcutOverride or
    // KeyPress); true where it was taken here.
    bool Key(QKeyEvent &key);

private:
    // The command that Alt and this key stand for, beyond the menu bar's own access keys.
    QAction *CommandFor(const QKeyEvent &key) const;
    // Takes the key press that follows this shortcut override away from the focus widget, which
    // would type its letter, for the window; the command, if any, runs then.
    void Take(QKeyEvent &key, QAction *command);
    void LetGo();
    // Once the toolkit has dealt with the menu bar after a command or a menu's closing: the
    // keyboard back where it was, unless the pupil went on along the menu bar from the menu.
    void SettleSoon(bool menuClosed);
    void Settle();
    // Whether the window's keys go to the menu bar.
    bool HasTheKeyboard() const;
    void GiveBack();

    QMenuBar &m_bar;
    QWidget &m_typing;
    std::vector<Command> m_commands;
    // Where the keyboard was before the menu bar took it.
    QPointer<QWidget> m_before;
    // Whether the last key moved along the menu bar, an arrow key or one from a menu.
    bool m_moved = false;
    // The menus on the menu bar, and whether it is to settle, after one of them closed.
    std::vector<const QAction *> m_menus;
    bool m_settling = false;
    bool m_menuClosed = false;
    // The key press being taken for the window, and the command it runs.
    bool m_taking = false;
    QPointer<QAction> m_taken;
};
