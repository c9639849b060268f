/*
 * Puts numbered stickers on a node and fills the frames among them with a saved drawing. `putOn`
 * creates the sticker and, for a frame, passes on to `showDrawing`.
 */
#include "scene/make_utils/nodes/food/Sticker.h"

#include "engine/storage/Files.h"
#include "scene/make_utils/nodes/food/SavedPicture.h"

namespace game {

int Sticker::count()
{
    // Counts up from 1 to the first gap: with 1, 2 and 4 present the answer is 2.
    int last = 0;
    while (files::exists(getPath(last + 1)))
        ++last;
    return last;
}

void Sticker::putOn(Node* wearer, int number, LunchBoxManager::PaintKind drawing, Vec2 place, double size)
{
    if (!files::exists(getPath(number)))
        return;
    auto* sticker = wearer->add<Sticker>(place, topmost, number);
    sticker->setScale(size);
    if (isFrame(number))
        sticker->showDrawing(drawing, "paint");
}

void Sticker::showDrawing(LunchBoxManager::PaintKind drawing, const std::string& textureKey)
{
    removeAllChildren();
    Texture* saved = loadSavedPicture(LunchBoxManager::getPaintFileName(drawing), textureKey);
    if (!saved)
        return;
    auto* picture = add<Sprite>({33, 44}, 33, saved);
    // Makes (33, 44) the drawing's lower left corner, whatever its size.
    picture->setAnchor({0, 0});
    picture->setScale(0.2);
    picture->setName("inSticker");
    logDebug("%f , %f,", saved->getSize().width, saved->getSize().height);
}

} // namespace game
