// A column of the editable grid, shared by the grid's own files only: the variable it shows, how
// its value converts between the table's buffer and the cell's text, its heading and choices.
#pragma once

#include "tables/base/ChoiceList.h"
#include "windows/bound/EControl.h"
#include "windows/controls/EGrid.h"

struct EGrid::Column {
    uint32_t variable = 0;
    uint32_t flags = 0;
    Chaine title;
    int headingImage = 0;
    // The fixed choices of the column's value; empty when the value is typed.
    ChoiceList choices;
    // Converts between the field in the table's buffer and the cell's text.
    EControl value;
    // The handler supplies the cells: the value is kept outside the record.
    bool byHandler = false;
};
