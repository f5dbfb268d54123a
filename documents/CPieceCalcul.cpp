// Recalculating a document from its lines, copying it into its working copy, and writing it
// recalculated, with every table it touches, in one transaction.
#include "documents/CPiece.h"

#include "core/AppServices.h"
#include "core/Rounding.h"
#include "dictionary/rec/Paiement.h"
#include "documents/DocumentContext.h"
#include "documents/DocumentEffects.h"
#include "documents/TotauxPrivate.h"
#include "platform/engine/RecordViews.h"
#include "tables/items/CArticle.h"
#include "tables/reference/CDevises.h"
#include "tables/reference/CFraisPort.h"

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

using namespace tx::documents;
using tx::engine::CopyRecord;
using tx::engine::View;
using tx::rec::Ligne;
using tx::rec::Paiement;
using tx::rec::Piece;

// Replaces the target's line of the same key with this document's current line. The target may be
// this very document, in which case the line is deleted and inserted again under its own key.
bool CPiece::CopieLigne(CPiece& target, bool keyFromTarget) {
    CLigne& from = *m_lignes;
    CLigne& to = *target.m_lignes;
    // The whole line goes across: a working copy never loses a field of its lines.
    CopyRecord<Ligne>(to, from);
    // Bytes 1 to 8 of the key then come from the target's header, so the line belongs to the
    // target. Byte 0 stays as it was in the source.
    if (keyFromTarget)
        std::memcpy(to.GetBuffer() + 1, target.GetBuffer() + 1, 8);
    // The lookup and the delete work through the same table object as the coming insert, so the
    // finished record is put aside first. It serves both as the search key and as the content put
    // back afterwards.
    unsigned char saved[Ligne::kBufferLength];
    std::memcpy(saved, to.GetBuffer(), sizeof saved);
    // A negative lookup means there is nothing to replace and goes straight on to the insert. Only
    // a failed delete stops the copy.
    if (to.GetEqual(0, saved, CLigne::kKeyLength) >= 0 && !to.DeleteOne())
        return false;
    std::memcpy(to.GetBuffer(), saved, sizeof saved);
    to.SetDescription(from.Description());
    return to.InsertLigne(0) >= 0;
}

bool CPiece::CopieComposants(CPiece& target, bool keyFromTarget) {
    using tx::rec::LigneComp;
    constexpr int kKeyLength = 23;
    CLigneComp& from = *m_lignesComp;
    // Read whole before the first write: the target may be this very document.
    std::vector<std::vector<unsigned char>> records;
    from.SetReadLinks(false);
    for (int32_t pos = from.GetFirst(); pos >= 0; pos = from.GetNext())
        records.emplace_back(from.GetBuffer(), from.GetBuffer() + LigneComp::kStoredLength);
    from.SetReadLinks(true);
    CLigneComp& to = *target.m_lignesComp;
    for (std::vector<unsigned char>& record : records) {
        // The key is changed in the record held in memory before the lookup, so that the lookup
        // finds the target's component and not the source's.
        if (keyFromTarget)
            std::memcpy(record.data() + 1, target.GetBuffer() + 1, 8);
        if (to.GetEqual(0, record.data(), kKeyLength) >= 0 && !to.DeleteOne())
            return false;
        to.InitBuffer();
        std::memcpy(to.GetBuffer(), record.data(), record.size());
        if (to.Insert() < 0)
            return false;
    }
    return true;
}

