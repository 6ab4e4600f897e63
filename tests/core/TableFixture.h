#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "MatrixStore.h"

// Tables written as the user reads them: rows separated by "/", e.g. "0 1 / 1 0".
inline std::vector<std::vector<std::int32_t>> ParseRows(const std::string& rows) {
    std::vector<std::vector<std::int32_t>> table(1);
    std::istringstream in(rows);
    std::string word;
    while (in >> word) {
        if (word == "/") {
            table.emplace_back();
        } else {
            table.back().push_back(static_cast<std::int32_t>(std::stoll(word)));
        }
    }
    return table;
}

// A symmetric 0/1 table of the given order from its edges, 1-based as in "1-2 2-3".
inline std::vector<std::vector<std::int32_t>> FromEdges(int order, const std::string& edges) {
    std::vector<std::vector<std::int32_t>> table(order, std::vector<std::int32_t>(order, 0));
    std::istringstream in(edges);
    std::string edge;
    while (in >> edge) {
        const auto dash = edge.find('-');
        const int i = std::stoi(edge.substr(0, dash)) - 1;
        const int j = std::stoi(edge.substr(dash + 1)) - 1;
        table[i][j] = table[j][i] = 1;
    }
    return table;
}

// Copies a table into the leading block of AdjMatrix; returns its order.
inline int LoadAdjMatrix(const std::vector<std::vector<std::int32_t>>& table) {
    const int n = static_cast<int>(table.size());
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) AdjMatrix[i][j] = table[i - 1][j - 1];
    }
    return n;
}
