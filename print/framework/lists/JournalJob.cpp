/*
 * Holds the choices of one journal print and answers, document by document, whether a record
 * belongs in it. The side fixes the record types and report sections; the dialog fills the public
 * fields and then has them copied into the options record that the report models read. While
 * printing, IsListed tests the document's own fields first, and PartiesHold then reads the party
 * and representative records for what remains. SetGroup rewrites the label and code in the same
 * options record as groups open.
 */
#include "print/framework/lists/JournalJob.h"

#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/JournalAchats.h"
#include "dictionary/rec/JournalVentes.h"
#include "dictionary/rec/Representant.h"
#include "print/options/SelectionPages.h"
#include "resources/StringIds.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace tx::print {

namespace ids = tx::res::ids;

// The values follow the member order of JournalSide. Each summary table takes three sections in a
// row (header, line, total), so the VAT table at 10 uses 10 to 12 and the next one starts at 13.
// The object is static because jobs keep a reference to it.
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

// Without representative and parafiscal sections the numbers move up: the grand total is 8, and
// the VAT table takes 9 to 11, payments 12 to 14 and currencies 15 to 17.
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

// `side` is kept by reference and must outlive the job.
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
    // The default when the options page is never opened: one subtotal per day.
    Subtotals.day = 1;
    // Each total is a whole document record, because documents are added into it field by field
    // and it is printed through the same model fields as a document.
    for (auto& totals : Group)
        totals.assign(tx::rec::Piece::kBufferLength, 0);
}

namespace {

// A field that fills its whole width has no terminator; find then returns npos and the full text
// is kept.
std::string_view FieldText(std::string_view field) {
    return field.substr(0, field.find('\0'));
}

// Both bounds are inclusive and an empty one is open: from "B" with no upper bound keeps "B" and
// "Z" but not "A".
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

// The view is limited to the array's size, as the prefix may fill it without a terminator.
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
    // Applies to each case below, so under one non-empty prefix no other prefix gets past this
    // point.
    if ((!low.empty() && prefix < low) || (!high.empty() && prefix > high))
        return false;
    // Two empty prefixes also land here: the numbers are then bounded whatever the document's
    // prefix.
    if (low == high)
        return (first.numero == 0 && last.numero == 0) ||
               (number >= uint32_t(first.numero) && number <= uint32_t(last.numero));
    // With only one prefix given, the numbers are not used: up to prefix FB means every document
    // of FB and of the prefixes before it.
    if (low.empty() || high.empty())
        return true;
    // From FA 100 to FB 20, FA 150 and FB 20 are kept, FA 50 and FB 21 are not, and a prefix lying
    // between the two is kept whatever its number.
    return (prefix != low || number >= uint32_t(first.numero)) &&
           (prefix != high || number <= uint32_t(last.numero));
}

} // namespace

// Works on the document record alone and reads no other table, so it runs before PartiesHold,
// which looks up records. Ranges that are not set restrict nothing.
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
    // A negative quote state means any state, and documents other than quotes are not tested on
    // it.
    return List.quoteState < 0 || document.TypePiece() != tx::documents::kDevis ||
           document.EtatDevis() == List.quoteState;
}

// Each lookup moves its table to the document's record, and the filter and condition are then
// judged on that record, so `read` has to come before `holds`.
bool SPrintJal::PartiesHold(const tx::rec::Piece& document) {
    const auto read = [](CRangePrintTable& table, std::string_view code, size_t width) {
        std::string key(FieldText(code));
        // The key is padded with zero bytes to the field's width before the lookup.
        key.resize(width, '\0');
        return table.GetEqual(0, key.data(), int(key.size())) >= 0;
    };
    const auto holds = [](CRangePrintTable& table) {
        return table.IsInFilter() && table.IsInCondition();
    };
    if (PartyRange && read(Parties, document.CodeTiers(), tx::rec::Client::ksCliCodeWidth) &&
        !holds(Parties))
        return false;
    // A document without a representative passes here; if a lower code bound was chosen, IsListed
    // has already dropped it, since an empty code sorts below it.
    if (!RepresentativeRange || FieldText(document.CodeRepresentant()).empty())
        return true;
    return read(Representatives, document.CodeRepresentant(),
                tx::rec::Representant::kCodeRepresentantWidth) &&
           holds(Representatives);
}