// Handles the line the table currently stands on: brings it up to date, adds it to the totals,
// writes it if it changed, then copies it. The copy comes last so that it carries the completed
// fields.
bool CPiece::CalcLigne(CLigne& sousTotal, CPiece* target, CArticle* items, bool keyFromTarget,
                       bool forceCurrency) {
    CLigne& lignes = *m_lignes;
    // This is a view on the table's own buffer: what is set through it is what gets compared,
    // updated and copied below.
    Ligne line = lignes.Rec();
    const Piece piece = Rec();
    const int kind = piece.TypePiece();
    // The line as read: it is written again only when what it would be written as differs.
    unsigned char read[Ligne::kStoredLength];
    std::memcpy(read, lignes.GetBuffer(), sizeof read);
    bool rewrite = false;
    bool always = false;
    // A text line that carries an item code becomes an item line before the next test, so it is
    // totalled as one in this same pass.
    if (line.TypeLigne() == CLigne::kTexte && !line.CodeArticle().empty()) {
        line.SetTypeLigne(CLigne::kArticle);
        rewrite = true;
    }
    if (line.TypeLigne() == CLigne::kArticle) {
        if (items != nullptr && RafraichitCodesLigne(*items, target))
            rewrite = true;
        CompleteTauxCodes(line.CodeTVA(), line.CodeTPF());
        m_totaux->MajLigne(lignes.GetBuffer(), nullptr);
        sousTotal.CumulSousTotal(lignes.GetBuffer(), true);
        // The currency always follows the document, but a date is replaced only when invalid or
        // when forced, and a depot only when empty. A line with its own depot therefore keeps it
        // when the currency changes.
        if (line.CodeDepot().empty() || !line.DateLigne().IsValid() || forceCurrency ||
            line.CodeDevise() != piece.CodeDevise()) {
            line.SetCodeDevise(piece.CodeDevise());
            if (!line.DateLigne().IsValid() || forceCurrency)
                line.SetDateLigne(piece.DatePiece());
            if (line.CodeDepot().empty())
                line.SetCodeDepot(piece.CodeDepot());
            rewrite = true;
        }
        const bool suivie = piece.EtatTransfert() != 0 || piece.TypePieceSuite() != 0 ||
                            !piece.PrefixeSuite().empty() || piece.NumeroSuite() != 0;
        // An order that nothing has followed and that is not partly delivered cannot have
        // delivered quantities. A line showing 3 delivered goes back to 0, and its quantity to
        // deliver is cleared with it.
        if ((kind == kCommandeClient || kind == kCommandeFournisseur) && !suivie &&
            piece.PartiellementLivre() == 0 && line.QuantiteLivree() != 0.0) {
            line.SetQuantiteLivree(0.0);
            line.SetQuantiteALivrer(0.0);
            rewrite = true;
        }
        // Such a ticket line skips the comparison below and is written even if its bytes are
        // unchanged, except when the calculation is only for reading.
        if (kind == kTicket && piece.TicketAvecTVA() == 0)
            rewrite = always = true;
    } else if (line.TypeLigne() == CLigne::kSousTotal) {
        // The subtotal receives what the lines since the previous one added up.
        RemplitSousTotal(sousTotal);
        line.SetCodeDevise(piece.CodeDevise());
        Rec().SetNbSousTotaux(int16_t(piece.NbSousTotaux() + 1));
        rewrite = true;
    } else if (line.TypeLigne() == CLigne::kValorisee || line.TypeLigne() == CLigne::kAbonnement) {
        // These lines count in the document's totals but not in the running subtotal, and nothing
        // here asks for them to be rewritten.
        m_totaux->MajLigne(lignes.GetBuffer(), nullptr);
    }
    // The fields are completed first, so the comparison is made on what would really be stored.
    // Forcing a currency and date that the line already has thus costs no write.
    if (rewrite && !always) {
        lignes.CompleteBeforeWrite();
        rewrite = std::memcmp(read, lignes.GetBuffer(), sizeof read) != 0;
    }
    // Read to be shown, a document is not written: but for a sub-total whose stored sums are
    // not its lines' (written outside the program's saves), which the print reads again.
    if (m_calculEnLecture && line.TypeLigne() != CLigne::kSousTotal)
        rewrite = false;
    if (rewrite && lignes.Update() < 0)
        return false;
    return target == nullptr || CopieLigne(*target, keyFromTarget);
}

// An empty subtotal that adds up quantities too.
void CPiece::InitSousTotal(CLigne& sousTotal) {
    sousTotal.InitBuffer();
    sousTotal.Rec().SetTypeLigne(CLigne::kSousTotal);
    sousTotal.Rec().SetCumulQuantites(1);
}

// Goes through the lines in key order and rebuilds the totals from zero. False means a cancel or a
// failed write: the taxes and the net to pay are then not computed, and lines already written are
// not undone here.
bool CPiece::CalcLignes(CPiece* target, IProgressDlg* progress, bool refresh, bool keyFromTarget,
                        int count, bool forceCurrency) {
    SetKeyRangeLignes(false);
    m_totaux->ResetTotaux();
    FraisPort().InitBuffer();
    if (progress != nullptr && count > 0) {
        progress->SetPos(0);
        progress->ShowProgressBar(true, count);
    }
    if (target != nullptr && !CopieComposants(*target, keyFromTarget))
        return false;
    if (m_sousTotal == nullptr)
        m_sousTotal = std::make_unique<CLigne>();
    // The subtotal object is kept from one run to the next, so it is emptied here; otherwise sums
    // of an earlier run would enter the first subtotal.
    CLigne& sousTotal = *m_sousTotal;
    InitSousTotal(sousTotal);
    // Without a refresh there is no item table, and CalcLigne leaves the line's codes as they are.
    std::unique_ptr<CArticle> items = refresh ? std::make_unique<CArticle>() : nullptr;
    for (int32_t pos = m_lignes->GetFirst(); pos >= 0; pos = m_lignes->GetNext()) {
        if (progress != nullptr) {
            if (progress->IsCancelled())
                return false;
            progress->StepIt();
        }
        if (!CalcLigne(sousTotal, target, items.get(), keyFromTarget, forceCurrency))
            return false;
    }
    // Order matters: taxes need the sums of all the lines, and the net to pay comes after both
    // taxes and shipping costs.
    m_totaux->CalcTaxes();
    ChargeFraisPort();
    m_totaux->CalcNetAPayer();
    return true;
}

