/*
 * Runs the consent flow on a simulated platform and checks what the player sees, what is stored
 * and when the flow reports its end. The cases of the full flow start the application services,
 * press buttons by node name and read the keys cons and conscmp back from a store that outlives a
 * restart of the services. The others put a failing management SDK in place of the usual one, or
 * look directly at language lookup, text shaping, the conversion for a legacy Hindi font and an
 * older privacy window.
 */
#include "engine/platform/temporary_folder.h"
#include "engine/ui/kit.h"
#include "scenes/services/application_services.h"
#include "scenes/services/consent_screens.h"
#include "services/analytics/metrics_analytic.h"
#include "services/consent/unicode_to_kruti.h"
#include "services/legacy/gdrp_window.h"
#include "services/local/analytics_file.h"
#include "services/services_test.h"
#include "shell/localization/language.h"

#include <algorithm>
#include <filesystem>

namespace game {
namespace {

using namespace Orvet;
using test::Sees;

class ConsentTest : public test::ServicesTest {
protected:
    /// Another start of the application on the same store.
    void Launch(const std::string& locale) {
        // The old services are destroyed before new ones are built, so the new run knows only what
        // was stored. The locale must be set before the services are built and the flow starts.
        services.reset();
        platform.locale = locale;
        isFinished = false;
        services.emplace().consent.StartFlow([this] { isFinished = true; });
    }

    // Runs frames until the flow has ended or the seconds are over. A false result therefore also
    // means that this much time has passed.
    bool Finishes(float seconds = 1) {
        return RunUntil([this] { return isFinished; }, seconds);
    }

    std::optional<ApplicationServices> services;
    bool isFinished = false;
};

TEST_F(ConsentTest, InAConsentRegionBothScreensAreShownOnceAndAgainFromTheSettings) {
    Launch("de_DE");
    EXPECT_FALSE(Finishes());
    Tap("accept");
    // Accepting the window does not end the flow here, because the second screen still waits for
    // its answer.
    EXPECT_FALSE(Finishes());
    Tap("cmp_allow");
    EXPECT_TRUE(Finishes());
    EXPECT_EQ(platform.Store().GetInt("cons"), 1);
    EXPECT_EQ(platform.Store().GetInt("conscmp"), 1);

    Launch("en_US");
    EXPECT_TRUE(Finishes(0.2f));
    UserConsentManager& consent = services->consent;
    EXPECT_TRUE(consent.NeedShowCmpButton()) << "also abroad, once it was answered";

    // The first call waits for an answer. A second one made meanwhile ends at once instead of
    // opening another screen.
    const engine::Routine first = StartRoutine(owner, consent.ShowCmpFromSettings());
    EXPECT_FALSE(StartRoutine(owner, consent.ShowCmpFromSettings()).IsRunning());
    Tap("cmp_deny");
    EXPECT_FALSE(first.IsRunning());

    consent.RemoveConsent();
    const engine::Routine window = StartRoutine(owner, consent.ShowGdprWindow(true, "FR"));
    EXPECT_TRUE(Sees("ACCEPTER"));
    Tap("accept");
    EXPECT_FALSE(window.IsRunning());
    // RemoveConsent took the key away, and accepting in a window opened this way does not write it
    // again.
    EXPECT_FALSE(platform.Store().HasKey("cons"));
}

TEST_F(ConsentTest, ElsewhereOnlyTheWindowIsShownAndItsPagesNeedNoBrowser) {
    Launch("en_US");
    for (const auto& [button, title] : {std::pair{"terms", "TERMS OF USE"}, {"privacy", "PRIVACY POLICY"}}) {
        Tap(button);
        EXPECT_TRUE(Sees(title));
        // An open page blocks the window, so accept cannot be pressed until the page is closed.
        EXPECT_FALSE(CanTap("accept"));
        Tap("close");
    }
    EXPECT_TRUE(platform.openedLinks.empty());

    Tap("accept");
    // The flow ends some time after the tap: not within 0.4 s, but within the following 0.2 s.
    EXPECT_FALSE(Finishes(0.4f));
    EXPECT_TRUE(Finishes(0.2f));
    EXPECT_TRUE(services->consent.GdprConsent());
    EXPECT_FALSE(platform.Store().HasKey("conscmp"));
    EXPECT_FALSE(services->consent.NeedShowCmpButton());
}

// A management SDK that never becomes ready. Silent calls neither callback, ReportsError calls
// onError from inside Initialize, and Throws fails when IsInitialized is asked.
struct BrokenCmp : IConsentManagementSdk {
    enum class Fault { Silent, ReportsError, Throws };

