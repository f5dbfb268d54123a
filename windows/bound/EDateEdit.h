// EDateEdit: an edit bound to a date. Typed text is read in the locale's short pattern; '+'
// and '-' move the date a day (an empty date becomes today). A display pattern may show the
// date otherwise (a month and year, a year): the value stays the full date, and a text typed
// in that pattern changes only the parts it names.
#pragma once

#include "env/DateFmt.h"
#include "windows/bound/EEdit.h"

#include <optional>

class EDateEdit : public EEdit {
    DECLARE_DYNAMIC(EDateEdit)
public:
    // Binds to the 4-byte date at field (nullptr: an owned value only); an edit already made
    // shows the field's date at once.
    bool BindDate(void* field);
    void SetDisplayFormat(const Chaine& pattern);
    Chaine TextOf(const ErBuffer& value) const override;
    bool ParseInto(const Chaine& text, ErBuffer& value) const override;

private:
    std::optional<DateFmt> m_display;
};
