/*
 * Turns the name of a script command into a function that later acts on a player. A table maps
 * each name to a reader, which takes its arguments off the line at once and returns a `Command`
 * that holds them. A malformed argument therefore fails on reading, before that command does
 * anything. Places are kept as written and located only when the command runs, so they refer to
 * what the player finds at that moment.
 */
#include "tools/autoplay/Commands.h"

#include "shell/common/Arguments.h"
#include "tools/autoplay/LineReader.h"
#include "tools/autoplay/Player.h"

#include <cstdlib>
#include <map>

namespace autoplay {
namespace {

using CommandReader = std::function<Command(LineReader&)>;

constexpr double largestRadius = 10000;

/// A command that is one of the player's operations, with an argument from each reading, taken in order.
template <class Operation, class... Readings>
CommandReader command(Operation operation, Readings... readings)
{
    // Captures by value, since the reader stays in the table long after `operation` and `readings`
    // have gone out of scope.
    return [=]([[maybe_unused]] LineReader& line) -> Command {
        // The braces matter: they evaluate the readings from left to right, which a call in
        // parentheses would not guarantee. In `drag "a" "b"` the first place has to come off the
        // line before the second.
        const std::tuple<std::invoke_result_t<Readings, LineReader&>...> arguments{std::invoke(readings, line)...};
        return [=](Player& player) {
            // `std::invoke` accepts both a member function of `Player` and a free function that
            // takes the player first.
            std::apply([&](const auto&... values) { std::invoke(operation, player, values...); }, arguments);
        };
    };
}

double readRadius(LineReader& line)
{
    return line.number(0, largestRadius);
}

double readTilt(LineReader& line)
{
    return line.number(-1, 1);
}

void down(Player& player, const Place& place)
{
    player.down(player.locate(place));
}

void move(Player& player, const Place& place, double seconds)
{
    player.move(player.locate(place), seconds);
}

void up(Player& player)
{
    player.up();
}

void circle(Player& player, const Place& centre, double radius, double seconds)
{
    player.circle(player.locate(centre), radius, seconds);
}

void tap(Player& player, const Place& place)
{
    player.tap(player.locate(place));
}

/// The destination is looked up once the finger is down: it may count from there, or appear only then.
void drag(Player& player, const Place& from, const Place& to)
{
    player.down(player.locate(from));
    player.carryAndDrop(player.locate(to));
}

void swipe(Player& player, const Place& from, engine::Vec2 by)
{
    player.swipe(player.locate(from), by);
}

void run(Player& /*player*/, const std::string& commandLine)
{
    // Blocks until the shell command has ended, and treats any status but 0 as a failure.
    if (std::system(commandLine.c_str()) != 0)
        throw std::runtime_error("the command failed");
}

// The readings stand in the order of the arguments on the line and must match the operation's
// parameters after the player.
const std::map<std::string, CommandReader> commands = {
    {"wait", command(&Player::wait, &LineReader::seconds)},
    {"see", command(&Player::awaitPicture, &LineReader::quoted)},
    {"gone", command(&Player::awaitAbsence, &LineReader::quoted)},
    {"log", command(&Player::awaitLogLine, &LineReader::quoted)},
    {"heard", command(&Player::awaitSound, &LineReader::quoted)},
    {"down", command(down, &LineReader::place)},
    {"move", command(move, &LineReader::place, &LineReader::seconds)},
    {"up", command(up)},
    {"circle", command(circle, &LineReader::place, readRadius, &LineReader::seconds)},
    {"tap", command(tap, &LineReader::place)},
    {"drag", command(drag, &LineReader::place, &LineReader::place)},
    {"swipe", command(swipe, &LineReader::place, &LineReader::offset)},
    {"tilt", command(&Player::tilt, readTilt)},
    {"back", command(&Player::back)},
    {"background", command(&Player::background)},
    {"foreground", command(&Player::foreground)},
    {"monkey", command(&Player::monkeyAround, &LineReader::seconds)},
    {"fumble", command(&Player::fumble, &LineReader::seconds)},
    {"shot", command(&Player::saveShot, &LineReader::word)},
    {"run", command(run, &LineReader::quoted)},
    {"stats", command(&Player::printStatistics)},
};

} // namespace

Command readCommand(const std::string& name, LineReader& line)
{
    const auto found = commands.find(name);
    if (found == commands.end())
        throw shell::UsageError("unknown command " + name);
    // Takes only the command's own arguments; whatever follows them is still in `line` for the
    // caller to check.
    return found->second(line);
}

} // namespace autoplay
