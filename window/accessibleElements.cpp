// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/accessibleElements.h"

#include "window/groupFrame.h"
#include "window/markerLine.h"
#include "window/pictureBox.h"
#include "window/wordLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// Qt's own interface for a label reads a name that the label has been given before its caption,
// and has nothing to say about the caption then; a slot needs both.
class WordAccessible final : public QAccessibleWidget
{
public:
    explicit WordAccessible(WordLabel *word) : QAccessibleWidget(word, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        const auto *word = static_cast<const WordLabel *>(widget());
        const bool named = !word->accessibleName().isEmpty();
        switch (t) {
        case QAccessible::Name:
            return named ? word->accessibleName() : word->text();
        case QAccessible::Description:
            if (named && word->accessibleDescription().isEmpty())
                return word->HeardCaption();
            break;
        default:
            break;
        }
        return QAccessibleWidget::text(t);
    }
};

// Qt's own interface for a group lists every child widget, the markers too; this one leaves them
// out, so that whatever walks the tree, hit-tests it or counts a group's members never meets one.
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

    int childCount() const override { return int(Members().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> members = Members();
        if (index < 0 || index >= members.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(members[index]);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        return int(Members().indexOf(qobject_cast<QWidget *>(child->object())));
    }

private:
    // The child widgets in the order Qt keeps them; like Qt, windows of their own are not
    // members.
    QList<QWidget *> Members() const
    {
        QList<QWidget *> members;
        for (QObject *child : widget()->children()) {
            auto *member = qobject_cast<QWidget *>(child);
            if (member && !member->isWindow() && !qobject_cast<MarkerLine *>(member))
                members.append(member);
        }
        return members;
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
        return new QAccessibleWidget(static_cast<PictureBox *>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

void PresentElementsAccessibly()
{
    // Qt keeps a factory once however often it is installed.
    QAccessible::installFactory(ElementInterface);
}
