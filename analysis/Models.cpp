#include "DisconnectionEstimate.h"
#include "DualModel.h"
#include "ElementFailureModel.h"
#include "FailureModel.h"
#include "InPiecesModel.h"
#include "OwnLinksModel.h"

Estimate FailureModel::EstimateAt(long double p, const Findings& found) {
    return Estimate{p, DisconnectionEstimate(found.C, found.D, p), {}, {}, {}, {}};
}

std::unique_ptr<FailureModel> ChooseModel(const ModelContext& context) {
    const Subject& subject = context.subject;
    // The first that takes the subject answers for it.
    if (subject.network && (!subject.nodeP.empty() || !subject.groups.empty()))
        return std::make_unique<ElementFailureModel>(context);
    if (subject.network && subject.terminals.empty() && subject.inPiecesLinks >= 0)
        return std::make_unique<InPiecesModel>(context);
    // A network without a dual (crossings), with terminals, or whose links each fail with
    // their own p is swept over its own links.
    if (subject.network && (!subject.terminals.empty() || !subject.dual || !subject.linkP.empty()))
        return std::make_unique<OwnLinksModel>(context);
    return std::make_unique<DualModel>(context);
}
