/*
 * Answers the engine's questions about the machine through SDL and the C library. The folder,
 * locale, store and generator are set up once in the constructor. The rumble device is opened on
 * first demand, kept in a mutable cache and closed in the destructor.
 */
#include "engine/platform/desktop_platform.h"

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"

#include <SDL.h>

#include <ctime>
#include <ifaddrs.h>
#include <net/if.h>
#include <random>

namespace engine {
namespace {

constexpr float plainBuzzSeconds = 0.25f;

// Takes the first entry, the one the user prefers most: "de" with "AT" gives "de_AT", and "de"
// alone stays "de". SDL allocates the whole list as one block, so a single SDL_free releases it.
std::string SystemLocale() {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> preferred(SDL_GetPreferredLocales(), SDL_free);
    if (!preferred || !preferred->language)
        return "";
    return preferred->country ? fmt::format("{}_{}", preferred->language, preferred->country)
                              : preferred->language;
}

// Returns the first device that can rumble. On success the haptic subsystem stays initialised and
// the destructor shuts it down; on failure it is shut down here.
SDL_Haptic* OpenRumbleDevice() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0)
        return nullptr;
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        SDL_Haptic* device = SDL_HapticOpen(index);
        if (device && SDL_HapticRumbleInit(device) == 0)
            return device;
        if (device)
            SDL_HapticClose(device);
    }
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return nullptr;
}

} // namespace

// The store's path is built from the member, not from the moved-from parameter, so dataFolder must
// stay declared before store.
DesktopPlatform::DesktopPlatform(std::string folder, std::string chosenLocale)
    : dataFolder(std::move(folder)), locale(chosenLocale.empty() ? SystemLocale() : std::move(chosenLocale)),
      store(PrepareStorePath(dataFolder)), generator(std::random_device{}() ^ std::time(nullptr) << 32) {}

DesktopPlatform::~DesktopPlatform() {
    // Covers both a device never looked for and one looked for in vain.
    if (rumble.value_or(nullptr)) {
        SDL_HapticClose(*rumble);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
}

DateTime DesktopPlatform::UtcNow() const {
    return std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now());
}

DateTime DesktopPlatform::LocalNow() const {
    const DateTime now = UtcNow();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Shifts the time point itself, so that it reads as local time: two hours east of UTC adds
    // 7200 seconds.
    return now + std::chrono::seconds{local.tm_gmtoff};
}

// Loopback counts, since every service that the game talks to is on this machine. For the same reason a
// system that hides its interfaces must not lock the player out.
Reachability DesktopPlatform::NetworkReachability() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return Reachability::LocalNetwork;
    bool anyIsUp = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next)
        anyIsUp |= (entry->ifa_flags & IFF_UP) != 0;
    freeifaddrs(interfaces);
    return anyIsUp ? Reachability::LocalNetwork : Reachability::NotReachable;
}

void DesktopPlatform::OpenLink(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Error("Cannot open {}: {}", url, SDL_GetError());
}

void DesktopPlatform::PlayHaptic(float amplitude, float seconds) {
    if (SDL_Haptic* device = Rumble())
        SDL_HapticRumblePlay(device, amplitude, static_cast<Uint32>(seconds * 1000));
}

void DesktopPlatform::Vibrate() {
    PlayHaptic(1, plainBuzzSeconds);
}

SDL_Haptic* DesktopPlatform::Rumble() const {
    // A null result is cached too, so a machine without a device is probed only once.
    if (!rumble)
        rumble = OpenRumbleDevice();
    return *rumble;
}

} // namespace engine
