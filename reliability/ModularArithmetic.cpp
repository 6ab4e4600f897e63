/*
 * Decides exactly whether a 64-bit number is prime and gathers large primes downwards from 2^62,
 * taking products in 128 bits so none overflows.
 */
#include "ModularArithmetic.h"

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
    // Past this loop n is odd and no base below is a multiple of it.
    for (const std::uint64_t small :
         {2ull, 3ull, 5ull, 7ull, 11ull, 13ull, 17ull, 19ull, 23ull, 29ull, 31ull, 37ull})
        if (n % small == 0) return n == small;
    std::uint64_t d = n - 1;
    int s = 0;
    while (d % 2 == 0) d /= 2, ++s;
    // Strong-probable-prime tests to these twelve bases settle every 64-bit n, so the answer is
    // not probabilistic.
    for (const std::uint64_t a :
         {2ull, 3ull, 5ull, 7ull, 11ull, 13ull, 17ull, 19ull, 23ull, 29ull, 31ull, 37ull}) {
        std::uint64_t x = PowMod(a, d, n);
        if (x == 1 || x == n - 1) continue;
        bool composite = true;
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
    // Each prime found exceeds 2^61, hence 61 bits apiece: bits = 100 takes two (122 > 100).
    for (std::uint64_t n = (std::uint64_t{1} << 62) - 1;
         static_cast<std::int64_t>(61 * primes.size()) <= bits; n -= 2)
        if (IsPrime(n)) primes.push_back(n);
    return primes;
}
