/*
 * Reads emitters by going through the keys that are present, not through the fields that could be.
 * Three tables map a key to a member pointer of its type, and the value is written through that
 * pointer. Fields without a key keep the defaults of `EmitterDef`, and an unknown key is refused.
 */
#include "scenes/shell/particle_data.h"

#include <map>

namespace game {

namespace {

using engine::Data;
using engine::EmitterDef;

// A new float setting needs only an entry here; the two tables below work the same way for ranges
// and flags.
const std::map<std::string, float EmitterDef::*> numbers{
    {"rate", &EmitterDef::rate},         {"delay", &EmitterDef::delay}, {"radius", &EmitterDef::radius},
    {"gravity", &EmitterDef::gravity},   {"drag", &EmitterDef::drag},   {"endScale", &EmitterDef::endScale},
    {"fadeFrom", &EmitterDef::fadeFrom},
};

const std::map<std::string, engine::FloatRange EmitterDef::*> ranges{
    {"lifeTime", &EmitterDef::lifeTime}, {"direction", &EmitterDef::direction}, {"speed", &EmitterDef::speed},
    {"size", &EmitterDef::size},         {"rotation", &EmitterDef::rotation},   {"spin", &EmitterDef::spin},
};

const std::map<std::string, bool EmitterDef::*> flags{
    {"facesVelocity", &EmitterDef::facesVelocity},
    {"tinted", &EmitterDef::tinted},
    {"followsNode", &EmitterDef::followsNode},
};

engine::FloatRange ReadRange(const Data& data) {
    const engine::Vec2 ends = data.Range();
    return {ends.x, ends.y};
}

EmitterDef ReadEmitter(const Data& data) {
    EmitterDef emitter;
    emitter.picture = data["picture"].Text();
    for (const std::string& key : data.Keys()) {
        const Data value = data[key];
        // "picture" and "endColor" fall through to the last branch, which lets them pass because
        // they are read outside the loop. A misspelt key fails there instead of being ignored.
        if (numbers.contains(key))
            emitter.*numbers.at(key) = value.Float();
        else if (ranges.contains(key))
            emitter.*ranges.at(key) = ReadRange(value);
        else if (flags.contains(key))
            emitter.*flags.at(key) = value.Bool();
        else if (key == "burst")
            emitter.burst = value.Int();
        else if (key == "scaleEase")
            emitter.scaleEase = value.Enum<engine::Ease>();
        else if (key == "color")
            emitter.color = value.Colour();
        else
            value.Require(key == "picture" || key == "endColor", "an emitter has no such setting");
    }
    // This waits until the loop is over, when "color" has been read wherever it stands among the
    // keys.
    emitter.endColor = data.Has("endColor") ? data["endColor"].Colour() : emitter.color;
    return emitter;
}

} // namespace

engine::ParticleSystemDef ReadParticleSystem(const Data& emitters) {
    return {.emitters = emitters.List(ReadEmitter)};
}

} // namespace game
