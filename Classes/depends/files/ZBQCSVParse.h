#pragma once

#include "depends/Prelude.h"

#include <string>
#include <vector>

namespace game {

/// A small table of the package, held in memory: `create<ZBQCSVParse>(path)`, which is null when the file cannot be
/// read. Records end at a carriage return and record 0 is the header. A quoted field runs to the next quote; there
/// are no escapes, and nothing is trimmed.
class ZBQCSVParse : public Object {
public:
    /// Any one of these ends a field.
    struct Separators {
        std::string characters;
    };

    explicit ZBQCSVParse(Separators separators = {","}) : fieldSeparator(std::move(separators.characters)) {}

    using Object::init;
    bool init(const std::string& path) { return loadFile(path); }
    bool loadFile(const std::string& path);

    /// The header counts.
    int getRows() const { return static_cast<int>(records.size()); }
    /// The number of fields in the longest record.
    int getColumnCount() const { return columnCount; }
    /// Both are empty outside the table.
    const std::string& getData(int row, int column) const;
    const std::string& getDatas(int row, const std::string& columnName) const;
    /// The column with that heading, or -1 when the row does not reach it.
    int findColsData(int row, const std::string& columnName) const;

private:
    using Record = std::vector<std::string>;

    int countFields(int row) const;
    Record split(const std::string& line) const;
    /// Both read the field that begins at `start`, and give the index of the character that is taken to end it.
    static std::size_t advquoted(const std::string& line, std::string& field, std::size_t start);
    std::size_t advplain(const std::string& line, std::string& field, std::size_t start) const;

    std::string fieldSeparator;
    std::vector<Record> records;
    int columnCount = 0;
};

} // namespace game
