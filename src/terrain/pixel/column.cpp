/*
 * Edits the solid rows of one column as a set of inclusive runs. Both edits rely on the runs not
 * overlapping, and keep it so.
 */
#include "terrain/pixel/column.h"

#include <algorithm>

namespace Shardfall {

std::optional<Range> Range::Sum(Range a, Range b) {
    if (a.Max < b.Min || b.Max < a.Min)
        return std::nullopt;
    return Range{std::min(a.Min, b.Min), std::max(a.Max, b.Max)};
}

std::optional<Range> Column::Within(int row) const {
    for (const Range& run : Ranges)
        if (run.isWithin(row))
            return run;
    return std::nullopt;
}

bool Column::DelRange(Range bounds) {
    // Bounds {3, 7} give the gap {4, 6}, which leaves {0, 3} and {7, 9} of a run {0, 9}.
    // Neighbouring bounds such as {3, 4} have nothing between them.
    const Range gap = bounds.Min == bounds.Max ? bounds : Range{bounds.Min + 1, bounds.Max - 1};
    if (gap.Min > gap.Max)
        return false;

    const auto isCut = [gap](Range run) { return Range::Sum(run, gap).has_value(); };
    std::vector<Range> stumps;
    for (const Range& run : Ranges) {
        if (isCut(run) && run.Min < gap.Min)
            stumps.push_back({run.Min, gap.Min - 1});
        if (isCut(run) && run.Max > gap.Max)
            stumps.push_back({gap.Max + 1, run.Max});
    }
    const bool changed = std::erase_if(Ranges, isCut) > 0;
    Ranges.insert(Ranges.end(), stumps.begin(), stumps.end());
    return changed;
}

bool Column::SumRange(Range rows) {
    if (const auto run = Within(rows.Min); run && run->isWithin(rows.Max))
        return false;

    Range joined = rows;
    // One pass is enough in any order: a run that met only the grown part would have overlapped
    // the run that made it grow.
    for (const Range& run : Ranges)
        joined = Range::Sum(joined, run).value_or(joined);
    // By now a run lies either wholly inside the joined one or wholly outside, so testing one end
    // will do.
    std::erase_if(Ranges, [joined](Range run) { return joined.isWithin(run.Min); });
    Ranges.push_back(joined);
    return true;
}

} // namespace Shardfall
