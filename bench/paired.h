// Side-by-side measurement for a shared, noisy machine: the subject and its
// baseline run as interleaved pairs in one process, and the figure is the
// spread of the per-pair ratios.  Load that comes and goes hits both halves
// of a pair alike, so the ratio stays steady where absolute times do not.
#pragma once
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

// Keeps the compiler from dropping work whose result nothing else reads.
inline volatile long long keptResult;
inline void Keep(long long value) { keptResult = value; }

struct Spread {
    double min = 0;
    double median = 0;
    double max = 0;
};

inline Spread SpreadOf(std::vector<double> values) {
    Spread spread;
    if (values.empty()) return spread;
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    spread.min = values.front();
    spread.max = values.back();
    spread.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return spread;
}

struct PairedResult {
    Spread ratio;     // subject time / baseline time, one per pair
    Spread subject;   // seconds
    Spread baseline;  // seconds
    int pairs = 0;
    bool failed = false;
};

// Seconds taken by one call of `run`; a run that returns false marks the
// whole measurement as failed.
template <class Run>
double TimeOnce(Run& run, bool& failed) {
    auto start = std::chrono::steady_clock::now();
    if (!run()) failed = true;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs `warmup` unmeasured pairs, then `pairs` measured ones.  Each pair
// runs both sides once; which side goes first alternates, so neither gains
// from the other warming the caches.  `subject` and `baseline` return
// false when a run did not do what it should.
template <class Subject, class Baseline>
PairedResult RunPairs(int pairs, Subject subject, Baseline baseline, int warmup = 3) {
    PairedResult result;
    std::vector<double> ratios, subjects, baselines;
    for (int i = -warmup; i < pairs && !result.failed; ++i) {
        double s, b;
        if (i % 2 == 0) {
            s = TimeOnce(subject, result.failed);
            b = TimeOnce(baseline, result.failed);
        } else {
            b = TimeOnce(baseline, result.failed);
            s = TimeOnce(subject, result.failed);
        }
        if (i < 0) continue;
        subjects.push_back(s);
        baselines.push_back(b);
        ratios.push_back(s / b);
    }
    result.pairs = static_cast<int>(ratios.size());
    result.ratio = SpreadOf(ratios);
    result.subject = SpreadOf(subjects);
    result.baseline = SpreadOf(baselines);
    return result;
}

// One report line per figure, in a fixed form that scripts/bench collects:
//   <figure>  <median> (min <min>, max <max>) <unit>, target <cmp> <target>: met|MISSED
// A figure without a target (`comparison` empty) is shown for information.
inline bool ReportFigure(const char* figure, Spread value, const char* unit, const char* comparison,
                         double target) {
    std::string sign = comparison;
    std::printf("%-38s %8.2f (min %.2f, max %.2f) %s", figure, value.median, value.min, value.max, unit);
    if (sign.empty()) {
        std::printf("\n");
        return true;
    }
    bool met = sign == "<" ? value.median < target : sign == "<=" ? value.median <= target : value.median >= target;
    std::printf(", target %s %.2f: %s\n", comparison, target, met ? "met" : "MISSED");
    return met;
}

// The ratio of a paired run, with the absolute medians as a note of the
// machine.  `target` 0: no target.
inline bool ReportRatio(const char* figure, const PairedResult& result, const char* subjectName,
                        const char* baselineName, double target) {
    if (result.failed) {
        std::printf("%-38s FAILED: a run did not complete as it should\n", figure);
        return false;
    }
    bool met = ReportFigure(figure, result.ratio, "x", target > 0 ? "<=" : "", target);
    std::printf("    %d pairs; medians on this machine: %s %.3f ms, %s %.3f ms\n", result.pairs, subjectName,
                result.subject.median * 1e3, baselineName, result.baseline.median * 1e3);
    return met;
}

}  // namespace bench
