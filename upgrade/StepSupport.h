// What the upgrade steps share: a walk over every record of a table's current range, the rule
// that a write that fails stops the step (so that the opening rolls back what the step has not
// committed and it runs again at the next opening instead of being marked done half-way), the
// batch-rewrite flag, the progress of a step that goes through its tables in numbered phases,
// and the resume point of a step that commits its walks in batches.
#pragma once

#include "core/AppServices.h"
#include "core/CaseTables.h"
#include "dictionary/rec/FactPeriode.h"
#include "dictionary/rec/Piece.h"
#include "dossier/AppContext.h"
#include "dossier/DossierSeams.h"
#include "platform/engine/EDataTable.h"
#include "platform/engine/EDate.h"
#include "platform/engine/WalkResume.h"
#include "tables/company/PieceKey.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

class CPiece;

namespace tx::upgrade {

// The VAT and parafiscal-tax rate tables of the document `pieces` is on, for the line
// calculations.
void TauxPiece(const CPiece& pieces, double (&tva)[10], double (&tpf)[10]);

// Calls `each` on every record of the table's range in the current key's order; stops and
// answers false as soon as `each` does.
template <class Each> bool ForEachRecord(EDataTable& table, Each each) {
    for (int32_t pos = table.GetFirst(); pos >= 0; pos = table.GetNext())
        if (!each())
            return false;
    return true;
}

// Orders the table by `key` and opens its range to every record, ready for ForEachRecord.
inline void WalkWholeTable(EDataTable& table, int key) {
    table.SetCurKey(key);
    table.SetKeyRange(key, nullptr, 0, nullptr, 0);
}

// The record a walk of `ordre` stands on read again through `table`, an object of the same
// table whose class works out the record's computed fields (false when it is gone): a step that
// finds its records through a table object that works out none of them reads through the class
// only the records it may change.
inline bool Relit(EDataTable& table, const EDataTable& ordre) {
    return table.RePos(ordre.GetCurrent()) >= 0;
}

// The positions of the records of the table's range, in the current key's order: a step whose
// writes change the key it walks finds its records first.
inline std::vector<int32_t> PositionsOf(EDataTable& table) {
    std::vector<int32_t> positions;
    for (int32_t pos = table.GetFirst(); pos >= 0; pos = table.GetNext())
        positions.push_back(pos);
    return positions;
}

// A document's key as the keys of its lines compare it: its prefix ends at its terminator, and
// its letters are taken in one case (a key that minds case is only stricter, so a set of these
// keys holds every document a look-up may find).
inline std::string ClePiece(const unsigned char* key) {
    std::string cle(reinterpret_cast<const char*>(key), sizeof(sPieceKey));
    const size_t fin = cle.find('\0', 1);
    if (fin < 5)
        std::fill(cle.begin() + std::string::difference_type(fin), cle.begin() + 5, '\0');
    std::transform(cle.begin() + 1, cle.begin() + 5, cle.begin() + 1, ToUpperChar);
    return cle;
}

// A code as the keys compare it when they ignore case: a set of these codes holds every record
// a look-up by its code may find, a key that minds case being only stricter.
inline std::string CodeSansCasse(std::string_view code) {
    std::string folded(code);
    for (char& c : folded)
        c = ToUpperChar(c);
    return folded;
}

// The keys (ClePiece) of the documents that have a record in `lignes` (a table of document
// lines, its records led by their document's key) for which `garde` holds, found in one walk
// over that table: a step that needs only those documents' lines reads no other document's.
template <class Garde> std::unordered_set<std::string> PiecesAvec(EDataTable& lignes, Garde garde) {
    WalkWholeTable(lignes, 0);
    std::unordered_set<std::string> cles;
    ForEachRecord(lignes, [&] {
        if (garde())
            cles.insert(ClePiece(lignes.GetBuffer()));
        return true;
    });
    return cles;
}

// A key led by a party's side (one byte) and code (11 bytes), then one value: the due dates'
// keys 3 (group number) and 4 (amount), the payments' key 2 (group number).
template <class Value>
std::array<unsigned char, 12 + sizeof(Value)> CleTiers(uint8_t cote, std::string_view code,
                                                       Value value) {
    std::array<unsigned char, 12 + sizeof(Value)> key{};
    key[0] = cote;
    std::memcpy(key.data() + 1, code.data(), std::min<size_t>(code.size(), 10));
    std::memcpy(key.data() + 12, &value, sizeof value);
    return key;
}

// A write result (position or -1): true when it succeeded.
inline bool Written(int32_t pos) {
    return pos >= 0;
}

// Raises the application's batch-rewrite flag while it lives: the records' descriptions,
// history and side effects are left as they are.
class TraitementLot {
public:
    TraitementLot() : m_before(AppContext::Get().traitementLot) {
        AppContext::Get().traitementLot = 1;
    }
    ~TraitementLot() { AppContext::Get().traitementLot = m_before; }
    TraitementLot(const TraitementLot&) = delete;
    TraitementLot& operator=(const TraitementLot&) = delete;

private:
    uint8_t m_before;
};

// Where a step that commits its walks in batches stands. While the step runs in a transaction
// of its own (the opening's), each walk made with it commits every BatchSize() records, with a
// marker of the dossier's database named after the step that holds the phase, the records done
// in it and the place the walk reached; a new transaction follows. A batch's commit need not
// reach the disk (EDataTable::CommitBatch): the step's last one, with its done flag, keeps them
// all there, and a crash of the system before it leaves the step at an earlier batch. A step
// cut short (a crash, the program killed, a failed write) keeps what its committed batches
// did, and its next run
// skips the phases already done and takes the marked one up after its place: a step whose
// records must never be rewritten twice can be cut anywhere. End() removes the marker in the
// step's last transaction, the one its done flag is committed in. Inside a larger transaction
// (or none) the walks run whole in what is open and no marker is written.
class Reprise {
public:
    explicit Reprise(tx::dossier::UpgradeStep step);
    // Records per committed batch (10,000 unless set): small ones let a test cut a step often.
    static int BatchSize();
    static void SetBatchSize(int records);

