#pragma once

// The tests' oracle for the sweeps over a network's own links: every set of failed links tried,
// each link failing with its own p, whether the terminals (every node where none are marked) stay
// joined checked by union-find. Small networks only: 2^m sets.
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "Network.h"
#include "NetworkText.h"

struct Enumerated {
    long double U = 0;
    std::vector<std::int64_t> N;    // sets that part the terminals, by size
    std::vector<long double> W, V;  // their products' sums, and products times sums, by size
};

// Every set of failed links with its chance, and the pieces the working links leave:
// visit(failed, chance, piece): the failed links as bits, and piece(v) naming v's piece (two
// nodes are joined where they agree).
template <class Visit>
void ForEachLinkState(const Network& network, const std::vector<long double>& p, Visit&& visit) {
    const auto m = network.links.size();
    for (std::uint32_t failed = 0; failed < (1u << m); ++failed) {
        std::vector<int> piece(network.names.size());
        std::iota(piece.begin(), piece.end(), 0);
        auto root = [&](int v) {
            while (piece[v] != v) v = piece[v] = piece[piece[v]];
            return v;
        };
        long double chance = 1;
        for (std::size_t l = 0; l < m; ++l) {
            if (failed >> l & 1) {
                chance *= p[l];
            } else {
                chance *= 1 - p[l];
                const int a = root(network.links[l].u), b = root(network.links[l].v);
                if (a != b) piece[a] = b;
            }
        }
        visit(failed, chance, root);
    }
}

inline Enumerated Enumerate(const Network& network, const std::vector<long double>& p,
                            const std::vector<char>& terminals = {}) {
    const auto m = network.links.size();
    Enumerated found;
    found.N.assign(m + 1, 0), found.W.assign(m + 1, 0), found.V.assign(m + 1, 0);
    ForEachLinkState(network, p, [&](std::uint32_t failed, long double chance, auto&& root) {
        int joined = -1;
        bool apart = false;
        for (std::size_t v = 0; v < network.names.size(); ++v) {
            if (!terminals.empty() && !terminals[v]) continue;
            const int r = root(static_cast<int>(v));
            if (joined < 0) joined = r;
            apart = apart || r != joined;
        }
        if (!apart) return;
        long double product = 1, sum = 0;
        for (std::size_t l = 0; l < m; ++l)
            if (failed >> l & 1) product *= p[l], sum += p[l];
        const int k = __builtin_popcount(failed);
        found.U += chance;
        ++found.N[k];
        found.W[k] += product, found.V[k] += product * sum;
    });
    return found;
}

// The small networks the sweeps of how much is lost are checked on: a ring with a chord, a K4,
// a K3,3 (crossings), a triangle with a spur and a piece apart, a hexagon with chords, a spur
// and a parallel link, a wheel with a detour.
inline const std::vector<std::string>& SmallNetworks() {
    static const std::vector<std::string> networks = {
        "a b\nb c\nc d\nd a\na c\n",
        "a b\na c\na d\nb c\nb d\nc d\n",
        "a x\na y\na z\nb x\nb y\nb z\nc x\nc y\nc z\n",
        "a b\nb c\nc a\nc d\nd e\nx y\n",
        "a b\nb c\nc d\nd e\ne f\nf a\na d\nb e\nc f\ng a\na b\n",
        "h a\nh b\nh c\nh d\nh e\na b\nb c\nc d\nd e\ne a\nb b2\nb2 c\n",
    };
    return networks;
}

// Each of SmallNetworks() read `rounds` times, its links in a random order, each with its own p
// from 0.01 to 0.6, or all at 1e-6 in the last round (a tiny chance must keep its digits):
// visit(network, p, where).
template <class Visit>
void ForEachShuffledNetwork(unsigned seed, int rounds, Visit&& visit) {
    std::mt19937 random(seed);
    for (const std::string& text : SmallNetworks())
        for (int round = 0; round < rounds; ++round) {
            Network network = ReadAnyNetwork(text);
            std::shuffle(network.links.begin(), network.links.end(), random);
            std::vector<long double> p;
            std::uniform_real_distribution<double> odds(0.01, 0.6);
            for (std::size_t l = 0; l < network.links.size(); ++l)
                p.push_back(round == rounds - 1 ? 1e-6L : odds(random));
            visit(network, p, text + " round " + std::to_string(round));
        }
}
