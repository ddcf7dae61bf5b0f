#pragma once

#include "contracts/ads.h"

namespace game {

class AdMediationManager;
class InternetConnectionCanvas;
class InternetConnetction;
class RateManager;
class RateUiPanel;
struct ApplicationServices;

InternetConnetction& BuildInternetConnection(Node& parent);
/// The offline overlay, on a canvas of its own.
InternetConnectionCanvas& BuildInternetConnectionCanvas(Node& parent);

/// Takes the user's consent and id as they are now, so it belongs after the loading scene.
AdMediationManager& BuildAdMediationManager(Node& parent, const ApplicationServices& services,
                                            const InternetConnetction& connection);
/// Dims an ad button while no ad is loaded. `button` is the node with the button's rectangle.
void CoverWhileNoAd(Node& button, PLACEMENT_TYPE placement);
/// For a button that is active only while time stands still: `watcher` does the checking beforehand.
void CoverWhileNoAd(Node& button, PLACEMENT_TYPE placement, Node& watcher);

/// A pop-up participant: build it under the node whose participants the queue collects.
RateManager& BuildRateManager(Node& parent);
/// On a canvas of its own, in front of the settings.
RateUiPanel& BuildRatePanel(Node& parent);

} // namespace game
