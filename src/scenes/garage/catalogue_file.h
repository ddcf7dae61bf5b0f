#pragma once

#include "engine/core/data.h"
#include "garage/shop/catalogue.h"

namespace game {

/// data/catalogue.json.
engine::Data CatalogueFile();

/// Throws an `AssetError` that names the entry which breaks one of the `Catalogue`'s conventions.
Catalogue ReadCatalogue(const engine::Data& data);

} // namespace game
