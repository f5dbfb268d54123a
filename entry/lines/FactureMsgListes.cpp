// The lines grid's lists: the lookups of the codes of other tables, the drop-downs of the
// promotions and warehouses, the range values of a master item's variants, the
// eco-contribution codes and the grid's own Ctrl+Page keys.
#include "entry/lines/FactureMsg.h"

#include "dictionary/rec/ArtFourn.h"
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/DEEE.h"
#include "dictionary/rec/EcoMobilier.h"
#include "dictionary/rec/Gamme1.h"
#include "dictionary/rec/Gamme2.h"
#include "dictionary/rec/Gamme3.h"
#include "dictionary/rec/Representant.h"
#include "dictionary/rec/Unite.h"
#include "entry/FactureDoc.h"
#include "entry/lines/FactureView.h"
#include "lists/lookup/BrowseDlgTarlen.h"
#include "platform/ui/WinApp.h"
#include "tables/base/AppTables.h"
#include "tables/base/ChoiceList.h"
#include "tables/base/TextesCles.h"
#include "tables/company/CSociete.h"
#include "tables/items/CArticle.h"
#include "tables/items/PromosRemises.h"
#include "windows/controls/EGrid.h"

#include <algorithm>
#include <cstring>

using tx::rec::Ligne;

namespace {
// A column looked up in another table: the table, and the width of its code (its first
// field); a width of 0 stands for a 16-bit number.
struct ListeColonne {
    uint32_t column;
    uint32_t table;
    int width;
};
// Each width must match the code field at the start of the table's record: CodeChoisi reads that
// many bytes, and ChoisitValeurGamme spaces its filter entries by it. The item column is absent
// because it opens its own list.
constexpr ListeColonne kListesColonnes[] = {
    {CFactureMsg::kColRepresentant, tx::rec::Representant::kTable, 7},
    {CFactureMsg::kColUnite, tx::rec::Unite::kTable, 5},
    {CFactureMsg::kColRefFournisseur, tx::rec::ArtFourn::kTable, 17},
    {CFactureMsg::kColGamme1, tx::rec::Gamme1::kTable, 10},
    {CFactureMsg::kColGamme2, tx::rec::Gamme2::kTable, 10},
    {CFactureMsg::kColGamme3, tx::rec::Gamme3::kTable, 10},
    {CFactureMsg::kColArticleMaster, tx::rec::ArtMaster::kTable, 8},
    {CFactureMsg::kColDEEE, tx::rec::DEEE::kTable, 0},
    {CFactureMsg::kColEcoMobilier, tx::rec::EcoMobilier::kTable, 0}};

// Returns a pointer into the constant table, or null for a column without a list, which is how
// HasLookup tells them apart.
const ListeColonne* ListeDe(uint32_t column) {
    const auto found = std::find_if(std::begin(kListesColonnes), std::end(kListesColonnes),
                                    [column](const ListeColonne& l) { return l.column == column; });
    return found != std::end(kListesColonnes) ? found : nullptr;
}

// The range (1 to 3) of a range column, 0 for another column.
int GammeDe(uint32_t column) {
    switch (column) {
    case CFactureMsg::kColGamme1:
        return 1;
    case CFactureMsg::kColGamme2:
        return 2;
    case CFactureMsg::kColGamme3:
        return 3;
    default:
        return 0;
    }
}

// Any number other than 1 or 2 gives the third range, so callers must keep gamme between 1 and 3.
std::string GammeLigne(const Ligne& line, int gamme) {
    switch (gamme) {
    case 1:
        return std::string(line.Gamme1());
    case 2:
        return std::string(line.Gamme2());
    default:
        return std::string(line.Gamme3());
    }
}

// The code a record picked in a list gives its cell.
Chaine CodeChoisi(const unsigned char* record, int width) {
    if (width == 0) {
        int16_t number = 0;
        // Copied byte by byte, since the record buffer gives no promise of alignment for a 16-bit
        // read.
        std::memcpy(&number, record, sizeof number);
        return Chaine().Format("%d", int(number));
    }
    const char* text = reinterpret_cast<const char*>(record);
    // A code that fills its field has no closing zero, so the read stops at the width: a
    // 7-character representative code is taken whole and nothing after it.
    return Chaine(std::string(text, strnlen(text, size_t(width))).c_str());
}
} // namespace

