// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/sheetProbe.h"
#include "tests/support/testMain.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QGuiApplication>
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
    std::vector<QObject *> elements{Ui(form).frmShapes, Ui(form).frmColours,   Ui(form).frmSizes,
                                    Ui(form).frmPics,   Ui(form).frmSentences, Ui(form).Label1,
                                    Ui(form).txtName,   Ui(form).menuNew,      Ui(form).menuPrint,
                                    Ui(form).menuEnd};
    elements.insert(elements.end(), Ui(form).lblShape.begin(), Ui(form).lblShape.end());
    elements.insert(elements.end(), Ui(form).lblColour.begin(), Ui(form).lblColour.end());
    elements.insert(elements.end(), Ui(form).lblSize.begin(), Ui(form).lblSize.end());
    elements.insert(elements.end(), Ui(form).picImage.begin(), Ui(form).picImage.end());
    elements.insert(elements.end(), Ui(form).lblMisc.begin(), Ui(form).lblMisc.end());
    for (std::int16_t r = 0; r < RowCount; ++r)
        elements.insert(elements.end(), {Ui(form).picRandom[r], Ui(form).lblRandomShape[r],
                                         Ui(form).lblRandomColour[r], Ui(form).lblRandomSize[r]});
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
    void theWaitingGroupIsHeardForItsSlot();
    void aWholeRowByPressActions();
    void pressIsRefusedWhereAClickDoesNothing_data();
    void pressIsRefusedWhereAClickDoesNothing();
    void theWaitingSlotIsSelectedAndToldSo();
    void aWordWrittenIsTold();
    void theGroupsTellTheyTakeClicks();
    void theMarkersSayNothing();
};

void TstAccessibility::everyNodeHasANameAndNoMarkerIsReached()
{
    TestSheet sheet;
    FormMain &form = *sheet.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The pupil's first step shows the first picture slot's marker.
    QVERIFY(Ui(form).lineRandomPic[0].Visible());

    const std::vector<Reached> reached = WalkWindow(form);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(!reached.empty());

    QSet<QObject *> objects;
    for (const Reached &r : reached) {
        QVERIFY2(!Name(r.node).isEmpty(), qPrintable(r.path));
        objects.insert(r.node->object());
    }
    for (QObject *element : Elements(form))
        QVERIFY2(objects.contains(element), qPrintable(element->objectName()));
    // The sheet's members are its headings and its rows, each of which holds the row's four
    // slots; a marker is only paint.
    const FormElements &ui = Ui(form);
    QAccessibleInterface *sentences = QAccessible::queryAccessibleInterface(ui.frmSentences);
    QCOMPARE(sentences->childCount(), 3 + RowCount);
    for (std::int16_t row = 0; row < RowCount; ++row) {
        QAccessibleInterface *heard = sentences->child(3 + row);
        QCOMPARE(heard->text(QAccessible::Name), QStringLiteral("row %1").arg(row + 1));
        QCOMPARE(heard->role(), QAccessible::Grouping);
        QCOMPARE(sentences->indexOfChild(heard), 3 + row);
        const std::array<QWidget *, 4> members{ui.picRandom[row], ui.lblRandomShape[row],
                                               ui.lblRandomColour[row], ui.lblRandomSize[row]};
        QCOMPARE(heard->childCount(), 4);
        for (int i = 0; i < 4; ++i) {
            QAccessibleInterface *slot = QAccessible::queryAccessibleInterface(members[i]);
            QCOMPARE(heard->child(i), slot);
            QCOMPARE(slot->parent(), heard);
            QCOMPARE(heard->indexOfChild(slot), i);
            QVERIFY(heard->rect().contains(slot->rect()));
        }
    }
}

