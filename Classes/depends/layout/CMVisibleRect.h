#pragma once

#include "depends/Prelude.h"

#include <vector>

namespace game {

/// What a coordinate counts from. Without any of these flags it is a coordinate of the visible area.
enum BorderType {
    kBorderNone = 1, ///< the design area, which is centred on the screen
    kBorderLeft = 2,
    kBorderRight = 4,
    kBorderTop = 8,
    kBorderBottom = 16,
};

constexpr BorderType operator|(BorderType one, BorderType other)
{
    return static_cast<BorderType>(static_cast<int>(one) | static_cast<int>(other));
}

/// Fits the design area into the screen and turns design coordinates into those of the visible area, which is as
/// much wider or taller as the screen's proportions ask.
class CMVisibleRect {
public:
    static void setupVisibleRect(double designWidth, double designHeight);

    /// With an edge's flag, the coordinate is a distance from that edge of the screen.
    static Vec2 getPosition(double x, double y, BorderType borderX, BorderType borderY);
    static void getPosition(std::vector<Vec2>& points, BorderType borderX, BorderType borderY);

    /// Like `getPosition`, but it is the node's edge that keeps the distance. Scale and rotation do not count.
    static void setPosition(Node* node, double x, double y, BorderType borderX, BorderType borderY);
    static void setPosition(Node* node, Vec2 point, BorderType borderX, BorderType borderY);

    /// A design point that moves with the flagged edges of the screen.
    static Vec2 getPositionAdapted(Vec2 point, BorderType borderX, BorderType borderY);
    static void getPositionAdapted(std::vector<Vec2>& points, BorderType borderX, BorderType borderY);
    static void setPositionAdapted(Node* node, double x, double y, BorderType borderX, BorderType borderY);
    static void setPositionAdapted(Node* node, Vec2 point, BorderType borderX, BorderType borderY);
    static Rect getRectAdapted(double x, double y, double width, double height, BorderType borderX, BorderType borderY);
    static Rect getRectAdapted(const Rect& rect, BorderType borderX, BorderType borderY);
    static void getRectAdapted(std::vector<Rect>& rects, BorderType borderX, BorderType borderY);

    static Size getDesignSize() { return designSize; }
    /// The visible area, in points.
    static Size getRealDesignSize() { return realDesignSize; }
    /// Where the design area's origin lies in the visible area.
    static Vec2 getDesignOffset() { return designOffset; }
    /// Points per pixel.
    static double getRealDesignScale() { return realDesignScale; }
    /// The screen, in pixels.
    static Size getFrameSize() { return frameSize; }
    /// Without the offset.
    static Vec2 getDesignCenter() { return designSize.middle(); }
    static Vec2 getCenterOfScene() { return director().getVisibleSize().middle(); }
    /// The positions that keep the whole node on screen: the origin is the smallest, and the size is the largest
    /// position itself rather than an extent.
    static Rect getMoveRect(const Node* node);

private:
    static inline Size designSize;
    static inline Size realDesignSize;
    static inline Size frameSize;
    static inline Vec2 designOffset;
    static inline double realDesignScale = 1;
};

/// Where a point of the design area lies on the screen.
inline Vec2 design(Vec2 point)
{
    return point + CMVisibleRect::getDesignOffset();
}

inline Vec2 design(double x, double y)
{
    return design({x, y});
}

} // namespace game
