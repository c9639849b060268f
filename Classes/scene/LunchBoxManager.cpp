/*
 * Reads the two cut tables when the order is created and keeps the player's choices and progress
 * in memory. Rows pass through readCutFood, which accepts or refuses them, before initCutConfig
 * stores them for lookup by name. The saved sticker drawings are found by kind in the writable
 * folder.
 */
#include "scene/LunchBoxManager.h"

#include "depends/files/ZBQCSVParse.h"
#include "engine/storage/Files.h"

#include <array>
#include <cstdlib>
#include <optional>

namespace game {
namespace {

// CutTable values index this array and PaintKind values the next one, so their orders must stay
// the same.
constexpr std::array cutTablePaths{"config/SandwichCutConfig.csv", "config/FruitCutConfig.csv"};
constexpr std::array paintFileNames{"paint_fries.png", "paint_juice.png", "paint_lunchbox.png"};

constexpr int nameColumn = 1;
constexpr int pieceCountColumn = 2;
constexpr int firstPointColumn = 3;
constexpr int maxCutPoints = 4;
constexpr int maxPieceCount = 100;

/// A pair of zeros after the first point ends the list.
std::vector<Vec2> readCutPoints(const ZBQCSVParse& table, int row)
{
    const auto integerAt = [&](int column) { return std::strtol(table.getData(row, column).c_str(), nullptr, 10); };
    std::vector<Vec2> points;
    for (int index = 0; index < maxCutPoints; ++index) {
        // Each point takes two columns: index 2 reads columns 7 and 8, and the last point ends at
        // column 10.
        const int column = firstPointColumn + 2 * index;
        const Vec2 point{integerAt(column), integerAt(column + 1)};
        // The first point is kept even at zero, so the list is never empty. Blank cells also read
        // as zero and end the list.
        if (index > 0 && point == Vec2())
            break;
        points.push_back(point);
    }
    return points;
}

std::optional<LunchBoxManager::_cutFood> readCutFood(const ZBQCSVParse& table, int row)
{
    const std::string& name = table.getData(row, nameColumn);
    const double pieces = std::strtod(table.getData(row, pieceCountColumn).c_str(), nullptr);
    // Text that is no number reads as 0 and is refused; 2.9 passes and is cut to 2. The range is
    // checked before the conversion to int. The row number becomes cutId.
    if (!name.empty() && pieces >= 1 && pieces <= maxPieceCount)
        return {{row, static_cast<int>(pieces), name, readCutPoints(table, row)}};
    return std::nullopt;
}

} // namespace

LunchBoxManager::LunchBoxManager()
{
    for (const CutTable kind : {kCutFillings, kCutFruits})
        initCutConfig(create<ZBQCSVParse>(cutTablePaths[kind]), kind);
}

void LunchBoxManager::initCutConfig(const ZBQCSVParse* reader, int kind)
{
    if (kind != kCutFillings && kind != kCutFruits)
        return;
    auto& rows = kind == kCutFillings ? cutFoodVector : cutFruitVector;
    // Refilling a table invalidates pointers that getCutFoodByName gave out earlier.
    rows.clear();
    // Row 0 is skipped. A null reader skips the whole loop and is reported below as a missing
    // table.
    for (int row = 1; reader && row < reader->getRows(); ++row) {
        if (const auto food = readCutFood(*reader, row))
            rows.push_back(*food);
        else
            reportBrokenFile(cutTablePaths[kind], formatted("row %d needs a name and a number of pieces", row));
    }
    if (rows.empty())
        reportBrokenFile(cutTablePaths[kind], reader ? "the cut table has no rows" : "the cut table is missing");
}

const LunchBoxManager::_cutFood* LunchBoxManager::getCutFoodByName(const std::string& name) const
{
    for (const _cutFood& fruit : cutFruitVector)
        if (fruit.foodName == name)
            return &fruit;
    static const _cutFood standIn{0, 2, "apple", {{480, 320}}};
    return expect(!cutFruitVector.empty(), "the fruit table is empty") ? &cutFruitVector.front() : &standIn;
}

void LunchBoxManager::resetFoodConfig(int food)
{
    if (food == kResetFries) {
        friesFood = {};
    } else if (food == kResetJuice) {
        juiceFood = {};
        foodStatus.juiceDone = false;
    } else if (food == kResetSandwich) {
        // The bread differs from the struct's own default, "anadama_bread"; sauce and stick return
        // to "butter" and 1.
        sandwichFood = {.breadName = "whole_wheat_bread"};
    }
    showPreBtn = true;
    curLunchBox = {};
}

void LunchBoxManager::finishFood(FinishedFood food)
{
    // Or-ing only adds marks, so foods finished earlier stay done.
    foodStatus.sandwichDone |= food == kFinishedSandwich;
    foodStatus.juiceDone |= food == kFinishedJuice;
    foodStatus.friesDone |= food == kFinishedFries;
    foodStatus.currentFood = food;
}

std::string LunchBoxManager::getPaintFileName(int kind)
{
    return kind >= 0 && kind < std::ssize(paintFileNames) ? paintFileNames[kind] : "";
}

void LunchBoxManager::removePaint(int kind)
{
    // Without this test an unknown kind would pass the path of the writable folder itself to the
    // removal.
    if (const std::string name = getPaintFileName(kind); !name.empty())
        files::remove(files::getWritablePath() + name);
}

} // namespace game
