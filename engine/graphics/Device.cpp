/*
 * Carries out batches as OpenGL ES 2 calls. For each batch, draw picks a program, sets blending,
 * stencil and scissor, binds the texture and issues one draw call. Afterwards it switches the
 * scissor test off and the colour mask back on, since either would limit a later clear. Vertices
 * are read straight from the caller's memory, and colours are premultiplied throughout.
 */
#include "engine/graphics/Device.h"

#include "engine/graphics/Canvas.h"

#include <GLES2/gl2.h>

#include <array>

namespace engine {
namespace {

ShaderProgram* programThat(const std::string& statements)
{
    // A software driver is slower at medium precision, which it has to imitate.
    constexpr const char* declarations = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
uniform float u_threshold;
)";
    return create<ShaderProgram>(spriteVertexShader, declarations + ("void main() {" + statements + "}"));
}

bool isSoftwareDriver()
{
    // The name is null when no context is current; that counts as a hardware driver.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name && std::string_view(name).starts_with("llvmpipe");
}

void setEnabled(GLenum capability, bool enabled)
{
    (enabled ? glEnable : glDisable)(capability);
}

void useBlend(Blend blend)
{
    // Indexed by the numeric value of the blend's factors, so the order here must match their
    // enumeration.
    constexpr std::array<GLenum, 6> factors{
        GL_ZERO, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA};
    setEnabled(GL_BLEND, blend != replacing);
    glBlendFunc(factors.at(std::size_t(blend.source)), factors.at(std::size_t(blend.destination)));
}

void useStencil(const StencilUse& stencil)
{
    // Writing a mask passes every pixel and hides the colour, so only the stencil changes.
    // Replacement touches just the written bits: with value 3 and written bits 2, a pixel that
    // holds 1 becomes 3. Testing compares all eight bits, so a pixel must lie inside each mask in
    // force.
    const bool writes = stencil.mode == StencilUse::Write;
    setEnabled(GL_STENCIL_TEST, stencil.mode != StencilUse::None);
    glStencilFunc(writes ? GL_ALWAYS : GL_EQUAL, stencil.value, 0xff);
    glStencilMask(stencil.writtenBits);
    glColorMask(!writes, !writes, !writes, !writes);
}

void useScissor(const Box& box)
{
    // The casts cut off fractions, so the edges should already be whole, as Box::rounded leaves
    // them. OpenGL rejects a negative width or height.
    glScissor(GLint(box.left), GLint(box.bottom), GLint(box.right - box.left), GLint(box.top - box.bottom));
}

void useVertices(const Vertex& first)
{
    // With no vertex buffer bound, these are plain memory addresses that the driver reads during
    // the draw call, so the vertices must stay in place until then. The tint's bytes arrive in the
    // shader as 0 to 1.
    glVertexAttribPointer(Vertex::Position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.x);
    glVertexAttribPointer(Vertex::TexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.u);
    glVertexAttribPointer(Vertex::Tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.tint);
}

} // namespace

Device::Device()
    : plainProgram(programThat("gl_FragColor = v_color;")),
      pictureProgram(programThat("gl_FragColor = texture2D(u_texture, v_texCoord);")),
      tintedProgram(programThat("gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;")),
      maskProgram(programThat("if (texture2D(u_texture, v_texCoord).a * v_color.a <= u_threshold) discard;"
                              "gl_FragColor = vec4(0.0);")),
      thresholdLocation(maskProgram ? maskProgram->locate("u_threshold") : -1), isSoftware(isSoftwareDriver())
{
    glDisable(GL_DITHER);
    checkGlErrors("starting the renderer");
}

void Device::select(const Target& target, bool needsStencil) const
{
    if (target.canvas)
        target.canvas->bind(needsStencil);
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, GLsizei(target.size.width), GLsizei(target.size.height));
}

void Device::clear(std::optional<ColorF> color, bool stencil) const
{
    if (color)
        glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    // Clearing obeys the stencil mask, and draw leaves that at zero; without this line the stencil
    // would keep its old bits.
    glStencilMask(0xff);
    // Stencil and depth share their bytes, and clearing only a part of those is slow.
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (stencil ? GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : 0));
}

void Device::draw(std::span<const Batch> batches, std::span<const Vertex> vertices)
{
    if (batches.empty())
        return;
    for (const auto attribute : {Vertex::Position, Vertex::TexCoord, Vertex::Tint})
        glEnableVertexAttribArray(attribute);
    // Batches count their first vertex from the start of this span, so one setup serves them all.
    // It must not be empty when there are batches.
    useVertices(vertices.front());
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glEnable(GL_SCISSOR_TEST);
    for (const Batch& batch : batches) {
        useProgram(batch);
        useBlend(batch.settings.material.blend);
        useStencil(batch.settings.stencil);
        useScissor(batch.settings.scissor);
        // In a plain copy each texel falls on one pixel, so nearest sampling gives the same
        // picture without the cost of smoothing.
        if (batch.texture)
            batch.texture->bind(batch.shading == Shading::Copy ? Sampling::Nearest : batch.texture->getSampling());
        glDrawArrays(GL_TRIANGLES, GLint(batch.firstVertex), GLsizei(batch.vertexCount));
        ++drawCalls;
    }
    glDisable(GL_SCISSOR_TEST);
    useStencil({});
    checkGlErrors("drawing");
}

void Device::separatePasses() const
{
    if (isSoftware)
        glFinish();
}

void Device::useProgram(const Batch& batch) const
{
    const Material& material = batch.settings.material;
    // The material's own shader wins, even while a mask is written. If it has no program, the
    // choice falls through to the built-in ones.
    if (material.shader && material.shader->getProgram())
        return material.shader->use();
    // This serves untextured masks too: their colour is hidden and their whole shape counts, so no
    // threshold is needed.
    if (!material.texture)
        return glUseProgram(plainProgram->getGlName());
    if (batch.settings.stencil.mode != StencilUse::Write)
        return glUseProgram((batch.shading == Shading::Tinted ? tintedProgram : pictureProgram)->getGlName());
    glUseProgram(maskProgram->getGlName());
    glUniform1f(thresholdLocation, batch.settings.stencil.alphaThreshold);
}

Image readPixels(Size size)
{
    Image image(int(size.width), int(size.height));
    if (image.isEmpty())
        return image;
    // Rows of four-byte pixels always meet OpenGL's default row alignment of 4, so they arrive
    // without padding.
    glReadPixels(0, 0, image.getWidth(), image.getHeight(), GL_RGBA, GL_UNSIGNED_BYTE, &image.at(0, 0));
    checkGlErrors("reading pixels");
    // OpenGL delivers the bottom row first, while images start at the top.
    image.flipVertically();
    return image;
}

} // namespace engine
