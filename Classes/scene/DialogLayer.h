#pragma once

#include "depends/Prelude.h"

namespace engine {
class Label;
}

namespace game {

/// A modal question on a dimmed screen. The first answer counts: its callback runs, and the dialog removes itself.
class DialogLayer : public Layer {
public:
    static void showWithMessage(const std::string& message, const Callback<>& ok, const Callback<>& cancel,
                                Node* container, double fontSize, bool animatedClose, bool okOnly);

    explicit DialogLayer(bool okOnly);

    void setupWithMessage(const std::string& message, const Callback<>& ok, const Callback<>& cancel);
    /// Pops the panel in.
    void show();

private:
    void addMessageLabel();
    void addButton(const char* picture, double x, Callback<> DialogLayer::*answer);
    void close(const Callback<>& answer);

    Callback<> okCallback;
    Callback<> cancelCallback;
    Sprite* panel = nullptr;
    Label* messageLabel = nullptr;
    bool animatedClose = false;
    bool answered = false;
};

} // namespace game
