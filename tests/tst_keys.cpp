// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keys as a pupil and a teacher press them, from outside the program: real key presses and
// clicks through the X server (XTest, tests/keys/pressKeys.py), a quarter of a second apart, on
// the window under a window manager (tests/keys/withWindowManager.sh), in the keyboard layouts
// that a class of the window's language has (setxkbmap). CTest runs it in every language.

#include "tests/support/filePrintJob.h"
#include "tests/support/sheetProbe.h"
#include "tests/support/testMain.h"
#include "window/start/language.h"

#include <QDeadlineTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <map>
#include <memory>
#include <set>

namespace {

// A voice ready at once, in every language, so that the Voice menu is there; it says nothing.
class ReadyVoice final : public Voice
{
public:
    ReadyVoice() { QTimer::singleShot(0, this, &Voice::ready); }
    void Say(const QString &) override {}
    void SayAfter(const QString &) override {}
    void SayInPassing(const QString &) override {}
};

// Steps through XTest (pressKeys.py), the window's event loop running meanwhile; whether the
// helper did them all.
bool Press(const QStringList &steps, double gap = 0.25)
{
    QProcess helper;
    helper.setProcessChannelMode(QProcess::ForwardedChannels);
    helper.start(QStringLiteral(PICKWELL_SYSTEM_PYTHON),
                 QStringList{QStringLiteral(PICKWELL_PRESS_KEYS), QStringLiteral("--gap"),
                             QString::number(gap)} +
                     steps);
    if (!helper.waitForStarted())
        return false;
    const QDeadlineTimer deadline(60000);
    while (helper.state() != QProcess::NotRunning && !deadline.hasExpired())
        QTest::qWait(10);
    // The server has taken every event by the time the helper ends; these are the last of them
    // through the event loop.
    QTest::qWait(300);
    return helper.exitStatus() == QProcess::NormalExit && helper.exitCode() == 0;
}

// The keyboard layouts of the X server, the first active, as a desktop sets them.
bool Layouts(const QString &layouts)
{
    const bool set =
        QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), layouts}) == 0;
    // The toolkit reads the new keymap when the server tells it.
    QTest::qWait(300);
    return set;
}

// The layout that a class of the language types with, where its script is not Latin.
QString NationalLayout(const QString &language)
{
    static const std::map<QString, QString> layouts{{QStringLiteral("ru"), QStringLiteral("ru")},
                                                    {QStringLiteral("uk"), QStringLiteral("ua")},
                                                    {QStringLiteral("el"), QStringLiteral("gr")},
                                                    {QStringLiteral("he"), QStringLiteral("il")},
                                                    {QStringLiteral("ar"), QStringLiteral("ara")}};
    const auto found = layouts.find(language.section(QLatin1Char('_'), 0, 0));
    return found == layouts.end() ? QString() : found->second;
}

QPoint CentreOf(const QWidget &widget, QRect inside)
{
    return widget.mapToGlobal(inside.center());
}

QPoint CentreOf(const QWidget &widget)
{
    return CentreOf(widget, widget.rect());
}

QString ClickAt(QPoint point)
{
    // XTest places the pointer in the server's pixels.
    const QPoint pixels = point * qApp->devicePixelRatio();
    return QStringLiteral("click:%1,%2").arg(pixels.x()).arg(pixels.y());
}

QMenu &VoiceMenu(const QWidget &form)
{
    return *form.findChild<QMenu *>(QStringLiteral("menuVoice"));
}

// The window as a pupil finds it, shown and active under the window manager, the Voice menu
// there, a picture chosen for row 1, and the keyboard in the name box.
struct Window
{
    Window()
    {
        auto job = std::make_unique<FilePrintJob>();
        job->refuseWith = QStringLiteral("no printer in this test");
        sheet = std::make_unique<TestSheet>(std::move(job), std::make_unique<ReadyVoice>());
        FormMain &form = *sheet->form;
        form.show();
        if (!QTest::qWaitForWindowActive(&form))
            return;
        QTRY_VERIFY(VoiceMenu(form).menuAction()->isVisible());
        QTest::mouseClick(Ui(form).picImage[0], Qt::LeftButton);
        Ui(form).txtName->setFocus();
        ready = form.State().Drawn[0] && QApplication::focusWidget() == Ui(form).txtName;
    }

    FormMain &Form() const { return *sheet->form; }

