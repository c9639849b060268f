#include "tests/support/StageTest.h"

#include "engine/storage/Files.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace engine {

StageTest::StageTest(Size size) : StageTest(size, [] {})
{
    director().setView(create<View>("test"));
    director().getView()->setDesignResolution(size);
    showScene(create<Scene>());
}

StageTest::StageTest(Size size, const std::function<void()>& entryHook) : device({.size = size})
{
    files::setSearchPaths({});
    entryHook();
    EXPECT_TRUE(device.launch());
    device.advance();
}

StageTest::~StageTest()
{
    device.shutDown();
    for (const std::string& fault : takeFaults())
        ADD_FAILURE() << "Unexpected fault in the log: " << fault;
}

void StageTest::showScene(Scene* scene)
{
    EXPECT_TRUE(director().scenes.replace(scene));
    device.advance();
}

void StageTest::resize(Size size)
{
    device.resize(size);
    director().getView()->setDesignResolution(size);
    showScene(create<Scene>());
}

void StageTest::tilt(double sideways)
{
    device.tilt(sideways);
    frame();
}

void StageTest::back()
{
    device.pressKey(Key::Back);
    frame();
}

void StageTest::background()
{
    device.getRuntime().enterBackground();
    frame();
}

void StageTest::foreground()
{
    device.getRuntime().enterForeground();
    frame();
}

std::string StageTest::makeFile(const std::string& path, std::string_view bytes)
{
    EXPECT_TRUE(files::write(placeFile(path), bytes));
    return path;
}

std::string StageTest::makePicture(const std::string& path, Size size, Color fill)
{
    return makePicture(path, Image(static_cast<int>(size.width), static_cast<int>(size.height), fill));
}

Color StageTest::pixelAt(Vec2 point)
{
    const Image screen = screenshot();
    const Vec2 pixel = director().getView()->toPixels(point);
    const int column = static_cast<int>(std::floor(pixel.x));
    const int row = static_cast<int>(std::ceil(pixel.y)) - 1;
    if (column < 0 || column >= screen.getWidth() || row < 0 || row >= screen.getHeight()) {
        ADD_FAILURE() << testing::PrintToString(point) << " is not on the screen";
        return colors::transparent;
    }
    const Color seen = screen.at(column, row);
    return {seen.r, seen.g, seen.b};
}

void StageTest::saveScreenshot(const std::string& name)
{
    const std::string folder = shell::requireWritableFolder(shell::getProgramFolder() + "/shots");
    EXPECT_TRUE(screenshot().save(folder + "/" + name + ".png"));
}

int StageTest::timesHeard(const std::string& path)
{
    return static_cast<int>(std::ranges::count(sounds().getHistory(), path));
}

int StageTest::timesLogged(const std::string& text) const
{
    const auto hasText = [&](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(logLines(), hasText));
}

std::string StageTest::placeFile(const std::string& path)
{
    std::vector<std::string> folders = files::getSearchPaths();
    std::erase(folders, madeFiles.getPath());
    folders.insert(folders.begin(), madeFiles.getPath());
    files::setSearchPaths(folders);

    const auto fullPath = std::filesystem::path(madeFiles.getPath()) / path;
    std::filesystem::create_directories(fullPath.parent_path());
    return fullPath;
}

} // namespace engine
