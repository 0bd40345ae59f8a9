// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/access/menuKeys.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStringView>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

// Where a Latin letter's key is on the keyboard, as X11 and Wayland number the keys whatever
// the layout (the Linux input code plus 8): the rows of a US keyboard from their first key's
// code. 0 where the platform does not number them so.
quint32 PlaceOf(Qt::Key letter)
{
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && platform != QLatin1String("wayland"))
        return 0;
    struct Row
    {
        QStringView letters;
        quint32 first;
    };
    const char16_t wanted = char16_t(u'a' + (letter - Qt::Key_A));
    for (const Row row : {Row{u"qwertyuiop", 24}, Row{u"asdfghjkl", 38}, Row{u"zxcvbnm", 52}})
        if (const qsizetype at = row.letters.indexOf(QChar(wanted)); at >= 0)
            return row.first + quint32(at);
    return 0;
}

bool IsLatinLetter(int key)
{
    return key >= Qt::Key_A && key <= Qt::Key_Z;
}

} // namespace

MenuKeys::MenuKeys(QMenuBar &bar, QWidget &typing, std::initializer_list<Command> commands,
                   QObject *parent)
    : QObject(parent), m_bar(bar), m_typing(typing), m_commands(commands)
{
    // A command carried out while the menu bar has the keyboard (by its access key, say) gives
    // the keyboard back.
    for (const Command &command : m_commands)
        connect(command.action, &QAction::triggered, this, [this] { SettleSoon(false); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        if (now != &m_bar)
            return;
        m_moved = false;
        if (old && old != &m_bar && old->window() == m_bar.window())
            m_before = old;
    });
}

void MenuKeys::Watch(QMenu &menu)
{
    m_menus.push_back(menu.menuAction());
    // The menu bar settles once the menu has gone: Escape leaves the menu's item lit, a click
    // elsewhere leaves no item lit, and Left or Right lights the next item.
    connect(&menu, &QMenu::aboutToHide, this, [this] { SettleSoon(true); });
}

void MenuKeys::SettleSoon(bool menuClosed)
{
    m_settling = true;
    m_menuClosed = m_menuClosed || menuClosed;
    // Once the toolkit is done with the menu bar; or at the next key, should that come first.
    QTimer::singleShot(0, this, &MenuKeys::Settle);
}

void MenuKeys::Settle()
{
    if (!std::exchange(m_settling, false))
        return;
    const QAction *lit = m_bar.activeAction();
    const bool onwards = std::exchange(m_menuClosed, false) && lit && HasTheKeyboard() &&
                         std::find(m_menus.begin(), m_menus.end(), lit) == m_menus.end();
    // Left or Right from a menu lit the item beside it: the pupil goes on along the menu bar.
    if (onwards)
        m_moved = true;
    else
        GiveBack();
}

bool MenuKeys::Key(QKeyEvent &key)
{
    if (key.type() == QEvent::KeyPress && m_taking) {
        QPointer<QAction> command = m_taken;
        LetGo();
        if (command)
            command->trigger();
        key.accept();
        return true;
    }
    if (key.type() != QEvent::ShortcutOverride)
        return false;
    Settle();
    if (key.key() >= Qt::Key_Shift && key.key() <= Qt::Key_ScrollLock) {
        // Each Alt may begin a new visit to the menu bar, which no arrow has moved along yet.
        if (key.key() == Qt::Key_Alt)
            m_moved = false;
        return false;
    }
    // Return or Space carries out only the item an arrow has just moved to: any other key
    // between them, Tab among them (which the menu bar takes for Right), and it does not.
    const bool moved = std::exchange(m_moved, false);
    const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::KeypadModifier;
    if (held == Qt::AltModifier) {
        // Held down, a command acts once (a repeat would print a page each), and nothing is
        // typed either.
        if (key.isAutoRepeat()) {
            Take(key, nullptr);
            return true;
        }
        if (QAction *command = CommandFor(key)) {
            Take(key, command);
            return true;
        }
        return false;
    }
    if (!HasTheKeyboard() || QApplication::activePopupWidget() || (held & ~Qt::ShiftModifier))
        return false;
    switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        m_moved = true;
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (moved)
            return false;
        break;
    default:
        if (key.text().isEmpty() || !key.text().front().isPrint())
            return false;
    }
    // Not taken: once the keyboard is back, the key goes on to where it is.
    GiveBack();
    return false;
}

QAction *MenuKeys::CommandFor(const QKeyEvent &key) const
{
    const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(key.key())));
    for (const QAction *item : m_bar.actions())
        if (QKeySequence::mnemonic(item->text()) == pressed)
            return nullptr;
    for (const Command &command : m_commands)
        if (key.key() == command.latin)
            return command.action;
    // A layout of another script, with or without a Latin one beside it: the key's place.
    if (IsLatinLetter(key.key()) || key.nativeScanCode() == 0)
        return nullptr;
    for (const Command &command : m_commands)
        if (key.nativeScanCode() == PlaceOf(command.latin))
            return command.action;
    return nullptr;
}

void MenuKeys::Take(QKeyEvent &key, QAction *command)
{
    // Accepted, the shortcut override stops the toolkit's shortcuts; the window's grab then
    // takes the key press itself, which the focus widget would otherwise get.
    key.accept();
    m_taking = true;
    m_taken = command;
    m_bar.window()->grabKeyboard();
    // Let go on the next turn of the event loop in any case.
    QTimer::singleShot(0, this, &MenuKeys::LetGo);
}

void MenuKeys::LetGo()
{
    if (!m_taking)
        return;
    m_taking = false;
    m_taken = nullptr;
    m_bar.window()->releaseKeyboard();
}

bool MenuKeys::HasTheKeyboard() const
{
    // The window's keys go to its focus widget, which the menu bar may be while the application
    // knows no focus widget at all (it took the keyboard as the window was not active).
    return m_bar.window()->focusWidget() == &m_bar;
}

void MenuKeys::GiveBack()
{
    m_moved = false;
    if (!HasTheKeyboard() || QApplication::activePopupWidget())
        return;
    // Escape ends the menu bar's keyboard mode as the toolkit itself ends it, and gives the
    // keyboard back to where the menu bar last took it from.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&m_bar, &escape);
    if (!HasTheKeyboard())
        return;
    QWidget *back = m_before;
    if (!back || !back->isEnabled() || !back->isVisible())
        back = &m_typing;
    back->setFocus(Qt::MenuBarFocusReason);
}