    std::unique_ptr<TestSheet> sheet;
    bool ready = false;
};

// What the menu's commands did meanwhile.
class Commands
{
public:
    explicit Commands(const FormMain &form)
        : m_new(Ui(form).menuNew, &QAction::triggered),
          m_print(Ui(form).menuPrint, &QAction::triggered),
          m_end(Ui(form).menuEnd, &QAction::triggered),
          m_voice(&VoiceMenu(form), &QMenu::aboutToShow)
    {
    }

    // Each command that ran, as often as it ran.
    QStringList Ran() const
    {
        QStringList ran;
        for (const auto &[name, spy] : {std::pair{"New", &m_new}, std::pair{"Print", &m_print},
                                        std::pair{"End", &m_end}, std::pair{"Voice", &m_voice}})
            for (qsizetype i = 0; i < spy->size(); ++i)
                ran << QLatin1String(name);
        return ran;
    }

    void Clear()
    {
        for (QSignalSpy *spy : {&m_new, &m_print, &m_end, &m_voice})
            spy->clear();
    }

private:
    QSignalSpy m_new, m_print, m_end, m_voice;
};

// The letter marked as a command's access key in its text, as typed ("&Neu": n).
QChar AccessLetter(const QString &text)
{
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
}

// The keys that type letters in one layout or another, by their places on a US keyboard.
const QString Letters = QStringLiteral("qwertyuiop[]asdfghjkl;'zxcvbnm,./");

} // namespace

class TstKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aStrayAltThenAName_data();
    void aStrayAltThenAName();
    void theMenuOnPurpose_data();
    void theMenuOnPurpose();
    void aKeyHeldWithAltActsOnce_data();
    void aKeyHeldWithAltActsOnce();
    void theVoiceMenuGivesTheKeyboardBack_data();
    void theVoiceMenuGivesTheKeyboardBack();
    void keysFasterThanTheWindow_data();
    void keysFasterThanTheWindow();
    void accessKeysInEveryLayout_data();
    void accessKeysInEveryLayout();
    void aKeyMeansOneCommandInEveryLayout();
    void cleanupTestCase();

private:
    // What Alt and each key did in each layout: the command, or nothing.
    std::map<QString, std::set<QString>> m_meanings;
};

void TstKeys::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY(Layouts(QStringLiteral("us")));
}

void TstKeys::cleanupTestCase()
{
    Layouts(QStringLiteral("us"));
}

void TstKeys::aStrayAltThenAName_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("typed");
    if (!QLocale().name().startsWith(QLatin1String("en")))
        QSKIP("the English menu's letters");

    // E is End's letter, N New's, P Print's; Return carries out the item lit last.
    QTest::newRow("Alt, Eve, Return")
        << QStringList{"alt", "shift+e", "v", "e", "return"} << QStringLiteral("Eve");
    QTest::newRow("Alt, Ann, Return")
        << QStringList{"alt", "shift+a", "n", "n", "return"} << QStringLiteral("Ann");
    QTest::newRow("Alt, Pia, Return")
        << QStringList{"alt", "shift+p", "i", "a", "return"} << QStringLiteral("Pia");
    QTest::newRow("Alt within the name")
        << QStringList{"shift+e", "v", "alt", "e", "return"} << QStringLiteral("Eve");
    QTest::newRow("Alt, then Return") << QStringList{"alt", "return"} << QString();
    QTest::newRow("Alt, then Space") << QStringList{"alt", "space"} << QStringLiteral(" ");
    QTest::newRow("Alt, Down, Return") << QStringList{"alt", "down", "return"} << QString();
    // Tab goes along the menu bar too, but a key between the arrow and Return leaves the item.
    QTest::newRow("Alt, Right, Tab, Return")
        << QStringList{"alt", "right", "tab", "return"} << QString();
    QTest::newRow("Alt twice, then a name")
        << QStringList{"alt", "alt", "e", "v", "e", "return"} << QStringLiteral("eve");
}

void TstKeys::aStrayAltThenAName()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, typed);
    Window window;
    QVERIFY(window.ready);
    FormMain &form = window.Form();
    const Commands commands(form);

    QVERIFY(Press(keys));

    QVERIFY(form.isVisible());
    QCOMPARE(commands.Ran(), QStringList());
    QCOMPARE(Ui(form).txtName->text(), typed);
    QVERIFY(form.State().Drawn[0]);
    QCOMPARE(form.State().CurrentColumn, SlotColumn::Shape);
    QCOMPARE(QApplication::focusWidget(), Ui(form).txtName);
}

