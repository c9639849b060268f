#pragma once

#include "scene/make_utils/nodes/tools/BowlNode.h"

namespace game {

/// The finished juice in the bottle and with the sticker that the food order names when the node is made.
class JuiceBottleNode : public MakeBaseNode {
public:
    struct Pictures {
        std::string body, front, mask, cap;
        /// The empty bottle in one picture.
        std::string whole;
    };
    static Pictures getPictures(int bottle);

    bool init() override;

    /// Puts the cap on; when animated, it drops from above.
    void showLid(bool animated);
    /// Changes the cap only if one has been put on.
    void updateBottle(const std::string& body, const std::string& front, const std::string& mask,
                      const std::string& cap);

    /// The juice sinks for as long as a finger rests on the bottle. Both callbacks run once for each filling.
    void enableDrink(const Callback<>& onStart, const Callback<>& onFinished);
    void resetDrink();

private:
    void drink(const Callback<>& onStart, const Callback<>& onFinished);
    void stopDrinking();

    BowlNode* bottleBowl = nullptr;
    Sprite* lidSprite = nullptr;
    Sprite* juiceSprite = nullptr;
    bool firstDrink = true;
};

} // namespace game
