#pragma once

#include "depends/Prelude.h"
#include "depends/scenes/KeypadDelegate.h"

namespace game {

/// A full-screen layer made of three: background, content and user interface. While it is on stage it takes part
/// in the back-key chain of `KeypadDispatchCenter`.
class CFLayer : public Layer, public KeypadDelegate {
public:
    bool init() override;
    void onEnter() override;
    void onExit() override;

    bool onBackKeyDown() override { return backFunc(); }
    void setBackFunc(Callback<bool()> function) { backFunc = std::move(function); }

    void addToBgLayer(Node* node, int z = 0, int nodeTag = 0) { bgLayer->addChild(node, z, nodeTag); }
    void addToContentLayer(Node* node, int z = 0, int nodeTag = 0) { contentLayer->addChild(node, z, nodeTag); }
    void addToUILayer(Node* node, int z = 0, int nodeTag = 0) { uiLayer->addChild(node, z, nodeTag); }
    Layer* getContentLayer() const { return contentLayer; }

    static bool isNodeVisiable(const Node* node) { return node->isVisibleInTree(); }

protected:
    Layer* bgLayer = nullptr;
    Layer* contentLayer = nullptr;
    Layer* uiLayer = nullptr;

private:
    Callback<bool()> backFunc;
};

} // namespace game
