// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "audio/soundFeed.h"

#include <algorithm>
#include <cstring>
#include <utility>

SoundFeed::SoundFeed(QObject *parent)
    : QIODevice(parent)
{
    // Unbuffered: what the sink has not read yet stays here, where the next sound replaces it.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void SoundFeed::play(QByteArray samples)
{
    m_samples = std::move(samples);
    m_position = 0;
    emit readyRead();
}

void SoundFeed::clear()
{
    m_samples.clear();
    m_position = 0;
}

qint64 SoundFeed::bytesAvailable() const
{
    return m_samples.size() - m_position + QIODevice::bytesAvailable();
}

qint64 SoundFeed::readData(char *data, qint64 maxSize)
{
    const qsizetype count = qsizetype(std::min<qint64>(maxSize, m_samples.size() - m_position));
    if (count <= 0)
        return 0;
    std::memcpy(data, m_samples.constData() + m_position, size_t(count));
    m_position += count;
    if (m_position == m_samples.size())
        emit handedOut();
    return count;
}

qint64 SoundFeed::writeData(const char *, qint64)
{
    return -1;
}
