/*
 * Turns the services file and the consent texts into the settings objects that the local services
 * and the consent manager are built from. Both files are read through one helper each. The
 * constructor ties the parts together: the local services come first, and what they offer to the
 * outside is then passed on to the consent manager. Windows and dialogs are handed over as
 * functions, so they are built only when asked for.
 */
#include "scenes/services/application_services.h"

#include "engine/core/data.h"
#include "scenes/services/ad_card_view.h"
#include "scenes/services/consent_screens.h"

namespace game {
namespace {

using engine::Data;

Data ServicesData() {
    return Data::Load("data/services.json");
}

/// One entry for each language, English first.
Data ConsentTexts() {
    return Data::Load("text/consent.json");
}

Advert ReadAdvert(const Data& data) {
    return {.product = data["product"].Text(),
            .slogan = data["slogan"].Text(),
            .smallPrint = data["smallPrint"].Text(),
            .picture = data["picture"].Text(),
            .colour = data["colour"].Colour()};
}

// The match points into the local list, so the texts are returned as a copy. A device language
// without an entry gets the first one, English; an empty list makes `at` throw.
ConsentQuestionTexts QuestionInDeviceLanguage() {
    const auto languages = ConsentTexts().List([](const Data& data) {
        return ConsentQuestionTexts{{data["languageIso"].Text()},
                                    data["CMPSettingsLabel"].Text(),
                                    data["question"].Text(),
                                    data["allow"].Text(),
                                    data["deny"].Text()};
    });
    const ConsentQuestionTexts* match = Orvet::FindLanguage(languages, Orvet::GetLanguageIso());
    return match ? *match : languages.at(0);
}

LocalServices::Settings LoadLocalSettings() {
    const Data data = ServicesData()["local"];
    const std::vector<Advert> adverts = data["adverts"].List(ReadAdvert);
    // `nextAdvert` divides by the number of adverts, so an empty list has to be caught before
    // then.
    data["adverts"].Require(!adverts.empty(), "needs at least one advert");

    // The function keeps its own count, hence `mutable`. Three adverts appear in the order 0, 1,
    // 2, 0 and so on. A copy of the function counts on by itself from the point where it was
    // copied.
    const auto nextAdvert = [adverts, shown = std::size_t{0}](Node& parent,
                                                              bool rewarded) mutable -> AdCard& {
        return BuildAdCard(parent, adverts[shown++ % adverts.size()], rewarded);
    };
    // The dialog looks up its texts each time it opens, not now. The countries come from the
    // `consent` section, the same list that `LoadUserConsentSettings` reads, so the two cannot
    // drift apart.
    return {
        .adSeconds = data["adSeconds"].Positive().Float(),
        .adCard = nextAdvert,
        .consentDialog = [](Node& parent) { return BuildConsentDialog(parent, QuestionInDeviceLanguage()); },
        .consentCountries = ServicesData()["consent"]["supportedCountryCodes"].List(&Data::Text),
        .maxAnalyticsBytes = data["maxAnalyticsBytes"].Int()};
}

// Makes a new step for each entry, and the list keeps the order of the file. A new kind of step
// needs its name added here, or loading ends in `Fail`.
std::shared_ptr<Orvet::BaseStep> ReadStep(const Data& data) {
    using namespace Orvet::Steps;
    const std::string name = data.Text();
    if (name == "GdprStep")
        return std::make_shared<GdprStep>();
    if (name == "CmpStep")
        return std::make_shared<CmpStep>();
    if (name == "AttStep")
        return std::make_shared<AttStep>();
    if (name == "PrewarmedAttStep")
        return std::make_shared<PrewarmedAttStep>();
    data.Fail("unknown step \"" + name + "\"");
}

} // namespace

// Members are initialised in the order of their declaration, whatever the order of this list.
// `local` must stay declared before `outside`, which refers into it, and `outside` before
// `consent` and `userIdLoader`, which read from it.
ApplicationServices::ApplicationServices()
    : local(LoadLocalSettings()),
      consent(LoadUserConsentSettings(), LoadUserConsentLocalization(), outside.cmp, outside.secondAnalytics),
      attributionKey(ServicesData()["attributionKey"].Text()) {}

Orvet::UserConsentSettings LoadUserConsentSettings() {
    // Checked before any entry is read, so that a missing section is reported with this message.
    ServicesData().Require(
        ServicesData().Has("consent"),
        "[Velmora User Consent Manager] Can't find User Consent Settings under Resources folder!");
    const Data data = ServicesData()["consent"];
    const Orvet::GDPRWindowController::Fonts fonts{
        .defaultFont = data["fonts"]["defaultFont"].Text(),
        .thaiFont = data["fonts"]["thaiFont"].Text(),
        .hindiFontChankaya = data["fonts"]["hindiFontChankaya"].Text(),
    };
    // Holds its own copy of the fonts, since the settings are used after this function has
    // returned.
    const auto buildWindow = [fonts](Node& parent) -> Orvet::GDPRWindowController& {
        return BuildGdprWindow(parent, fonts);
    };
    // Only the mascot is optional here; without an entry it becomes an empty picture.
    return {.cmpSettingsId = data["cmpSettingsId"].Text(),
            .termsLink = data["termsLink"].Text(),
            .privacyLink = data["privacyLink"].Text(),
            .companyName = data["companyName"].Text(),
            .companyLogo = data["companyLogo"].Text(),
            .mascotLogo = data.Has("mascotLogo") ? Picture(data["mascotLogo"].Text()) : Picture(),
            .popupPrefab = buildWindow,
            .supportedCountryCodes = data["supportedCountryCodes"].List(&Data::Text),
            .steps = data["steps"].List(ReadStep)};
}

// Draws on the same file as the local dialog and the settings labels, but takes other entries from
// each language.
Orvet::UserConsentLocalization LoadUserConsentLocalization() {
    return Orvet::UserConsentLocalization(ConsentTexts().List([](const Data& data) {
        return Orvet::UserConsentLanguage{{data["languageIso"].Text()},   data["GDPRHeader"].Text(),
                                          data["GDPRDescription"].Text(), data["GDPRAcceptButton"].Text(),
                                          data["GDPRTermsButton"].Text(), data["GDPRPrivacyButton"].Text()};
    }));
}

Orvet::LocalizationSettings LoadLocalizationSettings() {
    return {ConsentTexts().List([](const Data& data) {
        return Orvet::UserContestSettingLanguage{
            {data["languageIso"].Text()}, data["GDPRSettingsLabel"].Text(), data["CMPSettingsLabel"].Text()};
    })};
}

} // namespace game
