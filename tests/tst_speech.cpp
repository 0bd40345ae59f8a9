// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The words spoken through the desktop's speech service, as a pupil hears them. Run by
// speech/withRecordedSpeech.sh, whose speech service writes what it is asked to say to
// PICKWELL_SPEECH_RECORD (language, voice and text, a line each) in place of speaking it; or
// with a speech service that is missing or never answers, where nothing may be heard and the
// window must work as without speech.

#include "tests/support/elementsByName.h"
#include "tests/support/filePrintJob.h"
#include "tests/support/sheetProbe.h"
#include "tests/support/teachersRows.h"
#include "tests/support/testMain.h"
#include "window/speech/workerVoice.h"
#include "window/start/language.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>

namespace {

struct Heard
{
    QString language;
    QString text;
};

// What the speech service was asked to say, in order.
QList<Heard> Record()
{
    QList<Heard> heard;
    QFile file(qEnvironmentVariable("PICKWELL_SPEECH_RECORD"));
    if (!file.open(QIODevice::ReadOnly))
        return heard;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() >= 3)
            heard.append({QString::fromUtf8(fields[0]), QString::fromUtf8(fields[2]).trimmed()});
    }
    return heard;
}

// A text as heard: the service may give a text of several sentences to its voice one sentence
// at a time, and says a no-break space as a space.
QString AsHeard(QString text)
{
    return text.replace(QChar(0x00a0), QLatin1Char(' ')).replace(QChar(0x202f), QLatin1Char(' '));
}

QStringList Texts(qsizetype from = 0)
{
    QStringList texts;
    for (const Heard &one : Record().mid(from))
        texts << AsHeard(one.text);
    return texts;
}

bool HeardLast(const QString &text)
{
    const QList<Heard> heard = Record();
    QString last;
    for (qsizetype i = heard.size() - 1; i >= 0 && i >= heard.size() - 3; --i) {
        last = last.isEmpty() ? heard[i].text : heard[i].text + QLatin1Char(' ') + last;
        if (AsHeard(last) == AsHeard(text))
            return true;
    }
    return false;
}

QAction *VoiceMenu(const QWidget &form)
{
    auto *menu = form.findChild<QMenu *>(QStringLiteral("menuVoice"));
    return menu ? menu->menuAction() : nullptr;
}

QAction *SpeakWords(const QWidget &form)
{
    return form.findChild<QAction *>(QStringLiteral("menuSpeakWords"));
}

void Press(QWidget *word)
{
    QTest::mouseClick(word, Qt::LeftButton, {}, QPoint(4, word->height() / 2));
}

// The speech service of the run, by the process id it wrote down.
pid_t Service()
{
    QFile file(qEnvironmentVariable("XDG_RUNTIME_DIR") +
               QStringLiteral("/speech-dispatcher/pid/speech-dispatcher.pid"));
    return file.open(QIODevice::ReadOnly) ? pid_t(file.readAll().trimmed().toInt()) : 0;
}

// The desktop's accessibility status, as a desktop or a screen reader sets it.
bool SetStatus(const QString &property, bool on)
{
    QDBusMessage set = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"));
    set << QStringLiteral("org.a11y.Status") << property << QVariant::fromValue(QDBusVariant(on));
    return QDBusConnection::sessionBus().call(set).type() == QDBusMessage::ReplyMessage;
}

