// The item card's save: the record completed and checked before it is written, then what the
// write of an item brings with it, all in one transaction.
#include "cards/items/CArticleView.h"

#include "core/AppServices.h"
#include "core/FieldText.h"
#include "core/FormulaParser.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "documents/CLigne.h"
#include "resources/StringIds.h"
#include "tables/base/TextesCles.h"
#include "tables/base/Transaction.h"
#include "tables/items/ArticleSociete.h"
#include "tables/items/CArticle.h"
#include "tables/reference/CDepot.h"

#include <cstring>
#include <vector>

using tx::rec::Article;

namespace {

enum : UINT { kSavedCode = 25113, kSavedInitialQuantity = 25431, kSavedInitialDate = 26841 };

} // namespace

bool CArticleView::Refuse(UINT control, const Chaine& message) {
    if (CWnd* field = control ? GetDlgItem(int(control)) : nullptr)
        field->SetFocus();
    TaskMessageBox(this, message, kTaskOk, nullptr, TaskIcon::Error, 0);
    return false;
}

BOOL CArticleView::ValidateRecord() {
    Article item(GetRecordBuffer());
    CCalculPrix& prices = *m_items->CalculPrix();
    // A price typed with more decimals than prices keep is rounded, its coefficient follows.
    const bool coefficients = FamilyRecomputeChoice() == 1;
    for (int n = 0; n < 5; ++n) {
        const double before = item.PxVenteHT(n);
        prices.ArrondirPrix(n, false);
        if (item.PxVenteHT(n) != before || coefficients)
            prices.CalcPrixVente(n, true, false, 0);
    }
    if (IsNewItem() && !CheckNewItem())
        return FALSE;
    if (!IsNewItem())
        RestoreCurrentPricesIfPostponed();
    StampModification();
    if (!CheckFormula())
        return FALSE;
    m_wasNew = IsNewItem();
    // The record and what follows it are written together, or nothing is.
    m_saveTransaction = std::make_unique<TableTransaction>(*GetTable());
    return TRUE;
}

bool CArticleView::CheckNewItem() {
    Article item(GetRecordBuffer());
    if (item.QteStockInitial() < 0)
        return Refuse(kSavedInitialQuantity,
                      tx::core::ResourceText(tx::res::ids::kQuantiteInitialePositive));
    const char* warehouse = ArticleSociete::Get().depotDefaut.c_str();
    if (!CDepot::CheckDateInventaire(this, warehouse, m_initialDate, false)) {
        Chaine message;
        message.FormatRes(tx::res::ids::kDateEntreeAvantInventaire,
                          CDepot::GetDateDernierInventaire(warehouse).DateToString(229).c_str());
        return Refuse(kSavedInitialDate, message);
    }
    Chaine code(std::string(item.Code()).c_str());
    NormalizeSpaces(code);
    item.SetCode(code.c_str());
    m_code.ValueInString();
    if (code.IsEmpty())
        return Refuse(kSavedCode, tx::core::ResourceText(tx::res::ids::kSaisirUnCode));
    return true;
}

void CArticleView::RestoreCurrentPricesIfPostponed() {
    Article item(GetRecordBuffer());
    const Article loaded(m_loaded.data());
    EDate today;
    today.Today();
    const EDate date = item.DateNouveauxPrix();
    // A second price set moved to another day leaves the current prices as they were.
    if (date.IsValid() && !(date == today) && loaded.DateNouveauxPrix().IsValid() &&
        !(date == loaded.DateNouveauxPrix())) {
        item.SetPxAchat(loaded.PxAchat());
        item.SetPxRevient(loaded.PxRevient());
        for (int n = 0; n < 5; ++n) {
            item.SetPxVenteHT(n, loaded.PxVenteHT(n));
            item.SetCoeff(n, loaded.Coeff(n));
            item.SetCodeTVA(n, loaded.CodeTVA(n));
        }
    }
    if (date.IsValid() && date <= today)
        item.SetDateNouveauxPrix(EDate());
}

void CArticleView::StampModification() {
    Article item(GetRecordBuffer());
    EDate today;
    today.Today();
    item.SetDateModification(today);
    item.SetHeureModification(HeureCourante());
}

bool CArticleView::CheckFormula() {
    Article item(GetRecordBuffer());
    CFormulaParser parser;
    parser.SetVariable(1, item.Dim1());
    parser.SetVariable(2, item.Dim2());
    parser.SetVariable(3, item.Dim3());
    int position = 0;
    Chaine error;
    parser.Calculate(Chaine(std::string(item.FormuleQte()).c_str()), 0, position, error, false);
    if (error.IsEmpty())
        return true;
    Chaine message;
    message.FormatRes(tx::res::ids::kErreurFormuleCoefficient, error.c_str());
    return Refuse(0, message);
}

void CArticleView::OnRecordSaved() {
    if (m_wasNew)
        WriteInitialStock();
    m_loaded.assign(GetRecordBuffer(), GetRecordBuffer() + Article::kBufferLength);
}

void CArticleView::WriteInitialStock() {
    const Article item(GetRecordBuffer());
    if (m_items->IsNonStocke(false) || ArticleSociete::Get().MultiDepot() ||
        item.QteStockInitial() == 0)
        return;
    CLigne lines;
    lines.InitBuffer();
    lines.NumeroteEntreeStock(
        sEntreeStock{this, GetRecordBuffer(), m_initialDate, "", false, nullptr});
}

BOOL CArticleView::SaveRecord() {
    const BOOL saved = CFichiersView::SaveRecord();
    if (m_saveTransaction) {
        const bool committed = m_saveTransaction->Finish(saved != FALSE);
        m_saveTransaction.reset();
        if (saved && !committed)
            return FALSE;
    }
    return saved;
}
