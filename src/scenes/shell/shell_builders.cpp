/*
 * Builds the effect pools, the interface sounds, the pop-up queue and the localization, each on a
 * child node of its own. The tables are read in full first and then handed to the component that
 * uses them. Those for effects, pop-ups and sounds are filled by walking all values of an enum, so
 * a new value needs an entry in the data under its name. An effect is read once into a template,
 * which can then be called for as many copies as its pool needs.
 */
#include "scenes/shell/shell_builders.h"

#include "contracts/layers.h"
#include "scenes/shell/particle_data.h"
#include "scenes/shell/sound_data.h"
#include "shell/effects/fx_pool.h"
#include "shell/localization/localization_manager.h"
#include "shell/pop_up_manager.h"
#include "shell/sound/ui_audio_system.h"

#include <algorithm>
#include <optional>

namespace game {

namespace {

using engine::Data;

// Values for the `spatial` argument of ReadSound and ReadSounds: effects pass the first, interface
// sounds the second.
constexpr bool inTheWorld = true;
constexpr bool onTheScreen = false;

Data ShellData() {
    return Data::Load("data/shell.json");
}

/// Behind the vehicles, so that a blast never hides who is caught in it.
constexpr engine::Sorting effectSorting{sorting::vehicles, -1};

/// The template of one pooled effect.
struct EffectTemplate {
    // All parts are components of the one new node. A part that the effect does not have is passed
    // as null: the audio source when the data names no sound, the other two when their tables are
    // empty, as they are for an effect that is no blast. The template itself stays unchanged, so
    // it can be called again and again.
    AutoDestractableParticle& operator()(Node& parent) const {
        Node& node = parent.AddChild("effect");
        return node.Add<AutoDestractableParticle>(AutoDestractableParticle::Parts{
            .ps = node.Add<engine::ParticleSystem>(particles, effectSorting),
            .lifeTime = lifeTime,
            .audioSource = sound ? &node.Add<engine::AudioSource>(*sound) : nullptr,
            .audioSystem = hitSounds.empty() ? nullptr : &node.Add<ParticleAudioSystem>(hitSounds),
            .blastSounds =
                blastSounds.empty() ? nullptr : &node.Add<LocalAudioSystem<ProjectileType>>(blastSounds),
        });
    }

    engine::ParticleSystemDef particles;
    float lifeTime = 0;
    std::optional<engine::AudioSourceDef> sound;
    ParticleAudioSystem::Sounds hitSounds;
    LocalAudioSystem<ProjectileType>::Sounds blastSounds;
};

// `effect` is the entry of one effect and `all` is the whole file. The hit and blast sounds stand
// at the top of the file, because every blast shares the same ones.
EffectTemplate ReadEffect(const Data& effect, const Data& all) {
    EffectTemplate result;
    result.particles = ReadParticleSystem(effect["emitters"]);
    result.lifeTime = effect["lifeTime"].Float();
    if (effect.Has("sound"))
        result.sound = ReadSound(effect["sound"], inTheWorld);
    if (effect["isBlast"].Bool()) {
        result.hitSounds = ReadSounds<ParticleSound>(all["hitSounds"], inTheWorld);
        result.blastSounds = ReadSounds<ProjectileType>(all["blastSounds"], inTheWorld);
    }
    return result;
}

std::map<std::string, Translations> ReadTextTable() {
    const Data texts = Data::Load("text/texts.json");
    std::map<std::string, Translations> table;
    for (const std::string& key : texts.Keys()) {
        std::vector<std::string> row = texts[key].List(&Data::Text);
        // The move below writes into the elements that `table[key]` already has and does not make
        // room for more, so the row's length has to be checked first. A text's place in the row
        // decides its language.
        texts[key].Require(row.size() == languageCount, "needs one text for each language");
        std::ranges::move(row, table[key].begin());
    }
    return table;
}

} // namespace

FXPoolManager& BuildFxPools(Node& parent) {
    const Data data = Data::Load("data/effects.json");
    Node& node = parent.AddChild("effects");
    std::map<FXType, FxPool*> pools;
    for (const FXType type : engine::EnumValues<FXType>()) {
        const std::string name(NameOf(type));
        const Data effect = data["effects"][name];
        // The enum name serves both as the key in the data and as the name of the pool's node.
        pools[type] = &node.AddChild(name).Add<FxPool>(ReadEffect(effect, data), effect["poolCount"].Int());
    }
    return node.Add<FXPoolManager>(std::move(pools));
}

UiAudioSystem& BuildUiAudio(Node& parent) {
    const Data data = ShellData()["uiAudio"];
    return parent.AddChild("ui_audio")
        .Add<UiAudioSystem>(ReadSounds<UISound>(data["sounds"], onTheScreen),
                            data["soundLerpDuration"].Float());
}

PopUpManager& BuildPopUpManager(Node& parent) {
    std::map<PopupType, PopUpData> table;
    for (const PopupType type : engine::EnumValues<PopupType>()) {
        const Data data = ShellData()["popUps"][std::string(NameOf(type))];
        table[type] = {.priority = data["priority"].Int(), .canOverlay = data["canOverlay"].Bool()};
    }
    return parent.AddChild("pop_up_queue").Add<PopUpManager>(std::move(table));
}

LocalizationManager& BuildLocalization(Node& parent) {
    const Data data = ShellData()["localization"];
    LocalizationManager::Settings settings;
    settings.localizationTable = ReadTextTable();
    settings.defaultLanguage = data["defaultLanguage"].Enum<Language>();
    // The keys are the system's locale names, and several of them may lead to the same language.
    for (const std::string& locale : data["systemLanguages"].Keys())
        settings.languageCollection[locale] = data["systemLanguages"][locale].Enum<Language>();

    auto& manager = parent.AddChild("localization").Add<LocalizationManager>(std::move(settings));
    // Init runs before the reference is handed out, so no caller has to remember it.
    manager.Init();
    return manager;
}

} // namespace game
