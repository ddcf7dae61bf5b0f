#include "contracts/analytics.h"
#include "engine/audio/audio_mixer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/asset_catalog.h"
#include "engine/text/text_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/shell/shell_builders.h"
#include "shell/assets/asset_providers.h"
#include "shell/effects/fx_pool.h"
#include "shell/legacy/font_tools.h"
#include "shell/localization/language_selector.h"
#include "shell/localization/localized_text.h"
#include "shell/localization/tr.h"
#include "shell/pop_up_manager.h"
#include "shell/save/save_data_manager.h"
#include "shell/setup_controller.h"
#include "shell/sound/ui_audio_system.h"
#include "shell/ui/animated_list.h"
#include "shell/ui/small_behaviours.h"
#include "support/engine_test.h"

namespace game {

namespace {

using engine::Prefs;
using engine::SceneRoot;

using PopUps = test::EngineTest;

// Wants the same pop-ups whatever the condition, and writes all that it hears into one string, so
// a case can compare actions, types and their order at once.
struct Wisher : IPopupRequirements {
    std::vector<PopupType> RequestPopUp(PopUpShowCondition) override { return wishes; }
    void OnPopupAction(PopupType type, PopUpAction action) override {
        heard += fmt::format("{} {};", NameOf(action), NameOf(type));
    }

    std::vector<PopupType> wishes;
    std::string heard;
};

TEST_F(PopUps, OpenByPriorityAndOverlayOnlyWhereAllowed) {
    using enum PopupType;
    // The number ranks a pop-up, lower first, and the flag lets it share the screen. So TeamMode
    // makes RateUs skip, while NEWPARTSUNLOCK can open over TeamMode and is not skipped when
    // TeamMode opens over it.
    const std::map<PopupType, PopUpData> table{
        {TeamMode, {0, false}}, {NEWPARTSUNLOCK, {1, true}}, {RateUs, {2, false}}};
    // An empty expectation means that nobody is told anything: an open RateUs stays as it is when
    // there are no wishes. The last row wishes for one type twice, which shows it once and skips
    // the repeat.
    const struct {
        std::vector<PopupType> open, wanted;
        std::string expected;
    } cases[]{
        {{RateUs}, {}, ""},
        {{}, {RateUs, TeamMode}, "Show TeamMode;"},
        {{RateUs}, {TeamMode}, "Show TeamMode;Skip RateUs;"},
        {{TeamMode}, {RateUs, NEWPARTSUNLOCK}, "Show NEWPARTSUNLOCK;"},
        {{NEWPARTSUNLOCK}, {TeamMode}, "Show TeamMode;"},
        {{}, {RateUs, RateUs}, "Show RateUs;Skip RateUs;"},
    };
    for (const auto& [open, wanted, expected] : cases) {
        Wisher wisher;
        PopUpCallbacks& hub = SceneRoot().Add<PopUpManager>(table).Init({&wisher});
        // One that has closed again counts for nothing.
        hub.InvokePopUpAction(TeamMode, PopUpAction::Show);
        hub.InvokePopUpAction(TeamMode, PopUpAction::Close);
        for (const PopupType type : open)
            hub.InvokePopUpAction(type, PopUpAction::Show);
        // Drops whatever was heard while the pop-ups were being opened, so that the comparison
        // covers the request alone.
        wisher.heard.clear();
        wisher.wishes = wanted;
        hub.RequestPopUp(PopUpShowCondition::OnMenuEnter);
        EXPECT_EQ(wisher.heard, expected);
    }
}

// Joins the setup controller and the save manager in the way the game needs them, and is itself
// the receiver of their analytics. Members are initialised in the order of declaration, so setup
// has to stay above panel and saves above save.
struct Settings : test::EngineTest, IAnalytic {
    void SendEvent(const std::string& name, const AnalyticParams& param) override {
        events.emplace_back(name, param);
    }

