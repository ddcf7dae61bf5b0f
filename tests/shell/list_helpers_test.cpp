/*
 * Checks the random picks, shuffles and enumeration helpers on small lists, where the expected
 * outcome is either certain or has a wide margin.
 */
#include "contracts/ads.h"
#include "contracts/list_helpers.h"
#include "support/engine_test.h"

namespace game {
namespace {

using ListHelpersTest = test::EngineTest;

TEST_F(ListHelpersTest, WeightedPicksFollowTheWeights) {
    // Each entry is a weight and then a value. Value 1 has 1 of 4 parts, so about 1000 of 4000
    // picks, and a weight of 0 is never picked.
    const std::vector<WeightableSimpleType<int>> list{{0, 0}, {1, 1}, {3, 2}};
    std::array<int, 3> picks{};
    for (int i = 0; i < 4000; ++i)
        ++picks[WeightListExtensions::GetRandomByWeight(list)];
    EXPECT_EQ(picks[0], 0);
    EXPECT_NEAR(picks[1], 1000, 100);
    EXPECT_THROW(WeightListExtensions::GetRandomByWeight(std::vector<WeightMultiplyValues>{}),
                 std::logic_error);
}

TEST_F(ListHelpersTest, ShufflesKeepEveryElement) {
    const std::vector<int> sorted{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> loose = sorted, fair = sorted;
    ListExtensions::Shuffle(loose);
    IListExtensions::Shuffle(fair);
    for (const std::vector<int>& shuffled : {loose, fair}) {
        // An even shuffle of eight elements returns the sorted order once in 40320 times.
        EXPECT_NE(shuffled, sorted);
        EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), sorted.begin()));
    }
}

TEST_F(ListHelpersTest, TheExcludedElementIsNeverPicked) {
    // All copies of the excluded value are left out, so 2 remains. With nothing left the call
    // throws.
    EXPECT_EQ(ListExtensions::GetRandomElementExcept<int>({1, 1, 2, 1}, 1), 2);
    EXPECT_THROW(ListExtensions::GetRandomElementExcept<int>({1, 1}, 1), std::logic_error);
}

TEST_F(ListHelpersTest, EnumerationsWithGapsAreCountedAndNamed) {
    // The count is that of the names, not the highest value plus one: SupportCard is 20, and 4 has
    // no name.
    EXPECT_EQ(EnumHelper::GetEnumCount<RewardedAdType>(), 19);
    EXPECT_EQ(NameOf(PLACEMENT_TYPE::NONE), "NONE");
    EXPECT_EQ(engine::ParseEnum<RewardedAdType>("SupportCard"), RewardedAdType{20});
    EXPECT_EQ(NameOf(RewardedAdType{4}), "");
}

} // namespace
} // namespace game
