// The demonstration's documents, payments and remittance.
#include "shell/app/DemoActivity.h"

#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/ModeRegl.h"
#include "documents/CPiece.h"
#include "documents/EcritureReglements.h"
#include "entry/CopieTravail.h"
#include "tables/base/TextesCles.h"
#include "tables/company/CNumTemp.h"
#include "tables/company/CSociete.h"
#include "tables/items/CArticle.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/AffectationPaiement.h"
#include "tables/payments/PaiementRemise.h"
#include "tables/payments/PaiementSaisie.h"

#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tx::shell {

namespace {

using tx::documents::kBonLivraison;
using tx::documents::kCommandeClient;
using tx::documents::kCommandeFournisseur;
using tx::documents::kDevis;
using tx::documents::kFacture;
using tx::documents::kFactureFournisseur;
using tx::documents::kReception;
using tx::rec::Piece;

struct Item {
    const char* code;
    double quantity;
};
// The lines of a document: its first items, up to the first without a code.
using Lines = Item[3];

// A stage a document has not reached.
constexpr int kNever = -1;

// The customers' documents of one sale, each so many days before the day the demonstration is
// made (0: that day). The lines go on the first document; each next stage is carried over from
// the one before.
struct Sale {
    const char* customer;
    int quote, order, delivery, invoice;
    Lines lines;
};
// In date order within each kind, as a firm numbers them. Some stop on the way: a quote still
// to follow up, an order still to deliver, a delivery still to invoice.
constexpr Sale kSales[] = {
    {"C0001", 110, 105, 100, 98, {{"QUINC002", 30}, {"QUINC005", 18}}},
    {"C0002", 95, 90, 88, 85, {{"OUTIL009", 9}, {"OUTIL012", 6}}},
    {"C0003", 70, 65, 60, 58, {{"PEINT017", 15}, {"QUINC002", 24}}},
    {"C0004", 50, 45, 40, 38, {{"PEINT020", 18}, {"PEINT017", 12}}},
    {"C0005", 30, 25, 20, 18, {{"JARD026", 24}, {"OUTIL009", 6}}},
    {"C0006", 12, 10, 8, kNever, {{"JARD026", 18}}},
    {"C0001", 6, kNever, kNever, kNever, {{"QUINC005", 30}}},
    {"C0003", 4, 3, kNever, kNever, {{"PEINT020", 9}}},
    {"C0005", kNever, kNever, 2, 1, {{"QUINC005", 15}}},
    {"C0002", kNever, kNever, 1, 0, {{"OUTIL012", 3}}},
};

// The supplier orders of the stock sold: received, then invoiced; the last still waiting.
struct Purchase {
    const char* supplier;
    int order, reception, invoice;
    Lines lines;
};
constexpr Purchase kPurchases[] = {
    {"F0001", 120, 115, 113, {{"QUINC002", 120}, {"QUINC005", 90}}},
    {"F0003", 118, 114, 112, {{"PEINT017", 60}, {"PEINT020", 45}}},
    {"F0002", 116, 113, 111, {{"OUTIL009", 36}, {"OUTIL012", 30}, {"JARD026", 75}}},
    {"F0001", 5, kNever, kNever, {{"QUINC003", 150}}},
};

// The payments received, each for the invoice of one sale (its index in kSales), so many days
// before; the cheques go to the bank together.
struct Receipt {
    size_t sale;
    int days;
    const char* method;
};
constexpr Receipt kReceipts[] = {{0, 80, "CHQ"}, {1, 60, "VRT"}, {2, 40, "CHQ"}};
constexpr int kRemittanceDays = 38;
constexpr const char* kBank = "CDR";
// The counter that numbers the customers' bank remittances.
constexpr int kRemittanceCounter = 255;

// Whether `method` is one of the dossier's payment methods: a dossier made without the model
// data has none, and its demonstration goes without payments.
bool KnownMethod(const char* method) {
    CModeRegl methods;
    const std::string code = KeyText(method, tx::rec::ModeRegl::kCodeModeReglWidth);
    return methods.GetEqual(0, code.data(), int(code.size())) >= 0;
}

EDate DaysBefore(const EDate& today, int days) {
    EDate date = today;
    date.AddDays(-days);
    return date;
}

// A new document of `kind` for `party`, dated `date`, holding `lines`: entered in a working
// copy as the document window enters it (the party's header and conditions, each item priced
// on its line) and saved from it, numbered. `saved` is left on it; false when refused.
bool Enter(CPiece& saved, int kind, const char* party, const EDate& date, const Lines& lines) {
    CSociete societe;
    sNumeroPiece temporary;
    if (societe.ReadSociete() < 0 || !CNumTemp().GetNextNumero(societe, kind, temporary))
        return false;
    CPieceTemp copy;
    copy.InitBuffer();
    Piece p = copy.Rec();
    p.SetTypePiece(int8_t(kind));
    copy.CopyTauxTVATPF();
    p.SetPrefixe(std::string_view(temporary.prefixe, strnlen(temporary.prefixe, 4)));
    p.SetNumero(CSociete::kNumeroMax - temporary.numero);
    p.SetDatePiece(date);
    p.SetDateSeconde(date);
    p.SetCodeDevise(societe.Rec().CodeDevise());
    p.SetUnitePoids(societe.Rec().UnitePoids());
    if (kind == kDevis) {
        EDate validity = date;
        validity.Add(societe.Rec().Option3372(), 0, 0);
        p.SetDateValidite(validity);
    }
    const bool sale = tx::documents::IsVente(kind);
    GDataTable parties(sale ? int(tx::rec::Client::kTable) : int(tx::rec::Fourn::kTable));
    const std::string code = KeyText(party, tx::rec::Client::ksCliCodeWidth);
    if (parties.GetEqual(0, code.data(), int(code.size())) < 0)
        return false;
    if (sale)
        copy.SetClient(parties.GetBuffer());
    else
        copy.SetFourn(parties.GetBuffer());
    copy.SetKeyRangeLignes(false);
    CLigne& entered = *copy.Lignes();
    CArticle items;
    int32_t number = 0;
    for (const Item& line : lines) {
        if (line.code == nullptr)
            break;
        if (items.GetEqualCode(line.code) < 0)
            return false;
        entered.InitBuffer();
        std::memcpy(entered.GetBuffer(), copy.GetBuffer(), sizeof(sPieceKey));
        tx::rec::Ligne l = entered.Rec();
        l.SetNumLigne(++number);
        l.SetOrdre(CLigne::kOrdreMax);
        l.SetTypeLigne(CLigne::kArticle);
        l.SetCodeArticle(line.code);
        l.SetCodeTiers(p.CodeTiers());
        l.SetCodeDepot(p.CodeDepot());
        l.SetQuantite(line.quantity);
        entered.SaisitArticle(items, copy.GetBuffer());
        if (entered.InsertLigne(0) < 0)
            return false;
    }
    saved.InitBuffer();
    std::memcpy(saved.GetBuffer(), copy.GetBuffer(), size_t(saved.GetSizeBuffer()));
    const bool written = saved.EcritDepuisCopie(false, copy, tx::documents::DecisionsAcompte());
    tx::entry::SupprimeCopie(copy.Key());
    return written && saved.GetEqualPiece(saved.Key()) >= 0;
}

// Carries the document `from` is on over into a new one of `kind` dated `date`, as a list's
// transfer does; `from` is left on the new one. The demonstration's stock came in first, so no
// line runs short.
bool CarryOver(CPiece& from, int kind, const EDate& date) {
    CPiece target;
    from.PrepareTransfert(target, kind);
    target.Rec().SetDatePiece(date);
    sTransfert how;
    how.kind = kind;
    how.datesCible = true;
    how.verifierStock = false;
    const int32_t made = from.TransferePiece(target, how);
    return made >= 0 && from.RePos(made) >= 0;
}

// One document entered then carried over stage after stage: each (kind, days) a stage reached
// (days not kNever), the first of them entered. `last` is left on the last document.
bool Follow(CPiece& last, const char* party, const EDate& today,
            std::initializer_list<std::pair<int, int>> stages, const Lines& lines) {
    bool started = false;
    for (const auto& [kind, days] : stages) {
        if (days == kNever)
            continue;
        const EDate date = DaysBefore(today, days);
        if (!(started ? CarryOver(last, kind, date) : Enter(last, kind, party, date, lines)))
            return false;
        started = true;
    }
    return true;
}

// A payment of the invoice `invoice` received `date` by `method`, entered as the customer's
// payments window enters it, then assigned to the invoice's due dates.
bool Receive(const sPieceKey& invoice, const EDate& date, const char* method) {
    CPiece document;
    if (document.GetEqualPiece(invoice) < 0)
        return false;
    CSociete societe;
    if (societe.ReadSociete() < 0)
        return false;
    sFenetreReglements window;
    window.cote = tx::parties::kClient;
    window.code = std::string(document.Rec().CodeTiers());
    window.devise = std::string(societe.Rec().CodeDevise());
    CPaiementSaisie payments;
    PrepareLigneInseree(payments, window, nullptr, nullptr);
    tx::rec::Paiement p = payments.Rec();
    p.SetDatePaiement(date);
    p.SetCodeModeRegl(method);
    p.SetMontant(document.Rec().NetAPayer());
    p.SetMontantDevise(document.Rec().NetAPayer());
    RecalculeLigne(payments, window, CelluleReglement::Montant);
    const int32_t payment = payments.Insert();
    if (payment < 0)
        return false;
    AffectationPaiement assignment(window, payment);
    // The window's period: a year either side of the payment.
    EDate from = date, to = date;
    from.Add(0, 0, -1);
    to.Add(0, 0, 1);
    assignment.SetPeriode(from, to);
    std::vector<int32_t> dues;
    CGEcheance dueDates;
    for (const int32_t pos : assignment.EcheancesOuvertes())
        if (dueDates.RePos(pos) >= 0 && dueDates.Rec().TypePiece() == invoice.type &&
            dueDates.Rec().Numero() == invoice.numero &&
            dueDates.Rec().Prefixe() == invoice.Prefixe())
            dues.push_back(pos);
    return !dues.empty() && assignment.Pointer(dues);
}

// The cheques received so far remitted to the firm's bank on `date`, as a validated remittance
// slip records them: ticked, numbered by the remittances' counter, given their remittance and
// marked remitted.
bool RemitCheques(const EDate& date, const EDate& from) {
    CSociete societe;
    if (societe.ReadSociete() < 0)
        return false;
    sBordereauRemise slip;
    slip.remise.devise = std::string(societe.Rec().CodeDevise());
    slip.remise.du = from;
    slip.remise.au = date;
    slip.remise.type = CModeRegl::kCheque;
    slip.remise.mode = "CHQ";
    slip.banque = kBank;
    slip.date = date;
    slip.validation = true;
    sTotauxRemise totals;
    sNumeroPiece number;
    if (!CocheTout(slip.remise, true, totals) ||
        !societe.GetNextNumPiece(nullptr, kRemittanceCounter, &number, true))
        return false;
    CPaiementRemise payments;
    payments.SetRemise(&slip.remise);
    payments.AppliqueSelection();
    std::vector<int32_t> ticked;
    for (int32_t pos = payments.GetFirst(); pos >= 0; pos = payments.GetNext())
        if (payments.Rec().Coche() != 0)
            ticked.push_back(pos);
    for (const int32_t pos : ticked) {
        if (payments.RePos(pos, true) < 0)
            return false;
        tx::rec::Paiement p = payments.Rec();
        DonneRemise(p, number, slip);
        MarqueRemis(p);
        if (payments.Update(pos) < 0)
            return false;
    }
    return !ticked.empty();
}

} // namespace

bool WriteDemoActivity(const EDate& today) {
    CPiece last;
    for (const Purchase& purchase : kPurchases)
        if (!Follow(last, purchase.supplier, today,
                    {{kCommandeFournisseur, purchase.order},
                     {kReception, purchase.reception},
                     {kFactureFournisseur, purchase.invoice}},
                    purchase.lines))
            return false;
    std::vector<sPieceKey> invoices;
    for (const Sale& sale : kSales) {
        if (!Follow(last, sale.customer, today,
                    {{kDevis, sale.quote},
                     {kCommandeClient, sale.order},
                     {kBonLivraison, sale.delivery},
                     {kFacture, sale.invoice}},
                    sale.lines))
            return false;
        invoices.push_back(last.Key());
    }
    bool cheques = false;
    for (const Receipt& receipt : kReceipts) {
        if (!KnownMethod(receipt.method))
            continue;
        if (!Receive(invoices[receipt.sale], DaysBefore(today, receipt.days), receipt.method))
            return false;
        cheques = cheques || std::string_view(receipt.method) == "CHQ";
    }
    return !cheques ||
           RemitCheques(DaysBefore(today, kRemittanceDays), DaysBefore(today, kSales[0].quote));
}

} // namespace tx::shell
