#pragma once

#include "depends/component/scribble/fill/Pattern.h"

namespace game {

/// What the nodes that work from line art share: a pattern, whose reports they pass on to a delegate of their own.
class PatternHolder : public PatternLoadDelegate, public PatternLoadReporter {
public:
    Pattern* getPatternNode() const { return patternNode; }
    /// The previous pattern is no longer listened to.
    void setPatternNode(Pattern* pattern);

    void loadPercent(Pattern* pattern, double progress) override { reportPercent(pattern, progress); }
    void loadEnded(Pattern* pattern) override;

    /// Shows the pattern in place of the picture from now on, and saves it once it is filled. It cannot be undone.
    void debugPattern(bool on);

protected:
    /// Replaces the pattern by an unfilled one, hidden behind `parent`. Null, with nothing changed, on failure.
    Pattern* loadPattern(Node* parent, const std::string& path, int tolerance);
    /// Takes away whatever covers the pattern.
    virtual void uncoverPattern() = 0;

private:
    Ref<Pattern> patternNode;
    bool debugMode = false;
};

} // namespace game
