#pragma once

#include "engine/actions/Action.h"

#include <functional>

namespace engine {

/// An action given as a function. `begin` reads the node's state when the action starts and returns what is to
/// be done at each progress.
class Tween final : public Action {
public:
    using Step = std::function<void(double)>;

    Tween(double seconds, std::function<Step(Node&)> beginning) : Action(seconds), begin(std::move(beginning)) {}

    void startWithTarget(Node* node) override
    {
        Action::startWithTarget(node);
        step = begin(*node);
    }

    void update(double progress) override
    {
        if (step)
            step(progress);
    }

private:
    std::function<Step(Node&)> begin;
    Step step;
};

} // namespace engine
