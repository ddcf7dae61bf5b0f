/*
 * Checks destructible pixel terrain from the bottom up: the solid runs of one column, the shapes
 * that are painted, and whole layers whose chunks turn pixels into box colliders. MakeLayer builds
 * a layer, Stamp describes a stroke that changes colour and solidity together, and Cover counts
 * the boxes over each pixel. The central test paints at random and compares the layer with a plain
 * list of pixels that it keeps itself. A frame has to run between painting and counting boxes.
 */
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"
#include "terrain/pixel/chunk_collider.h"
#include "terrain/pixel/paintable_layer.h"

#include <gmock/gmock.h>

namespace {

using namespace Shardfall;
using engine::BoxCollider;
using engine::colors::black;
using engine::colors::clear;
using testing::UnorderedElementsAre;

// A power of two, so that box edges in world units turn back into exact pixel positions in Cover.
constexpr int pixelsPerUnit = 4;

class PixelTerrain : public test::EngineTest {
protected:
    using Layer = PaintableLayer<ComplexChunk>;

    static void MakeSolid(engine::Node& chunk) { chunk.Add<QuadTreeChunkCollider>(); }

    // A test passes its own template to give the chunks another collider or another source of
    // pixels.
    static Layer& MakeLayer(Vec2i size, Vec2i chunks, Color fill = black,
                            std::function<void(engine::Node&)> chunkTemplate = MakeSolid) {
        auto& layer = engine::SceneRoot().AddChild("layer").Add<Layer>(
            LayerSettings{.ChunkCountX = chunks.x,
                          .ChunkCountY = chunks.y,
                          .chunkTemplate = std::move(chunkTemplate),
                          .OriginalTexture = std::make_shared<engine::Texture>(size, fill),
                          .PPU = pixelsPerUnit});
        // The chunks must exist before they can be initialised.
        layer.SpawnChunks();
        layer.InitChunks();
        return layer;
    }

    static PaintingParameters Stamp(Shape shape, Vec2i position, bool builds) {
        return {std::move(shape), position, builds ? black : clear, PaintingMode::REPLACE_COLOR,
                builds ? DestructionMode::BUILD : DestructionMode::DESTROY};
    }

