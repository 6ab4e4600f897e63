#pragma once

#include <cstdint>

#include "Limits.h"  // MaxGridOrder

// The order of the current matrix and the three tables the cycle counts work on.
// Indices run 1..MaxOrder in both directions, as the user counts rows and columns;
// row and column 0 are never used. A computation of order n touches only the leading
// n x n block; the rest keeps what an earlier, larger order left there.

inline constexpr int MaxOrder = 100;

using Table = std::int32_t[MaxOrder + 1][MaxOrder + 1];

extern std::int32_t MatrixSize;  // set by the matrix size command only
extern Table AdjMatrix;          // the integers typed into the grid
extern Table AdjSquare;          // AdjMatrix times its transpose
extern Table AdjCube;            // AdjSquare times the transpose of AdjMatrix

// Fills the leading n x n blocks of AdjSquare and then AdjCube. The right-hand factor is
// read along row j, i.e. both products use the transpose of AdjMatrix. n <= 0 computes
// nothing; an n above MaxOrder is a caller's bug and throws std::out_of_range.
void BuildProducts(int n);
