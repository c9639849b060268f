#pragma once

#include "engine/core/Object.h"
#include "engine/graphics/Texture.h"

#include <map>
#include <string>
#include <variant>

namespace engine {

/// The vertex shader of sprites. It hands `varying vec2 v_texCoord` and `varying vec4 v_color` (premultiplied) to
/// the fragment shader, in which `uniform sampler2D u_texture` is the sprite's own picture.
extern const char* const spriteVertexShader;

/// A linked GLSL ES 1.00 program. `create` gives null, and logs why, when the sources do not compile.
class ShaderProgram final : public Object {
public:
    using Object::init;
    bool init(const std::string& vertexSource, const std::string& fragmentSource);

    unsigned getGlName() const { return object.getName(); }
    /// -1 for a uniform that the program does not use.
    int locate(const std::string& uniform) const;

private:
    GlObject object{GlObject::Kind::Program};
};

/// A program with one user's uniform values. A change affects only what is drawn after it.
class ShaderState final : public Object {
public:
    using Uniform = std::variant<int, float, Vec2, ColorF, Ref<Texture>>;

    explicit ShaderState(ShaderProgram* linked) : program(linked) {}

    ShaderProgram* getProgram() const { return program; }
    void set(const std::string& name, Uniform value);
    /// Makes the program current with these values; texture unit 0 is left to the sprite's own picture.
    void use() const;

private:
    Ref<ShaderProgram> program;
    std::map<int, Uniform> valuesByLocation;
};

/// Programs by name. The cache only watches them: a program goes when its last user does.
class ShaderCache {
public:
    void add(const std::string& name, ShaderProgram* program);
    ShaderProgram* find(const std::string& name) const;

private:
    std::map<std::string, Weak<ShaderProgram>> programs;
};

ShaderCache& shaders();

} // namespace engine
