/*
 * Both readers take 64 KiB chunks, test the limit before a chunk is appended and the caller's
 * check after it. Any failure returns a fresh result from Fault, so a caller never gets part of a
 * text along with a fault.
 */
#include "CappedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <istream>

namespace {

CappedRead Fault(CappedRead::Fault fault, int error = 0) {
    CappedRead read;
    read.fault = fault;
    if (error != 0) read.reason = std::strerror(error);
    return read;
}

}  // namespace

CappedRead ReadCappedFile(const std::string& path, std::size_t limit, const ChunkCheck& check) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Fault(CappedRead::Fault::CannotOpen, errno);
    CappedRead read;
    // A regular file's size is known: one allocation of it, not a doubling string.
    if (struct stat status{}; ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                              static_cast<std::size_t>(status.st_size) <= limit)
        read.bytes.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A signal came before any data: nothing is lost, so the read is tried again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            // Saved first, because close may overwrite errno.
            const int error = errno;
            ::close(fd);
            return Fault(CappedRead::Fault::CannotRead, error);
        }
        if (got == 0) break;
        // Counts the bytes that arrived, since a file may grow after fstat and a pipe has no size
        // to ask for. Exactly the limit passes: with 60 bytes held and a limit of 64, a chunk of 4
        // is kept and one of 5 refused.
        if (read.bytes.size() + static_cast<std::size_t>(got) > limit) {
            ::close(fd);
            return Fault(CappedRead::Fault::TooLarge);
        }
        const std::size_t from = read.bytes.size();
        read.bytes.append(buffer, static_cast<std::size_t>(got));
        if (check && !check(read.bytes, from)) {
            ::close(fd);
            return Fault(CappedRead::Fault::Refused);
        }
    }
    ::close(fd);
    return read;
}

CappedRead ReadCappedStream(std::istream& in, std::size_t limit, const ChunkCheck& check) {
    CappedRead read;
    char buffer[1 << 16];
    // A short last chunk makes read fail though it delivered bytes, so gcount decides. A stream of
    // 70,000 bytes gives 65,536, then 4,464 with a failed read, then 0, which ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        const auto got = static_cast<std::size_t>(in.gcount());
        if (read.bytes.size() + got > limit) return Fault(CappedRead::Fault::TooLarge);
        const std::size_t from = read.bytes.size();
        read.bytes.append(buffer, got);
        if (check && !check(read.bytes, from)) return Fault(CappedRead::Fault::Refused);
    }
    // Reaching the end sets eof and fail but not bad, so this is a real read error. A stream keeps
    // no error number, hence the general EIO.
    if (in.bad()) return Fault(CappedRead::Fault::CannotRead, EIO);
    return read;
}
