/*
 * Fills a combo with the entry levels that suit the node selected in the tree, and remembers which
 * one the user picked for that kind of node. Fill rebuilds the list and m_entries side by side and
 * notes in m_valueName the setting to use. SelectedRanges and StoreSelection rely on both, so Fill
 * has to run again when another node is selected.
 */
#include "cards/items/ComboAxeArbre.h"

#include "core/ResourceText.h"
#include "platform/os/RegKey.h"
#include "resources/StringIds.h"
#include "windows/controls/GammeTreeCtrl.h"

#include <string>

namespace {

// "Saisir les valeurs communes pour l'ensemble des %s et %s" up to its first "%s", for one
// level's label.
Chaine CommonValuesOf(const Chaine& label) {
    std::string text = tx::core::ResourceText(tx::res::ids::kSaisirValeursCommunes).c_str();
    // A text without "%s" is returned as it is, without the label.
    if (const size_t first = text.find("%s"); first != std::string::npos)
        text = text.substr(0, first) + label.c_str();
    return Chaine(text.c_str());
}

ERegValue EntryLevelSetting(const Chaine& settingsKey, const Chaine& name) {
    return ERegValue(ERegKey(kRegAppUser, settingsKey), name);
}

} // namespace

void CComboAxeArbre::Fill(const GGammeDataTreeCtrl& tree, const Chaine& settingsKey) {
    ResetContent();
    m_entries.clear();
    const std::vector<int> shown = tree.ShownRanges();
    const std::vector<Chaine> labels = tree.Levels().GetGammeLabels();
    const size_t levels = shown.size();
    const int known = tree.GetSelectedDepth();
    const Chaine common = tx::core::ResourceText(tx::res::ids::kSaisirValeurCommune);
    const Chaine final = tx::core::ResourceText(tx::res::ids::kSaisirArticlesFinaux);
    auto add = [this](const Chaine& text, Ranges ranges) {
        AddString(text.c_str());
        // The combo position later serves as the index in m_entries, so a text and its ranges must
        // be added together.
        m_entries.push_back(std::move(ranges));
    };
    int fallback = 2;
    m_valueName = "Axe3";
    // The branches below index both lists by level, so lists of different lengths stop here. With
    // m_entries left empty, SelectedRanges gives the tree's own ranges.
    if (tree.IsFinalLevelSelected() || labels.size() != levels) {
        ShowWindow(SW_HIDE);
        return;
    }
    if (known == 0 && levels == 3) {
        m_valueName = "Axe0";
        add(common, {});
        Chaine both;
        both.FormatRes(tx::res::ids::kSaisirValeursCommunes, labels[1].c_str(), labels[2].c_str());
        add(both, {shown[1], shown[2]});
        add(CommonValuesOf(labels[2]), {shown[2]});
    } else if (known == 0 && levels == 1) {
        m_valueName = "Axe1";
        fallback = 1;
        add(common, {});
        add(final, shown);
    } else if (known == 0 && levels == 2) {
        m_valueName = "Axe2";
        add(common, {});
        add(CommonValuesOf(labels[1]), {shown[1]});
        add(final, shown);
    } else if (known > 0 && levels == 3) {
        add(common, {});
        add(CommonValuesOf(labels[2]), {shown[2]});
        add(final, shown);
    }
    // The setting holds a position: a stored 2 read for the two entries of "Axe1" is out of range
    // and selects entry 0.
    const int stored = EntryLevelSetting(settingsKey, m_valueName).Get(fallback);
    SetCurSel(stored >= 0 && stored < GetCount() ? stored : 0);
    ShowWindow(m_entries.empty() ? SW_HIDE : SW_SHOW);
}

CComboAxeArbre::Ranges CComboAxeArbre::SelectedRanges(const GGammeDataTreeCtrl& tree) const {
    const int selected = GetCurSel();
    if (tree.IsFinalLevelSelected() || selected < 0 || size_t(selected) >= m_entries.size())
        return tree.ShownRanges();
    return m_entries[size_t(selected)];
}

void CComboAxeArbre::StoreSelection(const Chaine& settingsKey) const {
    if (const int selected = GetCurSel(); selected >= 0)
        EntryLevelSetting(settingsKey, m_valueName).Set(selected);
}
