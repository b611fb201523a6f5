/*
 * Reads a particle description from XML into a struct, starting from the struct's own defaults.
 * Complaints go into one Fields, which is asked for a fault only after the keys are read. The
 * caller therefore gets either a whole file or a fault.
 */
#include "engine/layout/ParticleFile.h"

#include "engine/layout/Fields.h"

#include <algorithm>

namespace vortland {
namespace {

// A longer warming is cut to this without a complaint: 90 becomes 60.
constexpr float kLongestWarming = 60;

template <class T>
std::vector<T> orElse(std::vector<T> values, const std::vector<T>& fallback) {
    // An absent key thus leaves the default list, and no curve ends up empty.
    return values.empty() ? fallback : values;
}

} // namespace

Result<ParticleFile> ParticleFile::parse(std::string_view xml) {
    const Result<Property> source = Property::parse(xml);
    if (!source) return source.fault();
    Fields fields(*source);
    const auto amount = [&](std::string_view key, float fallback = 0) {
        const float value = fields.number(key, fallback);
        // The bad value is still returned, and the fault at the end discards it with the file.
        if (value < 0) fields.complain(key, "must not be negative");
        return value;
    };

    ParticleFile file;
    file.pictures = fields.texts("picture");
    file.burst = static_cast<int>(amount("burst"));
    file.rate = amount("rate");
    file.duration = amount("duration", file.duration);
    file.warm = std::min(amount("warm"), kLongestWarming);
    file.area = fields.pair("area");
    file.life = fields.pair("life", file.life);
    file.angle = fields.pair("angle", file.angle);
    file.speed = fields.pair("speed");
    file.gravity = fields.pair("gravity");
    file.drag = amount("drag");
    const Point sway = fields.pair("sway");
    file.sway = sway.x;
    file.swayRate = sway.y;
    file.size = fields.pair("size", file.size);
    file.grow = orElse(fields.numbers("grow"), file.grow);
    file.fade = orElse(fields.numbers("fade"), file.fade);
    file.turn = fields.pair("turn");
    file.spin = fields.pair("spin");
    file.colours = orElse(fields.colours("colours"), file.colours);

    if (file.pictures.empty()) fields.complain("picture", "is missing");
    // The smaller value is tested because nothing orders the pair: 2 and 0 fail as 0 and 2 do.
    if (std::min(file.life.x, file.life.y) <= 0) fields.complain("life", "must be above 0");
    if (const auto fault = fields.fault()) return *fault;
    return file;
}

} // namespace vortland
