/*
 * Two kinds of preference pages edit the ranges of items. The general page writes the number of
 * ranges straight into the company record through its bound edit and calls m_countChanged so that
 * the range pages can follow. Each range page works on its own copies of the names and length,
 * read in the constructor, and notes edits in m_modified. Both consult RangeDataExists, which
 * locks the count and the lengths once a range table holds records.
 */
#include "preferences/PrefGammes.h"

#include "core/ResourceText.h"
#include "dossier/GDataTable.h"
#include "fields/ErBuffer.h"
#include "platform/os/RegKey.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/PropertySheet.h"
#include "resources/StringIds.h"
#include "tables/items/CGamme.h"
#include "windows/RadioGroups.h"
#include "windows/bound/EEdit.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

IMPLEMENT_DYNAMIC(CNewPrefGammesGal, PrefPage)
IMPLEMENT_DYNAMIC(CNewPrefGamme, PrefPage)

BEGIN_MESSAGE_MAP(CNewPrefGammesGal, PrefPage)
ON_BN_CLICKED(CNewPrefGammesGal::kGerer, OnGererGammes)
END_MESSAGE_MAP()

using tx::rec::Societe;

namespace {

constexpr UINT kGammesTreeModes[] = {CNewPrefGammesGal::kToutReduire,
                                     CNewPrefGammesGal::kToutDeplier,
                                     CNewPrefGammesGal::kIntelligent};

} // namespace

// --- the general page ---

ERegValue CNewPrefGammesGal::TreeModeSetting() {
    return ERegValue(ERegKey(kRegAppUser, "Settings"), "RemplissageArbreGammes");
}

// A range whose table number is 0 is skipped; the first table with at least one record ends the
// search.
bool CNewPrefGammesGal::RangeDataExists() {
    for (int n = 1; n <= kMaxGammes; ++n)
        if (const uint32_t table = GetAcceleratorGamme(n); table != 0) {
            GDataTable ranges{int(table)};
            if (ranges.GetNbDatas(true) > 0)
                return true;
        }
    return false;
}

void CNewPrefGammesGal::DoDataExchange(CDataExchange* pDX) {
    PrefPage::DoDataExchange(pDX);
    DDX_Control(pDX, kNombreSpin, m_spin);
}

BOOL CNewPrefGammesGal::OnInitDialog() {
    PrefPage::OnInitDialog();
    // The box must be set before RefreshEnable runs further down, because IsManaged reads the box
    // and not the record.
    SetButtonCheck(kGerer, Count() != 0);
    m_count = BindCompanyEdit(kNombre, kTypeInt16, Societe::kNbNiveauxGammesOffset, 2);
    if (m_count)
        tx::ui::SetSpinBuddy(m_spin.GetWidget(), m_count->GetWidget());
    m_spin.SetRange(1, kMaxGammes);
    BindCompanyCheck(kCodeAuto, Societe::kCodeArtMasterAutoOffset);
    tx::windows::GroupRadios(*this, {kToutReduire, kToutDeplier, kIntelligent});
    // The setting is an index into kGammesTreeModes, so it is clamped before use: a stored 7
    // selects entry 2 and a stored -1 entry 0.
    const int mode = std::clamp(TreeModeSetting().Get(0), 0, 2);
    tx::windows::SetRadioCheck(*this, kGammesTreeModes[mode], true);
    RefreshEnable();
    MarkShown();
    return TRUE;
}

int16_t CNewPrefGammesGal::Count() const {
    return Company().NbNiveauxGammes();
}

// The edit is bound to the record field, so after a write from code ValueInString is needed to
// show the new number.
void CNewPrefGammesGal::SetCount(int16_t count) {
    Company().SetNbNiveauxGammes(count);
    if (m_count)
        m_count->ValueInString();
}

int CNewPrefGammesGal::TreeMode() const {
    for (int mode = 0; mode < 3; ++mode)
        if (IsButtonChecked(kGammesTreeModes[mode]))
            return mode;
    return 0;
}

// Existing range data locks both controls. Without data, the count can be edited only while the
// box is ticked.
void CNewPrefGammesGal::RefreshEnable() {
    const bool data = RangeDataExists();
    if (CWnd* box = GetDlgItem(int(kGerer)))
        box->EnableWindow(!data);
    if (m_count)
        m_count->EnableWindow(!data && IsManaged());
}

void CNewPrefGammesGal::OnGererGammes() {
    RefreshEnable();
    if (IsManaged()) {
        // A count already present is kept and nobody is notified. Ticking from 0 proposes two
        // ranges, unticking stores 0.
        if (Count() != 0)
            return;
        SetCount(2);
    } else {
        SetCount(0);
    }
    if (m_countChanged)
        m_countChanged();
}

