/*
 * Turns one input of the command line into an InputResult. The file is read into a Subject (a
 * network with its terminals, node chances and risk groups, or a bare dual table), ToolRequest
 * turns the options into a Request, and an Analysis answers it. The reading steps also write notes
 * into the result, and ToolRequest depends on them, so reading must come first. Faults travel as
 * InputError, thrown by Bad, up to EvaluateInput, which turns them into a status and a message.
 * WriteDualOut works later, from the finished result.
 */
#include "Evaluate.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "BlockText.h"
#include "CappedFile.h"
#include "DualShape.h"
#include "Exception.h"
#include "FigureText.h"
#include "Limits.h"
#include "NetworkDual.h"
#include "NetworkText.h"
#include "NodeNames.h"
#include "Questions.h"
#include "Words.h"

namespace {

// A bad input: the message names the file and, where there is one, the line.
struct InputError {
    // The type has no base class, so the handlers for NetworkError, NameError and std::exception
    // let it pass, and Bad may be called inside their try blocks.
    std::string message;
};

[[noreturn]] void Bad(const std::string& file, int line, const std::string& what) {
    // A line of 0 or less means that no line is known: ("a.edges", 3, "x") gives "a.edges:3: x",
    // and with 0 it is "a.edges: x".
    throw InputError{file + (line > 0 ? ":" + std::to_string(line) : "") + ": " + what};
}

// The text of `file` ("-": `in`) up to `limit`; a network's `check` may refuse it on the way, once
// it plainly is none.
std::string ReadInput(const std::string& file, std::istream& in, std::size_t limit,
                      NetworkTextCheck* check = nullptr) {
    const ChunkCheck chunks = check ? check->Check() : ChunkCheck{};
    CappedRead read =
        file == "-" ? ReadCappedStream(in, limit, chunks) : ReadCappedFile(file, limit, chunks);
    // The cases that call Bad need no break, since Bad does not return.
    switch (read.fault) {
        case CappedRead::Fault::None: break;
        case CappedRead::Fault::CannotOpen: Bad(file, 0, "cannot be opened");
        case CappedRead::Fault::CannotRead: Bad(file, 0, "cannot be read: " + read.reason);
        case CappedRead::Fault::TooLarge:
            // The shift by 20 turns bytes into whole MiB: a limit of 8388608 is shown as 8.
            Bad(file, 0, "larger than " + std::to_string(limit >> 20) + " MiB");
        case CappedRead::Fault::Refused:
            // `check` is dereferenced here, so this fault must come only from reads that were
            // given one.
            Bad(file, check->Refusal()->Line(), check->Refusal()->what());
    }
    // The move is spelled out because a member of a local object is not moved by a plain return.
    return std::move(read.bytes);
}

std::string LinkText(const Network& network, const Link& link) {
    return ShownName(network.names[link.u]) + "-" + ShownName(network.names[link.v]) + " (" +
           LinkPlace(network, link.line) + ")";
}

// Why a table cannot be a dual, naming the cell.
std::string NotADual(const NonDualCell& cell) {
    const std::string at = "row " + std::to_string(cell.row) + ", column " +
                           std::to_string(cell.col) + " holds " + std::to_string(cell.value);
    // The order of the tests matters: a negative number on the diagonal is reported as a face
    // beside itself, and asymmetry is what remains once the first two are ruled out. Row 1, column
    // 2 holding 3 against row 2, column 1 holding 1 reaches the last message.
    if (cell.row == cell.col) return at + "; a face is no neighbour of itself";
    if (cell.value < 0) return at + "; a number of links cannot be negative";
    return at + " but row " + std::to_string(cell.col) + ", column " + std::to_string(cell.row) +
           " holds " + std::to_string(cell.mirror) + "; a dual is symmetric";
}

// The nodes on one link, those that look like a slip in a name apart from the rest.
void NameLeaves(const NetworkDual& outcome, InputResult& result) {
    const Network& network = outcome.network;
    // Counts the slips as well. The two counts are complete, while the lists stop at MaxNamed
    // entries, so a reader of the result can tell how many were left unnamed.
    result.leafCount = outcome.leaves.size();
    for (const NetworkDual::Leaf& leaf : outcome.leaves) {
        const std::string text = ShownName(network.names[static_cast<std::size_t>(leaf.node)]) +
                                 " (" + LinkPlace(network, leaf.line) + ")";
        if (leaf.like) {
            ++result.slipCount;
            if (result.slips.size() < MaxNamed)
                result.slips.push_back(
                    text + " beside " +
                    ShownName(network.names[static_cast<std::size_t>(*leaf.like)]));
        } else if (result.leaves.size() < MaxNamed) {
            result.leaves.push_back(text);
        }
    }
}

// "the network is in 2 pieces, apart already at every p (U = 1): a, b, c (3 nodes); d, e (2
// nodes)": the largest first, the first few names of each. `onlyNamed`: with terminals, which may
// lie in one piece, or nodes that fail too, U need not be 1: the pieces are only named.
std::string PiecesNote(const Network& network, bool onlyNamed) {
    // A union-find over the node indices: each node starts as its own root, and each link joins
    // the roots of its two ends. Links a-b, b-c and d-e over five nodes leave the roots c and e,
    // hence two pieces.
    std::vector<int> root(network.names.size());
    for (std::size_t v = 0; v < root.size(); ++v) root[v] = static_cast<int>(v);
    auto find = [&](int v) {
        // Each step also points the node at its grandparent, which shortens the chains for later
        // lookups.
        while (root[static_cast<std::size_t>(v)] != v)
            v = root[static_cast<std::size_t>(v)] = root[static_cast<std::size_t>(root[v])];
        return v;
    };
    for (const Link& link : network.links)
        root[static_cast<std::size_t>(find(link.u))] = find(link.v);
    // Nodes are added in index order, so the names shown for a piece are its first in the
    // network's own order. The map and the stable sort make the order of equally large pieces
    // repeatable.
    std::map<int, std::vector<int>> byRoot;
    for (std::size_t v = 0; v < root.size(); ++v)
        byRoot[find(static_cast<int>(v))].push_back(static_cast<int>(v));
    std::vector<std::vector<int>> pieces;
    for (auto& [r, nodes] : byRoot) pieces.push_back(std::move(nodes));
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const auto& a, const auto& b) { return a.size() > b.size(); });
    std::string text = "the network is in " + std::to_string(pieces.size()) + " pieces" +
                       (onlyNamed ? ": " : ", apart already at every p (U = 1): ");
    for (std::size_t k = 0; k < pieces.size() && k < MaxNamed; ++k) {
        if (k > 0) text += "; ";
        for (std::size_t j = 0; j < pieces[k].size() && j < 3; ++j)
            text += (j > 0 ? ", " : "") +
                    ShownName(network.names[static_cast<std::size_t>(pieces[k][j])]);
        // A piece of five nodes reads "a, b, c, … (5 nodes)": the count is of the whole piece, not
        // of the names shown.
        if (pieces[k].size() > 3) text += ", …";
        text += " (" + std::to_string(pieces[k].size()) +
                (pieces[k].size() == 1 ? " node)" : " nodes)");
    }
    if (pieces.size() > MaxNamed)
        text += " and " + std::to_string(pieces.size() - MaxNamed) + " more";
    return text;
}

