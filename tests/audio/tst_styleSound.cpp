// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "boardText.h"
#include "core/modGame.h"
#include "core/styleFileNames.h"
#include "privateAudioServer.h"
#include "recordingHost.h"
#include "sinkRecording.h"
#include "audio/styleSound.h"
#include "stylefiles/testStyleFolder.h"
#include "stylefiles/waveFiles.h"

#include <QMap>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

// Which of the style's sounds a person hears as the game's events play them, on an audio
// server of the test's own whose sink is recorded: each event's sound from the style the
// game is played in, heard to its end, in order; a sound that the next one cuts is heard in
// part at most.
class tst_styleSound : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void eventsAreHeardWithTheirSounds_data();
    void eventsAreHeardWithTheirSounds();
    void refusedClickSoundIsTheStyles();

private:
    // What was heard from the click on, once it has ended.
    QStringList heardAfter(const std::function<void()> &click, bool silent);

    std::unique_ptr<PrivateAudioServer> m_server;
    TestStyles m_styles;
    std::vector<std::unique_ptr<TestStyleFolder>> m_styleFolders;
    QMap<QString, Samples> m_sounds;   // by their path inside the styles folder
};

namespace {

// Silence recorded after a sound before it counts as ended.
constexpr double QuietMilliseconds = 250;
// How long a sound may take to be heard, far longer than the audio server ever takes.
constexpr double SilentMilliseconds = 500;
// The samples a sound must be heard for to be told apart from the others.
constexpr qsizetype TellingSamples = 32;

// What a sound heard only in part is listed as: it was cut by the next.
const QString cut = QStringLiteral(", cut");

// The game's sounds played by the style's sound player; the rest recorded.
class SoundingHost : public RecordingHost {
public:
    SoundingHost(const State &state, const QString &stylesFolder) : sound(state.settings, stylesFolder) {}

    void PlayStyleSound(const QString &file) override { sound.PlayStyleSound(file); }

    StyleSound sound;
};

// A tone of a frequency of its own, growing louder sample by sample, so that none of it
// sounds like another sound or like the same sound started again.
QByteArray risingTone(double frequency)
{
    constexpr int rate = PrivateAudioServer::SinkRate;
    QByteArray samples;
    for (int i = 0; i < rate / 10; ++i)
        waveFiles::append(samples, uint16_t(int16_t((2000 + i) * std::sin(2 * std::numbers::pi * frequency * i / rate))), 2);
    return waveFiles::riff(waveFiles::format(1, 16, rate) + waveFiles::chunk("data", samples));
}

// A sound file's path inside the styles folder.
QString inStyle(const char *style, std::string_view file)
{
    return QLatin1String(style) + QLatin1Char('/') + styleFiles::name(file);
}

// The sound heard from sample `at` on, and for how many samples: the one of `sounds` that
// the most samples match; none when not even a few match.
std::pair<QString, qsizetype> soundAt(const Samples &recorded, qsizetype at, const QMap<QString, Samples> &sounds)
{
    std::pair<QString, qsizetype> best = {QString(), 0};
    for (auto sound = sounds.begin(); sound != sounds.end(); ++sound) {
        const qsizetype matching = matchingLength(recorded, at, sound.value());
        if (matching > best.second)
            best = {sound.key(), matching};
    }
    return best.second >= TellingSamples ? best : std::pair{QString(), qsizetype(0)};
}

// The sounds heard one after another from sample `from` on, each named by its path inside
// the styles folder and followed by ", cut" where it was not heard to its end; the first
// that is none of them as "an unknown sound".
QStringList heardSounds(const Samples &recorded, qsizetype from, const QMap<QString, Samples> &sounds)
{
    QStringList heard;
    for (Sounding loud = soundingOf(recorded, from); !loud.empty(); loud = soundingOf(recorded, from)) {
        const auto [sound, length] = soundAt(recorded, loud.first, sounds);
        if (sound.isEmpty())
            return heard << QStringLiteral("an unknown sound");
        heard << (length == soundingOf(sounds[sound]).length() ? sound : sound + cut);
        from = loud.first + length;
    }
    return heard;
}

// Whether what was heard is what was expected, where a sound that the next one cuts may
// also not have been heard at all.
bool heardAsExpected(const QStringList &heard, const QStringList &expected)
{
    QStringList whole = expected;
    whole.removeIf([](const QString &sound) { return sound.endsWith(cut); });
    return heard == expected || heard == whole;
}

} // namespace

