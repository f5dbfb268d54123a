#include "print/framework/lists/JournalJob.h"

#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/JournalAchats.h"
#include "dictionary/rec/JournalVentes.h"
#include "dictionary/rec/Representant.h"
#include "resources/StringIds.h"

#include <cstring>
#include <string>

namespace tx::print {

namespace ids = tx::res::ids;

const JournalSide& SalesJournalSide() {
    static const JournalSide side{true,
                                  "Journal des ventes",
                                  ids::kJournalVentes,
                                  ids::kApercuJournalVentes,
                                  tx::documents::kFacture,
                                  5,
                                  6,
                                  9,
                                  10,
                                  13,
                                  16,
                                  19,
                                  7,
                                  8};
    return side;
}

const JournalSide& PurchaseJournalSide() {
    static const JournalSide side{false,
                                  "Journal des achats",
                                  ids::kJournalAchats,
                                  ids::kApercuJournalAchats,
                                  tx::documents::kFactureFournisseur,
                                  5,
                                  -1,
                                  8,
                                  9,
                                  -1,
                                  12,
                                  15,
                                  6,
                                  7};
    return side;
}

SPrintJal::SPrintJal(const JournalSide& side)
    : Side(side), Title(side.title),
      Parties(side.sales ? tx::rec::Client::kTable : tx::rec::Fourn::kTable,
              {side.sales ? "sCliCode" : "sFrnCode"},
              {side.sales ? "sCliRaisonSoc" : "sFrnRaisonSoc"}, nullptr),
      Representatives(tx::rec::Representant::kTable, {"CodeRepresentant"}, {"Nom"}, "Statut"),
      Options(side.sales ? tx::rec::JournalVentes::kBufferLength
                         : tx::rec::JournalAchats::kBufferLength) {
    ReportName = side.reportName;
    List.sales = side.sales;
    List.purchases = !side.sales;
    List.kind = side.kind;
    TableNumber = tx::rec::Piece::kTable;
    Subtotals.day = 1;
    for (auto& totals : Group)
        totals.assign(tx::rec::Piece::kBufferLength, 0);
}

namespace {

std::string_view FieldText(std::string_view field) {
    return field.substr(0, field.find('\0'));
}

bool Within(std::string_view value, const Chaine& from, const Chaine& to, bool noCase) {
    const auto compare = [&](const Chaine& bound) {
        const Chaine text(std::string(value).c_str());
        return noCase ? text.CompareNoCase(bound) : std::strcmp(text.c_str(), bound.c_str());
    };
    return (from.IsEmpty() || compare(from) >= 0) && (to.IsEmpty() || compare(to) <= 0);
}

bool HasNumber(const sNumeroPiece& number) {
    return number.prefixe[0] != '\0' || number.numero != 0;
}

std::string_view PrefixOf(const sNumeroPiece& number) {
    return FieldText(std::string_view(number.prefixe, sizeof number.prefixe));
}

// The document's number within the first and last numbers: the prefixes bound the prefix; under
// one prefix the numbers bound the number (none when both are 0); across two prefixes the first
// number bounds the first prefix's documents and the last number the last prefix's.
bool WithinNumbers(const tx::rec::Piece& document, const sNumeroPiece& first,
                   const sNumeroPiece& last) {
    const std::string_view prefix = FieldText(document.Prefixe());
    const auto number = uint32_t(document.Numero());
    const std::string_view low = PrefixOf(first), high = PrefixOf(last);
    if ((!low.empty() && prefix < low) || (!high.empty() && prefix > high))
        return false;
    if (low == high)
        return (first.numero == 0 && last.numero == 0) ||
               (number >= uint32_t(first.numero) && number <= uint32_t(last.numero));
    if (low.empty() || high.empty())
        return true;
    return (prefix != low || number >= uint32_t(first.numero)) &&
           (prefix != high || number <= uint32_t(last.numero));
}

} // namespace

bool SPrintJal::IsListed(const tx::rec::Piece& document) const {
    const EDate date = document.DatePiece();
    if (!date.IsBetween(Start, End) || !List.states.Keeps(document.Data()))
        return false;
    if (PartyRange &&
        !Within(FieldText(document.CodeTiers()), PartyRange->codeFrom, PartyRange->codeTo, false))
        return false;
    // Representatives compare without regard to case, but in a journal grouped by party.
    if (RepresentativeRange &&
        !Within(FieldText(document.CodeRepresentant()), RepresentativeRange->codeFrom,
                RepresentativeRange->codeTo, Subtotals.groupMode != 2))
        return false;
    if ((HasNumber(Subtotals.firstNumber) || HasNumber(Subtotals.lastNumber)) &&
        !WithinNumbers(document, Subtotals.firstNumber, Subtotals.lastNumber))
        return false;
    if (!Currencies.Holds(document.CodeDevise()))
        return false;
    const std::string_view depot = document.CodeDepot();
    if ((!DepotFrom.IsEmpty() && depot < DepotFrom.c_str()) ||
        (!DepotTo.IsEmpty() && depot > DepotTo.c_str()))
        return false;
    return List.quoteState < 0 || document.TypePiece() != tx::documents::kDevis ||
           document.EtatDevis() == List.quoteState;
}

bool SPrintJal::PartiesHold(const tx::rec::Piece& document) {
    const auto read = [](CRangePrintTable& table, std::string_view code, size_t width) {
        std::string key(FieldText(code));
        key.resize(width, '\0');
        return table.GetEqual(0, key.data(), int(key.size())) >= 0;
    };
    const auto holds = [](CRangePrintTable& table) {
        return table.IsInFilter() && table.IsInCondition();
    };
    if (PartyRange && read(Parties, document.CodeTiers(), tx::rec::Client::ksCliCodeWidth) &&
        !holds(Parties))
        return false;
    if (!RepresentativeRange || FieldText(document.CodeRepresentant()).empty())
        return true;
    return read(Representatives, document.CodeRepresentant(),
                tx::rec::Representant::kCodeRepresentantWidth) &&
           holds(Representatives);
}

namespace {
template <class Options> void Fill(Options options, const SPrintJal& job) {
    options.SetDateDebut(job.Start);
    options.SetDateFin(job.End);
    options.SetMonnaieLocale(job.InEuro);
    options.SetDetail(job.PrintDetail);
}
} // namespace

void SPrintJal::FillOptions() {
    if (Side.sales)
        Fill(tx::rec::JournalVentes(Options.data()), *this);
    else
        Fill(tx::rec::JournalAchats(Options.data()), *this);
}

void SPrintJal::SetGroup(const Chaine& label, std::string_view code) {
    // Both options records open on the group's label and code.
    tx::rec::JournalVentes options(Options.data());
    options.SetLibelleGroupe(label.c_str());
    options.SetCodeGroupe(code);
}

} // namespace tx::print