bool CPiece::CalcLignesDefaut() {
    // The document is its own target: its components and lines are rewritten in place, with item
    // codes refreshed and keys unchanged.
    return CalcLignes(this, nullptr, true, false, 0, false);
}

namespace {

// A payment's amount in its own currency brought into the dossier's at `date`.
double EnDeviseDossier(const Paiement& p, const EDate& date) {
    CDevises devises;
    double montant = 0.0;
    // The amount is divided by the rate, then rounded: 120 at a rate of 1.2 gives 100.
    DivideRound(p.MontantDevise(), montant,
                devises.GetTauxConversion(Chaine(p.CodeDevise().data(), int(p.CodeDevise().size())),
                                          DocumentContext::Get().dossierCurrency, date, false),
                Prec().montant);
    return montant;
}

} // namespace

// An id of 0 means no linked payment and skips the lookup. On success the payment is in the
// caller's table buffer, ready to be viewed.
bool CPiece::LitPaiementAcompte(GDataTable& paiements) const {
    constexpr int kCleIdentifiant = 9;
    const int32_t id = Rec().IdPaiementAcompte();
    return id != 0 && paiements.GetEqual(kCleIdentifiant, &id, int(sizeof id)) >= 0;
}

// A deposit invoice takes its totals from the payment it is linked to, not from its lines. With no
// such payment, the conversion, payments and net are still worked out.
void CPiece::CalcTotauxAcompte(bool convertir) {
    GDataTable paiements{int(Paiement::kTable)};
    paiements.SetReadLinks(false);
    if (LitPaiementAcompte(paiements)) {
        const auto p = View<Paiement>(paiements);
        m_totaux->CalcFactureAcompte(p.CodeTVAAcompte(), p.TauxTVAAcompte(), p.MontantDevise());
    }
    m_totaux->ConvertDevise(convertir, false, 0.0);
    CalcReglements(nullptr, convertir);
    m_totaux->CalcNetAPayer();
}

// False tells CalcReglements to add up the document's own payments instead. Otherwise the linked
// payment sets the total by itself, replacing any earlier value.
bool CPiece::CalcReglementAcompte(bool convertir) {
    GDataTable paiements{int(Paiement::kTable)};
    paiements.SetReadLinks(false);
    if (!LitPaiementAcompte(paiements))
        return false;
    const auto p = View<Paiement>(paiements);
    Piece piece = Rec();
    piece.SetTotalPaiements(convertir ? EnDeviseDossier(p, piece.DatePiece()) : p.MontantDevise());
    piece.SetCodeModeReglPremier(p.CodeModeRegl());
    return true;
}

void CPiece::CalcTotauxLecture(bool convertir) {
    m_calculEnLecture = true;
    CalcTotaux(convertir);
    m_calculEnLecture = false;
}

void CPiece::CalcTotaux(bool convertir) {
    if (Rec().TypePiece() == kFactureAcompte) {
        CalcTotauxAcompte(convertir);
        return;
    }
    TotauxPiece& totaux = *m_totaux;
    totaux.ResetCumuls();
    // No target and no refresh: lines are only totalled, and rewritten where CalcLigne finds a
    // difference.
    CalcLignes(nullptr, nullptr, false, false, 0, false);
    totaux.CalcTotalTTC();
    Piece piece = Rec();
    if (convertir && IsEnDevise()) {
        const double taux = totaux.TauxDevise();
        double ttc = piece.TotalTTCBrut(), marge = piece.TotalMarge();
        DivideRound(ttc, ttc, taux, Prec().montant);
        DivideRound(marge, marge, taux, Prec().montant);
        piece.SetTotalTTCBrut(ttc);
        piece.SetTotalMarge(marge);
    }
    totaux.ConvertDevise(convertir, false, 0.0);
    // CalcLignes worked out the taxes before the conversion, so they are computed again on the
    // converted amounts.
    totaux.CalcTaxes();
    CalcReglements(nullptr, convertir);
    DocumentEffects::Get().CalcTotalEcheances(*this, convertir);
    totaux.CalcNetAPayer();
    double echeances = piece.TotalEcheances();
    piece.SetEchMontantTexte(0, FormatDecimal(echeances, Prec().montant, false).c_str());
}

