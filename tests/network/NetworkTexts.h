#pragma once

// Networks as text, shared by the network tests: links "u v" one per line.
#include <random>
#include <string>
#include <utility>
#include <vector>

inline std::string Edges(const std::vector<std::pair<int, int>>& edges) {
    std::string text;
    for (auto [a, b] : edges) text += std::to_string(a) + " " + std::to_string(b) + "\n";
    return text;
}

inline std::string Grid(int rows, int cols) {
    std::vector<std::pair<int, int>> edges;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            if (c + 1 < cols) edges.push_back({r * cols + c, r * cols + c + 1});
            if (r + 1 < rows) edges.push_back({r * cols + c, (r + 1) * cols + c});
        }
    return Edges(edges);
}

inline std::string Wheel(int rim) {
    std::vector<std::pair<int, int>> edges;
    for (int v = 1; v <= rim; ++v) edges.push_back({0, v}), edges.push_back({v, v % rim + 1});
    return Edges(edges);
}

inline const char* const Tetrahedron = "1 2\n1 3\n1 4\n2 3\n2 4\n3 4\n";
inline const char* const Cube = "1 2\n1 4\n1 5\n2 3\n2 6\n3 4\n3 7\n4 8\n5 6\n5 8\n6 7\n7 8\n";
inline const char* const Octahedron =
    "1 3\n1 4\n1 5\n1 6\n2 3\n2 4\n2 5\n2 6\n3 5\n3 6\n4 5\n4 6\n";

// A small planar network at random: a grid of 2..4 x 2..4 nodes with some links left out, some
// squares cut by a diagonal, a few links doubled, and now and then a tail (a bridge).
inline std::vector<std::pair<int, int>> RandomPlanarLinks(std::mt19937& random) {
    const int rows = 2 + static_cast<int>(random() % 3), cols = 2 + static_cast<int>(random() % 3);
    std::vector<std::pair<int, int>> links;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const int v = r * cols + c;
            if (c + 1 < cols && random() % 5) links.push_back({v, v + 1});
            if (r + 1 < rows && random() % 5) links.push_back({v, v + cols});
            if (c + 1 < cols && r + 1 < rows && random() % 4 == 0)
                links.push_back({v, v + cols + 1});
        }
    for (int k = static_cast<int>(random() % 3); k > 0 && !links.empty(); --k)
        links.push_back(links[random() % links.size()]);
    if (random() % 3 == 0) links.push_back({0, 100});
    return links;
}
