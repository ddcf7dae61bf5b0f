#pragma once

#include "engine/core/event.h"
#include "engine/render/picture.h"
#include "engine/scene/node.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Orvet {

/// The description for a Hindi font in the legacy encoding. Such a font has no Latin letters, so the
/// company's name stands apart, in one of two sizes.
class HindiBlockController : public engine::Component {
public:
    struct Widgets {
        engine::Text& shortText;
        engine::Text& longText;
        engine::Text& description;
    };

    explicit HindiBlockController(Widgets widgets) : widgets(widgets) {}

    void SetCompanyName(const std::string& name);
    engine::Text& Description() const { return widgets.description; }

private:
    Widgets widgets;
};

/// The window that asks for GDPR consent. It sits on the top node of the window.
class GDPRWindowController : public engine::Component {
public:
    struct Widgets {
        engine::Image& logoImage;
        engine::Image& mascotImage;
        engine::Text& header;
        engine::Text& mainText;
        engine::Text& termsText;
        engine::Text& privacyText;
        engine::Text& acceptText;
        engine::Button& termsButton;
        engine::Button& privacyButton;
        engine::Button& acceptButton;
        HindiBlockController& hindiBlockController;
    };

    /// Family names; an empty one leaves the choice to the engine.
    struct Fonts {
        std::string defaultFont;
        std::string thaiFont;
        /// A font in the legacy encoding. Without one, Hindi is shown as ordinary shaped Devanagari.
        std::string hindiFontChankaya;
    };

    struct Content {
        engine::Action onAccept;
        std::string header;
        std::string mainText;
        std::string termsText;
        std::string privacyText;
        std::string acceptText;
        std::string termsLink;
        std::string privacyLink;
        bool isHindi = false;
        bool isThai = false;
        /// The texts are in display order already, and the main text brings its own line breaks.
        bool overflows = false;
        std::string companyName;
        engine::Picture companyLogo;
        engine::Picture mascotLogo;
    };

    using LinkOpener = std::function<void(const std::string& link)>;

    GDPRWindowController(Widgets widgets, Fonts fonts, LinkOpener openLink)
        : widgets(widgets), fonts(std::move(fonts)), openLink(std::move(openLink)) {}

    void Initialize(const Content& content);
    /// A further action for the accept button.
    void AddOnClickListener(engine::Action action) { onAccepted.push_back(std::move(action)); }

private:
    void ShowTexts(const Content& content);
    void EnlargeForThai();
    void ConvertToLegacyHindi(const Content& content);

    Widgets widgets;
    Fonts fonts;
    LinkOpener openLink;
    /// Not an event: the first of these destroys the window, and the others must still run.
    std::vector<engine::Action> onAccepted;
};

} // namespace Orvet
