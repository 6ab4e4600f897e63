/*
 * Asks the failure model for its count of connected spanning subgraphs and carries it as decimal
 * text to both reports. AskFor files the question in the request, Find stores the count in the
 * findings under Key, and TextFields and Json look there again. Where nothing was stored, both
 * writers add nothing.
 */
#include "ConnectedQuestion.h"

namespace {

constexpr std::string_view Key = "connected";

}  // namespace

std::string_view ConnectedQuestion::Name() const {
    return Key;
}

void ConnectedQuestion::Declare(CLI::App& app, Answers& values) const {
    app.add_flag("--count-connected", values.Make<bool>(Key),
                 "the exact number of connected spanning subgraphs (sets of working links that "
                 "keep the network connected), by the sweep");
}

bool ConnectedQuestion::Asked(const Answers& values) const {
    return FlagSet(values, Key);
}

void ConnectedQuestion::AskFor(const Answers&, const QuestionInput&, Request& request) const {
    request.Ask(*this, true);
}

// A stop stays a stop, while a sweep that is too large or out of time becomes an AnalysisError
// saying that the count depends on it.
void ConnectedQuestion::Find(QuestionContext& context, const Request&, Findings& found) const {
    try {
        found.answers.Set(Key, context.Model().ConnectedCount());
    } catch (const SweepStopped&) {
        throw AnalysisStopped();
    } catch (const SweepTooLarge& error) {
        throw AnalysisError(std::string(error.what()) + "; the count needs the sweep");
    } catch (const SweepOutOfTime& error) {
        throw AnalysisError(std::string(error.what()) + "; the count needs the sweep");
    }
}

void ConnectedQuestion::TextFields(const Findings& found, std::string& line) const {
    if (const auto* count = found.answers.Find<std::string>(Key)) line += "\tconnected=" + *count;
}

// The count stays a JSON string, since many readers hold numbers as doubles and would round one
// above 2^53.
void ConnectedQuestion::Json(const Findings& found, nlohmann::ordered_json& object) const {
    if (const auto* count = found.answers.Find<std::string>(Key)) object["connected"] = *count;
}