bool CFactureMsg::HasLookup(uint32_t column) {
    return column == kColArticle || ListeDe(column) != nullptr;
}

// Opens the list that suits the column: the item list, the values of a range, or a plain table
// lookup. Cancelling leaves the cell as it was.
void CFactureMsg::OnOpenList(uint32_t column, const Chaine& text) {
    if (m_view == nullptr || GetGrid() == nullptr)
        return;
    if (column == kColArticle) {
        OuvreListeArticles(text);
        return;
    }
    const ListeColonne* liste = ListeDe(column);
    if (liste == nullptr)
        return;
    // A range offers only values that exist together with the line's other two ranges, not its
    // whole table.
    if (const int gamme = GammeDe(column)) {
        std::string valeur;
        if (ChoisitValeurGamme(gamme, ValeursGamme(gamme, false), valeur))
            GetGrid()->SetCellText(column, Chaine(valeur.c_str()));
        return;
    }
    CBrowseDlgTarlen dialogue(liste->table, m_view);
    // The item's own suppliers come first.
    dialogue.SetInitialSearch(0, column == kColRefFournisseur
                                     ? Chaine(std::string(Lignes().Rec().CodeArticle()).c_str())
                                     : text);
    if (dialogue.DoModal() != IDOK || dialogue.GetPickedPositions().empty())
        return;
    // The dialogue returns record positions, not codes, so the picked record is read again here.
    // Only the first position is used.
    GDataTable choisis(liste->table);
    if (choisis.RePos(dialogue.GetPickedPositions().front()) < 0)
        return;
    // A supplier reference belongs to one item, so picking it may change the line's item too and
    // cannot be a plain cell text.
    if (column == kColRefFournisseur)
        ChoisitReferenceFournisseur(dialogue.GetPickedPositions().front());
    else
        GetGrid()->SetCellText(column, CodeChoisi(choisis.GetBuffer(), liste->width));
}

bool CFactureMsg::ChoisitValeurGamme(int gamme, const std::vector<std::string>& valeurs,
                                     std::string& choisie) {
    // The dereference relies on the three range columns being in kListesColonnes; removing one of
    // them there would make this a null pointer.
    const ListeColonne& liste = *ListeDe(gamme == 1   ? kColGamme1
                                         : gamme == 2 ? kColGamme2
                                                      : kColGamme3);
    // The values, each in the code's width, ended by an empty one.
    std::vector<char> filtre;
    for (const std::string& valeur : valeurs) {
        const std::string code = KeyText(valeur, size_t(liste.width));
        filtre.insert(filtre.end(), code.begin(), code.end());
    }
    // The zeroed entry marks the end of the filter. With a width of 10, the values "S" and "M"
    // make 10 + 10 + 10 = 30 bytes; an empty list is just the 10 zero bytes.
    filtre.resize(filtre.size() + size_t(liste.width), '\0');
    CBrowseDlgTarlen dialogue(liste.table, m_view);
    dialogue.SetRecordFilter(filtre.data(), 2);
    if (dialogue.DoModal() != IDOK || dialogue.GetPickedPositions().empty())
        return false;
    GDataTable choisis(liste.table);
    if (choisis.RePos(dialogue.GetPickedPositions().front()) < 0)
        return false;
    choisie = CodeChoisi(choisis.GetBuffer(), liste.width).c_str();
    return true;
}

