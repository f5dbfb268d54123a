// The purge's selection, limit date and report (see PurgeSelection.h).
#include "maintenance/purge/PurgeSelection.h"

#include "core/ResourceText.h"
#include "documents/CPiece.h"
#include "resources/StringIds.h"

#include <cstring>

using tx::documents::IsAchat;
using tx::documents::IsVente;

namespace ids = tx::res::ids;

namespace {

// Holds the choices and results of a purge and turns them into the limit date and the report text.
// Kind is the table that ties a document kind to its flag, count, number list and report line;
// ForKind searches it for the run, and Report walks it in order. CalcDateLimite must succeed
// before CheckDates, which compares the section starts with that limit. Report is meant for after
// the run, when the counts and lists are filled.
constexpr uint8_t kTransferredToAccounting = 2;
constexpr int kPurgeListLimit = 10;

// The date of the last document of `kind` transferred to accounting; empty when none.
sDate LastTransferredDate(CPiece& pieces, uint8_t kind) {
    // Key 4 starts with the transfer state, then the kind. Those two bytes alone select one kind
    // in one state, and GetLast then lands on the latest of them in key order.
    const uint8_t low[2] = {kTransferredToAccounting, kind};
    pieces.SetKeyRange(4, low, 2, nullptr, 0);
    pieces.SetCurKey(4);
    sDate date;
    if (pieces.GetLast() >= 0)
        date = pieces.Rec().DatePiece();
    // The range is lifted again because CalcDateLimite uses the same table object for the next
    // kind.
    pieces.SetKeyRange(4, nullptr, 0, nullptr, 0);
    return date;
}

Chaine NumberText(const SGNumeros& entry) {
    Chaine text;
    text.Format("%s %i", entry.prefixe, int(entry.numero));
    return text;
}

// Blank means no prefix and number 0 together; a number without a prefix is still listed.
bool IsEmptyNumber(const SGNumeros& entry) {
    return entry.prefixe[0] == '\0' && entry.numero == 0;
}

Chaine PeriodLine(const sDate& from, const sDate& to) {
    Chaine line;
    line.FormatRes(ids::kDuAu, from.DateToString(kPurgeDateStyle).c_str(),
                   to.DateToString(kPurgeDateStyle).c_str());
    return line + "\n";
}

// Blanks and line breaks off both ends, then the blank lines between blocks.
Chaine EndBlock(Chaine text) {
    const Chaine blanks(" \n");
    // Number lists end with a space and a bare period line with a line break; both are trimmed so
    // that blocks stay evenly spaced.
    text.TrimLeft(blanks).TrimRight(blanks);
    return text + "\n\n";
}

} // namespace

// Takes a position in the table, from 0 to kKindCount - 1, not a kind number. The pointers lead
// into this selection, so writing through them changes its counts and lists, and they must not
// outlive it. The last row is an end mark with null pointers.
PurgeKind PurgeSelection::Kind(int index) {
    const PurgeKind kinds[kKindCount] = {
        {20, &devis, &nbDevis, &numDevis, ids::kPurgedQuotes},
        {21, &commandesClient, &nbCommandesClient, &numCommandesClient, ids::kPurgedCustomerOrders},
        {22, &bl, &nbBL, &numBL, ids::kPurgedDeliveryNotes},
        {23, &factures, &nbFactures, &numFactures, ids::kPurgedInvoices},
        {10, &commandesFourn, &nbCommandesFourn, &numCommandesFourn, ids::kPurgedSupplierOrders},
        {11, &receptions, &nbReceptions, &numReceptions, ids::kPurgedReceptions},
        {12, &facturesFourn, &nbFacturesFourn, &numFacturesFourn, ids::kPurgedSupplierInvoices},
        {13, &entrees, &nbEntrees, &numEntrees, ids::kPurgedStockEntries},
        {25, &sorties, &nbSorties, &numSorties, ids::kPurgedStockExits},
        {9, &inventaires, &nbInventaires, &numInventaires, ids::kPurgedInventories},
        {27, &transferts, &nbTransferts, &numTransferts, ids::kPurgedTransfers},
        {26, &ordresFabrication, &nbOrdresFabrication, &numOrdresFabrication,
         ids::kPurgedManufacturingOrders},
        {24, &tickets, &nbTickets, &numTickets, 0},
        {0, nullptr, nullptr, nullptr, 0},
    };
    return kinds[index];
}

PurgeKind PurgeSelection::ForKind(int kind) {
    // The end mark is not searched, so kind 0 gets the null entry below like an unknown kind.
    for (int i = 0; i < kKindCount - 1; ++i)
        if (Kind(i).kind == kind)
            return Kind(i);
    return {kind, nullptr, nullptr, nullptr, 0};
}

