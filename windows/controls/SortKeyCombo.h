// CTriVariableCombo: the drop-down of the orders in which the records of one table can be
// walked. Each item is a sort key with a label, built from the table's variables: the keys the
// dictionary declares that begin with a variable (after the combo's prefix), or else the
// variable followed by the primary key. An item's icon tells whether the data file already
// holds a key serving that order (kIconReady) or one will have to be built first (kIconToBuild).
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Controls.h"
#include "windows/controls/SortKey.h"

#include <memory>
#include <set>
#include <tuple>
#include <vector>

class CTriVariableCombo : public CComboBox {
    DECLARE_DYNAMIC(CTriVariableCombo)
public:
    static constexpr UINT kIconReady = 4026;
    static constexpr UINT kIconToBuild = 6964;
    static constexpr uint16_t kCallersSegmentLength = 40;

    // Lists the orders of `table` that begin with `prefix` (as SetPrefix would, in one fill);
    // attaching the table already attached does nothing.
    void AttachFile(const DRubricTable* table, uint16_t maxSegmentLength,
                    const SortKey& prefix = SortKey());
    // Set before AttachFile: key numbers never offered, variables that offer nothing.
    void SetExcludedKeys(const std::set<int>& keys) { m_excludedKeys = keys; }
    void SetExcludedVariables(const std::set<uint32_t>& variables) {
        m_excludedVariables = variables;
    }
    // Adds the orders of one variable (one per occurrence of an array); false when it offers
    // nothing.
    virtual bool AddVariable(const DVariable& variable);
    // Every offered key begins with `prefix`; the part of the selected order after the old
    // prefix is kept (only its next segment with `onlyNext`).
    virtual void SetPrefix(const SortKey& prefix, bool onlyNext);
    // Selects the first item serving `key` (nullptr or no segments: none); item 0 when none
    // does and `selectFirst`.
    virtual void SelectIndex(const SortKey* key, bool selectFirst);

    // The selected item's key, owned by the combo until the next refill; nullptr for none.
    const SortKey* GetSelectedIndex() const;
    SortKey GetPrefix() const { return m_prefix; }
    const DRubricTable* GetTable() const { return m_table; }
    // After a key was built: the icon of the item of the same order, and its key number.
    void UpdateIndexState(const SortKey& key);
    UINT GetItemIcon(int index) const;

protected:
    bool AddVariable(const DVariable& variable, const std::set<int>& excludedKeys,
                     const std::set<uint32_t>& excludedVariables);

private:
    struct Candidate {
        SortKey key;
        Chaine label;
    };
    // A key's segments as IsSameAs compares them: the listed orders are looked up by it, as
    // a table of hundreds of variables offers hundreds of orders.
    using Signature = std::vector<std::tuple<const DVariable*, int, uint32_t, bool, bool>>;
    static Signature SignatureOf(const SortKey& key);
    void Refill(const std::vector<SortSegment>* keep);
    // The prefix becomes `prefix`, or the declared key that is the same order.
    void UsePrefix(const SortKey& prefix);
    // The dropped list shows the widest label whole, beside its scroll bar.
    void FitDroppedWidth();
    std::vector<Candidate> Candidates(const SortKey& requested, const Chaine& label) const;
    // The table's own extra orders; true when the candidate's normal item is not added.
    bool Complements(const SortKey& candidate, const DVariable& adding);
    bool IsListed(const SortKey& key) const;
    void AddItem(const SortKey& key, const Chaine& label, UINT icon);
    UINT IconFor(const SortKey& key) const;
    const DVariable* Variable(uint32_t number) const;
    SortSegment Segment(uint32_t number) const;

    std::vector<SortKey> m_dicoKeys;
    std::vector<SortKey> m_fileKeys;
    SortKey m_prefix;
    std::set<int> m_excludedKeys;
    std::set<uint32_t> m_excludedVariables;
    uint16_t m_maxSegmentLength = 65535;
    std::vector<std::unique_ptr<SortKey>> m_items;
    std::set<Signature> m_listed;
    std::vector<UINT> m_icons;
    const DRubricTable* m_table = nullptr;
    bool m_attached = false;
};
