// Payments: numbering, computed fields, assignment to a due date and the payment identities.
#include "tables/payments/CPaiement.h"

#include "core/BankIdentifiers.h"
#include "core/Rounding.h"
#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/Piece.h"
#include "dossier/AppContext.h"
#include "env/Time.h"
#include "platform/engine/RecordViews.h"
#include "tables/base/AppTables.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/base/SurLaTable.h"
#include "tables/base/Transaction.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/CEchLink.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CModeRegl.h"
#include "tables/payments/VentilationAcompte.h"
#include "tables/reference/CDevises.h"

#include <cfloat>
#include <climits>
#include <cstring>

using tx::engine::View;
using tx::montants::Arrondi;
using tx::montants::Decimales;
using tx::rec::Paiement;

namespace {

// A text cut to a computed field's width, zero-filled after it.
void Copie(unsigned char* slot, size_t width, const Chaine& text) {
    // Always leaves a zero at the end: a field of width 10 takes at most 9 characters. The width
    // must be at least 1, since width - 1 is unsigned and would wrap around.
    std::memset(slot, 0, width);
    std::memcpy(slot, text.c_str(), std::min(size_t(text.GetLength()), width - 1));
}

} // namespace

// Returned by reference so that the document layer can assign the pointer through this call. While
// it is null, SupprimeFactureAcompte returns false and DeleteOne therefore refuses a payment whose
// deposit invoice exists.
FacturesAcompte*& FacturesAcompte::Installees() {
    static FacturesAcompte* installees = nullptr;
    return installees;
}

CPaiement::CPaiement() : GDataTable(kTable) {}

CPaiement::CPaiement(int table, const char* file, int placement, int openMode, bool flag)
    : GDataTable(table, file, placement, openMode, flag) {}

CPaiement::~CPaiement() = default;

CPaiementTemp::CPaiementTemp() : CPaiement(kTable, nullptr, -1, 0, false) {
    // Sets the working copy apart: its numbers are searched in the object itself, its updates and
    // deletions leave deposit invoices alone, and ReinsertAtEnd writes without opening a
    // transaction.
    m_temp = true;
}

void CPaiement::InitBuffer() {
    GDataTable::InitBuffer();
    EDate today;
    today.Today();
    Rec().SetDatePaiement(today);
    Rec().SetTauxDevise(1.0);
    // The object outlives the record: without this, a blank payment would still report the due
    // date currency and link position found for the previous one.
    OublieEcheance();
}

int32_t CPaiement::Insert() {
    // A payment written again by ReinsertAtEnd arrives with its old identifier; zero lets the
    // engine give a new one.
    Rec().SetIdPaiement(0);
    unsigned char date[4];
    // Only the time goes into the record; the date goes to the local array and is dropped.
    tx::parties::StampNow(date, GetBuffer() + Paiement::kHeureCreationOffset);
    // Must come before the write, because the due date is set in the buffer and is stored with it.
    // It is forced, since the matching number may equal the one last computed.
    MajEcheances(true);
    return GDataTable::Insert();
}

void CPaiement::SetNextNumLigne(bool) {
    // A view on the buffer, not a copy: the values set here are the ones that stand when the
    // search finds no payment of the party.
    Paiement r = Rec();
    r.SetNumPaiement(2);
    r.SetOrdre(DBL_MAX);
    // Key 3 holds the side, party code, number and ordering value at offsets 0, 1, 12 and 16. With
    // the largest values in the last two, the nearest entry at or below it is the party's
    // highest-numbered payment, if there is one.
    unsigned char cle[24] = {r.Cote()};
    const auto code = tx::parties::CodeKey(r.CodeTiers());
    std::memcpy(cle + 1, code.data(), code.size());
    const int32_t dernier = INT32_MAX;
    const double ordre = DBL_MAX;
    std::memcpy(cle + 12, &dernier, 4);
    std::memcpy(cle + 16, &ordre, 8);
    // Copied out because a working copy searches in its own table, whose buffer r looks at:
    // comparing with r there would compare the found record with itself.
    const uint8_t cote = r.Cote();
    const std::string tiers(r.CodeTiers());
    const auto cherche = [&](EDataTable& table) -> int32_t {
        if (table.GetLessEqual(3, cle, sizeof cle) < 0)
            return 0;
        // The entry found may belong to another party that sorts before this one; the answer is
        // then 0, as when nothing is found.
        const auto trouve = View<Paiement>(table);
        return trouve.Cote() == cote && trouve.CodeTiers() == tiers ? trouve.NumPaiement() : 0;
    };
    // A working copy numbers among its own payments, which only this object sees.
    CPaiement recherche;
    const int32_t precedent = m_temp ? SurLaTable(*this, cherche) : cherche(recherche);
    // With 7 as the party's highest number, the payment becomes 8.
    if (precedent != 0) {
        r.SetNumPaiement(precedent + 1);
        r.SetOrdre(DBL_MAX);
    }
}

