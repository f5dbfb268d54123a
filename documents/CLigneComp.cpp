/*
 * Reads, writes, filters and totals the component records of kit lines. GetFirstForLigne opens a
 * range on the parent line's key and GetNext carries on from there, while Insert and Update
 * complete the delivery date before handing over to GDataTable. Rec() is a view over the current
 * buffer, so its setters change the record in place and methods pass data to one another through
 * it. A header set beforehand supplies the warehouse here and the rates in the calculations.
 */
#include "documents/CLigneComp.h"

#include "dictionary/rec/LigneComp.h"
#include "dictionary/rec/Piece.h"
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"

using tx::documents::kBonLivraison;
using tx::documents::kFacture;
using tx::documents::kSortieStock;

using tx::rec::LigneComp;
using tx::rec::Piece;

namespace {
constexpr int kTableLigneComp = tx::rec::LigneComp::kTable;
} // namespace

CLigneComp::CLigneComp() : GDataTable(kTableLigneComp) {}

CLigneComp::CLigneComp(int temporary)
    : GDataTable(kTableLigneComp, nullptr, temporary, 0, temporary == -2) {}

CLigneComp::~CLigneComp() = default;

int32_t CLigneComp::GetFirstForLigne(const unsigned char* line) {
    if (!SetKeyRange(0, line, kLineKeyLength, nullptr, 0))
        return -1;
    return GetFirst();
}

// The dossier's default warehouse goes in first and the header's then replaces it, so the default
// stays only when no header is set.
void CLigneComp::InitBuffer() {
    GDataTable::InitBuffer();
    LigneComp c = Rec();
    c.SetCodeDepot(DocumentContext::Get().defaultWarehouse.c_str());
    if (m_header != nullptr)
        c.SetCodeDepot(Piece(const_cast<unsigned char*>(m_header)).CodeDepot());
}

// A record without a valid delivery date takes its line date; Update applies the same rule, so
// both ways of writing must keep it.
int32_t CLigneComp::Insert() {
    if (!Rec().DateLivraison().IsValid())
        Rec().SetDateLivraison(Rec().DateLigne());
    return GDataTable::Insert();
}

int32_t CLigneComp::Update(int32_t pos) {
    if (!Rec().DateLivraison().IsValid())
        Rec().SetDateLivraison(Rec().DateLigne());
    return GDataTable::Update(pos);
}

// With a dossier in EUR, "EUR" gives false, while "USD" and an empty code both give true.
bool CLigneComp::IsDevise() const {
    const std::string_view code = Rec().CodeDevise();
    const Chaine& dossier = DocumentContext::Get().dossierCurrency;
    return code.empty() || code != std::string_view(dossier.c_str(), size_t(dossier.GetLength()));
}

void CLigneComp::SetLibelleTypePiece() {
    LigneComp c = Rec();
    const Chaine* name = DocumentContext::Get().KindName(int8_t(c.TypePiece()));
    c.SetLibelleTypePiece(name != nullptr ? name->c_str() : "");
}