// Another client of the same speech service, as a screen reader is: it says a long sentence and
// is told what became of it.
class OtherClient
{
public:
    bool Say(const QByteArray &text)
    {
        m_socket.connectToServer(qEnvironmentVariable("XDG_RUNTIME_DIR") +
                                 QStringLiteral("/speech-dispatcher/speechd.sock"));
        if (!m_socket.waitForConnected(2000))
            return false;
        for (const QByteArray &line :
             {QByteArray("SET SELF CLIENT_NAME test:other:reader"),
              QByteArray("SET SELF NOTIFICATION ALL ON"), QByteArray("SPEAK"), text + "\r\n."}) {
            m_socket.write(line + "\r\n");
            if (!Answered())
                return false;
        }
        return true;
    }
    // Every event told so far: "702 END", "703 CANCELED".
    QByteArray Events()
    {
        m_socket.waitForReadyRead(100);
        m_heard += m_socket.readAll();
        return m_heard;
    }

private:
    bool Answered()
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 3000) {
            m_socket.waitForReadyRead(100);
            m_heard += m_socket.readAll();
            const QList<QByteArray> lines = m_heard.split('\n');
            for (const QByteArray &line : lines)
                if (line.size() > 4 && line[3] == ' ' && !line.startsWith('7')) {
                    m_heard.clear();
                    return true;
                }
        }
        return false;
    }

    QLocalSocket m_socket;
    QByteArray m_heard;
};

} // namespace

// Waits until the text is the last heard, and tells what was heard where it never is.
#define HEARS(text)                                                                                \
    QTRY_VERIFY2_WITH_TIMEOUT(HeardLast(text),                                                     \
                              qPrintable(QStringLiteral("expected \"%1\", heard: %2")              \
                                             .arg(text, Texts().join(QStringLiteral(" | ")))),     \
                              5000)

class TstSpeech : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aPupilHearsTheWords();
    void theWholeProgramByEar();
    void closingAMenuSaysNothing();
    void theVoiceTurnedOff();
    void startedSilent();
    void anAccessibilityToolIsNoScreenReader();
    void aKilledServiceIsStartedAgain();
    void aHungServiceSaysNothingStale();
    void anotherClientGoesOn();
    void withoutASpeechServiceTheWindowWorks();
    void noVoiceThatCannotReadTheLanguage();
    void everyRowIsHeard();
    void theVoiceOfEachLanguage_data();
    void theVoiceOfEachLanguage();

private:
    // A sheet that speaks as the program's does, shown, with the voice ready where it can be.
    std::unique_ptr<TestSheet> SpeakingSheet(std::unique_ptr<PrintJob> job = nullptr);
    // Waits for the voice's menu.
    static bool Ready(const QWidget &form);

    // The catalogue the sheet is in ("" for English).
    QString m_language;
};

void TstSpeech::initTestCase()
{
    // The sheet's language, as the program chooses it from the desktop's.
    m_language = LoadLanguage(*qApp);
}

std::unique_ptr<TestSheet> TstSpeech::SpeakingSheet(std::unique_ptr<PrintJob> job)
{
    auto sheet = std::make_unique<TestSheet>(std::move(job), BuiltVoice());
    sheet->form->show();
    sheet->form->activateWindow();
    [&] { QVERIFY(QTest::qWaitForWindowActive(sheet->form.get())); }();
    return sheet;
}

bool TstSpeech::Ready(const QWidget &form)
{
    QAction *voice = VoiceMenu(form);
    return voice && QTest::qWaitFor([&] { return voice->isVisible(); }, 20000) &&
           SpeakWords(form)->isEnabled();
}

