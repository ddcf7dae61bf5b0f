/*
 * Counts presses by the button's place in the scene tree and lists them as text, sorted by path.
 */
#include "playtest/tally.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"

#include <fmt/core.h>

namespace playtest {
namespace {

// Climbs to the scene root, whose own name is left out: `Play` under `Menu` gives `Menu/Play`.
// Siblings of the same name share one count.
std::string PathOf(const engine::Node& node) {
    return node.Parent() == &engine::SceneRoot() || !node.Parent() ? node.name
                                                                   : PathOf(*node.Parent()) + '/' + node.name;
}

} // namespace

int Tally::PressesOf(const engine::Node& button) const {
    const auto found = presses.find(PathOf(button));
    return found == presses.end() ? 0 : found->second;
}

void Tally::AddPress(const engine::Node& button) {
    ++presses[PathOf(button)];
}

std::string Tally::Describe() const {
    std::map<std::string, int> all = presses;
    // `try_emplace` keeps existing counts, so just the buttons without a press get a 0.
    for (const engine::Button* button : engine::SceneRoot().GetInChildren<engine::Button>(true))
        all.try_emplace(PathOf(button->GetNode()), 0);

    std::string lines = fmt::format("monkey {:.0f} seconds\n", seconds);
    for (const auto& [path, count] : all)
        lines += fmt::format("pressed {} {}\n", count, path);
    return lines;
}

} // namespace playtest