    void Configure(const CmpOptions&) override {}
    void Initialize(std::function<void(const CmpStatus&)>, ErrorHandler onError) override {
        if (fault == Fault::ReportsError)
            onError("no");
    }
    bool IsInitialized() const override {
        return fault == Fault::Throws ? throw std::runtime_error("a failure that this test provokes") : false;
    }
    // The first layer must not be requested from an SDK that is not ready, so a call fails the
    // test.
    void ShowFirstLayer(std::function<void(const ServiceConsents&)>) override { ADD_FAILURE(); }
    void ClearUserSession(ErrorHandler) override {}

    Fault fault = Fault::Silent;
};

TEST_F(ConsentTest, FlowFinishesWhateverGoesWrongWithTheCmp) {
    // With the window already answered the flow goes straight to the SDK, so the time measured
    // below is spent there.
    platform.Store().SetInt("cons", 1);
    ISecondAnalytics& analytics = services.emplace().outside.secondAnalytics;
    BrokenCmp cmp;
    using enum BrokenCmp::Fault;
    // With no sign from the SDK the flow gives up after 20 s, within the 25 s allowed below. A
    // reported error or an exception ends it at once.
    for (const auto& [fault, seconds] : {std::pair{Silent, 20.}, {ReportsError, 0.}, {Throws, 0.}}) {
        cmp.fault = fault;
        isFinished = false;
        const double start = Time::RealElapsed();
        UserConsentManager manager(LoadUserConsentSettings(), LoadUserConsentLocalization(), cmp, analytics);
        manager.StartFlow([this] { isFinished = true; });
        ASSERT_TRUE(Finishes(25));
        EXPECT_NEAR(Time::RealElapsed() - start, seconds, 0.1);
        EXPECT_FALSE(manager.NeedShowCmpButton());
    }
    EXPECT_THROW(UserConsentManager({}, LoadUserConsentLocalization(), cmp, analytics), std::runtime_error);
}

TEST(LocalConsentTest, StatisticsAreStoredUnlessTheyAreRefused) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"fr_FR", "cmp_allow", true}, {"fr_FR", "cmp_deny", false}, {"en_US", nullptr, true}};
    for (const auto& [locale, answer, isStored] : cases) {
        // Each case has its own folder, so a file left by one cannot be found by the next. Locals
        // are destroyed in reverse order, the services first and the folder last.
        const engine::TemporaryFolder folder;
        engine::SimulatedPlatform platform({.locale = locale, .dataFolder = folder.Path()});
        platform.Store().SetInt("cons", 1);
        engine::Engine runtime(platform);
        ApplicationServices services;
        services.consent.StartFlow({});
        for (int frame = 0; frame < 60; ++frame)
            runtime.RunFrame();
        // The en_US case has no answer to give, and its statistics are stored all the same.
        if (answer)
            engine::SceneRoot().Find(answer)->Get<engine::Button>()->Click();

        MetricsAnalytic(services.outside.analytics).SendEvent("tutorial_complete", {});
        EXPECT_EQ(std::filesystem::exists(folder.Path() + "/" + AnalyticsFile::fileName), isStored) << locale;
    }
}

TEST_F(ConsentTest, LanguageIsFoundByCodeThenByLanguageAndIsOtherwiseEnglish) {
    // pt_BR matches a full code. pt_AO does not and falls back to its language, giving pt-PT
    // rather than pt-BR. he is found as iw, and an unsupported or empty locale gives en-US.
    const std::pair<const char*, const char*> cases[] = {
        {"pt_BR", "pt-BR"}, {"pt_AO", "pt-PT"}, {"es_MX", "es-419"}, {"zh_TW", "zh-TW"},
        {"he_IL", "iw-IL"}, {"th", "th"},       {"fi_FI", "en-US"},  {"", "en-US"}};
    for (const auto& [locale, iso] : cases) {
        platform.locale = locale;
        EXPECT_EQ(LoadUserConsentLocalization().CurrentLanguage(), iso);
        EXPECT_EQ(LoadLocalizationSettings().GetLocalization().languageIso, iso);
    }
}

TEST_F(ConsentTest, EveryLanguageNamesTheCompany) {
    UserConsentLocalization texts = LoadUserConsentLocalization();
    const LocalizationSettings labels = LoadLocalizationSettings();
    EXPECT_EQ(labels.localizations.size(), languageCount);
    for (const UserContestSettingLanguage& language : labels.localizations) {
        texts.SetLanguage(language.languageIso);
        EXPECT_NE(texts.GetGDPRDescriptionLocalized("Acme").find("Acme"), std::string::npos)
            << language.languageIso;
    }
}

