/*
 * Makes a layer fill the visible area and turn about its middle.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer()
{
    Node::setContentSize(director().getVisibleSize());
    setAnchor({0.5, 0.5});
    setIgnoresAnchor(true);
}

} // namespace engine
