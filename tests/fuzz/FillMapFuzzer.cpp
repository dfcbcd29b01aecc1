// Any bytes as a drawing's fill map, on a page of a size taken from the first two bytes: every pixel comes
// out open or closed, and the map survives being saved and read again.

#include "Fuzz.h"
#include "paint/engine/Regions.h"
#include "scenes/drawing/FillMapFile.h"

QUENDROW_FUZZ_ENTRY {
    using namespace quendrow;
    if (size < 2)
        return 0;
    const int width = 1 + data[0] % 64;
    const int height = 1 + data[1] % 64;
    const PixelMap map = decodeFillMap({data + 2, size - 2}, width, height);
    promise(map.width() == width && map.height() == height, "the map has the page's size");
    for (const int cell : map.cells())
        promise(cell == kOpenPixel || cell == 2, "a pixel is open or closed");
    promise(decodeFillMap(encodeFillMap(map), width, height) == map, "the map survives a save");
    return 0;
}
