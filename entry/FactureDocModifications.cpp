// Changes of the header and the footers applied to the working copy and to what depends on
// them (the lines' prices, the totals, the due dates, the payments, the other tabs), the change
// of currency, and the status checks of a chosen customer, supplier or representative.
#include "entry/FactureDoc.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/Representant.h"
#include "documents/ConditionReglement.h"
#include "documents/GenerationEcheances.h"
#include "entry/EntryHost.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CContacts.h"
#include "tables/parties/CFourn.h"
#include "tables/parties/PartyKeys.h"
#include "tables/reference/CDevises.h"
#include "tables/reference/CFraisPort.h"
#include "windows/controls/GEditCombo.h"

#include <cstring>

namespace {
namespace ids = tx::res::ids;
using namespace tx::documents;
using tx::core::ResourceText;
using tx::rec::Piece;

// Header controls.
enum : UINT {
    kModeTTC = 25064,
    kDatePiece = 25066,
    kNumero = 25450,
    kDevise = 25506,
    kCodeTiersEdit = 25514,
    kGrille = 26725,
    kRegime = 27156,
    kTarif = 27157,
    kContact1 = 27158,
    kContact2 = 27159,
    kAutoLiquidationVente = 28359,
    kAutoLiquidation = 28361,
};
// Footer controls.
enum : UINT {
    kTauxRemise = 25106,
    kMontantRemise = 25104,
    kTauxRemiseSupp = 25785,
    kMontantRemiseSupp = 25788,
    kTauxEscompte = 27153,
    kPort = 25090,
    kDivers = 27151,
    kAcomptes = 27152,
    kArrondi = 26493,
    kMontantReglement = 27154,
    kTermeJours = 26891,
    kTermeCondition = 25446,
    kTermeJourDuMois = 26893,
    kCodePort = 25089,
    kModeReglement = 25108,
};
constexpr size_t kContactLength = 460, kContactRecordStart = 12;
constexpr size_t kFraisPortLength = 261;
constexpr int16_t kStatutInactif = 53;

// A null window gives an empty text, which ChoisitTiers takes as no party at all, so the header
// control may be reported without its lookup.
Chaine WindowText(CWnd* wnd) {
    Chaine text;
    if (wnd != nullptr)
        wnd->GetWindowText(text);
    return text;
}

// True only for the Yes button; closing the box in another way counts as a refusal, and the status
// checks below hand this answer straight to their caller.
bool AskAbout(UINT id, const Chaine& argument) {
    const Chaine text = Chaine().FormatRes(id, argument.c_str());
    return TaskMessageBox(nullptr, text, kTaskYes | kTaskNo, nullptr, TaskIcon::Information, 0) ==
           kResultYes;
}

// The codes of the snapshot and of the working copy compared on the field's width.
bool Differ(const unsigned char* snapshot, std::string_view now, size_t width) {
    // The new code is padded with zero bytes up to the field's width before the bytes are
    // compared, so a short code equals the stored one only if the rest of the stored field is zero
    // too. The width must not exceed the 64 bytes of this buffer.
    char current[64] = {};
    std::memcpy(current, now.data(), std::min(now.size(), width));
    return std::memcmp(snapshot, current, width) != 0;
}

} // namespace

// Touches the totals only: no line is recalculated and no view is told, so callers send the hint
// themselves once they have finished.
void CFactureDoc::Recalcule() {
    TotauxPiece& totaux = m_copie->Totaux();
    totaux.CalcNetAPayer();
    // What the down payments leave follows the lines typed since the payments were read; the
    // net to pay is worked out again for the shipping's VAT that counts in any case.
    m_copie->CalcHorsAcomptes();
    totaux.CalcNetAPayer();
}

// The grids are validated before MajLignes reads them. The result is MajLignes's own answer, which
// the callers use to decide whether RecalcLignes must follow; the views get the hint whatever the
// answer.
bool CFactureDoc::RepriceLignes(int flags) {
    ValideGrilles();
    const bool changed = m_copie->MajLignes(flags);
    UpdateAllViews(nullptr, tx::entry::kHintGrilles);
    return changed;
}

