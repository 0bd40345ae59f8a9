// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Random events on the real window, each one followed by a comparison with a small model of the
// sheet written from the rules of the activity, not from the window's code (randomEvents/). This
// file drives the window, makes the events and reports; randomEvents/replay.h replays a failing
// stream on fresh windows to shrink it.
//
//   PICKWELL_EVENTS_SEED    the seed of the event stream (a whole number; default below)
//   PICKWELL_EVENTS         how many events to send (default 100000)
//   PICKWELL_EVENTS_SHRINK  how many replays the search for a short failing event list may take
//                           (default 400)

#include "tests/randomEvents/activity.h"
#include "tests/randomEvents/expectedPictures.h"
#include "tests/randomEvents/pupilEvent.h"
#include "tests/randomEvents/replay.h"
#include "tests/randomEvents/sheetModel.h"
#include "tests/support/filePrintJob.h"
#include "tests/support/pdfPage.h"
#include "tests/support/sheetProbe.h"
#include "tests/support/testMain.h"
#include "window/start/language.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace activity {

// For QCOMPARE's report.
char *toString(const Slot &slot)
{
    return QTest::toString(SlotName(slot));
}

} // namespace activity

namespace {

constexpr std::uint64_t DefaultSeed = 20240611;
constexpr qsizetype DefaultEvents = 100000;
constexpr int DefaultShrinkReplays = 400;

using activity::Action;
using activity::AllElements;
using activity::Blank;
using activity::ButtonName;
using activity::Column;
using activity::DrawsMeaning;
using activity::Element;
using activity::Event;
using activity::Identify;
using activity::Inner;
using activity::SheetModel;
using activity::Word;
using activity::WordCount;
using activity::WordKind;

// ---- The window's terms and the model's -------------------------------------------------------

// The model has columns and slots of its own, so that it shares nothing with the window.
Column ModelColumn(SlotColumn column)
{
    switch (column) {
    case SlotColumn::Picture:
        return Column::Picture;
    case SlotColumn::Shape:
        return Column::Shape;
    case SlotColumn::Colour:
        return Column::Colour;
    case SlotColumn::Size:
        return Column::Size;
    }
    return Column::Picture;
}

activity::Slot ModelSlot(const Slot &slot)
{
    return {slot.row, ModelColumn(slot.column)};
}

using activity::ColumnName;
using activity::SlotName;

const char *ColumnName(SlotColumn column)
{
    return ColumnName(ModelColumn(column));
}

QString SlotName(const Slot &slot)
{
    return SlotName(ModelSlot(slot));
}

// ---- The elements that take the mouse ------------------------------------------------------

QWidget *WidgetOf(const FormMain &form, Element element, int index)
{
    switch (element) {
    case Element::ShapeWord:
        return Ui(form).lblShape[index];
    case Element::ColourWord:
        return Ui(form).lblColour[index];
    case Element::SizeWord:
        return Ui(form).lblSize[index];
    case Element::Source:
        return Ui(form).picImage[index];
    case Element::PictureSlot:
        return Ui(form).picRandom[index];
    case Element::ShapeSlot:
        return Ui(form).lblRandomShape[index];
    case Element::ColourSlot:
        return Ui(form).lblRandomColour[index];
    case Element::SizeSlot:
        return Ui(form).lblRandomSize[index];
    case Element::Group: {
        const std::array<GroupFrame *, 5> groups{Ui(form).frmShapes, Ui(form).frmColours,
                                                 Ui(form).frmSizes, Ui(form).frmPics,
                                                 Ui(form).frmSentences};
        return groups[index];
    }
    case Element::Heading:
        return Ui(form).lblMisc[index];
    case Element::NameLabel:
        break;
    }
    return Ui(form).Label1;
}

SlotLabel *SlotOf(const FormMain &form, int row, int kind)
{
    return kind == 0   ? Ui(form).lblRandomShape[row]
           : kind == 1 ? Ui(form).lblRandomColour[row]
                       : Ui(form).lblRandomSize[row];
}

// ---- Events ---------------------------------------------------------------------------------

bool Inside(const QWidget &widget, QPoint pos)
{
    return widget.rect().contains(pos);
}

QString Describe(const Event &event, const FormMain &form)
{
    switch (event.action) {
    case Action::Press:
    case Action::Release:
    case Action::Click: {
        const char *verb = event.action == Action::Press     ? "press"
                           : event.action == Action::Release ? "release"
                                                             : "click";
        QString text = QStringLiteral("%1 %2 on %3 at (%4, %5)")
                           .arg(QLatin1String(verb), ButtonName(event.button),
                                ElementName(event.element, event.index))
                           .arg(event.pos.x())
                           .arg(event.pos.y());
        if (!Inside(*WidgetOf(form, event.element, event.index), event.pos))
            text += QStringLiteral(", outside it");
        if (event.element == Element::Source && event.action != Action::Release)
            text += QStringLiteral(", ") + DrawsMeaning(event.sizeDraw, event.colourDraw);
        return text;
    }
    case Action::NewFromMenu:
        return QStringLiteral("menu New");
    case Action::NewByKey:
        return QKeySequence::mnemonic(activity::NewCommand).toString();
    case Action::PrintFromMenu:
        return QStringLiteral("menu Print");
    case Action::PrintByKey:
        return QKeySequence::mnemonic(activity::PrintCommand).toString();
    case Action::Type:
        return QStringLiteral("type \"%1\" into txtName").arg(event.text);
    case Action::ClearName:
        return QStringLiteral("Ctrl+A, Backspace in txtName");
    case Action::Idle:
        break;
    }
    return QStringLiteral("let the pending events run (paints)");
}

// A text for a report: whole if short, else its length and the part around where it first
// differs from the other text.
QString Excerpt(const QString &text, const QString &other)
{
    constexpr qsizetype Short = 60;
    constexpr qsizetype Around = 20;
    if (text.size() <= Short)
        return QLatin1Char('"') + text + QLatin1Char('"');
    qsizetype at = 0;
    while (at < text.size() && at < other.size() && text[at] == other[at])
        ++at;
    const qsizetype from = std::max<qsizetype>(at - Around, 0);
    return QStringLiteral("%1 characters, \"%2%3%4\" from character %5")
        .arg(text.size())
        .arg(from > 0 ? QStringLiteral("...") : QString(), text.mid(from, 2 * Around),
             from + 2 * Around < text.size() ? QStringLiteral("...") : QString())
        .arg(from + 1);
}

// ---- The window under test -------------------------------------------------------------------

class Window
{
public:
    Window()
    {
        sheet.notices->onTell = [this](const QString &message) { m_messages << message; };
        for (int i = 0; i < 6; ++i) {
            m_sources[i] = Ui(form).picImage[i]->SurfaceImage();
            for (const PictureBox *box : {Ui(form).picImage[i], Ui(form).picRandom[i]})
                if (box->InnerWidth() != Inner || box->InnerHeight() != Inner)
                    m_problems << QStringLiteral("layout: %1 has an inner area of %2 x %3 pixels, "
                                                 "not the %4 x %4 that the copies are worked "
                                                 "out for")
                                      .arg(box->objectName())
                                      .arg(box->InnerWidth())
                                      .arg(box->InnerHeight())
                                      .arg(Inner);
        }
        form.show();
        QApplication::setActiveWindow(&form);
        active = QTest::qWaitForWindowActive(&form);
    }