// A word pressed, a word the keyboard moves to, a word under the resting pointer, and the row
// once it is done, in the window's language.
void TstSpeech::aPupilHearsTheWords()
{
    const auto sheet = SpeakingSheet();
    const FormMain &form = *sheet->form;
    const FormElements &ui = Ui(form);
    QVERIFY(Ready(form));

    QTest::mouseClick(ui.picImage[0], Qt::LeftButton);
    const SheetState &state = form.State();
    // The picture chosen, as it stands in its row.
    HEARS(ui.picRandom[0]->accessibleDescription());
    // The pointer resting on a word.
    QTest::mouseMove(ui.lblShape[3], QPoint(4, ui.lblShape[3]->height() / 2));
    HEARS(ui.lblShape[3]->text());
    const QString language = Record().last().language;
    QCOMPARE(language, QLocale().name().section(QLatin1Char('_'), 0, 0));

    // A wrong word pressed makes no sound, as it changes nothing.
    const int wrong = state.ShapeAnswer[0] == 0 ? 1 : 0;
    const qsizetype before = Record().size();
    Press(ui.lblShape[wrong]);
    QTest::qWait(1000);
    QCOMPARE(Record().size(), before);

    // The keyboard moving from word to word.
    ui.lblShape[0]->setFocus(Qt::TabFocusReason);
    HEARS(ui.lblShape[0]->text());
    QTest::keyClick(ui.lblShape[0], Qt::Key_Down);
    HEARS(ui.lblShape[1]->text());

    // The row worked to its end, and heard whole once it is done: in a language whose words
    // agree with the shape, the colour and size words are heard in the forms written.
    const QString shape = ui.lblShape[state.ShapeAnswer[0]]->text();
    Press(ui.lblShape[state.ShapeAnswer[0]]);
    HEARS(shape);
    const QString colour = ui.lblColour[state.ColourAnswer[0]]->text();
    Press(ui.lblColour[state.ColourAnswer[0]]);
    HEARS(colour);
    const QString size = ui.lblSize[state.SizeAnswer[0]]->text();
    Press(ui.lblSize[state.SizeAnswer[0]]);
    const QString sentence = ui.picRandom[0]->accessibleDescription();
    QVERIFY(sentence.contains(shape) && sentence.contains(colour) && sentence.contains(size));
    HEARS(sentence);
    const QList<Heard> heard = Record();
    QCOMPARE(heard[heard.size() - 2].text, size);
    for (const Heard &one : heard)
        QCOMPARE(one.language, language);
}

// Beyond the words: the menu's items and "Name:" as the pointer rests on them or the keys reach
// them, a message as it shows, New, and the sheet done with what a further picture does.
void TstSpeech::theWholeProgramByEar()
{
    auto job = std::make_unique<FilePrintJob>();
    job->refuseWith = QStringLiteral("the printer is out of paper");
    const auto sheet = SpeakingSheet(std::move(job));
    FormMain &form = *sheet->form;
    const FormElements &ui = Ui(form);
    QVERIFY(Ready(form));

    // The menu bar's items as the keys reach them.
    QMenuBar *bar = form.menuBar();
    bar->setActiveAction(ui.menuNew);
    HEARS(ui.menuNew->iconText());
    bar->setActiveAction(ui.menuPrint);
    HEARS(ui.menuPrint->iconText());
    bar->setActiveAction(nullptr);
    // And as the pointer rests on them.
    QTest::mouseMove(bar, bar->actionGeometry(ui.menuEnd).center());
    HEARS(ui.menuEnd->iconText());
    QTest::mouseMove(bar, bar->actionGeometry(ui.menuNew).center());
    HEARS(ui.menuNew->iconText());
    QTest::mouseMove(ui.Label1, QPoint(4, 4));
    HEARS(ui.Label1->text());
    ui.picImage[0]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ui.picImage[0], Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY(ui.txtName->hasFocus());
    QTRY_VERIFY_WITH_TIMEOUT(Texts().count(AsHeard(ui.Label1->text())) == 2, 5000);

    // A message, as it shows.
    ui.menuPrint->trigger();
    QTRY_COMPARE(sheet->notices->messages.size(), 1);
    HEARS(sheet->notices->messages.first());

    // The whole sheet, and then what a further picture does.
    const SheetState &state = form.State();
    for (std::int16_t row = 0; row < RowCount; ++row) {
        QTest::mouseClick(ui.picImage[row], Qt::LeftButton);
        Press(ui.lblShape[state.ShapeAnswer[row]]);
        Press(ui.lblColour[state.ColourAnswer[row]]);
        Press(ui.lblSize[state.SizeAnswer[row]]);
    }
    QVERIFY(state.Done());
    QCOMPARE(sheet->notices->confirmations.size(), 1);
    HEARS(sheet->notices->confirmations.first());
    // The last row, before it.
    QVERIFY(Texts()
                .join(QLatin1Char(' '))
                .endsWith(ui.picRandom[5]->accessibleDescription() + QLatin1Char(' ') +
                          sheet->notices->confirmations.first()));

    ui.menuNew->trigger();
    HEARS(sheet->notices->confirmations.last());
}

