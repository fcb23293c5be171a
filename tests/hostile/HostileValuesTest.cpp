// Every property at the ends of the int range, dates that are no dates,
// texts of a megabyte, duplicate ids, forms and controls of no size, margins
// and headers beyond the form, and collections emptied under the pointer:
// each row followed by two paints, a click, a double click, a drag and the
// Delete key at the places of the base planning's bar. Each row says what
// the host hears, and ends with a consistent model.
#include <gtest/gtest.h>

#include "HostileRows.h"
#include "ModelCheck.h"

TEST(HostileValues, GiveDefinedOutcomesAndAConsistentModel) {
    for (const hostile::Row& row : hostile::Rows()) {
        SCOPED_TRACE(row.note);
        hostile::Host host(row.width, row.height);
        host.Plan();
        row.set(host);
        host.Paint();
        host.Paint();
        EXPECT_EQ(host.Gestures(), row.heard);
        EXPECT_EQ(duvo::fuzz::CheckModel(host.Model()), "");
    }
}
