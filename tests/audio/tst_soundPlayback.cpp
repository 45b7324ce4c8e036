// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "boardText.h"
#include "core/modGame.h"
#include "core/styleFileNames.h"
#include "formatTone.h"
#include "freedMemoryFill.h"
#include "view/paintingHost.h"
#include "privateAudioServer.h"
#include "sinkRecording.h"
#include "stylefiles/unusualFiles.h"
#include "stylefiles/styleSoundFile.h"
#include "stylefiles/testStyleFolder.h"
#include "audio/soundPlayer.h"
#include "stylefiles/waveFiles.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

// What a sound of this length may lose or gain at either end, as recorded.
constexpr double HeardWithinMilliseconds = 2;
// How long after a newer sound is asked for the one playing may still be heard, the
// recording's own latency included.
constexpr double CutWithinMilliseconds = 60;
// Silence recorded after a sound before it counts as ended.
constexpr double QuietMilliseconds = 250;

// Sounds played for real, on an audio server of the test's own, and recorded from its sink:
// every sound is heard to its last sample unless a newer one cuts it; a broken file is
// silence, and the good sounds after it still play, however the broken one was broken.
class tst_soundPlayback : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void soundIsHeardToItsEnd_data();
    void soundIsHeardToItsEnd();
    void newSoundCutsTheOneStillPlaying();
    void soundAskedForWhileAnotherStartsIsHeardLast();
    void soundsOfEveryFormatPlayExactly();
    void brokenSoundsLeaveTheNextOnesPlaying();
    void gameInABrokenStyleLeavesTheNextGamesSounds();

private:
    QString put(const QString &name, const QByteArray &contents);
    // A tone of the given length as a file, and its samples.
    QString putTone(const QString &name, double seconds, double frequency, Samples &samples);

    std::unique_ptr<PrivateAudioServer> m_server;
    QTemporaryDir m_folder;
};

void tst_soundPlayback::initTestCase()
{
    m_server = std::make_unique<PrivateAudioServer>();
    if (!m_server->isRunning())
        QSKIP("pulseaudio could not be started here: sounds are not played for real in this run");
    QVERIFY(!QMediaDevices::defaultAudioOutput().isNull());
}

