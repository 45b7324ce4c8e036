#include "boardText.h"
#include "core/modGame.h"
#include "view/paintingHost.h"
#include "privateAudioServer.h"
#include "stylefiles/specialFiles.h"
#include "stylefiles/testStyleFolder.h"
#include "audio/soundPlayer.h"
#include "stylefiles/waveFiles.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Sounds played for real, on an audio server of the test's own: a broken file is silence,
// and the good sounds after it still play, however the broken one was broken.
class tst_soundPlayback : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void brokenSoundsLeaveTheNextOnesPlaying();
    void newSoundCutsTheOneStillPlaying();
    void gameInABrokenStyleLeavesTheNextGamesSounds();

private:
    QString put(const QString &name, const QByteArray &contents);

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

void tst_soundPlayback::brokenSoundsLeaveTheNextOnesPlaying()
{
    const QString fifo = m_folder.filePath(QStringLiteral("fifo.wav"));
    QVERIFY(makeSpecialFile(SpecialFile::Fifo, fifo));
    const QStringList broken = {put(QStringLiteral("empty.wav"), {}), put(QStringLiteral("cut.wav"), waveFiles::cutShort()),
                                fifo, m_folder.filePath(QStringLiteral("missing.wav"))};
    const QString good = put(QStringLiteral("good.wav"), waveFiles::tone(0.1));
    SoundPlayer player;
    QSignalSpy requested(&player, &SoundPlayer::playRequested);
    QSignalSpy played(&player, &SoundPlayer::played);

    // Each returns at once, as a click waits for its sound; then the good one plays.
    for (const QString &path : broken) {
        player.play(path);
        player.play(good);
        QVERIFY2(played.wait(5000), qPrintable(path));
        QCOMPARE(played.takeFirst(), QVariantList{good});
    }

    QCOMPARE(requested.size(), 2 * broken.size());
    QVERIFY(played.isEmpty());
}

void tst_soundPlayback::newSoundCutsTheOneStillPlaying()
{
    const QString longSound = put(QStringLiteral("long.wav"), waveFiles::tone(2.0, 220));
    const QString shortSound = put(QStringLiteral("short.wav"), waveFiles::tone(0.05, 880));
    SoundPlayer player;
    QSignalSpy played(&player, &SoundPlayer::played);

    player.play(longSound);
    player.play(shortSound);

    QVERIFY(played.wait(5000));
    QCOMPARE(played.takeFirst(), QVariantList{shortSound});
    QTest::qWait(300);
    QVERIFY(played.isEmpty());   // the long one was stopped, not left to end
}

// Clicks as the board takes them, with the real sounds: an empty no.wav and a cut-short
// mark.wav in one style, then a game in a good one, whose sounds all play.
void tst_soundPlayback::gameInABrokenStyleLeavesTheNextGamesSounds()
{
    TestStyles styles;
    State state;
    PaintingHost host(state, styles.path());
    TestStyleFolder broken(styles.path(), QStringLiteral("Broken"));
    broken.putBytes(QStringLiteral("no.wav"), {});
    broken.putBytes(QStringLiteral("mark.wav"), waveFiles::cutShort());
    TestStyleFolder good(styles.path(), QStringLiteral("Good"));
    for (const QString sound : {"mark.wav", "no.wav"})
        good.putBytes(sound, waveFiles::tone(0.05));
    state.settings.PlaySounds = true;
    state.settings.CellsToWin = 3;
    QSignalSpy requested(&host.sound.player(), &SoundPlayer::playRequested);
    QSignalSpy played(&host.sound.player(), &SoundPlayer::played);
    const auto click = [&](int16_t x, int16_t y) { modGame::chooseSquare(state, host, x, y); };

    for (const QString style : {"Broken", "Good"}) {
        state.settings.StyleName = style;
        setBoard(state, {"#..", "...", "..."});
        state.game.GameActive = true;
        state.game.FreeCells = 8;
        state.game.CurrentPlayer = 0;
        click(0, 0);   // the obstacle: refused
        if (style == QLatin1String("Good"))
            QVERIFY(played.wait(5000));
        click(1, 1);
        if (style == QLatin1String("Good"))
            QVERIFY(played.wait(5000));
    }

    const QList<QVariantList> sounds = {{broken.path(QStringLiteral("no.wav"))}, {broken.path(QStringLiteral("mark.wav"))},
                                        {good.path(QStringLiteral("no.wav"))}, {good.path(QStringLiteral("mark.wav"))}};
    QCOMPARE(requested, sounds);
    QCOMPARE(played, sounds.sliced(2));
    QCOMPARE(boardText(state), QStringLiteral("#..\n.X.\n...\n"));
}

QTEST_MAIN(tst_soundPlayback)
#include "tst_soundPlayback.moc"
