/*
 * Runs two pages that edit formulas directly in the family card's record. The landed-cost page
 * binds its operands and operators to that record and holds back change messages while it loads.
 * The coefficient page binds the formula to the record but the three test values to its own array;
 * it evaluates again after a change and relays only the formula's changes to the card.
 */
#include "cards/items/FamilyFormulaPages.h"

#include "cards/items/CFamilleView.h"
#include "cards/items/ItemFields.h"
#include "dictionary/rec/Famille.h"
#include "fields/ErBuffer.h"
#include "windows/CardView.h"

namespace tx::cards::items {

using tx::rec::Famille;

// ---- landed-cost page ----

CFamFraisApproche::CFamFraisApproche(CFamilleView& card) : FamilyPage(card, kTemplate) {}

BOOL CFamFraisApproche::OnInitDialog() {
    FamilyPage::OnInitDialog();
    for (int k = 0; k < LandedCostControls::kOperands; ++k)
        m_operands[size_t(k)] = BindRecordEdit(LandedCostControls::kOperandIds[size_t(k)],
                                               FamilyVariable("Operande"), k);
    m_controls.CreateOperators(*this);
    // Set last, so that changes signalled while the controls are being created are not relayed to
    // the card.
    m_initialised = true;
    return TRUE;
}

void CFamFraisApproche::Reload() {
    // The former value is put back at the end rather than true: a Reload that comes before
    // OnInitDialog has finished leaves the relay closed.
    const bool initialised = m_initialised;
    m_initialised = false;
    FamilyPage::Reload();
    // The combos follow the card's record, which the card may have placed elsewhere.
    unsigned char* record = m_card.GetRecordBuffer();
    m_controls.BindOperators(record ? record + Famille::kOperateurOffset : nullptr);
    m_initialised = initialised;
}

LRESULT CFamFraisApproche::RelayToCardView(WPARAM wParam, LPARAM lParam) {
    return m_initialised ? FamilyPage::RelayToCardView(wParam, lParam) : 0;
}

// ---- coefficient formula page ----

BEGIN_MESSAGE_MAP(CFamFormulaEditor, FamilyPage)
ON_FORMULA_PAD(OnPadKey, OnInsertVariable)
END_MESSAGE_MAP()

namespace {

// The test values: ten characters, three decimals.
constexpr int kTestValueLength = 10, kTestValueDecimals = 3;

} // namespace

CFamFormulaEditor::CFamFormulaEditor(CFamilleView& card)
    : FamilyPage(card, FormulaPad::kTemplate) {}

BOOL CFamFormulaEditor::OnInitDialog() {
    FamilyPage::OnInitDialog();
    m_pad.Create(*this);
    m_pad.Formula().BindVariable(Dico(), FamilyVariable("FormuleQte"), m_card.GetRecordBuffer());
    for (int i = 0; i < 3; ++i)
        m_pad.Variable(i).Bind(kTypeDouble, &m_values[size_t(i)], int(sizeof(double)),
                               kTestValueDecimals);
    for (EEdit* edit : m_pad.Edits()) {
        edit->InitControl();
        edit->SetFlag(EControl::kImmediateUpdate, true);
    }
    for (int i = 0; i < 3; ++i)
        m_pad.Variable(i).LimitText(kTestValueLength);
    RedisplayBound(*this);
    return TRUE;
}

BOOL CFamFormulaEditor::OnSetActive() {
    Evaluer();
    return FamilyPage::OnSetActive();
}

void CFamFormulaEditor::Reload() {
    FamilyPage::Reload();
    // Until OnInitDialog has bound the formula there is nothing to redisplay.
    if (!m_card.GetRecordBuffer() || !m_pad.Formula().IsBound())
        return;
    RedisplayBound(*this);
    Evaluer();
}

void CFamFormulaEditor::Evaluer() {
    if (!m_card.GetRecordBuffer())
        return;
    m_pad.Evaluate(std::string(Family().FormuleQte()), m_values[0], m_values[1], m_values[2]);
}

LRESULT CFamFormulaEditor::OnInsertVariable(WPARAM wParam, LPARAM) {
    if (const std::string_view letter = FormulaPad::VariableLetter(UINT(wParam)); !letter.empty())
        InsererTexte(letter);
    return 0;
}

LRESULT CFamFormulaEditor::RelayToCardView(WPARAM wParam, LPARAM lParam) {
    // The edits tell their change before they store it.
    auto* control = dynamic_cast<EControl*>(reinterpret_cast<CWnd*>(lParam));
    // Storing first lets Evaluer work on the value just typed. A value outside the control's
    // limits is not stored, so the former one is evaluated.
    if (control && control->IsBound() && control->IsInMinMax())
        control->StoreValue();
    Evaluer();
    // The test values are the page's own: only the formula belongs to the family.
    return UINT(wParam) == FormulaPad::kFormula ? FamilyPage::RelayToCardView(wParam, lParam) : 0;
}

void CFamFormulaEditor::OnPadKey(UINT id) {
    if (const std::string_view text = FormulaPad::PadText(id); !text.empty())
        InsererTexte(text);
}

void CFamFormulaEditor::InsererTexte(std::string_view text) {
    Famille family = Family();
    // The result is limited to one character less than the field's width. It goes into the record
    // before the edit rereads it; the other way round the edit would show the old formula.
    family.SetFormuleQte(m_pad.Inserted(family.FormuleQte(), text, Famille::kFormuleQteWidth - 1));
    m_pad.Formula().ValueInString();
    Redisplay();
    m_pad.Formula().CaretToEnd();
    Evaluer();
    // The record was written by code, so the card has to be told of the change here.
    TellCard(FormulaPad::kFormula);
}

} // namespace tx::cards::items
