/*
 * Fills the table of scenes that runApp hands to AppLifecycle. The intro has a field of its own,
 * and the other scenes are entered under their SceneId, which needs an entry here to be found.
 */
#include "entry/Scenes.h"

#include "scenes/coloring/ColoringBook.h"
#include "scenes/drawing/DrawingBook.h"
#include "scenes/gallery/GalleryS.h"
#include "scenes/shell/IntroS.h"
#include "scenes/shell/ListS.h"
#include "scenes/shell/MenuS.h"

namespace quendrow {

SceneTable allScenes() {
    return {.intro = IntroS::scene,
            .byId = {
                {SceneId::Menu, MenuS::scene},
                {SceneId::List, ListS::scene},
                {SceneId::Drawing, DrawingBook::scene},
                {SceneId::Coloring, ColoringBook::scene},
                {SceneId::Gallery, GalleryS::scene},
            }};
}

} // namespace quendrow
