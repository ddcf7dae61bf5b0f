/*
 * Draws small scenes into a captured frame and checks single pixels of it, while other tests
 * compare pictures, particle counts and camera mapping as plain values. RenderTest sets up the
 * screen and camera; a test then adds nodes or sketches, calls Draw and reads the result through
 * PixelAt. Pixels come from the last capture and not from the live scene, so Draw has to follow a
 * change before PixelAt can show it.
 */
#include "engine/core/data.h"
#include "engine/platform/input.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/gl_window.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/silhouette.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/text/text_renderer.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr Color red{1, 0, 0};
constexpr Color green{0, 1, 0};
constexpr Color blue{0, 0, 1};

// Wraps a plain function as a Drawable, so a test's painter calls are sorted among those of real
// components.
class Sketch : public Drawable {
public:
    Sketch(std::function<void(Painter&)> draw, Sorting sorting) : Drawable(sorting), draw(std::move(draw)) {}

    void Draw(Painter& painter) const override { draw(painter); }

private:
    std::function<void(Painter&)> draw;
};

/// A black screen of 200 by 200 pixels, on which a world unit is a pixel and the origin the bottom left.
class RenderTest : public test::EngineTest {
protected:
    static constexpr int side = 200;

    RenderTest() {
        Input::Instance().screenSize = {side, side};
        At({side / 2, side / 2}).Add<Camera>(side / 2.f).background = colors::black;
    }

    static Node& At(Vec2 position) { return SceneRoot().AddChild("node").SetLocalPosition(position); }
    static Sketch& AddSketch(std::function<void(Painter&)> draw, Sorting sorting = {}) {
        return At({0, 0}).Add<Sketch>(std::move(draw), sorting);
    }

    void Draw() { shot = renderer.Capture(); }
    // The capture stores its top row first, so y is flipped: y 0 reads row 199.
    Pixel PixelAt(int x, int y) const { return shot.At(x, side - 1 - y); }

    // Members are built in this order and destroyed in reverse, so the window outlives the
    // renderer, whose OpenGL work needs a context.
    GlWindow window{{.size = {1, 1}, .hidden = true}};
    Renderer renderer;
    Bitmap shot{{0, 0}};
};

// All bands start at the left edge, so each column shows the topmost band that is wide enough. Red
// wins at x 5 by its layer despite its order of -5, and blue covers white at x 25 as the later of
// two equals. At x 45 only the inactive band would reach, so black remains.
TEST_F(RenderTest, DrawsByLayerThenOrderThenTreeAndSkipsWhatIsInactive) {
    const auto addBand = [](float right, Color color, Sorting sorting) -> Sketch& {
        return AddSketch(
            [=](Painter& painter) {
                painter.DrawPicture({}, {{0, 0}, {right, 10}}, color);
            },
            sorting);
    };
    addBand(10, red, {1, -5});
    addBand(20, green, {0, 3});
    addBand(40, colors::white, {0, 0});
    addBand(30, blue, {0, 0});
    addBand(50, red, {9, 0}).GetNode().SetActive(false);
    Draw();

    int x = 5;
    for (const Color color : {red, green, blue, colors::white, colors::black})
        EXPECT_EQ(PixelAt(std::exchange(x, x + 10), 5), Pixel::Of(color)) << x;
}

TEST_F(RenderTest, ASilhouetteIsWhiteAndReachesItsMarginBeyondThePictureOnEverySide) {
    const Picture wheel = "vehicles/wheel/roller";
    const Picture silhouette = SilhouetteOf(wheel);
    const PixelBox plain = Rasterise(wheel, wheel.Size()).InkedBox();
    const Bitmap bitmap = Rasterise(silhouette, silhouette.Size());
    const PixelBox swollen = bitmap.InkedBox();

    EXPECT_EQ(bitmap.At(bitmap.size.x / 2, bitmap.size.y / 2), Pixel::Of(colors::white));
    // The ink keeps its corner within its own bitmap yet grows by a margin at both ends, so the
    // silhouette's bitmap must itself begin one margin further out.
    for (const int axis : {0, 1}) {
        EXPECT_NEAR(swollen.corner[axis], plain.corner[axis], 1);
        EXPECT_NEAR(swollen.size[axis], plain.size[axis] + 2 * silhouetteMargin, 2);
    }
}

