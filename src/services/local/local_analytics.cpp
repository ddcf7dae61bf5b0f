/*
 * Feeds both analytics interfaces into one file and one listener event. Storage consent gates both
 * kinds of writing, while the collection switch gates LogEvent alone; the listeners are raised
 * regardless.
 */
#include "services/local/local_analytics.h"

#include "services/local/later.h"

namespace game {

void LocalAnalytics::ReportEvent(const std::string& name, const AnalyticParams& params) {
    if (mayStore)
        file.Add("play", name, params);
    listeners.Raise(name, params);
}

void LocalAnalytics::CheckDependencies(std::function<void(DependencyStatus)> onChecked) {
    Later(*this, [onChecked = std::move(onChecked)] { onChecked(DependencyStatus::Available); });
}

void LocalAnalytics::SetConsent(ConsentKind kind, bool granted) {
    if (kind == ConsentKind::AnalyticsStorage)
        mayStore = granted;
}

void LocalAnalytics::LogEvent(const std::string& name, const AnalyticParams& params) {
    if (mayStore && isCollectionEnabled) {
        file.Add("revenue", name, params);
        // Written out at once, together with play events still waiting in the same buffer.
        file.Flush();
    }
    listeners.Raise(name, params);
}

} // namespace game
