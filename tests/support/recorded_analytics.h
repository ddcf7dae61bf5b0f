#pragma once

#include "contracts/analytics.h"

namespace test {

/// Keeps every event that it is sent.
struct RecordedAnalytics : game::IAnalytic {
    void SendEvent(const std::string& eventName, const game::AnalyticParams& param) override {
        events.emplace_back(eventName, param);
    }

    /// The whole number that each event of that name had at that place among its parameters.
    std::vector<int> Numbers(const std::string& eventName, std::size_t place) const {
        std::vector<int> numbers;
        for (const auto& [name, params] : events)
            if (name == eventName)
                numbers.push_back(std::get<int>(params.at(place).value));
        return numbers;
    }

    std::vector<std::pair<std::string, game::AnalyticParams>> events;
};

} // namespace test
