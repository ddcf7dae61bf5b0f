#pragma once

#include "engine/ui/caption.h"

// Keys are the English texts. A key that the table lacks shows as it is, and is logged once.
namespace game {

/// A label that follows the chosen language: `kit::Label(panel, {.caption = Tr("GARAGE")})`.
engine::kit::Caption Tr(const std::string& key);

/// The text in the language of this moment.
std::string Translate(const std::string& key);

} // namespace game
