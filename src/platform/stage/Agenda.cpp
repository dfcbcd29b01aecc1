/*
 * Keeps timers and actions in lists whose entries go from waiting to running to over. Starting
 * something adds a waiting entry and stopping only marks it, so `advance` can walk the lists while
 * callbacks change them. `beginFrame` then drops the marked entries and sets the others running,
 * and must therefore come before `advance` in each frame.
 */
#include "platform/stage/Agenda.h"

#include <algorithm>

namespace quendrow {

void Agenda::schedule(std::string_view name, double interval, std::function<void()> callback) {
    add({name, interval, true, std::move(callback)});
}

void Agenda::scheduleOnce(std::string_view name, double delay, std::function<void()> callback) {
    add({name, delay, false, std::move(callback)});
}

void Agenda::add(Timer timer) {
    for (Timer& other : timers_) {
        // A live timer keeps its elapsed time and its old callback. One that is over does not
        // count, so a name can be unscheduled and scheduled again within one frame.
        if (other.name == timer.name && other.state != State::Over) {
            other.interval = timer.interval;
            return;
        }
    }
    timers_.push_back(std::move(timer));
}

void Agenda::unschedule(std::string_view name) {
    for (Timer& timer : timers_)
        if (timer.name == name)
            timer.state = State::Over;
}

void Agenda::run(Action action) {
    actions_.push_back({std::move(action)});
}

void Agenda::stopActions() {
    for (RunningAction& entry : actions_)
        entry.state = State::Over;
}

void Agenda::stopEverything() {
    stopActions();
    for (Timer& timer : timers_)
        timer.state = State::Over;
}

void Agenda::beginFrame() {
    const auto refresh = [](auto& entries) {
        // This goes before the loop, which would otherwise set stopped entries running again.
        entries.remove_if([](const auto& entry) { return entry.state == State::Over; });
        for (auto& entry : entries)
            entry.state = State::Running;
    };
    refresh(timers_);
    refresh(actions_);
}

void Agenda::advance(Node& node, double seconds) {
    for (Timer& timer : timers_) {
        if (timer.state != State::Running)
            continue;
        // With an interval of 1 and 0.9 elapsed, a step of 0.25 makes one call and carries 0.15. A
        // step of 5 would leave 4.9, which is cut to 1, so the timer is due again in the next
        // frame.
        timer.elapsed += seconds;
        if (timer.elapsed + kTimeSlack < timer.interval)
            continue;
        // No more than one interval is carried, so a slow frame is not paid back with a run of calls.
        timer.elapsed = std::min(timer.elapsed - timer.interval, timer.interval);
        // Marked before the call, so that the callback can schedule its own name again as a new
        // timer.
        if (!timer.repeats)
            timer.state = State::Over;
        timer.callback();
    }
    for (RunningAction& entry : actions_) {
        // Each action gets the whole frame for itself, and what it leaves is dropped.
        double left = seconds;
        if (entry.state == State::Running && entry.action(node, left))
            entry.state = State::Over;
    }
}

} // namespace quendrow
