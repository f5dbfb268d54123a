// A document's postings into its customer or supplier.
#include "documents/CumulsTiers.h"

#include "core/Rounding.h"
#include "dictionary/rec/Piece.h"
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "documents/TiersEnMemoire.h"
#include "dossier/AppContext.h"
#include "platform/engine/RecordViews.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"
#include "tables/parties/CHistAction.h"
#include "tables/parties/CStatut.h"
#include "tables/parties/PartyKeys.h"
#include "tables/stats/CStatCli.h"

#include <cstring>
#include <string>
#include <vector>

using tx::engine::CopyRecord;
using tx::engine::View;

namespace tx::documents {

using tx::rec::Piece;

StrategieStatut*& StrategieStatut::Get() {
    static StrategieStatut* strategie = nullptr;
    return strategie;
}

namespace {

// The figures a posting takes from the document, in the dossier currency.
struct MontantsPiece {
    double net = 0, acomptes = 0, netHT = 0, netTTC = 0, marge = 0, ticket = 0;
};

// A foreign-currency document's totals are recomputed into the dossier currency on a copy, its
// net to pay being its own divided by its rate. A document without a currency code is in the
// dossier currency, as the rest of the program reads it (the payments' upgrade and the choice
// of a party fill the code so, the accounting transfer takes it so).
MontantsPiece LitMontants(const unsigned char* record, OutilsPostage& outils) {
    std::vector<unsigned char> copie(record, record + Piece::kBufferLength);
    Piece p(copie.data());
    if (!p.CodeDevise().empty() && IsDeviseEtrangere(p.CodeDevise())) {
        const double net = p.NetAPayer(), taux = p.TauxDevise();
        CPiece& travail = outils.Travail();
        CopyRecord<Piece>(travail, record);
        travail.CalcTotaux(true);
        CopyRecord<Piece>(copie.data(), travail);
        double converti = net;
        DivideRound(net, converti, taux, AppContext::Get().precisions.montant);
        p.SetNetAPayer(converti);
    }
    return {p.NetAPayer(),       p.TotalPaiements(),    p.NetCommercialHT(),
            p.NetTTCAvantPort(), p.MargeApresRemises(), p.NetTTC()};
}

// A document reference: date, prefix, number.
struct RefPiece {
    EDate date;
    std::string prefixe;
    uint32_t numero = 0;
};

RefPiece RefDe(const Piece& p) {
    return {p.DatePiece(), std::string(p.Prefixe()), uint32_t(p.Numero())};
}

// Whether `piece` comes after the recorded last document: a later date (or none recorded),
// or the same date and, with the same prefix, a number not below (`egalOk`) or above the
// recorded one, or (`prefixeAvant`) a recorded prefix sorting first.
bool EstPlusRecente(const RefPiece& derniere, const RefPiece& piece, bool egalOk,
                    bool prefixeAvant) {
    if (!derniere.date.IsValid() || derniere.date < piece.date)
        return true;
    if (!(derniere.date == piece.date))
        return false;
    if (derniere.prefixe == piece.prefixe)
        return egalOk ? derniere.numero <= piece.numero : derniere.numero < piece.numero;
    return prefixeAvant && derniere.prefixe < piece.prefixe;
}

// The party's last document of `kind` other than `piece` (documents key 2: kind, party code,
// read from the end); an empty reference when there is none.
RefPiece DernierePieceRestante(int kind, std::string_view code, const unsigned char* piece) {
    GDataTable pieces{int(Piece::kTable)};
    unsigned char key[1 + tx::parties::kCodeWidth];
    key[0] = uint8_t(kind);
    const auto codeKey = tx::parties::CodeKey(code);
    std::memcpy(key + 1, codeKey.data(), codeKey.size());
    pieces.SetKeyRange(2, key, int(sizeof key), nullptr, 0);
    for (int32_t pos = pieces.GetLast(); pos >= 0; pos = pieces.GetPrevious())
        if (std::memcmp(pieces.GetBuffer() + 1, piece + 1, 8) != 0)
            return RefDe(View<Piece>(pieces));
    return {};
}

bool Recalcul() {
    return AppContext::Get().RecalculEnCours != 0;
}

// The customer's status after a document (status modes 1 and 2 of the company record).
void MajStatut(tx::rec::Client c, const unsigned char* record, OutilsPostage& outils) {
    const uint8_t mode = outils.ModeStatuts();
    StrategieStatut* strategie = StrategieStatut::Get();
    if (mode == 0 || (mode == 2 && (strategie == nullptr || !strategie->Lit())))
        return;
    const int kind = Piece(const_cast<unsigned char*>(record)).TypePiece();
    if (kind >= kCommandeClient && kind <= kTicket) {
        c.SetStatutStrategie(CStatut::kAucun);
        if (mode == 2) {
            strategie->MajStatut(c.Data(), record);
        } else {
            c.SetStatutStrategie(CStatut::kClient);
            if (c.Statut() == CStatut::kProspect || c.Statut() == CStatut::kInactif)
                c.SetStatut(CStatut::kClient);
        }
    } else if (c.Statut() == CStatut::kInactif) {
        // An inactive customer who receives any other document becomes a prospect again.
        c.SetStatut(CStatut::kProspect);
        c.SetStatutStrategie(CStatut::kProspect);
    }
}

// The totals, last documents and statistics (unless the pass makes them again afterwards) of a
// customer for an invoice or till receipt.
bool PosteVente(tx::rec::Client c, const unsigned char* record, const MontantsPiece& m, bool add,
                OutilsPostage& outils) {
    const Piece p(const_cast<unsigned char*>(record));
    const bool ticket = p.TypePiece() == kTicket;
    if (outils.PosteStatsClients()) {
        tx::stats::CStatCli& stats = outils.StatsClients();
        if (stats.OpenStat(c, p.DatePiece(), true) &&
            !stats.MajStat(p.DatePiece(), m.netHT, m.netTTC, m.marge, add))
            return false;
    }
    // What the invoiced total takes: the net alone for a till receipt during a recalculation,
    // else down payments and net unless the document is flagged.
    double facture = 0;
    if (ticket && Recalcul())
        facture = m.net;
    else if (p.EcheancesFigees() == 0 && !Recalcul())
        facture = m.acomptes + m.net;
    const RefPiece ref = RefDe(p);
    if (add) {
        if (ticket) {
            c.SetTotalTickets(c.TotalTickets() + m.ticket);
            c.SetNbTickets(c.NbTickets() + 1);
            const RefPiece dernier{c.DateDernierTicket(), std::string(c.PrefixeDernierTicket()),
                                   c.NumDernierTicket()};
            if (EstPlusRecente(dernier, ref, false, false)) {
                c.SetDateDernierTicket(ref.date);
                c.SetPrefixeDernierTicket(ref.prefixe);
                c.SetNumDernierTicket(ref.numero);
            }
        } else {
            const RefPiece derniere{c.DateDerniereFacture(),
                                    std::string(c.PrefixeDerniereFacture()),
                                    c.NumDerniereFacture()};
            if (EstPlusRecente(derniere, ref, true, true)) {
                c.SetDateDerniereFacture(ref.date);
                c.SetPrefixeDerniereFacture(ref.prefixe);
                c.SetNumDerniereFacture(ref.numero);
            }
        }
        c.SetTotalFacture(c.TotalFacture() + facture);
        return true;
    }
    c.SetTotalFacture(c.TotalFacture() - facture);
    const RefPiece restante = DernierePieceRestante(p.TypePiece(), p.CodeTiers(), record);
    if (ticket) {
        c.SetTotalTickets(c.TotalTickets() - m.ticket);
        c.SetNbTickets(c.NbTickets() - 1);
        if (c.NbTickets() < 0) {
            c.SetNbTickets(0);
            if (c.TotalTickets() < 0)
                c.SetTotalTickets(0);
        }
        c.SetDateDernierTicket(restante.date);
        c.SetPrefixeDernierTicket(restante.prefixe);
        c.SetNumDernierTicket(restante.numero);
    } else {
        c.SetDateDerniereFacture(restante.date);
        c.SetPrefixeDerniereFacture(restante.prefixe);
        c.SetNumDerniereFacture(restante.numero);
    }
    if (p.EcheancesFigees() != 0 && c.CompteurPiecesMarquees() > 0)
        c.SetCompteurPiecesMarquees(int16_t(c.CompteurPiecesMarquees() - 1));
    return true;
}

// The customer's figures from a document, posted into its record `c`.
bool PosteClient(tx::rec::Client c, const unsigned char* record, bool add, bool payes,
                 OutilsPostage& outils) {
    const Piece p(const_cast<unsigned char*>(record));
    const MontantsPiece m = LitMontants(record, outils);
    bool ok = true;
    if (p.TypePiece() == kFacture || p.TypePiece() == kTicket)
        ok = PosteVente(c, record, m, add, outils);
    MajStatut(c, record, outils);
    if (payes && p.EcheancesFigees() == 0 && !Recalcul())
        c.SetTotalRegle(c.TotalRegle() + (add ? m.acomptes : -m.acomptes));
    return ok;
}

// The supplier's figures from a document, posted into its record `f`.
bool PosteFournisseur(tx::rec::Fourn f, const unsigned char* record, bool add, bool acomptes,
                      OutilsPostage& outils) {
    const Piece p(const_cast<unsigned char*>(record));
    const MontantsPiece m = LitMontants(record, outils);
    bool ok = true;
    if (p.TypePiece() == kFactureFournisseur) {
        tx::stats::CStatFrn& stats = outils.StatsFournisseurs();
        if (stats.OpenStat(f, p.DatePiece().year, true) &&
            !stats.MajAchats(p.DatePiece().month, m.netHT, add))
            ok = false;
        const RefPiece ref = RefDe(p);
        if (add) {
            const RefPiece derniere{f.DateDerniereFacture(),
                                    std::string(f.PrefixeDerniereFacture()),
                                    uint32_t(f.NumDerniereFacture())};
            if (EstPlusRecente(derniere, ref, true, true)) {
                f.SetDateDerniereFacture(ref.date);
                f.SetPrefixeDerniereFacture(ref.prefixe);
                f.SetNumDerniereFacture(int32_t(ref.numero));
            }
        }
        if (!Recalcul())
            f.SetTotalFacture(f.TotalFacture() + (add ? 1 : -1) * (m.acomptes + m.net));
        if (!add) {
            const RefPiece restante =
                DernierePieceRestante(kFactureFournisseur, p.CodeTiers(), record);
            f.SetDateDerniereFacture(restante.date);
            f.SetPrefixeDerniereFacture(restante.prefixe);
            f.SetNumDerniereFacture(int32_t(restante.numero));
        }
    }
    if (add && f.Etat() == 1)
        f.SetEtat(0);
    if (!Recalcul() && acomptes)
        f.SetTotalRegle(f.TotalRegle() + (add ? m.acomptes : -m.acomptes));
    return ok;
}

// Posts through `poste` into the customer (`client`) or supplier whose code the document names:
// into the pass's copy while parties are held in memory (TiersEnMemoire), else into the record
// of `Table` read under its lock and written back. `historise` then sees the party's record; a
// document whose party does not exist changes nothing.
template <class Table, class Poste, class Historise>
bool PosteTiers(bool client, const Piece& p, Poste poste, Historise historise) {
    if (TiersEnMemoire* passe = TiersEnMemoire::EnCours()) {
        bool lu = true;
        unsigned char* tiers = passe->Tiers(client, p.CodeTiers(), lu);
        if (tiers == nullptr)
            return lu;
        return poste(tiers, passe->Outils()) && historise(tiers);
    }
    Table table;
    PourCumuls(table);
    const auto code = tx::parties::CodeKey(p.CodeTiers());
    const int32_t pos = table.GetEqual(0, code.data(), tx::parties::kCodeWidth);
    if (pos < 0)
        return true;
    // Read again once locked: the totals added to are those the last writer left.
    if (table.RePos(pos, true) != pos)
        return false;
    OutilsPostage outils;
    const bool ok = poste(table.GetBuffer(), outils) && table.Update() >= 0;
    table.Unlock();
    return ok && historise(table.GetBuffer());
}

} // namespace

bool MajClientDepuisPiece(const unsigned char* record, bool add, bool payes) {
    const Piece p(const_cast<unsigned char*>(record));
    if (p.TypePiece() == kTicket && p.TypePieceSuite() != 0)
        return true;
    return PosteTiers<CClient>(
        true, p,
        [&](unsigned char* client, OutilsPostage& outils) {
            return PosteClient(tx::rec::Client(client), record, add, payes, outils);
        },
        [&](unsigned char* client) {
            const AppContext& app = AppContext::Get();
            if (app.RecalculEnCours != 0 || app.RecalculEnCours2 != 0)
                return true;
            // A sale is recorded only for a customer who keeps its history; otherwise the
            // history answers -1 without a failed write.
            CHistAction historique;
            if (!add)
                return historique.DeleteHistoPiece(record) >= 0;
            return historique.MajHistoPiece(record) >= 0 || !IsVente(p.TypePiece()) ||
                   tx::rec::Client(client).HistoriserPieces() == 0;
        });
}

bool MajFournDepuisPiece(const unsigned char* record, bool add, bool acomptes) {
    const Piece p(const_cast<unsigned char*>(record));
    return PosteTiers<CFourn>(
        false, p,
        [&](unsigned char* fournisseur, OutilsPostage& outils) {
            return PosteFournisseur(tx::rec::Fourn(fournisseur), record, add, acomptes, outils);
        },
        [](unsigned char*) { return true; });
}

} // namespace tx::documents
