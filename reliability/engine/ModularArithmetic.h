#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Arithmetic modulo primes below 2^62, for counts too large for a machine word: the failure
// polynomial is counted modulo a few such primes and put together by Chinese remainders.
//
//   MulMod(2^61, 4, 2^62 - 57) -> 114      IsPrime(2^61 - 1) -> true
//   Primes(100)                -> the two largest primes below 2^62 (their product passes 2^100)

std::uint64_t MulMod(std::uint64_t a, std::uint64_t b, std::uint64_t m);
std::uint64_t PowMod(std::uint64_t base, std::uint64_t exponent, std::uint64_t m);
// Miller-Rabin with the first twelve primes as witnesses: exact for every 64-bit number.
bool IsPrime(std::uint64_t n);
// Primes below 2^62, from the largest down, whose product passes 2^bits.
std::vector<std::uint64_t> Primes(std::int64_t bits);

// N_k = C(links, k) - X_k for k = 0 .. links, as decimal integers, X_k known by its residues
// modulo each prime (residues[i * span + k] for prime i, k < span; X_k = 0 beyond span, or for
// every k where residues is null), each below the primes' product: the sets of k links that
// disconnect, from those that do not.
std::vector<std::string> CountsBesides(const std::vector<std::uint64_t>& primes,
                                       const std::uint64_t* residues, std::size_t span,
                                       std::int64_t links);

// The one number below the primes' product with these residues (one a prime, null for 0), as a
// decimal integer.
std::string FromResidues(const std::vector<std::uint64_t>& primes, const std::uint64_t* residues);
