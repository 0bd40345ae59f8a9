// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/sheetProbe.h"
#include "window/markerLine.h"

#include <QAccessible>
#include <QMenuBar>
#include <QSet>
#include <QTest>

Q_DECLARE_METATYPE(QAccessible::Role)

namespace {

QString Indexed(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

QString Name(QAccessibleInterface *node)
{
    return node->text(QAccessible::Name);
}

// What a screen reader is told about a node, for failure messages.
QString Describe(QAccessibleInterface *node)
{
    const QObject *object = node->object();
    return QStringLiteral("%1 \"%2\" (%3)")
        .arg(object ? QLatin1String(object->metaObject()->className()) : QLatin1String("-"),
             Name(node), object ? object->objectName() : QString());
}

struct Reached
{
    QAccessibleInterface *node;
    QString path;
};

// Walks the tree from a node the way a screen reader does, by childCount() and child() of each
// node, and checks on the way that every child knows its parent and its place. A node reached a
// second time would mean a cycle, and fails the walk.
void Walk(QAccessibleInterface *node, const QString &path, std::vector<Reached> &reached,
          QSet<QAccessibleInterface *> &seen)
{
    QVERIFY2(!seen.contains(node), qPrintable(path));
    seen.insert(node);
    reached.push_back({node, path});
    const int count = node->childCount();
    for (int i = 0; i < count; ++i) {
        QAccessibleInterface *child = node->child(i);
        const QString where = QStringLiteral("%1 / child %2").arg(path).arg(i);
        QVERIFY2(child && child->isValid(), qPrintable(where));
        const QString childPath = path + QStringLiteral(" / ") + Describe(child);
        QVERIFY2(child->parent() == node, qPrintable(childPath));
        QVERIFY2(node->indexOfChild(child) == i, qPrintable(childPath));
        Walk(child, childPath, reached, seen);
        if (QTest::currentTestFailed())
            return;
    }
}

std::vector<Reached> WalkWindow(FormMain &form)
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&form);
    std::vector<Reached> reached;
    QSet<QAccessibleInterface *> seen;
    if (window)
        Walk(window, Describe(window), reached, seen);
    return reached;
}

// Everything in the window that a pupil reads, types in or clicks.
std::vector<QObject *> Elements(const FormMain &form)
{
    std::vector<QObject *> elements{form.Sheet().ui.frmShapes,    form.Sheet().ui.frmColours,
                                    form.Sheet().ui.frmSizes,     form.Sheet().ui.frmPics,
                                    form.Sheet().ui.frmSentences, form.Sheet().ui.Label1,
                                    form.Sheet().ui.txtName,      form.Sheet().ui.menuNew,
                                    form.Sheet().ui.menuPrint,    form.Sheet().ui.menuEnd};
    elements.insert(elements.end(), form.Sheet().ui.lblShape.begin(),
                    form.Sheet().ui.lblShape.end());
    elements.insert(elements.end(), form.Sheet().ui.lblColour.begin(),
                    form.Sheet().ui.lblColour.end());
    elements.insert(elements.end(), form.Sheet().ui.lblSize.begin(), form.Sheet().ui.lblSize.end());
    elements.insert(elements.end(), form.Sheet().ui.picImage.begin(),
                    form.Sheet().ui.picImage.end());
    elements.insert(elements.end(), form.Sheet().ui.lblMisc.begin(), form.Sheet().ui.lblMisc.end());
    for (std::int16_t r = 0; r < RowCount; ++r)
        elements.insert(elements.end(),
                        {form.Sheet().ui.picRandom[r], form.Sheet().ui.lblRandomShape[r],
                         form.Sheet().ui.lblRandomColour[r], form.Sheet().ui.lblRandomSize[r]});
    return elements;
}

QAccessibleInterface *Interface(FormMain &form, const QString &objectName)
{
    QObject *object =
        objectName == form.objectName() ? &form : form.findChild<QObject *>(objectName);
    if (!object)
        return nullptr;
    // A menu's items have no interface of their own: the menu bar makes them.
    if (qobject_cast<QAction *>(object)) {
        QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(form.menuBar());
        for (int i = 0; i < bar->childCount(); ++i)
            if (bar->child(i)->object() == object)
                return bar->child(i);
        return nullptr;
    }
    return QAccessible::queryAccessibleInterface(object);
}