    // A test writes its preferences before it calls this, since they have to be there when
    // LoadData runs.
    void Load() {
        SceneRoot().Add<SoundSystem>();
        // The callbacks must be in place before LoadData, or the marks for the loaded values would
        // have nowhere to go. The first one is left idle because no test here looks at it.
        saves.uiCallbakcs = &ui;
        ui.setupUiCallbacks = {[](bool) {}, [this](bool on) { soundMarked = on; },
                               [this](JoysticMode mode) { marked = mode; }};
        saves.LoadData();
        RunFrames(1);
    }

    std::vector<std::pair<std::string, AnalyticParams>> events;
    // What the controller applies and what the panel is told to mark. Both start empty, so a call
    // that never came differs from one with the wrong mode.
    std::optional<JoysticMode> inForce, marked;
    // Starts as true, so only a call that really arrives can make it false for a stored 0.
    bool soundMarked = true;
    UiCallbacks ui;
    SetupController& setup = SceneRoot().Add<SetupController>([this](JoysticMode mode) { inForce = mode; });
    SetupCallbacks& panel = setup.Init(*this);
    SaveDataManager& saves = SceneRoot().Add<SaveDataManager>(DefaultParts{
        {ItemType::Body, "b"}, {ItemType::Wheel, "w"}, {ItemType::Canon, "c"}, {ItemType::Color, "k"}});
    // The lambda uses save, the very reference that this line binds, so it must not run before
    // Init has returned.
    SaveDataCallbacks& save = saves.Init([this] { setup.OnDataLoad(save.setupSaveCallbacks); });
};

TEST_F(Settings, SavedValuesAreInForceAndMarkedAndChangesGoRoundTheRing) {
    // Zero stands for OneAxis and for sound switched off.
    Prefs().SetInt("controlType", 0);
    Prefs().SetInt("Sound", 0);
    Load();
    EXPECT_EQ(inForce, JoysticMode::OneAxis);
    EXPECT_EQ(marked, JoysticMode::OneAxis);
    EXPECT_FALSE(soundMarked);
    EXPECT_EQ(engine::AudioMixer::Instance().Volume(), -80);

    // A switch, not a value: from the stored 0 one call turns the sound on, which takes the mixer
    // from -80 to 1 and stores 1.
    panel.onSoundChange();
    panel.ChaingeJoystic(JoysticMode::Joystick, false);
    EXPECT_EQ(inForce, JoysticMode::Joystick);
    EXPECT_EQ(marked, JoysticMode::Joystick);
    EXPECT_TRUE(soundMarked);
    EXPECT_EQ(engine::AudioMixer::Instance().Volume(), 1);
    EXPECT_EQ(Prefs().GetInt("Sound"), 1);
    // The whole list is compared, so this also shows that neither loading nor the sound switch
    // sends an event.
    EXPECT_EQ(events, (decltype(events){{"ChangeControl", {{"ControlType", "Joystick"}, {"ControlId", 1}}}}));
}

TEST_F(Settings, VibrationFollowsTheDeviceAndTheSwitch) {
    Load();
    // Of the three calls, the first gives a plain vibration, the second a haptic of amplitude 0.3,
    // as the device now supports it, and the third nothing, as vibration has been switched off.
    // Hence one entry in each record.
    setup.Vibrate(VibroType::Small);
    platform.advancedHaptics = true;
    setup.Vibrate(VibroType::Small);
    panel.onVibrationChange();
    setup.Vibrate(VibroType::Hard);
    EXPECT_EQ(platform.vibrations, 1);
    // Stops the test here if the list is empty, because the next check reads its first entry.
    ASSERT_EQ(platform.haptics.size(), 1u);
    EXPECT_EQ(platform.haptics[0].amplitude, 0.3f);
}

using Music = test::EngineTest;

TEST_F(Music, SharesOneFadeAndStopsWhenFadedOut) {
    UiAudioSystem& audio = BuildUiAudio(SceneRoot());
    const engine::AudioSource& menu = audio.GetSound(UISound::MainMenuMusic);
    const engine::AudioSource& battle = audio.GetSound(UISound::MatchMusic);
    audio.PlayMainMenu(true);
    RunSeconds(1);
    // This fade-out and the battle's fade-in begin in the same frame and share one fade. The later
    // call takes it over before the menu has become quieter, so a second later both are at 0.5.
    audio.PlayMainMenu(false);
    audio.PlayBattleMusic(true);
    RunSeconds(1);
    EXPECT_EQ(menu.Volume(), 0.5f);
    EXPECT_EQ(battle.Volume(), 0.5f);

    // With no other call to take over the fade, it runs to its end, and the menu's source is
    // stopped, not just silent.
    audio.PlayMainMenu(false);
    RunSeconds(1);
    EXPECT_FALSE(menu.IsPlaying());
    // Switching a loop off in this way only mutes it: the source plays on.
    audio.PlayLoopSound(UISound::MatchMusic, false);
    EXPECT_TRUE(battle.IsPlaying() && battle.IsMuted());
}

TEST_F(Music, EndsAlsoWhenAFragComesDuringItsFadeOut) {
    UiAudioSystem& audio = BuildUiAudio(SceneRoot());
    audio.PlayBattleMusic(true);
    RunSeconds(1);
    audio.PlayBattleMusic(false);
    // Three frames put the frag inside the fade-out. If its sound broke off the fade, the music
    // would never reach the end at which it stops.
    RunFrames(3);
    audio.PlayFrag();
    RunSeconds(1);
    EXPECT_FALSE(audio.GetSound(UISound::MatchMusic).IsPlaying());
    // The frag sound has its full 0.5, so the fade of the music has not pulled it down.
    EXPECT_EQ(audio.GetSound(UISound::FragSound).Volume(), 0.5f);
}

using Effects = test::EngineTest;

TEST_F(Effects, PoolGrowsAndHoldsEachEffectOnce) {
    // The 1 is the time in seconds after which an effect goes back to the pool, as the checks at
    // 0.9 and 1.2 seconds show.
    const auto build = [](Node& parent) -> AutoDestractableParticle& {
        Node& node = parent.AddChild("effect");
        return node.Add<AutoDestractableParticle>(AutoDestractableParticle::Parts{
            node.Add<engine::ParticleSystem>(engine::ParticleSystemDef{}), 1});
    };
    FxPool& pool = SceneRoot().Add<FxPool>(build, 2);
    pool.GetFromPool().PlayFX();
    RunSeconds(0.9f);
    EXPECT_EQ(pool.FreeCount(), 1);
    pool.GetFromPool().PlayFX();
    // Taking the last free effect makes the pool grow by ten: two are out, ten are free.
    EXPECT_EQ(pool.FreeCount(), 10);
    // The first effect is now 1.2 seconds old and back in the pool, while the second, 0.3 seconds
    // old, is still out.
    RunSeconds(0.3f);
    EXPECT_EQ(pool.FreeCount(), 11);

    // The reset fetches the second effect before its time. When that time comes during the next
    // three seconds, it must not be handed back again, which would make 13.
    pool.OnReset();
    EXPECT_EQ(pool.FreeCount(), 12);
    RunSeconds(3);
    EXPECT_EQ(pool.FreeCount(), 12);
}

// Once an effect has disabled itself it can be handed out again, so by then it must have no
// particles left and no sound playing, or its next use would start with remains of the last.
TEST_F(Effects, EachIsSeenAndIsOverBeforeItCanBeTakenAgain) {
    FXPoolManager& pools = BuildFxPools(SceneRoot());
    for (const FXType type : engine::EnumValues<FXType>()) {
        SCOPED_TRACE(NameOf(type));
        AutoDestractableParticle& effect = pools.GetFromPool(type);
        const auto& particles = *effect.GetNode().Get<engine::ParticleSystem>();
        effect.PlayFX();
        RunFrames(3);
        EXPECT_GT(particles.ParticleCount(), 0);
        // Gives up after the default 10 seconds. The checks below make sense only for an effect
        // that has ended.
        ASSERT_TRUE(RunUntil([&] { return !effect.IsEnabled(); }));
        EXPECT_EQ(particles.ParticleCount(), 0);
        for (const engine::AudioSource* source : effect.GetNode().GetInChildren<engine::AudioSource>())
            EXPECT_FALSE(source->IsPlaying()) << source->Clip();
    }
}

// Holds nothing: it marks the node that a provider has to find in what it loaded.
struct Arena : engine::Component {};

// Turns each way in which a load can end, a node, null or an exception, into a string, so that all
// are compared alike.
struct KeyedAssets : test::EngineTest {
    /// The loaded node's name, or the reason why there is none.
    std::string Outcome(Task<Ref<Arena>> load) {
        std::string outcome;
        // The routine writes through a pointer to a local, so the load has to end within the two
        // frames below, before outcome goes out of scope.
        engine::StartRoutine(owner, Await(std::move(load), &outcome));
        RunFrames(2);
        return outcome;
    }

