// The engine, drawing through its scene graph, against SDL's own 2D renderer: the same pictures in the same places on
// the same driver. SDL is given its best case: it does not clear, and copies the background unblended and unsmoothed.

#include "bench/Comparison.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "shell/headless/SimulatedDevice.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <random>

namespace bench {
namespace {

using namespace engine;

constexpr int width = 1136;
constexpr int height = 640;

// The pictures and places that both painters share, so that they draw the same scene. SdlPainter
// keeps a reference and reads the places in every frame, so the crowd must outlive it.
struct Crowd {
    Image background{width, height, {250, 220, 180}};
    Image picture;
    std::vector<Vec2> places;

    /// Soft balls that reach the edges of their picture, between pixels as moving things are.
    Crowd(int count, int side) : picture(side, side, {230, 80, 60})
    {
        const double radius = side / 2.0;
        for (int row = 0; row < side; ++row)
            for (int column = 0; column < side; ++column) {
                // How far the pixel's centre lies inside the rim; alpha grows by 64 for each pixel
                // of depth and is full after about 4. With side 32, pixel (0, 16) has its centre
                // 15.51 from the middle, so a depth of 0.49 and an alpha of 31. The corner pixel
                // (0, 0) has a negative depth, which the clamp turns into 0.
                const double depth = radius - Vec2(column + 0.5, row + 0.5).distanceTo({radius, radius});
                picture.at(column, row).a = static_cast<std::uint8_t>(std::clamp(depth * 64, 0.0, 255.0));
            }
        // The fixed seed repeats the same places in every run, which keeps results comparable.
        std::mt19937 random(1);
        // The margin of one radius keeps each ball wholly on the surface: with side 256, x runs
        // from 128 to 1008 and y from 128 to 512.
        std::uniform_real_distribution across(radius, width - radius), up(radius, height - radius);
        while (std::ssize(places) < count)
            places.emplace_back(across(random), up(random));
    }
};

// Builds the scene once, with a single texture for all the balls, and then only advances and draws
// it.
class EnginePainter {
public:
    explicit EnginePainter(const Crowd& crowd)
    {
        device.launch();
        director().setView(create<View>("bench"));
        director().getView()->setDesignResolution({width, height});
        auto* scene = create<Scene>();
        scene->add<Sprite>(Size(width, height).middle(), 0, create<Texture>(crowd.background));
        auto* picture = create<Texture>(crowd.picture);
        for (const Vec2 place : crowd.places)
            scene->add<Sprite>(place, 0, picture);
        director().scenes.replace(scene);
    }

    void makeCurrent() { device.makeCurrent(); }

    void drawFrame()
    {
        device.advance();
        device.draw();
    }

private:
    shell::SimulatedDevice device{{.size = {width, height}}};
};

// Draws the crowd with SDL in a window of its own. It owns window and renderer, and copying is
// ruled out because two destructors would then destroy the same pair.
class SdlPainter {
public:
    explicit SdlPainter(const Crowd& shown) : crowd(shown)
    {
        // SDL reads both hints when it creates the renderer, so they have to come first. Batching
        // is asked for by name because SDL turns it off by default once a particular driver is
        // requested.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        if (SDL_CreateWindowAndRenderer(width, height, SDL_WINDOW_OPENGL, &window, &renderer) != 0)
            throw std::runtime_error(SDL_GetError());
        // Creating the renderer has left its context current; it is kept so that makeCurrent() can
        // return to it after the engine's turn.
        context = SDL_GL_GetCurrentContext();
        background = upload(crowd.background, SDL_BLENDMODE_NONE, SDL_ScaleModeNearest);
        picture = upload(crowd.picture, SDL_BLENDMODE_BLEND, SDL_ScaleModeLinear);
    }
    ~SdlPainter()
    {
        // Frees the textures made with the renderer as well, so they need no calls of their own.
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
    }
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    void makeCurrent() { SDL_GL_MakeCurrent(window, context); }

    void drawFrame()
    {
        // Without rectangles the whole background goes over the whole surface and hides the
        // previous frame.
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        const auto side = float(crowd.picture.getWidth());
        for (const Vec2 place : crowd.places) {
            // SDL counts y downwards from the top and wants a corner, while places are centres
            // with y upwards. For side 32, (100, 200) becomes x = 100 - 16 = 84 and y = 640 - 200
            // - 16 = 424.
            const SDL_FRect area{float(place.x) - side / 2, float(height - place.y) - side / 2, side, side};
            SDL_RenderCopyF(renderer, picture, nullptr, &area);
        }
        // Batched copies wait in SDL's queue until they are flushed, and glFinish() then waits for
        // the driver. Without the two, part of the frame's cost would fall outside the timing.
        SDL_RenderFlush(renderer);
        glFinish();
    }

private:
    SDL_Texture* upload(const Image& image, SDL_BlendMode blend, SDL_ScaleMode scaling)
    {
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                 image.getWidth(), image.getHeight());
        // The last argument is the length of a row in bytes; the rows follow each other without
        // padding.
        SDL_UpdateTexture(texture, nullptr, image.getPixels().data(), image.getWidth() * int(sizeof(Color)));
        SDL_SetTextureBlendMode(texture, blend);
        SDL_SetTextureScaleMode(texture, scaling);
        return texture;
    }

    const Crowd& crowd;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_GLContext context = nullptr;
    SDL_Texture* background = nullptr;
    SDL_Texture* picture = nullptr;
};

// Switches to the painter's own context in the untimed preparation. The painter is held by
// reference and must live until the comparison ends.
template <class Painter>
Contender contender(const char* name, Painter& painter)
{
    return {name, [&painter] { painter.drawFrame(); }, [&painter] { painter.makeCurrent(); }};
}

void spritesAgainstSdl(benchmark::State& state)
{
    const Crowd crowd(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    EnginePainter ours(crowd);
    {
        SdlPainter theirs(crowd);
        compare(state, contender("engine", ours), contender("sdl", theirs));
    }
    // The SDL painter has just destroyed its window and context, so the engine's context is made
    // current again before `ours` is torn down.
    ours.makeCurrent();
}

BENCHMARK(spritesAgainstSdl)
    ->ArgNames({"sprites", "points"})
    ->Args({30, 256})
    ->Args({5000, 32})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
