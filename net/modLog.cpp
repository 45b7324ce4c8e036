#include "modLog.h"

#include <QPlainTextEdit>
#include <QPointer>

namespace modLog {

namespace {
QPointer<QPlainTextEdit> LogBox;
}

void LogInit(QPlainTextEdit *box)
{
    LogBox = box;
    LogLine(QStringLiteral("** Log module initialised."));
}

void LogLine(const QString &text)
{
    if (!LogBox)
        return;
    // Appending a block costs the same however long the log is; rewriting the whole
    // text per line would make a long chat session ever slower.
    LogBox->appendPlainText(text);
    LogBox->moveCursor(QTextCursor::End);
    LogBox->ensureCursorVisible();
}

} // namespace modLog
