/*
 * Edits two kinds of storage: the company record, in place through m_company, and buffers of the
 * page that hold dictionary names until RenameCollections and RenameFormulaVariables pass them on.
 * OnInitDialog creates and binds the controls; after that, each price list radio goes through
 * SelectTarif, which points the same name, coefficient and VAT controls at another list's slots.
 * m_tarif remembers that list, so that OnTvaChange writes to the right byte. The singular and
 * plural radios share one edit in the same way, moved between two buffers.
 */
#include "preferences/PrefArticles.h"

#include "dictionary/rec/Article.h"
#include "dictionary/rec/Collection.h"
#include "dossier/DicoLibelles.h"
#include "fields/ErBuffer.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/ui/DataExchange.h"
#include "tables/base/AppTables.h"
#include "tables/base/ChoiceList.h"
#include "tables/company/CSociete.h"
#include "tables/items/CCollection.h"
#include "windows/InPlaceControl.h"
#include "windows/RadioGroups.h"
#include "windows/bound/EButton.h"
#include "windows/bound/EEdit.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CNewPrefArticles, PrefPage)

BEGIN_MESSAGE_MAP(CNewPrefArticles, PrefPage)
ON_BN_CLICKED(CNewPrefArticles::kTarif1, OnTarif1)
ON_BN_CLICKED(CNewPrefArticles::kTarif2, OnTarif2)
ON_BN_CLICKED(CNewPrefArticles::kTarif3, OnTarif3)
ON_BN_CLICKED(CNewPrefArticles::kTarif4, OnTarif4)
ON_BN_CLICKED(CNewPrefArticles::kTarif5, OnTarif5)
ON_BN_CLICKED(CNewPrefArticles::kSingulier, OnSingulier)
ON_BN_CLICKED(CNewPrefArticles::kPluriel, OnPluriel)
ON_CBN_SELCHANGE(CNewPrefArticles::kTva, OnTvaChange)
END_MESSAGE_MAP()

using tx::rec::Societe;

namespace {

// The names of the five lists lie end to end in the record, so this width is also the step from
// one list to the next.
constexpr uint32_t kArticlesTarifNameWidth = Societe::kNomTarif1Width;
constexpr uint32_t kArticlesCoefficientWidth = 8;

// The item fields the price formula's variables A, B and C stand for; their headers name them.
constexpr const char* kArticlesFormulaFields[] = {"Dim1", "Dim2", "Dim3"};
// Same order as kArticlesFormulaFields and m_variables: one index n picks the edit, the field and
// the buffer.
constexpr UINT kArticlesVariableEdits[] = {
    CNewPrefArticles::kVariableA, CNewPrefArticles::kVariableB, CNewPrefArticles::kVariableC};

// Null without a dictionary, an item table or the field, so callers test the result. n must be 0
// to 2. The const_cast is there because RenameFormulaVariables needs a field it can change.
DVariable* ArticlesFormulaField(DDicoHandler* dico, int n) {
    DRubricTable* items = dico ? dico->GetDico().GetTable(tx::rec::Article::kTable) : nullptr;
    return items ? const_cast<DVariable*>(items->FindVariable(kArticlesFormulaFields[n])) : nullptr;
}

} // namespace

void CNewPrefArticles::DoDataExchange(CDataExchange* pDX) {
    PrefPage::DoDataExchange(pDX);
    DDX_Control(pDX, kCodeSpin, m_spin);
}

