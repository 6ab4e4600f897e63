#include "LinkLine.h"

namespace {

bool Blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

bool Digit(char c) {
    return c >= '0' && c <= '9';
}

// Whether the comma at `at` is a decimal comma in the last of `numbered` fields that blanks or
// tabs part ("105 61 0,0613", as Russian settings write a p), not a separator.
bool DecimalComma(std::string_view line, std::size_t at, bool tabs, int numbered) {
    if (at == 0 || at + 1 >= line.size() || !Digit(line[at - 1]) || !Digit(line[at + 1]))
        return false;
    int fields = 0;
    bool in = false, quoted = false;
    std::size_t lastStart = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        const bool blank = !quoted && (tabs ? line[i] == '\t' : Blank(line[i]));
        if (!blank && !in) ++fields, lastStart = i;
        in = !blank;
    }
    return fields == numbered && at > lastStart;
}

// The separator outside quotes: the first comma or semicolon (unless the only one is a decimal
// comma), else a tab, else ' ' for blanks;
// `end`: where a comment starts, or the line's end.
char DelimiterOf(std::string_view line, std::size_t& end, int numbered) {
    char comma = 0;
    std::size_t at = 0, commas = 0;
    bool tab = false, quoted = false;
    end = line.size();
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '#') {
            end = i;
            break;
        }
        if (c == '\t') tab = true;
        if ((c == ',' || c == ';') && comma == 0) comma = c, at = i;
        commas += c == ',' || c == ';';
    }
    if (comma == ',' && commas == 1 && DecimalComma(line.substr(0, end), at, tab, numbered))
        return tab ? '\t' : ' ';
    return comma ? comma : tab ? '\t' : ' ';
}

// A quoted field from `i` (at its opening quote) into `field`; gives the index past its closing
// quote.
std::size_t Quoted(std::string_view line, std::size_t i, std::string& field) {
    for (++i; i < line.size(); ++i) {
        if (line[i] != '"') {
            field += line[i];
        } else if (i + 1 < line.size() && line[i + 1] == '"') {
            field += '"', ++i;
        } else {
            return i + 1;
        }
    }
    throw LinkLineError{"a quote is not closed"};
}

}  // namespace

void SplitLinkLine(std::string_view line, std::vector<std::string>& fields, int numbered) {
    std::size_t count = 0;
    auto next = [&]() -> std::string& {
        if (count == fields.size()) fields.emplace_back();
        std::string& field = fields[count++];
        field.clear();
        return field;
    };
    std::size_t end = 0;
    const char delimiter = DelimiterOf(line, end, numbered);
    line = line.substr(0, end);
    const bool blanks = delimiter == ' ';
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && Blank(line[i]) && (blanks || line[i] != delimiter)) ++i;
        if (blanks && i == line.size()) break;
        std::string& field = next();
        if (i < line.size() && line[i] == '"') {
            i = Quoted(line, i, field);
            if (i < line.size() && blanks && !Blank(line[i]))
                throw LinkLineError{"text after a closing quote"};
            while (i < line.size() && Blank(line[i]) && (blanks || line[i] != delimiter)) ++i;
            if (i < line.size() && !blanks && line[i] != delimiter)
                throw LinkLineError{"text after a closing quote"};
        } else {
            const std::size_t from = i;
            while (i < line.size() && line[i] != delimiter && !(blanks && Blank(line[i]))) ++i;
            std::size_t to = i;
            while (to > from && Blank(line[to - 1])) --to;
            field.assign(line.substr(from, to - from));
        }
        if (!blanks && i < line.size()) {  // at the delimiter: another field follows
            ++i;
            if (i == line.size()) next();
        }
    }
    // A delimited line's empty fields at its end are a spreadsheet's empty columns.
    if (!blanks)
        while (count > 0 && fields[count - 1].empty()) --count;
    fields.resize(count);
}
