#pragma once

#include <cstddef>
#include <cstdint>

// How much either program takes in, in one place, so that the command-line tool never writes a
// matrix the window refuses to open.

// The largest order the window's grid takes: beyond it "ОК" is refused before anything changes,
// so that no order can exhaust time or memory (see README for the measurement).
inline constexpr int MaxGridOrder = 10000;

// The largest text a paste or an opened matrix file may hold: 64 MiB, about a 5,000 x 5,000
// matrix of single digits. Larger ones are refused before they are read, so that no clipboard or
// file can make the program take memory in proportion to it.
inline constexpr std::size_t MaxBlockBytes = std::size_t{64} << 20;
// A paste of up to this much text (a 180 x 180 block of digits) is split on the window's thread,
// in a few milliseconds; a larger one on a worker, and written when it has been.
inline constexpr std::size_t InstantBlockBytes = std::size_t{64} << 10;

// The largest network file either program reads: about 8 million links of short names. An endless
// pipe is refused once it passes this, within a fraction of a second and its size in memory.
inline constexpr std::size_t MaxNetworkBytes = std::size_t{128} << 20;
// The longest line of a network file: a longer one is no link of two names.
inline constexpr std::size_t MaxLineBytes = std::size_t{64} << 10;
// A message quotes at most this much of a name.
inline constexpr std::size_t MaxShownName = 100;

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

// How much each program spends finding U(p), and when it warns; written here once, read by the
// analysis (Policy.h) and by what words its findings.

// The exact sweep's memory: the tool's default (--max-memory) and the window's, which shares the
// machine with its user.
inline constexpr std::size_t ToolSweepBudget = std::size_t{4} << 30;      // 4 GiB
inline constexpr std::size_t WindowSweepBudget = std::size_t{512} << 20;  // 512 MiB
// The window's sweep gives way to sampling after this long; sampling then runs this long at most
// (the tool's --time-limit default is ToolSampleSeconds for each p).
inline constexpr double WindowSweepSeconds = 1;
inline constexpr double WindowSampleSeconds = 30;
inline constexpr double ToolSampleSeconds = 60;
// The curve's sampled points, where the sweep does not fit: coarser, and quicker each.
inline constexpr double CurveRelError = 0.05;
inline constexpr double ToolCurveSecondsAPoint = 2, WindowCurveSecondsAPoint = 1;

// Sampling's defaults, the tool's options' and the analysis's alike: the interval's half-width
// relative to U at which it stops, and the seed; and the p asked for where none is given.
inline constexpr double DefaultRelError = 0.01;
inline constexpr std::uint64_t DefaultSeed = 1;
inline constexpr long double DefaultP = 0.1L;
// The cuts of the terminals (by flows, where their sweep does not fit) are listed up to this many
// sets; past it they are too many to name or count so.
inline constexpr std::size_t MaxListedTerminalCuts = 1'000'000;
// A sweep's core of up to this many edges is also ordered greedily (its cost grows with their
// square: a few milliseconds at this size).
inline constexpr std::size_t MaxGreedyEdges = 2000;
// The search for a narrower order of a network's links (OrderSearch.h) runs where the core's
// plan is this wide or wider, for about a twentieth of what
// the sweep in the plan it starts from would take (a move costs about as much as 300 of the
// sweep's states), at least the first number of moves (about 10 ms) and at most the second.
inline constexpr int OrderSearchFromWidth = 9;
inline constexpr double OrderSearchMovesAState = 1.5e-4;
inline constexpr std::size_t OrderSearchMinMoves = 20'000, OrderSearchMaxMoves = 2'000'000;
// Before it, beam searches (OrderBeam.h) of breadths from the first to the last, each three
// times the one before, while the next one's work (breadth x vertices x edges, about 5 ns each)
// is within the first number (about 0.1 s; for breadths up to OrderBeamAlways alone) or within
// the second times the frontier's cost e^cost of the best order yet (about 3 ns each in the
// sweep: a beam takes at most a twentieth of what it may save), and never past the third (about
// 1 s: a sweep that long is wider than any budget holds, and is refused after all).
inline constexpr std::size_t OrderBeamFirst = 100, OrderBeamAlways = 300, OrderBeamLast = 10'000;
inline constexpr double OrderBeamWork = 2e7, OrderBeamWorkAState = 0.033, OrderBeamMostWork = 2e8;

