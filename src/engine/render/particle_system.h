#pragma once

#include "engine/core/color.h"
#include "engine/core/easing.h"
#include "engine/render/drawable.h"
#include "engine/render/picture.h"

#include <vector>

namespace engine {

/// Each particle draws its own value from the range.
struct FloatRange {
    float min = 0;
    float max = min;
};

/// One kind of particle. Distances and directions are the node's own, so its scale and rotation apply.
struct EmitterDef {
    Picture picture;
    /// Emitted at once by `Play`, after `delay`.
    int burst = 0;
    /// Emitted each second while playing.
    float rate = 0;
    float delay = 0;
    FloatRange lifeTime{1};
    /// Particles start within this distance of the node.
    float radius = 0;
    FloatRange direction{0, 360};
    FloatRange speed;
    /// Downward acceleration; negative rises.
    float gravity = 0;
    /// The rate at which speed decays, per second.
    float drag = 0;
    /// The width at birth, and the factor that it reaches at death.
    FloatRange size{1};
    float endScale = 1;
    Ease scaleEase = Ease::Linear;
    FloatRange rotation;
    FloatRange spin;
    bool facesVelocity = false;
    Color color;
    Color endColor;
    /// The share of its life after which a particle fades out.
    float fadeFrom = 0.6f;
    /// Multiplied by the system's `startColor`.
    bool tinted = false;
    /// Stays with the node instead of being left behind in the world.
    bool followsNode = false;
};

struct ParticleSystemDef {
    /// Back to front.
    std::vector<EmitterDef> emitters;
    /// How long emitters with a rate go on after `Play`.
    float duration = infinity;
    bool unscaledTime = false;
};

/// A set of emitters that are played together. It costs nothing while it has no particles. On a widget's
/// node it is drawn with the interface, in canvas units.
class ParticleSystem : public Drawable {
public:
    ParticleSystem(ParticleSystemDef def, Sorting sorting = {});

    void Play();
    /// Stops emitting; living particles play out.
    void Stop();
    /// Stops and removes the living particles.
    void Clear();
    bool IsPlaying() const;
    int ParticleCount() const;
    /// Replaces the rate of every emitter that has one.
    void SetEmissionRate(float perSecond);

    void Draw(Painter& painter) const override;

    Color startColor;
};

} // namespace engine
