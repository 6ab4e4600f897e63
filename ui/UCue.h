#pragma once

#include <QString>
#include <optional>

#include "AnalysisJob.h"
#include "ComputeCommand.h"

// The words of the cue of "Р=" (Cue.h) for the exact probability U(p), beside the estimate the
// field shows, from what the window's job found (AnalysisJob.h): U exact, or sampled with its 95 %
// interval where the sweep gave way; P2 where the table gives it (or that it is no probability);
// and how far P is from U, a warning past EstimateTolerance (for a sampled U, only where P lies
// outside the interval). The separator is passed in: the words are the regional setting's.
//
//   the triangle network's dual 0 3 / 3 0 at p = 0,1 (P = 0,03) ->
//   "U(p) = 0,028 (точное значение); P2 = 0,028; Р выше точного значения на 7,1 %" (no warning)
//   the house's dual at p = 0,45 (P = 0,81) -> "…; P2 = 1,175 — не вероятность; …"
//   the 30 x 30 grid's dual at p = 0,01 ->
//   "точное значение U(p) не найдено: … (фронт перебора шириной 31); U(p) ≈ 0,002363 ± 0,9 %
//   (выборочная оценка по … выборкам, 95 %-й доверительный интервал 0,002342…0,002384)…"
struct UCueWords {
    QString text;  // empty: no cue
    bool warns = false;
};

UCueWords UCueText(const AnalysisJob::Result& result, const ComputeOutcome& outcome,
                   char separator);

// While U is sampled: why, and how far the sampling is.
QString SamplingText(const SampleProgress& now, const std::optional<NoExactU>& why, char separator);
