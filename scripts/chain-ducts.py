#!/usr/bin/env python3
"""Shared-risk groups for a GraphML network as ducts along its chains: the links of each chain of
degree-2 nodes taken five at a time (a duct), each group failing with P, as "group,p,u,v" lines
that --groups reads. Names as the tool gives them: the label, told apart by the node's id where
two nodes share it.

    scripts/chain-ducts.py docs/examples/zoo/Kdl.graphml 0.001 > kdl-ducts.csv
"""
import collections
import csv
import sys
import xml.etree.ElementTree as ET


def names_and_links(path):
    root = ET.parse(path).getroot()
    ns = {"g": root.tag.split("}")[0][1:]} if root.tag.startswith("{") else {}
    q = (lambda tag: "g:" + tag) if ns else (lambda tag: tag)
    label_key = next((k.get("id") for k in root.iter() if k.tag.endswith("key")
                      and k.get("for") == "node" and k.get("attr.name") == "label"), None)
    graph = root.find(q("graph"), ns)
    labels = {}
    for node in graph.findall(q("node"), ns):
        label = next((d.text or "" for d in node.findall(q("data"), ns)
                      if d.get("key") == label_key), "")
        labels[node.get("id")] = label or node.get("id")
    uses = collections.Counter(labels.values())
    names = {v: (l + " (" + v + ")" if uses[l] > 1 else l) for v, l in labels.items()}
    links = [(e.get("source"), e.get("target")) for e in graph.findall(q("edge"), ns)]
    return names, links


def chains(links):
    """Each maximal path through nodes of degree 2, as its links in order."""
    degree = collections.Counter()
    around = collections.defaultdict(list)
    for k, (u, v) in enumerate(links):
        if u == v:
            continue
        degree[u] += 1
        degree[v] += 1
        around[u].append(k)
        around[v].append(k)
    seen = set()
    for start in sorted(around, key=str):
        if degree[start] == 2:
            continue
        for first in around[start]:
            if first in seen:
                continue
            path, at, link = [], start, first
            while True:
                seen.add(link)
                path.append(link)
                u, v = links[link]
                at = v if u == at else u
                if degree[at] != 2:
                    break
                link = next(k for k in around[at] if k != link)
                if link in seen:
                    break
            yield path


def main():
    path, p = sys.argv[1], sys.argv[2]
    names, links = names_and_links(path)
    out = csv.writer(sys.stdout, lineterminator="\n")
    out.writerow(["group", "p", "u", "v"])
    duct = 0
    for chain in chains(links):
        if len(chain) < 2:
            continue
        for at in range(0, len(chain), 5):
            run = chain[at:at + 5]
            if len(run) < 2:
                continue
            duct += 1
            for k in run:
                u, v = links[k]
                out.writerow(["duct%d" % duct, p, names[u], names[v]])


if __name__ == "__main__":
    main()
