/*
 * Wires a consent window's three buttons and passes an acceptance on to a callback. Both link
 * buttons end in ShowPrivacy, which prefers openLink to the platform.
 */
#include "services/legacy/gdrp_window.h"

#include "engine/platform/platform.h"
#include "engine/ui/button.h"

namespace game {

void GDRPSetupWindow::Init() {
    widgets.privacyButton.onClick.Subscribe(*this, &GDRPSetupWindow::ShowPrivacy);
    widgets.termButton.onClick.Subscribe(*this, &GDRPSetupWindow::ShowTerms);
    // Calls the virtual method, so in a GDRPWindow a click also reaches onAccept.
    widgets.AcceptB.onClick.Subscribe(*this, [this] { AcceptGDRP(true); });
    Show(false);
}

void GDRPSetupWindow::ShowPrivacy() {
    if (openLink)
        openLink(privacyPolicyLink);
    else
        engine::Platform::Instance().OpenLink(privacyPolicyLink);
}

void GDRPWindow::Init(std::function<void(bool)> acceptAction) {
    GDRPSetupWindow::Init();
    onAccept = std::move(acceptAction);
}

void GDRPWindow::AcceptGDRP(bool val) {
    GDRPSetupWindow::AcceptGDRP(val);
    if (onAccept)
        onAccept(val);
}

} // namespace game
