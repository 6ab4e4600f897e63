/*
 * Keeps one shared object of each question in a fixed list and finds one by name. The objects and
 * the list are function-local statics, built on first use, so the pointers handed out stay valid
 * until the program's statics are destroyed.
 */
#include "Questions.h"

#include <stdexcept>
#include <string>

#include "AllPairsQuestion.h"
#include "CandidatesQuestion.h"
#include "ConnectedQuestion.h"
#include "CutsQuestion.h"
#include "DisastersQuestion.h"
#include "HardenQuestion.h"
#include "ImportanceQuestion.h"
#include "PairsQuestion.h"
#include "PolynomialQuestion.h"
#include "SourceQuestion.h"

namespace {

template <class Unit>
const QuestionUnit* One() {
    static const Unit unit;
    return &unit;
}

}  // namespace

const std::vector<const QuestionUnit*>& Questions() {
    // A new question: its files, and one line here.
    // clang-format off
    static const std::vector<const QuestionUnit*> list = {
        One<CutsQuestion>(),
        One<ConnectedQuestion>(),
        One<ImportanceQuestion>(),
        One<HardenQuestion>(),
        One<CandidatesQuestion>(),
        One<PolynomialQuestion>(),
        One<SourceQuestion>(),
        One<PairsQuestion>(),
        One<AllPairsQuestion>(),
        One<DisastersQuestion>(),
    };
    // clang-format on
    return list;
}

const QuestionUnit& QuestionNamed(std::string_view name) {
    for (const QuestionUnit* question : Questions())
        if (question->Name() == name) return *question;
    // Names are compared whole and the first match wins, so two questions must not return the same
    // Name().
    throw std::logic_error("no question named " + std::string(name));
}
