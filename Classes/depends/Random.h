#pragma once

#include <cstdlib>
#include <iterator>

namespace game {

/// From 0 to `count` - 1, out of the generator that the launch seeds. `count` must be positive.
inline int randomBelow(int count)
{
    return static_cast<int>(lrand48() % count);
}

/// One element of a list, which must not be empty.
template <class List>
const auto& randomOf(const List& list)
{
    return list[randomBelow(static_cast<int>(std::size(list)))];
}

} // namespace game
