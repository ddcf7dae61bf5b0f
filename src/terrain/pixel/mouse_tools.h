#pragma once

#include "terrain/pixel/paintable_layer.h"

// The inputs with which the library is demonstrated.
namespace Shardfall {

/// Digs with the left mouse button and builds with the right. The primary layer is the ground; the secondary
/// one lies behind it and takes a scorch mark a little larger than each hole.
class ClickAndDestroy : public engine::Component {
public:
    /// A layer that is null is skipped.
    ClickAndDestroy(BasicPaintableLayer* primaryLayer, BasicPaintableLayer* secondaryLayer)
        : primaryLayer(primaryLayer), secondaryLayer(secondaryLayer) {}

    void Start() override;
    void Update() override;

    /// In pixels; read at the start.
    int circleSize = 16;
    int outlineSize = 4;

protected:
    virtual void OnLeftMouseButtonClick();
    virtual void OnRightMouseButtonClick();
    /// Centred on the pointer.
    void Stamp(BasicPaintableLayer* layer, const Shape& circle, Color color, PaintingMode painting,
               DestructionMode destruction) const;

    BasicPaintableLayer* primaryLayer;
    BasicPaintableLayer* secondaryLayer;
    Shape destroyCircle;
    Shape outlineCircle;
};

/// The same for a primary layer that is only solid and a secondary one that is only seen.
class ClickAndDestroyOptimized : public ClickAndDestroy {
public:
    using ClickAndDestroy::ClickAndDestroy;

protected:
    void OnLeftMouseButtonClick() override;
    void OnRightMouseButtonClick() override;
};

/// Drops a ball at the pointer when B is pressed.
class MouseBallSpawn : public engine::Component {
public:
    using Template = std::function<engine::Node&(engine::Node& parent)>;

    explicit MouseBallSpawn(Template ball) : ball(std::move(ball)) {}

    void CreateBall();
    void Update() override;

private:
    Template ball;
};

} // namespace Shardfall