// With codes set, the lines go through CalcLignesDefaut, as the two auto-liquidation controls ask;
// otherwise their amounts alone go through CalcLignes. Two hints follow, one for the grids and one
// for the calculated lines. The document's net to pay is not worked out here; that is Recalcule's
// part.
void CFactureDoc::RecalcLignes(bool codes) {
    if (codes)
        m_copie->CalcLignesDefaut();
    else
        m_copie->CalcLignes(nullptr, nullptr, false, false, 0, false);
    UpdateAllViews(nullptr, tx::entry::kHintGrilles);
    UpdateAllViews(nullptr, tx::entry::kHintLignesCalc);
}

// Takes a raw customer record and answers whether the document may use it. The cast only satisfies
// the record wrapper, and nothing is written to the record. The company's mode 0 turns the
// question off, and a customer whose status is not the inactive one passes without a message.
bool CFactureDoc::CheckClientInactif(const unsigned char* customer) {
    CSociete societe;
    societe.ReadSociete();
    const int mode = societe.Rec().ModeStatutsClient();
    const tx::rec::Client client(const_cast<unsigned char*>(customer));
    if (mode == 0 || client.Statut() != kStatutInactif)
        return true;
    const Chaine code = TexteChamp(client.sCliCode());
    // A quote has its own question whatever the mode. The kinds from kCommandeClient to kTicket
    // choose between two texts, mode 1 taking the first and other non-zero modes the second. The
    // range test depends on the numeric order of the kinds, so a kind inserted between those two
    // is questioned as well. Kinds outside are accepted silently.
    const int kind = m_copie->Rec().TypePiece();
    if (kind == kDevis)
        return AskAbout(ids::kClientInactifDevis, code);
    if (kind >= kCommandeClient && kind <= kTicket)
        return AskAbout(mode == 1 ? ids::kClientInactifClient : ids::kClientInactifAutre, code);
    return true;
}

// The user is questioned only for a supplier order or a supplier invoice, and only when the
// supplier's state is 1; in other cases the supplier is accepted without a message.
bool CFactureDoc::CheckFournInactif(const unsigned char* supplier) {
    const tx::rec::Fourn fourn(const_cast<unsigned char*>(supplier));
    const int kind = m_copie->Rec().TypePiece();
    if (fourn.Etat() != 1 || (kind != kCommandeFournisseur && kind != kFactureFournisseur))
        return true;
    return AskAbout(ids::kFournInactif, TexteChamp(fourn.sFrnCode()));
}

// Asks only for kinds between kDevis and kTicket, again by numeric order. InitNouvellePiece clears
// the representative's code when the answer is no.
bool CFactureDoc::CheckRepresentantInactif(const unsigned char* representative) {
    const tx::rec::Representant rep(const_cast<unsigned char*>(representative));
    const int kind = m_copie->Rec().TypePiece();
    if (rep.Statut() != 1 || kind < kDevis || kind > kTicket)
        return true;
    return AskAbout(ids::kCommercialInactif, TexteChamp(rep.CodeRepresentant()));
}

// Looks up two first contacts of the customer, through indexes 8 and 9, and hands both positions
// to the views that are header tabs; the cast skips the other views. The working copy's contact
// blocks are not written here.
void CFactureDoc::SetContactsClient(const unsigned char* customer) {
    const tx::rec::Client client(const_cast<unsigned char*>(customer));
    CContacts contacts;
    const int32_t premier = contacts.GetFirstClientIndex8(client.sCliCode());
    const int32_t second = contacts.GetFirstClientIndex9(client.sCliCode());
    for (CView* view : GetViews())
        if (auto* entete = dynamic_cast<tx::entry::IEnteteTab*>(view))
            entete->SetContacts(premier, second);
}

// Same path as SetContactsClient, with the supplier's code and the supplier variants of the two
// indexes.
void CFactureDoc::SetContactsFourn(const unsigned char* supplier) {
    const tx::rec::Fourn fourn(const_cast<unsigned char*>(supplier));
    CContacts contacts;
    const int32_t premier = contacts.GetFirstFournIndex8(fourn.sFrnCode());
    const int32_t second = contacts.GetFirstFournIndex9(fourn.sFrnCode());
    for (CView* view : GetViews())
        if (auto* entete = dynamic_cast<tx::entry::IEnteteTab*>(view))
            entete->SetContacts(premier, second);
}

