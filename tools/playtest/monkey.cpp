/*
 * Plays at random for a given time. RunMonkey calls Act over and over; each call draws one trick
 * by weight, performs it, runs a frame and sometimes waits. The draws share the session's
 * generator, so one draw more or less changes everything that follows for the same seed. Button
 * presses are counted in the session's tally, which in turn steers later choices.
 */
#include "playtest/monkey.h"

#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/scene/node.h"
#include "engine/ui/control.h"
#include "engine/ui/inspection.h"
#include "playtest/session.h"

namespace playtest {
namespace {

using namespace engine;
using Phase = PointerEvent::Phase;

constexpr Vec2i sizes[] = {{1280, 720}, {1024, 768}, {2560, 1080}, {1920, 1080}, {640, 360}, {600, 900}};
constexpr Key keys[] = {Key::W, Key::A, Key::S, Key::D, Key::Space, Key::Enter, Key::Escape, Key::Backspace};
// Includes a blank, several scripts, one of them written right to left, and characters with a
// meaning in format strings and escapes.
constexpr const char* texts[] = {
    "a", " ", "Ж", "火", "مرحبا", "\"{%s}\\", "a name far too long for any label"};
/// Clear of the two thumbs.
constexpr int firstFinger = 10;
constexpr float longestGesture = 0.6f;
/// Long enough to see an ad to its end.
constexpr float watchingTime = 3;
/// As much as that of a button that was pressed 19 times.
constexpr float appealOfNoButton = 0.05f;

class Monkey {
public:
    explicit Monkey(Session& session) : session(session), random(session.whims) {}

    void Act() {
        struct Trick {
            int weight;
            void (Monkey::*perform)();
        };
        // The weights need not add up to 100. They are summed below, here to 107, so TapButton has
        // 35 chances in 107.
        static constexpr Trick tricks[] = {
            {35, &Monkey::TapButton}, {5, &Monkey::TapTwoButtons}, {10, &Monkey::TapAnywhere},
            {15, &Monkey::Drag},      {20, &Monkey::PushStick},    {4, &Monkey::TurnWheel},
            {6, &Monkey::PressKey},   {4, &Monkey::Type},          {3, &Monkey::LookAway},
            {3, &Monkey::Resize},     {2, &Monkey::Watch},
        };
        int totalWeight = 0;
        for (const Trick& trick : tricks)
            totalWeight += trick.weight;

        const Trick* chosen = tricks;
        // Walks the table, taking off each weight until the rest fits: 52 becomes 17, 12 and then
        // 2, which is below 15, so Drag is chosen. The roll is less than the total, which keeps
        // the walk inside the table.
        for (int roll = random.Int(0, totalWeight); roll >= chosen->weight; ++chosen)
            roll -= chosen->weight;
        (this->*chosen->perform)();

        // Often no pause at all: presses in neighbouring frames are what finds races.
        session.RunFrame();
        if (Toss())
            Linger();
    }

private:
    /// The less often a button was pressed, the likelier it is. Otherwise the monkey would seldom get past
    /// the ways out that every screen has, and would give up each match within seconds.
    void TapButton() {
        // The share of pressing nothing comes on top of the buttons, and keeps the total above
        // zero on a screen without any.
        float totalAppeal = appealOfNoButton;
        const std::vector<inspection::VisibleButton> buttons = inspection::VisibleButtons();
        for (const inspection::VisibleButton& button : buttons)
            totalAppeal += AppealOf(button);
        // With one button never pressed and one pressed three times, the total is 1 + 0.25 + 0.05
        // = 1.3. A roll of 1.1 leaves 0.1 after the first and falls below zero at the second; from
        // 1.25 on, nothing is pressed.
        float roll = random.Float(0, totalAppeal);
        for (const inspection::VisibleButton& button : buttons)
            if (roll -= AppealOf(button); roll < 0)
                return Press(button);
    }

    float AppealOf(const inspection::VisibleButton& button) const {
        // Zero appeal can never bring the roll below zero, so Press only gets buttons that have a
        // press point or a scroll hint.
        if (!button.pressPoint && !button.scrollHint)
            return 0;
        return 1 / static_cast<float>(1 + session.tally.PressesOf(button.control->GetNode()));
    }

