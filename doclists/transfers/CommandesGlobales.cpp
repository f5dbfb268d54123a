/*
 * Lists the open orders of one kind over a date range and keeps their checked and partial marks in
 * the order records, so a toggle is a table write. Liste sets the range and the filter; in the
 * delivery variant that filter also evaluates stock as orders are read. An order passes through
 * Selectionnable, which locks it and notes it in m_held, before its marks change, and Ecrit drops
 * the lock once neither mark remains. Termine has to end the session, since the marks would
 * otherwise stay in the table.
 */
#include "doclists/transfers/CommandesGlobales.h"

#include "tables/base/TextesCles.h"
#include "tables/items/CArticle.h"

#include <algorithm>
#include <cctype>
#include <cstring>

using namespace tx::documents;
using tx::doclists::IsChecked;
using tx::doclists::IsPartial;
using tx::doclists::IsSelected;
using tx::rec::Piece;

namespace {

// Key 4: the transfer mark, the kind, then the date.
constexpr int kCleEtatType = 4, kLongueurCle = 6;

// Bytes 0 and 1 are the same in both bounds, so a range holds one kind with a transfer mark of 0;
// only the date, from byte 2 on, differs.
void CleListe(unsigned char (&key)[kLongueurCle], uint8_t kind, const EDate& date) {
    key[0] = 0;
    key[1] = kind;
    date.ToBytes(key + 2);
}

// The size test keeps the comparison from running past the end of the text, and the casts matter
// because tolower is undefined for most negative char values.
bool BeginsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return std::tolower(uint8_t(a)) == std::tolower(uint8_t(b));
    });
}

// The order's lines in a cursor of their own: the order's lines object may be in use.
void SetRangeLignes(CLigne& lines, const CPiece& order) {
    const sPieceKey key = order.Key();
    lines.SetKeyRange(0, &key, sizeof key, nullptr, 0);
    lines.SetHeader(order.GetBuffer());
}

} // namespace

bool tx::doclists::HasQuantitesALivrer(const CPiece& order) {
    CLigne lines;
    SetRangeLignes(lines, order);
    for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext())
        if (lines.Rec().TypeLigne() == CLigne::kArticle && lines.Rec().QuantiteALivrer() != 0)
            return true;
    return false;
}

bool tx::doclists::EffaceQuantitesALivrer(const CPiece& order) {
    CLigne lines;
    CLigneComp components;
    SetRangeLignes(lines, order);
    bool ok = true;
    for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext()) {
        if (lines.Rec().QuantiteALivrer() == 0)
            continue;
        for (int32_t c = components.GetFirstForLigne(lines.GetBuffer()); c >= 0;
             c = components.GetNext()) {
            components.Rec().SetQuantiteALivrer(0);
            // Update stands first so that it still runs after an earlier failure; with ok in
            // front, one refused write would skip the rest.
            ok = components.GDataTable::Update(c) >= 0 && ok;
        }
        lines.Rec().SetQuantiteALivrer(0);
        ok = lines.GDataTable::Update(pos) >= 0 && ok;
    }
    return ok;
}

void CPieceCommandesGlobales::Liste(const EDate& start, const EDate& end) {
    unsigned char low[kLongueurCle], high[kLongueurCle];
    CleListe(low, m_kind, start);
    CleListe(high, m_kind, end);
    SetCurKey(kCleEtatType);
    SetKeyRange(kCleEtatType, low, kLongueurCle, high, kLongueurCle);
    SetFilter(this, 1);
}

bool CPieceCommandesGlobales::IsInFilter() {
    const int32_t number = Rec().Numero();
    return m_keys.empty() || std::any_of(m_keys.begin(), m_keys.end(), [&](const sPieceKey& key) {
               return key.numero == number;
           });
}

CPieceLivraisonGlobale::CPieceLivraisonGlobale() : CPieceCommandesGlobales(kCommandeClient) {}

// A code is cut to 10 characters and a name to 51 before the comparison, so typing an eleventh
// character of a code returns false and causes no new listing.
bool CPieceLivraisonGlobale::SetFiltreTiers(bool byName, const std::string& prefix) {
    const std::string cut = prefix.substr(0, byName ? 51 : 10);
    if (byName == m_byName && cut == m_prefix)
        return false;
    m_byName = byName;
    m_prefix = cut;
    return true;
}

// An order the filter rejects must not reach the evaluation, where it would take stock from the
// orders shown. The stored flag keeps a later reading from taking the same stock twice.
bool CPieceLivraisonGlobale::IsInFilter() {
    const Piece order = Rec();
    if (!m_prefix.empty()) {
        const std::string text(m_byName ? order.NomTiers() : order.CodeTiers());
        if (!BeginsWithIgnoringCase(text, m_prefix))
            return false;
    }
    if (!CPieceCommandesGlobales::IsInFilter())
        return false;
    if (order.Numero() != 0 && order.StockEvalue() == 0)
        StockeEvaluation();
    return true;
}

// With 10 in stock, a first order still owed 6 leaves 4 and is covered; a second owed 5 brings the
// remainder to -1 and is not. The remainder is kept in m_stock, so a later order owed more of that
// item fails too. An item that cannot be found also leaves the order uncovered.
bool CPieceLivraisonGlobale::EvalueStock() {
    CLigne lines;
    SetRangeLignes(lines, *this);
    CArticle items;
    for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext()) {
        const tx::rec::Ligne line = lines.Rec();
        if (line.TypeLigne() != CLigne::kArticle)
            continue;
        const std::string code(line.CodeArticle());
        const std::string key = KeyText(code, 17);
        if (items.GetEqual(0, key.data(), 17) < 0)
            return false;
        double& stock = m_stock.try_emplace(code, items.Rec().StockReel()).first->second;
        stock -= line.Quantite() - line.QuantiteLivree();
        if (stock < 0)
            return false;
    }
    return true;
}

