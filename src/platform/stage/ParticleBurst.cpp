/*
 * Works out every particle up front and afterwards only lets time pass. The constructor reads the
 * property list, fixes the birth, life, path and look of each particle, and starts an action that
 * adds each frame's seconds to `age_`. Drawing computes where each particle is from that age alone
 * and changes nothing, so the paths do not depend on the frame rate. Without a texture no
 * particles are made, which is why the drawing loop can use the texture unchecked.
 */
#include "platform/stage/ParticleBurst.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <charconv>

namespace quendrow {
namespace {

// Bounds that keep a damaged file from running for ever or taking all memory.
constexpr int kMostParticles = 2000;
constexpr float kLongestSeconds = 10;
constexpr double kLargestNumber = 1e5;

// Opacity stays full for the first 60% of a life. At 80% it is 0.2 / 0.4, or half.
constexpr float kFadingShare = 0.4f;

float numberIn(const PropertyList& description, const std::string& key) {
    const double value = description[key.c_str()].number().value_or(0);
    return static_cast<float>(std::clamp(value, -kLargestNumber, kLargestNumber));
}

std::vector<Rgb> colorsIn(const PropertyList& description) {
    std::vector<Rgb> colors;
    for (const PropertyList& item : description["colors"].items()) {
        const std::string text = item.text().value_or("");
        unsigned value = 0;
        // Parsing must stop exactly at the end of the six digits: "#ff8000" gives 255, 128 and 0,
        // while "#ff80zz" is skipped.
        if (text.size() == 7 && std::from_chars(&text[1], &text[7], value, 16).ptr == &text[7])
            colors.push_back({static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                              static_cast<std::uint8_t>(value)});
    }
    // The constructor picks an index below the list's size, so the list must never be empty.
    if (colors.empty())
        colors.push_back(kWhite);
    return colors;
}

} // namespace

ParticleBurst::ParticleBurst(const PropertyList& description, TextureCache& textures, Random& random,
                             Point at)
    : gravity_(numberIn(description, "gravityX"), numberIn(description, "gravityY")) {
    position = at;
    if (const auto name = description["texture"].text())
        texture_ = textures.get(*name);

    // A sway of 0.5 turns a `speed` of 100 with a `speedSpread` of 20 into 110.
    const auto pick = [&](const std::string& key) {
        return numberIn(description, key) + numberIn(description, key + "Spread") * random.sway();
    };
    const int count =
        texture_ ? std::clamp(description["count"].integer().value_or(0), 0, kMostParticles) : 0;
    const float duration = std::clamp(numberIn(description, "duration"), 0.0f, kLongestSeconds);
    const std::vector<Rgb> colors = colorsIn(description);
    float end = 0;
    for (int i = 0; i < count; ++i) {
        const float angle = glm::radians(pick("angle"));
        // Four particles over 2 seconds are born at 0, 0.5, 1 and 1.5.
        particles_.push_back({.birth = duration * i / count,
                              .life = std::clamp(pick("life"), 0.0f, kLongestSeconds),
                              .start = {pick("offsetX"), pick("offsetY")},
                              .velocity = Point(std::cos(angle), std::sin(angle)) * pick("speed"),
                              .startSize = pick("startSize"),
                              .endSize = pick("endSize"),
                              .spin = pick("spin"),
                              .color = colors[random.below(static_cast<int>(colors.size()))]});
        // Lives can differ, so the last one born need not be the last to fade.
        end = std::max(end, particles_.back().birth + particles_.back().life);
    }

    // With no particles `end` is 0, and the first run removes the node.
    run([this, end](Node&, double& seconds) {
        age_ += static_cast<float>(seconds);
        if (age_ >= end)
            remove();
        return isRemoved();
    });
}

void ParticleBurst::draw(Renderer& renderer, const Surface& surface, const Transform& toSurface) const {
    for (const Particle& particle : particles_) {
        const float time = age_ - particle.birth;
        // This also keeps a life of 0 away from the division below.
        if (time < 0 || time >= particle.life)
            continue;
        const float done = time / particle.life;
        const Point place = particle.start + particle.velocity * time + gravity_ * (time * time / 2);
        const auto [width, height] = texture_->size();
        // Sizes are widths: 32 with a texture 64 wide scales both axes by 0.5.
        const Point scaledBy(std::lerp(particle.startSize, particle.endSize, done) / width);
        renderer.draw(surface, {.texture = *texture_,
                                .source = {0, 0, width, height},
                                .transform = toSurface * placeAt(place, {width / 2, height / 2}, scaledBy,
                                                                 particle.spin * time),
                                .tint = particle.color,
                                .opacity = std::min((1 - done) / kFadingShare, 1.0f)});
    }
}

} // namespace quendrow
