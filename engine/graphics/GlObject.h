#pragma once

namespace engine {

/// Owns one object of the graphics context. If the context has gone first, it does not touch it.
class GlObject {
public:
    enum class Kind { Texture, Framebuffer, Renderbuffer, Program };

    explicit GlObject(Kind objectKind);
    ~GlObject();
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    unsigned getName() const { return name; }

    /// Declares that the context of all present objects is going away.
    static void abandonAll();

private:
    Kind kind;
    unsigned name = 0;
    int context;
};

/// Logs a fault if the driver has reported an error since the last check.
void checkGlErrors(const char* activity);

} // namespace engine
