#pragma once

#include "engine/render/bitmap.h"

namespace engine {

/// Owns one OpenGL texture. Its v coordinate runs from the top down, like a bitmap's rows.
class GlTexture {
public:
    explicit GlTexture(Vec2i size);
    explicit GlTexture(const Bitmap& bitmap);
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    /// The longest side that the driver takes.
    static int MaxSide();

    unsigned Id() const { return id; }
    Vec2i Size() const { return size; }
    void Upload(const Bitmap& bitmap, Vec2i corner);

private:
    unsigned id = 0;
    Vec2i size;
};

} // namespace engine
