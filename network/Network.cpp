#include "Network.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>

#include "BlockText.h"
#include "Exception.h"
#include "NumberText.h"

namespace {

// Between two names: blanks, or a comma or semicolon as spreadsheets export links, with any
// blanks around it.
bool Separator(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f' || c == ',' || c == ';';
}

}  // namespace

Network ReadNetwork(std::string_view text) {
    if (text.size() > MaxNetworkBytes)
        throw NetworkError(0, "larger than " + std::to_string(MaxNetworkBytes >> 20) + " MiB",
                           NetworkError::Fault::TooLarge);
    Network network;
    // Names to ids in one flat table of ids, open addressing, sized once from the lines: no node
    // per name, so nothing of it stays behind in the heap once it is freed.
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    network.links.reserve(lines);
    std::size_t slots = 16;
    while (slots < 4 * lines) slots *= 2;  // two names a line, at most half full
    std::vector<int> ids(slots, -1);
    const std::hash<std::string_view> hash;
    auto id = [&](std::string_view name) {
        for (std::size_t slot = hash(name) & (slots - 1);; slot = (slot + 1) & (slots - 1)) {
            if (ids[slot] < 0) {
                ids[slot] = static_cast<int>(network.names.size());
                network.names.Add(name);
                return ids[slot];
            }
            if (network.names[static_cast<std::size_t>(ids[slot])] == name) return ids[slot];
        }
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
            throw NetworkError(line, "not text (a zero byte)", NetworkError::Fault::NotText);

        std::string_view tokens[2];
        int count = 0;
        for (std::size_t i = 0; i < content.size();) {
            while (i < content.size() && Separator(content[i])) ++i;
            if (i == content.size()) break;
            const std::size_t from = i;
            while (i < content.size() && !Separator(content[i])) ++i;
            if (count < 2) tokens[count] = content.substr(from, i - from);
            ++count;
        }
        if (count == 0) continue;
        if (count != 2)
            throw NetworkError(line, "expected two node names, found " + std::to_string(count),
                               NetworkError::Fault::TokenCount, count);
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

DualTable ReadDualMatrix(std::string_view text) {
    const BlockRows rows = SplitBlock(text);
    if (rows.empty()) throw NetworkError(0, "empty");
    const std::size_t n = rows.size();
    if (n > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw NetworkError(0, "too many rows");
    DualTable table(static_cast<int>(n));
    std::int64_t diagonal = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const int line = static_cast<int>(i + 1);
        if (rows[i].size() != n)
            throw NetworkError(line, std::to_string(rows[i].size()) + " cells where the " +
                                         std::to_string(n) + " rows ask for " + std::to_string(n));
        for (std::size_t j = 0; j < n; ++j) {
            std::int32_t value = 0;
            try {
                value = StrToInt(rows[i][j]);
            } catch (const EConvertError& error) {
                throw NetworkError(line, error.Message());
            }
            if (i == j) diagonal += value;
            table.Add(line, static_cast<int>(j + 1), value);
        }
    }
    if (diagonal != 0)
        throw NetworkError(0, "the diagonal sums to " + std::to_string(diagonal) + ", not 0");
    return table;
}

BlockRows DualMatrixRows(const DualTable& table) {
    const auto order = static_cast<std::size_t>(table.Order());
    BlockRows rows(order, std::vector<std::string>(order, "0"));
    for (int i = 1; i <= table.Order(); ++i)
        for (std::size_t cell = table.RowBegin(i); cell < table.RowEnd(i); ++cell)
            rows[i - 1][table.Col(cell) - 1] = std::to_string(table.Value(cell));
    return rows;
}
