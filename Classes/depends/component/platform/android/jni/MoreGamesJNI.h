/*
 * Gives the game named functions over the MoreGames component, each forwarding to one row of the
 * table by its name.
 */
#pragma once

#include "depends/component/platform/android/jni/JavaBridge.h"

namespace game {

class MoreGamesJNI final : public JavaBridge, public Service<MoreGamesJNI> {
public:
    MoreGamesJNI();

    void initMoreGame() { call("init"); }
    void refresh() { call("refreshIcons"); }
    // The order and types of the arguments must follow the row's signature: an int for I, then a
    // map for the HashMap.
    void show(int animation, const StringMap& parameters) { call("show", {animation, parameters}); }
    StringList getIconsPath() { return ask<StringList>("getIconsPath"); }
    std::string getButtonImagePath() { return askForPath("getButtonImagePath"); }
    std::string getDefaultAppIconPath() { return askForPath("getDefaultAppIconPath"); }
    std::string getFirstAppIconPath() { return askForPath("getFirstAppIconPath"); }
    std::string getSmallButtonImagePath() { return askForPath("getSmallButtonImagePath"); }

private:
    std::string askForPath(std::string_view operation);
};

} // namespace game
