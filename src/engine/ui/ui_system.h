#pragma once

#include "engine/core/object.h"
#include "engine/core/single_instance.h"

#include <memory>
#include <vector>

namespace engine {

class Canvas;
class InputField;
class InputRouter;
class Node;
class Painter;

/// Runs the canvases: hands them input, lays them out and draws them.
class UiSystem : public SingleInstance<UiSystem> {
public:
    UiSystem();
    ~UiSystem();

    /// Delivers this frame's events of `Input` to the widgets.
    void DeliverInput();
    void Layout();
    void Draw(Painter& painter) const;

    /// The active canvases, back to front. Of two with one sort order, the older is behind.
    std::vector<Canvas*> SortedCanvases() const;

private:
    friend class Canvas;
    friend class InputField;
    friend void MarkLayoutForRebuild(Node& node);

    void FitCanvases();

    std::vector<Ref<Canvas>> canvases;
    std::unique_ptr<InputRouter> router;
    std::vector<Ref<Node>> staleLayouts;
    const Node* layoutInProgress = nullptr;
};

} // namespace engine
