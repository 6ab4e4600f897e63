/*
 * Builds the Subject that ChooseModel reads to pick a failure model, from a network's outcome or
 * from a bare table. D and C are recorded at once where the outcome's kind settles them. The
 * setters then change what fails or must stay joined, and each ends in Reopen, which drops those
 * ready answers.
 */
#include "Subject.h"

#include <stdexcept>

Subject Subject::OfNetwork(std::shared_ptr<const NetworkDual> network) {
    Subject subject;
    switch (network->kind) {
        case NetworkDual::Kind::InPieces:
            subject.inPiecesLinks = static_cast<std::int64_t>(network->network.links.size());
            subject.known = Cuts{0, 1};  // already disconnected: P = 1
            break;
        case NetworkDual::Kind::Bridges:
            subject.loops = static_cast<std::int64_t>(network->bridges.size());
            subject.known = Cuts{1, static_cast<double>(network->bridges.size())};
            [[fallthrough]];
        case NetworkDual::Kind::Dual:
            // Aliasing pointer: it points at the table inside the network and keeps the whole
            // network alive.
            subject.dual = std::shared_ptr<const DualTable>(network, &*network->dual);
            break;
        case NetworkDual::Kind::NotPlanar: break;  // its own links are swept
        default: throw std::invalid_argument("a network without a dual has nothing to analyse");
    }
    if (subject.inPiecesLinks < 0)
        subject.linkP.assign(network->network.linkP.begin(), network->network.linkP.end());
    // Moved last, since the lines above still read `network`.
    subject.network = std::move(network);
    return subject;
}

Subject Subject::OfTable(std::shared_ptr<const DualTable> table) {
    Subject subject;
    subject.dual = std::move(table);
    return subject;
}

void Subject::Reopen() {
    // A network in pieces, or with bridges, may be whole or parted otherwise now: nothing is
    // known without the sweep.
    if (inPiecesLinks >= 0)
        linkP.assign(network->network.linkP.begin(), network->network.linkP.end());
    // Cleared after the test above, so a second setter finds -1 and leaves linkP as it stands.
    inPiecesLinks = -1;
    known.reset();
}

void Subject::SetNodeP(std::vector<long double> p) {
    nodeP = std::move(p);
    Reopen();
}

void Subject::SetGroups(RiskGroups risks) {
    groups = std::move(risks);
    Reopen();
}

void Subject::SetTerminals(std::vector<char> marked) {
    terminals = std::move(marked);
    Reopen();
}