// Asks for the master's ranges one after the other, each list narrowed by the values already
// picked, then puts the matching variant in the item cell. Nothing is written before the last
// step, so cancelling any list leaves the line untouched.
bool CFactureMsg::ChoisitGammesMaster(const std::string& master) {
    GDataTable masters(tx::rec::ArtMaster::kTable);
    const std::string cle = KeyText(master, tx::rec::ArtMaster::kCodeMasterWidth);
    CSociete societe;
    if (masters.GetEqual(0, cle.data(), int(cle.size())) < 0 || societe.ReadSociete() < 0)
        return false;
    const tx::rec::ArtMaster fiche(masters.GetBuffer());
    // Held to 0 to 3 because the range numbers index the three entries of valeurs.
    const int niveaux = std::clamp(int(societe.Rec().NbNiveauxGammes()), 0, 3);
    // The master's own order of its ranges when it has one, else the ranges' order.
    std::vector<int> ordre;
    // Characters outside the company's levels are ignored: "312" with two levels gives the order
    // 1, 2.
    for (char c : std::string(fiche.ListeNumerosMaster()))
        if (c >= '1' && c <= '0' + niveaux)
            ordre.push_back(c - '0');
    // Fewer than two usable numbers set no order, so all levels are taken in turn: "3" with three
    // levels becomes 1, 2, 3.
    if (ordre.size() < 2) {
        ordre.clear();
        for (int gamme = 1; gamme <= niveaux; ++gamme)
            ordre.push_back(gamme);
    }
    const uint32_t masque = uint32_t(fiche.ParametreArbreMaster());
    std::string valeurs[3];
    CArticle variantes;
    for (int gamme : ordre) {
        // Bit n of the mask stands for range n, bit 0 being unused: 6 (binary 110) asks for ranges
        // 1 and 2 and skips 3. A mask of 0 skips none.
        if (masque != 0 && (masque & (1u << gamme)) == 0)
            continue;
        const std::vector<std::string> possibles =
            variantes.ListeValeursGamme(master, valeurs, gamme);
        // A range with no possible value is passed over and stays empty in valeurs; only a
        // cancelled list stops the whole choice.
        if (!possibles.empty() && !ChoisitValeurGamme(gamme, possibles, valeurs[gamme - 1]))
            return false;
    }
    const std::string code = variantes.CodeVariante(master, valeurs);
    return !code.empty() && GetGrid()->SetCellText(kColArticle, Chaine(code.c_str()));
}

// Takes both the item and the supplier's reference from the picked link record. If the item cannot
// be set, the line gets its former code back and keeps its reference.
void CFactureMsg::ChoisitReferenceFournisseur(int32_t position) {
    GDataTable liens(tx::rec::ArtFourn::kTable);
    if (liens.RePos(position) < 0)
        return;
    const tx::rec::ArtFourn lien(liens.GetBuffer());
    Ligne line = Lignes().Rec();
    // A real copy is needed, since the next call overwrites the field in the line's buffer.
    const std::string avant(line.CodeArticle());
    line.SetCodeArticle(lien.CodeArticle());
    if (!SetArticleLigne()) {
        line.SetCodeArticle(avant);
        return;
    }
    // Written after SetArticleLigne, so the picked reference stands whatever that call does to the
    // line.
    line.SetReferenceFournisseur(lien.RefFournisseur());
    GetGrid()->SetModifyLine(true);
    GetGrid()->RedrawLine();
}

bool CFactureMsg::GetDropDownList(uint32_t column, ChoiceList& list) {
    if (column == kColDepot) {
        list.Clear();
        // The application's list opens with a placeholder.
        const std::vector<InfoDepot>& depots = AppTables::Get().ListeDepots;
        // Each entry carries its index in ListeDepots, not its place in the drop-down: the first
        // warehouse shown has 1. An empty list adds nothing.
        for (size_t i = 1; i < depots.size(); ++i)
            list.AddItem(depots[i].code, int32_t(i));
        return true;
    }
    if (column != kColPromotion || !IsVente())
        return false;
    // Without an item the list holds the promotions that list no items.
    std::string article, famille, master;
    // When no item can be read the three codes stay empty, and the list is still filled.
    if (LitArticle()) {
        const tx::rec::Article item = m_articles->Rec();
        article = item.Code();
        famille = item.CodeFam();
        master = item.CodeArtMaster();
    }
    CPromo promos;
    return promos.FillComboPromos(article, famille, master, &list, Lignes().GetBuffer(), false);
}

