#pragma once

#include "depends/component/scribble/fill/BoundaryFillNode.h"
#include "depends/component/scribble/fill/PatternLoadDelegate.h"

#include <atomic>
#include <mutex>
#include <optional>

namespace game {

/// Turns line art into a region template by giving each fully transparent region a colour of its own.
class Pattern : public BoundaryFillNode, public PatternLoadReporter {
public:
    static constexpr Color _patternStartColor{10, 10, 10};
    static constexpr Color _patternEndColor{250, 250, 250};
    static constexpr int _patternColorStep = 5;
    /// The colour of the region with that number: red counts fastest, then green, then blue. None after the last.
    static std::optional<Color> palette(int index);

    ~Pattern() override;
    using BoundaryFillNode::init;
    bool init(const std::string& path) override;

    /// Fills at once; the picture is refreshed and the end reported on the next frame.
    void fillPattern();
    /// Fills a copy on another thread, which takes the place of the pixels when it is done. The pattern lives at
    /// least until then.
    void fillPatternAsync();

    Image getPatternImage() const { return pixels; }
    /// Writes the picture without its transparency.
    bool savePattern(const std::string& fullPath) const;

private:
    /// Runs on either thread, so it touches nothing but `picture`, the progress and the mutex. Returns the
    /// number of regions.
    int fillRegions(BoundaryFill& picture);
    void refreshPatternData(int fillCount);

    std::atomic<double> loadProgress = 0;
    std::mutex fillMutex;
    Timer progressTimer;
};

} // namespace game
