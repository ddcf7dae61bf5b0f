#pragma once

#include "engine/render/bitmap.h"

#include <cstdint>
#include <vector>

namespace engine {

class GlTexture;

struct BatchVertex {
    /// In screen pixels.
    Vec2 position;
    Vec2 uv;
    Pixel color;
};

/// All that triangles must share to go into one draw call.
struct BatchState {
    /// Null draws the vertex colours alone.
    const GlTexture* texture = nullptr;
    bool blends = true;
    bool repeatsX = false;
    bool repeatsY = false;
    bool filters = true;

    bool operator==(const BatchState&) const = default;
};

/// Collects triangles and hands them to OpenGL whenever the state changes.
class Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    void BeginFrame(Vec2i screenSize, Color background);
    void SetScissor(const Rect& pixels);
    void SetState(const BatchState& newState);
    /// Draws what has been collected. Needed before a texture that it uses is changed or deleted.
    void Flush();
    /// Also makes the driver begin on it. A software rasteriser's threads otherwise idle until the frame
    /// ends.
    void Submit();

    /// Returns the vertex's index.
    std::uint32_t Add(const BatchVertex& vertex) {
        vertices.push_back(vertex);
        return NextIndex() - 1;
    }
    std::uint32_t NextIndex() const { return static_cast<std::uint32_t>(vertices.size()); }
    void AddIndex(std::uint32_t index) { corners.push_back(vertices[index]); }
    /// The corners go round the quad.
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        for (const std::uint32_t index : {a, b, c, a, c, d})
            AddIndex(index);
    }

    int DrawCalls() const { return drawCalls; }

private:
    unsigned CheapestProgram() const;
    void ApplyState() const;

    unsigned tintedProgram;
    unsigned untintedProgram;
    unsigned plainProgram;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;

    BatchState state;
    std::vector<BatchVertex> vertices;
    /// Three for each triangle.
    std::vector<BatchVertex> corners;
    int drawCalls = 0;
};

} // namespace engine
