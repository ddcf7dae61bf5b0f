#pragma once

#include "contracts/common.h"

namespace engine {
class Button;
}

namespace game {

/// The privacy window from before the consent flow. It stores nothing.
class GDRPSetupWindow : public engine::Component {
public:
    struct Widgets {
        engine::Button& privacyButton;
        engine::Button& termButton;
        engine::Button& AcceptB;
    };

    GDRPSetupWindow(Widgets widgets, std::string privacyPolicyLink)
        : widgets(widgets), privacyPolicyLink(std::move(privacyPolicyLink)) {}

    /// Wires the buttons and hides the window.
    void Init();
    void Show(bool val) { GetNode().SetActive(val); }
    virtual void AcceptGDRP(bool /*val*/) { Show(false); }

    void ShowPrivacy();
    /// The terms are on the same page as the policy.
    void ShowTerms() { ShowPrivacy(); }

    /// When set, it opens the link in place of the system's browser.
    std::function<void(const std::string& link)> openLink;

private:
    Widgets widgets;
    std::string privacyPolicyLink;
};

/// The same, and it tells somebody the answer.
class GDRPWindow : public GDRPSetupWindow {
public:
    using GDRPSetupWindow::GDRPSetupWindow;

    void Init(std::function<void(bool)> acceptAction);
    void AcceptGDRP(bool val) override;

private:
    std::function<void(bool)> onAccept;
};

} // namespace game
