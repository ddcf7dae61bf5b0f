#pragma once

#include <memory>
#include <string>

namespace engine {

/// Draws the current scene with OpenGL ES 3: the world through the main camera, then the canvases.
/// Needs a current context, and changes nothing in the game.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Into the bound framebuffer, at `Input::screenSize`.
    void DrawFrame();
    /// Draws the scene off screen and saves it as a PNG.
    void SaveScreenshot(const std::string& path);

    /// Of the last frame.
    int DrawCalls() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

/// Saves a picture of the current scene, opening a hidden context first when the game has no window.
void SaveScreenshot(const std::string& path);

} // namespace engine
