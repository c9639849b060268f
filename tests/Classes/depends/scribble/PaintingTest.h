#pragma once

#include "depends/component/scribble/ScribbleNode.h"
#include "depends/component/scribble/ScribbleUtil.h"
#include "tests/support/StageTest.h"

#include <algorithm>

namespace game {

/// Small pictures, and a canvas of their size that lies at `corner` on the stage.
class PaintingTest : public StageTest {
public:
    static constexpr Size extent{100, 60};
    static constexpr Vec2 corner{200, 100};
    static constexpr Color red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, blank = colors::transparent;

    PaintingTest()
    {
        makePicture("brush.png", Size(20, 20));
        makePicture("red.png", extent, red);
        // No two pixels are alike, so a misplaced copy shows.
        makePicture("chart.png", drawn(extent, chartColor));
        makePicture("regions.png", drawn(extent, [](int x, int) { return x < 40 ? green : x < 80 ? blue : blank; }));
        // Two rooms, side by side, in an open yard.
        makePicture("lines.png", drawn(extent, [](int x, int y) {
                        const bool within = x >= 10 && x <= 90 && y >= 10 && y <= 50;
                        return within && (x % 40 == 10 || y % 40 == 10) ? colors::black : blank;
                    }));
    }

    static Color chartColor(int x, int y) { return {std::uint8_t(2 * x + 1), std::uint8_t(4 * y), 90}; }

    /// `y` counts from the bottom.
    static Image drawn(Size size, const std::function<Color(int x, int y)>& colorAt)
    {
        Image image(int(size.width), int(size.height));
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                image.at(x, image.getHeight() - 1 - y) = colorAt(x, y);
        return image;
    }

    template <class Painter = ScribbleNode>
    static Painter* addPainter()
    {
        auto* painter = stage()->add<Painter>(corner + extent.middle(), 0, extent);
        painter->useBrush("brush.png");
        return painter;
    }

    /// The world point at that place of the canvas.
    static Vec2 at(double x, double y) { return corner + Vec2(x, y); }

    template <class Painter>
    static Color paintAt(Painter* painter, int x, int y)
    {
        return ScribbleUtil::getColor(painter->getCanvas()->readImage(), Vec2(x + 0.5, y + 0.5));
    }

    template <class Painter>
    static long countPainted(Painter* painter)
    {
        const Image image = painter->getCanvas()->readImage();
        return std::count_if(image.getPixels().begin(), image.getPixels().end(), [](Color c) { return c.a > 0; });
    }

    /// Counts the touches that nothing before it has swallowed.
    const int& countUnswallowedTouches()
    {
        lastListener->onBegan = [this](const Touch&) {
            ++unswallowed;
            return false;
        };
        lastListener->attachAt(100);
        return unswallowed;
    }

private:
    Ref<TouchListener> lastListener = create<TouchListener>();
    int unswallowed = 0;
};

} // namespace game