// Every shape with every colour and with both sizes, in the window's language: each right word
// is heard as it is written and the row once it is done, each of them once, as the teacher's
// table (the tests' own, not the catalogue) has them; a Japanese pupil's words and rows are
// given to the voice in kana, which it reads, and never in kanji, which it does not.
void TstSpeech::everyRowIsHeard()
{
    const auto table = TeachersRows(m_language.isEmpty() ? QStringLiteral("en") : m_language);
    QCOMPARE(table.size(), std::size_t(48));
    const auto sheet = SpeakingSheet();
    FormMain &form = *sheet->form;
    const FormElements &ui = Ui(form);
    QVERIFY(Ready(form));
    const char *const shapes[] = {"pyramid", "sphere", "cube", "cuboid", "cone", "cylinder"};
    const char *const colours[] = {"red", "green", "yellow", "blue"};
    auto source = [&](int shape) {
        for (PictureBox *box : ui.picImage)
            if (box->Tag() == QString::number(shape))
                return box;
        return static_cast<PictureBox *>(nullptr);
    };
    auto press = [](const auto &words, const QString &caption) {
        for (WordButton *word : words)
            if (word->text() == caption) {
                Press(word);
                return true;
            }
        return false;
    };
    // Eight sheets, the rows going on from the sixth: each shape with each colour and size.
    for (int sheetNumber = 0; sheetNumber < 8; ++sheetNumber)
        for (int row = 0; row < RowCount; ++row) {
            const int colour = (row + sheetNumber) % 4;
            const bool small = sheetNumber >= 4;
            const TeachersRow &want =
                table.at({QString::fromLatin1(shapes[row]), QString::fromLatin1(colours[colour]),
                          QLatin1String(small ? "small" : "big")});
            const QString where =
                QStringLiteral("%1 %2 %3: ")
                    .arg(QLatin1String(small ? "small" : "big"), QLatin1String(colours[colour]),
                         QLatin1String(shapes[row]));
            sheet->random->ScriptChoice(small, colour);
            const qsizetype chosen = Record().size();
            QTest::mouseClick(source(row), Qt::LeftButton);
            // The picture chosen is heard first, as its row now stands.
            QTRY_VERIFY_WITH_TIMEOUT(Record().size() > chosen, 5000);
            const qsizetype before = Record().size();
            QVERIFY2(press(ui.lblShape, want.shape), qPrintable(where + want.shape));
            HEARS(want.spokenShape);
            QVERIFY2(press(ui.lblColour, want.colour), qPrintable(where + want.colour));
            HEARS(want.spokenColour);
            QVERIFY2(press(ui.lblSize, want.size), qPrintable(where + want.size));
            // Each word once as it is written, then the row once, and nothing else, but, once
            // the last empty slot is filled, that the sheet is done.
            const QString heard = AsHeard(
                QStringList{want.spokenShape, want.spokenColour, want.spokenSize, want.spoken}.join(
                    QLatin1Char(' ')));
            QTRY_VERIFY2_WITH_TIMEOUT(Texts(before).join(QLatin1Char(' ')).startsWith(heard),
                                      qPrintable(where + Texts(before).join(QStringLiteral(" | "))),
                                      5000);
            if (sheetNumber > 0 || row < RowCount - 1)
                QCOMPARE(Texts(before).join(QLatin1Char(' ')), heard);
        }
    for (const Heard &one : Record())
        QCOMPARE(one.language, QLocale().name().section(QLatin1Char('_'), 0, 0));
    // The words and the rows a Japanese pupil hears are in kana, which the voice reads.
    if (m_language == QLatin1String("ja"))
        for (const auto &[key, row] : table)
            for (const QString &text :
                 {row.spokenShape, row.spokenColour, row.spokenSize, row.spoken})
                for (const QChar c : text)
                    QVERIFY2(c.script() != QChar::Script_Han, qPrintable(text));
}

