/*
 * Takes the tool from its arguments to its exit status. Parsing either settles the run at once or
 * gives the inputs, and each of these goes through EvaluateInput. Its diagnostics go to `err`, its
 * report to `out`, and the files asked for (pictures, the pairs' matrix, the dual) are written
 * after the report. A fault in one input turns the status to 1 and the loop goes on with the next.
 */
#include "Cli.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <ostream>
#include <variant>

#include "AllPairsQuestion.h"
#include "BlockText.h"
#include "Evaluate.h"
#include "Options.h"
#include "PictureOutput.h"
#include "Progress.h"
#include "Report.h"
#include "Words.h"

namespace {

// --plot and --draw, or why each could not be made.
std::vector<std::string> WritePictures(const InputResult& result, const CliOptions& options) {
    // The two pictures are tried independently, so a fault in the plot does not keep the drawing
    // from being written, and both faults can be returned together.
    std::vector<std::string> faults;
    if (!options.plot.empty()) {
        if (!result.curve)
            faults.push_back(
                options.plot + ": no curve for " + result.file + " (" +
                (result.status == InputResult::Status::NoCut ? result.noCut : result.noCurve) +
                ")");
        else if (const auto fault = WritePlot(*result.curve, options.plot))
            faults.push_back(*fault);
    }
    if (!options.draw.empty()) {
        if (!result.drawing)
            faults.push_back(options.draw + ": " +
                             (result.noDrawing.empty() ? "no drawing" : result.noDrawing));
        else if (const auto fault = WriteDrawing(*result.drawing, options.draw, options.drawSize))
            faults.push_back(*fault);
    }
    return faults;
}

// --all-pairs FILE.csv: the matrix of the pairs' chances of being parted, a header row and a row
// a node, written whole or not at all.
std::optional<std::string> WriteAllPairs(const InputResult& result, const CliOptions& options) {
    const std::string file = AllPairsQuestion::File(options.questions);
    if (file.empty()) return std::nullopt;
    const AllPairs* pairs = AllPairsQuestion::Of(result);
    if (!pairs) return file + ": no matrix for " + result.file;
    const std::size_t n = pairs->names.size();
    // One row and one column more than there are nodes, for the names. With nodes a and b the
    // first row is an empty corner, a, b, and the second starts with a.
    BlockRows rows(n + 1, std::vector<std::string>(n + 1));
    for (std::size_t v = 0; v < n; ++v) rows[0][v + 1] = rows[v + 1][0] = pairs->names[v];
    // The matrix is symmetric: each pair's figure written once, copied to its mirror.
    for (std::size_t u = 0; u < n; ++u) {
        rows[u + 1][u + 1] = ToolNumber(pairs->U[u][u]);
        for (std::size_t v = u + 1; v < n; ++v)
            rows[v + 1][u + 1] = rows[u + 1][v + 1] = ToolNumber(pairs->U[u][v]);
    }
    const std::string text = JoinCsv(rows);
    // The text goes to a neighbouring name first and takes the real one only by the rename, so a
    // failed write leaves an earlier FILE.csv as it was.
    const std::string temporary = file + ".part";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    // A stream keeps its failure state, so this one test after close covers opening, writing and
    // flushing.
    if (!out || std::rename(temporary.c_str(), file.c_str()) != 0) {
        std::remove(temporary.c_str());
        return file + ": cannot be written";
    }
    return std::nullopt;
}

}  // namespace

int RunCli(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
           std::ostream& err) {
    const auto parsed = ParseOptions(arguments, out, err);
    // An int means that parsing has already settled the run, and it is the exit status.
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    const CliOptions& options = std::get<CliOptions>(parsed);

    // Long work says how far it is, where the tool's own standard error goes.
    const bool real = &err == &std::cerr;
    // A caller that passes another stream as `err` gets no progress: the listeners are then handed
    // on as null.
    Progress progress(err, real && isatty(STDERR_FILENO));
    const SampleListener sampling = [&](long double p, const SampleProgress& now) {
        progress.Sample(p, now);
    };
    const SweepListener sweeping = [&](std::size_t step, std::size_t steps) {
        progress.Sweep(step, steps);
    };
    const OrderListener ordering = [&](double share) { progress.Order(share); };
    int status = 0;
    CliOptions later = options;  // the pictures and the pairs' matrix are the first input's
    later.plot.clear(), later.draw.clear();
    later.questions.Set("all-pairs", std::string());
    for (const Input& input : options.inputs) {
        // Compared by address, not by file name, so an input named twice gets its pictures once.
        // If the first input is bad, no later one takes over its pictures or matrix.
        const CliOptions& these = &input == &options.inputs.front() ? options : later;
        progress.Start();
        InputResult result = EvaluateInput(input, these, in, real ? sampling : nullptr,
                                           real ? sweeping : nullptr, real ? ordering : nullptr);
        progress.Clear();
        err << Diagnostics(result);
        if (result.status == InputResult::Status::Bad) {
            err << "planar-reliability-cli: " << result.error << '\n';
            if (options.json) out << JsonReport(result) << '\n';  // a batch keeps its count
            status = 1;
            continue;
        }
        out << (options.json ? JsonReport(result) : TextReport(result)) << '\n';
        if (!result.noInvestments.empty())
            err << "planar-reliability-cli: " << result.file << ": " << result.noInvestments
                << '\n',
                status = 1;
        // The comma joins the assignment to the output in one statement, so both belong to the
        // loop or the condition before them, here and in the braceless statements around.
        for (const std::string& why : result.unanswered)
            err << "planar-reliability-cli: " << result.file << ": " << why << '\n', status = 1;
        // A count that gave way is no answer: said where errors go, and not a success.
        if (result.status == InputResult::Status::NoCut && result.cutsRefused)
            err << "planar-reliability-cli: " << result.file << ": " << result.noCut << '\n',
                status = 1;
        for (const auto& fault : WritePictures(result, these))
            err << "planar-reliability-cli: " << fault << '\n', status = 1;
        if (const auto fault = WriteAllPairs(result, these))
            err << "planar-reliability-cli: " << *fault << '\n', status = 1;
        if (options.dualOut.empty()) continue;
        if (const auto fault = WriteDualOut(result, options.dualOut)) {
            err << "planar-reliability-cli: " << *fault << '\n';
            status = 1;
        }
    }
    return status;
}
