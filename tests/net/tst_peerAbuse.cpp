#include "chatLineFramer.h"
#include "modDefs.h"
#include "modLog.h"
#include "netConnection.h"
#include "socketControl.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <sys/socket.h>

#include <functional>

// A peer that misbehaves against the real network module and log, on the loopback: floods,
// hostile text, lines without end, a second peer, a peer that vanishes. The program must
// stay responsive, keep its memory bounded, lose nothing and interpret nothing.

namespace {

const QString accepted = QStringLiteral("** Accepted incoming connection.");
const QString endedPrefix = QStringLiteral("** Connection ended: ");

// Under AddressSanitizer, times and memory say little about the program: freed memory is held
// back to catch late uses, and every allocation costs more (a click there waited up to
// ~175 ms during a flood, against ~18 ms in the regular build). The figures are still
// reported there; their bounds are checked in the regular build.
constexpr bool figuresAreTheProgramsOwn()
{
#if defined(__SANITIZE_ADDRESS__)
    return false;
#else
    return true;
#endif
}

// Starts measuring the process's peak resident memory afresh.
void resetPeakMemory()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

// The process's peak resident memory since the last reset, in KiB.
qint64 peakMemoryKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

// The program's side: the network module bound to a visible log box and a message line,
// serving as the host of a game that a raw TCP peer has joined.
struct Host {
    QWidget window;
    QPlainTextEdit *rtfLog = new QPlainTextEdit(&window);
    QLineEdit *txtCommand = new QLineEdit(&window);
    QWidget *board = new QWidget(&window);
    SocketControl socket{nullptr, QHostAddress::LocalHost};
    NetConnection net{modLog::LogLine};
    QTcpSocket peer;

    Host()
    {
        rtfLog->setGeometry(0, 0, 600, 100);
        txtCommand->setGeometry(0, 100, 600, 20);
        board->setGeometry(0, 120, 300, 300);
        window.show();
        modLog::LogInit(rtfLog);
        net.NetInit(&socket);
        net.bindWindow({.txtCommand = txtCommand, .board = board});
        state.settings.GameMode = ServerGame;
        state.settings.ServerPort = 0;
        QTimer::singleShot(0, [this] { peer.connectToHost(QHostAddress::LocalHost, quint16(socket.listeningPort())); });
        net.NetStart(state.settings);
    }

    QStringList lines() const { return rtfLog->toPlainText().split(QLatin1Char('\n')); }

    // The lines logged since the log held `count` lines.
    QStringList linesAfter(qsizetype count) const { return lines().sliced(count); }

    // Sends the bytes and returns once the program has taken them.
    bool send(const QByteArray &bytes)
    {
        QSignalSpy arrived(&socket, &SocketControl::dataArrival);
        peer.write(bytes);
        return arrived.wait(5000);
    }
};

// Clicks a widget over and over while something else runs, and keeps the longest time a
// click waited. Each click takes the road of the window system's: a byte on a socket of its
// own, read when the event loop comes to it, then a mouse event posted to the widget. The
// next click follows once the last was handled.
class ClickProbe : public QWidget {
public:
    ClickProbe()
    {
        resize(40, 40);
        show();
        m_display.listen(QHostAddress::LocalHost, 0);
        m_sender.connectToHost(QHostAddress::LocalHost, m_display.serverPort());
        m_sender.waitForConnected(5000);
        m_display.waitForNewConnection(5000);
        m_receiver = m_display.nextPendingConnection();
        connect(m_receiver, &QTcpSocket::readyRead, this, &ClickProbe::postClick);
        connect(&m_ticks, &QTimer::timeout, this, &ClickProbe::click);
        m_ticks.start(5);
    }

    qint64 longestWaitMs() const { return m_longestWaitMs; }
    int clicksHandled() const { return m_handled; }

protected:
    void mouseReleaseEvent(QMouseEvent *) override
    {
        m_longestWaitMs = std::max(m_longestWaitMs, m_sinceSent.elapsed());
        m_waiting = false;
        ++m_handled;
    }

private:
    void click()
    {
        if (m_waiting)
            return;
        m_sinceSent.start();
        m_waiting = true;
        m_sender.write("c");
        m_sender.flush();
    }

