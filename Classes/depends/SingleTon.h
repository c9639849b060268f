#pragma once

namespace game {

/// Gives `T`, which derives from it, one instance for the process: built on first use and destroyed at exit.
template <class T>
class SingleTon {
public:
    SingleTon(const SingleTon&) = delete;
    SingleTon& operator=(const SingleTon&) = delete;
    virtual ~SingleTon() = default;

    static T* getInstance()
    {
        static T instance;
        return &instance;
    }

protected:
    SingleTon() = default;
};

} // namespace game
