/*
 * Asks the analysis for the N_k and words what it left in found.N; the counting itself is not done
 * here. AskFor both files the question and sets request.polynomial, and the two writers read
 * found.N, where the index is k.
 */
#include "PolynomialQuestion.h"

namespace {

constexpr std::string_view Key = "polynomial";

}  // namespace

std::string_view PolynomialQuestion::Name() const {
    return Key;
}

void PolynomialQuestion::Declare(CLI::App& app, Answers& values) const {
    app.add_flag("--polynomial", values.Make<bool>(Key),
                 "with --exact: N_k, the number of k-link sets that disconnect, k = 0..m");
}

bool PolynomialQuestion::Asked(const Answers& values) const {
    return FlagSet(values, Key);
}

void PolynomialQuestion::AskFor(const Answers&, const QuestionInput&, Request& request) const {
    request.Ask(*this, true);
    request.polynomial = true;
}

void PolynomialQuestion::TextLines(const Findings& found, const std::string& head,
                                   std::string& text) const {
    for (std::size_t k = 0; k < found.N.size(); ++k)
        text += head + "N_" + std::to_string(k) + "=" + found.N[k];
}

void PolynomialQuestion::Json(const Findings& found, nlohmann::ordered_json& object) const {
    // Also guards the subtraction below, which would wrap around on an empty N. The triangle's
    // four entries give links = 3.
    if (found.N.empty()) return;
    // The link count, where the ranked links do not take the key.
    if (!found.links || found.links->ranked.empty()) object["links"] = found.N.size() - 1;
    object["N"] = found.N;
}
