#include "Cli.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <tuple>

#include "BlockText.h"
#include "CycleConstant.h"
#include "DisconnectionEstimate.h"
#include "DualTable.h"
#include "ExactUnreliability.h"
#include "Exception.h"
#include "MatrixStore.h"
#include "Network.h"
#include "NumberText.h"
#include "PlanarDual.h"
#include "SecondOrder.h"

namespace {

struct Input {
    enum class Kind { Network, Dual } kind;
    std::string file;
};

// A bad input: the message names the file and, where there is one, the line.
struct InputError {
    std::string message;
};

[[noreturn]] void Bad(const std::string& file, int line, const std::string& what) {
    throw InputError{file + (line > 0 ? ":" + std::to_string(line) : "") + ": " + what};
}

std::string ReadAll(const std::string& file, std::istream& in, std::size_t limit) {
    std::ifstream opened;
    std::istream* source = &in;
    if (file != "-") {
        opened.open(file, std::ios::binary);
        if (!opened) Bad(file, 0, "cannot be opened");
        source = &opened;
    }
    std::string text;
    char buffer[1 << 16];
    while (source->read(buffer, sizeof buffer) || source->gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(source->gcount()));
        if (text.size() > limit)
            Bad(file, 0, "larger than " + std::to_string(limit >> 20) + " MiB");
    }
    if (source->bad()) Bad(file, 0, "cannot be read");
    return text;
}

// The outcome for one input: D and C, or a note why there is none.
struct Cuts {
    int d = 0;
    double c = 0;
    std::string note;  // set when there is no D and C
    std::optional<DualTable> dual;
    std::optional<double> c2;                        // the next term's coefficient
    std::optional<std::vector<std::int64_t>> exact;  // N_k, with --exact
};

// The dual of a real network: symmetric, non-negative, zero on the diagonal. A matrix typed or
// given otherwise has constants by the formulas, but no network for a next term.
bool IsNetworkDual(const DualTable& table) {
    // Every cell (i, j, w) must have its mirror (j, i, w): the two lists sorted are the same.
    std::vector<std::tuple<int, int, std::int32_t>> cells, mirrored;
    for (int i = 1; i <= table.Order(); ++i)
        for (std::size_t cell = table.RowBegin(i); cell < table.RowEnd(i); ++cell) {
            if (table.Value(cell) < 0 || table.Col(cell) == i) return false;
            cells.emplace_back(i, table.Col(cell), table.Value(cell));
            mirrored.emplace_back(table.Col(cell), i, table.Value(cell));
        }
    std::sort(mirrored.begin(), mirrored.end());  // cells are in row order already
    return cells == mirrored;
}

Cuts FromDualTable(const DualTable& table) {
    Cuts cuts;
    if (const auto constants = CycleConstant(table)) {
        cuts.d = constants->D;
        cuts.c = constants->C;
    } else {
        cuts.note = "no cut of 5 links or fewer";
    }
    return cuts;
}

Cuts NetworkCuts(const std::string& file, std::istream& in, std::ostream& err, bool exact) {
    const std::string text = ReadAll(file, in, MaxNetworkBytes);
    Network network;
    try {
        network = ReadNetwork(text);
    } catch (const NetworkError& error) {
        Bad(file, error.Line(), error.what());
    }
    if (network.names.empty()) Bad(file, 0, "no links");
    for (const std::string& warning : network.warnings) err << file << ": " << warning << '\n';
    PlanarDual dual = BuildPlanarDual(network);
    Cuts cuts;
    switch (dual.kind) {
        case PlanarDual::Kind::SingleNode: cuts.note = "no cut: a single node"; return cuts;
        case PlanarDual::Kind::InPieces:
            cuts.d = 0, cuts.c = 1;                                // already disconnected: P = 1
            if (exact) cuts.exact = std::vector<std::int64_t>{1};  // U = 1 for every p
            return cuts;
        case PlanarDual::Kind::NotPlanar: {
            std::string links;
            std::sort(dual.obstruction.begin(), dual.obstruction.end(),
                      [](const Link& a, const Link& b) { return a.line < b.line; });
            for (const Link& link : dual.obstruction)
                links += (links.empty() ? "" : ", ") + network.names[link.u] + "-" +
                         network.names[link.v] + " (line " + std::to_string(link.line) + ")";
            Bad(file, 0, "not planar; these links form a subdivided K5 or K3,3: " + links);
        }
        case PlanarDual::Kind::Dual: break;
    }
    if (dual.bridges > 0) {
        cuts.d = 1, cuts.c = dual.bridges;
    } else {
        cuts = FromDualTable(*dual.table);
    }
    if (cuts.note.empty()) cuts.c2 = SecondCoefficient(*dual.table, cuts.d, cuts.c);
    if (exact) {
        if (network.links.size() > static_cast<std::size_t>(MaxExactLinks))
            err << file << ": --exact takes networks of at most " << MaxExactLinks << " links, not "
                << network.links.size() << '\n';
        else
            cuts.exact = DisconnectingSets(network);
    }
    cuts.dual = std::move(dual.table);
    return cuts;
}

