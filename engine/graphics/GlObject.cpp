/*
 * Creates and deletes OpenGL objects by kind, tying each one to the context that was current when
 * it was made. A counter stands for that context, and abandonAll raises it, so that older objects
 * skip their deletion.
 */
#include "engine/graphics/GlObject.h"

#include "engine/core/Log.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

int currentContext = 0;

} // namespace

GlObject::GlObject(Kind objectKind) : kind(objectKind), context(currentContext)
{
    switch (kind) {
    case Kind::Texture:
        glGenTextures(1, &name);
        break;
    case Kind::Framebuffer:
        glGenFramebuffers(1, &name);
        break;
    case Kind::Renderbuffer:
        glGenRenderbuffers(1, &name);
        break;
    case Kind::Program:
        name = glCreateProgram();
        break;
    }
}

GlObject::~GlObject()
{
    // After a context is lost, the new one may have given the same name to another object, which
    // this deletion would destroy.
    if (context != currentContext)
        return;
    switch (kind) {
    case Kind::Texture:
        glDeleteTextures(1, &name);
        break;
    case Kind::Framebuffer:
        glDeleteFramebuffers(1, &name);
        break;
    case Kind::Renderbuffer:
        glDeleteRenderbuffers(1, &name);
        break;
    case Kind::Program:
        glDeleteProgram(name);
        break;
    }
}

void GlObject::abandonAll()
{
    ++currentContext;
}

void checkGlErrors(const char* activity)
{
    // glGetError returns and clears one error flag, so a call logs one error at most.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR)
        writeLog(LogLevel::Fault, "graphics", formatted("OpenGL error 0x%04X while %s", error, activity));
}

} // namespace engine
