#pragma once

#include "depends/Prelude.h"
#include "depends/SingleTon.h"

namespace game {

/// The one place through which scenes replace each other. A change gives false when it is dropped, as it is when
/// another one is already under way. With no scene running, a replacement or a push simply starts the scene.
class SceneManager : public SingleTon<SceneManager> {
public:
    /// A fade through black of one second.
    bool replaceWithDefaultTransition(Scene* scene);
    bool replaceWithTransition(Scene* transition) { return director().scenes.replace(transition); }
    bool pushWithDefaultTransition(Scene* scene);
    bool pushWithTransition(Scene* transition) { return director().scenes.push(transition); }
    bool popScene() { return director().scenes.pop(); }

    // The timed hand-over. A loading scene stays until its work is done, its advertisement is closed and the
    // minimum time has passed. Then the close call runs, or else the next scene follows, or else it is popped.

    Scene* getLoadingScene(Node* layer);
    /// Both wrap the layer in a loading scene and fade to it through white.
    void pushLoaing(Node* layer);
    void replaceLoaing(Node* layer);
    /// Does nothing during a transition or another hand-over.
    void pushLoaing(Scene* scene);
    void replaceLoaing(Scene* scene);

    Scene* getNextScene() const { return nextScene(); }
    void setNextScene(Callback<Scene*()> factory) { nextScene = std::move(factory); }
    void setLoadingCloseCall(Callback<> callback) { loadingCloseCall = std::move(callback); }
    /// Both times are compared with whole seconds of the wall clock.
    double getLoadingMinTime() const { return LoadingMinTime; }
    void setLoadingMinTime(double seconds) { LoadingMinTime = seconds; }
    /// After this the hand-over waits for nothing but an advertisement that has been shown.
    double getLoadingMaxTime() const { return LoadingMaxTime; }
    void setLoadingMaxTime(double seconds) { LoadingMaxTime = seconds; }

    // Reports from the loading scene and its layer

    void enterLoading() { inLoading = true; }
    void exitLoading() { inLoading = false; }
    bool isInloading() const { return inLoading; }
    void enterForeground() { enteredBackground = false; }
    bool isEnterBackground() const { return enteredBackground; }
    void resLoading() { loadingDone = false; }
    void loadingComplete() { loadingDone = true; }
    void setAdClose(bool closed) { adClosed = closed; }
    void setAdsShow() { adShown = true; }

private:
    void startHandOver();
    void timeCheckSchedule();
    void checkGotoNext();
    bool gotoNextScene();

    double LoadingMaxTime = 5;
    double LoadingMinTime = 2;
    double loadStartTime = 0;
    Callback<Scene*()> nextScene;
    Callback<> loadingCloseCall;
    Timer timeCheck;
    bool loadingDone = false;
    bool minTimeReached = false;
    bool adClosed = false;
    bool adShown = false;
    bool enteredBackground = false;
    bool inLoading = false;
};

inline SceneManager& sceneManager()
{
    return *SceneManager::getInstance();
}

/// The game's usual change of scene: the new page uncurls over the old one.
Transition* pageTurnTo(Scene* scene, double seconds = 1.2);

} // namespace game