    TestSheet sheet{std::make_unique<FilePrintJob>()};
    FormMain &form = *sheet.form;
    FilePrintJob &job = static_cast<FilePrintJob &>(*sheet.printJob);
    SheetModel model;
    bool active = false;

    void Send(const Event &event)
    {
        ScriptedRandom &random = *sheet.random;
        random.script.clear();
        if (event.element == Element::Source && IsMouse(event.action))
            random.script = {event.sizeDraw, event.colourDraw};

        switch (event.action) {
        case Action::Press:
        case Action::Release:
        case Action::Click: {
            QWidget *widget = WidgetOf(form, event.element, event.index);
            if (event.action != Action::Release) {
                QTest::mousePress(widget, event.button, {}, event.pos);
                model.Press(event);
            }
            if (event.action != Action::Press) {
                QTest::mouseRelease(widget, event.button, {}, event.pos);
                model.Release(event, Inside(*widget, event.pos));
            }
            break;
        }
        case Action::NewFromMenu:
            Ui(form).menuNew->trigger();
            model.New();
            break;
        case Action::NewByKey:
            AccessKey(activity::NewCommand);
            model.New();
            break;
        case Action::PrintFromMenu:
            Print([this] { Ui(form).menuPrint->trigger(); });
            break;
        case Action::PrintByKey:
            Print([this] { AccessKey(activity::PrintCommand); });
            break;
        case Action::Type:
            Type(event.text);
            model.name += event.text;
            ++model.reached.typed;
            break;
        case Action::ClearName:
            QTest::keyClick(Ui(form).txtName, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(Ui(form).txtName, Qt::Key_Backspace);
            model.name.clear();
            break;
        case Action::Idle:
            QCoreApplication::processEvents();
            break;
        }
        random.script.clear();
    }

    // Everything in which the window differs from the model, each line headed by what kind of
    // thing differs. Empty when they agree.
    QStringList Differences() const { return Differences(form.State()); }

    // The same, with what the window knows beyond what it shows read as given.
    QStringList Differences(const SheetState &known) const
    {
        QStringList found = m_problems;
        const std::vector<Slot> shown = VisibleMarkers(form);
        const std::vector<SlotColumn> enabled = EnabledGroups(form);
        if (shown.size() != 1) {
            QStringList places;
            for (const Slot &slot : shown)
                places << SlotName(slot);
            found << QStringLiteral("markers: %1 visible (%2), not exactly one")
                         .arg(shown.size())
                         .arg(places.join(QStringLiteral(", ")));
        } else if (!(ModelSlot(shown[0]) == model.focus)) {
            found << QStringLiteral("marker: at %1, expected at %2")
                         .arg(SlotName(shown[0]), SlotName(model.focus));
        }
        if (enabled.size() != 1) {
            QStringList columns;
            for (SlotColumn column : enabled)
                columns << QLatin1String(ColumnName(column));
            found << QStringLiteral("groups: %1 of frmPics/frmShapes/frmColours/frmSizes enabled "
                                    "(%2), not exactly one")
                         .arg(enabled.size())
                         .arg(columns.join(QStringLiteral(", ")));
        } else if (ModelColumn(enabled[0]) != model.focus.column) {
            found << QStringLiteral("group: the %1 group is enabled, expected the %2 group")
                         .arg(QLatin1String(ColumnName(enabled[0])),
                              QLatin1String(ColumnName(model.focus.column)));
        }
        if (!Ui(form).frmSentences->isEnabled())
            found << QStringLiteral("groups: frmSentences is disabled");
        if (known.CurrentRow != model.focus.row)
            found << QStringLiteral("CurrentRow: %1, expected %2")
                         .arg(known.CurrentRow)
                         .arg(model.focus.row);

        static const char *slotNames[] = {"lblRandomShape", "lblRandomColour", "lblRandomSize"};
        static const char *answerNames[] = {"ShapeAnswer", "ColourAnswer", "SizeAnswer"};
        for (int row = 0; row < activity::Rows; ++row) {
            // The window keeps a right word as its index in its group; the model as the word.
            const std::array<std::int16_t, 3> indices{
                known.ShapeAnswer[row], known.ColourAnswer[row], known.SizeAnswer[row]};
            for (int kind = 0; kind < 3; ++kind) {
                const QString caption = SlotOf(form, row, kind)->text();
                bool ofItsGroup = caption == activity::EmptyCaption;
                for (int i = 0; i < WordCount(kind); ++i)
                    ofItsGroup = ofItsGroup || caption == Word(kind, i);
                if (!ofItsGroup)
                    found << QStringLiteral("caption: %1(%2) shows \"%3\", which is no word of "
                                            "its group")
                                 .arg(QLatin1String(slotNames[kind]))
                                 .arg(row)
                                 .arg(caption);
                if (caption != model.captions[row][kind])
                    found << QStringLiteral("caption: %1(%2) shows \"%3\", expected \"%4\"")
                                 .arg(QLatin1String(slotNames[kind]))
                                 .arg(row)
                                 .arg(caption, model.captions[row][kind]);
                const QString answer =
                    indices[kind] == NoWord ? QString() : Word(kind, indices[kind]);
                if (answer != model.answers[row][kind])
                    found << QStringLiteral("answer: %1(%2) is \"%3\", expected \"%4\"")
                                 .arg(QLatin1String(answerNames[kind]))
                                 .arg(row)
                                 .arg(answer, model.answers[row][kind]);
            }
            const QImage image = Ui(form).picRandom[row]->SurfaceImage();
            if (image != Expected(model.pictures[row]))
                found << QStringLiteral("picture: picRandom(%1) shows %2, expected %3")
                             .arg(row)
                             .arg(Identify(image), model.pictures[row]
                                                       ? DescribeChosen(*model.pictures[row])
                                                       : QStringLiteral("blank"));
        }
        for (int i = 0; i < 6; ++i)
            if (Ui(form).picImage[i]->SurfaceImage() != m_sources[i])
                found << QStringLiteral("source: picImage(%1) no longer shows its picture").arg(i);
        if (const QString name = Ui(form).txtName->text(); name != model.name)
            found << QStringLiteral("name: txtName holds %1, expected %2")
                         .arg(Excerpt(name, model.name), Excerpt(model.name, name));
        if (sheet.random->draws != model.draws)
            found << QStringLiteral("draws: %1 random numbers drawn, expected %2")
                         .arg(sheet.random->draws)
                         .arg(model.draws);
        if (sheet.random->seeds != 1)
            found << QStringLiteral("draws: the random source was seeded %1 times, expected once")
                         .arg(sheet.random->seeds);
        for (const QString &message : m_messages)
            found << QStringLiteral("message: \"%1\"").arg(message);
        return found;
    }

private:
    QTemporaryDir m_folder;
    int m_prints = 0;
    std::array<QImage, 6> m_sources;
    QStringList m_messages;
    // What went wrong within an event that leaves no trace on the window.
    QStringList m_problems;

    QString PdfFile() const
    {
        return m_folder.filePath(QStringLiteral("sheet-%1.pdf").arg(m_prints));
    }

    // The access key of a menu command, in the language shown.
    void AccessKey(const QString &command)
    {
        // Access keys reach the menu only in the active window.
        if (QApplication::activeWindow() != &form)
            m_problems << QStringLiteral("window: not active for an access key");
        const QKeySequence key = QKeySequence::mnemonic(command);
        QTest::keyClick(&form, key[0].key(), Qt::AltModifier);
    }

    template <typename How> void Print(How how)
    {
        ++m_prints;
        ++model.reached.prints;
        job.file = PdfFile();
        how();
        QFile pdf(PdfFile());
        if (!pdf.open(QIODevice::ReadOnly) || !pdf.read(5).startsWith("%PDF-"))
            m_problems << QStringLiteral("print: no PDF page was written to %1").arg(PdfFile());
        pdf.close();
        pdf.remove();
    }

    void Type(const QString &text)
    {
        // QTest types ASCII as key clicks; any other character comes as a key event that carries
        // only its text, as a foreign keyboard layout or an input method gives it.
        QString ascii;
        const auto flush = [&] {
            QTest::keyClicks(Ui(form).txtName, ascii);
            ascii.clear();
        };
        for (const char32_t c : text.toUcs4()) {
            if (c < 0x80) {
                ascii += QChar(c);
                continue;
            }
            flush();
            QTest::sendKeyEvent(QTest::Click, Ui(form).txtName, Qt::Key_unknown,
                                QString::fromUcs4(&c, 1), Qt::NoModifier);
        }
        flush();
    }
};

// ---- The event stream ------------------------------------------------------------------------

// The standard fixes this engine's output, so a seed gives the same events everywhere.
class Random
{
public:
    explicit Random(std::uint64_t seed) : m_engine(seed) {}

