// Due dates: computed fields, filter, numbering, matching numbers and the write side effects.
#include "tables/payments/CGEcheance.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/StatEch.h"
#include "dossier/AppContext.h"
#include "dossier/PieceKinds.h"
#include "platform/engine/RecordViews.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/base/SurLaTable.h"
#include "tables/base/Transaction.h"
#include "tables/company/PieceKey.h"
#include "tables/parties/PartyKeys.h"
#include "tables/reference/CDevises.h"

#include <cfloat>
#include <climits>
#include <cstring>

using tx::documents::kFacture;
using tx::documents::kFactureFournisseur;
using tx::documents::kTicket;

using tx::engine::View;
using tx::montants::Arrondi;
using tx::montants::Decimales;
using tx::rec::GEcheance;
using tx::rec::Piece;

namespace {

// The document's total due: net to pay plus the payments received.
double TotalDu(const Piece& piece) {
    return piece.NetAPayer() + piece.TotalPaiements();
}

// The bound is measured with strnlen because a filter prefix that fills its four bytes has no
// closing zero. A shorter prefix sorts first: A comes before AB.
int ComparePrefixes(std::string_view a, const char* b) {
    return a.compare(std::string_view(b, strnlen(b, 4)));
}

} // namespace

CGEcheance::CGEcheance() : GDataTable(kTable) {}

CGEcheance::CGEcheance(int table, const char* file, int placement, int openMode, bool flag)
    : GDataTable(table, file, placement, openMode, flag) {}

CGEcheance::~CGEcheance() = default;

// The flag set here makes the inherited writes skip the transaction, the statistics and the
// document's scheduled total.
CGEcheanceTemp::CGEcheanceTemp() : CGEcheance(kTable, nullptr, -1, 0, false) {
    m_temp = true;
}

// Created at the first conversion and kept, so later records reuse the same object.
CDevises& CGEcheance::Devises() {
    if (!m_devises)
        m_devises = std::make_unique<CDevises>();
    return *m_devises;
}

void CGEcheance::CalcExtensions() {
    GDataTable::CalcExtensions();
    GEcheance r = Rec();
    const int n = Decimales();
    // The remaining amounts come first because the text, the converted remainder and
    // MajStatEcheances all read them back from the record.
    r.SetReste(r.Montant() - r.Regle());
    r.SetResteDevise(r.MontantDevise() - r.RegleDevise());
    double reste = r.Reste();
    r.SetResteTexte(FormatDecimal(reste, n, false).c_str());
    const double taux = Devises().GetTauxConversion(
        AppTables::Get().DeviseDossier(), TexteChamp(r.CodeDevise()), r.DatePiece(), false);
    // DivideRound writes into variables, so the fields pass through locals and are set afterwards.
    // The remainder is converted on its own, not as converted amount minus converted settlement,
    // so the three rounded figures can differ by a last digit.
    double converti = r.MontantConverti(), regle = r.RegleConverti(),
           resteConverti = r.ResteConverti();
    DivideRound(r.Montant(), converti, taux, n);
    DivideRound(r.Regle(), regle, taux, n);
    DivideRound(r.Reste(), resteConverti, taux, n);
    r.SetMontantConverti(converti);
    r.SetRegleConverti(regle);
    r.SetResteConverti(resteConverti);
    r.SetResteConvertiTexte(FormatDecimal(resteConverti, n, false).c_str());
    const double montant = r.Montant(), total = r.TotalDuPiece();
    // Adding 0.5 rounds to the nearest whole percent: 125 of 1000 gives 12.5, kept as 13. The
    // tests hold the result between 0 and 100, which fits the byte; a negative amount, a zero
    // total or an amount above the total gives 0.
    r.SetPartDuTotal(
        total != 0 && montant > 0 && montant <= total ? uint8_t(montant * 100 / total + 0.5) : 0);
}

bool CGEcheance::IsInFilter() {
    if (m_filtre == nullptr)
        return true;
    const sFiltreEcheances& f = *m_filtre;
    const GEcheance r = Rec();
    // The document date counts even when actif is 0; the tests further down apply only with the
    // flag on.
    const bool dates = r.DatePiece().IsBetween(f.pieceDu, f.pieceAu);
    if (!f.actif)
        return dates;
    if (!dates || !r.DateEcheance().IsBetween(f.echeanceDu, f.echeanceAu))
        return false;
    const std::string_view prefixe = r.Prefixe();
    // An empty prefix leaves its end of the range open.
    if (f.prefixeDebut[0] != 0 && ComparePrefixes(prefixe, f.prefixeDebut) < 0)
        return false;
    if (f.prefixeFin[0] != 0 && ComparePrefixes(prefixe, f.prefixeFin) > 0)
        return false;
    // Numbers are compared only when both prefixes are equal and at least one number is given.
    // From A 10 to C 20, document B 500 passes, because the prefixes alone decide.
    if (strncmp(f.prefixeDebut, f.prefixeFin, 4) == 0 && (f.numeroDebut != 0 || f.numeroFin != 0))
        return f.numeroDebut <= r.Numero() && r.Numero() <= f.numeroFin;
    return true;
}

