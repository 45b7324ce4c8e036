// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "clickStorm.h"
#include "freedMemoryFill.h"
#include "privateAudioServer.h"
#include "sinkRecording.h"
#include "stylefiles/styleSoundFile.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QTest>

#include <memory>

// Quick play with the sounds on, on an audio server of the test's own, while a peer floods the
// log: the program lives through hundreds of clicks timed around each sound's end and around
// its release (the suite's sanitizer build reports any fault of memory they cause), and the
// player is left sound: the next sound is heard whole.
class tst_soundStress : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void quickPlayDuringAFloodLeavesTheSoundsWhole();

private:
    std::unique_ptr<PrivateAudioServer> m_server;
};

void tst_soundStress::initTestCase()
{
    m_server = std::make_unique<PrivateAudioServer>();
    if (!m_server->isRunning())
        QSKIP("pulseaudio could not be started here: sounds are not played for real in this run");
    QVERIFY(!QMediaDevices::defaultAudioOutput().isNull());
}

void tst_soundStress::quickPlayDuringAFloodLeavesTheSoundsWhole()
{
    SinkRecording recording;
    if (!recording.isRunning())
        QSKIP("parec could not be started here: what the sink plays is not recorded in this run");
    QTRY_VERIFY(recording.sampleCount() > 0);
    ClickStorm storm(20270102);
    QVERIFY(storm.flooding());

    const qsizetype stormFrom = recording.sampleCount();
    storm.run(250);

    // A busy machine can starve a sound while the log still takes a flood, which is no fault of
    // the player's: the last sound is heard once the peer has gone and all it sent is logged.
    QVERIFY(storm.stopFlooding());
    QTRY_VERIFY_WITH_TIMEOUT(recording.quietAfterSound(stormFrom, 250), 10'000);
    const qsizetype before = recording.sampleCount();
    const QString mark = storm.soundPath(styleFiles::Mark);
    storm.host().sound.player().play(mark);
    QTRY_VERIFY_WITH_TIMEOUT(recording.quietAfterSound(before, 250), 5000);
    const QString fault = faultOfHearing(recording.samples(), before, samplesOf(readStyleSound(mark).sound.samples), 2);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QTEST_MAIN(tst_soundStress)
#include "tst_soundStress.moc"
