#pragma once

namespace engine {

constexpr double pi = 3.14159265358979323846;

constexpr double toRadians(double degrees)
{
    return degrees * pi / 180;
}

constexpr double toDegrees(double radians)
{
    return radians * 180 / pi;
}

/// A point or a displacement, in points; y runs up.
struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2() = default;
    template <class X, class Y>
    constexpr Vec2(X across, Y up) : x(static_cast<double>(across)), y(static_cast<double>(up))
    {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    double length() const;
    double distanceTo(Vec2 other) const { return (other - *this).length(); }
    /// The signed angle in degrees from this direction to the other; counter-clockwise is positive.
    double angleTo(Vec2 other) const;
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    template <class Width, class Height>
    constexpr Size(Width across, Height up) : width(static_cast<double>(across)), height(static_cast<double>(up))
    {}

    constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
    constexpr Vec2 middle() const { return {width / 2, height / 2}; }
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 corner, Size extent) : origin(corner), size(extent) {}
    template <class X, class Y, class Width, class Height>
    constexpr Rect(X x, Y y, Width width, Height height) : origin(x, y), size(width, height)
    {}

    constexpr bool operator==(const Rect&) const = default;
    constexpr double left() const { return origin.x; }
    constexpr double right() const { return origin.x + size.width; }
    constexpr double bottom() const { return origin.y; }
    constexpr double top() const { return origin.y + size.height; }
    constexpr Vec2 middle() const { return origin + size.middle(); }

    /// Edges count as inside, in both tests.
    bool contains(Vec2 point) const;
    bool intersects(const Rect& other) const;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, then turns clockwise by `degrees`, then moves.
    static Transform of(Vec2 position, double degrees = 0, Vec2 scale = {1, 1});

    constexpr Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The smallest upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;
    /// The map that applies `inner` first and then this one.
    Transform operator*(const Transform& inner) const;
    /// A map that collapses the plane has no inverse; the result then sends every point far outside any screen.
    Transform inverse() const;
};

template <class Value>
constexpr Value mix(const Value& from, const Value& to, double share)
{
    return from * (1 - share) + to * share;
}

} // namespace engine
