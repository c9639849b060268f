#pragma once

#include "scene/make_utils/nodes/MakeBaseNode.h"

namespace game {

/// A spoon that the player carries to a point, where it tips out its content and from where it returns by itself.
class ContentSpoonNode : public MakeBaseNode {
public:
    explicit ContentSpoonNode(const std::string& spoonPath, const std::string& contentPath = {});

    Callback<> onBackHome;

    /// How far the spoon tips.
    double getRotateAngel() const { return rotateAngel; }
    void setRotateAngel(double value) { rotateAngel = value; }
    /// Whether it grows while held. Read when the pour point is set.
    bool getEnableTouchZoom() const { return enableTouchZoom; }
    void setEnableTouchZoom(bool value) { enableTouchZoom = value; }
    Vec2 getParticlePosition() const { return particlePosition; }
    void setParticlePosition(Vec2 value) { particlePosition = value; }

    /// An empty path empties the spoon. A content that has been poured stays on it, transparent.
    void setContent(const std::string& path);
    void setContent(Sprite* picture);
    Sprite* getContent() const { return content; }

    /// These two act on the present trip, and do nothing before the first.
    void setEnableMove(bool value);
    /// Called whenever the finger lifts, in place of the shrinking.
    void setTapCall(Callback<> tapped);

    /// `poured` is called when the content has faded. The particle path may be empty.
    void startDragToWorldPositonPour(Vec2 worldPoint, const std::string& particlePath, Callback<> poured);

private:
    void pour(const std::string& particlePath, const Callback<>& poured);

    double rotateAngel = -30;
    bool enableTouchZoom = false;
    Vec2 particlePosition;
    Weak<Sprite> content;
};

} // namespace game
