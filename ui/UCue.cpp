/*
 * Turns the background job's findings into Russian phrases about U(p), to go beside the estimate
 * "Р=" shows. UCueText takes the best answer there is: an exact U, else a sampled one with its
 * interval, else just the reason there is none. To either figure it appends the second-order
 * estimate and the distance of P from U, which alone can raise the warning flag. SamplingText
 * words the wait while sampling runs, giving the same reason. No state is kept between calls.
 */
#include "UCue.h"

#include <cmath>

#include "FigureText.h"
#include "Limits.h"
#include "SecondOrder.h"

namespace {

QString Short(long double value, char separator) {
    return QString::fromStdString(FigureText(value, 4, separator));
}

// Takes a fraction, not a percentage: 0.071 is worded as "7,1".
QString Percent(long double fraction, char separator) {
    return QString::fromStdString(PercentText(fraction, separator));
}

// Only the width case has a number to show; a sweep that ran out of time is told without one.
QString WhyNotExact(const NoExactU& why) {
    if (why.why == NoExactU::Why::TooLong)
        return QStringLiteral(
            "точное значение U(p) не найдено за секунду: сеть для этого слишком велика");
    return QStringLiteral(
               "точное значение U(p) не найдено: сеть для этого слишком велика (фронт перебора "
               "шириной %1)")
        .arg(why.width);
}

// "; P2 = 0,044", or that it is no probability, by the rule the tool follows too.
QString SecondOrderText(const Findings& found, const ComputeOutcome& outcome, char separator) {
    if (!outcome.constantsFound || !outcome.estimate) return {};
    // With the links' own p the next term is the analysis's own; else it follows from what "Р="
    // shows, as the user may have typed С or D.
    const Estimate& estimate = found.estimates.front();
    // Each source of P2 has its own guard, so the optional dereferenced below is the one checked
    // here.
    if (outcome.ownP && !estimate.second) return {};
    if (!outcome.ownP && !found.c2) return {};
    const long double P2 =
        outcome.ownP ? estimate.second->P2
                     : NextOrderEstimate(*outcome.estimate, outcome.C, *found.c2, outcome.p).P2;
    // A P2 that fails the test is still shown, but named as no probability, so that it is not read
    // as a better estimate.
    if (!IsProbability(P2, outcome.D))
        return QStringLiteral("; P2 = %1 — не вероятность").arg(Short(P2, separator));
    return QStringLiteral("; P2 = %1").arg(Short(P2, separator));
}

// "; Р выше точного значения на 7,1 %": how far P is from U, and whether that is too far.
void CompareWithU(QString& text, bool& warns, const ComputeOutcome& outcome, long double u,
                  const QString& whose, char separator) {
    // With no estimate there is nothing to compare, and a U of zero would be divided by below.
    if (!outcome.estimate || u <= 0) return;
    // Relative to U and signed: P = 0.03 against U = 0.028 gives about +0.071, worded as "выше …
    // на 7,1 %".
    const long double off = (*outcome.estimate - u) / u;
    text +=
        (off < 0 ? QStringLiteral("; Р ниже %1 на %2 %") : QStringLiteral("; Р выше %1 на %2 %"))
            .arg(whose, Percent(off, separator));
    // The tolerance holds in both directions: a P too far below U warns as well.
    warns = std::fabs(off) > EstimateTolerance;
}

}  // namespace

UCueWords UCueText(const AnalysisJob::Result& result, const ComputeOutcome& outcome,
                   char separator) {
    // Worded first because it serves twice: alone when there is no figure, and in front of a
    // sampled one.
    const QString why = result.noExact ? WhyNotExact(*result.noExact) : QString();
    if (!result.found || result.found->estimates.empty()) {
        // A fault gets general words only when no more exact reason is known; without a fault the
        // text is the reason or empty, and empty means no cue.
        if (!result.fault.empty())
            return {why.isEmpty() ? QStringLiteral("точное значение U(p) найти не удалось") : why,
                    false};
        return {why, false};  // a network that cannot fall apart: nothing to say
    }
    const Findings& found = *result.found;
    const Estimate& estimate = found.estimates.front();
    UCueWords words;
    // Exact: swept, or sampled with nothing left to sample.
    const std::optional<long double> exact =
        estimate.U ? estimate.U
        : estimate.sampled && estimate.sampled->stop == SampledU::Stop::Exact
            ? std::optional(estimate.sampled->U)
            : std::nullopt;
    // An exact U needs no reason in front of it, even if the sweep gave way and sampling then
    // settled the value.
    if (exact) {
        words.text = QStringLiteral("U(p) = %1 (точное значение)").arg(Short(*exact, separator));
        words.text += SecondOrderText(found, outcome, separator);
        CompareWithU(words.text, words.warns, outcome, *exact, QStringLiteral("точного значения"),
                     separator);
        return words;
    }
    if (!estimate.sampled) return {why, false};
    const SampledU& u = *estimate.sampled;
    // A stopped run or one without samples has no interval worth showing, so only the reason is
    // left.
    if (u.stop == SampledU::Stop::Stopped || u.samples == 0) return {why, false};
    // Each arg call fills the lowest markers still open, so the order of the calls must follow %1
    // to %6. The last one is empty unless time ran out.
    words.text = QStringLiteral(
                     "U(p) ≈ %1 ± %2 % (выборочная оценка по %3 выборкам, 95 %-й "
                     "доверительный интервал %4…%5%6)")
                     .arg(Short(u.U, separator), Percent(u.HalfWidth(), separator))
                     .arg(u.samples)
                     .arg(Short(u.low, separator), Short(u.high, separator),
                          u.stop == SampledU::Stop::TimeLimit
                              ? QStringLiteral("; время вышло раньше, чем достигнут 1 %")
                              : QString());
    words.text += SecondOrderText(found, outcome, separator);
    // Only a difference the interval cannot explain is a warning.
    if (!outcome.estimate || *outcome.estimate < u.low || *outcome.estimate > u.high)
        CompareWithU(words.text, words.warns, outcome, u.U, QStringLiteral("оценки U"), separator);
    // Put in front last, so the reading order is why U is not exact, then the sampled figure, then
    // the comparison.
    if (!why.isEmpty()) words.text = why + QStringLiteral("; ") + words.text;
    return words;
}

// A half-width of zero means that no spread is known yet, and "?" stands in its place rather than
// a misleading "± 0 %".
QString SamplingText(const SampleProgress& now, const std::optional<NoExactU>& why,
                     char separator) {
    const QString sampling =
        QStringLiteral("идёт выборочная оценка U(p): %1 выборок, ± %2 %…")
            .arg(now.samples)
            .arg(now.halfWidth > 0 ? Percent(now.halfWidth, separator) : QStringLiteral("?"));
    return why ? WhyNotExact(*why) + QStringLiteral("; ") + sampling : sampling;
}
