#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "Cuts.h"
#include "Sampler.h"

// The words the front ends share for what the questions find: the tool's numbers with "." and
// its names of links and nodes, the window's with the separator it is given.
//
//   ToolNumber(0.042094)                 -> "0.042094"
//   ToolSampled(0.0418543)               -> "0.04185"
//   LinkName 3-5 of line 5               -> "3-5 (line 5)"; of edge 7 of a GraphML file
//                                           "3-5 (edge 7)"; a dual's face pair "1-3"; a node
//                                           "node b"
//   ElementJson of link a-b (line 1)     -> {"link": ["a", "b"]}; of node b {"node": "b"}
//   WindowLinkText a-b (line 2)          -> "a–b (строка 2)"; of edge 2 "a–b (связь 2)"
//   WindowFigure(0.0420941, ',')         -> "0,04209"

std::string ToolNumber(long double value);
// A sampled figure to four significant digits: what a 1 % interval can hold.
std::string ToolSampled(long double value);
// A figure with its interval where it was sampled: "=0.04209", "≈0.1162 [0.1098, 0.1229]".
std::string ToolWeighed(long double figure, const std::optional<SampledU>& sampled);
std::string LinkName(const NamedLink& link);
// A link in a cut: [u, v] by name, or a dual's face numbers; a node {"node": name}.
nlohmann::ordered_json LinkJson(const NamedLink& link);
// The head of a ranked or weighed element's entry: {"link": [u, v]}, or {"node": name}.
nlohmann::ordered_json ElementJson(const NamedLink& element);

std::string WindowLinkText(const NamedLink& link);
std::string WindowFigure(long double value, char separator);
