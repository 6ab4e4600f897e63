/*
 * Answers for a network already split before a link fails with constants, so no sweep or sample
 * runs here.
 */
#include "InPiecesModel.h"

#include <limits>

#include "FrontierSweep.h"

void InPiecesModel::Cuts(Findings& found) {
    found.cutsFound = true;
    found.D = 0, found.C = 1;
}

double InPiecesModel::JudgingWork() {
    return std::numeric_limits<double>::infinity();  // U = 1 needs no judging
}

std::vector<std::string> InPiecesModel::Polynomial() {
    // Any set of links counts, the empty one too, so their number is all that is needed.
    return EverySet(static_cast<std::int64_t>(subject().network->network.links.size()));
}

SampledU InPiecesModel::Sample(long double, const SampleOptions&) {
    SampledU certain;
    certain.U = certain.low = certain.high = 1;
    certain.stop = SampledU::Stop::Exact;
    certain.estimator = SampledU::Estimator::None;
    return certain;
}

std::optional<Drawing> InPiecesModel::Draw(int D) {
    return DrawNetwork(*subject().network, D, subject().terminals);
}
