#pragma once

#include <cstdlib>
#include <optional>
#include <vector>

namespace Shardfall {

/// A run of pixel rows; both ends belong to it.
struct Range {
    /// The union of two runs that share a row.
    static std::optional<Range> Sum(Range a, Range b);

    /// One less than the number of rows.
    int Length() const { return std::abs(Max - Min); }
    bool isWithin(int row) const { return Min <= row && row <= Max; }

    Range operator+(int rows) const { return {Min + rows, Max + rows}; }
    Range operator-(int rows) const { return {Min - rows, Max - rows}; }
    bool operator==(const Range&) const = default;

    int Min = 0;
    int Max = 0;
};

/// The solid rows of one pixel column, as runs that never overlap, in no particular order.
/// Each operation that changes them tells whether it did.
struct Column {
    bool isWithin(int row) const { return Within(row).has_value(); }
    std::optional<Range> Within(int row) const;

    /// Removes the rows between the two bounds, which themselves stay. Equal bounds remove that one row.
    bool DelRange(Range bounds);
    bool SingleDelRange(int row) { return DelRange({row - 1, row + 1}); }
    /// Adds the rows, joining the runs that share one with them. Runs that merely touch stay apart.
    bool SumRange(Range rows);

    int X = 0;
    std::vector<Range> Ranges;
};

} // namespace Shardfall
