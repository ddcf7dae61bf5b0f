/*
 * Measures how long a hash map takes to find a component and how long the node itself takes. The
 * constructor fills a list and a map with the same nodes; on Space, `Update` times both ways for
 * the first node and raises the averages.
 */
#include "app/debug/demos/test_main.h"

#include "engine/platform/input.h"

#include <chrono>

namespace game {
namespace {

constexpr int objectCount = 10000;
constexpr int mapLookups = 10000;
constexpr int nodeLookups = 100000;

template <typename Lookup>
double NanosecondsEach(int count, const Node* key, Lookup lookup) {
    // Through volatiles, or the compiler would do the lookup once at most.
    const Node* volatile from = key;
    [[maybe_unused]] ObjCube* volatile found = nullptr;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i)
        found = lookup(from);
    // Dividing by the count makes the two results comparable although one loop is ten times
    // longer: 1000000 ns over 100000 lookups is 10 ns each.
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / count;
}

} // namespace

TestMAin::TestMAin(const std::function<ObjCube&(Node& parent)>& objCube) {
    for (int i = 0; i < objectCount; ++i) {
        ObjCube& cube = objCube(GetNode());
        col[obj.emplace_back(&cube.GetNode())] = &cube;
    }
}

void TestMAin::Update() {
    if (!engine::Input::Instance().WentDown(engine::Key::Space))
        return;
    onMeasured.Raise(
        {.inMap = NanosecondsEach(mapLookups, obj.front(), [this](const Node* node) { return col.at(node); }),
         .onNode = NanosecondsEach(nodeLookups, obj.front(),
                                   [](const Node* node) { return node->Get<ObjCube>(); })});
}

} // namespace game
