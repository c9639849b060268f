#pragma once

namespace game {

/// Gives a platform service its one instance. That is made on first use and never destroyed, because Java threads
/// may still call in while the process exits.
template <class T>
class Service {
public:
    static T* getInstance()
    {
        static T& instance = *new T;
        return &instance;
    }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() = default;
    ~Service() = default;
};

} // namespace game
