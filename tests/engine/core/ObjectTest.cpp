/*
 * Pins down the lifetime rules of objects and callbacks: who keeps them alive, and when they go.
 */
#include "engine/core/Object.h"
#include "engine/core/Callback.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The using line keeps the inherited init visible, which the overload would otherwise hide.
struct Picky final : Object {
    using Object::init;
    bool init(int number) { return number > 0; }
};

TEST(Object, LivesUntilTheFrameEndsUnlessItIsOwned)
{
    const Weak<Object> loose = create<Object>();
    Ref<Object> owner = create<Object>();
    const Weak<Object> owned = owner;
    EXPECT_TRUE(loose);

    // The pool was all that kept the loose object alive, while the Ref carries the other one past
    // the drain.
    drainReleasePool();
    EXPECT_FALSE(loose);
    EXPECT_TRUE(owned);

    owner = nullptr;
    EXPECT_FALSE(owned);
}

TEST(Object, AFailedInitGivesNullAndLeavesNothingBehind)
{
    const int before = Object::getLiveCount();
    EXPECT_EQ(create<Picky>(0), nullptr);
    // Compared without draining the pool, so the failed object must already be gone.
    EXPECT_EQ(Object::getLiveCount(), before);
    EXPECT_NE(create<Picky>(1), nullptr);
}

TEST(Callback, MayBeEmptyAndMayReplaceItself)
{
    EXPECT_FALSE(Callback<bool()>()());
    EXPECT_FALSE(Callback<>(std::function<void()>()));

    auto captured = std::make_shared<int>(7);
    const std::weak_ptr<int> watch = captured;
    Callback<bool()> callback;
    // The closure is the only owner of the number and clears its own callback while running. It
    // still reads its captures afterwards, so it has to live until the call returns, and no
    // longer.
    callback = [&callback, &watch, kept = std::move(captured)] {
        callback = nullptr;
        return !watch.expired();
    };
    EXPECT_TRUE(callback());
    EXPECT_TRUE(watch.expired());
}

} // namespace
} // namespace engine
