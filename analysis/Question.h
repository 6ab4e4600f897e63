#pragma once

#include <string_view>

#include "FailureModel.h"
#include "Findings.h"
#include "Request.h"

// What a question's computation may use of the analysis it runs in: the input, its failure
// model (FailureModel.h), what the policy lets it spend, and the stop.
class QuestionContext {
  public:
    virtual ~QuestionContext() = default;
    virtual const Subject& Of() const = 0;
    virtual FailureModel& Model() = 0;
    virtual const Policy& Spend() const = 0;
    // Sampling's options with the policy's seed, threads and stop.
    virtual SampleOptions Sampling(double relError, double seconds) const = 0;
    // Throws AnalysisStopped once the analysis is stopped.
    virtual void StopPoint() const = 0;
    // A sweep's stop, time and threads, and who hears of its steps and of the search for its
    // order: the analysis' own, as its models sweep.
    virtual SweepControls Controls() const = 0;
    virtual const std::atomic<bool>* Stop() const = 0;
    virtual const OrderListener* Ordering() const = 0;
};

// One question the analysis answers beyond D, C and the estimates, over whichever failure model
// the input has. A front end asks it with its options (Request::Ask); it finds its answer after
// the cuts, the estimates and the links, in the order asked, and leaves it in the findings under
// its name (or in the findings' own fields, for those the window joins). Its options, its words
// and its place in the list of questions are the front ends' (questions/QuestionUnit.h).
class Question {
  public:
    virtual ~Question() = default;
    virtual std::string_view Name() const = 0;
    // Throws AnalysisError where it cannot be answered and that matters, AnalysisStopped.
    virtual void Find(QuestionContext& context, const Request& request, Findings& found) const = 0;
    // Marks the drawing, once it is made, with what it found (found.drawing is set).
    virtual void Mark(Findings& /*found*/) const {}
};

template <class Options>
void Request::Ask(const Question& question, Options options) {
    if (!Asks(question)) questions.push_back(&question);
    asked.Set(question.Name(), std::move(options));
}

inline bool Request::Asks(const Question& question) const {
    for (const Question* asked : questions)
        if (asked == &question) return true;
    return false;
}
