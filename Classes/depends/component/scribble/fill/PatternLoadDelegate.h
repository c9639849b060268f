#pragma once

#include <memory>

namespace game {

class Pattern;

/// Hears, on the main thread, how the filling of a pattern goes. It may be destroyed at any time.
class PatternLoadDelegate {
public:
    PatternLoadDelegate() = default;
    virtual ~PatternLoadDelegate() = default;
    PatternLoadDelegate(const PatternLoadDelegate&) = delete;
    PatternLoadDelegate& operator=(const PatternLoadDelegate&) = delete;

    /// Called every frame, before, during and after the fill, with a share from 0 to 1.
    virtual void loadPercent(Pattern* pattern, double progress) = 0;
    virtual void loadEnded(Pattern* pattern) = 0;

private:
    friend class PatternLoadReporter;

    std::shared_ptr<PatternLoadDelegate*> self = std::make_shared<PatternLoadDelegate*>(this);
};

/// Reports to a delegate for as long as that lives. A pattern that is being filled may well outlive its own.
class PatternLoadReporter {
public:
    PatternLoadDelegate* getDelegate() const
    {
        const auto living = delegate.lock();
        return living ? *living : nullptr;
    }
    void setDelegate(PatternLoadDelegate* value) { delegate = value ? value->self : nullptr; }

protected:
    void reportPercent(Pattern* pattern, double progress) const
    {
        if (PatternLoadDelegate* listener = getDelegate())
            listener->loadPercent(pattern, progress);
    }
    void reportEnd(Pattern* pattern) const
    {
        if (PatternLoadDelegate* listener = getDelegate())
            listener->loadEnded(pattern);
    }

private:
    std::weak_ptr<PatternLoadDelegate*> delegate;
};

} // namespace game
