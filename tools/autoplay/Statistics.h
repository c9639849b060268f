#pragma once

#include <functional>
#include <string>
#include <vector>

namespace autoplay {

/// What the drawn frames cost, in real time.
class Statistics {
public:
    /// Runs and times a piece of the coming frame's input or update.
    void timeUpdate(const std::function<void()>& work);
    void endUpdate();
    /// Runs and times the drawing of the frame whose update has ended last, and counts that frame.
    void timeDrawing(const std::function<void()>& work);

    /// One line. Measures the floor, in the current window.
    std::string toJson() const;

private:
    std::vector<double> frameMs;
    std::vector<double> updateMs;
    double comingUpdateMs = 0;
    double lastUpdateMs = 0;
    double firstFrameMs = 0;
    int mostDrawCalls = 0;
};

} // namespace autoplay
