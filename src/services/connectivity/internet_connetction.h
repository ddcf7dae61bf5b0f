#pragma once

#include "contracts/common.h"

namespace game {

/// Asks the platform once a second whether a network is reachable.
class InternetConnetction : public engine::Component, public engine::SingleInstance<InternetConnetction> {
public:
    /// The first poll happens at once.
    void Init();

    bool IsHasConnection() const { return isHasConnection; }

    Event<> OnChangeInternetAvailability;

private:
    Task<> Monitor();

    bool isHasConnection = false;
};

} // namespace game
