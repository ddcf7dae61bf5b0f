#pragma once

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/maths.h"
#include "engine/core/random.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/render/picture.h"
#include "engine/scene/node.h"

// The engine's everyday vocabulary, which the game uses without a prefix.
namespace game {

namespace Log = engine::Log;

using engine::Action;
using engine::Color;
using engine::Event;
using engine::NameOf;
using engine::Node;
using engine::Picture;
using engine::Random;
using engine::Rect;
using engine::Ref;
using engine::Task;
using engine::Time;
using engine::Vec2;

using engine::AngleOf;
using engine::Clamp01;
using engine::Cross;
using engine::DirectionOf;
using engine::Distance;
using engine::Dot;
using engine::Length;
using engine::Lerp;
using engine::Normalized;
using engine::Rotated;
using engine::SquaredLength;

/// Goes back to how it was before the match.
class IResetable {
public:
    virtual ~IResetable() = default;
    virtual void OnReset() = 0;
};

/// Reacts once, when the saved data has been read.
class IOnDataLoaded {
public:
    virtual ~IOnDataLoaded() = default;
    virtual void OnDataLoaded() = 0;
};

} // namespace game
