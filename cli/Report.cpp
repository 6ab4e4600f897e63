/*
 * Turns one InputResult into three texts: a tab-separated text report, a JSON object on one line,
 * and messages for standard error. All three only read the result, so they share no state and can
 * be called in any order. Small helpers decide what counts as a figure, as a probability and as a
 * whole number, so that the text and JSON forms agree on when a value is withheld. Both reports
 * first deal with a result that has no usable figures, then go through the estimates, and let each
 * QuestionUnit add its own part. The error messages take up what the figures can't show, such as
 * how far P lies from the best U known.
 */
#include "Report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "Availability.h"
#include "FigureText.h"
#include "Limits.h"
#include "NumberText.h"
#include "Questions.h"
#include "Words.h"

namespace {

// Counts print as integers while they are exactly whole numbers a JSON reader keeps exact.
bool Whole(double value) {
    // The range is tested first because casting a double outside long long's range, or a NaN, is
    // undefined; NaN fails these comparisons. The bound lies just under 2^53, up to which a double
    // holds every integer.
    return value < 9.0e15 && value > -9.0e15 &&
           value == static_cast<double>(static_cast<long long>(value));
}

// A relative error as a signed percentage with one decimal, as the tool writes numbers: "+8.7%".
std::string Percent(long double fraction) {
    return SignedPercentText(fraction, '.');
}

// One sampled estimate is enough for both reports to name the method of the whole input as
// sampled.
bool AnySampled(const InputResult& result) {
    for (const Estimate& estimate : result.estimates)
        if (estimate.sampled) return true;
    return false;
}

// A sampled U with no sample done in time has no figure.
bool HasFigure(const SampledU& sampled) {
    // A stop of Exact counts even with zero samples, so the samples alone must not be used as the
    // test.
    return sampled.samples > 0 || sampled.stop == SampledU::Stop::Exact;
}

// Small-p estimates of 1 or more, or below 0, are no probability; a network already in pieces
// (D = 0) falls apart for certain, and its P = 1 is exact.
bool IsProbability(long double value, const InputResult& result) {
    // The leading :: is needed: without it, name lookup stops at this function and never reaches
    // the global one that takes D.
    return ::IsProbability(value, result.D);
}

// Why an estimate's figures are no probability; empty when they are.
std::string NoProbabilityNote(const Estimate& estimate, const InputResult& result) {
    // P and P2 are tested apart, so the note may name one or both, joined by a comma. An empty
    // string is the signal that callers test for.
    std::string note;
    if (!IsProbability(estimate.P, result))
        note = "P = " + ToolNumber(estimate.P) + " is no probability";
    if (estimate.second && !IsProbability(estimate.second->P2, result))
        note += (note.empty() ? "" : ", ") + std::string("P2 = ") +
                ToolNumber(estimate.second->P2) + " is no probability";
    // The closing reason is added once, however many figures were named. With the links' own p
    // there is no single p to quote.
    if (!note.empty())
        note += ": the small-p estimates do not hold " +
                (result.ownP.empty() ? "at p = " + ToolNumber(estimate.p)
                                     : std::string("with the links' own p"));
    return note;
}

// "a, b, c and 7 more"
std::string NamedList(const std::vector<std::string>& names, std::size_t total) {
    // `names` may be a shortened list while `total` is the full count: 3 names with a total of 10
    // end in "and 7 more". The comparison also keeps the unsigned subtraction from wrapping when
    // the list is complete.
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    if (total > names.size()) text += " and " + std::to_string(total - names.size()) + " more";
    return text;
}

// Where P is more than EstimateTolerance off: judged by U where it is known (exact, or a sampled
// interval that P lies outside), else by the next-order estimate P2, saying which.
std::string EstimateWarning(const InputResult& result, const Estimate& estimate) {
    // Tries its yardsticks from strongest to weakest and returns at the first that can judge:
    // exact U, then sampled U, then P2. An empty string means that there is nothing to warn of.
    const std::string at = result.file +
                           (result.ownP.empty() ? ": at p = " + ToolNumber(estimate.p)
                                                : std::string(": with the links' own p")) +
                           " the estimate P is ";
    const std::string tail = "; P is only a first approximation there\n";
    // judgingU stands in when no U is to be reported; here it serves only to measure P.
    const std::optional<long double> u = estimate.U ? estimate.U : estimate.judgingU;
    // U is the divisor, so a U of 0 can't be used and the next yardstick is tried. For P = 0.36
    // and U = 0.3427 the result is 0.0173 / 0.3427, about +5.0%.
    if (u && *u > 0) {
        const long double off = (estimate.P - *u) / *u;
        if (std::fabs(off) <= EstimateTolerance) return {};
        return at + Percent(off) + " off the exact U = " + ToolSampled(*u) + tail;
    }
    if (estimate.sampled && HasFigure(*estimate.sampled) && estimate.sampled->U > 0) {
        const SampledU& sampled = *estimate.sampled;
        const long double off = (estimate.P - sampled.U) / sampled.U;
        // A P inside the sampled interval can't be told from U by these samples, so it passes even
        // when it is further from the middle than the tolerance.
        if ((estimate.P >= sampled.low && estimate.P <= sampled.high) ||
            std::fabs(off) <= EstimateTolerance)
            return {};
        return at + Percent(off) + " off the sampled U = " + ToolSampled(sampled.U) + tail;
    }
    // Without a second-order estimate nothing is left to measure P against, so no warning is
    // given.
    if (!estimate.second || std::fabs(estimate.second->errP) <= EstimateTolerance) return {};
    return at + Percent(estimate.second->errP) +
           " off the next-order estimate P2 = " + ToolNumber(estimate.second->P2) +
           " (U is not known here; --exact or --sample finds it)" + tail;
}

// U where the links were given as availabilities: exact, else the sampled figure.
std::optional<long double> AvailableU(const Estimate& estimate, const InputResult& result) {
    // An empty return makes both reports leave out downtime and nines altogether. judgingU is not
    // consulted here, so a U known only for judging P yields no downtime.
    if (!result.availability) return std::nullopt;
    if (estimate.U) return *estimate.U;
    if (estimate.sampled && HasFigure(*estimate.sampled)) return estimate.sampled->U;
    return std::nullopt;
}

}  // namespace