BOOL CNewPrefArticles::OnInitDialog() {
    PrefPage::OnInitDialog();
    BindCompanyCheck(kCalculTTC, Societe::kCalculTTCAchatCoefDefautOffset);
    // The combo must exist before FillCombo fills it and SelectTarif selects in it.
    tx::windows::CreateInPlaceOf(m_tva, *this, kTva);
    ChoiceList rates;
    if (CSociete* company = AppTables::Get().societe)
        company->FillComboTVA(rates);
    FillCombo(m_tva, rates);
    m_intitule = BindCompanyEdit(kIntitule, kTypeZString, Societe::kNomTarif1Offset,
                                 int(kArticlesTarifNameWidth));
    m_coefficient = BindCompanyEdit(kCoefficient, kTypeDouble, Societe::kCoefficientOffset,
                                    int(kArticlesCoefficientWidth), -2);
    tx::windows::GroupRadios(*this, {kTarif1, kTarif2, kTarif3, kTarif4, kTarif5});
    tx::windows::SetRadioCheck(*this, kTarif1, true);
    // The two edits are already on list 0; this call is what selects that list's VAT rate, so it
    // has to follow FillCombo.
    SelectTarif(0);
    BindCompanyCheck(kCodeAuto, Societe::kCodeArticleAutoOffset);
    BindCompanyCheck(kNonMetteur, Societe::kOption5DefautOffset);
    m_codeLength = BindCompanyEdit(kCodeLength, kTypeUInt8, Societe::kOption2403Offset, 1);
    if (m_codeLength)
        tx::ui::SetSpinBuddy(m_spin.GetWidget(), m_codeLength->GetWidget());
    // The upper bound is the same constant that OnCompanyFieldChanged passes for a typed length.
    m_spin.SetRange(6, kMaxCodeLength);
    // The collections' names as the dictionary holds them: the title is the plural.
    if (m_dico != nullptr)
        if (DRubricTable* table = m_dico->GetDico().GetTable(tx::rec::Collection::kTable)) {
            CopyName(m_pluriel, table->GetHeader());
            CopyName(m_singulier, table->GetDescription());
        }
    for (int n = 0; n < 3; ++n) {
        // A field without a header of its own shows its bare name: the variable has no name yet.
        if (const DVariable* field = ArticlesFormulaField(m_dico, n);
            field && field->GetHeader() != field->GetName()) {
            const Chaine header = field->GetHeader();
            // The buffers start zeroed and hold one byte more than the copy limit, so a terminator
            // always remains: of a 20-character header, 15 are kept and index 15 stays zero.
            std::memcpy(m_variables[size_t(n)].data(), header.c_str(),
                        std::min<size_t>(size_t(header.GetLength()), kVariableNameLength));
        }
        BindEdit(kArticlesVariableEdits[n], kTypeZString, m_variables[size_t(n)].data(),
                 kVariableNameLength + 1);
    }
    m_sousFamille = BindEdit(kSousFamille, kTypeZString, m_singulier.data(), kNameLength + 1);
    tx::windows::GroupRadios(*this, {kSingulier, kPluriel});
    ChooseRadio(kSingulier, kPluriel);
    // Rebinds the edit to the singular, in step with the radio just chosen.
    OnSingulier();
    MarkShown();
    return TRUE;
}

// Each slot is found from the first list's offset plus k times the slot size. For k = 2 the
// coefficient lies 16 bytes after the first one and the VAT code 2 bytes after. Nothing changes
// when the window does not exist or k is outside 0 to 4.
void CNewPrefArticles::SelectTarif(int k) {
    if (!IsWindow() || k < 0 || k >= kTarifs)
        return;
    m_tarif = k;
    if (m_intitule)
        RebindCompany(*m_intitule, kTypeZString,
                      Societe::kNomTarif1Offset + uint32_t(k) * kArticlesTarifNameWidth,
                      int(kArticlesTarifNameWidth));
    if (m_coefficient)
        RebindCompany(*m_coefficient, kTypeDouble,
                      Societe::kCoefficientOffset + uint32_t(k) * kArticlesCoefficientWidth,
                      int(kArticlesCoefficientWidth), -2);
    // A stored code that no rate carries leaves the combo without a selection; the record keeps
    // its byte, since only OnTvaChange writes it.
    if (!SelectComboData(m_tva, m_company[Societe::kCodeTvaDefautOffset + uint32_t(k)]))
        m_tva.SetCurSel(-1);
}

void CNewPrefArticles::OnTvaChange() {
    const int selected = m_tva.GetCurSel();
    // No selection means no code to store, so the list keeps the one it has.
    if (selected < 0)
        return;
    m_company[Societe::kCodeTvaDefautOffset + uint32_t(m_tarif)] =
        uint8_t(m_tva.GetItemData(selected));
    // The combo is not bound through BindCompanyEdit, so its handler raises the flag itself.
    m_modified = true;
}

// Typing goes straight into the bound buffer, so switching between singular and plural needs no
// copy. The text is refreshed only when the binding succeeds.
void CNewPrefArticles::OnSingulier() {
    if (m_sousFamille && m_sousFamille->Bind(kTypeZString, m_singulier.data(), kNameLength + 1, 0))
        m_sousFamille->ValueInString();
}

void CNewPrefArticles::OnPluriel() {
    if (m_sousFamille && m_sousFamille->Bind(kTypeZString, m_pluriel.data(), kNameLength + 1, 0))
        m_sousFamille->ValueInString();
}

void CNewPrefArticles::OnCompanyFieldChanged(CWnd& control) {
    m_modified = true;
    // The code length needs this extra step after typing; the other fields only mark the page as
    // modified.
    if (m_codeLength != nullptr && &control == static_cast<CWnd*>(m_codeLength))
        StoreTypedLength(*m_codeLength, Societe::kOption2403Offset, kMaxCodeLength);
}

// Both names go together: if either is empty, neither is passed on and the dictionary keeps its
// own.
bool CNewPrefArticles::RenameCollections() {
    if (m_pluriel[0] == 0 || m_singulier[0] == 0)
        return false;
    CCollection::RenommerCollection(m_pluriel.data(), m_singulier.data());
    return true;
}

bool CNewPrefArticles::RenameFormulaVariables() {
    bool renamed = false;
    for (int n = 0; n < 3; ++n)
        if (DVariable* field = ArticlesFormulaField(m_dico, n)) {
            RenommerEntree(*m_dico, *field, Chaine(m_variables[size_t(n)].data()), Chaine());
            // One field found is enough for a true result, even if its name is the same as before.
            renamed = true;
        }
    return renamed;
}
