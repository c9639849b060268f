/*
 * Turns script text into a flat list of commands, each with the origin that error messages quote.
 * Lines are read from top to bottom, and an include is read recursively on the spot, so its
 * commands land between those of its neighbours. The depth passed along limits the nesting and
 * tells the outermost script from the included ones.
 */
#include "tools/autoplay/Script.h"

#include "shell/common/Arguments.h"
#include "tools/autoplay/LineReader.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace autoplay {
namespace {

using shell::UsageError;

constexpr int deepestInclude = 32;

/// An error that names its line already, and so passes unchanged through the scripts that include it.
class LineError : public UsageError {
    using UsageError::UsageError;
};

class ScriptReader {
public:
    void readFile(const std::filesystem::path& path, int depth)
    {
        // The outermost script has depth 0, so 32 nested includes are accepted and the 33rd is
        // refused.
        if (depth > deepestInclude)
            throw UsageError("the script includes itself");
        std::ifstream file(path);
        // On Linux a directory can be opened as a stream, so it needs a test of its own.
        if (!file || std::filesystem::is_directory(path))
            throw UsageError("cannot read " + path.string());
        readText(file, path, depth);
    }

    void readText(std::istream& text, const std::filesystem::path& path, int depth)
    {
        int number = 0;
        for (std::string line; std::getline(text, line);) {
            const std::string origin = path.string() + ":" + std::to_string(++number) + ": " + line;
            try {
                // The reader only views the string, which the next getline overwrites.
                readLine(LineReader(line), origin, path.parent_path(), depth);
            } catch (const LineError&) {
                // Has to be caught before its base class, or each including script would put its
                // own origin in front.
                throw;
            } catch (const UsageError& error) {
                throw LineError(origin + ": " + error.what());
            }
        }
    }

    Script script;

private:
    void readLine(LineReader line, const std::string& origin, const std::filesystem::path& folder, int depth)
    {
        if (line.isAtEnd())
            return;
        const std::string name = line.word();
        if (name == "include")
            readFile(folder / line.word(), depth + 1);
        else if (name == "options")
            readOptions(line, depth);
        else
            script.lines.push_back({origin, readCommand(name, line)});
        line.expectEnd();
    }

    void readOptions(LineReader& line, int depth)
    {
        // Included scripts have their words taken too, but dropped; left in place, they would make
        // expectEnd throw.
        while (!line.isAtEnd())
            if (const std::string word = line.word(); depth == 0)
                script.options.push_back(word);
    }
};

} // namespace

Script Script::load(const std::string& path)
{
    // The name "-" has no parent folder, so includes are looked up from the working directory.
    if (path == "-")
        return read(std::cin, path);
    ScriptReader reader;
    reader.readFile(path, 0);
    return reader.script;
}

Script Script::read(std::istream& text, const std::string& name)
{
    ScriptReader reader;
    reader.readText(text, name, 0);
    return reader.script;
}

} // namespace autoplay
