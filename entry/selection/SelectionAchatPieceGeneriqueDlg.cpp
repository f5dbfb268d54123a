/*
 * Lets the user enter quantities, prices and texts for the variants of one master item, then turns
 * them into the lines to insert in a document. OnInitDialog builds a cursor over a copy of the
 * document record, a grid model over that cursor, then the tree and the table that show them. A
 * new tree node, warehouse tab or listed variable leads to RafraichitGrille, which rebuilds the
 * model and redraws the table. Typed text goes the other way, from the Qt table through TypeCell
 * into the model. OnOK asks the cursor for the finished lines.
 */
#include "entry/selection/SelectionAchatPieceGeneriqueDlg.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Piece.h"
#include "documents/CPiece.h"
#include "entry/stock/ChiffresStock.h"
#include "lists/grid/EGridSettings.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/TabNotify.h"
#include "platform/ui/Text.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/ChoiceList.h"
#include "tables/base/TextesCles.h"
#include "tables/company/CSociete.h"
#include "tables/items/ArticleSatellites.h"
#include "tables/items/CArtMaster.h"
#include "tables/items/CArticle.h"
#include "tables/items/CGamme.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/GridLayoutStore.h"

#include <QComboBox>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <algorithm>
#include <set>

using tx::documents::IsPieceStock;
using tx::documents::IsVente;

IMPLEMENT_DYNAMIC(CSelectionAchatPieceGeneriqueDlg, GDialog)

BEGIN_MESSAGE_MAP(CSelectionAchatPieceGeneriqueDlg, GDialog)
ON_MESSAGE(GGammeDataTreeCtrl::kMsgSelectionChanged, OnSelectionArbre)
ON_CBN_SELCHANGE(CSelectionAchatPieceGeneriqueDlg::kSelection, OnSelectionChange)
ON_NOTIFY(TCN_SELCHANGE, CSelectionAchatPieceGeneriqueDlg::kOnglets, OnOngletChange)
ON_WM_DESTROY()
ON_BN_CLICKED(CSelectionAchatPieceGeneriqueDlg::kAide, OnHelp)
ON_CONTROL(GGammeDataTreeCtrl::kNotifySortChanged, CSelectionAchatPieceGeneriqueDlg::kArbre,
           MajTitreNiveaux)
END_MESSAGE_MAP()

using tx::core::ResourceText;
using Curseur = EDataTreeCursorLigne;
namespace ids = tx::res::ids;
namespace doc = tx::documents;

// ---- the grid ----

namespace {
// Edits a VAT code in a drop-down of the dossier's rates; every other cell is typed as text.
class VariantesChoixDelegate final : public QStyledItemDelegate {
public:
    VariantesChoixDelegate(const CGrilleVariantesWnd& grille, QObject* parent)
        : QStyledItemDelegate(parent), m_grille(grille) {}

    // GetChoixCellule alone decides which cells get a drop-down; the two methods below recognise
    // the editor by its type, so a cell's choice is made once.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        ChoiceList choix;
        if (!m_grille.GetChoixCellule(index.row(), index.column(), choix))
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* combo = new QComboBox(parent);
        for (const ChoiceList::Item& item : choix.Items())
            combo->addItem(tx::ui::FromCp1252(item.text.c_str()), item.data);
        return combo;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        // The cell holds the code as text. A code absent from the list makes findData return -1,
        // which max turns into 0, so the first entry is then preselected.
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            combo->setCurrentIndex(std::max(0, combo->findData(index.data().toString().toInt())));
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        // Writes the code held as item data, not the label the user picked. The change then
        // reaches TypeCell through cellChanged, just as typed text does.
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            model->setData(index, QString::number(combo->currentData().toInt()));
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    // Held by reference: the grid window must outlive the table that owns this delegate.
    const CGrilleVariantesWnd& m_grille;
};
} // namespace

QWidget* CGrilleVariantesWnd::CreateWidget(QWidget* parent) {
    auto* table = new QTableWidget(0, 0, parent);
    table->setSelectionBehavior(QAbstractItemView::SelectItems);
    table->setItemDelegate(new VariantesChoixDelegate(*this, table));
    table->verticalHeader()->setMinimumWidth(140);
    // cellChanged also fires when code fills a cell, not only when the user types. Code that
    // writes into the table must therefore block its signals, as Reset and ShowCells do, or each
    // cell filled would come back here as typed input.
    QObject::connect(table, &QTableWidget::cellChanged, table, [this, table](int row, int column) {
        TypeCell(row, column, tx::ui::ToCp1252(table->item(row, column)->text()).c_str());
    });
    return table;
}