// Builds the line by appending name=value fields, each led by a tab. A Bad result has no branch
// here, unlike in JsonReport, so the caller has to deal with it beforehand.
std::string TextReport(const InputResult& result) {
    std::string line = result.file;
    if (result.status == InputResult::Status::NoCut) return line + "\t" + result.noCut;
    if (!result.terminals.empty()) {
        line += "\tterminals=";
        for (std::size_t k = 0; k < result.terminals.size(); ++k)
            line += (k ? "|" : "") + result.terminals[k];
    }
    line += "\tD=" + std::to_string(result.D) + "\tC=" + ToolNumber(result.C);
    for (const Estimate& estimate : result.estimates) {
        // Appended, not "(" + ...: g++ 12 warns falsely about a string built from a literal first.
        std::string p(1, '(');
        // The suffix is shared by all fields of this estimate: p = 0.05 gives "(0.05)=", hence
        // "P(0.05)=". Links with their own p give "(own)=".
        p.append(result.ownP.empty() ? ToolNumber(estimate.p) : "own").append(")=");
        // An estimate of 1 or more, or below 0, is said to be none, never shown as a probability.
        auto figure = [&](long double value) {
            return IsProbability(value, result) ? ToolNumber(value)
                                                : "none (" + ToolNumber(value) + ")";
        };
        line += "\tP" + p + figure(estimate.P);
        if (estimate.second) {
            // errP relates P to P2, so it means something only when both are probabilities;
            // otherwise the field stays, with "none" as its value.
            const bool both =
                IsProbability(estimate.P, result) && IsProbability(estimate.second->P2, result);
            line += "\tP2" + p + figure(estimate.second->P2) + "\terrP" + p +
                    (both ? Percent(estimate.second->errP) : std::string("none"));
        }
        if (estimate.U) line += "\tU" + p + ToolNumber(*estimate.U);
        if (estimate.sampled) {
            const SampledU& sampled = *estimate.sampled;
            if (HasFigure(sampled))
                line += "\tU" + p + ToolSampled(sampled.U) + "\tU_low" + p +
                        ToolSampled(sampled.low) + "\tU_high" + p + ToolSampled(sampled.high);
            else
                line += "\tU" + p + "none";
            // Written even when U is "none", so that a run stopped too early still shows its
            // count.
            line += "\tsamples" + p + std::to_string(sampled.samples);
        }
        if (const auto u = AvailableU(estimate, result)) {
            line += "\tdowntime" + p + ToolNumber(DowntimeMinutesPerYear(*u)) + "min/yr";
            const auto nines = Nines(*u);
            line += "\tnines" + p + (nines ? FigureText(*nines, 3, '.') : std::string("none"));
        }
    }
    // TextFields must run while `line` is still the single main line, since it extends that line.
    for (const QuestionUnit* question : Questions()) question->TextFields(result, line);
    if (result.width >= 0) line += "\twidth=" + std::to_string(result.width);
    if (AnySampled(result)) line += "\tmethod=sampled";
    // The head starts with a line break and repeats the file name, so further lines can be matched
    // to their input. TextLines therefore comes last: a field appended after it would land on a
    // question's line.
    const std::string head = "\n" + result.file + "\t";
    for (const QuestionUnit* question : Questions()) question->TextLines(result, head, line);
    return line;
}

