#pragma once

#include "engine/core/single_instance.h"
#include "terrain/islands/ground_manager.h"

namespace game {

/// Lets islands and movement controllers, which the composition root does not build, reach the ground
/// registry.
class ServiceLocator : public engine::SingleInstance<ServiceLocator> {
public:
    explicit ServiceLocator(IGroundManager& groundManager) : groundManager(groundManager) {}

    IGroundManager& groundManager;
};

} // namespace game