    void postClick()
    {
        m_receiver->readAll();
        const QPointF at(20, 20);
        QCoreApplication::postEvent(this, new QMouseEvent(QEvent::MouseButtonRelease, at, mapToGlobal(at), Qt::LeftButton,
                                                          Qt::NoButton, Qt::NoModifier));
    }

    QTcpServer m_display;
    QTcpSocket m_sender;
    QTcpSocket *m_receiver = nullptr;
    QTimer m_ticks;
    QElapsedTimer m_sinceSent;
    bool m_waiting = false;
    qint64 m_longestWaitMs = 0;
    int m_handled = 0;
};

// Writes a flood of `total` bytes, made piece by piece, never far ahead of what the system
// has taken, so the flood costs the test's own memory little; then closes the connection.
class Flood : public QObject {
public:
    using Piece = std::function<QByteArray()>;

    Flood(QTcpSocket &peer, qint64 total, Piece nextPiece)
        : m_peer(peer)
        , m_total(total)
        , m_nextPiece(std::move(nextPiece))
    {
        connect(&peer, &QTcpSocket::bytesWritten, this, &Flood::topUp);
        topUp();
    }

    qint64 sent() const { return m_sent; }
    qint64 lineFeeds() const { return m_lineFeeds; }
    bool endsMidLine() const { return m_endsMidLine; }

private:
    void topUp()
    {
        constexpr qint64 ahead = 256 * 1024;
        while (m_sent < m_total && m_peer.bytesToWrite() < ahead) {
            QByteArray piece = m_nextPiece();
            piece.truncate(qsizetype(std::min<qint64>(piece.size(), m_total - m_sent)));
            m_lineFeeds += piece.count('\n');
            m_endsMidLine = !piece.endsWith('\n');
            m_peer.write(piece);
            m_sent += piece.size();
            if (m_sent == m_total)
                m_peer.disconnectFromHost();
        }
    }

    QTcpSocket &m_peer;
    qint64 m_total;
    Piece m_nextPiece;
    qint64 m_sent = 0;
    qint64 m_lineFeeds = 0;
    bool m_endsMidLine = false;
};

Flood::Piece randomBytes()
{
    return [generator = QRandomGenerator(20240601)]() mutable {
        QList<quint32> words(16 * 1024);
        generator.fillRange(words.data(), words.size());
        return QByteArray(reinterpret_cast<const char *>(words.constData()), words.size() * sizeof(quint32));
    };
}

// Lines of one character each, going round a cycle of them, so that their order shows.
const QString lineCycle = QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");

Flood::Piece shortLines(bool empty)
{
    return [empty, next = qsizetype(0)]() mutable {
        QByteArray piece;
        for (int line = 0; line < 32 * 1024; ++line, next = (next + 1) % lineCycle.size()) {
            if (!empty)
                piece += char(lineCycle[next].unicode());
            piece += '\n';
        }
        return piece;
    };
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
    QStringList lines;
    for (qint64 line = total - count; line < total; ++line)
        lines << (empty ? QString() : QString(lineCycle[line % lineCycle.size()]));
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

bool connectionEnded(const Host &host)
{
    return host.rtfLog->document()->lastBlock().text().startsWith(endedPrefix);
}

} // namespace

enum class FloodKind { RandomBytes, EmptyLines, OneCharacterLines };
Q_DECLARE_METATYPE(FloodKind)

enum class Vanishing { Closes, Resets };
Q_DECLARE_METATYPE(Vanishing)

class PeerAbuseTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void floodKeepsClicksFlowingAndLosesNoLine_data();
    void floodKeepsClicksFlowingAndLosesNoLine();
    void hostileTextStaysPlainText_data();
    void hostileTextStaysPlainText();
    void lineThatNeverEndsIsCutOnce();
    void secondPeerIsRefusedWhileTheFirstChats();
    void peerVanishingMidLineIsLoggedWithItsLastPiece_data();
    void peerVanishingMidLineIsLoggedWithItsLastPiece();
};

