#include "print/framework/lists/JournalJob.h"

#include "dictionary/rec/JournalAchats.h"
#include "dictionary/rec/JournalVentes.h"
#include "resources/StringIds.h"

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
    : Side(side), Options(side.sales ? tx::rec::JournalVentes::kBufferLength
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

bool SPrintJal::IsListed(const tx::rec::Piece& document) {
    const EDate date = document.DatePiece();
    if (!date.IsBetween(Start, End) || !List.states.Keeps(document.Data()))
        return false;
    const std::string_view depot = document.CodeDepot();
    if ((!DepotFrom.IsEmpty() && depot < DepotFrom.c_str()) ||
        (!DepotTo.IsEmpty() && depot > DepotTo.c_str()))
        return false;
    return (List.quoteState < 0 || document.TypePiece() != tx::documents::kDevis ||
            document.EtatDevis() == List.quoteState) &&
           Ranges.Keeps(document);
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
