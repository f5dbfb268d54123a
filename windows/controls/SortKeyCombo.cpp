/*
 * Fills a combo with the record orders that a table's variables can give, and keeps a key and an
 * icon beside each item. AttachFile copies the declared keys, settles the prefix and calls Refill,
 * which runs AddVariable on each variable. That asks Candidates for keys, lets Complements add or
 * replace orders, and lists the rest through AddItem. SetPrefix takes the same path after saving
 * part of the selected order. m_items, m_icons and the combo's items share one index, so they are
 * cleared and filled together.
 */
#include "windows/controls/SortKeyCombo.h"

#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Paiement.h"
#include "dictionary/rec/Piece.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/ui/SystemMetrics.h"

#include <QComboBox>

#include <algorithm>
#include <cstdio>

IMPLEMENT_DYNAMIC(CTriVariableCombo, CComboBox)

namespace {

// Due dates, lines, payments and documents have orders of their own, made of dictionary
// variables; the payments' one has three segments.
constexpr int kPaymentsThreeSegmentKey = 14;

// Variables of a table that cannot order its records.
bool IsSortable(const DVariable& v) {
    using tx::dico::FieldType;
    const FieldType t = v.GetType();
    return t != FieldType::Blob && t != FieldType::Reserved && t != FieldType::Bytes &&
           !v.IsComputed();
}

} // namespace

const DVariable* CTriVariableCombo::Variable(uint32_t number) const {
    if (m_table == nullptr)
        return nullptr;
    for (const auto& v : m_table->GetVariables())
        if (v->GetAccelerator() == number)
            return v.get();
    return nullptr;
}

// Text is cut at 40 here, whatever limit AttachFile received.
SortSegment CTriVariableCombo::Segment(uint32_t number) const {
    const DVariable* v = Variable(number);
    return v ? SortSegment::Of(*v, 0, kCallersSegmentLength) : SortSegment();
}

void CTriVariableCombo::AttachFile(const DRubricTable* table, uint16_t maxSegmentLength,
                                   const SortKey& prefix) {
    // m_attached lets the first call through even with a null table, which would equal the initial
    // m_table.
    if (m_attached && table == m_table)
        return;
    m_table = table;
    m_maxSegmentLength = maxSegmentLength;
    // The declared keys must be loaded before UsePrefix, which searches them, and m_fileKeys must
    // be set before Refill, whose IconFor reads it.
    m_dicoKeys = table ? DictionaryKeys(*table) : std::vector<SortKey>();
    UsePrefix(prefix);
    // The record engine keeps every key the dictionary declares.
    m_fileKeys = m_dicoKeys;
    Refill(nullptr);
    m_attached = true;
}

// The key number is left out, so two declared keys with the same segments count as one order and
// only the first offered is listed.
CTriVariableCombo::Signature CTriVariableCombo::SignatureOf(const SortKey& key) {
    Signature signature;
    for (const SortSegment& s : key.Segments())
        signature.emplace_back(s.variable, s.element, s.length, s.descending, s.noCase);
    return signature;
}

bool CTriVariableCombo::IsListed(const SortKey& key) const {
    return m_listed.count(SignatureOf(key)) != 0;
}

UINT CTriVariableCombo::IconFor(const SortKey& key) const {
    // A longer key serves too: a file key on A, B makes the order A ready, but a key on A does not
    // make A, B ready.
    for (const SortKey& file : m_fileKeys)
        if (file.IsStrongerThan(key))
            return kIconReady;
    return kIconToBuild;
}

void CTriVariableCombo::AddItem(const SortKey& key, const Chaine& label, UINT icon) {
    // The combo has to append labels, not sort them: the key goes to the end of m_items and is
    // later found by the item's position.
    const int index = AddString(label);
    if (index < 0)
        return;
    m_items.push_back(std::make_unique<SortKey>(key));
    m_listed.insert(SignatureOf(key));
    m_icons.push_back(icon);
    if (auto* combo = qobject_cast<QComboBox*>(GetWidget()))
        combo->setItemIcon(index, tx::ui::ImageResource(icon));
}

UINT CTriVariableCombo::GetItemIcon(int index) const {
    return index >= 0 && size_t(index) < m_icons.size() ? m_icons[size_t(index)] : 0;
}

const SortKey* CTriVariableCombo::GetSelectedIndex() const {
    const int selected = GetCurSel();
    return selected >= 0 && size_t(selected) < m_items.size() ? m_items[size_t(selected)].get()
                                                              : nullptr;
}

