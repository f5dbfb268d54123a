/*
 * Links the payment method of a party page to the terms held in its record and to the controls of
 * the first due-date line. TakeMethod looks the method up, copies its terms into the record when
 * its code differs from the one already there, then has Update set the controls from the record.
 * OnTermKind goes the other way, from a clicked button into the record. The record is the caller's
 * and is passed in on each call, while the table of methods is the object's own.
 */
#include "cards/parties/PaymentTermsControls.h"

#include "dictionary/rec/ModeRegl.h"
#include "dossier/DossierApp.h"
#include "platform/engine/EDataTable.h"
#include "platform/ui/Wnd.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace tx::parties {

namespace {

constexpr int kTermLines = 10;
constexpr uint32_t kTermKinds = 20, kTermDays = 30, kTermPercents = 40, kTermThirty = 50,
                   kTermCode = 60, kTermCodeWidth = 7;

} // namespace

void CopyPaymentTerms(const unsigned char* method, unsigned char* terms) {
    const tx::rec::ModeRegl source(const_cast<unsigned char*>(method));
    for (int line = 0; line < kTermLines; ++line) {
        const auto days = int16_t(source.NbJours(line));
        std::memcpy(terms + 2 * line, &days, sizeof days);
        terms[kTermKinds + line] = source.TypeEcheance(line);
        terms[kTermDays + line] = source.JourDuMois(line);
        terms[kTermPercents + line] = source.Pourcentage(line);
        terms[kTermThirty + line] = source.Mois30Jours(line);
    }
    // Cleared first so that a shorter code leaves no tail of the previous one. A code of seven
    // characters fills the field with no terminating zero, hence the bounded length in TakeMethod.
    std::memset(terms + kTermCode, 0, kTermCodeWidth);
    const std::string_view code = source.CodeModeRegl();
    std::memcpy(terms + kTermCode, code.data(), std::min<size_t>(code.size(), kTermCodeWidth));
}

// The ids are kept by reference, so the structure passed here must outlive this object, as must
// the page.
PaymentTermsControls::PaymentTermsControls(CWnd& page, const TermsControlIds& ids, uint32_t terms)
    : m_page(page), m_ids(ids), m_terms(terms),
      m_methods(DossierApp::AllocTable(tx::rec::ModeRegl::kTable)) {}

// Defined here because the header only declares EDataTable, and the unique_ptr needs the complete
// type to delete it.
PaymentTermsControls::~PaymentTermsControls() = default;

bool PaymentTermsControls::IsTermKind(UINT id) const {
    return id == m_ids.net || id == m_ids.endOfMonth || id == m_ids.decade ||
           id == m_ids.endOfMonthPlusDays;
}

// The result points into the buffer of m_methods, so use it before the next call, which reads
// another record there. The search key is the code padded with zeros to seven bytes.
const unsigned char* PaymentTermsControls::ReadMethod(const unsigned char* methodCode) {
    char code[kTermCodeWidth + 1] = {};
    std::memcpy(code, methodCode, kTermCodeWidth);
    if (!m_methods || code[0] == 0 || m_methods->GetEqual(0, code, kTermCodeWidth) < 0)
        return nullptr;
    return m_methods->GetBuffer();
}

void PaymentTermsControls::EnableDayOfMonth(bool on) {
    for (UINT id :
         {m_ids.dayOfMonthLabel, m_ids.dayOfMonth, m_ids.dayOfMonthSpin, m_ids.thirtyDays})
        if (CWnd* control = m_page.GetDlgItem(int(id)))
            control->EnableWindow(on);
}

void PaymentTermsControls::Update(unsigned char* record, const unsigned char* methodCode) {
    if (!record || !m_page.IsWindow())
        return;
    bool editable = false;
    if (const unsigned char* method = ReadMethod(methodCode)) {
        const tx::rec::ModeRegl terms(const_cast<unsigned char*>(method));
        // Index 1 is the second line: a percentage of zero there means that the method has a
        // single line.
        editable = terms.Echeance() != 0 && terms.Pourcentage(1) == 0;
    }
    for (UINT id : {m_ids.net, m_ids.endOfMonth, m_ids.decade, m_ids.endOfMonthPlusDays,
                    m_ids.daysLabel, m_ids.dayOfMonthLabel, m_ids.days, m_ids.dayOfMonth,
                    m_ids.daysSpin, m_ids.dayOfMonthSpin, m_ids.thirtyDays})
        if (CWnd* control = m_page.GetDlgItem(int(id)))
            control->EnableWindow(editable);
    const uint8_t term = record[m_terms + kTermKinds];
    // Kind 2 and any value above 3 check the decade button.
    const UINT checked = term == 0   ? m_ids.net
                         : term == 1 ? m_ids.endOfMonth
                         : term == 3 ? m_ids.endOfMonthPlusDays
                                     : m_ids.decade;
    for (UINT id : {m_ids.net, m_ids.endOfMonth, m_ids.decade, m_ids.endOfMonthPlusDays})
        if (CWnd* button = m_page.GetDlgItem(int(id)))
            button->SendMessage(BM_SETCHECK, id == checked ? 1 : 0);
    if (editable && checked == m_ids.net)
        EnableDayOfMonth(false);
}

// An id that is none of the first three is stored as kind 3, so pass only ids that IsTermKind
// accepts.
void PaymentTermsControls::OnTermKind(unsigned char* record, UINT id) {
    if (!record)
        return;
    record[m_terms + kTermKinds] = id == m_ids.net          ? 0
                                   : id == m_ids.endOfMonth ? 1
                                   : id == m_ids.decade     ? 2
                                                            : 3;
    const bool dayOfMonth = id == m_ids.endOfMonth || id == m_ids.endOfMonthPlusDays;
    if (!dayOfMonth)
        record[m_terms + kTermDays] = 0;
    EnableDayOfMonth(dayOfMonth);
}

bool PaymentTermsControls::TakeMethod(unsigned char* record, const unsigned char* methodCode) {
    const unsigned char* method = record ? ReadMethod(methodCode) : nullptr;
    auto code = [](const unsigned char* text) {
        const auto* chars = reinterpret_cast<const char*>(text);
        return std::string_view(chars, strnlen(chars, kTermCodeWidth));
    };
    // Compared before the copy, which makes both codes equal. Choosing the same method again
    // therefore keeps terms that were edited in the record.
    const bool taken = method && code(record + m_terms + kTermCode) != code(method);
    if (taken)
        CopyPaymentTerms(method, record + m_terms);
    // Comes after the copy because Update reads the term kind from the record; it reads the method
    // again too, so the pointer above is not used past this call.
    Update(record, methodCode);
    return taken;
}

} // namespace tx::parties