// Shows a currency in the tabs without setting the code in the working copy here. ChoisitTiers
// calls it after placing a party, so that the tabs follow the code the document now holds.
void CFactureDoc::SelectDevise(const Chaine& code) {
    for (CView* view : GetViews())
        if (auto* tab = dynamic_cast<tx::entry::IPieceTab*>(view))
            tab->SelectDevise(code.c_str());
}

// Works on the difference between the snapshot's currency and the working copy's, and does nothing
// when they agree. It does not refresh the snapshot: both callers copy the currency field into it
// afterwards, and without that the next call would convert again from the former currency.
void CFactureDoc::OnChangeDevise() {
    Piece p = m_copie->Rec();
    const unsigned char* avant = SnapshotField(Piece::kCodeDeviseOffset);
    if (!Differ(avant, p.CodeDevise(), Piece::kCodeDeviseWidth))
        return;
    // The field may fill its whole width with no terminating zero, hence the bounded length.
    const Chaine ancienne(
        reinterpret_cast<const char*>(avant),
        int(strnlen(reinterpret_cast<const char*>(avant), Piece::kCodeDeviseWidth)));
    const Chaine nouvelle = TexteChamp(p.CodeDevise());
    // This search also places m_devises on the new currency, and the rate and label read below
    // come from that record.
    const bool trouvee = m_devises->GetEqual(0, nouvelle.c_str(), CDevises::kCodeLength) >= 0;
    if (m_copie->IsEnDevise() && trouvee) {
        // A currency whose stored rate is 0 only brings a message; the document keeps the rate it
        // had.
        if (m_devises->Rec().Taux() != 0)
            p.SetTauxDevise(m_devises->GetTauxDate(p.DatePiece()));
        else
            TaskMessageBox(nullptr,
                           Chaine().FormatRes(ids::kDernierCoursManquant,
                                              TexteChamp(m_devises->Rec().Libelle()).c_str()),
                           kTaskOk, nullptr, TaskIcon::Information, 0);
    }
    ValideGrilles();
    // The totals are converted only if MajLignes answered true, and with the rate from the new
    // currency to the former one at the document date. A rate of 0 means no conversion was found,
    // and the amounts stay as they are.
    if (m_copie->MajLignes(CPiece::kMajReprise | CPiece::kMajDevise)) {
        const double taux = m_devises->GetTauxConversion(nouvelle, ancienne, p.DatePiece(), true);
        if (taux != 0)
            m_copie->Totaux().ConvertDevise(false, true, taux);
    }
    m_copie->CalcLignes(nullptr, nullptr, false, false, 0, false);
    m_copie->RecalcFraisPort();
    UpdateAllViews(nullptr, tx::entry::kHintGrilles);
    // The order matters from here on: the due dates are completed from a zero total, then the
    // payments are converted to the new currency, then the due dates that come from payments are
    // made again, and the net to pay is worked out last from the results.
    p.SetTotalEcheances(0);
    CompleteEcheances(false);
    CalcReglements(true);
    GenereEcheancesReglements(*m_copie, false, false);
    m_copie->CalcReglements(nullptr, false);
    Recalcule();
    // A document that is not in a foreign currency is brought back to rate 1 and to the folder's
    // own currency code. m_devises is placed again so that its current record matches the code
    // just written.
    if (!m_copie->IsEnDevise()) {
        p.SetTauxDevise(1);
        p.SetCodeDevise(AppTables::Get().DeviseDossier().c_str());
        m_devises->GetEqual(0, TexteChamp(p.CodeDevise()).c_str(), CDevises::kCodeLength);
    }
    SetTitle(nullptr);
    PostToReglements(tx::entry::kMsgDevise);
    PostToEcheances(tx::entry::kMsgDevise);
    UpdateAllViews(nullptr, tx::entry::kHintDevise);
}

