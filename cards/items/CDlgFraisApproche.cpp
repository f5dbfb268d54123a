/*
 * Edits the operands and operators of an item's landed cost directly in the caller's record
 * buffer. Each accepted edit is stored at once, so the constructors first copy the whole record.
 * OK closes the dialog only if the cost price calculation accepts the formula, and Cancel puts the
 * copy back. The price calculator comes from the item card or, without a card, from the caller.
 */
#include "cards/items/CDlgFraisApproche.h"

#include "cards/items/CArticleView.h"
#include "cards/items/ItemFields.h"
#include "core/AppServices.h"
#include "core/Rounding.h"
#include "dictionary/rec/Article.h"
#include "dossier/AppContext.h"
#include "resources/StringIds.h"
#include "tables/items/CArticle.h"
#include "tables/items/CCalculPrix.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"

#include <cstring>

namespace tx::cards::items {

IMPLEMENT_DYNAMIC(CDlgFraisApproche, GDialog)

BEGIN_MESSAGE_MAP(CDlgFraisApproche, GDialog)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnFieldModified)
END_MESSAGE_MAP()

using tx::rec::Article;

// m_before is filled through m_record, so m_record must be declared before it in the class.
CDlgFraisApproche::CDlgFraisApproche(CArticleView& card)
    : GDialog(kTemplate, &card), m_record(card.Record()), m_card(&card),
      m_before(m_record, m_record + Article::kBufferLength) {}

CDlgFraisApproche::CDlgFraisApproche(CWnd& parent, unsigned char* record, CCalculPrix& prices)
    : GDialog(kTemplate, &parent), m_record(record), m_prices(&prices),
      m_before(record, record + Article::kBufferLength) {}

CCalculPrix& CDlgFraisApproche::Prices() {
    return m_card ? *m_card->Items().CalculPrix() : *m_prices;
}

BOOL CDlgFraisApproche::OnInitDialog() {
    GDialog::OnInitDialog();
    unsigned char* record = m_record;
    for (int k = 0; k < LandedCostControls::kOperands; ++k) {
        EEdit& edit = m_operands[size_t(k)];
        tx::windows::CreateInPlaceOf(edit, *this, LandedCostControls::kOperandIds[size_t(k)]);
        BindItemField(edit, "Operande", record, k);
        edit.InitControl();
        edit.SetFlag(EControl::kImmediateUpdate, true);
    }
    m_controls.CreateOperators(*this);
    m_controls.BindOperators(record + Article::kOperateurOffset);
    return TRUE;
}

LRESULT CDlgFraisApproche::OnFieldModified(WPARAM, LPARAM lParam) {
    // An edit tells its new value before it stores it.
    auto* control = dynamic_cast<EControl*>(reinterpret_cast<CWnd*>(lParam));
    // A value outside its limits is not stored, so the record keeps the last accepted one, though
    // m_modified is still set. The cast gives null for a window that is not an EControl.
    if (control && control->IsBound() && control->IsInMinMax())
        control->StoreValue();
    m_modified = true;
    return 0;
}

// Takes the record and calculator as parameters, so it also works without the dialog. On refusal
// it quotes the cost and purchase prices at the dossier's price decimals.
bool CheckLandedCostFormula(CWnd& parent, unsigned char* record, CCalculPrix& prices) {
    if (prices.CalcPrixRevient(false))
        return true;
    Article item(record);
    const int decimals = AppContext::Get().precisions.prix;
    double purchase = item.PxAchat(), cost = item.PxRevient();
    const Chaine costText = FormatDecimal(cost, decimals, false);
    const Chaine purchaseText = FormatDecimal(purchase, decimals, false);
    item.SetPxAchat(purchase);
    item.SetPxRevient(cost);
    Chaine message;
    message.FormatRes(tx::res::ids::kPrixRevientInferieurAchat, costText.c_str(),
                      purchaseText.c_str());
    TaskMessageBox(&parent, message, kTaskOk, nullptr, TaskIcon::Error, 0);
    return false;
}

bool CDlgFraisApproche::VerifierFormule() {
    return CheckLandedCostFormula(*this, m_record, Prices());
}

void CDlgFraisApproche::OnOK() {
    if (VerifierFormule())
        GDialog::OnOK();
}

// The whole record is restored, not just the operands and operators, which also undoes the prices
// written back by a refused OK.
void CDlgFraisApproche::OnCancel() {
    // Nothing typed here stays in the card's record.
    std::memcpy(m_record, m_before.data(), m_before.size());
    GDialog::OnCancel();
}

} // namespace tx::cards::items
