#pragma once

#include "depends/scenes/StudioLayer.h"
#include "scene/make_utils/NextButton.h"

#include <map>
#include <string>
#include <vector>

namespace game {

/// The base of every scene that works through a list of named steps. It brings the next, home and more-games
/// buttons and the back key's question.
class ESMakeBaseScene : public StudioLayer {
public:
    bool init() override;
    /// Ends looping effects, but lets voices finish, and empties the texture cache.
    void onExit() override;

    /// Runs the next step; after the last one it calls `allStepsDoneCallback` and starts over. The index advances
    /// when the step has returned, so a step asks for its successor later, never from its own body.
    void showNextStep();
    /// Counts one of the `pendingParts` as finished; true when none is left.
    bool isStepOver();

    void showNextButton() { nextButton->popIn(); }
    void hideNextButton() { nextButton->vanish(); }

    /// A click on the next button.
    Callback<> nextCallback;
    /// Shows the next button unless it is replaced.
    Callback<> allStepsDoneCallback;

protected:
    /// Appends a step to the running order.
    void addStep(const std::string& stepName, Callback<> step);

    std::map<std::string, Callback<>> stepFunctions;
    std::vector<std::string> stepNames;
    int stepIndex = 0;
    int pendingParts = 0;
    NextButton* nextButton = nullptr;
    Button* homeButton = nullptr;

private:
    void addNextButton();
    void addMoreGamesButton();
    void addHomeButton();
    /// The next and home buttons share one lock, which holds for a moment after either was clicked.
    void acceptClick(const Callback<>& effect);

    bool clickLock = false;
};

} // namespace game
