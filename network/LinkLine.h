#pragma once

#include <string>
#include <string_view>
#include <vector>

// One line of an edge list split into its fields, as spreadsheets and editors write them:
//   - a comma or a semicolon (the first one outside quotes) separates fields, blanks and tabs
//     around a field trimmed, so names may hold blanks; but a line's only comma, between two
//     digits in the last of three fields, is a decimal comma;
//   - else a tab separates them, so names may hold blanks there too;
//   - else blanks separate them.
// A field may be quoted ("…", "" for a quote within), and a quoted field may hold anything but a
// line break. "#" outside quotes starts a comment. Empty fields at the end of a delimited line
// (a spreadsheet's empty columns) are dropped.
//
//   "a b  # note"                      -> a, b
//   "s11, s12" / "s12;s13"             -> s11, s12 / s12, s13
//   " s12 ;\ts14 "                     -> s12, s14
//   "\"Nizhny Novgorod\",\"Kazan\""    -> Nizhny Novgorod, Kazan
//   "Nizhny Novgorod\tKazan"           -> Nizhny Novgorod, Kazan
//   "Nizhny Novgorod,Kazan,,"          -> Nizhny Novgorod, Kazan
//   "\"SURANET, Georgia Tech\" x"      -> SURANET, Georgia Tech, x
//   "\"a\"\"b\" c"                     -> a"b, c
//   "105 61 0,0613" / "a\tb\t0,5"       -> 105, 61, 0,0613 / a, b, 0,5
//   "\"a b"                            -> LinkLineError "a quote is not closed"
//   "\"a\"b c"                         -> LinkLineError "text after a closing quote"

struct LinkLineError {
    std::string what;
};

// Fills `fields` (its strings' memory reused from line to line). Throws LinkLineError.
// `numbered`: how many fields a line has whose last is a number that may have a decimal comma
// (a link's "u v p"; a node's "name p": 2, "b 0,2" -> b, 0,2).
void SplitLinkLine(std::string_view line, std::vector<std::string>& fields, int numbered = 3);