namespace {

// What both options records hold: the period, the document numbers, the currency flag and the
// detail switch.
template <class Options> void FillCommon(Options options, const SPrintJal& job) {
    // A template, because the two options records offer the same setters without a common base
    // here. The record is taken by value, but it is a view on the job's buffer, so the writes land
    // there.
    options.SetDateDebut(job.Start);
    options.SetDateFin(job.End);
    const JournalSubtotals& s = job.Subtotals;
    options.SetPrefixeDeb(PrefixOf(s.firstNumber));
    options.SetNumeroDeb(uint32_t(s.firstNumber.numero));
    options.SetPrefixeFin(PrefixOf(s.lastNumber));
    options.SetNumeroFin(uint32_t(s.lastNumber.numero));
    options.SetMonnaieLocale(job.InEuro);
    options.SetDetail(job.PrintDetail);
}

std::string_view Text(const Chaine& text) {
    return {text.c_str(), size_t(text.GetLength())};
}

// The customers' and representatives' bounds, once their pages were shown.
void FillSales(tx::rec::JournalVentes options, const SPrintJal& job) {
    // An unset range leaves these fields at the zeros FillOptions has just written.
    if (const std::optional<RecordRange>& c = job.PartyRange) {
        options.SetCodeClientDeb(Text(c->codeFrom));
        options.SetCodeClientFin(Text(c->codeTo));
        options.SetRaisonSocialeDeb(Text(c->labelFrom));
        options.SetRaisonSocialeFin(Text(c->labelTo));
        options.SetCodePostalDeb(Text(c->postcodes.from));
        options.SetCodePostalFin(Text(c->postcodes.to));
        options.SetRepresentantClientDeb(Text(c->representatives.from));
        options.SetRepresentantClientFin(Text(c->representatives.to));
        options.SetFamilleClientDeb(Text(c->families.from));
        options.SetFamilleClientFin(Text(c->families.to));
        options.SetClassement(int16_t(c->choice.value_or(0)));
    }
    if (const std::optional<RecordRange>& r = job.RepresentativeRange) {
        options.SetRepresentantDeb(Text(r->codeFrom));
        options.SetRepresentantFin(Text(r->codeTo));
        options.SetNomRepresentantDeb(Text(r->labelFrom));
        options.SetNomRepresentantFin(Text(r->labelTo));
        options.SetStatutRepresentant(int16_t(r->choice.value_or(COptionRepresentant::kAllStates)));
    }
    FillCommon(options, job);
}

// The suppliers' bounds, once their page was shown.
void FillPurchases(tx::rec::JournalAchats options, const SPrintJal& job) {
    if (const std::optional<RecordRange>& f = job.PartyRange) {
        options.SetCodeFournDeb(Text(f->codeFrom));
        options.SetCodeFournFin(Text(f->codeTo));
        options.SetRaisonSocialeDeb(Text(f->labelFrom));
        options.SetRaisonSocialeFin(Text(f->labelTo));
        options.SetCodePostalDeb(Text(f->postcodes.from));
        options.SetCodePostalFin(Text(f->postcodes.to));
        options.SetFamilleDeb(Text(f->families.from));
        options.SetFamilleFin(Text(f->families.to));
        options.SetEtatFourn(int16_t(f->choice.value_or(COptionFournisseur::kAllStates)));
    }
    FillCommon(options, job);
}

} // namespace

void SPrintJal::FillOptions() {
    // Clears bounds left by an earlier confirmation. It also wipes the group's label and code, so
    // SetGroup is of use only after this call.
    std::fill(Options.begin(), Options.end(), 0);
    if (Side.sales)
        FillSales(tx::rec::JournalVentes(Options.data()), *this);
    else
        FillPurchases(tx::rec::JournalAchats(Options.data()), *this);
}

// Called while printing, just before a group's header: the models read this buffer directly, so
// the new label and code appear with the next section played.
void SPrintJal::SetGroup(const Chaine& label, std::string_view code) {
    // Both options records open on the group's label and code.
    tx::rec::JournalVentes options(Options.data());
    options.SetLibelleGroupe(label.c_str());
    options.SetCodeGroupe(code);
}

} // namespace tx::print
