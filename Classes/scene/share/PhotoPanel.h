#pragma once

#include "depends/Prelude.h"

namespace game {

/// A photo in its frame, to be e-mailed or saved to the album. It keeps every touch from what lies behind it.
class PhotoPanel final : public Layer {
public:
    /// Tells the player, in a dialog, whether a photo has been saved.
    static void reportSaving(bool saved);

    /// `canvas` shows the whole screen, with rows from the bottom up; `savedPath` is the same picture's file.
    PhotoPanel(Texture* canvas, std::string savedPath);

    Callback<> onClose;

private:
    void addPhoto(Texture* canvas);
    void addButton(const char* picture, Vec2 designPoint, int buttonTag, Callback<> clicked);
    void sendEmail() const;
    void saveToAlbum();

    std::string photoPath;
    bool photoSaving = false;
};

} // namespace game
