#pragma once

#include <map>
#include <string>

namespace engine {
class Node;
}

namespace playtest {

/// What the monkey has done on one device. It steers the monkey towards what it has tried least, and shows
/// what it never reached.
class Tally {
public:
    int PressesOf(const engine::Node& button) const;
    void AddPress(const engine::Node& button);

    /// The monkey's time, and a line for each button that the running game has or that was ever pressed.
    std::string Describe() const;

    double seconds = 0;

private:
    /// By the button's path, which outlives a restart.
    std::map<std::string, int> presses;
};

} // namespace playtest
