/*
 * Turns a field's value into the text of a grid cell and gives the column its heading, alignment
 * and typical width. The constructors bind the column to a variable in a record buffer or to an
 * owner's value; Format then reads whatever that memory holds at the time, so it has to outlive
 * the column's use. With an owner's value m_variable stays null, which the other methods test
 * first.
 */
#include "lists/grid/GridCol.h"

#include "fields/ErBuffer.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/ui/grid/UGCell.h"
#include "tables/reference/CPays.h"

#include <algorithm>
#include <cstring>

using tx::dico::FieldType;

CGridCol::CGridCol(const DVariable& variable, unsigned char* record, int width, int alignment)
    : m_variable(&variable), m_id(variable.GetAccelerator()), m_width(width),
      m_alignment(alignment), m_checkBox(variable.GetType() == FieldType::Flag),
      m_country(CPays::IsCountryNumber(variable)) {
    BindVariable(*variable.GetTable().GetDico(), m_id, record);
    // Alignment 0 leaves the choice to the column: numbers go right, but a country number does
    // not, since its name is shown.
    if (m_alignment == 0 && IsNumber() && !m_country)
        m_alignment = CUGCell::kRight;
}

CGridCol::CGridCol(const Chaine& heading, int16_t type, void* value, int size, int decimals,
                   int width, int alignment)
    : m_heading(heading), m_width(width), m_alignment(alignment) {
    Bind(type, value, size, decimals);
}

Chaine CGridCol::GetHeading() const {
    if (m_variable == nullptr)
        return m_heading;
    // A variable without a header is known by its name.
    Chaine heading =
        m_variable->GetHeader().IsEmpty() ? m_variable->GetName() : m_variable->GetHeader();
    // A header "Town" reached through a link headed "Customer" gives "Town <Customer>".
    if (!m_linkHeader.IsEmpty())
        heading += Chaine(" <") + m_linkHeader + ">";
    return heading;
}

bool CGridCol::IsNumber() const {
    if (m_variable == nullptr)
        return false;
    switch (m_variable->GetType()) {
    case FieldType::Double:
    case FieldType::Float:
    case FieldType::Short:
    case FieldType::UShort:
    case FieldType::Long:
    case FieldType::ULong:
    case FieldType::Int64:
        return true;
    default:
        return false;
    }
}

std::string CGridCol::TypicalText() const {
    constexpr uint32_t kLongText = 30; // a company's name or a town, whole
    if (m_variable == nullptr)
        return {};
    // Tested before the type, which would give the width of a number instead of that of a name.
    if (m_country)
        return std::string(20, 'n');
    switch (m_variable->GetType()) {
    case FieldType::Text:
        // One less than the element width, at most 30: width 11 gives 10 letters, width 41 gives
        // 30. The subtraction is unsigned, so width 0 wraps round and also gives 30.
        return std::string(std::min(m_variable->GetElementWidth() - 1, kLongText), 'n');
    case FieldType::Date:
        return "00/00/0000";
    case FieldType::Time:
        return "00:00:00";
    case FieldType::Double:
    case FieldType::Float:
        return "0 000 000,00";
    case FieldType::Long:
    case FieldType::ULong:
    case FieldType::Int64:
        return "0000000000";
    case FieldType::Byte:
    case FieldType::Short:
    case FieldType::UShort:
        return "000000";
    default:
        return {};
    }
}

Chaine CGridCol::Format() {
    if (!IsBound())
        return Chaine();
    // Brings the control's text up to date with the bound memory; GetText below returns that text.
    ValueInString();
    // A country is read by its name, not by the number that keys it.
    if (m_country && GetValue() != nullptr && GetValue()->GetSize() >= int(sizeof(int16_t))) {
        // Copied byte by byte because the field's data need not be aligned for an int16_t; the
        // size test above ensures that both bytes exist.
        int16_t number = 0;
        std::memcpy(&number, GetValue()->GetData(), sizeof number);
        return CPays::NomPays(number);
    }
    return GetText();
}
