// The quantities of an item per warehouse for a stock document.
#include "entry/stock/StockMultiDepotDlg.h"

#include "core/AppServices.h"
#include "core/Rounding.h"
#include "documents/CPiece.h"
#include "dossier/AppContext.h"
#include "lists/grid/EGridSettings.h"
#include "tables/base/AppTables.h"
#include "tables/company/PieceKey.h"

#include <QDialog>

#include <algorithm>
#include <cstring>

// Builds one temporary line per warehouse for a single item, lets the user fill in the quantities
// and hands back copies of the useful ones. The constructor copies the document record,
// OnInitDialog loads the item and calls PrepareLignes before the grid is attached, and OnOK
// collects the result for the caller to read through Resultat. Edits stay in the dialog's own
// table, so Cancel leaves the document's lines alone. The grid handler keeps the difference and
// the stock figures in step with the focused line. Rows and warehouse names are matched by
// position in AppTables' list.
IMPLEMENT_DYNAMIC(CStockMultiDepotDlg, GDialog)

BEGIN_MESSAGE_MAP(CStockMultiDepotDlg, GDialog)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {
using namespace tx::documents;

// The same numbers as in CStockGridMsg::Colonne, since both grids show line records; the two sets
// must stay equal.
constexpr uint32_t kMultiDepotQuantite = 18661, kMultiDepotCout = 18674, kMultiDepotTexte = 18673,
                   kMultiDepotTheorique = 18699, kMultiDepotEcart = 18967;

std::string MultiDepotTexte(std::string_view field) {
    return std::string(field.data(), strnlen(field.data(), field.size()));
}

} // namespace

// The theoretical stock comes from the item, and the difference is computed in OnModifyControl, so
// neither is typed.
bool CStockMultiDepotGridMsg::IsEditCol(uint32_t column) {
    return column != kMultiDepotTheorique && column != kMultiDepotEcart;
}

void CStockMultiDepotGridMsg::OnSetFocusLine(int, uint32_t) {
    m_dialog.MajChiffres();
}

bool CStockMultiDepotGridMsg::OnModifyControl(uint32_t column, const Chaine&) {
    if (column != kMultiDepotQuantite)
        return true;
    tx::rec::Ligne line = m_dialog.m_lignes.Rec();
    // Counting 7 against a theoretical stock of 10 gives -3. The line is redrawn because this cell
    // is not the one that was edited.
    line.SetEcartInventaire(line.Quantite() - line.StockTheorique());
    if (GetGrid() != nullptr)
        GetGrid()->RedrawLine();
    m_dialog.MajChiffres();
    return true;
}

// Entry 0 of the list gets no line, so row 0 takes the name of entry 1. With three entries, rows 0
// and 1 have a title and row 2 an empty one. This relies on the rows keeping the order of
// PrepareLignes.
Chaine CStockMultiDepotGridMsg::GetTitleLine(int row) {
    const std::vector<InfoDepot>& depots = AppTables::Get().ListeDepots;
    return size_t(row) + 1 < depots.size() ? depots[size_t(row) + 1].libelle : Chaine();
}

// The record must hold at least Piece::kBufferLength bytes. It is copied, so the caller's buffer
// may change while the dialog is open.
CStockMultiDepotDlg::CStockMultiDepotDlg(const Chaine& titre, const unsigned char* piece,
                                         const Chaine& article, bool stockReel, CWnd* parent)
    : GDialog(kTemplate, parent), m_titre(titre), m_article(article),
      m_piece(piece, piece + tx::rec::Piece::kBufferLength), m_stockReel(stockReel), m_msg(*this) {}

int CStockMultiDepotDlg::Kind() {
    return tx::rec::Piece(m_piece.data()).TypePiece();
}

BOOL CStockMultiDepotDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    if (auto* dialog = qobject_cast<QDialog*>(GetWidget()))
        dialog->setSizeGripEnabled(true);
    if (!m_titre.IsEmpty())
        SetWindowText(m_titre.c_str());
    m_articles.InitBuffer();
    m_articles.GetEqualCode(m_article.c_str());
    const tx::rec::Article item = m_articles.Rec();
    SetDlgItemText(kCode, MultiDepotTexte(item.Code()).c_str());
    SetDlgItemDataText(kDesignation, MultiDepotTexte(item.Designation()).c_str());
    // Needs the item loaded above, and must precede the grid's Reset, which shows the lines
    // prepared here.
    PrepareLignes();
    if (!m_grille.CreateInPlace(this, kGrille))
        return TRUE;
    m_grille.AttachMsg(&m_msg);
    m_grille.AttachData(&m_lignes);
    // The set of lines is fixed at one per warehouse, so the user cannot add any.
    m_grille.SetModeInsert(false);
    AjouteColonnes();
    EGridSettings(ClePlacement().c_str()).RestoreWindowPlacement(this, nullptr);
    // The quantity is what the user comes to type.
    m_grille.SetActiveCol(kMultiDepotQuantite);
    m_grille.Reset();
    if (m_grille.GetRowCount() > 0)
        m_grille.SetFocusLine(0);
    return TRUE;
}

