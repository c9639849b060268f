#pragma once

#include "depends/Prelude.h"

/// What the foods that are eaten bite by bite have in common.
namespace game {

using BiteCallback = Callback<void(const Touch&)>;

/// Lets every touch bite a piece off the food, which must have a parent, through a component of that name. The bite
/// that finishes it takes the crumbs too.
void makeEdible(Node* food, const std::string& componentName, const BiteCallback& onBite = {},
                const Callback<>& onFinished = {});
/// Undoes all bites. False when there is no food, or it was never made edible.
bool makeWholeAgain(Node* food);

void playBiteSound();
/// Counts a bite and plays its sound; every fifth one also gets a word of delight.
void munch(int& biteCounter);

} // namespace game
