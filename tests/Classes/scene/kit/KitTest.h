#pragma once

#include "depends/Prelude.h"
#include "tests/support/StageTest.h"

namespace game {

/// A stage with the kitchen behind it, on which machines and tools are tried out.
class KitTest : public StageTest {
protected:
    static constexpr Vec2 middle{480, 300};

    KitTest() { stage()->add<Sprite>({480, 320}, -1, "res/Sandwich/bg1.png"); }

    /// How many nodes under `root` show a picture whose path holds the text.
    static int countPictures(const std::string& text, const Node* root = stage())
    {
        int count = root->getPicturePath().find(text) != std::string::npos ? 1 : 0;
        for (const Node* child : root->getChildren())
            count += countPictures(text, child);
        return count;
    }

    static Callback<> counting(int& calls)
    {
        return [&calls] { ++calls; };
    }
};

} // namespace game
