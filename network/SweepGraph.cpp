/*
 * Builds a sweep's edge list from the upper triangle of a dual's table and sums its widths back
 * into links.
 */
#include "SweepGraph.h"

std::int64_t SweepGraph::Links() const {
    std::int64_t links = loops;
    for (const Edge& edge : edges) links += edge.width;
    return links;
}

SweepGraph DualGraph(const DualTable& table, std::int64_t loops) {
    SweepGraph graph;
    graph.vertices = table.Order();
    graph.loops = loops;
    // Rows and columns count from 1, vertices from 0: cell (1, 3) becomes edge 0-2.
    for (int i = 1; i <= table.Order(); ++i)
        for (std::size_t cell = table.RowBegin(i); cell < table.RowEnd(i); ++cell)
            if (table.Col(cell) > i && table.Value(cell) > 0)
                graph.edges.push_back({i - 1, table.Col(cell) - 1, table.Value(cell)});
    return graph;
}
