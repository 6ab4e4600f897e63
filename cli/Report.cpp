#include "Report.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "NumberText.h"

namespace {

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

}  // namespace

std::string TextReport(const InputResult& result) {
    std::string line = result.file;
    if (result.status == InputResult::Status::NoCut) return line + "\t" + result.noCut;
    line += "\tD=" + std::to_string(result.D) + "\tC=" + Number(result.C);
    for (const Estimate& estimate : result.estimates) {
        // Appended, not "(" + ...: g++ 12 warns falsely about a string built from a literal first.
        std::string p(1, '(');
        p.append(Number(estimate.p)).append(")=");
        line += "\tP" + p + Number(estimate.P);
        if (estimate.second)
            line += "\tP2" + p + Number(estimate.second->P2) + "\terrP" + p +
                    Percent(estimate.second->errP);
        if (estimate.U) line += "\tU" + p + Number(*estimate.U);
    }
    return line;
}

std::string JsonReport(const InputResult& result) {
    using Json = nlohmann::ordered_json;
    const bool cuts = result.status == InputResult::Status::Cuts;
    Json object = {{"input", result.file}};
    object["D"] = cuts ? Json(result.D) : Json();
    object["C"] = !cuts                ? Json()
                  : Whole(result.C) ? Json(static_cast<long long>(result.C))
                                    : Json(result.C);
    Json estimates = Json::array();
    for (const Estimate& estimate : result.estimates) {
        Json entry = {{"p", static_cast<double>(estimate.p)}, {"P", estimate.P}};
        if (estimate.second) {
            entry["P2"] = static_cast<double>(estimate.second->P2);
            entry["errP"] = static_cast<double>(estimate.second->errP);
        }
        if (estimate.U) entry["U"] = static_cast<double>(*estimate.U);
        estimates.push_back(entry);
    }
    object["estimates"] = estimates;
    if (!cuts) object["note"] = result.noCut;
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Diagnostics(const InputResult& result) {
    std::string text;
    for (const std::string& warning : result.warnings) text += warning + "\n";
    for (const Estimate& estimate : result.estimates) {
        if (!estimate.second || std::fabs(estimate.second->errP) <= FirstOrderTolerance) continue;
        text += result.file + ": at p = " + Number(estimate.p) + " the estimate P is " +
                Percent(estimate.second->errP) + " off the next-order estimate P2 = " +
                Number(estimate.second->P2) + "; P is only a first approximation there\n";
    }
    return text;
}