// A diagram (DiagramBuild.h) whose levels to come, projected from a level of at least the first
// number of nodes, would pass its budget by more than the second factor is refused then: the
// projection is an estimate (up to twice what grids come to hold, from a level before their
// widest), and one that falls short is caught at the budget itself.
inline constexpr std::size_t DiagramProjectionFrom = 50'000;
inline constexpr double DiagramProjectionSlack = 3;

// The most links a polynomial is given for: it has a count for each, of up to links bits.
inline constexpr std::int64_t MaxPolynomialLinks = 100'000;
// The sampler's listed cuts of the dual hold at most this many links in all (160 MB).
inline constexpr std::size_t MaxSampledCutLinks = 40'000'000;
// A dual's table may count any number of links between two faces; past this many in all its cuts
// are not listed.
inline constexpr std::int64_t MaxListedLinks = 5'000'000;
// The single points of failure (a node or a link that alone splits the network) are looked for
// among at most this many elements, links and nodes.
inline constexpr std::size_t MaxSinglePointElements = 20'000;
// A drawing names its nodes up to this many; the picture shows those names that find room.
inline constexpr std::size_t MaxNamedNodes = 5'000;
// The sweep of links with nodes and shared-risk groups (ElementDiagram.h): at most this many
// nodes on its frontier (four bits each in a state's key), and this many groups open at once
// (a bit each beside them).
inline constexpr int MaxElementWidth = 15;
inline constexpr int MaxOpenGroups = 46;
// The regional disasters' grid of centres: a step of this share of the radius, and at most this
// many centres (a world-wide network with a small radius is refused, not scanned for minutes).
inline constexpr double DisasterGridStep = 0.125;
inline constexpr std::size_t MaxDisasterCentres = 4'000'000;
// A dual is spread into its links (for the sampler, the cuts, the dual's diagram) up to this
// many: the sampler's walks' counts take about 100 bytes a link.
inline constexpr std::int64_t MaxSampledLinks = 10'000'000;
// The ranking of links counts at most this many minimum cuts; beyond, it is left out rather
// than wrong.
inline constexpr long long MaxCountedCuts = 10'000'000;

// A sweep this small (states times steps) is run without being asked, to judge P against U: in
// this budget, and over a dual of at most this many edges (a larger one is not even planned).
inline constexpr double JudgingSweepWork = 1e6;
inline constexpr std::size_t JudgingSweepBudget = std::size_t{64} << 20;
inline constexpr std::size_t JudgedDualEdges = 10'000;

// P = C p^D further than this from U (or from P2 where U is unknown) is only a first
// approximation: the tool warns, the window's "Р=" and the curve's shading say so.
inline constexpr long double EstimateTolerance = 0.10L;

// How many bridges, one-link nodes and the like a message names before it counts the rest.
inline constexpr std::size_t MaxNamed = 10;
// How many minimum cuts and ranked links the window's details list.
inline constexpr int DetailsCuts = 20, DetailsLinks = 10;
// How many steps of the hardening plan the window's details give.
inline constexpr int DetailsHardenSteps = 3;

// Above the tables' order the window's cycle count gives up past this many steps, about a second
// of work (docs/performance.md): the grid can hold tables whose count would take minutes.
inline constexpr std::uint64_t MaxCycleSteps = 300'000'000;
// The window's thread counts a dual's cycles itself up to this many steps (about a millisecond);
// a longer count is the background job's, which the window waits for with the fields empty.
inline constexpr std::uint64_t InstantCycleSteps = 300'000;

// The tool's drawing (--draw --size WIDTHxHEIGHT): its default size, and the bounds of a side in
// pixels (a PNG of 10,000 x 10,000 is 400 MB in memory while it is painted).
inline constexpr int DefaultPictureWidth = 720, DefaultPictureHeight = 540;
inline constexpr int MinPictureSide = 100, MaxPictureSide = 10'000;
