#pragma once

#include "scene/LunchBoxManager.h"
#include "scene/make_utils/nodes/CloseUpSprite.h"

namespace game {

/// One of the numbered stickers. The first ten are frames around a drawing of the child's own.
class Sticker final : public CloseUpSprite {
public:
    static std::string getPath(int number) { return formatted("res/dec/Stickers/%d.png", number); }
    /// How many the package holds.
    static int count();
    static bool isFrame(int number) { return number <= 10; }
    /// Sticks it on in front of everything else, with that food's saved drawing. Does nothing for an unknown number.
    static void putOn(Node* wearer, int number, LunchBoxManager::PaintKind drawing, Vec2 place, double size);

    explicit Sticker(int number) : CloseUpSprite(getPath(number)) {}

    /// Shows the saved drawing, if there is one, in place of whatever lay on the sticker.
    void showDrawing(LunchBoxManager::PaintKind drawing, const std::string& textureKey);
};

} // namespace game
