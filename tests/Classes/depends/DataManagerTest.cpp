/*
 * Checks that a value is kept or replaced as asked and that what cannot be done is logged.
 */
#include "depends/data/DataManager.h"
#include "tests/support/StageTest.h"

namespace game {
namespace {

using DataManagerTest = engine::StageTest;

TEST_F(DataManagerTest, KeepsOrReplacesAValueAsAskedAndWarnsOfWhatItCannotDo)
{
    DataManager data;
    EXPECT_TRUE(data.getData("a_b", "c").isEmpty());
    EXPECT_FALSE(data.isDataExist("a_b", "c"));
    // isDataExist finds nothing as well but logs no warning of this kind.
    EXPECT_EQ(timesLogged("getData : warning, data not found for the key:a_b_c"), 1);

    data.insertDataNotOverrideOriginData("a_b", "c", 1);
    // Both pairs of key parts join to a_b_c, so this meets the value just stored and leaves the 1
    // in place.
    data.insertDataNotOverrideOriginData("a", "b_c", 2);
    EXPECT_TRUE(data.isDataExist("a", "b_c"));
    EXPECT_EQ(data.getData("a", "b_c").asInt(), 1);
    EXPECT_EQ(timesLogged("insertDataNotOverrideOriginData : warning, data already exist for key:a_b_c,"), 1);

    data.insertDataOverrideOriginData("a", "b_c", "three");
    EXPECT_EQ(data.getData("a_b", "c").asText(), "three");
}

} // namespace
} // namespace game
