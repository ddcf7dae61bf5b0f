/*
 * Prefs and Random look up the platform instance on each call; Version is fixed at build time.
 */
#include "engine/platform/platform.h"

namespace engine {

Preferences& Prefs() {
    return Platform::Instance().Store();
}

RandomGenerator& Random() {
    return Platform::Instance().Generator();
}

std::string Version() {
    return CRATERTIDE_VERSION;
}

} // namespace engine