QString Heard(QWidget *slot)
{
    return QAccessible::queryAccessibleInterface(slot)->text(QAccessible::Description);
}

} // namespace

class TstAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void everyNodeHasANameAndNoMarkerIsReached();
    void noMarkerIsFoundWhereItLies();
    void whatEachElementIsCalled_data();
    void whatEachElementIsCalled();
    void aSlotIsHeardHoldingItsWord();
};

void TstAccessibility::everyNodeHasANameAndNoMarkerIsReached()
{
    TestSheet sheet;
    FormMain &form = *sheet.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The pupil's first step shows the first picture slot's marker.
    QVERIFY(!form.Sheet().ui.lineRandomPic[0]->isHidden());

    const std::vector<Reached> reached = WalkWindow(form);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(!reached.empty());

    QSet<QObject *> objects;
    for (const Reached &r : reached) {
        QVERIFY2(!Name(r.node).isEmpty(), qPrintable(r.path));
        QVERIFY2(!qobject_cast<MarkerLine *>(r.node->object()), qPrintable(r.path));
        objects.insert(r.node->object());
    }
    for (QObject *element : Elements(form))
        QVERIFY2(objects.contains(element), qPrintable(element->objectName()));
}

// Hit-testing, as a screen reader does under the mouse pointer, finds no marker either.
void TstAccessibility::noMarkerIsFoundWhereItLies()
{
    TestSheet sheet;
    FormMain &form = *sheet.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QAccessibleInterface *sentences =
        QAccessible::queryAccessibleInterface(form.Sheet().ui.frmSentences);

    for (SlotColumn column : AllColumns)
        for (std::int16_t row = 0; row < RowCount; ++row) {
            SelectSlot(form.Sheet(), row, column);
            QWidget *marker = Markers(form, column)[row];
            QVERIFY(marker->isVisible());
            const QPoint at = marker->mapToGlobal(marker->rect().center());
            QAccessibleInterface *hit = sentences->childAt(at.x(), at.y());
            QVERIFY2(!hit || !qobject_cast<MarkerLine *>(hit->object()),
                     qPrintable(marker->objectName()));
        }
}

void TstAccessibility::whatEachElementIsCalled_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    auto add = [](const QString &element, QAccessible::Role role, const QString &name,
                  const QString &description = QString()) {
        QTest::newRow(qPrintable(element)) << element << role << name << description;
    };
    add(QStringLiteral("formMain"), QAccessible::Window, QStringLiteral("Pickwell"));

    // The source pictures stand in this order, not in the order of the shape words.
    const char *solids[] = {"pyramid", "cylinder", "cone", "cuboid", "cube", "sphere"};
    for (int i = 0; i < 6; ++i)
        add(Indexed("picImage", i), QAccessible::Graphic, QString::fromLatin1(solids[i]));

    // Each slot by its row, counted from 1, and its column; an empty word slot is heard so.
    for (int r = 0; r < 6; ++r) {
        const QString row = QString::number(r + 1);
        add(Indexed("picRandom", r), QAccessible::Graphic, "row " + row + " picture");
        add(Indexed("lblRandomShape", r), QAccessible::StaticText, "row " + row + " shape",
            QStringLiteral("empty"));
        add(Indexed("lblRandomColour", r), QAccessible::StaticText, "row " + row + " colour",
            QStringLiteral("empty"));
        add(Indexed("lblRandomSize", r), QAccessible::StaticText, "row " + row + " size",
            QStringLiteral("empty"));
    }

    // Words, headings and groups by their captions.
    const char *shapes[] = {"pyramid", "sphere", "cube", "cuboid", "cone", "cylinder"};
    for (int i = 0; i < 6; ++i)
        add(Indexed("lblShape", i), QAccessible::StaticText, QString::fromLatin1(shapes[i]));
    const char *colours[] = {"red", "green", "yellow", "blue"};
    for (int i = 0; i < 4; ++i)
        add(Indexed("lblColour", i), QAccessible::StaticText, QString::fromLatin1(colours[i]));
    add(Indexed("lblSize", 0), QAccessible::StaticText, QStringLiteral("big"));
    add(Indexed("lblSize", 1), QAccessible::StaticText, QStringLiteral("small"));
    add(Indexed("lblMisc", 0), QAccessible::StaticText, QStringLiteral("Shape"));
    add(Indexed("lblMisc", 1), QAccessible::StaticText, QStringLiteral("Colour"));
    add(Indexed("lblMisc", 2), QAccessible::StaticText, QStringLiteral("Size"));
    add(QStringLiteral("frmShapes"), QAccessible::Grouping, QStringLiteral("Shapes"));
    add(QStringLiteral("frmColours"), QAccessible::Grouping, QStringLiteral("Colours"));
    add(QStringLiteral("frmSizes"), QAccessible::Grouping, QStringLiteral("Sizes"));
    add(QStringLiteral("frmPics"), QAccessible::Grouping, QStringLiteral("Pictures"));
    add(QStringLiteral("frmSentences"), QAccessible::Grouping, QStringLiteral("Sentences"));

    add(QStringLiteral("Label1"), QAccessible::StaticText, QStringLiteral("Name:"));
    add(QStringLiteral("txtName"), QAccessible::EditableText, QStringLiteral("Name"));
    add(QStringLiteral("menuNew"), QAccessible::MenuItem, QStringLiteral("New"));
    add(QStringLiteral("menuPrint"), QAccessible::MenuItem, QStringLiteral("Print"));
    add(QStringLiteral("menuEnd"), QAccessible::MenuItem, QStringLiteral("End"));
}

