#pragma once

#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

template <class Signature = void()>
class Callback;

/// A function object that is safe to call when it is empty (nothing happens, and the result is the default
/// value) and safe to replace or destroy from inside its own call.
template <class Result, class... Arguments>
class Callback<Result(Arguments...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function, class = std::enable_if_t<!std::is_same_v<Function, Callback> &&
                                                       std::is_invocable_r_v<Result, Function&, Arguments...>>>
    Callback(Function callable)
    {
        if (Target wrapped{std::move(callable)})
            target = std::make_shared<Target>(std::move(wrapped));
    }

    explicit operator bool() const { return target != nullptr; }

    Result operator()(Arguments... arguments) const
    {
        const auto running = target;
        return running ? (*running)(std::forward<Arguments>(arguments)...) : Result();
    }

private:
    using Target = std::function<Result(Arguments...)>;
    std::shared_ptr<Target> target;
};

} // namespace engine