void CGEcheance::SetNextNumLigne(int kind, bool) {
    GEcheance r = Rec();
    // This number stands when the search below finds no due date of the same document.
    r.SetNumEcheance(1);
    r.SetOrdre(DBL_MAX);
#pragma pack(push, 1)
    // Packed so that the fields follow each other without padding, 1 + 4 + 4 + 4 + 8 = 21 bytes,
    // as in key 0. With the highest line number and order, a less-or-equal search lands on the
    // document's last due date.
    struct {
        int8_t kind;
        char prefixe[4];
        int32_t numero;
        int32_t sequence;
        double ordre;
    } cle{int8_t(kind), {}, r.Numero(), INT32_MAX, DBL_MAX};
#pragma pack(pop)
    std::memcpy(cle.prefixe, GetBuffer() + GEcheance::kPrefixeOffset, sizeof cle.prefixe);
    const std::string prefixe(r.Prefixe());
    const int32_t numero = r.Numero();
    const auto cherche = [&](EDataTable& table) -> int32_t {
        // For a document without due dates the search can stop on another document's, hence the
        // check of prefix and number. They are compared with copies taken beforehand, since in a
        // working copy the read goes through this same object.
        if (table.GetLessEqual(0, &cle, sizeof cle) < 0)
            return 0;
        const auto trouve = View<GEcheance>(table);
        return trouve.Prefixe() == prefixe && trouve.Numero() == numero ? trouve.NumEcheance() : 0;
    };
    // Numbered from the table the due date is written to: a working copy's own due dates are
    // seen only through this object.
    int32_t precedent = 0;
    if (m_temp) {
        precedent = SurLaTable(*this, cherche);
    } else {
        // A second object does the search, so the unsaved due date in this one's buffer is not
        // read over.
        CGEcheance recherche;
        if (!AppContext::Get().transactionOpen)
            recherche.GetExclusiveCursor(true);
        precedent = cherche(recherche);
    }
    if (precedent != 0) {
        // A last line number of 3 gives 4.
        r.SetNumEcheance(precedent + 1);
        r.SetOrdre(DBL_MAX);
    }
}

void CGEcheance::SetTotalPiece(const GDataTable* piece) {
    if (piece != nullptr)
        Rec().SetTotalDuPiece(TotalDu(View<Piece>(*piece)));
}

int32_t CGEcheance::GetNextPointage(const char* codeTiers, uint8_t cote) {
    GDataTable recherche(kTable);
    const tx::parties::PartyPrefix prefixe(cote, codeTiers);
    recherche.SetCurKey(3);
    // Key 3 sorts a party's due dates by matching number, so the last one in the range holds the
    // highest.
    if (!recherche.SetKeyRange(3, prefixe.bytes, prefixe.length, nullptr, 0) ||
        recherche.GetLast() < 0)
        return 10;
    const int64_t suivant = int64_t(View<GEcheance>(recherche).NumLettrage()) + 1;
    // A highest number of 14 gives 15; a highest of 0 or below starts the positive numbers at 10.
    return suivant > 1 ? int32_t(suivant) : 10;
}

int32_t CGEcheance::GetPrevPointage(const char* codeTiers, uint8_t cote) {
    GDataTable recherche(kTable);
    unsigned char cle[16] = {cote};
    const auto code = tx::parties::CodeKey(codeTiers);
    std::memcpy(cle + 1, code.data(), code.size());
    // With the smallest possible number in the key, a greater-or-equal search lands on the party's
    // lowest matching number.
    const int32_t minimum = INT32_MIN;
    std::memcpy(cle + 12, &minimum, 4);
    if (recherche.GetGreaterEqual(3, cle, sizeof cle) < 0)
        return -1;
    const auto trouve = View<GEcheance>(recherche);
    // The search runs on into the next party when this one has no due date, so side and code must
    // both match. A lowest number of 0 then gives -1, and -3 gives -4.
    if (trouve.Cote() != cote ||
        trouve.CodeTiers() != std::string_view(code.data(), strnlen(code.data(), code.size())))
        return -1;
    return trouve.NumLettrage() - 1;
}