void PeerAbuseTest::init()
{
    state = State{};
}

void PeerAbuseTest::cleanup()
{
    state = State{};
}

void PeerAbuseTest::floodKeepsClicksFlowingAndLosesNoLine_data()
{
    QTest::addColumn<FloodKind>("kind");
    QTest::addColumn<qint64>("bytes");

    QTest::newRow("100 MB of random bytes") << FloodKind::RandomBytes << qint64(100'000'000);
    QTest::newRow("5 million empty lines") << FloodKind::EmptyLines << qint64(5'000'000);
    QTest::newRow("5 million 2-byte lines") << FloodKind::OneCharacterLines << qint64(10'000'000);
}

void PeerAbuseTest::floodKeepsClicksFlowingAndLosesNoLine()
{
    QFETCH(FloodKind, kind);
    QFETCH(qint64, bytes);
    Host host;
    QVERIFY(host.peer.waitForConnected(5000));
    resetPeakMemory();
    const qint64 memoryBefore = peakMemoryKiB();
    QElapsedTimer took;
    took.start();

    ClickProbe probe;
    Flood flood(host.peer, bytes, kind == FloodKind::RandomBytes ? randomBytes() : shortLines(kind == FloodKind::EmptyLines));
    QTRY_VERIFY2_WITH_TIMEOUT(connectionEnded(host), qPrintable(QStringLiteral("%1 of %2 bytes sent").arg(flood.sent()).arg(bytes)),
                              200'000);

    const qint64 memoryGrowth = peakMemoryKiB() - memoryBefore;
    const QTextDocument &log = *host.rtfLog->document();
    qInfo("%lld bytes in %lld ms; longest wait of %d clicks: %lld ms; peak memory grew by %lld KiB "
          "for a log of %d lines holding %d characters",
          flood.sent(), took.elapsed(), probe.clicksHandled(), probe.longestWaitMs(), memoryGrowth, log.blockCount(),
          log.characterCount());
    // The log holds its newest lines, as many as its bounds let it, the last one telling of
    // the end: random bytes make long lines, which reach the bound on characters first.
    QVERIFY(log.blockCount() <= modLog::MaxLines && log.characterCount() <= modLog::MaxCharacters);
    QVERIFY(log.blockCount() == modLog::MaxLines ||
            log.characterCount() > modLog::MaxCharacters - ChatLineFramer::MaxLineBytes - ChatLineFramer::cutMark().size());
    QVERIFY(host.rtfLog->textCursor().atEnd());
    QCOMPARE(host.rtfLog->verticalScrollBar()->value(), host.rtfLog->verticalScrollBar()->maximum());
    QString badLine;
    QVERIFY2(linesAreBoundedPlainText(log, badLine), qPrintable(badLine));
    if (kind != FloodKind::RandomBytes) {
        const qsizetype kept = modLog::MaxLines - 1;
        const bool empty = kind == FloodKind::EmptyLines;
        QCOMPARE(flood.lineFeeds(), bytes / (empty ? 1 : 2));
        QCOMPARE(lastLinesBeforeTheEnd(log, kept), cycleTail(flood.lineFeeds(), kept, empty));
    }
    QVERIFY(probe.clicksHandled() > 0);
    if (figuresAreTheProgramsOwn()) {
        // A log at its bound holds a few megabytes; the rest is the receiver's bounded buffers.
        QVERIFY2(memoryGrowth < 64 * 1024, qPrintable(QString::number(memoryGrowth)));
        // The one time bound of the suite: clicks must stay live during a flood. Measured
        // waits are below 20 ms, so the bound leaves a wide margin.
        QVERIFY2(probe.longestWaitMs() < 100, qPrintable(QString::number(probe.longestWaitMs())));
    }
}

void PeerAbuseTest::hostileTextStaysPlainText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("markup") << QByteArray("<b>bold</b> <img src=\"x.png\"> &lt; <table><tr><td>cell\n")
                            << QStringList{"<b>bold</b> <img src=\"x.png\"> &lt; <table><tr><td>cell"};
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

void PeerAbuseTest::hostileTextStaysPlainText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, shown);
    Host host;
    QVERIFY(host.peer.waitForConnected(5000));
    const qsizetype before = host.lines().size();

    QVERIFY(host.send(bytes));

    QCOMPARE(host.linesAfter(before), shown);
}

