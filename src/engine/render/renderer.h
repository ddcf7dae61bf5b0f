#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Camera;
class Drawable;
class GlPainter;
class Node;
struct Bitmap;

/// Draws the current scene with OpenGL ES 3: the world through the main camera, then the canvases.
/// Needs a current context, and changes nothing in the game.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Into the bound framebuffer, at `Input::screenSize`.
    void DrawFrame();
    /// Draws the scene off screen and returns its pixels.
    Bitmap Capture();
    /// Draws the scene off screen and saves it as a PNG.
    void SaveScreenshot(const std::string& path);

    /// Waits until the driver has drawn all that it was given, so that drawing can be timed.
    void Finish();
    /// Of the last frame.
    int DrawCalls() const;

private:
    struct Pass {
        const Drawable* drawable;
        int index;
    };

    void CollectPasses(const Node& node);
    void DrawWorld(const Camera& camera);

    std::unique_ptr<GlPainter> painter;
    std::vector<Pass> passes;
    /// Only ever compared.
    const Camera* lastCamera = nullptr;
};

/// Saves a picture of the current scene, opening a hidden context first when the game has no window.
void SaveScreenshot(const std::string& path);

} // namespace engine
