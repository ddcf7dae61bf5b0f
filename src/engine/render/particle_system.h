#pragma once

#include "engine/core/color.h"
#include "engine/core/easing.h"
#include "engine/render/drawable.h"
#include "engine/render/picture.h"

#include <optional>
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
/// node it is drawn with the interface, in canvas units. Deactivating its node removes the living particles.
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
    void DrawPass(Painter& painter, const Transform& worldToPixels, int pass) const override;
    void LateUpdate() override;

    Color startColor;

private:
    /// In the world, or in the node's space when its emitter follows the node.
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float gravity;
        float size;
        float rotation;
        float spin;
        float lifeTime;
        float age = 0;
        Color tint;

        void Advance(float seconds, float drag);
    };

    struct Emitter {
        EmitterDef def;
        std::vector<Particle> particles;
        bool hasRate = false;
        bool burstIsDue = false;
        /// The part of a particle that the rate has earned so far.
        float credit = 0;
    };

    void OnDisable() override;

    bool IsEmitting() const;
    void EmitDueBursts();
    void EmitAlongPath(Emitter& emitter, float seconds);
    void Emit(Emitter& emitter, Vec2 origin, float age);
    void DrawEmitter(Painter& painter, const Emitter& emitter, const Transform& toPixels) const;

    std::vector<Emitter> emitters;
    float duration;
    bool unscaledTime;
    bool isStarted = false;
    float playTime = 0;
    /// Where the node was a frame ago.
    std::optional<Vec2> lastPosition;
};

} // namespace engine