Cuts MatrixCuts(const std::string& file, std::istream& in) {
    const std::string text = ReadAll(file, in, MaxBlockBytes);
    try {
        const DualTable table = ReadDualMatrix(text);
        Cuts cuts = FromDualTable(table);
        if (cuts.note.empty() && IsNetworkDual(table))
            cuts.c2 = SecondCoefficient(table, cuts.d, cuts.c);
        return cuts;
    } catch (const NetworkError& error) {
        Bad(file, error.Line(), error.what());
    }
}

// Counts print as integers while they are exactly whole numbers a JSON reader keeps exact.
bool Whole(double value) {
    return value < 9.0e15 && value > -9.0e15 &&
           value == static_cast<double>(static_cast<long long>(value));
}

// A relative error as a signed percentage with one decimal: "+8.7%".
std::string Percent(long double fraction) {
    char text[32];
    std::snprintf(text, sizeof text, "%+.1Lf%%", fraction * 100);
    return text;
}

std::string Number(long double value) {
    return FloatToStr(value);
}

void WriteDualCsv(const DualTable& table, const std::string& file) {
    if (table.Order() > MaxGridOrder)
        throw InputError{file + ": the dual has " + std::to_string(table.Order()) +
                         " faces; the window takes at most " + std::to_string(MaxGridOrder)};
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << JoinCsv(DualMatrixRows(table));
    if (!out) throw InputError{file + ": cannot be written"};
}

}  // namespace