void CTriVariableCombo::Refill(const std::vector<SortSegment>* keep) {
    // The shown label is read before ResetContent, since the items it came from are about to go.
    std::string text = GetWindowText();
    m_items.clear();
    m_listed.clear();
    m_icons.clear();
    ResetContent();
    if (m_table != nullptr)
        for (const auto& v : m_table->GetVariables())
            AddVariable(*v);
    const int found = text.empty() ? CB_ERR : FindStringExact(-1, text.c_str());
    if (keep != nullptr) {
        SortKey wanted = m_prefix;
        for (const SortSegment& s : *keep)
            wanted.Add(s);
        SelectIndex(&wanted, true);
    } else {
        SelectIndex(nullptr, true);
    }
    // An item with the former label wins over the one SelectIndex chose, so the user's choice
    // survives a refill even when its key has changed.
    if (found >= 0 && found < GetCount())
        SetCurSel(found);
    FitDroppedWidth();
}

void CTriVariableCombo::FitDroppedWidth() {
    int widest = 0;
    for (int i = 0; i < GetCount(); ++i)
        widest = std::max(widest, GetTextWidth(GetLBText(i).c_str()));
    // Room is left for both borders and the scroll bar: a 200-pixel label with 2-pixel edges and a
    // 17-pixel bar gives 221.
    SetDroppedWidth(widest + 2 * GetSystemMetrics(SM_CXEDGE) + GetSystemMetrics(SM_CXVSCROLL));
}

void CTriVariableCombo::SelectIndex(const SortKey* key, bool selectFirst) {
    // The first item that serves the key wins, not the closest one. With no match and
    // `selectFirst` false the selection stays as it was.
    if (key != nullptr && key->Count() > 0)
        for (size_t i = 0; i < m_items.size(); ++i)
            if (m_items[i]->IsStrongerThan(*key)) {
                SetCurSel(int(i));
                return;
            }
    if (selectFirst && GetCount() > 0)
        SetCurSel(0);
}

bool CTriVariableCombo::AddVariable(const DVariable& variable) {
    return AddVariable(variable, m_excludedKeys, m_excludedVariables);
}

bool CTriVariableCombo::AddVariable(const DVariable& variable, const std::set<int>& excludedKeys,
                                    const std::set<uint32_t>& excludedVariables) {
    if (!IsSortable(variable) || excludedVariables.count(variable.GetAccelerator()) != 0)
        return false;
    const int occurrences = variable.GetCount();
    const Chaine& header =
        variable.GetHeader().IsEmpty() ? variable.GetName() : variable.GetHeader();
    // Each occurrence of an array is an order of its own: a count of 3 gives elements 0 to 2,
    // labelled (1) to (3).
    for (int c = 0; c < occurrences; ++c) {
        Chaine label = header;
        if (occurrences >= 2) {
            char suffix[16];
            std::snprintf(suffix, sizeof suffix, " (%d)", c + 1);
            label += suffix;
        }
        SortKey requested = m_prefix;
        requested.Add(SortSegment::Of(variable, c, m_maxSegmentLength));
        for (const Candidate& candidate : Candidates(requested, label)) {
            // The order of these tests matters because Complements may add items itself. A
            // candidate already listed never reaches it, whereas an excluded key does, so its
            // extra orders can still appear.
            if (IsListed(candidate.key) || Complements(candidate.key, variable) ||
                excludedKeys.count(candidate.key.KeyNumber()) != 0)
                continue;
            AddItem(candidate.key, candidate.label, IconFor(candidate.key));
        }
    }
    return true;
}

std::vector<CTriVariableCombo::Candidate> CTriVariableCombo::Candidates(const SortKey& requested,
                                                                        const Chaine& label) const {
    // A declared key without a header keeps the variable's label.
    const auto stronger = [&](const SortKey& key) {
        std::vector<Candidate> found;
        for (const SortKey& k : m_dicoKeys)
            if (k.IsStrongerThan(key)) {
                const DKey* desc = m_table->GetKey(k.KeyNumber());
                const bool named = desc != nullptr && !desc->GetHeader().IsEmpty();
                found.push_back({k, named ? desc->GetHeader() : label});
            }
        return found;
    };
    // Declared keys that begin with the request are preferred, and all of them are returned.
    // Otherwise the primary key (number 0) is appended: if its only segment is N and no declared
    // key begins with V, the order becomes V, N. The result is never empty.
    std::vector<Candidate> found = stronger(requested);
    if (!found.empty())
        return found;
    SortKey extended = requested;
    if (const DKey* primary = m_table->GetKey(0)) {
        const SortKey primaryKey(*primary);
        for (const SortSegment& s : primaryKey.Segments())
            extended.Add(s);
    }
    found = stronger(extended);
    if (found.empty())
        found.push_back({extended, label});
    return found;
}