void PeerAbuseTest::lineThatNeverEndsIsCutOnce()
{
    Host host;
    QVERIFY(host.peer.waitForConnected(5000));
    const qsizetype before = host.lines().size();
    resetPeakMemory();
    const qint64 memoryBefore = peakMemoryKiB();

    Flood flood(host.peer, 20'000'000, [] { return QByteArray(64 * 1024, 'z'); });
    QTRY_VERIFY_WITH_TIMEOUT(connectionEnded(host), 60'000);

    const QString bound(ChatLineFramer::MaxLineBytes, u'z');
    QCOMPARE(host.linesAfter(before).size(), 2);
    QCOMPARE(host.linesAfter(before).first(), bound + ChatLineFramer::cutMark());
    const qint64 memoryGrowth = peakMemoryKiB() - memoryBefore;
    qInfo("peak memory grew by %lld KiB for a 20 MB line", memoryGrowth);
    if (figuresAreTheProgramsOwn())
        QVERIFY2(memoryGrowth < 16 * 1024, qPrintable(QString::number(memoryGrowth)));
}

void PeerAbuseTest::secondPeerIsRefusedWhileTheFirstChats()
{
    Host host;
    QVERIFY(host.peer.waitForConnected(5000));
    QVERIFY(host.send("A:\tfirst\n"));

    QTcpSocket second;
    QSignalSpy refused(&second, &QTcpSocket::errorOccurred);
    second.connectToHost(QHostAddress::LocalHost, quint16(host.socket.listeningPort()));
    QVERIFY(refused.wait(5000));
    QVERIFY(host.send("A:\tstill here\n"));

    QCOMPARE(second.error(), QAbstractSocket::ConnectionRefusedError);
    QCOMPARE(host.lines().count(accepted), 1);
    QCOMPARE(host.lines().last(), QStringLiteral("A:\tstill here"));
}

void PeerAbuseTest::peerVanishingMidLineIsLoggedWithItsLastPiece_data()
{
    QTest::addColumn<Vanishing>("vanishing");

    QTest::newRow("closes its end") << Vanishing::Closes;
    QTest::newRow("resets the connection") << Vanishing::Resets;
}

void PeerAbuseTest::peerVanishingMidLineIsLoggedWithItsLastPiece()
{
    QFETCH(Vanishing, vanishing);
    Host host;
    QVERIFY(host.peer.waitForConnected(5000));
    const qsizetype before = host.lines().size();
    QVERIFY(host.send("A:\tbye\nA:\thalf a li"));

    if (vanishing == Vanishing::Resets) {
        // No lingering: closing then sends a reset instead of an orderly end.
        const linger noLinger{.l_onoff = 1, .l_linger = 0};
        QCOMPARE(setsockopt(int(host.peer.socketDescriptor()), SOL_SOCKET, SO_LINGER, &noLinger, sizeof noLinger), 0);
    }
    host.peer.abort();
    QTRY_VERIFY(connectionEnded(host));

    const QStringList logged = host.linesAfter(before);
    QCOMPARE(logged.sliced(0, 2), (QStringList{"A:\tbye", "A:\thalf a li"}));
    QCOMPARE(logged.size(), 3);
    QVERIFY(logged.last().size() > endedPrefix.size() + 1);
    host.txtCommand->setText(QStringLiteral("hello?"));
    QTest::keyClick(host.txtCommand, Qt::Key_Return);
    QCOMPARE(host.lines().last(), QStringLiteral("** Message not sent: no connection is open."));
}

QTEST_MAIN(PeerAbuseTest)
#include "tst_peerAbuse.moc"
