/*
 * Turns a property list in XML into a `ParticleDescription`. The file's text is parsed, its top
 * dictionary is indexed by key, and the known keys are copied over a description that already
 * holds the defaults, so an absent key changes nothing. A file that is missing, malformed or
 * without a picture is reported and yields a description that emits nothing. The index holds only
 * handles into the parsed document, which therefore has to outlive it.
 */
#include "engine/animation/ParticleDescription.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <map>

namespace engine {
namespace {

/// The entries of a property list's dictionary.
class Dictionary {
public:
    // A property list puts each value right after its key, as the next sibling. If a key appears
    // twice, the later one wins.
    explicit Dictionary(pugi::xml_node dict)
    {
        for (const pugi::xml_node key : dict.children("key"))
            entries[key.child_value()] = key.next_sibling();
    }

    // A missing key gives a null node, which tests as false and which pugixml lets callers query,
    // yielding empty text or the given default.
    pugi::xml_node operator[](const std::string& key) const
    {
        const auto found = entries.find(key);
        return found == entries.end() ? pugi::xml_node() : found->second;
    }

    // The present number is passed as the fallback, so the default survives a missing key.
    void read(const std::string& key, double& number) const { number = (*this)[key].text().as_double(number); }

    // The variance has a key of its own: `life` goes with `lifeVariance`.
    void read(const std::string& key, ParticleDescription::Spread& spread) const
    {
        read(key, spread.value);
        read(key + "Variance", spread.variance);
    }

private:
    std::map<std::string, pugi::xml_node> entries;
};

// Reads hexadecimal red, green and blue, with or without the leading sign: `#FF8000` gives 255,
// 128 and 0. The casts keep the low eight bits of each shift.
Color parseColor(const char* text)
{
    const auto bits = std::strtoul(*text == '#' ? text + 1 : text, nullptr, 16);
    return {static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 8),
            static_cast<std::uint8_t>(bits)};
}

ParticleDescription describe(const Dictionary& keys)
{
    using Self = ParticleDescription;
    Self description;
    // Pairs each key with the member it fills; a new plain number needs an entry here to be read.
    for (const auto& [key, member] : {std::pair{"duration", &Self::duration},
                                      {"rate", &Self::rate},
                                      {"burst", &Self::burst},
                                      {"maxParticles", &Self::maxParticles},
                                      {"drag", &Self::drag},
                                      {"fadeIn", &Self::fadeIn},
                                      {"fadeOut", &Self::fadeOut}})
        keys.read(key, description.*member);
    for (const auto& [key, member] : {std::pair{"life", &Self::life},
                                      {"x", &Self::x},
                                      {"y", &Self::y},
                                      {"angle", &Self::angle},
                                      {"speed", &Self::speed},
                                      {"startSize", &Self::startSize},
                                      {"rotation", &Self::rotation},
                                      {"spin", &Self::spin}})
        keys.read(key, description.*member);
    // `endSize` stays unset without its key, which makes particles keep their starting size.
    if (keys["endSize"])
        keys.read("endSize", description.endSize.emplace(Self::Spread()));
    keys.read("gravityX", description.gravity.x);
    keys.read("gravityY", description.gravity.y);
    for (const pugi::xml_node color : keys["colors"].children())
        description.colors.push_back(parseColor(color.child_value()));
    description.picture = keys["picture"].child_value();
    // A property list writes a boolean as an empty element, so the value is the element's name,
    // not its text.
    description.additive = std::string(keys["additive"].name()) == "true";
    return description;
}

} // namespace

ParticleDescription ParticleDescription::load(const std::string& path)
{
    pugi::xml_document document;
    const auto text = files::read(path);
    const bool parsed = text && document.load_buffer(text->data(), text->size());
    // After a failed parse this finds null nodes or leftovers at most, so `parsed` is tested as
    // well before the keys are used.
    const Dictionary keys(document.child("plist").child("dict"));
    if (parsed && keys["picture"])
        return describe(keys);
    reportBrokenFile(path, text ? "not a particle description" : "no such file");
    ParticleDescription silent;
    // With the default rate and burst of 0 nothing is emitted, and a duration of 0 ends the
    // emission at the first update, after which the system removes itself.
    silent.duration = 0;
    return silent;
}

} // namespace engine
