#pragma once

#include <string>
#include <variant>
#include <vector>

namespace game {

struct AnalyticParam {
    std::string key;
    std::variant<int, double, std::string> value;

    bool operator==(const AnalyticParam&) const = default;
};

/// In the order in which they are reported. An enumerator goes as its name.
using AnalyticParams = std::vector<AnalyticParam>;

class IAnalytic {
public:
    virtual ~IAnalytic() = default;
    virtual void SendEvent(const std::string& eventName, const AnalyticParams& param) = 0;
};

} // namespace game
