/*
 * Binds the edits of a family's declaration defaults to its record and checks them before a save.
 * The layout given at construction supplies the dictionary variables for the edits and the offsets
 * for the check, so one class serves both flows. The check reads the record buffer, not the edit
 * windows.
 */
#include "cards/parties/FamilyDeclarationPage.h"

#include "platform/ui/DataExchange.h"
#include "tables/company/CSociete.h"
#include "windows/frames/CFichiersView.h"
#include "windows/frames/EPropertySheet.h"

#include <cstring>

namespace tx::parties {

namespace {

// Parallel to Layout::variables: the edit at index 4, kTermsNumber, is bound to variables[4].
// Reordering one list without the other would bind edits to the wrong fields.
constexpr UINT kDeclarationEdits[] = {
    FamilyDeclarationPage::kRegime,      FamilyDeclarationPage::kCreditRegime,
    FamilyDeclarationPage::kNature,      FamilyDeclarationPage::kTerms,
    FamilyDeclarationPage::kTermsNumber, FamilyDeclarationPage::kTransport};
constexpr UINT kDeclarationSpin = 26782;
constexpr int kLastTermsNumber = 2;

// Copies the bytes out because a byte offset in the record need not be aligned for T.
template <class T> T ReadField(const unsigned char* record, uint32_t offset) {
    T value{};
    std::memcpy(&value, record + offset, sizeof value);
    return value;
}

} // namespace

// The layout is kept by reference, so it must outlive the page.
FamilyDeclarationPage::FamilyDeclarationPage(CFichiersView& card, const Layout& layout)
    : RecordPage(card, layout.templateId), m_layout(layout) {}

void FamilyDeclarationPage::DoDataExchange(CDataExchange* pDX) {
    RecordPage::DoDataExchange(pDX);
    DDX_Control(pDX, kDeclarationSpin, m_spin);
}

BOOL FamilyDeclarationPage::OnInitDialog() {
    RecordPage::OnInitDialog();
    for (size_t i = 0; i < std::size(kDeclarationEdits); ++i) {
        PageEdit* edit = BindRecordEdit(kDeclarationEdits[i], m_layout.variables[i]);
        if (edit && kDeclarationEdits[i] == kTermsNumber)
            tx::ui::SetSpinBuddy(m_spin.GetWidget(), edit->GetWidget());
    }
    m_spin.SetRange(0, kLastTermsNumber);
    Redisplay();
    return TRUE;
}

BOOL FamilyDeclarationPage::OnSetActive() {
    Redisplay();
    return RecordPage::OnSetActive();
}

// Stops at the first refusal, in the order regime, credit note regime, terms number. Without a
// record there is nothing to check and the answer is true.
bool FamilyDeclarationPage::CheckRecord(EPropertySheet& sheet) {
    const unsigned char* record = m_view.GetRecordBuffer();
    if (!record)
        return true;
    UINT refused = 0;
    if (!CSociete::IsRegimeDEBValide(&m_view, m_layout.dispatch,
                                     ReadField<int16_t>(record, m_layout.regime)))
        refused = kRegime;
    else if (!CSociete::IsRegimeDEBValide(&m_view, m_layout.dispatch,
                                          ReadField<int16_t>(record, m_layout.creditRegime)))
        refused = kCreditRegime;
    // The number is checked on its low byte.
    else if (!CSociete::IsCondLivValide(&m_view, record[m_layout.termsNumber]))
        refused = kTermsNumber;
    if (refused == 0)
        return true;
    // The page comes to the front first, since a field on a hidden page could not take the focus.
    sheet.SetActivePage(this);
    if (CWnd* field = GetDlgItem(int(refused)))
        field->SetFocus();
    return false;
}

} // namespace tx::parties