    void Press(const inspection::VisibleButton& button) {
        // Scrolling does not count as a press, so the button keeps its appeal until it is really
        // reached.
        if (!button.pressPoint)
            return input.Push(WheelEvent{button.scrollHint->position, button.scrollHint->notches});
        session.tally.AddPress(button.control->GetNode());
        session.GetHands().Click(*button.pressPoint);
    }

    /// Both in one frame: the second press lands on a screen that the first has already changed.
    void TapTwoButtons() {
        // Both calls choose from the same screen, but a press in the first has already lowered
        // that button's appeal for the second.
        TapButton();
        TapButton();
    }

    void TapAnywhere() { session.GetHands().Click(AnyPoint()); }

    /// With one finger or two at once.
    void Drag() {
        const int fingers = Toss() ? 1 : 2;
        // The ending is tossed once for the whole gesture. Either way each finger is lifted or
        // cancelled, so none stays down for the next trick.
        for (const Phase phase :
             {Phase::Down, Phase::Move, Phase::Move, Toss() ? Phase::Up : Phase::Cancel}) {
            for (int finger = 0; finger < fingers; ++finger)
                input.Push(PointerEvent{.phase = phase, .id = firstFinger + finger, .position = AnyPoint()});
            session.RunFrame();
        }
    }

    void PushStick() {
        const Stick stick = Toss() ? Stick::Move : Stick::Gun;
        const Vec2 direction = DirectionOf(random.Float(0, 360));
        // False usually means that the thumb has only just been put down. It takes a frame before
        // the second call can steer.
        if (!session.GetHands().Push(stick, direction)) {
            session.RunFrame();
            session.GetHands().Push(stick, direction);
        }
        Linger();
        // Otherwise the thumb stays on the stick during the next tricks, until a later release or
        // the end of RunMonkey.
        if (Toss())
            session.GetHands().Release(stick);
    }

    void TurnWheel() { input.Push(WheelEvent{AnyPoint(), {0, random.Float(-5, 5)}}); }

    void PressKey() {
        const Key key = Pick(keys);
        input.Push(KeyEvent{key, true});
        Linger();
        input.Push(KeyEvent{key, false});
    }

    void Type() { input.Push(TextEvent{Pick(texts)}); }

    /// No frames run while the window is minimised.
    void LookAway() {
        Engine& engine = Engine::Instance();
        engine.SetFocused(false);
        if (Toss()) {
            engine.SetPaused(true);
            // Lets up to 119 seconds pass at once, as if the player came back later. In the other
            // branch the game goes on running without the focus.
            session.Platform().AdvanceClock(std::chrono::seconds{random.Int(0, 120)});
            engine.SetPaused(false);
        } else {
            Linger();
        }
        engine.SetFocused(true);
    }

    void Resize() { session.Resize(Pick(sizes)); }

    void Watch() { session.Wait(watchingTime); }
    void Linger() { session.Wait(random.Float(0, longestGesture)); }
    // Int leaves out its upper bound, so this is 0 or 1 with even chances. Pick relies on the same
    // to stay within its table.
    bool Toss() { return random.Int(0, 2) == 0; }
    Vec2 AnyPoint() { return input.screenSize * Vec2{random.Float(0, 1), random.Float(0, 1)}; }

    template <typename Choices>
    auto Pick(const Choices& choices) -> decltype(choices[0]) {
        return choices[random.Int(0, static_cast<int>(std::size(choices)))];
    }

    Session& session;
    RandomGenerator& random;
    Input& input = Input::Instance();
};

} // namespace

void RunMonkey(Session& session, float seconds) {
    session.RequireRunning();
    const Vec2i screenSize = Input::Instance().screenSize;

    Monkey monkey(session);
    // The time is checked only between tricks, so the last one may run past the end. The tally
    // still gets just the seconds asked for.
    for (const double end = Time::RealElapsed() + seconds; Time::RealElapsed() < end;)
        monkey.Act();
    session.tally.seconds += seconds;

    // PushStick may have left either thumb down.
    session.GetHands().Release(Stick::Move);
    session.GetHands().Release(Stick::Gun);
    session.Resize(screenSize);
}

} // namespace playtest
