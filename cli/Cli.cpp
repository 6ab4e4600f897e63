#include "Cli.h"

#include <ostream>
#include <variant>

#include "Evaluate.h"
#include "Options.h"
#include "Report.h"

int RunCli(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
           std::ostream& err) {
    const auto parsed = ParseOptions(arguments, out, err);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    const CliOptions& options = std::get<CliOptions>(parsed);

    int status = 0;
    for (const Input& input : options.inputs) {
        InputResult result = EvaluateInput(input, options, in);
        err << Diagnostics(result);
        if (result.status == InputResult::Status::Bad) {
            err << "planar-reliability-cli: " << result.error << '\n';
            status = 1;
            continue;
        }
        out << (options.json ? JsonReport(result) : TextReport(result)) << '\n';
        if (options.dualOut.empty()) continue;
        if (const auto fault = WriteDualOut(result, options.dualOut)) {
            err << "planar-reliability-cli: " << *fault << '\n';
            status = 1;
        }
    }
    return status;
}
