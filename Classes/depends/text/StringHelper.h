#pragma once

#include <string>
#include <vector>

namespace game {

/// Cuts text into pieces, which are appended to the given list.
class StringHelper {
public:
    StringHelper() = delete;

    /// Empty pieces count. A text without the separator is one piece, as is any text for an empty separator.
    static void split(const std::string& text, const std::string& separator, std::vector<std::string>& pieces);
    /// Splits the first braced list, such as `{1,2,3}`, at its commas. False, with nothing appended, when there is
    /// none or it is empty or nested.
    static bool splitWithForm(const std::string& text, std::vector<std::string>& pieces);
};

using ZBQFrameWorkHelper = StringHelper;

} // namespace game
