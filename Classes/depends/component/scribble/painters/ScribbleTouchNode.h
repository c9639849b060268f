#pragma once

#include "depends/component/scribble/ScribbleNode.h"

namespace game {

/// A painting node that paints under every finger that nothing on the stage has swallowed, and swallows it.
class ScribbleTouchNode : public ScribbleNode {
public:
    using ScribbleNode::init;
    bool init(Size extent) override;

    bool isEnabled() const { return enabled; }
    void setEnabled(bool value) { enabled = value; }

    bool paintOnBegan = true;
    bool paintOnMoved = true;
    bool paintOnEnded = true;

protected:
    virtual bool touchBegan(const Touch& touch);
    virtual void touchMoved(const Touch& touch);
    virtual void touchEnded(const Touch& touch);

    Ref<TouchListener> touchListener;

private:
    bool enabled = true;
};

} // namespace game
