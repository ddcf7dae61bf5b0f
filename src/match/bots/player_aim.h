#pragma once

namespace game {

struct BotSetups;

/// A bot's changing attitude to the player: now and then it rolls whether to leave the player alone, and
/// whether to go for the player whoever else is nearer.
class PlayerAim {
public:
    void SetUp(const BotSetups& setup);
    /// Once a frame.
    void Update(const BotSetups& setup);

    bool isIgnorePlayer = false;
    bool forceFireToEnemy = false;

private:
    void UpdateIgnorePlayer(const BotSetups& setup);
    void UpdateForceAimPlayer(const BotSetups& setup);

    /// Set when the division leaves nothing to roll for.
    bool noPlayerIgnore = false;
    float curTimeToIgnorePlayer = 0;
    float curTimeForcePlayer = 0;
};

} // namespace game
