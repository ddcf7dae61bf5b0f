/*
 * Builds the local providers and hands them out as one bundle of references. Providers owns both
 * the objects and the bundle, and since the header only declares it, users of LocalServices do not
 * depend on the provider types. The app id comes from the preferences a frame after it is asked
 * for, while attribution and social keep one flag each and otherwise just log.
 */
#include "services/local/local_services.h"

#include "engine/platform/platform.h"
#include "services/identity/platform_identity.h"
#include "services/local/later.h"
#include "services/local/local_ads.h"
#include "services/local/local_analytics.h"
#include "services/local/local_consent.h"

namespace game {
namespace {

namespace Identity = Velmora::Application::Identity;

/// A random id, made once and then kept in the store.
class LocalAppId : public engine::Object, public Identity::IAppIdProvider {
public:
    void GetAppId(Identity::AppSetIdCallback callback) override {
        Later(*this, [callback = std::move(callback)] { callback.onSuccess(Id()); });
    }

private:
    static std::string Id() {
        constexpr const char* key = "local_app_id";
        if (engine::Prefs().GetString(key).empty()) {
            // Drawn in its own statement, since C++ leaves the evaluation order of two calls
            // within one argument list open.
            const std::uint64_t high = Random().Next();
            // Each half is padded to 16 hex digits, so the id always has 32; a half of 255 becomes
            // 00000000000000ff.
            engine::Prefs().SetString(key, fmt::format("{:016x}{:016x}", high, Random().Next()));
        }
        return engine::Prefs().GetString(key);
    }
};

/// There is nobody to tell where an install came from, so it only notes that it was started.
class LocalAttribution : public IAttributionService {
public:
    // Only the fact that an id came is kept, for the log line in Start, so this call has to
    // precede that one.
    void SetCustomerUserId(const std::string&) override { hasUserId = true; }
    void Initialize(const std::string&, const std::string&) override { Log::Info("Attribution is local"); }
    void Start() override { Log::Info("Attribution started {} a user id", hasUserId ? "with" : "without"); }

private:
    bool hasUserId = false;
};

/// Likewise.
class LocalSocial : public ISocialService {
public:
    bool IsInitialized() const override { return isInitialized; }
    void Initialize() override { isInitialized = true; }
    void ActivateApp() override { Log::Info("The application was activated"); }

private:
    bool isInitialized = false;
};

} // namespace

struct LocalServices::Providers {
    Providers(const Settings& settings, const LocalAnalytics::Listeners& listeners)
        : ads(settings.adCard, settings.adSeconds),
          analytics({engine::Platform::Instance().DataFolder(), settings.maxAnalyticsBytes}, listeners),
          consent(settings.consentDialog, settings.consentCountries, analytics) {}

    // The order of the members matters: consent is built with a reference to analytics, and
    // outside refers to all the others, so each comes after what it uses.
    LocalAds ads;
    LocalAnalytics analytics;
    LocalConsent consent;
    LocalAttribution attribution;
    LocalSocial social;
    LocalAppId appId;
    OutsideServices outside{.ads = ads,
                            .analytics = analytics,
                            .secondAnalytics = analytics,
                            .attribution = attribution,
                            .social = social,
                            .cmp = consent,
                            .appId = appId};
};

// LocalAnalytics keeps a reference to onAnalyticsEvent. The class declares that event before
// providers, so it is built earlier and destroyed later than they are.
LocalServices::LocalServices(const Settings& settings)
    : providers(std::make_unique<Providers>(settings, onAnalyticsEvent)) {}

// Defined here because unique_ptr needs the complete Providers type to delete it.
LocalServices::~LocalServices() = default;

// The references in the bundle are good for as long as this object lives.
const OutsideServices& LocalServices::Outside() const {
    return providers->outside;
}

} // namespace game
