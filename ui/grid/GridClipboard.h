#pragma once

class TStringGrid;

// Copy and paste of blocks of cells, as between spreadsheets.
//
// Paste: a clipboard text of more than one cell (split as BlockText.h says) is written from the
// current cell rightwards and down in one update; what lies beyond the grid is left out and an
// information box says how many rows and columns. A text of one cell is left to the cell
// editor, which pastes it at the caret. A text of more than InstantBlockBytes (Limits.h) is a
// block whatever it holds: it is split into cells on a worker (TStringGrid::Hand) and written
// when it has been, clipped to the grid as it is then. Gives whether it took the paste.
//   "1\t2\n3\t4" at (2, 2) of a 5 x 5 grid -> (2,2)=1 (3,2)=2 (2,3)=3 (3,3)=4
//   "1\t2\t3\t4\t5" at (3, 1) of a 5 x 5 grid -> (3,1)=1 (4,1)=2, box: 0 rows, 3 columns left out
//   "42" -> false (the editor pastes it)
bool PasteBlock(TStringGrid& grid);

// Copy: with more than one cell selected, the selection as tab-separated rows, a line break after
// each. One cell is left to the cell editor's own copy. Gives whether it took the copy.
bool CopyBlock(const TStringGrid& grid);
