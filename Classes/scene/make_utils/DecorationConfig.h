#pragma once

#include "depends/Prelude.h"

#include <string>

namespace game {

/// A category of numbered decoration items. In both formats `%d` takes an item's number.
struct _DecorationConfig { // NOLINT(bugprone-reserved-identifier): named like the other records of the game
    std::string name;
    /// The category's button while it is selected, and otherwise.
    std::string typeButtonUp;
    std::string typeButtonDown;
    std::string iconFormat;
    /// Empty where the scene finds the items' pictures by itself.
    std::string itemFormat;
    int firstItem = 1;
    int lastItem = 0;
    int itemZOrder = 10;

    std::string getIconPath(int number) const { return formatted(iconFormat.c_str(), number); }
    std::string getItemPath(int number) const { return formatted(itemFormat.c_str(), number); }
};

} // namespace game
