// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "stylefiles/waveFile.h"

#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

constexpr qsizetype riffHeaderBytes = 12;
constexpr qsizetype chunkHeaderBytes = 8;
constexpr qsizetype formatBytes = 16;
constexpr uint16_t pcmTag = 1;
constexpr uint16_t extensibleTag = 0xFFFE;
constexpr qsizetype extensibleSubFormatOffset = 24;   // in the format chunk

template<typename Number>
Number field(QByteArrayView bytes, qsizetype offset)
{
    return qFromLittleEndian<Number>(bytes.data() + offset);
}

struct Chunk {
    QByteArrayView id;
    QByteArrayView body;
};

// The chunks of a RIFF body in order; a chunk whose stated size runs past the body ends
// the list as a cut-short one, which the caller notices by its missing data.
class ChunkReader {
public:
    explicit ChunkReader(QByteArrayView body) : m_rest(body) {}

    std::optional<Chunk> next()
    {
        if (m_rest.size() < chunkHeaderBytes)
            return std::nullopt;
        const qint64 size = field<uint32_t>(m_rest, 4);
        if (chunkHeaderBytes + size > m_rest.size()) {
            m_truncated = true;
            return std::nullopt;
        }
        const Chunk chunk{m_rest.first(4), m_rest.sliced(chunkHeaderBytes, qsizetype(size))};
        const qint64 padded = size + (size & 1);   // chunks start on even offsets
        m_rest = m_rest.sliced(qsizetype(std::min<qint64>(chunkHeaderBytes + padded, m_rest.size())));
        return chunk;
    }

    bool truncated() const { return m_truncated; }

private:
    QByteArrayView m_rest;
    bool m_truncated = false;
};

bool isPcm(QByteArrayView format)
{
    const uint16_t tag = field<uint16_t>(format, 0);
    if (tag == pcmTag)
        return true;
    // WAVE_FORMAT_EXTENSIBLE names its real format in the first two bytes of a GUID.
    return tag == extensibleTag && format.size() >= extensibleSubFormatOffset + 2 &&
           field<uint16_t>(format, extensibleSubFormatOffset) == pcmTag;
}

bool isPlayable(const PcmFormat &format)
{
    const bool sampleSize = format.bitsPerSample == 8 || format.bitsPerSample == 16 || format.bitsPerSample == 32;
    return sampleSize && format.channels >= 1 && format.channels <= 8 && format.sampleRate >= 8000 &&
           format.sampleRate <= 192000;
}

WaveFault readFormat(QByteArrayView chunk, PcmFormat &format)
{
    if (chunk.size() < formatBytes)
        return WaveFault::UnreadableHeader;
    format.channels = field<uint16_t>(chunk, 2);
    format.sampleRate = field<uint32_t>(chunk, 4);
    format.bitsPerSample = field<uint16_t>(chunk, 14);
    if (!isPcm(chunk))
        return WaveFault::NotPcm;
    if (!isPlayable(format))
        return WaveFault::UnplayableFormat;
    if (field<uint16_t>(chunk, 12) != format.bytesPerFrame())
        return WaveFault::UnreadableHeader;   // the block size contradicts the sample size
    return WaveFault::None;
}

// The RIFF body as its header states it; a header that promises more than the file holds
// makes the file a cut-short one.
std::optional<QByteArrayView> riffBody(const QByteArray &file)
{
    const qint64 stated = field<uint32_t>(file, 4);
    if (stated < 4 || 8 + stated > file.size())
        return std::nullopt;
    return QByteArrayView(file).sliced(riffHeaderBytes, qsizetype(stated - 4));
}

} // namespace

WaveFault readWave(const QByteArray &file, PcmSound &sound)
{
    if (file.size() < riffHeaderBytes || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return WaveFault::NotWave;
    const std::optional<QByteArrayView> body = riffBody(file);
    if (!body)
        return WaveFault::Truncated;
    std::optional<WaveFault> format;
    ChunkReader chunks(*body);
    while (const std::optional<Chunk> chunk = chunks.next()) {
        if (chunk->id == "fmt " && !format) {
            format = readFormat(chunk->body, sound.format);
            if (*format != WaveFault::None)
                return *format;
        } else if (chunk->id == "data") {
            if (!format)
                return WaveFault::UnreadableHeader;   // samples before their format
            const qsizetype frames = chunk->body.size() / sound.format.bytesPerFrame();
            if (frames == 0)
                return WaveFault::Truncated;
            sound.samples = chunk->body.first(frames * sound.format.bytesPerFrame()).toByteArray();
            return WaveFault::None;
        }
    }
    return chunks.truncated() || format ? WaveFault::Truncated : WaveFault::UnreadableHeader;
}
