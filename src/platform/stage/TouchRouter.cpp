/*
 * Turns a queue of raw finger events into button presses and scene touches. A finger gets its
 * owner when it comes down, either one menu or the scene, and keeps it until it lifts or is
 * disowned. Its entry in `fingers_` outlives a disowning, so its id stays taken and its later
 * events reach nobody. Raw menu and button pointers are held between events, so stale ones are
 * dropped after each delivery.
 */
#include "platform/stage/TouchRouter.h"

#include <algorithm>
#include <set>

namespace quendrow {

using Kind = FingerEvent::Kind;

// Releases the old button before pressing the new one; null only releases.
void TouchRouter::Finger::press(Button* button) {
    if (pressed)
        pressed->setPressed(false);
    pressed = button;
    if (pressed)
        pressed->setPressed(true);
}

void TouchRouter::Finger::disown() {
    press(nullptr);
    menu = nullptr;
    onScene = false;
}

void TouchRouter::postCancelAll() {
    std::map<std::int64_t, Point> lastSeen;
    for (const auto& [id, finger] : fingers_)
        lastSeen[finger.key] = finger.touch.location;
    // Queued events are newer than `fingers_` and may include fingers whose touch-down is not
    // delivered yet. A cancel for a finger that has lifted by then finds no entry and does
    // nothing.
    for (const FingerEvent& event : queue_)
        lastSeen[event.key] = event.location;
    for (const auto& [key, location] : lastSeen)
        post({Kind::Cancel, key, location});
}

void TouchRouter::deliverNext(Scene* scene) {
    // The queue must not be empty. The event is copied because popping destroys it.
    const FingerEvent event = queue_.front();
    queue_.pop_front();
    if (event.kind == Kind::Down)
        began(event, scene);
    else if (event.kind == Kind::Move)
        moved(event, scene);
    else
        ended(event, scene);
    dropStalePresses();
}

void TouchRouter::dropStalePresses() {
    for (auto& [id, finger] : fingers_)
        if (finger.menu && (!finger.menu->takesTouches() || (finger.pressed && !finger.pressed->isShown())))
            finger.disown();
}

void TouchRouter::disownFingers() {
    for (auto& [id, finger] : fingers_)
        finger.disown();
}

TouchRouter::Finger* TouchRouter::find(std::int64_t key) {
    const auto found = std::ranges::find(fingers_, key, [](const auto& entry) { return entry.second.key; });
    return found == fingers_.end() ? nullptr : &found->second;
}

Menu* TouchRouter::menuAt(Scene& scene, Point location) const {
    Menu* topmost = nullptr;
    for (Node* node : scene.flatten()) {
        auto* menu = dynamic_cast<Menu*>(node);
        // A menu follows one finger at a time, so a second finger falls through to a menu below or
        // to the scene.
        if (menu && menu->takesTouches() && menu->buttonAt(location) &&
            std::ranges::none_of(fingers_, [menu](const auto& entry) { return entry.second.menu == menu; }))
            topmost = menu;
    }
    // Later nodes replace earlier ones, so the last match wins.
    return topmost;
}

void TouchRouter::began(const FingerEvent& event, Scene* scene) {
    if (find(event.key))
        return;
    int id = 0;
    // With ids 0 and 2 taken, the new finger gets 1.
    while (fingers_.contains(id))
        ++id;
    Finger& finger = fingers_[id] = {event.key, {id, event.location, event.location}};
    if (!scene)
        return;

    finger.menu = menuAt(*scene, event.location);
    if (finger.menu) {
        finger.press(finger.menu->buttonAt(event.location));
    } else {
        finger.onScene = true;
        scene->touchesBegan({&finger.touch, 1});
    }
}

void TouchRouter::moved(FingerEvent event, Scene* scene) {
    // Done for all fingers, so one that stays still reports no movement.
    for (auto& [id, finger] : fingers_)
        finger.touch.previousLocation = finger.touch.location;

    // Fingers that move at the same moment arrive one after the other; a pinch needs them as one event.
    bool sceneFingerMoved = false;
    // Merging stops when a finger comes up twice: of the moves A, B, A, the last waits for the
    // next delivery.
    for (std::set<std::int64_t> keys{event.key};; queue_.pop_front()) {
        if (Finger* finger = find(event.key)) {
            finger->touch.location = event.location;
            sceneFingerMoved |= finger->onScene;
            // Sliding off a button releases it, and sliding onto any button of the same menu
            // presses that one.
            if (finger->menu)
                finger->press(finger->menu->buttonAt(event.location));
        }
        if (queue_.empty() || queue_.front().kind != Kind::Move || !keys.insert(queue_.front().key).second)
            break;
        event = queue_.front();
    }
    if (!scene || !sceneFingerMoved)
        return;

    std::vector<Touch> touches;
    for (const auto& [id, finger] : fingers_)
        if (finger.onScene)
            touches.push_back(finger.touch);
    scene->touchesMoved(touches);
}

void TouchRouter::ended(const FingerEvent& event, Scene* scene) {
    Finger* finger = find(event.key);
    if (!finger)
        return;
    // All that is needed later is taken first, since disowning clears the menu and erasing
    // destroys the finger. Handlers then run with the button released and the id free.
    const Touch touch{finger->touch.id, event.location, finger->touch.location};
    const bool onScene = finger->onScene;
    const Button* button = finger->menu ? finger->menu->buttonAt(event.location) : nullptr;
    finger->disown();
    fingers_.erase(touch.id);
    if (!scene)
        return;

    if (event.kind == Kind::Cancel) {
        if (onScene)
            scene->touchesCancelled({&touch, 1});
    } else if (button) {
        button->fire();
    } else if (onScene) {
        scene->touchesEnded({&touch, 1});
    }
}

} // namespace quendrow
