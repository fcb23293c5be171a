// The rows of the hostile-value table: each sets hostile values on the base
// planning of a Host (HostileHost.h) through automation, or sizes its form,
// and says what the host hears from the table's gestures afterwards. The
// table test plays them under the sanitizers; the paint benchmark paints each
// on the usual 800 x 500 form.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "HostileHost.h"

namespace hostile {

struct Row {
    std::string note;
    int width = 800, height = 500;   // the form
    std::function<void(Host&)> set;  // after the base planning, before the first paint
    std::string heard;               // Host::Gestures after two paints
};

const std::vector<Row>& Rows();

}  // namespace hostile