// Entry point for a changed header control. Cases that leave with break share the end of the
// method: net to pay, lines if reprice is set, then the amounts hint. Cases that return have done
// their own updates or need none. The document is marked modified before the control is examined,
// even for one that is not handled. The lookup is used only by the party and contact cases.
void CFactureDoc::OnModifEntete(UINT control, CWnd* lookup) {
    SetModifiedFlag(TRUE);
    Piece p = m_copie->Rec();
    bool reprice = false;
    switch (control) {
    case kModeTTC: {
        // The discount on the tax-inclusive amount is dropped when the mode changes. The result of
        // RepriceLignes is not consulted, because reprice is set in any case: the line amounts
        // must follow the new mode.
        p.SetRemiseSurTTC(0);
        RepriceLignes(0);
        PostToLignes(tx::entry::kMsgDevise);
        reprice = true;
        break;
    }
    case kDatePiece: {
        // An invalid date, as while it is being typed, changes no term, rate or due date.
        if (!p.DatePiece().IsValid())
            return;
        const ConditionReglement condition =
            ConditionReglement::FromBloc(m_copie->GetBuffer() + Piece::kCondJoursOffset);
        p.SetEchDate(0, DateDuTerme(p.DatePiece(), condition.termes[0]));
        // The delivery date is the document date plus the delivery delay: 10 March with a delay of
        // 5 gives 15 March.
        EDate livraison = p.DatePiece();
        livraison.Add(p.DelaiLivraison(), 0, 0);
        p.SetDateSeconde(livraison);
        // m_dateLivraison follows the new date only while the document has no line, a negative
        // position meaning none was found. Once lines exist it keeps its former value.
        m_copie->SetKeyRangeLignes(true);
        if (m_copie->Lignes()->GetFirst() < 0)
            m_dateLivraison = livraison;
        p.SetTotalEcheances(0);
        if (m_copie->IsEnDevise())
            p.SetTauxDevise(m_devises->GetTauxDate(p.DatePiece()));
        // The due dates run from the document date: a new date makes them again from the
        // terms (at the new rate), unless they were fixed by hand; completing them would keep
        // the former dates and bring them back into the terms' date.
        if (p.EcheancesFigees() == 0) {
            RegenereEcheances(false);
            // The tabs show the new date and its due dates (completing them tells them itself).
            UpdateAllViews(nullptr, tx::entry::kHintEcheances);
        } else {
            CompleteEcheances(false);
        }
        return;
    }
    case kNumero:
        m_entered = m_reserved;
        return;
    case kDevise: {
        OnChangeDevise();
        // The copy is taken from the buffer after OnChangeDevise, which may have replaced the code
        // by the folder's currency. The snapshot starts at kSnapshotOffset of the record, hence
        // the subtraction.
        std::memcpy(m_snapshot.data() + (Piece::kCodeDeviseOffset - kSnapshotOffset),
                    m_copie->GetBuffer() + Piece::kCodeDeviseOffset, Piece::kCodeDeviseWidth);
        if (m_devises->GetEqual(0, TexteChamp(p.CodeDevise()).c_str(), CDevises::kCodeLength) >= 0)
            p.SetTauxDevise(m_devises->GetTauxDate(p.DatePiece()));
        SetTitle(nullptr);
        return;
    }
    case kCodeTiersEdit:
        // ChoisitTiers keeps m_prompt set while its checks can show messages. A change of the edit
        // reported during that time is dropped here, otherwise a second choice would start inside
        // the first.
        if (m_prompt)
            return;
        reprice = ChoisitTiers(WindowText(lookup));
        break;
    case kGrille: {
        reprice = RepriceLignes(CPiece::kMajReprise | CPiece::kMajGrilles);
        // The snapshot takes the new grid, so that ChoisitTiers later compares a party's grid with
        // this one and does not reprice for a change already applied.
        std::memcpy(m_snapshot.data() + (Piece::kCodeGrilleOffset - kSnapshotOffset),
                    m_copie->GetBuffer() + Piece::kCodeGrilleOffset, Piece::kCodeGrilleWidth);
        break;
    }
    case kRegime: {
        // On a sale under regime 1, a customer found without an intra-community VAT number brings
        // a message only; the regime is kept and the lines are still recalculated.
        if (p.RegimeTVA() == 1 && IsVente()) {
            CClient clients;
            const auto code = tx::parties::CodeKey(p.CodeTiers());
            if (clients.GetEqual(0, code.data(), int(code.size())) >= 0 &&
                clients.Rec().NumTVAIntra().empty())
                TaskMessageBox(nullptr, ResourceText(ids::kTVAIntraManquante), kTaskOk, nullptr,
                               TaskIcon::Information, 0);
        }
        SetModifiable(true, kRegime);
        RecalcLignes();
        // ChoisitTiers compares the regime with the snapshot, so it must hold the new one before a
        // party is chosen again.
        TakeSnapshot();
        return;
    }
    case kTarif:
        reprice = RepriceLignes(CPiece::kMajReprise);
        // Remembered for ChoisitTiers, which reprices only when the party brings a price category
        // different from this one.
        m_tarifPrecedent = p.CategoriePrix();
        break;
    case kContact1:
    case kContact2: {
        // Without a combo box and its table there is no record to copy from, and the contact
        // already in the document stays.
        auto* combo = dynamic_cast<GEditCombo*>(lookup);
        if (combo == nullptr || combo->GetTable() == nullptr)
            return;
        // The contact is a block of 462 bytes, 460 plus 2, read from byte 12 of the contact's
        // record and copied as it stands. The two layouts must therefore stay identical over that
        // length.
        unsigned char* bloc = control == kContact1 ? p.Contact1() : p.Contact2();
        // A lookup emptied takes the contact away; the table still holds the last one read.
        if (WindowText(combo).IsEmpty())
            std::memset(bloc, 0, kContactLength + 2);
        else
            std::memcpy(bloc, combo->GetTable()->GetBuffer() + kContactRecordStart,
                        kContactLength + 2);
        return;
    }
    case kAutoLiquidationVente:
    case kAutoLiquidation:
        RecalcLignes(true);
        return;
    default:
        return;
    }
    Recalcule();
    // Only changes that touched prices pay for another calculation of the lines; the net to pay
    // above is worked out for each case that reaches this point.
    if (reprice)
        RecalcLignes();
    UpdateAllViews(nullptr, tx::entry::kHintMontants);
}

