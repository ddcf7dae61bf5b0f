#pragma once

#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace playtest {

/// One line of a scenario.
struct Step {
    int line = 0;
    std::string command;
    std::vector<std::string> arguments;
    /// The lines of an `until`, or those of an included file.
    std::vector<Step> body;

    /// An argument as a number; throws when it is none.
    float Number(std::size_t index) const;
    /// For an argument that may be left out.
    float NumberOr(std::size_t index, float fallback) const;
};

/// A line that cannot be understood, or a step that failed.
class ScenarioError : public std::runtime_error {
public:
    ScenarioError(int line, const std::string& problem) : std::runtime_error(problem), line(line) {}

    /// The same, as a failure of the line that included the file in which it happened.
    ScenarioError SeenFrom(const Step& include) const;

    int line;
};

/// The steps in the order in which they run, with each `repeat N` ... `end` written out. Words with blanks go
/// in double or single quotes, and a word that starts with # starts a comment. Included files are looked for
/// in `folder`.
std::vector<Step> ParseScenario(std::istream& text, const std::string& folder = ".");
std::vector<Step> ReadScenarioFile(const std::string& path);

/// Empty unless the whole word is such a number.
std::optional<int> ParseInt(const std::string& word);
std::optional<float> ParseFloat(const std::string& word);

} // namespace playtest
