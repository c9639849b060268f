#pragma once

#include "engine/core/Log.h"
#include "engine/input/Listener.h"

namespace engine {

/// Writes down every touch event, before anything on stage hears it: "down 10,20", "move ...", "up ...", "cancel ...".
class TouchJournal {
public:
    TouchJournal()
    {
        listener->onBegan = [this](const Touch& touch) { return note("down", touch); };
        listener->onMoved = [this](const Touch& touch) { note("move", touch); };
        listener->onEnded = [this](const Touch& touch) { note("up", touch); };
        listener->onCancelled = [this](const Touch& touch) { note("cancel", touch); };
        listener->attachAt(-1000);
    }
    ~TouchJournal() { listener->detach(); }
    TouchJournal(const TouchJournal&) = delete;
    TouchJournal& operator=(const TouchJournal&) = delete;

    std::vector<std::string> take() { return std::exchange(entries, {}); }

private:
    bool note(const char* phase, const Touch& touch)
    {
        entries.push_back(formatted("%s %.0f,%.0f", phase, touch.location.x, touch.location.y));
        return true;
    }

    Ref<TouchListener> listener = create<TouchListener>();
    std::vector<std::string> entries;
};

} // namespace engine
