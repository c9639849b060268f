#pragma once

#include "component/makeComponent/basicComponent/ComponentBase.h"

namespace game {

enum kMoveDirection { kMoveRight, kMoveLeft, kMoveUp, kMoveDown };

/// Makes the picture of its owner flow past like a conveyor belt. Being attached puts a twin beside the owner, which
/// stays in the tree for good. The owner must by then be a sprite with a parent, or the component does nothing.
class ComponentCycleDisplay : public ComponentBase {
public:
    /// Names the twin as well.
    void setName(const std::string& value);
    /// A belt that is running keeps its movement.
    void setDirection(kMoveDirection value);

    /// Resumes a belt that has been started and not stopped.
    void start() override;
    /// These three act on all actions of the owner and the twin, whoever ran them.
    void pause() override;
    void resume() override;
    void stop() override;

protected:
    void onAdd() override;

private:
    Vec2 movement() const;
    Vec2 homeOf(const Node* sprite) const;
    std::vector<Node*> belt() const;

    Ref<Sprite> twinSprite = create<Sprite>();
    Vec2 startPosition;
    Size ownerSize;
    bool firstStart = true;
    kMoveDirection direction = kMoveRight;
};

} // namespace game
