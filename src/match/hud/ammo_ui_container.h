#pragma once

#include "match/hud/widgets.h"

#include <vector>

namespace game {

class TankGun;

/// One charge of the gun.
struct AmmoFiller {
    void SetFill(float fill) const;

    Node& node;
    engine::Image& fillImage;
    /// Shown when the charge is ready.
    Node& readyBg;
};

/// The gun's charge bar, cut into one segment for each shot.
class AmmoUiContainer : public engine::Component {
public:
    explicit AmmoUiContainer(std::vector<AmmoFiller> ammoFillings) : ammoFillings(std::move(ammoFillings)) {}

    /// Fills the bar too.
    void UpdateAmmoCount(int count);
    /// `charge` is that of the whole bar, from 0 to 1.
    void UpdateAmmoFill(float charge);
    /// Reads the charge from that gun every frame from now on.
    void Follow(const TankGun& playerGun) { gun = &playerGun; }

    void Update() override;

private:
    std::vector<AmmoFiller> ammoFillings;
    int ammoCount = 0;
    const TankGun* gun = nullptr;
};

} // namespace game
