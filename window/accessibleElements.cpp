// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/accessibleElements.h"

#include "window/formElements.h"
#include "window/groupFrame.h"
#include "window/pictureBox.h"
#include "window/wordLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QVariant>

namespace {

// Where a slot keeps whether it waits: a property, so that the accessible interface, which Qt
// may make and drop at any time, reads it from the widget.
constexpr const char *WaitingProperty = "pickwellWaiting";

bool Waiting(const QWidget *widget)
{
    return widget->property(WaitingProperty).toBool();
}

// A sheet's slot can be the selected one; the words and source pictures cannot.
bool IsSheetSlot(const QWidget *widget)
{
    return widget->property(WaitingProperty).isValid();
}

// Where a group keeps what its members are for while it waits ("for row 1: red small cube").
constexpr const char *ForProperty = "pickwellFor";

// What a word or a source picture is for: the slot that waits for it, while its group waits.
QString WhatItIsFor(const QWidget *element)
{
    const QWidget *group = element->parentWidget();
    return group && group->isEnabled() ? group->property(ForProperty).toString() : QString();
}

// What a click does, offered as the press action: in a group that takes no clicks it is not
// offered, and asking for it does nothing, as a click does nothing there.
template <typename Element> class Pressable : public QAccessibleWidget
{
public:
    Pressable(Element *element, QAccessible::Role role) : QAccessibleWidget(element, role) {}

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &name) override
    {
        if (name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        if (widget()->isEnabled())
            static_cast<Element *>(widget())->Press();
    }

    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (name == pressAction())
            return {};
        return QAccessibleWidget::keyBindingsForAction(name);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (IsSheetSlot(widget())) {
            state.selectable = true;
            state.selected = Waiting(widget());
        }
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        // A word or source picture has no description of its own: it is described by what it
        // is for, heard with it as the keyboard reaches it.
        if (t == QAccessible::Description && !IsSheetSlot(widget()) &&
            widget()->accessibleDescription().isEmpty())
            return WhatItIsFor(widget());
        return QAccessibleWidget::text(t);
    }
};

// Qt's own interface for a label reads a name that the label has been given before its caption,
// and has nothing to say about the caption then; a slot needs both.
class WordAccessible final : public Pressable<WordLabel>
{
public:
    explicit WordAccessible(WordLabel *word) : Pressable(word, QAccessible::StaticText) {}

    // A word to pick is pressed, as a button is; a sheet's slot (which has a name of its own)
    // shows what it holds.
    QAccessible::Role role() const override
    {
        return Named() ? QAccessible::StaticText : QAccessible::Button;
    }

    QString text(QAccessible::Text t) const override
    {
        const auto *word = static_cast<const WordLabel *>(widget());
        const bool named = Named();
        switch (t) {
        case QAccessible::Name:
            return named ? word->accessibleName() : word->text();
        case QAccessible::Description:
            if (named && word->accessibleDescription().isEmpty())
                return word->HeardCaption();
            break;
        case QAccessible::Value:
            if (named)
                return word->HeardCaption();
            break;
        default:
            break;
        }
        return Pressable::text(t);
    }

private:
    bool Named() const { return !widget()->accessibleName().isEmpty(); }
};

// A group is heard by its title, as Qt's own groups are, and walked member by member.
class GroupAccessible final : public QAccessibleWidget
{
public:
    explicit GroupAccessible(GroupFrame *group) : QAccessibleWidget(group, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            text = static_cast<const GroupFrame *>(widget())->title();
        return text;
    }
};

QAccessibleInterface *ElementInterface(const QString &className, QObject *object)
{
    // Asked once for each class an object derives from, most derived first.
    if (className == QLatin1String(WordLabel::staticMetaObject.className()))
        return new WordAccessible(static_cast<WordLabel *>(object));
    if (className == QLatin1String(GroupFrame::staticMetaObject.className()))
        return new GroupAccessible(static_cast<GroupFrame *>(object));
    if (className == QLatin1String(PictureBox::staticMetaObject.className()))
        return new Pressable<PictureBox>(static_cast<PictureBox *>(object), QAccessible::Graphic);
    // A confirmation in passing (MessageBoxNotices::Confirm), which a screen reader says as it
    // appears.
    if (className == QLatin1String("QWidget") && object->property("pickwellAlert").toBool())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

void PresentElementsAccessibly()
{
    // Qt keeps a factory once however often it is installed.
    QAccessible::installFactory(ElementInterface);
}

void DescribeWaitingGroup(const FormElements &ui, std::int16_t row, SlotColumn column)
{
    // Kept as plain properties, read when assistive technology asks: nothing is told here.
    for (SlotColumn each : AllColumns)
        ui.ColumnOf(each).group->setProperty(ForProperty, QVariant());
    // People count the rows from 1.
    QString what;
    if (column == SlotColumn::Picture)
        //: What a screen reader says of a source picture while the picture slot of row %1
        //: waits for one (rows counted from 1).
        what = QCoreApplication::translate("FormMain", "for row %1").arg(row + 1);
    else
        //: What a screen reader says of each word of the group that waits: for the slot of
        //: row %1, whose picture %2 shows ("red small cube").
        what = QCoreApplication::translate("FormMain", "for row %1: %2")
                   .arg(row + 1)
                   .arg(ui.picRandom[row]->accessibleDescription());
    ui.ColumnOf(column).group->setProperty(ForProperty, what);
}

void MarkWaiting(QWidget &slot, bool waiting)
{
    // A slot is selectable once it has been marked either way.
    const QVariant was = slot.property(WaitingProperty);
    if (was.isValid() && was.toBool() == waiting)
        return;
    slot.setProperty(WaitingProperty, waiting);
    if (!QAccessible::isActive())
        return;
    // Qt's bridge to the desktop tells a change of the selected state from these events, not
    // from a state-change event.
    QAccessibleEvent event(&slot,
                           waiting ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
    QAccessible::updateAccessibility(&event);
}

QString EmptyDescription()
{
    // The word slots say the same (WordLabel::HeardCaption).
    //: What a screen reader says a slot of the sheet holds before anything is put there.
    return QCoreApplication::translate("WordLabel", "empty");
}
