#include "shell/desktop/Options.h"

namespace shell {

const char* const Options::help = R"(Bright Meal Craft, a cooking game for children of 3 to 6.

Usage: mealcraft [OPTION]...
  --size WxH      the window's size (default 1136x640)
  --fullscreen    fill the screen
  --data DIR      where drawings, settings and photos are kept (default $XDG_DATA_HOME/mealcraft,
                  with photos in MealCraft in your pictures folder)
  --package DIR   the pictures and sounds (default: package, beside this program)
  --verbose       print debug log lines
  --help          print this text

Play with the mouse or a touch screen. Esc is the back key; the left and right arrows tilt.
)";

Options::Options(Arguments arguments)
{
    while (!arguments.isEmpty()) {
        if (arguments.takeOption("--size"))
            size = arguments.takeSize();
        else if (arguments.takeOption("--fullscreen"))
            fullscreen = true;
        else if (arguments.takeOption("--data"))
            dataFolder = arguments.takeText();
        else if (arguments.takeOption("--package"))
            packageFolder = arguments.takeText();
        else if (arguments.takeOption("--verbose"))
            verbose = true;
        else if (arguments.takeOption("--help"))
            wantsHelp = true;
        else
            throw UsageError("unexpected argument " + arguments.takeOperand());
    }
}

} // namespace shell