// Looks up the typed code, places the party in the working copy and applies what comes with it.
// The returned value says whether the lines need recalculating, not whether the party was
// accepted; that goes to m_partyRefused and to SetModifiable.
bool CFactureDoc::ChoisitTiers(const Chaine& text) {
    Piece p = m_copie->Rec();
    bool refuse = true, reprice = false;
    const auto code =
        tx::parties::CodeKey(std::string_view(text.c_str(), size_t(text.GetLength())));
    m_prompt = true;
    if (IsVente()) {
        CClient clients;
        const bool trouve =
            !text.IsEmpty() && clients.GetEqual(0, code.data(), int(code.size())) >= 0;
        // The tests stop at the first refusal: the two checks run only for a customer that was
        // found, and the outstanding balance is looked at only if the first check passed. Either
        // answering true refuses the customer, who is then not placed in the document.
        refuse = !trouve || clients.CheckAvantPiece(nullptr) || clients.CheckEncours(true);
        if (!refuse) {
            // Cleared to say that the views and the snapshot have not yet followed the new party;
            // the block after both branches does that and sets it again.
            m_partyApplied = false;
            m_copie->SetClient(clients.GetBuffer());
            SetContactsClient(clients.GetBuffer());
            // The document may hold another currency once the customer is placed. The tabs are
            // shown it first, then OnChangeDevise compares it with the snapshot and converts only
            // if it differs.
            SelectDevise(TexteChamp(p.CodeDevise()));
            OnChangeDevise();
            std::memcpy(m_snapshot.data() + (Piece::kCodeDeviseOffset - kSnapshotOffset),
                        m_copie->GetBuffer() + Piece::kCodeDeviseOffset, Piece::kCodeDeviseWidth);
            // Lines already typed are repriced only if the price category or the grid differs from
            // the last one applied; both references are then moved on, so choosing the same
            // customer again costs nothing.
            if (p.CategoriePrix() != m_tarifPrecedent ||
                Differ(SnapshotField(Piece::kCodeGrilleOffset), p.CodeGrille(),
                       Piece::kCodeGrilleWidth)) {
                reprice = RepriceLignes(CPiece::kMajReprise | CPiece::kMajGrilles);
                m_tarifPrecedent = p.CategoriePrix();
                std::memcpy(m_snapshot.data() + (Piece::kCodeGrilleOffset - kSnapshotOffset),
                            m_copie->GetBuffer() + Piece::kCodeGrilleOffset,
                            Piece::kCodeGrilleWidth);
            }
        }
    } else {
        // This branch never sets reprice, so the caller does not recalculate the lines for a
        // supplier; the only repricing here is the one OnChangeDevise does for another currency.
        CFourn fourns;
        const bool trouve =
            !text.IsEmpty() && fourns.GetEqual(0, code.data(), int(code.size())) >= 0;
        refuse = !trouve || fourns.CheckAvantPiece(nullptr);
        if (trouve) {
            m_partyApplied = false;
            m_copie->SetFourn(fourns.GetBuffer());
            SetContactsFourn(fourns.GetBuffer());
            SelectDevise(TexteChamp(p.CodeDevise()));
            OnChangeDevise();
            std::memcpy(m_snapshot.data() + (Piece::kCodeDeviseOffset - kSnapshotOffset),
                        m_copie->GetBuffer() + Piece::kCodeDeviseOffset, Piece::kCodeDeviseWidth);
        }
    }
    m_prompt = false;
    if (!m_partyApplied) {
        UpdateAllViews(nullptr, tx::entry::kHintNumero);
        // With no line yet, the party's representative becomes the reference in the snapshot. With
        // lines present the snapshot keeps the former code, and the difference remains visible.
        m_copie->SetKeyRangeLignes(true);
        if (m_copie->Lignes()->GetFirst() < 0)
            std::memcpy(m_snapshot.data() + (Piece::kCodeRepresentantOffset - kSnapshotOffset),
                        m_copie->GetBuffer() + Piece::kCodeRepresentantOffset,
                        Piece::kCodeRepresentantWidth);
        // The regime is a single byte, compared directly with the snapshot. When the party brought
        // another one, the lines are calculated under it and the whole snapshot is taken again.
        if (p.RegimeTVA() != *SnapshotField(Piece::kRegimeTVAOffset)) {
            m_copie->CalcLignes(nullptr, nullptr, false, false, 0, false);
            TakeSnapshot();
        }
        m_partyApplied = true;
    }
    m_partyRefused = refuse;
    // The document can be edited only with a party typed and accepted; emptying the field closes
    // it again.
    SetModifiable(!text.IsEmpty() && !refuse, kCodeTiersEdit);
    return reprice;
}

