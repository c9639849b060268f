#pragma once

#include "depends/Prelude.h"

/// The ways out of a scene that every road shares.
namespace game {

/// Covers the running scene with the ad-loading screen and calls `done` when that has finished. A further request
/// meanwhile replaces `done`; it is dropped if the scene is left before.
void showAdLoading(int z, Callback<> done);

/// Shows the ad-loading screen and then fades to the home screen.
void returnHome(int loadingZ);

/// Whether it is the back key, and no ad-loading screen is up.
bool meansBack(Key key);

/// Calls `pressed` when the back key is released while the node is on stage and no ad-loading screen is up.
void listenForBackKey(Node* node, Callback<> pressed);

/// The back key's question in every scene but the home screen.
void askToReturnHome();

} // namespace game
