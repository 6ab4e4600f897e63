#!/usr/bin/python3
"""The peer a user would reach for: networkx doing the command-line tool's job on the same
networks (check planarity, walk the faces of the embedding, build the dual, count its shortest
cycles up to length 3), timed end to end from the text. Debian's python3-networkx; not part of
`make test`. Usage: bench/networkx_peer.py [links ...]"""
import collections
import math
import sys
import time

import networkx as nx


def grid_text(links):
    side = int(math.sqrt(links / 2.0)) + 1
    lines = []
    for r in range(side):
        for c in range(side):
            v = r * side + c
            if c + 1 < side:
                lines.append(f"{v} {v + 1}")
            if r + 1 < side:
                lines.append(f"{v} {v + side}")
    return "\n".join(lines) + "\n"


def cuts(text):
    graph = nx.parse_edgelist(text.splitlines(), nodetype=str)
    planar, embedding = nx.check_planarity(graph)
    if not planar:
        raise ValueError("not planar")
    face_of = {}
    faces = 0
    for u, v in embedding.edges():
        if (u, v) in face_of:
            continue
        # Walk the face's half-edges as traverse_face does, labelling each.
        a, b = u, v
        while (a, b) not in face_of:
            face_of[(a, b)] = faces
            a, b = b, embedding[b][a]["ccw"]
        faces += 1
    dual = collections.Counter()
    for u, v in graph.edges():
        f, g = face_of[(u, v)], face_of[(v, u)]
        dual[(min(f, g), max(f, g))] += 1
    bridges = sum(w for (f, g), w in dual.items() if f == g)
    if bridges:
        return 1, bridges
    pairs = sum(w * (w - 1) // 2 for w in dual.values())
    if pairs:
        return 2, pairs
    simple = nx.Graph(list(dual))
    triangles = sum(nx.triangles(simple).values()) // 3
    return (3, triangles) if triangles else (None, None)


def main():
    sizes = [int(a) for a in sys.argv[1:]] or [1000, 10000, 100000]
    for links in sizes:
        text = grid_text(links)
        start = time.perf_counter()
        d, c = cuts(text)
        elapsed = time.perf_counter() - start
        print(f"grid, {links} links: D={d} C={c}  {elapsed * 1000:.0f} ms")


if __name__ == "__main__":
    main()
