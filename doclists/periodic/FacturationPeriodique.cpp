#include "doclists/periodic/FacturationPeriodique.h"

#include "dictionary/rec/Client.h"
#include "documents/CPiece.h"
#include "tables/base/Transaction.h"
#include "tables/parties/PartyKeys.h"
#include "tables/reference/CFactPeriode.h"

#include <algorithm>
#include <cstring>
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

// The pending invoice of `periodic`'s next date, with its key filled; false when it exists.
bool NouvelleFacture(CFPeriode& pending, const tx::rec::FactPeriode& periodic,
                     const GDataTable& customers) {
    pending.InitBuffer();
    tx::rec::FPeriode p = pending.Rec();
    p.SetCodeClient(periodic.CodeTiers());
    p.SetDateFacture(periodic.DateSuivante());
    p.SetTypePiece(periodic.TypePiece());
    p.SetPrefixe(std::string(periodic.PiecePrefixe()).c_str());
    p.SetNumero(periodic.PieceNumero());
    // Key 0: customer, date, then the model document.
    using tx::rec::FPeriode;
    unsigned char key[24];
    const unsigned char* record = pending.GetBuffer();
    std::memcpy(key, record, FPeriode::kCodeClientWidth);
    std::memcpy(key + FPeriode::kCodeClientWidth, record + FPeriode::kDateFactureOffset,
                sizeof key - FPeriode::kCodeClientWidth);
    if (CFPeriode().GetEqual(0, key, int(sizeof key)) >= 0)
        return false;
    p.SetCodeFamille(tx::rec::Client(customers.GetBuffer()).CodeFamille());
    p.SetSelection(1);
    p.SetSource(periodic.bRecupPiece() ? 1 : 0);
    p.SetMajPrix(periodic.MajPrix() ? 1 : 0);
    p.SetPromotions(periodic.Promotions() ? 1 : 0);
    return true;
}

} // namespace

int PreparerFactures(CFPeriode& pending, const EDate& limit) {
    CFactPeriode periodics, writer;
    const uint8_t kind = kTiersClient;
    periodics.SetCurKey(1);
    periodics.SetKeyRange(1, &kind, 1, nullptr, 0);
    GDataTable customers(int(tx::rec::Client::kTable));
    std::vector<int32_t> positions;
    for (int32_t pos = periodics.GetFirst(); pos >= 0; pos = periodics.GetNext())
        positions.push_back(pos);
    int status = 0;
    for (const int32_t pos : positions) {
        if (periodics.RePos(pos) < 0)
            continue;
        const tx::rec::FactPeriode periodic = periodics.Rec();
        if (!LitClient(customers, periodic.CodeTiers()))
            continue;
        while (periodic.DateSuivante().IsValid() && !(limit < EDate(periodic.DateSuivante()))) {
            if (!NouvelleFacture(pending, periodic, customers))
                break;
            if ((status = pending.Insert()) < 0)
                return -1;
            // Advanced as soon as its invoice is pending, then written back whole.
            periodics.Rec().SetDateFactPeriodique(periodic.DateSuivante());
            const bool more = periodics.CalcDateSuivante(false);
            if (writer.RePos(pos) >= 0) {
                std::memcpy(writer.GetBuffer(), periodics.GetBuffer(),
                            tx::rec::FactPeriode::kStoredLength);
                writer.GDataTable::Update(pos);
            }
            if (!more)
                break;
        }
    }
    return status;
}

bool FactureAGenererValide(const CFPeriode& pending) {
    GDataTable customers(int(tx::rec::Client::kTable));
    const tx::rec::FPeriode p = pending.Rec();
    sPieceKey model;
    model.type = int8_t(p.TypePiece());
    model.SetPrefixe(std::string(p.Prefixe()).c_str());
    model.numero = p.Numero();
    return LitClient(customers, p.CodeClient()) && CPiece().GetEqualPiece(model) >= 0;
}

std::vector<int32_t> GenererFactures(CFPeriode& pending) {
    // Selected ones, by date: the invoices' numbers follow their dates.
    std::vector<std::pair<EDate, int32_t>> selected;
    for (int32_t pos = pending.GetFirst(); pos >= 0; pos = pending.GetNext())
        if (pending.Rec().Selection() != 0)
            selected.emplace_back(EDate(pending.Rec().DateFacture()), pos);
    std::stable_sort(selected.begin(), selected.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int32_t> created;
    CPiece model, invoice;
    for (const auto& [date, pos] : selected) {
        if (pending.RePos(pos) < 0 || !FactureAGenererValide(pending))
            continue;
        const tx::rec::FPeriode p = pending.Rec();
        sPieceKey key;
        key.type = int8_t(p.TypePiece());
        key.SetPrefixe(std::string(p.Prefixe()).c_str());
        key.numero = p.Numero();
        if (model.GetEqualPiece(key) < 0)
            continue;
        model.PrepareTransfert(invoice, kFacture);
        tx::rec::Piece header = invoice.Rec();
        header.SetDatePiece(date);
        header.SetCodeTiers(p.CodeClient());
        sTransfert how;
        how.kind = kFacture;
        how.copie = true;
        // Data from the customer card unless the model's are asked for.
        how.rechargerTiers = p.Source() == 0;
        how.depotTiers = p.Source() == 0;
        how.datesCible = true;
        how.delaiFournisseur = true;
        how.copierTextes = true;
        how.repriser = p.MajPrix() != 0;
        how.promotions = p.Promotions() != 0;
        // The invoice and the removal of its pending invoice go together.
        TableTransaction transaction(pending);
        const int32_t made = transaction.Started() ? model.TransferePiece(invoice, how) : -1;
        const bool ok = made >= 0 && pending.RePos(pos) >= 0 && pending.DeleteOne(pos);
        if (transaction.Finish(ok))
            created.push_back(made);
    }
    return created;
}

} // namespace tx::doclists
