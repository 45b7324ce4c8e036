#include "modLog.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>

namespace modLog {

namespace {

QPointer<QPlainTextEdit> LogBox;

// The caret at the end and the view at the bottom. Each is set only when something moved
// it away (a click or a scroll in the box): setting them anyway costs more than the append
// itself, and that cost grows with the length of the log.
void keepNewestInView()
{
    if (!LogBox->textCursor().atEnd())
        LogBox->moveCursor(QTextCursor::End);
    QScrollBar *bar = LogBox->verticalScrollBar();
    if (bar->value() != bar->maximum())
        bar->setValue(bar->maximum());
}

} // namespace

void LogInit(QPlainTextEdit *box)
{
    LogBox = box;
    // The log is never edited, so an undo record of every line would only cost memory.
    box->document()->setUndoRedoEnabled(false);
    LogLine(QStringLiteral("** Log module initialised."));
}

void LogLine(const QString &text)
{
    if (!LogBox)
        return;
    // One append per call, whatever the text holds: a text with line breaks becomes several
    // lines in one edit, which Qt lays out lazily, so a caller with many lines at once joins
    // them. Appending a block costs the same however long the log is; rewriting the whole
    // text per line would make a long chat session ever slower.
    LogBox->appendPlainText(text);
    keepNewestInView();
}

} // namespace modLog