// Each node's own p where nodes fail too (--node-p, --node-p-attr, --node-p-file), by node; empty
// where they do not. Says in `result` where they came from.
std::vector<long double> NodePOf(const Network& network, const CliOptions& options,
                                 std::istream& in, InputResult& result) {
    // The sources are tried in a fixed order and the first one given wins: one figure for all
    // nodes, then the attribute, then the file.
    if (options.nodeP > 0) {
        result.nodeP = "every node at " + FigureText(options.nodeP, 6, '.');
        return std::vector<long double>(network.names.size(), options.nodeP);
    }
    if (!options.nodePAttr.empty()) {
        result.nodeP = "the nodes' attribute " + ShownName(options.nodePAttr);
        // These figures were read along with the network, because ReadNetworkInput passes the same
        // attribute name to ReadAnyNetwork.
        return {network.nodeP.begin(), network.nodeP.end()};
    }
    if (options.nodePFile.empty()) return {};
    NetworkTextCheck check;
    const std::string text = ReadInput(options.nodePFile, in, MaxNetworkBytes, &check);
    std::size_t unlisted = 0;
    std::vector<long double> nodeP;
    try {
        nodeP = NodePOf(network, text, unlisted);
    } catch (const NameError& error) {
        // The fault is laid to the file of node chances, with its own line, not to the network
        // being read.
        Bad(options.nodePFile, error.line, error.what);
    }
    result.nodeP = options.nodePFile;
    if (unlisted > 0)
        result.warnings.push_back(options.nodePFile + ": " + std::to_string(unlisted) +
                                  (unlisted == 1 ? " node is not listed: it never fails"
                                                 : " nodes are not listed: they never fail"));
    return nodeP;
}

