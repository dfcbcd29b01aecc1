#pragma once

#include "support/TestApp.h"

#include <set>

namespace quendrow {

/// Plays with up to three fingers and no plan, drawn to pictures and to buttons that it has seldom pressed.
/// The same seed gives the same play.
class Toddler {
public:
    Toddler(TestApp& app, std::uint32_t seed);

    /// One frame, with whatever the fingers do in it.
    void play();
    /// Takes the fingers away and works back to the main menu with buttons alone. False when there is no way.
    [[nodiscard]] bool goHome();
    void restartApp();

    int touchEvents() const { return touchEvents_; }
    /// The scenes, dialogs and modes that have not been on screen yet.
    const std::set<std::string>& unseen() const { return unseen_; }

private:
    struct Motion {
        int framesBefore;
        FingerEvent::Kind kind;
        Point place;
    };
    using Gesture = std::deque<Motion>;

    bool oneIn(int count) { return random_.below(count) == 0; }
    Point within(float distance) { return Point{random_.sway(), random_.sway()} * distance; }
    Point anywhere();
    std::optional<Point> someButton();
    std::optional<Point> somePicture();
    Gesture nextGesture();
    Gesture press(Point place, int frames);
    Gesture scribble(Point from);
    void goAwayAndComeBack();

    void learnPictures();
    void look();
    std::vector<const Node*> liveButtons();
    /// The asset that a sprite or a button shows, if it is one of those that the toddler knows.
    std::string nameOf(const Node& node) const;

    TestApp& app_;
    Random random_;
    std::map<SharedTexture, std::string> knownPictures_;
    std::array<Gesture, 3> fingers_;
    bool bothHands_ = false;
    std::map<std::string, int> pressCounts_;
    int touchEvents_ = 0;
    SceneId lastScene_ = SceneId::Menu;
    std::set<std::string> unseen_;
};

} // namespace quendrow
