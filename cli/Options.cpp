/*
 * Turns the command line into a CliOptions, or into an exit status once help or an error has been
 * printed. ParseOptions drives it: Declare binds every option to a field, CLI11 fills the fields,
 * InputsInOrder restores the order of the inputs, and Conflict then refuses combinations that make
 * no sense together. Only after that are the values kept as text read as numbers, by Probability
 * and PictureSizeOf. The helpers return an error text instead of throwing, and ParseOptions prints
 * the first one it gets and gives status 2. The order matters, since Conflict reads the inputs and
 * both it and InputsInOrder need the option pointers that Declare stores.
 */
#include "Options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <optional>
#include <ostream>

#include "Exception.h"
#include "FigureText.h"
#include "NumberText.h"
#include "Questions.h"

namespace {

// The options as CLI11 holds them until they are read into CliOptions.
struct Declared {
    // Two separate lists lose how --network and --dual were mixed on the command line;
    // InputsInOrder puts that order back.
    std::vector<std::string> probabilityTexts, networkFiles, dualFiles;
    // Kept as text so that Probability and PictureSizeOf can read them after the parse with their
    // own messages. An empty text stands for an option that was not given.
    std::string nodePText, groupPText, sizeText;
    CLI::Option *relError, *timeLimit, *seed, *threads;  // each goes with --sample
    // Compared by address with the entries of the app's parse order. The app owns every option
    // pointed to here, so these pointers are good only while it lives.
    CLI::Option *network, *dual;
    CLI::Option *availability, *hours, *perKm, *mttr;  // what the links' own figures are
};

// A default as the help writes it: "0.01", "60".
std::string Shown(long double value) {
    // The point is fixed, so the help shows a default in a form that can be typed back as an
    // argument.
    return FigureText(value, 6, '.');
}

// A rate or a time: a finite number above 0, said so where it is not.
const CLI::Validator AboveZero(
    [](std::string& text) {
        // CLI11 takes an empty string as a pass and any other text as the error to show, so the
        // condition reads the reverse of what one might expect.
        const std::optional<double> value = PositiveFigure(text);
        return value ? std::string() : "'" + text + "' is not a number above 0";
    },
    "");

// CLI11 keeps references to the fields bound here and writes to them during the parse, so options
// and declared must both outlive it. Every pointer in Declared is set here; until then they hold
// nothing usable, which is why this must run before InputsInOrder or Conflict.
void Declare(CLI::App& app, CliOptions& options, Declared& declared) {
    app.add_flag("--json", options.json, "one JSON object per input per line");
    app.add_flag("--exact", options.exact,
                 "also the exact probability U(p), by a frontier sweep over the dual (or over "
                 "the network's own links, where it has crossings or its links their own p)");
    app.add_flag("--sample", options.sample,
                 "also U(p) sampled, with its 95 % interval, for networks of any size; with "
                 "--exact, sampled only where the sweep does not fit");
    // The option's pointer is kept because the bound field alone cannot tell a value the user gave
    // from a default; Conflict asks its count instead.
    declared.relError =
        app.add_option("--rel-error", options.policy.relError,
                       "with --sample: stop when the interval's half-width is within E of U "
                       "(default " +
                           Shown(DefaultRelError) + ")")
            ->type_name("E")
            ->check(CLI::Range(1e-6, 1.0));
    declared.timeLimit = app.add_option("--time-limit", options.policy.sampleSeconds,
                                        "with --sample: stop after S seconds for each p "
                                        "(default " +
                                            Shown(ToolSampleSeconds) + ")")
                             ->type_name("S")
                             ->check(CLI::Range(0.001, 1e7));
    declared.seed =
        app.add_option("--seed", options.policy.seed,
                       "with --sample: the random seed; the same seed gives the same U whatever "
                       "the threads (default " +
                           std::to_string(DefaultSeed) + ")")
            ->type_name("N");
    declared.threads = app.add_option("--threads", options.policy.threads,
                                      "with --exact, --count-connected, --source, --all-pairs "
                                      "or --sample: threads to "
                                      "sweep or sample on, the same results whatever their "
                                      "number (default: every core)")
                           ->type_name("T")
                           ->check(CLI::Range(1, 1024));
    // The transform turns a size with a unit into bytes before it is stored. With false, KB, MB
    // and GB step by 1024, so 512MB becomes 536870912. The shift by 30 in the help goes the other
    // way, from bytes to the same 1024-based GB.
    app.add_option("--max-memory", options.policy.sweepBudget,
                   "the exact sweep's memory budget, e.g. 512MB (default " +
                       std::to_string(ToolSweepBudget >> 30) + "GB)")
        ->transform(CLI::AsSizeValue(false))
        ->type_name("SIZE");
    // One value per -p, and repeated -p options pile up instead of the last one winning. With
    // expected(1), a word after the value is not swallowed as another probability.
    app.add_option("-p", declared.probabilityTexts,
                   "link failure probability, 0 < p <= 1 (default " + Shown(DefaultP) +
                       "); where the links have their own, every link gets this one instead")
        ->expected(1)
        ->take_all();
    app.add_option("--terminals", options.terminals,
                   "only these nodes must stay connected, by name, comma-separated: U, D, C, "
                   "the cuts and the links are theirs")
        ->type_name("A,B[,C...]");
    // Each question unit adds its own options and stores their values in options.questions, so a
    // new unit needs no line here. Conflict reads them back through the same units.
    for (const QuestionUnit* question : Questions()) question->Declare(app, options.questions);
    app.add_option("--link-p", options.linkP,
                   "each link fails with its own p, the GraphML or GML file's edge attribute "
                   "NAME (an edge list gives it as a third field, \"u v p\"); or the figure "
                   "--availability, --mtbf-mttr (MTBF,MTTR: two attributes) or --per-km (the "
                   "length) reads")
        ->type_name("NAME");
    declared.availability =
        app.add_flag("--availability", options.availability,
                     "the links' own figures (an edge list's third field, or --link-p NAME) are "
                     "availabilities, the share of the time each link works: its p is 1 - "
                     "availability, and U is also given as downtime a year and as nines");
    declared.hours = app.add_flag(
        "--mtbf-mttr", options.hours,
        "the links' own figures are their MTBF and MTTR in hours (an edge list's third and "
        "fourth fields, \"u v 8760 12\", or --link-p MTBF,MTTR naming two edge attributes): "
        "its p is MTTR / (MTBF + MTTR), and U is also given as downtime a year and as nines");
    declared.perKm =
        app.add_option("--per-km", options.perKm.rate,
                       "each km of a link is cut RATE times a year: its p is the chance of a cut "
                       "in a year, 1 - e^(-RATE x km), its length in km an edge list's third "
                       "field, --link-p NAME's edge attribute, or else the great-circle distance "
                       "between its ends' Longitude and Latitude")
            ->type_name("RATE")
            ->check(AboveZero);
    declared.mttr = app.add_option("--mttr", options.perKm.repairHours,
                                   "with --per-km: the hours a cut takes to mend; a link's p is "
                                   "then the share of the time it is down, and U is also given "
                                   "as downtime a year and as nines")
                        ->type_name("HOURS")
                        ->check(AboveZero);
    app.add_option("--node-p", declared.nodePText,
                   "nodes fail too: every node with this p, a failed node taking its links down "
                   "(D, C, U, the cuts and the importance then count nodes and links together)")
        ->type_name("P");
    app.add_option("--node-p-attr", options.nodePAttr,
                   "nodes fail too, each with its own p, the GraphML or GML file's node "
                   "attribute NAME")
        ->type_name("NAME");
    app.add_option("--node-p-file", options.nodePFile,
                   "nodes fail too, each with its own p from \"name p\" lines; a node not listed "
                   "never fails")
        ->type_name("FILE");
    app.add_option("--groups", options.groupsFile,
                   "links fail together too: shared-risk groups (the fibres of one duct) from "
                   "\"group,p,u,v\" lines, every link between u and v in the group; a link fails "
                   "alone or with any of its groups (D, C, U, the cuts and the importance then "
                   "count failure events: groups and links)")
        ->type_name("FILE");
    app.add_option("--groups-attr", options.groupsAttr,
                   "links fail together too: each link's shared-risk groups named in the GraphML "
                   "or GML file's edge attribute NAME, split at \",\", \";\" or \"|\", every "
                   "group failing with --group-p")
        ->type_name("NAME");
    app.add_option("--group-p", declared.groupPText,
                   "with --groups-attr: the p with which each group fails")
        ->type_name("P");
    // One file per --network, repeatable. InputsInOrder relies on this: each occurrence stands for
    // exactly one entry of networkFiles, and the same holds for --dual below.
    declared.network =
        app.add_option("--network", declared.networkFiles, "a network: one link \"u v\" per line")
            ->type_name("FILE")
            ->expected(1)
            ->take_all();
    declared.dual = app.add_option("--dual", declared.dualFiles,
                                   "a dual adjacency matrix, as the window opens it")
                        ->type_name("FILE")
                        ->expected(1)
                        ->take_all();
    app.add_option("--dual-out", options.dualOut, "write the network's dual as CSV for the window")
        ->type_name("FILE");
    app.add_option("--plot", options.plot,
                   "the first input's U(p), P and P2 from p = 1e-4 to 0.5 as a picture: FILE.svg "
                   "or FILE.png")
        ->type_name("FILE");
    app.add_option("--draw", options.draw,
                   "the first input drawn, its weak links coloured: FILE.svg or FILE.png")
        ->type_name("FILE");
    app.add_option("--size", declared.sizeText,
                   "with --draw: the picture's size in pixels (default 720x540); a map takes its "
                   "own proportions within it")
        ->type_name("WIDTHxHEIGHT");
}

// The inputs in the order given, --network and --dual mixed.
std::vector<Input> InputsInOrder(const CLI::App& app, const Declared& declared) {
    // Walks the options as they were parsed and takes the next file from the list each one belongs
    // to. For --network a --dual b --network c the order holds network, dual, network, so the
    // result is a, b, c. Other options in the order match neither pointer and are passed over.
    std::vector<Input> inputs;
    std::size_t nextNetwork = 0, nextDual = 0;
    for (const CLI::Option* option : app.parse_order()) {
        // The bound keeps the index inside the list even if the order named the option more often
        // than there are files.
        if (option == declared.network && nextNetwork < declared.networkFiles.size())
            inputs.push_back({Input::Kind::Network, declared.networkFiles[nextNetwork++]});
        if (option == declared.dual && nextDual < declared.dualFiles.size())
            inputs.push_back({Input::Kind::Dual, declared.dualFiles[nextDual++]});
    }
    return inputs;
}

// What the options cannot mean together, or nothing.
std::optional<std::string> Conflict(const CliOptions& options, const Declared& declared) {
    // The checks run from top to bottom and the first that fails gives the message, so a command
    // line with several conflicts reports one at a time.
    if (options.inputs.empty()) return "give at least one --network FILE or --dual FILE";
    // The units themselves say whether they need the exact sweep; one that was asked for without
    // --exact is refused here.
    for (const QuestionUnit* question : Questions())
        if (question->NeedsExact() && question->Asked(options.questions) && !options.exact)
            return "--" + std::string(question->Name()) + " goes with --exact";
    // Takes a pointer to one of the units' yes/no methods and tells whether a question that was
    // actually asked has that trait. A unit that has the trait but was not asked for does not
    // count.
    auto asked = [&](bool (QuestionUnit::*which)() const) {
        return std::any_of(Questions().begin(), Questions().end(), [&](const QuestionUnit* q) {
            return (q->*which)() && q->Asked(options.questions);
        });
    };
    // Weights mean something only to a question that weighs. Find may give null, so the pointer is
    // tested before the text, and an empty text counts as not given.
    for (const char* weighting : {"weights", "weights-attr"})
        if (const std::string* weights = options.questions.Find<std::string>(weighting);
            weights && !weights->empty() && !asked(&QuestionUnit::Weighed)) {
            std::vector<std::string> weighed;
            for (const QuestionUnit* question : Questions())
                if (question->Weighed()) weighed.push_back("--" + std::string(question->Option()));
            // Joins the names as a sentence would: nothing before the first, " or " before the
            // last, a comma between the others. Three names give "--a, --b or --c", two give "--a
            // or --b", and one stands alone because k == 0 is tested first.
            std::string list;
            for (std::size_t k = 0; k < weighed.size(); ++k)
                list += (k == 0 ? "" : k + 1 == weighed.size() ? " or " : ", ") + weighed[k];
            return "--" + std::string(weighting) + " goes with " + list;
        }
    // Naming terminals restricts the inputs in the same way as asking a network-only question: one
    // dual among the inputs is enough to refuse the whole command line.
    const bool weighs = asked(&QuestionUnit::NetworkOnly) || !options.terminals.empty();
    if (weighs && std::any_of(options.inputs.begin(), options.inputs.end(),
                              [](const Input& input) { return input.kind == Input::Kind::Dual; }))
        return "--terminals, --importance, --harden, --candidates, --source and --pairs take "
               "--network inputs";
    // Tests the count, not the value: --seed given with its default number is still refused
    // without --sample.
    for (const CLI::Option* option : {declared.relError, declared.timeLimit, declared.seed})
        if (option->count() > 0 && !options.sample)
            return option->get_name() + " goes with --sample";
    // Threads serve the sweep, the sampler and the questions that say they are threaded, so one of
    // these is enough. The message lists the threaded units from the same table the test uses,
    // which keeps the two in step.
    if (declared.threads->count() > 0 && !options.sample && !options.exact &&
        !asked(&QuestionUnit::Threaded)) {
        std::string list = "--exact";
        for (const QuestionUnit* question : Questions())
            if (question->Threaded()) list += ", --" + std::string(question->Option());
        return "--threads goes with " + list + " or --sample";
    }
    // Adds up truth values, so the sum is the number of ways given. The parentheses are needed
    // because + binds tighter than >.
    const int figures = options.availability + options.hours + (declared.perKm->count() > 0);
    if (figures > 1)
        return "give the links' figures one way: --availability, --mtbf-mttr or --per-km";
    if (declared.mttr->count() > 0 && declared.perKm->count() == 0)
        return "--mttr goes with --per-km";
    // The links' own figures cannot stand beside a -p that gives every link one value, and only
    // network inputs are accepted with them. The message takes its name from the option that was
    // given.
    for (const CLI::Option* figure : {declared.availability, declared.hours, declared.perKm}) {
        if (figure->count() == 0) continue;
        if (!declared.probabilityTexts.empty())
            return figure->get_name() + " reads the links' own figures: it does not go with -p";
        if (std::any_of(options.inputs.begin(), options.inputs.end(),
                        [](const Input& input) { return input.kind == Input::Kind::Dual; }))
            return figure->get_name() + " takes --network inputs";
    }
    // Counts the three sources of node p, each being non-empty text once given. More than one is
    // refused, and a single one still demands that no input is a dual.
    const int nodeOptions =
        !declared.nodePText.empty() + !options.nodePAttr.empty() + !options.nodePFile.empty();
    if (nodeOptions > 1) return "give the nodes' p once: --node-p, --node-p-attr or --node-p-file";
    if (nodeOptions > 0 &&
        std::any_of(options.inputs.begin(), options.inputs.end(),
                    [](const Input& input) { return input.kind == Input::Kind::Dual; }))
        return "--node-p, --node-p-attr and --node-p-file take --network inputs";
    if (!options.groupsFile.empty() && !options.groupsAttr.empty())
        return "give the groups once: --groups or --groups-attr";
    // Differs when exactly one of the two was given, so both or neither pass. --group-p beside
    // --groups is refused here too, since groupsAttr is then empty.
    if (options.groupsAttr.empty() != declared.groupPText.empty())
        return "--groups-attr and --group-p go together";
    if ((!options.groupsFile.empty() || !options.groupsAttr.empty()) &&
        std::any_of(options.inputs.begin(), options.inputs.end(),
                    [](const Input& input) { return input.kind == Input::Kind::Dual; }))
        return "--groups and --groups-attr take --network inputs";
    // The size is tested first, so inputs[0] is read only when there is exactly one input.
    if (!options.dualOut.empty() &&
        (options.inputs.size() != 1 || options.inputs[0].kind != Input::Kind::Network))
        return "--dual-out takes exactly one --network input";
    if (!declared.sizeText.empty() && options.draw.empty()) return "--size goes with --draw";
    return std::nullopt;
}

// A probability as the tool writes numbers, with "." (or a decimal comma, as the window and
// Russian settings write it), 0 < p <= 1; else why not, after the option's name.
std::variant<long double, std::string> Probability(const std::string& option,
                                                   const std::string& text) {
    // The text is tried as it stands first, and a decimal comma only after that fails.
    long double p = 0;
    try {
        p = StrToFloat(text, '.');
    } catch (const EConvertError& error) {
        std::string point = text;
        // Only a text with a single comma and no point is read again. "0,1" becomes "0.1", while
        // "1,000.5" and "0,1,2" keep their error, since their commas cannot be plain decimal ones.
        if (point.find('.') != std::string::npos ||
            std::count(point.begin(), point.end(), ',') != 1)
            return option + ": " + error.Message();
        std::replace(point.begin(), point.end(), ',', '.');
        try {
            p = StrToFloat(point, '.');
        } catch (const EConvertError&) {
            // Reports the first attempt's error, which belongs to the text as typed and not to the
            // copy with its comma replaced.
            return option + ": " + error.Message();
        }
    }
    // Written as a negated range so that a NaN, for which both comparisons are false, is refused
    // as well. 0 is refused and 1 is accepted.
    if (!(p > 0 && p <= 1)) return option + ": " + text + " is not between 0 and 1";
    return p;
}

// Each -p; DefaultP when none was given.
std::variant<std::vector<long double>, std::string> Probabilities(
    const std::vector<std::string>& texts) {
    // Keeps the order given, repeats included, and stops at the first bad text.
    std::vector<long double> ps;
    for (const std::string& text : texts) {
        auto p = Probability("-p", text);
        if (const std::string* bad = std::get_if<std::string>(&p)) return *bad;
        ps.push_back(std::get<long double>(p));
    }
    // Reached with an empty list only when no -p was given, because a bad one has already
    // returned. Callers thus get at least one probability.
    if (ps.empty()) ps.push_back(DefaultP);
    return ps;
}

// "1600x1200" as a picture's width and height, each within the pictures' bounds, or what is
// wrong with it.
std::variant<PictureSize, std::string> PictureSizeOf(const std::string& text) {
    // Built once at the top, since every way to fail below returns the same message.
    const std::string wrong = "--size " + text + ": give WIDTHxHEIGHT in pixels, each from " +
                              std::to_string(MinPictureSide) + " to " +
                              std::to_string(MaxPictureSide) + ", e.g. 1600x1200";
    const char* const end = text.data() + text.size();
    PictureSize size;
    // from_chars skips no spaces, takes no plus sign, and reports a number too large for an int as
    // a fault. For "1600x1200" it reads 1600 and leaves x at the letter between the numbers.
    const auto [x, widthFault] = std::from_chars(text.data(), end, size.width);
    // The test against end must come before *x is read: a text such as "1600" ends right after the
    // number.
    if (widthFault != std::errc() || x == end || *x != 'x') return wrong;
    const auto [last, heightFault] = std::from_chars(x + 1, end, size.height);
    // Reading must stop exactly at the end, so "1600x1200px" is refused. With "1600x" nothing is
    // left to read, and that is a fault too.
    if (heightFault != std::errc() || last != end) return wrong;
    // Both bounds are themselves allowed. Negative numbers, which from_chars does read, are caught
    // here.
    for (const int side : {size.width, size.height})
        if (side < MinPictureSide || side > MaxPictureSide) return wrong;
    return size;
}

}  // namespace

