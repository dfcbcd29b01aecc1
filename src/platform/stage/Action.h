#pragma once

#include "platform/system/Geometry.h"

#include <functional>
#include <vector>

namespace quendrow {

class Node;

/// Something that a node does over time. Each call uses up what it needs of `seconds` and says whether the
/// action is finished. A copy taken before the first call runs afresh.
using Action = std::function<bool(Node& node, double& seconds)>;

/// Frame times do not add up exactly; a wait this close to its end is over.
constexpr double kTimeSlack = 1e-6;

/// These go evenly from wherever the node is when they start.
Action moveTo(double duration, Point position);
Action scaleTo(double duration, Point scale);
Action rotateTo(double duration, float degrees);
Action fadeTo(double duration, float opacity);

Action delay(double duration);
Action call(std::function<void()> callback);
Action sequence(std::vector<Action> steps);
Action together(std::vector<Action> parts);
/// The round must take some time.
Action forever(const Action& round);

} // namespace quendrow
