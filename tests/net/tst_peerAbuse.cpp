// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "clickProbe.h"
#include "drawnOnce.h"
#include "loggingServer.h"
#include "net/chatLineFramer.h"
#include "peerFlood.h"
#include "processMemory.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QTextBlock>

#include <sys/socket.h>

#include <algorithm>

// A peer that misbehaves against the real network module and log, on the loopback: floods,
// hostile text, lines without end, a second peer, a peer that vanishes. The program must
// keep handling clicks, keep its memory bounded, lose nothing and interpret nothing. The
// floods here are many times the log's bounds, which are small; how long clicks wait under
// the long floods, and the memory then, are measured by bench_clickDuringFlood.

namespace {

const QString accepted = QStringLiteral("** Accepted incoming connection.");

constexpr LogBounds smallLog{.lines = 200, .characters = 50'000};

// The peer sends the bytes; true once the program has taken them.
bool sendFromPeer(LoggingServer &server, const QByteArray &bytes)
{
    QSignalSpy arrived(moduleSocket(server.net), &QTcpSocket::readyRead);
    server.peer.write(bytes);
    return arrived.wait(5000);
}

// The lines the log shows last, before the one that tells of the connection's end.
QStringList lastLinesBeforeTheEnd(const QTextDocument &log, qsizetype count)
{
    QStringList lines;
    for (QTextBlock block = log.lastBlock().previous(); block.isValid() && lines.size() < count; block = block.previous())
        lines.prepend(block.text());
    return lines;
}

// What the last `count` of `total` lines of a cycle flood are.
QStringList cycleTail(qint64 total, qsizetype count, bool empty)
{
    const QString cycle = lineCycle();
    QStringList lines;
    for (qint64 line = total - count; line < total; ++line)
        lines << (empty ? QString() : QString(cycle[line % cycle.size()]));
    return lines;
}

bool isShownInALine(QChar character)
{
    return character == u'\t' || character.category() != QChar::Other_Control;
}

// Each line no longer than the bound and free of control characters but TAB.
bool linesAreBoundedPlainText(const QTextDocument &log, QString &firstBad)
{
    const qsizetype longest = ChatLineFramer::MaxLineBytes + ChatLineFramer::cutMark().size();
    for (QTextBlock block = log.firstBlock(); block.isValid(); block = block.next()) {
        const QString line = block.text();
        if (line.size() > longest || !std::all_of(line.begin(), line.end(), isShownInALine)) {
            firstBad = line.left(80);
            return false;
        }
    }
    return true;
}

} // namespace

Q_DECLARE_METATYPE(FloodKind)

enum class Vanishing { Closes, Resets };
Q_DECLARE_METATYPE(Vanishing)

class tst_peerAbuse : public QObject {
    Q_OBJECT
private slots:
    void floodKeepsClicksFlowingAndLosesNoLine_data();
    void floodKeepsClicksFlowingAndLosesNoLine();
    void hostileTextStaysPlainText_data();
    void hostileTextStaysPlainText();
    void lineThatNeverEndsIsCutOnce();
    void secondPeerIsRefusedWhileTheFirstChats();
    void peerVanishingMidLineIsLoggedWithItsLastPiece_data();
    void peerVanishingMidLineIsLoggedWithItsLastPiece();
};

void tst_peerAbuse::floodKeepsClicksFlowingAndLosesNoLine_data()
{
    QTest::addColumn<FloodKind>("kind");
    QTest::addColumn<qint64>("bytes");

    // Random bytes make lines of the longest length, which fill the bound on characters; they
    // are also enough that a receiver holding on to what arrives would show in its memory.
    QTest::newRow("16 MB of random bytes") << FloodKind::RandomBytes << qint64(16'000'000);
    QTest::newRow("200,000 empty lines") << FloodKind::EmptyLines << qint64(200'000);
    QTest::newRow("200,000 2-byte lines") << FloodKind::OneCharacterLines << qint64(400'000);
}

void tst_peerAbuse::floodKeepsClicksFlowingAndLosesNoLine()
{
    QFETCH(FloodKind, kind);
    QFETCH(qint64, bytes);
    LoggingServer server(smallLog);
    QVERIFY(server.peerConnected());
    drawOnce(charactersShown(kind, bytes), server.logBox.font());
    resetPeakMemory();
    const qint64 memoryBefore = peakResidentKiB();

    ClickProbe probe;
    QVERIFY(probe.ready());
    Flood flood(server.peer, bytes, piecesOf(kind));
    QTRY_VERIFY2_WITH_TIMEOUT(server.connectionEnded(),
                              qPrintable(QStringLiteral("%1 of %2 bytes sent").arg(flood.sent()).arg(bytes)), 60'000);

    const qint64 memoryGrowth = peakResidentKiB() - memoryBefore;
    const QTextDocument &log = *server.logBox.document();
    qInfo("%lld bytes, %d clicks handled; peak memory grew by %lld KiB for a log of %d lines holding %d characters",
          flood.sent(), probe.clicksHandled(), memoryGrowth, log.blockCount(), log.characterCount());
    // The log holds its newest lines, as many as its bounds let it, the last one telling of
    // the end: random bytes make long lines, which reach the bound on characters first.
    QVERIFY(log.blockCount() <= smallLog.lines && log.characterCount() <= smallLog.characters);
    QVERIFY(log.blockCount() >= smallLog.linesAfterCut() ||
            log.characterCount() > smallLog.charactersAfterCut() - ChatLineFramer::MaxLineBytes - ChatLineFramer::cutMark().size());
    QVERIFY(server.logBox.textCursor().atEnd());
    QCOMPARE(server.logBox.verticalScrollBar()->value(), server.logBox.verticalScrollBar()->maximum());
    QString badLine;
    QVERIFY2(linesAreBoundedPlainText(log, badLine), qPrintable(badLine));
    if (kind != FloodKind::RandomBytes) {
        const qsizetype kept = smallLog.linesAfterCut() - 1;
        const bool empty = kind == FloodKind::EmptyLines;
        QCOMPARE(flood.lineFeeds(), bytes / (empty ? 1 : 2));
        QCOMPARE(lastLinesBeforeTheEnd(log, kept), cycleTail(flood.lineFeeds(), kept, empty));
    }
    QVERIFY(probe.clicksHandled() > 0);
    // What the receiver holds is a few read buffers and the small log: far less than the 16 MB
    // that holding on to the random bytes would take.
    if (memoryIsTheProgramsOwn())
        QVERIFY2(memoryGrowth < 12 * 1024, qPrintable(QString::number(memoryGrowth)));
}

void tst_peerAbuse::hostileTextStaysPlainText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("markup") << QByteArray("<b>bold</b> <img src=\"x.png\"> &lt; <table><tr><td>cell\n")
                            << QStringList{"<b>bold</b> <img src=\"x.png\"> &lt; <table><tr><td>cell"};
    QTest::newRow("a link and an entity") << QByteArray("<b>bold</b> &amp; <a href=\"x\">link</a>\n")
                                          << QStringList{"<b>bold</b> &amp; <a href=\"x\">link</a>"};
    QTest::newRow("terminal escape sequences")
        << QByteArray("\x1b[2J\x1b[31mred\x1b[0m\x1b]0;title\x07\x9b" "1m\r\n")
        << QStringList{QStringLiteral("[2J[31mred[0m]0;title\uFFFD1m")};
    QTest::newRow("invalid UTF-8") << QByteArray("\xc0\xaf \xed\xa0\x80 \xf8\x88\x80\x80\x80 \xff\n")
                                   << QStringList{QString::fromUtf16(u"\uFFFD\uFFFD \uFFFD\uFFFD\uFFFD \uFFFD\uFFFD\uFFFD\uFFFD\uFFFD \uFFFD")};
    QTest::newRow("characters that break lines in a text box")
        << QByteArray("a\r" "b\xe2\x80\xa8" "c\xe2\x80\xa9" "d\xef\xb7\x90" "e\xef\xb7\x91" "f\xc2\x85g\n")
        << QStringList{"abcdefg"};
    QTest::newRow("NUL bytes") << QByteArray("a\0b\0\n", 5) << QStringList{"ab"};
}

void tst_peerAbuse::hostileTextStaysPlainText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, shown);
    LoggingServer server;
    QVERIFY(server.peerConnected());
    const qsizetype before = server.lines().size();

    QVERIFY(sendFromPeer(server, bytes));

    QCOMPARE(server.linesAfter(before), shown);
}

void tst_peerAbuse::lineThatNeverEndsIsCutOnce()
{
    LoggingServer server;
    QVERIFY(server.peerConnected());
    const qsizetype before = server.lines().size();
    resetPeakMemory();
    const qint64 memoryBefore = peakResidentKiB();
    constexpr qint64 length = 256 * ChatLineFramer::MaxLineBytes;

    Flood flood(server.peer, length, [] { return QByteArray(64 * 1024, 'z'); });
    QTRY_VERIFY_WITH_TIMEOUT(server.connectionEnded(), 60'000);

    const QString bound(ChatLineFramer::MaxLineBytes, u'z');
    QCOMPARE(server.linesAfter(before).size(), 2);
    QCOMPARE(server.linesAfter(before).first(), bound + ChatLineFramer::cutMark());
    const qint64 memoryGrowth = peakResidentKiB() - memoryBefore;
    qInfo("peak memory grew by %lld KiB for a line of %lld bytes", memoryGrowth, length);
    if (memoryIsTheProgramsOwn())
        QVERIFY2(memoryGrowth < length / 1024 / 2, qPrintable(QString::number(memoryGrowth)));
}

void tst_peerAbuse::secondPeerIsRefusedWhileTheFirstChats()
{
    LoggingServer server;
    QVERIFY(server.peerConnected());
    QVERIFY(sendFromPeer(server, "A:\tfirst\n"));

    QTcpSocket second;
    QSignalSpy refused(&second, &QTcpSocket::errorOccurred);
    second.connectToHost(QHostAddress::LocalHost, quint16(server.net.listeningPort()));
    QVERIFY(refused.wait(5000));
    QVERIFY(sendFromPeer(server, "A:\tstill here\n"));

    QCOMPARE(second.error(), QAbstractSocket::ConnectionRefusedError);
    QCOMPARE(server.lines().count(accepted), 1);
    QCOMPARE(server.lines().last(), QStringLiteral("A:\tstill here"));
}

void tst_peerAbuse::peerVanishingMidLineIsLoggedWithItsLastPiece_data()
{
    QTest::addColumn<Vanishing>("vanishing");

    QTest::newRow("closes its end") << Vanishing::Closes;
    QTest::newRow("resets the connection") << Vanishing::Resets;
}

void tst_peerAbuse::peerVanishingMidLineIsLoggedWithItsLastPiece()
{
    QFETCH(Vanishing, vanishing);
    LoggingServer server;
    QVERIFY(server.peerConnected());
    const qsizetype before = server.lines().size();
    QVERIFY(sendFromPeer(server, "A:\tbye\nA:\thalf a li"));

    if (vanishing == Vanishing::Resets) {
        // No lingering: closing then sends a reset instead of an orderly end.
        const linger noLinger{.l_onoff = 1, .l_linger = 0};
        QCOMPARE(setsockopt(int(server.peer.socketDescriptor()), SOL_SOCKET, SO_LINGER, &noLinger, sizeof noLinger), 0);
    }
    server.peer.abort();
    QTRY_VERIFY(server.connectionEnded());

    const QStringList logged = server.linesAfter(before);
    QCOMPARE(logged.sliced(0, 2), (QStringList{"A:\tbye", "A:\thalf a li"}));
    QCOMPARE(logged.size(), 3);
    QVERIFY(logged.last().size() > LoggingServer::endedLinePrefix().size() + 1);
    QVERIFY(!server.net.sendChat(QStringLiteral("hello?")));
    QCOMPARE(server.lines().last(), QStringLiteral("** Message not sent: no connection is open."));
}

QTEST_MAIN(tst_peerAbuse)
#include "tst_peerAbuse.moc"
