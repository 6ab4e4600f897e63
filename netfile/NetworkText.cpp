/*
 * Checks a network's text while it is still arriving, and reads a complete one with the reader its
 * content calls for.
 */
#include "NetworkText.h"

#include "FileFormats.h"
#include "NetworkFormat.h"

NetworkTextCheck::NetworkTextCheck() : state_(std::make_shared<State>()) {}

ChunkCheck NetworkTextCheck::Check() {
    // The closure shares ownership of the state, so it may outlive the object that made it.
    // Offsets such as lineStart count from the start of `bytes`, and only the part after `from` is
    // scanned.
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
        // Graph files are exempt from the limit, as their markup may stand on one line.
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
    return ReadAnyNetwork(text, NetworkAttributes{linkP, nodeP});
}

Network ReadAnyNetwork(std::string_view text, const NetworkAttributes& attributes) {
    // By content: a graph file's reader, else an edge list's (a matrix is none of them).
    FileKind kind = RecogniseFile(text);
    // The matrix's row has a null reader, so "0 1" over "1 0" is read here as two links.
    if (kind == FileKind::Matrix) kind = FileKind::EdgeList;
    Network network = FormatOf(kind).read(text, attributes);
    TakeFigures(network, attributes.figure, attributes.perKm);
    return network;
}
