// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/access/accessibleElements.h"

#include "window/access/screenReader.h"

#include "window/elements/groupFrame.h"
#include "window/elements/pictureBox.h"
#include "window/elements/sentencesFrame.h"
#include "window/elements/slotLabel.h"
#include "window/elements/wordButton.h"
#include "window/layout/sheetGrid.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>

#include <vector>

namespace {

// A sheet's slot says whether it is the one that waits, as an item of a list says whether it
// is selected.
QAccessible::State WithSelection(QAccessible::State state, bool waiting)
{
    state.selectable = true;
    state.selected = waiting;
    return state;
}

// The row of the sheet that holds a slot, as assistive technology meets it.
QAccessibleInterface *RowOf(const QWidget *slot);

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

    // A slot of the sheet is a member of its row.
    QAccessibleInterface *parent() const override
    {
        if (QAccessibleInterface *row = RowOf(widget()))
            return row;
        return QAccessibleWidget::parent();
    }

protected:
    Element *Of() const { return static_cast<Element *>(widget()); }
};

// A picture, to choose or to select: Qt presents a plain widget as neither.
class PictureAccessible final : public Pressable<PictureBox>
{
public:
    // A slot of the sheet is a cell of its row, as the word slots are: its name says that it
    // holds a picture ("row 1 picture"), and a role word after it would say so again.
    explicit PictureAccessible(PictureBox *box)
        : Pressable(box, box->Role() == PictureBox::Kind::Slot ? QAccessible::Cell
                                                               : QAccessible::Graphic)
    {
    }

    QAccessible::State state() const override
    {
        if (Of()->Role() == PictureBox::Kind::Slot)
            return WithSelection(Pressable::state(), Of()->Waiting());
        return Pressable::state();
    }
};

