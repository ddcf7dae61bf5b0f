#include "shell/save/date_text.h"

#include <fmt/core.h>

namespace game {

namespace {

namespace chrono = std::chrono;

struct Fields {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int ticks = 0;
};

Fields Split(engine::DateTime time) {
    const auto midnight = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss clock(time - midnight);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(clock.hours().count()),
            .minute = static_cast<int>(clock.minutes().count()),
            .second = static_cast<int>(clock.seconds().count()),
            .ticks = static_cast<int>(clock.subseconds().count())};
}

std::optional<engine::DateTime> Join(const Fields& f) {
    const chrono::year_month_day date = chrono::year{f.year} / f.month / f.day;
    if (f.year < 1 || !date.ok() || f.hour > 23 || f.minute > 59 || f.second > 59)
        return std::nullopt;
    return chrono::sys_days{date} + chrono::hours{f.hour} + chrono::minutes{f.minute} +
           chrono::seconds{f.second} + engine::Ticks{f.ticks};
}

/// The field of which this letter of a layout stands for one digit, or null for a literal character.
int* FieldFor(char letter, Fields& fields) {
    switch (letter) {
    case 'y': return &fields.year;
    case 'M': return &fields.month;
    case 'd': return &fields.day;
    case 'H': return &fields.hour;
    case 'm': return &fields.minute;
    case 's': return &fields.second;
    case 'f': return &fields.ticks;
    default: return nullptr;
    }
}

std::optional<engine::DateTime> Parse(std::string_view text, std::string_view layout) {
    if (text.size() != layout.size())
        return std::nullopt;
    Fields fields;
    for (std::size_t i = 0; i < text.size(); ++i) {
        int* field = FieldFor(layout[i], fields);
        if (field ? text[i] < '0' || text[i] > '9' : text[i] != layout[i])
            return std::nullopt;
        if (field)
            *field = *field * 10 + (text[i] - '0');
    }
    return Join(fields);
}

} // namespace

std::string GeneralDateText(engine::DateTime time) {
    const Fields f = Split(time);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", f.month, f.day, f.year, f.hour, f.minute,
                       f.second);
}

std::optional<engine::DateTime> ParseGeneralDate(std::string_view text) {
    return Parse(text, "MM/dd/yyyy HH:mm:ss");
}

std::string IsoDateText(engine::DateTime time) {
    const Fields f = Split(time);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", f.year, f.month, f.day, f.hour, f.minute,
                       f.second);
}

std::string RoundTripDateText(engine::DateTime time) {
    return fmt::format("{}.{:07}Z", IsoDateText(time), Split(time).ticks);
}

std::optional<engine::DateTime> ParseRoundTripDate(std::string_view text) {
    return Parse(text, "yyyy-MM-ddTHH:mm:ss.fffffffZ");
}

} // namespace game
