// The purge run (see PurgeRun.h).
#include "maintenance/purge/PurgeRun.h"

#include "core/AppServices.h"
#include "core/ChainePath.h"
#include "core/NativePath.h"
#include "documents/CPiece.h"
#include "maintenance/purge/PurgeZip.h"
#include "tables/items/CArticle.h"
#include "tables/payments/CPaiement.h"
#include "tables/reference/CDepot.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <thread>

using tx::documents::IsPieceStock;
using tx::documents::kInventaire;

namespace fs = std::filesystem;

namespace {

// Deletes what the selection ticks, section by section: sales, purchases, stock, then payments.
// The constructor clears the purge folder, Run gives each section's range of kinds to PurgePieces,
// and that method prints, deletes and records one document at a time. ZipPdf comes after Run,
// since it packs the copies left in that folder. Section ends are clipped to the selection's limit
// date, which must therefore be set before Run. Counts and numbers go straight into the shared
// selection, so they tell what was deleted even when Run returns false.
constexpr uint8_t kPurgeCustomerSide = 0;
constexpr uint8_t kPurgeSupplierSide = 2;

// The stock documents but counts, which the purge takes apart.
bool IsStockKind(int kind) {
    // Inventories are left out here, so PurgePieces lets one go only when its transfer state is
    // set, while the other stock documents need no transfer.
    return IsPieceStock(kind) && kind != kInventaire;
}

SGNumeros NumbersOf(const char* prefix, int32_t number) {
    SGNumeros entry;
    // At most three characters go into the zeroed four-byte field, so the prefix stays terminated
    // and can be printed with %s.
    std::strncpy(entry.prefixe, prefix, sizeof entry.prefixe - 1);
    entry.numero = number;
    return entry;
}

// Key 1 starts with the kind byte, so one byte on each side bounds the walk to the kinds from low
// to high, both included; equal bounds give a single kind.
void LimitToKinds(CPiece& pieces, uint8_t low, uint8_t high) {
    pieces.SetKeyRange(1, &low, 1, &high, 1);
    pieces.SetCurKey(1);
}

std::string PurgeTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Fourteen digits and the terminator take 15 of the 16 bytes.
    char text[16];
    std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
    return text;
}

} // namespace

// The folder itself stays and only its content goes, so that ZipPdf does not pick up copies of an
// earlier purge. Building another PurgeRun on the same folder wipes the copies of this one, so
// take the zip first.
PurgeRun::PurgeRun(PurgeSelection& selection, PurgeRunView& view, const Chaine& folder)
    : m_selection(selection), m_view(view), m_folder(folder) {
    const fs::path native = tx::core::NativePath(folder);
    std::error_code ec;
    if (fs::exists(native, ec))
        for (const fs::directory_entry& entry : fs::directory_iterator(native, ec))
            fs::remove_all(entry.path(), ec);
    else
        fs::create_directories(native, ec);
}

Chaine PurgeRun::DefaultFolder() {
    return ConcatPath(GetTempDirectory(), "EpurationKR");
}

// The earlier of the two dates: with a limit of 30/05/2018, an end of 31/12/2019 becomes
// 30/05/2018 and an end of 31/03/2017 stays.
sDate PurgeRun::Clipped(const sDate& to) const {
    return m_selection.dateLimite < to ? m_selection.dateLimite : to;
}

// A false from one section leaves the later ones untouched. Payments come last and return nothing,
// so a payment that stays does not change the result.
bool PurgeRun::Run() {
    static const int kSalesKinds[3] = {20, 23, 0};
    static const int kPurchaseKinds[3] = {10, 12, 0};
    PurgeSelection& s = m_selection;
    if (!PurgeSection(s.ventes && (s.devis || s.commandesClient || s.bl || s.factures), kSalesKinds,
                      s.debutVentes, s.finVentes, PurgeRunView::kSales))
        return false;
    if (!PurgeSection(s.achats && (s.commandesFourn || s.receptions || s.facturesFourn),
                      kPurchaseKinds, s.debutAchats, s.finAchats, PurgeRunView::kPurchases))
        return false;
    if (!PurgeStock())
        return false;
    PurgePayments();
    return true;
}

