// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "logFlood.h"
#include "processMemory.h"
#include "ui/modLog.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTest>

namespace {

// Bounds that the tests pass quickly; the rules are the program's.
constexpr LogBounds smallBounds{.lines = 100, .characters = 20'000};

} // namespace

class tst_log : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void linesBeforeTheBoxIsBoundAreDropped();
    void firstLineThenEachLineInOrder();
    void newestLineIsInView();
    void oldestLinesGoPastTheBounds_data();
    void oldestLinesGoPastTheBounds();
    void memoryStaysLevelUnderAFlood_data();
    void memoryStaysLevelUnderAFlood();
};

void tst_log::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_log::linesBeforeTheBoxIsBoundAreDropped()
{
    MessageLog log;
    log.LogLine(QStringLiteral("too early"));
    QPlainTextEdit box;

    log.LogInit(&box);

    QCOMPARE(box.toPlainText(), QStringLiteral("** Log module initialised."));
}

void tst_log::firstLineThenEachLineInOrder()
{
    QPlainTextEdit box;
    MessageLog log;
    log.LogInit(&box);

    log.LogLine(QStringLiteral("Tobrunk clicked cell (3, 5)"));
    log.LogLine(QString());
    log.LogLine(QStringLiteral("<b>not bold</b>\tand a tab"));

    QCOMPARE(box.toPlainText().split(QLatin1Char('\n')),
             (QStringList{QStringLiteral("** Log module initialised."), QStringLiteral("Tobrunk clicked cell (3, 5)"),
                          QString(), QStringLiteral("<b>not bold</b>\tand a tab")}));
}

void tst_log::newestLineIsInView()
{
    QPlainTextEdit box;
    box.resize(300, 80);
    box.show();
    MessageLog log;
    log.LogInit(&box);

    for (int line = 0; line < 200; ++line)
        log.LogLine(QStringLiteral("line %1").arg(line));

    QCOMPARE(box.textCursor().position(), box.document()->characterCount() - 1);
    QVERIFY(box.verticalScrollBar()->value() > 0);
    QCOMPARE(box.verticalScrollBar()->value(), box.verticalScrollBar()->maximum());
}

void tst_log::oldestLinesGoPastTheBounds_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("kept");   // the newest lines that stay

    // With the log's own first line, the bound is passed at the line before last; the log is
    // cut back then, and takes the last line after that.
    QTest::newRow("more lines than the bound") << smallBounds.lines + 1 << 3 << smallBounds.linesAfterCut() + 1;
    QTest::newRow("more characters than the bound") << 25 << smallBounds.characters / 20 << 19;   // each with its line break
}

void tst_log::oldestLinesGoPastTheBounds()
{
    QFETCH(int, lines);
    QFETCH(int, length);
    QFETCH(int, kept);
    QPlainTextEdit box;
    box.resize(300, 80);
    box.show();
    MessageLog log(smallBounds);
    log.LogInit(&box);

    for (int line = 0; line < lines; ++line)
        log.LogLine(QString::number(line).leftJustified(length, u'.'));

    const QTextDocument &document = *box.document();
    QCOMPARE(document.blockCount(), kept);
    QCOMPARE(document.firstBlock().text(), QString::number(lines - kept).leftJustified(length, u'.'));
    QCOMPARE(document.lastBlock().text(), QString::number(lines - 1).leftJustified(length, u'.'));
    QCOMPARE(box.verticalScrollBar()->value(), box.verticalScrollBar()->maximum());
}

void tst_log::memoryStaysLevelUnderAFlood_data()
{
    QTest::addColumn<int>("length");   // of each line
    QTest::addColumn<int>("lines");

    // Enough lines that keeping 4 bytes of each, or the characters of the long ones, would
    // show as megabytes.
    QTest::newRow("empty lines") << 0 << 1'000'000;
    QTest::newRow("one-character lines") << 1 << 1'000'000;
    QTest::newRow("long lines") << 1000 << 20'000;
}

// The process's memory, as the system counts it, once the log has reached its bounds and drawn
// its characters (whose fonts and glyphs Qt keeps from then on), and again after a long flood:
// what the log keeps is bounded, so the memory levels off.
void tst_log::memoryStaysLevelUnderAFlood()
{
    QFETCH(int, length);
    QFETCH(int, lines);
    QPlainTextEdit box;
    box.resize(300, 80);
    box.show();
    MessageLog log(smallBounds);
    log.LogInit(&box);
    const QString line(length, u'x');
    floodLog(log, line, lines / 10);
    const qint64 before = residentKiB();

    floodLog(log, line, lines);

    const qint64 growth = residentKiB() - before;
    qInfo("resident memory grew by %lld KiB over %d lines of %d characters", growth, lines, length);
    QVERIFY(box.document()->blockCount() <= smallBounds.lines);
    QCOMPARE(box.document()->lastBlock().text(), line);
    if (memoryIsTheProgramsOwn())
        QVERIFY2(growth < 2048, qPrintable(QString::number(growth)));
}

QTEST_MAIN(tst_log)
#include "tst_log.moc"
