/*
 * Shows an item's available stock per warehouse and collects the quantities to take from each. The
 * company's option, read at construction, decides what becomes of them: without it, a single item
 * yields document lines in m_resultat; with it, the quantities go into a stock transfer.
 * ChargeArticle fills the grid for the item at m_index, and OnOK and OnPrecedent store the
 * quantities before moving that index. The dialog is also the grid's handler, judging each typed
 * quantity.
 */
#include "entry/selection/StockDispoParDepotDlg.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "documents/CLigne.h"
#include "documents/CPiece.h"
#include "entry/EntryHost.h"
#include "platform/ui/DataExchange.h"
#include "resources/StringIds.h"
#include "tables/company/CSociete.h"
#include "tables/items/CArticle.h"
#include "tables/reference/CDepot.h"
#include "tables/stats/CStatArt.h"

#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CStockDispoParDepotDlg, GDialog)

BEGIN_MESSAGE_MAP(CStockDispoParDepotDlg, GDialog)
ON_BN_CLICKED(CStockDispoParDepotDlg::kPrecedent, OnPrecedent)
ON_WM_DESTROY()
END_MESSAGE_MAP()

using tx::core::ResourceText;
namespace ids = tx::res::ids;

namespace {
// In the order of m_labels: DoDataExchange binds them index by index.
constexpr UINT kLabels[] = {25271, 28073, 25799, CStockDispoParDepotDlg::kLibelleStock};

// The warehouse's name, its code when the name is empty or the warehouse does not exist.
Chaine NomDepot(const std::string& code, bool* existe = nullptr) {
    CDepot depots;
    char key[tx::rec::Depot::kCodeWidth] = {};
    // The key is padded with zeros to the full field width, and a longer code is cut to it.
    std::memcpy(key, code.data(), std::min(code.size(), sizeof key));
    const bool found = !code.empty() && depots.GetEqual(0, key, sizeof key) >= 0;
    if (existe != nullptr)
        *existe = found;
    const std::string nom = found ? std::string(depots.Rec().Libelle()) : std::string();
    return Chaine((nom.empty() ? code : nom).c_str());
}

// The item's available stock in a warehouse, from its statistics (none: 0).
double StockDispo(const tx::rec::Article& article, const std::string& depot) {
    tx::stats::CStatArt stats(0, false);
    stats.InitBuffer();
    // A result of 0 means no statistics; the buffer is cleared again so that the stock read below
    // is 0.
    if (stats.CalcStat(article, depot, EDate(), EDate()) == 0)
        stats.InitBuffer();
    return stats.Rec().StockFinQte();
}

bool LitArticle(CArticle& articles, const std::string& code) {
    char key[tx::rec::Article::kCodeWidth] = {};
    // One byte less than the field is copied, so the key always ends with a zero. An empty code is
    // never looked up and counts as not found.
    std::memcpy(key, code.data(), std::min(code.size(), sizeof key - 1));
    return !code.empty() && articles.GetEqual(0, key, sizeof key) >= 0;
}

bool OptionTransfert() {
    CSociete societe;
    // If the company record cannot be read, the transfer mode is off.
    return societe.ReadSociete() >= 0 && societe.Rec().DispoParDepot() != 0;
}
} // namespace

// Wraps its single item in vectors of one element, so the rest of the code can index by m_index in
// both forms. A null document or model line leaves its buffer empty, which ConstruitResultat
// tests.
CStockDispoParDepotDlg::CStockDispoParDepotDlg(const Chaine& article, const unsigned char* piece,
                                               const Chaine& depot, double quantite,
                                               const unsigned char* modele, CWnd* parent)
    : GDialog(kTemplate, parent), m_articles{article.c_str()}, m_depots{depot.c_str()},
      m_quantites{quantite}, m_transfert(OptionTransfert()) {
    if (piece != nullptr)
        m_piece.assign(piece, piece + CPiece().GetSizeBuffer());
    if (modele != nullptr)
        m_modele.assign(modele, modele + CLigne().GetSizeBuffer());
}

// The three vectors run in parallel, one entry per item, and must hold at least one.
CStockDispoParDepotDlg::CStockDispoParDepotDlg(const std::vector<std::string>& articles,
                                               const std::vector<std::string>& depots,
                                               const std::vector<double>& quantites, CWnd* parent)
    : GDialog(kTemplate, parent), m_articles(articles), m_depots(depots), m_quantites(quantites),
      m_plusieurs(true), m_transfert(OptionTransfert()) {}

void CStockDispoParDepotDlg::DoDataExchange(CDataExchange* pDX) {
    GDialog::DoDataExchange(pDX);
    for (size_t i = 0; i < std::size(kLabels); ++i)
        DDX_Control(pDX, int(kLabels[i]), m_labels[i]);
}

