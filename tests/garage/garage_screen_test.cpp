/*
 * Taps through the garage screen by node name and compares the texts, buttons and preview art it
 * shows with the items' own data. Launch and LaunchWith replace `run`, the second with a given
 * amount of gold, so parts have to be looked up again after either. An ad stays open until the
 * test closes it, and Close(true) counts as watched.
 */
#include "garage_fixture.h"

#include "vehicles/parts/reload_time.h"

#include "engine/ui/inspection.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using Texts = std::vector<std::string>;

class GarageScreenTest : public test::GarageFixture {
protected:
    /// The buttons on the side panel.
    static std::vector<std::string> Offers() {
        std::vector<std::string> names;
        // Names are compared whole, since "upgrade" also begins "upgrade_ad" and "claim" begins
        // "claim_color".
        for (const auto& button : engine::inspection::VisibleButtons())
            for (const char* offer : {"buy", "claim", "claim_color", "upgrade", "upgrade_ad"})
                if (button.nodeName == offer)
                    names.push_back(offer);
        return names;
    }

    std::string PreviewedBodyArt() const {
        return run->canvas.Find("car_preview")
            ->Find("body")
            ->GetInChildren<engine::Image>()
            .at(0)
            ->picture.Key();
    }
};

TEST_F(GarageScreenTest, EachCellBringsUpTheOneButtonThatFitsIt) {
    Launch();
    // The gold covers tubby and its first upgrade exactly, so nothing is left at level 2 and the
    // offer turns to "upgrade_ad".
    LaunchWith(run->Item("tubby").price + test::UpgradePrice(1));
    const CarItem& tubby = run->Part("tubby");
    const auto health = [&](int level) { return fmt::format("{}", test::HealthAt(tubby, level)); };
    const std::string reload = fmt::format("{:.3g}s", ReloadTimeOf(tubby.stats.at(StatType::ReloadSpeed)));
    Tap("category_body");
    EXPECT_THAT(Offers(), ElementsAre("upgrade"));
    Tap("kettle");
    EXPECT_THAT(Offers(), ElementsAre("claim"));
    Tap("dart");
    EXPECT_THAT(Offers(), IsEmpty());
    Tap("tubby");
    EXPECT_THAT(Offers(), ElementsAre("buy"));

    Tap("buy");
    EXPECT_THAT(test::Texts(), IsSupersetOf(Texts{"Tubby", "LVL 1", health(1), health(2), reload}));
    Tap("upgrade");
    EXPECT_THAT(test::Texts(), IsSupersetOf(Texts{"LVL 2", health(2), health(3)}));
    EXPECT_THAT(Offers(), ElementsAre("upgrade_ad"));
    Tap("upgrade_ad");
    run->ads.Close(true);
    EXPECT_THAT(Offers(), ElementsAre("upgrade"));

    Tap("back");
    EXPECT_THAT(test::Texts(), IsSupersetOf(Texts{"GARAGE", "LVL 3", health(3), reload}));
}

TEST_F(GarageScreenTest, AGrowingReloadShowsItsNextValueInSecondsToo) {
    Launch();
    // The stat changes before the category opens, so the panel is filled with it. 1.254 is cut to
    // three significant digits, "1.25s".
    run->Part("scout").UpgradeStat(StatType::ReloadSpeed, ReloadSpeedOf(1.5f), ReloadSpeedOf(1.254f));
    Tap("category_body");
    EXPECT_THAT(test::Texts(), IsSupersetOf({"1.5s", "1.25s"}));
}

TEST_F(GarageScreenTest, BackRestoresThePreviewAndThenLeaves) {
    Launch();
    Tap("category_body");
    Tap("hauler");
    EXPECT_EQ(PreviewedBodyArt(), "vehicles/body/hauler_main");
    // The first step back drops hauler's preview for the equipped scout; the second leaves the
    // screen, so no text remains.
    Tap("back");
    EXPECT_EQ(PreviewedBodyArt(), "vehicles/body/scout_main");
    Tap("back");
    EXPECT_THAT(test::Texts(), IsEmpty());
}

TEST_F(GarageScreenTest, AColourShowsItsCountOfAdsUntilItIsOwned) {
    Launch();
    Tap("category_color");
    run->Do(ShopActionType::Preview, "regatta");
    // Each caption is read before its ad is watched, so the third ad takes "FREE 2/3" to owned.
    for (const char* caption : {"FREE 0/3", "FREE 1/3", "FREE 2/3"}) {
        EXPECT_THAT(test::Texts(), testing::Contains(caption));
        Tap("claim_color");
        run->ads.Close(true);
    }
    EXPECT_THAT(Offers(), IsEmpty());
    EXPECT_TRUE(run->Item("regatta").isSelected);
}

} // namespace
} // namespace game
