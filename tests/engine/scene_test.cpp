/*
 * Checks the order of component steps, the lifetime of nodes, transforms, scene changes, asset
 * building and animator states. Tracer appends a word to a shared string at each callback, so one
 * string comparison verifies both which steps ran and in what order. The tests change the scene,
 * run frames or seconds, and then read the string.
 */
#include "engine/core/time.h"
#include "engine/scene/animator.h"
#include "engine/scene/asset_catalog.h"
#include "engine/scene/stage.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class SceneTest : public test::EngineTest {
protected:
    // Empties the trace as it returns it, so the next check sees only newer steps.
    std::string TakeTrace() { return std::exchange(trace, {}); }

    std::string trace;
};

class Tracer : public Component {
public:
    explicit Tracer(std::string& trace) : trace(trace) {}

    void Start() override { trace += "start "; }
    void FixedUpdate() override { trace += "fixed "; }
    void LateUpdate() override { trace += "late "; }

    Action onUpdate;

private:
    void Update() override {
        // Noted before the handler runs, so the word is there even if the handler throws or
        // destroys this component.
        trace += "update ";
        if (onUpdate)
            onUpdate();
    }
    void OnEnable() override { trace += "on "; }
    void OnDisable() override { trace += "off "; }
    void OnDestroy() override { trace += "gone "; }

    std::string& trace;
};

TEST_F(SceneTest, StepsRunInOrderAndOnlyWhileActive) {
    Node& parent = SceneRoot().AddChild("parent");
    parent.SetActive(false);
    parent.AddChild("child").Add<Tracer>(trace);
    RunFrames(1);
    EXPECT_EQ(TakeTrace(), "");

    parent.SetActive(true);
    RunFrames(1);
    EXPECT_EQ(TakeTrace(), "on start fixed update late ");

    parent.SetActive(false);
    parent.SetActive(true);
    // With time stopped the fixed step is left out, while update and late still run. Start is not
    // repeated on the second enabling.
    Time::SetScale(0);
    RunFrames(1);
    EXPECT_EQ(TakeTrace(), "off on update late ");
}

TEST_F(SceneTest, ANodeDestroyedInMidFrameIsGoneAtOnce) {
    Node& node = SceneRoot().AddChild("node");
    const Ref<Tracer> first = &node.Add<Tracer>(trace);
    const Ref<Tracer> second = &node.AddChild("child").Add<Tracer>(trace);
    RunFrames(1);
    TakeTrace();

    // The destruction takes effect inside the handler: the child's reference is already empty, its
    // update never comes, and neither tracer gets a late step.
    first->onUpdate = [&] {
        node.Destroy();
        EXPECT_FALSE(second);
    };
    RunFrames(2);
    EXPECT_EQ(trace, "fixed fixed update off off gone gone ");
    EXPECT_TRUE(SceneRoot().Children().empty());

    // A new node may reuse the freed storage, yet the old reference must stay empty and not point
    // to the newcomer.
    SceneRoot().AddChild("takes the freed slots").Add<Tracer>(trace);
    EXPECT_FALSE(first);
    EXPECT_THROW(*first, std::logic_error);
}

TEST_F(SceneTest, AnExceptionEndsOneStepOnly) {
    SceneRoot().Add<Tracer>(trace).onUpdate = [] { throw std::runtime_error("provoked by the test"); };
    SceneRoot().Add<Tracer>(trace);
    expectedExceptions = 1;
    RunFrames(1);
    EXPECT_TRUE(trace.ends_with("update update late late ")) << trace;
}

TEST_F(SceneTest, WorldTransformsFollowParentsAndReparenting) {
    Node& parent = SceneRoot().AddChild("parent").SetLocalRotation(90).SetLocalScale(2);
    Node& child = parent.AddChild("child").SetLocalPosition({1, 0});
    // Turned by 90 degrees and doubled, (1, 0) becomes (0, 2).
    EXPECT_LT(Distance(child.Position(), {0, 2}), 1e-5f);

    parent.SetLocalPosition({10, 0});
    EXPECT_LT(Distance(child.Position(), {10, 2}), 1e-5f);

    // The offset from the parent is (-4, 0); turned back and halved it is (0, 2).
    child.SetPosition({6, 0});
    EXPECT_LT(Distance(child.LocalPosition(), {0, 2}), 1e-5f);

    // Reparenting keeps the local position, so the child moves in the world from (6, 0) to (0, 2).
    child.SetParent(SceneRoot());
    child.SetSiblingIndex(0);
    EXPECT_LT(Distance(child.Position(), {0, 2}), 1e-5f);
    EXPECT_EQ(parent.SiblingIndex(), 1);
}

TEST_F(SceneTest, NothingSurvivesASceneChange) {
    const Ref<Node> old = &SceneRoot().AddChild("old");
    Stage::Instance().LoadSceneAsync([](Node& root) { root.AddChild("new"); });
    EXPECT_TRUE(old);
    RunFrames(1);
    EXPECT_FALSE(old);
    EXPECT_NE(SceneRoot().Find("new"), nullptr);
}

// The key is taken by value because the coroutine may outlive the caller's temporary string.
Task<> Instantiate(std::string key, std::string* trace) {
    try {
        const Ref<Node> instance = co_await AssetCatalog::Instance().InstantiateAsync(key, &SceneRoot());
        *trace += instance ? "built " : "unknown ";
    } catch (const std::runtime_error&) {
        *trace += "failed ";
    }
}

TEST_F(SceneTest, AFailedAssetLeavesNothingBehind) {
    AssetCatalog::Instance().Register("good", [](Node&) {});
    AssetCatalog::Instance().Register("bad", [](Node&) { throw std::runtime_error("malformed"); });
    for (const char* key : {"good", "bad", "missing"})
        StartRoutine(owner, Instantiate(key, &trace));
    RunFrames(1);
    EXPECT_EQ(trace, "built failed unknown ");
    // Only the good instance remains; the node begun for the bad one is gone.
    EXPECT_EQ(SceneRoot().Children().size(), 1u);
}

TEST_F(SceneTest, AKeyFrameMaySwitchTheAnimatorsState) {
    Animator& animator = SceneRoot().Add<Animator>();
    // Both key frames are due at 0.5 seconds, but the first switches state, so the second is
    // dropped. The new state counts from there and ends at 1.5 seconds, after the first check at
    // 1.4.
    animator.AddState("first", {.keyFrames = {{0.5f, [&] { animator.Play("second"); }},
                                              {0.5f, [&] { trace += "skipped "; }}}});
    animator.AddState("second", {.keyFrames = {{1, [&] { trace += "end "; }}}});
    animator.Play("first");
    RunSeconds(1.4f);
    EXPECT_EQ(animator.CurrentState(), "second");
    RunSeconds(2);
    EXPECT_EQ(trace, "end ");
    EXPECT_EQ(animator.CurrentState(), "");
}

} // namespace
} // namespace engine
