/*
 * Prepares, once per Findings, what the questions that weigh elements have in common: the given p,
 * the diagram or the reason it is missing, and whether to go on. The first caller of Of does the
 * work and later ones get the same object, so GiveUp by one of them makes Go() false for those
 * after it.
 */
#include "Investments.h"

#include <cmath>

namespace {

constexpr std::string_view Name = "investments";

}  // namespace

Investments& Investments::Of(QuestionContext& context, const Request& request, Findings& found) {
    if (Investments* ready = found.answers.Find<Investments>(Name)) return *ready;
    Investments& made = found.answers.Make<Investments>(Name);
    FailureModel& model = context.Model();
    if (const std::string no = model.NoInvestments(); !no.empty()) {
        found.noInvestments = no;
        made.go_ = false;
        if (!request.investmentsOptional) throw AnalysisError(found.noInvestments);
        return made;
    }
    if (request.ps.empty()) throw std::invalid_argument("the links are weighed at a p");
    made.given_ = model.ElementP(request.ps.front());
    try {
        model.Diagram();
    } catch (const AnalysisStopped&) {
        // A stop must not be noted down as a missing diagram.
        throw;
    } catch (const std::runtime_error& error) {  // too large, or too long
        found.noInvestments = made.whyNoDiagram_ = error.what();
        made.noDiagram_ = true;
    }
    return made;
}

// Goes by the given p: a link is weighed even at 0, a node only above 0.
bool Investments::Weighed(QuestionContext& context, std::size_t e) const {
    return given_[e] > 0 || !context.Model().Element(e).node;
}

const LinkDiagram* Investments::Diagram(QuestionContext& context) const {
    return noDiagram_ ? nullptr : &context.Model().Diagram();  // found before: kept by the model
}

void Investments::GiveUp(const Request& request, Findings& found, const std::string& need) {
    go_ = false;
    // The sampled importance may have said all it left out; the diagram's reason comes back.
    found.noInvestments =
        (found.noInvestments.empty() ? whyNoDiagram_ : found.noInvestments) + need;
    if (!request.investmentsOptional) throw AnalysisError(found.noInvestments);
}

long double RankKey(long double u) {
    // Zero is returned as it is, having no logarithm.
    if (u <= 0) return u;
    // Scales u to twelve digits before the point: 0.0278901234567891 has a floored logarithm of
    // -2, so the scale is 10^13 and 278901234567.891 rounds to 278901234568.
    const long double scale = std::pow(10.0L, 11 - std::floor(std::log10(u)));
    return std::round(u * scale) / scale;
}
