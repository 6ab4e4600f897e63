#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

// Reads a whole file (or stream) that may be no larger than `limit` bytes: a larger one is
// refused as soon as the limit is passed, whatever its size claimed, so that no file, device or
// pipe can make the program take memory in proportion to it. Read errors are faults too, never
// a short text.
//
//   a 10-byte file, limit 64            -> Fault::None, its 10 bytes
//   a 65-byte file, limit 64            -> Fault::TooLarge
//   "/nonexistent/x"                    -> Fault::CannotOpen, reason "No such file or directory"
//   a directory                         -> Fault::CannotRead, reason "Is a directory"
struct CappedRead {
    enum class Fault { None, CannotOpen, TooLarge, CannotRead, Refused } fault = Fault::None;
    std::string bytes;
    std::string reason;  // the system's words for CannotOpen and CannotRead
};

// Hears each chunk as it arrives: the bytes so far and where the chunk begins. False refuses the
// read at once (Fault::Refused): a device or a pipe of what is plainly no text is not read to the
// limit.
using ChunkCheck = std::function<bool(std::string_view bytes, std::size_t from)>;

CappedRead ReadCappedFile(const std::string& path, std::size_t limit, const ChunkCheck& check = {});
CappedRead ReadCappedStream(std::istream& in, std::size_t limit, const ChunkCheck& check = {});
