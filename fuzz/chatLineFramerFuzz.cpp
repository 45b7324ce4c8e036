// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "net/chatLineFramer.h"
#include "fuzzCheck.h"

#include <QByteArrayList>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <cstdint>

// The chat receiver on any bytes a peer could send. The lines must not depend on how TCP
// cut the bytes into pieces, must keep to the length bound, must hold nothing that the log
// box would show as a control or a line break, and must be the peer's lines, one for each.

namespace {

QStringList framedWhole(const QByteArray &bytes)
{
    ChatLineFramer framer;
    QStringList lines = framer.feed(bytes);
    return lines + framer.finish();
}

QStringList framedByteByByte(const QByteArray &bytes)
{
    ChatLineFramer framer;
    QStringList lines;
    for (char byte : bytes)
        lines += framer.feed(QByteArrayView(&byte, 1));
    return lines + framer.finish();
}

// In pieces whose lengths the bytes themselves choose, so that cuts fall everywhere.
QStringList framedInPieces(const QByteArray &bytes)
{
    ChatLineFramer framer;
    QStringList lines;
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype piece = std::min<qsizetype>(1 + uchar(bytes[at]) * 37 % 4099, bytes.size() - at);
        lines += framer.feed(QByteArrayView(bytes).sliced(at, piece));
        at += piece;
    }
    return lines + framer.finish();
}

bool isBidirectionalControl(QChar character)
{
    const char16_t code = character.unicode();
    return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

bool breaksOrControls(QChar character)
{
    if (character == u'\t')
        return false;
    return character.category() == QChar::Other_Control || character == QChar::LineSeparator ||
           character == QChar::ParagraphSeparator || QChar::isNonCharacter(character.unicode()) ||
           isBidirectionalControl(character);
}

// What a line sent as `sent` (without its line feed) must be shown as.
void checkLine(const QString &line, const QByteArray &sent)
{
    fuzzCheck(std::none_of(line.begin(), line.end(), breaksOrControls), "no control character but TAB, no line break, no change of direction");
    const QString mark = ChatLineFramer::cutMark();
    fuzzCheck(line.size() <= ChatLineFramer::MaxLineBytes + mark.size(), "no line longer than the bound");
    if (sent.size() <= ChatLineFramer::MaxLineBytes) {
        fuzzCheck(line == ChatLineFramer::cleaned(QString::fromUtf8(sent)), "a line within the bound is shown whole");
        return;
    }
    fuzzCheck(line.endsWith(mark), "a line over the bound is marked as cut");
    // The bound's bytes as they would show, where a character split by the cut would show as
    // replacement characters: the line keeps all of it but those.
    const QString kept = line.chopped(mark.size());
    const QString atTheBound = ChatLineFramer::cleaned(QString::fromUtf8(sent.first(ChatLineFramer::MaxLineBytes)));
    const QString dropped = atTheBound.sliced(std::min(kept.size(), atTheBound.size()));
    fuzzCheck(atTheBound.startsWith(kept) && dropped.size() <= 3 &&
                  std::all_of(dropped.begin(), dropped.end(), [](QChar c) { return c == QChar::ReplacementCharacter; }),
              "a cut line keeps the bound's bytes but a split character");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList lines = framedWhole(bytes);

    fuzzCheck(framedByteByByte(bytes) == lines, "byte by byte gives the lines of the whole");
    fuzzCheck(framedInPieces(bytes) == lines, "any pieces give the lines of the whole");
    QByteArrayList sent = bytes.split('\n');
    if (sent.last().isEmpty())
        sent.removeLast();   // after the last line feed nothing was pending
    fuzzCheck(lines.size() == sent.size(), "one line for each line sent");
    for (qsizetype line = 0; line < lines.size() && line < sent.size(); ++line)
        checkLine(lines[line], sent[line]);
    return 0;
}