// The focus that a closing menu gives back says nothing, even of the word it gives it to.
void TstSpeech::closingAMenuSaysNothing()
{
    const auto sheet = SpeakingSheet();
    FormMain &form = *sheet->form;
    const FormElements &ui = Ui(form);
    QVERIFY(Ready(form));
    QTest::mouseClick(ui.picImage[0], Qt::LeftButton);
    ui.lblShape[2]->setFocus(Qt::TabFocusReason);
    HEARS(ui.lblShape[2]->text());
    // The pointer away from anything it would be heard resting on.
    QTest::mouseMove(ui.picRandom[3], QPoint(4, 4));
    QTest::qWait(800);
    const qsizetype before = Record().size();
    auto *menu = form.findChild<QMenu *>(QStringLiteral("menuVoice"));
    menu->popup(form.mapToGlobal(QPoint(40, 40)));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    QTRY_VERIFY(ui.lblShape[2]->hasFocus());
    QTest::qWait(1200);
    QVERIFY2(Texts(before).isEmpty(), qPrintable(Texts(before).join(QStringLiteral(" | "))));
}

// Turned off from its menu, the voice says nothing more.
void TstSpeech::theVoiceTurnedOff()
{
    const auto sheet = SpeakingSheet();
    const FormElements &ui = Ui(*sheet->form);
    QVERIFY(Ready(*sheet->form));
    QAction *speak = SpeakWords(*sheet->form);
    QVERIFY(speak->isCheckable() && speak->isChecked());
    speak->trigger();
    QVERIFY(!speak->isChecked());
    const qsizetype before = Record().size();
    QTest::mouseClick(ui.picImage[1], Qt::LeftButton);
    Press(ui.lblShape[2]);
    ui.lblShape[0]->setFocus(Qt::TabFocusReason);
    QTest::qWait(1500);
    QCOMPARE(Record().size(), before);
}

// The teacher's start without the voice: the pupil may turn it on.
void TstSpeech::startedSilent()
{
    qputenv("PICKWELL_VOICE", "off");
    const auto sheet = SpeakingSheet();
    qunsetenv("PICKWELL_VOICE");
    const FormElements &ui = Ui(*sheet->form);
    QVERIFY(Ready(*sheet->form));
    QAction *speak = SpeakWords(*sheet->form);
    QVERIFY(!speak->isChecked());
    const qsizetype before = Record().size();
    QTest::mouseClick(ui.picImage[1], Qt::LeftButton);
    ui.lblShape[0]->setFocus(Qt::TabFocusReason);
    QTest::qWait(1500);
    QCOMPARE(Texts(before), QStringList());
    speak->trigger();
    ui.lblShape[1]->setFocus(Qt::TabFocusReason);
    HEARS(ui.lblShape[1]->text());
}

// The desktop's accessibility switch on (a magnifier, an on-screen keyboard) is no screen
// reader: the words are spoken. Once the desktop says a screen reader runs, they are not, and
// once it says it has stopped, they are again.
void TstSpeech::anAccessibilityToolIsNoScreenReader()
{
    if (!QDBusConnection::sessionBus().isConnected())
        QSKIP("no session bus in this run");
    QVERIFY(SetStatus(QStringLiteral("IsEnabled"), true));
    QVERIFY(SetStatus(QStringLiteral("ScreenReaderEnabled"), false));
    const auto sheet = SpeakingSheet();
    const FormElements &ui = Ui(*sheet->form);
    QVERIFY(Ready(*sheet->form));
    QTest::mouseClick(ui.picImage[2], Qt::LeftButton);
    ui.lblShape[1]->setFocus(Qt::TabFocusReason);
    HEARS(ui.lblShape[1]->text());

    QVERIFY(SetStatus(QStringLiteral("ScreenReaderEnabled"), true));
    QTest::qWait(500);
    const qsizetype before = Record().size();
    ui.lblShape[2]->setFocus(Qt::TabFocusReason);
    QTest::mouseMove(ui.lblShape[4], QPoint(4, 4));
    QTest::qWait(1500);
    QCOMPARE(Texts(before), QStringList());

    QVERIFY(SetStatus(QStringLiteral("ScreenReaderEnabled"), false));
    QTest::qWait(500);
    ui.lblShape[3]->setFocus(Qt::TabFocusReason);
    HEARS(ui.lblShape[3]->text());
}

