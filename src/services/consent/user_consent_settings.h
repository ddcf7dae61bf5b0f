#pragma once

#include "engine/core/task.h"
#include "engine/render/picture.h"

#include <memory>
#include <vector>

namespace engine {
class Node;
}

namespace Orvet {

class GDPRWindowController;
class UserConsentContext;
class UserConsentLocalization;
struct UserConsentSettings;

/// One step of the consent flow.
class BaseStep {
public:
    virtual ~BaseStep() = default;

    /// For the log.
    virtual const char* TypeName() const = 0;
    virtual bool IsStepReadyToDo(const UserConsentContext& /*context*/) const { return true; }
    virtual engine::Task<> DoStep(const UserConsentSettings& settings, UserConsentLocalization& localization,
                                  UserConsentContext& context) = 0;
};

struct UserConsentSettings {
    bool IsCmpCountry(const std::string& code) const;

    std::string cmpSettingsId;
    std::string termsLink;
    std::string privacyLink;
    std::string companyName;
    engine::Picture companyLogo;
    engine::Picture mascotLogo;
    std::function<GDPRWindowController&(engine::Node& parent)> popupPrefab;
    /// In lower case.
    std::vector<std::string> supportedCountryCodes;
    /// In the order in which they run. A GDPR step and a CMP step must be among them.
    std::vector<std::shared_ptr<BaseStep>> steps;
};

} // namespace Orvet
