#pragma once

#include "depends/Prelude.h"

namespace game {

/// The praise, the jingle and the burst of stars that end a stage. The stars rise from that place in the node, in
/// front of everything else in it.
void celebrate(Node* host, Vec2 place);

/// The same, from the middle of the node: a scene, a plate, a bowl.
inline void celebrate(Node* host)
{
    celebrate(host, host->getContentSize().middle());
}

} // namespace game
