// Actions made of other actions.

#include "engine/actions/Actions.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr double endless = std::numeric_limits<double>::infinity();

// Holds references to its parts and makes each one look to this action for whether it has been
// stopped, so stopping the outermost action reaches nested ones.
class Composite : public Action {
protected:
    explicit Composite(const std::vector<Action*>& given)
    {
        for (Action* part : given)
            if (part) {
                adopt(part);
                parts.emplace_back(part);
            }
    }

    /// Brings a part to its own time, never past its end. Returns whether it has ended.
    static bool play(Action& part, double seconds)
    {
        // An ended part is sought to exactly its duration, so it lands on its final state however
        // late the frame comes.
        const bool over = reaches(seconds, part.getDuration());
        part.seek(over ? part.getDuration() : seconds);
        return over;
    }

    std::vector<Ref<Action>> parts;
};

/// Plays its parts one after the other, for a number of rounds.
class Sequence final : public Composite {
public:
    Sequence(const std::vector<Action*>& steps, double roundCount) : Composite(steps), rounds(roundCount)
    {
        for (const Action* step : parts)
            roundDuration += step->getDuration();
        // Endless rounds are set apart because infinity times a round of no length is not a
        // number, which `setDuration` would turn into 0. Three rounds of 2 seconds give 6; zero or
        // negative rounds give 0.
        setDuration(rounds == endless ? endless : rounds > 0 ? rounds * roundDuration : 0);
    }

    // Everything is reset here because an enclosing sequence starts the same object again for each
    // round.
    void startWithTarget(Node* node) override
    {
        Action::startWithTarget(node);
        played = 0;
        stepBegins = 0;
        stepStarted = false;
    }

    void seek(double seconds) override
    {
        // One call may finish several steps. With steps of 1 and 2 seconds and two rounds, seeking
        // 3.5 from the start ends both, then puts the first step of round two at 0.5. The check
        // for no parts also protects the remainder in `playStep`.
        while (!parts.empty() && static_cast<double>(played) < rounds * static_cast<double>(parts.size()) &&
               playStep(seconds)) {
            const bool roundIsOver = ++played % parts.size() == 0;
            // An endless round of instant steps is played once a frame.
            if (roundIsOver && (isStopped() || (rounds == endless && roundDuration == 0)))
                return;
        }
    }

private:
    // Returns true when the current step has ended and the next may have its turn.
    bool playStep(double seconds)
    {
        Action& step = *parts[played % parts.size()];
        if (isStopped() && step.getDuration() > 0)
            return false;
        // A step starts only when its turn comes, so it reads the node as the steps before it left
        // it.
        if (!std::exchange(stepStarted, true))
            step.startWithTarget(getTarget());
        // The first step takes the time unclamped, so an easing that dips below 0 can pull it
        // back. Later steps are held at 0, since the forgiving end test can begin them slightly
        // early.
        if (!play(step, played == 0 ? seconds : std::max(0.0, seconds - stepBegins)))
            return false;
        stepBegins += step.getDuration();
        stepStarted = false;
        return true;
    }

    // A floating-point count, so that it can hold `endless`.
    double rounds;
    double roundDuration = 0;
    std::size_t played = 0;
    double stepBegins = 0;
    bool stepStarted = false;
};

// Plays its parts side by side and lasts as long as the longest.
class Together final : public Composite {
public:
    explicit Together(const std::vector<Action*>& given) : Composite(given)
    {
        for (const Action* part : parts)
            setDuration(std::max(getDuration(), part->getDuration()));
    }

    void startWithTarget(Node* node) override
    {
        Action::startWithTarget(node);
        over.assign(parts.size(), false);
        for (Action* part : parts)
            part->startWithTarget(node);
    }

    void seek(double seconds) override
    {
        for (std::size_t index = 0; index < parts.size(); ++index) {
            Action& part = *parts[index];
            // Shorter parts are played to their end once and then left alone, so an instant step
            // among them does not run again each frame.
            if (part.getDuration() == getDuration())
                part.seek(seconds); // the longest parts follow an easing that overshoots
            else if (!over[index])
                over[index] = play(part, seconds);
        }
    }

private:
    std::vector<bool> over;
};

// Bends the time of a single action, whose duration it takes over.
class Eased final : public Composite {
public:
    Eased(Easing curve, Action* action) : Composite({action}), easing(std::move(curve))
    {
        setDuration(action->getDuration());
    }

    void startWithTarget(Node* node) override
    {
        Action::startWithTarget(node);
        parts.front()->startWithTarget(node);
    }

    void update(double progress) override
    {
        // The curve's result becomes seconds for the part: over 2 seconds, squared progress at 0.5
        // gives 0.25, hence 0.5 seconds. From 1 on the curve is bypassed, so the end is exact;
        // negative progress from an outer easing is raised to 0.
        parts.front()->seek((progress < 1 ? easing(std::max(0.0, progress)) : 1) * getDuration());
    }

private:
    Easing easing;
};

} // namespace

Action* sequence(const std::vector<Action*>& steps)
{
    return create<Sequence>(steps, 1);
}

Action* together(const std::vector<Action*>& parts)
{
    return create<Together>(parts);
}

Action* repeat(int times, Action* action)
{
    // A null action is left out by `Composite`, which leaves an empty sequence that ends at once.
    return create<Sequence>(std::vector{action}, times);
}

Action* forever(Action* action)
{
    return create<Sequence>(std::vector{action}, endless);
}

Action* eased(Easing easing, Action* action)
{
    // The `Eased` constructor reads the action's duration, so null must be turned away here; a
    // composition then leaves the null result out.
    return action ? create<Eased>(std::move(easing), action) : nullptr;
}

Action* delay(double seconds)
{
    // The base action's `update` does nothing, so only its duration counts.
    return create<Action>(seconds);
}

Action* after(double seconds, Callback<> function)
{
    return sequence(delay(seconds), call(std::move(function)));
}

} // namespace engine
