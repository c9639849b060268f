/*
 * Holds the current pattern, listens to it and passes its reports on. Loading a replacement
 * detaches the old pattern, so a background fill still running on that one no longer reports here.
 * Debug mode is remembered, so a pattern whose fill ends later is shown and saved as well.
 */
#include "depends/component/scribble/fill/PatternHolder.h"

#include "engine/storage/Files.h"

namespace game {

void PatternHolder::setPatternNode(Pattern* pattern)
{
    if (patternNode && patternNode != pattern && patternNode->getDelegate() == this)
        patternNode->setDelegate(nullptr);
    patternNode = pattern;
}

void PatternHolder::loadEnded(Pattern* pattern)
{
    if (debugMode) {
        // Needed again here because loadPattern hides each new pattern.
        debugPattern(true);
        pattern->savePattern(files::getWritablePath() + "pattern_debug.png");
    }
    reportEnd(pattern);
}

void PatternHolder::debugPattern(bool on)
{
    if (!on)
        return;
    debugMode = true;
    if (patternNode)
        patternNode->setVisible(true);
    uncoverPattern();
}

Pattern* PatternHolder::loadPattern(Node* parent, const std::string& path, int tolerance)
{
    auto* pattern = parent->add<Pattern>({0, 0}, -1, path);
    if (!pattern)
        return nullptr;
    // Only after the new pattern has loaded, so that a failed load keeps the old one.
    if (patternNode)
        patternNode->removeFromParent();
    setPatternNode(pattern);
    pattern->setBoundaryTolerance(tolerance);
    pattern->setVisible(false);
    pattern->setDelegate(this);
    return pattern;
}

} // namespace game
