// The kit components grid's handler: the key of a new component, the checks before its write,
// which cells may be edited and what a changed cell does to the component.
#include "entry/kits/ComposantsForfaitDlg.h"

#include "dictionary/rec/Ligne.h"
#include "entry/FactureDoc.h"
#include "tables/base/AppTables.h"
#include "tables/base/ChoiceList.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

using tx::rec::Ligne;
using tx::rec::LigneComp;

namespace {
// Columns the component calculation derives: never typed.
constexpr uint32_t kColCalculees[] = {19260, 19261, 19262, 19267, 19281, 28002, 28005};
} // namespace

// Just one of the two price columns can be typed, according to the component's own PrixTTC flag.
// Any other column is editable unless it is among the calculated ones.
bool CComposantsForfaitMsg::IsEditCol(uint32_t column) {
    const bool ttc = m_dialog.GetComposants().Rec().PrixTTC() != 0;
    if (column == kColPrixHT)
        return !ttc;
    if (column == kColPrixTTC)
        return ttc;
    return std::find(std::begin(kColCalculees), std::end(kColCalculees), column) ==
           std::end(kColCalculees);
}

void CComposantsForfaitMsg::BeforeInsertLine(const unsigned char* previous,
                                             const unsigned char* next) {
    CLigneComp& composants = m_dialog.GetComposants();
    CFactureDoc& doc = m_dialog.GetDocument();
    const tx::rec::Piece piece = doc.Copie().Rec();
    const Ligne ligne(const_cast<unsigned char*>(m_dialog.GetLigne()));
    LigneComp c = composants.Rec();
    // Copying the start of the kit line's record gives the component that line's key, which is
    // what GetFirstForLigne finds it by. The number set further down tells it apart from the
    // line's other components.
    std::memcpy(composants.GetBuffer(), m_dialog.GetLigne(), CLigneComp::kLineKeyLength);
    c.SetDateLigne(piece.DatePiece());
    c.SetCodeTiers(piece.CodeTiers());
    // A warehouse already in the record is kept; the document's one only fills a blank.
    if (c.CodeDepot().empty())
        c.SetCodeDepot(piece.CodeDepot());
    c.SetPrixTTC(ligne.PrixTTC());
    c.SetCodeDevise(ligne.CodeDevise());
    const auto numero = [](const unsigned char* record) {
        return LigneComp(const_cast<unsigned char*>(record)).NumComposant();
    };
    // After number 4 the new component gets 5, and with nothing before it, 1.
    int16_t suivant = previous != nullptr ? int16_t(numero(previous) + 1) : int16_t(1);
    // Components keep their numbers: a new one between two takes the first number free after
    // the last.
    if (next != nullptr && numero(next) <= suivant) {
        // The scan uses its own cursor, so the record being prepared in composants is not
        // overwritten.
        CLigneCompTemp autres;
        for (int32_t pos = autres.GetFirstForLigne(m_dialog.GetLigne()); pos >= 0;
             pos = autres.GetNext())
            suivant = std::max<int16_t>(suivant, int16_t(autres.Rec().NumComposant() + 1));
    }
    c.SetNumComposant(suivant);
    doc.SetModifiedFlag(TRUE);
}

bool CComposantsForfaitMsg::BeforeWriteLine() {
    CLigneComp& composants = m_dialog.GetComposants();
    // A row without an item code is refused without a message. Otherwise the check runs on the
    // buffer about to be written, so a substitute accepted there is what gets stored.
    if (composants.Rec().CodeArticle().empty())
        return false;
    return m_dialog.CheckComposant(composants);
}

void CComposantsForfaitMsg::AfterWriteLine() {
    m_dialog.GetDocument().SetModifiedFlag(TRUE);
}

void CComposantsForfaitMsg::AfterDeleteLine() {
    m_dialog.GetDocument().SetModifiedFlag(TRUE);
}

void CComposantsForfaitMsg::OnSetFocusLine(int, uint32_t) {
    // The flag belongs to the row being left. The stock is refreshed with it, so that CheckStock
    // compares the quantity with the stock of the row now in focus.
    m_articleChoisi = false;
    m_dialog.MajStock(m_dialog.GetComposants());
}

bool CComposantsForfaitMsg::OnModifyControl(uint32_t column, const Chaine&) {
    CLigneComp& composants = m_dialog.GetComposants();
    const Ligne ligne(const_cast<unsigned char*>(m_dialog.GetLigne()));
    LigneComp c = composants.Rec();
    // The kit line's basis and currency are put back at every change, ahead of the fill and the
    // calculation below.
    c.SetPrixTTC(ligne.PrixTTC());
    c.SetCodeDevise(ligne.CodeDevise());
    if (column == kColArticle) {
        // A code typed is the item chosen: the component is filled from it. A code that is no
        // item is not kept: the list opens on it to choose one.
        CArticle& article = m_dialog.GetArticle();
        const std::string code(c.CodeArticle());
        m_articleChoisi = article.GetEqualCode(code) >= 0;
        // An empty code opens no list: the change is accepted and the component is not filled.
        if (!m_articleChoisi && !code.empty()) {
            // The flag is set before the list is posted, and OnOpenList reads it later to know
            // that a single pick replaces the code. Returning false drops the typed code
            // meanwhile.
            m_listeSurCodeInconnu = true;
            if (EGrid* grid = GetGrid())
                grid->PostOpenList(kColArticle, Chaine(code.c_str()));
            return false;
        }
        if (m_articleChoisi)
            composants.InitFromArticle(article, m_dialog.GetDocument().Copie().GetBuffer());
        m_dialog.MajStock(composants);
    }
    // An article change recalculates only if the item was found, while a quantity or a price
    // always does. This comes after InitFromArticle, so that the calculation uses the new item's
    // values.
    if ((column == kColArticle && m_articleChoisi) || column == kColQuantite ||
        column == kColPrixHT || column == kColPrixTTC)
        composants.CalcLigneComp();
    // A change of warehouse leaves the amounts alone and only calls for another stock reading.
    if (column == kColDepot)
        m_dialog.MajStock(composants);
    return true;
}

bool CComposantsForfaitMsg::GetDropDownList(uint32_t column, ChoiceList& list) {
    if (column != kColDepot)
        return false;
    list.Clear();
    // The application's list opens with a placeholder.
    const std::vector<InfoDepot>& depots = AppTables::Get().ListeDepots;
    // Entry 0 is skipped and each value is the index in ListeDepots: a list of three entries
    // offers the second and third, with values 1 and 2.
    for (size_t i = 1; i < depots.size(); ++i)
        list.AddItem(depots[i].code, int32_t(i));
    return true;
}

void CComposantsForfaitMsg::OnOpenList(uint32_t, const Chaine& text) {
    // The flag is read and cleared together, so the next list opened in the ordinary way adds
    // components and does not replace a code.
    const bool surCodeInconnu = std::exchange(m_listeSurCodeInconnu, false);
    m_dialog.ChoisitArticles(text, surCodeInconnu);
}

void CComposantsForfaitMsg::OnMenu(int zone, CPoint point) {
    EGrid* grid = GetGrid();
    if (grid == nullptr)
        return;
    // Zone 1 opens the column heading menu even on an empty grid; elsewhere the menu needs at
    // least one row.
    if (zone == 1)
        EGridLayout::ShowHeadingMenu(*grid, point, &m_dialog);
    else if (grid->GetRowCount() > 0)
        TrackMenu(CComposantsForfaitDlg::kMenuLignes, point, &m_dialog);
}
