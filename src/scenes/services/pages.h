#pragma once

#include <string>

namespace game {

/// A link such as "page:terms" names a page of assets/text/pages.json, which is shown in a dialog, so that it
/// can be read where there is no browser. Any other link goes to the browser.
void OpenLinkOrPage(const std::string& link);

/// Opens the game's page in the store. A host under the reserved domain `.invalid` stands for no store at
/// all: the player is then thanked and told so, instead of being sent to a page that cannot exist.
void OpenStorePage(const std::string& link);

} // namespace game
