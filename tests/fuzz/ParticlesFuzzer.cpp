// Any bytes as a particle file: the shower can be made, drawn and run, and is gone within the longest time
// that a description may ask for.

#include "Fuzz.h"
#include "platform/stage/ParticleBurst.h"
#include "support/Stage.h"

QUENDROW_FUZZ_ENTRY {
    using namespace quendrow;
    // Emitting and each particle's life are each held to ten seconds.
    constexpr double kLongestShowerSeconds = 20;
    static Stage stage;
    static TextureCache textures(assetFolder());
    const LogCapture quiet;
    Random random(static_cast<std::uint32_t>(size));

    stage.scene->add<ParticleBurst>({}, PropertyList::parse({data, size}), textures, random, Point(2, 2));
    double elapsed = 0;
    for (int frame = 0; elapsed <= kLongestShowerSeconds; ++frame) {
        const double step = frame < 2 ? 0.3 : 1;
        stage.frames(1, step);
        elapsed += step;
        if (frame % 4 == 0 && !stage.scene->children().empty())
            stage.screenshot();
    }
    stage.frames();
    promise(stage.scene->children().empty(), "the shower ends in time");
    return 0;
}
