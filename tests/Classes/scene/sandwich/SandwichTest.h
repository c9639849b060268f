#pragma once

#include "depends/layout/CMVisibleRect.h"
#include "scene/LunchBoxManager.h"
#include "tests/Classes/scene/kit/KitTest.h"

namespace game {

/// A kitchen of exactly the design area, in which nodes are found by their pictures.
class SandwichTest : public KitTest {
protected:
    static constexpr Vec2 downwards{0, -90};

    SandwichTest() { CMVisibleRect::setupVisibleRect(960, 640); }

    /// The last node in drawing order whose picture's path holds the text, or null.
    static Node* findPicture(const std::string& text, Node* root = stage())
    {
        Node* found = root->getPicturePath().find(text) != std::string::npos ? root : nullptr;
        for (Node* child : root->getChildren())
            if (Node* match = findPicture(text, child))
                found = match;
        return found;
    }

    static Vec2 placeOf(const std::string& text)
    {
        const Node* node = findPicture(text);
        EXPECT_NE(node, nullptr) << text;
        return node ? node->toWorld(node->getContentSize().middle()) : Vec2();
    }
};

} // namespace game
