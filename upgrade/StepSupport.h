// What the upgrade steps share: a walk over every record of a table's current range, the rule
// that a write that fails stops the step (so that the opening rolls the whole step back and it
// runs again at the next opening instead of being marked done half-way), the batch-rewrite
// flag, and the progress of a step that goes through its tables in numbered phases.
#pragma once

#include "core/AppServices.h"
#include "dossier/AppContext.h"
#include "platform/engine/EDataTable.h"
#include "platform/engine/EDate.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>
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

// The positions of the records of the table's range, in the current key's order: a step whose
// writes change the key it walks finds its records first.
inline std::vector<int32_t> PositionsOf(EDataTable& table) {
    std::vector<int32_t> positions;
    for (int32_t pos = table.GetFirst(); pos >= 0; pos = table.GetNext())
        positions.push_back(pos);
    return positions;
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

// The progress of a step over its tables, in `phases` numbered phases (0: one walk, no number):
// the caption is `caption` followed by the phase (" 2/6"), the bar counts the records of the
// table walked and the two lines name the current one. Shows nothing without a dialog; never
// asks whether the user cancelled (an upgrade cannot be).
class PhaseProgress {
public:
    PhaseProgress(IProgressDlg* dialog, int phases, Chaine caption = Chaine())
        : m_dialog(dialog), m_phases(phases), m_caption(std::move(caption)) {}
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

private:
    IProgressDlg* m_dialog;
    int m_phases;
    Chaine m_caption;
};

// ForEachRecord under `progress` as phase `phase`: the bar over the table's range, and for each
// record the two lines that `texts` makes (a pair of texts) and one step.
template <class Texts, class Each>
bool ForEachRecord(EDataTable& table, PhaseProgress& progress, int phase, Texts texts, Each each) {
    progress.Begin(phase, table);
    return ForEachRecord(table, [&] {
        progress.Step(texts);
        return each();
    });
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

// The caption of a step that walks its table in one go: "Traitement en cours...".
Chaine CaptionTraitement();

} // namespace tx::upgrade