QTableWidget* CGrilleVariantesWnd::Table() const {
    return qobject_cast<QTableWidget*>(GetWidget());
}

// Rebuilds headers and cells from the model. The order matters: widths are stored while the former
// columns still exist, and restored once the new ones are in place.
void CGrilleVariantesWnd::Reset() {
    QTableWidget* table = Table();
    if (table == nullptr || m_grille == nullptr)
        return;
    const QSignalBlocker block(table);
    if (table->columnCount() > 0)
        SaveColumns();
    table->clear();
    table->setRowCount(m_grille->RowCount());
    table->setColumnCount(m_grille->ColumnCount());
    for (int column = 0; column < m_grille->ColumnCount(); ++column)
        table->setHorizontalHeaderItem(column, new QTableWidgetItem(tx::ui::FromCp1252(
                                                   m_grille->TitreColonne(column).c_str())));
    for (int row = 0; row < m_grille->RowCount(); ++row)
        table->setVerticalHeaderItem(
            row, new QTableWidgetItem(tx::ui::FromCp1252(m_grille->TitreLigne(row).c_str())));
    ShowCells();
    tx::windows::RestoreColumnWidths(*table, m_cle);
}

// A table without columns has no widths worth keeping, so nothing is stored for it.
void CGrilleVariantesWnd::SaveColumns() const {
    if (QTableWidget* table = Table(); table != nullptr && table->columnCount() > 0)
        tx::windows::SaveColumnWidths(*table, m_cle);
}

// Expects both the table and the model to exist; Reset and TypeCell check this before calling.
void CGrilleVariantesWnd::ShowCells() {
    QTableWidget* table = Table();
    const QSignalBlocker block(table);
    for (int row = 0; row < m_grille->RowCount(); ++row)
        for (int column = 0; column < m_grille->ColumnCount(); ++column) {
            // A new item is made at each pass; setItem hands it to the table, which deletes the
            // one it replaces.
            auto* item = new QTableWidgetItem(
                tx::ui::FromCp1252(m_grille->GetCellText(row, column).c_str()));
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (m_grille->IsEditCell(row, column))
                flags |= Qt::ItemIsEditable;
            item->setFlags(flags);
            // Cells the model reports as empty take the palette's disabled window colour, so they
            // stand out from cells that merely have no value yet.
            if (m_grille->IsCellEmpty(row, column))
                item->setBackground(table->palette().color(QPalette::Disabled, QPalette::Window));
            if (!EDataTreeCursorLigne::IsTexte(m_grille->VariableColonne(column)))
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(row, column, item);
        }
}

// The indexes are checked against the model because this is also a public entry point, not just
// the target of the table's signal.
bool CGrilleVariantesWnd::TypeCell(int row, int column, const Chaine& text) {
    if (m_grille == nullptr || row < 0 || row >= m_grille->RowCount() || column < 0 ||
        column >= m_grille->ColumnCount())
        return false;
    // The cells are shown again whether or not the text was taken: after a refusal the table still
    // holds what was typed, and this puts the model's value back. The parent is told only of
    // accepted changes.
    const bool taken = m_grille->SetCellText(row, column, text);
    // A typed quantity or price changes the other values of its lines.
    if (Table() != nullptr)
        ShowCells();
    if (taken && GetParent() != nullptr)
        GetParent()->SendMessage(GGammeDataTreeCtrl::kMsgModified, 0, 0);
    return taken;
}

// When it returns false, `choix` is left untouched. Only cells of the VAT code column offer
// choices.
bool CGrilleVariantesWnd::GetChoixCellule(int row, int column, ChoiceList& choix) const {
    if (m_grille == nullptr || row < 0 || row >= m_grille->RowCount() || column < 0 ||
        column >= m_grille->ColumnCount() ||
        m_grille->VariableColonne(column) != EDataTreeCursorLigne::kCodeTVA)
        return false;
    CSociete societe;
    societe.ReadSociete();
    societe.FillComboTVA(choix);
    return true;
}

// Reads the table, not the model, so it gives what is on screen; a missing table or item gives an
// empty text.
Chaine CGrilleVariantesWnd::GetDisplayedText(int row, int column) const {
    QTableWidget* table = Table();
    QTableWidgetItem* item = table != nullptr ? table->item(row, column) : nullptr;
    return item != nullptr ? Chaine(tx::ui::ToCp1252(item->text()).c_str()) : Chaine();
}