void CPaiement::CalcBanque() {
    EIBAN iban;
    std::memcpy(&iban, GetBuffer() + Paiement::kIBANOffset, sizeof iban);
    EBIC bic;
    std::memcpy(&bic, GetBuffer() + Paiement::kBICOffset, sizeof bic);
    sRIB rib;
    if (iban.IsValid() && iban.GetRIB(rib)) {
        // The structure is copied whole over consecutive fields, from the bank code up to the IBAN
        // text, so its size must match theirs exactly.
        static_assert(sizeof rib == Paiement::kIBANTexteOffset - Paiement::kCodeBanqueOffset);
        std::memcpy(GetBuffer() + Paiement::kCodeBanqueOffset, &rib, sizeof rib);
    }
    char* data = reinterpret_cast<char*>(GetBuffer());
    IBANText(iban).CopyPadded(data + Paiement::kIBANTexteOffset, Paiement::kIBANTexteWidth, '\0');
    BICText(bic).CopyPadded(data + Paiement::kBICTexteOffset, Paiement::kBICTexteWidth, '\0');
}

void CPaiement::CalcExtensions() {
    GDataTable::CalcExtensions();
    Paiement r = Rec();
    // Remembers the number as read, so that a later Update looks for the due date again only if
    // the caller changed it.
    m_lettrage = r.NumLettrage();
    CalcBanque();
    OublieEcheance();
    const int n = Decimales();
    // A payment with nothing assigned shows 0 here, not its full amount: 100 with 30 assigned
    // gives 70, 100 with 0 assigned gives 0.
    r.SetResteAAffecter(0);
    r.SetResteAAffecterDevise(0);
    if (r.MontantAffecte() != 0) {
        double reste = r.Montant() - r.MontantAffecte();
        // Subtracting doubles can leave a residue, as 0.3 - 0.1 gives 0.19999999999999998;
        // rounding removes it.
        RoundDecimals(reste, n);
        r.SetResteAAffecter(reste);
    }
    if (r.MontantAffecteDevise() != 0) {
        double reste = r.MontantDevise() - r.MontantAffecteDevise();
        RoundDecimals(reste, n);
        r.SetResteAAffecterDevise(reste);
    }
    // Opened on first need and kept by the object, so that walking many payments does not reopen
    // the table for each one.
    if (!m_devises)
        m_devises = std::make_unique<CDevises>();
    // The rate goes from the dossier currency to the payment's, hence the divisions below: at a
    // rate of 2, 50 in the payment's currency converts to 25.
    const double taux = m_devises->GetTauxConversion(
        AppTables::Get().DeviseDossier(), TexteChamp(r.CodeDevise()), r.DatePaiement(), false);
    double converti = r.MontantDeviseConverti(), affecte = r.AffecteDeviseConverti(),
           reste = r.ResteDeviseConverti();
    DivideRound(r.MontantDevise(), converti, taux, n);
    DivideRound(r.MontantAffecteDevise(), affecte, taux, n);
    // Reads back the remainder set above through the view, so that step must come first.
    DivideRound(r.ResteAAffecterDevise(), reste, taux, n);
    r.SetMontantDeviseConverti(converti);
    r.SetAffecteDeviseConverti(affecte);
    r.SetResteDeviseConverti(reste);
    double montant = r.Montant(), montantDevise = r.MontantDevise();
    r.SetMontantTexte(FormatDecimal(montant, n, false).c_str());
    r.SetMontantDeviseTexte(FormatDecimal(montantDevise, n, false).c_str());
    if (r.Acompte()) {
        const tx::payments::PartsAcompte parts =
            tx::payments::VentileAcompte(r.MontantDevise(), r.TauxTVAAcompte(), n);
        r.SetAcompteHT(parts.ht);
        r.SetTVAAcompte(parts.tva);
    }
    // The key has a fixed length: a shorter code is followed by zeros, a longer one is cut.
    char cle[CDevises::kCodeLength] = {};
    std::memcpy(cle, r.CodeDevise().data(), std::min(r.CodeDevise().size(), sizeof cle));
    if (m_devises->GetEqual(0, cle, sizeof cle) >= 0) {
        Chaine lettres = m_devises->MontantEnLettres(r.Montant(), 2, true);
        Copie(GetBuffer() + Paiement::kMontantEnLettresOffset, Paiement::kMontantEnLettresWidth,
              lettres);
        // Read back from the field, so the lines below are made from the text as already cut to
        // its width. They wrap at 64 characters, and a third line or later is dropped.
        lettres = TexteChamp(r.MontantEnLettres());
        if (!lettres.IsEmpty()) {
            const PTableau<Chaine> lignes = lettres.WordWrap(64).SplitLines();
            Copie(GetBuffer() + Paiement::kMontantEnLettres1Offset,
                  Paiement::kMontantEnLettres1Width, lignes.GetSize() > 0 ? lignes[0] : Chaine());
            if (lignes.GetSize() > 1)
                Copie(GetBuffer() + Paiement::kMontantEnLettres2Offset,
                      Paiement::kMontantEnLettres2Width, lignes[1]);
        }
    }
    // A refresh that waited for the matching number to change would never run here, the
    // number having just been taken from the record: the switch asks for the real look-up.
    if (m_majEcheances)
        MajEcheances(true);
    if (r.TypeModeRegl() <= CModeRegl::GetLastType())
        Copie(GetBuffer() + Paiement::kLibelleTypeModeReglOffset,
              Paiement::kLibelleTypeModeReglWidth, CModeRegl::GetLibelleType(r.TypeModeRegl()));
}