void TstKeys::theMenuOnPurpose_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("ran");
    if (!QLocale().name().startsWith(QLatin1String("en")))
        QSKIP("the English menu's letters");

    // New, Print, End and Voice, in that order.
    QTest::newRow("Alt+N") << QStringList{"alt+n"} << QStringList{"New"};
    QTest::newRow("Alt+P") << QStringList{"alt+p"} << QStringList{"Print"};
    QTest::newRow("Alt+E") << QStringList{"alt+e"} << QStringList{"End"};
    QTest::newRow("Alt+V") << QStringList{"alt+v"} << QStringList{"Voice"};
    QTest::newRow("Alt, Right, Return")
        << QStringList{"alt", "right", "return"} << QStringList{"Print"};
    QTest::newRow("Alt, Right, Right, Space")
        << QStringList{"alt", "right", "right", "space"} << QStringList{"End"};
    QTest::newRow("Alt, Right, Left, Return")
        << QStringList{"alt", "right", "left", "return"} << QStringList{"New"};
    QTest::newRow("Alt, Left, Down") << QStringList{"alt", "left", "down"} << QStringList{"Voice"};
    QTest::newRow("Alt, then Alt+N") << QStringList{"alt", "alt+n"} << QStringList{"New"};
    QTest::newRow("Alt, then Alt+P") << QStringList{"alt", "alt+p"} << QStringList{"Print"};
    // Left from the Voice menu goes on along the menu bar, to End.
    QTest::newRow("Alt+V, Left, Return")
        << QStringList{"alt+v", "left", "return"} << QStringList{"End", "Voice"};
}

void TstKeys::theMenuOnPurpose()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, ran);
    Window window;
    QVERIFY(window.ready);
    FormMain &form = window.Form();
    const Commands commands(form);

    QVERIFY(Press(keys));

    QCOMPARE(commands.Ran(), ran);
    if (ran.contains(QLatin1String("End"))) {
        QTRY_VERIFY(!form.isVisible());
        return;
    }
    if (ran.contains(QLatin1String("Voice"))) {
        QVERIFY(VoiceMenu(form).isVisible());
        return;
    }
    // Done, the menu bar gives the keyboard back, and what is typed goes into the name again.
    QVERIFY(!form.menuBar()->hasFocus());
    QVERIFY(Press({"x"}));
    QCOMPARE(Ui(form).txtName->text(), QStringLiteral("x"));
}

void TstKeys::aKeyHeldWithAltActsOnce_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("command");
    if (!QLocale().name().startsWith(QLatin1String("en")))
        QSKIP("the English menu's letters");

    QTest::newRow("Alt+N") << QStringLiteral("alt+n*1.5") << QStringLiteral("New");
    QTest::newRow("Alt+P") << QStringLiteral("alt+p*1.5") << QStringLiteral("Print");
}

void TstKeys::aKeyHeldWithAltActsOnce()
{
    QFETCH(QString, key);
    QFETCH(QString, command);
    Window window;
    QVERIFY(window.ready);
    FormMain &form = window.Form();
    const Commands commands(form);

    QVERIFY(Press({key}));

    QCOMPARE(commands.Ran(), QStringList{command});
    // The key's repeats typed nothing either.
    QCOMPARE(Ui(form).txtName->text(), QString());
}

void TstKeys::theVoiceMenuGivesTheKeyboardBack_data()
{
    QTest::addColumn<QStringList>("open");
    QTest::addColumn<QStringList>("close");
    QTest::addColumn<bool>("fromAWord");
    if (!QLocale().name().startsWith(QLatin1String("en")))
        QSKIP("the English menu's letters");

    // "click:voice" is the menu's title, "click:elsewhere" the name's label, which does nothing.
    const std::pair<const char *, QStringList> opening[] = {
        {"clicked", {"click:voice"}},
        {"by Alt+V", {"alt+v"}},
        {"by Alt and the arrows", {"alt", "left", "down"}}};
    const std::pair<const char *, QStringList> closing[] = {
        {"Escape", {"escape"}},
        {"a click elsewhere", {"click:elsewhere"}},
        {"a click on its title", {"click:voice"}},
        {"its item chosen", {"down", "return"}},
        {"Alt", {"alt"}}};
    for (const auto &[how, open] : opening)
        for (const auto &[by, close] : closing)
            QTest::addRow("%s, closed by %s", how, by) << open << close << false;
    QTest::newRow("from a word, by Alt+V, closed by Escape")
        << QStringList{"alt+v"} << QStringList{"escape"} << true;
    QTest::newRow("from a word, clicked, closed by a click elsewhere")
        << QStringList{"click:voice"} << QStringList{"click:elsewhere"} << true;
}

