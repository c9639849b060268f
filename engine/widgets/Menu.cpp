/*
 * Menu items are buttons that hand themselves to their handler when clicked; one built around a
 * node takes that node's size.
 */
#include "engine/widgets/Menu.h"

namespace engine {

MenuItem::MenuItem(const std::string& normal, const std::string& selected, Handler handler) : Button(normal, selected)
{
    onClick = [this, handler = std::move(handler)] { handler(this); };
}

MenuItem::MenuItem(Node* content, Handler handler) : MenuItem("", "", std::move(handler))
{
    Node::setContentSize(content->getContentSize());
    // Brings the content's lower-left corner to the item's origin, whatever its anchor.
    content->setPosition(content->getAnchorInPoints());
    addChild(content);
}

} // namespace engine