// Uses ordered_json, so keys come out in the order they are first assigned below; moving an
// assignment moves its key.
std::string JsonReport(const InputResult& result) {
    using Json = nlohmann::ordered_json;
    // An indent of -1 keeps the output on one line. The replace handler matters because file names
    // and messages may not be valid UTF-8, on which dump would otherwise throw.
    if (result.status == InputResult::Status::Bad)
        return Json{{"input", result.file}, {"error", result.error}}.dump(
            -1, ' ', false, Json::error_handler_t::replace);
    const bool cuts = result.status == InputResult::Status::Cuts;
    Json object = {{"input", result.file}};
    object["D"] = cuts ? Json(result.D) : Json();
    // A whole C goes in as an integer, since the library would write the double 4 as 4.0. A
    // default-constructed Json is null, which stands for "no cut".
    object["C"] = !cuts             ? Json()
                  : Whole(result.C) ? Json(static_cast<long long>(result.C))
                                    : Json(result.C);
    Json estimates = Json::array();
    for (const Estimate& estimate : result.estimates) {
        // A value that is no probability becomes null under its usual key; the number itself
        // survives in the estimate's note.
        auto figure = [&](long double value) {
            return IsProbability(value, result) ? Json(static_cast<double>(value)) : Json();
        };
        Json entry = {
            {"p", result.ownP.empty() ? Json(static_cast<double>(estimate.p)) : Json("own")},
            {"P", figure(estimate.P)}};
        if (estimate.second) {
            const bool both =
                IsProbability(estimate.P, result) && IsProbability(estimate.second->P2, result);
            entry["P2"] = figure(estimate.second->P2);
            entry["errP"] = both ? Json(static_cast<double>(estimate.second->errP)) : Json();
        }
        if (estimate.U) entry["U"] = static_cast<double>(*estimate.U);
        if (estimate.sampled) {
            const SampledU& sampled = *estimate.sampled;
            const bool figure = HasFigure(sampled);
            // Shares the key "U" with an exact figure and would replace it if both were set.
            // Without a figure, U and its bounds are null, while samples and the reason for
            // stopping are still written.
            entry["U"] = figure ? Json(static_cast<double>(sampled.U)) : Json();
            entry["U_low"] = figure ? Json(static_cast<double>(sampled.low)) : Json();
            entry["U_high"] = figure ? Json(static_cast<double>(sampled.high)) : Json();
            entry["samples"] = sampled.samples;
            entry["stopped"] = StopText(sampled.stop);
        }
        if (const auto u = AvailableU(estimate, result)) {
            entry["downtime_minutes_per_year"] = DowntimeMinutesPerYear(*u);
            const auto nines = Nines(*u);
            entry["nines"] = nines ? Json(*nines) : Json();
        }
        if (const std::string note = NoProbabilityNote(estimate, result); !note.empty())
            entry["note"] = note;
        estimates.push_back(entry);
    }
    object["estimates"] = estimates;
    if (!result.ownP.empty()) object["link_p"] = result.ownP;
    if (!result.nodeP.empty()) object["node_p"] = result.nodeP;
    if (!result.groups.empty()) object["groups"] = result.groups;
    if (!result.terminals.empty()) object["terminals"] = result.terminals;
    for (const QuestionUnit* question : Questions()) question->Json(result, object);
    // Written only when false, so a missing key means that no crossing links were recorded, not
    // that a planarity result was stated.
    if (result.crossingCount > 0) object["planar"] = false;
    // The comma operator keeps both assignments under the one condition; a negative width stands
    // for none.
    if (result.width >= 0) object["method"] = "exact", object["width"] = result.width;
    // Must follow the line above: for a result with both a width and a sampled estimate, "sampled"
    // overwrites "exact" and the width stays.
    if (AnySampled(result)) object["method"] = "sampled";
    if (result.noExact) object["exact_note"] = result.noExact->note;
    if (!result.noInvestments.empty()) object["investments_note"] = result.noInvestments;
    if (!result.unanswered.empty()) object["unanswered"] = result.unanswered;
    // Bad has already returned, so this is the NoCut reason.
    if (!cuts) object["note"] = result.noCut;
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Every message ends in its own line break, and a result with nothing to say gives an empty
// string.
std::string Diagnostics(const InputResult& result) {
    std::string text;
    for (const std::string& warning : result.warnings) text += warning + "\n";
    if (result.crossingCount > 0)
        text += result.file + ": not planar (these links form a subdivided K5 or K3,3: " +
                NamedList(result.crossings, result.crossingCount) +
                "): it has no dual, and its own links are swept instead\n";
    // Shows why the caution is needed: a cut of two links at 0.1 and 0.2 fails with 0.02, while a
    // longer one of three links at 0.5 fails with 0.125.
    if (!result.ownP.empty())
        text += result.file + ": each link fails with its own p (" + result.ownP +
                "): P sums over the minimum cuts the product of their links' p, and a longer "
                "cut of weak links may outweigh them\n";
    if (!result.nodeP.empty())
        text += result.file + ": nodes fail too (" + result.nodeP +
                "), each taking its links down: D, C, the cuts and the importance count nodes and "
                "links together\n";
    if (!result.groups.empty())
        text += result.file + ": links fail in shared-risk groups too (" + result.groups +
                "): D, C, the cuts and the importance count failure events, groups and links\n";
    if (result.ownPSetAside)
        text += result.file + ": the links' own p are set aside: -p gives every link one p\n";
    if (result.slipCount > 0)
        text += result.file + ": " + std::to_string(result.slipCount) +
                (result.slipCount == 1 ? " node has one link and a name"
                                       : " nodes have one link and names") +
                " one letter from another's, a likely slip: " +
                NamedList(result.slips, result.slipCount) + "\n";
    // leafCount includes the slips already reported above, so they are taken off: 12 leaves with 2
    // slips leave 10. The comparison keeps the unsigned difference from wrapping.
    if (result.leafCount > result.slipCount) {
        const std::size_t plain = result.leafCount - result.slipCount;
        text += result.file + ": " + std::to_string(plain) +
                (plain == 1 ? " node hangs on one link: " : " nodes hang on one link each: ") +
                NamedList(result.leaves, plain) + "\n";
    }
    if (result.bridgeCount > 0)
        text += result.file + ": " + std::to_string(result.bridgeCount) +
                (result.bridgeCount == 1 ? " link is a bridge" : " links are bridges") +
                ", each alone disconnecting the network: " +
                NamedList(result.bridges, result.bridgeCount) + "\n";
    // Unsampled, the reason is said where the run's failures go.
    if (result.noExact && std::any_of(result.estimates.begin(), result.estimates.end(),
                                      [](const Estimate& estimate) { return estimate.sampled; }))
        text += result.file + ": no exact U (" + result.noExact->note + "); U is sampled instead\n";
    for (const Estimate& estimate : result.estimates) {
        // Comes before the probability check, whose `continue` would otherwise swallow the news
        // that the time limit was reached.
        if (estimate.sampled && estimate.sampled->stop == SampledU::Stop::TimeLimit) {
            const SampledU& sampled = *estimate.sampled;
            text +=
                result.file + ": at p = " + ToolNumber(estimate.p) + " the time limit ended the " +
                "sampling after " + std::to_string(sampled.samples) + " samples" +
                (HasFigure(sampled)
                     ? ", with the interval " + Percent(sampled.HalfWidth()) + " of U either side"
                     : ", before any sample finished") +
                "\n";
        }
        if (const std::string note = NoProbabilityNote(estimate, result); !note.empty()) {
            text += result.file + ": " + note + "\n";
            // Once P or P2 is declared no probability, a percentage telling how far P is off would
            // add nothing, so the warning is skipped.
            continue;
        }
        text += EstimateWarning(result, estimate);
    }
    return text;
}
