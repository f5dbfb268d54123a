#include "doclists/periodic/FacturationPeriodique.h"

#include "dictionary/rec/Client.h"
#include "documents/CPiece.h"
#include "tables/base/Transaction.h"
#include "tables/parties/PartyKeys.h"
#include "tables/reference/CFactPeriode.h"
#include "windows/controls/ProgressDialogs.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

using namespace tx::documents;

namespace tx::doclists {

namespace {

constexpr uint8_t kTiersClient = 0;

// The customer of `code`, when it exists and is not put to sleep.
bool LitClient(GDataTable& customers, std::string_view code) {
    const auto key = tx::parties::CodeKey(code);
    return customers.GetEqual(0, key.data(), int(key.size())) >= 0 &&
           !tx::rec::Client(customers.GetBuffer()).CompteBloque();
}

// The pending invoice of `periodic`'s next date, into `pending`'s buffer; false when `pending`
// holds it already.
bool NouvelleFacture(CFPeriode& pending, const tx::rec::FactPeriode& periodic,
                     const GDataTable& customers) {
    pending.InitBuffer();
    std::vector<unsigned char> record(pending.GetBuffer(),
                                      pending.GetBuffer() + pending.GetSizeBuffer());
    tx::rec::FPeriode p(record.data());
    p.SetCodeClient(periodic.CodeTiers());
    p.SetDateFacture(periodic.DateSuivante());
    p.SetTypePiece(periodic.TypePiece());
    p.SetPrefixe(std::string(periodic.PiecePrefixe()).c_str());
    p.SetNumero(periodic.PieceNumero());
    // Key 0: customer, date, then the model document.
    using tx::rec::FPeriode;
    unsigned char key[24];
    std::memcpy(key, record.data(), FPeriode::kCodeClientWidth);
    std::memcpy(key + FPeriode::kCodeClientWidth, record.data() + FPeriode::kDateFactureOffset,
                sizeof key - FPeriode::kCodeClientWidth);
    if (pending.GetEqual(0, key, int(sizeof key)) >= 0)
        return false;
    p.SetCodeFamille(tx::rec::Client(customers.GetBuffer()).CodeFamille());
    p.SetSelection(1);
    p.SetSource(periodic.bRecupPiece() ? 1 : 0);
    p.SetMajPrix(periodic.MajPrix() ? 1 : 0);
    p.SetPromotions(periodic.Promotions() ? 1 : 0);
    std::memcpy(pending.GetBuffer(), record.data(), record.size());
    return true;
}

// The customer periodic invoices, of the customers of `range` when it is bounded.
void RestreintClients(CFactPeriode& periodics, const CustomerRange& range) {
    periodics.SetCurKey(1);
    if (range.upper.empty()) {
        const uint8_t kind = kTiersClient;
        periodics.SetKeyRange(1, &kind, 1, nullptr, 0);
        return;
    }
    // The holder kind, then the code as the key holds it.
    const auto bound = [](std::string_view code) {
        std::string key(1, char(kTiersClient));
        const auto text = tx::parties::CodeKey(code);
        key.append(text.data(), text.size());
        return key;
    };
    const std::string lower = bound(range.lower), upper = bound(range.upper);
    periodics.SetKeyRange(1, lower.data(), int(lower.size()), upper.data(), int(upper.size()));
}

sPieceKey CleModele(const tx::rec::FPeriode& p) {
    sPieceKey key;
    key.type = int8_t(p.TypePiece());
    key.SetPrefixe(std::string(p.Prefixe()).c_str());
    key.numero = p.Numero();
    return key;
}

// The invoice of the pending invoice `p` built from `model` into `invoice` and written, or on
// trial computed and rolled back; its position, or -1.
int32_t CreeFacture(CPiece& model, CPiece& invoice, const tx::rec::FPeriode& p, const EDate& date,
                    bool trial) {
    model.PrepareTransfert(invoice, kFacture);
    tx::rec::Piece header = invoice.Rec();
    header.SetDatePiece(date);
    header.SetCodeTiers(p.CodeClient());
    sTransfert how;
    how.kind = kFacture;
    how.copie = true;
    how.operation = "PER";
    how.essai = trial;
    // Data from the customer card unless the model's are asked for.
    how.rechargerTiers = p.Source() == 0;
    how.depotTiers = p.Source() == 0;
    how.datesCible = true;
    how.delaiFournisseur = true;
    how.copierTextes = true;
    how.repriser = p.MajPrix() != 0;
    how.promotions = p.Promotions() != 0;
    return model.TransferePiece(invoice, how);
}

// Writes the periodic invoice `periodics` stands on back whole, through `writer` so that the
// walk of `periodics` is not disturbed.
void EcritFactPeriode(CFactPeriode& writer, const CFactPeriode& periodics, int32_t pos) {
    if (writer.RePos(pos) < 0)
        return;
    std::memcpy(writer.GetBuffer(), periodics.GetBuffer(), tx::rec::FactPeriode::kStoredLength);
    writer.GDataTable::Update(pos);
}

// Ctrl held at the start: the next dates are computed again from the last invoice's (or the
// start) date, mending dates a change of frequency left behind; written even in a simulation.
void RecalculeDatesSuivantes(CFactPeriode& periodics, CFactPeriode& writer,
                             const std::vector<int32_t>& positions) {
    for (const int32_t pos : positions)
        if (periodics.RePos(pos) >= 0) {
            periodics.CalcDateSuivante(false);
            EcritFactPeriode(writer, periodics, pos);
        }
}

} // namespace

int PreparerFactures(CFPeriode& pending, const EDate& limit, const CustomerRange& range,
                     bool simulate) {
    CFactPeriode periodics, writer;
    RestreintClients(periodics, range);
    GDataTable customers{int(tx::rec::Client::kTable)};
    std::vector<int32_t> positions;
    for (int32_t pos = periodics.GetFirst(); pos >= 0; pos = periodics.GetNext())
        positions.push_back(pos);
    CProgressClient progress;
    progress.Create(nullptr);
    if (GetKeyState(VK_CONTROL) < 0)
        RecalculeDatesSuivantes(periodics, writer, positions);
    int status = 0;
    for (const int32_t pos : positions) {
        if (periodics.RePos(pos) < 0)
            continue;
        const tx::rec::FactPeriode periodic = periodics.Rec();
        if (!LitClient(customers, periodic.CodeTiers()))
            continue;
        progress.SetTexts(
            std::string(periodic.CodeTiers()).c_str(),
            std::string(tx::rec::Client(customers.GetBuffer()).sCliRaisonSoc()).c_str());
        progress.ShowProgressBar(true, 100);
        while (periodic.DateSuivante().IsValid() && !(limit < EDate(periodic.DateSuivante()))) {
            if (!NouvelleFacture(pending, periodic, customers))
                break;
            if ((status = pending.Insert()) < 0)
                return -1;
            // Advanced as soon as its invoice is pending, then written back whole.
            periodics.Rec().SetDateFactPeriodique(periodic.DateSuivante());
            const bool more = periodics.CalcDateSuivante(false);
            if (!simulate)
                EcritFactPeriode(writer, periodics, pos);
            progress.StepIt();
            if (!more)
                break;
        }
    }
    return status;
}

bool FactureAGenererValide(const CFPeriode& pending) {
    GDataTable customers{int(tx::rec::Client::kTable)};
    const tx::rec::FPeriode p = pending.Rec();
    sPieceKey model;
    model.type = int8_t(p.TypePiece());
    model.SetPrefixe(std::string(p.Prefixe()).c_str());
    model.numero = p.Numero();
    return LitClient(customers, p.CodeClient()) && CPiece().GetEqualPiece(model) >= 0;
}

std::vector<int32_t> GenererFactures(CFPeriode& pending, const Redatage& redatage) {
    // Selected ones, by date: the invoices' numbers follow their dates.
    std::vector<std::pair<EDate, int32_t>> selected;
    for (int32_t pos = pending.GetFirst(); pos >= 0; pos = pending.GetNext())
        if (pending.Rec().Selection() != 0)
            selected.emplace_back(redatage.Applique(pending.Rec().DateFacture()), pos);
    std::stable_sort(selected.begin(), selected.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int32_t> created;
    CPiece model, invoice;
    CProgressFacture progress;
    progress.Create(nullptr);
    progress.ShowProgressBar(true, int(selected.size()));
    for (const auto& [date, pos] : selected) {
        if (pending.RePos(pos) < 0 || !FactureAGenererValide(pending))
            continue;
        const tx::rec::FPeriode p = pending.Rec();
        if (model.GetEqualPiece(CleModele(p)) < 0)
            continue;
        // The invoice and the removal of its pending invoice go together.
        TableTransaction transaction(pending);
        const int32_t made =
            transaction.Started() ? CreeFacture(model, invoice, p, date, false) : -1;
        const bool ok = made >= 0 && pending.RePos(pos) >= 0 && pending.DeleteOne(pos);
        if (transaction.Finish(ok)) {
            created.push_back(made);
            progress.StepIt();
        }
    }
    return created;
}

void SimulerFactures(CFPeriode& pending) {
    std::map<std::string, double> amounts; // by model document
    GDataTable customers{int(tx::rec::Client::kTable)};
    CPiece model, invoice;
    for (int32_t pos = pending.GetFirst(); pos >= 0; pos = pending.GetNext()) {
        const tx::rec::FPeriode p = pending.Rec();
        if (p.Selection() == 0 || !LitClient(customers, p.CodeClient()))
            continue;
        const sPieceKey key = CleModele(p);
        const std::string cache(reinterpret_cast<const char*>(&key), sizeof key);
        auto known = amounts.find(cache);
        if (known == amounts.end()) {
            if (model.GetEqualPiece(key) < 0)
                continue;
            CreeFacture(model, invoice, p, p.DateFacture(), true);
            known = amounts.emplace(cache, invoice.Rec().NetFinancierHT()).first;
        }
        pending.Rec().SetMontant(known->second);
        pending.GDataTable::Update(pos);
    }
}

} // namespace tx::doclists