// With ranges managed there are one to three of them.
void CNewPrefGammesGal::OnCompanyFieldChanged(CWnd& control) {
    // The page has other bound fields, such as the automatic code box; they do not affect the
    // range pages.
    if (m_count == nullptr || &control != static_cast<CWnd*>(m_count))
        return;
    // With the box ticked, a typed 0 becomes 1 and a typed 5 becomes 3. The correction comes
    // before the callback, which therefore finds a valid count.
    if (IsManaged() && (Count() < 1 || Count() > kMaxGammes))
        SetCount(Count() < 1 ? 1 : kMaxGammes);
    if (m_countChanged)
        m_countChanged();
}

// --- a range's page ---

CNewPrefGamme::CNewPrefGamme(unsigned char* company, int n) : PrefPage(IDD, company), m_n(n) {
    CopyName(m_pluriel, GetLibelleGamme(n));
    CopyName(m_singulier, GetDescriptionGamme(n));
    // Pages count ranges from 1, the record from 0: page 1 reads length 0.
    m_length = Company().LongueurGamme(n - 1);
    ShowCaption();
}

void CNewPrefGamme::ShowCaption() {
    const Chaine caption =
        tx::core::ResourceText(tx::res::ids::kPrefGestionGammes) + "::" + m_pluriel.data();
    SetCaption(caption.c_str());
}

int CNewPrefGamme::Maximum() const {
    return 10 - Company().NbNiveauxGammes();
}

void CNewPrefGamme::DoDataExchange(CDataExchange* pDX) {
    PrefPage::DoDataExchange(pDX);
    DDX_Control(pDX, kSpin, m_spin);
}

BOOL CNewPrefGamme::OnInitDialog() {
    PrefPage::OnInitDialog();
    m_singulierEdit = BindEdit(kSingulier, kTypeZString, m_singulier.data(), kNameLength + 1);
    m_plurielEdit = BindEdit(kPluriel, kTypeZString, m_pluriel.data(), kNameLength + 1);
    m_lengthEdit = BindEdit(kLongueur, kTypeInt16, &m_length, 2);
    if (m_lengthEdit)
        tx::ui::SetSpinBuddy(m_spin.GetWidget(), m_lengthEdit->GetWidget());
    UpdateBounds();
    RefreshEnable();
    MarkShown();
    return TRUE;
}

// The general page may have changed the number of ranges since this page was last shown, so the
// enabling is worked out again.
BOOL CNewPrefGamme::OnSetActive() {
    if (IsWindow())
        RefreshEnable();
    return PrefPage::OnSetActive();
}

// Can run before the window exists: the length is corrected all the same, and the controls are
// skipped. With three ranges the maximum is 7, so a length of 9 becomes 7 and the page counts as
// modified.
void CNewPrefGamme::UpdateBounds() {
    const int maximum = std::max(Minimum(), Maximum());
    if (IsWindow())
        m_spin.SetRange(Minimum(), maximum);
    if (m_length < Minimum() || m_length > maximum) {
        m_length = int16_t(std::clamp<int>(m_length, Minimum(), maximum));
        m_modified = true;
    }
    if (m_lengthEdit)
        m_lengthEdit->ValueInString();
}

// Names stay editable when range data exists; the length does not.
void CNewPrefGamme::RefreshEnable() {
    const bool ranges = Company().NbNiveauxGammes() != 0;
    for (EEdit* name : {m_singulierEdit, m_plurielEdit})
        if (name)
            name->EnableWindow(ranges);
    if (m_lengthEdit)
        m_lengthEdit->EnableWindow(ranges && !CNewPrefGammesGal::RangeDataExists());
}

void CNewPrefGamme::OnCompanyFieldChanged(CWnd& control) {
    m_modified = true;
    if (&control == static_cast<CWnd*>(m_lengthEdit)) {
        // The edit stores only what lies within the bounds: the typed value is brought back.
        const int typed = atoi(m_lengthEdit->GetWindowText().c_str());
        // With two ranges the maximum is 8, so a typed 12 becomes 8. An empty text reads as 0 and
        // becomes 1.
        if (typed < Minimum() || typed > Maximum()) {
            m_length = int16_t(std::clamp(typed, Minimum(), std::max(Minimum(), Maximum())));
            m_lengthEdit->ValueInString();
        }
    } else if (&control == static_cast<CWnd*>(m_plurielEdit)) {
        // The plural name is part of the caption, so the page title and its tab in the sheet are
        // both renewed.
        ShowCaption();
        if (CPropertySheet* sheet = GetSheet())
            sheet->UpdatePageCaption(sheet->GetPageIndex(this));
    }
}
