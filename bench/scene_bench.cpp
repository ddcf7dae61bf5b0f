/*
 * Shows what inactive nodes cost a logic frame: the same 100 active spinners run once alone and
 * once beside 10,000 inactive ones, and the difference between the two results is the price.
 */
#include "engine/engine.h"
#include "engine/platform/simulated_platform.h"
#include "engine/scene/node.h"

#include <benchmark/benchmark.h>

namespace {

// Changes its node's rotation in all three update steps, so an active node has work in each of
// them.
class Spinner : public engine::Component {
public:
    void FixedUpdate() override { Turn(); }
    void Update() override { Turn(); }
    void LateUpdate() override { Turn(); }

private:
    void Turn() { GetNode().SetLocalRotation(GetNode().LocalRotation() + 1); }
};

/// A logic frame with 100 active nodes among some inactive ones. 10,000 should add under 10 microseconds.
void FrameWithInactiveNodes(benchmark::State& state) {
    constexpr int activeNodes = 100;

    engine::SimulatedPlatform platform;
    engine::Engine engine(platform);
    // The argument counts the inactive nodes on top: 10,000 makes 10,100 nodes, of which the first
    // 100 stay active.
    for (int i = 0; i < activeNodes + state.range(0); ++i) {
        engine::Node& node = engine::SceneRoot().AddChild("spinner");
        node.Add<Spinner>();
        node.SetActive(i < activeNodes);
    }
    // Runs once untimed, so that work done only for new nodes stays out of the measurement.
    engine.RunFrame();

    for (auto _ : state)
        engine.RunFrame();
}
BENCHMARK(FrameWithInactiveNodes)->Arg(0)->Arg(10'000)->Unit(benchmark::kMicrosecond);

} // namespace
