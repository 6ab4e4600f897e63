#pragma once

/* The Edge Addition Planarity Suite, wrapped in a few calls: its headers are C and do not
   compile as C++. Vertices are 0..n-1 and edge k joins from[k] and to[k]; the graph must be
   simple (no loops, no parallel edges). A dart is 2k (from[k] -> to[k]) or 2k + 1 (back).
   The steps are apart so that the caller holds as little as it can while the library embeds,
   which is when it needs the most memory: the edges go in, the caller frees its copy, the
   library embeds, and only then is room made for what comes out. */

#ifdef __cplusplus
extern "C" {
#endif

typedef struct PlanarGraph PlanarGraph;

/* The graph, copied into the library; NULL when the library fails (out of memory). */
PlanarGraph* PlanarGraphNew(int n, int m, const int* from, const int* to);
/* 1 when it is planar, 0 when it is not, -1 when the library fails (out of memory). */
int PlanarGraphEmbed(PlanarGraph* graph);
/* After 1: the darts leaving each vertex v in their cyclic order at rotation[start[v] ..
   start[v + 1]) (start has n + 1 entries, rotation 2m). Returns -1 if they do not add up. */
int PlanarGraphRotation(PlanarGraph* graph, int n, int m, int* start, int* rotation);
/* After 0: obstruction[k] set to 1 for the edges of a subdivided K5 or K3,3 (m entries). */
void PlanarGraphObstruction(PlanarGraph* graph, int n, int m, unsigned char* obstruction);
void PlanarGraphFree(PlanarGraph* graph);

#ifdef __cplusplus
}
#endif