// ---- the dialog ----

CSelectionAchatPieceGeneriqueDlg::CSelectionAchatPieceGeneriqueDlg(const Chaine& master,
                                                                   const unsigned char* document,
                                                                   const Chaine& titre,
                                                                   CWnd* parent)
    : GDialog(kTemplate, parent), m_master(master), m_titre(titre) {
    // The size comes from CPiece, and `document` must hold at least that many bytes. A null
    // document leaves a record of zeros.
    m_piece.assign(size_t(CPiece().GetSizeBuffer()), 0);
    if (document != nullptr)
        std::copy_n(document, m_piece.size(), m_piece.begin());
    // The application's list begins with an empty entry.
    const std::vector<InfoDepot>& liste = AppTables::Get().ListeDepots;
    // Skipping that entry shifts the indexes by one: warehouse 0 of m_depots is entry 1 of the
    // application's list.
    for (size_t i = 1; i < liste.size(); ++i)
        m_depots.push_back({liste[i].code, liste[i].libelle});
}

CSelectionAchatPieceGeneriqueDlg::~CSelectionAchatPieceGeneriqueDlg() = default;

// Only sets the index, without touching the tabs, so it is meant for before the dialog opens;
// ChoisitDepot serves afterwards. An empty code keeps the present choice.
void CSelectionAchatPieceGeneriqueDlg::SelectDepot(const Chaine& code) {
    if (code.IsEmpty())
        return;
    m_depotCourant = 0;
    for (size_t i = 0; i < m_depots.size(); ++i)
        if (m_depots[i].code == code) {
            m_depotCourant = i;
            return;
        }
}

// m_depotCourant is not adjusted here, so exclude before selecting. It must also precede
// OnInitDialog, which gives the warehouse codes to the cursor.
void CSelectionAchatPieceGeneriqueDlg::ExcludeDepot(const Chaine& code) {
    if (m_depots.size() < 2)
        return;
    // The test comes before the decrement: with 3 warehouses the loop visits 2, 1, 0 and stops
    // without using a wrapped unsigned index.
    for (size_t i = m_depots.size(); i-- > 0;)
        if (m_depots[i].code == code) {
            m_depots.erase(m_depots.begin() + std::ptrdiff_t(i));
            return;
        }
}

// Needs m_curseur, hence a call after OnInitDialog has created it. Inside the class this member
// hides the function of the same name named in the using declaration above.
bool CSelectionAchatPieceGeneriqueDlg::IsPieceStock() const {
    const int kind = m_curseur->TypePiece();
    return kind == doc::kInventaire || kind == doc::kEntreeStock || kind == doc::kSortieStock;
}

