/*
 * Draws the scene into the bound framebuffer, first the world and then the interface. `DrawWorld`
 * gathers a list of passes from the node tree, sorts it and runs it through the painter. `Capture`
 * binds an off-screen framebuffer, runs the same `DrawFrame` and reads the pixels back.
 */
#include "engine/render/renderer.h"

#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/gl_painter.h"
#include "engine/render/gl_window.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <optional>
#include <tuple>
#include <typeinfo>
#include <utility>

namespace engine {
namespace {

/// Takes the window's place as the target of drawing for as long as it lives.
class OffscreenTarget {
public:
    explicit OffscreenTarget(Vec2i size) : texture(size) {
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
    }
    // Deleting the bound framebuffer makes OpenGL bind the default one again.
    ~OffscreenTarget() { glDeleteFramebuffers(1, &framebuffer); }

    Bitmap Read() const {
        Bitmap bitmap(texture.Size());
        const Vec2i size = bitmap.size;
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
        // OpenGL gives the bottom row first.
        for (int y = 0; y < size.y / 2; ++y)
            std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y + 1), &bitmap.At(0, size.y - 1 - y));
        return bitmap;
    }

private:
    GlTexture texture;
    GLuint framebuffer = 0;
};

} // namespace

Renderer::Renderer() : painter(std::make_unique<GlPainter>()) {}

Renderer::~Renderer() = default;

void Renderer::DrawFrame() {
    const Camera* camera = Camera::Main();
    // After a cut little on the screen is the same, so the atlas is emptied now and not in the thick of a
    // battle.
    if (std::exchange(lastCamera, camera) != camera)
        painter->ForgetPictures();
    painter->BeginFrame(Input::Instance().screenSize, camera ? camera->background : colors::ink);
    if (camera)
        DrawWorld(*camera);
    // The world's passes leave their own transform and opacity behind.
    painter->SetTransform({});
    painter->SetOpacity(1);
    Log::Guarded("UiSystem::Draw", [this] { UiSystem::Instance().Draw(*painter); });
    painter->EndFrame();
}

Bitmap Renderer::Capture() {
    const OffscreenTarget target(Input::Instance().screenSize);
    DrawFrame();
    return target.Read();
}

void Renderer::SaveScreenshot(const std::string& path) {
    SavePng(Capture(), path);
}

void Renderer::Finish() {
    glFinish();
}

int Renderer::DrawCalls() const {
    return painter->DrawCalls();
}

void Renderer::CollectPasses(const Node& node) {
    // A canvas is left to `UiSystem`, with all that lies below it. An inactive node hides its
    // children as well.
    if (!node.IsActiveSelf() || node.Get<Canvas>())
        return;
    for (const Component* component : node.Components())
        if (const auto* drawable = component->IsActive() ? dynamic_cast<const Drawable*>(component) : nullptr)
            for (int index = 0; index < drawable->PassCount(); ++index)
                passes.push_back({drawable, index});
    for (const Node* child : node.Children())
        CollectPasses(*child);
}

void Renderer::DrawWorld(const Camera& camera) {
    passes.clear();
    CollectPasses(SceneRoot());
    const auto rank = [](const Pass& pass) {
        // The index ranks below layer and order but above the place in the tree. Two meshes A and
        // B with equal sorting and two passes each are drawn A0, B0, A1, B1, so the second pass of
        // A also lies over the first of B.
        return std::tuple(pass.drawable->sorting.layer, pass.drawable->sorting.order, pass.index);
    };
    // Stable, so that passes of equal rank keep the order of the tree, parents before children.
    std::stable_sort(passes.begin(), passes.end(),
                     [&](const Pass& a, const Pass& b) { return rank(a) < rank(b); });

    const Transform worldToPixels = camera.WorldToPixels();
    for (const Pass& pass : passes) {
        painter->SetOpacity(1);
        Log::Guarded(typeid(*pass.drawable).name(),
                     [&] { pass.drawable->DrawPass(*painter, worldToPixels, pass.index); });
    }
}

void SaveScreenshot(const std::string& path) {
    // Declared before the renderer is made, so the context outlives the renderer's OpenGL objects.
    // One pixel is enough, as the picture goes to a target of its own.
    std::optional<GlWindow> hiddenWindow;
    if (!GlWindow::HasContext())
        hiddenWindow.emplace(GlWindow::Settings{.size = {1, 1}, .hidden = true});
    Renderer().SaveScreenshot(path);
}

} // namespace engine
