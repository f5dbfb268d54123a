// The kit components dialog: its grid over the line's components, the stock of the current one,
// the totals handed back on OK and the components put back on Cancel.
#include "entry/kits/ComposantsForfaitDlg.h"

#include "core/Loc.h"
#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "dictionary/rec/Ligne.h"
#include "documents/DocumentContext.h"
#include "dossier/AppContext.h"
#include "entry/FactureDoc.h"
#include "entry/selection/ItemListPick.h"
#include "lists/grid/EGridSettings.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/WaitCursor.h"
#include "resources/StringIds.h"
#include "tables/base/ChoiceList.h"
#include "tables/base/Transaction.h"
#include "tables/company/CSociete.h"

#include <algorithm>
#include <string>

IMPLEMENT_DYNAMIC(CComposantsForfaitDlg, GDialog)

BEGIN_MESSAGE_MAP(CComposantsForfaitDlg, GDialog)
ON_COMMAND(CComposantsForfaitDlg::kCmdInserer, OnInserer)
ON_COMMAND(CComposantsForfaitDlg::kCmdSupprimer, OnSupprimer)
ON_COMMAND(CComposantsForfaitDlg::kCmdProprietes, OnProprietes)
ON_WM_DESTROY()
END_MESSAGE_MAP()

using tx::rec::Ligne;
using tx::rec::LigneComp;

namespace {
// Appended to the kind's name and price basis in the name of the grid's layout.
constexpr const char* kSuffixeDisposition = "-Lignes Forfait";
} // namespace

// The line is copied, so the caller's buffer must hold kBufferLength bytes but need not outlive
// the call. The handler may only store the reference it gets here, because the grid and the layout
// are declared after it and are not built yet.
CComposantsForfaitDlg::CComposantsForfaitDlg(CFactureDoc& doc, const unsigned char* ligne,
                                             CWnd* parent)
    : GDialog(kTemplate, parent), m_doc(doc), m_ligne(ligne, ligne + Ligne::kBufferLength),
      m_msg(*this) {
    m_composants.SetHeader(doc.Copie().GetBuffer());
}

void CComposantsForfaitDlg::CalculeTotaux() {
    // The basis of the total is the document's, whereas the grid's price column follows the
    // PrixTTC flag of the kit line.
    const bool ttc = m_doc.Copie().Rec().ModeTTC() != 0;
    double vente = 0, cout = 0;
    // A separate cursor walks the components, so the record the grid is working on in m_composants
    // is not moved.
    CLigneCompTemp composants;
    for (int32_t pos = composants.GetFirstForLigne(m_ligne.data()); pos >= 0;
         pos = composants.GetNext()) {
        const LigneComp c = composants.Rec();
        vente += c.Quantite() * (ttc ? c.PrixUnitaireTTC() : c.PrixUnitaireHT());
        cout += c.Quantite() * c.PrixRevient();
    }
    const int decimales = AppContext::Get().precisions.prix;
    // Rounding is done once, on the sums. With 2 decimals, three amounts of 0.333 add up to 0.999
    // and give 1.00, where rounding each one first would give 0.99.
    RoundDecimals(vente, decimales);
    RoundDecimals(cout, decimales);
    m_totalVente = vente;
    m_totalCout = cout;
}

void CComposantsForfaitDlg::MajStock(const CLigneComp& composants) {
    const LigneComp c = composants.Rec();
    m_doc.SetStockArticle(Chaine(std::string(c.CodeArticle()).c_str()),
                          Chaine(std::string(c.CodeDepot()).c_str()));
    // m_stock is set even when the control does not exist, because CheckStock depends on it and
    // not on the display.
    m_stock = m_doc.GetCurrentStock();
    if (CWnd* stock = GetDlgItem(kStock)) {
        stock->SetWindowText(
            ELoc::Instance()
                .FormatNumber(m_stock, AppContext::Get().precisions.quantite, false)
                .c_str());
        // The sign is turned round for the colour: a stock of -3 is passed as 3, and a stock of 3
        // as -3.
        tx::ui::SetTextColour(stock->GetWidget(), GetCouleurMontant(-m_stock));
    }
}