    // For a walk over `table` as phase `phase` (read from the marker at the first one): false
    // when an earlier run did this phase whole.
    bool ToRun(EDataTable& table, int phase);
    // Whether reading the marker failed (the step must stop).
    bool Failed() const { return m_failed; }
    // The records of `phase` an earlier run did.
    int DoneBefore(int phase) const { return phase == m_phase ? m_done : 0; }
    // The first record of the phase's walk: after the marked place when an earlier run was cut
    // in this phase, else the table's first. `done` receives the records done before it.
    int32_t First(EDataTable& table, int phase, int& done);
    // The place of the record just read, the `done`-th of the phase, when it ends a batch (else
    // empty): taken before the step changes the record.
    std::string Place(EDataTable& table, int done) const;
    // After `done` records of the phase: every BatchSize() of them, `place` is written in the
    // marker and the batch committed. False when that fails or another workstation took the
    // step over (the marker is no longer the one written).
    bool After(EDataTable& table, int phase, int done, const std::string& place);
    // The step is through: the marker is removed, in the transaction its done flag goes in.
    bool End(EDataTable& table);

private:
    bool Active() const { return tx::engine::TransactionDepth() == 1; }
    bool Read(EDataTable& table);

    std::string m_name;
    bool m_read = false;
    bool m_failed = false;
    // From the marker: the phase an earlier run was cut in (-1: none), its records done and
    // place.
    int m_phase = -1;
    int m_done = 0;
    std::string m_place;
};

// The progress of a step over its tables, in `phases` numbered phases (0: one walk, no number):
// the caption is `caption` followed by the phase (" 2/6"), the bar counts the records of the
// table walked and the two lines name the current one. Shows nothing without a dialog; never
// asks whether the user cancelled (an upgrade cannot be). With `reprise`, the walks made under
// it commit in batches (Reprise).
class PhaseProgress {
public:
    PhaseProgress(IProgressDlg* dialog, int phases, Chaine caption = Chaine(),
                  Reprise* reprise = nullptr)
        : m_dialog(dialog), m_phases(phases), m_caption(std::move(caption)), m_reprise(reprise) {}
    void Begin(int phase, EDataTable& table);
    void Step(const Chaine& operation, const Chaine& detail);
    // The same, with the two lines made by `texts` (a pair) only when they are shown.
    template <class Texts> void Step(Texts texts) {
        if (m_dialog == nullptr)
            return;
        const auto [operation, detail] = texts();
        Step(operation, detail);
    }
    IProgressDlg* Dialog() const { return m_dialog; }
    Reprise* Resume() const { return m_reprise; }

private:
    IProgressDlg* m_dialog;
    int m_phases;
    Chaine m_caption;
    Reprise* m_reprise;
};

// ForEachRecord in batches committed under `reprise` as phase `phase` (Reprise).
template <class Each>
bool ForEachRecord(EDataTable& table, Reprise& reprise, int phase, Each each) {
    if (!reprise.ToRun(table, phase))
        return !reprise.Failed();
    int done = 0;
    for (int32_t pos = reprise.First(table, phase, done); pos >= 0; pos = table.GetNext()) {
        const std::string place = reprise.Place(table, done + 1);
        if (!each() || !reprise.After(table, phase, ++done, place))
            return false;
    }
    return true;
}

// ForEachRecord under `progress` as phase `phase`: the bar over the table's range (from the
// records an earlier run did), and for each record the two lines that `texts` makes (a pair of
// texts) and one step; in batches when the progress has a resume point.
template <class Texts, class Each>
bool ForEachRecord(EDataTable& table, PhaseProgress& progress, int phase, Texts texts, Each each) {
    Reprise* reprise = progress.Resume();
    if (reprise != nullptr && !reprise->ToRun(table, phase))
        return !reprise->Failed();
    progress.Begin(phase, table);
    const auto step = [&] {
        progress.Step(texts);
        return each();
    };
    return reprise != nullptr ? ForEachRecord(table, *reprise, phase, step)
                              : ForEachRecord(table, step);
}

// Two record fields as the two lines of a progress window.
inline std::pair<Chaine, Chaine> Lignes(std::string_view operation, std::string_view detail = {}) {
    return {Chaine(operation.data(), int(operation.size())),
            Chaine(detail.data(), int(detail.size()))};
}

// The record date as the logs and progress lines show it.
Chaine DateTexte(const EDate& date);

// A document's title and date, as the progress window shows a document.
std::pair<Chaine, Chaine> TextesPiece(CPiece& pieces);
// The same from a document record read without its computed fields.
std::pair<Chaine, Chaine> TextesPiece(const tx::rec::Piece& piece);

// A periodic invoice's customer and the title of its model document, as the progress window
// shows a periodic invoice.
std::pair<Chaine, Chaine> TextesFacture(const tx::rec::FactPeriode& facture);

// The caption of a step that walks its table in one go: "Traitement en cours...".
Chaine CaptionTraitement();

} // namespace tx::upgrade
