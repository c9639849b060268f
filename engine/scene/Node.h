#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Timer.h"
#include "engine/input/Listener.h"
#include "engine/scene/Component.h"

#include <limits>
#include <string>
#include <vector>

namespace engine {

class Action;
class Renderer;

/// The z-order in front of all others.
constexpr int topmost = std::numeric_limits<int>::max();

/// What a node inherits while it is drawn.
struct DrawState {
    Transform transform;
    ColorF tint{1, 1, 1, 1};
};

/// An element of the scene graph. A plain node has no size, is anchored at (0, 0) and draws nothing.
/// A child's position counts from its parent's lower-left corner; rotation is in degrees, clockwise.
class Node : public Object {
public:
    ~Node() override;

    // Tree

    /// Children are drawn by z-order, then in order of adding; a negative z-order lies behind the parent.
    /// Without a z-order or a tag the child keeps its own.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int childTag);

    /// Creates a child and places it: `bowl->add<Sprite>({40, 60}, 2, "egg.png")`.
    template <class T, class... Arguments>
    T* add(Vec2 place, int z, Arguments&&... arguments)
    {
        T* child = create<T>(std::forward<Arguments>(arguments)...);
        if (child) {
            child->setPosition(place);
            addChild(child, z);
        }
        return child;
    }

    /// Takes the node out of the tree and stops the actions and timers of it and its descendants; components and
    /// listeners stay. The node lives at least until the end of the frame.
    void removeFromParent();
    void removeAllChildren();
    /// Gives the node another parent without stopping anything. Its position is not converted.
    void moveToParent(Node* newParent, int z);

    Node* getParent() const { return parent; }
    /// In drawing order. Copy the list before adding or removing children in a loop.
    const std::vector<Ref<Node>>& getChildren() const { return children; }
    bool isWithin(const Node* ancestor) const;

    /// The first such direct child; null when there is none or it is not a `T`.
    template <class T = Node>
    T* getChildByTag(int childTag) const
    {
        return dynamic_cast<T*>(findChild(childTag));
    }
    template <class T = Node>
    T* getChildByName(const std::string& childName) const
    {
        return dynamic_cast<T*>(findChild(childName));
    }
    /// Searches this node and all its descendants.
    Node* findByName(const std::string& wanted);

    int getZOrder() const { return zOrder; }
    /// A changed z-order puts the node in front of the siblings that share it.
    void setZOrder(int z);
    int getTag() const { return tag; }
    void setTag(int value) { tag = value; }
    virtual const std::string& getName() const { return name; }
    virtual void setName(const std::string& value) { name = value; }
    /// A number for the node's users; the engine ignores it.
    int userData = 0;

    // Placement

    Vec2 getPosition() const { return position; }
    virtual void setPosition(Vec2 value) { position = value; }
    double getRotation() const { return rotation; }
    void setRotation(double degrees) { rotation = degrees; }
    /// The horizontal scale.
    double getScale() const { return scale.x; }
    Vec2 getScales() const { return scale; }
    void setScale(double both) { scale = {both, both}; }
    void setScale(double across, double up) { scale = {across, up}; }

    /// As shares of the size: the point that sits at the position, and about which the node turns and scales.
    Vec2 getAnchor() const { return anchor; }
    void setAnchor(Vec2 value) { anchor = value; }
    Vec2 getAnchorInPoints() const { return {anchor.x * size.width, anchor.y * size.height}; }
    /// A node that ignores its anchor is placed by its lower-left corner; it still turns and scales about the anchor.
    bool ignoresAnchor() const { return anchorIgnored; }
    void setIgnoresAnchor(bool value) { anchorIgnored = value; }

    /// May be overridden to report another size; the anchor and the bounding box always use the stored one.
    virtual Size getContentSize() const { return size; }
    virtual void setContentSize(Size value) { size = value; }
    /// In the parent's space.
    Rect getBoundingBox() const;

    virtual Transform getTransformToParent() const;
    Transform getTransformToWorld() const;
    Vec2 toWorld(Vec2 local) const { return getTransformToWorld().apply(local); }
    Vec2 toLocal(Vec2 world) const { return getTransformToWorld().inverse().apply(world); }
    Vec2 getAnchorInWorld() const { return toWorld(getAnchorInPoints()); }
    /// Whether the node has a parent and its bounding box holds the world point. Visibility does not count.
    bool boxContains(Vec2 world) const;

    // Appearance

