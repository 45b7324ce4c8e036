// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointer>
#include <QString>

class QPlainTextEdit;

// What the log keeps: a long evening of play and chat, and then its newest part, so that no
// peer can make it grow without end; its first line, "** Log module initialised.", goes in
// time like any other. Past either bound the oldest lines go, a twentieth of
// the bound at a time: cutting one line for every line added would cost more than the
// append itself.
struct LogBounds {
    int lines = 20'000;
    int characters = 2'000'000;

    int linesAfterCut() const { return lines - lines / 20; }
    int charactersAfterCut() const { return characters - characters / 20; }
    // How many dropped lines' memory the log lets pile up before it frees it.
    qint64 linesDroppedBeforeRebuild() const { return 10 * qint64(lines); }
};

// The message log (modLog): the one way the program shows a line to the user outside a
// message box, in the main window's log box.
class MessageLog {
public:
    // The program's log keeps the default bounds; a test can keep smaller ones.
    explicit MessageLog(LogBounds bounds = {});

    const LogBounds &bounds() const { return m_bounds; }

    // Binds the log box and writes the log's first line.
    void LogInit(QPlainTextEdit *box);

    // Appends one line to the log and scrolls it into view; dropped while no box is bound.
    void LogLine(const QString &text);

private:
    void dropOldestLines();
    void rebuild();
    void keepNewestInView();

    LogBounds m_bounds;
    qint64 m_linesDropped = 0;   // since the log's text was last set anew
    QPointer<QPlainTextEdit> LogBox;
};
