/*
 * Maps a stat to the text key and icon that represent it, through a switch without shared state.
 */
#include "scenes/garage/stat_looks.h"

#include "shell/localization/tr.h"

namespace game {

StatTextVisualInfo LookOf(StatType stat) {
    switch (stat) {
    case StatType::Health: return {stat, TextKey("HEALTH"), "icons/stat_health"};
    case StatType::Damage: return {stat, TextKey("DAMAGE"), "icons/stat_damage"};
    case StatType::Speed: return {stat, TextKey("SPEED"), "icons/stat_speed"};
    case StatType::ReloadSpeed: return {stat, TextKey("RELOAD"), "icons/stat_reload"};
    case StatType::FireDistance: return {stat, TextKey("RANGE"), "icons/stat_range"};
    case StatType::BulletCapacity: return {stat, TextKey("AMMO"), "icons/stat_ammo"};
    case StatType::CritChance: return {stat, TextKey("CRIT CHANCE"), "icons/stat_crit_chance"};
    case StatType::CritDMG: return {stat, TextKey("CRIT DAMAGE"), "icons/stat_crit_damage"};
    // A stat without a case throws here, so a new one needs its line above before a screen asks
    // for its look.
    default: throw std::invalid_argument(fmt::format("no screen shows the stat {}", NameOf(stat)));
    }
}

} // namespace game
