/*
 * Finds large primes by modular powers over 128-bit products, and turns residues modulo such
 * primes back into exact integers with GMP. Both functions that return decimal text rebuild their
 * numbers by the same Chinese remainder sum, so residues must come in the order of the primes.
 */
#include "ModularArithmetic.h"

#include <gmpxx.h>

std::uint64_t MulMod(std::uint64_t a, std::uint64_t b, std::uint64_t m) {
    __extension__ using Wide = unsigned __int128;
    return static_cast<std::uint64_t>(static_cast<Wide>(a) * b % m);
}

std::uint64_t PowMod(std::uint64_t base, std::uint64_t exponent, std::uint64_t m) {
    // For m = 1 this is 0, the right residue even when the exponent is 0.
    std::uint64_t result = 1 % m;
    for (base %= m; exponent; exponent >>= 1, base = MulMod(base, base, m))
        if (exponent & 1) result = MulMod(result, base, m);
    return result;
}

bool IsPrime(std::uint64_t n) {
    if (n < 2) return false;
    for (const std::uint64_t small :
         {2ull, 3ull, 5ull, 7ull, 11ull, 13ull, 17ull, 19ull, 23ull, 29ull, 31ull, 37ull})
        if (n % small == 0) return n == small;
    // n - 1 = d * 2^s with d odd: 41 gives d = 5, s = 3. The divisions above leave n odd and over
    // 37, so no witness is 0 modulo n.
    std::uint64_t d = n - 1;
    int s = 0;
    while (d % 2 == 0) d /= 2, ++s;
    for (const std::uint64_t a :
         {2ull, 3ull, 5ull, 7ull, 11ull, 13ull, 17ull, 19ull, 23ull, 29ull, 31ull, 37ull}) {
        std::uint64_t x = PowMod(a, d, n);
        if (x == 1 || x == n - 1) continue;
        bool composite = true;
        // Squares up to s - 1 times looking for n - 1; if it never turns up, a proves n composite.
        for (int r = 1; r < s && composite; ++r) {
            x = MulMod(x, x, n);
            composite = x != n - 1;
        }
        if (composite) return false;
    }
    return true;
}

// Primes below 2^62 whose product passes 2^bits.
std::vector<std::uint64_t> Primes(std::int64_t bits) {
    std::vector<std::uint64_t> primes;
    // Each prime found exceeds 2^61, so it counts for 61 bits: for 100 bits the loop goes on at 0
    // and 61 and stops at 122, with two primes.
    for (std::uint64_t n = (std::uint64_t{1} << 62) - 1;
         static_cast<std::int64_t>(61 * primes.size()) <= bits; n -= 2)
        if (IsPrime(n)) primes.push_back(n);
    return primes;
}

namespace {

// Chinese remainders: the one number below the primes' product with these residues
// (residues[i * stride] for prime i).
mpz_class Reconstruct(const std::vector<std::uint64_t>& primes, const std::uint64_t* residues,
                      std::size_t stride, const mpz_class& modulus) {
    mpz_class number = 0;
    for (std::size_t i = 0; i < primes.size(); ++i) {
        const mpz_class prime(std::to_string(primes[i]));
        // Every other prime divides `rest`, so each term affects its own residue only. Primes 3
        // and 5 with residues 2 and 3 give 2*5*2 + 3*3*2 = 38, and 38 mod 15 = 8. A repeated prime
        // would have no inverse.
        const mpz_class rest = modulus / prime;
        mpz_class inverse;
        mpz_invert(inverse.get_mpz_t(), mpz_class(rest % prime).get_mpz_t(), prime.get_mpz_t());
        number += mpz_class(std::to_string(residues[i * stride])) * rest * inverse;
    }
    return number % modulus;
}

mpz_class Product(const std::vector<std::uint64_t>& primes) {
    mpz_class modulus = 1;
    for (const std::uint64_t prime : primes) modulus *= mpz_class(std::to_string(prime));
    return modulus;
}

}  // namespace

std::string FromResidues(const std::vector<std::uint64_t>& primes, const std::uint64_t* residues) {
    if (!residues) return "0";
    return Reconstruct(primes, residues, 1, Product(primes)).get_str();
}

std::vector<std::string> CountsBesides(const std::vector<std::uint64_t>& primes,
                                       const std::uint64_t* residues, std::size_t span,
                                       std::int64_t links) {
    const mpz_class modulus = Product(primes);
    std::vector<std::string> counts;
    mpz_class binomial = 1;  // C(m, k)
    for (std::int64_t k = 0; k <= links; ++k) {
        mpz_class besides = 0;
        if (residues && static_cast<std::size_t>(k) < span)
            besides = Reconstruct(primes, residues + k, span, modulus);
        counts.push_back(mpz_class(binomial - besides).get_str());
        // Multiplying before dividing keeps the division exact: for 4 links, C(4, 2) = 4 * 3 / 2 =
        // 6.
        binomial = binomial * (links - k) / (k + 1);
    }
    return counts;
}
