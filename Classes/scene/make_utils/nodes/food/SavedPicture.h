#pragma once

#include "depends/Prelude.h"

namespace game {

/// Decodes a picture of the writable folder afresh and caches it under the key; sprites that show the key's earlier
/// picture keep it. Null when the file is missing, or broken: that is logged and the file is removed.
Texture* loadSavedPicture(const std::string& fileName, const std::string& key = "paint");

} // namespace game
