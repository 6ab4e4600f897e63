/*
 * Times the conversions between text and numbers, one call per iteration: a seven-digit integer
 * and a fraction of fifteen decimals are parsed, and one sixth is formatted, the last two with
 * DecimalSeparator() called inside the timed loop.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "NumberText.h"

namespace {

void BM_StrToInt(benchmark::State& state) {
    const std::string text = "1234567";
    for (auto _ : state) benchmark::DoNotOptimize(StrToInt(text));
}
BENCHMARK(BM_StrToInt);

void BM_StrToFloat(benchmark::State& state) {
    const std::string text = "0.166666666666667";
    for (auto _ : state) benchmark::DoNotOptimize(StrToFloat(text, DecimalSeparator()));
}
BENCHMARK(BM_StrToFloat);

void BM_FloatToStr(benchmark::State& state) {
    const long double value = 1.0L / 6.0L;
    for (auto _ : state) benchmark::DoNotOptimize(FloatToStr(value, DecimalSeparator()));
}
BENCHMARK(BM_FloatToStr);

}  // namespace