void TstKeys::theVoiceMenuGivesTheKeyboardBack()
{
    QFETCH(QStringList, open);
    QFETCH(QStringList, close);
    QFETCH(bool, fromAWord);
    Window window;
    QVERIFY(window.ready);
    FormMain &form = window.Form();
    const FormElements &ui = Ui(form);
    QWidget *focused = ui.txtName;
    if (fromAWord) {
        focused = ui.lblShape[2];
        focused->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), focused);
    }
    QMenu &menu = VoiceMenu(form);
    const std::map<QString, QString> places{
        {QStringLiteral("click:voice"),
         ClickAt(CentreOf(*form.menuBar(), form.menuBar()->actionGeometry(menu.menuAction())))},
        {QStringLiteral("click:elsewhere"), ClickAt(CentreOf(*ui.Label1))}};
    auto placed = [&places](QStringList steps) {
        for (QString &step : steps)
            if (const auto found = places.find(step); found != places.end())
                step = found->second;
        return steps;
    };

    QVERIFY(Press(placed(open)));
    QTRY_VERIFY(menu.isVisible());
    QVERIFY(Press(placed(close)));
    QTRY_VERIFY(!menu.isVisible());

    QVERIFY(form.isVisible());
    QCOMPARE(QApplication::focusWidget(), focused);
    QVERIFY(!form.menuBar()->hasFocus());
    if (!fromAWord) {
        QVERIFY(Press({"e", "v", "e"}));
        QCOMPARE(ui.txtName->text(), QStringLiteral("eve"));
    }
}

// Keys that come faster than the window takes them (a hand on the keyboard, all at once) meet the
// menu bar as it stands after each: the Voice menu closed by Escape has given the keyboard back
// before the next key, and a menu command's access key pressed from the menu bar, too.
void TstKeys::keysFasterThanTheWindow_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("typed");
    if (!QLocale().name().startsWith(QLatin1String("en")))
        QSKIP("the English menu's letters");

    QTest::newRow("Alt+V, Escape, Left, Space")
        << QStringList{"alt+v", "escape", "left", "space"} << QStringLiteral(" ");
    QTest::newRow("Alt+V, Escape, Right, Return")
        << QStringList{"alt+v", "escape", "right", "return"} << QString();
    QTest::newRow("Alt, Alt+V, Escape, Left, Space")
        << QStringList{"alt", "alt+v", "escape", "left", "space"} << QStringLiteral(" ");
}

void TstKeys::keysFasterThanTheWindow()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, typed);
    Window window;
    QVERIFY(window.ready);
    FormMain &form = window.Form();
    const Commands commands(form);

    QVERIFY(Press(keys, 0));

    QVERIFY(form.isVisible());
    QCOMPARE(commands.Ran(), QStringList{QStringLiteral("Voice")});
    QCOMPARE(Ui(form).txtName->text(), typed);
    QCOMPARE(QApplication::focusWidget(), Ui(form).txtName);
}

void TstKeys::accessKeysInEveryLayout_data()
{
    QTest::addColumn<QString>("layouts");
    const QString national = NationalLayout(QLocale().name());
    QTest::newRow("Latin") << QStringLiteral("us");
    if (national.isEmpty())
        return;
    QTest::newRow("Latin active, national beside it") << QStringLiteral("us,") + national;
    QTest::newRow("national active, Latin beside it") << national + QStringLiteral(",us");
    QTest::newRow("national alone") << national;
}

