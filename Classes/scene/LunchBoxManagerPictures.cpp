/*
 * Turns the chosen indexes and names into picture paths. Bread, sauce and juice names come from
 * fixed tables through entryOf, which replaces a bad index by the first entry, while the fries'
 * indexes go straight into the file names. The methods only read the current choices, so a path
 * must be asked for again after a choice changes.
 */
#include "scene/LunchBoxManager.h"

#include <array>

namespace game {
namespace {

struct JuiceRecipe {
    const char* firstFruit;
    const char* secondFruit;
    const char* juiceName;
};

// The position in each table is the index that choices store, so inserting or moving an entry
// changes what existing numbers mean.
constexpr std::array breadNames{"anadama_bread", "banana_bread", "buckwheat_bread",
                                "corn_bread",    "white_bread",  "whole_wheat_bread"};
constexpr std::array sauceNames{"butter", "ketchup", "mayo", "pesto"};
// A juice of one fruit names it twice, which getJuiceCrashedPath relies on. The juice's name is
// kept separately because it need not follow the fruits' order: apple and raspberry make
// "raspberry_apple".
constexpr auto juiceRecipeTable = std::to_array<JuiceRecipe>({
    {"apple", "apple", "apple"},
    {"blueberry", "blueberry", "blueberry"},
    {"lemon", "lemon", "lemon"},
    {"orange", "orange", "orange"},
    {"raspberry", "raspberry", "raspberry"},
    {"strawberry", "strawberry", "strawberry"},
    {"peach", "lemon", "peach_lemon"},
    {"apple", "raspberry", "raspberry_apple"},
    {"pineapple", "papaya", "pineapple_papaya"},
    {"banana", "pear", "banana_pear"},
});

template <class Table>
bool hasEntry(const Table& table, int index, const char* what)
{
    // std::ssize is signed, so a negative index compares correctly and is refused.
    return expect(index >= 0 && index < std::ssize(table), formatted("there is no %s number %d", what, index));
}

template <class Table>
const auto& entryOf(const Table& table, int index, const char* what)
{
    // With six breads, index 6 is logged and gives entry 0, "anadama_bread". A table must
    // therefore have at least one entry.
    return table[hasEntry(table, index, what) ? index : 0];
}

} // namespace

std::string LunchBoxManager::getBreadNameByIndex(int index)
{
    // Here -1 is just an index outside the table; only breadName takes it as the chosen bread.
    return entryOf(breadNames, index, "bread");
}

std::string LunchBoxManager::getSauceNameByIndex(int index)
{
    return entryOf(sauceNames, index, "sauce");
}

std::string LunchBoxManager::getBreadPath(int index) const
{
    // Index 3 gives "res/Sandwich/bread/whole/corn_bread1.png".
    return "res/Sandwich/bread/whole/" + breadName(index) + "1.png";
}

std::string LunchBoxManager::getBreadPiecePath(int index) const
{
    return "res/Sandwich/bread/piece/" + breadName(index) + "2.png";
}

std::string LunchBoxManager::getBreadChoosePath(int index) const
{
    return "res/Sandwich/bread/choose/" + breadName(index) + ".png";
}

std::string LunchBoxManager::getBreadLeftCoverPath() const
{
    // The covers share one folder and differ by the digit: 3 is the left one and 2 the right one.
    return "res/Sandwich/bread/partCover/" + sandwichFood.breadName + "3.png";
}

std::string LunchBoxManager::getBreadRightCoverPath() const
{
    return "res/Sandwich/bread/partCover/" + sandwichFood.breadName + "2.png";
}

std::string LunchBoxManager::getSaucePath() const
{
    return "res/Sandwich/3/bread_" + sandwichFood.sauceName + ".png";
}

std::string LunchBoxManager::getSauceKnifePath() const
{
    return "res/Sandwich/3/knife_" + sandwichFood.sauceName + ".png";
}

std::string LunchBoxManager::getSauceInBowlPath() const
{
    return "res/Sandwich/3/bowl_" + sandwichFood.sauceName + ".png";
}

std::vector<std::string> LunchBoxManager::getJuiceNames() const
{
    const JuiceRecipe& recipe = entryOf(juiceRecipeTable, juiceFood.recipeIndex, "juice recipe");
    return {recipe.firstFruit, recipe.secondFruit};
}

std::vector<std::string> LunchBoxManager::getJuiceCrashedPath() const
{
    std::vector<std::string> paths;
    for (const std::string& fruit : getJuiceNames())
        paths.push_back("res/juice/2Blend/crashed_" + fruit + ".png");
    // There are always two paths at this point. Recipe 0 gives apple twice and keeps one; recipe 6
    // gives peach and lemon and keeps both.
    if (paths.front() == paths.back())
        paths.pop_back();
    return paths;
}

std::string LunchBoxManager::getJuicePath() const
{
    const int index = juiceFood.recipeIndex;
    // Unlike the other juice methods, this one does not fall back to the first recipe: an unknown
    // index gives "blender_.png".
    const bool known = hasEntry(juiceRecipeTable, index, "juice recipe");
    return formatted("res/juice/2Blend/blender_%s.png", known ? juiceRecipeTable[index].juiceName : "");
}

std::string LunchBoxManager::getJuiceDropPath() const
{
    const JuiceRecipe& recipe = entryOf(juiceRecipeTable, juiceFood.recipeIndex, "juice recipe");
    // Recipe 7 gives "drop_raspberry_apple.png", and an unknown one falls back to
    // "drop_apple.png".
    return formatted("particle/lz/drop_%s.png", recipe.juiceName);
}

std::string LunchBoxManager::getFriesBoxPath() const
{
    return formatted("res/dec/box/%d.png", friesFood.boxIndex);
}

std::string LunchBoxManager::getFriesSaucePath() const
{
    // The index is not checked. With no sauce chosen it is -1 and the name becomes "-1.png", so
    // ask for this path only after a choice; the same holds for the sticker.
    return formatted("res/dec/sauce/%d.png", friesFood.sauceIndex);
}

std::string LunchBoxManager::getFriesStickerPath() const
{
    return formatted("res/dec/Stickers/%d.png", friesFood.stickerIndex);
}

} // namespace game
