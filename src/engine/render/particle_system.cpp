/*
 * Emits particles in bursts and at a steady rate, moves them and draws them. `Play` enables the
 * component and fires the bursts that are due; from then on `LateUpdate` ages the living, emits
 * new ones, drops the dead and disables the component when nothing is left to come. A particle
 * lives in the world or in the node's space, as its emitter's `followsNode` says, and `Emit` and
 * `DrawPass` must agree on which.
 */
#include "engine/render/particle_system.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/painter.h"
#include "engine/scene/node.h"

#include <algorithm>

namespace engine {
namespace {

float Roll(FloatRange range) {
    return CosmeticRandom().Float(range.min, range.max);
}

Vec2 RollPointInDisc(float radius) {
    // The square root spreads the points evenly over the area: a roll of 0.25 lands at half the
    // radius, which encloses a quarter of the disc.
    const float distance = radius * std::sqrt(Roll({0, 1}));
    return DirectionOf(Roll({0, 360})) * distance;
}

Color ColorAt(const EmitterDef& def, float progress) {
    const Color color = Lerp(def.color, def.endColor, progress);
    // With `fadeFrom` at 0.6, a progress of 0.8 leaves 0.2 / 0.4, half the alpha. With `fadeFrom`
    // at 1 the division is not reached, as the progress of a living particle does not pass 1.
    const float fade = progress > def.fadeFrom ? (1 - progress) / (1 - def.fadeFrom) : 1;
    return color.WithAlpha(color.a * fade);
}

} // namespace

ParticleSystem::ParticleSystem(ParticleSystemDef def, Sorting sorting)
    : Drawable(sorting), duration(def.duration), unscaledTime(def.unscaledTime) {
    for (const EmitterDef& emitter : def.emitters)
        emitters.push_back({.def = emitter, .hasRate = emitter.rate > 0});
    // Only enabled components are stepped and drawn, so an idle system stays disabled.
    SetEnabled(false);
}

void ParticleSystem::Play() {
    isStarted = true;
    playTime = 0;
    // A system that is played again elsewhere must not lay a trail from its old place.
    lastPosition.reset();
    for (Emitter& emitter : emitters)
        emitter.burstIsDue = emitter.def.burst > 0;
    SetEnabled(true);
    if (IsActive())
        EmitDueBursts();
}

void ParticleSystem::Stop() {
    isStarted = false;
}

void ParticleSystem::Clear() {
    Stop();
    SetEnabled(false);
}

bool ParticleSystem::IsPlaying() const {
    return IsEmitting() || (isStarted && ParticleCount() > 0);
}

int ParticleSystem::ParticleCount() const {
    std::size_t count = 0;
    for (const Emitter& emitter : emitters)
        count += emitter.particles.size();
    return static_cast<int>(count);
}

void ParticleSystem::SetEmissionRate(float perSecond) {
    for (Emitter& emitter : emitters)
        if (emitter.hasRate)
            emitter.def.rate = std::max(perSecond, 0.f);
}

void ParticleSystem::LateUpdate() {
    const float seconds = unscaledTime ? Time::step : Time::Delta();
    playTime += seconds;
    for (Emitter& emitter : emitters) {
        // The living move before new ones are added, since `Emit` already advances a newborn by
        // its own age.
        for (Particle& particle : emitter.particles)
            particle.Advance(seconds, emitter.def.drag);
        if (isStarted && playTime > emitter.def.delay && playTime <= duration)
            EmitAlongPath(emitter, seconds);
        std::erase_if(emitter.particles,
                      [](const Particle& particle) { return particle.age >= particle.lifeTime; });
    }
    if (isStarted)
        EmitDueBursts();
    // Updated only after the emission, which needs the place of the frame before.
    lastPosition = GetNode().Position();

    if (!IsEmitting() && ParticleCount() == 0)
        Clear();
}

void ParticleSystem::OnDisable() {
    for (Emitter& emitter : emitters)
        emitter.particles.clear();
    lastPosition.reset();
}

bool ParticleSystem::IsEmitting() const {
    const auto hasMore = [this](const Emitter& emitter) {
        // A delayed burst counts as emission, which keeps the system enabled until it fires.
        return emitter.burstIsDue || (emitter.hasRate && playTime < duration);
    };
    return isStarted && std::ranges::any_of(emitters, hasMore);
}

void ParticleSystem::EmitDueBursts() {
    for (Emitter& emitter : emitters) {
        if (!emitter.burstIsDue || playTime < emitter.def.delay)
            continue;
        emitter.burstIsDue = false;
        for (int count = 0; count < emitter.def.burst; ++count)
            Emit(emitter, GetNode().Position(), 0);
    }
}

// Each particle is born where the node was at its own moment within the frame, or a fast rocket's trail
// would come in clumps.
void ParticleSystem::EmitAlongPath(Emitter& emitter, float seconds) {
    const Vec2 position = GetNode().Position();
    emitter.credit += emitter.def.rate * seconds;
    // At a rate of 50, a credit of 0.5 grows to 3 in 0.05 seconds. The ages are then 0.04, 0.02
    // and 0, and the births lie 0.8, 0.4 and 0 of the way back to the last position. A rate or a
    // step of 0 adds no credit, so neither division is reached with it.
    while (emitter.credit >= 1) {
        emitter.credit -= 1;
        const float age = emitter.credit / emitter.def.rate;
        Emit(emitter, Lerp(position, lastPosition.value_or(position), age / seconds), age);
    }
}

void ParticleSystem::Emit(Emitter& emitter, Vec2 origin, float age) {
    const EmitterDef& def = emitter.def;
    Transform space;
    if (!def.followsNode) {
        space = GetNode().LocalToWorld();
        space.origin = origin;
    }
    // The root of the area factor gives one scale for an uneven node: axes of length 2 and 8 at
    // right angles give 4. A particle that follows its node stays unscaled here, because drawing
    // applies the node's transform.
    const float scale = std::sqrt(std::abs(Cross(space.xAxis, space.yAxis)));
    if (scale == 0)
        return;

    Particle particle{.position = space.Apply(RollPointInDisc(def.radius)),
                      .velocity = space.ApplyToVector(DirectionOf(Roll(def.direction))),
                      .gravity = def.gravity * scale,
                      .size = Roll(def.size) * scale,
                      .rotation = AngleOf(space.ApplyToVector(DirectionOf(Roll(def.rotation)))),
                      .spin = Roll(def.spin),
                      .lifeTime = Roll(def.lifeTime),
                      .tint = def.tinted ? startColor : colors::white};
    particle.velocity *= Roll(def.speed);
    particle.Advance(age, def.drag);
    emitter.particles.push_back(particle);
}

void ParticleSystem::Particle::Advance(float seconds, float drag) {
    age += seconds;
    velocity.y -= gravity * seconds;
    // Dividing keeps a large step from turning the velocity round: a drag of 2 over 0.5 seconds
    // halves it.
    velocity /= 1 + drag * seconds;
    position += velocity * seconds;
    rotation += spin * seconds;
}

void ParticleSystem::Draw(Painter& painter) const {
    // A copy, because `GetTransform` returns a reference and the drawing sets a transform for each
    // particle.
    const Transform nodeToPixels = painter.GetTransform();
    DrawPass(painter, nodeToPixels * GetNode().LocalToWorld().Inverse(), 0);
    painter.SetTransform(nodeToPixels);
}

void ParticleSystem::DrawPass(Painter& painter, const Transform& worldToPixels, int) const {
    const Transform nodeToPixels = worldToPixels * GetNode().LocalToWorld();
    for (const Emitter& emitter : emitters)
        DrawEmitter(painter, emitter, emitter.def.followsNode ? nodeToPixels : worldToPixels);
}

void ParticleSystem::DrawEmitter(Painter& painter, const Emitter& emitter, const Transform& toPixels) const {
    const EmitterDef& def = emitter.def;
    const Vec2 shape{1, def.picture ? def.picture.Size().y / def.picture.Size().x : 1};
    for (const Particle& particle : emitter.particles) {
        const float progress = particle.lifeTime > 0 ? particle.age / particle.lifeTime : 1;
        const float width = particle.size * Lerp(1.f, def.endScale, Eased(def.scaleEase, progress));
        const Rect box = Rect::Around({0, 0}, shape * width);
        const Color color = ColorAt(def, progress) * particle.tint;
        const float rotation = def.facesVelocity ? AngleOf(particle.velocity) : particle.rotation;
        painter.SetTransform(toPixels * Transform::Of(particle.position, rotation));
        if (def.picture)
            painter.DrawPicture(def.picture, box, color);
        else
            painter.DrawRoundedBox(box, width / 2, color);
    }
}

} // namespace engine