int RunCli(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
           std::ostream& err) {
    CLI::App app{
        "Minimal cuts of a planar network and the estimate P = C * p^D of the "
        "probability that it falls apart when each link fails with probability p.",
        "planar-reliability-cli"};
    bool json = false, exact = false;
    std::vector<std::string> probabilityTexts;
    std::vector<Input> inputs;
    std::string dualOut;
    app.add_flag("--json", json, "one JSON object per input per line");
    app.add_flag("--exact", exact,
                 "also the exact probability U(p), for networks of up to 25 links");
    app.add_option("-p", probabilityTexts, "link failure probability, 0 < p <= 1 (default 0.1)")
        ->expected(1)
        ->take_all();
    std::vector<std::string> networkFiles, dualFiles;
    CLI::Option* networkOption =
        app.add_option("--network", networkFiles, "a network: one link \"u v\" per line")
            ->type_name("FILE")
            ->expected(1)
            ->take_all();
    CLI::Option* dualOption =
        app.add_option("--dual", dualFiles, "a dual adjacency matrix, as the window opens it")
            ->type_name("FILE")
            ->expected(1)
            ->take_all();
    app.add_option("--dual-out", dualOut, "write the network's dual as CSV for the window")
        ->type_name("FILE");

    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& error) {
        const int status = app.exit(error, out, err);
        return status == 0 ? 0 : 2;
    }
    // The inputs in the order they were given, --network and --dual mixed.
    std::size_t nextNetwork = 0, nextDual = 0;
    for (const CLI::Option* option : app.parse_order()) {
        if (option == networkOption && nextNetwork < networkFiles.size())
            inputs.push_back({Input::Kind::Network, networkFiles[nextNetwork++]});
        if (option == dualOption && nextDual < dualFiles.size())
            inputs.push_back({Input::Kind::Dual, dualFiles[nextDual++]});
    }
    auto usage = [&](const std::string& what) {
        err << "planar-reliability-cli: " << what << "\n"
            << "Run with --help for usage.\n";
        return 2;
    };
    if (inputs.empty()) return usage("give at least one --network FILE or --dual FILE");
    if (!dualOut.empty() && (inputs.size() != 1 || inputs[0].kind != Input::Kind::Network))
        return usage("--dual-out takes exactly one --network input");

    SetDecimalSeparator(".");
    std::vector<long double> probabilities;
    for (const std::string& text : probabilityTexts) {
        long double p = 0;
        try {
            p = StrToFloat(text);
        } catch (const EConvertError& error) {
            return usage("-p: " + error.Message());
        }
        if (!(p > 0 && p <= 1)) return usage("-p: " + text + " is not between 0 and 1");
        probabilities.push_back(p);
    }
    if (probabilities.empty()) probabilities.push_back(0.1L);

    int status = 0;
    for (const Input& input : inputs) {
        try {
            Cuts cuts = input.kind == Input::Kind::Network ? NetworkCuts(input.file, in, err, exact)
                                                           : MatrixCuts(input.file, in);
            if (!dualOut.empty()) {
                if (!cuts.dual)
                    throw InputError{input.file + ": no dual to write (" +
                                     (cuts.note.empty() ? "the network is in pieces" : cuts.note) +
                                     ")"};
                if (cuts.d == 1 && cuts.note.empty())
                    throw InputError{input.file + ": " +
                                     std::to_string(static_cast<long long>(cuts.c)) +
                                     " links are bridges; their dual loops cannot be written "
                                     "into a matrix"};
                WriteDualCsv(*cuts.dual, dualOut);
            }
            nlohmann::ordered_json estimates = nlohmann::ordered_json::array();
            std::string line = input.file;
            if (cuts.note.empty()) {
                line += "\tD=" + std::to_string(cuts.d) + "\tC=" + Number(cuts.c);
                for (const long double p : probabilities) {
                    const double estimate = DisconnectionEstimate(cuts.c, cuts.d, p);
                    line += "\tP(" + Number(p) + ")=" + Number(estimate);
                    nlohmann::ordered_json entry = {{"p", static_cast<double>(p)}, {"P", estimate}};
                    if (cuts.c2) {
                        // P2 = C p^D + c2 p^(D+1) = P (1 + c2 p / C); P's error against it.
                        const long double p2 = estimate + *cuts.c2 * p * (estimate / cuts.c);
                        const long double error = p2 != 0 ? (estimate - p2) / p2 : 0;
                        line += "\tP2(" + Number(p) + ")=" + Number(p2) + "\terrP(" + Number(p) +
                                ")=" + Percent(error);
                        entry["P2"] = static_cast<double>(p2);
                        entry["errorP"] = static_cast<double>(error);
                        if (std::fabs(error) > 0.10L)
                            err << input.file << ": at p = " << Number(p) << " the estimate P is "
                                << Percent(error)
                                << " off the next-order estimate P2 = " << Number(p2)
                                << "; P is only a first approximation there\n";
                    }
                    if (cuts.exact) {
                        const long double u = ExactUnreliability(*cuts.exact, p);
                        line += "\tU(" + Number(p) + ")=" + Number(u);
                        entry["U"] = static_cast<double>(u);
                    }
                    estimates.push_back(entry);
                }
            } else {
                line += "\t" + cuts.note;
            }
            if (json) {
                nlohmann::ordered_json object = {{"input", input.file}};
                object["D"] =
                    cuts.note.empty() ? nlohmann::ordered_json(cuts.d) : nlohmann::ordered_json();
                object["C"] = !cuts.note.empty() ? nlohmann::ordered_json()
                              : Whole(cuts.c)
                                  ? nlohmann::ordered_json(static_cast<long long>(cuts.c))
                                  : nlohmann::ordered_json(cuts.c);
                object["estimates"] = estimates;
                if (!cuts.note.empty()) object["note"] = cuts.note;
                out << object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
                    << '\n';
            } else {
                out << line << '\n';
            }
        } catch (const InputError& error) {
            err << "planar-reliability-cli: " << error.message << '\n';
            status = 1;
        } catch (const Exception& error) {  // a floating-point fault of the estimate
            err << "planar-reliability-cli: " << input.file << ": " << error.Message() << '\n';
            status = 1;
        }
    }
    return status;
}
