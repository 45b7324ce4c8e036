// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "net/chatLineFramer.h"

#include <QTest>

// A chat line's text with a given length in bytes, all ASCII.
static QByteArray letters(qsizetype count)
{
    return QByteArray(count, 'a');
}

static QString latin(const QByteArray &ascii)
{
    return QString::fromLatin1(ascii);
}

// Runs the framer without a socket: bytes go in through feed(), complete lines come out of it, and
// finish() gives what the end of a connection adds. The last test checks that a used framer starts
// afresh.
class tst_chatLineFramer : public QObject {
    Q_OBJECT
private slots:
    void linesComeOutWhole_data();
    void linesComeOutWhole();
    void encodedLinesReadBackAsShown_data();
    void encodedLinesReadBackAsShown();
    void finishReadiesForTheNextConnection();
};

void tst_chatLineFramer::linesComeOutWhole_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");       // complete lines, before the peer closes
    QTest::addColumn<QStringList>("atClose");     // what the end of the connection adds

    const QByteArray bound = letters(ChatLineFramer::MaxLineBytes);
    const QString cut = ChatLineFramer::cutMark();

    QTest::newRow("one chat line") << QByteArray("Tobrunk:\thello\n") << QStringList{"Tobrunk:\thello"} << QStringList{};
    QTest::newRow("empty message") << QByteArray("Tobrunk:\t\n") << QStringList{"Tobrunk:\t"} << QStringList{};
    QTest::newRow("two lines back to back") << QByteArray("A:\tone\nB:\ttwo\n") << QStringList{"A:\tone", "B:\ttwo"}
                                           << QStringList{};
    QTest::newRow("bare line feed") << QByteArray("\n") << QStringList{QString()} << QStringList{};
    QTest::newRow("tail waits for the close") << QByteArray("A:\tone\nA:\thal") << QStringList{"A:\tone"}
                                             << QStringList{"A:\thal"};
    QTest::newRow("nothing pending at close") << QByteArray("A:\tone\n") << QStringList{"A:\tone"} << QStringList{};
    QTest::newRow("CR LF from a terminal") << QByteArray("hi\r\n") << QStringList{"hi"} << QStringList{};
    QTest::newRow("control characters dropped, TAB kept")
        << QByteArray("a\x01\x07\x1b[31mb\x7f\tc\xc2\x85\xc2\x9f" "d\0e\n", 20) << QStringList{"a[31mb\tcde"}
        << QStringList{};
    QTest::newRow("line and paragraph separators dropped")
        << QByteArray("a\xe2\x80\xa8" "b\xe2\x80\xa9" "c\n") << QStringList{"abc"} << QStringList{};
    QTest::newRow("a right-to-left override dropped")
        << QString::fromUtf16(u"Bob:\t\u202eevil.exe txt\u202c\n").toUtf8() << QStringList{"Bob:\tevil.exe txt"}
        << QStringList{};
    QTest::newRow("every bidirectional control dropped")
        << QString::fromUtf16(u"a\u061cb\u200ec\u200fd\u202ae\u202bf\u202cg\u202dh\u202ei\u2066j\u2067k\u2068l\u2069m\n").toUtf8()
        << QStringList{"abcdefghijklm"} << QStringList{};
    const QString joined = QString::fromUtf16(u"\U0001F469\u200d\U0001F52C Stra\u00adße \u05e9\u05dc\u05d5\u05dd");
    QTest::newRow("joiners, soft hyphens and right-to-left letters stay")
        << (joined + u'\n').toUtf8() << QStringList{joined} << QStringList{};
    QTest::newRow("multi-byte characters") << QByteArray("\xc3\xa4\xe2\x82\xac\xf0\x9f\x98\x80\n")
                                          << QStringList{QString::fromUtf8("ä€😀")} << QStringList{};
    QTest::newRow("invalid UTF-8 becomes replacement characters")
        << QByteArray("a\xff" "b\x80" "c\xc3\n") << QStringList{QString::fromUtf16(u"a\uFFFDb\uFFFDc\uFFFD")}
        << QStringList{};
    QTest::newRow("markup stays text") << QByteArray("<b>bold</b> &amp;\n") << QStringList{"<b>bold</b> &amp;"}
                                      << QStringList{};
    QTest::newRow("line at the bound is whole") << bound + "\nnext\n" << QStringList{latin(bound), "next"}
                                               << QStringList{};
    QTest::newRow("longer line cut and the rest dropped")
        << bound + "bcd\nnext\n" << QStringList{latin(bound) + cut, "next"} << QStringList{};
    QTest::newRow("longer tail cut once, at once")
        << bound + letters(3 * ChatLineFramer::MaxLineBytes) << QStringList{latin(bound) + cut} << QStringList{};
    QTest::newRow("character across the bound is cut whole")
        << letters(ChatLineFramer::MaxLineBytes - 1) + "\xe2\x82\xac\n"
        << QStringList{latin(letters(ChatLineFramer::MaxLineBytes - 1)) + cut} << QStringList{};
    QTest::newRow("whole character before a stray byte at the bound stays")
        << letters(ChatLineFramer::MaxLineBytes - 2) + "\xc3\xa4\x80\n"
        << QStringList{latin(letters(ChatLineFramer::MaxLineBytes - 2)) + QStringLiteral("ä") + cut} << QStringList{};
    QTest::newRow("letter before a stray byte at the bound stays")
        << bound + "\x80\n" << QStringList{latin(bound) + cut} << QStringList{};
    QTest::newRow("noncharacters dropped, frame marks among them")
        << QByteArray("a\xef\xb7\x90" "b\xef\xb7\x91" "c\xef\xbf\xbe" "d\xef\xbf\xbf\n") << QStringList{"abcd"}
        << QStringList{};
}

