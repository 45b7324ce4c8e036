// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>

// Replays inputs through a fuzz target's entry function, as a test of the regular build: a
// failing property aborts, and with it the test. The first folder is the seed corpus and
// must hold inputs; the others (committed findings) are replayed when they exist.

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

int replayFolder(const QString &path)
{
    const QDir folder(path);
    int replayed = 0;
    for (const QString &name : folder.entryList(QDir::Files, QDir::Name)) {
        QFile input(folder.filePath(name));
        if (!input.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(input.fileName()));
            return -1;
        }
        const QByteArray bytes = input.readAll();
        std::printf("%s\n", qPrintable(input.fileName()));
        std::fflush(stdout);   // the input that aborts is the last one named
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
        ++replayed;
    }
    return replayed;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS [FINDINGS...]\n", argv[0]);
        return 2;
    }
    if (replayFolder(QString::fromLocal8Bit(argv[1])) <= 0) {
        std::fprintf(stderr, "no inputs in %s\n", argv[1]);
        return 1;
    }
    for (int folder = 2; folder < argc; ++folder)
        if (replayFolder(QString::fromLocal8Bit(argv[folder])) < 0)
            return 1;
    return 0;
}
