/*
 * Tests polygon geometry, from single segments up to whole terrain pieces in a running scene. The
 * plain tests compare the geometry functions with figures worked out by hand. The fixture's tests
 * dig into pieces under one shared node and read the outcome from the pieces left there, and the
 * last one checks random cuts against Clipper. Outlines to be cut run counterclockwise, while the
 * shovels given to TryGetShapes or to a piece's Dig run clockwise.
 */
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "support/clipper_reference.h"
#include "support/engine_test.h"
#include "terrain/polygon/algorithm.h"
#include "terrain/polygon/core.h"
#include "terrain/polygon/lines.h"
#include "terrain/polygon/shovel.h"
#include "terrain/polygon/terrain_2d.h"
#include "terrain/polygon/triangulator.h"

#include <algorithm>
#include <cstdlib>

namespace Mirthwell::Dll::Trov {
namespace {

using engine::SceneRoot;

Polygon Box(Vec2 min, Vec2 max) {
    return {min, {max.x, min.y}, max, {min.x, max.y}};
}

// Only reverses its copy, so the result is clockwise just for a counterclockwise argument such as
// Box returns.
Polygon Clockwise(Polygon polygon) {
    Polygons::Reverse(polygon);
    return polygon;
}

Polygon ShovelAt(Vec2 center, float radius, int segments = 16) {
    return Clockwise(Polygons::Transformed(Polygons::Regular(radius, segments), {.origin = center}));
}

// Sums the triangles' sizes without their signs: a gap lowers the sum, and ground covered twice
// raises it.
float CoveredArea(const engine::Mesh& mesh, int subMesh) {
    const std::vector<std::uint32_t>& indices = mesh.subMeshes[subMesh];
    float area = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const auto at = [&](int corner) { return mesh.vertices[indices[i + corner]].position; };
        area += std::abs(engine::Cross(at(1) - at(0), at(2) - at(0))) / 2;
    }
    return area;
}

const Polygon slab = Box({0, 0}, {10, 4});

TEST(Lines, TellsCrossingFromTouching) {
    enum Outcome { Apart, Crosses, Touches };
    const struct {
        const char* name;
        Vec2 from, to;
        Outcome expected;
    } cases[] = {
        {"across", {0, 4}, {4, 0}, Crosses},        {"upright", {2, -9}, {2, 9}, Crosses},
        {"short of it", {4, 0}, {3, 1}, Apart},     {"shared end", {4, 4}, {9, 0}, Touches},
        {"end on it", {2, 2}, {4, 0}, Touches},     {"along it", {1, 1}, {6, 6}, Touches},
        {"in line, beyond", {5, 5}, {6, 6}, Apart}, {"parallel beside it", {1, 0}, {5, 4}, Apart},
    };
    for (const auto& [name, from, to, expected] : cases) {
        Lines::Meeting meeting;
        // Overlap also stands for mere contact, as when one segment ends on the other. The hit
        // point is compared only for a true crossing.
        const bool meets = Lines::Intersection({0, 0}, {4, 4}, from, to, meeting);
        EXPECT_EQ(!meets ? Apart : meeting.overlap ? Touches : Crosses, expected) << name;
        EXPECT_TRUE(expected != Crosses || meeting.hit == Vec2(2, 2)) << name;
    }
}

TEST(Polygons, TheBoundaryIsOutside) {
    EXPECT_TRUE(Polygons::IsPointInsidePolygon({1, 1}, slab));
    for (const Vec2& point : Polygon{{0, 2}, {5, 0}, {10, 2}, {5, 4}, {11, 2}})
        EXPECT_FALSE(Polygons::IsPointInsidePolygon(point, slab));
}

TEST(Polygons, ThinningDropsCrowdedPointsButKeepsCorners) {
    const Polygon crowded{{0, 0}, {0.1f, 0}, {3.9f, 0}, {4, 0}, {4, 4}};
    EXPECT_EQ(Polygons::Normalize(crowded, 0.3f, 0.5f), (Polygon{{3.9f, 0}, {4, 0}, {4, 4}, {0, 0}}));
    const Polygon speck = Box({0, 0}, {0.1f, 0.1f});
    // All edges are 0.1 long, under the 0.3 passed in, yet the outline comes back whole instead of
    // thinning away to nothing.
    EXPECT_EQ(Polygons::Normalize(speck, 0.3f, 0.5f), speck);
}

TEST(Triangulator, WindsClockwiseAndGivesUpWithoutAnEar) {
    using Indices = std::vector<std::uint32_t>;
    EXPECT_EQ(Triangulator::Triangulate(slab), (Indices{1, 0, 3, 3, 2, 1}));
    // The parentheses make six zeros, not a list holding 6: without an ear, the slots for two
    // triangles stay at index 0.
    EXPECT_EQ(Triangulator::Triangulate(Clockwise(slab)), Indices(6));
    EXPECT_EQ(Triangulator::Triangulate({{0, 0}, {1, 1}}), Indices{});
}

TEST(Subtraction, BitesSplitsRetriesAndFails) {
    const struct {
        const char* name;
        Polygon shovel;
        int tries;
        // Sizes of the resulting shapes in order; empty means that the cut has to fail. A shape of
        // 2 points encloses no area.
        std::vector<std::size_t> pointCounts;
        float area;
    } cases[] = {
        {"bite", ShovelAt({5, 4}, 1, 8), 5, {10, 2}, 40 - std::sqrt(2.f)},
        {"cut", Clockwise(Box({4, -1}, {6, 5})), 5, {4, 2, 4, 2}, 32},
        {"through a corner", Clockwise(Box({8, 2}, {10, 6})), 5, {8, 2}, 36.142f},
        {"through a corner, out of tries", Clockwise(Box({8, 2}, {10, 6})), 1, {}, 0},
        {"wholly inside", ShovelAt({5, 2}, 1), 5, {}, 0},
        {"wholly around", ShovelAt({5, 2}, 9), 5, {}, 0},
    };
    // The cases are copied because area is counted down towards zero. The bite takes half of an
    // octagon of area 2 * sqrt(2). Through the corner, the shovel's right edge lies along the
    // slab's, so one try is not enough. The expected 36.142 fits a shovel whose corners moved 0.04
    // towards its centre: it takes 1.964 * 1.964 = 3.858 instead of 4.
    for (auto [name, shovel, tries, pointCounts, area] : cases) {
        SCOPED_TRACE(name);
        std::vector<Polygon> shapes;
        EXPECT_EQ(Algorithm::TryGetShapes(shapes, slab, shovel, tries), !pointCounts.empty());
        std::vector<std::size_t> counts;
        for (const Polygon& shape : shapes) {
            counts.push_back(shape.size());
            area -= Polygons::GetArea(shape);
        }
        EXPECT_EQ(counts, pointCounts);
        EXPECT_NEAR(area, 0, 0.01f);
    }
}

TEST(EdgeStrip, NeverReachesFartherOutThanItsOuterBorderNorCoversGroundTwice) {
    const EdgeStrip strip{.edgesWidth = 1, .edgesOffset = -0.4f};
    // Both are so thin that the strip has to cover all of them.
    for (const Polygon& outline : {Box({0, 0}, {9, 0.3f}), Polygon{{0, 0}, {9, -0.7f}, {8, 0}, {9, 0.7f}}}) {
        engine::Mesh mesh;
        AddEdges(mesh, outline, strip);
        const engine::Shape shape(outline);
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
            const engine::Vertex& vertex = mesh.vertices[i];
            EXPECT_EQ(vertex.uv.y == 1, i % 2 == 0);
            // Distances are negative inside. The outer border lies at -0.4 + 1 / 2 = 0.1, where v
            // is 1. Halfway through the box of height 0.3 the distance is -0.15, so v is 0.75
            // there.
            EXPECT_NEAR(shape.NearestWithin(vertex.position, 9)->distance, vertex.uv.y - 0.9f, 0.02f);
        }
        float perimeter = 0;
        for (std::size_t i = 0; i < outline.size(); ++i)
            perimeter += engine::Distance(outline[i], outline[(i + 1) % outline.size()]);
        // The outline plus a band 0.1 wide around it: for the box, 2.7 + 0.1 * 18.6 = 4.56.
        EXPECT_NEAR(CoveredArea(mesh, 0), Polygons::GetArea(outline) + 0.1f * perimeter, 0.15f);
    }
}

