/*
 * Builds GLSL programs, keeps uniform values for each user of a program, and finds programs by
 * name. ShaderState::set turns a name into a location and stores the value; nothing reaches the
 * driver until use makes the program current and uploads all stored values. The cache holds weak
 * references, so a state or another owner must keep a program alive.
 */
#include "engine/graphics/Shader.h"

#include "engine/core/Log.h"
#include "engine/graphics/Batch.h"

#include <GLES2/gl2.h>

#include <array>

namespace engine {

// Positions pass through unchanged, so the vertices must already be in clip space.
const char* const spriteVertexShader = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec2 v_texCoord;
varying vec4 v_color;

void main()
{
    gl_Position = a_position;
    v_texCoord = a_texCoord;
    v_color = a_color;
})";

namespace {

/// Shaders and programs report on themselves through twin pairs of functions.
bool succeeded(GLuint name, GLenum status, decltype(glGetShaderiv) query, decltype(glGetShaderInfoLog) explain)
{
    GLint success = GL_FALSE;
    query(name, status, &success);
    if (!success) {
        // Longer reports are cut to fit, with the closing zero included.
        std::array<char, 1024> reason{};
        explain(name, reason.size(), nullptr, reason.data());
        writeLog(LogLevel::Fault, "graphics", formatted("A shader cannot be built: %s", reason.data()));
    }
    return success;
}

bool attach(GLuint program, GLenum stage, const std::string& source)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    const bool compiled = succeeded(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // A shader that is attached is only marked for deletion here and lives on until the program
    // lets go of it.
    glDeleteShader(shader);
    return compiled;
}

// One instance serves a whole round of uploads, as lastUnit has to count on from texture to
// texture.
struct UniformUpload {
    GLint location = -1;
    GLint lastUnit = 0;

    void operator()(int value) const { glUniform1i(location, value); }
    void operator()(float value) const { glUniform1f(location, value); }
    void operator()(Vec2 value) const { glUniform2f(location, float(value.x), float(value.y)); }
    void operator()(ColorF value) const { glUniform4f(location, value.r, value.g, value.b, value.a); }
    void operator()(const Ref<Texture>& texture)
    {
        // Counts before use, so the first texture gets unit 1 and the second unit 2.
        glUniform1i(location, ++lastUnit);
        glActiveTexture(GL_TEXTURE0 + lastUnit);
        // A null texture clears the unit, which could still hold one from an earlier program.
        if (texture)
            texture->bind(texture->getSampling());
        else
            glBindTexture(GL_TEXTURE_2D, 0);
        // Texture::bind works on whichever unit is active, so unit 0 must be active again for the
        // sprite's picture.
        glActiveTexture(GL_TEXTURE0);
    }
};

} // namespace

bool ShaderProgram::init(const std::string& vertexSource, const std::string& fragmentSource)
{
    const GLuint name = getGlName();
    // The first stage that fails ends the work, so a broken vertex shader hides errors in the
    // fragment shader.
    if (!attach(name, GL_VERTEX_SHADER, vertexSource) || !attach(name, GL_FRAGMENT_SHADER, fragmentSource))
        return false;
    // Locations take effect at linking, so they are bound before it. Fixed ones let the same
    // vertex layout feed every program.
    glBindAttribLocation(name, Vertex::Position, "a_position");
    glBindAttribLocation(name, Vertex::TexCoord, "a_texCoord");
    glBindAttribLocation(name, Vertex::Tint, "a_color");
    glLinkProgram(name);
    return succeeded(name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

int ShaderProgram::locate(const std::string& uniform) const
{
    return glGetUniformLocation(getGlName(), uniform.c_str());
}

void ShaderState::set(const std::string& name, Uniform value)
{
    // A missing program and an unused uniform both give -1, and the value is dropped.
    const int location = program ? program->locate(name) : -1;
    if (location < 0)
        return;
    // Quads gathered so far refer to this state by pointer and would otherwise be drawn with the
    // new value.
    renderer().flush();
    valuesByLocation[location] = std::move(value);
}

void ShaderState::use() const
{
    // Unlike set, this needs a program.
    glUseProgram(program->getGlName());
    UniformUpload upload;
    for (const auto& [location, value] : valuesByLocation) {
        upload.location = location;
        // The visitor is passed by reference, so its unit count carries over to the next value.
        std::visit(upload, value);
    }
}

void ShaderCache::add(const std::string& name, ShaderProgram* program)
{
    // Entries whose program has gone are swept out here, which keeps the map from growing with
    // dead names.
    std::erase_if(programs, [](const auto& entry) { return !entry.second; });
    programs[name] = program;
}

ShaderProgram* ShaderCache::find(const std::string& name) const
{
    const auto entry = programs.find(name);
    // A program that has gone gives null, just like a name that was never added.
    return entry == programs.end() ? nullptr : entry->second.get();
}

ShaderCache& shaders()
{
    static ShaderCache cache;
    return cache;
}

} // namespace engine
