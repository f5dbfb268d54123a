// Lines added together: running totals of lines and of kit components for subtotal lines,
// prints and statistics, the conversion of a foreign line's amounts, and the initial prices
// taken from an item.
#include "documents/CLigne.h"

#include "core/Rounding.h"
#include "dictionary/rec/LigneComp.h"
#include "documents/CCalculLignePrivate.h"
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"

#include <cstring>

using tx::documents::IsSortieStock;

using tx::rec::Ligne;
using tx::rec::LigneComp;

namespace {

// The field is copied out byte by byte with memcpy, which works at any offset, where a cast to a
// double pointer would need an aligned address. The offset must be that of an 8-byte double: on a
// narrower field the read would take in its neighbour's bytes.
double At(const unsigned char* record, uint32_t offset) {
    double v;
    std::memcpy(&v, record + offset, sizeof v);
    return v;
}

void Put(unsigned char* record, uint32_t offset, double v) {
    std::memcpy(record + offset, &v, sizeof v);
}

// One offset serves both records, so both must have the layout of a line. A sign of -1 takes a
// value out again: with 50 in the record and 20 in the other, the field becomes 70, or 30 with -1.
void Add(unsigned char* record, const unsigned char* other, uint32_t offset, double sign = 1.0) {
    Put(record, offset, At(record, offset) + sign * At(other, offset));
}

// The amounts every accumulated line adds, whatever its kind (the eco-contributions from their
// computed block on: the unit rates entered on a line are not totals).
constexpr uint32_t kAmounts[] = {Ligne::kPrixUnitaireHTOffset,
                                 Ligne::kPrixUnitaireTTCOffset,
                                 Ligne::kMontantBrutHTOffset,
                                 Ligne::kMontantBrutTTCOffset,
                                 Ligne::kMontantNetHTOffset,
                                 Ligne::kMontantNetTTCOffset,
                                 Ligne::kVolumeOffset,
                                 Ligne::kPoidsBrutOffset,
                                 Ligne::kPoidsNetOffset,
                                 Ligne::kMontantLivreOffset,
                                 Ligne::kMontantRestantOffset,
                                 Ligne::kNetHTApresRemisesOffset,
                                 Ligne::kNetTTCApresRemisesOffset,
                                 Ligne::kTVAOffset,
                                 Ligne::kTPFOffset,
                                 Ligne::kTaxesOffset,
                                 Ligne::kRemiseHTOffset,
                                 Ligne::kRemiseTTCOffset,
                                 Ligne::kRemiseUnitaireHTOffset,
                                 Ligne::kRemiseUnitaireTTCOffset,
                                 Ligne::kTaxesUnitairesOffset,
                                 Ligne::kTVAUnitaireOffset,
                                 Ligne::kTPFUnitaireOffset,
                                 Ligne::kMargeOffset,
                                 Ligne::kMargeApresRemisesOffset,
                                 Ligne::kPartRemise1HTOffset,
                                 Ligne::kPartRemise2HTOffset,
                                 Ligne::kPartRemise1TTCOffset,
                                 Ligne::kRemisesHTOffset,
                                 Ligne::kRemisesTTCOffset,
                                 Ligne::kDEEETVAUnitaireOffset,
                                 Ligne::kDEEETVAOffset,
                                 Ligne::kDEEETTCOffset,
                                 Ligne::kDEEEUnitaireHTOffset,
                                 Ligne::kDEEEHTOffset,
                                 Ligne::kEcoMobilierTVAUnitaireOffset,
                                 Ligne::kEcoMobilierTVAOffset,
                                 Ligne::kEcoMobilierHTOffset,
                                 Ligne::kEcoMobilierUnitaireTTCOffset,
                                 Ligne::kEcoMobilierTTCOffset};

// The figures a subtotal line carries, besides its quantities.
constexpr uint32_t kSubtotalAmounts[] = {Ligne::kMontantBrutHTOffset, Ligne::kMontantBrutTTCOffset,
                                         Ligne::kMontantNetHTOffset,  Ligne::kMontantNetTTCOffset,
                                         Ligne::kVolumeOffset,        Ligne::kPoidsBrutOffset,
                                         Ligne::kPoidsNetOffset};

} // namespace

void CLigne::InitPrix(PricingReader& reader, CArticle& items, const PriceInputs& item,
                      bool fromItem, bool codesOnly) {
    ResetCalcul();
    m_calc->InitPrix(reader, items, item, fromItem, codesOnly);
}

// ZeroMontants does not reach these fields: kAmounts holds computed eco-contribution figures, not
// the codes or the two unit rates entered on a line. A line that must carry neither codes nor
// amounts needs both calls.
void CLigne::ZeroTaxesEco() {
    Ligne l = Rec();
    l.SetCodeTVA(0);
    l.SetCodeTPF(0);
    l.SetCodeDEEE(0);
    l.SetDEEEUnitaireTTC(0);
    l.SetCodeEcoMobilier(0);
    l.SetEcoMobilierUnitaireHT(0);
}

