/*
 * Checks the log module against a real text box: LogInit() binds the box and writes the first
 * line, and each LogLine() after that adds one line at the end as plain text. The module keeps the
 * bound box between calls, so each test binds its own box before it compares.
 */
#include "modLog.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

class LogTest : public QObject {
    Q_OBJECT
private slots:
    void linesBeforeTheBoxIsBoundAreDropped();
    void firstLineThenEachLineInOrder();
    void newestLineIsInView();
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
    // A box that never scrolled would have 0 as value and as maximum, and the comparison below
    // would pass.
    QVERIFY(box.verticalScrollBar()->value() > 0);
    QCOMPARE(box.verticalScrollBar()->value(), box.verticalScrollBar()->maximum());
}

QTEST_MAIN(LogTest)
#include "tst_log.moc"