void CStockMultiDepotDlg::PrepareLignes() {
    const tx::rec::Piece piece(m_piece.data());
    const tx::rec::Article item = m_articles.Rec();
    const std::vector<InfoDepot>& depots = AppTables::Get().ListeDepots;
    for (size_t i = 1; i < depots.size(); ++i) {
        // Cleared for each warehouse so that nothing remains from the line inserted before.
        m_lignes.InitBuffer();
        // The lines take the document's key, one line number per warehouse.
        std::memcpy(m_lignes.GetBuffer(), m_piece.data(), sizeof(sPieceKey));
        tx::rec::Ligne line = m_lignes.Rec();
        // Entries 1, 2 and 3 give line numbers 1, 2 and 3, which keeps the keys distinct and the
        // table in warehouse order.
        line.SetNumLigne(int32_t(i));
        line.SetTypeLigne(CLigne::kArticle);
        line.SetCodeArticle(item.Code());
        line.SetCodeArtMaster(item.CodeArtMaster());
        line.SetGamme1(item.Gamme1());
        line.SetGamme2(item.Gamme2());
        line.SetGamme3(item.Gamme3());
        line.SetCodeDepot(depots[i].code.c_str());
        line.SetDateLigne(piece.DatePiece());
        line.SetCodeDevise(piece.CodeDevise());
        m_lignes.SetHeader(m_piece.data());
        // The key, warehouse, date and header are set before this call, so that the item is loaded
        // for a complete line.
        m_lignes.InitFromArticleStock(m_articles, Kind());
        // A theoretical stock of 12 then gives a quantity of 12 and a difference of 0. The
        // difference must be computed after this choice.
        if (Kind() == kInventaire && m_stockReel)
            line.SetQuantite(line.StockTheorique());
        line.SetEcartInventaire(line.Quantite() - line.StockTheorique());
        m_lignes.Insert();
    }
}

Chaine CStockMultiDepotDlg::NomDisposition() {
    // Inventories have other default columns, so their layout is kept under a name of its own.
    return Chaine("Mouvements de Stock Multi Depot") + (Kind() == kInventaire ? " Inventaire" : "");
}

// The placement goes with the columns, under their key.
Chaine CStockMultiDepotDlg::ClePlacement() {
    return EGridLayout::GetLayoutVersionPrefix() + NomDisposition();
}

void CStockMultiDepotDlg::AjouteColonnes() {
    const bool inventaire = Kind() == kInventaire;
    // A layout saved earlier replaces the default columns below, which serve only when there is
    // none to load.
    if (m_disposition.Load(m_grille, NomDisposition()))
        return;
    if (inventaire) {
        m_grille.AddCol(kMultiDepotTheorique);
        m_grille.AddCol(kMultiDepotEcart);
    }
    m_grille.AddCol(kMultiDepotQuantite);
    if (!inventaire)
        m_grille.AddCol(kMultiDepotCout);
    m_grille.AddCol(kMultiDepotTexte);
}

void CStockMultiDepotDlg::MajChiffres() {
    const tx::rec::Ligne line = m_lignes.Rec();
    m_chiffres =
        tx::entry::CalcChiffresStock(m_articles.Rec(), MultiDepotTexte(line.CodeDepot()).c_str());
    // The figures are first taken for the item in this warehouse, then adjusted by the quantity on
    // the line, so they show the effect of what is being typed.
    tx::entry::CompteLigne(m_chiffres, Kind(), line.Quantite());
    tx::entry::AfficheChiffres(*this, &m_chiffres);
}

void CStockMultiDepotDlg::OnOK() {
    // Writes the line still being edited. If that fails, the dialog stays open and the previous
    // result is untouched.
    if (!m_grille.SaveCurrent())
        return;
    m_resultat.clear();
    for (int32_t pos = m_lignes.GetFirst(); pos >= 0; pos = m_lignes.GetNext())
        if (m_lignes.Rec().Quantite() != 0)
            m_resultat.emplace_back(m_lignes.GetBuffer(),
                                    m_lignes.GetBuffer() + m_lignes.GetSizeBuffer());
    GDialog::OnOK();
}

// Closed by OK or Cancel, the dialog keeps its columns, size and place for the next time.
void CStockMultiDepotDlg::OnDestroy() {
    // Columns and placement are read while the grid and the window still exist, hence before the
    // base class handles the destruction.
    m_disposition.Save(m_grille);
    EGridSettings(ClePlacement().c_str()).SaveWindowPlacement(this, nullptr);
    GDialog::OnDestroy();
}