// Besides kAmounts, this clears four figures kept out of that table because CumulLigne treats them
// by kind. The line's type and its CumulQuantites flags are left alone, so a subtotal line still
// knows which quantities it adds.
void CLigne::ZeroMontants() {
    unsigned char* r = GetBuffer();
    for (uint32_t offset : kAmounts)
        Put(r, offset, 0.0);
    for (uint32_t offset : {Ligne::kQuantiteOffset, Ligne::kStockTheoriqueOffset,
                            Ligne::kEcartInventaireOffset, Ligne::kCoutLigneOffset})
        Put(r, offset, 0.0);
    Ligne l = Rec();
    l.SetNbColis(0);
    l.SetChiffreEntier(0);
}

// The kind of the added line, not that of the total, decides how quantities are added. An entry of
// 10 then an exit of 3 leave 7, or 13 with `ajouterToujours`. Only the quantity and the cost take
// that sign: the figures of kAmounts are added as they stand, so a total over mixed kinds holds a
// net quantity beside plain sums of amounts.
void CLigne::CumulLigne(const unsigned char* other, bool ajouterToujours) {
    unsigned char* r = GetBuffer();
    const Ligne o(const_cast<unsigned char*>(other));
    const int kind = int8_t(o.TypePiece());
    if (kind == tx::documents::kInventaire) {
        for (uint32_t offset : {Ligne::kQuantiteOffset, Ligne::kStockTheoriqueOffset,
                                Ligne::kEcartInventaireOffset, Ligne::kCoutLigneOffset})
            Add(r, other, offset);
    } else if (!IsSortieStock(kind)) {
        // The delivery quantities are added in this branch only: a count or a stock exit leaves
        // those of the total as they were.
        for (uint32_t offset :
             {Ligne::kQuantiteOffset, Ligne::kQuantiteALivrerOffset, Ligne::kQuantiteLivreeOffset,
              Ligne::kQuantiteRestanteOffset, Ligne::kCoutLigneOffset})
            Add(r, other, offset);
    } else {
        const double sign = ajouterToujours ? 1.0 : -1.0;
        Add(r, other, Ligne::kQuantiteOffset, sign);
        Add(r, other, Ligne::kCoutLigneOffset, sign);
    }
    // No field handled by kind above may also stand in kAmounts, or it would be added twice.
    for (uint32_t offset : kAmounts)
        Add(r, other, offset);
    Ligne l = Rec();
    l.SetNbColis(l.NbColis() + o.NbColis());
    l.SetChiffreEntier(l.ChiffreEntier() + o.ChiffreEntier());
}

// A component is read through its own record type, so its fields go one by one through the
// accessors and not by the line offsets of kAmounts. An amount added to that table is therefore
// not picked up here and needs its own statement. The sign rule for stock exits is that of
// CumulLigne.
void CLigne::CumulComposant(const unsigned char* component, bool ajouterToujours) {
    Ligne l = Rec();
    const LigneComp c(const_cast<unsigned char*>(component));
    const int kind = int8_t(c.TypePiece());
    if (kind == tx::documents::kInventaire) {
        l.SetQuantite(l.Quantite() + c.Quantite());
    } else if (!IsSortieStock(kind)) {
        l.SetQuantite(l.Quantite() + c.Quantite());
        l.SetQuantiteALivrer(l.QuantiteALivrer() + c.QuantiteALivrer());
        l.SetQuantiteLivree(l.QuantiteLivree() + c.QuantiteLivree());
        l.SetQuantiteRestante(l.QuantiteRestante() + c.QuantiteRestante());
    } else {
        const double sign = ajouterToujours ? 1.0 : -1.0;
        l.SetQuantite(l.Quantite() + sign * c.Quantite());
        l.SetCoutLigne(l.CoutLigne() + sign * c.CoutLigne());
    }
    // A stock exit has already added its signed cost above. Without this test an exit costing 30
    // would add -30, then +30, and drop out of the total.
    if (!IsSortieStock(kind))
        l.SetCoutLigne(l.CoutLigne() + c.CoutLigne());
    const double ttc = c.PrixUnitaireTTC();
    l.SetPrixUnitaireHT(l.PrixUnitaireHT() + c.PrixUnitaireHT());
    l.SetPrixUnitaireTTC(l.PrixUnitaireTTC() + ttc);
    l.SetMontantBrutHT(l.MontantBrutHT() + c.MontantBrutHT());
    l.SetMontantNetHT(l.MontantNetHT() + c.MontantNetHT());
    // The gross amount including tax is worked out from the unit price: 3 units at 12.00 add
    // 36.00. The component's quantity is used unsigned, even for a stock exit, and the product is
    // not rounded here.
    l.SetMontantBrutTTC(l.MontantBrutTTC() + ttc * c.Quantite());
    l.SetMontantNetTTC(l.MontantNetTTC() + c.MontantNetTTC());
    l.SetChiffreEntier(l.ChiffreEntier() + c.ChiffreEntier());
    // Delivered and remaining amounts are valued at the unit price including tax: at 12.00, 2
    // delivered and 1 remaining add 24.00 and 12.00.
    l.SetMontantLivre(l.MontantLivre() + c.QuantiteLivree() * ttc);
    l.SetMontantRestant(l.MontantRestant() + c.QuantiteRestante() * ttc);
    l.SetNetHTApresRemises(l.NetHTApresRemises() + c.NetHTApresRemises());
    l.SetNetTTCApresRemises(l.NetTTCApresRemises() + c.NetTTCApresRemises());
    // A line's discounts are amounts: the component's discount amount, not its unit discount.
    l.SetRemiseHT(l.RemiseHT() + c.RemiseHT());
    // Including tax, the discount amount is rebuilt from the unit discount: 1.50 on 4 units adds
    // 6.00 here, while the unit discount total below takes the bare 1.50.
    l.SetRemiseTTC(l.RemiseTTC() + c.RemiseUnitaireTTC() * c.Quantite());
    l.SetRemiseUnitaireHT(l.RemiseUnitaireHT() + c.RemiseUnitaireHT());
    l.SetRemiseUnitaireTTC(l.RemiseUnitaireTTC() + c.RemiseUnitaireTTC());
    l.SetMarge(l.Marge() + c.Marge());
    l.SetMargeApresRemises(l.MargeApresRemises() + c.MargeApresRemises());
    l.SetPartRemise1HT(l.PartRemise1HT() + c.PartRemise1HT());
    l.SetPartRemise2HT(l.PartRemise2HT() + c.PartRemise2HT());
    l.SetRemisesHT(l.RemisesHT() + c.RemisesHT());
}

