#pragma once

#include "engine/core/Object.h"

#include <string>

namespace engine {

class Node;

/// A behaviour attached to one node, which owns it.
class Component : public Object {
public:
    Node* getOwner() const { return owner; }
    const std::string& getName() const { return name; }
    void setName(const std::string& value) { name = value; }

    /// A switch for subclasses to consult; the engine does not.
    bool isEnabled() const { return enabled; }
    virtual void setEnabled(bool value) { enabled = value; }

protected:
    /// Called once the component has its owner.
    virtual void onAdd() {}
    /// Called before the component loses its owner, also when the owner is being destroyed.
    virtual void onRemove() {}

private:
    friend class Node;

    Node* owner = nullptr;
    std::string name;
    bool enabled = true;
};

} // namespace engine
