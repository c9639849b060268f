/*
 * Draws small scenes and checks the resulting pixels, or the number of draw calls where pixels
 * cannot show the difference. The stage tests build nodes, then read one pixel or a whole
 * screenshot; one test paints into an offscreen canvas instead. Together they guard the renderer's
 * shortcuts, such as joining quads, skipping hidden ones and trimming clear margins, against
 * changing the picture.
 */
#include "engine/graphics/Renderer.h"

#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/RenderTexture.h"
#include "tests/support/StageTest.h"

namespace engine {
namespace {

constexpr Color red{255, 0, 0};
constexpr Color blue{0, 0, 255};

class RendererTest : public StageTest {
protected:
    // The count belongs to the frame drawn just before it is read.
    int countDrawCalls()
    {
        device.draw();
        return renderer().getDrawCallCount();
    }

    // Makes a new texture on each call, so two sprites share one only if the test passes the same
    // pointer.
    static Texture* plain(Color fill) { return create<Texture>(Image(20, 20, fill)); }
};

TEST_F(RendererTest, ConsecutiveQuadsOfOneTextureAreOneCallAndThoseOutsideAreNone)
{
    Texture* shared = plain({255, 0, 0, 200});
    for (int index = 0; index < 100; ++index) {
        stage()->add<Sprite>({index * 5.5, 100}, 0, shared)->setOpacity(255 - index);
        // These sprites are 20 wide and centred at x -11, so they end at -1, just outside the
        // view. If they were drawn, they would split the run of shared quads.
        stage()->add<Sprite>({-11, 100}, 0, plain(blue));
    }
    EXPECT_EQ(countDrawCalls(), 1);
    stage()->add<Sprite>({50, 50}, 0, plain(blue));
    // It uses the first texture again but must be drawn after the blue sprite, so it cannot join
    // the earlier run: shared, blue, shared makes 3.
    stage()->add<Sprite>({50, 50}, 0, shared);
    EXPECT_EQ(countDrawCalls(), 3);
}

TEST_F(RendererTest, OnlyAnOpaqueQuadOverTheWholeViewHidesWhatLiesBeneath)
{
    stage()->add<Sprite>({5, 5}, 0, plain(red));
    auto* cover = stage()->add<ColorLayer>({0, 0}, 0, blue);
    EXPECT_EQ(countDrawCalls(), 1);

    // One uncovered column is enough to make the red sprite count again.
    cover->setPosition({1, 0});
    EXPECT_EQ(pixelAt({0, 5}), red);
    cover->setPosition({0, 0});
    cover->setOpacity(128);
    // At opacity 128 the blue adds 128 and leaves 255 - 128 = 127 of the red.
    EXPECT_THAT(pixelAt({5, 5}), isNear(Color{127, 0, 128}));
    cover->setOpacity(255);
    cover->setRotation(20);
    EXPECT_EQ(pixelAt({2, 2}), red);
}

TEST_F(RendererTest, LeavingOutTransparentMarginsChangesNoPixel)
{
    Image dot(16, 12);
    dot.at(3, 2) = dot.at(9, 4) = colors::white;
    auto* sprite = stage()->add<Sprite>({300.3, 300}, 0, create<Texture>(dot));
    sprite->setScale(9);
    sprite->setFlippedX(true);
    const Image trimmed = screenshot();
    // The single region spans all 16 by 12 pixels, so this texture is drawn with its margins. The
    // odd position, the scale and the flip must not make the trimmed one land elsewhere.
    sprite->setTexture(create<Texture>(Texels{Texels::premultiplied(dot).pixels, {{0, 0, 16, 12}}}));
    const Image whole = screenshot();

    const auto alike = [](Color one, Color other) { return std::abs(one.r - other.r) <= 2; };
    EXPECT_TRUE(std::ranges::equal(trimmed.getPixels(), whole.getPixels(), alike));
    // Two black screens would also be alike, so enough lit pixels are required.
    EXPECT_GT(std::ranges::count_if(trimmed.getPixels(), [](Color pixel) { return pixel.r > 0; }), 500);
}

TEST_F(RendererTest, APictureBetweenPixelsIsSmoothedUnlessToldNotTo)
{
    Image stripes(4, 4, colors::black);
    stripes.at(1, 1) = stripes.at(1, 2) = colors::white;
    auto* sprite = stage()->add<Sprite>({102, 102}, 0, create<Texture>(stripes));
    EXPECT_EQ(pixelAt({101, 102}), colors::white);
    // The sprite covers x 100 to 104, with white in its second column. Moved by a quarter pixel,
    // that spot mixes three quarters white with one quarter black: 255 * 0.75 is about 191.
    sprite->setPosition({102.25, 102});
    EXPECT_NEAR(pixelAt({101, 102}).r, 191, 2);
    sprite->getTexture()->setSampling(Sampling::Nearest);
    EXPECT_EQ(pixelAt({101, 102}), colors::white);
}

TEST_F(RendererTest, AWiderSurfaceGetsBlackBarsInEveryFrame)
{
    stage()->add<ColorLayer>({-500, 0}, 0, red, Size(2000, 640));
    // The 960 by 640 view shrinks by half to 480 by 320, leaving (680 - 480) / 2 = 100 columns on
    // either side. The layer reaches beyond the view and must not spill into them.
    device.resize({680, 320});
    for (int count = 0; count < 40; ++count) {
        const Image screen = screenshot();
        ASSERT_EQ(screen.at(0, 319), colors::black);
        ASSERT_EQ(screen.at(99, 100), colors::black);
        ASSERT_EQ(screen.at(100, 100), red);
        ASSERT_EQ(screen.at(580, 100), colors::black);
    }
}

TEST_F(RendererTest, AUniformHoldsForWhatWasDrawnBeforeItChanged)
{
    auto* program = create<ShaderProgram>(spriteVertexShader, R"(
        precision mediump float;
        varying vec2 v_texCoord;
        uniform sampler2D u_texture, u_other;
        uniform vec4 u_mix;
        void main() { gl_FragColor = mix(texture2D(u_texture, v_texCoord), texture2D(u_other, v_texCoord), u_mix); })");
    auto* brush = create<Sprite>(plain(red));
    brush->setShader(create<ShaderState>(program));
    brush->getShader()->set("u_other", Ref(plain(blue)));
    auto* canvas = create<RenderTexture>(Size(40, 20));
    canvas->paint([&](Renderer& painter) {
        brush->getShader()->set("u_mix", ColorF{0, 0, 1, 0});
        brush->visit(painter, {Transform::of({10, 10})});
        // Changed after the first visit, perhaps before anything is sent to the driver. The first
        // quad must keep its own value, which takes only the blue channel from the other texture
        // and gives magenta; with the new one it would be plain blue.
        brush->getShader()->set("u_mix", ColorF{1, 1, 1, 1});
        brush->visit(painter, {Transform::of({30, 10})});
    });
    EXPECT_EQ(canvas->readImage().at(10, 10), (Color{255, 0, 255}));
    EXPECT_EQ(canvas->readImage().at(30, 10), blue);
}

TEST_F(RendererTest, BadShadersAndDriverErrorsAreFaults)
{
    EXPECT_EQ(create<ShaderProgram>(spriteVertexShader, "nonsense"), nullptr);
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("shader")));
    // Over a million pixels wide, more than the driver accepts.
    create<Texture>(1 << 20, 1);
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("OpenGL error")));
}

} // namespace
} // namespace engine
