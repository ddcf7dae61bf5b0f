#pragma once

#include "engine/ui/caption.h"

// Keys are the English texts. A key that the table lacks shows as it is, and is logged once.
namespace game {

/// A label that follows the chosen language: `kit::Label(panel, {.caption = Tr("GARAGE")})`.
engine::kit::Caption Tr(const std::string& key);

/// Makes a label show that key from now on, in whatever language is chosen.
void Localize(engine::Text& label, const std::string& key);

/// Marks a literal that is looked up elsewhere, so that the test of the table finds it.
constexpr const char* TextKey(const char* key) {
    return key;
}

/// The text in the language of this moment.
std::string Translate(const std::string& key);

} // namespace game