// Hit-testing, as a screen reader does under the mouse pointer, finds no marker either.
void TstAccessibility::noMarkerIsFoundWhereItLies()
{
    TestSheet sheet;
    FormMain &form = *sheet.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QAccessibleInterface *sentences = QAccessible::queryAccessibleInterface(Ui(form).frmSentences);

    for (SlotColumn column : AllColumns)
        for (std::int16_t row = 0; row < RowCount; ++row) {
            SelectByMouse(form, row, column);
            const Marker marker = Markers(form, column)[row];
            QVERIFY(marker.Visible());
            const QRect place = Ui(form).frmSentences->MarkerRect(marker.place);
            const QPoint at = Ui(form).frmSentences->mapToGlobal(place.center());
            QAccessibleInterface *hit = sentences->childAt(at.x(), at.y());
            // A marker lies within its row, and no member of the row stands there.
            if (hit && !hit->object() && hit->role() == QAccessible::Grouping)
                hit = hit->childAt(at.x(), at.y());
            QVERIFY2(!hit, qPrintable(hit ? Describe(hit) : QString()));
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

    // The source pictures stand in this order, not in the order of the shape words; they are
    // for the first row's picture, which waits.
    const char *solids[] = {"pyramid", "cylinder", "cone", "cuboid", "cube", "sphere"};
    for (int i = 0; i < 6; ++i)
        add(Indexed("picImage", i), QAccessible::Graphic, QString::fromLatin1(solids[i]),
            QStringLiteral("for row 1"));

    // Each slot by its row, counted from 1, and its column; an empty word slot is heard so.
    for (int r = 0; r < 6; ++r) {
        const QString row = QString::number(r + 1);
        add(Indexed("picRandom", r), QAccessible::Cell, "row " + row + " picture",
            QStringLiteral("empty"));
        add(Indexed("lblRandomShape", r), QAccessible::Cell, "row " + row + " shape",
            QStringLiteral("empty"));
        add(Indexed("lblRandomColour", r), QAccessible::Cell, "row " + row + " colour",
            QStringLiteral("empty"));
        add(Indexed("lblRandomSize", r), QAccessible::Cell, "row " + row + " size",
            QStringLiteral("empty"));
    }

    // Words, headings and groups by their captions; the words are pressed, as buttons are.
    const char *shapes[] = {"pyramid", "sphere", "cube", "cuboid", "cone", "cylinder"};
    for (int i = 0; i < 6; ++i)
        add(Indexed("lblShape", i), QAccessible::Button, QString::fromLatin1(shapes[i]));
    const char *colours[] = {"red", "green", "yellow", "blue"};
    for (int i = 0; i < 4; ++i)
        add(Indexed("lblColour", i), QAccessible::Button, QString::fromLatin1(colours[i]));
    add(Indexed("lblSize", 0), QAccessible::Button, QStringLiteral("big"));
    add(Indexed("lblSize", 1), QAccessible::Button, QStringLiteral("small"));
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
        QAccessible::queryAccessibleInterface(Ui(form).lblRandomShape[0]);
    QCOMPARE(Heard(Ui(form).lblRandomShape[0]), QStringLiteral("empty"));

    sheet.random->script = {0.0, 0.8}; // big, blue
    Click(Ui(form).picImage[3]);       // the cuboid
    Click(Ui(form).lblShape[3]);
    QCOMPARE(Heard(Ui(form).lblRandomShape[0]), QStringLiteral("cuboid"));
    QCOMPARE(shapeSlot->text(QAccessible::Name), QStringLiteral("row 1 shape"));
    QCOMPARE(Heard(Ui(form).lblRandomColour[0]), QStringLiteral("empty"));
    Click(Ui(form).lblColour[3]);
    QCOMPARE(Heard(Ui(form).lblRandomColour[0]), QStringLiteral("blue"));
    Click(Ui(form).lblSize[0]);
    QCOMPARE(Heard(Ui(form).lblRandomSize[0]), QStringLiteral("big"));
    // The next row has heard nothing of it.
    QCOMPARE(Heard(Ui(form).lblRandomShape[1]), QStringLiteral("empty"));

    // A caption put in by any other way is heard as well.
    Ui(form).lblRandomColour[4]->setText(QStringLiteral("green"));
    QCOMPARE(Heard(Ui(form).lblRandomColour[4]), QStringLiteral("green"));

    Ui(form).menuNew->trigger();
    for (std::int16_t r = 0; r < RowCount; ++r)
        for (QWidget *slot : {static_cast<QWidget *>(Ui(form).lblRandomShape[r]),
                              static_cast<QWidget *>(Ui(form).lblRandomColour[r]),
                              static_cast<QWidget *>(Ui(form).lblRandomSize[r])})
            QCOMPARE(Heard(slot), QStringLiteral("empty"));
}

namespace {

QAccessibleInterface *Node(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Presses an element through its press action, as a screen reader or a switch device does, and
// waits for the press to be done: a button shows itself pressed for a moment first.
bool PressAction(QObject *object)
{
    QAccessibleActionInterface *actions = Node(object)->actionInterface();
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    actions->doAction(QAccessibleActionInterface::pressAction());
    if (auto *button = qobject_cast<QAbstractButton *>(object))
        return QTest::qWaitFor([button] { return !button->isDown(); });
    return true;
}

// Whether assistive technology hears the program here: Qt tells it only on a platform that has
// it, and tst_accessibility_bus runs the tests that need it on X11 with the desktop's
// accessibility bus. Skips the running test where it does not.
bool OnTheBus()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        QTest::qSkip("no accessibility on the offscreen platform", __FILE__, __LINE__);
        return false;
    }
    // The bridge to the accessibility bus comes up a moment after the application.
    if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000)) {
        QTest::qFail("the bridge to the accessibility bus never came up", __FILE__, __LINE__);
        return false;
    }
    return true;
}

