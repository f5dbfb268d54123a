// A page of the wizards: Back and Next on activation, and the radio buttons, which the
// page keeps exclusive itself (a page may hold several sets).
#pragma once

#include "windows/frames/CWizPropertyPage.h"

#include <initializer_list>

class CPageAssistant : public CWizPropertyPage {
public:
    // A page without header title is a welcome page, shown without header.
    CPageAssistant(UINT templateId, UINT title = 0, UINT subtitle = 0);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

protected:
    bool Coche(unsigned id) const;
    void Coche(unsigned id, bool on);
    // Checks `id` and clears the other buttons of `set`.
    void CocheSeul(std::initializer_list<unsigned> set, unsigned id);
    void Montre(unsigned id, bool show);
    void Active(unsigned id, bool enable);
    void Boutons(DWORD buttons);
    // Asks "Confirmez-vous l'opération ?" (No by default); true for Yes.
    bool Confirme();
};