    bool isVisible() const { return visible; }
    void setVisible(bool value) { visible = value; }
    /// Whether the node and all its ancestors are visible.
    bool isVisibleInTree() const;
    /// From 0 to 255.
    int getOpacity() const { return color.a; }
    void setOpacity(int value);
    Color getColor() const { return color; }
    /// Tints the node; the colour's alpha is not used.
    void setColor(Color value) { color = {value.r, value.g, value.b, color.a}; }
    /// Whether opacity and tint reach the children. They do not by default.
    bool cascadesOpacity() const { return cascading; }
    void setCascadesOpacity(bool value) { cascading = value; }
    /// The path by which the picture that this node shows was asked for; empty when it shows none.
    virtual std::string getPicturePath() const { return {}; }

    /// Draws the node with its descendants.
    void visit(Renderer& renderer, const DrawState& inherited);

    // Time: actions and timers wait while the node is off stage.

    /// The action starts on the next frame. An action runs on one node at a time. Returns it.
    Action* run(Action* action);
    void stopAction(Action* action);
    void stopAllActions();
    int getActionCount() const { return static_cast<int>(actions.size()); }
    /// Holds the node's actions, those started later too, until they are resumed.
    void pauseActions() { actionsPaused = true; }
    void resumeActions() { actionsPaused = false; }

    /// A repeating timer. Scheduling a name again changes its interval and function but keeps its count.
    void schedule(const std::string& timerName, double interval, Ticker::Tick tick);
    void unschedule(const std::string& timerName);
    /// Stops the actions and timers of the node and its descendants.
    void stopEverything();

    // Components and listeners

    /// Several components may share a name.
    void addComponent(Component* component);
    /// The component lives at least until the end of the frame.
    void removeComponent(Component* component);
    /// Removes the first component of that name, if there is one.
    void removeComponent(const std::string& componentName);
    void removeAllComponents();

    /// Creates a component and attaches it: `spoon->attach<Drag>()`.
    template <class T, class... Arguments>
    T* attach(Arguments&&... arguments)
    {
        T* component = create<T>(std::forward<Arguments>(arguments)...);
        addComponent(component);
        return component;
    }

    /// The first `T` of that name, or of any name when none is given.
    template <class T = Component>
    T* getComponent(const std::string& componentName = {}) const
    {
        for (Component* component : components)
            if (auto* match = dynamic_cast<T*>(component))
                if (componentName.empty() || component->getName() == componentName)
                    return match;
        return nullptr;
    }

    /// Creates a listener that the node owns and that hears events at the node's place in the drawing order.
    template <std::derived_from<Listener> T, class... Arguments>
    T* listen(Arguments&&... arguments)
    {
        T* listener = create<T>(std::forward<Arguments>(arguments)...);
        listener->attachTo(this);
        listeners.emplace_back(listener);
        return listener;
    }
    /// Keeps every touch from whatever lies behind this node.
    TouchListener* swallowTouches();

    // Stage: overrides call the base, which passes the event on to the children.

    /// Whether the node is on stage: part of the running scene, or of a scene in a transition.
    bool isRunning() const { return running; }
    virtual void onEnter();
    /// The node's scene has arrived: its transition is over, or it had none.
    virtual void onEnterFinished();
    virtual void onExit();

protected:
    /// Draws the node's own picture; `state` maps its own space and includes its own colour and opacity.
    virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) {}
    /// Draws the children behind, the node and the children in front. Overridden to wrap them, as clipping does.
    virtual void drawTree(Renderer& renderer, const DrawState& state);

    /// Called every frame on stage after `enableUpdates`. Unlike a timer it survives removal from the tree.
    virtual void update(double /*seconds*/) {}
    void enableUpdates();

private:
    friend class Scheduler;

    struct NamedTimer {
        std::string name;
        Ref<Ticker> ticker;
    };

    Node* findChild(int childTag) const;
    Node* findChild(const std::string& childName) const;
    void insertChild(Node* child);
    void leaveParent();
    bool needsTime() const { return running && (updating || !actions.empty() || !timers.empty()); }
    void advance(double seconds);

    Node* parent = nullptr;
    std::vector<Ref<Node>> children;
    Vec2 position;
    Vec2 scale{1, 1};
    Vec2 anchor;
    Size size;
    double rotation = 0;
    Color color = colors::white;
    int zOrder = 0;
    int tag = -1;
    bool visible = true;
    bool cascading = false;
    bool anchorIgnored = false;
    bool running = false;
    bool actionsPaused = false;
    bool updating = false;
    bool enrolled = false;
    std::string name;
    std::vector<Ref<Action>> actions;
    std::vector<NamedTimer> timers;
    std::vector<Ref<Component>> components;
    std::vector<Ref<Listener>> listeners;
};

} // namespace engine
