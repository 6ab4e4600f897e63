#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Shared-risk link groups: links that fail together (the fibres of one duct, cut by one
// backhoe). Each group fails with its own p, independently of the others and of the links; a
// link fails when it fails alone or when any of its groups does.
struct RiskGroups {
    std::vector<std::string> names;
    std::vector<long double> p;
    std::vector<std::vector<int>> links;  // by group: its links (Network::links), ascending

    std::size_t size() const { return names.size(); }
    bool empty() const { return names.empty(); }
    // By group, its links; none for a group that never fails (p = 0), which then need not be
    // swept.
    std::vector<std::vector<int>> Failing() const {
        std::vector<std::vector<int>> failing = links;
        for (std::size_t g = 0; g < failing.size(); ++g)
            if (p[g] == 0) failing[g].clear();
        return failing;
    }
};
