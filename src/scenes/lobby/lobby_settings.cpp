/*
 * Loads data/lobby.json through `Data::Load` and returns its five values, each put through
 * `Positive()` before its conversion; times are read as floats, `nameLength` as an integer.
 */
#include "scenes/lobby/lobby_settings.h"

#include "engine/core/data.h"

namespace game {

LobbySettings LoadLobbySettings() {
    const engine::Data data = engine::Data::Load("data/lobby.json");
    return {.fadeTime = data["fadeTime"].Positive().Float(),
            .endScreenFadeTime = data["endScreenFadeTime"].Positive().Float(),
            .leagueBarTime = data["leagueBarTime"].Positive().Float(),
            .popUpOpenTime = data["popUpOpenTime"].Positive().Float(),
            .nameLength = data["nameLength"].Positive().Int()};
}

} // namespace game
