#pragma once

#include "engine/ui/inspection.h"

#include <string>
#include <vector>

// What the player reads on the screen. A line break in a text counts as a blank.
namespace playtest {

/// Whether a visible text holds these words, whole: "50" is in "50 COINS" but not in "150".
bool IsTextVisible(const std::string& words);

/// The buttons with exactly that text or node name, front to back.
std::vector<engine::inspection::VisibleButton> ButtonsLabelled(const std::string& label);

/// How many active nodes outside transparent groups answer to a path. In "player/wheel" each name lies
/// anywhere below the one before it.
int CountShown(const std::string& path);
/// The text on the first of those nodes or below it; failing that, how many percent of a bar are filled.
std::optional<std::string> ReadShown(const std::string& path);

/// One line for each visible button and text, with its centre in the pixels of a screenshot.
std::string DescribeScreen();

} // namespace playtest
