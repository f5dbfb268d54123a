#include "windows/bound/EControl.h"

#include "core/Loc.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/FieldBounds.h"
#include "windows/bound/BoundText.h"

#include <algorithm>

bool EControl::g_LockNotify = false;

EControl::~EControl() {
    for (ErBuffer* buffer : {m_value.get(), m_min.get(), m_max.get()})
        if (buffer)
            buffer->Free();
}

std::unique_ptr<ErBuffer> EControl::NewBuffer() const {
    std::unique_ptr<ErBuffer> buffer =
        CreateErBuffer(m_value->Type(), m_value->GetSize(), m_value->IsUpperCase());
    buffer->Allocate();
    return buffer;
}

bool EControl::Bind(int16_t type, void* field, int length, int decimals, bool upperCase) {
    std::unique_ptr<ErBuffer> value = CreateErBuffer(type, length, upperCase);
    if (!value)
        return false;
    Unbind();
    value->Allocate();
    m_value = std::move(value);
    m_field = field;
    m_length = length;
    m_decimals = decimals;
    m_offset = -1;
    return true;
}

bool EControl::BindVariable(const DDico& dico, uint32_t number, unsigned char* record,
                            int element) {
    const auto* variable = dynamic_cast<const DVariable*>(dico.GetItem(number));
    if (!variable || element < 0 || element >= std::max(variable->GetCount(), 1))
        return false;
    int decimals = -2;
    const Chaine precision = variable->GetPrecisionName();
    if (precision.GetLength() > 0) {
        const uint8_t named = dico.GetPrecision(precision);
        decimals = named != 255 ? named : dico.GetDefaultPrecision();
    }
    const int width = int(variable->GetElementWidth());
    if (!Bind(int16_t(variable->GetTypeCode()), nullptr, width, decimals, false))
        return false;
    m_offset = variable->GetElementOffset(element);
    m_variable = variable;
    SetOrigin(record);
    if (const tx::dico::FieldBoundsDesc* bounds = tx::dico::FindFieldBounds(number))
        SetLimits(bounds->minimum, bounds->maximum);
    return true;
}

void EControl::SetOrigin(unsigned char* record) {
    if (m_offset >= 0)
        m_field = record ? record + m_offset : nullptr;
}

void EControl::Unbind() {
    for (std::unique_ptr<ErBuffer>* buffer : {&m_value, &m_min, &m_max}) {
        if (*buffer)
            (*buffer)->Free();
        buffer->reset();
    }
    m_field = nullptr;
    m_length = 0;
    m_offset = -1;
    m_variable = nullptr;
}

int EControl::GetMaxTextLength() const {
    if (!m_value)
        return 0;
    switch (m_value->Type()) {
    case kTypeZString:
    case kTypeStr:
        return m_value->GetSize() - 1;
    case kTypeCharacter:
        return 1;
    default:
        return 0;
    }
}

const ELanguageInfos& EControl::Language() const {
    return m_language ? *m_language : ELoc::Instance().Language();
}

Chaine EControl::TextOf(const ErBuffer& value) const {
    return tx::bound::TextOfValue(value, Language(), m_decimals);
}

bool EControl::ParseInto(const Chaine& text, ErBuffer& value) const {
    const int max = GetMaxTextLength();
    if (max > 0 && text.GetLength() > max)
        return false;
    return tx::bound::ParseValue(text, value, Language());
}

void EControl::ValueInString() {
    if (!m_value)
        return;
    if (m_field)
        m_value->Import(m_field);
    FormatString();
}

bool EControl::ReadForDisplay(bool hasWindow) {
    if (!m_value)
        return false;
    EControl::ValueInString();
    SetInitValue(!hasWindow);
    return hasWindow;
}

bool EControl::StringInValue() {
    return m_value && ParseInto(m_text, *m_value);
}

void EControl::FormatString() {
    if (m_value)
        m_text = TextOf(*m_value);
}

void EControl::StoreValue() {
    if (m_value && m_field && m_length > 0)
        m_value->Export(m_field);
}

bool EControl::IsInMinMax() const {
    if (!m_value)
        return true;
    if (m_value->Categorie() == kCategoryDateTime && m_value->IsEmpty())
        return true;
    return (!m_min || m_value->IsGreaterOrEqual(*m_min)) &&
           (!m_max || m_value->IsLessOrEqual(*m_max));
}

bool EControl::SetLimits(const Chaine& minimum, const Chaine& maximum) {
    if (!m_value)
        return false;
    std::unique_ptr<ErBuffer> limits[2];
    const Chaine* texts[2] = {&minimum, &maximum};
    for (int i = 0; i < 2; ++i) {
        if (texts[i]->GetLength() == 0)
            continue;
        limits[i] = NewBuffer();
        if (!ParseInto(*texts[i], *limits[i])) {
            for (auto& limit : limits)
                if (limit)
                    limit->Free();
            return false;
        }
    }
    for (std::unique_ptr<ErBuffer>* old : {&m_min, &m_max})
        if (*old)
            (*old)->Free();
    m_min = std::move(limits[0]);
    m_max = std::move(limits[1]);
    return true;
}

char EControl::ControlChar(char c) const {
    if (static_cast<unsigned char>(c) < 0x20)
        return c; // editing keys
    if (IsReadOnly())
        return 0;
    if (!m_value)
        return c;
    const int type = m_value->Type();
    const bool digit = c >= '0' && c <= '9';
    if (tx::bound::IsAmountType(type) || tx::bound::IsIntegerType(type)) {
        const Chaine& decimal = Language().DecimalSeparator();
        const Chaine& thousands = Language().ThousandsSeparator();
        const bool mark = decimal.Find(Chaine(c, 1)) >= 0 || thousands.Find(Chaine(c, 1)) >= 0;
        return digit || mark || c == '-' || c == '+' || c == '.' || c == ',' || c == ' ' ? c : 0;
    }
    if (type == kTypeDate || type == kTypeTime)
        return digit || c == '/' || c == '.' || c == '-' || c == '+' || c == ':' || c == ' ' ? c
                                                                                             : 0;
    return c;
}

bool EControl::IsExecuteMessage(const MSG* msg) {
    if (!msg || m_executeKey == 0 || msg->message != WM_KEYDOWN || msg->wParam != m_executeKey)
        return false;
    return Execute();
}
