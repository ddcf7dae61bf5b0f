/*
 * Builds two small scenes, a privacy window and a lookup timing, and returns for each a script
 * that plays it. In both, a component reports back through a callback that rewrites a text on the
 * screen, and the script then relies on the new text as proof that the callback ran.
 */
#include "app/debug/demos/test_main.h"
#include "contracts/layers.h"
#include "demos/stage.h"
#include "demos/visitor.h"
#include "engine/ui/kit.h"
#include "scenes/services/application_services.h"
#include "scenes/services/pages.h"
#include "services/legacy/gdrp_window.h"

namespace demos {
namespace {

using namespace engine::kit;
namespace kit = engine::kit;

// PRIVACY and TERMS share a row above the ACCEPT button. All three must exist before the window
// component, which receives them in its constructor along with the link from the consent settings.
GDRPWindow& AddPrivacyWindow(Node& screen) {
    const auto dialog = Dialog(screen, {.size = {1000, 640}, .title = "YOUR PRIVACY"});
    Icon(dialog.body, {.at = At(Anchor::TopLeft, {10, -10}, {170, 170}), .picture = "icons/shield"});
    Label(dialog.body, {.at = Along(Edge::Top, 190, {210, 0, 0, 0}),
                        .caption = "Before you play, please read our privacy policy and the terms of use.",
                        .align = Anchor::Left,
                        .wrap = true});
    Node& links = Row(dialog.body, {.at = Along(Edge::Bottom, 100, {0, 0, 0, 160})});
    const GDRPWindow::Widgets widgets{
        .privacyButton = kit::Button(links, {.caption = "PRIVACY", .icon = "icons/document"}).button,
        .termButton = kit::Button(links, {.caption = "TERMS", .icon = "icons/document"}).button,
        .AcceptB = kit::Button(dialog.body, {.at = At(Anchor::Bottom, {0, 0}, {460, 130}),
                                             .caption = "ACCEPT",
                                             .color = theme::green})
                       .button};
    return dialog.node.Add<GDRPWindow>(widgets, LoadUserConsentSettings().privacyLink);
}

} // namespace

Rehearsal BuildPrivacyDemo(Node& root) {
    const Stage stage(root, LeagueType::Wood);
    Node& screen = Screen(root, "screen", canvases::screens);
    const auto again = kit::Button(screen, {.at = Sized({760, 140}), .caption = "SHOW THE WINDOW"});
    GDRPWindow& window = AddPrivacyWindow(screen);
    window.openLink = OpenLinkOrPage;
    // Captures the label itself and not the local that holds it, since the callback runs long
    // after this function has returned. The new caption also renames the button for the script,
    // which finds buttons by text.
    window.Init([&label = again.label](bool) { label.SetText("ACCEPTED. ONCE MORE?"); });
    again.button.onClick.Subscribe(window, [&window] { window.Show(true); });
    window.Show(true);

    // The second tap succeeds only if accepting has changed the caption, and it shows the window
    // again so that TERMS can be tapped. Nothing is looked up after TERMS: that step passes if no
    // exception escapes during the last half second.
    return [](Visitor& visitor) {
        visitor.Wait(0.5f);
        visitor.Look();
        visitor.Tap("ACCEPT");
        visitor.Tap("ACCEPTED. ONCE MORE?");
        visitor.Wait(0.5f);
        visitor.Tap("TERMS");
        visitor.Wait(0.5f);
    };
}

Rehearsal BuildLookupDemo(Node& root) {
    const Stage stage(root, LeagueType::Platinum);
    const auto dialog =
        Dialog(Screen(root, "screen", canvases::screens), {.size = {1000, 420}, .title = "ONE LOOKUP"});
    engine::Text& result = Label(dialog.body, {.caption = "10000 objects are ready.", .wrap = true});
    // The component gets a factory, so the scene decides how an object is made: a child node
    // carrying an ObjCube.
    auto& timing = root.AddChild("objects").Add<TestMAin>(
        [](Node& parent) -> ObjCube& { return parent.AddChild("cube").Add<ObjCube>(); });
    timing.onMeasured.Subscribe(result, [&result](const TestMAin::Timings& timings) {
        result.SetText(
            fmt::format("In the map: {:.1f} ns\nOn the node: {:.1f} ns", timings.inMap, timings.onNode));
    });

    // The words "On the node" are missing from the first caption and appear only with the timings.
    // Press runs one frame with the key down and one after its release, so the result has to
    // arrive within these two.
    return [](Visitor& visitor) {
        visitor.Wait(0.5f);
        visitor.Press(engine::Key::Space);
        visitor.ExpectText("On the node");
    };
}

} // namespace demos