bool CGEcheance::MajResteDuPiece(GDataTable* piece, bool soustraire) {
    GEcheance r = Rec();
    const int kind = r.TypePiece();
    // Only customer and supplier invoices carry a scheduled total. Other kinds, and a due date
    // with neither prefix nor number, count as success and change nothing.
    if ((kind != kFacture && kind != kFactureFournisseur) ||
        (r.Prefixe().empty() && r.Numero() == 0))
        return true;
    double total = 0;
    if (piece != nullptr) {
        auto p = View<Piece>(*piece);
        // The caller's document is changed in its buffer only and not written here; soustraire
        // plays no part in this branch.
        p.SetMontantEchelonne(p.MontantEchelonne() + r.Reste());
        total = TotalDu(p);
    } else {
        GDataTable pieces(tx::rec::Piece::kTable);
        // The due date's record begins with the bytes of the document's key, so its buffer serves
        // as the search key. A document that is not found is no failure: the total stays 0 and the
        // result is true.
        if (pieces.GetEqual(0, GetBuffer(), sizeof(sPieceKey)) >= 0) {
            auto p = View<Piece>(pieces);
            // A negative matching number clears the scheduled total instead of moving it by the
            // remainder.
            if (r.NumLettrage() < 0)
                p.SetMontantEchelonne(0);
            else
                p.SetMontantEchelonne(p.MontantEchelonne() + (soustraire ? -r.Reste() : r.Reste()));
            if (pieces.Update(-1) < 0)
                return false;
            total = p.NetTTC();
        }
    }
    // Fills the total only where it is still 0; one already set is kept.
    if (total != 0 && r.TotalDuPiece() == 0)
        r.SetTotalDuPiece(total);
    return true;
}

void CGEcheance::ArrondiMontants() {
    GEcheance r = Rec();
    r.SetMontant(Arrondi(r.Montant()));
    r.SetMontantDevise(Arrondi(r.MontantDevise()));
}

template <class Lecture> bool CGEcheance::SurStocke(int32_t pos, Lecture lecture) {
    // A view the caller made earlier shows the stored record while lecture runs, because both use
    // this buffer, and the unsaved values again afterwards. The copy back happens on failure too,
    // but the table stays positioned on the record that was read.
    const std::vector<unsigned char> buffer(GetBuffer(), GetBuffer() + GetSizeBuffer());
    const bool lu = RePos(pos == -1 ? GetCurrent() : pos) >= 0 && lecture();
    std::memcpy(GetBuffer(), buffer.data(), buffer.size());
    return lu;
}

bool CGEcheance::MajStatistique(const EDate& ancienneDate, double ancien, const EDate& nouvelleDate,
                                double nouveau, bool insertion, bool suppression) {
    GDataTable stats(tx::rec::StatEch::kTable);
    auto s = View<tx::rec::StatEch>(stats);
    const auto lit = [&](const EDate& date) {
        unsigned char cle[4];
        date.ToBytes(cle);
        if (stats.GetEqual(0, cle, sizeof cle) >= 0)
            return true;
        // A day without a record starts from an emptied one that carries its date, so the callers
        // add and subtract the same way in both cases.
        stats.InitBuffer();
        s.SetDateEcheance(date);
        return false;
    };
    // A day whose two amounts are both 0 keeps no record.
    const auto ecrit = [&](bool existe) {
        // Rounding comes first because a tiny floating-point leftover would fail the tests for 0
        // and keep a record for a settled day.
        s.SetResteDu(Arrondi(s.ResteDu()));
        if (existe)
            return s.ResteDu() == 0 && s.NetHT() == 0 ? stats.DeleteOne(-1) : stats.Update(-1) >= 0;
        return s.ResteDu() == 0 || stats.Insert() >= 0;
    };
    // Moving 100 due on one day to 80 due on another takes 100 from the first and adds 80 to the
    // second. With the date unchanged, the single day moves by 80 - 100 = -20. An insertion comes
    // with an old amount of 0, so the full remainder is added.
    bool existe = lit(ancienneDate);
    if (suppression) {
        s.SetResteDu(s.ResteDu() - ancien);
    } else if (!insertion && !(ancienneDate == nouvelleDate)) {
        if (existe) {
            s.SetResteDu(s.ResteDu() - ancien);
            if (!ecrit(true))
                return false;
        }
        existe = lit(nouvelleDate);
        s.SetResteDu(s.ResteDu() + nouveau);
    } else {
        s.SetResteDu(s.ResteDu() + nouveau - ancien);
    }
    return ecrit(existe);
}

