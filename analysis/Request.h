#pragma once

#include <functional>
#include <vector>

#include "Sampler.h"

// What a front end asks the analysis (Analysis.h) for.
struct Request {
    std::vector<long double> ps;  // the estimates' p, in the order given
    bool exact = false;           // U by the sweep
    bool sample = false;          // U sampled where the sweep gives none
    bool polynomial = false;      // every N_k
    int cuts = 0, links = 0;      // how many minimum cuts to list, links to rank
    bool sweptShares = true;      // the links' shares of U by the sweep where it is small
    bool curve = false;           // the curve's figures, marked at the first p
    bool importance = false;      // every link's importance and U were it never to fail
    bool countConnected = false;  // the connected spanning subgraphs, counted exactly
    int harden = 0;               // the links that, made perfect in turn, lower U most
    // New links to score, each added alone: its ends (nodes) and p.
    struct Candidate {
        int u, v;
        long double p;
    };
    std::vector<Candidate> candidates;
    // Where the sweep's diagram does not fit, importance and hardening are left out with a note
    // (Findings::noInvestments) rather than refused.
    bool investmentsOptional = false;
    bool drawing = false;
    // Other p the caller will ask for later (the curve's), swept in the same pass as `ps`.
    std::vector<long double> alsoSweep;
};

// Hears of a sampling run while it lasts, with the p it samples at.
using SampleListener = std::function<void(long double p, const SampleProgress&)>;