    int Below(int n) { return int(m_engine() % std::uint64_t(n)); }
    bool Percent(int p) { return Below(100) < p; }
    // Uniform on [0, 1).
    double Unit() { return double(m_engine() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 m_engine;
};

QString RandomText(Random &random)
{
    static const QString ascii =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,-'!?&()");
    static const QString latin = QStringLiteral("éèêàâäçñöüßøåæÉÄÖÜÑÇ¿¡£°µ½");
    static const QList<QString> others{
        QStringLiteral("ł"),  QStringLiteral("Ő"),  QStringLiteral("Ω"),
        QStringLiteral("λ"),  QStringLiteral("ж"),  QStringLiteral("€"),
        QStringLiteral("漢"), QStringLiteral("字"), QStringLiteral("🙂")};
    QString text;
    const int length = 1 + random.Below(6);
    for (int i = 0; i < length; ++i) {
        const int kind = random.Below(10);
        if (kind < 7)
            text += ascii[random.Below(int(ascii.size()))];
        else if (kind < 9)
            text += latin[random.Below(int(latin.size()))];
        else
            text += others[random.Below(int(others.size()))];
    }
    return text;
}

QPoint RandomPointIn(Random &random, const QWidget &widget)
{
    QPoint pos(random.Below(widget.width()), random.Below(widget.height()));
    // QTest takes a null point for the middle of the widget.
    if (pos.isNull())
        pos.setX(1);
    return pos;
}

QPoint RandomPointOutside(Random &random, const QWidget &widget)
{
    const QPoint inside = RandomPointIn(random, widget);
    const int by = 1 + random.Below(10);
    switch (random.Below(4)) {
    case 0:
        return {widget.width() - 1 + by, inside.y()};
    case 1:
        return {inside.x(), widget.height() - 1 + by};
    case 2:
        return {-by, inside.y()};
    default:
        return {inside.x(), -by};
    }
}

// The next event, mostly mouse work on the elements, with some bias towards what moves the
// activity on, so that rows get finished and the sheet wraps round.
Event NextEvent(Random &random, const SheetModel &model, const FormMain &form)
{
    Event event;
    const int roll = random.Below(10000);
    if (roll < 70) {
        event.action = Action::NewFromMenu;
    } else if (roll < 100) {
        event.action = Action::NewByKey;
    } else if (roll < 103) {
        event.action = Action::PrintFromMenu;
    } else if (roll < 105) {
        event.action = Action::PrintByKey;
    } else if (roll < 255) {
        event.action = Action::Type;
        event.text = RandomText(random);
    } else if (roll < 260) {
        event.action = Action::ClearName;
    } else if (roll < 360) {
        event.action = Action::Idle;
    }
    if (roll < 360)
        return event;

    const int what = random.Below(100);
    bool pupil = false;
    if (what < 50) {
        if (model.focus.column != Column::Picture && random.Percent(50)) {
            // A word of the group that takes clicks; often the right one.
            const int kind = WordKind(model.focus.column);
            event.element = AllElements[kind];
            event.index = random.Below(WordCount(kind));
            const QString &answer = model.answers[model.focus.row][kind];
            if (random.Percent(40))
                for (int i = 0; i < WordCount(kind); ++i)
                    if (Word(kind, i) == answer) {
                        event.index = i;
                        pupil = true;
                    }
        } else {
            event.element = AllElements[random.Below(3)];
            event.index = random.Below(CountOf(event.element));
        }
    } else if (what < 70) {
        event.element = Element::Source;
        event.index = random.Below(6);
    } else if (what < 90) {
        event.element = AllElements[4 + random.Below(4)];
        event.index = random.Percent(50) ? model.focus.row : random.Below(activity::Rows);
    } else {
        const int other = random.Below(9);
        event.element = other < 5   ? Element::Group
                        : other < 8 ? Element::Heading
                                    : Element::NameLabel;
        event.index = other < 5 ? other : other < 8 ? other - 5 : 0;
    }

    const int action = random.Below(100);
    event.action = pupil || action < 60 ? Action::Click
                   : action < 80        ? Action::Press
                                        : Action::Release;
    const int button = random.Below(100);
    event.button = pupil || button < 60 ? Qt::LeftButton
                   : button < 85        ? Qt::RightButton
                                        : Qt::MiddleButton;
    if (event.action == Action::Release && random.Percent(50)) {
        // Often the release that ends a press held on a word, after whatever came in between.
        std::vector<std::pair<int, int>> held;
        for (int kind = 0; kind < 3; ++kind)
            for (int i = 0; i < WordCount(kind); ++i)
                if (model.held[kind][i])
                    held.emplace_back(kind, i);
        if (!held.empty()) {
            const auto [kind, index] = held[random.Below(int(held.size()))];
            event.element = AllElements[kind];
            event.index = index;
            event.button = Qt::LeftButton;
        }
    }
    const QWidget &widget = *WidgetOf(form, event.element, event.index);
    event.pos = event.action == Action::Release && random.Percent(25)
                    ? RandomPointOutside(random, widget)
                    : RandomPointIn(random, widget);
    if (event.element == Element::Source) {
        event.sizeDraw = random.Unit();
        event.colourDraw = random.Unit();
    }
    return event;
}

// ---- Replays ----------------------------------------------------------------------------------

// A fresh window for the engine's replays, which hands it the events by their place in the
// stream.
class ReplayedWindow final : public replay::Target
{
public:
    explicit ReplayedWindow(const std::vector<Event> &events) : m_events(events) {}

    void Send(std::size_t event) override { m_window.Send(m_events[event]); }
    QStringList Differences() const override { return m_window.Differences(); }

private:
    const std::vector<Event> &m_events;
    Window m_window;
};

qulonglong Setting(const char *name, qulonglong fallback)
{
    bool ok = false;
    const qulonglong value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

std::vector<Event> EventsAt(const std::vector<Event> &stream,
                            const std::vector<std::size_t> &places)
{
    std::vector<Event> events;
    for (std::size_t place : places)
        events.push_back(stream[place]);
    return events;
}

QString Listed(const std::vector<Event> &events, const FormMain &form)
{
    QString list;
    for (std::size_t i = 0; i < events.size(); ++i)
        list += QStringLiteral("  %1. %2\n").arg(i + 1).arg(Describe(events[i], form));
    return list;
}

QString Indented(const QStringList &lines)
{
    return QStringLiteral("  ") + lines.join(QStringLiteral("\n  ")) + QLatin1Char('\n');
}

// The offscreen platform says of every new window that it can neither raise it nor pass on its
// size hints; the replays make many windows.
QtMessageHandler g_testLog = nullptr;

void WithoutOffscreenNotices(QtMsgType type, const QMessageLogContext &context,
                             const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support ")))
        return;
    g_testLog(type, context, message);
}

} // namespace

class TstRandomEvents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { g_testLog = qInstallMessageHandler(WithoutOffscreenNotices); }
    void cleanupTestCase() { qInstallMessageHandler(g_testLog); }
    void theComparisonSeesAChangedWindow();
    void randomEventsAgreeWithTheModel();
};

// Each kind of difference is seen, so a quiet long run means agreement and not blindness.
void TstRandomEvents::theComparisonSeesAChangedWindow()
{
    const std::vector<std::function<void(Window &)>> changes{
        [](Window &window) { Ui(window.form).lineRandomSize[3].SetVisible(true); },
        [](Window &window) { Ui(window.form).lineRandomPic[0].SetVisible(false); },
        [](Window &window) { Ui(window.form).frmColours->setEnabled(true); },
        [](Window &window) { Ui(window.form).frmSentences->setEnabled(false); },
        [](Window &window) { Ui(window.form).lblRandomColour[2]->setText(QStringLiteral("red")); },
        [](Window &window) { Ui(window.form).lblRandomSize[5]->setText(QStringLiteral("cube")); },
        [](Window &window) { Ui(window.form).picRandom[3]->DrawPixel(20, 20, 0); },
        [](Window &window) { Ui(window.form).picImage[5]->DrawPixel(1, 1, 255); },
        [](Window &window) { Ui(window.form).txtName->setText(QStringLiteral("x")); },
        [](Window &window) { window.sheet.random->NextRandom(); },
        [](Window &window) { window.sheet.notices->Tell(QStringLiteral("?")); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        Window window;
        QVERIFY(window.active);
        QVERIFY2(window.Differences().isEmpty(), qPrintable(window.Differences().join('\n')));
        changes[i](window);
        QVERIFY2(!window.Differences().isEmpty(), qPrintable(QString::number(i)));
    }
    // What the window knows beyond what it shows, as the comparison reads it.
    const std::vector<std::function<void(SheetState &)>> knownChanges{
        [](SheetState &known) { known.CurrentRow = 4; },
        [](SheetState &known) { known.SizeAnswer[1] = 0; },
    };
    for (std::size_t i = 0; i < knownChanges.size(); ++i) {
        Window window;
        QVERIFY(window.active);
        SheetState known = window.form.State();
        QVERIFY2(window.Differences(known).isEmpty(), qPrintable(window.Differences().join('\n')));
        knownChanges[i](known);
        QVERIFY2(!window.Differences(known).isEmpty(), qPrintable(QString::number(i)));
    }

    // A worked row, with its copy, agrees.
    Window window;
    Event choose;
    choose.action = Action::Click;
    choose.element = Element::Source;
    choose.index = 2;
    choose.pos = {20, 20};
    choose.sizeDraw = 0.7;
    choose.colourDraw = 0.3;
    window.Send(choose);
    QVERIFY2(window.Differences().isEmpty(), qPrintable(window.Differences().join('\n')));
    QCOMPARE(window.model.focus, (activity::Slot{0, Column::Shape}));
    QVERIFY(Ui(window.form).picRandom[0]->SurfaceImage() != Blank());
    QCOMPARE(Identify(Ui(window.form).picRandom[0]->SurfaceImage()),
             QStringLiteral("the %1 %2 %3 of picImage(2)")
                 .arg(activity::SizeWords[1], activity::ColourWords[1], activity::ShapeWords[4]));
}

void TstRandomEvents::randomEventsAgreeWithTheModel()
{
    const std::uint64_t seed = Setting("PICKWELL_EVENTS_SEED", DefaultSeed);
    const auto count = qsizetype(Setting("PICKWELL_EVENTS", DefaultEvents));
    const int budget = int(Setting("PICKWELL_EVENTS_SHRINK", DefaultShrinkReplays));
    qInfo("PICKWELL_EVENTS_SEED=%llu PICKWELL_EVENTS=%lld", qulonglong(seed),
          static_cast<long long>(count));

    Random random(seed);
    std::vector<Event> events;
    events.reserve(std::size_t(count));
    std::optional<replay::Divergence> divergence;
    QString firstReport;
    {
        Window window;
        QVERIFY(window.active);
        QVERIFY2(
            window.Differences().isEmpty(),
            qPrintable(QStringLiteral("The window differs from the model before any event:\n") +
                       Indented(window.Differences())));
        for (qsizetype i = 0; i < count && !divergence; ++i) {
            events.push_back(NextEvent(random, window.model, window.form));
            window.Send(events.back());
            if (QStringList differences = window.Differences(); !differences.isEmpty())
                divergence = replay::Divergence{i, differences};
        }
        const SheetModel::Reached &r = window.model.reached;
        if (!divergence)
            qInfo(
                "reached: %d pictures, right words %d/%d/%d, %d wrong words, %d wraps from row 5, "
                "%d clicks from held words, %d held presses dropped by their group's disabling, "
                "%d presses on disabled words, %d on disabled pictures, %d News, %d prints, "
                "%d names typed",
                r.pictures, r.rightWords[0], r.rightWords[1], r.rightWords[2], r.wrongWords,
                r.wraps, r.clicksFromHeldWords, r.heldPressesDropped, r.wordsOnDisabledGroups,
                r.picturesOnDisabledGroup, r.news, r.prints, r.typed);
        if (divergence)
            firstReport =
                QStringLiteral("The window left the model with PICKWELL_EVENTS_SEED=%1 "
                               "at event %2 of %3:\n  %4\nwhat differed:\n%5")
                    .arg(seed)
                    .arg(divergence->index + 1)
                    .arg(count)
                    .arg(Describe(events.back(), window.form), Indented(divergence->differences));
    }
    if (!divergence)
        return;

    qInfo().noquote() << firstReport << "Looking for a shorter event list...";
    std::vector<std::size_t> places(events.size());
    std::iota(places.begin(), places.end(), std::size_t(0));
    const replay::Shrunk shrunk =
        replay::Shrink([&events] { return std::make_unique<ReplayedWindow>(events); },
                       std::move(places), replay::Category(divergence->differences), budget);
    TestSheet names;
    QString report = firstReport;
    if (!shrunk.reproduced)
        report +=
            QStringLiteral("The first %1 events do not fail on a fresh window; the last of "
                           "them were:\n%2")
                .arg(events.size())
                .arg(Listed(std::vector<Event>(
                                events.end() - std::min<qsizetype>(30, qsizetype(events.size())),
                                events.end()),
                            *names.form));
    else
        report += QStringLiteral("Shortest event list found (%1 events, %2 replays on fresh "
                                 "windows):\n%3after which:\n%4")
                      .arg(shrunk.events.size())
                      .arg(shrunk.replays)
                      .arg(Listed(EventsAt(events, shrunk.events), *names.form),
                           Indented(shrunk.differences));
    QFAIL(qPrintable(report));
}

int main(int argc, char *argv[])
{
    OffscreenUnlessChosen();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // In another language (PICKWELL_CATALOGUE): the window as the program starts in it, and the
    // model's words as the catalogue's translator wrote them.
    const QString catalogue = qEnvironmentVariable("PICKWELL_CATALOGUE");
    if (!catalogue.isEmpty()) {
        if (LoadLanguage(app) != catalogue ||
            !activity::UseWordsOf(QStringLiteral(PICKWELL_SOURCE_DIR "/translations/pickwell_%1.ts")
                                      .arg(catalogue))) {
            qCritical("no catalogue %s for the language given", qPrintable(catalogue));
            return 1;
        }
    }
    TstRandomEvents test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_randomEvents.moc"