BOOL CStockDispoParDepotDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    for (GStatic& label : m_labels)
        label.SetBoldFont();
    // The grid is laid out inside the template's placeholder and takes an identifier of its own,
    // one above it.
    if (CWnd* place = GetDlgItem(kGrille)) {
        m_grille.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect{}, this, kGrille + 1);
        auto* layout = new QVBoxLayout(place->GetWidget());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_grille.GetWidget());
    }
    // Attached before any row is shown, because ShowRow asks the handler which cells may be
    // edited.
    m_grille.AttachMsg(this);
    // The grid's layout is kept under the template's caption, whatever the caption shown.
    Chaine caption;
    // Has to be read before the code below replaces the caption with the transfer title.
    GetWindowText(caption);
    m_grille.SetColonnes(
        {ResourceText(ids::kColDepots), ResourceText(ids::kColQteEnStock),
         ResourceText(m_transfert ? ids::kColQteATransferer : ids::kColQteDansPiece)},
        caption);
    if (m_transfert && m_plusieurs) {
        MajTitre();
    } else if (m_transfert) {
        Chaine titre = ResourceText(ids::kTitreTransfert);
        if (!m_depots[0].empty())
            titre += " (" + NomDepot(m_depots[0]) + ")";
        SetWindowText(titre.c_str());
    }
    if (!m_transfert)
        for (UINT id : {UINT(kLibelleStock), UINT(kStockDispo)})
            if (CWnd* control = GetDlgItem(int(id)))
                control->ShowWindow(SW_HIDE);
    if (CWnd* precedent = GetDlgItem(kPrecedent)) {
        // Going back only makes sense with two items or more; the button starts disabled because
        // the first item is shown.
        precedent->ShowWindow(m_plusieurs && m_articles.size() >= 2 ? SW_SHOW : SW_HIDE);
        precedent->EnableWindow(FALSE);
    }
    if (m_plusieurs && m_articles.size() >= 2)
        SetDlgItemText(IDOK, ResourceText(ids::kBoutonSuivant).c_str());
    ChargeArticle();
    return TRUE;
}

void CStockDispoParDepotDlg::MajTitre() {
    Chaine titre = ResourceText(ids::kTitreTransfert);
    // m_index counts from 0: the second of five items shows \"(2/5)\".
    if (m_articles.size() > 1)
        titre += Chaine().Format(" (%d/%d)", int(m_index + 1), int(m_articles.size()));
    SetWindowText(titre.c_str());
}

void CStockDispoParDepotDlg::ChargeArticle() {
    const std::string& code = m_articles[m_index];
    const std::string& facture = m_depots[m_index];
    SetDlgItemText(kArticle, code.c_str());
    SetDlgItemDataText(kDepotFacture, NomDepot(facture).c_str());
    SetDlgItemText(kQuantiteFacturee,
                   CStockDispoGrille::TexteQuantite(m_quantites[m_index]).c_str());
    CArticle articles;
    // An item that cannot be read is replaced by a blank record, so the grid still lists the
    // warehouses.
    if (!LitArticle(articles, code))
        articles.InitBuffer();
    SetDlgItemText(kStockDispo,
                   CStockDispoGrille::TexteQuantite(StockDispo(articles.Rec(), facture)).c_str());
    // Quantities already stored for this item are matched by row position, not by code, so the
    // rows must be built in the same order at each visit. With warehouses A, B, C and B the
    // invoiced one, a transfer has rows A and C, and the second quantity goes to C.
    const std::vector<double> recues = m_transferts.Quantites(code);
    std::vector<LigneStockDepot>& lignes = m_grille.Lignes();
    lignes.clear();
    const std::vector<InfoDepot>& liste = AppTables::Get().ListeDepots;
    for (size_t i = 1; i < liste.size(); ++i) {
        const std::string depot(liste[i].code.c_str());
        bool existe = false;
        LigneStockDepot ligne;
        ligne.nom = NomDepot(depot, &existe);
        // A transfer cannot draw on the warehouse it supplies, so that one is left out; warehouses
        // without a record are skipped in both modes.
        if (!existe || (m_transfert && depot == facture))
            continue;
        ligne.code = depot.c_str();
        ligne.stock = StockDispo(articles.Rec(), depot);
        if (lignes.size() < recues.size())
            ligne.quantite = recues[lignes.size()];
        lignes.push_back(ligne);
    }
    m_grille.Reset();
    m_grille.SetFocusCell(0, CStockDispoGrille::kColQuantite);
}