TEST(EdgeStrip, UFollowsTheChosenMapping) {
    // XProjection expects 10, the x of the outline, not the 10.45 of the strip's vertex.
    // CubeProjection uses y on this upright side. The scale of 2 turns these into a u of 20 and 4.
    const std::pair<UVMappingMethod, float> halfwayUpTheRightSide[] = {
        {UVMappingMethod::XProjection, 10},
        {UVMappingMethod::CubeProjection, 2},
        {UVMappingMethod::Trail, 11.375f},
    };
    for (const auto& [method, length] : halfwayUpTheRightSide) {
        engine::Mesh mesh;
        AddEdges(mesh, slab, {.edgesUAxisScale = 2, .edgesUVMapping = method});
        const auto vertex = std::ranges::find_if(mesh.vertices, [](const engine::Vertex& v) {
            return engine::Distance(v.position, {10.45f, 2}) < 0.01f;
        });
        ASSERT_NE(vertex, mesh.vertices.end());
        EXPECT_NEAR(vertex->uv.x, 2 * length, 0.1f);
    }
}

// Keeps a test's pieces under one node, so that Pieces also finds the parts that a cut adds.
class TerrainTest : public test::EngineTest {
protected:
    Terrain2D& AddPiece(Polygon outline, Terrain2D::Settings settings = {}) {
        return level.AddChild("piece").Add<Terrain2D>(std::move(outline), std::move(settings));
    }

