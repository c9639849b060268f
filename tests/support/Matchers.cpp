#include "tests/support/Matchers.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Numbers = std::vector<double>;

Numbers numbersOf(Vec2 point)
{
    return {point.x, point.y};
}

Numbers numbersOf(Size size)
{
    return {size.width, size.height};
}

Numbers numbersOf(const Rect& rect)
{
    return {rect.left(), rect.bottom(), rect.size.width, rect.size.height};
}

Numbers numbersOf(Color color)
{
    return {double(color.r), double(color.g), double(color.b), double(color.a)};
}

template <class T>
struct NearMatcher {
    using is_gtest_matcher = void;

    bool MatchAndExplain(const T& actual, std::ostream* /*explanation*/) const
    {
        return std::ranges::equal(numbersOf(actual), numbersOf(expected),
                                  [this](double a, double b) { return std::abs(a - b) <= tolerance; });
    }
    void DescribeTo(std::ostream* out) const { describe("is within ", out); }
    void DescribeNegationTo(std::ostream* out) const { describe("is not within ", out); }
    void describe(const char* verb, std::ostream* out) const
    {
        *out << verb << tolerance << " of " << testing::PrintToString(expected);
    }

    T expected;
    double tolerance;
};

} // namespace

testing::Matcher<Vec2> isNear(Vec2 expected, double tolerance)
{
    return NearMatcher<Vec2>{expected, tolerance};
}

testing::Matcher<Size> isNear(Size expected, double tolerance)
{
    return NearMatcher<Size>{expected, tolerance};
}

testing::Matcher<Rect> isNear(const Rect& expected, double tolerance)
{
    return NearMatcher<Rect>{expected, tolerance};
}

testing::Matcher<Color> isNear(Color expected, double tolerance)
{
    return NearMatcher<Color>{expected, tolerance};
}

void PrintTo(Vec2 point, std::ostream* out)
{
    *out << testing::PrintToString(numbersOf(point));
}

void PrintTo(Size size, std::ostream* out)
{
    *out << testing::PrintToString(numbersOf(size));
}

void PrintTo(const Rect& rect, std::ostream* out)
{
    *out << testing::PrintToString(numbersOf(rect));
}

void PrintTo(Color color, std::ostream* out)
{
    *out << testing::PrintToString(numbersOf(color));
}

} // namespace engine
