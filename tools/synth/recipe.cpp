/*
 * Reads a text recipe line by line and turns it into a flat list of notes. `ReadRecipe` splits a
 * line into words and hands them to `Reader`, which stores voices and patterns by name and expands
 * `play` and `track` into notes at once. So a name must be defined before it is used, and the
 * length must be set before anything is played. Complaints are thrown as `invalid_argument` and
 * gain the file and line at the top.
 */
#include "recipe.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>

namespace synth {
namespace {

using Words = std::span<const std::string>;
template <class T>
using Table = std::map<std::string, T>;

constexpr int stepsPerBeat = 4;
constexpr int stepsPerBar = 16;
constexpr double ghostVelocity = 0.45;

const Table<Wave> waves{{"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
                        {"pulse", Wave::Pulse}, {"noise", Wave::Noise},       {"crackle", Wave::Crackle}};
const Table<Filter> filters{
    {"lowpass", Filter::LowPass}, {"bandpass", Filter::BandPass}, {"highpass", Filter::HighPass}};
// Semitones above the C of the same octave.
const Table<int> noteLetters{{"C", 0}, {"D", 2}, {"E", 4}, {"F", 5}, {"G", 7}, {"A", 9}, {"B", 11}};

// Where a `key=value` word is stored, and whether zero and negative values are refused.
struct Setting {
    double Layer::*field;
    bool mustBePositive = false;
};

// `pitch` and `cutoff_from` have a special meaning at 0, but a recipe gets it by leaving them out,
// as 0 is refused.
const Table<Setting> settings{
    {"pitch", {&Layer::pitch, true}},
    {"transpose", {&Layer::transpose}},
    {"sweep", {&Layer::sweep}},
    {"sweep_time", {&Layer::sweepTime, true}},
    {"slide", {&Layer::slide}},
    {"vibrato", {&Layer::vibrato}},
    {"vibrato_rate", {&Layer::vibratoRate, true}},
    {"width", {&Layer::width, true}},
    {"fm", {&Layer::fm}},
    {"fm_ratio", {&Layer::fmRatio, true}},
    {"cutoff_from", {&Layer::cutoffFrom, true}},
    {"cutoff_time", {&Layer::cutoffTime, true}},
    {"resonance", {&Layer::resonance, true}},
    {"attack", {&Layer::attack, true}},
    {"decay", {&Layer::decay, true}},
    {"sustain", {&Layer::sustain}},
    {"release", {&Layer::release, true}},
    {"tremolo", {&Layer::tremolo}},
    {"tremolo_rate", {&Layer::tremoloRate, true}},
    {"drive", {&Layer::drive}},
    {"gain", {&Layer::gain}},
    {"pan", {&Layer::pan}},
    {"echo", {&Layer::echo}},
};

void Require(bool condition, const std::string& complaint) {
    if (!condition)
        throw std::invalid_argument(complaint);
}

template <class T>
const T& Find(const Table<T>& table, const std::string& name, const std::string& kind) {
    const auto found = table.find(name);
    Require(found != table.end(), "unknown " + kind + " '" + name + "'");
    return found->second;
}

double Number(const std::string& word) {
    double value = 0;
    const char* last = word.data() + word.size();
    const auto [end, error] = std::from_chars(word.data(), last, value);
    // The whole word must be used up, so "3x" and an empty word fail. `from_chars` also accepts
    // "inf" and "nan", hence the last test.
    Require(error == std::errc() && end == last && std::isfinite(value), "'" + word + "' is not a number");
    return value;
}

double Positive(const std::string& word) {
    const double value = Number(word);
    Require(value > 0, "'" + word + "' must be above 0");
    return value;
}

/// "A4", "F#3" or "Bb5" in Hz.
double Frequency(const std::string& name) {
    Require(name.size() >= 2, "'" + name + "' is not a note");
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const double octave = Number(name.substr(accidental == 0 ? 1 : 2));
    // Semitones from A4, which is 440 Hz; A lies 9 above C. Bb5 gives 11 - 1 - 9 + 12 = 13, about
    // 932 Hz.
    const double aboveA4 = Find(noteLetters, name.substr(0, 1), "note") + accidental - 9 + 12 * (octave - 4);
    return 440 * std::exp2(aboveA4 / 12);
}

// The first word names the wave, so there must be at least one word. When a key is repeated, the
// last value wins.
Layer ReadLayer(Words words) {
    Layer layer{.wave = Find(waves, words[0], "wave")};
    for (const std::string& word : words.subspan(1)) {
        const size_t equals = word.find('=');
        Require(equals != std::string::npos, "expected key=value, found '" + word + "'");
        const std::string key = word.substr(0, equals);
        const std::string value = word.substr(equals + 1);
        // A filter's name is itself a key: `lowpass=800` picks the filter and sets its cutoff.
        if (filters.contains(key)) {
            layer.filter = filters.at(key);
            layer.cutoff = Positive(value);
        } else {
            const Setting& setting = Find(settings, key, "setting");
            layer.*setting.field = setting.mustBePositive ? Positive(value) : Number(value);
        }
    }
    return layer;
}

/// Turns statements into notes, keeping the voices and patterns named so far.
class Reader {
public:
    void Read(const std::string& verb, Words words) {
        const auto needs = [&](size_t count) {
            Require(words.size() >= count, "too few words after '" + verb + "'");
        };
        if (verb == "length") {
            needs(1);
            recipe.length = Positive(words[0]);
        } else if (verb == "loop") {
            needs(2);
            // `loop 2 120` makes a step 60 / 120 / 4 = 0.125 seconds and the length 2 * 16 * 0.125
            // = 4 seconds.
            stepTime = 60 / Positive(words[1]) / stepsPerBeat;
            recipe.length = Positive(words[0]) * stepsPerBar * stepTime;
            recipe.loops = true;
        } else if (verb == "loudness") {
            needs(1);
            recipe.loudness = Number(words[0]);
        } else if (verb == "echo") {
            needs(2);
            recipe.echoTime = Positive(words[0]);
            recipe.echoFeedback = Number(words[1]);
            // The size is what counts, so -0.5 passes. At 1 or more the repeats would not die
            // away.
            Require(std::abs(recipe.echoFeedback) < 1, "an echo's feedback must be below 1");
        } else if (verb == "voice") {
            needs(2);
            // Lines with the same voice name add up, one layer each.
            voices[words[0]].push_back(ReadLayer(words.subspan(1)));
        } else if (verb == "play") {
            needs(3);
            Play(Find(voices, words[0], "voice"), Number(words[1]), Positive(words[2]),
                 words.size() > 3 ? words[3] : "x");
        } else if (verb == "pattern") {
            needs(2);
            // One line is one bar; further lines of that name make the pattern longer.
            AddBar(patterns[words[0]], words.subspan(1));
        } else if (verb == "track") {
            needs(3);
            Track(Find(voices, words[0], "voice"), Positive(words[1]), words.subspan(2));
        } else {
            Require(false, "unknown statement '" + verb + "'");
        }
    }

    Recipe Finish() const {
        Require(!recipe.notes.empty(), "nothing is played");
        return recipe;
    }

private:
    using Voice = std::vector<Layer>;
    using Steps = std::vector<std::string>;

    static void AddBar(Steps& pattern, Words steps) {
        Require(steps.size() == stepsPerBar, "a bar has 16 steps, not " + std::to_string(steps.size()));
        pattern.insert(pattern.end(), steps.begin(), steps.end());
    }

    void Play(const Voice& voice, double start, double duration, const std::string& chord) {
        // The length is 0 until `length` or `loop` sets it, so a note before that fails here.
        Require(start >= 0 && start < recipe.length, "a note starts outside the sound's length");
        std::istringstream names(chord);
        // Adds one note for each pairing of chord tone and layer: `A3+C4+E4` on a voice of two
        // layers makes 6.
        for (std::string name; std::getline(names, name, '+');) {
            Note note{.layer = {},
                      .start = start,
                      .duration = duration,
                      .velocity = name == "o" ? ghostVelocity : 1};
            // `x` and `o` are hits without a pitch of their own and keep the default frequency;
            // `o` is the quieter one.
            if (name != "x" && name != "o")
                note.frequency = Frequency(name);
            for (const Layer& layer : voice) {
                // A copy, so layers added to the voice later do not change notes already played.
                note.layer = layer;
                recipe.notes.push_back(note);
            }
        }
    }

    void Track(const Voice& voice, double firstBar, Words names) {
        // Without a `loop`, `stepTime` would still be 0.
        Require(recipe.loops, "'track' needs a 'loop' before it");
        Steps steps;
        for (const std::string& name : names) {
            const size_t star = name.find('*');
            const Steps& pattern = Find(patterns, name.substr(0, star), "pattern");
            // `a*2` appends pattern `a` twice. Counting down to 0 rounds a fraction up, so `a*2.5`
            // gives three.
            for (double times = star == std::string::npos ? 1 : Positive(name.substr(star + 1)); times > 0;
                 --times)
                steps.insert(steps.end(), pattern.begin(), pattern.end());
        }
        for (size_t step = 0; step < steps.size(); ++step) {
            // A `-` has been counted by the note it prolongs, or is silent when there is none.
            if (steps[step] == "." || steps[step] == "-")
                continue;
            // `C4 - - .` holds for 3 steps. The patterns are already joined, so a note can be held
            // across a bar line.
            size_t held = 1;
            while (step + held < steps.size() && steps[step + held] == "-")
                ++held;
            // Bars count from 1. With steps of 0.125 seconds, step 4 of a track from bar 3 starts
            // at (2 * 16 + 4) * 0.125 = 4.5 seconds.
            Play(voice, ((firstBar - 1) * stepsPerBar + step) * stepTime, held * stepTime, steps[step]);
        }
    }

    Recipe recipe;
    double stepTime = 0;
    Table<Voice> voices;
    Table<Steps> patterns;
};

} // namespace

Recipe ReadRecipe(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error(path.string() + ": cannot be read");

    Reader reader;
    // Blank lines and comments count too. It lives outside the `try` so that the handler can read
    // it.
    int lineNumber = 0;
    try {
        for (std::string line; std::getline(file, line);) {
            ++lineNumber;
            std::istringstream stream(line);
            const std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
            // A comment takes a whole line; a # further on is part of its word, as in F#3. The
            // reader copies what it keeps, since `words` ends with this line.
            if (!words.empty() && !words[0].starts_with('#'))
                reader.Read(words[0], Words(words).subspan(1));
        }
        // A complaint from here carries the number of the last line.
        return reader.Finish();
    } catch (const std::invalid_argument& error) {
        throw std::runtime_error(path.string() + ":" + std::to_string(lineNumber) + ": " + error.what());
    }
}

} // namespace synth
