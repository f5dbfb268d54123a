// Writes one record of a table through the plain table class, filled by the caller through the
// table's record view.
#pragma once

#include "dossier/GDataTable.h"

#include <gtest/gtest.h>

#include <functional>

template <class View> void Store(const std::function<void(View&)>& fill) {
    GDataTable table(View::kTable);
    table.InitBuffer();
    View view(table.GetBuffer());
    fill(view);
    ASSERT_GE(table.Insert(), 0);
}
