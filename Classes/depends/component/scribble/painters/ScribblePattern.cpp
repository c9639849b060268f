/*
 * Feeds a pattern picture to the shader that masks paint by region colour.
 */
#include "depends/component/scribble/painters/ScribblePattern.h"

#include "depends/component/scribble/ScribbleShaders.h"

namespace game {

void ScribblePattern::setPattern(Sprite* sprite)
{
    if (setStencil(sprite))
        setPatternTexture(sprite);
}

void ScribblePattern::setPatternTexture(const Sprite* sprite)
{
    // Blended samples would name the wrong region: halfway between 10 and 20 lies 15, which is a
    // palette level too.
    if (showsPicture(sprite))
        sprite->getTexture()->setSampling(Sampling::Nearest);
    setPictureUniforms("pattern", sprite);
}

const std::string& ScribblePattern::getFragmentSource() const
{
    return ScribblePatternShader_frag;
}

} // namespace game
