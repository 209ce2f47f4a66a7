// Side-by-side measurement for a shared, noisy machine: the subject and its
// baseline run as interleaved pairs in one process, and the figure is the
// spread of the per-pair ratios.  Load that comes and goes hits both halves
// of a pair alike, so the ratio stays steady where absolute times do not.
#pragma once
#include <sys/resource.h>
#include <time.h>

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

// What one run cost: the time that passed, and the processor time spent on
// it (this thread's, and that of the children it waited for).  On a machine
// busy with other work the processor time is the steadier of the two: it
// does not count the time the run waited for a processor.
struct Cost {
    double wall = 0;
    double cpu = 0;
};

inline Cost CostNow() {
    timespec thread{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &thread);
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return {std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(),
            static_cast<double>(thread.tv_sec) + thread.tv_nsec / 1e9 + seconds(children.ru_utime) +
                seconds(children.ru_stime)};
}

// The cost of one call of `run`; a run that returns false marks the whole
// measurement as failed.
template <class Run>
Cost CostOf(Run& run, bool& failed) {
    Cost start = CostNow();
    if (!run()) failed = true;
    Cost end = CostNow();
    return {end.wall - start.wall, end.cpu - start.cpu};
}

struct Side {
    std::vector<double> wall, cpu;
};

struct PairedResult {
    Spread wallRatio;  // subject / baseline, one per pair
    Spread cpuRatio;
    Spread subjectWall, baselineWall;  // seconds
    Spread subjectCpu, baselineCpu;
    int pairs = 0;
    bool failed = false;
};

// Runs `warmup` unmeasured pairs, then `pairs` measured ones.  Each pair
// runs both sides once; which side goes first alternates, so neither gains
// from the other warming the caches.  `subject` and `baseline` return
// false when a run did not do what it should.
template <class Subject, class Baseline>
PairedResult RunPairs(int pairs, Subject subject, Baseline baseline, int warmup = 3) {
    PairedResult result;
    std::vector<double> wallRatios, cpuRatios;
    Side s, b;
    for (int i = -warmup; i < pairs && !result.failed; ++i) {
        Cost one, other;
        if (i % 2 == 0) {
            one = CostOf(subject, result.failed);
            other = CostOf(baseline, result.failed);
        } else {
            other = CostOf(baseline, result.failed);
            one = CostOf(subject, result.failed);
        }
        if (i < 0) continue;
        s.wall.push_back(one.wall);
        s.cpu.push_back(one.cpu);
        b.wall.push_back(other.wall);
        b.cpu.push_back(other.cpu);
        wallRatios.push_back(one.wall / other.wall);
        // Processor time is counted in clock ticks' worth for very short
        // runs; a zero baseline gives no ratio.
        if (other.cpu > 0) cpuRatios.push_back(one.cpu / other.cpu);
    }
    result.pairs = static_cast<int>(wallRatios.size());
    result.wallRatio = SpreadOf(wallRatios);
    result.cpuRatio = SpreadOf(cpuRatios);
    result.subjectWall = SpreadOf(s.wall);
    result.baselineWall = SpreadOf(b.wall);
    result.subjectCpu = SpreadOf(s.cpu);
    result.baselineCpu = SpreadOf(b.cpu);
    return result;
}

// `amount` per second over runs that took `seconds`: the slowest run gives
// the least.
inline Spread PerSecond(double amount, Spread seconds) {
    return {amount / seconds.max, amount / seconds.median, amount / seconds.min};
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
    bool met = sign == "<"    ? value.median < target
               : sign == "<=" ? value.median <= target
                              : value.median >= target;
    std::printf(", target %s %.2f: %s\n", comparison, target, met ? "met" : "MISSED");
    return met;
}

// The ratios of a paired run, processor time first, then time passed, with
// the absolute medians as a note of the machine.  `target` 0: no target.
inline bool ReportRatio(const char* figure, const PairedResult& result, const char* subjectName,
                        const char* baselineName, double target) {
    if (result.failed) {
        std::printf("%-38s FAILED: a run did not complete as it should\n", figure);
        return false;
    }
    const char* sign = target > 0 ? "<=" : "";
    bool met = ReportFigure((std::string(figure) + ", cpu").c_str(), result.cpuRatio, "x", sign, target);
    met &= ReportFigure((std::string(figure) + ", wall").c_str(), result.wallRatio, "x", sign, target);
    std::printf("    %d pairs; medians on this machine: %s %.3f ms (cpu %.3f), %s %.3f ms (cpu %.3f)\n",
                result.pairs, subjectName, result.subjectWall.median * 1e3, result.subjectCpu.median * 1e3,
                baselineName, result.baselineWall.median * 1e3, result.baselineCpu.median * 1e3);
    return met;
}

}  // namespace bench
