#pragma once

#include "scene/make_utils/nodes/MakeBaseNode.h"

namespace game {

/// The spoon with which the player stirs a bowl's content through a series of pictures.
class MixSpoonNode : public MakeBaseNode {
public:
    explicit MixSpoonNode(const std::string& path) : spoon(addMainPicture(path)) {}

    /// The percentage stirred. The last report is the only one above 99.9.
    Callback<void(double)> onMixProgress;
    /// The finger has left the spoon, whether or not the stirring is done.
    Callback<> onMixTouchEnded;

    bool getEnableRotate() const { return enableRotate; }
    void setEnableRotate(bool value) { enableRotate = value; }
    /// The point, counted from the picture's centre, that has to be in the area for the stirring animation to show.
    Vec2 getSpoonCenter() const { return spoonCenter; }
    void setSpoonCenter(Vec2 value) { spoonCenter = value; }

    /// Lets the player stir within the world rectangle. The content, which may be null, shows the numbered pictures
    /// in equal shares of the way, and with `rotate` turns a degree at every report.
    void startMix(const Rect& area, Sprite* content, const std::string& pattern, int first, int last, bool rotate);
    /// Numbered pictures that play at the spoon while it is dragged in the area.
    void setMixAnimate(const std::string& pattern, int first, int last);

private:
    struct Mixture {
        Weak<Sprite> content;
        std::string pattern;
        int frameNumber = 0; ///< of the next picture
        int count = 0;
        bool rotates = false;
        int stage = 0; ///< how many of the pictures have been shown
        int rotation = 0;

        void show(double percent);
    };

    void followFinger(const Rect& area);
    void showMixAnimation(bool shown);

    bool enableRotate = false;
    Vec2 spoonCenter{-105, -45};
    Sprite* spoon;
    Sprite* mixAnimation = nullptr;
    Mixture mixture;
    bool isMixed = false;
};

inline void setMixContent(const std::string& /*name*/, int /*number*/) {}

} // namespace game
