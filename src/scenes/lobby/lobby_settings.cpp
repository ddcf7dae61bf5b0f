#include "scenes/lobby/lobby_settings.h"

#include "engine/core/data.h"

namespace game {
namespace {

const engine::Data& Positive(const engine::Data& value) {
    value.Require(value.Float() > 0, "must be above 0");
    return value;
}

} // namespace

LobbySettings LoadLobbySettings() {
    const engine::Data data = engine::Data::Load("data/lobby.json");
    return {.fadeTime = Positive(data["fadeTime"]).Float(),
            .endScreenFadeTime = Positive(data["endScreenFadeTime"]).Float(),
            .leagueBarTime = Positive(data["leagueBarTime"]).Float(),
            .popUpOpenTime = Positive(data["popUpOpenTime"]).Float(),
            .nameLength = Positive(data["nameLength"]).Int()};
}

} // namespace game
