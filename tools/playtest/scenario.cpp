#include "playtest/scenario.h"

#include <charconv>
#include <cmath>
#include <istream>

namespace playtest {
namespace {

template <typename T>
std::optional<T> ParseWhole(const std::string& word) {
    T value;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    return error == std::errc{} && stop == end ? std::optional(value) : std::nullopt;
}

std::vector<std::string> SplitWords(const std::string& text, int line) {
    constexpr const char* blanks = " \t\r";
    std::vector<std::string> words;
    for (std::size_t start = text.find_first_not_of(blanks); start != text.npos && text[start] != '#';) {
        std::size_t end;
        if (const char quote = text[start]; quote == '"' || quote == '\'') {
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

/// A `repeat` that awaits its `end`.
struct Block {
    int line;
    int count;
    std::vector<Step> steps;
};

Block OpenBlock(const Step& repeat) {
    const std::optional<int> count =
        repeat.arguments.size() == 1 ? ParseInt(repeat.arguments[0]) : std::nullopt;
    if (!count || *count < 0)
        throw ScenarioError(repeat.line, "usage: repeat COUNT");
    return {.line = repeat.line, .count = *count};
}

void CloseBlock(std::vector<Block>& blocks, int line) {
    if (blocks.size() == 1)
        throw ScenarioError(line, "end without repeat");
    const Block closed = std::move(blocks.back());
    blocks.pop_back();
    std::vector<Step>& steps = blocks.back().steps;
    for (int i = 0; i < closed.count; ++i)
        steps.insert(steps.end(), closed.steps.begin(), closed.steps.end());
}

} // namespace

float Step::Number(std::size_t index) const {
    const std::optional<float> number = ParseFloat(arguments.at(index));
    if (!number)
        throw ScenarioError(line, '"' + arguments[index] + "\" is not a number");
    return *number;
}

float Step::NumberOr(std::size_t index, float fallback) const {
    return index < arguments.size() ? Number(index) : fallback;
}

std::vector<Step> ParseScenario(std::istream& text) {
    std::vector<Block> blocks(1);
    int line = 0;
    for (std::string lineText; std::getline(text, lineText);) {
        const std::vector<std::string> words = SplitWords(lineText, ++line);
        if (words.empty())
            continue;
        const Step step{.line = line, .command = words[0], .arguments = {words.begin() + 1, words.end()}};
        if (step.command == "repeat")
            blocks.push_back(OpenBlock(step));
        else if (step.command == "end")
            CloseBlock(blocks, line);
        else
            blocks.back().steps.push_back(step);
    }
    if (blocks.size() > 1)
        throw ScenarioError(blocks.back().line, "repeat without end");
    return blocks[0].steps;
}

std::optional<int> ParseInt(const std::string& word) {
    return ParseWhole<int>(word);
}

std::optional<float> ParseFloat(const std::string& word) {
    const std::optional<float> number = ParseWhole<float>(word);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

} // namespace playtest
