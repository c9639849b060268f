/*
 * Scrolls a sprite endlessly by moving it and a twin with the same texture side by side. Attaching
 * records the owner's position and size, from which both home positions and the movement follow;
 * starting runs one looping action on each sprite.
 */
#include "component/makeComponent/basicComponent/ComponentCycleDisplay.h"

namespace game {

void ComponentCycleDisplay::onAdd()
{
    const auto* ownerSprite = dynamic_cast<Sprite*>(getOwner());
    if (!ownerSprite || !ownerSprite->getParent())
        return;
    startPosition = ownerSprite->getPosition();
    ownerSize = ownerSprite->getContentSize();
    twinSprite->setTexture(ownerSprite->getTexture());
    // The twin lies one length behind the owner: at x = 100, width 200 and moving right, it waits
    // at -100. After one pass it stands at 100, so the jump home is not seen.
    twinSprite->setPosition(startPosition - movement());
    twinSprite->moveToParent(ownerSprite->getParent(), ownerSprite->getZOrder());
    if (twinSprite->getName().empty())
        twinSprite->setName("tokenSprite");
}

void ComponentCycleDisplay::setName(const std::string& value)
{
    ComponentBase::setName(value);
    twinSprite->setName(value);
}

void ComponentCycleDisplay::setDirection(kMoveDirection value)
{
    direction = value;
    twinSprite->setPosition(startPosition - movement());
}

void ComponentCycleDisplay::start()
{
    // Resuming comes first because `stop` does not undo an earlier pause.
    resume();
    // An empty belt leaves `firstStart` untouched, so a later start can still set it going.
    if (belt().empty() || !std::exchange(firstStart, false))
        return;
    for (Node* sprite : belt())
        sprite->run(forever(sequence(moveBy(1.5, movement()), placeAt(homeOf(sprite)))));
}

void ComponentCycleDisplay::pause()
{
    for (Node* sprite : belt())
        sprite->pauseActions();
}

void ComponentCycleDisplay::resume()
{
    for (Node* sprite : belt())
        sprite->resumeActions();
}

void ComponentCycleDisplay::stop()
{
    for (Node* sprite : belt()) {
        sprite->stopAllActions();
        sprite->setPosition(homeOf(sprite));
    }
    firstStart = true;
}

Vec2 ComponentCycleDisplay::movement() const
{
    // Indexed by `kMoveDirection`, so the order must match the enum.
    const Vec2 movements[] = {
        {ownerSize.width, 0}, {-ownerSize.width, 0}, {0, ownerSize.height}, {0, -ownerSize.height}};
    return movements[direction];
}

Vec2 ComponentCycleDisplay::homeOf(const Node* sprite) const
{
    return sprite == twinSprite ? startPosition - movement() : startPosition;
}

std::vector<Node*> ComponentCycleDisplay::belt() const
{
    if (!getOwner() || !twinSprite->getParent())
        return {};
    return {getOwner(), twinSprite};
}

} // namespace game
