#pragma once

#include "contracts/analytics.h"
#include "contracts/common.h"
#include "services/outside_services.h"

namespace game {

class AdCard;
struct ConsentQuestion;

/// The providers that we ship. They all live on this machine and open no socket, and they answer as a real
/// service would: in its order, on a later frame.
class LocalServices {
public:
    struct Settings {
        float adSeconds = 0;
        std::function<AdCard&(Node& parent, bool rewarded)> adCard;
        std::function<ConsentQuestion(Node& parent)> consentDialog;
        /// Where the consent question must be asked, in lower case.
        std::vector<std::string> consentCountries;
        int maxAnalyticsBytes = 0;
    };

    explicit LocalServices(const Settings& settings);
    ~LocalServices();

    const OutsideServices& Outside() const;

    /// Every event that reaches either analytics service.
    Event<const std::string&, const AnalyticParams&> onAnalyticsEvent;

private:
    struct Providers;

    std::unique_ptr<Providers> providers;
};

} // namespace game