    // Takes the task by value, so that the coroutine owns it while suspended. Only
    // std::invalid_argument becomes text; another exception would leave the coroutine.
    static Task<> Await(Task<Ref<Arena>> load, std::string* outcome) {
        try {
            const Ref<Arena> arena = co_await load;
            *outcome = arena ? arena->GetNode().name : "null";
        } catch (const std::invalid_argument& error) {
            *outcome = error.what();
        }
    }
};

TEST_F(KeyedAssets, LoadByKeyAndReleaseAlsoAfterAFailure) {
    engine::AssetCatalog::Instance().Register("Level-1", [](Node& node) {
        node.Add<Arena>();
        node.name = "tutorial";
    });
    // Can be loaded but has no Arena, which is a different failure from an unknown key.
    engine::AssetCatalog::Instance().Register("LevelEmpty", [](Node&) {});
    // The key is "Level" followed by the argument: Level-1, LevelEmpty, and Level99, which nobody
    // registered.
    BasicLevelProvider<Arena> tutorial(-1), empty("Empty"), unknown(99);
    Node& parent = SceneRoot().AddChild("field");

    EXPECT_EQ(Outcome(tutorial.Load(parent)), "tutorial");
    EXPECT_NE(Outcome(empty.Load(parent)).find("Arena object is missing"), std::string::npos);
    // Without a parent an unknown key ends in null; with one, in an exception that names the key.
    EXPECT_EQ(Outcome(unknown.Load()), "null");
    EXPECT_NE(Outcome(unknown.Load(parent)).find("Level99"), std::string::npos);
    // Only one load gave an Arena, yet there are two children: a failed load can leave a node
    // behind until its provider unloads.
    EXPECT_EQ(parent.Children().size(), 2u);
    // The tutorial is listed twice, so a second Unload must do no harm, nor may one after a load
    // that found nothing.
    for (auto* provider : {&tutorial, &tutorial, &empty, &unknown})
        provider->Unload();
    RunFrames(1);
    EXPECT_TRUE(parent.Children().empty());
}

using Localization = test::EngineTest;

TEST_F(Localization, StartsWithTheStoredLanguageOrElseTheSystems) {
    // Without a stored number the locale decides: de_AT is matched by its language alone, and an
    // unsupported or empty locale gives English. A stored number wins, so 0 means Russian even on
    // a de_DE system.
    const struct {
        const char* locale;
        std::optional<int> stored;
        Language expected;
    } cases[]{
        {"pt_BR", {}, Language::pt_br}, {"de_AT", {}, Language::de_de}, {"fi_FI", {}, Language::EN},
        {"", {}, Language::EN},         {"de_DE", 0, Language::RU},     {"ja", 23, Language::ja_ja},
    };
    for (const auto& [locale, stored, expected] : cases) {
        platform.locale = locale;
        // The manager writes its choice back, so without this a case would inherit the language of
        // the one before.
        Prefs().DeleteKey("Language");
        if (stored)
            Prefs().SetInt("Language", *stored);
        EXPECT_EQ(BuildLocalization(SceneRoot()).CurrentLanguage(), expected) << locale;
        EXPECT_EQ(Prefs().GetInt("Language", -1), static_cast<int>(expected)) << locale;
    }
}

TEST_F(Localization, SelectorChangesEveryLivingText) {
    LocalizationManager& manager = BuildLocalization(SceneRoot());
    const auto label = [](const char* key) -> engine::Text& {
        auto& text = SceneRoot().AddChild(key).Add<engine::Text>();
        Tr(key).bind(text);
        return text;
    };
    const engine::Text& known = label("GARAGE");
    const engine::Text& unknown = label("no such key");
    // Bound and then destroyed, so the change of language has to pass over a label that no longer
    // exists.
    label("BATTLE").GetNode().Destroy();
    Node& sign = SceneRoot().AddChild("sign");
    const auto& signText =
        sign.Add<engine::TextRenderer>("", engine::TextStyle{}, Vec2{4, 1}, engine::Sorting{});
    sign.Add<RichTextLocalizedDynamic>("GARAGE");

    std::vector<LanguageButton*> buttons;
    for (const Language language : {Language::EN, Language::RU}) {
        Node& node = SceneRoot().AddChild("language");
        buttons.push_back(
            &node.Add<LanguageButton>(language, node.Add<engine::Button>(), node.AddChild("mark")));
    }
    SceneRoot().Add<LanguageUISelector>(buttons).Init(manager, manager.CurrentLanguage());
    RunFrames(1);
    EXPECT_EQ(known.GetText(), "GARAGE");

    // No frame runs after the click, so labels and marks must have changed by the time it returns.
    buttons[1]->GetNode().Get<engine::Button>()->Click();
    EXPECT_EQ(known.GetText(), "ГАРАЖ");
    EXPECT_EQ(signText.GetText(), "ГАРАЖ");
    // A key without a translation is shown as it is.
    EXPECT_EQ(unknown.GetText(), "no such key");
    EXPECT_FALSE(buttons[0]->GetNode().Find("mark")->IsActiveSelf());
    EXPECT_TRUE(buttons[1]->GetNode().Find("mark")->IsActiveSelf());
}

TEST_F(Localization, DebugStepperStopsAtBothEnds) {
    LocalizationManager& manager = BuildLocalization(SceneRoot());
    auto& name = SceneRoot().AddChild("name").Add<engine::Text>();
    auto& stepper = SceneRoot().Add<DebugLocalizationWindow>(manager, name);
    RunFrames(1);
    EXPECT_EQ(name.GetText(), "EN");
    // One step leads from EN to RU, the first language, and the second must stay there.
    stepper.Prev();
    stepper.Prev();
    EXPECT_EQ(name.GetText(), "RU");
    // From RU this is one step more than it takes to reach the last language. A stepper that went
    // round would be back at RU.
    for (std::size_t step = 0; step < languageCount; ++step)
        stepper.Next();
    EXPECT_EQ(manager.CurrentLanguage(), Language::ms_ms);
}

TEST_F(Localization, FontToolsTellRichLabelsFromPlainOnes) {
    Node& root = SceneRoot();
    const auto& plain = root.AddChild("plain").Add<engine::Text>("a");
    const auto& rich = root.AddChild("rich").Add<engine::Text>("b");
    // This component is what makes a label rich for the font tools; both labels have the same kind
    // of Text.
    rich.GetNode().Add<RichTextLocalized>("GARAGE");
    // Switched off, so the tools must also find labels on inactive nodes.
    rich.GetNode().SetActive(false);

    ChangeFonts(root, "Plain", "Rich");
    DisableBolt(root);
    SwapRichToText(root, "Default");
    EXPECT_EQ(plain.Style().font, "Plain");
    EXPECT_EQ(rich.Style().font, "Rich");
    EXPECT_TRUE(plain.Style().outlined && !rich.Style().outlined);
    // The swap keeps the rich label and adds a plain copy at the end of the children, with the
    // same words and the font it was given.
    ASSERT_EQ(root.Children().size(), 3u);
    const auto& copy = *root.Children().back()->Get<engine::Text>();
    EXPECT_EQ(copy.GetText(), "b");
    EXPECT_EQ(copy.Style().font, "Default");
}

using SmallBehaviours = test::EngineTest;

TEST_F(SmallBehaviours, TextureScrollsOnGameTimeAndDropsWholeRepeats) {
    auto& image = SceneRoot().AddChild("image").Add<engine::Image>();
    SceneRoot().Add<TextureShifter>(image, 0.5f);
    // At 0.5 a second the texture moves 2.25 repeats, of which 0.25 remains.
    RunSeconds(4.5f);
    // With game time stopped the next second adds nothing; on real time the offset would end at
    // 0.75.
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_NEAR(image.uvRect->min.x, 0.25f, 0.01f);
    EXPECT_NEAR(image.uvRect->Size().x, 1, 0.001f);
}

using Lists = test::EngineTest;

TEST_F(Lists, NewRowsSlideInAndOthersCloseTheGap) {
    Node& canvas = SceneRoot().AddChild("canvas");
    canvas.Add<engine::Canvas>(0);
    Node& node = canvas.AddChild("list");
    node.Add<engine::RectTransform>(engine::Sized({300, 400}));
    // Padding is left, top, right, bottom: in a list 300 wide, rows are 300 - 10 - 30 = 260 wide
    // and the first one starts at (10, -20).
    const auto& list = node.Add<AnimatedList>(AnimatedList::Settings{
        .padding = {10, 20, 30, 40},
        .spacing = 5,
        .animSpeed = 0.5f,
        .ease = engine::Ease::Linear,
        .newElementOffset = {200, 0},
    });
    const auto addRow = [&](float height) -> engine::RectTransform& {
        return node.AddChild("row").Add<engine::RectTransform>(engine::Sized({0, height}));
    };
    engine::RectTransform& first = addRow(50);
    engine::RectTransform& ignored = addRow(99);
    ignored.GetNode().Add<engine::LayoutElement>().SetIgnoreLayout(true);
    // Longer than the animation of 0.5 seconds, so the first row is at rest when the second
    // arrives.
    RunSeconds(0.6f);

    engine::RectTransform& second = addRow(60);
    RunFrames(1);
    EXPECT_EQ(first.AnchoredPosition(), Vec2(10, -20));
    // The new row starts its slide 200 to the right of its place at x = 10, and 20 + 50 + 5 = 75
    // below the top.
    EXPECT_EQ(second.AnchoredPosition(), Vec2(210, -75));
    EXPECT_EQ(second.Size(), Vec2(260, 60));
    // Padding, rows and spacing add up as 20 + 50 + 5 + 60 + 40. The ignored row's 99 is not among
    // them.
    EXPECT_EQ(list.GetLayoutSizes(engine::Axis::Vertical).preferred, 175);
    RunSeconds(0.6f);
    EXPECT_EQ(second.AnchoredPosition(), Vec2(10, -75));

    first.GetNode().Destroy();
    RunSeconds(0.25f);
    // Half of the time has passed on the way from -75 to -20, so the row is near -47.5; the
    // tolerance leaves room for a frame or two.
    EXPECT_NEAR(second.AnchoredPosition().y, -48, 4);
    RunSeconds(0.35f);
    EXPECT_EQ(second.AnchoredPosition(), Vec2(10, -20));
    EXPECT_EQ(ignored.AnchoredPosition(), Vec2(0, 0));
}

} // namespace

} // namespace game
