#pragma once

#include "contracts/analytics.h"

namespace game {

/// Analytics events as JSON lines in the user's data folder. A full file replaces the one before it, so that
/// there are never more than two.
class AnalyticsFile {
public:
    static constexpr const char* fileName = "analytics.jsonl";

    /// Without a folder nothing is written.
    AnalyticsFile(const std::string& folder, int maxBytes);

    void Add(const std::string& service, const std::string& name, const AnalyticParams& params);
    void Flush();

private:
    std::string path;
    std::size_t maxBytes;
    std::string unwritten;
    bool hasReportedFailure = false;
};

} // namespace game