bool Exposed(FormMain &form)
{
    form.show();
    return QTest::qWaitForWindowExposed(&form);
}

// The sheet slots that assistive technology hears as selected.
QStringList SelectedSlots(const FormMain &form)
{
    QStringList selected;
    for (SlotColumn column : AllColumns)
        for (std::int16_t row = 0; row < RowCount; ++row) {
            QAccessibleInterface *node = Node(Ui(form).SlotAt(row, column));
            if (!node->state().selectable)
                selected << Name(node) + QStringLiteral(" (not selectable)");
            else if (node->state().selected)
                selected << Name(node);
        }
    return selected;
}

// Keeps the accessibility events that reach the desktop.
struct Listener
{
    Listener()
    {
        s_heard = this;
        QAccessible::installUpdateHandler(Keep);
    }
    ~Listener()
    {
        QAccessible::installUpdateHandler(nullptr);
        s_heard = nullptr;
    }
    static void Keep(QAccessibleEvent *event)
    {
        s_heard->events.push_back({event->object(), event->type()});
        if (event->type() == QAccessible::SelectionAdd ||
            event->type() == QAccessible::SelectionRemove)
            s_heard->selectedChanged << event->object();
        if (event->type() == QAccessible::StateChanged &&
            static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().disabled)
            s_heard->enabledChanged.insert(event->object());
    }
    struct Event
    {
        QObject *object;
        QAccessible::Event type;
    };
    std::vector<Event> events;
    QList<QObject *> selectedChanged;
    QSet<QObject *> enabledChanged;
    static inline Listener *s_heard = nullptr;
};

} // namespace

