#pragma once

#include "scene/make_utils/nodes/MakeBaseNode.h"

#include <array>
#include <vector>

namespace engine {
class Button;
}

namespace game {

class ComponentCycleScroll;
class ScribbleSauce;

/// The board on which the child draws the picture for a frame sticker. It belongs at the design area's origin, keeps
/// every touch from what lies behind it, and removes itself after calling one of its two callbacks.
class StickerDrawNode : public MakeBaseNode {
public:
    bool init() override;

    /// In the writable folder.
    std::string saveFileName = "paint_juice.png";
    /// The drawing was given up, or could not be saved.
    Callback<> onClose;
    Callback<> onSaved;

private:
    static constexpr std::array<Color, 6> penColours{
        {{0, 0, 255}, {180, 0, 242}, {255, 0, 0}, {104, 0, 4}, {0, 255, 0}, {255, 255, 0}}};

    void addBoard();
    void addPencilBar();
    void addButton(const char* picture, Vec2 place, Callback<> clicked);
    void choosePencil(int number);
    void followFinger(Vec2 worldPoint);
    void save();
    void close();
    /// Shrinks the board onto the sticker, and then reports.
    void leave(double seconds, const Callback<>& report);

    Sprite* board = nullptr;
    ScribbleSauce* canvas = nullptr;
    Node* pencilBar = nullptr;
    ComponentCycleScroll* pencilList = nullptr;
    Sprite* pencilCursor = nullptr;
    std::vector<Button*> panelButtons;
    bool panelActive = true;
};

} // namespace game
