// Work tables of the statistics prints.
#include "tables/stats/TablesTravail.h"

#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "dictionary/rec/Piece.h"
#include "dossier/AppContext.h"
#include "resources/StringIds.h"
#include "tables/base/TextesCles.h"
#include "tables/stats/CStatAnnee.h"

#include <cstring>
#include <string>

namespace tx::stats {

namespace {

// Temporary file of the table, created for the object.
constexpr int kTemporaire = -1;

// From 200 to 250 gives 0.25. A zero on either side gives 0, which avoids the division by zero and
// also means that a fall to nothing shows 0 rather than -1.
double Evolution(double avant, double apres) {
    return avant == 0 || apres == 0 ? 0 : apres / avant - 1;
}

// Four periods give three changes: change 0 compares periods 0 and 1. The record view is passed by
// value, yet its setters write to the buffer behind it.
void Evolutions(tx::rec::KRstat r) {
    for (int k = 0; k < 3; ++k)
        r.SetEvolution(k, Evolution(r.MontantPeriode(k), r.MontantPeriode(k + 1)));
}

// The groups of four columns and the single amounts that the totals add up. The margin after
// footer discounts is the group the line accumulation fills (243).
constexpr int kGroupes[] = {11, 43, 75, 107, 171, 203, 243, 275, 355, 387, 443, 491, 523, 555};
// These are byte offsets of doubles in the CKRstatColl record; a group's offset covers four of
// them, so group 11 is 11, 19, 27 and 35. An amount left out of both lists is neither reset nor
// totalled.
constexpr int kSimples[] = {139, 147, 155, 163, 235, 307, 347, 419, 427, 435, 475, 483};

} // namespace

CKRstat::CKRstat() : GDataTable(tx::rec::KRstat::kTable, nullptr, kTemporaire, 0, true) {}

// Keeps one record per third party, or per third party and warehouse: the key is 11 bytes, plus 5
// with `parDepot`. The line's net amount goes to the column `periode` and to the total.
int32_t CKRstat::AddLigne(int periode, const tx::rec::Ligne& ligne, bool milliers, bool parDepot) {
    std::string key = KeyText(ligne.CodeTiers(), 11);
    if (parDepot)
        key += KeyText(ligne.CodeDepot(), 5);
    double valeur = ligne.NetHTApresRemises();
    // Scaled before it is added, so the record holds thousands throughout: 12,500 is stored as
    // 12.5.
    if (milliers)
        valeur /= 1000;
    // `r` looks at the table's buffer, so after a successful GetEqual it shows the record just
    // found.
    tx::rec::KRstat r = Rec();
    if (GetEqual(0, key.data(), int(key.size())) >= 0) {
        r.SetMontantPeriode(periode, r.MontantPeriode(periode) + valeur);
        r.SetTotal(r.Total() + valeur);
        return Update();
    }
    InitBuffer();
    r.SetCodeTiers(TexteChampZ(ligne.CodeTiers()));
    r.SetMontantPeriode(periode, valeur);
    r.SetTotal(valeur);
    if (parDepot)
        r.SetCodeDepot(TexteChampZ(ligne.CodeDepot()));
    return Insert();
}

// Clears the amounts in the buffer only; the codes and the evolutions stay as they are.
void CKRstat::ResetCumuls() {
    tx::rec::KRstat r = Rec();
    for (int k = 0; k < 4; ++k)
        r.SetMontantPeriode(k, 0);
    r.SetTotal(0);
}

// `totaux` must be a buffer laid out like this table's record. The evolutions are worked out again
// from the sums because ratios do not add up: 100 to 150 and 300 to 300 total 400 to 450, a change
// of 0.125.
void CKRstat::AddToTotaux(unsigned char* totaux) const {
    tx::rec::KRstat t(totaux);
    const tx::rec::KRstat r = Rec();
    for (int k = 0; k < 4; ++k)
        t.SetMontantPeriode(k, t.MontantPeriode(k) + r.MontantPeriode(k));
    t.SetTotal(t.Total() + r.Total());
    Evolutions(t);
}

void CKRstat::CalcEvolutions(int32_t valeur) {
    Rec().SetValeurEvolution(valeur);
    Evolutions(Rec());
}

// Appends to `ids` the fields whose text differs from the previous record's, in the order of the
// table below. The field asked for by `demande` is also reported when its previous text is empty,
// even if it has not changed. `ids` is not cleared first.
bool CKRstat::GetChampsModifies(const unsigned char* precedent, std::vector<int>& ids,
                                int demande) const {
    // The view takes a writable pointer, but only getters are called on it, so the previous record
    // is not changed.
    const tx::rec::KRstat avant(const_cast<unsigned char*>(precedent));
    const tx::rec::KRstat r = Rec();
    const std::pair<int, std::string_view (tx::rec::KRstat::*)() const> champs[] = {
        {22427, &tx::rec::KRstat::Gamme1},
        {22428, &tx::rec::KRstat::Gamme2},
        {22429, &tx::rec::KRstat::Gamme3},
        {21597, &tx::rec::KRstat::CodeArtMaster},
        {9126, &tx::rec::KRstat::Rupture}};
    bool ajoute = false;
    for (auto [id, champ] : champs) {
        const std::string_view ancien = TexteChampZ((avant.*champ)());
        if (TexteChampZ((r.*champ)()) != ancien || (ancien.empty() && demande == id)) {
            ids.push_back(id);
            ajoute = true;
        }
    }
    return ajoute;
}

void CKRstat::CalcExtensions() {
    GDataTable::CalcExtensions();
    tx::rec::KRstat r = Rec();
    // A record of one month of a period shows the month's name.
    if (r.PeriodeNombre2() != 0 && r.SansPeriode1() == 0 && r.SansPeriode2() == 0) {
        EDate mois;
        mois.Set(r.PeriodeNombre1(), r.PeriodeNombre2(), 0);
        r.SetPeriodeTexte(mois.FormatStyle(12).c_str());
    }
    // A zero reference leaves the ratio untouched instead of dividing by it.
    if (r.Reference1() != 0)
        r.SetRatio1(r.Montant1() / r.Reference1());
    if (r.Reference2() != 0)
        r.SetRatio2(r.Montant2() / r.Reference2());
    // Only a valid date gets a week text. GetNumWeek also fills `jour` and `annee`, which are not
    // used here.
    const EDate semaine = r.DateSemaine();
    if (semaine.IsValid()) {
        int jour = 0, annee = 0;
        Chaine texte;
        texte.FormatRes(tx::res::ids::kSemaineNumero, semaine.GetNumWeek(jour, annee));
        r.SetSemaineTexte(texte.c_str());
    }
}

CKRstatColl::CKRstatColl()
    : GDataTable(tx::rec::KRstatColl::kTable, nullptr, kTemporaire, 0, true),
      m_pieces(tx::rec::Piece::kTable) {
    m_pieces.SetReadLinks(false);
    // The sums start from zero before the first accumulation.
    ResetCumuls();
}

void CKRstatColl::ResetCumuls() {
    unsigned char* b = GetBuffer();
    for (int g : kGroupes)
        for (int c = 0; c < 4; ++c)
            EcritDouble(b, g + 8 * c, 0);
    // Everything the totals add is cleared, the whole period's TPF too, so that a reset
    // record never carries a previous supplier's figure into a sum.
    for (int s : kSimples)
        EcritDouble(b, s, 0);
}

// The same offsets serve both buffers, so `totaux` must have this record's layout. The record
// itself is only read.
void CKRstatColl::AddCumuls(unsigned char* totaux) const {
    const unsigned char* b = GetBuffer();
    auto ajoute = [&](int at) {
        EcritDouble(totaux, at, LitDouble(totaux, at) + LitDouble(b, at));
    };
    for (int g : kGroupes)
        for (int c = 0; c < 4; ++c)
            ajoute(g + 8 * c);
    for (int s : kSimples)
        ajoute(s);
}

// Each column is set against the whole purchase, not against what the column before left: 100
// bought with 30 and 45 sold gives 70 and 55. Call it once the purchases and sales are complete.
void CKRstatColl::CalcEcarts() {
    tx::rec::KRstatColl r = Rec();
    for (int c = 0; c < 4; ++c) {
        r.SetResteQte(c, r.QteAchetee() - r.QteVendue(c));
        r.SetResteTTC(c, r.AchatTTC() - r.VenteTTC(c));
        r.SetResteHT(c, r.AchatHT() - r.VenteHT(c));
    }
}

CKRtemp::CKRtemp() : GDataTable(tx::rec::KRtemp::kTable, nullptr, kTemporaire, 0, true) {}

// The type comes first as its four raw bytes, then the codes at fixed widths of 20 and 9, which
// makes 33 bytes. SetKeyRangeType relies on the type leading the key.
std::string CKRtemp::Cle(int32_t type, std::string_view code, std::string_view code2) const {
    std::string key(reinterpret_cast<const char*>(&type), sizeof type);
    key += KeyText(code, 20);
    key += KeyText(code2, 9);
    return key;
}

bool CKRtemp::SetKeyRangeType(int32_t type) {
    return SetKeyRange(0, &type, sizeof type, nullptr, 0);
}

// Adds to the record of this type and pair of codes, or creates it. `texte` replaces the text on
// each call that gives one, while `texte2` is kept from the creation. Type 2 also counts its
// calls: amounts of 10 and 15 give 25 with a count of 2.
int32_t CKRtemp::AddCumul(int32_t type, std::string_view code, double a, double b,
                          const char* texte, std::string_view code2, const char* texte2) {
    const std::string key = Cle(type, code, code2);
    tx::rec::KRtemp r = Rec();
    if (GetEqual(0, key.data(), int(key.size())) >= 0) {
        r.SetMontant1(r.Montant1() + a);
        r.SetMontant2(r.Montant2() + b);
        if (texte != nullptr)
            r.SetTexte(texte);
        if (type == 2)
            r.SetNbCumuls(r.NbCumuls() + 1);
        // The caller gets the record's position, as after an insertion, and not the result of
        // Update.
        const int32_t pos = GetCurrent();
        return Update() >= 0 ? pos : -1;
    }
    InitBuffer();
    r.SetType(type);
    r.SetCode(code);
    r.SetCode2(code2);
    if (texte2 != nullptr)
        r.SetTexte2(texte2);
    r.SetMontant1(a);
    r.SetMontant2(b);
    if (texte != nullptr)
        r.SetTexte(texte);
    if (type == 2)
        r.SetNbCumuls(1);
    return Insert();
}

// The first call for a code stores a - b; later calls subtract only `b` and ignore `a`. With 100
// and 30, then 100 and 20, the balance goes from 70 to 50. These records have type 0 and an empty
// second code.
int32_t CKRtemp::AddSolde(std::string_view code, double a, double b) {
    const std::string key = Cle(0, code, "");
    tx::rec::KRtemp r = Rec();
    if (GetEqual(0, key.data(), int(key.size())) >= 0) {
        r.SetMontant1(r.Montant1() - b);
        const int32_t pos = GetCurrent();
        return Update() >= 0 ? pos : -1;
    }
    InitBuffer();
    r.SetType(0);
    r.SetCode(code);
    r.SetMontant1(a - b);
    return Insert();
}

// Adds to the caller's totals without resetting them, so they must be set to zero before the first
// record.
void CKRtemp::AddToTotaux(double& total1, double& total2, double& total3) const {
    const tx::rec::KRtemp r = Rec();
    total1 += r.Montant1();
    total2 += r.Montant2();
    total3 += r.Montant3();
}

} // namespace tx::stats