// A speech service that dies is started again, as the desktop's client library starts it, and
// the words are heard again.
void TstSpeech::aKilledServiceIsStartedAgain()
{
    const auto sheet = SpeakingSheet();
    const FormMain &form = *sheet->form;
    const FormElements &ui = Ui(form);
    QVERIFY(Ready(form));
    QTest::mouseClick(ui.picImage[0], Qt::LeftButton);
    const pid_t service = Service();
    QVERIFY(service > 0);
    QCOMPARE(::kill(service, SIGKILL), 0);
    ui.lblShape[1]->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY_WITH_TIMEOUT(Service() != service && Service() > 0, 15000);
    QAction *speak = SpeakWords(form);
    QTRY_VERIFY_WITH_TIMEOUT(speak->isEnabled() && speak->isChecked(), 15000);
    ui.lblShape[2]->setFocus(Qt::TabFocusReason);
    HEARS(ui.lblShape[2]->text());
}

// A speech service that hangs for a while and comes back: the menu shows the voice off while it
// hangs, and nothing asked for then is heard late.
void TstSpeech::aHungServiceSaysNothingStale()
{
    const auto sheet = SpeakingSheet();
    const FormMain &form = *sheet->form;
    const FormElements &ui = Ui(form);
    QVERIFY(Ready(form));
    QTest::mouseClick(ui.picImage[0], Qt::LeftButton);
    QTest::qWait(500);
    const pid_t service = Service();
    QVERIFY(service > 0);
    const qsizetype before = Record().size();
    QCOMPARE(::kill(service, SIGSTOP), 0);
    for (int word = 0; word < 6; ++word) {
        ui.lblShape[word]->setFocus(Qt::TabFocusReason);
        QTest::qWait(150);
    }
    QAction *speak = SpeakWords(form);
    QTRY_VERIFY_WITH_TIMEOUT(!speak->isEnabled(), 5000);
    QTest::qWait(2000);
    QCOMPARE(::kill(service, SIGCONT), 0);
    QTRY_VERIFY_WITH_TIMEOUT(speak->isEnabled() && speak->isChecked(), 5000);
    QTest::qWait(1000);
    QCOMPARE(Texts(before), QStringList());
    ui.lblShape[4]->setFocus(Qt::TabFocusReason);
    HEARS(ui.lblShape[4]->text());
}

// Pickwell's words cut off only its own speech, never another client's on the same service.
void TstSpeech::anotherClientGoesOn()
{
    const auto sheet = SpeakingSheet();
    const FormElements &ui = Ui(*sheet->form);
    QVERIFY(Ready(*sheet->form));
    OtherClient reader;
    QVERIFY(reader.Say("LONG sentence of another client"));
    QTest::mouseClick(ui.picImage[0], Qt::LeftButton);
    for (int word = 0; word < 6; ++word) {
        ui.lblShape[word]->setFocus(Qt::TabFocusReason);
        QTest::qWait(100);
    }
    Press(ui.lblShape[Ui(*sheet->form).lblShape.size() - 1]);
    QTRY_VERIFY_WITH_TIMEOUT(reader.Events().contains("702 END"), 8000);
    QVERIFY2(!reader.Events().contains("703"), reader.Events().constData());
}