void TstKeys::accessKeysInEveryLayout()
{
    QFETCH(QString, layouts);
    const QString national = NationalLayout(QLocale().name());

    // Where each letter of the national layout is, found as a person finds it: every letter key
    // pressed once into a box of its own, a space after each.
    std::map<QChar, QString> placeOf;
    for (QChar place : Letters)
        placeOf[place] = QString(place);
    if (!national.isEmpty()) {
        QVERIFY(Layouts(national));
        QLineEdit box;
        box.show();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        box.setFocus();
        QStringList everyKey;
        for (QChar place : Letters)
            everyKey << QString(place) << QStringLiteral("space");
        QVERIFY(Press(everyKey, 0.02));
        const QStringList typed = box.text().split(QLatin1Char(' '));
        QCOMPARE(typed.size(), Letters.size() + 1);
        for (qsizetype i = 0; i < Letters.size(); ++i)
            if (typed[i].size() == 1)
                placeOf[typed[i].front().toLower()] = QString(Letters[i]);
    }

    // Each command by its Latin letter, and by the letter marked in the language, where that
    // letter needs no Shift; a marked letter on the key of another command's Latin letter would
    // make that key mean one command in one layout and the other in the next.
    QVERIFY(Layouts(layouts));
    auto window = std::make_unique<Window>();
    QVERIFY(window->ready);
    const FormElements &ui = Ui(window->Form());
    const std::pair<QString, const QAction *> commands[] = {
        {QStringLiteral("New"), ui.menuNew},
        {QStringLiteral("Print"), ui.menuPrint},
        {QStringLiteral("End"), ui.menuEnd},
        {QStringLiteral("Voice"), VoiceMenu(window->Form()).menuAction()}};
    std::map<QString, QString> expected{{QStringLiteral("n"), QStringLiteral("New")},
                                        {QStringLiteral("p"), QStringLiteral("Print")},
                                        {QStringLiteral("e"), QStringLiteral("End")}};
    const bool nationalActive = national.isEmpty() || layouts.startsWith(national);
    std::set<QString> places{QStringLiteral("n"), QStringLiteral("p"), QStringLiteral("e")};
    for (const auto &[name, action] : commands) {
        const QChar letter = AccessLetter(action->text());
        const auto found = placeOf.find(letter);
        QVERIFY2(found != placeOf.end(),
                 qPrintable(
                     QStringLiteral("%1: no key of %2 types its letter %3 without Shift")
                         .arg(action->text(), national.isEmpty() ? QStringLiteral("us") : national)
                         .arg(letter)));
        const QString place = found->second;
        places.insert(place);
        const auto other = expected.find(place);
        QVERIFY2(other == expected.end() || other->second == name,
                 qPrintable(QStringLiteral("%1: its letter %2 is on the key of %3's")
                                .arg(action->text())
                                .arg(letter)
                                .arg(other == expected.end() ? QString() : other->second)));
        if (nationalActive)
            expected[place] = name;
    }

    for (const QString &place : places) {
        if (!window->Form().isVisible())
            window = std::make_unique<Window>();
        QVERIFY(window->ready);
        FormMain &form = window->Form();
        const Commands ran(form);
        QVERIFY(Press({QStringLiteral("alt+") + place}));
        const QStringList did = ran.Ran();
        QVERIFY2(did.size() <= 1, qPrintable(QStringLiteral("Alt and the key of %1 did %2")
                                                 .arg(place, did.join(QLatin1String(", ")))));
        if (const auto wanted = expected.find(place); wanted != expected.end())
            QCOMPARE(did, QStringList{wanted->second});
        m_meanings[place].insert(did.isEmpty() ? QStringLiteral("nothing") : did.front());
        if (VoiceMenu(form).isVisible())
            QVERIFY(Press({"escape"}));
        else if (did == QStringList{QStringLiteral("End")})
            QTRY_VERIFY(!form.isVisible());
    }
}

// No key stands for one command in one layout and for another in the next: a teacher who
// switches layouts (Alt+Shift) finds each key where it was.
void TstKeys::aKeyMeansOneCommandInEveryLayout()
{
    QVERIFY(!m_meanings.empty());
    for (auto [place, meanings] : m_meanings) {
        meanings.erase(QStringLiteral("nothing"));
        QVERIFY2(meanings.size() <= 1,
                 qPrintable(QStringLiteral("Alt and the key of %1 do %2 in different layouts")
                                .arg(place, QStringList(meanings.begin(), meanings.end())
                                                .join(QLatin1String(" and ")))));
    }
}

int main(int argc, char *argv[])
{
    OffscreenUnlessChosen();
    QApplication app(argc, argv);
    LoadLanguage(app);
    TstKeys test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keys.moc"