void tst_styleSound::initTestCase()
{
    m_server = std::make_unique<PrivateAudioServer>();
    if (!m_server->isRunning())
        QSKIP("pulseaudio could not be started here: sounds are not played for real in this run");
    // A folder named Default too, whose sounds the drawn style must not play.
    double frequency = 300;
    for (const char *style : {"Walnut", "Neon", "default", "Default"}) {
        auto &folder = m_styleFolders.emplace_back(std::make_unique<TestStyleFolder>(m_styles.path(), QLatin1String(style)));
        for (const std::string_view file : styleFiles::Sounds) {
            const QByteArray wave = risingTone(frequency += 70);
            folder->putBytes(styleFiles::name(file), wave);
            m_sounds.insert(inStyle(style, file), samplesOf(wave.sliced(wave.indexOf("data") + 8)));
        }
    }
}

QStringList tst_styleSound::heardAfter(const std::function<void()> &click, bool silent)
{
    SinkRecording recording;
    if (!recording.isRunning())
        return {QStringLiteral("nothing recorded: parec could not be started")};
    if (!QTest::qWaitFor([&] { return recording.sampleCount() > 0; }))
        return {QStringLiteral("nothing recorded: the sink's monitor sent nothing")};
    const qsizetype before = recording.sampleCount();

    click();

    const qsizetype silentSamples = qsizetype(SilentMilliseconds * PrivateAudioServer::SinkRate / 1000);
    const bool ended = QTest::qWaitFor(
        [&] {
            return silent ? recording.sampleCount() - before >= silentSamples : recording.quietAfterSound(before, QuietMilliseconds);
        },
        5000);
    QStringList heard = heardSounds(recording.samples(), before, m_sounds);
    if (!ended)
        heard << QStringLiteral("no end heard");
    return heard;
}

void tst_styleSound::eventsAreHeardWithTheirSounds_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("playSounds");
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<QStringList>("heard");

    const QStringList almostRow = {"XXX.", "OO..", "....", "...."};
    const QStringList almostFull = {"XOX", "XOO", "OX."};   // the last cell makes no line
    using styleFiles::Lose, styleFiles::Mark, styleFiles::No, styleFiles::Win;
    QTest::newRow("a mark") << "Walnut" << true << emptyBoard(4) << QPoint(0, 0)
                            << QStringList{inStyle("Walnut", Mark)};
    QTest::newRow("a winning mark: mark, then win")
        << "Walnut" << true << almostRow << QPoint(3, 0) << QStringList{inStyle("Walnut", Mark) + cut, inStyle("Walnut", Win)};
    QTest::newRow("a tie: mark, then lose")
        << "Neon" << true << almostFull << QPoint(2, 2) << QStringList{inStyle("Neon", Mark) + cut, inStyle("Neon", Lose)};
    QTest::newRow("a refused square: no") << "Walnut" << true << almostRow << QPoint(0, 0)
                                          << QStringList{inStyle("Walnut", No)};
    QTest::newRow("lower-case default is a style")
        << "default" << true << almostRow << QPoint(3, 0) << QStringList{inStyle("default", Mark) + cut, inStyle("default", Win)};
    QTest::newRow("Default is silent") << "Default" << true << almostRow << QPoint(3, 0) << QStringList{};
    QTest::newRow("sounds off are silent") << "Walnut" << false << almostRow << QPoint(3, 0) << QStringList{};
}

void tst_styleSound::eventsAreHeardWithTheirSounds()
{
    QFETCH(QString, style);
    QFETCH(bool, playSounds);
    QFETCH(QStringList, board);
    QFETCH(QPoint, click);
    QFETCH(QStringList, heard);
    State state;
    SoundingHost host(state, m_styles.path());
    state.settings.StyleName = style;
    state.settings.PlaySounds = playSounds;
    state.settings.CellsToWin = int16_t(board.size() == 3 ? 3 : 4);
    setBoard(state, board);
    state.game.GameActive = true;
    state.game.MovesMade = int16_t(boardText(state).count(QLatin1Char('X')) + boardText(state).count(QLatin1Char('O')));
    state.game.FreeCells = int16_t(board.size() * board.size());

    const QStringList sounds =
        heardAfter([&] { modGame::chooseSquare(state, host, int16_t(click.x()), int16_t(click.y())); }, heard.isEmpty());

    QVERIFY2(heardAsExpected(sounds, heard), qPrintable(sounds.join(QStringLiteral("; "))));
}

// A second refused click while the first one's sound still plays is heard too.
void tst_styleSound::refusedClickSoundIsTheStyles()
{
    Settings settings;
    settings.StyleName = QStringLiteral("Neon");
    settings.PlaySounds = true;
    StyleSound sound(settings, m_styles.path());
    const QString no = styleFiles::name(styleFiles::No);

    const QStringList heard = heardAfter(
        [&] {
            sound.PlayStyleSound(no);
            sound.PlayStyleSound(no);
        },
        false);

    const QStringList expected = {inStyle("Neon", styleFiles::No) + cut, inStyle("Neon", styleFiles::No)};
    QVERIFY2(heardAsExpected(heard, expected), qPrintable(heard.join(QStringLiteral("; "))));
}

QTEST_MAIN(tst_styleSound)
#include "tst_styleSound.moc"
