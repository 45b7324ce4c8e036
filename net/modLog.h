#pragma once

#include <QString>

class QPlainTextEdit;

namespace modLog {

// What the log keeps: a long evening of play and chat, and then its newest part, so that
// no peer can make it grow without end. The oldest lines go first.
inline constexpr int MaxLines = 20'000;
inline constexpr int MaxCharacters = 2'000'000;

// Binds the main window's log box and writes the log's first line.
void LogInit(QPlainTextEdit *box);

// Appends one line to the log and scrolls it into view; dropped while no box is bound.
void LogLine(const QString &text);

} // namespace modLog
