/*
 * Builds actions as closures that carry their own progress. The `seconds` passed by reference is a
 * budget: an action takes what it needs and leaves the rest, which lets `sequence` and `forever`
 * start the next step within the same frame without losing time. Since the state lies in the
 * closure, copying an action also copies how far it has come.
 */
#include "platform/stage/Action.h"

#include "platform/stage/Node.h"

#include <algorithm>
#include <optional>

namespace quendrow {
namespace {

/// Counts through a duration.
struct Progress {
    double duration;
    double elapsed = 0;

    /// Takes its share of `seconds` and gives the part done, exactly 1 at the end.
    float advance(double& seconds) {
        // With a duration of 0.5, 0.4 elapsed and 0.25 given, this uses 0.1 and leaves 0.15 for
        // whatever follows.
        const double used = std::min(seconds, duration - elapsed);
        seconds -= used;
        elapsed += used;
        // A duration of 0 is caught by the first test, so it gives 1 and never reaches the
        // division.
        return elapsed + kTimeSlack >= duration ? 1 : static_cast<float>(elapsed / duration);
    }
};

template <class Value>
Action tween(double duration, Value Node::*property, Value target) {
    return [=, progress = Progress{duration}, start = std::optional<Value>()](Node& node,
                                                                              double& seconds) mutable {
        if (!start)
            start = node.*property;
        const float done = progress.advance(seconds);
        // The target is assigned as it is at the end, so that no rounding error remains in the
        // property.
        node.*property = done == 1 ? target : *start + (target - *start) * done;
        return done == 1;
    };
}

} // namespace

Action moveTo(double duration, Point position) {
    return tween(duration, &Node::position, position);
}

Action scaleTo(double duration, Point scale) {
    return tween(duration, &Node::scale, scale);
}

Action rotateTo(double duration, float degrees) {
    return tween(duration, &Node::rotation, degrees);
}

Action fadeTo(double duration, float opacity) {
    return tween(duration, &Node::opacity, opacity);
}

Action delay(double duration) {
    return [progress = Progress{duration}](Node&, double& seconds) mutable {
        return progress.advance(seconds) == 1;
    };
}

Action call(std::function<void()> callback) {
    return [callback = std::move(callback)](Node&, double&) {
        callback();
        return true;
    };
}

Action sequence(std::vector<Action> steps) {
    return [steps = std::move(steps), next = std::size_t{0}](Node& node, double& seconds) mutable {
        // A step may remove the node, and then the steps after it must not run.
        while (next < steps.size() && !node.isRemoved() && steps[next](node, seconds))
            ++next;
        return next == steps.size();
    };
}

Action together(std::vector<Action> parts) {
    return [parts = std::move(parts)](Node& node, double& seconds) mutable {
        // Every part gets the full time, and what is left is the least that any of them leaves.
        // Given 0.1, parts that need 0.02 and 0.06 leave 0.08 and 0.04, so `seconds` becomes 0.04.
        const double given = seconds;
        for (auto part = parts.begin(); part != parts.end();) {
            double left = given;
            part = (*part)(node, left) ? parts.erase(part) : part + 1;
            seconds = std::min(seconds, left);
        }
        return parts.empty();
    };
}

Action forever(const Action& round) {
    return [round, current = round](Node& node, double& seconds) mutable {
        // Time left by one round goes into a fresh copy of it. The loop ends when a round runs out
        // of time, so a round that takes none would keep it going for good.
        while (current(node, seconds))
            current = round;
        return false;
    };
}

} // namespace quendrow
