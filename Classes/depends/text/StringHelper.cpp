/*
 * Cuts text at a separator; the braced form first isolates its list and then uses the same
 * cutting.
 */
#include "depends/text/StringHelper.h"

namespace game {

void StringHelper::split(const std::string& text, const std::string& separator, std::vector<std::string>& pieces)
{
    // For "a,,b," the pieces are "a", "b" with an empty one between them, and a last empty one
    // from the text after the final comma.
    std::size_t start = 0;
    if (!separator.empty())
        for (auto end = text.find(separator); end != std::string::npos; end = text.find(separator, start)) {
            pieces.push_back(text.substr(start, end - start));
            start = end + separator.size();
        }
    pieces.push_back(text.substr(start));
}

bool StringHelper::splitWithForm(const std::string& text, std::vector<std::string>& pieces)
{
    const std::size_t open = text.find('{');
    const std::size_t close = text.find('}');
    // A missing opening brace gives npos, the largest value, so the comparison rejects that too.
    if (close == std::string::npos || open > close)
        return false;
    const std::string list = text.substr(open + 1, close - open - 1);
    // In "{1,{2}}" the first closing brace leaves "1,{2", whose brace reveals the nesting.
    if (list.empty() || list.find('{') != std::string::npos)
        return false;
    split(list, ",", pieces);
    return true;
}

} // namespace game
