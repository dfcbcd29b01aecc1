/*
 * Checks the tips that cover the drawing scene on early visits: where they stand on each device,
 * what lies above and below them, and how they close. The count in the status is set first,
 * because the scene decides on the tips when it opens. The veil is then found by its tag, and its
 * texts, icons and close button by tags of their own beneath it.
 */
#include "support/Child.h"
#include "support/Matchers.h"

namespace quendrow {
namespace {

constexpr int kVeilTag = 2200;
constexpr int kBannerStripTag = 2301;
constexpr int kButtonMenuTag = 1002;

/// Where the tips stand on a device, as fractions of its screen.
struct TipsPlaces {
    PlatformType type;
    float width, height, scale;
    // Fractions of the height, counted from the bottom. On the phone, 0.855 of 960 puts the first
    // line at 820.8.
    double firstLineY, secondLineY, picturesY, iconsY, buttonY;
};

constexpr TipsPlaces kPlaces[] = {
    {PlatformType::Phone, 640, 960, 0.85f, 0.855, 0.82, 0.51, 0.74, 0.2},
    {PlatformType::PhoneHD, 750, 1334, 1, 0.88, 0.84, 0.54, 0.75, 0.26},
    {PlatformType::Pad, 750, 1200, 1, 0.85, 0.81, 0.51, 0.72, 0.23},
    {PlatformType::Pad9, 768, 1024, 1, 0.855, 0.815, 0.475, 0.73, 0.185},
};

TEST(TipsOverlay, StandsWhereEachDeviceHasRoomAndUnderTheBanner) {
    for (const TipsPlaces& device : kPlaces) {
        SCOPED_TRACE(static_cast<int>(device.type));
        Child child(device.type);
        child.status().tipsCount = 0;
        child.startPicture(SceneId::Drawing);
        const Node& veil = *child.scene().childByTag(kVeilTag);
        // With position and anchor at the origin, places inside the veil are also places on the
        // screen.
        EXPECT_EQ(veil.position, Point(0, 0));
        EXPECT_EQ(veil.anchor, Point(0, 0));
        EXPECT_EQ(veil.size.width, device.width);
        EXPECT_EQ(veil.size.height, device.height);

        // Multiplies in double and narrows once at the end, so the expected places gather no extra
        // rounding.
        const auto at = [&](double x, double y) {
            return Point(static_cast<float>(device.width * x), static_cast<float>(device.height * y));
        };
        const std::pair<int, Point> places[] = {
            {2201, at(0.02, device.firstLineY)}, {2202, at(0.02, device.secondLineY)},
            {2203, at(0.25, device.picturesY)},  {2204, at(0.75, device.picturesY)},
            {2205, at(0.25, device.iconsY)},     {2206, at(0.55, device.iconsY)},
            {2207, at(0.675, device.iconsY)},    {2208, at(0.8, device.iconsY)},
            {2209, at(0.925, device.iconsY)},
        };
        for (const auto& [tag, place] : places) {
            const Node& node = *veil.childByTag(tag);
            EXPECT_THAT(node.position, IsAt(place.x, place.y)) << tag;
            // The two text lines hang from their left edge, so their length does not move their
            // start. The pictures and icons are centred on their places.
            EXPECT_EQ(node.anchor, tag <= 2202 ? Point(0, 0.5f) : Point(0.5f, 0.5f)) << tag;
            EXPECT_EQ(node.scale, Point(tag <= 2202 ? 1 : device.scale)) << tag;
        }
        const Node& closeMenu = *veil.childByTag(2210);
        // The menu stays at the origin, and its button carries the place.
        EXPECT_EQ(closeMenu.position, Point(0, 0));
        EXPECT_EQ(closeMenu.scale, Point(device.scale));
        EXPECT_THAT(closeMenu.children().at(0)->position,
                    IsAt(at(0.5, device.buttonY).x, at(0.5, device.buttonY).y));
        const std::string_view icons[] = {"tipmanual1.png", "tipmanual2.png", "mpencil.png",  "btnbrush.png",
                                          "mcrayon.png",    "mspray.png",     "mpaintbox.png"};
        // The names follow the order of tags 2203 to 2209. A node that is no Sprite makes the cast
        // throw, which fails the test.
        for (int i = 0; const std::string_view icon : icons) {
            const Sprite& sprite = dynamic_cast<const Sprite&>(*veil.childByTag(2203 + i++));
            EXPECT_EQ(sprite.texture(), child.director().textures().get(std::string(icon))) << icon;
        }

        // Drawn over the bars, and under the strip that the banner covers.
        const std::vector<Node*> order = child.scene().flatten();
        // A lower index means drawn earlier, and so further below.
        const auto indexOf = [&](int tag) {
            return std::ranges::find(order, child.scene().childByTag(tag)) - order.begin();
        };
        EXPECT_LT(indexOf(kButtonMenuTag), indexOf(kVeilTag));
        EXPECT_LT(indexOf(kVeilTag), indexOf(kBannerStripTag));
    }
}

TEST(TipsOverlay, ClosesSilentlyAndWhole) {
    Child child;
    child.status().tipsCount = 1;
    child.startPicture(SceneId::Drawing);
    // Forgets what was heard while the scene opened, so that just the closing is judged.
    child.audio.heard.clear();
    child.press("tiptapbtn.png");
    child.frames();
    EXPECT_THAT(child.audio.heard, IsEmpty());
    EXPECT_FALSE(child.scene().childByTag(kVeilTag));
    EXPECT_THAT(child.labels(), IsEmpty());
    EXPECT_EQ(child.status().tipsCount, 2);
    // Painting must work again, which shows that nothing invisible is left to catch the touches.
    child.chooseSlot(2);
    child.chooseTool(PaintTool::Brush);
    child.dab(30, 30);
    EXPECT_EQ(child.canvasColor(30, 30), kRed);
}

TEST(TipsOverlay, IsWrittenSmallerOnThePhone) {
    const auto lineHeight = [](PlatformType type) {
        Child child(type);
        child.status().tipsCount = 0;
        child.startPicture(SceneId::Drawing);
        return child.scene().childByTag(kVeilTag)->childByTag(2201)->size.height;
    };
    // The texts have scale 1 on all devices, so the phone's ratio of 34 to 40, or 0.85, must come
    // from the lettering itself. The tolerance leaves room for rounding of the line height.
    EXPECT_NEAR(lineHeight(PlatformType::Phone) / lineHeight(PlatformType::Pad), 34.0 / 40, 0.05);
    EXPECT_EQ(lineHeight(PlatformType::PhoneHD), lineHeight(PlatformType::Pad9));
}

} // namespace
} // namespace quendrow
