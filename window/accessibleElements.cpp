// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/accessibleElements.h"

#include "window/formElements.h"
#include "window/groupFrame.h"
#include "window/pictureBox.h"
#include "window/slotLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>

namespace {

// A sheet's slot says whether it is the one that waits, as an item of a list says whether it
// is selected.
QAccessible::State WithSelection(QAccessible::State state, bool waiting)
{
    state.selectable = true;
    state.selected = waiting;
    return state;
}

// What a press of the mouse does, offered as the press action, as Qt offers it for a button: only
// while a press does something. In a group that takes no clicks it is not offered, and asking
// for it does nothing there.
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
            Of()->Press();
    }

    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (name == pressAction())
            return {};
        return QAccessibleWidget::keyBindingsForAction(name);
    }

protected:
    Element *Of() const { return static_cast<Element *>(widget()); }
};

// A picture, to choose or to select: Qt presents a plain widget as neither.
class PictureAccessible final : public Pressable<PictureBox>
{
public:
    explicit PictureAccessible(PictureBox *box) : Pressable(box, QAccessible::Graphic) {}

    QAccessible::State state() const override
    {
        if (Of()->Role() == PictureBox::Kind::Slot)
            return WithSelection(Pressable::state(), Of()->Waiting());
        return Pressable::state();
    }
};

// Qt's own interface for a label reads the name it has been given in place of its caption, and
// has nothing to say about the caption then; a slot is heard by its name and holds its word.
class SlotAccessible final : public Pressable<SlotLabel>
{
public:
    explicit SlotAccessible(SlotLabel *slot) : Pressable(slot, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value ||
            (t == QAccessible::Description && widget()->accessibleDescription().isEmpty()))
            return Of()->HeardCaption();
        return Pressable::text(t);
    }

    QAccessible::State state() const override
    {
        return WithSelection(Pressable::state(), Of()->Waiting());
    }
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
    // Asked once for each class an object derives from, most derived first. A word is a button,
    // which Qt presents as one.
    if (className == QLatin1String(SlotLabel::staticMetaObject.className()))
        return new SlotAccessible(static_cast<SlotLabel *>(object));
    if (className == QLatin1String(GroupFrame::staticMetaObject.className()))
        return new GroupAccessible(static_cast<GroupFrame *>(object));
    if (className == QLatin1String(PictureBox::staticMetaObject.className()))
        return new PictureAccessible(static_cast<PictureBox *>(object));
    // A confirmation in passing (MessageBoxNotices::Confirm), which a screen reader says as it
    // appears.
    if (className == QLatin1String("QWidget") && object->property("pickwellAlert").toBool())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

void Describe(QWidget *element, const QString &description)
{
    if (element->accessibleDescription() != description)
        element->setAccessibleDescription(description);
}

} // namespace

void PresentElementsAccessibly()
{
    // Qt keeps a factory once however often it is installed.
    QAccessible::installFactory(ElementInterface);
}

void DescribeWaitingGroup(const FormElements &ui, std::int16_t row, SlotColumn column)
{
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
    // The words and pictures of the groups that take no clicks are for nothing.
    for (SlotColumn each : AllColumns) {
        const QString described = each == column ? what : QString();
        if (each == SlotColumn::Picture)
            for (PictureBox *source : ui.picImage)
                Describe(source, described);
        else
            for (WordButton *word : ui.ColumnOf(each).words)
                Describe(word, described);
    }
}

QString EmptyDescription()
{
    // The word slots say the same (SlotLabel::HeardCaption).
    //: What a screen reader says a slot of the sheet holds before anything is put there.
    return QCoreApplication::translate("SlotLabel", "empty");
}