void TstAccessibility::whatEachElementIsCalled()
{
    QFETCH(QString, element);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    TestSheet sheet;
    QAccessibleInterface *node = Interface(*sheet.form, element);
    QVERIFY(node);
    QCOMPARE(node->role(), role);
    QCOMPARE(node->text(QAccessible::Name), name);
    QCOMPARE(node->text(QAccessible::Description), description);
}

// A slot is heard by its name, and then by what it holds, however its caption got there.
void TstAccessibility::aSlotIsHeardHoldingItsWord()
{
    TestSheet sheet;
    FormMain &form = *sheet.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QAccessibleInterface *shapeSlot =
        QAccessible::queryAccessibleInterface(form.Sheet().ui.lblRandomShape[0]);
    QCOMPARE(Heard(form.Sheet().ui.lblRandomShape[0]), QStringLiteral("empty"));

    sheet.random->script = {0.0, 0.8};  // big, blue
    Click(form.Sheet().ui.picImage[3]); // the cuboid
    Click(form.Sheet().ui.lblShape[3]);
    QCOMPARE(Heard(form.Sheet().ui.lblRandomShape[0]), QStringLiteral("cuboid"));
    QCOMPARE(shapeSlot->text(QAccessible::Name), QStringLiteral("row 1 shape"));
    QCOMPARE(Heard(form.Sheet().ui.lblRandomColour[0]), QStringLiteral("empty"));
    Click(form.Sheet().ui.lblColour[3]);
    QCOMPARE(Heard(form.Sheet().ui.lblRandomColour[0]), QStringLiteral("blue"));
    Click(form.Sheet().ui.lblSize[0]);
    QCOMPARE(Heard(form.Sheet().ui.lblRandomSize[0]), QStringLiteral("big"));
    // The next row has heard nothing of it.
    QCOMPARE(Heard(form.Sheet().ui.lblRandomShape[1]), QStringLiteral("empty"));

    // A caption put in by any other way is heard as well.
    form.Sheet().ui.lblRandomColour[4]->setText(QStringLiteral("green"));
    QCOMPARE(Heard(form.Sheet().ui.lblRandomColour[4]), QStringLiteral("green"));

    form.Sheet().ui.menuNew->trigger();
    for (std::int16_t r = 0; r < RowCount; ++r)
        for (QWidget *slot : {static_cast<QWidget *>(form.Sheet().ui.lblRandomShape[r]),
                              static_cast<QWidget *>(form.Sheet().ui.lblRandomColour[r]),
                              static_cast<QWidget *>(form.Sheet().ui.lblRandomSize[r])})
            QCOMPARE(Heard(slot), QStringLiteral("empty"));
}

QTEST_MAIN(TstAccessibility)
#include "tst_accessibility.moc"
