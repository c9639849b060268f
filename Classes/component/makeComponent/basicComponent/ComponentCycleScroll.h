#pragma once

#include "component/makeComponent/basicComponent/ComponentBase.h"
#include "engine/widgets/ScrollView.h"

namespace game {

/// Turns its owner into an endless bar of items, centred on the owner's origin and horizontal by default.
/// A scroll view does the swiping; the component watches the same touches for taps and for items dragged out.
/// A touch that something in front of the bar swallows does not count.
class ComponentCycleScroll : public ComponentBase {
public:
    enum ItemMoveDirection : unsigned { kItemMoveUp = 1, kItemMoveDown = 2, kItemMoveLeft = 4, kItemMoveRight = 8 };

    ComponentCycleScroll();

    /// Returns whether the item may be dragged out. A drag that was allowed always gets its `onItemMoveEnded`.
    Callback<bool(Widget*, const Touch&)> onItemMoveBegan;
    Callback<void(Widget*, const Touch&)> onItemMoving;
    Callback<void(Widget*, const Touch&)> onItemMoveEnded;
    Callback<void(Widget*, const Touch&)> onItemClicked;
    Callback<> onContainerMoved;

    /// The distance from one item's anchor to the next.
    double getMargin() const { return margin; }
    void setMargin(double value);
    bool getEnableMoveItem() const { return enableMoveItem; }
    void setEnableMoveItem(bool value) { enableMoveItem = value; }
    /// Counts only when set before the component is attached.
    int getFixedPriority() const { return fixedPriority; }
    void setFixedPriority(int value) { fixedPriority = value; }
    bool getIgnoreAllTouch() const { return ignoreAllTouch; }
    void setIgnoreAllTouch(bool value) { ignoreAllTouch = value; }

    void setCycleScrollSize(Size size);
    /// The bar has to be started again afterwards.
    void setCycleScrollDirection(ScrollDirection direction);
    /// A combination of `ItemMoveDirection`s across the bar.
    void setItemMoveDirection(unsigned directions);
    void setScrollEnable(bool value) { scrollView->setEnabled(value); }
    void pushCustomItem(Widget* item);

    /// Shows the first item half a margin from the bar's left or lower end.
    void start() override;
    /// Ends taps and drags for good; the bar can still be swiped.
    void stop() override { removeTouchEventListener(); }
    /// The bar cannot be touched meanwhile.
    void scrollBy(double seconds, Vec2 delta, Callback<> done = {});

protected:
    void onAdd() override;
    void onRemove() override;

private:
    /// What is known about the finger that is on an item.
    struct Press {
        int finger = -1;
        Weak<Widget> touchedItem;
        /// Nothing in front of the bar has swallowed the touch.
        bool uncovered = false;
        bool itemMoving = false;
        bool itemMoveRefused = false;

        bool carriesItem() const { return touchedItem && itemMoving && !itemMoveRefused; }
    };

    // The ring
    bool isHorizontal() const { return scrollView->getDirection() == ScrollDirection::Horizontal; }
    double along(Vec2 vector) const { return isHorizontal() ? vector.x : vector.y; }
    double along(Size size) const { return isHorizontal() ? size.width : size.height; }
    double across(Vec2 vector) const { return isHorizontal() ? vector.y : vector.x; }
    Vec2 pointAt(double alongBar, double acrossBar) const;
    void setInnerContainerSize(Size view);
    void resetLink();
    double itemReach() const;
    void scrollMove();
    void timerUpdate(double seconds);
    void updateSwiping();

    // Touches
    void hear(const char* event, int priority, Callback<> effect);
    void watchForCover();
    void addTouchEventListener();
    void removeTouchEventListener();
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void onTouchCancelled(const Touch& touch);
    bool isIgnoringTouch() const { return ignoreTouchOnce || ignoreAllTouch || !press.uncovered; }
    Widget* itemAt(Vec2 worldPoint) const;
    bool pullsItemOut(Vec2 way) const;
    void beginItemMove(const Touch& touch);

    static constexpr double innerLength = 1e7;

    double margin = 150;
    bool enableMoveItem = true;
    unsigned itemMoveDirection = kItemMoveDown;
    int fixedPriority = -1;
    Ref<ScrollView> scrollView = create<ScrollView>();
    std::vector<Ref<Widget>> items;

    bool started = false;
    int scrollingBy = 0; ///< the number of `scrollBy` motions under way
    bool justScrolled = false;
    double elapsed = 0;
    Timer timer;

    bool ignoreAllTouch = false;
    bool ignoreTouchOnce = false;
    Press press;
    Ref<TouchListener> touchListener;
    std::vector<Ref<CustomListener>> notificationListeners;
};

} // namespace game
