/*
 * Runs a Python script over a small made-up source tree for each case and checks its verdict on
 * one planted include. Exit code 0 with no error output means that the include may stay, exit code
 * 1 with a single error line that it may not.
 */
#include "tests/support/Workbench.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

TEST(BordersTest, OnlyIncludesThatPointDownPass)
{
    const struct {
        const char* source;
        const char* included;
        bool passes;
    } cases[] = {
        {"Classes/scene/juice/Pour.cpp", "\"scene/make_utils/Base.h\"", true},
        {"Classes/scene/make_utils/Tool.cpp", "\"scene/Model.h\"", true},
        {"engine/Node.cpp", "<SDL.h>", true},
        {"Classes/scene/juice/Pour.cpp", "<SDL.h>", false},
        {"engine/Node.cpp", "\"Classes/scene/Model.h\"", false},
        {"Classes/depends/Audio.cpp", "\"../scene/Model.h\"", false},
        {"Classes/scene/Model.cpp", "\"scene/make_utils/Base.h\"", false},
        {"Classes/scene/make_utils/SecondWayHome.cpp", "\"scene/home/Home.h\"", false},
    };
    for (const auto& expected : cases) {
        const Workbench bench;
        bench.write("Classes/scene/Model.h", "");
        bench.write("Classes/scene/home/Home.h", "");
        // Stands in the tree of every case, so the passing ones also show that Base.h may include
        // the home scene, while the last case wants the same include refused in another file of
        // that folder.
        bench.write("Classes/scene/make_utils/Base.h", "#include \"scene/home/Home.h\"");
        bench.write(expected.source, std::string("#include ") + expected.included);
        const auto outcome = bench.run(R"(python3 "$PROGRAMS/../../tools/check_borders.py" .)");
        EXPECT_EQ(outcome.exitCode, expected.passes ? 0 : 1) << expected.source << " " << expected.included;
        EXPECT_EQ(outcome.errorLines.size(), expected.passes ? 0U : 1U);
    }
}

} // namespace
} // namespace shell
