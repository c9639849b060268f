#pragma once

#include "depends/Prelude.h"

#include <string>

namespace game {

/// The edge of the screen by which a node comes or goes.
enum ActionDirection {
    kActionDirectionUp = 1,
    kActionDirectionDown,
    kActionDirectionLeft,
    kActionDirectionRight,
};

/// The stock motions. Those that take a node run on it at once; the others give an action to run.
class ActionHelper {
public:
    /// Flies the node in on an arc, with a whoosh, in 0.6 s: from the bottom left corner for the left direction and
    /// from the bottom right corner for every other.
    static void moveInToSceneBounce(Node* node, Vec2 target, ActionDirection from, const Callback<>& arrived = {});
    /// The same flight.
    static void moveInToSceneExponentialOut(Node* node, Vec2 target, ActionDirection from,
                                            const Callback<>& arrived = {});
    /// Moves a point of the screen straight out, to where the node just touches that edge from outside.
    static Vec2 beyondEdge(const Node* node, Vec2 point, ActionDirection edge);
    /// Puts the node just outside that edge, in line with a target in its parent's space.
    static void putNodeToSceneOutBorder(Node* node, Vec2 target, ActionDirection edge);
    /// Takes 0.5 s; `gone` is called after the removal. The node's parent must lie at the screen's origin.
    static void moveOutofSceneAndRemoveSelf(Node* node, ActionDirection edge, const Callback<>& gone = {});
    /// Cross-fades in 0.5 s; `fresh` takes the old sprite's place in the tree.
    static void changeFade(Sprite* old, Sprite* fresh);
    /// An endless hint: the node appears, nudges twice and hides for a while.
    static void runMoveHideAction2(Node* node);
    /// An endless hint: the node appears, travels and hides for a while.
    static void runMoveHideAction(Node* node, Vec2 start, Vec2 end, double seconds);

    /// Numbered pictures, counting up or down, once. `format` holds one `%d`; `playBack` adds the way back.
    static Action* createAnimate(const std::string& format, int first, int last, double secondsPerFrame,
                                 bool playBack = false);
    /// `start` only shapes the arc: the motion begins wherever the node is.
    static Action* moveToPostionByBezier(Vec2 start, Vec2 end, double seconds);
    static Action* createShakeAction(double amplitude);
    static Action* createRoteAction(double degrees);
    static Action* createMovePrompt();
    /// 0.6 s, ending at scale 1.
    static Action* createRollJelly();
    /// 0.6 s, ending at scale 1.
    static Action* createScalePop();

    // Endless

    static Action* createFloatAction();
    static Action* createRotatePromptLeft();
    static Action* createRotatePromptRight();
    static Action* createScaleHint();
};

} // namespace game
