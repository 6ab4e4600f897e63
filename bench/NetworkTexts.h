#pragma once

// Network files as the benchmarks read them: a grid of rows x cols nodes, one link a line, and a
// file made at build time (the Delaunay triangulation).
#include <fstream>
#include <sstream>
#include <string>

inline std::string GridText(long rows, long cols) {
    std::string text;
    auto link = [&](long a, long b) {
        text.append(std::to_string(a)).append(1, ' ').append(std::to_string(b)).append(1, '\n');
    };
    for (long r = 0; r < rows; ++r)
        for (long c = 0; c < cols; ++c) {
            if (c + 1 < cols) link(r * cols + c, r * cols + c + 1);
            if (r + 1 < rows) link(r * cols + c, (r + 1) * cols + c);
        }
    return text;
}

inline std::string FileText(const char* path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
