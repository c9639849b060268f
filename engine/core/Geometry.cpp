/*
 * Does the plane geometry: lengths, angles, rectangle tests and affine transforms. A transform
 * takes (x, y) to (a x + c y + tx, b x + d y + ty), and in a product the right-hand one is applied
 * first.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

double Vec2::length() const
{
    return std::hypot(x, y);
}

double Vec2::angleTo(Vec2 other) const
{
    // The angle is signed: from (1, 0) to (0, 1) it is 90, and the other way round -90. A zero
    // vector gives 0.
    const double sine = x * other.y - y * other.x;
    const double cosine = x * other.x + y * other.y;
    return sine == 0 && cosine == 0 ? 0 : toDegrees(std::atan2(sine, cosine));
}

bool Rect::contains(Vec2 point) const
{
    // Edges count as inside.
    return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
}

bool Rect::intersects(const Rect& other) const
{
    return left() <= other.right() && other.left() <= right() && bottom() <= other.top() && other.bottom() <= top();
}

Transform Transform::of(Vec2 position, double degrees, Vec2 scale)
{
    if (degrees == 0)
        return {scale.x, 0, 0, scale.y, position.x, position.y};
    const double cosine = std::cos(toRadians(degrees));
    const double sine = std::sin(toRadians(degrees));
    // Positive degrees turn clockwise with y upwards, against the sense of `angleTo`: 90 takes (1,
    // 0) to (0, -1).
    return {cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y, position.x, position.y};
}

Rect Transform::apply(const Rect& rect) const
{
    // Gives the upright box around the transformed rectangle; sides that point left or down move
    // its corner. A 4 by 2 rectangle turned by 90 has sides (0, -4) and (2, 0), so the corner
    // drops by 4 and the box is 2 by 4.
    const Vec2 corner = apply(rect.origin);
    const Vec2 across = Vec2(a, b) * rect.size.width;
    const Vec2 up = Vec2(c, d) * rect.size.height;
    return {corner.x + std::min(across.x, 0.0) + std::min(up.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(up.y, 0.0), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::operator*(const Transform& inner) const
{
    const Vec2 origin = apply(Vec2(inner.tx, inner.ty));
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Transform Transform::inverse() const
{
    constexpr double farAway = 1e8;
    const double determinant = a * d - b * c;
    // A flattened transform, such as one with a scale of 0, has no inverse. The substitute sends
    // every point to the same far place.
    if (std::abs(determinant) < 1e-12)
        return {0, 0, 0, 0, farAway, farAway};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

} // namespace engine