// The sign reaches the quantity and the cost amount only; the other amounts are added as they
// stand. With 10 in the buffer, an invoice component of 3 gives 7, or 13 with `ajouterToujours`.
// Unit prices are left alone and nothing is written to the table.
void CLigneComp::CumulComposant(const unsigned char* other, bool ajouterToujours) {
    const LigneComp o(const_cast<unsigned char*>(other));
    LigneComp c = Rec();
    const int kind = int8_t(o.TypePiece());
    const double sign =
        (kind == kBonLivraison || kind == kFacture || kind == kSortieStock) && !ajouterToujours
            ? -1.0
            : 1.0;
    c.SetQuantite(c.Quantite() + sign * o.Quantite());
    c.SetCoutLigne(c.CoutLigne() + sign * o.CoutLigne());
    c.SetMontantBrutHT(c.MontantBrutHT() + o.MontantBrutHT());
    c.SetMontantNetHT(c.MontantNetHT() + o.MontantNetHT());
    c.SetNetHTApresRemises(c.NetHTApresRemises() + o.NetHTApresRemises());
    c.SetNetTTCApresRemises(c.NetTTCApresRemises() + o.NetTTCApresRemises());
    c.SetRemiseHT(c.RemiseHT() + o.RemiseHT());
    c.SetMarge(c.Marge() + o.Marge());
    c.SetMargeApresRemises(c.MargeApresRemises() + o.MargeApresRemises());
    c.SetPartRemise1HT(c.PartRemise1HT() + o.PartRemise1HT());
    c.SetPartRemise2HT(c.PartRemise2HT() + o.PartRemise2HT());
    c.SetRemisesHT(c.RemisesHT() + o.RemisesHT());
    c.SetRemisesCumul1(c.RemisesCumul1() + o.RemisesCumul1());
    c.SetRemisesCumul2(c.RemisesCumul2() + o.RemisesCumul2());
    c.SetMontantLivreTTC(c.MontantLivreTTC() + o.MontantLivreTTC());
    c.SetMontantRestantTTC(c.MontantRestantTTC() + o.MontantRestantTTC());
}

// Clears the same sixteen fields that CumulComposant adds up, so a field added to one belongs in
// the other too.
void CLigneComp::ZeroMontants() {
    LigneComp c = Rec();
    for (auto set :
         {&LigneComp::SetQuantite, &LigneComp::SetCoutLigne, &LigneComp::SetMontantBrutHT,
          &LigneComp::SetMontantNetHT, &LigneComp::SetNetHTApresRemises,
          &LigneComp::SetNetTTCApresRemises, &LigneComp::SetRemiseHT, &LigneComp::SetMarge,
          &LigneComp::SetMargeApresRemises, &LigneComp::SetPartRemise1HT,
          &LigneComp::SetPartRemise2HT, &LigneComp::SetRemisesHT, &LigneComp::SetRemisesCumul1,
          &LigneComp::SetRemisesCumul2, &LigneComp::SetMontantLivreTTC,
          &LigneComp::SetMontantRestantTTC})
        (c.*set)(0.0);
}

// Call this after SetKeyRange, which clears both dates, and before the first read.
void CLigneCompFiltreDate::SetDates(int jourDebut, int moisDebut, int anneeDebut, int jourFin,
                                    int moisFin, int anneeFin) {
    m_debut = EDate(jourDebut, moisDebut, anneeDebut);
    m_fin = EDate(jourFin, moisFin, anneeFin);
}

// Both bounds are inclusive: a range from 1 to 31 March keeps a line dated the 31st. A missing
// bound or an end before the start lets nothing through.
bool CLigneCompFiltreDate::IsInFilter() {
    if (!CLigneComp::IsInFilter() || !m_debut || !m_fin || *m_fin < *m_debut)
        return false;
    // The copy of the date is only filled after the filter; the date itself is the same value.
    const EDate date = Rec().DateLigne();
    return !(date < *m_debut) && !(*m_fin < date);
}

bool CLigneCompFiltreDate::SetKeyRange(int key, const void* low, int lowLength, const void* high,
                                       int highLength) {
    m_debut.reset();
    m_fin.reset();
    return CLigneComp::SetKeyRange(key, low, lowLength, high, highLength);
}

CLigneCompExportZQ::CLigneCompExportZQ() : m_piece(std::make_unique<CPiece>()) {
    SetHeader(m_piece->GetBuffer());
}

CLigneCompExportZQ::~CLigneCompExportZQ() = default;

// The document must be loaded first, because the base calculation reads its rates through the
// header pointer that the constructor set on this piece's buffer.
void CLigneCompExportZQ::CalcExtensions() {
    m_piece->ChargePieceDeLigne(GetBuffer());
    CLigneComp::CalcExtensions();
}
