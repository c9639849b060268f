#pragma once

#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"

namespace engine {

/// An entry of a menu: a pair of pictures, or any node such as a label.
class MenuItem : public Button {
public:
    using Handler = Callback<void(MenuItem*)>;

    MenuItem(const std::string& normal, const std::string& selected, Handler handler);
    MenuItem(Node* content, Handler handler);
};

/// A layer that holds menu items.
class Menu : public Layer {
public:
    Menu() { setCascadesOpacity(true); }
};

} // namespace engine
