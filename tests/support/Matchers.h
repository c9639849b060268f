#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <gmock/gmock.h>

namespace engine {

using testing::Contains;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// `EXPECT_THAT(node->getPosition(), isNear(Vec2(10, 20)))`. The tolerance holds for each coordinate or channel.
testing::Matcher<Vec2> isNear(Vec2 expected, double tolerance = 0.01);
testing::Matcher<Size> isNear(Size expected, double tolerance = 0.01);
testing::Matcher<Rect> isNear(const Rect& expected, double tolerance = 0.01);
testing::Matcher<Color> isNear(Color expected, double tolerance = 2);

void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(Color color, std::ostream* out);

} // namespace engine
