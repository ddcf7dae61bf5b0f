/*
 * Reads the clocks and memory figures of this process and condenses lists of costs into means and
 * quantiles. A Stopwatch notes both clocks when it is built and subtracts them later. Costs keeps
 * each sample, because a quantile needs them all.
 */
#include "measuring.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <malloc.h>

namespace bench {
namespace {

double Milliseconds(clockid_t clock) {
    timespec time;
    clock_gettime(clock, &time);
    // 2 s and 500,000 ns make 2000.5.
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

double MebibytesInStatus(const std::string& field) {
    std::ifstream status("/proc/self/status");
    // Skips word by word to the label, colon included, which leaves its number next in the stream.
    // If the label is missing, the stream has failed and the result is 0.
    for (std::string word; status >> word && word != field;) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

} // namespace

Cost Stopwatch::Elapsed() const {
    const Cost now = Now();
    return {now.real - start.real, now.processor - start.processor};
}

Cost Stopwatch::Now() {
    return {Milliseconds(CLOCK_MONOTONIC), Milliseconds(CLOCK_PROCESS_CPUTIME_ID)};
}

Cost Costs::Mean() const {
    Cost mean{0, 0};
    for (const Cost& cost : costs) {
        mean.real += cost.real / Count();
        mean.processor += cost.processor / Count();
    }
    return mean;
}

Cost Costs::Quantile(double share) const {
    const auto quantileOf = [&](double Cost::*kind) {
        // Sorts a copy, once by each kind of time, so the two halves of the result may come from
        // different runs.
        std::vector<Cost> sorted = costs;
        std::ranges::sort(sorted, {}, kind);
        // Rounds the position down: the median of 4 costs is at index 1, and the 0.99 quantile of
        // 100 is at index 98. The list must not be empty.
        return sorted.at(static_cast<std::size_t>(share * (Count() - 1))).*kind;
    };
    return {quantileOf(&Cost::real), quantileOf(&Cost::processor)};
}

double ResidentMemory() {
    return MebibytesInStatus("VmRSS:");
}

double PeakResidentMemory() {
    return MebibytesInStatus("VmHWM:");
}

double HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    // Adds the blocks that were mapped on their own, which the first figure does not include.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

} // namespace bench
