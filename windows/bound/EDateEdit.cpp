#include "windows/bound/EDateEdit.h"

#include "env/Date.h"
#include "env/DateFields.h"

IMPLEMENT_DYNAMIC(EDateEdit, EEdit)

bool EDateEdit::BindDate(void* field) {
    if (!Bind(kTypeDate, field, 4))
        return false;
    if (field && IsWindow())
        ValueInString();
    return true;
}

void EDateEdit::SetDisplayFormat(const Chaine& pattern) {
    m_display.emplace(pattern, int32_t(Language().GetLCID()));
    FormatString();
    if (IsWindow())
        ShowText(GetText());
}

Chaine EDateEdit::TextOf(const ErBuffer& value) const {
    if (!m_display)
        return EEdit::TextOf(value);
    const sDate date = value.AsDate();
    return date.IsEmpty() ? Chaine() : date.Format(*m_display);
}

bool EDateEdit::ParseInto(const Chaine& text, ErBuffer& value) const {
    if (!m_display || text.GetLength() == 0)
        return EEdit::ParseInto(text, value);
    Chaine rest(text);
    DateFieldMap map;
    if (!m_display->Read(rest, map) || rest.GetLength() > 0)
        return EEdit::ParseInto(text, value);
    sDate date = value.AsDate();
    if (date.IsEmpty())
        date.Today();
    if (map.Has(DTF_Day))
        date.day = uint8_t(map.Get(DTF_Day));
    if (map.Has(DTF_Month))
        date.month = uint8_t(map.Get(DTF_Month));
    if (map.Has(DTF_Year))
        date.year = int16_t(map.Get(DTF_Year));
    if (!date.IsValid())
        return false;
    value.SetDate(date);
    return true;
}
