/*
 * Checks the lunch order kept by LunchBoxManager: the picture paths made from its choices, the
 * resets, the deletion of drawings and the reading of the fruit table. The constructor reads the
 * table, so a test with a table of its own writes the file first. Wrong input is reported as a
 * fault and answered with a fallback.
 */
#include "scene/LunchBoxManager.h"

#include "depends/files/ZBQCSVParse.h"
#include "engine/storage/Files.h"
#include "tests/support/StageTest.h"

namespace game {
namespace {

using LunchBoxManagerTest = StageTest;

TEST_F(LunchBoxManagerTest, EveryChoiceHasItsPicturesAndEveryFruitItsRow)
{
    LunchBoxManager order;
    std::vector<std::string> paths;
    for (int index = 0; index < 6; ++index) {
        // Six breads are paired with four sauces, so the sauce index wraps: bread 5 goes with
        // sauce 1.
        order.setSandwichFood({order.getBreadNameByIndex(index), order.getSauceNameByIndex(index % 4)});
        paths.insert(paths.end(), {order.getBreadPath(), order.getBreadPiecePath(), order.getBreadChoosePath(),
                                   order.getBreadLeftCoverPath(), order.getBreadRightCoverPath(), order.getSaucePath(),
                                   order.getSauceKnifePath(), order.getSauceInBowlPath()});
    }
    for (int recipe = 0; recipe < 10; ++recipe) {
        order.setJuiceFood({recipe});
        const auto crushed = order.getJuiceCrashedPath();
        EXPECT_EQ(crushed.size(), recipe < 6 ? 1 : 2);
        paths.insert(paths.end(), {crushed.front(), crushed.back(), order.getJuicePath()});
        // An unknown name yields the first row of the table, so the name has to be compared; a
        // check for null would not notice a missing fruit.
        for (const std::string& fruit : order.getJuiceNames())
            EXPECT_EQ(order.getCutFoodByName(fruit)->foodName, fruit);
    }
    for (const std::string& path : paths)
        EXPECT_TRUE(files::exists(path)) << path;
}

TEST_F(LunchBoxManagerTest, OnlyTheJuicesResetUndoesItsBeingDone)
{
    LunchBoxManager order;
    order.setFoodStatus({true, true, true});
    order.setCurLunchBox({.fruitIndex = 2});
    for (const int food : {0, 1, 2, 7})
        order.resetFoodConfig(food);
    const auto status = order.getFoodStatus();
    EXPECT_TRUE(status.sandwichDone && status.friesDone && !status.juiceDone);
    EXPECT_EQ(order.getSandwichFood().breadName, "whole_wheat_bread");
    EXPECT_EQ(order.getCurLunchBox().fruitIndex, -1);
}

TEST_F(LunchBoxManagerTest, RemovesOnlyTheDrawingOfThatKind)
{
    const std::string folder = files::getWritablePath();
    // Both files must exist first, or the absence checked below would prove nothing.
    ASSERT_TRUE(files::write(folder + "paint_fries.png", "a") && files::write(folder + "paint_juice.png", "b"));
    for (const int kind : {1, 2, 3, -1})
        LunchBoxManager::removePaint(kind);
    EXPECT_TRUE(files::exists(folder + "paint_fries.png"));
    EXPECT_FALSE(files::exists(folder + "paint_juice.png"));
}

TEST_F(LunchBoxManagerTest, ReadsCutPointsUpToAPairOfZerosAndLeavesBrokenRowsOut)
{
    // The fig's 5.9 pieces become 5. Its first pair 0,0 counts as a point, while a later 0,0 ends
    // the list, so (7, 8) is left out. Row 2 has a word in place of a number and is dropped.
    makeFile("config/FruitCutConfig.csv", "id,name\r1,fig,5.9,0,0,3,4,0,0,7,8\r2,plum,many\r3,kiwi,2,1,2\r");
    const LunchBoxManager order;
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("row 2")));
    ASSERT_EQ(order.getCutFruitVector().size(), 2);
    EXPECT_EQ(order.getCutFoodByName("kiwi")->cutId, 3);

    // With its row dropped, "plum" is unknown and the lookup gives the fig.
    const auto* first = order.getCutFoodByName("plum");
    EXPECT_EQ(first->pieceCount, 5);
    EXPECT_THAT(first->cutPoints, ElementsAre(Vec2(0, 0), Vec2(3, 4)));
}

TEST_F(LunchBoxManagerTest, AMissingTableAndWrongIndexesAreReported)
{
    LunchBoxManager order;
    order.initCutConfig(create<ZBQCSVParse>("missing.csv"), LunchBoxManager::kCutFruits);
    // Even after the failed load, a lookup has to give a row with cut points.
    EXPECT_THAT(order.getCutFoodByName("pear")->cutPoints, Not(IsEmpty()));
    EXPECT_EQ(order.getBreadPath(6), order.getBreadPath(0));
    order.setJuiceFood({-1});
    EXPECT_THAT(order.getJuiceNames(), ElementsAre("apple", "apple"));

    const auto faults = takeFaults();
    for (const char* words : {"is missing", "fruit table is empty", "no bread number 6", "no juice recipe number -1"})
        EXPECT_THAT(faults, Contains(HasSubstr(words)));
}

} // namespace
} // namespace game