// Rewrites the due date, then makes sure the link exists, and only then marks the payment, in its
// buffer alone. False can come after the due date was already written, so a caller that needs both
// or neither must hold a transaction around the call.
bool CPaiement::AffecteEcheance(CGEcheance& echeances, bool prendrePiece) {
    Paiement r = Rec();
    tx::rec::GEcheance e = echeances.Rec();
    e.SetNumLettrage(1);
    e.SetRegle(r.Montant());
    if (r.CodeDevise() != e.DeviseReglement()) {
        CDevises devises;
        // This rate starts from the payment's currency, so it multiplies, unlike the one in
        // CalcExtensions: 100 at 1.1 gives 110.
        const double taux = devises.GetTauxConversion(
            TexteChamp(r.CodeDevise()), TexteChamp(e.DeviseReglement()), EDate(), false);
        double regle = e.RegleDevise();
        MultiplyRound(r.MontantDevise(), regle, taux, Decimales());
        e.SetRegleDevise(regle);
    } else {
        e.SetRegleDevise(r.MontantDevise());
    }
    if (prendrePiece) {
        // A due date record begins with the key of its document, so its first bytes are copied as
        // the payment's document.
        std::memcpy(GetBuffer() + Paiement::kTypePieceOffset, echeances.GetBuffer(),
                    sizeof(sPieceKey));
    }
    if (echeances.Update(-1) < 0)
        return false;
    CEchLink liens;
    // A link already there is kept, so assigning the same pair twice does not add a second one.
    if (!liens.GetEqualLien(r.Cote(), GetBuffer(), echeances.GetBuffer()) &&
        liens.InsertLien(r.Cote(), GetBuffer(), echeances.GetBuffer(), false) < 0)
        return false;
    r.SetNumLettrage(1);
    return true;
}

int32_t CPaiement::InsertPaiement(bool majAcompte) {
    const int32_t pos = Insert();
    // Comes after the insertion because the invoice receives the identifier the payment has in the
    // buffer by then.
    if (pos >= 0 && majAcompte)
        UpdateFactureAcompte();
    return pos;
}

int32_t CPaiement::ReinsertAtEnd(int32_t anciennePos, bool majAcompte) {
    // Only the new number and ordering value are kept from the numbering; the rest of the stored
    // record is put back from this copy, whatever the search did to the buffer.
    std::vector<unsigned char> copie(GetBuffer(), GetBuffer() + Paiement::kStoredLength);
    // A working copy numbers among its own payments.
    SetNextNumLigne(m_temp);
    std::memcpy(copie.data() + Paiement::kNumPaiementOffset,
                GetBuffer() + Paiement::kNumPaiementOffset, Paiement::kNumPaiementWidth);
    std::memcpy(copie.data() + Paiement::kOrdreOffset, GetBuffer() + Paiement::kOrdreOffset,
                Paiement::kOrdreWidth);
    std::memcpy(GetBuffer(), copie.data(), copie.size());
    // The new record and the old one's removal go together, or the payment would be doubled;
    // the old record goes without touching the deposit invoice the new one now carries.
    const auto write = [&]() -> int32_t {
        const int32_t pos = InsertPaiement(majAcompte);
        if (pos < 0 || !GDataTable::DeleteOne(anciennePos))
            return -1;
        return RePos(pos);
    };
    return m_temp ? write() : EnUneTransaction(*this, write);
}

