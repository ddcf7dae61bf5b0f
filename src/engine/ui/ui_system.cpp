/*
 * Keeps the canvases fitted and hands them to input, layout and drawing. Input and layout both
 * start by dropping dead canvases and refitting the active ones. Drawing is const and takes the
 * canvases as the last fit left them. Nodes that need a new layout wait in `staleLayouts`, which
 * `Layout` works off in rounds.
 */
#include "engine/ui/ui_system.h"

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_drawing.h"
#include "engine/ui/input_router.h"
#include "engine/ui/layout.h"

#include <algorithm>

namespace engine {
namespace {

/// One rebuild may resize groups further down, which then need their own. What has not settled after this
/// many rounds waits for the next frame.
constexpr int maxLayoutRounds = 8;

} // namespace

UiSystem::UiSystem() : router(std::make_unique<InputRouter>()) {}

UiSystem::~UiSystem() = default;

void UiSystem::DeliverInput() {
    FitCanvases();
    router->Deliver();
}

void UiSystem::Layout() {
    // A rebuild that calls back into `Layout` would start a second pass inside the first, so the
    // nested call does nothing.
    if (layoutInProgress)
        return;
    FitCanvases();
    for (int round = 0; round < maxLayoutRounds && !staleLayouts.empty(); ++round) {
        // Swapping in an empty list lets a rebuild mark further nodes without disturbing this
        // loop; they are handled in the next round.
        for (const Ref<Node>& root : std::exchange(staleLayouts, {})) {
            layoutInProgress = root.Get();
            if (root)
                Log::Guarded("a layout", [&] { RebuildLayout(*root); });
        }
        layoutInProgress = nullptr;
    }
}

void UiSystem::Draw(Painter& painter) const {
    for (const Canvas* canvas : SortedCanvases())
        DrawCanvas(painter, *canvas);
}

std::vector<Canvas*> UiSystem::SortedCanvases() const {
    std::vector<Canvas*> sorted;
    for (const Ref<Canvas>& canvas : canvases)
        if (canvas && canvas->IsActive())
            sorted.push_back(canvas.Get());
    std::ranges::stable_sort(sorted, {}, &Canvas::sortOrder);
    return sorted;
}

void UiSystem::FitCanvases() {
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    for (const Ref<Canvas>& canvas : canvases)
        if (canvas->IsActive())
            canvas->Fit();
}

} // namespace engine
