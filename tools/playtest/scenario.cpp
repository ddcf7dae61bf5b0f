/*
 * Reads scenario text into a list of steps. ParseScenario splits each line into words and keeps a
 * stack of open blocks: a repeat is unrolled when its end is read, whereas an until keeps its
 * steps as a body. An include reads its file at once, through ReadScenarioFile and back into
 * ParseScenario. Errors carry the line they belong to, and those from included files are rewritten
 * on the way out.
 */
#include "playtest/scenario.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace playtest {
namespace {

template <typename T>
std::optional<T> ParseWhole(const std::string& word) {
    T value;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    // The whole word has to be used up, so "12x" is refused, as are an empty word and a number out
    // of range. The value is unset unless the error is clear.
    return error == std::errc{} && stop == end ? std::optional(value) : std::nullopt;
}

// Turns the line tap "Play now" # go into the two words tap and Play now. A # starts a comment
// only where a word could start, so a#b is one word.
std::vector<std::string> SplitWords(const std::string& text, int line) {
    // The \r is what std::getline leaves at the end of a line in a Windows text file.
    constexpr const char* blanks = " \t\r";
    std::vector<std::string> words;
    for (std::size_t start = text.find_first_not_of(blanks); start != text.npos && text[start] != '#';) {
        std::size_t end;
        if (const char quote = text[start]; quote == '"' || quote == '\'') {
            // Steps past the opening quote, so the word comes without quotes and may be empty. The
            // other kind of quote may stand inside.
            end = text.find(quote, ++start);
            if (end == text.npos)
                throw ScenarioError(line, "a quote is not closed");
        } else {
            end = std::min(text.find_first_of(blanks, start), text.size());
        }
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(blanks, end + 1);
    }
    return words;
}

int CountOf(const Step& repeat) {
    const std::optional<int> count =
        repeat.arguments.size() == 1 ? ParseInt(repeat.arguments[0]) : std::nullopt;
    if (!count || *count < 0)
        throw ScenarioError(repeat.line, "usage: repeat COUNT");
    return *count;
}

/// `blocks` are the steps that await their `end`, behind one that stands for the whole file.
void CloseBlock(std::vector<Step>& blocks, int line) {
    // Only the block for the whole file is left, and no end may close that one.
    if (blocks.size() == 1)
        throw ScenarioError(line, "end without repeat or until");
    const Step closed = std::move(blocks.back());
    blocks.pop_back();
    std::vector<Step>& steps = blocks.back().body;
    // Inner blocks close first, so their copies are already in the body that is copied here: a
    // repeat 2 around a repeat 3 of one step gives six steps. A count of 0 drops the body.
    if (closed.command == "until")
        steps.push_back(closed);
    else
        for (int left = CountOf(closed); left > 0; --left)
            steps.insert(steps.end(), closed.body.begin(), closed.body.end());
}

std::vector<Step> ReadIncluded(const Step& include, const std::filesystem::path& folder) {
    if (include.arguments.size() != 1)
        throw ScenarioError(include.line, "usage: include FILE");
    try {
        // The path is relative to the folder of the including file; an absolute one replaces that
        // folder.
        return ReadScenarioFile(folder / include.arguments[0]);
    } catch (const ScenarioError& error) {
        throw error.SeenFrom(include);
    } catch (const std::runtime_error& error) {
        // A file that cannot be read has no line of its own, so the error gets that of the
        // include.
        throw ScenarioError(include.line, error.what());
    }
}

} // namespace

// The argument has to exist, or at() throws std::out_of_range. NumberOr covers optional ones, but
// it too throws for a word that is no number.
float Step::Number(std::size_t index) const {
    const std::optional<float> number = ParseFloat(arguments.at(index));
    if (!number)
        throw ScenarioError(line, '"' + arguments[index] + "\" is not a number");
    return *number;
}

float Step::NumberOr(std::size_t index, float fallback) const {
    return index < arguments.size() ? Number(index) : fallback;
}

ScenarioError ScenarioError::SeenFrom(const Step& include) const {
    return {include.line, include.arguments[0] + ':' + std::to_string(line) + ": " + what()};
}

std::vector<Step> ParseScenario(std::istream& text, const std::string& folder) {
    std::vector<Step> blocks(1);
    int line = 0;
    for (std::string lineText; std::getline(text, lineText);) {
        // Counts before blank lines are skipped, so the numbers match those in an editor.
        const std::vector<std::string> words = SplitWords(lineText, ++line);
        if (words.empty())
            continue;
        Step step{.line = line, .command = words[0], .arguments = {words.begin() + 1, words.end()}};
        if (step.command == "include")
            step.body = ReadIncluded(step, folder);
        if (step.command == "repeat" || step.command == "until")
            blocks.push_back(step);
        else if (step.command == "end")
            CloseBlock(blocks, line);
        else
            blocks.back().body.push_back(step);
    }
    // Names the innermost open block, the last one on the stack.
    if (blocks.size() > 1)
        throw ScenarioError(blocks.back().line, blocks.back().command + " without end");
    return blocks[0].body;
}

std::vector<Step> ReadScenarioFile(const std::string& path) {
    std::ifstream file(path);
    // Some systems let a folder be opened and fail only on the first read, hence the peek. An
    // empty file merely reaches its end and gives no steps.
    if (file.peek(); !file.is_open() || file.bad())
        throw std::runtime_error("cannot read " + path);
    return ParseScenario(file, std::filesystem::path(path).parent_path());
}

std::optional<int> ParseInt(const std::string& word) {
    return ParseWhole<int>(word);
}

std::optional<float> ParseFloat(const std::string& word) {
    const std::optional<float> number = ParseWhole<float>(word);
    // std::from_chars also accepts "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

} // namespace playtest
