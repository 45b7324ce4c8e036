#pragma once

#include <QPointer>
#include <QString>

class QPlainTextEdit;

// The message log (modLog): the one way the program shows a line to the user outside a
// message box, in the main window's log box.
class MessageLog {
public:
    // What the log keeps: a long evening of play and chat, and then its newest part, so that
    // no peer can make it grow without end. Past either bound the oldest lines go, a twentieth
    // of the bound at a time: cutting one line for every line added would cost more than the
    // append itself.
    static constexpr int MaxLines = 20'000;
    static constexpr int MaxCharacters = 2'000'000;
    static constexpr int LinesAfterCut = MaxLines - MaxLines / 20;
    static constexpr int CharactersAfterCut = MaxCharacters - MaxCharacters / 20;

    // Binds the log box and writes the log's first line.
    void LogInit(QPlainTextEdit *box);

    // Appends one line to the log and scrolls it into view; dropped while no box is bound.
    void LogLine(const QString &text);

private:
    void dropOldestLines();
    void keepNewestInView();

    QPointer<QPlainTextEdit> LogBox;
};
