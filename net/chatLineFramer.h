// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// Chat lines on the wire: UTF-8 text, each line ended by a line feed. The receiving side
// feeds whatever bytes arrive, in whatever pieces TCP delivers them, and gets back each
// complete line once; when to take a line without its line feed as complete is the caller's
// choice. A line is held to MaxLineBytes so a peer that never sends a line feed cannot make
// this side's memory grow without limit.
class ChatLineFramer {
public:
    static constexpr qsizetype MaxLineBytes = 8192;

    // Added to a line that was cut at MaxLineBytes; the rest of it up to its line feed is dropped.
    static QString cutMark();

    // The bytes that carry one line, sanitised as the receiver would show it.
    static QByteArray encoded(const QString &line);

    // The line as the receiving side will show it: sanitised, and cut at MaxLineBytes
    // with the cut mark, so that the sender's log can show the same.
    static QString asReceived(const QString &line);

    // The text without control characters other than TAB, without the line and paragraph
    // separators and noncharacters that would break one log line into several, and without
    // the bidirectional controls that would show it in another order than it was sent.
    static QString cleaned(const QString &text);

    // The lines that the given bytes complete, in order.
    QStringList feed(QByteArrayView bytes);

    // The incomplete last line as a line of its own, so nothing that arrived is lost: when the
    // connection ends, or when the peer has stopped sending mid-line. What is fed afterwards
    // begins a new line (and the framer is ready for a new connection).
    QStringList finish();

private:
    void append(QByteArrayView piece, QStringList &lines);
    void endLine(QStringList &lines);
    QString cutLine(char firstDroppedByte);

    QByteArray m_pending;
    bool m_droppingRest = false;   // the pending line was cut; skip up to its line feed
};
