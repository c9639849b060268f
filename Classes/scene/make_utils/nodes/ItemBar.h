#pragma once

#include "scene/make_utils/ItemList.h"

namespace game {

/// The bar that comes down from the top of the screen with things to choose from. It starts out of sight, and its
/// parent must lie at the screen's origin. Every slide takes half a second.
class ItemBar : public Sprite {
public:
    ItemBar();

    /// Both go by the same distance, and add to a slide that is under way.
    void slideIn(Callback<> arrived = {});
    void slideOut();
    /// Brings the bar's top edge that far below the screen's, in place of any slide that is under way.
    void slideTo(double belowTop);

    /// Replaces whatever the bar holds with a list; see `attachItemList`.
    ComponentCycleScroll* showList(double margin, const std::vector<std::string>& icons, int firstTag = 0);
    /// Null while the bar holds no list.
    ComponentCycleScroll* getList() const { return list; }

private:
    Weak<ComponentCycleScroll> list;
};

} // namespace game