// The shared-risk groups of --groups FILE or --groups-attr NAME; none where neither is given.
// Says in `result` where they came from.
RiskGroups GroupsOf(const Network& network, const CliOptions& options, std::istream& in,
                    InputResult& result, const std::string& file) {
    // The attribute comes before the file: where both are given, the file is not read.
    if (!options.groupsAttr.empty()) {
        RiskGroups groups;
        try {
            groups = RiskGroupsOfAttribute(network, options.groupsAttr, options.groupP);
        } catch (const NameError& error) {
            Bad(file, 0, "--groups-attr: " + error.what);
        }
        result.groups = "the edges' attribute " + ShownName(options.groupsAttr) + " (" +
                        std::to_string(groups.size()) +
                        (groups.size() == 1 ? " group" : " groups") + " at " +
                        FigureText(options.groupP, 6, '.') + ")";
        return groups;
    }
    if (options.groupsFile.empty()) return {};
    NetworkTextCheck check;
    const std::string text = ReadInput(options.groupsFile, in, MaxNetworkBytes, &check);
    RiskGroups groups;
    try {
        groups = RiskGroupsOf(network, text);
    } catch (const NameError& error) {
        Bad(options.groupsFile, error.line, error.what);
    }
    // To ReadNetworkInput an empty list means that no groups were asked for, so a file that yields
    // none is refused here instead of being passed over in silence.
    if (groups.empty()) Bad(options.groupsFile, 0, "no group is given (\"group,p,u,v\" lines)");
    result.groups = options.groupsFile + " (" + std::to_string(groups.size()) +
                    (groups.size() == 1 ? " group)" : " groups)");
    return groups;
}

// Where the links' own p come from, as the report says it: "its third field", "1 - the
// availability in the edges' attribute avail", "1 - e^(-0.001 x km), km the great-circle
// distance between its ends".
std::string OwnPText(const CliOptions& options, bool graphFile) {
    // A graph file names its attributes, and with hours `linkP` holds two names, hence the plural.
    // Other networks carry the figures as fields after the two nodes.
    const std::string where =
        graphFile ? "the edges' attribute" + std::string(options.hours ? "s " : " ") + options.linkP
        : options.hours ? "its third and fourth fields"
                        : "its third field";
    switch (options.Figure()) {
        case LinkFigure::P: return where;
        case LinkFigure::Availability: return "1 - the availability in " + where;
        // With an MTBF of 8760 h and an MTTR of 12 h this is 12 / 8772, about 0.00137.
        case LinkFigure::Hours: return "MTTR / (MTBF + MTTR), the hours in " + where;
        // Lengths need the rate and perhaps the repair time as well, so this case leaves the
        // switch for the text built below.
        case LinkFigure::Km: break;
    }
    const std::string km =
        graphFile && options.linkP.empty() ? "the great-circle distance between its ends" : where;
    const std::string rate = ToolNumber(options.perKm.rate);
    // A repair time above zero changes the meaning of p from the chance of at least one cut to the
    // share of time a link is down, and the text has to say which one was used.
    if (options.perKm.repairHours > 0)
        return "the share of the time down at " + rate + " cuts a km a year, each mended in " +
               ToolNumber(options.perKm.repairHours) + " h, km " + km;
    return "1 - e^(-" + rate + " x km), km " + km;
}

