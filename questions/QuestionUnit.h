#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Network.h"
#include "Question.h"

// What a question's options become for one input: names resolved in its network, files read.
struct QuestionInput {
    const Network* network = nullptr;  // the input's network; none for a dual table
    long double p = 0;                 // the first p asked for
    // A file an option names, read as the tool reads its inputs (its faults are the tool's).
    std::function<std::string(const std::string& file)> read;
};

// A fault in what an option names: the file (empty: the command line), its line, and why.
struct QuestionInputError {
    std::string file;
    int line = 0;
    std::string what;
};

// One question as a whole: its options on the tool's command line, its computation over the
// input's failure model (Question.h), its answer, and its words for the text report, the JSON
// and the window's "Подробно". The option parser, the tool's request, both reports and the window
// go through the list of them (Questions.h); a new question is its own files and a line there.
class QuestionUnit : public Question {
  public:
    // Its options on the command line, their values kept in `values` under its name.
    virtual void Declare(CLI::App& app, Answers& values) const = 0;
    // The option that asks it, without its dashes, where it is not its name.
    virtual std::string_view Option() const { return Name(); }
    // Whether the values ask it.
    virtual bool Asked(const Answers& values) const = 0;
    // It answers of a network, never of a dual table.
    virtual bool NetworkOnly() const { return false; }
    // --threads is one of its options.
    virtual bool Threaded() const { return false; }
    // It weighs the nodes by --weights or --weights-attr.
    virtual bool Weighed() const { return false; }
    // It is found only with --exact ("--polynomial goes with --exact").
    virtual bool NeedsExact() const { return false; }
    // Asks it in `request` with its values made into its options for this input; throws
    // QuestionInputError.
    virtual void AskFor(const Answers& values, const QuestionInput& input,
                        Request& request) const = 0;

    // Its fields on the text report's line ("\tconnected=…").
    virtual void TextFields(const Findings&, std::string& /*line*/) const {}
    // Its lines after the text report's line, each begun with `head` ("\nfile\t").
    virtual void TextLines(const Findings&, const std::string& /*head*/,
                           std::string& /*text*/) const {}
    virtual void Json(const Findings&, nlohmann::ordered_json& /*object*/) const {}
    // Its paragraph of "Подробно", numbers with `separator`; nothing where it found nothing.
    virtual void WindowLines(const Findings&, char /*separator*/,
                             std::vector<std::string>& /*lines*/) const {}

  protected:
    // A flag option's value: given, and set.
    static bool FlagSet(const Answers& values, std::string_view name) {
        const bool* set = values.Find<bool>(name);
        return set && *set;
    }
};
