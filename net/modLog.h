#pragma once

#include <QString>

class QPlainTextEdit;

namespace modLog {

// Binds the main window's log box and writes the log's first line.
void LogInit(QPlainTextEdit *box);

// Appends one line to the log and scrolls it into view; dropped while no box is bound.
void LogLine(const QString &text);

} // namespace modLog
