#include "BlockText.h"

namespace {

enum class Split { Tab, Semicolon, Comma, Blanks };

// The separator of the whole text, judged outside quoted fields.
Split SeparatorOf(std::string_view text) {
    bool quoted = false, fieldStart = true, semicolon = false, comma = false;
    for (const char c : text) {
        if (quoted) {
            if (c == '"') quoted = false;  // a doubled quote reopens at once: same result
            continue;
        }
        if (c == '"' && fieldStart) {
            quoted = true;
            continue;
        }
        if (c == '\t') return Split::Tab;
        semicolon = semicolon || c == ';';
        comma = comma || c == ',';
        fieldStart = c == ';' || c == ',' || c == ' ' || c == '\n' || c == '\r';
    }
    return semicolon ? Split::Semicolon : comma ? Split::Comma : Split::Blanks;
}

}  // namespace

BlockRows SplitBlock(std::string_view text) {
    BlockRows rows;
    if (text.empty()) return rows;
    const Split split = SeparatorOf(text);
    const char separator = split == Split::Tab         ? '\t'
                           : split == Split::Semicolon ? ';'
                           : split == Split::Comma     ? ','
                                                       : ' ';
    std::vector<std::string> row;
    std::string cell;
    bool cellStarted = false;  // blanks mode: a cell is only what is not blank
    bool rowOpen = false;      // something of a row that no line break has ended yet
    std::size_t i = 0;
    const std::size_t n = text.size();

    auto endCell = [&] {
        if (split != Split::Blanks || cellStarted) row.push_back(std::move(cell));
        cell.clear();
        cellStarted = false;
    };
    auto endRow = [&] {
        endCell();
        if (row.empty()) row.emplace_back();  // a blank line is one empty cell, in every mode
        rows.push_back(std::move(row));
        row.clear();
        rowOpen = false;
    };

    while (i < n) {
        const char c = text[i];
        rowOpen = true;
        const bool atCellStart = cell.empty() && !cellStarted;
        if (c == '"' && atCellStart) {
            // A quoted field, to its closing quote; "" is one quote.
            cellStarted = true;
            ++i;
            while (i < n) {
                if (text[i] == '"') {
                    if (i + 1 < n && text[i + 1] == '"') {
                        cell += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                cell += text[i++];
            }
            continue;
        }
        if (c == '\r' || c == '\n') {
            i += (c == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
            endRow();
            continue;
        }
        if (c == separator) {
            if (split == Split::Blanks) {
                if (cellStarted) endCell();
            } else {
                endCell();
            }
            ++i;
            continue;
        }
        cell += c;
        cellStarted = true;
        ++i;
    }
    // The last row, unless the text ended with its line break.
    if (rowOpen) endRow();
    return rows;
}

namespace {

// Whether SplitBlock would read the cell back differently without quotes.
bool NeedsQuotes(const std::string& cell, char separator, bool singleColumn) {
    if (cell.find_first_of(std::string{separator} + "\r\n") != std::string::npos) return true;
    if (cell.find('"') != std::string::npos) return true;
    // Without a tab in the text the reader takes ";" before ",".
    if (separator == ',' && cell.find_first_of("\t;") != std::string::npos) return true;
    // A lone column has no separator of its own: the reader would guess one from the cells.
    return singleColumn && (cell.empty() || cell.find_first_of("\t;, ") != std::string::npos);
}

std::string Joined(const BlockRows& rows, char separator, const char* lineBreak) {
    bool singleColumn = true;
    for (const auto& row : rows) singleColumn = singleColumn && row.size() <= 1;
    std::string out;
    for (const auto& row : rows) {
        for (std::size_t j = 0; j < row.size(); ++j) {
            if (j) out += separator;
            const std::string& cell = row[j];
            if (!NeedsQuotes(cell, separator, singleColumn)) {
                out += cell;
                continue;
            }
            out += '"';
            for (const char c : cell) {
                if (c == '"') out += '"';
                out += c;
            }
            out += '"';
        }
        out += lineBreak;
    }
    return out;
}

}  // namespace

std::string JoinBlock(const BlockRows& rows) {
    return Joined(rows, '\t', "\n");
}

std::string JoinCsv(const BlockRows& rows) {
    return Joined(rows, ',', "\r\n");
}