// With no speech service, or one that never answers, the window starts, a row is worked and the
// window ends at once, as without speech.
void TstSpeech::withoutASpeechServiceTheWindowWorks()
{
    if (!qEnvironmentVariableIsSet("PICKWELL_NO_SPEECH"))
        QSKIP("the speech service is there in this run");
    QElapsedTimer started;
    started.start();
    auto sheet = SpeakingSheet();
    FormMain &form = *sheet->form;
    QVERIFY2(started.elapsed() < 2000, qPrintable(QString::number(started.elapsed())));
    const FormElements &ui = Ui(form);
    // Past the moment the worker is started.
    QTest::qWait(1000);
    QTest::mouseClick(ui.picImage[0], Qt::LeftButton);
    Press(ui.lblShape[form.State().ShapeAnswer[0]]);
    QCOMPARE(ui.lblRandomShape[0]->text(), ui.lblShape[form.State().ShapeAnswer[0]]->text());
    QVERIFY(!VoiceMenu(form)->isVisible());
    QElapsedTimer ending;
    ending.start();
    sheet.reset();
    QVERIFY2(ending.elapsed() < 500, qPrintable(QString::number(ending.elapsed())));
}

// A language whose only voice cannot read it (Hebrew, which espeak-ng reads letter by letter)
// offers no voice at all; with a voice that reads it, the menu is there (the run's own service
// says which it has).
void TstSpeech::noVoiceThatCannotReadTheLanguage()
{
    const auto sheet = SpeakingSheet();
    const bool readable = qEnvironmentVariable("PICKWELL_EXPECT_VOICE") == QLatin1String("yes");
    QAction *voice = VoiceMenu(*sheet->form);
    if (readable) {
        QVERIFY(Ready(*sheet->form));
        return;
    }
    QTest::qWait(3000);
    QVERIFY(!voice->isVisible());
}

// Each catalogue's voice among espeak-ng's, as the speech worker chooses it from the real
// service's list (over 13,000 voices with their variants): the language's own variant, the
// region's where there is one, never the first whose name matches.
void TstSpeech::theVoiceOfEachLanguage_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("voice");
    const struct
    {
        const char *catalogue;
        const char *voice;
    } rows[] = {
        {"en_US", "English (America)"},
        {"en_GB", "English (Great Britain)"},
        {"de_DE", "German"},
        {"fr_FR", "French (France)"},
        {"es_ES", "Spanish (Spain)"},
        {"it_IT", "Italian"},
        {"pt_BR", "Portuguese (Brazil)"},
        {"pt_PT", "Portuguese (Portugal)"},
        {"nl_NL", "Dutch"},
        {"pl_PL", "Polish"},
        {"sv_SE", "Swedish"},
        {"tr_TR", "Turkish"},
        {"el_GR", "Greek"},
        {"ru_RU", "Russian"},
        {"uk_UA", "Ukrainian"},
        {"zh_CN", "Chinese (Mandarin, latin as English)"},
        {"ja_JP", "Japanese"},
        {"ar_EG", "Arabic"},
        // espeak-ng reads Hebrew without vowel points letter by letter: no voice.
        {"he_IL", ""},
    };
    for (const auto &row : rows)
        QTest::newRow(row.catalogue)
            << QString::fromLatin1(row.catalogue) << QString::fromUtf8(row.voice);
}

void TstSpeech::theVoiceOfEachLanguage()
{
    if (qEnvironmentVariable("PICKWELL_SPEECH_ENGINE") != QLatin1String("espeak-ng"))
        QSKIP("the run's speech service has not espeak-ng's voices");
    QFETCH(QString, catalogue);
    QFETCH(QString, voice);
    QProcess worker;
    worker.start(QStringLiteral(PICKWELL_SPEAK_WORKER), {catalogue});
    QVERIFY(worker.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(worker.canReadLine() || worker.state() != QProcess::Running, 10000);
    const QList<QByteArray> said = worker.readLine().trimmed().split('\t');
    worker.kill();
    worker.waitForFinished();
    if (voice.isEmpty()) {
        QCOMPARE(said.value(0), QByteArray("none"));
        return;
    }
    QCOMPARE(said.value(0), QByteArray("ready"));
    QCOMPARE(QString::fromUtf8(said.value(2)), voice);
}

PICKWELL_TEST_MAIN(TstSpeech)
#include "tst_speech.moc"
