#pragma once

#include "platform/gfx/TextureCache.h"
#include "platform/stage/Node.h"
#include "platform/system/PropertyList.h"
#include "platform/system/Random.h"

namespace quendrow {

/// A shower of particles described by a property list. It removes itself when the last one has faded, and
/// at once when the description is unusable.
///
/// Keys: `texture`, `count`, `duration` (seconds of emitting), `gravityX`, `gravityY`, `colors` ("#rrggbb"),
/// and, each with an optional "...Spread" either way, `life`, `angle` (degrees anticlockwise from the
/// right), `speed`, `startSize`, `endSize`, `spin`, `offsetX` and `offsetY`.
class ParticleBurst : public Node {
public:
    ParticleBurst(const PropertyList& description, TextureCache& textures, Random& random, Point at);

protected:
    void draw(Renderer& renderer, const Surface& surface, const Transform& toSurface) const override;

private:
    struct Particle {
        float birth;
        float life;
        Point start;
        Point velocity;
        float startSize;
        float endSize;
        float spin;
        Rgb color;
    };

    SharedTexture texture_;
    Point gravity_;
    std::vector<Particle> particles_;
    float age_ = 0;
};

} // namespace quendrow