BOOL CSelectionAchatPieceGeneriqueDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    std::vector<std::string> codes;
    for (const Depot& depot : m_depots)
        codes.emplace_back(depot.code.c_str());
    // The codes are passed in the order of m_depots, so that m_depotCourant means the same
    // warehouse for the dialog, the cursor and the grid model.
    m_curseur = std::make_unique<Curseur>(m_piece.data(), codes);
    m_curseur->SetCompteEgalTheorique(tx::entry::CompteEgalTheorique());
    // The model works on the cursor it is given. It is declared after the cursor in the class, so
    // it is destroyed first.
    m_grilleVariantes = std::make_unique<GrilleVariantes>(*m_curseur);
    const tx::rec::Piece piece(m_piece.data());
    const int kind = piece.TypePiece();

    // ExcludeDepot may have shortened the list since the index was chosen. With an empty list the
    // index is 0 and still names no warehouse.
    if (m_depotCourant >= m_depots.size())
        m_depotCourant = 0;
    tx::windows::CreateInPlaceOf(m_onglets, *this, kOnglets);
    // A count whose header already names a warehouse gets no tabs, even when the dossier has
    // several.
    const bool onglets = AppTables::Get().PlusieursDepots() &&
                         !(kind == doc::kInventaire && !piece.CodeDepot().empty());
    if (onglets) {
        // Tab positions equal m_depots indexes; ChoisitDepot and OnOngletChange rely on it.
        for (size_t i = 0; i < m_depots.size(); ++i)
            m_onglets.InsertItem(int(i), m_depots[i].libelle.c_str());
        m_onglets.SetCurSel(int(m_depotCourant));
    } else {
        m_onglets.ShowWindow(SW_HIDE);
    }

    // Whichever branch runs, m_titre must end up holding the caption, since the settings key is
    // built from it further down.
    if (m_titre.IsEmpty() && IsVente(kind)) {
        m_titre = ResourceText(ids::kTitreSelectionVente);
        SetWindowText(m_titre.c_str());
    } else if (m_titre.IsEmpty()) {
        GetWindowText(m_titre);
    } else {
        SetWindowText(m_titre.c_str());
    }

    m_curseur->Charge(m_master.c_str());
    uint32_t mask = 0;
    // The ranges in use are judged from the first variant alone. Range n sets bit n of the mask: a
    // variant with values in ranges 1 and 3 gives m_nbGammes 2 and a mask of 2 + 8 = 10.
    if (!m_curseur->Variantes().empty()) {
        const auto& gammes = m_curseur->Variantes()[0].gammes;
        for (int range = 1; range <= 3; ++range)
            if (!gammes[size_t(range - 1)].empty()) {
                ++m_nbGammes;
                mask |= 1u << range;
            }
    }
    SetDlgItemText(kMaster, m_master.c_str());
    m_staticMaster.SetTitleFont();
    m_staticTitre.SetTitleFont();
    CArtMaster masters;
    masters.InitBuffer();
    Chaine ordre;
    // If the master's card is not found, the heading text and the order stay empty and the mask
    // found from the variants is kept. The card may change the mask but not m_nbGammes.
    if (masters.GetEqual(0, KeyText(m_master.c_str(), 8).data(), 8) >= 0) {
        const tx::rec::ArtMaster master = masters.Rec();
        m_entete = Chaine(std::string(master.LibelleMaster()).c_str());
        ordre = Chaine(std::string(master.ListeNumerosMaster()).c_str());
        // The levels the master's card keeps; a master without them shows its variants' ranges.
        if (master.ParametreArbreMaster() != 0)
            mask = uint32_t(master.ParametreArbreMaster());
    }

    tx::windows::CreateInPlaceOf(m_arbre, *this, kArbre);
    m_variantes = std::make_unique<CArticle>();
    // The tree gets its item table, mask, order, prefix and fill mode before Refill, which has to
    // work from them.
    m_arbre.SetReadOnly(true);
    m_arbre.InitGammeTree(m_variantes.get());
    m_arbre.SetGammeMask(mask);
    m_arbre.SetGammeOrder(ordre, false);
    m_arbre.SetPrefix("CodeArtMaster", m_master);
    m_arbre.ReadFillMode();
    m_arbre.Refill();
    MajTitreNiveaux();
    // Three ranges: the grid starts under the first value of the top level.
    if (m_nbGammes == 3)
        m_arbre.SelectFirstChild();

    // The key depends on the title, so dialogs opened under different titles keep separate widths
    // and placements.
    m_cleSettings = Chaine("Arbres/") + m_titre;
    tx::windows::CreateInPlaceOf(m_grille, *this, kGrille);
    m_grille.Attach(m_grilleVariantes.get());
    m_grille.SetCle(m_cleSettings);
    // Must come before RafraichitGrille, which looks up the chosen variable in the columns and
    // selection list filled here.
    ConstruitColonnes();
    // The figures are hidden for the same kinds of document for which RafraichitGrille skips their
    // calculation.
    if (!IsPieceStock()) {
        for (size_t i = 0; i < kChiffres.size(); ++i)
            for (UINT id : {kChiffres[i], kLibellesChiffres[i]})
                if (CWnd* control = GetDlgItem(int(id)))
                    control->ShowWindow(SW_HIDE);
    }
    RafraichitGrille();
    EGridSettings(m_cleSettings.c_str()).RestoreWindowPlacement(this, nullptr);
    // The user types quantities first.
    m_grille.SetFocus();
    // FALSE tells the dialog framework that the focus has been set here; TRUE would let it choose
    // the first control instead.
    return FALSE;
}

void CSelectionAchatPieceGeneriqueDlg::OnDestroy() {
    // An empty key means the initialisation never reached the grid, so there is no layout to
    // store.
    if (!m_cleSettings.IsEmpty()) {
        m_grille.SaveColumns();
        EGridSettings(m_cleSettings.c_str()).SaveWindowPlacement(this, nullptr);
    }
    GDialog::OnDestroy();
}

