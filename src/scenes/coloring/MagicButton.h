#pragma once

#include "scenes/painting/ButtonBar.h"

namespace quendrow {

/// The switch for magic mode at the end of the button bar. While magic is off it hops, to be noticed.
class MagicButton {
public:
    MagicButton(const CommonS& scene, ButtonBar& bar, std::function<void()> onTap);

    void show(bool magicOn);

private:
    Action magicHop() const;

    const CommonS& scene_;
    Button& button_;
    Point magicButtonPos_;
    float buttonScale_;
};

} // namespace quendrow
