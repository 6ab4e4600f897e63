#include "PlanarityShim.h"

#include <planarity/graph.h>

int PlanarEmbedding(int n, int m, const int* from, const int* to, int* start, int* rotation,
                    unsigned char* obstruction) {
    graphP graph = gp_New();
    if (!graph) return -1;
    int result = -1;
    /* Room for every edge before the graph is set up: the default is sized for planar ones. */
    if (gp_EnsureArcCapacity(graph, 2 * m > 6 ? 2 * m : 6) != OK || gp_InitGraph(graph, n) != OK)
        goto done;
    for (int k = 0; k < m; ++k) {
        /* Arcs 2k + first and 2k + first + 1: the edge's two darts, in this order. */
        if (gp_AddEdge(graph, from[k] + gp_GetFirstVertex(graph), 0, to[k] + gp_GetFirstVertex(graph),
                       0) != OK)
            goto done;
    }
    const int embedded = gp_Embed(graph, EMBEDFLAGS_PLANAR);
    if (embedded != OK && embedded != NONEMBEDDABLE) goto done;
    /* Back to the vertices' own numbers (the embedder works in depth-first order). */
    if (gp_SortVertices(graph) != OK) goto done;

    if (embedded == OK) {
        int at = 0;
        for (int v = 0; v < n; ++v) {
            start[v] = at;
            const int vertex = v + gp_GetFirstVertex(graph);
            for (int arc = gp_GetFirstArc(graph, vertex); gp_IsArc(arc);
                 arc = gp_GetNextArc(graph, arc))
                rotation[at++] = arc - gp_GetFirstEdge(graph);
        }
        start[n] = at;
        result = at == 2 * m ? 1 : -1;
    } else {
        /* The graph now holds only the obstruction. */
        for (int k = 0; k < m; ++k) obstruction[k] = 0;
        for (int v = 0; v < n; ++v) {
            const int vertex = v + gp_GetFirstVertex(graph);
            for (int arc = gp_GetFirstArc(graph, vertex); gp_IsArc(arc);
                 arc = gp_GetNextArc(graph, arc)) {
                const int dart = arc - gp_GetFirstEdge(graph);
                if (dart >= 0 && dart < 2 * m) obstruction[dart / 2] = 1;
            }
        }
        result = 0;
    }
done:
    gp_Free(&graph);
    return result;
}
