/*
 * Gives tests of finished foods a stage and the gestures of a child: tapping, biting and drinking.
 * Each gesture finds its target by the path of a shown picture, so it follows foods that move.
 */
#pragma once

#include "depends/layout/CMVisibleRect.h"
#include "engine/storage/Files.h"
#include "scene/LunchBoxManager.h"
#include "tests/support/FullDisk.h"
#include "tests/support/StageTest.h"
#include "tools/autoplay/Sight.h"

namespace game {

/// A stage for the finished foods, with a child who goes by the pictures that are shown.
class MealTest : public StageTest {
protected:
    static constexpr const char* fries = "res/frechfries/5/fries_1.png";
    static constexpr const char* cap = "res/juice/decoration/3_cup/bottle1/bottle_cap1.png";
    static constexpr const char* bottle = "res/juice/decoration/3_cup/bottle1/bottle1_1.png";

    explicit MealTest(Size screen = {1136, 640}) : StageTest(screen)
    {
        CMVisibleRect::setupVisibleRect(960, 640);
        files::setSearchPaths({"res"});
    }

    static bool isShown(const std::string& picture) { return autoplay::findShown(picture) != nullptr; }

    // A picture that is not shown fails the test but does not stop it: the caller gets a default
    // point and goes on.
    static Vec2 placeOf(const std::string& picture)
    {
        const Node* node = autoplay::findShown(picture);
        EXPECT_NE(node, nullptr) << picture;
        return node ? autoplay::getMiddleInWorld(*node) : Vec2();
    }

    void tapOn(const std::string& picture) { tap(placeOf(picture)); }

    /// Bites all over the picture.
    void eatUp(const std::string& picture)
    {
        const Node* food = autoplay::findShown(picture);
        ASSERT_NE(food, nullptr) << picture;
        const Size size = food->getContentSize();
        // Bites on a grid of 75, starting 30 from the top left corner. A picture of 200 by 100
        // gets three: x is 30, 105 and 180, and y is 70, since the next row would be at -5.
        for (double y = size.height - 30; y > 0; y -= 75)
            for (double x = 30; x < size.width; x += 75)
                tap(food->toWorld({x, y}));
    }

    void eatSandwich()
    {
        const std::string slice = foodOrder().getBreadPiecePath();
        eatUp(slice);
        // The negative heights lie below the slice's lower edge, where the other layers are
        // bitten.
        const Node* top = autoplay::findShown(slice);
        for (double x = 30; x < top->getContentSize().width; x += 75)
            for (const double y : {-20, -90})
                tap(top->toWorld({x, y}));
    }

    void drinkFor(double seconds)
    {
        down(placeOf(bottle));
        wait(seconds);
        up();
    }

    static void savePicture(const std::string& fileName, Size size, Color fill)
    {
        EXPECT_TRUE(Image(int(size.width), int(size.height), fill).save(files::getWritablePath() + fileName));
    }
};

} // namespace game
