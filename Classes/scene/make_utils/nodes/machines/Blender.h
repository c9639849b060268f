#pragma once

#include "component/makeComponent/basicComponent/ComponentTurning.h"
#include "scene/make_utils/nodes/tools/BowlNode.h"

namespace game {

/// Builds a blender around a filled cup and runs it, with its sound, while the player turns the knob. What happens
/// in the cup is up to the scene, which keeps this as a member: it has to live as long as the cup's layer.
class Blender {
public:
    static constexpr const char* cupBody = "res/Sandwich/2/pesto/blender_cup0.png";
    static constexpr const char* cupRim = "res/Sandwich/2/pesto/blender_cup1.png";
    static constexpr const char* cupMask = "res/Sandwich/2/pesto/blender_mask.png";

    /// An empty cup with its mask.
    static BowlNode* createCup();

    /// The lid, a child of the cup, has begun to drop, and the knob can be turned.
    Callback<void(Sprite* lid)> onAssembled;
    /// The first turn of the knob, every later one, and the rests between them.
    Callback<> onStart;
    Callback<> onResume;
    Callback<> onPause;

    /// Lifts the cup; then the base and the knob slide in beneath it, registered to leave to the left.
    void assemble(BowlNode* cup);
    /// For good: logs the end, calls `onPause` and falls silent, even under a finger that goes on turning.
    void switchOff();

private:
    void addKnob(Node* layer);
    void turn();
    void rest() const;

    Weak<ComponentTurning> knobTurning;
    bool firstBlend = true;
};

} // namespace game
