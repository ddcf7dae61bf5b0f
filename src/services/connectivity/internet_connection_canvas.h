#pragma once

#include "services/connectivity/internet_connetction.h"

namespace engine {
class CanvasGroup;
}

namespace game {

/// Covers the screen and stops game time while there is no connection.
class InternetConnectionCanvas : public engine::Component {
public:
    /// In seconds of real time.
    struct Settings {
        float checkDelay = 0;
        float failRetryCheckDelay = 0;
        int retryTimes = 0;
    };

    InternetConnectionCanvas(engine::CanvasGroup& cg, Settings settings) : cg(cg), settings(settings) {}

    /// Checks once. The action runs the first time that a check finds a connection.
    void Init(const InternetConnetction& internetConnection, Action firstConnectionAction = {});
    /// Checks from now on.
    void StartCheck();

    bool HaveConnection() const { return haveConnection; }
    void SetHaveConnection(bool value);

    void LateUpdate() override;

private:
    void Cover(bool cover);
    Task<> Check(bool loop);
    Task<> RetryUntilConnected();

    engine::CanvasGroup& cg;
    Settings settings;
    const InternetConnetction* internetChecker = nullptr;
    Action onInternetStart;
    bool haveConnection = false;
    bool isCovering = false;
    bool firstLoad = true;
    float lastTimeScale = 1;
    int tryCount = 0;
};

} // namespace game