// The tree, the tabs and the grid are not bound here: OnInitDialog creates them in place of their
// template controls.
void CSelectionAchatPieceGeneriqueDlg::DoDataExchange(CDataExchange* pDX) {
    GDialog::DoDataExchange(pDX);
    DDX_Control(pDX, int(kSelection), m_selection);
    DDX_Control(pDX, int(kMaster), m_staticMaster);
    DDX_Control(pDX, int(kTitre), m_staticTitre);
}

// The values the grid edits, by document kind; the first build also fills the selection list.
void CSelectionAchatPieceGeneriqueDlg::ConstruitColonnes() {
    const tx::rec::Piece piece(m_piece.data());
    const int kind = piece.TypePiece();
    const bool ttc = piece.ModeTTC() != 0;
    std::vector<uint32_t> colonnes;
    if (kind == doc::kInventaire) {
        colonnes = {Curseur::kStockTheorique, Curseur::kEcartInventaire, Curseur::kQuantite,
                    Curseur::kTexte};
        // The theoretical stock and the difference are shown for a count but cannot be typed over.
        m_grilleVariantes->AddReadOnly(Curseur::kStockTheorique);
        m_grilleVariantes->AddReadOnly(Curseur::kEcartInventaire);
    } else if (kind == doc::kEntreeStock) {
        colonnes = {Curseur::kQuantite, Curseur::kPrixRevient, Curseur::kTexte};
    } else if (kind == doc::kSortieStock) {
        colonnes = {Curseur::kQuantite, Curseur::kTexte};
    } else {
        colonnes = {Curseur::kQuantite, ttc ? Curseur::kPrixTTC : Curseur::kPrixHT,
                    Curseur::kTauxRemise, ttc ? Curseur::kPrixNetTTC : Curseur::kPrixNetHT,
                    Curseur::kCodeTVA};
        CSociete societe;
        // These two columns need a document priced without tax and the company's option. The
        // company record is not read at all for a tax-inclusive document, and a failed read leaves
        // the columns out.
        if (!ttc && societe.ReadSociete() >= 0 && societe.Rec().AchatsPrixRevient() != 0) {
            colonnes.push_back(Curseur::kFraisApproche);
            colonnes.push_back(Curseur::kPrixAchat);
        }
        colonnes.push_back(Curseur::kTexteCourt);
    }
    // The list gets its entries in the same order as m_colonnesLignes, so its selected index can
    // be used directly in that vector.
    m_colonnesLignes = colonnes;
    m_selection.ResetContent();
    for (uint32_t variable : colonnes)
        m_selection.AddString(Curseur::GetVariableHeader(variable).c_str());
    // Index 2 is the quantity for a count, after the theoretical stock and the difference; the
    // other kinds have it at index 0.
    m_selection.SetCurSel(kind == doc::kInventaire ? 2 : 0);
}

// The node's path fixes some ranges and the rest stay open. With three ranges, a node fixing one
// gives 1 + 1 = 2, below 3, hence a cross table; a node fixing two gives 3, hence one row per
// variant. With a single range the list is used from the root on.
void CSelectionAchatPieceGeneriqueDlg::RafraichitGrille() {
    std::vector<int> ranges;
    GammeCombinations::Codes codes;
    m_arbre.SelectedPath(ranges, codes);
    std::vector<int> ordre;
    for (int range : m_arbre.Levels().GetGammesInSortOrder())
        if (m_arbre.Levels().IsGammeShown(range))
            ordre.push_back(range);
    // Once the node leaves at most one range open, the grid lists the variants.
    const bool modeLignes = int(ranges.size()) + 1 >= m_nbGammes;
    // No selection counts as the first entry, and an index beyond the columns gives variable 0
    // rather than a read past the end.
    const int choix = std::max(m_selection.GetCurSel(), 0);
    const uint32_t variable =
        size_t(choix) < m_colonnesLignes.size() ? m_colonnesLignes[size_t(choix)] : 0;
    m_grilleVariantes->Construit(ranges, codes, ordre, modeLignes, m_colonnesLignes, variable,
                                 m_depotCourant,
                                 m_arbre.GetDisplay() == GGammeDataTreeCtrl::kShowLabel);
    // The selection list only serves the cross table, which shows one variable at a time; the list
    // of variants has a column for each.
    for (UINT id : {UINT(kSelection), UINT(kLibelleSelection)})
        if (CWnd* control = GetDlgItem(int(id)))
            control->ShowWindow(modeLignes ? SW_HIDE : SW_SHOW);
    // Runs after Construit because it collects the variants from the model's cells.
    if (IsPieceStock())
        CalcStocks();
    m_grille.Reset();
    MajTitreSelection();
}

