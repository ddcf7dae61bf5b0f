#pragma once

#include <string>
#include <vector>

namespace bench {

/// In milliseconds.
struct Cost {
    double real;
    /// Of all threads, so that a software rasteriser's count too. It suffers less from a busy machine.
    double processor;
};

class Stopwatch {
public:
    Cost Elapsed() const;

private:
    static Cost Now();

    Cost start = Now();
};

template <typename Work>
Cost CostOf(Work&& work) {
    const Stopwatch stopwatch;
    work();
    return stopwatch.Elapsed();
}

/// The costs of many runs of the same work.
class Costs {
public:
    void Add(Cost cost) { costs.push_back(cost); }
    int Count() const { return static_cast<int>(costs.size()); }

    Cost Mean() const;
    /// What that share of the runs stayed within.
    Cost Quantile(double share) const;
    Cost Median() const { return Quantile(0.5); }
    Cost Worst() const { return Quantile(1); }

private:
    std::vector<Cost> costs;
};

/// The memory of this process, in MiB.
double ResidentMemory();
double PeakResidentMemory();
/// What the allocator has handed out and not got back.
double HeapInUse();

} // namespace bench