// Adds up the payments into the header and, given a target, copies each one to it. A failed copy
// does not stop the sums; it only makes the result false.
bool CPiece::CalcReglements(CPiece* target, bool convertir) {
    Piece piece = Rec();
    const int kind = piece.TypePiece();
    // Stays at -1 until the scan has ended, so the first payment's details are not taken as valid
    // for a record before then.
    m_premierReglement.pos = -1;
    // Nothing to copy: the down payment stays with the document it was paid on. A deposit
    // invoice typed in by hand has payments of its own.
    if (kind == kFactureAcompte && CalcReglementAcompte(convertir))
        return true;
    piece.SetTotalPaiements(0.0);
    piece.SetAcomptesHT(0.0);
    piece.SetAcomptesTVA(0.0);
    for (int i = 0; i < 10; ++i)
        piece.SetAcomptesTVAParCode(i, 0.0);
    GDataTable& paiements = Paiements();
    SetKeyRangePaiements(&paiements);
    bool ok = true;
    int n = 0;
    m_premierReglement.aucun = true;
    for (int32_t pos = paiements.GetFirst(); pos >= 0; pos = paiements.GetNext()) {
        const auto p = View<Paiement>(paiements);
        // The exchange returns true only on the first payment, so later ones leave its code alone.
        // With no payment at all, the flag stays true.
        if (std::exchange(m_premierReglement.aucun, false))
            std::memcpy(m_premierReglement.code.data(), p.Data() + Paiement::kCodeModeReglOffset,
                        m_premierReglement.code.size());
        // A mode already on the document is kept, except on a ticket, where the first payment read
        // replaces it.
        if (piece.CodeModeReglPremier().empty() || (++n == 1 && kind == kTicket)) {
            if (!p.CodeModeRegl().empty()) {
                piece.SetCodeModeReglPremier(p.CodeModeRegl());
                if (kind == kTicket)
                    piece.SetCodeModeRegl(piece.CodeModeReglPremier());
            } else {
                piece.SetCodeModeReglPremier(piece.CodeModeReglCond());
            }
        }
        if (target != nullptr) {
            GDataTable& copies = target->Paiements();
            std::memcpy(copies.GetBuffer(), p.Data(), Paiement::kStoredLength);
            // The insert stands before the test of the earlier result, so it is tried for every
            // payment even after one has failed.
            ok = copies.Insert() >= 0 && ok;
        }
        const double montant = convertir ? EnDeviseDossier(p, piece.DatePiece()) : p.Montant();
        piece.SetTotalPaiements(piece.TotalPaiements() + montant);
        // A deposit counts twice over: 120 made of 100 plus 20 tax adds 120 to the payments, 100
        // to the deposits before tax, and 20 to both the deposit tax and that of its code.
        if (p.Acompte() != 0) {
            const int code = CodeIndex(p.CodeTVAAcompte());
            piece.SetAcomptesHT(piece.AcomptesHT() + p.AcompteHT());
            piece.SetAcomptesTVA(piece.AcomptesTVA() + p.TVAAcompte());
            piece.SetAcomptesTVAParCode(code, piece.AcomptesTVAParCode(code) + p.TVAAcompte());
        }
    }
    m_premierReglement.pos = GetCurrent();
    // Must follow the loop, as it subtracts the deposit sums just built.
    CalcHorsAcomptes();
    // Change handed back is not income: 50 received with 8 returned leaves 42 paid.
    piece.SetTotalPaiements(piece.TotalPaiements() - piece.RenduMonnaie());
    return ok;
}

void CPiece::CalcHorsAcomptes() {
    Piece piece = Rec();
    // Needs the document's net and taxes to be computed already. A net of 500 with deposits of 100
    // leaves 400; tax of 100 plus 4 on shipping, less 20 on deposits, leaves 84.
    piece.SetNetFinancierHTHorsAcomptes(piece.NetFinancierHT() - piece.AcomptesHT());
    piece.SetTVAHorsAcomptes(m_totaux->CalcTVAFraisPort(true) + piece.TotalTVA() -
                             piece.AcomptesTVA());
}
