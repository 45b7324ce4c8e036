// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "net/chatLineFramer.h"

#include <QCoreApplication>

namespace {

constexpr char lineFeed = '\n';

bool isContinuationByte(char byte)
{
    return (uchar(byte) & 0xC0) == 0x80;
}

// The number of bytes of the UTF-8 sequence that begins with `lead`; 1 for a byte that
// cannot begin one.
qsizetype sequenceLength(char lead)
{
    const uchar byte = uchar(lead);
    if (byte >= 0xF0)
        return 4;
    if (byte >= 0xE0)
        return 3;
    return byte >= 0xC0 ? 2 : 1;
}

// Where to cut a line whose byte after the bound is `next`, so that no character is
// split in two and shown as a replacement character that the peer never sent. Only a
// sequence that `next` would continue is split; a complete character before a stray
// continuation byte stays.
qsizetype characterBoundary(const QByteArray &line, char next)
{
    if (!isContinuationByte(next))
        return line.size();
    qsizetype start = line.size();   // of the continuation bytes that end the line
    while (start > 0 && line.size() - start < 3 && isContinuationByte(line[start - 1]))
        --start;
    if (start == 0 || isContinuationByte(line[start - 1]))
        return line.size();   // no lead byte: there is no character to keep whole
    const qsizetype lead = start - 1;
    const bool incomplete = line.size() - lead < sequenceLength(line[lead]);
    return incomplete ? lead : line.size();
}

// The characters that set the direction of the text after them: a peer could make a name
// it sends read backwards, "txt.exe" as "exe.txt", and its own line seem to come from the
// other side.
bool isBidirectionalControl(char16_t code)
{
    return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

bool isShown(QChar character)
{
    // Noncharacters are never text; two of them mark frames in a QTextDocument, which
    // would break one log line into several.
    if (QChar::isNonCharacter(character.unicode()) || isBidirectionalControl(character.unicode()))
        return false;
    switch (character.category()) {
    case QChar::Other_Control:
        return character == u'\t';
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        return true;
    }
}

QString decoded(const QByteArray &bytes)
{
    // Invalid UTF-8 becomes U+FFFD, one per bad sequence.
    return ChatLineFramer::cleaned(QString::fromUtf8(bytes));
}

} // namespace

QString ChatLineFramer::cutMark()
{
    //: Shown in the log after an ellipsis, after the part kept of a chat line that was too long.
    return QStringLiteral("\u2026 ") + QCoreApplication::translate("ChatLineFramer", "[line too long, rest dropped]");
}

QByteArray ChatLineFramer::encoded(const QString &line)
{
    return cleaned(line).toUtf8() + lineFeed;
}

QString ChatLineFramer::asReceived(const QString &line)
{
    return ChatLineFramer().feed(encoded(line)).value(0);
}

QString ChatLineFramer::cleaned(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (QChar character : text)
        if (isShown(character))
            shown += character;
    return shown;
}

QStringList ChatLineFramer::feed(QByteArrayView bytes)
{
    QStringList lines;
    while (!bytes.isEmpty()) {
        const qsizetype end = bytes.indexOf(lineFeed);
        if (end < 0) {
            append(bytes, lines);
            break;
        }
        append(bytes.first(end), lines);
        endLine(lines);
        bytes = bytes.sliced(end + 1);
    }
    return lines;
}

QStringList ChatLineFramer::finish()
{
    QStringList lines;
    if (!m_pending.isEmpty())
        endLine(lines);
    m_droppingRest = false;
    return lines;
}

void ChatLineFramer::append(QByteArrayView piece, QStringList &lines)
{
    if (m_droppingRest)
        return;
    const qsizetype room = MaxLineBytes - m_pending.size();
    if (piece.size() <= room) {
        m_pending += piece;
        return;
    }
    m_pending += piece.first(room);
    lines << cutLine(piece[room]);
}

void ChatLineFramer::endLine(QStringList &lines)
{
    if (!m_droppingRest)
        lines << decoded(m_pending);
    m_pending.clear();
    m_droppingRest = false;
}

QString ChatLineFramer::cutLine(char firstDroppedByte)
{
    m_pending.truncate(characterBoundary(m_pending, firstDroppedByte));
    QString line = decoded(m_pending) + cutMark();
    m_pending.clear();
    m_droppingRest = true;
    return line;
}
