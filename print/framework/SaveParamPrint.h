// CSaveParamPrint: the values of a print dialog's or an option page's controls kept in the
// user's settings, so that a report opens with the choices made the last time, and the values
// the controls had before they were restored, so that "Réinitialiser les paramètres" can put
// them back. The window whose controls are handled and the settings key are given to each
// operation; the owning dialog or page chooses them. Only the controls the window binds to a
// member of the right class count (edits, combo boxes, check and radio buttons, check lists);
// a value is named after the window's caption and the control's number.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

class CButton;
class CComboBox;
class CEdit;
class CWnd;
class COptionsCumulListBox;

class CSaveParamPrint {
public:
    CSaveParamPrint();
    virtual ~CSaveParamPrint() = default;

    // Whether the key holds saved values ("SaveParamPrint"); false for an empty key.
    virtual bool HasSavedParams(const Chaine& key) const;
    // Puts the saved values into the controls, once (again only with `force`), remembering
    // what they held before.
    virtual void RestoreParams(CWnd* window, const Chaine& key, bool force);
    // Deletes the key and puts back what the controls held before the restoring.
    virtual void ResetParams(CWnd* window, const Chaine& key);
    // Saves the visible controls' values under the key.
    virtual void SaveParams(CWnd* window, const Chaine& key);
    virtual bool CanSaveControl(CWnd*) const { return true; }

    void DisableSave(bool disabled) { m_saveDisabled = disabled; }
    void ExcludeControl(uint32_t id) { m_excludedIds.insert(id); }
    bool IsRestored() const { return m_restored; }
    // The user's switch "Sauvegarder les paramètres des impressions" under "Settings".
    static bool SavesAtEachPrint();

protected:
    bool m_autoSave;

private:
    // What every operation but HasSavedParams checks first.
    bool Handles(const CWnd* window, const Chaine& key) const;

    bool m_saveDisabled = false;
    bool m_restored = false;
    std::map<CEdit*, Chaine> m_editDefaults;
    std::map<CComboBox*, Chaine> m_comboDefaults;
    std::map<CButton*, int> m_buttonDefaults;
    std::vector<COptionsCumulListBox*> m_checkLists;
    std::set<uint32_t> m_excludedIds;
};
