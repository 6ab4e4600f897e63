#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "CappedFile.h"
#include "FileFormats.h"
#include "Network.h"

// A network's text as it is read, refused as soon as it plainly is none: a zero byte (a device, a
// binary file), or a line of an edge list past MaxLineBytes. /dev/zero, /dev/urandom and an
// endless pipe end within their first chunks (or at MaxNetworkBytes) rather than at whatever
// they would fill. Hand Check() to the capped reader; once it refused, Refusal() says why.
//
//   /dev/zero           -> refused at its first chunk: line 1, "not text (a zero byte)"
//   "a b\n" + 70,000 x  -> refused at line 2, "longer than 65536 bytes"
class NetworkTextCheck {
  public:
    NetworkTextCheck();
    ChunkCheck Check();
    const std::optional<NetworkError>& Refusal() const { return state_->refusal; }

  private:
    struct State {
        std::optional<bool> edgeList;  // decided by the first chunk
        std::size_t lineStart = 0;
        int line = 1;
        std::optional<NetworkError> refusal;
    };
    std::shared_ptr<State> state_;
};

// The network in the text, by its content (NetworkFormat.h): an edge list, GraphML or GML; a graph
// file's links with their own p from the edges' attribute `linkP`, where it is named (an edge
// list gives them in its third field); and each node's own p from the nodes' attribute `nodeP`,
// where it is named (an edge list has none: NetworkError).
Network ReadAnyNetwork(std::string_view text, const std::string& linkP = {},
                       const std::string& nodeP = {});
Network ReadAnyNetwork(std::string_view text, const NetworkAttributes& attributes);
