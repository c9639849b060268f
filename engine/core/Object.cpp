#include "engine/core/Object.h"

#include <limits>
#include <vector>

namespace engine {
namespace {

int liveCount = 0;

std::vector<Ref<Object>>& releasePool()
{
    static auto& pool = *new std::vector<Ref<Object>>; // never destroyed: objects may be released during exit
    return pool;
}

} // namespace

Object::Object()
{
    ++liveCount;
}

Object::~Object()
{
    --liveCount;
}

int Object::getLiveCount()
{
    return liveCount;
}

void Object::release()
{
    if (--references > 0)
        return;
    if (alive)
        *alive = false;
    references = std::numeric_limits<int>::max() / 2; // a passing Ref made by a destructor must not delete it again
    delete this;
}

std::shared_ptr<const bool> Object::lifeSign()
{
    if (!alive)
        alive = std::make_shared<bool>(true);
    return alive;
}

void keepUntilFrameEnds(Ref<Object> object)
{
    releasePool().push_back(std::move(object));
}

void drainReleasePool()
{
    // Destructors may put further objects into the pool.
    while (!releasePool().empty())
        std::exchange(releasePool(), {}).clear();
}

} // namespace engine
