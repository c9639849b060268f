/*
 * Supplies stroke points, pixel lookups and shader set-up for painting. A program is built and
 * cached first, then given to a node's sprites, and only then can uniforms be set, since they live
 * in the state made at that second step. The whole subtree shares that state, so a value set
 * through one sprite holds for the others.
 */
#include "depends/component/scribble/ScribbleUtil.h"

#include "engine/host/Host.h"
#include "engine/nodes/RenderTexture.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// Truncates and clamps: with a count of 10, 3.7 gives 3, 10 gives 9, and a negative coordinate
// gives 0.
int nearestIndex(double coordinate, int count)
{
    return coordinate > 0 ? static_cast<int>(std::min(coordinate, count - 1.0)) : 0;
}

void shareShader(Node* node, ShaderState* shader)
{
    if (auto* sprite = dynamic_cast<Sprite*>(node))
        sprite->setShader(shader);
    for (Node* child : node->getChildren())
        shareShader(child, shader);
}

} // namespace

ScribbleUtil* ScribbleUtil::getInstance()
{
    static ScribbleUtil instance;
    return &instance;
}

std::vector<Vec2> ScribbleUtil::interpolate(Vec2 a, Vec2 b, double step)
{
    const double distance = a.distanceTo(b);
    // An infinite length would keep the loop below from ending.
    if (!std::isfinite(distance))
        return {};
    const double stride = std::max(1.0, std::floor(step));
    std::vector<Vec2> points;
    // The length is rounded down, so one below 1 gives no points, and zero is never divided by. A
    // length of 5.5 with step 2 gives 0, 2 and 4.
    for (double covered = 0; covered < std::floor(distance); covered += stride)
        points.push_back(a + (b - a) * (covered / distance));
    return points;
}

Color ScribbleUtil::getColor(const Image& image, Vec2 point)
{
    if (image.isEmpty())
        return colors::transparent;
    // Image rows count from the top, so y is flipped: in a height of 100, y = 0 gives 100, which
    // is clamped to row 99.
    return image.at(nearestIndex(point.x, image.getWidth()),
                    nearestIndex(image.getHeight() - point.y, image.getHeight()));
}

Image ScribbleUtil::getImage(Sprite* sprite)
{
    auto* canvas = create<RenderTexture>(sprite->getContentSize());
    sprite->setPosition(sprite->getContentSize().middle());
    canvas->paint(sprite);
    return canvas->readImage();
}

std::int64_t ScribbleUtil::getCurrentTimeByMicroseconds()
{
    return static_cast<std::int64_t>(host().getWallTime() * 1000);
}

ShaderProgram* ScribbleUtil::loadGLProgram(const std::string& vertexSource, const std::string& fragmentSource,
                                           const std::string& name)
{
    auto* program = create<ShaderProgram>(vertexSource, fragmentSource);
    checkGlErrors("building a painter's program");
    if (program)
        shaders().add(name, program);
    return program;
}

void ScribbleUtil::setGLProgram(Node* node, ShaderProgram* program)
{
    shareShader(node, create<ShaderState>(program));
}

std::string ScribbleUtil::createUniqueGLProgramName(const std::string& base, const void* object)
{
    return formatted("%s%p", base.c_str(), object);
}

void ScribbleUtil::setUniform(const Sprite* sprite, const std::string& name, ShaderState::Uniform value)
{
    if (sprite && sprite->getShader())
        sprite->getShader()->set(name, std::move(value));
}

} // namespace game