// Gives the options, or the status to exit with once the text has been written: 0 after help, 2
// after any error. The arguments must come without the program's name, because each one is parsed
// as an argument.
std::variant<CliOptions, int> ParseOptions(const std::vector<std::string>& arguments,
                                           std::ostream& out, std::ostream& err) {
    CLI::App app{
        "Minimal cuts of a network and the estimate P = C * p^D of the probability that it "
        "falls apart when each link fails with probability p.",
        "planar-reliability-cli"};
    CliOptions options;
    Declared declared;
    Declare(app, options, declared);
    // CLI11's parse of a vector takes its arguments from the back, so they are handed over in
    // reverse. It also consumes the vector, hence a copy.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives as an exception as well. exit writes help to out and errors
        // to err, and CLI11's various error codes are folded into 2, the same status that usage
        // gives.
        const int status = app.exit(error, out, err);
        return status == 0 ? 0 : 2;
    }
    // Its 2 becomes the int alternative of the result, so a caller sees a refused combination just
    // as it sees a failed parse.
    auto usage = [&](const std::string& what) {
        err << "planar-reliability-cli: " << what << "\n"
            << "Run with --help for usage.\n";
        return 2;
    };
    // Must come before Conflict, whose first check and whose dual checks all read options.inputs.
    options.inputs = InputsInOrder(app, declared);
    if (const auto conflict = Conflict(options, declared)) return usage(*conflict);
    auto ps = Probabilities(declared.probabilityTexts);
    if (const std::string* bad = std::get_if<std::string>(&ps)) return usage(*bad);
    options.probabilities = std::get<std::vector<long double>>(std::move(ps));
    // Once the default has been filled in, the list no longer shows whether -p was given, so that
    // is recorded separately.
    options.pGiven = !declared.probabilityTexts.empty();
    // Without the option nodeP stays as CliOptions made it. A given 0 is an error and does not
    // mean that nodes never fail.
    if (!declared.nodePText.empty()) {
        auto nodeP = Probability("--node-p", declared.nodePText);
        if (const std::string* bad = std::get_if<std::string>(&nodeP)) return usage(*bad);
        options.nodeP = std::get<long double>(nodeP);
    }
    // Conflict has already made sure that --groups-attr is there too whenever this text is not
    // empty.
    if (!declared.groupPText.empty()) {
        auto groupP = Probability("--group-p", declared.groupPText);
        if (const std::string* bad = std::get_if<std::string>(&groupP)) return usage(*bad);
        options.groupP = std::get<long double>(groupP);
    }
    if (!declared.sizeText.empty()) {
        auto size = PictureSizeOf(declared.sizeText);
        if (const std::string* bad = std::get_if<std::string>(&size)) return usage(*bad);
        options.drawSize = std::get<PictureSize>(size);
    }
    return options;
}