// The words (or source pictures) of the group that waits are heard as being for the slot that
// waits; the others, which take no clicks, as nothing.
void TstAccessibility::theWaitingGroupIsHeardForItsSlot()
{
    TestSheet sheet;
    FormMain &form = *sheet.form;
    const FormElements &ui = Ui(form);
    sheet.random->ScriptChoice(true, 3); // small, blue
    Click(ui.picImage[4]);               // the cube
    QCOMPARE(Heard(ui.lblShape[0]), QStringLiteral("for row 1: small blue cube"));
    QCOMPARE(Heard(ui.lblShape[5]), QStringLiteral("for row 1: small blue cube"));
    QCOMPARE(Heard(ui.lblColour[0]), QString());
    QCOMPARE(Heard(ui.picImage[0]), QString());
    Click(ui.lblShape[2]);
    QCOMPARE(Heard(ui.lblColour[3]), QStringLiteral("for row 1: small blue cube"));
    QCOMPARE(Heard(ui.lblShape[0]), QString());
    Click(ui.lblColour[3]);
    Click(ui.lblSize[1]);
    QCOMPARE(Heard(ui.picImage[2]), QStringLiteral("for row 2"));
    QCOMPARE(Heard(ui.lblSize[1]), QString());
    // A slot says what it holds, as its description and as its value.
    QCOMPARE(Heard(ui.lblRandomShape[0]), QStringLiteral("cube"));
    QCOMPARE(QAccessible::queryAccessibleInterface(ui.lblRandomShape[0])->text(QAccessible::Value),
             QStringLiteral("cube"));
}

void TstAccessibility::aWholeRowByPressActions()
{
    TestSheet sheet;
    FormMain &form = *sheet.form;
    const FormElements &ui = Ui(form);
    sheet.random->script = {0.9, 0.1}; // small, red

    QVERIFY(PressAction(ui.picImage[4])); // the cube
    QCOMPARE(ui.picRandom[0]->accessibleDescription(), QStringLiteral("small red cube"));
    QCOMPARE(SelectedSlots(form), QStringList{QStringLiteral("row 1 shape")});

    // A wrong word through its action changes nothing, as a wrong click does.
    const SheetSnapshot before = Snapshot(form);
    QVERIFY(PressAction(ui.lblShape[0]));
    QCOMPARE(Snapshot(form), before);

    QVERIFY(PressAction(ui.lblShape[2]));
    QCOMPARE(Node(ui.lblRandomShape[0])->text(QAccessible::Description), QStringLiteral("cube"));
    QVERIFY(PressAction(ui.lblColour[0]));
    QVERIFY(PressAction(ui.lblSize[1]));
    QCOMPARE(Node(ui.lblRandomSize[0])->text(QAccessible::Description), QStringLiteral("small"));
    QCOMPARE(SelectedSlots(form), QStringList{QStringLiteral("row 2 picture")});

    // A slot through its action is selected, as a press on it does.
    QVERIFY(PressAction(ui.lblRandomColour[0]));
    QCOMPARE(SelectedSlots(form), QStringList{QStringLiteral("row 1 colour")});
    QCOMPARE(Focus(form), std::optional<Slot>(Slot{0, SlotColumn::Colour}));

    Ui(form).menuNew->trigger();
    QCOMPARE(ui.picRandom[0]->accessibleDescription(), QStringLiteral("empty"));
    QCOMPARE(SelectedSlots(form), QStringList{QStringLiteral("row 1 picture")});
}

void TstAccessibility::pressIsRefusedWhereAClickDoesNothing_data()
{
    QTest::addColumn<QString>("element");
    // While the pictures' column waits, the word groups take no clicks; then the pictures don't.
    QTest::newRow("a shape word") << QStringLiteral("lblShape(2)");
    QTest::newRow("a colour word") << QStringLiteral("lblColour(0)");
    QTest::newRow("a size word") << QStringLiteral("lblSize(1)");
    QTest::newRow("a source picture") << QStringLiteral("picImage(0)");
}

void TstAccessibility::pressIsRefusedWhereAClickDoesNothing()
{
    QFETCH(QString, element);
    TestSheet sheet;
    FormMain &form = *sheet.form;
    if (element.startsWith(QLatin1String("picImage")))
        SelectByMouse(form, 0, SlotColumn::Shape);
    QWidget *widget = form.findChild<QWidget *>(element);
    QVERIFY(widget);
    const SheetSnapshot before = Snapshot(form);
    QVERIFY(!PressAction(widget));
    // Asked all the same, it does nothing.
    Node(widget)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(Snapshot(form), before);
}

