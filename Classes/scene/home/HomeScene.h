#pragma once

#include "depends/scenes/StudioLayer.h"
#include "scene/make_utils/nodes/Charactor.h"

namespace game {

/// The title screen: the girl walks in, a lunch box drops onto the desk, and the play button appears.
class HomeScene final : public StudioLayer {
public:
    static Scene* scene() { return sceneWith<HomeScene>(); }

    bool init() override;
    void onEnterFinished() override;
    void onExit() override;

private:
    void letGirlWalkIn();
    void placeDesk();
    void dropBox();
    void showLogo();
    void showPlayButton();
    void showPrivacyButton();
    void addMoreGamesButton();
    void onButtonClick(Widget* sender, TouchPhase phase) override;

    static void showAdOnFirstVisit();
    static void askToQuit();

    static inline bool firstHomeVisit = true;

    SkeletonFile girlFile{Charactor::file};
};

} // namespace game
