/*
 * Hands out name plates to vehicles and moves them along. OnPlayerChange finds a vehicle's plate
 * by its info pointer, or takes the next one from the pool when the vehicle is added, and
 * LateUpdate repositions the plates. Plates are kept between matches: OnLevelInit clears them and
 * starts handing out from the first again. Init must supply the team getter before vehicles are
 * added.
 */
#include "match/hud/name_panel.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

NameContaier::NameContaier(engine::CanvasGroup& cg, engine::Text& nameText, engine::Image& healthBar)
    : cg(cg), nameText(nameText), healthBar(healthBar), rect(RectOf(GetNode())) {}

void NameContaier::SetInfo(UIPlayerInfoPtr vehicle, Color barColor, Color nameColor) {
    info = std::move(vehicle);
    nameText.SetText(info->playerInfo->nickname);
    nameText.color = nameColor;
    healthBar.color = barColor;
    healthBar.fillAmount = 1;
    cg.alpha = 1;
    // Needs the info set above. Without this call the plate would first appear where its previous
    // vehicle left it.
    UpdatePosition();
}

void NameContaier::Clear() {
    info = nullptr;
    cg.alpha = 0;
}

void NameContaier::UpdateHealth() {
    // 30 of 120 points fill a quarter of the bar; health above the maximum still shows a full one.
    healthBar.fillAmount = Clamp01(info->curPlayerStats->hp / info->maxStats->hp);
}

void NameContaier::UpdatePosition() {
    constexpr Vec2 aboveVehicle{0, 3};
    const engine::Camera* camera = engine::Camera::Main();
    // A cleared plate has no vehicle to follow; without a pose or a camera, a plate stays where it
    // was.
    if (!info || !info->vehiclePose || !camera)
        return;
    const Vec2 onScreen = camera->WorldToScreen(info->vehiclePose->Position() + aboveVehicle);
    rect.SetAnchoredPosition(engine::Canvas::ScreenToCanvas(onScreen));
}

void NamePanel::Init(std::function<TeamType()> getPlayerTeam) {
    getTeamType = std::move(getPlayerTeam);
    Show(false);
}

void NamePanel::OnLevelInit() {
    for (NameContaier* plate : containers)
        plate->Clear();
    containerIterator = 0;
    Show(true);
}

void NamePanel::Show(bool val) {
    cg.alpha = val ? 1 : 0;
    SetEnabled(val);
}

// Adding a vehicle that already has a plate does nothing, nor does a removal or health change for
// one without a plate.
void NamePanel::OnPlayerChange(const UIPlayerInfoPtr& info, PlayerChangeState state) {
    NameContaier* plate = PlateOf(info);
    if (!plate && state == PlayerChangeState::Add)
        TakeNextPlate().SetInfo(info, IsAlly(*info->playerInfo) ? settings.allyColor : settings.enemyColor,
                                info->playerInfo->isPlayer ? settings.playerNameColor : Color{});
    else if (plate && state == PlayerChangeState::Remove)
        plate->Clear();
    else if (plate && state == PlayerChangeState::ChangeHp)
        plate->UpdateHealth();
}

void NamePanel::LateUpdate() {
    for (NameContaier* plate : containers)
        plate->UpdatePosition();
}

NameContaier* NamePanel::PlateOf(const UIPlayerInfoPtr& info) const {
    for (NameContaier* plate : containers)
        if (plate->Shows(info))
            return plate;
    return nullptr;
}

// A plate cleared during a match is not handed out again until the next one. After a match with
// six vehicles, one with eight reuses six plates and creates two.
NameContaier& NamePanel::TakeNextPlate() {
    if (containerIterator == containers.size())
        containers.push_back(&settings.plateTemplate(GetNode()));
    return *containers[containerIterator++];
}

bool NamePanel::IsAlly(const PlayerInfo& vehicle) const {
    // A vehicle without a team is nobody's ally, even if the player has no team either.
    return vehicle.isPlayer || (vehicle.teamType != TeamType::None && vehicle.teamType == getTeamType());
}

} // namespace game