bool CStockDispoParDepotDlg::IsEditCol(const LigneStockDepot& row, int column) {
    return column == CStockDispoGrille::kColQuantite && !row.code.IsEmpty();
}

// Negative quantities are refused outright. More than the available stock is questioned only for a
// transfer, where it is kept if the user answers yes; No is the default.
bool CStockDispoParDepotDlg::BeforeWriteLine(const LigneStockDepot& row) {
    if (row.quantite < 0) {
        TaskMessageBox(this, ResourceText(ids::kQuantitePositive), kTaskOk, nullptr,
                       TaskIcon::Error, 0);
        return false;
    }
    if (m_transfert && row.quantite > row.stock) {
        const Chaine texte = Chaine().FormatRes(ids::kTransfertSuperieurStock, row.nom.c_str());
        const Chaine confirm = ResourceText(ids::kConfirmezOperation);
        return TaskMessageBox(this, texte, kTaskYes | kTaskNo, &confirm, TaskIcon::Information,
                              kTaskNo) == kResultYes;
    }
    return true;
}

// Works on the item at m_index, so it must run before that index moves.
void CStockDispoParDepotDlg::MemoriseTransferts() {
    CArticle articles;
    if (!LitArticle(articles, m_articles[m_index]))
        articles.InitBuffer();
    m_transferts.Memorise(articles, m_grille.Lignes(), m_depots[m_index].c_str());
}

void CStockDispoParDepotDlg::ConstruitResultat() {
    m_resultat.clear();
    CArticle articles;
    // An item that cannot be read leaves the result empty.
    if (!LitArticle(articles, m_articles[0]))
        return;
    CLigne lignes;
    for (const LigneStockDepot& row : m_grille.Lignes()) {
        if (row.quantite == 0)
            continue;
        lignes.InitBuffer();
        lignes.InitFromArticle(articles, m_piece.empty() ? nullptr : m_piece.data());
        // The model line overwrites the whole record just initialised. The quantity and warehouse
        // are set after it, or the model's own values would replace them.
        if (!m_modele.empty())
            std::memcpy(lignes.GetBuffer(), m_modele.data(), m_modele.size());
        tx::rec::Ligne ligne = lignes.Rec();
        ligne.SetQuantite(row.quantite);
        ligne.SetCodeDepot(row.code.c_str());
        m_resultat.emplace_back(lignes.GetBuffer(), lignes.GetBuffer() + lignes.GetSizeBuffer());
    }
}

void CStockDispoParDepotDlg::CreeTransfert() {
    const int32_t position = m_transferts.Cree();
    // A negative position means no transfer was created, and nothing is offered to the user.
    if (position >= 0)
        tx::entry::Host().OfferGenerated(this, {position}, true);
}

void CStockDispoParDepotDlg::OnOK() {
    if (m_transfert) {
        const auto& lignes = m_grille.Lignes();
        if (std::any_of(lignes.begin(), lignes.end(),
                        [](const LigneStockDepot& l) { return l.quantite != 0; })) {
            // The transfer's header is set up only once, at the first item with a quantity; later
            // items add to the same transfer.
            if (!m_transferts.Prepare())
                m_transferts.InitEntete(m_piece.empty() ? nullptr : m_piece.data(),
                                        m_depots[m_index].c_str());
            MemoriseTransferts();
        }
        // While items remain, OK moves to the next one and returns without closing the dialog.
        if (m_index + 1 < m_articles.size()) {
            ++m_index;
            MajTitre();
            if (CWnd* precedent = GetDlgItem(kPrecedent))
                precedent->EnableWindow(TRUE);
            if (m_index + 1 == m_articles.size())
                SetDlgItemText(IDOK, "OK");
            ChargeArticle();
            return;
        }
    } else if (!m_plusieurs) {
        ConstruitResultat();
    }
    // Reached for the last item, or at once outside transfer mode. With no quantity entered for
    // any item, no header was prepared and no transfer is created.
    if (m_transferts.Prepare())
        CreeTransfert();
    GDialog::OnOK();
}

void CStockDispoParDepotDlg::OnPrecedent() {
    if (m_index == 0)
        return;
    // Stores what is in the grid first, since ChargeArticle below replaces its rows.
    MemoriseTransferts();
    SetDlgItemText(IDOK, ResourceText(ids::kBoutonSuivant).c_str());
    --m_index;
    MajTitre();
    if (CWnd* precedent = GetDlgItem(kPrecedent))
        precedent->EnableWindow(m_index != 0);
    ChargeArticle();
}

void CStockDispoParDepotDlg::OnDestroy() {
    // The widths are read from the table before the base class handles the destruction.
    m_grille.SaveColumns();
    GDialog::OnDestroy();
}
