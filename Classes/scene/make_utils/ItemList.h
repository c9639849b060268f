#pragma once

#include "component/makeComponent/basicComponent/ComponentCycleScroll.h"

namespace game {

/// A plain widget of the picture's size with the picture in its middle.
Widget* createListItem(const std::string& picture, int tag);

/// Makes the holder the middle of a running endless list of the pictures, whose tags count up from `firstTag`.
/// Its items cannot be dragged out unless that is switched on.
ComponentCycleScroll* attachItemList(Node* holder, Size size, double margin, const std::vector<std::string>& pictures,
                                     int firstTag = 0);

/// The first tap on an item closes the list and reports the item's tag.
void awaitPick(ComponentCycleScroll* list, Callback<void(int, const Touch&)> picked);

/// The list reports nothing more, not even of a finger that is already on it.
void closeItemList(ComponentCycleScroll* list);

} // namespace game
