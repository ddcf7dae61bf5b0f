/*
 * Opens and closes the league pop-ups in answer to addressed actions and reports the closing
 * through PopUpCallbacks. Both ways of closing end in Deactivate, which calls OnClosed before it
 * hides the node. The tutorial adds two pages and a progress report, while the new parts pop-up
 * fills its slots when items arrive and opens later, if it has any. Opening and closing share one
 * sequence handle, so starting one cancels the other.
 */
#include "garage/leagues/league_pop_ups.h"

#include "contracts/canvas_group_helper.h"
#include "engine/scene/animator.h"
#include "engine/scene/node_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_tweens.h"
#include "garage/shop/shop_callbacks.h"
#include "garage/shop/views/shop_item_icon.h"
#include "garage/tutorial/tutorial.h"
#include "vehicles/parts/shop_item.h"

namespace game {

using CanvasGroupHelper::OpenCG;

void LeaguePopUp::Init(PopUpCallbacks& callbacks) {
    popUpCallbacks = &callbacks;
    callbacks.onPopUpAction.Subscribe(*this, [this](PopupType addressee, PopUpAction action) {
        if (addressee == type)
            OnPopupAction(action);
    });
    frame.close.onClick.Subscribe(*this, &LeaguePopUp::Close);
    Deactivate();
}

// Close isn't handled, as it is the action that this class itself sends out.
void LeaguePopUp::OnPopupAction(PopUpAction action) {
    if (action == PopUpAction::Show)
        Show(true);
    else if (action == PopUpAction::Skip)
        ForceClose();
}

void LeaguePopUp::Show(bool val) {
    if (val)
        Open();
    else
        Close();
}

void LeaguePopUp::ForceClose() {
    popUpCallbacks->InvokePopUpAction(type, PopUpAction::Close);
    // Otherwise a running tween would go on changing the hidden pop-up.
    seq.Kill();
    Deactivate();
}

void LeaguePopUp::Open() {
    isOpen = true;
    // An earlier Close has shrunk this part to 0.
    frame.closingPart.SetLocalScale(1);
    frame.openingPart.SetLocalScale(0);
    Node& button = frame.growingButton.GetNode().SetLocalScale(0);
    frame.cg.blocksRaycasts = true;
    GetNode().SetActive(true);
    frame.anim.Play(openingState);

    // A closing sequence still under way would deactivate the pop-up after it has been reopened.
    seq.Kill();
    // The longest tween decides the end: with an openTime of 0.5 and a buttonDelay of 2 the button
    // takes 1 second, and OpenCG waits for it.
    seq = engine::Sequence(*this)
              .Append(engine::FadeTo(frame.cg, 1, frame.openTime))
              .Join(engine::ScaleTo(frame.openingPart, 1, frame.openTime))
              .Join(engine::ScaleTo(button, 1, buttonDelay * frame.openTime))
              .SetEase(engine::Ease::InCirc)
              .OnComplete([this] { OpenCG(frame.cg, true); });
}

void LeaguePopUp::Close() {
    // Sent as the fade starts, so a listener may act while the pop-up is still visible.
    popUpCallbacks->InvokePopUpAction(type, PopUpAction::Close);
    isOpen = false;
    frame.cg.interactable = false;

    seq.Kill();
    seq = engine::Sequence(*this)
              .Append(engine::FadeTo(frame.cg, 0, frame.openTime))
              .Join(engine::ScaleTo(frame.closingPart, 0, frame.openTime))
              .SetEase(engine::Ease::InCirc)
              .OnComplete([this] { Deactivate(); });
}

void LeaguePopUp::Deactivate() {
    isOpen = false;
    OnClosed();
    OpenCG(frame.cg, false);
    GetNode().SetActive(false);
}

LeagueUiTutorialPopUp::LeagueUiTutorialPopUp(Frame frame, engine::CanvasGroup& panel1CG,
                                             engine::CanvasGroup& panel2CG)
    : LeaguePopUp(frame, PopupType::LEAGUETUTORIAL, "GearAppear", 2), panel1CG(panel1CG), panel2CG(panel2CG) {
    frame.growingButton.onClick.Subscribe(*this, &LeagueUiTutorialPopUp::NextWindow);
}

void LeagueUiTutorialPopUp::Init(IAnalytic& analyticService, PopUpCallbacks& callbacks) {
    analytic = &analyticService;
    LeaguePopUp::Init(callbacks);
}

void LeagueUiTutorialPopUp::OnPopupAction(PopUpAction action) {
    LeaguePopUp::OnPopupAction(action);
    if (action != PopUpAction::Show)
        return;
    // Goes back to the first page, since the previous showing may have ended on the second.
    ShowPage(true);
    ReportTutorialStep(*analytic, TutorialStep::LeagueExplanation);
}

void LeagueUiTutorialPopUp::ShowPage(bool isFirst) {
    OpenCG(panel1CG, isFirst);
    OpenCG(panel2CG, !isFirst);
}

void LeagueNewPartsPopUp::Init(SkinCallbacks& skins, PopUpCallbacks& callbacks) {
    skinCallbacks = &skins;
    skins.shopCallbacks.onItemsAvailible.Subscribe(*this, &LeagueNewPartsPopUp::OnItemsAvailible);
    // Clears the slots through Deactivate, so items have to arrive after it.
    LeaguePopUp::Init(callbacks);
}

// A new batch replaces the old one. With five items and three slots, the first three are shown.
void LeagueNewPartsPopUp::OnItemsAvailible(const std::vector<ShopItem*>& unlockedItems) {
    ClearIcons();
    for (std::size_t i = 0; i < std::min(unlockedItems.size(), containers.size()); ++i) {
        const ShopItem& item = *unlockedItems[i];
        containers[i].card.SetActive(true);
        containers[i].name.SetText(item.partName);
        ShopItemIcon& icon = item.icon(containers[i].iconHolder);
        icon.SetColor(skinCallbacks->getPlayerColor());
        // Last, so that a swatch shows the paint on offer and not the player's own.
        icon.OnInit(item);
        listOfIcons.push_back(&icon.GetNode());
    }
}

void LeagueNewPartsPopUp::OnPopupAction(PopUpAction action) {
    // The base version isn't called: Show is ignored while there are no icons, and Skip has no
    // effect here.
    if (action == PopUpAction::Show && !listOfIcons.empty())
        Show(true);
}

// The list is emptied before the nodes are destroyed, so a repeated call can't destroy a node
// twice. An animated close gets here after the fade, which keeps the icons in view until then.
void LeagueNewPartsPopUp::ClearIcons() {
    for (Node* icon : std::exchange(listOfIcons, {}))
        icon->Destroy();
    for (const Slot& slot : containers)
        slot.card.SetActive(false);
}

} // namespace game