QString tst_soundPlayback::put(const QString &name, const QByteArray &contents)
{
    QFile file(m_folder.filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(contents);
    return file.fileName();
}

QString tst_soundPlayback::putTone(const QString &name, double seconds, double frequency, Samples &samples)
{
    const QString path = put(name, waveFiles::tone(seconds, frequency));
    samples = samplesOf(readStyleSound(path).sound.samples);
    return path;
}

// Both a sound shorter than the sink's buffer and one far longer than it end where the file does.
void tst_soundPlayback::soundIsHeardToItsEnd_data()
{
    QTest::addColumn<double>("seconds");
    QTest::newRow("5 ms") << 0.005;
    QTest::newRow("0.15 s") << 0.15;
    QTest::newRow("2 s") << 2.0;
}

void tst_soundPlayback::soundIsHeardToItsEnd()
{
    QFETCH(double, seconds);
    Samples tone;
    const QString path = putTone(QStringLiteral("tone.wav"), seconds, 440, tone);
    SinkRecording recording;
    if (!recording.isRunning())
        QSKIP("parec could not be started here: what the sink plays is not recorded in this run");
    QTRY_VERIFY(recording.sampleCount() > 0);
    const qsizetype before = recording.sampleCount();
    SoundPlayer player;

    player.play(path);

    QTRY_VERIFY_WITH_TIMEOUT(recording.quietAfterSound(before, QuietMilliseconds), int(seconds * 1000) + 5000);
    const Samples recorded = recording.samples();
    const Sounding heard = soundingOf(recorded, before);
    const double heardMs = millisecondsOf(heard.length());
    const double fileMs = millisecondsOf(soundingOf(tone).length());
    QVERIFY2(std::abs(heardMs - fileMs) <= HeardWithinMilliseconds,
             qPrintable(QStringLiteral("heard %1 ms of %2 ms").arg(heardMs).arg(fileMs)));
    QVERIFY2(matchingLength(recorded, heard.first, tone) >= std::min<qsizetype>(64, tone.size() - 1),
             "what was heard first is not the file's first samples");
}

// The long sound is stopped where the short one is asked for, and the short one then plays
// whole; the player says it has played the short one only, and once its last sample is heard.
void tst_soundPlayback::newSoundCutsTheOneStillPlaying()
{
    Samples longTone;
    Samples shortTone;
    const QString longSound = putTone(QStringLiteral("long.wav"), 2.0, 220, longTone);
    const QString shortSound = putTone(QStringLiteral("short.wav"), 0.15, 880, shortTone);
    SinkRecording recording;
    if (!recording.isRunning())
        QSKIP("parec could not be started here: what the sink plays is not recorded in this run");
    QTRY_VERIFY(recording.sampleCount() > 0);
    const qsizetype before = recording.sampleCount();
    SoundPlayer player;
    QStringList played;
    Samples recordedWhenPlayed;
    QObject::connect(&player, &SoundPlayer::played, [&](const QString &path) {
        played << path;
        recordedWhenPlayed = recording.samples();
    });

    player.play(longSound);
    QTRY_VERIFY(millisecondsOf(soundingOf(recording.samples(), before).length()) >= 300);
    const qsizetype cutAt = recording.sampleCount();
    player.play(shortSound);

    QTRY_VERIFY_WITH_TIMEOUT(recording.quietAfterSound(cutAt, QuietMilliseconds), 5000);
    const Samples recorded = recording.samples();
    const qsizetype longStart = soundingOf(recorded, before).first;
    const qsizetype longHeard = matchingLength(recorded, longStart, longTone);
    const double heardAfterCut = millisecondsOf(longStart + longHeard - cutAt);
    QVERIFY2(heardAfterCut <= CutWithinMilliseconds,
             qPrintable(QStringLiteral("the long sound went on for %1 ms after the short one was asked for").arg(heardAfterCut)));
    const Sounding rest = soundingOf(recorded, longStart + longHeard);
    QVERIFY2(matchingLength(recorded, rest.first, shortTone) == soundingOf(shortTone).length(),
             "the short sound was not heard whole after the long one, and alone");
    QVERIFY2(std::abs(millisecondsOf(rest.length()) - millisecondsOf(soundingOf(shortTone).length())) <= HeardWithinMilliseconds,
             qPrintable(QStringLiteral("heard %1 ms after the cut, the short sound lasts %2 ms")
                            .arg(millisecondsOf(rest.length()))
                            .arg(millisecondsOf(soundingOf(shortTone).length()))));
    QTRY_COMPARE(played, QStringList{shortSound});
    QVERIFY2(matchingLength(recordedWhenPlayed, rest.first, shortTone) == soundingOf(shortTone).length(),
             "the player said the short sound was played before its last sample was heard");
}

// A click handled while the player is busy replacing one sound with the next, as one handled
// inside a call of Qt's that runs events would be: the sound asked for last is the one heard,
// whole, and the player is left sound.
void tst_soundPlayback::soundAskedForWhileAnotherStartsIsHeardLast()
{
    Samples firstTone;
    Samples secondTone;
    Samples lastTone;
    const QString first = putTone(QStringLiteral("first.wav"), 2.0, 220, firstTone);
    const QString second = putTone(QStringLiteral("second.wav"), 0.5, 440, secondTone);
    const QString last = putTone(QStringLiteral("last.wav"), 0.15, 880, lastTone);
    SinkRecording recording;
    if (!recording.isRunning())
        QSKIP("parec could not be started here: what the sink plays is not recorded in this run");
    QTRY_VERIFY(recording.sampleCount() > 0);
    const qsizetype before = recording.sampleCount();
    SoundPlayer player;
    player.play(first);
    QTRY_VERIFY(millisecondsOf(soundingOf(recording.samples(), before).length()) >= 300);
    const qsizetype cutAt = recording.sampleCount();

    QObject clicks;
    QMetaObject::invokeMethod(&clicks, [&] { player.play(last); }, Qt::QueuedConnection);
    player.play(second);

    QTRY_VERIFY_WITH_TIMEOUT(recording.quietAfterSound(cutAt, QuietMilliseconds), 5000);
    const Samples recorded = recording.samples();
    const qsizetype lastLength = soundingOf(lastTone).length();
    const qsizetype lastStart = soundingOf(recorded, cutAt).end - lastLength;
    QVERIFY2(matchingLength(recorded, lastStart, lastTone) == lastLength, "the sound asked for last was not the last heard, whole");
}

// One player plays each format in turn, and the first again once the others have had their
// turns: each is heard sample for sample.
void tst_soundPlayback::soundsOfEveryFormatPlayExactly()
{
    struct Played {
        const char *name;
        FormatTone tone;
    };
    const QList<Played> formats = {{"8-bit mono", formatTone(1, 8, 0.12, 330)},
                                   {"16-bit stereo", formatTone(2, 16, 0.12, 550)},
                                   {"16-bit mono", formatTone(1, 16, 0.12, 770)}};
    SinkRecording recording;
    if (!recording.isRunning())
        QSKIP("parec could not be started here: what the sink plays is not recorded in this run");
    QTRY_VERIFY(recording.sampleCount() > 0);
    SoundPlayer player;

    for (const Played &played : formats + formats.sliced(0, 1)) {
        const qsizetype before = recording.sampleCount();
        player.play(put(QLatin1String(played.name) + QStringLiteral(".wav"), played.tone.file));
        QTRY_VERIFY_WITH_TIMEOUT(recording.quietAfterSound(before, QuietMilliseconds), 5000);
        const QString fault = faultOfHearing(recording.samples(), before, played.tone.heard, HeardWithinMilliseconds);
        QVERIFY2(fault.isEmpty(), qPrintable(QLatin1String(played.name) + QStringLiteral(": ") + fault));
    }
}

void tst_soundPlayback::brokenSoundsLeaveTheNextOnesPlaying()
{
    const QString fifo = m_folder.filePath(QStringLiteral("fifo.wav"));
    QVERIFY(makeSpecialFile(SpecialFile::Fifo, fifo));
    const QStringList broken = {put(QStringLiteral("empty.wav"), {}), put(QStringLiteral("cut.wav"), waveFiles::cutShort()),
                                fifo, m_folder.filePath(QStringLiteral("missing.wav"))};
    Samples goodTone;
    const QString good = putTone(QStringLiteral("good.wav"), 0.1, 440, goodTone);
    SinkRecording recording;
    if (!recording.isRunning())
        QSKIP("parec could not be started here: what the sink plays is not recorded in this run");
    QTRY_VERIFY(recording.sampleCount() > 0);
    SoundPlayer player;

    // Each returns at once, as a click waits for its sound; then the good one plays, alone.
    for (const QString &path : broken) {
        const qsizetype before = recording.sampleCount();
        player.play(path);
        player.play(good);
        QTRY_VERIFY_WITH_TIMEOUT(recording.quietAfterSound(before, QuietMilliseconds), 5000);
        const QString fault = faultOfHearing(recording.samples(), before, goodTone, HeardWithinMilliseconds);
        QVERIFY2(fault.isEmpty(), qPrintable(path + QStringLiteral(": ") + fault));
    }
}

// Clicks as the board takes them, with the real sounds: an empty no.wav and a cut-short
// mark.wav in one style, silent, then a game in a good one, whose sounds are all heard.
void tst_soundPlayback::gameInABrokenStyleLeavesTheNextGamesSounds()
{
    TestStyles styles;
    State state;
    PaintingHost host(state, styles.path());
    const QString no = styleFiles::name(styleFiles::No);
    const QString mark = styleFiles::name(styleFiles::Mark);
    TestStyleFolder broken(styles.path(), QStringLiteral("Broken"));
    broken.putBytes(no, {});
    broken.putBytes(mark, waveFiles::cutShort());
    TestStyleFolder good(styles.path(), QStringLiteral("Good"));
    good.putBytes(no, waveFiles::tone(0.05, 440));
    good.putBytes(mark, waveFiles::tone(0.05, 660));
    SinkRecording recording;
    if (!recording.isRunning())
        QSKIP("parec could not be started here: what the sink plays is not recorded in this run");
    QTRY_VERIFY(recording.sampleCount() > 0);
    state.settings.PlaySounds = true;
    state.settings.CellsToWin = 3;
    QSignalSpy requested(&host.sound.player(), &SoundPlayer::playRequested);
    const auto click = [&](int16_t x, int16_t y) { modGame::chooseSquare(state, host, x, y); };
    const auto newGame = [&](const QString &style) {
        state.settings.StyleName = style;
        setBoard(state, {"#..", "...", "..."});
        state.game.GameActive = true;
        state.game.FreeCells = 8;
        state.game.CurrentPlayer = 0;
    };

    newGame(QStringLiteral("Broken"));
    qsizetype from = recording.sampleCount();   // what the broken style's clicks are heard from: nothing
    click(0, 0);   // the obstacle: refused
    click(1, 1);
    newGame(QStringLiteral("Good"));
    for (const auto &[square, sound] : {std::pair{QPoint(0, 0), no}, std::pair{QPoint(1, 1), mark}}) {
        click(int16_t(square.x()), int16_t(square.y()));
        QTRY_VERIFY_WITH_TIMEOUT(recording.quietAfterSound(from, QuietMilliseconds), 5000);
        const QString fault = faultOfHearing(recording.samples(), from, samplesOf(readStyleSound(good.path(sound)).sound.samples),
                                             HeardWithinMilliseconds);
        QVERIFY2(fault.isEmpty(), qPrintable(good.path(sound) + QStringLiteral(": ") + fault));
        from = recording.sampleCount();
    }

    const QList<QVariantList> sounds = {{broken.path(no)}, {broken.path(mark)}, {good.path(no)}, {good.path(mark)}};
    QCOMPARE(requested, sounds);
    QCOMPARE(boardText(state), QStringLiteral("#..\n.X.\n...\n"));
}

QTEST_MAIN(tst_soundPlayback)
#include "tst_soundPlayback.moc"
