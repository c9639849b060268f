/*
 * Numbers the transparent regions of a line drawing by flooding each with the next palette colour.
 * The fill runs on the calling thread or, with its own copy of the pixels, on a worker. Both paths
 * end in refreshPatternData on the main thread, which updates the texture before it reports the
 * end. The atomic progress is written by the fill and read by the timer started in init.
 */
#include "depends/component/scribble/fill/Pattern.h"

#include "depends/component/scribble/ScribbleUtil.h"
#include "engine/core/Tasks.h"

namespace game {
namespace {

void logMoment(const char* label)
{
    const long milliseconds = ScribbleUtil::getCurrentTimeByMicroseconds();
    logDebug("%-10s %ld %ld", label, milliseconds, milliseconds / 1000);
}

} // namespace

std::optional<Color> Pattern::palette(int index)
{
    // (250 - 10) / 5 + 1 gives 49 levels a channel, so 117649 colours. Index 50 gives red 15,
    // green 15 and blue 10. As no channel falls below 10, no region gets the black of the
    // boundary.
    constexpr int levels = (_patternEndColor.r - _patternStartColor.r) / _patternColorStep + 1;
    if (index >= levels * levels * levels)
        return std::nullopt;
    const auto channel = [](int count) {
        return static_cast<std::uint8_t>(_patternStartColor.r + count % levels * _patternColorStep);
    };
    return Color{channel(index), channel(index / levels), channel(index / levels / levels)};
}

Pattern::~Pattern()
{
    logDebug("Pattern::~Pattern()");
}

bool Pattern::init(const std::string& path)
{
    if (!BoundaryFillNode::init(path))
        return false;
    progressTimer.start(0, [this](double) { reportPercent(this, loadProgress); });
    return true;
}

void Pattern::fillPattern()
{
    logMoment("start");
    // fillRegions runs here, while the capture is being initialised; only the refresh is posted.
    postToMainThread(
        [self = Ref<Pattern>(this), fillCount = fillRegions(*this)] { self->refreshPatternData(fillCount); });
}

void Pattern::fillPatternAsync()
{
    logMoment("start");
    // Counting references is for the main thread, so the worker carries this one boxed and hands the box back.
    auto keeper = std::make_shared<Ref<Pattern>>(this);
    // The draft takes the pixels and the tolerance. Changes made to this pattern's pixels during
    // the fill are lost when the result is assigned.
    runInBackground([this, keeper = std::move(keeper), draft = BoundaryFill(*this)]() mutable {
        const int fillCount = fillRegions(draft);
        // Moving the box leaves the worker no reference that it could be the last to release.
        postToMainThread([this, keeper = std::move(keeper), filled = std::move(draft), fillCount] {
            pixels = filled.getPixels();
            refreshPatternData(fillCount);
        });
    });
}

bool Pattern::savePattern(const std::string& fullPath) const
{
    Image opaque = pixels;
    for (int y = 0; y < opaque.getHeight(); ++y)
        for (int x = 0; x < opaque.getWidth(); ++x)
            opaque.at(x, y).a = 255;
    return opaque.save(fullPath);
}

int Pattern::fillRegions(BoundaryFill& picture)
{
    // Held for the whole fill, so two fills of one pattern run one after the other.
    const std::scoped_lock lock(fillMutex);
    const int width = picture.getPixels().getWidth();
    const int height = picture.getPixels().getHeight();
    int fillCount = 0;
    // Regions are numbered from the bottom row up, left to right. Row 0 and column 0 start no
    // fill, though one begun elsewhere can spread into them.
    for (int y = height - 1; y > 0; --y) {
        for (int x = 1; x < width; ++x) {
            if (picture.getPixelColor(x, y).a != 0)
                continue;
            const std::optional<Color> paint = palette(fillCount);
            if (!paint) {
                logError("A pattern has more regions than there are colours; the rest stay empty");
                return fillCount;
            }
            ++fillCount;
            picture.ScanLineSeedFill(x, y, *paint, colors::black);
        }
        loadProgress = double(height - y) / height;
    }
    return fillCount;
}

void Pattern::refreshPatternData(int fillCount)
{
    logDebug("pre fill number %d", fillCount);
    logMoment("middle");
    updateImage();
    reportEnd(this);
}

} // namespace game