// The stock figures of the variants under the node: by warehouse when the dossier has several.
void CSelectionAchatPieceGeneriqueDlg::CalcStocks() {
    m_chiffres.fill(0);
    // A variant can stand behind several cells, such as those of its own row. The set makes its
    // stock count once in the totals.
    std::set<size_t> variantes;
    for (int row = 0; row < m_grilleVariantes->RowCount(); ++row)
        for (int column = 0; column < m_grilleVariantes->ColumnCount(); ++column)
            for (size_t v : m_grilleVariantes->Variantes(row, column))
                variantes.insert(v);
    const bool parDepot = AppTables::Get().PlusieursDepots() && m_depotCourant < m_depots.size();
    // Null when no single warehouse applies. Otherwise it points into m_depots, which must not
    // change during the loop.
    const char* depot = parDepot ? m_depots[m_depotCourant].code.c_str() : nullptr;
    CArticle items;
    for (size_t v : variantes) {
        // A variant whose item record cannot be read is left out of the totals.
        if (items.GetEqualCode(m_curseur->Variantes()[v].code) < 0)
            continue;
        const tx::entry::ChiffresStock figures = tx::entry::CalcChiffresStock(items.Rec(), depot);
        for (size_t i = 0; i < figures.size(); ++i)
            m_chiffres[i] += figures[i];
    }
    for (size_t i = 0; i < kChiffres.size(); ++i)
        SetDlgItemText(int(kChiffres[i]),
                       GrilleVariantes::Texte(Curseur::kQuantite, m_chiffres[i]).c_str());
}

// Builds the item's label followed by the path: values \"Rouge\" and \"42\" under \"Chemise\" give
// \"Chemise (Rouge - 42)\". A value without a label, or a tree showing codes, gives its code.
void CSelectionAchatPieceGeneriqueDlg::MajTitreSelection() {
    std::vector<int> ranges;
    GammeCombinations::Codes codes;
    m_arbre.SelectedPath(ranges, codes);
    Chaine titre = m_entete;
    if (!ranges.empty()) {
        titre += " (";
        for (size_t i = 0; i < ranges.size(); ++i) {
            if (i != 0)
                titre += " - ";
            const Chaine label = m_arbre.GetDisplay() == GGammeDataTreeCtrl::kShowLabel
                                     ? GammeValueLabel(ranges[i], codes[i])
                                     : Chaine();
            titre += label.IsEmpty() ? codes[i] : label;
        }
        titre += ")";
    }
    SetDlgItemText(kTitre, titre.c_str());
}

// The group box names the ranges the tree shows.
void CSelectionAchatPieceGeneriqueDlg::MajTitreNiveaux() {
    // Also runs when the tree reports a change of sort, through the message map.
    SetDlgItemDataText(kGroupe, GetTitreCombiGammes(int(m_arbre.GetGammeMask())).c_str());
}

LRESULT CSelectionAchatPieceGeneriqueDlg::OnSelectionArbre(WPARAM, LPARAM) {
    RafraichitGrille();
    return 0;
}

void CSelectionAchatPieceGeneriqueDlg::OnSelectionChange() {
    RafraichitGrille();
}

// Refreshes directly after setting the list, so the result does not hang on a notification from
// the control.
void CSelectionAchatPieceGeneriqueDlg::ChoisitSelection(int index) {
    m_selection.SetCurSel(index);
    RafraichitGrille();
}

void CSelectionAchatPieceGeneriqueDlg::ChoisitDepot(size_t index) {
    if (index >= m_depots.size())
        return;
    m_depotCourant = index;
    // Without tabs the control has no items; the warehouse then changes in m_depotCourant only.
    if (m_onglets.GetItemCount() > int(index))
        m_onglets.SetCurSel(int(index));
    RafraichitGrille();
}

void CSelectionAchatPieceGeneriqueDlg::OnOngletChange(NMHDR*, LRESULT* result) {
    // A tab control with no selection gives -1, taken here as the first warehouse.
    ChoisitDepot(size_t(std::max(m_onglets.GetCurSel(), 0)));
    m_grille.SetFocus();
    if (result != nullptr)
        *result = 0;
}

void CSelectionAchatPieceGeneriqueDlg::OnOK() {
    // The lines are taken before the base class ends the dialog, so that the caller finds them
    // through Resultat.
    m_resultat = m_curseur->Resultat(m_depotCourant);
    GDialog::OnOK();
}
