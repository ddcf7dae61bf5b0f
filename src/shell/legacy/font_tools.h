#pragma once

#include "contracts/common.h"

#include <string>

namespace game {

// Edit-time sweeps over all labels under a node. A rich label is one with a `RichTextLocalized`.

void ChangeFonts(Node& root, const std::string& newFOnt, const std::string& newFOntRich);
/// Puts a plain copy beside every rich label.
void SwapRichToText(Node& root, const std::string& defaultFont);
void DisableBolt(Node& root);

} // namespace game
