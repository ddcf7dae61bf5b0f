#pragma once

#include "engine/platform/platform.h"

#include <optional>

struct _SDL_Haptic;

namespace engine {

/// The real world: the system's clock, locale, network interfaces, browser and rumble device.
class DesktopPlatform : public Platform {
public:
    /// An empty `locale` stands for the system's. Throws when the store cannot be used.
    DesktopPlatform(std::string dataFolder, std::string locale);
    ~DesktopPlatform() override;

    Preferences& Store() override { return store; }
    RandomGenerator& Generator() override { return generator; }
    std::string DataFolder() const override { return dataFolder; }

    DateTime UtcNow() const override;
    DateTime LocalNow() const override;
    std::string Locale() const override { return locale; }
    Reachability NetworkReachability() const override;

    void OpenLink(const std::string& url) override;

    bool HasAdvancedHaptics() const override { return Rumble() != nullptr; }
    void PlayHaptic(float amplitude, float seconds) override;
    void Vibrate() override;

private:
    /// Null when there is none. Looked for at first use, because probing the devices would slow the start.
    _SDL_Haptic* Rumble() const;

    std::string dataFolder;
    std::string locale;
    Preferences store;
    RandomGenerator generator;
    mutable std::optional<_SDL_Haptic*> rumble;
};

} // namespace engine
