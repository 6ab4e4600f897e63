/*
 * Decides between GraphML, GML and an edge list from the first 4096 bytes, after an optional byte
 * order mark. A leading '<' leaves only GraphML or the fallback; otherwise the start is walked as
 * GML's pairs of key and value until a '[' settles it. Whatever fits neither is an edge list, so
 * no text is refused here.
 */
#include "NetworkFormat.h"

#include <cctype>

namespace {

bool Blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The next word from `at`, past blanks.
std::string_view Word(std::string_view text, std::size_t& at) {
    while (at < text.size() && Blank(text[at])) ++at;
    const std::size_t from = at;
    while (at < text.size() &&
           (std::isalnum(static_cast<unsigned char>(text[at])) || text[at] == '_'))
        ++at;
    return text.substr(from, at - from);
}

}  // namespace

NetworkFormat RecogniseNetwork(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    // Only the start decides: a long file is not searched.
    const std::string_view start = text.substr(0, 4096);
    std::size_t at = 0;
    while (at < start.size() && Blank(start[at])) ++at;
    if (at < start.size() && start[at] == '<')
        return start.find("<graphml") != std::string_view::npos ? NetworkFormat::GraphML
                                                                : NetworkFormat::EdgeList;
    // GML: key-value pairs up to "graph [": a value is a word, a number or a quoted string.
    for (int pairs = 0; pairs < 16; ++pairs) {
        const std::string_view key = Word(start, at);
        // The edge list "a b\nb c\n" passes as the pairs a-b and b-c and ends here, where no key
        // is left. Creator "x" followed by graph [ takes one pair and then meets the bracket with
        // the key "graph".
        if (key.empty()) return NetworkFormat::EdgeList;
        while (at < start.size() && Blank(start[at])) ++at;
        if (at < start.size() && start[at] == '[')
            return key == "graph" ? NetworkFormat::GML : NetworkFormat::EdgeList;
        if (at < start.size() && start[at] == '"') {
            const std::size_t close = start.find('"', at + 1);
            if (close == std::string_view::npos) return NetworkFormat::EdgeList;
            at = close + 1;
        } else {
            const std::size_t from = at;
            while (at < start.size() && !Blank(start[at])) ++at;
            if (at == from) return NetworkFormat::EdgeList;
        }
    }
    return NetworkFormat::EdgeList;
}
