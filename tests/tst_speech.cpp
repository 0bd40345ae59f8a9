// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The words spoken through the desktop's speech service, as a pupil hears them. Run by
// speech/withRecordedSpeech.sh, whose speech service writes what it is asked to say to
// PICKWELL_SPEECH_RECORD (language, voice and text, a line each) in place of speaking it; or
// with a speech service that is missing or never answers, where nothing may be heard and the
// window must work as without speech.

#include "tests/support/elementsByName.h"
#include "tests/support/sheetProbe.h"
#include "tests/support/testMain.h"
#include "window/speech/workerVoice.h"
#include "window/start/language.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>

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

bool HeardLast(const QString &text)
{
    const QList<Heard> heard = Record();
    return !heard.isEmpty() && heard.last().text == text;
}

QString Texts()
{
    QStringList texts;
    for (const Heard &one : Record())
        texts << one.language + QLatin1Char(':') + one.text;
    return texts.join(QStringLiteral(" | "));
}

QAction *VoiceMenu(const QWidget &form)
{
    auto *menu = form.findChild<QMenu *>(QStringLiteral("menuVoice"));
    return menu ? menu->menuAction() : nullptr;
}

void Press(QWidget *word)
{
    QTest::mouseClick(word, Qt::LeftButton, {}, QPoint(4, word->height() / 2));
}

} // namespace

class TstSpeech : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aPupilHearsTheWords();
    void theVoiceTurnedOff();
    void nothingWhileAScreenReaderSpeaks();
    void withoutASpeechServiceTheWindowWorks();

private:
    // A sheet that speaks as the program's does, shown, with the voice ready where it can be.
    std::unique_ptr<TestSheet> SpeakingSheet();
};

void TstSpeech::initTestCase()
{
    // The sheet's language, as the program chooses it from the desktop's.
    LoadLanguage(*qApp);
}

std::unique_ptr<TestSheet> TstSpeech::SpeakingSheet()
{
    auto sheet = std::make_unique<TestSheet>(nullptr, BuiltVoice());
    sheet->form->show();
    sheet->form->activateWindow();
    [&] { QVERIFY(QTest::qWaitForWindowActive(sheet->form.get())); }();
    return sheet;
}

// A word pressed, a word the keyboard moves to, a word under the resting pointer, and the row
// once it is done, in the window's language.
void TstSpeech::aPupilHearsTheWords()
{
    const auto sheet = SpeakingSheet();
    const FormMain &form = *sheet->form;
    const FormElements &ui = Ui(form);
    QAction *voice = VoiceMenu(form);
    QVERIFY(voice);
    // Making the speech engine takes seconds.
    QTRY_VERIFY_WITH_TIMEOUT(voice->isVisible(), 20000);

    QTest::mouseClick(ui.picImage[0], Qt::LeftButton);
    const SheetState &state = form.State();
    // The pointer resting on a word.
    QTest::mouseMove(ui.lblShape[3], QPoint(4, ui.lblShape[3]->height() / 2));
    QTRY_VERIFY_WITH_TIMEOUT(HeardLast(ui.lblShape[3]->text()), 5000);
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
    QTRY_VERIFY_WITH_TIMEOUT(HeardLast(ui.lblShape[0]->text()), 5000);
    QTest::keyClick(ui.lblShape[0], Qt::Key_Down);
    QTRY_VERIFY_WITH_TIMEOUT(HeardLast(ui.lblShape[1]->text()), 5000);

    // The row worked to its end, and heard whole once it is done.
    const QString shape = ui.lblShape[state.ShapeAnswer[0]]->text();
    const QString colour = ui.lblColour[state.ColourAnswer[0]]->text();
    const QString size = ui.lblSize[state.SizeAnswer[0]]->text();
    Press(ui.lblShape[state.ShapeAnswer[0]]);
    QTRY_VERIFY_WITH_TIMEOUT(HeardLast(shape), 5000);
    Press(ui.lblColour[state.ColourAnswer[0]]);
    QTRY_VERIFY_WITH_TIMEOUT(HeardLast(colour), 5000);
    Press(ui.lblSize[state.SizeAnswer[0]]);
    const QString sentence = ui.picRandom[0]->accessibleDescription();
    QVERIFY(sentence.contains(shape));
    QTRY_VERIFY_WITH_TIMEOUT(HeardLast(sentence), 5000);
    const QList<Heard> heard = Record();
    QCOMPARE(heard[heard.size() - 2].text, size);
    for (const Heard &one : heard)
        QCOMPARE(one.language, language);
}

// Turned off from its menu, the voice says nothing more.
void TstSpeech::theVoiceTurnedOff()
{
    const auto sheet = SpeakingSheet();
    const FormElements &ui = Ui(*sheet->form);
    QAction *voice = VoiceMenu(*sheet->form);
    QTRY_VERIFY_WITH_TIMEOUT(voice && voice->isVisible(), 20000);
    auto *speak = sheet->form->findChild<QAction *>(QStringLiteral("menuSpeakWords"));
    QVERIFY(speak && speak->isCheckable() && speak->isChecked());
    speak->trigger();
    QVERIFY(!speak->isChecked());
    const qsizetype before = Record().size();
    QTest::mouseClick(ui.picImage[1], Qt::LeftButton);
    Press(ui.lblShape[2]);
    ui.lblShape[0]->setFocus(Qt::TabFocusReason);
    QTest::qWait(1500);
    QCOMPARE(Record().size(), before);
}

// A screen reader speaks the words already: a second voice over it would be noise.
void TstSpeech::nothingWhileAScreenReaderSpeaks()
{
    const auto sheet = SpeakingSheet();
    const FormElements &ui = Ui(*sheet->form);
    // Qt's bridge to the desktop's assistive technology, once it has found it listening.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    // The worker is ready as it would be, and still says nothing.
    QAction *voice = VoiceMenu(*sheet->form);
    QTRY_VERIFY_WITH_TIMEOUT(voice && voice->isVisible(), 20000);
    QTest::mouseClick(ui.picImage[2], Qt::LeftButton);
    Press(ui.lblShape[2]);
    ui.lblShape[0]->setFocus(Qt::TabFocusReason);
    QTest::mouseMove(ui.lblShape[4], QPoint(4, 4));
    QTest::qWait(1500);
    QVERIFY2(Record().isEmpty(), qPrintable(Texts()));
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

PICKWELL_TEST_MAIN(TstSpeech)
#include "tst_speech.moc"
