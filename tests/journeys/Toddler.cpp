/*
 * Plays the app at random with several fingers, repeatably for a given seed. Each call of play is
 * one step: a free finger may get a new gesture, the events that are due are posted, and the app
 * moves on. Gestures aim at buttons and pictures found in the scene tree, and nameOf tells these
 * by their textures. Along the way look strikes what is on show off the unseen sights, and goHome
 * ends the play by steering to the menu.
 */
#include "journeys/Toddler.h"

#include <fmt/format.h>

#include <algorithm>

namespace quendrow {
namespace {

using Kind = FingerEvent::Kind;

/// In the order of `SceneId`.
constexpr std::array kScenes{"menu", "list", "gallery", "drawing", "colouring"};

/// Buttons that lead towards the main menu, the most urgent first.
constexpr std::array kWaysOut{"btndiano.png",        "btndiacancel.png", "tiptapbtn.png",  "btnx.png",
                              "btnglassesminus.png", "btnhome.png",      "btnlistback.png"};
// Not ways out, but nameOf has to know them, or their sights could never be struck off.
constexpr std::array kLandmarks{"btnplay.png", "btndiasavenew.png", "btnshare.png", "checkyes.png"};

/// Each is a scene, and a text or a known picture in it.
std::set<std::string> allSights() {
    // These have to match a label or picture name exactly, since look erases by the whole string.
    // "reopened" is neither: look adds it on coming from the gallery.
    std::set<std::string> sights{"menu btnplay.png",      "list btnhome.png",     "drawing tiptapbtn.png",
                                 "gallery btnshare.png",  "gallery checkyes.png", "gallery Delete?",
                                 "gallery Processing...", "gallery Not shared"};
    for (const char* scene : {"drawing", "colouring"})
        for (const char* sight : {"Save?", "Clear?", "Save & Exit?", "Saving", "Not saved",
                                  "btndiasavenew.png", "btnx.png", "btnglassesminus.png", "reopened"})
            sights.insert(fmt::format("{} {}", scene, sight));
    return sights;
}

Point centerOf(const Node& node) {
    return transformed(node.toScreen(), {node.size.width / 2, node.size.height / 2});
}

} // namespace

Toddler::Toddler(TestApp& app, std::uint32_t seed) : app_(app), random_(seed), unseen_(allSights()) {
    learnPictures();
}

void Toddler::restartApp() {
    app_.restart();
    learnPictures();
}

// Pictures are looked up by the texture itself, not by file name, so they have to be learnt again
// from a restarted app.
void Toddler::learnPictures() {
    knownPictures_.clear();
    for (const auto names :
         {std::span<const char* const>(kWaysOut), std::span<const char* const>(kLandmarks)})
        for (const char* name : names)
            knownPictures_[app_.director().textures().get(name)] = name;
}

void Toddler::play() {
    if (oneIn(300))
        bothHands_ = oneIn(2);
    const bool idle = std::ranges::all_of(fingers_, &Gesture::empty);
    Gesture& spare = fingers_[random_.below(fingers_.size())];
    // A finger joins in at 1 in 3 when none is busy or both hands play, and otherwise at 1 in 100,
    // so mostly one finger plays at a time.
    if (spare.empty() && oneIn(idle || bothHands_ ? 3 : 100)) {
        look();
        spare = nextGesture();
    }

    for (int key = 0; Gesture & gesture : fingers_) {
        // An event with 0 frames before it goes out at once, so one frame can post several. After
        // a Down, an Up with 2 is counted down in this same frame and posted two frames later.
        for (; !gesture.empty() && gesture.front().framesBefore-- == 0; gesture.pop_front(), ++touchEvents_)
            app_.director().touches().post({gesture.front().kind, key, gesture.front().place});
        ++key;
    }
    if (oneIn(500))
        goAwayAndComeBack();
    app_.frames();
    if (oneIn(400))
        app_.screenshot();
}

void Toddler::goAwayAndComeBack() {
    // The fingers play on, so the app also gets moves and lifts of fingers that it has cancelled.
    app_.app().enterBackground();
    // The day is one of the first fourteen of a month, so the sum is a real date. The clock may
    // jump back as well as on.
    app_.clock.time = {20260301 + random_.below(14), random_.below(24 * 3600)};
    app_.app().enterForeground();
}

Toddler::Gesture Toddler::nextGesture() {
    // Of nine whims, four aim at a button, three at a picture and two at nothing. If no target is
    // found, the place is anywhere too.
    const int whim = random_.below(9);
    const std::optional<Point> aim = whim < 4 ? someButton() : whim < 7 ? somePicture() : std::nullopt;
    const Point place = aim ? *aim + within(8) : anywhere();
    if (aim ? oneIn(8) : !oneIn(4))
        return scribble(place);
    // One press in five is held for 45 to 59 frames, the others for 0 to 4.
    return press(place, oneIn(5) ? 45 + random_.below(15) : random_.below(5));
}

Toddler::Gesture Toddler::press(Point place, int frames) {
    return {{0, Kind::Down, place}, {frames, oneIn(15) ? Kind::Cancel : Kind::Up, place}};
}

Toddler::Gesture Toddler::scribble(Point from) {
    Gesture gesture = press(from, random_.below(3));
    Point speed = within(40);
    // Between 1 and 60 moves, since the count runs down to 0 inclusive.
    for (int moves = random_.below(60); moves >= 0; --moves) {
        // The damping keeps the finger from racing off: with pushes of up to 10, the speed cannot
        // grow past 10 / (1 - 0.9) = 100 each way.
        speed = speed * 0.9f + within(10);
        const Point place = gesture.back().place = oneIn(200) ? anywhere() : gesture.back().place + speed;
        // Put in before the last event, which stays the lift and has just been moved to the same
        // place.
        gesture.insert(gesture.end() - 1, {random_.below(2), Kind::Move, place});
    }
    return gesture;
}

Point Toddler::anywhere() {
    // A little beyond the edges too.
    const Point sway = within(0.52f);
    return (sway + 0.5f) * Point(app_.status().designWidth, app_.status().designHeight);
}

std::optional<Point> Toddler::someButton() {
    const std::vector<const Node*> buttons = liveButtons();
    if (buttons.empty())
        return std::nullopt;
    const std::vector<std::string> texts = app_.labels();
    // An open question is part of the key, so a button is counted apart for each question it
    // appears under.
    const std::string question = !texts.empty() && texts.back().ends_with('?') ? texts.back() : "";
    const auto pressCount = [&](const Node* button) -> int& {
        // By the place in its menu, because a button may move or change its picture.
        const auto& siblings = button->parent()->children();
        const auto index =
            std::ranges::find(siblings, button, &std::unique_ptr<Node>::get) - siblings.begin();
        return pressCounts_[fmt::format("{} {} {} {}/{}", static_cast<int>(app_.status().currentSceneId),
                                        question, nameOf(*button), index, siblings.size())];
    };
    // Half the time the least pressed button wins. One not met before starts at 0, so it comes
    // ahead of those already tried.
    const Node* button =
        oneIn(2) ? buttons[random_.below(buttons.size())] : std::ranges::min(buttons, {}, pressCount);
    ++pressCount(button);
    // Or it would be gone from the gallery before it had touched anything.
    if (nameOf(*button) == "btnhome.png" && app_.status().currentSceneId == SceneId::Gallery &&
        app_.status().pictureCount > 0 && !oneIn(8))
        return std::nullopt;
    return centerOf(*button);
}

std::optional<Point> Toddler::somePicture() {
    // Thumbnails, colour swatches and the like.
    const Rect screen{0, 0, app_.scene().size.width, app_.scene().size.height};
    std::vector<Point> places;
    // Sprites of half the screen's width or more are left out, and so are the pictures on buttons,
    // which someButton aims at.
    for (const Node* node : app_.scene().flatten())
        if (dynamic_cast<const Sprite*>(node) && node->isShown() && node->size.width < screen.width / 2 &&
            !dynamic_cast<const Button*>(node->parent()) && screen.contains(centerOf(*node)))
            places.push_back(centerOf(*node));
    if (places.empty())
        return std::nullopt;
    // The empty page is one among many in the list, and the only way to a drawing.
    const bool first = app_.status().currentSceneId == SceneId::List && oneIn(2);
    return places[first ? 0 : random_.below(places.size())];
}

bool Toddler::goHome() {
    for (int key = 0; Gesture & gesture : fingers_) {
        // Not lifted, which could answer a question.
        if (!gesture.empty())
            app_.cancel(gesture.front().place, key);
        gesture.clear();
        ++key;
    }
    // Gives up after twenty rounds and returns false, so a screen without a way out does not hang
    // the run.
    for (int attempt = 0; attempt < 20; ++attempt) {
        app_.wait(0.5);
        app_.settle();
        look();
        if (app_.status().currentSceneId == SceneId::Menu && !liveButtons().empty())
            return true;
        // A button that is not among the ways out gets the end position and is pressed only when
        // there is no better one. "btndiano.png" beats "btnhome.png", so a question is answered
        // before the scene is left.
        const auto urgency = [this](const Node* button) {
            return std::ranges::find(kWaysOut, nameOf(*button));
        };
        const std::vector<const Node*> buttons = liveButtons();
        if (!buttons.empty())
            app_.tap(centerOf(*std::ranges::min(buttons, {}, urgency)));
    }
    return false;
}

void Toddler::look() {
    const GameStatus& status = app_.status();
    // During a change of scene, the sights could be booked under the wrong one.
    if (unseen_.empty() || app_.director().isChangingScene())
        return;
    std::vector<std::string> sights = app_.labels();
    for (const Node* node : app_.scene().flatten())
        if (node->isShown())
            sights.push_back(nameOf(*node));
    // Stores the present scene and gives the one of the last look, so this holds for the first
    // look after the gallery. Where no such sight is listed, erasing it does nothing.
    if (std::exchange(lastScene_, status.currentSceneId) == SceneId::Gallery)
        sights.emplace_back("reopened");
    for (const std::string& sight : sights)
        unseen_.erase(fmt::format("{} {}", kScenes.at(static_cast<int>(status.currentSceneId)), sight));
}

// The pointers belong to the scene tree, so they are fetched anew after the app has moved on and
// are not kept.
std::vector<const Node*> Toddler::liveButtons() {
    std::vector<const Node*> buttons;
    for (const Node* node : app_.scene().flatten())
        if (const auto* menu = dynamic_cast<const Menu*>(node->parent());
            menu && menu->takesTouches() && node->visible && dynamic_cast<const Button*>(node))
            buttons.push_back(node);
    return buttons;
}

// A button is known by its first child, so it must have one. Anything unknown gets an empty name.
std::string Toddler::nameOf(const Node& node) const {
    const bool isButton = dynamic_cast<const Button*>(&node) != nullptr;
    const auto* sprite = dynamic_cast<const Sprite*>(isButton ? node.children().front().get() : &node);
    const auto known = sprite ? knownPictures_.find(sprite->texture()) : knownPictures_.end();
    return known == knownPictures_.end() ? "" : known->second;
}

} // namespace quendrow
