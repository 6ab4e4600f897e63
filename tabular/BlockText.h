#pragma once

// A block of cells as spreadsheets and text editors put it on the clipboard or in a file, split
// into rows and cells. Rows end at "\n", "\r\n" or "\r" (one break at the very end ends the last
// row, not a new empty one). Cells are split at tabs when the text has a tab outside quotes;
// otherwise at ";" when it has one, then at ","; otherwise at runs of blanks, with blanks at the
// ends of a row ignored. A field that starts with a double quote runs to the matching quote,
// separators and line breaks included, and "" inside it stands for one quote. Cells keep their
// text as it stands: nothing is read as a number here.
//
//   "1\t2\n3\t4\n"        -> {{"1", "2"}, {"3", "4"}}
//   "1;2\r\n3;4"          -> {{"1", "2"}, {"3", "4"}}
//   "\"a,b\",\"x\"\"y\""  -> {{"a,b", "x\"y"}}
//   "  0 1   0 \n1 0 1"   -> {{"0", "1", "0"}, {"1", "0", "1"}}
//   "1\t\t3"              -> {{"1", "", "3"}}
//   "1,2\n\n3"            -> {{"1", "2"}, {""}, {"3"}}
//   ""                    -> {}
//   "\"open"              -> {{"open"}}            (a quote left open runs to the end)

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

using BlockRows = std::vector<std::vector<std::string>>;

BlockRows SplitBlock(std::string_view text);

// Tab-separated rows with a line break after each, as spreadsheets write them; a cell holding a
// tab, a line break or a quote (or, in a single column, anything a reader could take for a
// separator) is quoted, so that SplitBlock reads every cell back unchanged.
std::string JoinBlock(const BlockRows& rows);

// Comma-separated rows with "\r\n" after each (RFC 4180), quoting where needed.
std::string JoinCsv(const BlockRows& rows);
