/*
 * Reads a value from the store, the last event or the screen, and compares it with what a scenario
 * line expects. Readings are text, with "none" for what is missing; Matches turns them into
 * numbers only for < and >. Holds joins the two for a whole step and answers at once, leaving any
 * waiting to its caller. It indexes the step's arguments untested, so the step must have been
 * checked before.
 */
#include "playtest/checks.h"

#include "playtest/eyes.h"
#include "playtest/session.h"

#include <algorithm>

namespace playtest {
namespace {

constexpr const char* nothing = "none";
constexpr std::string_view notedWord = "noted";
constexpr std::string_view comparisons = "<>!~";
constexpr std::string_view checks[] = {"pref", "param", "count", "read", "see", "gone", "event"};

std::string Stored(const engine::Preferences& store, const std::string& key) {
    if (!store.HasKey(key))
        return nothing;
    return store.IsInt(key) ? std::to_string(store.GetInt(key)) : store.GetString(key);
}

int WholeNumber(const std::string& word) {
    const std::optional<int> number = ParseInt(word.starts_with('+') ? word.substr(1) : word);
    if (!number)
        throw std::runtime_error('"' + word + "\" is not a whole number");
    return *number;
}

std::string WithNoted(const std::string& value, const std::string& noted) {
    // With "5" noted, "noted" gives 5, "noted+2" gives 7 and "noted-3" gives 2. An offset needs
    // whole numbers on both sides, or WholeNumber throws.
    if (!value.starts_with(notedWord))
        return value;
    const std::string offset = value.substr(notedWord.size());
    return offset.empty() ? noted : std::to_string(WholeNumber(noted) + WholeNumber(offset));
}

} // namespace

std::string Reading(Session& session, const std::string& kind, const std::string& name) {
    if (kind == "pref")
        return Stored(session.Platform().Store(), name);
    if (kind == "param")
        return session.ParamOfTakenEvent(name).value_or(nothing);
    // The store and the events can be read without a running game; what is on the screen cannot.
    session.RequireRunning();
    return kind == "count" ? std::to_string(CountShown(name)) : ReadShown(name).value_or(nothing);
}

bool Matches(const std::string& reading, std::string expected, const std::string& noted) {
    const bool isComparison = !expected.empty() && comparisons.find(expected[0]) != comparisons.npos;
    const char comparison = isComparison ? expected[0] : '=';
    expected = WithNoted(expected.substr(isComparison ? 1 : 0), noted);

    const std::optional<int> number = ParseInt(reading);
    switch (comparison) {
    // A reading that is no number, such as "none", fails both < and > without an error.
    case '<': return number && *number < WholeNumber(expected);
    case '>': return number && *number > WholeNumber(expected);
    case '!': return reading != expected;
    case '~': return reading.find(expected) != reading.npos;
    default: return reading == expected;
    }
}

bool IsCheck(const std::string& command) {
    return std::ranges::count(checks, command) > 0;
}

bool Holds(Session& session, const Step& check) {
    // Takes the event when it is there, so asking again looks for another one.
    if (check.command == "event")
        return session.TakeEvent(check.arguments[0]);
    if (check.command == "see" || check.command == "gone") {
        session.RequireRunning();
        return IsTextVisible(check.arguments[0]) == (check.command == "see");
    }
    return Matches(Reading(session, check.command, check.arguments[0]), check.arguments[1], session.noted);
}

} // namespace playtest