void TstAccessibility::theWaitingSlotIsSelectedAndToldSo()
{
    if (!OnTheBus())
        return;
    TestSheet sheet;
    FormMain &form = *sheet.form;
    QVERIFY(Exposed(form));
    QCOMPARE(SelectedSlots(form), QStringList{QStringLiteral("row 1 picture")});
    Listener heard;
    SelectByMouse(form, 3, SlotColumn::Size);
    QCOMPARE(SelectedSlots(form), QStringList{QStringLiteral("row 4 size")});
    // The slot given up and the slot that waits now, and no other.
    const QList<QObject *> told{Ui(form).picRandom[0], Ui(form).lblRandomSize[3]};
    QCOMPARE(heard.selectedChanged, told);
}

// A word written into its slot is told to the desktop as what the slot holds changing, and New,
// which empties the slots, tells each it empties.
void TstAccessibility::aWordWrittenIsTold()
{
    if (!OnTheBus())
        return;
    TestSheet sheet;
    FormMain &form = *sheet.form;
    QVERIFY(Exposed(form));
    sheet.random->script = {0.0, 0.8}; // big, blue
    Click(Ui(form).picImage[3]);       // the cuboid
    Listener heard;
    Click(Ui(form).lblShape[3]);
    auto told = [&](QObject *slot) {
        return std::count_if(heard.events.begin(), heard.events.end(), [&](const auto &event) {
            return event.object == slot && event.type == QAccessible::DescriptionChanged;
        });
    };
    QCOMPARE(told(Ui(form).lblRandomShape[0]), 1);
    QCOMPARE(told(Ui(form).lblRandomColour[0]), 0);
    Ui(form).menuNew->trigger();
    QCOMPARE(told(Ui(form).lblRandomShape[0]), 2);
    QCOMPARE(told(Ui(form).lblRandomShape[1]), 0);
}

// The groups and the pictures repaint only what looks different as they start or stop taking
// clicks, and tell assistive technology as every widget does.
void TstAccessibility::theGroupsTellTheyTakeClicks()
{
    if (!OnTheBus())
        return;
    TestSheet sheet;
    FormMain &form = *sheet.form;
    QVERIFY(Exposed(form));
    Listener heard;
    Click(Ui(form).picImage[0]);
    QSet<QObject *> expected{Ui(form).frmPics, Ui(form).frmShapes};
    for (PictureBox *source : Ui(form).picImage)
        expected.insert(source);
    for (WordButton *word : Ui(form).lblShape)
        expected.insert(word);
    QCOMPARE(heard.enabledChanged, expected);
}

void TstAccessibility::theMarkersSayNothing()
{
    if (!OnTheBus())
        return;
    TestSheet sheet;
    FormMain &form = *sheet.form;
    QVERIFY(Exposed(form));
    TestSheet other;
    FormMain &watched = *other.form;
    QVERIFY(Exposed(watched));
    Listener heard;
    for (SlotColumn column : AllColumns)
        for (std::int16_t row = 0; row < RowCount; ++row)
            SelectByMouse(watched, row, column);
    // What is told is about the slots, the groups and their members, each by its name; nothing
    // about the sheet's frame, whose markers move with every step.
    QSet<QObject *> told;
    for (const Listener::Event &event : heard.events)
        told.insert(event.object);
    QVERIFY(!told.isEmpty());
    QVERIFY(!told.contains(Ui(watched).frmSentences));
    for (QObject *object : told)
        QVERIFY2(watched.isAncestorOf(qobject_cast<QWidget *>(object)) &&
                     !object->objectName().isEmpty(),
                 object->metaObject()->className());
}

PICKWELL_TEST_MAIN(TstAccessibility)
#include "tst_accessibility.moc"
