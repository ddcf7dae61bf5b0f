#pragma once

namespace engine {

class Canvas;
class Painter;

/// Draws the widgets and drawables of one canvas in tree order.
void DrawCanvas(Painter& painter, const Canvas& canvas);

} // namespace engine
