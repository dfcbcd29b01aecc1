#pragma once

#include "platform/stage/Action.h"

#include <list>
#include <string_view>

namespace quendrow {

/// A node's timers and actions. Whatever is started during a frame first runs in the next one, and
/// anything may be started or stopped from inside a callback.
class Agenda {
public:
    /// Calls `callback` every `interval` seconds, at most once a frame, carrying the remainder. Scheduling
    /// a name that is already scheduled only replaces its interval. The name must outlive the timer.
    void schedule(std::string_view name, double interval, std::function<void()> callback);
    /// The same, for one call only.
    void scheduleOnce(std::string_view name, double delay, std::function<void()> callback);
    void unschedule(std::string_view name);

    void run(Action action);
    void stopActions();

protected:
    /// Forgets what has ended, and lets what has been started since the last frame run in this one.
    void beginFrame();
    void advance(Node& node, double seconds);
    void stopEverything();

private:
    enum class State { Waiting, Running, Over };

    struct Timer {
        std::string_view name;
        double interval;
        bool repeats;
        std::function<void()> callback;
        double elapsed = 0;
        State state = State::Waiting;
    };

    struct RunningAction {
        Action action;
        State state = State::Waiting;
    };

    void add(Timer timer);

    // Lists, so that an entry stays put while its callback adds others.
    std::list<Timer> timers_;
    std::list<RunningAction> actions_;
};

} // namespace quendrow
