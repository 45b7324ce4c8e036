// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "ui/modLog.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>

namespace {

// The first line that stays when the log has passed one of its bounds and is cut: no more
// than linesAfterCut lines, and no more than charactersAfterCut characters in whole lines.
QTextBlock firstKeptLine(const QTextDocument &log, const LogBounds &bounds)
{
    QTextBlock first = log.firstBlock();
    if (log.blockCount() <= bounds.lines && log.characterCount() <= bounds.characters)
        return first;
    if (log.blockCount() > bounds.linesAfterCut())
        first = log.findBlockByNumber(log.blockCount() - bounds.linesAfterCut());
    const int excess = log.characterCount() - bounds.charactersAfterCut();
    if (excess > 0) {
        const QTextBlock cut = log.findBlock(excess - 1);
        if (cut.blockNumber() >= first.blockNumber())
            first = cut.next();
    }
    return first;
}

} // namespace

MessageLog::MessageLog(LogBounds bounds)
    : m_bounds(bounds)
{
}

// The caret at the end and the view at the bottom. Each is set only when something moved
// it away (a click or a scroll in the box): setting them anyway costs more than the append
// itself, and that cost grows with the length of the log.
void MessageLog::keepNewestInView()
{
    if (!LogBox->textCursor().atEnd())
        LogBox->moveCursor(QTextCursor::End);
    QScrollBar *bar = LogBox->verticalScrollBar();
    if (bar->value() != bar->maximum())
        bar->setValue(bar->maximum());
}

// The oldest lines go, all in one edit. (QTextDocument's own maximumBlockCount, which would
// do the same, lays out every line it removes, which costs half as much again per line once
// the log is full.)
void MessageLog::dropOldestLines()
{
    QTextDocument &log = *LogBox->document();
    const QTextBlock first = firstKeptLine(log, m_bounds);
    if (first.position() == 0)
        return;
    m_linesDropped += first.blockNumber();
    QTextCursor oldest(&log);
    oldest.setPosition(first.position(), QTextCursor::KeepAnchor);
    oldest.removeSelectedText();
    if (m_linesDropped >= m_bounds.linesDroppedBeforeRebuild())
        rebuild();
}

// The document keeps the text of removed lines in its memory until it next compacts it, and
// it compacts only for removed characters, not for removed line breaks: a flood of empty
// lines would grow it by about 4 bytes a line without end. Setting the log's text anew
// frees them all; done after many lines were dropped, it costs little a line.
void MessageLog::rebuild()
{
    LogBox->setPlainText(LogBox->document()->toRawText());
    m_linesDropped = 0;
}

void MessageLog::LogInit(QPlainTextEdit *box)
{
    LogBox = box;
    // The log is never edited, so an undo record of every line would only cost memory.
    box->document()->setUndoRedoEnabled(false);
    LogLine(QCoreApplication::translate("modLog", "** Log module initialised."));
}

void MessageLog::LogLine(const QString &text)
{
    if (!LogBox)
        return;
    // One append per call, whatever the text holds: a text with line breaks becomes several
    // lines in one edit, which Qt lays out lazily, so a caller with many lines at once joins
    // them. Appending a block costs the same however long the log is; rewriting the whole
    // text per line would make a long chat session ever slower.
    LogBox->appendPlainText(text);
    dropOldestLines();
    keepNewestInView();
}
