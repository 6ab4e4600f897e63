#include "PlanarityShim.h"

#include <planarity/graph.h>
#include <stdlib.h>

struct PlanarGraph {
    graphP graph;
};

PlanarGraph* PlanarGraphNew(int n, int m, const int* from, const int* to) {
    graphP graph = gp_New();
    if (!graph) return 0;
    /* Room for every edge before the graph is set up: the default is sized for planar ones. */
    if (gp_EnsureArcCapacity(graph, 2 * m > 6 ? 2 * m : 6) != OK || gp_InitGraph(graph, n) != OK)
        goto failed;
    for (int k = 0; k < m; ++k) {
        /* Arcs 2k + first and 2k + first + 1: the edge's two darts, in this order. */
        if (gp_AddEdge(graph, from[k] + gp_GetFirstVertex(graph), 0, to[k] + gp_GetFirstVertex(graph),
                       0) != OK)
            goto failed;
    }
    PlanarGraph* wrapped = (PlanarGraph*)malloc(sizeof(PlanarGraph));
    if (!wrapped) goto failed;
    wrapped->graph = graph;
    return wrapped;
failed:
    gp_Free(&graph);
    return 0;
}

int PlanarGraphEmbed(PlanarGraph* wrapped) {
    const int embedded = gp_Embed(wrapped->graph, EMBEDFLAGS_PLANAR);
    if (embedded != OK && embedded != NONEMBEDDABLE) return -1;
    /* Back to the vertices' own numbers (the embedder works in depth-first order). */
    if (gp_SortVertices(wrapped->graph) != OK) return -1;
    return embedded == OK ? 1 : 0;
}

int PlanarGraphRotation(PlanarGraph* wrapped, int n, int m, int* start, int* rotation) {
    graphP graph = wrapped->graph;
    int at = 0;
    for (int v = 0; v < n; ++v) {
        start[v] = at;
        const int vertex = v + gp_GetFirstVertex(graph);
        for (int arc = gp_GetFirstArc(graph, vertex); gp_IsArc(arc); arc = gp_GetNextArc(graph, arc)) {
            if (at == 2 * m) return -1;
            rotation[at++] = arc - gp_GetFirstEdge(graph);
        }
    }
    start[n] = at;
    return at == 2 * m ? 1 : -1;
}

void PlanarGraphObstruction(PlanarGraph* wrapped, int n, int m, unsigned char* obstruction) {
    graphP graph = wrapped->graph;
    /* The graph now holds only the obstruction. */
    for (int k = 0; k < m; ++k) obstruction[k] = 0;
    for (int v = 0; v < n; ++v) {
        const int vertex = v + gp_GetFirstVertex(graph);
        for (int arc = gp_GetFirstArc(graph, vertex); gp_IsArc(arc); arc = gp_GetNextArc(graph, arc)) {
            const int dart = arc - gp_GetFirstEdge(graph);
            if (dart >= 0 && dart < 2 * m) obstruction[dart / 2] = 1;
        }
    }
}

void PlanarGraphFree(PlanarGraph* wrapped) {
    if (!wrapped) return;
    gp_Free(&wrapped->graph);
    free(wrapped);
}