void tst_chatLineFramer::linesComeOutWhole()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, atClose);

    ChatLineFramer inOnePiece;
    QCOMPARE(inOnePiece.feed(bytes), lines);
    QCOMPARE(inOnePiece.finish(), atClose);

    // The same bytes one at a time must give the same lines, so the framer has to keep unfinished
    // lines, split characters and the state of a cut between calls.
    ChatLineFramer byteByByte;
    QStringList fed;
    for (char byte : bytes)
        fed += byteByByte.feed(QByteArrayView(&byte, 1));
    QCOMPARE(fed, lines);
    QCOMPARE(byteByByte.finish(), atClose);
}

void tst_chatLineFramer::encodedLinesReadBackAsShown_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");

    QTest::newRow("chat line") << QStringLiteral("Tobrunk:\thi") << QByteArray("Tobrunk:\thi\n") << "Tobrunk:\thi";
    QTest::newRow("empty message") << QStringLiteral("Tobrunk:\t") << QByteArray("Tobrunk:\t\n") << "Tobrunk:\t";
    QTest::newRow("UTF-8") << QStringLiteral("Jörg:\t€") << QByteArray("J\xc3\xb6rg:\t\xe2\x82\xac\n")
                           << QStringLiteral("Jörg:\t€");
    QTest::newRow("a bidirectional control is not sent") << QString::fromUtf16(u"A:\t\u2067abc\u2069")
                                                         << QByteArray("A:\tabc\n") << "A:\tabc";
    QTest::newRow("a line feed inside cannot split the line")
        << QStringLiteral("A:\tone\ntwo\r") << QByteArray("A:\tonetwo\n") << "A:\tonetwo";
}

void tst_chatLineFramer::encodedLinesReadBackAsShown()
{
    QFETCH(QString, line);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);

    // Both routes must end in the same text: cleaned() directly, and encoded() followed by another
    // framer's feed().
    QCOMPARE(ChatLineFramer::encoded(line), bytes);
    QCOMPARE(ChatLineFramer::cleaned(line), shown);
    ChatLineFramer receiver;
    QCOMPARE(receiver.feed(bytes), QStringList{shown});
}

void tst_chatLineFramer::finishReadiesForTheNextConnection()
{
    ChatLineFramer framer;
    // The cut line has already come out here, so finish() has nothing to add. It must also end the
    // skipping of the rest, or "fresh" would be dropped up to its line feed.
    framer.feed(letters(ChatLineFramer::MaxLineBytes + 1));
    QCOMPARE(framer.finish(), QStringList{});

    QCOMPARE(framer.feed("fresh\n"), QStringList{"fresh"});
    framer.feed("old tail");
    QCOMPARE(framer.finish(), QStringList{"old tail"});
    QCOMPARE(framer.feed("new\n"), QStringList{"new"});
}

QTEST_APPLESS_MAIN(tst_chatLineFramer)
#include "tst_chatLineFramer.moc"
