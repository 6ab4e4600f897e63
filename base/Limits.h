#pragma once

#include <cstddef>

// How much either program takes in, in one place, so that the command-line tool never writes a
// matrix the window refuses to open.

// The largest order the window's grid takes: beyond it "ОК" is refused before anything changes,
// so that no order can exhaust time or memory (see README for the measurement).
inline constexpr int MaxGridOrder = 10000;

// The largest text a paste or an opened matrix file may hold: 64 MiB, about a 5,000 x 5,000
// matrix of single digits. Larger ones are refused before they are read, so that no clipboard or
// file can make the program take memory in proportion to it.
inline constexpr std::size_t MaxBlockBytes = std::size_t{64} << 20;

// The largest network file either program reads.
inline constexpr std::size_t MaxNetworkBytes = std::size_t{1} << 30;

// The bytes of an n x n matrix of one-digit cells as CSV: n cells and n - 1 commas a row, "\r\n"
// after each.
constexpr std::size_t CsvBytesOfDigits(std::size_t n) {
    return n * (2 * n - 1 + 2);
}

// The largest dual the tool writes as a matrix file for the window (--dual-out): the largest order
// whose matrix of one-digit cells, saved as CSV, the window opens. (A network file itself the
// window opens up to MaxGridOrder faces: its dual never passes through a matrix file.)
inline constexpr int MaxCsvFaces = 5792;
static_assert(CsvBytesOfDigits(MaxCsvFaces) <= MaxBlockBytes &&
              CsvBytesOfDigits(MaxCsvFaces + 1) > MaxBlockBytes);
static_assert(MaxCsvFaces <= MaxGridOrder);