// Reads a network; gives what the analysis takes, or nothing when the network has no cut at all.
std::optional<Subject> ReadNetworkInput(const std::string& file, std::istream& in,
                                        const CliOptions& options, InputResult& result) {
    Network read;
    NetworkTextCheck check;
    try {
        // before embedding
        read = ReadAnyNetwork(ReadInput(file, in, MaxNetworkBytes, &check),
                              NetworkAttributes{options.linkP, options.nodePAttr, false,
                                                options.Figure(), options.perKm});
    } catch (const NetworkError& error) {
        Bad(file, error.Line(), error.what());
    }
    // These two checks must stay ahead of NetworkToDual, which is given `read` by move.
    if (options.availability && read.linkP.empty())
        Bad(file, 0,
            "--availability: its links have no figures of their own: give each link's "
            "availability as a third field (\"u v 0.9995\") or name its edge attribute with "
            "--link-p");
    if (options.hours && read.linkP.empty())
        Bad(file, 0,
            "--mtbf-mttr: its links have no figures of their own: give each link's MTBF and "
            "MTTR in hours as a third and fourth field (\"u v 8760 12\") or name its two edge "
            "attributes with --link-p MTBF,MTTR");
    // Held by a shared pointer because the Subject made below takes it over; `network` is only a
    // reference into it.
    auto outcome = std::make_shared<const NetworkDual>(NetworkToDual(std::move(read)));
    const Network& network = outcome->network;
    for (const std::string& warning : network.warnings)
        result.warnings.push_back(file + ": " + warning);
    NameLeaves(*outcome, result);
    // Only two kinds end here: no links is a fault, and a single node is a valid input with
    // nothing to cut. The others go on to the analysis, leaving in the result what the report has
    // to say of them.
    switch (outcome->kind) {
        case NetworkDual::Kind::NoLinks: Bad(file, 0, "no links");
        case NetworkDual::Kind::SingleNode:
            result.status = InputResult::Status::NoCut;
            result.noCut = "no cut: a single node";
            // EvaluateInput takes the missing subject as the sign that the result is already
            // complete.
            return std::nullopt;
        case NetworkDual::Kind::NotPlanar:
            // The count is of all the links in the obstruction, while at most MaxNamed of them are
            // written out. Bridges are handled the same way.
            result.crossingCount = outcome->obstruction.size();
            for (std::size_t k = 0; k < std::min(outcome->obstruction.size(), MaxNamed); ++k)
                result.crossings.push_back(LinkText(network, outcome->obstruction[k]));
            break;
        case NetworkDual::Kind::Bridges:
            result.bridgeCount = outcome->bridges.size();
            for (std::size_t k = 0; k < std::min(outcome->bridges.size(), MaxNamed); ++k)
                result.bridges.push_back(LinkText(network, outcome->bridges[k]));
            break;
        case NetworkDual::Kind::InPieces:
            // With terminals, or nodes that fail too, U need not be 1: the pieces are only named.
            result.warnings.push_back(
                file + ": " +
                PiecesNote(network, !options.terminals.empty() || options.NodesFail()));
            break;
        case NetworkDual::Kind::Dual: break;
    }
    // Copied out now because OwnPText needs it after the outcome has been moved away.
    const bool graphFile = network.edgeNumbers;
    std::vector<char> terminals;
    try {
        if (!options.terminals.empty()) terminals = TerminalsOf(network, options.terminals);
    } catch (const NameError& error) {
        Bad(file, 0, "--terminals: " + error.what);
    }
    // `terminals` holds one flag for each node and is empty when the option is absent, so the loop
    // then adds nothing.
    for (std::size_t v = 0; v < terminals.size(); ++v)
        if (terminals[v]) result.terminals.push_back(ShownName(network.names[v]));
    std::vector<long double> nodeP = NodePOf(network, options, in, result);
    RiskGroups groups = GroupsOf(network, options, in, result, file);
    // What reads `network` stands above this line, since ownership of the outcome goes to the call
    // here. The settings below are made only where there is something to set.
    Subject subject = Subject::OfNetwork(std::move(outcome));
    if (!terminals.empty()) subject.SetTerminals(std::move(terminals));
    if (!nodeP.empty()) subject.SetNodeP(std::move(nodeP));
    if (!groups.empty()) subject.SetGroups(std::move(groups));
    if (!subject.linkP.empty()) {
        // A p given on the command line outranks the links' own figures. They are dropped and the
        // result notes it; otherwise ownP gets its text, and ToolRequest takes a text that is not
        // empty as the sign that own figures are in use.
        if (options.pGiven) {
            subject.linkP.clear();
            result.ownPSetAside = true;
        } else {
            result.ownP = OwnPText(options, graphFile);
            result.availability = options.Downtime();
        }
    }
    result.dual = subject.dual;
    return subject;
}

Subject ReadDualInput(const std::string& file, std::istream& in) {
    try {
        auto table =
            std::make_shared<const DualTable>(ReadDualMatrix(ReadInput(file, in, MaxBlockBytes)));
        // The formulas take any table, but only a dual's figures are cuts of a network.
        if (const auto cell = FirstNonDualCell(*table)) Bad(file, cell->row, NotADual(*cell));
        return Subject::OfTable(std::move(table));
    } catch (const NetworkError& error) {
        Bad(file, error.Line(), error.what());
    }
}

