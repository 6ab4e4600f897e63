#include "Evaluate.h"

#include <algorithm>
#include <fstream>

#include "BlockText.h"
#include "CappedFile.h"
#include "CycleConstant.h"
#include "DisconnectionEstimate.h"
#include "DualShape.h"
#include "Exception.h"
#include "FrontierSweep.h"
#include "Limits.h"
#include "NetworkDual.h"

namespace {

// A bad input: the message names the file and, where there is one, the line.
struct InputError {
    std::string message;
};

[[noreturn]] void Bad(const std::string& file, int line, const std::string& what) {
    throw InputError{file + (line > 0 ? ":" + std::to_string(line) : "") + ": " + what};
}

std::string ReadInput(const std::string& file, std::istream& in, std::size_t limit) {
    CappedRead read = file == "-" ? ReadCappedStream(in, limit) : ReadCappedFile(file, limit);
    switch (read.fault) {
        case CappedRead::Fault::None: break;
        case CappedRead::Fault::CannotOpen: Bad(file, 0, "cannot be opened");
        case CappedRead::Fault::CannotRead: Bad(file, 0, "cannot be read: " + read.reason);
        case CappedRead::Fault::TooLarge:
            Bad(file, 0, "larger than " + std::to_string(limit >> 20) + " MiB");
    }
    return std::move(read.bytes);
}

std::string LinkText(const Network& network, const Link& link) {
    return std::string(network.names[link.u]) + "-" + std::string(network.names[link.v]) +
           " (line " + std::to_string(link.line) + ")";
}

// D and C from the dual's cycles, or NoCut when it has none of length 2 to 5; `why` is what
// usually causes that.
void CountCycles(const DualTable& table, InputResult& result, const std::string& why = "") {
    if (const auto constants = CycleConstant(table)) {
        result.D = constants->D;
        result.C = constants->C;
    } else {
        result.status = InputResult::Status::NoCut;
        result.noCut = "no cut of 5 links or fewer" + why;
    }
}

// Why a table cannot be a dual, naming the cell.
std::string NotADual(const NonDualCell& cell) {
    const std::string at = "row " + std::to_string(cell.row) + ", column " +
                           std::to_string(cell.col) + " holds " + std::to_string(cell.value);
    if (cell.row == cell.col) return at + "; a face is no neighbour of itself";
    if (cell.value < 0) return at + "; a number of links cannot be negative";
    return at + " but row " + std::to_string(cell.col) + ", column " + std::to_string(cell.row) +
           " holds " + std::to_string(cell.mirror) + "; a dual is symmetric";
}

struct Counts {
    std::optional<Drawing> drawing;   // with --draw
    std::optional<double> c2;         // the next term's coefficient
    std::optional<SweepGraph> sweep;  // with --exact: what the sweep runs over
    std::int64_t inPiecesLinks = -1;  // a network in pieces: U = 1, every set disconnects
};

Counts ReadNetworkInput(const std::string& file, std::istream& in, const CliOptions& options,
                        InputResult& result) {
    Network read;
    try {
        read = ReadNetwork(ReadInput(file, in, MaxNetworkBytes));  // the text goes before embedding
    } catch (const NetworkError& error) {
        Bad(file, error.Line(), error.what());
    }
    const NetworkDual outcome = NetworkToDual(std::move(read));
    const Network& network = outcome.network;
    for (const std::string& warning : network.warnings)
        result.warnings.push_back(file + ": " + warning);
    result.leafCount = outcome.leaves.size();
    for (std::size_t k = 0; k < std::min(outcome.leaves.size(), MaxNamed); ++k)
        result.leaves.push_back(std::string(network.names[outcome.leaves[k].node]) + " (line " +
                                std::to_string(outcome.leaves[k].line) + ")");
    Counts counts;
    switch (outcome.kind) {
        case NetworkDual::Kind::NoLinks: Bad(file, 0, "no links");
        case NetworkDual::Kind::SingleNode:
            result.status = InputResult::Status::NoCut;
            result.noCut = "no cut: a single node";
            return counts;
        case NetworkDual::Kind::InPieces:
            result.D = 0, result.C = 1;  // already disconnected: P = 1
            counts.inPiecesLinks = static_cast<std::int64_t>(network.links.size());
            if (!options.draw.empty()) counts.drawing = DrawNetwork(outcome, 0);
            return counts;
        case NetworkDual::Kind::NotPlanar: {
            std::string links;
            for (const Link& link : outcome.obstruction)
                links += (links.empty() ? "" : ", ") + LinkText(network, link);
            Bad(file, 0, "not planar; these links form a subdivided K5 or K3,3: " + links);
        }
        case NetworkDual::Kind::Bridges:
            result.D = 1, result.C = static_cast<double>(outcome.bridges.size());
            result.bridgeCount = outcome.bridges.size();
            for (std::size_t k = 0; k < std::min(outcome.bridges.size(), MaxNamed); ++k)
                result.bridges.push_back(LinkText(network, outcome.bridges[k]));
            break;
        case NetworkDual::Kind::Dual: CountCycles(*outcome.dual, result); break;
    }
    if (result.status == InputResult::Status::Cuts)
        counts.c2 = SecondCoefficient(*outcome.dual, result.D, result.C);
    if ((options.cuts || options.links) && result.status == InputResult::Status::Cuts)
        result.links = NetworkLinks(outcome, result.D, options.cuts, options.links,
                                    options.probabilities.front());
    if (options.exact || options.sample || !options.plot.empty())
        counts.sweep = DualGraph(*outcome.dual, static_cast<std::int64_t>(outcome.bridges.size()));
    if (!options.draw.empty()) counts.drawing = DrawNetwork(outcome, result.D);
    result.dual = std::move(outcome.dual);
    return counts;
}

Counts ReadDualInput(const std::string& file, std::istream& in, const CliOptions& options,
                     InputResult& result) {
    try {
        const DualTable table = ReadDualMatrix(ReadInput(file, in, MaxBlockBytes));
        // The formulas take any table, but only a dual's figures are cuts of a network.
        if (const auto cell = FirstNonDualCell(table)) Bad(file, cell->row, NotADual(*cell));
        CountCycles(table, result,
                    ": the dual has no cycle of length 2 to 5; a forgotten outer face is the "
                    "usual cause");
        Counts counts;
        if (result.status == InputResult::Status::Cuts)
            counts.c2 = SecondCoefficient(table, result.D, result.C);
        if ((options.cuts || options.links) && result.status == InputResult::Status::Cuts)
            result.links = DualLinks(table, result.D, options.cuts, options.links,
                                     options.probabilities.front());
        if (options.exact || options.sample || !options.plot.empty())
            counts.sweep = DualGraph(table);
        if (!options.draw.empty()) counts.drawing = DrawDual(table, result.D);
        return counts;
    } catch (const NetworkError& error) {
        Bad(file, error.Line(), error.what());
    }
}

// --exact: U at every p by the sweep, and with --polynomial every N_k. Where the dual has no
// cycle of length 2 to 5 the polynomial's first non-zero count gives D and C all the same.
std::vector<long double> ExactFigures(const std::string& file, const Counts& counts,
                                      const CliOptions& options, InputResult& result) {
    try {
        if (counts.inPiecesLinks >= 0) {
            result.width = 0;
            if (options.polynomial) result.N = EverySet(counts.inPiecesLinks);
            return std::vector<long double>(options.probabilities.size(), 1.0L);
        }
        if (!counts.sweep || counts.sweep->Links() == 0) return {};
        const SweepPlan plan = PlanSweep(*counts.sweep);
        result.width = plan.width;
        const bool findCuts = result.status == InputResult::Status::NoCut;
        if (options.polynomial || findCuts)
            result.N = SweepPolynomial(*counts.sweep, plan, options.maxMemory);
        if (findCuts) {
            const auto first = std::find_if(result.N.begin(), result.N.end(),
                                            [](const std::string& n) { return n != "0"; });
            if (first != result.N.end()) {
                result.status = InputResult::Status::Cuts;
                result.D = static_cast<int>(first - result.N.begin());
                result.C = std::stod(*first);
            }
            if (!options.polynomial) result.N.clear();
        }
        return SweepUnreliability(*counts.sweep, plan, options.probabilities, options.maxMemory);
    } catch (const SweepTooLarge& error) {
        if (options.sample) {  // sampled instead, saying why
            result.width = -1, result.N.clear();
            result.exactNote = error.what();
            return {};
        }
        Bad(file, 0,
            std::string(error.what()) +
                (error.OverBudget() ? "; no exact U for it (try a larger --max-memory)" : ""));
    }
}

// --sample: U at every p sampled, for what the sweep did not give. Where the dual has no cycle of
// length 2 to 5, the listed short cuts give D and C all the same.
std::vector<SampledU> SampledFigures(const std::string& file, const Counts& counts,
                                     const CliOptions& options, const SampleListener& progress,
                                     InputResult& result) {
    std::vector<SampledU> sampled;
    if (counts.inPiecesLinks >= 0) {  // falls apart for certain
        SampledU certain;
        certain.U = certain.low = certain.high = 1;
        certain.stop = SampledU::Stop::Exact;
        certain.estimator = SampledU::Estimator::None;
        return std::vector<SampledU>(options.probabilities.size(), certain);
    }
    if (!counts.sweep) return sampled;
    try {
        const SampleModel model(*counts.sweep);
        if (result.status == InputResult::Status::NoCut && model.Cuts().Shortest() > 0) {
            result.status = InputResult::Status::Cuts;
            result.D = model.Cuts().Shortest();
            result.C = static_cast<double>(model.Cuts().CountOfSize(result.D));
        }
        for (const long double p : options.probabilities) {
            SampleOptions sampling;
            sampling.relError = options.relError;
            sampling.timeLimit = options.timeLimit;
            sampling.seed = options.seed;
            sampling.threads = options.threads;
            if (progress) sampling.progress = [&](const SampleProgress& now) { progress(p, now); };
            sampled.push_back(SampleUnreliability(model, p, sampling));
        }
    } catch (const SampleTooLarge& error) {
        Bad(file, 0, error.what());
    }
    return sampled;
}

}  // namespace