bool PurgeSelection::CalcDateLimite() {
    CPiece pieces;
    dateLimite.SetNull();
    const sDate invoices = LastTransferredDate(pieces, 23);
    const sDate supplierInvoices = LastTransferredDate(pieces, 12);
    // The later of the two dates decides, so one side with recent transfers is enough to move the
    // limit forward.
    dateLimite = supplierInvoices > invoices ? supplierInvoices : invoices;
    if (dateLimite.IsEmpty())
        return false;
    dateLimite.year = int16_t(dateLimite.year - 6);
    // The day is set to 1 before the month's length is asked, so that the date is valid:
    // 29/02/2024 less six years would be 29/02/2018. From 15/05/2024 the result is 30/05/2018,
    // from 29/02/2024 it is 27/02/2018.
    dateLimite.day = 1;
    dateLimite.day = uint8_t(dateLimite.GetNbDaysOfMonth() - 1);
    return true;
}

// An unticked section does not count, whatever its dates. With a limit of 30/05/2018, a ticked
// section starting on that day passes and one starting on 31/05/2018 does not.
bool PurgeSelection::CheckDates() const {
    const auto starts = [this](int32_t section, const sDate& from) {
        return section != 0 && from <= dateLimite;
    };
    return starts(ventes, debutVentes) || starts(achats, debutAchats) ||
           starts(stock, debutStock) || starts(paiements, debutPaiements);
}

bool PurgeSelection::NeedsRecalculation() const {
    // Only the flags of the kinds and payment sides are looked at; the section flags ventes,
    // achats, stock and paiements play no part.
    for (const int32_t flag :
         {commandesClient, tickets, bl, factures, paiementsClients, paiementsFourn, commandesFourn,
          receptions, facturesFourn, entrees, sorties, inventaires, transferts, ordresFabrication})
        if (flag != 0)
            return true;
    return false;
}

Chaine PurgeSelection::Report() {
    const auto periodOf = [this](int kind, sDate& from, sDate& to) {
        if (IsVente(kind)) {
            from = debutVentes, to = finVentes;
        } else if (IsAchat(kind)) {
            from = debutAchats, to = finAchats;
        } else {
            from = debutStock, to = finStock;
        }
    };
    Chaine report;
    Chaine line;
    for (int i = 0; i < kKindCount; ++i) {
        const PurgeKind entry = Kind(i);
        // The report line is tested first: it is 0 for the end mark, whose count pointer is null
        // and must not be read.
        if (entry.reportLine == 0 || *entry.count <= 0)
            continue;
        sDate from, to;
        periodOf(entry.kind, from, to);
        report += line.FormatRes(entry.reportLine, long(*entry.count));
        report += FormatNumerosSupprimes(from, to, *entry.numbers);
    }
    // Payments are not in the Kind table, so their two blocks are added by hand after the
    // documents, both with the payments' own period.
    if (nbPaiementsClients > 0) {
        report += line.FormatRes(ids::kPurgedCustomerPayments, long(nbPaiementsClients));
        report += FormatPaiementsSupprimes(debutPaiements, finPaiements, payesClients);
    }
    if (nbPaiementsFourn > 0) {
        report += line.FormatRes(ids::kPurgedSupplierPayments, long(nbPaiementsFourn));
        report += FormatPaiementsSupprimes(debutPaiements, finPaiements, payesFourn);
    }
    return report;
}

Chaine FormatNumerosSupprimes(const sDate& from, const sDate& to, const PurgeNumbers& numbers) {
    Chaine text = PeriodLine(from, to);
    const int count = numbers.GetSize();
    // Nine numbers are written out one by one; from ten on only the first and last are named.
    // These are the ends of the list in the order of deletion, which is not sorted here. An empty
    // list takes the first branch, so numbers[0] is never read from it.
    if (count < kPurgeListLimit) {
        for (int i = 0; i < count; ++i)
            if (!IsEmptyNumber(numbers[i]))
                text += NumberText(numbers[i]) + " ";
    } else if (!IsEmptyNumber(numbers[0]) && !IsEmptyNumber(numbers[count - 1])) {
        Chaine range;
        range.FormatRes(ids::kDuAu, NumberText(numbers[0]).c_str(),
                        NumberText(numbers[count - 1]).c_str());
        text += range;
    }
    return EndBlock(text);
}

Chaine FormatPaiementsSupprimes(const sDate& from, const sDate& to, PurgePayments& payments) {
    Chaine text = PeriodLine(from, to);
    // The map groups payments by date, so the total is summed over the dates: three dates with
    // four payments each make 12, and the payments are not listed.
    int total = 0;
    for (int i = 0; i < payments.GetSize(); ++i)
        total += payments[i].value.GetSize();
    if (payments.GetSize() >= kPurgeListLimit || total >= kPurgeListLimit)
        return text;
    Chaine entry;
    for (int i = 0; i < payments.GetSize(); ++i) {
        const PTableau<SGNumeros>& listed = payments[i].value;
        for (int j = 0; j < listed.GetSize(); ++j)
            if (!IsEmptyNumber(listed[j]))
                text += entry.Format("%s %i (%s) ", listed[j].prefixe, int(listed[j].numero),
                                     payments[i].key.DateToString(kPurgeDateStyle).c_str());
    }
    return EndBlock(text);
}
