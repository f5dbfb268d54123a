/*
 * Copies the lines of a stock document into a work table whose keys follow the chosen sort, then
 * walks that table to play them in the new order. BuildTableTri comes first and leaves the table
 * and the key to walk in `job.TableTri`; PlaySortedLines needs that table to exist. A work record
 * holds only the sort codes and the position of its line, so the full line is read again from the
 * line table when it is played. SubTotals adds up the lines on the way and borrows the line
 * table's buffer to play a sub-total.
 */
#include "print/documents/SortedLines.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Localisation.h"
#include "documents/CLigne.h"
#include "documents/CPiece.h"
#include "print/documents/PrintPieces.h"
#include "resources/StringIds.h"
#include "tables/items/CArticle.h"
#include "tables/items/CFamille.h"
#include "tables/reference/CDepot.h"
#include "tables/reference/PetitesTables.h"
#include "tables/stats/TablesTravail.h"
#include "windows/controls/ProgressDialogs.h"

#include <cstring>
#include <string>

namespace tx::print {

namespace {

namespace ids = tx::res::ids;
using tx::dico::FieldType;
using tx::engine::KeySegment;
using tx::engine::KeySpec;
using tx::rec::KRstat;
using tx::stats::CKRstat;

// The comparison ignores case, so "ab1" and "AB1" sort together.
KeySegment TextSegment(uint32_t offset, uint32_t width) {
    return {offset, width, FieldType::Text, tx::dico::kSegNoCase};
}

KeySegment WarehouseSegment() {
    return TextSegment(KRstat::kCodeDepotOffset, KRstat::kCodeDepotWidth);
}

KeySegment ItemCodeSegment() {
    return TextSegment(KRstat::kCodeArticleOffset, KRstat::kCodeArticleWidth);
}

// The segment of the chosen sort key other than the item code, in the order the choices are
// looked at; none when the lines sort on the item code or not at all.
bool OtherSortSegment(const SPrintPiece& job, KeySegment& segment) {
    if (!job.AppliquerTri)
        return false;
    if (job.TriDesignation)
        segment = TextSegment(KRstat::kDesignationOffset, KRstat::kDesignationWidth);
    else if (job.TriFamille)
        segment = TextSegment(KRstat::kCodeFamilleOffset, KRstat::kCodeFamilleWidth);
    else if (job.TriLocalisation)
        segment = TextSegment(KRstat::kCodeLocalisationOffset, KRstat::kCodeLocalisationWidth);
    else if (job.TriCodeBarre)
        segment = TextSegment(KRstat::kCodeBarreOffset, KRstat::kCodeBarreWidth);
    else
        return false;
    return true;
}

// The order of the lines in the document: warehouse when grouping, item code when sorting,
// then the line's own key.
KeySpec DocumentOrderKey(const SPrintPiece& job, bool byWarehouse) {
    KeySpec spec;
    if (byWarehouse)
        spec.segments.push_back(WarehouseSegment());
    if (job.AppliquerTri)
        spec.segments.push_back(ItemCodeSegment());
    spec.segments.push_back({KRstat::kSansPeriode1Offset, 4, FieldType::Long, 0});
    spec.segments.push_back({KRstat::kSansPeriode2Offset, 8, FieldType::Double, 0});
    return spec;
}

// Several lines share a family, a location, a designation or a bar code: the key is not unique.
KeySpec ChosenOrderKey(const KeySegment& chosen, bool byWarehouse) {
    KeySpec spec;
    if (byWarehouse)
        spec.segments.push_back(WarehouseSegment());
    spec.segments.push_back(chosen);
    // Lines that share the chosen value follow each other by item code.
    spec.segments.push_back(ItemCodeSegment());
    return spec;
}

// One line of the document into the work table's buffer.
void FillRecord(const SPrintPiece& job, bool byWarehouse, const CLigne& lines, int32_t position,
                CArticle& items, KRstat record) {
    const tx::rec::Ligne line = lines.Rec();
    record.SetCodeArticle(line.CodeArticle());
    // A sort on the item code alone, without grouping, finds all it needs in the line and skips
    // reading the item.
    const bool readsItem = byWarehouse || (job.AppliquerTri && !job.TriCodeArticle);
    if (readsItem) {
        const std::string code(line.CodeArticle());
        // An item that is not found must leave blank fields; without the clearing, the line would
        // take the family or designation of the item read before it.
        if (items.GetEqual(0, code.c_str(), int(KRstat::kCodeArticleWidth)) < 0)
            items.InitBuffer();
    }
    if (byWarehouse)
        record.SetCodeDepot(line.CodeDepot());
    if (job.AppliquerTri && readsItem) {
        const tx::rec::Article item = items.Rec();
        if (job.TriFamille)
            record.SetCodeFamille(item.CodeFam());
        else if (job.TriDesignation)
            record.SetDesignation(item.Designation());
        else if (job.TriLocalisation)
            record.SetCodeLocalisation(item.TexteFam3());
        else if (job.TriCodeBarre)
            record.SetCodeBarre(item.CodeBarre());
    }
    record.SetSansPeriode1(line.NumLigne());
    record.SetSansPeriode2(line.Ordre());
    // A 32-bit position fits exactly in a double, so PlaySortedLines gets the same position back.
    record.SetPositionLigne(double(position));
}

std::string Trimmed(std::string_view text) {
    std::string s(text);
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// The family and location sub-totals of the sorted lines: the lines of one family (or location)
// add into a local line, played as a sub-total line when the family changes.
class SubTotals {
public:
    SubTotals(SPrintPiece& job, CLigne& lines, const std::function<int(int)>& play)
        : m_job(job), m_lines(lines), m_play(play) {
        m_local.InitBuffer();
    }

    bool ByFamily() const {
        return m_job.AppliquerTri && m_job.TriFamille && m_job.SousTotalFamille;
    }
    bool ByLocation() const {
        return m_job.AppliquerTri && m_job.TriLocalisation && m_job.SousTotalLocalisation;
    }
    // Takes the figures from the line table's current buffer, so it has to run after RePos and
    // before a play overwrites that buffer.
    void Add() { m_local.CumulLigne(m_lines.GetBuffer(), true); }
    bool HasQuantity() const { return m_local.Rec().Quantite() != 0; }

    int PlayFamily(const std::string& code) {
        std::string name;
        // A blank or unknown family keeps its figures; only a family that is found with
        // CumulQuantites at 0 has them set to zero.
        bool adds = true;
        m_families.InitBuffer();
        if (!code.empty() && m_families.GetEqual(0, code.c_str(), 9) >= 0) {
            name = Trimmed(m_families.Rec().LibFam());
            adds = m_families.Rec().CumulQuantites() != 0;
        }
        // A family whose figures do not add up shows its sub-total at zero.
        if (!adds) {
            tx::rec::Ligne local = m_local.Rec();
            local.SetQuantite(0);
            local.SetCoutLigne(0);
            local.SetMontantNetHT(0);
        }
        return Play(code, name);
    }

    int PlayLocation(const std::string& code) {
        std::string name;
        m_locations.InitBuffer();
        if (!code.empty() && m_locations.GetEqual(0, code.c_str(), 7) >= 0)
            name = Trimmed(tx::rec::Localisation(m_locations.GetBuffer()).LibelleLocalisation());
        return Play(code, name);
    }

private:
    int Play(const std::string& code, const std::string& name) {
        Chaine designation;
        designation.FormatRes(ids::kSousTotalTri, code.c_str(), name.c_str());
        // The sub-total takes the place of the current line in the line table's buffer, so the
        // next line has to be read with RePos before it is added or played.
        std::memcpy(m_lines.GetBuffer(), m_local.GetBuffer(), tx::rec::Ligne::kBufferLength);
        tx::rec::Ligne line = m_lines.Rec();
        line.SetTypeLigne(3);
        line.SetDesignation(designation.c_str());
        // Cleared only after the copy above, so that the next group starts from nothing.
        m_local.InitBuffer();
        return m_play(4);
    }

    SPrintPiece& m_job;
    CLigne& m_lines;
    const std::function<int(int)>& m_play;
    CLigne m_local;
    CFamille m_families;
    CLocalisation m_locations;
};

} // namespace

SortedLines::SortedLines(std::unique_ptr<CKRstat> table, int key)
    : m_table(std::move(table)), m_key(key) {}

// Defined here, where CKRstat is a complete type, as the unique_ptr needs in order to delete it.
SortedLines::~SortedLines() = default;

void CopyLineSort(const SPrintPiece& from, SPrintPiece& to) {
    to.AppliquerTri = from.AppliquerTri;
    to.TriCodeArticle = from.TriCodeArticle;
    to.TriDesignation = from.TriDesignation;
    to.TriFamille = from.TriFamille;
    to.TriLocalisation = from.TriLocalisation;
    to.TriCodeBarre = from.TriCodeBarre;
    to.TriDepot = from.TriDepot;
    to.SousTotalFamille = from.SousTotalFamille;
    to.SousTotalLocalisation = from.SousTotalLocalisation;
}

void BuildTableTri(SPrintPiece& job, CPiece& pieces, bool byWarehouse) {
    // Dropped first, so that an early return cannot leave the lines of the previous document in
    // the job.
    job.TableTri.reset();
    byWarehouse = byWarehouse && job.TriDepot;
    if (!job.AppliquerTri && !byWarehouse)
        return;
    auto table = std::make_unique<CKRstat>();
    const auto noProgress = [](int64_t, int64_t) { return true; };
    int key = table->AddExtraKey("print order", DocumentOrderKey(job, byWarehouse), noProgress);
    if (key < 0)
        return;
    // The document order key is made in every case; a sort on something other than the item code
    // adds a second key, which becomes the one walked.
    if (KeySegment chosen; OtherSortSegment(job, chosen)) {
        key = table->AddExtraKey("print key", ChosenOrderKey(chosen, byWarehouse), noProgress);
        if (key < 0)
            return;
    }
    CArticle items;
    CProgressPrintDlg progress(nullptr, TRUE);
    progress.Create(nullptr);
    progress.SetCaption(tx::core::ResourceText(ids::kTriEnCours).c_str());
    bool showing = true;
    pieces.SetKeyRangeLignes(true);
    CLigne& lines = *pieces.Lignes();
    for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext()) {
        if (showing && progress.IsCancelled())
            break;
        // The fields FillRecord leaves out for this sort must not keep values from the previous
        // line.
        table->InitBuffer();
        FillRecord(job, byWarehouse, lines, pos, items, table->Rec());
        if (table->Insert() < 0 && showing) {
            // The line is missing from the print; the sort goes on without its window.
            progress.DestroyWindow();
            // From here on the sort can no longer be cancelled, and the flag keeps the destroyed
            // window from being used again.
            showing = false;
        }
        if (showing) {
            const tx::rec::Ligne line = lines.Rec();
            progress.SetOperationText(std::string(line.CodeArticle()).c_str());
            progress.SetDetailText(std::string(line.Designation()).c_str());
        }
    }
    if (showing)
        progress.DestroyWindow();
    job.TableTri = std::make_unique<SortedLines>(std::move(table), key);
}

// Example, grouped by warehouse and sorted on the family with sub-totals: the records D1/A, D1/B,
// D2/B play heading D1, line, sub-total A, line, sub-total B, heading D2, line, sub-total B. A
// change of warehouse closes the family even when its code stays the same. A play that returns 0
// ends the walk, and no closing sub-total follows.
int PlaySortedLines(SPrintPiece& job, CPiece& pieces, CDepot& depots,
                    const std::function<int(int section)>& play,
                    const std::function<int()>& playLine) {
    CKRstat& table = job.TableTri->Table();
    table.SetKeyRange(job.TableTri->Key(), nullptr, 0, nullptr, 0);
    table.SetCurKey(job.TableTri->Key());
    int32_t at = table.GetFirst();
    // An empty table is not a stop: 1 lets the report go on.
    if (at < 0)
        return 1;
    CLigne& lines = *pieces.Lignes();
    SubTotals subTotals(job, lines, play);
    // Starting from the codes of the first record keeps the first line from closing an empty
    // group.
    std::string family(table.Rec().CodeFamille()), location(table.Rec().CodeLocalisation()),
        depot(table.Rec().CodeDepot());
    const auto playDepot = [&] {
        // An unknown warehouse gets a blank record, not the one read for the previous heading.
        if (depots.GetEqualKey(depot.c_str(), 0, CDepot::kCodeLength) < 0)
            depots.InitBuffer();
        return play(18);
    };
    int result = job.TriDepot ? playDepot() : 1;
    for (; at >= 0 && result != 0; at = table.GetNext()) {
        const KRstat record = table.Rec();
        // Worked out before `depot` moves on, since both sub-total tests and the heading below
        // depend on it.
        const bool depotChanged = record.CodeDepot() != depot;
        if (subTotals.ByFamily() && (record.CodeFamille() != family || depotChanged)) {
            result = subTotals.PlayFamily(family);
            family = record.CodeFamille();
        }
        if (result != 0 && subTotals.ByLocation() &&
            (record.CodeLocalisation() != location || depotChanged)) {
            result = subTotals.PlayLocation(location);
            location = record.CodeLocalisation();
        }
        if (result != 0 && job.TriDepot && depotChanged) {
            depot = record.CodeDepot();
            result = playDepot();
        }
        // A line deleted since the sort is left out.
        if (result != 0 && lines.RePos(int32_t(record.PositionLigne())) >= 0) {
            subTotals.Add();
            result = playLine();
        }
    }
    // No later record closes the last group, so it is closed here; when its quantity is zero, as
    // when all its lines were deleted since the sort, nothing is played.
    if (result != 0 && subTotals.ByFamily() && subTotals.HasQuantity())
        result = subTotals.PlayFamily(family);
    if (result != 0 && subTotals.ByLocation() && subTotals.HasQuantity())
        result = subTotals.PlayLocation(location);
    return result;
}

} // namespace tx::print
