#pragma once

#include "platform/stage/Menu.h"
#include "platform/stage/Scene.h"

#include <cstdint>
#include <deque>
#include <map>

namespace quendrow {

/// What a touch screen or a mouse reports of one finger.
struct FingerEvent {
    enum class Kind { Down, Move, Up, Cancel };

    Kind kind;
    std::int64_t key; ///< Any number that tells this finger from the others that are down.
    Point location;   ///< In design units.
};

/// Gives fingers their ids and sends each, from touch-down to lift, to the topmost menu that has a button
/// under it, or else to the scene.
class TouchRouter {
public:
    void post(const FingerEvent& event) { queue_.push_back(event); }
    /// Cancels every finger that is down once the events posted so far have been delivered.
    void postCancelAll();

    bool hasEvents() const { return !queue_.empty(); }
    /// Delivers the oldest event. With no scene, a finger that comes down belongs to nobody.
    void deliverNext(Scene* scene);

    /// Cancels the presses on menus and buttons that have been hidden, disabled or removed. It must run
    /// before removed nodes are destroyed.
    void dropStalePresses();
    /// The scene is going: the fingers that are down keep their ids and reach nobody any more.
    void disownFingers();

private:
    struct Finger {
        std::int64_t key;
        Touch touch;
        bool onScene = false;
        Menu* menu = nullptr;
        Button* pressed = nullptr;

        void press(Button* button);
        void disown();
    };

    Finger* find(std::int64_t key);
    Menu* menuAt(Scene& scene, Point location) const;
    void began(const FingerEvent& event, Scene* scene);
    void moved(FingerEvent event, Scene* scene);
    void ended(const FingerEvent& event, Scene* scene);

    std::deque<FingerEvent> queue_;
    std::map<int, Finger> fingers_; // By id.
};

} // namespace quendrow