// Qt's own interface for a label reads the name it has been given in place of its caption, and
// has nothing to say about the caption then; a slot is heard by its name and holds its word. It
// is a cell of its row, not a label of the sheet: a screen reader that enters the sheet reads
// out every label in it, all eighteen slots' names in one run.
class SlotAccessible final : public Pressable<SlotLabel>
{
public:
    explicit SlotAccessible(SlotLabel *slot) : Pressable(slot, QAccessible::Cell) {}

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

// A word to pick, a button. What it is for ("for row 1: big red pyramid") is heard as the pupil
// enters its group, not again at every arrow within it.
class WordAccessible final : public Pressable<WordButton>
{
public:
    explicit WordAccessible(WordButton *word) : Pressable(word, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Of()->text();
        if (t == QAccessible::Description && Of()->ReachedWithinItsGroup())
            return {};
        return Pressable::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = Pressable::state();
        state.pressed = Of()->isDown();
        return state;
    }
};

// A group is heard by its title, as Qt's own groups are, and walked member by member.
class GroupAccessible : public QAccessibleWidget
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

// The row of the sheet that a member of the sheet's frame is a slot of, or -1 where it is none.
std::int16_t SlotRow(const QWidget *member)
{
    if (const auto *word = qobject_cast<const SlotLabel *>(member))
        return word->Row();
    if (const auto *picture = qobject_cast<const PictureBox *>(member);
        picture && picture->Role() == PictureBox::Kind::Slot)
        return picture->Index();
    return -1;
}

// The slots of a row of the sheet, in their order on the sheet (picture, shape, colour, size).
QList<QWidget *> SlotsOf(const QWidget *frame, std::int16_t row)
{
    QList<QWidget *> members;
    for (QWidget *member : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (SlotRow(member) == row)
            members.append(member);
    return members;
}

// A row of the sheet, heard as one: "row 1", holding its picture slot and its three word slots.
// It is not a widget: the slots stand in the sheet's frame, where the layout places them, and
// only what assistive technology meets is grouped, as a table's cells are.
class RowAccessible final : public QAccessibleInterface
{
public:
    RowAccessible(QWidget *frame, std::int16_t row) : m_frame(frame), m_row(row) {}

    bool isValid() const override { return m_frame; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return Frame() ? Frame()->window() : nullptr; }
    QAccessibleInterface *parent() const override { return Frame(); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> members = Members();
        return index >= 0 && index < members.size()
                   ? QAccessible::queryAccessibleInterface(members[index])
                   : nullptr;
    }
    int childCount() const override { return int(Members().size()); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(Members().indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (QWidget *member : Members())
            if (QAccessibleInterface *slot = QAccessible::queryAccessibleInterface(member);
                slot && slot->rect().contains(x, y))
                return slot;
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        for (QWidget *member : Members())
            if (member->hasFocus())
                return QAccessible::queryAccessibleInterface(member);
        return nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return {};
        // People count the rows from 1.
        //: What a screen reader calls a row of the sheet, which holds the row's picture slot and
        //: its shape, colour and size slots (rows counted from 1).
        return QCoreApplication::translate("AccessibleElements", "row %1").arg(m_row + 1);
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        QRect round;
        for (QWidget *member : Members())
            if (QAccessibleInterface *slot = QAccessible::queryAccessibleInterface(member))
                round |= slot->rect();
        return round;
    }
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !m_frame || !m_frame->isVisible();
        return state;
    }

private:
    QAccessibleInterface *Frame() const
    {
        return m_frame ? QAccessible::queryAccessibleInterface(m_frame.data()) : nullptr;
    }
    QList<QWidget *> Members() const
    {
        return m_frame ? SlotsOf(m_frame, m_row) : QList<QWidget *>();
    }

    QPointer<QWidget> m_frame;
    std::int16_t m_row;
};

// The sheet's group: its headings, then its rows, each of which holds that row's slots.
class SentencesAccessible final : public GroupAccessible
{
public:
    explicit SentencesAccessible(SentencesFrame *frame) : GroupAccessible(frame)
    {
        for (std::int16_t row = 0; row < RowCount; ++row) {
            auto *interface = new RowAccessible(frame, row);
            QAccessible::registerAccessibleInterface(interface);
            m_rows.push_back(interface);
        }
    }
    ~SentencesAccessible() override
    {
        for (RowAccessible *row : m_rows)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(row));
    }

    QAccessibleInterface *Row(std::int16_t row) const
    {
        return row >= 0 && std::size_t(row) < m_rows.size() ? m_rows[std::size_t(row)] : nullptr;
    }

    int childCount() const override { return int(Others().size() + m_rows.size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> others = Others();
        if (index >= 0 && index < others.size())
            return QAccessible::queryAccessibleInterface(others[index]);
        return Row(std::int16_t(index - others.size()));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const QList<QWidget *> others = Others();
        for (std::size_t row = 0; row < m_rows.size(); ++row)
            if (m_rows[row] == child)
                return int(others.size() + qsizetype(row));
        return child ? int(others.indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface *each = child(i); each && each->rect().contains(x, y))
                return each;
        return nullptr;
    }

private:
    // Its members that are not slots: the headings.
    QList<QWidget *> Others() const
    {
        QList<QWidget *> others;
        for (QWidget *member : widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (SlotRow(member) < 0 && !member->isWindow())
                others.append(member);
        return others;
    }

    std::vector<RowAccessible *> m_rows;
};

QAccessibleInterface *RowOf(const QWidget *slot)
{
    QWidget *frame = slot->parentWidget();
    if (!qobject_cast<SentencesFrame *>(frame))
        return nullptr;
    auto *sheet = dynamic_cast<SentencesAccessible *>(QAccessible::queryAccessibleInterface(frame));
    return sheet ? sheet->Row(SlotRow(slot)) : nullptr;
}

QAccessibleInterface *ElementInterface(const QString &className, QObject *object)
{
    // Asked once for each class an object derives from, most derived first. A word is a button,
    // which Qt presents as one.
    if (className == QLatin1String(SlotLabel::staticMetaObject.className()))
        return new SlotAccessible(static_cast<SlotLabel *>(object));
    if (className == QLatin1String(SentencesFrame::staticMetaObject.className()))
        return new SentencesAccessible(static_cast<SentencesFrame *>(object));
    if (className == QLatin1String(GroupFrame::staticMetaObject.className()))
        return new GroupAccessible(static_cast<GroupFrame *>(object));
    if (className == QLatin1String(WordButton::staticMetaObject.className()))
        return new WordAccessible(static_cast<WordButton *>(object));
    if (className == QLatin1String(PictureBox::staticMetaObject.className()))
        return new PictureAccessible(static_cast<PictureBox *>(object));
    // An announcement in passing (MessageBoxNotices::Announce), which a screen reader says as it
    // appears.
    if (className == QLatin1String("QWidget") && object->property("pickwellAlert").toBool())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

void PresentElementsAccessibly()
{
    ScreenReader::AlwaysOnTheBus();
    // Qt keeps a factory once however often it is installed.
    QAccessible::installFactory(ElementInterface);
}
