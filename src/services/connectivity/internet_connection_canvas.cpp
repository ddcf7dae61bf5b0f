#include "services/connectivity/internet_connection_canvas.h"

#include "contracts/canvas_group_helper.h"

namespace game {

void InternetConnectionCanvas::Init(const InternetConnetction& internetConnection,
                                    Action firstConnectionAction) {
    CanvasGroupHelper::OpenCG(cg, false);
    internetChecker = &internetConnection;
    onInternetStart = std::move(firstConnectionAction);
    engine::StartRoutine(*this, Check(false));
}

void InternetConnectionCanvas::StartCheck() {
    engine::StartRoutine(*this, Check(true));
}

void InternetConnectionCanvas::SetHaveConnection(bool value) {
    if (!firstLoad && value == haveConnection) {
        Log::Info("theSame");
        return;
    }
    haveConnection = value;
    Cover(!value);
    if (value && std::exchange(firstLoad, false) && onInternetStart)
        onInternetStart();
}

// Only a change touches the time scale: the first check must not end a pause that the player began before it.
void InternetConnectionCanvas::Cover(bool cover) {
    if (std::exchange(isCovering, cover) == cover)
        return;
    CanvasGroupHelper::OpenCG(cg, cover);
    if (cover)
        lastTimeScale = Time::Scale();
    Time::SetScale(cover ? 0 : lastTimeScale);
}

// A pause that was in force can end behind the cover: the revive offer runs out. Time must then stand still
// for now, and run when the connection is back.
void InternetConnectionCanvas::LateUpdate() {
    if (isCovering && Time::Scale() > 0) {
        lastTimeScale = Time::Scale();
        Time::SetScale(0);
    }
}

Task<> InternetConnectionCanvas::Check(bool loop) {
    do {
        tryCount = 0;
        co_await engine::WaitRealSeconds(settings.checkDelay);
        Log::Info("CHECK");
        if (internetChecker->IsHasConnection()) {
            SetHaveConnection(true);
        } else {
            Log::Info("NO CON");
            SetHaveConnection(false);
            co_await RetryUntilConnected();
        }
    } while (loop);
}

Task<> InternetConnectionCanvas::RetryUntilConnected() {
    do {
        Log::Info("NO CON2");
        co_await engine::WaitRealSeconds(settings.failRetryCheckDelay);
        Log::Info("TRY {}", ++tryCount);
        if (internetChecker->IsHasConnection())
            SetHaveConnection(true);
        else if (tryCount > settings.retryTimes)
            SetHaveConnection(false);
    } while (!haveConnection);
}

} // namespace game
