/*
 * Creates a texture with storage of a fixed size and a single level, and copies bitmaps into it;
 * an OpenGL context must be current throughout.
 */
#include "engine/render/gl_texture.h"

#include <GLES3/gl3.h>

namespace engine {

GlTexture::GlTexture(Vec2i size) : size(size) {
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
}

GlTexture::GlTexture(const Bitmap& bitmap) : GlTexture(bitmap.size) {
    Upload(bitmap, {0, 0});
}

GlTexture::~GlTexture() {
    glDeleteTextures(1, &id);
}

int GlTexture::MaxSide() {
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return side;
}

void GlTexture::Upload(const Bitmap& bitmap, Vec2i corner) {
    glBindTexture(GL_TEXTURE_2D, id);
    // The bitmap must fit within the texture at this corner, or OpenGL rejects the upload.
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.size.x, bitmap.size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, bitmap.pixels.data());
}

} // namespace engine
