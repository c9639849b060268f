#pragma once

namespace game {

/// The kit's place for a game's own helpers. This game needs none.
class Utils {
public:
    virtual ~Utils() = default;
};

} // namespace game