bool CGEcheance::MajStatEcheances(GDataTable* piece, int32_t pos, bool insertion,
                                  bool suppression) {
    GEcheance r = Rec();
    // Only empty fields are filled: the currency amount from the main amount, and either currency
    // code from the other. This precedes the exit for working copies, so their due dates get it
    // too.
    if (r.MontantDevise() == 0 && r.Montant() != 0)
        r.SetMontantDevise(r.Montant());
    if (!r.DeviseReglement().empty() && r.CodeDevise().empty())
        r.SetCodeDevise(r.DeviseReglement());
    else if (r.DeviseReglement().empty() && !r.CodeDevise().empty())
        r.SetDeviseReglement(r.CodeDevise());
    if (m_temp)
        return true;
    const int kind = r.TypePiece();
    if (kind == kFacture || kind == kFactureFournisseur || kind == kTicket) {
        // Refreshes the remainder from the unsaved amounts before the statistics use it.
        CalcExtensions();
        const EDate nouvelleDate = r.DateEcheance();
        const double nouveau = r.Reste();
        EDate ancienneDate = nouvelleDate;
        double ancien = 0;
        // The old date and remainder must be read before the write replaces them. An insertion has
        // no stored record, so its old amount stays 0.
        if (!insertion && !SurStocke(pos, [&] {
                ancienneDate = r.DateEcheance();
                ancien = r.Montant() - r.Regle();
                return true;
            }))
            return false;
        // Supplier invoices stay out of the daily statistics.
        if (kind != kFactureFournisseur &&
            !MajStatistique(ancienneDate, ancien, nouvelleDate, nouveau, insertion, suppression))
            return false;
    }
    return suppression || MajResteDuPiece(piece, false);
}

int32_t CGEcheance::Insert() {
    return InsertPourPiece(nullptr);
}

int32_t CGEcheance::InsertPourPiece(GDataTable* piece) {
    const auto write = [&]() -> int32_t {
        // The side effects run first; if one fails, -1 is returned before the due date itself is
        // written.
        if (!MajStatEcheances(piece, -1, true, false))
            return -1;
        Rec().SetRazInsertion(0);
        ArrondiMontants();
        // Replaces the total even when one is already set. In a working copy, where
        // MajStatEcheances stops early, this is the step that takes it from the document.
        if (piece != nullptr)
            SetTotalPiece(piece);
        return GDataTable::Insert();
    };
    return m_temp ? write() : EnUneTransaction(*this, write);
}

int32_t CGEcheance::Update(int32_t pos) {
    const auto write = [&]() -> int32_t {
        ArrondiMontants();
        const int kind = Rec().TypePiece();
        // Takes the stored remainder out of the document before MajStatEcheances adds the new one.
        // With 500 scheduled and a remainder going from 100 to 60, the document passes through 400
        // and ends at 460.
        if (!m_temp && !AppContext::Get().traitementLot &&
            (kind == kFacture || kind == kFactureFournisseur) &&
            !SurStocke(pos, [&] { return MajResteDuPiece(nullptr, true); }))
            return -1;
        CalcExtensions();
        if (!MajStatEcheances(nullptr, pos, false, false))
            return -1;
        return GDataTable::Update(pos);
    };
    return m_temp ? write() : EnUneTransaction(*this, write);
}

bool CGEcheance::DeleteOne(int32_t pos) {
    const auto write = [&] {
        // The record has to be in the buffer first, because MajStatEcheances takes the document
        // kind from there.
        if (pos != -1 && RePos(pos) < 0)
            return false;
        return MajStatEcheances(nullptr, pos, false, true) && GDataTable::DeleteOne(pos);
    };
    return m_temp ? write() : EnUneTransaction(*this, write);
}

bool CGEcheance::CheckDateEcheances(CWnd* parent, const GDataTable& piece) {
    const auto p = View<Piece>(piece);
    if (p.TypePiece() != kFacture && p.TypePiece() != kFactureFournisseur)
        return true;
    SetCurKey(0);
    // The document's key bytes select its due dates in key 0. The key and range remain set on this
    // object after the call.
    SetKeyRange(0, piece.GetBuffer(), sizeof(sPieceKey), nullptr, 0);
    for (int32_t pos = GetFirst(); pos >= 0; pos = GetNext()) {
        // A due date on the document's own day passes; the first earlier one ends the check with a
        // single message.
        if (Rec().DateEcheance() < p.DatePiece()) {
            TaskMessageBox(parent, tx::core::ResourceText(tx::res::ids::kEcheanceAvantPiece),
                           kTaskOk, nullptr, TaskIcon::Information, 0);
            return false;
        }
    }
    return true;
}
