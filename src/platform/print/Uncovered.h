// The part of an area that a set of boxes leaves uncovered, as boxes: what a
// replay still has to show of a target's pixels from before its records.
#pragma once

#include <optional>
#include <vector>

#include "platform/gdi/Box.h"

namespace duvo::print {

// The boxes of area that no box of covers touches, row bands of merged
// cells; empty when area is covered or empty. Nothing (no answer) when the
// boxes cut area into more cells than is reasonable to look at: the caller
// then takes the whole area as uncovered.
std::optional<std::vector<gdi::Box>> Uncovered(const gdi::Box& area, const std::vector<gdi::Box>& covers);

}  // namespace duvo::print