void CPieceLivraisonGlobale::StockeEvaluation() {
    const bool sufficient = EvalueStock();
    Rec().SetStockEvalue(1);
    Rec().SetEtatCopie1(sufficient ? 1 : 0);
    // Stored through a second cursor, the walk going on in this one; an order that cannot be
    // read or is held elsewhere is evaluated again at its next reading.
    CPiece stored;
    const int32_t pos = stored.GetEqualPiece(Key());
    if (pos < 0 || stored.IsPieceLocked(nullptr, pos, false, false))
        return;
    stored.Rec().SetStockEvalue(1);
    stored.Rec().SetEtatCopie1(sufficient ? 1 : 0);
    stored.GDataTable::Update(pos);
    if (!IsSelected(stored.Rec()))
        stored.Unlock();
}

bool CPieceCommandesGlobales::Ecrit(int32_t pos) {
    if (GDataTable::Update(pos) < 0)
        return false;
    // Out of the selection, it is free again.
    if (RePos(pos) >= 0 && !IsSelected(Rec()))
        Libere(pos);
    return true;
}

// The record is read again first so that its transfer mark is current. m_held is tested before the
// lock, because an order already held here could otherwise pass for one held by another station.
bool CPieceCommandesGlobales::Selectionnable(CWnd* parent, int32_t pos) {
    if (RePos(pos) < 0 || Rec().EtatTransfert() != 0)
        return false;
    if (m_held.count(pos) != 0)
        return true;
    if (IsPieceLocked(parent, pos, true, true))
        return false;
    m_held.insert(pos);
    return true;
}

// An order absent from m_held is left alone, so another station's lock is not removed by mistake.
void CPieceCommandesGlobales::Libere(int32_t pos) {
    if (m_held.erase(pos) != 0 && RePos(pos) >= 0)
        Unlock();
}

// An order with 3 set on a line goes from checked to partial, then back to checked at the next
// toggle, the 3 still on its line. Without quantities it goes from checked to unmarked, and Ecrit
// unlocks it.
bool CPieceCommandesGlobales::Inverse(int32_t pos) {
    Piece order = Rec();
    if (IsChecked(order)) {
        order.SetEtatTransfertSuite(0);
        // Quantities set on its lines keep it in the selection, as partial.
        order.SetEtatTransfertSuite2(tx::doclists::HasQuantitesALivrer(*this) ? 1 : 0);
    } else {
        order.SetEtatTransfertSuite(1);
        order.SetEtatTransfertSuite2(0);
    }
    return Ecrit(pos);
}

bool CPieceCommandesGlobales::Bascule(CWnd* parent, int32_t pos) {
    return Selectionnable(parent, pos) && Inverse(pos);
}

// Positions are gathered before anything is written, since Selectionnable and Inverse move the
// cursor the walk depends on. Orders already in the wanted state are left out, as Inverse would
// flip them the wrong way.
bool CPieceCommandesGlobales::PointeTout(CWnd* parent, bool check) {
    std::vector<int32_t> positions;
    for (int32_t pos = GetFirst(); pos >= 0; pos = GetNext())
        if (IsChecked(Rec()) != check)
            positions.push_back(pos);
    for (const int32_t pos : positions)
        // An order another station holds is left as it is.
        if (Selectionnable(parent, pos) && !Inverse(pos))
            return false;
    return true;
}

// A total of 5 makes an unmarked or checked order partial and clears the check; a total of 0 takes
// the partial mark off. When the mark already agrees with the total, nothing is written.
bool CPieceCommandesGlobales::FinPartielle(int32_t pos, double total) {
    if (RePos(pos) < 0)
        return false;
    Piece order = Rec();
    if (!IsPartial(order) && total != 0) {
        order.SetEtatTransfertSuite2(1);
        order.SetEtatTransfertSuite(0);
    } else if (IsPartial(order) && total == 0) {
        order.SetEtatTransfertSuite2(0);
    } else {
        return true;
    }
    return Ecrit(pos);
}

// The filter goes first: orders it hides may still carry marks, and reading through it could
// evaluate stock again on orders just cleared.
void CPieceCommandesGlobales::Termine() {
    SetFilter(nullptr, 0);
    std::vector<int32_t> positions;
    for (int32_t pos = GetFirst(); pos >= 0; pos = GetNext()) {
        const Piece order = Rec();
        if (IsSelected(order) || order.StockEvalue() != 0)
            positions.push_back(pos);
    }
    for (const int32_t pos : positions) {
        // An order another station holds keeps that station's marks.
        if (RePos(pos) < 0 || (m_held.count(pos) == 0 &&
                               (IsSelected(Rec()) || IsPieceLocked(nullptr, pos, false, false))))
            continue;
        m_held.insert(pos);
        Piece order = Rec();
        if (IsPartial(order))
            tx::doclists::EffaceQuantitesALivrer(*this);
        order.SetEtatCopie1(0);
        order.SetEtatTransfertSuite(0);
        order.SetStockEvalue(0);
        order.SetEtatTransfertSuite2(0);
        GDataTable::Update(pos);
        Libere(pos);
    }
    // Orders held out of the period shown are let go too.
    for (const int32_t pos : std::set<int32_t>(m_held))
        Libere(pos);
}

CPieceReceptionGlobale::CPieceReceptionGlobale() : CPieceCommandesGlobales(kCommandeFournisseur) {}
