/*
 * Builds a menu from the table `g_Layers` and pushes the scene that belongs to the tapped label.
 * An entry's index in the table is the link between the two: addEntries stores it in the item and
 * menuCallback reads it back.
 */
#include "scene/extras/MainMenu.h"

#include "depends/layout/CMVisibleRect.h"
#include "engine/nodes/Label.h"
#include "scene/sandwich/SandwichMakeScene.h"

namespace game {

std::array<_Controller, 3> g_Layers{{
    {"SandwichMakeScene", SandwichMakeScene::scene},
    {"SandwichMakeScene", SandwichMakeScene::scene},
    {"SandwichMakeScene", SandwichMakeScene::scene},
}};

bool MainMenu::init()
{
    addCloseButton();
    addEntries();
    return true;
}

void MainMenu::addCloseButton()
{
    auto* close = create<MenuItem>("CloseNormal.png", "CloseSelected.png", menuCloseCallback);
    close->setAnchor({1, 0});
    CMVisibleRect::setPositionAdapted(close, {640, 0}, kBorderRight, kBorderBottom);
    add<Menu>({0, 0}, 1)->addChild(close);
}

void MainMenu::addEntries()
{
    auto* menu = add<Menu>({0, 0}, 2);
    menu->setAnchor({0, 0});
    for (int index = 0; index < std::ssize(g_Layers); ++index) {
        auto* label = create<Label>(g_Layers[index].name, "fonts/Marker Felt.ttf", 50);
        // Rows are 100 apart around the middle of the screen: index 0 lies 100 above it, index 1
        // on it and index 2 100 below.
        const Vec2 place = director().getVisibleSize().middle() + Vec2(0, 100 - 100 * index);
        menu->add<MenuItem>(place, 10000 + index, label, menuCallback)->userData = index;
    }
}

void MainMenu::menuCallback(MenuItem* sender)
{
    director().scenes.push(g_Layers[sender->userData].createScene());
}

void MainMenu::menuCloseCallback(MenuItem* /*sender*/)
{
    director().end();
}

} // namespace game
