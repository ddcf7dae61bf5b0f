#pragma once

namespace playtest {

class Session;

/// Presses, drags, types, resizes and takes the focus away at random, the same way for the same seed. It ends
/// with nothing held and the window as it found it.
void RunMonkey(Session& session, float seconds);

} // namespace playtest