Request ToolRequest(const CliOptions& options, const InputResult& result, const Subject& subject,
                    std::istream& in) {
    // Relies on ReadNetworkInput having run, since that is where ownP is filled. For a dual table
    // it stays empty.
    const bool ownP = !result.ownP.empty();
    Request request;
    QuestionInput input;
    // Null for a dual table, so a question that needs nodes or links has to allow for that.
    input.network = subject.network ? &subject.network->network : nullptr;
    // The first p named stands for all of them here; the list must not be empty, as front() needs
    // an element.
    input.p = options.probabilities.front();
    // Questions read their own files through this, under the same size limit as a network and with
    // a fresh check for each file.
    input.read = [&](const std::string& file) {
        NetworkTextCheck check;
        return ReadInput(file, in, MaxNetworkBytes, &check);
    };
    // The try is inside the loop, but its handler throws on, so the first question with a fault
    // ends the input and later ones are not asked.
    for (const QuestionUnit* question : Questions()) try {
            if (question->Asked(options.questions))
                question->AskFor(options.questions, input, request);
        } catch (const QuestionInputError& error) {
            // A fault of the command line's is said of the input it was applied to.
            Bad(error.file.empty() ? result.file : error.file, error.line, error.what);
        }
    // What is found stands where these cannot be given: the reason follows it, not instead.
    request.investmentsOptional = true;
    request.ps = options.probabilities;
    if (ownP) request.ps.resize(1);  // one U: each link's own p, whatever p is named
    request.exact = options.exact;
    request.timeShares = options.Downtime();
    request.sample = options.sample;
    // The curve and the drawing are asked for only where a file is named. RunCli clears both names
    // after the first input, so later inputs do not pay for them.
    request.curve = !options.plot.empty();
    request.drawing = !options.draw.empty();
    return request;
}

}  // namespace

InputResult EvaluateInput(const Input& input, const CliOptions& options, std::istream& in,
                          const SampleListener& progress, const SweepListener& sweeping,
                          const OrderListener& ordering) {
    InputResult result;
    result.file = input.file;
    try {
        std::optional<Subject> subject = input.kind == Input::Kind::Network
                                             ? ReadNetworkInput(input.file, in, options, result)
                                             : ReadDualInput(input.file, in);
        if (!subject) return result;
        // Built before the subject is moved into the Analysis, because it looks at the subject's
        // network.
        const Request request = ToolRequest(options, result, *subject, in);
        Analysis analysis(std::move(*subject), options.policy);
        analysis.OnSweep(sweeping);
        analysis.OnOrder(ordering);
        try {
            // Only the Findings part is assigned, so the members that InputResult adds keep what
            // reading put there, such as the file name.
            static_cast<Findings&>(result) = analysis.Find(request, progress);
        } catch (const AnalysisError& error) {
            // Thrown from inside the inner handler, this reaches the InputError handler below and
            // ends as a bad input with the file's name in front.
            Bad(input.file, 0, error.what());
        }
        result.status = result.cutsFound ? InputResult::Status::Cuts : InputResult::Status::NoCut;
    } catch (const InputError& error) {
        // The result was made outside the try, so warnings gathered before the fault are still in
        // it, and RunCli writes the diagnostics before it looks at the status.
        result.status = InputResult::Status::Bad;
        result.error = error.message;
    } catch (const Exception& error) {  // a floating-point fault of the estimate
        result.status = InputResult::Status::Bad;
        result.error = input.file + ": " + error.Message();
    } catch (const std::exception& error) {  // the planarity library's failure, memory
        result.status = InputResult::Status::Bad;
        result.error = input.file + ": " + error.what();
    }
    return result;
}

std::optional<std::string> WriteDualOut(const InputResult& result, const std::string& file) {
    const std::string& input = result.file;
    // The reasons go from the most specific to the remaining one: no cut at all, then links that
    // cross, and otherwise pieces.
    if (!result.dual)
        return input + ": no dual to write (" +
               (result.status == InputResult::Status::NoCut ? result.noCut
                : result.crossingCount > 0                  ? "the network is not planar"
                                                            : "the network is in pieces") +
               ")";
    if (result.bridgeCount > 0)
        return input + ": " + std::to_string(result.bridgeCount) +
               " links are bridges; their dual loops cannot be written into a matrix";
    const DualTable& table = *result.dual;
    // Tested before the text is built, because the matrix grows with the square of the faces:
    // 1,000 faces are already 1,000,000 cells. The size in bytes is known only afterwards and has
    // its own test.
    if (table.Order() > MaxCsvFaces)
        return file + ": the dual has " + std::to_string(table.Order()) +
               " faces; the window opens duals of at most " + std::to_string(MaxCsvFaces);
    const std::string text = JoinCsv(DualMatrixRows(table));
    if (text.size() > MaxBlockBytes)
        return file + ": the dual's CSV would take " + std::to_string(text.size() >> 20) +
               " MiB; the window opens files of at most " + std::to_string(MaxBlockBytes >> 20) +
               " MiB";
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    // Tested after close, so that a failure while the last bytes are flushed is reported too.
    if (!out) return file + ": cannot be written";
    return std::nullopt;
}