void CComposantsForfaitDlg::ChoisitArticles(const Chaine& texte, bool pourLeCode) {
    tx::entry::ItemsPicked choisis;
    if (!tx::entry::PickItemsInList(this, texte, {}, choisis))
        return;
    // A single pick made for an unknown code is put in the article cell of the current row.
    // Several picks, or a list opened without such a code, become new components.
    if (pourLeCode && choisis.positions.size() == 1)
        m_grille.SetCellText(CComposantsForfaitMsg::kColArticle, choisis.SingleCode());
    else
        AjouteArticles(choisis.positions);
}

void CComposantsForfaitDlg::AjouteArticles(const std::vector<int32_t>& positions) {
    CWaitCursor attente;
    // The line being typed gives way to the items picked.
    if (m_grille.GetFocus() == EGrid::kNewRow)
        m_grille.OnCancel();
    else if (!m_grille.SaveCurrent())
        return;
    // The focus is read after the cancel or save above, which may move it. Any negative value,
    // meaning no stored row, becomes -1.
    const int avant = m_grille.GetFocus() >= 0 ? m_grille.GetFocus() : -1;
    const Ligne ligne(m_ligne.data());
    const unsigned char* document = m_doc.Copie().GetBuffer();
    CArticle articles;
    std::vector<std::vector<unsigned char>> nouveaux;
    for (int32_t position : positions) {
        // An item that can no longer be read at its position is skipped and the others are still
        // added.
        if (articles.RePos(position) < 0)
            continue;
        m_composants.InitBuffer();
        // c writes straight into the buffer of m_composants. The price basis and currency are set
        // before InitFromArticle, which fills the rest from the item and the document.
        LigneComp c = m_composants.Rec();
        c.SetPrixTTC(ligne.PrixTTC());
        c.SetCodeDevise(ligne.CodeDevise());
        c.SetCodeTiers(m_doc.Copie().Rec().CodeTiers());
        m_composants.InitFromArticle(articles, document);
        c.SetCodeArticle(articles.Rec().Code());
        // The record is copied out because the next turn of the loop reuses the same buffer.
        nouveaux.emplace_back(m_composants.GetBuffer(),
                              m_composants.GetBuffer() + m_composants.GetSizeBuffer());
    }
    m_grille.NewDatas(avant, nouveaux);
    m_grille.Reset();
}

Chaine CComposantsForfaitDlg::CleDisposition() const {
    const Chaine* kind = DocumentContext::Get().KindName(int(m_doc.Copie().Rec().TypePiece()));
    // A document kind without a name gives an empty key. OnInitDialog then uses the default
    // columns and OnDestroy does not save the layout.
    if (kind == nullptr)
        return Chaine();
    const bool ttc = Ligne(const_cast<unsigned char*>(m_ligne.data())).PrixTTC() != 0;
    return *kind + tx::core::ResourceText(ttc ? tx::res::ids::kRecapTTC : tx::res::ids::kRecapHT) +
           kSuffixeDisposition;
}

BOOL CComposantsForfaitDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    const Ligne ligne(m_ligne.data());
    // The bare title is kept before the item is added to it, as it is the key of the window
    // placement. All kit lines therefore share one placement.
    GetWindowText(m_caption);
    SetWindowText(Chaine()
                      .Format("%s %s %s", m_caption.c_str(),
                              std::string(ligne.CodeArticle()).c_str(),
                              std::string(ligne.Designation()).c_str())
                      .c_str());
    // The copies are taken before the grid exists, hence before any edit, and OnCancel puts back
    // exactly these records.
    for (int32_t pos = m_composants.GetFirstForLigne(m_ligne.data()); pos >= 0;
         pos = m_composants.GetNext())
        m_sauvegarde.emplace_back(m_composants.GetBuffer(),
                                  m_composants.GetBuffer() + m_composants.GetSizeBuffer());
    if (!m_grille.CreateInPlace(this, kGrille))
        return TRUE;
    m_grille.AttachMsg(&m_msg);
    m_grille.AttachData(&m_composants);
    // Components added whole keep the key their insertion gives them: the line's and a number.
    m_grille.SetKeyLength(CLigneComp::kLineKeyLength + int(sizeof(int16_t)));
    using Col = CComposantsForfaitMsg;
    const Chaine cle = CleDisposition();
    // With no key or no saved layout, four default columns are added. The price column shown is
    // the one matching the line's basis, which is also the one IsEditCol lets the user type in.
    if (cle.IsEmpty() || !m_layout.Load(m_grille, cle))
        for (uint32_t column : {Col::kColArticle, Col::kColDesignation, Col::kColQuantite,
                                ligne.PrixTTC() != 0 ? Col::kColPrixTTC : Col::kColPrixHT})
            m_grille.AddCol(column);
    ChoiceList unites;
    CSociete::FillComboUnitesPoids(unites);
    m_grille.SetColChoices(Col::kColUnitePoids, unites);
    EGridSettings(m_caption.c_str()).RestoreWindowPlacement(this, m_caption.c_str());
    // Both conditions are needed to edit. The read-only state set from them also makes OnOK skip
    // its checks and OnCancel skip the restoring.
    const bool modifiable = m_doc.IsModifiable() && m_doc.MayModify();
    m_grille.SetModeInsert(modifiable);
    m_grille.SetReadOnly(!modifiable);
    m_grille.SetActiveCol(Col::kColArticle);
    m_grille.Reset();
    if (m_grille.GetRowCount() > 0)
        m_grille.SetFocusLine(0);
    return TRUE;
}

