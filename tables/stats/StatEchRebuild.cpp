/*
 * Empties the daily table and refills it in two passes, first from the instalments and then from
 * the invoices. Both passes convert each amount and hand it to AddToStatEchDay, which finds the
 * record by date, so the amounts of one day gather in one record whichever pass brings them.
 * RebuildStatEch sets the key ranges and the progress range before the transaction starts.
 * FillStatEch returns false at the first failed write or cancel, and that result decides the fate
 * of the transaction. Today's date is read once, so all conversions of a run ask for the rates of
 * the same day.
 */
#include "tables/stats/StatEchRebuild.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/StatEch.h"
#include "dossier/AppContext.h"
#include "dossier/PieceKinds.h"
#include "platform/engine/RecordViews.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/Transaction.h"
#include "tables/payments/CGEcheance.h"
#include "tables/reference/CDevises.h"
#include "tables/stats/CStatCli.h"

using tx::documents::kFacture;
using tx::engine::View;

namespace tx::stats {

using tx::core::ResourceText;
namespace ids = tx::res::ids;

namespace {

// Converts amounts of other currencies into the dossier's at one date's rates.
class StatEchConversion {
public:
    // The dossier's currency and the number of decimals are read once here, not for each amount.
    explicit StatEchConversion(const EDate& today)
        : m_today(today), m_dossier(AppTables::Get().DeviseDossier()),
          m_decimals(AppContext::Get().precisions.montant) {}

    // A currency without a rate leaves the amount unconverted rather than dropping it.
    double ToDossier(const Chaine& currency, double amount) {
        // An empty currency code is taken as the dossier's own.
        if (currency.IsEmpty() || currency == m_dossier)
            return amount;
        // The rate is a divisor: 110 at a rate of 1.1 gives 100. The test for zero therefore also
        // keeps the division below from dividing by zero.
        const double rate = m_devises.GetTauxConversion(currency, m_dossier, m_today, false);
        if (rate == 0)
            return amount;
        double converted = 0;
        DivideRound(amount, converted, rate, m_decimals);
        return converted;
    }

private:
    EDate m_today;
    Chaine m_dossier;
    int m_decimals;
    CDevises m_devises;
};

// Adds `amount` to the due amount (or the turnover) of the day; a day whose two amounts are
// zero keeps no record.
bool AddToStatEchDay(CStatEch& days, const EDate& date, double amount, bool turnover) {
    // The table is searched by the date's four-byte form; a negative position means that the day
    // has no record yet.
    unsigned char key[4];
    date.ToBytes(key);
    const int32_t pos = days.GetEqual(0, key, 4);
    if (pos < 0) {
        // Without a fresh buffer the new day would add to the figures of the record read before
        // it.
        days.InitBuffer();
        View<tx::rec::StatEch>(days).SetDateEcheance(date);
    }
    auto day = View<tx::rec::StatEch>(days);
    if (turnover)
        day.SetNetHT(day.NetHT() + amount);
    else
        day.SetResteDu(day.ResteDu() + amount);
    // Tested after the addition, so a day can lose its record again: 100 followed by -100 inserts
    // the day and then deletes it, unless it also has turnover.
    const bool empty = day.ResteDu() == 0 && day.NetHT() == 0;
    if (pos < 0)
        return empty || days.Insert() >= 0;
    return empty ? days.DeleteOne(pos) : days.Update(pos) >= 0;
}

// Called after each row is posted. Without a progress window there is nothing to cancel, so the
// rebuild goes on.
bool StatEchStep(IProgressDlg* progress) {
    if (progress == nullptr)
        return true;
    progress->StepIt();
    return !progress->IsCancelled();
}

bool FillStatEch(CStatEch& days, CGEcheance& dues, GDataTable& invoices, IProgressDlg* progress,
                 bool dashboard, const EDate& today) {
    StatEchConversion conversion(today);
    // The table must be empty first, because AddToStatEchDay adds to whatever a day already holds.
    if (!days.DeleteLoop())
        return false;
    for (int32_t pos = dues.GetFirst(); pos >= 0; pos = dues.GetNext()) {
        // What is still owed on the due date, as its writes keep the day: a paid instalment is
        // no longer due.
        const tx::rec::GEcheance due = dues.Rec();
        // An instalment of 300 with 100 paid adds 200. One paid in full adds 0 and creates no
        // record by itself.
        const double amount = conversion.ToDossier(TexteChamp(TexteChampZ(due.CodeDevise())),
                                                   due.Montant() - due.Regle());
        if (!AddToStatEchDay(days, EDate(due.DateEcheance()), amount, false) ||
            !StatEchStep(progress))
            return false;
    }
    // Only the dashboard's window names the pass.
    if (progress != nullptr && dashboard)
        progress->SetTexts(ResourceText(ids::kPreparationDonnees).c_str(),
                           ResourceText(ids::kSerieChiffreAffaires).c_str());
    // Turnover goes to the invoice's own date, not to its due dates, so this pass may complete a
    // day of the first pass or create a new one.
    for (int32_t pos = invoices.GetFirst(); pos >= 0; pos = invoices.GetNext()) {
        const auto invoice = View<tx::rec::Piece>(invoices);
        const double amount =
            conversion.ToDossier(TexteChamp(TexteChampZ(invoice.CodeDevise())), invoice.TotalHT());
        if (!AddToStatEchDay(days, EDate(invoice.DatePiece()), amount, true) ||
            !StatEchStep(progress))
            return false;
    }
    return true;
}

} // namespace

bool RebuildStatEch(IProgressDlg* progress, bool rangeSet) {
    EDate today;
    today.Today();
    CGEcheance dues;
    const unsigned char kind = kFacture;
    dues.SetKeyRange(0, &kind, 1, nullptr, 0);
    GDataTable invoices{int(tx::rec::Piece::kTable)};
    invoices.SetKeyRange(0, &kind, 1, &kind, 1);
    // The rows are counted after the key ranges are set, so the bar's length matches the rows the
    // two passes will read.
    if (progress != nullptr && !rangeSet) {
        progress->SetRange(0, int(invoices.GetNbDatas(true) + dues.GetNbDatas(true)));
        progress->SetPos(0);
    }
    CStatEch days;
    // `rangeSet` becomes `dashboard` in FillStatEch: the caller that set its own range is also the
    // one whose window shows the name of the turnover pass.
    return EnUneTransaction(
        days, [&] { return FillStatEch(days, dues, invoices, progress, rangeSet, today); });
}

} // namespace tx::stats