TEST_F(RenderTest, RoundedBoxesAreSmoothHollowClippedAndFaded) {
    AddSketch([](Painter& painter) {
        painter.DrawRoundedBox({{0, 0}, {60.5f, 60}}, 20, red, 10);
        painter.PushClip({{100, 0}, {150, 200}});
        painter.PushClip({{0, 0}, {200, 50}});
        painter.SetOpacity(0.5f);
        painter.DrawLine({0, 50}, {200, 50}, 20, green);
        painter.PopClip();
        painter.PopClip();
    });
    Draw();

    EXPECT_EQ(PixelAt(5, 30).r, 255);
    EXPECT_EQ(PixelAt(30, 30).r, 0);
    EXPECT_EQ(PixelAt(2, 2).r, 0);
    // The box ends at x 60.5, so it covers half of this pixel and gives about half of 255.
    EXPECT_NEAR(PixelAt(60, 30).r, 128, 4);
    // Both clips apply together, leaving x 100 to 150 and y 0 to 50. The line spans y 40 to 60, so
    // it shows here at half opacity but neither at y 55 nor at x 160.
    EXPECT_NEAR(PixelAt(120, 45).g, 128, 2);
    EXPECT_EQ(PixelAt(120, 55).g, 0);
    EXPECT_EQ(PixelAt(160, 45).g, 0);
}

TEST_F(RenderTest, TheOutlineOfAFadingTextDoesNotShowThroughItsFill) {
    AddSketch([](Painter& painter) {
        const Rect screen{{0, 0}, {side, side}};
        painter.DrawPicture({}, screen, colors::white);
        painter.SetOpacity(0.5f);
        // White at half opacity over white stays 255. A black outline blended beneath the fill
        // would first give about 128, and the fill would raise that only to about 191, below the
        // limit of 230.
        TextLayout("I", {.size = 150}, screen.Size()).Draw(painter, screen, colors::white, 0.06f);
    });
    Draw();
    EXPECT_GT(PixelAt(side / 2, side / 2).r, 230);
}

TEST_F(RenderTest, SpritesAndTextShareABatchAndMeshesTakeOneForEachMaterial) {
    const Mesh mesh{.vertices = {{{0, 0}, {0, 0}}, {{9, 0}, {3, 0}}, {{0, 9}, {0, 3}}},
                    .subMeshes = {{0, 1, 2}, {0, 1, 2}}};
    const std::vector<Material> materials{{"worlds/meadow/fill"}, {"worlds/meadow/edge"}};
    for (int index = 0; index < 10; ++index) {
        Node& node = At({index * 15, 50});
        node.Add<MeshRenderer>(materials, Sorting{0}).SetMesh(mesh);
        node.Add<SpriteRenderer>(index % 2 ? "fx/clod" : "fx/flash", Sorting{1});
        node.Add<TextRenderer>("Hi", TextStyle{.size = 12}, Vec2{40, 20}, Sorting{1});
    }
    // Far outside the 200 visible units, this mesh must be skipped: its own material would cost a
    // fourth call beside the two for the other meshes and the one for sprites and text.
    At({5000, 0}).Add<MeshRenderer>(std::vector<Material>{{"worlds/snow/fill"}}, Sorting{2}).SetMesh(mesh);
    Draw();
    EXPECT_EQ(renderer.DrawCalls(), 3);
}

TEST_F(RenderTest, AFullAtlasLosesNothingOfTheFrame) {
    At({100, 100}).SetLocalScale(40).Add<SpriteRenderer>("fx/fireball", Sorting{0});
    At({100, 180}).Add<TextRenderer>("Crater", TextStyle{}, Vec2{200, 40}, Sorting{2});
    Draw();
    const Bitmap before = shot;

    // Twelve keys of 250,000 pixels each crowd the atlas between the sprite's layer and the
    // text's. Their coverage is all zero, so they add nothing visible and each frame can be
    // compared with the one captured before.
    AddSketch(
        [](Painter& painter) {
            const auto blank = [] {
                return CoverageBitmap{{500, 500}, std::vector<std::uint8_t>(500 * 500)};
            };
            for (std::uint64_t key = 0; key < 12; ++key)
                painter.DrawCoverage(key, blank, {{0, 0}, {5, 5}}, red);
        },
        {1});
    for (int frame = 0; frame < 4; ++frame) {
        Draw();
        EXPECT_TRUE(std::equal(before.pixels.begin(), before.pixels.end(), shot.pixels.begin(),
                               [](Pixel a, Pixel b) { return std::abs(a.r - b.r) <= 3; }));
    }
    EXPECT_EQ(renderer.DrawCalls(), 1) << "the atlas should have grown to hold it all";
}

