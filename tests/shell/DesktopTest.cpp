#include "shell/common/Fingers.h"
#include "tests/support/StageTest.h"
#include "tests/support/TouchJournal.h"
#include "tests/support/Workbench.h"

namespace shell {
namespace {

using namespace engine;

TEST(DesktopTest, WhatStopsItIsOneClearLine)
{
    const struct {
        const char* commandLine;
        int exitCode;
        const char* complaint;
    } cases[] = {
        {"mealcraft --loud", 2, "unknown option --loud"},
        {"mealcraft lunch", 2, "unexpected argument lunch"},
        {"mealcraft --size", 2, "--size needs a value"},
        {"mealcraft --size 800", 2, "1136x640"},
        {"mealcraft --size 0x600", 2, "1136x640"},
        {"mealcraft --size 800x600x2", 2, "1136x640"},
        {"mealcraft --data data --package nowhere", 1, "no package"},
        {"mealcraft --data /proc", 1, "cannot write to the folder /proc"},
        {"XDG_DATA_HOME=/dev/null mealcraft", 1, "cannot write to the folder /dev/null/mealcraft"},
        {"XDG_DATA_HOME= HOME=/dev/null mealcraft", 1, "/dev/null/.local/share/mealcraft"},
        {"SDL_VIDEODRIVER=x11 mealcraft --data data", 1, "no display"},
    };
    for (const auto& expected : cases) {
        const auto outcome = Workbench().run(expected.commandLine);
        EXPECT_EQ(outcome.exitCode, expected.exitCode) << expected.commandLine;
        EXPECT_THAT(outcome.errorLines, ElementsAre(HasSubstr(expected.complaint))) << expected.commandLine;
    }
}

TEST(DesktopTest, HelpNeedsNoDisplay)
{
    const auto outcome = Workbench().run("mealcraft --help");
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_THAT(outcome.output, HasSubstr("--fullscreen"));
}

class FingersTest : public StageTest {
protected:
    TouchJournal journal;
    Fingers fingers{device.getRuntime()};
};

TEST_F(FingersTest, AFastMouseMovesOnceAFrame)
{
    fingers.move(-1, {5, 5});
    fingers.press(-1, {100, 40});
    for (int x = 101; x <= 130; ++x)
        fingers.move(-1, {x, 40});
    fingers.sendMoves();
    fingers.move(-1, {130, 40});
    fingers.sendMoves();
    fingers.move(-1, {150, 40});
    fingers.release(-1);
    fingers.sendMoves();
    EXPECT_THAT(journal.take(), ElementsAre("down 100,600", "move 130,600", "move 150,600", "up 150,600"));
}

TEST_F(FingersTest, FingersStayApartAndAreCancelledTogether)
{
    fingers.press(900, {10, 640});
    fingers.press(901, {20, 640});
    fingers.release(900);
    fingers.press(902, {30, 640});
    fingers.cancelAll();
    fingers.release(901);
    EXPECT_THAT(journal.take(),
                ElementsAre("down 10,0", "down 20,0", "up 10,0", "down 30,0", "cancel 20,0", "cancel 30,0"));
}

} // namespace
} // namespace shell
