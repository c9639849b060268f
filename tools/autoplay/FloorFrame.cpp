/*
 * Draws one plain texture over the whole window in a second OpenGL context. The constructor makes
 * that context current and leaves a program, a vertex array and a texture bound in it, and
 * `draw()` relies on those bindings without setting them again. The destructor makes the earlier
 * context current before it deletes its own.
 */
#include "tools/autoplay/FloorFrame.h"

#include "engine/core/Color.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <stdexcept>
#include <vector>

namespace autoplay {
namespace {

constexpr const char* vertexSource = R"(
    attribute vec2 corner;
    varying vec2 place;
    void main() { place = corner * 0.5 + 0.5; gl_Position = vec4(corner, 0.0, 1.0); })";

constexpr const char* fragmentSource = R"(
    precision highp float;
    uniform sampler2D picture;
    varying vec2 place;
    void main() { gl_FragColor = texture2D(picture, place); })";

// Has to outlive the setup: OpenGL keeps only the address of this array and reads the corners at
// each draw.
constexpr GLfloat corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};

void attachShader(GLuint program, GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

void useProgram()
{
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, vertexSource);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentSource);
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    glUseProgram(program);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, corners);
    glEnableVertexAttribArray(0);
}

void usePicture(int width, int height)
{
    const std::vector<engine::Color> pixels(static_cast<std::size_t>(width) * height, {250, 220, 160});
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The default filter expects mipmaps, and without them the texture would count as incomplete.
    // OpenGL ES 2 also demands clamping for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace

// The current context must be read first, as creating another makes that one current. Members are
// initialised in the order of their declaration, so `gameContext` has to stay above `ownContext`.
FloorFrame::FloorFrame(engine::Size surface)
    : gameContext(SDL_GL_GetCurrentContext()), ownContext(SDL_GL_CreateContext(SDL_GL_GetCurrentWindow()))
{
    if (!ownContext)
        throw std::runtime_error(std::string("no second graphics context: ") + SDL_GetError());
    useProgram();
    usePicture(static_cast<int>(surface.width), static_cast<int>(surface.height));
}

FloorFrame::~FloorFrame()
{
    SDL_GL_MakeCurrent(SDL_GL_GetCurrentWindow(), gameContext);
    SDL_GL_DeleteContext(ownContext);
}

void FloorFrame::draw() const
{
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    // Without this the call could return with the work merely queued, and a clock around it would
    // miss the drawing.
    glFinish();
    if (glGetError() != GL_NO_ERROR)
        throw std::runtime_error("OpenGL error while measuring the floor");
}

} // namespace autoplay