// Chooses by the table and by the last segment of the candidate, hence the early exit for an empty
// key. Besides answering, it may add items, so it should run once per candidate.
bool CTriVariableCombo::Complements(const SortKey& candidate, const DVariable& adding) {
    if (m_table == nullptr || candidate.Count() == 0)
        return false;
    const uint32_t table = m_table->GetAccelerator();
    const uint32_t last = candidate.Segments().back().variable->GetAccelerator();
    // Adds `key` labelled by the description of `labelVariable` (its name when the table has
    // no such variable); true when it was not listed yet.
    const auto addOrder = [&](const SortKey& key, uint32_t labelVariable) {
        if (IsListed(key))
            return false;
        const DVariable* named = Variable(labelVariable);
        Chaine label = named ? named->GetDescription() : Chaine();
        if (label.IsEmpty() && named)
            label = named->GetName();
        AddItem(key, label, kIconReady);
        m_icons.back() = kIconToBuild;
        return true;
    };
    const auto addExtended = [&](std::initializer_list<uint32_t> extra, uint32_t labelVariable) {
        SortKey key = candidate;
        for (uint32_t v : extra)
            key.Add(Segment(v));
        return addOrder(key, labelVariable);
    };
    switch (table) {
    case tx::rec::GEcheance::kTable:
        // The extended order replaces the normal item only when it is newly added. A candidate
        // ending in 1772 becomes one ending in 1772, 1773; if that is already listed, the result
        // is false and the plain candidate is added instead.
        return last == 1772 && addExtended({1773}, 1773);
    case tx::rec::Ligne::kTable:
        if (last == 18653)
            return addExtended({18654}, 18654);
        // Reached when 18653 is being added but the key goes on after it: the key is listed
        // unchanged under the label of 18654, and the normal item is dropped either way.
        if (adding.GetAccelerator() == 18653) {
            addExtended({}, 18654);
            return true;
        }
        return false;
    case tx::rec::Paiement::kTable:
        if (candidate.KeyNumber() == kPaymentsThreeSegmentKey) {
            // The three-segment order stands in for the declared key 14.
            SortKey key;
            // This key starts empty rather than from the candidate, so neither the combo's prefix
            // nor the segments of key 14 are carried over.
            for (uint32_t v : {10536u, 1951u, 1952u})
                key.Add(Segment(v));
            addOrder(key, 1952);
            return true;
        }
        if (last == 1960)
            return addExtended({1961, 1958}, 1961);
        if (last == 1951)
            return addExtended({1952}, 1952);
        // An order ending in 8306 is suppressed with nothing put in its place.
        return last == 8306;
    case tx::rec::Piece::kTable:
        return last == 17412 && addExtended({17413}, 17413);
    default:
        return false;
    }
}

void CTriVariableCombo::SetPrefix(const SortKey& prefix, bool onlyNext) {
    std::vector<SortSegment> keep;
    // All this must happen before UsePrefix and Refill: the comparison needs the old m_prefix, and
    // Refill destroys the key `selected` points to, which is why the segments are copied.
    if (const SortKey* selected = GetSelectedIndex()) {
        const auto& segs = selected->Segments();
        const auto& old = m_prefix.Segments();
        size_t common = 0;
        while (common < segs.size() && common < old.size() && segs[common].IsSameAs(old[common]))
            ++common;
        // With old prefix A, new prefix X and selected order A, B, C, `common` is 1. `onlyNext`
        // gives an end of 2 and keeps B; without it B, C are kept.
        const size_t end =
            onlyNext ? std::min(segs.size(), size_t(prefix.Count()) + 1) : segs.size();
        for (size_t i = common; i < end; ++i) {
            SortSegment s = segs[i];
            // Cutting to the limit lets the wanted key match the refilled items, whose text may be
            // shorter than in the old selection.
            s.length = std::min<uint32_t>(s.length, m_maxSegmentLength);
            keep.push_back(s);
        }
    }
    UsePrefix(prefix);
    Refill(keep.empty() ? nullptr : &keep);
}

void CTriVariableCombo::UsePrefix(const SortKey& prefix) {
    m_prefix = prefix;
    // Copying the declared key, not just its segments, gives the prefix its key number as well.
    for (const SortKey& k : m_dicoKeys)
        if (k.IsSameAs(prefix)) {
            m_prefix = k;
            return;
        }
}

void CTriVariableCombo::UpdateIndexState(const SortKey& key) {
    if (key.Count() == 0)
        return;
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i]->IsSameAs(key)) {
            m_icons[i] = IconFor(key);
            if (auto* combo = qobject_cast<QComboBox*>(GetWidget()))
                combo->setItemIcon(int(i), tx::ui::ImageResource(m_icons[i]));
            // Changing the number leaves m_listed valid, as signatures do not hold it.
            m_items[i]->SetKeyNumber(key.KeyNumber());
            return;
        }
}
