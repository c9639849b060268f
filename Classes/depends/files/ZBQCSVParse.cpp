/*
 * Reads separated text into `records` and finds fields by row and column or by heading. `loadFile`
 * cuts the text into lines, and `split` cuts a line into fields with the help of `advquoted` and
 * `advplain`. The lookups check their indexes against `countFields`, which is 0 for a row that
 * does not exist.
 */
#include "depends/files/ZBQCSVParse.h"

#include "engine/storage/Files.h"

#include <algorithm>
#include <sstream>

namespace game {

bool ZBQCSVParse::loadFile(const std::string& path)
{
    const auto bytes = files::read(path);
    if (!bytes)
        return false;
    std::istringstream stream(*bytes);
    for (std::string line; std::getline(stream, line, '\r');) {
        // Where lines end in a carriage return and a line feed, the line feed is left at the start
        // of the next piece. After the last line it stands alone, and the piece becomes empty and
        // is skipped.
        if (const auto lineFeed = line.rfind('\n'); lineFeed != std::string::npos)
            line.erase(lineFeed, 1);
        if (line.empty())
            continue;
        // Nothing is cleared beforehand, so a second load adds its records after those already
        // held.
        records.push_back(split(line));
        columnCount = std::max(columnCount, countFields(getRows() - 1));
    }
    return true;
}

const std::string& ZBQCSVParse::getData(int row, int column) const
{
    static const std::string nothing;
    return column >= 0 && column < countFields(row) ? records[row][column] : nothing;
}

const std::string& ZBQCSVParse::getDatas(int row, const std::string& columnName) const
{
    return getData(row, findColsData(row, columnName));
}

int ZBQCSVParse::findColsData(int row, const std::string& columnName) const
{
    for (int column = 0; column < std::min(countFields(row), countFields(0)); ++column)
        if (records[0][column] == columnName)
            return column;
    return -1;
}

int ZBQCSVParse::countFields(int row) const
{
    return row >= 0 && row < getRows() ? static_cast<int>(records[row].size()) : 0;
}

ZBQCSVParse::Record ZBQCSVParse::split(const std::string& line) const
{
    Record fields;
    // The bound includes the line's length, so that a separator at the very end opens one more
    // field: "a," gives "a" and an empty one. The increment steps over the separator.
    for (std::size_t start = 0; start <= line.size(); ++start) {
        std::string& field = fields.emplace_back();
        const bool quoted = start < line.size() && line[start] == '"';
        start = quoted ? advquoted(line, field, start + 1) : advplain(line, field, start);
    }
    return fields;
}

std::size_t ZBQCSVParse::advquoted(const std::string& line, std::string& field, std::size_t start)
{
    const std::size_t quote = line.find('"', start);
    // Without a closing quote, the opening one is taken as the end: this field stays empty and the
    // text after the quote is read as the next field.
    if (quote == std::string::npos)
        return start - 1;
    field = line.substr(start, quote - start);
    return quote + 1;
}

std::size_t ZBQCSVParse::advplain(const std::string& line, std::string& field, std::size_t start) const
{
    const std::size_t end = std::min(line.find_first_of(fieldSeparator, start), line.size());
    field = line.substr(start, end - start);
    return end;
}

} // namespace game
