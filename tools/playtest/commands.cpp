/*
 * Carries out the lines of a playtest scenario against a Session. One table ties each plain
 * command to its parameters, its help text and its function, and Check, Run and DescribeCommands
 * all work from it. Run checks a step before it calls the function, which then uses the arguments
 * without testing them. The blocks `until` and `include` have no entry in the table: Check and Run
 * go through their bodies and call themselves for each step. A function reports failure by
 * throwing, and Run adds the step's line and command.
 */
#include "playtest/commands.h"

#include "engine/platform/input.h"
#include "engine/platform/screen_size.h"
#include "engine/render/renderer.h"
#include "playtest/checks.h"
#include "playtest/eyes.h"
#include "playtest/monkey.h"
#include "playtest/session.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace playtest {
namespace {

constexpr float patienceSeconds = 10;
constexpr float optionalTapSeconds = 2;
constexpr float optionalHoldSeconds = 0.1f;
constexpr std::chrono::minutes longestLoop{30};

void Require(bool condition, const std::string& problem) {
    if (!condition)
        throw std::runtime_error(problem);
}

// For commands that must succeed: running out of time throws and so fails the step. The optional
// ones, `tap?` and `hold?`, call WaitUntil themselves and ignore a failure.
void Await(Session& session, float seconds, const std::string& what, const std::function<bool()>& condition) {
    Require(session.WaitUntil(condition, seconds), fmt::format("waited {} s in vain for {}", seconds, what));
}

Stick StickOf(const Step& step) {
    // Any word but "move" would mean the gun stick; Check lets through just "move" and "gun".
    return step.arguments[0] == "move" ? Stick::Move : Stick::Gun;
}

void Set(Session& session, const Step& step) {
    Require(!session.IsRunning(), "a preference can be set only while the game is not running");
    engine::Preferences& store = session.Platform().Store();
    // The type matters later on: Stored asks the store whether a key holds an integer before it
    // reads it.
    if (const std::optional<int> number = ParseInt(step.arguments[1]))
        store.SetInt(step.arguments[0], *number);
    else
        store.SetString(step.arguments[0], step.arguments[1]);
    store.Commit();
}

void Expect(Session& session, const Step& step) {
    const std::string& name = step.arguments[0];
    if (!Holds(session, step))
        throw std::runtime_error(fmt::format(
            "{} is {}, not {}{}", name, Reading(session, step.command, name), step.arguments[1],
            step.arguments[1].find("noted") == name.npos ? "" : " (" + session.noted + " was noted)"));
}

void ExpectSoon(Session& session, const Step& step) {
    // The outcome of the wait can be dropped because Expect tests again. On failure it throws with
    // the value that was found, which tells more than that time ran out.
    std::ignore = session.WaitUntil([&] { return Holds(session, step); }, step.NumberOr(2, patienceSeconds));
    Expect(session, step);
}

void Note(Session& session, const Step& step) {
    // There is one noted value for the whole session, so each note replaces the one before.
    session.noted = Reading(session, step.arguments[0], step.arguments[1]);
}

void Tap(Session& session, const Step& step) {
    const std::string& label = step.arguments[0];
    Await(session, step.NumberOr(1, patienceSeconds), fmt::format("an uncovered button \"{}\"", label),
          [&] { return session.GetHands().TryTap(label); });
    // The button was pressed inside the condition above. One more frame lets the game respond
    // before the next step.
    session.RunFrame();
}

void TapIfThere(Session& session, const Step& step) {
    const auto tapped = [&] { return session.GetHands().TryTap(step.arguments[0]); };
    if (session.WaitUntil(tapped, step.NumberOr(1, optionalTapSeconds)))
        session.RunFrame();
}

void Hold(Session& session, const Step& step) {
    const engine::Vec2 direction{step.Number(1), step.Number(2)};
    // Push is tried until it succeeds, so the step also waits for a stick that is not there yet.
    Await(session, patienceSeconds, fmt::format("the {} stick", step.arguments[0]),
          [&] { return session.GetHands().Push(StickOf(step), direction); });
    session.RunFrame();
}

void HoldIfThere(Session& session, const Step& step) {
    const auto pushed = [&] {
        return session.GetHands().Push(StickOf(step), {step.Number(1), step.Number(2)});
    };
    // Waits a mere 0.1 s, because a missing stick is no failure here and the scenario should go on
    // quickly.
    if (session.WaitUntil(pushed, optionalHoldSeconds))
        session.RunFrame();
}

void Release(Session& session, const Step& step) {
    session.GetHands().Release(StickOf(step));
    session.RunFrame();
}

void Type(Session& session, const Step& step) {
    session.RequireRunning();
    engine::Input::Instance().Push(engine::TextEvent{step.arguments[0]});
    session.RunFrame();
}

void PressKey(Session& session, const Step& step) {
    session.RequireRunning();
    const std::string& name = step.arguments[0];
    const engine::Key key = name == "enter"    ? engine::Key::Enter
                            : name == "escape" ? engine::Key::Escape
                                               : engine::Key::Backspace;
    // The count is rounded to a whole number, and 0 presses nothing. Down and up each get a frame
    // of their own, so that the game sees the key held before it is let go.
    for (int presses = std::lround(step.NumberOr(1, 1)); presses > 0; --presses) {
        for (const bool isDown : {true, false}) {
            engine::Input::Instance().Push(engine::KeyEvent{key, isDown});
            session.RunFrame();
        }
    }
}

void See(Session& session, const Step& step) {
    const std::string& text = step.arguments[0];
    Await(session, step.NumberOr(1, patienceSeconds), fmt::format("the text \"{}\"", text),
          [&] { return IsTextVisible(text); });
}

void Gone(Session& session, const Step& step) {
    const std::string& text = step.arguments[0];
    Await(session, step.NumberOr(1, patienceSeconds), fmt::format("the text \"{}\" to go", text),
          [&] { return !IsTextVisible(text); });
}

void AwaitEvent(Session& session, const Step& step) {
    const std::string& name = step.arguments[0];
    // An event that has come already is taken at once. Taking it also makes it the one whose
    // parameters `param` reads.
    if (!session.TakeEvent(name))
        Await(session, step.NumberOr(1, patienceSeconds), "the event " + name,
              [&] { return session.TakeEvent(name); });
}

void Skip(Session& session, const Step& step) {
    const std::chrono::duration<double> seconds(step.Number(0));
    // Rounds to the nearest tick, where a plain cast would cut the rest off.
    session.Platform().AdvanceClock(std::chrono::round<engine::Ticks>(seconds));
}

void GoOffline(Session& session, const Step&) {
    session.Platform().reachability = engine::Reachability::NotReachable;
}

void GoOnline(Session& session, const Step&) {
    session.Platform().reachability = engine::Reachability::LocalNetwork;
}

void Resize(Session& session, const Step& step) {
    session.Resize(engine::ParseScreenSize(step.arguments[0]));
}

void Shot(Session& session, const Step& step) {
    session.RequireRunning();
    engine::SaveScreenshot(step.arguments[0]);
}

void Dump(Session& session, const Step&) {
    session.RequireRunning();
    fmt::print("{}", DescribeScreen());
}

void PrintTally(Session& session, const Step&) {
    session.RequireRunning();
    fmt::print("{}", session.tally.Describe());
}

/// `parameters` is also what a step is checked against: [brackets] may be left out, a|b is one of those
/// words, and the names in `numberParameters` are numbers.
struct Command {
    const char* name;
    const char* parameters;
    const char* summary;
    // A plain function pointer, so a lambda in the table must not capture anything.
    void (*run)(Session&, const Step&);
};

// Compared with the whole word from `parameters`, brackets included, which is why SECONDS stands
// here twice. A new numeric parameter must be added, or Fits will accept any text for it.
constexpr std::string_view numberParameters[] = {"SECONDS", "[SECONDS]", "[TIMES]", "X", "Y"};

// CommandOf takes the first entry with a matching name, so names must be unique. Each word that
// IsCheck knows needs an entry here as well, because the condition of an `until` is checked like a
// command of its own.
constexpr Command commands[] = {
    {"set", "KEY VALUE", "stores a preference before launch; a whole number as an integer", Set},
    {"pref", "KEY VALUE", "checks the store", Expect},
    {"param", "KEY VALUE", "checks a parameter of the last event waited for", Expect},
    {"count", "PATH VALUE [SECONDS]", "waits for that many shown nodes; a/b is a b anywhere below an a",
     ExpectSoon},
    {"read", "PATH VALUE [SECONDS]", "waits for the first of them to show that text, or that percentage",
     ExpectSoon},
    {"note", "pref|param|count|read NAME", "remembers what that line would find", Note},
    {"locale", "ll_CC", "changes the language and region of the device before launch",
     [](Session& s, const Step& step) { s.SetLocale(step.arguments[0]); }},
    {"launch", "", "starts the game on the store", [](Session& s, const Step&) { s.Launch(); }},
    {"quit", "", "ends it in order", [](Session& s, const Step&) { s.Quit(); }},
    {"kill", "", "drops it with no notice", [](Session& s, const Step&) { s.Kill(); }},
    {"tap", "LABEL [SECONDS]", "presses the uncovered button with that text or node name", Tap},
    {"tap?", "LABEL [SECONDS]", "the same, but carries on if none comes within 2 s", TapIfThere},
    {"hold", "move|gun X Y", "pushes a stick, until it is released or goes away", Hold},
    {"hold?", "move|gun X Y", "the same, but carries on if the stick is not there", HoldIfThere},
    {"release", "move|gun", "lets go of it", Release},
    {"autopilot", "on|off", "lets a middling player work the two sticks in every match",
     [](Session& s, const Step& step) { s.SetAutopilot(step.arguments[0] == "on"); }},
    {"type", "TEXT", "types into the field that has the focus", Type},
    {"key", "enter|escape|backspace [TIMES]", "presses a key", PressKey},
    {"wait", "SECONDS", "lets time pass", [](Session& s, const Step& step) { s.Wait(step.Number(0)); }},
    {"skip", "SECONDS", "moves the wall clock alone", Skip},
    {"see", "TEXT [SECONDS]", "waits for a visible text that holds these words", See},
    {"gone", "TEXT [SECONDS]", "waits until there is none", Gone},
    {"event", "NAME [SECONDS]", "waits for an analytics event later than the last one waited for",
     AwaitEvent},
    {"offline", "", "takes the network away", GoOffline},
    {"online", "", "brings it back", GoOnline},
    {"resize", "WxH", "resizes the screen", Resize},
    {"monkey", "SECONDS", "presses, drags, changes the focus and resizes at random",
     [](Session& s, const Step& step) { RunMonkey(s, step.Number(0)); }},
    {"tally", "", "prints how long the monkey has played, and how often it pressed each button", PrintTally},
    {"shot", "FILE.png", "saves a picture", Shot},
    {"dump", "", "prints the visible buttons and texts", Dump},
};

const Command& CommandOf(const Step& step) {
    const auto found = std::ranges::find(commands, step.command, &Command::name);
    if (found == std::end(commands))
        throw ScenarioError(step.line, fmt::format("there is no command \"{}\"; see --help", step.command));
    return *found;
}

bool Fits(const Step& step, std::size_t index, const std::string& parameter) {
    // A missing argument is fine only where the parameter is in brackets.
    if (index >= step.arguments.size())
        return parameter.starts_with('[');
    if (parameter.find('|') != parameter.npos)
        return ('|' + parameter + '|').find('|' + step.arguments[index] + '|') != parameter.npos;
    return std::ranges::count(numberParameters, parameter) == 0 || ParseFloat(step.arguments[index]);
}

// Turns the words behind `until` into a step of their own: `until read a/b 5` becomes the command
// `read` with the arguments a/b and 5. Only checks are allowed, as Holds must be able to answer
// them.
Step ConditionOf(const Step& until) {
    if (until.arguments.empty() || !IsCheck(until.arguments[0]))
        throw ScenarioError(until.line, "usage: until see|gone|event|pref|param|count|read ...");
    return {.line = until.line,
            .command = until.arguments[0],
            .arguments = {until.arguments.begin() + 1, until.arguments.end()}};
}

void ForEachInBody(const Step& block, const std::function<void(const Step&)>& visit) {
    try {
        std::ranges::for_each(block.body, visit);
    } catch (const ScenarioError& error) {
        // The steps of an included file count lines in that file, so their error is passed on as
        // seen from the `include` line. An error inside an `until` goes on unchanged.
        throw block.command == "include" ? error.SeenFrom(block) : error;
    }
}

void RunBody(const Step& block, Session& session) {
    ForEachInBody(block, [&](const Step& step) { Run(step, session); });
}

void RunUntil(const Step& until, Session& session) {
    const auto start = session.Platform().UtcNow();
    // The condition is tested before each round, so the body may not run at all. `last` holds the
    // clock's reading after the latest round.
    for (auto last = start; !Holds(session, ConditionOf(until));) {
        // Looked at between rounds only, so a long round can go past the 30 minutes before the
        // loop is stopped.
        if (last - start > longestLoop)
            throw ScenarioError(until.line,
                                fmt::format("until: not so after {} minutes of play", longestLoop.count()));
        RunBody(until, session);
        // Stores the new time in `last` and compares the old one with it. If a round began at 5 s
        // and ends at 5 s, the clock stands still, the time limit above would never be reached,
        // and the loop could go on for ever.
        if (const auto now = session.Platform().UtcNow(); std::exchange(last, now) == now)
            throw ScenarioError(until.line, "until: no time passes in the loop");
    }
}

} // namespace

