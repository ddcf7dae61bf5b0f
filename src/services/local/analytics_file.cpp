/*
 * Collects events as JSON lines in memory and appends them to a file on Flush, moving a full file
 * aside first. With an empty path Add collects nothing, so Flush returns early.
 */
#include "services/local/analytics_file.h"

#include "engine/core/log.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace game {

AnalyticsFile::AnalyticsFile(const std::string& folder, int maxBytes)
    : path(folder.empty() ? "" : folder + '/' + fileName), maxBytes(static_cast<std::size_t>(maxBytes)) {}

void AnalyticsFile::Add(const std::string& service, const std::string& name, const AnalyticParams& params) {
    if (path.empty())
        return;
    using Json = nlohmann::ordered_json;
    Json line{{"service", service}, {"event", name}, {"params", Json::object()}};
    for (const AnalyticParam& param : params)
        std::visit([&](const auto& value) { line["params"][param.key] = value; }, param.value);
    // The replace handler substitutes invalid UTF-8; with the default one dump would throw.
    unwritten += line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

void AnalyticsFile::Flush() {
    if (unwritten.empty())
        return;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // With maxBytes at 1000 and 900 bytes on disk, 100 more still fit and 101 cause the rename. A
    // missing file sets error and skips it.
    if (!error && size + unwritten.size() > maxBytes)
        std::filesystem::rename(path, path + ".1", error);

    std::ofstream file(path, std::ios::app);
    file << std::exchange(unwritten, {}) << std::flush;
    if (!file && !std::exchange(hasReportedFailure, true))
        engine::Log::Error("Cannot write {}", path);
}

} // namespace game
