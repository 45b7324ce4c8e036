// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "stylefiles/styleFile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

// Closes the descriptor when the read is done, whichever way it ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int fd() const { return m_fd; }

private:
    int m_fd;
};

// Reads to the end, but never more than limit bytes: one byte more tells that the file
// holds more than it may (it grew since fstat, or it is one whose size says nothing, as
// those of /proc do).
StyleFileContents readAtMost(int fd, qint64 expected, qint64 limit)
{
    QByteArray bytes(qsizetype(std::min(expected, limit) + 1), Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > limit)
                return {{}, StyleFileFault::TooLarge};
            bytes.resize(qsizetype(std::min<qint64>(2 * qint64(filled), limit + 1)));
        }
        const ssize_t got = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {{}, StyleFileFault::Unreadable};
        if (got == 0)
            break;
        filled += got;
    }
    bytes.truncate(filled);
    return {bytes, StyleFileFault::None};
}

} // namespace

StyleFileFault pathFault(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ELOOP:
        return StyleFileFault::Missing;
    case EACCES:
    case EPERM:
        return StyleFileFault::PermissionDenied;
    case ENAMETOOLONG:
        return StyleFileFault::PathTooLong;
    default:
        return StyleFileFault::Unreadable;
    }
}

StyleFileContents readStyleFile(const QString &path, qint64 maxBytes)
{
    // O_NONBLOCK: opening a FIFO with no writer would otherwise wait for one for ever.
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.fd() < 0)
        return {{}, pathFault(errno)};
    struct stat status {};
    if (::fstat(file.fd(), &status) != 0)
        return {{}, StyleFileFault::Unreadable};
    if (!S_ISREG(status.st_mode))
        return {{}, StyleFileFault::NotRegularFile};
    if (status.st_size > maxBytes)
        return {{}, StyleFileFault::TooLarge};
    return readAtMost(file.fd(), status.st_size, maxBytes);
}
