/*
 * Ties a formula pad to the item's record, which holds the formula and dimensions that the
 * coefficient is evaluated from. Typing updates the record through the bound edits and reaches
 * Evaluer by OnFieldChanged. Pad keys and variable letters go through InsererTexte, which changes
 * the record itself, then shows and evaluates it again. The pad must be created before its edits
 * are bound.
 */
#include "cards/items/CArtFormuleCalcul.h"

#include "cards/items/CArticleView.h"
#include "cards/items/ItemFields.h"
#include "dictionary/rec/Article.h"
#include "windows/CardView.h"

#include <QWidget>

namespace tx::cards::items {

BEGIN_MESSAGE_MAP(CArtFormuleCalcul, ItemPage)
ON_FORMULA_PAD(OnPadKey, OnInsertVariable)
END_MESSAGE_MAP()

namespace {

// Entry i is bound to the pad's variable i, the order in which Evaluer passes the dimensions.
constexpr const char* kDimensions[] = {"Dim1", "Dim2", "Dim3"};

} // namespace

CArtFormuleCalcul::CArtFormuleCalcul(CArticleView& card) : ItemPage(card, FormulaPad::kTemplate) {}

void CArtFormuleCalcul::BindControls() {
    m_pad.Create(*this);
    unsigned char* record = m_card.Record();
    BindItemField(m_pad.Formula(), "FormuleQte", record);
    for (int i = 0; i < 3; ++i)
        BindItemField(m_pad.Variable(i), kDimensions[i], record);
    for (EEdit* edit : m_pad.Edits()) {
        edit->InitControl();
        // What is typed counts at once: the coefficient follows each key.
        edit->SetFlag(EControl::kImmediateUpdate, true);
    }
    for (QWidget* child : GetWidget()->findChildren<QWidget*>())
        if (CWnd* control = CWnd::FromHandlePermanent(child))
            control->EnableWindow(TRUE);
}

BOOL CArtFormuleCalcul::OnSetActive() {
    Evaluer();
    return ItemPage::OnSetActive();
}

void CArtFormuleCalcul::Evaluer() {
    const tx::rec::Article item(m_card.Record());
    m_pad.Evaluate(std::string(item.FormuleQte()), item.Dim1(), item.Dim2(), item.Dim3());
}

// Other fields cannot change the coefficient, so they cause no evaluation.
bool CArtFormuleCalcul::OnFieldChanged(UINT id) {
    if (id == FormulaPad::kFormula || m_pad.IsVariable(id))
        Evaluer();
    return true;
}

void CArtFormuleCalcul::InsererTexte(std::string_view text) {
    FormulaEdit& formula = m_pad.Formula();
    // The edit gave the record each key typed: the record holds the formula as shown.
    tx::rec::Article item(m_card.Record());
    item.SetFormuleQte(
        m_pad.Inserted(item.FormuleQte(), text, tx::rec::Article::kFormuleQteWidth - 1));
    formula.ValueInString();
    Reload();
    formula.SetFocus();
    formula.CaretToEnd();
    Evaluer();
    // The formula was changed in the record and not by typing, so the card is sent the field's
    // modification message by hand.
    m_card.SendMessage(tx::windows::kMsgFieldModified, WPARAM(FormulaPad::kFormula),
                       LPARAM(static_cast<CWnd*>(&formula)));
}

void CArtFormuleCalcul::OnPadKey(UINT id) {
    // A key that has no text inserts nothing and leaves the card unmodified.
    if (const std::string_view text = FormulaPad::PadText(id); !text.empty())
        InsererTexte(text);
}

LRESULT CArtFormuleCalcul::OnInsertVariable(WPARAM wParam, LPARAM) {
    if (const std::string_view letter = FormulaPad::VariableLetter(UINT(wParam)); !letter.empty())
        InsererTexte(letter);
    return 0;
}

} // namespace tx::cards::items
