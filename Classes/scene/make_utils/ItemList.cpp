/*
 * Builds endless lists of pictures and turns a list into a single choice. Each picture is wrapped
 * in a widget whose tag identifies it, and that tag is what awaitPick reports.
 */
#include "scene/make_utils/ItemList.h"

namespace game {

Widget* createListItem(const std::string& picture, int tag)
{
    auto* image = create<ImageView>(picture);
    image->setPosition(image->getContentSize().middle());
    auto* item = create<Widget>();
    item->setContentSize(image->getContentSize());
    item->setTag(tag);
    item->addChild(image, 2);
    return item;
}

ComponentCycleScroll* attachItemList(Node* holder, Size size, double margin, const std::vector<std::string>& pictures,
                                     int firstTag)
{
    auto* list = holder->attach<ComponentCycleScroll>();
    list->setEnableMoveItem(false);
    list->setCycleScrollSize(size);
    list->setMargin(margin);
    // The tag follows the order of the pictures: three pictures with a first tag of 1 get 1, 2 and
    // 3.
    for (int tag = firstTag; const std::string& picture : pictures)
        list->pushCustomItem(createListItem(picture, tag++));
    list->start();
    return list;
}

void awaitPick(ComponentCycleScroll* list, Callback<void(int, const Touch&)> picked)
{
    list->onItemClicked = [list, picked = std::move(picked)](Widget* item, const Touch& touch) {
        // Closed before the report, so no second pick can come in while the first is being
        // handled.
        closeItemList(list);
        picked(item->getTag(), touch);
    };
}

void closeItemList(ComponentCycleScroll* list)
{
    list->setEnabled(false);
    list->setScrollEnable(false);
    list->stop();
}

} // namespace game