// Entry point for a changed footer control. Discounts work in pairs: a typed rate gives the amount
// and a typed amount gives the rate. The shared end then goes in order through the taxes, the net
// to pay and the views, since each step uses the result of the one before.
void CFactureDoc::OnModifPied(UINT control) {
    SetModifiedFlag(TRUE);
    Piece p = m_copie->Rec();
    TotauxPiece& totaux = m_copie->Totaux();
    switch (control) {
    case kTauxRemise:
        totaux.CalcRemise(true, false);
        break;
    case kMontantRemise:
        totaux.CalcTauxRemise();
        break;
    case kTauxRemiseSupp:
        totaux.CalcRemiseSupp();
        break;
    case kMontantRemiseSupp:
        totaux.CalcTauxRemiseSupp();
        break;
    case kTauxEscompte:
        totaux.CalcEscompte();
        break;
    // These amounts have no paired rate to derive, so they go straight to the shared
    // recalculation.
    case kPort:
    case kDivers:
    case kAcomptes:
    case kArrondi:
        break;
    case kMontantReglement:
        // A payment needs a method. Without one the typed amount is put back to 0 and the views
        // are told, and the return skips the taxes and the net to pay.
        if (p.CodeModeReglPremier().empty()) {
            TaskMessageBox(nullptr, ResourceText(ids::kSaisirModeReglement), kTaskOk, nullptr,
                           TaskIcon::Warning, 0);
            p.SetTotalPaiements(0);
            UpdateAllViews(nullptr, LPARAM(control + 2));
            return;
        }
        break;
    case kTermeJours:
    case kTermeCondition:
    case kTermeJourDuMois: {
        Terme terme;
        terme.jours = uint16_t(p.EchJours(0));
        terme.finDeMois = p.EchFinDeMois(0);
        terme.jourDuMois = p.EchJourDuMois(0);
        terme.reglage = p.EchReglage(0);
        // The first due date is worked out only for an end-of-month value below 32 and fewer than
        // 365 days. With 30 days it follows the document date; with 365 it keeps its former value,
        // though the term itself is still stored below.
        if (terme.finDeMois < 32 && terme.jours < 365)
            p.SetEchDate(0, DateDuTerme(p.DatePiece(), terme));
        // The whole block of terms is read, its first term replaced and the block written back, so
        // the other terms survive. The due dates already made are not spread again here.
        ConditionReglement condition =
            ConditionReglement::FromBloc(m_copie->GetBuffer() + Piece::kCondJoursOffset);
        condition.termes[0].jours = terme.jours;
        condition.termes[0].finDeMois = terme.finDeMois;
        condition.termes[0].jourDuMois = terme.jourDuMois;
        condition.termes[0].reglage = terme.reglage;
        condition.ToBloc(m_copie->GetBuffer() + Piece::kCondJoursOffset);
        return;
    }
    default:
        return;
    }
    totaux.CalcTaxes();
    Recalcule();
    // The first argument is the sending view, which UpdateAllViews leaves out, so the header tab
    // is not refreshed. The hint is derived from the control: 25106 gives 25108.
    UpdateAllViews(FindTab(tx::entry::kTabEntete), LPARAM(control + 2));
}

