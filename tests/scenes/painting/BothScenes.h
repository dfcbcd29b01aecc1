#pragma once

#include "support/Child.h"
#include "support/Matchers.h"

namespace quendrow {

/// Runs a test in each painting scene, on a new picture with a red brush in hand.
class BothScenes : public testing::TestWithParam<SceneId> {
public:
    static auto scenes() { return testing::Values(SceneId::Coloring, SceneId::Drawing); }
    static std::string nameOf(const testing::TestParamInfo<SceneId>& info) {
        return info.param == SceneId::Coloring ? "Coloring" : "Drawing";
    }

protected:
    BothScenes() {
        child.startPicture(GetParam());
        child.chooseSlot(2);
        child.chooseTool(PaintTool::Brush);
    }

    bool drawing() const { return GetParam() == SceneId::Drawing; }

    Child child;
};

} // namespace quendrow
