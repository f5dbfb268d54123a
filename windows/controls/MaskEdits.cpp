// The document-number and hours edits.
#include "windows/controls/MaskEdits.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "resources/StringIds.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

IMPLEMENT_DYNAMIC(EEditNoPiece, EMaskEdit)
IMPLEMENT_DYNAMIC(EEditHeure, EMaskEdit)

namespace {

// These widths describe the input data without the mask's fixed characters, and must match the
// runs of A and # in the masks below.
constexpr int kPrefixWidth = 3;
constexpr int kNumberWidth = 10;
constexpr int kHoursWidth = 6;

Chaine Trimmed(Chaine text) {
    text.TrimLeft(' ');
    text.TrimRight(' ');
    return text;
}

} // namespace

void EEditNoPiece::InitMask() {
    Chaine mask;
    mask.Format("%s: AAA N\xB0:##########",
                tx::core::ResourceText(tx::res::ids::kMaskPrefix).c_str());
    SetMask(mask);
}

void EEditNoPiece::SetPieceKey(sNumeroPiece* key) {
    m_key = key;
    if (!key)
        return;
    // The extra zeroed byte ends the text even when the prefix fills its whole field.
    char prefix[sizeof key->prefixe + 1] = {};
    std::memcpy(prefix, key->prefixe, sizeof key->prefixe);
    Chaine text;
    // A number pads the prefix on the right so that the digits start at position 3: "FA" with 12
    // becomes "FA 12". Without a number the prefix is right-aligned.
    if (key->numero != 0)
        text.Format("%-3s%ld", prefix, long(key->numero));
    else
        text.Format("%3s", prefix);
    SetInputData(text);
}

void EEditNoPiece::OnModifyValue() {
    if (!m_key)
        return;
    const Chaine data = GetInputData();
    // A prefix shown right-aligned (number 0) comes back without its leading blanks.
    const Chaine prefix = Trimmed(data.Left(kPrefixWidth));
    const Chaine digits = Trimmed(data.Mid(kPrefixWidth, kNumberWidth));
    char* end = nullptr;
    // No digits give 0. Ten digits can exceed INT_MAX (2147483647), hence the wider type and the
    // check before narrowing.
    const unsigned long long number = std::strtoull(digits.c_str(), &end, 10);
    std::memset(m_key->prefixe, 0, sizeof m_key->prefixe);
    std::memcpy(m_key->prefixe, prefix.c_str(), size_t(std::min(prefix.GetLength(), kPrefixWidth)));
    if (number > unsigned(INT_MAX) || digits.c_str()[0] == '-') {
        Chaine text;
        text.FormatRes(tx::res::ids::kNumeroPieceMaximum, (unsigned long)INT_MAX);
        TaskMessageBox(this, text, kTaskOk, nullptr, TaskIcon::Error, 0);
        m_key->numero = 0;
        // The typed prefix is already stored and is kept; only the number is reset, and the base
        // class is not notified.
        SetPieceKey(m_key);
        return;
    }
    m_key->numero = int32_t(number);
    EMaskEdit::OnModifyValue();
}

void EEditHeure::InitMask() {
    SetMask("######h##");
}

void EEditHeure::SetValue(char* text, size_t size, double* hours) {
    // The pointers are kept for OnModifyValue, so both targets must outlive the edit or be
    // replaced by another call.
    m_text = text;
    m_size = size;
    m_hours = hours;
    if (!text)
        return;
    const Chaine shown(text);
    // Skips the "h" at position 6, which the mask supplies itself: "    12h30" is passed as "
    // 1230".
    SetInputData(shown.Left(kHoursWidth) + shown.Mid(kHoursWidth + 1, 2));
}

void EEditHeure::OnModifyValue() {
    if (m_text && m_hours) {
        const Chaine data = GetInputData();
        *m_hours = Convertit(std::atoi(Trimmed(data.Left(kHoursWidth)).c_str()),
                             std::atoi(Trimmed(data.Mid(kHoursWidth, 2)).c_str()), m_text, m_size);
    }
    EMaskEdit::OnModifyValue();
}

double EEditHeure::Convertit(int hours, int minutes, char* text, size_t size) {
    // One carry is enough because two typed digits reach 99 at most: 1h75 becomes 2h15 and returns
    // 2.25.
    if (minutes >= 60) {
        hours += 1;
        minutes -= 60;
    }
    // The text is left unchanged here.
    if (hours == 0 && minutes == 0)
        return 0;
    if (text != nullptr)
        std::snprintf(text, size, "%6dh%02d", hours, minutes);
    // Minutes extend the duration away from zero, so -2h30 gives -2.5 and not -1.5.
    return hours < 0 ? hours - minutes / 60.0 : hours + minutes / 60.0;
}
