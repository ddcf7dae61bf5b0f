#pragma once

namespace game {

/// The designer's values for the screens; times are in seconds.
struct LobbySettings {
    float fadeTime;
    float endScreenFadeTime;
    float leagueBarTime;
    float popUpOpenTime;
    /// In characters of any script.
    int nameLength;
};

LobbySettings LoadLobbySettings();

} // namespace game
