// The preferences sheet of the open dossier: a tree of pages that edit the company record in
// place (the buffer of the application's company table) and the dictionary's precisions. OK
// checks across the pages, takes the dossier for itself, writes what the shown pages changed,
// logs the document counters that changed and writes the company record; Cancel puts the
// company record back as it was when the sheet was built.
#pragma once

#include "platform/ui/PropertySheet.h"
#include "preferences/PrefDecimaux.h"
#include "preferences/PrefDevis.h"
#include "preferences/PrefNumeros.h"
#include "preferences/PrefPieces.h"

#include <functional>
#include <vector>

class CSociete;
class DDicoHandler;

class CNewPreferences : public CTreePropSheet {
    DECLARE_DYNAMIC(CNewPreferences)
public:
    // Whether this workstation may take the dossier for itself (nobody else works on it); the
    // sheet asks it on OK and writes nothing without it.
    using AloneOnDossier = std::function<bool()>;

    CNewPreferences(CSociete& company, DDicoHandler* dico, AloneOnDossier alone,
                    CWnd* parent = nullptr, UINT selectPage = 0);
    ~CNewPreferences() override;

    // The OK sequence; false, the sheet staying open, when a check refused.
    bool OnOK();
    // Puts the company record back as it was when the sheet was built, and ends the sheet.
    void OnCancel();

    CNewPrefDecimaux& DecimauxPage() { return m_decimaux; }
    CNewPrefDevis& DevisPage() { return m_devis; }
    CNewPrefPieces& PiecesPage() { return m_pieces; }
    CNewPrefNumeros& NumerosPage() { return m_numeros; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // Document counters, in the order they are checked (deposit invoices to transfers, then
    // inventories to stock entries); false at the first refused, its text selected.
    bool CheckCounters();
    void LogCounterChanges();
    bool SaveDecimals();

    CSociete& m_company;
    DDicoHandler* m_dico;
    AloneOnDossier m_alone;
    std::vector<unsigned char> m_snapshot;
    CNewPrefDecimaux m_decimaux;
    CNewPrefPieces m_pieces;
    CNewPrefDevis m_devis;
    CNewPrefNumeros m_numeros;
};