InputResult EvaluateInput(const Input& input, const CliOptions& options, std::istream& in,
                          const SampleListener& progress) {
    InputResult result;
    result.file = input.file;
    try {
        const Counts counts = input.kind == Input::Kind::Network
                                  ? ReadNetworkInput(input.file, in, options, result)
                                  : ReadDualInput(input.file, in, options, result);
        std::vector<long double> u;
        if (options.exact) u = ExactFigures(input.file, counts, options, result);
        std::vector<SampledU> sampled;
        if (options.sample && u.empty())
            sampled = SampledFigures(input.file, counts, options, progress, result);
        if (result.status != InputResult::Status::Cuts) return result;
        for (std::size_t k = 0; k < options.probabilities.size(); ++k) {
            const long double p = options.probabilities[k];
            Estimate estimate{p, DisconnectionEstimate(result.C, result.D, p), {}, {}, {}};
            if (counts.c2) estimate.second = NextOrderEstimate(estimate.P, result.C, *counts.c2, p);
            if (!u.empty()) estimate.U = u[k];
            if (!sampled.empty()) estimate.sampled = sampled[k];
            result.estimates.push_back(estimate);
        }
        if (!options.plot.empty() && counts.sweep) {
            CurveOptions curve;
            curve.sweepBudget = options.maxMemory;
            curve.seed = options.seed;
            curve.threads = options.threads;
            result.curve = CurveOfU(*counts.sweep, result.D, result.C, counts.c2,
                                    options.probabilities.front(), curve);
        }
        if (!options.draw.empty()) {
            result.drawing = counts.drawing;
            if (!result.drawing) result.noDrawing = "no drawing: the graph is not planar";
        }
    } catch (const InputError& error) {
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
    if (!result.dual)
        return input + ": no dual to write (" +
               (result.status == InputResult::Status::NoCut ? result.noCut
                                                            : "the network is in pieces") +
               ")";
    if (result.bridgeCount > 0)
        return input + ": " + std::to_string(result.bridgeCount) +
               " links are bridges; their dual loops cannot be written into a matrix";
    const DualTable& table = *result.dual;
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
    if (!out) return file + ": cannot be written";
    return std::nullopt;
}