    /// For each pixel, column by column, the number of boxes on it.
    static std::vector<int> Cover(const Layer& layer, Vec2i size) {
        // Has the same order as the test's own list of pixels, so the two compare directly. A 2
        // would mean overlapping boxes.
        std::vector<int> cover(size.x * size.y);
        for (const BoxCollider* box : layer.GetNode().GetInChildren<BoxCollider>()) {
            const Vec2i from(box->Bounds().min * float{pixelsPerUnit});
            const Vec2i to(box->Bounds().max * float{pixelsPerUnit});
            for (int x = from.x; x < to.x; ++x)
                for (int y = from.y; y < to.y; ++y)
                    ++cover.at(x * size.y + y);
        }
        return cover;
    }
};

TEST(PixelColumn, RemovesTheRowsBetweenTheBoundsAndJoinsOverlappingRuns) {
    Column column{.Ranges = {{0, 9}}};
    // Both bounds stay solid: rows 3, 4 and 5 go, which leaves 0 to 2 and 6 to 9. The result tells
    // whether anything changed, so the repeat gives false.
    EXPECT_TRUE(column.DelRange({2, 6}));
    EXPECT_FALSE(column.DelRange({2, 6}));
    // Touches the run that ends at 9 without overlapping it, so the two stay separate.
    EXPECT_TRUE(column.SumRange({10, 12}));
    EXPECT_FALSE(column.SumRange({7, 9}));
    EXPECT_THAT(column.Ranges, UnorderedElementsAre(Range{0, 2}, Range{6, 9}, Range{10, 12}));

    // Overlaps all three runs and joins them into 0 to 12.
    EXPECT_TRUE(column.SumRange({2, 10}));
    // Equal bounds have nothing between them and remove that one row instead.
    EXPECT_TRUE(column.DelRange({4, 4}));
    EXPECT_TRUE(column.DelRange({8, 12}));
    EXPECT_THAT(column.Ranges, UnorderedElementsAre(Range{0, 3}, Range{5, 8}, Range{12, 12}));
}

TEST(PixelShape, ACircleHasARunForEachColumnThatReachesInside) {
    EXPECT_THAT(Shape::GenerateShapeCircle(2).Ranges,
                testing::ElementsAre(Range{1, 4}, Range{1, 4}, Range{1, 4}));
}

TEST_F(PixelTerrain, AfterRandomPaintingTheBoxesCoverExactlyTheSolidPixels) {
    const Vec2i chunks{3, 2};
    // The fixed seed gives the same strokes in every run, so a failure can be repeated.
    engine::RandomGenerator dice(7);
    // Includes sizes that cannot be halved evenly and chunks one pixel wide, on which dividing
    // into quarters is most likely to go wrong.
    for (const Vec2i& chunkSize : {Vec2i{16, 16}, Vec2i{13, 7}, Vec2i{10, 15}, Vec2i{1, 3}}) {
        const Vec2i size = chunkSize * chunks;
        Layer& layer = MakeLayer(size, chunks);
        // The layer starts out black, so every pixel begins as solid.
        std::vector<int> solid(size.x * size.y, 1);

        for (int stroke = 0; stroke < 300; ++stroke) {
            // Also far beside, below and above the layer.
            const Vec2i at{dice.Int(-size.x / 2 - 4, size.x + 4), dice.Int(-size.y, size.y + 4)};
            const Shape shape = stroke % 2
                                    ? Shape::GenerateShapeCircle(dice.Int(1, 7))
                                    : Shape::GenerateShapeRect(dice.Int(1, 8), dice.Int(1, 2 * size.y));
            const bool builds = dice.Int(0, 2) == 1;
            layer.Paint(Stamp(shape, at, builds));
            RunFrames(1);

            for (int x = 0; x < size.x; ++x)
                for (int y = 0; y < size.y; ++y) {
                    // Column k of a shape lies at at.x + k, and its rows count from at.y. The list
                    // is updated pixel by pixel and shares only the shape with the layer.
                    const int k = x - at.x;
                    if (k >= 0 && k < std::ssize(shape.Ranges) && shape.Ranges[k].isWithin(y - at.y))
                        solid[x * size.y + y] = builds;
                    ASSERT_EQ(layer.GetChunkByPosition({x, y})->IsOccupied(Vec2i{x, y} % chunkSize),
                              solid[x * size.y + y] == 1);
                }
            // Equality means one box over each solid pixel and none over an empty one.
            ASSERT_EQ(Cover(layer, size), solid) << "stroke " << stroke << ", chunk width " << chunkSize.x;
        }
        layer.GetNode().Destroy();
    }
}

TEST_F(PixelTerrain, ADigKeepsTheBoxesThatItDoesNotTouch) {
    Layer& layer = MakeLayer({8, 8}, {1, 1});
    const auto boxes = [&] { return layer.GetNode().GetInChildren<BoxCollider>(); };
    RunFrames(1);
    EXPECT_EQ(boxes().size(), 1u);

    layer.Paint(Stamp(Shape::GenerateShapeRange(0), {0, 0}, false));
    RunFrames(1);
    // The hole in the corner splits 8 by 8 into quarters down to single pixels: three boxes each
    // of side 4, 2 and 1.
    ASSERT_EQ(boxes().size(), 9u);
    const engine::Ref<BoxCollider> farQuadrant = boxes().back();

    // This pixel had a box of its own, so only that box goes. The reference taken above must still
    // hold, which it could not if the boxes were all rebuilt.
    layer.Paint(Stamp(Shape::GenerateShapeRange(0), {1, 1}, false));
    RunFrames(1);
    EXPECT_EQ(boxes().size(), 8u);
    EXPECT_TRUE(farQuadrant);
}

TEST_F(PixelTerrain, LooksAndSolidityArePaintedApart) {
    Layer& layer = MakeLayer({2, 1}, {1, 1}, clear);
    const ComplexChunk& chunk = *layer.Chunks().at(0);
    const Shape dot = Shape::GenerateShapeRange(0);
    // Makes the pixel solid without giving it colour, so IsOccupiedAt sees it and IsOccupied does
    // not.
    layer.Paint({dot, {0, 0}, black, PaintingMode::NONE, DestructionMode::BUILD});
    for (int coat = 0; coat < 2; ++coat)
        layer.Paint({dot, {1, 0}, {0.2f, 0, 0, 0.4f}, PaintingMode::ADD_COLOR, DestructionMode::NONE});

    EXPECT_TRUE(chunk.IsOccupiedAt({0, 0}));
    EXPECT_FALSE(chunk.IsOccupied({0, 0}));
    EXPECT_FALSE(chunk.IsOccupiedAt({1, 0}));
    // Two coats of 0.4 add up to 0.8, and colour alone has not made the pixel solid.
    EXPECT_NEAR(chunk.TextureSource->Texture()->GetPixel(1, 0).a, 0.8f, 0.01f);
}

TEST_F(PixelTerrain, AChunkIsMadeOfWhatItsSourceAndItsChildrenGiveIt) {
    struct LeftPixel : ITextureGenerator {
        TexturePtr GenerateTexture() override {
            const auto texture = std::make_shared<engine::Texture>(Vec2i{3, 1});
            texture->SetPixel(0, 0, black);
            return texture;
        }
    } generator;
    struct RightPixel : IChildChunk {
        void Init() override {}
        bool IsOccupied(Vec2i at) const override { return at.x == 2; }
    } child;
    // Pixels come from the generator instead of the layer's black texture, and the chunk gets no
    // boxes.
    const auto generated = [&](engine::Node& chunk) {
        chunk.Add<GeneratedTextureSource>(generator);
        chunk.Add<NoChunkCollider>();
    };
    const Layer& layer = MakeLayer({3, 1}, {1, 1}, black, generated);
    ComplexChunk& chunk = *layer.Chunks().at(0);
    chunk.ChildChunks.push_back(&child);
    RunFrames(1);
    EXPECT_TRUE(chunk.IsOccupiedAt({0, 0}));
    // Neither the generator nor the child supplies the middle pixel. The black of the layer's own
    // texture must not show through here.
    EXPECT_FALSE(chunk.IsOccupiedAt({1, 0}));
    EXPECT_TRUE(chunk.IsOccupiedAt({2, 0}));
    EXPECT_TRUE(layer.GetNode().GetInChildren<BoxCollider>().empty());

    const auto blank = [](engine::Node& node) { node.Add<BlankSingleTextureSource>(clear); };
    // A blank source counts as occupied even when its colour is clear.
    EXPECT_TRUE(MakeLayer({1, 1}, {1, 1}, black, blank).Chunks().at(0)->IsOccupied({0, 0}));
}

TEST_F(PixelTerrain, PositionsOutsideHaveNoChunkAndImpossibleGridsAreRefused) {
    // 250 / 4 is cut to 62, so the chunks are 62 by 64 and cover only 248 columns.
    const Layer& layer = MakeLayer({250, 128}, {4, 2});
    // Chunks are numbered column by column: column 1, row 0 of two rows gives 1 * 2 + 0.
    EXPECT_EQ(layer.GetChunkIDByPosition({70, 10}), 2);
    EXPECT_EQ(layer.GetChunkByPosition({247, 127})->GetNode().name, "Chunk7");
    // Includes -1, which whole-number division would otherwise round to chunk 0.
    for (const Vec2i& outside : {Vec2i{248, 0}, Vec2i{0, 128}, Vec2i{-1, 0}, Vec2i{70, -1}})
        EXPECT_EQ(layer.GetChunkByPosition(outside), nullptr);

    EXPECT_THROW(MakeLayer({8, 8}, {0, 1}), std::invalid_argument);
    // Nine chunks over eight pixels would leave each with a height of 0.
    EXPECT_THROW(MakeLayer({8, 8}, {1, 9}), std::invalid_argument);
}

} // namespace