// The low kind is the first ticked from the bottom of the section's kinds, the high kind the
// first ticked from the top.
bool PurgeRun::PurgeSection(int32_t section, const int kinds[3], const sDate& from, const sDate& to,
                            PurgeRunView::Step step) {
    if (!section)
        return true;
    m_view.SetCurrentStep(step);
    // Both bounds start outside the section and move onto the ticked kinds: with 20 and 22 ticked,
    // low becomes 20 and high 22. Kind 21 is then walked as well, and PurgePieces leaves it alone
    // because its flag is zero. Run has checked that a kind is ticked, so low never ends above
    // high.
    int low = kinds[1] + 1, high = kinds[0] - 1;
    for (int kind = kinds[0]; kind <= kinds[1]; ++kind)
        if (*m_selection.ForKind(kind).flag) {
            low = std::min(low, kind);
            high = std::max(high, kind);
        }
    const sDate end = Clipped(to);
    // A period that starts after the clipped end has nothing to delete; the step is still marked
    // done.
    if (from <= end && !PurgePieces(low, high, from, end))
        return false;
    m_view.StepDone();
    return true;
}

bool PurgeRun::PurgeStock() {
    PurgeSelection& s = m_selection;
    if (!s.stock ||
        !(s.entrees || s.sorties || s.inventaires || s.ordresFabrication || s.transferts))
        return true;
    m_view.SetCurrentStep(PurgeRunView::kStock);
    const sDate from = s.debutStock;
    const sDate end = Clipped(s.finStock);
    if (from <= end) {
        struct Range {
            bool ticked;
            int low, high;
        };
        // Exits (25) and manufacturing orders (26) are neighbours and share one walk: both ticked
        // give 25 to 26, exits alone 25 to 25, orders alone 26 to 26. With neither ticked the
        // bounds cross, but the row is not ticked and is skipped.
        const Range ranges[] = {
            {s.entrees != 0, 13, 13},
            {s.sorties != 0 || s.ordresFabrication != 0, s.sorties ? 25 : 26,
             s.ordresFabrication ? 26 : 25},
            {s.transferts != 0, 27, 27},
            {s.inventaires != 0, kInventaire, kInventaire},
        };
        for (const Range& range : ranges)
            if (range.ticked && !PurgePieces(range.low, range.high, from, end))
                return false;
        // The count is above zero only if this selection saw an inventory deleted; otherwise the
        // last inventory is unchanged and the items need no pass.
        if (s.nbInventaires > 0)
            UpdateDernierInventaire();
    }
    m_view.StepDone();
    return true;
}

bool PurgeRun::PurgePieces(int low, int high, const sDate& from, const sDate& to) {
    CPiece pieces;
    LimitToKinds(pieces, uint8_t(low), uint8_t(high));
    pieces.GetExclusiveCursor(false);
    for (int32_t pos = pieces.GetFirst(); pos >= 0;) {
        const tx::rec::Piece rec = pieces.Rec();
        const int kind = rec.TypePiece();
        const PurgeKind entry = m_selection.ForKind(kind);
        // ForKind gives a null flag for a kind it does not know, so the pointer is tested before
        // it is read. Documents that are not stock documents also need a transfer state other than
        // zero.
        const bool eligible = (rec.EtatTransfert() != 0 || IsStockKind(kind)) &&
                              sDate(rec.DatePiece()).IsBetween(from, to) && entry.flag &&
                              *entry.flag != 0;
        if (!eligible) {
            pos = pieces.GetNext();
            continue;
        }
        // The copy, the title and the number are all taken while the document is still the current
        // record; after DeleteOne they could no longer be read from it.
        m_view.PrintPdf(pieces, m_folder);
        const Chaine title = pieces.GetTitre(false);
        const SGNumeros numbers = NumbersOf(std::string(rec.Prefixe()).c_str(), rec.Numero());
        if (!pieces.DeleteOne(pos))
            return false;
        m_view.SetInfoText(title);
        // Counted only once the deletion has succeeded, so that the report lists no document that
        // is still there.
        ++*entry.count;
        entry.numbers->Add(numbers);
        // The walk starts over: the documents judged before are judged again.
        pos = pieces.GetFirst();
    }
    return true;
}