void CFactureDoc::OnChoixListe(UINT control, const unsigned char* record) {
    SetModifiedFlag(TRUE);
    // The chosen record must hold at least kFraisPortLength bytes, since it is copied whole into
    // the shipping table's buffer, from which the shipping is then calculated. Taxes come after
    // the shipping and the net to pay after the taxes.
    if (control == kCodePort && record != nullptr) {
        CFraisPort& port = m_copie->FraisPort();
        std::memcpy(port.GetBuffer(), record, kFraisPortLength);
        m_copie->Totaux().SetRechargePort(true);
        m_copie->CalcFraisPort();
        m_copie->Totaux().CalcTaxes();
        Recalcule();
        UpdateAllViews(nullptr, tx::entry::kHintMontants);
    } else if (control == kModeReglement) {
        // A new payment method alone changes no amount typed; the due dates are completed and the
        // views told.
        CompleteEcheances(false);
        UpdateAllViews(nullptr, tx::entry::kHintMontants);
    }
}

// Brings the document's VAT rates up to date, either by a full repricing or by completing the
// rates alone. False means that a rate could not be placed and that the header record was put back
// byte for byte.
bool CFactureDoc::MajTVA(bool tarifComplet) {
    ValideGrilles();
    CPieceTemp& copie = *m_copie;
    // This image serves twice: to restore the record after a failure, and to find out below
    // whether anything in it changed.
    const std::vector<unsigned char> avant(copie.GetBuffer(),
                                           copie.GetBuffer() + copie.GetSizeBuffer());
    // A rate the document cannot take leaves it as it was, the rates already placed included.
    if (!tarifComplet && !copie.CompleteTauxTVA()) {
        std::memcpy(copie.GetBuffer(), avant.data(), avant.size());
        return false;
    }
    copie.RecalcFraisPort();
    if (tarifComplet) {
        // Goes through the price category's path, which marks the document modified, reprices,
        // recalculates and tells the views. It does not use the lookup, so null is accepted.
        OnModifEntete(kTarif, nullptr);
        return true;
    }
    // Taken after RecalcFraisPort, so a change in the shipping counts as well as one in the rates.
    const bool taux = std::memcmp(copie.GetBuffer(), avant.data(), avant.size()) != 0;
    // MajTVALignes stands first so that it runs in either case; with the operands exchanged, a
    // changed rate would skip the update of the lines. If neither changed, the document is not
    // marked modified.
    if (copie.MajTVALignes() || taux) {
        SetModifiedFlag(TRUE);
        RecalcLignes();
        Recalcule();
        UpdateAllViews(nullptr, tx::entry::kHintMontants);
    }
    return true;
}