    std::vector<Terrain2D*> Pieces() const { return level.GetInChildren<Terrain2D>(); }

    engine::Node& level = SceneRoot().AddChild("level");
};

TEST_F(TerrainTest, ACutLeavesWholeCopiesThatDigsReachFromTheNextFrame) {
    Terrain2D& piece = AddPiece({{0, 0}, {9, 0}, {9, 6}, {6, 6}, {6, 2}, {3, 2}, {3, 6}, {0, 6}});
    piece.GetNode().SetLocalPosition({100, 0}).SetLocalScale(2).SetLayer(3);
    RunFrames(1);
    // The node doubles lengths, so the shovel's band from y 6 to 8 is 3 to 4 in the outline. It
    // crosses both arms of the U, each 3 wide: 2 * 3 * 1, times 4 for the scale, is 24 of 168.
    EXPECT_NEAR(piece.Dig(Clockwise(Box({90, 6}, {130, 8}))), 24, 1e-3f);

    ASSERT_EQ(Pieces().size(), 3u);
    float total = 0;
    for (Terrain2D* part : Pieces()) {
        total += part->Area();
        EXPECT_EQ(part->GetNode().name, "piece");
        EXPECT_EQ(part->GetNode().Layer(), 3);
        EXPECT_NEAR(Polygons::GetArea(part->Collider().WorldShape().Points()), part->Area(), 1e-3f);
    }
    EXPECT_NEAR(total, 144, 1e-3f);
    // Not all three parts are registered with the core yet; the frame run below lets its Dig reach
    // them.
    EXPECT_LT(Core::Instance().Terrains().size(), 2u);

    RunFrames(1);
    EXPECT_NEAR(Core::Instance().Dig(Box({90, -9}, {130, 30})), 144, 1e-3f);
    EXPECT_TRUE(Pieces().empty());
    EXPECT_TRUE(Core::Instance().Terrains().empty());
}

TEST_F(TerrainTest, AFailedCutKeepsAPieceWhoseFirstPointsAreInTheShovel) {
    // One corner of the shovel lands on a point of the piece at each of its tries.
    Polygon shovel = Clockwise(Box({-2, -2}, {2, 2}));
    Polygon outline{{0, 1}, {0, 0}};
    // Collects the shovel's corner at (2, -2) and at four smaller sizes, each inserted before the
    // larger ones. With five points, each of five tries meets one exactly.
    for (Polygon shrinking = shovel; outline.size() < 7; Polygons::Shrink(shrinking, 0.04f))
        outline.insert(outline.begin() + 2, shrinking[2]);
    outline.push_back({30, 1});
    // A Ref, because a dig can destroy the piece and the test has to notice that.
    const engine::Ref<Terrain2D> awkward = &AddPiece(outline);
    EXPECT_EQ(awkward->Dig(shovel), 0);
    ASSERT_TRUE(awkward);
    EXPECT_EQ(awkward->Positions(), outline);
}

TEST_F(TerrainTest, ScrapsAreDroppedAndDoNotCountAsDug) {
    Terrain2D& piece = AddPiece(slab, {.minArea = 5});
    // The cut takes 2 * 4 = 8 and leaves parts of 4 and 28. The 4 is under minArea and vanishes,
    // but the result stays 8, not 12.
    EXPECT_NEAR(piece.Dig(Clockwise(Box({1, -1}, {3, 5}))), 8, 1e-3f);
    ASSERT_EQ(Pieces().size(), 1u);
    EXPECT_NEAR(Pieces()[0]->Area(), 28, 1e-3f);
}

TEST_F(TerrainTest, TheShovelSparesFixedPiecesAndCanPickOneByItsNode) {
    level.Add<Core>(true);
    Terrain2D &first = AddPiece(slab), &second = AddPiece(slab), &fixed = AddPiece(slab, {.canBeDug = false});
    Shovel& shovel = SceneRoot().AddChild("shovel").Add<Shovel>(5, std::sqrt(2.f));
    RunFrames(1);
    EXPECT_FALSE(shovel.DigAtPosition({5, 9}));
    // Both diggable pieces lie in the same place and lose about 2 here. Then second alone is dug
    // again, further right where its edge is still whole, so it ends 2 below first.
    EXPECT_TRUE(shovel.DigAtPosition({2, 4}));
    EXPECT_NEAR(first.Area(), 38, 0.15f);

    shovel.GetNode().SetPosition({7, 4});
    shovel.DigTarget(second.GetNode());
    EXPECT_NEAR(second.Area(), first.Area() - 2, 1e-3f);
    EXPECT_EQ(fixed.Area(), 40);
}

