/*
 * Turns figures and named links into text and JSON. The Tool functions keep a fixed decimal point
 * and LinkName uses English words, while the Window functions use Russian words and the caller's
 * separator. Each link function takes nodes and groups first, which have a single name in u, and
 * only then reads v and the line.
 */
#include "Words.h"

#include "FigureText.h"
#include "NumberText.h"

namespace {

// The tool writes its figures with ".", whatever the machine's regional settings.
constexpr char ToolSeparator = '.';

}  // namespace

std::string ToolNumber(long double value) {
    return FloatToStr(value, ToolSeparator);
}

std::string ToolSampled(long double value) {
    return SignificantText(value, 4, ToolSeparator);
}

std::string ToolWeighed(long double figure, const std::optional<SampledU>& sampled) {
    std::string text = (sampled ? "≈" : "=") + ToolSampled(figure);
    if (sampled) text += " [" + ToolSampled(sampled->low) + ", " + ToolSampled(sampled->high) + "]";
    return text;
}

std::string LinkName(const NamedLink& link) {
    if (link.node) return "node " + link.u;
    if (link.group) return "group " + link.u;
    std::string name = link.u;
    name.append(1, '-').append(link.v);
    // A line of 0 marks a dual's face pair, whose two names are already the face numbers, so no
    // place in a file is added.
    if (link.line > 0)
        name.append(link.edge ? " (edge " : " (line ")
            .append(std::to_string(link.line))
            .append(1, ')');
    return name;
}

nlohmann::ordered_json LinkJson(const NamedLink& link) {
    if (link.node) return {{"node", link.u}};
    if (link.group) return {{"group", link.u}};
    if (link.line > 0) return nlohmann::ordered_json::array({link.u, link.v});
    return nlohmann::ordered_json::array({std::stoi(link.u), std::stoi(link.v)});  // face numbers
}

nlohmann::ordered_json ElementJson(const NamedLink& element) {
    if (element.node) return {{"node", element.u}};
    if (element.group) return {{"group", element.u}};
    return {{"link", LinkJson(element)}};
}

std::string WindowLinkText(const NamedLink& link) {
    if (link.node) return "узел " + link.u;
    if (link.group) return "группа " + link.u;
    std::string text = link.u + "–" + link.v;
    if (link.line > 0)
        text += (link.edge ? " (связь " : " (строка ") + std::to_string(link.line) + ")";
    return text;
}

std::string WindowFigure(long double value, char separator) {
    return FigureText(value, 4, separator);
}
