#pragma once

/* The Edge Addition Planarity Suite, wrapped in three calls: its headers are C and do not
   compile as C++. Vertices are 0..n-1 and edge k joins from[k] and to[k]; the graph must be
   simple (no loops, no parallel edges). A dart is 2k (from[k] -> to[k]) or 2k + 1 (back). */

#ifdef __cplusplus
extern "C" {
#endif

/* Embeds the graph in the plane. Returns 1 when it is planar, with the darts leaving each
   vertex v in their cyclic order at rotation[start[v] .. start[v + 1]) (start has n + 1
   entries, rotation 2m); 0 when it is not, with obstruction[k] set to 1 for the edges of a
   subdivided K5 or K3,3 (m entries); -1 when the library fails (out of memory). */
int PlanarEmbedding(int n, int m, const int* from, const int* to, int* start, int* rotation,
                    unsigned char* obstruction);

#ifdef __cplusplus
}
#endif