// Layout and placement are saved before the base class call, while the grid and the window can
// still be read.
void CComposantsForfaitDlg::OnDestroy() {
    if (!CleDisposition().IsEmpty())
        m_layout.Save(m_grille);
    EGridSettings(m_caption.c_str()).SaveWindowPlacement(this, m_caption.c_str());
    GDialog::OnDestroy();
}

bool CComposantsForfaitDlg::CheckTous() {
    CLigneCompTemp composants;
    composants.SetHeader(m_doc.Copie().GetBuffer());
    // Positions are gathered before any check, because the loop below moves this same cursor and
    // may update records through it.
    std::vector<int32_t> positions;
    for (int32_t pos = composants.GetFirstForLigne(m_ligne.data()); pos >= 0;
         pos = composants.GetNext())
        positions.push_back(pos);
    for (int32_t pos : positions) {
        if (composants.RePos(pos) < 0)
            continue;
        // The bytes before the check are kept to find out whether a substitute changed the record.
        const std::vector<unsigned char> avant(composants.GetBuffer(),
                                               composants.GetBuffer() + composants.GetSizeBuffer());
        // This must precede CheckComposant, whose stock check reads m_stock and would otherwise
        // use the stock of the previous component.
        MajStock(composants);
        const bool accepte = CheckComposant(composants);
        // A substitute taken in place of the item is kept.
        if (!std::equal(avant.begin(), avant.end(), composants.GetBuffer()) &&
            composants.Update(pos) >= 0 && !m_grille.IsLineModified())
            m_grille.Reset();
        if (!accepte) {
            // The grid counts rows while pos is a record position, so the refused component's row
            // has to be searched for.
            for (int row = 0; row < m_grille.GetRowCount(); ++row)
                if (m_grille.GetRowPosition(row) == pos)
                    m_grille.SetFocusLine(row);
            return false;
        }
    }
    return true;
}

void CComposantsForfaitDlg::OnOK() {
    // Stored components are checked first, then the row being edited is written. A refusal in
    // either keeps the dialog open, and the totals are computed afterwards so that they include
    // that row.
    if (!m_grille.IsReadOnly() && (!CheckTous() || !m_grille.SaveCurrent()))
        return;
    CalculeTotaux();
    EndDialog(IDOK);
}

void CComposantsForfaitDlg::OnCancel() {
    m_grille.OnCancel();
    if (!m_grille.IsReadOnly()) {
        CLigneCompTemp composants;
        // The delete and the inserts share one transaction. If the line opened with 3 components
        // and now has 5, the 5 are deleted and the 3 copies inserted.
        TableTransaction transaction(composants);
        bool ok = transaction.Started();
        // When no component is left there is nothing to delete, ok stays true and the copies are
        // still inserted.
        if (ok && composants.GetFirstForLigne(m_ligne.data()) >= 0) {
            EDeleteGuard suppression(&composants);
            ok = composants.DeleteLoop();
        }
        for (const std::vector<unsigned char>& copie : m_sauvegarde) {
            if (!ok)
                break;
            composants.InitBuffer();
            std::copy(copie.begin(), copie.end(), composants.GetBuffer());
            ok = composants.Insert() >= 0;
        }
        // ok is true only if the transaction started and the delete and every insert succeeded;
        // the first failure ends the loop.
        transaction.Finish(ok);
    }
    GDialog::OnCancel();
}