// Copies the date, prefix and number of the last inventory to its warehouse and to the items. With
// no inventory left the values stay empty and the number 0, which clears the old reference from
// the items.
void PurgeRun::UpdateDernierInventaire() {
    CPiece pieces;
    const uint8_t kind = kInventaire;
    pieces.SetKeyRange(1, &kind, 1, nullptr, 0);
    pieces.SetCurKey(1);
    EDate date;
    Chaine prefix;
    int32_t number = 0;
    Chaine warehouse;
    uint8_t partial = 0;
    if (pieces.GetLast() >= 0) {
        const tx::rec::Piece rec = pieces.Rec();
        date = rec.DatePiece();
        prefix = std::string(rec.Prefixe()).c_str();
        number = rec.Numero();
        warehouse = std::string(rec.CodeDepot()).c_str();
        partial = rec.InventaireTournant();
    }
    // Without an inventory document left, the empty code stands for the default warehouse.
    if (!(CDepot::GetDateDernierInventaire(warehouse.c_str()) == date)) {
        CDepot warehouses;
        warehouses.SetInventaire(warehouse.IsEmpty() ? nullptr : warehouse.c_str(), &date,
                                 prefix.c_str(), &number, true, partial != 0);
    }
    CArticle items;
    IProgressDlg* progress = m_view.ItemProgress();
    if (progress)
        progress->ShowProgressBar(true, int(items.GetNbDatas(true)));
    // Only items whose date, number or prefix differs are locked and written, so a second pass
    // with the same inventory writes nothing more.
    for (int32_t pos = items.GetFirst(); pos >= 0; pos = items.GetNext()) {
        const tx::rec::Article rec = items.Rec();
        if (!(rec.DateInventaire() == date) || rec.NumeroInventaire() != number ||
            std::string(rec.PrefixeInventaire()) != prefix.c_str()) {
            if (items.Lock(pos)) {
                // The record is read again under the lock, since it may have changed after the
                // comparison. An item that cannot be locked is passed over.
                tx::rec::Article locked = items.Rec();
                locked.SetDateInventaire(date);
                locked.SetPrefixeInventaire(prefix.c_str());
                locked.SetNumeroInventaire(number);
                items.Update(pos);
            }
        }
        if (progress)
            progress->StepIt();
    }
}

void PurgeRun::PurgePayments() {
    PurgeSelection& s = m_selection;
    if (!s.paiements || !(s.paiementsClients || s.paiementsFourn))
        return;
    m_view.SetCurrentStep(PurgeRunView::kPayments);
    const sDate end = Clipped(s.finPaiements);
    // Leaves before BeginDelete, so no deletion is left open without its EndDelete.
    if (!(s.debutPaiements <= end))
        return;
    CPaiement payments;
    payments.BeginDelete();
    for (int32_t pos = payments.GetFirst(); pos >= 0; pos = payments.GetNext()) {
        const tx::rec::Paiement rec = payments.Rec();
        const uint8_t side = rec.Cote();
        // A side other than these two matches neither flag, so such a payment stays.
        const bool ticked = (side == kPurgeCustomerSide && s.paiementsClients) ||
                            (side == kPurgeSupplierSide && s.paiementsFourn);
        if (rec.Comptabilise() == 0 || !ticked ||
            !sDate(rec.DatePaiement()).IsBetween(s.debutPaiements, end))
            continue;
        // Date and number are taken before the deletion because the selection files the payment
        // under them afterwards.
        const sDate date = rec.DatePaiement();
        const SGNumeros numbers =
            NumbersOf(std::string(rec.PrefixePaiement()).c_str(), rec.NumeroPaiement());
        // A payment that cannot go stays, and the scan goes on.
        if (!payments.DeleteOne(pos))
            continue;
        const bool customer = side == kPurgeCustomerSide;
        ++(customer ? s.nbPaiementsClients : s.nbPaiementsFourn);
        (customer ? s.payesClients : s.payesFourn).ValueAt(date).Add(numbers);
    }
    payments.EndDelete();
}

Chaine PurgeRun::ZipPdf(const Chaine& dossierFolder) const {
    const fs::path folder = tx::core::NativePath(m_folder);
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return Chaine();
    std::vector<tx::maintenance::ZipEntry> entries;
    // The test is on the exact extension ".pdf", so anything else in the folder stays out of the
    // zip. Entries carry the bare file name, without a folder.
    for (const fs::directory_entry& file : fs::directory_iterator(folder, ec))
        if (file.path().extension() == ".pdf")
            entries.push_back({file.path().filename().string(), file.path()});
    if (entries.empty())
        return Chaine();
    const fs::path target = tx::core::NativePath(dossierFolder);
    fs::path zip = target / ("Epuration" + PurgeTimeStamp() + ".zip");
    // A second purge within the same second never overwrites the first one's zip.
    while (fs::exists(zip, ec)) {
        // The stamp counts whole seconds, so a name already taken is retried after one second with
        // a new stamp.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        zip = target / ("Epuration" + PurgeTimeStamp() + ".zip");
    }
    if (!tx::maintenance::WriteZip(zip, entries))
        return Chaine();
    return tx::core::NativeToProgramPath(zip.string());
}
