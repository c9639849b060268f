#pragma once

#include "scene/make_utils/ESMakeBaseScene.h"

namespace engine {
class RenderTexture;
}

namespace game {

/// What the pages on which a meal is eaten have in common: their buttons, the photo and the offer to eat again.
class SharePage : public ESMakeBaseScene {
public:
    using PhotoCallback = Callback<void(RenderTexture*, const std::string& fullPath)>;

    /// Item lists ignore touches for as long as the page is on stage.
    void onEnter() override;
    void onExit() override;

    /// Takes a photo and presents it.
    void shareBtnClicked();
    /// Photographs the content layer into the writable folder. The path is empty when the file cannot be written.
    void saveForShare(const std::string& fileName, const PhotoCallback& done);

protected:
    static constexpr const char* eatPicture = "ui/tap/eat_btn.png";
    /// Of the buttons and hints that stay in front of the photo.
    static constexpr int overPhotoZ = 20;

    /// Adds the next, back and photo buttons, and moves the home button out of their way.
    void initUI();
    /// Shows a button that calls `serveAgain` and then goes.
    void offerEatAgain(Callback<> serveAgain);

    virtual bool hasBackButton() const = 0;
    /// Replaces the page by whatever follows it. No other change of scene is under way.
    virtual void leadOn() = 0;

    Button* pageNextButton = nullptr;
    Button* pageBackButton = nullptr;
    Button* photoButton = nullptr;

private:
    enum ButtonTag { kNextTag = 10, kBackTag, kPhotoTag };

    Button* addButton(const char* picture, ButtonTag buttonTag);
    void pageButtonClicked(ButtonTag buttonTag);
    void showPhoto(Texture* photo, const std::string& path);
    void moveEatAgain(Vec2 place, double size);

    /// For as long as the offer stands.
    Button* eatAgainButton = nullptr;
};

} // namespace game
