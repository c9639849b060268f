#pragma once

#include "scene/make_utils/NextButton.h"

#include <vector>

namespace game {

/// The plain base of the decoration scenes: a background, a content layer and a next button without a click lock.
class MakeBaseScene : public Layer {
public:
    bool init() override;

    double getDesignOffsetX() const { return designOffsetX; }
    double getDesignOffsetY() const { return designOffsetY; }

    void setBackground(const std::string& path);
    /// Adds to the scene itself rather than to the content layer.
    void addNode(Node* node, double x, double y, int z);

    /// With a negative z-order the node keeps its own.
    void addChildToContentLayer(Node* node, int z = -1);
    Node* getChildInContentLayer(const std::string& childName) const { return contentLayer->getChildByName(childName); }
    Node* getChildInContentLayer(int childTag) const { return contentLayer->getChildByTag(childTag); }
    void removeAllChidrenInContentLayer() { contentLayer->removeAllChildren(); }
    /// The kept nodes lose their running actions.
    void removeChidrenInContentLayerExcept(const std::vector<Node*>& kept);

    void showNextButton() { nextButton->popIn(); }
    void hideNextButton() { nextButton->vanish(); }

    /// A click on the next button.
    Callback<> nextCallback;

protected:
    Layer* contentLayer = nullptr;
    NextButton* nextButton = nullptr;
    Sprite* background = nullptr;
    /// For subclasses: their item bar is sliding.
    bool barMoving = false;

private:
    double designOffsetX = 0;
    double designOffsetY = 0;
};

} // namespace game
