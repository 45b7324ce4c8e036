// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "net/chatLineFramer.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QRandomGenerator>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTcpSocket>

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

// Writes a flood of `total` bytes, made piece by piece, never far ahead of what the system
// has taken, so the flood costs the sender's own memory little; then closes the connection.
class Flood : public QObject {
public:
    using Piece = std::function<QByteArray()>;

    Flood(QTcpSocket &peer, qint64 total, Piece nextPiece)
        : m_peer(peer)
        , m_total(total)
        , m_nextPiece(std::move(nextPiece))
    {
        connect(&peer, &QTcpSocket::bytesWritten, this, &Flood::topUp);
        topUp();
    }

    qint64 sent() const { return m_sent; }
    qint64 lineFeeds() const { return m_lineFeeds; }

private:
    void topUp()
    {
        constexpr qint64 ahead = 256 * 1024;
        while (m_sent < m_total && m_peer.bytesToWrite() < ahead) {
            QByteArray piece = m_nextPiece();
            piece.truncate(qsizetype(std::min<qint64>(piece.size(), m_total - m_sent)));
            m_lineFeeds += piece.count('\n');
            m_peer.write(piece);
            m_sent += piece.size();
            if (m_sent == m_total)
                m_peer.disconnectFromHost();
        }
    }

    QTcpSocket &m_peer;
    qint64 m_total;
    Piece m_nextPiece;
    qint64 m_sent = 0;
    qint64 m_lineFeeds = 0;
};

inline Flood::Piece randomBytes()
{
    return [generator = QRandomGenerator(20240601)]() mutable {
        QList<quint32> words(16 * 1024);
        generator.fillRange(words.data(), words.size());
        return QByteArray(reinterpret_cast<const char *>(words.constData()), words.size() * sizeof(quint32));
    };
}

// Lines of one character each, going round a cycle of them, so that their order shows.
inline QString lineCycle()
{
    return QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

inline Flood::Piece shortLines(bool empty)
{
    return [empty, cycle = lineCycle(), next = qsizetype(0)]() mutable {
        QByteArray piece;
        for (int line = 0; line < 32 * 1024; ++line, next = (next + 1) % cycle.size()) {
            if (!empty)
                piece += char(cycle[next].unicode());
            piece += '\n';
        }
        return piece;
    };
}

enum class FloodKind { RandomBytes, EmptyLines, OneCharacterLines };

inline Flood::Piece piecesOf(FloodKind kind)
{
    return kind == FloodKind::RandomBytes ? randomBytes() : shortLines(kind == FloodKind::EmptyLines);
}

// Every character that the lines framed from the flood show, each once.
inline QList<char32_t> charactersShown(FloodKind kind, qint64 bytes)
{
    QSet<char32_t> shown;
    ChatLineFramer framer;
    const Flood::Piece nextPiece = piecesOf(kind);
    for (qint64 fed = 0; fed < bytes;) {
        QByteArray piece = nextPiece();
        piece.truncate(qsizetype(std::min<qint64>(piece.size(), bytes - fed)));
        fed += piece.size();
        for (const QString &line : framer.feed(piece) + (fed == bytes ? framer.finish() : QStringList()))
            for (const char32_t character : line.toUcs4())
                shown.insert(character);
    }
    QList<char32_t> characters(shown.begin(), shown.end());
    std::sort(characters.begin(), characters.end());
    return characters;
}

// The floods a peer sends to measure the program under them: long enough that only bounded
// buffers and a bounded log keep the memory level.
struct FloodCase {
    const char *key;    // a name without blanks
    const char *name;
    FloodKind kind;
    qint64 bytes;
};

inline constexpr std::array floodCases{
    FloodCase{"RandomBytes", "100 MB of random bytes", FloodKind::RandomBytes, 100'000'000},
    FloodCase{"EmptyLines", "5 million empty lines", FloodKind::EmptyLines, 5'000'000},
    FloodCase{"OneCharacterLines", "5 million 2-byte lines", FloodKind::OneCharacterLines, 10'000'000},
};
