// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// When the words are heard, in real sound: speech-dispatcher with espeak-ng's voices playing into
// a PulseAudio sink of the run's own (tests/speech/withRecordedSpeech.sh audio), recorded with
// parec from the sink's monitor while a pupil works rows with the mouse. A sound begins where the
// recording rises above a threshold after a pause; its time is that of the piece of the recording
// that holds it, less the samples after it in that piece. Measured: from a right word's click to
// its sound, from the pointer arriving on a word to the word said, and from the size word's click
// to the row said after it.
//
// Usage: speechAudio SINK

#include "bench/benchSupport.h"
#include "tests/support/scriptedRandom.h"
#include "window/formMain.h"
#include "window/speech/workerVoice.h"
#include "window/start/language.h"

#include <QApplication>
#include <QMenu>
#include <QProcess>
#include <QTest>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int Rate = 16000;
// Loud enough to be speech, not the noise of a silent stream.
constexpr int Loud = 800;
// A pause that parts two sounds.
constexpr int PauseSamples = Rate * 60 / 1000;

// The beginnings of the sounds heard so far, in the benchmark's clock.
class Listener
{
public:
    void Heard(const QByteArray &bytes)
    {
        const auto arrived = bench::Clock::now();
        const auto count = std::size_t(bytes.size()) / 2;
        for (std::size_t i = 0; i < count; ++i) {
            std::int16_t sample;
            std::memcpy(&sample, bytes.constData() + 2 * i, 2);
            const bool loud = sample > Loud || sample < -Loud;
            if (loud && m_quiet >= PauseSamples)
                onsets.push_back(
                    arrived - std::chrono::microseconds(std::int64_t(count - i) * 1000000 / Rate));
            m_quiet = loud ? 0 : m_quiet + 1;
        }
    }
    // Whether the sound has been quiet for this long.
    bool QuietFor(int ms) const { return m_quiet >= Rate * ms / 1000; }

    std::vector<bench::Clock::time_point> onsets;

private:
    int m_quiet = PauseSamples;
};

double Milliseconds(bench::Clock::duration duration)
{
    return bench::Microseconds(duration) / 1000.0;
}

// The first sound to begin after the moment, within a while.
double Latency(Listener &ears, bench::Clock::time_point from, int skip = 0)
{
    const auto found = [&] {
        int seen = 0;
        for (const auto &onset : ears.onsets)
            if (onset >= from && seen++ == skip)
                return true;
        return false;
    };
    if (!QTest::qWaitFor(found, 3000))
        return -1;
    int seen = 0;
    for (const auto &onset : ears.onsets)
        if (onset >= from && seen++ == skip)
            return Milliseconds(onset - from);
    return -1;
}

void Row(const std::string &name, const std::vector<double> &values, double budget)
{
    double worst = 0;
    bool all = !values.empty();
    for (const double value : values) {
        all = all && value >= 0;
        worst = std::max(worst, value);
    }
    bench::TableRow(
        name,
        all ? bench::Format("median %.0f ms, worst %.0f ms", bench::Median(values), worst)
            : std::string("some never heard"),
        bench::Format("< %.0f ms", budget), bench::Verdict(all && worst < budget));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    LoadLanguage(app);
    const QString sink = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("pickwell");

    Listener ears;
    QProcess recorder;
    QObject::connect(&recorder, &QProcess::readyReadStandardOutput,
                     [&] { ears.Heard(recorder.readAllStandardOutput()); });
    recorder.start(QStringLiteral("parec"),
                   {QStringLiteral("-d"), sink + QStringLiteral(".monitor"),
                    QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                    QStringLiteral("--rate=%1").arg(Rate), QStringLiteral("--channels=1"),
                    QStringLiteral("--latency-msec=5")});
    if (!recorder.waitForStarted())
        return 1;

    auto random = std::make_unique<ScriptedRandom>();
    FormMain form(
        std::move(random), nullptr, nullptr,
        std::make_unique<WorkerVoice>(QLocale().name(), QStringLiteral(PICKWELL_SPEAK_WORKER)));
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    auto *voiceMenu = form.findChild<QMenu *>(QStringLiteral("menuVoice"));
    if (!QTest::qWaitFor([&] { return voiceMenu && voiceMenu->menuAction()->isVisible(); }, 10000))
        return 1;

    std::vector<double> clicked;
    std::vector<double> rested;
    std::vector<double> rows;
    const auto element = [&](const QString &name) { return form.findChild<QWidget *>(name); };
    const auto press = [](QWidget *word) {
        QTest::mouseClick(word, Qt::LeftButton, {}, QPoint(4, word->height() / 2));
    };
    // Each step once what the step before said has begun and ended.
    const auto heard = [&](bench::Clock::time_point from, int sounds = 1) {
        const double latency = Latency(ears, from, sounds - 1);
        // The sheet done is told after the last row: a long sentence.
        if (!QTest::qWaitFor([&] { return ears.QuietFor(400); }, 15000))
            return -1.0;
        return latency;
    };
    for (int round = 0; round < 12; ++round) {
        const int row = round % 6;
        auto from = bench::Clock::now();
        if (row == 0) {
            form.findChild<QAction *>(QStringLiteral("menuNew"))->trigger();
            heard(from);
        }
        from = bench::Clock::now();
        QTest::mouseClick(element(QStringLiteral("picImage(%1)").arg(row)), Qt::LeftButton);
        heard(from);
        const SheetState &state = form.State();
        // The pointer comes to rest on a word that is not the one to press.
        QWidget *other =
            element(QStringLiteral("lblShape(%1)").arg((state.ShapeAnswer[row] + 1) % 6));
        from = bench::Clock::now();
        QTest::mouseMove(other, QPoint(4, other->height() / 2));
        rested.push_back(heard(from));
        from = bench::Clock::now();
        press(element(QStringLiteral("lblShape(%1)").arg(state.ShapeAnswer[row])));
        clicked.push_back(heard(from));
        from = bench::Clock::now();
        press(element(QStringLiteral("lblColour(%1)").arg(state.ColourAnswer[row])));
        heard(from);
        // The size word, then the row after it.
        from = bench::Clock::now();
        press(element(QStringLiteral("lblSize(%1)").arg(state.SizeAnswer[row])));
        rows.push_back(heard(from, 2));
    }
    recorder.kill();
    recorder.waitForFinished();
    std::printf("sounds heard: %zu\n", ears.onsets.size());
    for (std::size_t i = 0; i < clicked.size(); ++i)
        std::printf("round %zu: click %.0f ms, rested %.0f ms, row %.0f ms\n", i, clicked[i],
                    rested[i], rows[i]);
    Row("real sound: a clicked word begins", clicked, 150);
    Row("real sound: a word the pointer rests on begins", rested, 800);
    Row("real sound: the row begins after its size word's click", rows, 1200);
    return 0;
}
