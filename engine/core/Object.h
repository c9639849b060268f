#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

/// The base of everything that is reference counted. Objects are made by `create`, owned through `Ref` and
/// watched through `Weak`; a plain pointer is a loan that lasts at least until the end of the frame.
/// Counting is not atomic: objects belong to the main thread.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// The second phase of construction, in which virtual calls work. False makes `create` give null.
    virtual bool init() { return true; }

    int getReferenceCount() const { return references; }
    static int getLiveCount();

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;

    void retain() { ++references; }
    void release();
    std::shared_ptr<const bool> lifeSign();

    int references = 1; // held by `create`, so that a constructor may hand out references to its object
    std::shared_ptr<bool> alive;
};

/// Shares the ownership of an object. Converts to and from a plain pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* pointer) : object(pointer), counted(pointer)
    {
        if (counted)
            counted->retain();
    }
    Ref(const Ref& other) : object(other.object), counted(other.counted)
    {
        if (counted)
            counted->retain();
    }
    Ref(Ref&& other) noexcept
        : object(std::exchange(other.object, nullptr)), counted(std::exchange(other.counted, nullptr))
    {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref()
    {
        if (counted)
            counted->release();
    }
    Ref& operator=(Ref other) noexcept
    {
        std::swap(object, other.object);
        std::swap(counted, other.counted);
        return *this;
    }

    /// Takes over the reference that a new object is born with.
    static Ref adopt(T* fresh)
    {
        Ref owner;
        owner.counted = owner.object = fresh;
        return owner;
    }

    T* get() const { return object; }
    T* operator->() const { return object; }
    T& operator*() const { return *object; }
    operator T*() const { return object; }

private:
    T* object = nullptr;
    Object* counted = nullptr; // the same object; lets a `Ref` to a forward-declared class be destroyed
};

/// Watches an object without keeping it alive: null once the object has gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* pointer) : object(pointer), alive(pointer ? static_cast<Object*>(pointer)->lifeSign() : nullptr) {}
    Weak(const Ref<T>& owner) : Weak(owner.get()) {}

    T* get() const { return alive && *alive ? object : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* object = nullptr;
    std::shared_ptr<const bool> alive;
};

/// Hands an object to the frame's release pool.
void keepUntilFrameEnds(Ref<Object> object);

/// Lets go of everything in the release pool. The frame loop calls this.
void drainReleasePool();

/// Builds an object that lives until the end of the frame unless something takes ownership of it.
/// The arguments go to a constructor if one takes them, followed by `init()`; otherwise they go to `init`.
template <std::derived_from<Object> T, class... Arguments>
T* create(Arguments&&... arguments)
{
    Ref<T> object;
    bool ready = false;
    if constexpr (std::is_constructible_v<T, Arguments...>) {
        object = Ref<T>::adopt(new T(std::forward<Arguments>(arguments)...));
        ready = static_cast<Object&>(*object).init();
    } else {
        object = Ref<T>::adopt(new T());
        ready = object->init(std::forward<Arguments>(arguments)...);
    }
    if (!ready)
        return nullptr;
    keepUntilFrameEnds(object);
    return object;
}

} // namespace engine
