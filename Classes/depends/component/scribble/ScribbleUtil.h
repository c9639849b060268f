#pragma once

#include "depends/Prelude.h"

#include <cstdint>

namespace game {

/// The helpers of the painting kit. They keep no state, so they need no instance.
class ScribbleUtil {
public:
    static ScribbleUtil* getInstance();

    /// A point for every whole `step` (at least 1) from `a` towards `b`, which is never among them.
    static std::vector<Vec2> interpolate(Vec2 a, Vec2 b, double step);

    /// The pixel at a point counted from the lower left, or the nearest one. Transparent for an empty image.
    static Color getColor(const Image& image, Vec2 point);
    /// The sprite as it is drawn. It is moved to the middle of its own size for that, and stays there.
    static Image getImage(Sprite* sprite);

    /// The wall clock in milliseconds, despite the name.
    static std::int64_t getCurrentTimeByMicroseconds();

    /// Compiles a program and files it in the shader cache. Null on failure, which is logged.
    static ShaderProgram* loadGLProgram(const std::string& vertexSource, const std::string& fragmentSource,
                                        const std::string& name);
    /// Gives the sprites in and below the node the program, with one fresh set of uniform values among them.
    static void setGLProgram(Node* node, ShaderProgram* program);
    static std::string createUniqueGLProgramName(const std::string& base, const void* object);
    /// Does nothing for a sprite without a program.
    static void setUniform(const Sprite* sprite, const std::string& name, ShaderState::Uniform value);
};

} // namespace game