// Nothing happens unless the current line is a subtotal. The sign applies to amounts as well as
// quantities, unlike in CumulLigne, so taking out a line mirrors adding it: 100 plus 40 gives 140,
// and the same line with `ajouter` false brings back 100.
void CLigne::CumulSousTotal(const unsigned char* other, bool ajouter) {
    Ligne l = Rec();
    if (l.TypeLigne() != kSousTotal)
        return;
    unsigned char* r = GetBuffer();
    const double sign = ajouter ? 1.0 : -1.0;
    // The subtotal line's own flags choose which of the two quantities it sums; the amounts below
    // are summed whatever the flags.
    if (l.CumulQuantites() != 0)
        Add(r, other, Ligne::kQuantiteOffset, sign);
    if (l.CumulQuantitesBase() != 0)
        Add(r, other, Ligne::kQuantiteBaseOffset, sign);
    for (uint32_t offset : kSubtotalAmounts)
        Add(r, other, offset, sign);
    // The sign is a double, so the sum is made in double and narrowed back to the float the field
    // takes.
    l.SetNbColis(float(l.NbColis() + sign * Ligne(const_cast<unsigned char*>(other)).NbColis()));
}

// Values are replaced, not added, so a second call with the same line changes nothing. The fields
// and flags are those of CumulSousTotal and the two must stay in step. A quantity whose flag is
// off keeps what the line held.
void CLigne::CopierSousTotal(const unsigned char* other) {
    Ligne l = Rec();
    if (l.TypeLigne() != kSousTotal)
        return;
    unsigned char* r = GetBuffer();
    if (l.CumulQuantites() != 0)
        Put(r, Ligne::kQuantiteOffset, At(other, Ligne::kQuantiteOffset));
    if (l.CumulQuantitesBase() != 0)
        Put(r, Ligne::kQuantiteBaseOffset, At(other, Ligne::kQuantiteBaseOffset));
    for (uint32_t offset : kSubtotalAmounts)
        Put(r, offset, At(other, offset));
    l.SetNbColis(Ligne(const_cast<unsigned char*>(other)).NbColis());
}

void CLigne::ConvertirMontantsDevise(bool convertir, double taux) {
    if (!convertir || !m_calc->IsDevise())
        return;
    Ligne l = Rec();
    // The rate is settled once, before the loop, so that the four amounts are converted at the
    // same one.
    taux = DocumentContext::Get().TauxOuCours(taux, l.CodeDevise(), l.DateLigne());
    const int montant = tx::documents::Prec().montant;
    for (uint32_t offset : {Ligne::kMontantBrutHTOffset, Ligne::kMontantBrutTTCOffset,
                            Ligne::kMontantNetHTOffset, Ligne::kMontantNetTTCOffset}) {
        double v = At(GetBuffer(), offset);
        DivideRound(v, v, taux, montant);
        Put(GetBuffer(), offset, v);
    }
}
