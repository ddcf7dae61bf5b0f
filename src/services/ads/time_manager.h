#pragma once

#include "contracts/common.h"

namespace game {

class ITimeManager {
public:
    virtual ~ITimeManager() = default;

    virtual void StopTime() = 0;
    virtual void ContinueTime() = 0;
};

} // namespace game

namespace Velmora::Application::Identity {

/// Stops and starts game time, without nesting and with no memory of the scale before.
class TimeManager : public game::ITimeManager {
public:
    void StopTime() override { engine::Time::SetScale(0); }
    void ContinueTime() override { engine::Time::SetScale(1); }
};

} // namespace Velmora::Application::Identity