TEST_F(TerrainTest, TheShovelCanFollowTheMouse) {
    const engine::Camera& camera = SceneRoot().AddChild("camera").Add<engine::Camera>(10);
    Terrain2D& piece = AddPiece(slab);
    SceneRoot().AddChild("shovel").Add<Shovel>().useMouse = true;
    using Phase = engine::PointerEvent::Phase;
    for (const Phase phase : {Phase::Move, Phase::Down}) {
        // On the second pass this proves that moving the pointer alone dug nothing.
        EXPECT_EQ(piece.Area(), 40);
        engine::Input::Instance().Push(
            engine::PointerEvent{.phase = phase, .position = camera.WorldToScreen({5, 4})});
        RunFrames(1);
    }
    EXPECT_NEAR(piece.Area(), 39, 0.1f);
}

TEST_F(TerrainTest, OutlineBuildersMakeSolidPieces) {
    Terrain2D& piece = AddPiece({});
    // The argument is half a side, so the area is 4 * 4. Three segments are then refused, leaving
    // the square, while four put their corners on the diagonals, at cos 45 degrees = 0.7071.
    piece.CreateCube(2);
    EXPECT_EQ(piece.Area(), 16);
    piece.CreateCircle(1, 3);
    EXPECT_EQ(piece.Area(), 16);
    piece.CreateCircle(1, 4);
    EXPECT_NEAR(piece.Collider().Bounds().max.x, 0.7071f, 1e-3f);
}

/// Digs random islands to nothing. Set CRATERTIDE_DIGS for a longer run.
TEST_F(TerrainTest, RandomDigsAgreeWithClipper) {
    const char* wanted = std::getenv("CRATERTIDE_DIGS");
    const int digs = wanted ? std::atoi(wanted) : 5000;
    const Terrain2D::Settings settings{.strip = {0.9f, -0.33f}, .minEdgeLength = 0.3f};
    // A fixed seed, so that a failing dig comes up again under the same number.
    engine::RandomGenerator random(1);
    int inexact = 0;
    for (int dig = 0; dig < digs; ++dig) {
        SCOPED_TRACE(dig);
        if (Pieces().empty()) {
            Polygon outline = Polygons::Regular(1, random.Int(24, 128));
            for (Vec2& point : outline)
                point *= Vec2{20, 9} * random.Float(0.9f, 1.1f);
            AddPiece(outline, settings);
        }
        Terrain2D& piece = *Pieces().back();
        const Polygon outline = piece.Positions();
        // The offset stays within 1, and even the smallest shovel reaches 1.2 * cos(11.25 degrees)
        // = 1.18 on every side. It therefore covers the chosen outline point and never lies wholly
        // inside the piece, where a cut would be refused.
        const Vec2 center = outline[random.Int(0, outline.size())] + random.InsideUnitSphere();
        const Polygon shovel = ShovelAt(center, random.Float(1.2f, 3.5f));

        const ClipperLib::Paths remains =
            test::ClipperDifference(test::ToClipper(outline), test::ToClipper(shovel));
        const double expected = test::AreaOf(remains);
        std::vector<Polygon> shapes;
        // A copy, since retries may shrink it and piece.Dig below needs the full shovel.
        Polygon shrinkable = shovel;
        if (Algorithm::TryGetShapes(shapes, outline, shrinkable, 5)) {
            float area = 0;
            for (const Polygon& shape : shapes)
                area += Polygons::GetArea(shape);
            inexact += std::abs(area - expected) > 0.05;
        } else {
            // A refusal is right only when the shovel takes everything or practically nothing.
            ASSERT_TRUE(remains.empty() || expected > Polygons::GetArea(outline) - 1e-3) << "a cut failed";
        }

        // The dug piece is the last in the list, so what it leaves starts at this index.
        const std::size_t others = Pieces().size() - 1;
        piece.Dig(shovel);
        const std::vector<Terrain2D*> after = Pieces();
        const auto isWorthKeeping = [&](const auto& path) {
            return test::AreaOf({path}) > settings.minArea + 0.05;
        };
        ASSERT_GE(static_cast<long>(after.size() - others), std::ranges::count_if(remains, isWorthKeeping))
            << "a piece vanished";
        for (std::size_t i = others; i < after.size(); ++i)
            ASSERT_NEAR(CoveredArea(after[i]->GetNode().Get<engine::MeshRenderer>()->GetMesh(), 0),
                        Polygons::GetArea(after[i]->Positions()), 0.01f)
                << "a face has a gap";
        RunFrames(1);
    }
    RecordProperty("inexact", inexact);
    // Integer division: the default 5000 digs allow no inexact cut, 20000 allow two.
    EXPECT_LE(inexact, digs / 10000);
}

} // namespace
} // namespace Mirthwell::Dll::Trov
