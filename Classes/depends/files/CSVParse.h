#pragma once

#include "depends/files/ZBQCSVParse.h"

namespace game {

/// The same reader, for commas only.
class CSVParse final : public ZBQCSVParse {};

} // namespace game