void Check(const Step& step) {
    // An `until` has two things to check, its condition and then its body; an `include` has only
    // the body. Nested blocks are covered too, since Check is called again for each step inside.
    if (step.command == "until")
        Check(ConditionOf(step));
    if (step.command == "until" || step.command == "include")
        return ForEachInBody(step, Check);

    const Command& command = CommandOf(step);
    std::istringstream parameters(command.parameters);
    std::size_t count = 0;
    bool fits = true;
    // Goes through all the parameters even after one has failed, because `count` must end as their
    // full number for the test below.
    for (std::string parameter; parameters >> parameter; ++count)
        fits &= Fits(step, count, parameter);
    // More arguments than parameters is an error too: `quit now` fails, as `quit` takes none.
    if (!fits || step.arguments.size() > count)
        throw ScenarioError(step.line, fmt::format("usage: {} {}", command.name, command.parameters));
}

void Run(const Step& step, Session& session) {
    // For a block this covers its whole body, so a mistake in its last line is reported before its
    // first line runs.
    Check(step);
    // Blocks are run outside the `try` below, so that an error from a step in the body keeps the
    // line and command it was given there.
    if (step.command == "until")
        return RunUntil(step, session);
    if (step.command == "include")
        return RunBody(step, session);
    try {
        CommandOf(step).run(session, step);
    } catch (const std::exception& error) {
        // Gives a plain failure, such as a wait in vain, the line and the name of the command that
        // met it.
        throw ScenarioError(step.line, fmt::format("{}: {}", step.command, error.what()));
    }
}

std::string DescribeCommands() {
    std::string lines;
    const auto describe = [&](const std::string& usage, const char* summary) {
        // Pads the usage to 36 characters so that the summaries line up; a longer usage would push
        // its summary to the right.
        lines += fmt::format("  {:<36}{}\n", usage, summary);
    };
    for (const Command& command : commands)
        describe(fmt::format("{} {}", command.name, command.parameters), command.summary);
    // These blocks are not in the table, so their help is written out here and has to be kept up
    // by hand.
    describe("repeat COUNT ... end", "runs the lines between them that many times");
    describe("until CHECK ... end",
             "runs them until a see, gone, event, pref, param, count or read line holds");
    describe("include FILE", "runs the lines of a file, named from this one's folder");
    return lines + "A VALUE to check may start with <, >, ! (other than) or ~ (holds). It may be \"none\" "
                   "for what is\n"
                   "not there, or \"noted\" or \"noted+2\" for what was last noted.\n";
}

} // namespace playtest
