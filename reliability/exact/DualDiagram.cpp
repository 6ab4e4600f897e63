/*
 * Splits the dual's edges into loops and edges between two faces, has BuildDiagram sweep the
 * latter, and puts one level per loop in front. The sweep's state is the grouping of the
 * frontier's faces by failed edges.
 */
#include "DualDiagram.h"

#include "DiagramBuild.h"

LinkDiagram BuildDualDiagram(const DualMultigraph& dual, std::size_t budget,
                             const SweepControls& controls) {
    // The edges between two faces are swept; each loop is a level of its own, first.
    SweepGraph edges;
    edges.vertices = dual.vertices;
    std::vector<int> edgeLink, loopLink;
    for (const DualEdge& edge : dual.links) {
        if (edge.a == edge.b) {
            loopLink.push_back(edge.link);
        } else {
            // Pushed together with edgeLink, so that an index in the sweep's order finds its link
            // again.
            edges.edges.push_back({edge.a, edge.b, 1});
            edgeLink.push_back(edge.link);
        }
    }
    const SweepPlan plan = PlanSweep(edges);
    LinkDiagram swept = BuildDiagram(
        edges, plan, MaxWidth, budget, controls,
        [](std::size_t, const Frontier::Step& at, Key key, Transit transit[2], Key next[2]) {
            Groups groups = Groups::Of(key, at.before);
            groups.Append(static_cast<int>(at.entering.size()));
            // Working: nothing joins.
            Groups works = groups;
            // Done on a copy: at.a and at.b below index the positions before the leaving faces are
            // dropped.
            works.Without(at.leaving);
            transit[1] = Transit::On, next[1] = works.Canonical();
            // Failing: the faces on its two sides join, or a cycle of failed dual edges closes.
            const int ga = groups.of[at.a], gb = groups.of[at.b];
            if (ga == gb) {
                // next[0] needs no key, as BuildDiagram reads one only for Transit::On.
                transit[0] = Transit::Apart;
                return;
            }
            groups.Merge(gb, ga);
            groups.Without(at.leaving);
            transit[0] = Transit::On, next[0] = groups.Canonical();
        },
        LinkDiagram::Joined);

    LinkDiagram diagram;
    diagram.links = dual.links.size();
    diagram.width = swept.width;
    for (std::size_t k = 0; k < loopLink.size(); ++k) {
        const bool last = k + 1 == loopLink.size() && swept.levels.empty();
        // Working leads to node 0, the next loop's only node or the sweep's root. Two loops alone
        // give {Apart, 0}, then {Apart, Joined}.
        diagram.levels.push_back({{LinkDiagram::Apart, last ? LinkDiagram::Joined : 0}});
        diagram.order.push_back(loopLink[k]);
    }
    for (std::size_t s = 0; s < swept.levels.size(); ++s) {
        // Children index into the level that follows, so the levels move unchanged.
        diagram.levels.push_back(std::move(swept.levels[s]));
        diagram.order.push_back(edgeLink[static_cast<std::size_t>(swept.order[s])]);
    }
    return diagram;
}
