#include "NetworkText.h"

#include "GraphFile.h"
#include "NetworkFormat.h"

NetworkTextCheck::NetworkTextCheck() : state_(std::make_shared<State>()) {}

ChunkCheck NetworkTextCheck::Check() {
    return [state = state_](std::string_view bytes, std::size_t from) {
        if (!state->edgeList) state->edgeList = RecogniseNetwork(bytes) == NetworkFormat::EdgeList;
        for (std::size_t i = from; i < bytes.size(); ++i) {
            if (bytes[i] == '\0') {
                state->refusal.emplace(state->line, "not text (a zero byte)",
                                       NetworkError::Fault::NotText);
                return false;
            }
            if (bytes[i] == '\n') ++state->line, state->lineStart = i + 1;
        }
        if (*state->edgeList && bytes.size() - state->lineStart > MaxLineBytes) {
            state->refusal.emplace(state->line,
                                   "longer than " + std::to_string(MaxLineBytes) + " bytes",
                                   NetworkError::Fault::LineTooLong);
            return false;
        }
        return true;
    };
}

Network ReadAnyNetwork(std::string_view text, const std::string& linkP, const std::string& nodeP) {
    const NetworkFormat format = RecogniseNetwork(text);
    if (format != NetworkFormat::EdgeList) return ReadGraphFile(text, format, linkP, nodeP);
    if (!nodeP.empty())
        throw NetworkError(0,
                           "an edge list's nodes have no attribute '" + ShownName(nodeP) +
                               "' for their p: only GraphML and GML files give nodes attributes",
                           NetworkError::Fault::Probability);
    return ReadNetwork(text);
}