// Lists the values a range can take given the line's other ranges. With inferieures only the lower
// ones count: for range 2, true fixes range 1 alone, while false fixes 1 and 3.
std::vector<std::string> CFactureMsg::ValeursGamme(int gamme, bool inferieures) {
    const Ligne line = Lignes().Rec();
    std::string fixees[3];
    for (int i = 1; i <= 3; ++i)
        if (i != gamme && (!inferieures || i < gamme))
            fixees[i - 1] = GammeLigne(line, i);
    CArticle variantes;
    return variantes.ListeValeursGamme(line.CodeArtMaster(), fixees, gamme);
}

// A range can be edited only on a line that has both a master and an item, and only if the master
// uses that range.
bool CFactureMsg::IsGammeEditable(int gamme) {
    const Ligne line = Lignes().Rec();
    if (line.CodeArtMaster().empty() || line.CodeArticle().empty())
        return false;
    GDataTable masters(tx::rec::ArtMaster::kTable);
    const std::string cle = KeyText(line.CodeArtMaster(), tx::rec::ArtMaster::kCodeMasterWidth);
    if (masters.GetEqual(0, cle.data(), int(cle.size())) < 0)
        return false;
    // A master without its ranges of its own has those its variants have.
    const uint32_t masque =
        uint32_t(tx::rec::ArtMaster(masters.GetBuffer()).ParametreArbreMaster());
    if (masque != 0 && (masque & (1u << gamme)) == 0)
        return false;
    // An empty range can always be filled in. A filled one opens only if the lower ranges leave
    // more than one value; higher ranges are left out of the count so that they do not lock it.
    return GammeLigne(line, gamme).empty() || ValeursGamme(gamme, true).size() > 1;
}

// Turns the line's three range values into a variant code and makes that variant the line's item.
// The line is marked as modified because its fields are set directly, not through the cell.
void CFactureMsg::OnGammeChange() {
    Ligne line = Lignes().Rec();
    const std::string valeurs[3] = {GammeLigne(line, 1), GammeLigne(line, 2), GammeLigne(line, 3)};
    // Until every range is chosen there may be no such variant: the line waits for the others.
    const std::string code = CArticle().CodeVariante(line.CodeArtMaster(), valeurs);
    if (code.empty())
        return;
    line.SetCodeArticle(code);
    SetArticleLigne();
    GetGrid()->SetModifyLine(true);
    GetGrid()->RedrawLine();
}

void CFactureMsg::AppliqueDEEE() {
    CLigne& lignes = Lignes();
    Ligne line = lignes.Rec();
    // The previous unit amount is cleared before the code is applied, so it cannot linger under
    // the new one.
    line.SetDEEEUnitaireTTC(0);
    lignes.SetDEEE(m_doc->Copie().GetBuffer(), line.CodeDEEE());
}

// Works as AppliqueDEEE does, but the unit amount it clears is the one before tax.
void CFactureMsg::AppliqueEcoMobilier() {
    CLigne& lignes = Lignes();
    Ligne line = lignes.Rec();
    line.SetEcoMobilierUnitaireHT(0);
    lignes.SetEcoMobilier(m_doc->Copie().GetBuffer(), line.CodeEcoMobilier(), nullptr);
}

// Passes on the grid's answer, and reports the key as not handled when there is no grid.
bool CFactureMsg::OnKeyDown(UINT key) {
    EGrid* grid = GetGrid();
    return grid != nullptr && grid->MoveToEndOnCtrlPage(key);
}
