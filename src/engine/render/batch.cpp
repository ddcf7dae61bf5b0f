/*
 * Draws gathered triangles with OpenGL ES 3. BeginFrame has to come first in a frame: it empties
 * the lists, binds the vertex array and buffer that Flush takes for granted, and clears the
 * screen. SetState and SetScissor flush before they change anything, so that corners are drawn
 * under the settings they were added with, and Submit sends what is left. Flush uploads `corners`,
 * while `vertices` serves to choose the cheapest shader program.
 */
#include "engine/render/batch.h"

#include "engine/render/gl_texture.h"
#include "engine/render/gl_window.h"

#include <GLES3/gl3.h>
#include <glm/common.hpp>

#include <algorithm>
#include <cstddef>

namespace engine {
namespace {

/// Mesa's software rasteriser fills two triangles that make an upright box much faster as one, but only in a
/// draw that it takes in one piece: whole quads, no indices, and no more than 4096 corners.
constexpr std::size_t mostCornersPerDraw = 4096 / 6 * 6;

// Turns pixels from the bottom left into OpenGL's range of -1 to 1: on a screen 1280 wide, x 320
// gives 320 * 2 / 1280 - 1 = -0.5.
constexpr const char* vertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform vec2 screenSize;
out vec2 uv;
out vec4 color;
void main() {
    uv = vertexUv;
    color = vertexColor;
    gl_Position = vec4(position * 2.0 / screenSize - 1.0, 0.0, 1.0);
})";

// A software rasteriser runs these for every pixel, so they do the least that they can.
constexpr const char* tintedShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = texture(picture, uv) * color; })";

// Ignores the vertex colour, so it matches the tinted shader only when all the vertices are white,
// which CheapestProgram makes sure of.
constexpr const char* untintedShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
out vec4 result;
void main() { result = texture(picture, uv); })";

constexpr const char* plainShader = R"(#version 300 es
precision highp float;
in vec4 color;
out vec4 result;
void main() { result = color; })";

void AttachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    // The result is not checked here, because a shader that did not compile makes the linking
    // fail, and LinkProgram tests that.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked by this call; it goes when its program is deleted.
    glDeleteShader(shader);
}

GLuint LinkProgram(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, vertexShader);
    AttachShader(program, GL_FRAGMENT_SHADER, fragmentShader);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        throw DisplayError("The graphics driver refuses OpenGL ES 3 shaders: update it.");
    return program;
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.0.
    // The offset travels as a pointer, but OpenGL counts it from the start of the bound buffer.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(BatchVertex),
                          reinterpret_cast<const void*>(offset));
}

} // namespace

Batch::Batch()
    : tintedProgram(LinkProgram(tintedShader)), untintedProgram(LinkProgram(untintedShader)),
      plainProgram(LinkProgram(plainShader)) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    // Both binds come before the attributes are described: the vertex array records the
    // descriptions, and each refers to the buffer bound at that moment.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(BatchVertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(BatchVertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, color));
}

Batch::~Batch() {
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteProgram(plainProgram);
    glDeleteProgram(untintedProgram);
    glDeleteProgram(tintedProgram);
}

void Batch::BeginFrame(Vec2i screenSize, Color background) {
    drawCalls = 0;
    vertices.clear();
    corners.clear();

    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // A uniform belongs to one program and is set on the program in use, so each of the three
    // needs its own copy of the screen size.
    for (const GLuint program : {tintedProgram, untintedProgram, plainProgram}) {
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "screenSize"), screenSize.x, screenSize.y);
    }
    glViewport(0, 0, screenSize.x, screenSize.y);
    // This is blending for premultiplied alpha: the source colour is added as it is, and must
    // already have been multiplied by its alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    // The scissor also limits glClear, so one left from the frame before would keep part of the
    // old picture.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Batch::SetScissor(const Rect& pixels) {
    Flush();
    // The edges are rounded first and the size is taken from them, so rectangles that share an
    // edge still meet: from 10.4 to 20.6 gives corner 10 and width 11. An inverted rectangle gets
    // size zero, since OpenGL rejects a negative one.
    const Vec2i corner = glm::round(pixels.min);
    const Vec2i size = glm::max(Vec2i(glm::round(pixels.max)) - corner, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

void Batch::SetState(const BatchState& newState) {
    if (newState == state)
        return;
    Flush();
    state = newState;
}

void Batch::Flush() {
    if (!corners.empty()) {
        // Runs before the lists are emptied, because the choice of program depends on the vertices
        // in them.
        ApplyState();
        // Giving the buffer new storage spares the driver from waiting for earlier draws that
        // still read the old contents.
        glBufferData(GL_ARRAY_BUFFER, corners.size() * sizeof(BatchVertex), corners.data(), GL_STREAM_DRAW);
    }
    for (std::size_t first = 0; first < corners.size(); first += mostCornersPerDraw) {
        // The limit comes to 4092, a multiple of six, so no quad is split: 6000 corners go out as
        // draws of 4092 and 1908.
        const std::size_t count = std::min(corners.size() - first, mostCornersPerDraw);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
        ++drawCalls;
    }
    vertices.clear();
    corners.clear();
}

void Batch::Submit() {
    Flush();
    glFlush();
}

unsigned Batch::CheapestProgram() const {
    if (!state.texture)
        return plainProgram;
    const auto isWhite = [white = Pixel::Of(colors::white)](const BatchVertex& vertex) {
        return vertex.color == white;
    };
    // A single vertex of another colour sends the whole batch through the tinted program.
    return std::ranges::all_of(vertices, isWhite) ? untintedProgram : tintedProgram;
}

void Batch::ApplyState() const {
    (state.blends ? glEnable : glDisable)(GL_BLEND);
    glUseProgram(CheapestProgram());
    if (!state.texture)
        return;
    glBindTexture(GL_TEXTURE_2D, state.texture->Id());
    // Wrapping and filtering are kept in the texture itself, where a batch with another state may
    // have changed them, so they are set again for each flush.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, state.repeatsX ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, state.repeatsY ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, state.filters ? GL_LINEAR : GL_NEAREST);
}

} // namespace engine