TEST_F(ConsentTest, LengthsAndReversalsCountCharactersWithTheirMarks) {
    // The single language carries the code of the locale, so its text is the one returned.
    const auto termsText = [this](const std::string& iso, const std::string& text) {
        platform.locale = iso;
        UserConsentLanguage language{{iso}};
        language.GDPRTermsButton = text;
        return UserConsentLocalization({language}).GetGDPRTermsButtonTextLocalized();
    };
    // This text has 17 letters and spaces plus one combining accent. Counted by code points it
    // would be 18 long and be broken like the next one, which really has 18 and gets a line break
    // in place of its second space.
    EXPECT_EQ(termsText("ru", "аб вгдежзий\u0301 клмно"), "аб вгдежзий\u0301 клмно");
    EXPECT_EQ(termsText("ru", "аб вгдежзий клмноп"), "аб вгдежзий\nклмноп");
    // The line is broken before it is reversed, so each half is reversed by itself and the first
    // half stays on top.
    EXPECT_EQ(termsText("iw-IL", "abcdefghi jklmnopq"), "ihgfedcba\nqponmlkj");
    // The vowel mark is dropped, the letter takes its isolated form and moves behind the digits,
    // and the digits become Arabic ones but keep their order.
    EXPECT_EQ(termsText("ar", "ب\u064e"
                              "12"),
              "\u0661\u0662\ufe8f");
    // The mark still follows its own letter after the reversal.
    EXPECT_EQ(TextRtlConverter::SwitchRTL("ש\u05b8לום לך"), "ךל םולש\u05b8");
}

TEST(UnicodeToKrutiTest, ConvertsAndReordersSigns) {
    // The legacy font draws Hindi glyphs at Latin codes, so the order must be the visual one: the
    // short i sign, f, goes before its consonants, and a leading half r, Z, goes behind its
    // syllable. Punctuation is converted too, as the plain comma already stands for a vowel
    // letter.
    const std::pair<const char*, const char*> cases[] = {
        {"भारत", "Hkkjr"},
        {"हिन्दी", "fgUnh"},
        {"स्थिति", "fLFkfr"},
        {"शर्तें", "'krsaZ"},
        {"कीर्ति", "dhfrZ"},
        {"प्रगति।", "çxfrA"},
        {"\u095bरा", "t+jk"},
        {"'क' \"ख\"", "^d* Þ[kß"},
        {"क, ए?", "d] ,\\"},
        {"र्", "j~"},
        {"", ""},
    };
    for (const auto& [text, glyphs] : cases)
        EXPECT_EQ(UnicodeToKruti::Convert(text), glyphs) << text;
}

TEST_F(ConsentTest, HindiIsConvertedOnlyForALegacyFont) {
    // An empty font name leaves the text in Unicode. With a legacy font the company name must stay
    // as it is, while the Hindi around it is converted.
    for (const std::string font : {"", "Legacy"}) {
        GDPRWindowController& window = BuildGdprWindow(root, {.hindiFontChankaya = font});
        window.Initialize(
            {.header = "भारत", .mainText = "Acme नीति", .isHindi = true, .companyName = "Acme"});
        RunFrames(1);
        EXPECT_EQ(Sees("भारत") && Sees("Acme नीति"), font.empty());
        EXPECT_EQ(Sees("Hkkjr") && Sees("Acme") && Sees("uhfr"), !font.empty());
        // Without this the next pass would also see the texts of this window.
        window.GetNode().Destroy();
    }
}

TEST_F(ConsentTest, OldPrivacyWindowOpensThePolicyAndReportsAcceptance) {
    Node& screen = engine::kit::Screen(root, "window", 0);
    Node& row = engine::kit::Row(screen);
    const auto button = [&](const char* name) -> auto& {
        return engine::kit::Button(row, {.name = name}).button;
    };
    auto& window = screen.Add<GDRPWindow>(
        GDRPWindow::Widgets{button("privacy"), button("terms"), button("accept")}, "https://example.org");
    bool isAccepted = false;
    window.Init([&](bool value) { isAccepted = value; });
    EXPECT_FALSE(screen.IsActiveSelf());

    window.Show(true);
    RunFrames(1);
    Tap("terms");
    Tap("accept");
    EXPECT_EQ(platform.openedLinks, test::Lines{"https://example.org"});
    EXPECT_TRUE(isAccepted);
    EXPECT_FALSE(screen.IsActiveSelf());
}

} // namespace
} // namespace game
