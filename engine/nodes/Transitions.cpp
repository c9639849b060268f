/*
 * Draws the two ways from one scene to another, each worked out afresh from the transition's
 * progress. The fade swaps scenes under a veil of colour; the page turn photographs one scene into
 * a canvas and curls that picture over the other.
 */
#include "engine/nodes/Transitions.h"

#include "engine/nodes/PageCurl.h"

#include <cmath>

namespace engine {

FadeTransition::FadeTransition(double seconds, Scene* destination, Color through)
    : Transition(seconds, destination), veil(through)
{}

void FadeTransition::draw(Renderer& renderer, const DrawState& state)
{
    const double progress = getProgress();
    if (Scene* shown = progress < 0.5 ? getOutgoing() : getIncoming())
        shown->visit(renderer, state);
    ColorF color = ColorF::of(veil);
    // Opacity rises from 0 to 1 at half time and falls again: 0.5 at progress 0.25 and 0.75. The
    // swap at 0.5 thus happens under a full veil.
    color.a = float(1 - std::abs(2 * progress - 1));
    renderer.drawQuad({}, state.transform, {{}, getContentSize()}, {}, color);
}

PageTurnTransition::PageTurnTransition(double seconds, Scene* destination, PageTurn direction)
    : Transition(seconds, destination), turn(direction)
{}

void PageTurnTransition::draw(Renderer& renderer, const DrawState& state)
{
    const bool forwards = turn == PageTurn::Forwards;
    // Eases in and out: progress 0.25 gives about 0.15, and 0.5 gives 0.5. Turning backwards runs
    // the same lift from 1 down to 0.
    const double eased = (1 - std::cos(getProgress() * pi)) / 2;
    const PageCurl curl(getContentSize(), forwards ? eased : 1 - eased);
    Texture* front = photograph(renderer, forwards ? getOutgoing() : getIncoming(), curl.getFrontBounds());
    if (Scene* beneath = forwards ? getIncoming() : getOutgoing())
        renderer.drawInside(state.transform, curl.getUncoveredBounds(), [&] { beneath->visit(renderer, state); });
    curl.draw(renderer, state.transform, front);
}

Texture* PageTurnTransition::photograph(Renderer& renderer, Scene* scene, const Rect& wanted)
{
    const Transform toPixels = renderer.getTransformToPixels();
    const Size pixels{std::round(getContentSize().width * toPixels.a),
                      std::round(getContentSize().height * toPixels.d)};
    // The canvas is kept from frame to frame and rebuilt only when the pixel size changes.
    if (!page || page->getTexture()->getSize() != pixels)
        page.emplace(int(pixels.width), int(pixels.height));
    page->clear(colors::black);
    // Drawn without the stage's transform, since curl.draw applies it to the finished page; only
    // the visible front is painted.
    if (scene)
        renderer.drawOnto(*page, {toPixels.a, toPixels.d},
                          [&] { renderer.drawInside({}, wanted, [&] { scene->visit(renderer, {}); }); });
    return page->getTexture();
}

} // namespace engine
