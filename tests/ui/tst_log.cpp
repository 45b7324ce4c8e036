#include "modLog.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTest>

class LogTest : public QObject {
    Q_OBJECT
private slots:
    void linesBeforeTheBoxIsBoundAreDropped();
    void firstLineThenEachLineInOrder();
    void newestLineIsInView();
    void oldestLinesGoPastTheBounds_data();
    void oldestLinesGoPastTheBounds();
};

void LogTest::linesBeforeTheBoxIsBoundAreDropped()
{
    modLog::LogLine(QStringLiteral("too early"));
    QPlainTextEdit box;

    modLog::LogInit(&box);

    QCOMPARE(box.toPlainText(), QStringLiteral("** Log module initialised."));
}

void LogTest::firstLineThenEachLineInOrder()
{
    QPlainTextEdit box;
    modLog::LogInit(&box);

    modLog::LogLine(QStringLiteral("Tobrunk clicked cell (3, 5)"));
    modLog::LogLine(QString());
    modLog::LogLine(QStringLiteral("<b>not bold</b>\tand a tab"));

    QCOMPARE(box.toPlainText().split(QLatin1Char('\n')),
             (QStringList{QStringLiteral("** Log module initialised."), QStringLiteral("Tobrunk clicked cell (3, 5)"),
                          QString(), QStringLiteral("<b>not bold</b>\tand a tab")}));
}

void LogTest::newestLineIsInView()
{
    QPlainTextEdit box;
    box.resize(300, 80);
    box.show();
    modLog::LogInit(&box);

    for (int line = 0; line < 200; ++line)
        modLog::LogLine(QStringLiteral("line %1").arg(line));

    QCOMPARE(box.textCursor().position(), box.document()->characterCount() - 1);
    QVERIFY(box.verticalScrollBar()->value() > 0);
    QCOMPARE(box.verticalScrollBar()->value(), box.verticalScrollBar()->maximum());
}

void LogTest::oldestLinesGoPastTheBounds_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("kept");   // the newest lines that stay

    QTest::newRow("more lines than the bound") << modLog::MaxLines + 5 << 3 << modLog::MaxLines;
    QTest::newRow("more characters than the bound") << 25 << 100'000 << 19;   // each with its line break
}

void LogTest::oldestLinesGoPastTheBounds()
{
    QFETCH(int, lines);
    QFETCH(int, length);
    QFETCH(int, kept);
    QPlainTextEdit box;
    box.resize(300, 80);
    box.show();
    modLog::LogInit(&box);

    for (int line = 0; line < lines; ++line)
        modLog::LogLine(QString::number(line).leftJustified(length, u'.'));

    const QTextDocument &log = *box.document();
    QCOMPARE(log.blockCount(), kept);
    QCOMPARE(log.firstBlock().text(), QString::number(lines - kept).leftJustified(length, u'.'));
    QCOMPARE(log.lastBlock().text(), QString::number(lines - 1).leftJustified(length, u'.'));
    QCOMPARE(box.verticalScrollBar()->value(), box.verticalScrollBar()->maximum());
}

QTEST_MAIN(LogTest)
#include "tst_log.moc"
