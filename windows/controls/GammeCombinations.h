// The combinations of one record (a master item, a distribution tree): the records of the listed
// table whose prefix field holds the owner's code, one per combination of range values (the
// fields "Gamme1" .. "GammeN"). Changes are held here until the owner saves its record; then
// the deleted combinations are removed, the modified ones rewritten and the appended ones
// inserted with the prefix stamped in.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class EDataTable;
class EFieldSet;
class IProgressDlg;

// A range value: its code and the label shown for it.
// Value codes are 10 bytes in the value tables' key.
inline constexpr int kGammeValueCodeWidth = 10;
// A code as a key image of `width` bytes, zero-padded (the code cut to width - 1 bytes).
std::vector<char> GammeKeyImage(const Chaine& code, int width);
// The label of value `code` of range n; empty when the value is unknown.
Chaine GammeValueLabel(int range, const Chaine& code);

struct GammeValue {
    Chaine code;
    Chaine label;
};

// The values of a batch of new combinations, by range number: one entry per combination, null
// for a combination without a value for that range.
using GammeBatch = std::map<int, std::vector<std::unique_ptr<GammeValue>>>;

class GammeCombinations {
public:
    // The codes of one combination, range 1 first; an empty code for a range without value.
    using Codes = std::vector<Chaine>;

    // What writes the combinations in place of plain inserts and deletes, when the records
    // are more than combinations (the variant items of a master item).
    class Updater {
    public:
        virtual ~Updater() = default;
        // Writes the new combination `codes` whose record the table's buffer holds; 0, or the
        // status of the failure.
        virtual int Insert(EDataTable& table, const Codes& codes) = 0;
        // Removes the stored combination at `position`; 0, or the status of the failure.
        virtual int Delete(EDataTable& table, int32_t position, const Codes& codes) = 0;
    };

    GammeCombinations(EDataTable& table, int rangeCount);

    // Not owned; null: plain inserts and deletes.
    void SetUpdater(Updater* updater) { m_updater = updater; }

    // The field that ties a record to the owner, and the owner's code.
    void SetPrefix(const Chaine& field, const Chaine& value);
    // Reads the owner's combinations again (none for an owner of no code); held changes are
    // dropped.
    void Load();
    bool IsEmpty() const;
    bool IsDirty() const;
    // Every combination held now (appended ones included, deleted ones left out).
    std::vector<Codes> Current() const;

    // 0, or 5 (duplicate) when the combination is already held; `fill` completes the new
    // record's other fields.
    int Append(const Codes& codes, const std::function<void(EFieldSet&)>& fill = {});
    // Deletes the combinations whose first codes are `path` (range numbers `ranges`, level by
    // level); the number deleted.
    int Delete(const std::vector<int>& ranges, const Codes& path);
    // Writes the changes; 0, or the status of the write that failed: then every change stays
    // held, as the caller rolls back what was written before it.
    int Save();
    // The caller rolled back what the last Save wrote: its changes are held again, for the
    // next Save. Nothing after a Load.
    void UndoSave();
    // Runs `change` on the record of each appended combination (in the table's buffer), which
    // keeps what it leaves there.
    void ChangeAppended(const std::function<void(EDataTable&)>& change);

    // The held combinations (deleted ones left out) whose first codes are `path`, as indexes
    // for Record and Modify, valid until the next Load, Delete or Save.
    std::vector<size_t> Under(const std::vector<int>& ranges, const Codes& path) const;
    const Codes& CodesAt(size_t index) const { return m_rows[index].codes; }
    // The record of combination `index`: the one held for an appended or modified
    // combination, else the stored one; empty when it cannot be read.
    std::vector<unsigned char> Record(size_t index) const;
    // Holds `record` as combination `index`'s, written by the next Save.
    void Modify(size_t index, const std::vector<unsigned char>& record);

    // Appends one combination per entry of `batch` under the selected node: the node's value
    // for each range of its own levels (`nodeRanges`, `nodeCodes`), the batch's values for the
    // other ranges, an empty code where neither gives one. Stops when `progress` is cancelled;
    // what was appended stays. The batch's values are consumed.
    void AppendBatch(const std::vector<int>& nodeRanges, const Codes& nodeCodes, GammeBatch& batch,
                     IProgressDlg* progress, const std::function<void(EFieldSet&)>& fill);

private:
    enum class State { Stored, Appended, Modified, Deleted };
    struct Row {
        Codes codes;
        int32_t position;
        State state;
        std::vector<unsigned char> record; // an appended or modified combination's record
    };
    bool Matches(const Row& row, const std::vector<int>& ranges, const Codes& path) const;
    void Stamp(const Codes& codes);
    Codes Read() const;

    EDataTable& m_table;
    Updater* m_updater = nullptr;
    int m_rangeCount;
    Chaine m_prefixField;
    Chaine m_prefixValue;
    std::vector<Row> m_rows;
    // The rows as they were before the last Save that wrote them.
    std::vector<Row> m_beforeSave;
};
