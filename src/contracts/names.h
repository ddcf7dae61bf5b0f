#pragma once

#include "contracts/common.h"

namespace game {

class INameManager : public IResetable {
public:
    /// A name that no other bot of this match has.
    virtual std::string GetRandomName() = 0;
    /// Any name of the list.
    virtual std::string GetRandomRepeatBotName() = 0;

    engine::Reactive<std::string> PlayerName;
};

} // namespace game