bool CPaiement::AFactureAcompte() const {
    const Paiement r = Rec();
    // A prefix or a number alone is enough to name an invoice; a down payment with neither has
    // none.
    return r.Acompte() != 0 && (!r.PrefixeAcompte().empty() || r.NumeroAcompte() != 0);
}

void CPaiement::UpdateFactureAcompte() {
    if (m_temp || !AFactureAcompte())
        return;
    // A table of its own, so the walk in UpdateFacturesAcompte keeps its place among the payments.
    GDataTable pieces(tx::rec::Piece::kTable);
    const sPieceKey key = CleFactureAcompte(Rec());
    if (pieces.GetEqual(0, &key, sizeof key) < 0)
        return;
    View<tx::rec::Piece>(pieces).SetIdPaiementAcompte(Rec().IdPaiement());
    pieces.Update(-1);
}

void CPaiement::UpdateFacturesAcompte() {
    for (int32_t pos = GetFirst(); pos >= 0; pos = GetNext())
        UpdateFactureAcompte();
}

bool CPaiement::IsAcompteRemisEnBanque() {
    for (int32_t pos = GetFirst(); pos >= 0; pos = GetNext())
        if (AFactureAcompte() && Rec().RemisEnBanque() != 0)
            return true;
    return false;
}

void CPaiement::GetFacturesAcompte(std::vector<std::pair<std::string, int32_t>>& liste) {
    liste.clear();
    for (int32_t pos = GetFirst(); pos >= 0; pos = GetNext())
        if (AFactureAcompte())
            liste.emplace_back(std::string(Rec().PrefixeAcompte()), Rec().NumeroAcompte());
}

bool CPaiement::DeleteOne(int32_t pos) {
    if (pos == -1)
        pos = GetCurrent();
    // The record must be read first: the tests below look at the buffer, which may hold another
    // payment or unsaved changes.
    if (pos < 0 || RePos(pos) < 0)
        return false;
    if (m_temp || !AFactureAcompte())
        return GDataTable::DeleteOne(pos);
    if (Rec().RemisEnBanque() != 0)
        return false;
    // The payment and its deposit invoice go together or not at all: a payment deleted without
    // its deposit invoice would leave an invoice of money nobody received any more.
    return EnUneTransaction(*this, [&] {
        GDataTable pieces(tx::rec::Piece::kTable);
        const sPieceKey key = CleFactureAcompte(Rec());
        // An invoice that is no longer found does not block the deletion: the payment then goes
        // alone.
        if (pieces.GetEqual(0, &key, sizeof key) >= 0 && !SupprimeFactureAcompte(pieces, key))
            return false;
        return RePos(pos) >= 0 && GDataTable::DeleteOne(pos);
    });
}

CPaiementID::CPaiementID() : GDataTable(kTable) {}

// The layout is 9 bytes of document key, 4 of number, 8 of ordering value and 11 of party code,
// which makes the 32 of kKeyLength. GetEqualPaiement searches with these bytes and AddPaiement
// stores them, so both must go through here.
void CPaiementID::MakeKey(unsigned char* out, const unsigned char* paiement) {
    const Paiement p(const_cast<unsigned char*>(paiement));
    std::memcpy(out, paiement + Paiement::kTypePieceOffset, sizeof(sPieceKey));
    const int32_t numero = p.NumPaiement();
    const double ordre = p.Ordre();
    std::memcpy(out + 9, &numero, 4);
    std::memcpy(out + 13, &ordre, 8);
    std::memcpy(out + 21, paiement + Paiement::kCodeTiersOffset, Paiement::kCodeTiersWidth);
}

int32_t CPaiementID::GetEqualPaiement(const unsigned char* paiement) {
    unsigned char cle[kKeyLength];
    MakeKey(cle, paiement);
    return GetEqual(1, cle, sizeof cle);
}

// Adding a payment twice gives the position of the first entry and writes nothing.
int32_t CPaiementID::AddPaiement(const unsigned char* paiement) {
    const int32_t pos = GetEqualPaiement(paiement);
    if (pos >= 0)
        return pos;
    InitBuffer();
    // The record carries the identity from its second byte on, in the same layout as the key.
    MakeKey(GetBuffer() + 1, paiement);
    return Insert();
}

int32_t CPaiementID::DeletePaiement(const unsigned char* paiement) {
    const int32_t pos = GetEqualPaiement(paiement);
    if (pos < 0)
        return -1;
    Lock(pos, true);
    return DeleteOne(pos) ? 1 : 0;
}