TEST_F(RenderTest, PaintingShowsAfterApply) {
    const auto texture = std::make_shared<Texture>(Vec2i{2, 2}, blue);
    texture->filterMode = FilterMode::Point;
    At({100, 100}).Add<TextureRenderer>(texture, Sorting{}, 0.01f);
    // SetPixel alone leaves the drawn texture blue; the change appears once Apply has run. Texel
    // (1, 0) is the lower right quarter, and point filtering keeps colours pure right beside the
    // middle.
    texture->SetPixel(1, 0, red);
    Draw();
    EXPECT_EQ(PixelAt(101, 98), Pixel::Of(blue));

    texture->Apply();
    Draw();
    EXPECT_EQ(PixelAt(101, 98), Pixel::Of(red));
    EXPECT_EQ(PixelAt(101, 101), Pixel::Of(blue));
    EXPECT_EQ(PixelAt(98, 98), Pixel::Of(blue));
}

// The rocket jumps 50 units a frame, so particles must be spread along the way and not dropped at
// each stop. At 60 frames a second, a rate of 600 gives 10 a frame, 5 units apart and closer than
// their size of 8.
TEST_F(RenderTest, ATrailIsLaidEvenlyAlongAFastPath) {
    Node& rocket = At({0, 100});
    rocket.Add<ParticleSystem>(ParticleSystemDef{{{.rate = 600, .size = {8}}}}).Play();
    for (int frame = 0; frame < 5; ++frame) {
        rocket.SetPosition({frame * 50, 100});
        RunFrames(1);
    }
    Draw();
    for (int x = 0; x < 190; ++x)
        ASSERT_GT(PixelAt(x, 100).r, 200) << x;
    EXPECT_EQ(PixelAt(100, 110).r, 0);
}

TEST(PictureTest, KnowsItsSizeAndNamesAMissingFile) {
    EXPECT_EQ(Picture("icons/coin").Size(), Vec2(128, 128));
    try {
        Picture{"icons/nothing"};
        // Reached only if the constructor did not throw.
        FAIL();
    } catch (const AssetError& error) {
        EXPECT_NE(std::string(error.what()).find("icons/nothing.svg"), std::string::npos);
    }
}

TEST(PictureTest, ARepeatingFillHasNoSeamAtAnySize) {
    for (const Vec2i& size : {Vec2i{57, 57}, Vec2i{227, 226}})
        EXPECT_TRUE(Rasterise("worlds/meadow/fill", size).IsOpaque());
}

using ParticleTest = test::EngineTest;

TEST_F(ParticleTest, BurstsWaitForTheirDelayAndAFinishedSystemGoesIdle) {
    // Five burst at once, and 20 a second for 0.26 seconds adds about five more, hence 10. The
    // delayed burst makes it 13, although its delay is longer than those 0.26 seconds.
    auto& blast = SceneRoot().AddChild("blast").Add<ParticleSystem>(
        ParticleSystemDef{{{.burst = 5}, {.burst = 3, .delay = 0.5f}, {.rate = 20}}, 0.26f});
    blast.Play();
    EXPECT_EQ(blast.ParticleCount(), 5);
    RunSeconds(0.4f);
    EXPECT_NEAR(blast.ParticleCount(), 10, 1);
    RunSeconds(0.2f);
    EXPECT_NEAR(blast.ParticleCount(), 13, 1);
    EXPECT_TRUE(blast.IsPlaying());
    RunSeconds(1);
    EXPECT_EQ(blast.ParticleCount(), 0);
    EXPECT_FALSE(blast.IsPlaying());
    EXPECT_FALSE(blast.IsActive());
}

TEST_F(RenderTest, TheCameraMapsBothWays) {
    // The newer camera becomes the main one. It shows 5 units each way, so a unit is 20 pixels and
    // (15, -9) is the bottom right corner. Once it is destroyed, the fixture's camera takes over
    // again.
    Camera& camera = At({10, -4}).Add<Camera>(5.f);
    EXPECT_EQ(Camera::Main(), &camera);
    EXPECT_EQ(camera.WorldToScreen({15, -9}), Vec2(200, 0));
    EXPECT_EQ(camera.VisibleArea().min, Vec2(5, -9));
    camera.GetNode().Destroy();
    EXPECT_EQ(Camera::Main()->orthographicSize, side / 2);
}

} // namespace
} // namespace engine
