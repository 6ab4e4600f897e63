#include "Network.h"

#include <unordered_map>

namespace {

bool Blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

Network ReadNetwork(std::string_view text) {
    if (text.size() > MaxNetworkBytes)
        throw NetworkError(0, "larger than " + std::to_string(MaxNetworkBytes >> 20) + " MiB");
    Network network;
    std::unordered_map<std::string_view, int> ids;
    auto id = [&](std::string_view name) {
        const auto [at, added] = ids.try_emplace(name, static_cast<int>(network.names.size()));
        if (added) network.names.emplace_back(name);
        return at->second;
    };
    int line = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        ++line;
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view content = text.substr(pos, end - pos);
        pos = end + 1;
        if (const auto hash = content.find('#'); hash != std::string_view::npos)
            content = content.substr(0, hash);
        if (content.find('\0') != std::string_view::npos)
            throw NetworkError(line, "not text (a zero byte)");

        std::string_view tokens[2];
        int count = 0;
        for (std::size_t i = 0; i < content.size();) {
            while (i < content.size() && Blank(content[i])) ++i;
            if (i == content.size()) break;
            const std::size_t from = i;
            while (i < content.size() && !Blank(content[i])) ++i;
            if (count < 2) tokens[count] = content.substr(from, i - from);
            ++count;
        }
        if (count == 0) continue;
        if (count != 2)
            throw NetworkError(line, "expected two node names, found " + std::to_string(count));
        const int u = id(tokens[0]), v = id(tokens[1]);
        if (u == v) {
            network.warnings.push_back("line " + std::to_string(line) + ": a link from " +
                                       std::string(tokens[0]) +
                                       " to itself never disconnects anything; left out");
            continue;
        }
        network.links.push_back({u, v, line});
    }
    return network;
}
