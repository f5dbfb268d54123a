// The import wizard: the file and its format (a saved import format may give them), the
// association of the file's columns with the destination's fields and with the extra fields
// an import adds, the option pages of the import, the check of the associations, and the run
// with its log. Each line of the file is written whole or not at all (see ImportDriver); the
// values of the file only ever reach the records as values.
#pragma once

#include "accounting/masterdata/ImportFormat.h"
#include "imports/ImportDriver.h"
#include "windows/frames/CPageAssistant.h"
#include "windows/frames/CPageDeFeuille.h"

#include <memory>
#include <vector>

class EAuxImport;

namespace tx::imports {
class ImportDestinationTable;
}

// Template ids of the wizard's own pages.
enum : UINT {
    IDD_IMPORT_FICHIER = 7420,
    IDD_IMPORT_SCHEMA = 7421,
    IDD_IMPORT_RECONCILIATION = 7422
};

class ImportWizard;
using CPageImport = CPageDeFeuille<ImportWizard>;

// The file, its format and the saved import format.
class CImportFichierPage : public CPageImport {
public:
    explicit CImportFichierPage(ImportWizard& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;

protected:
    void OnFormat();
    void OnParcourir();
    // The format's file and text settings into the controls, and back.
    void Montre();
    void Lit();
    CComboBox m_formats;
    CComboBox m_separateurs;
    CComboBox m_encodages;
    DECLARE_MESSAGE_MAP()
};

// Each column of the file and the field it fills.
class CImportSchemaPage : public CPageImport {
public:
    explicit CImportSchemaPage(ImportWizard& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    // The chosen column takes the field at that position of the field list (0: none).
    void Associe(int column, int choice);

protected:
    void OnColonne();
    void OnChamp();
    void RemplitColonnes();
    CListBox m_colonnes;
    CComboBox m_champs;
    DECLARE_MESSAGE_MAP()
};

// What goes where, with the first line's values; Finish checks and imports.
class CImportReconciliationPage : public CPageImport {
public:
    explicit CImportReconciliationPage(ImportWizard& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnWizardFinish() override;

protected:
    CListBox m_apercu;
};

class ImportWizard : public CPropertySheet {
    DECLARE_DYNAMIC(ImportWizard)
public:
    // A destination field or an extra field offered for association.
    struct Field {
        Chaine name;   // the field's name in the imported record, or the extra field's name
        Chaine label;  // what the user sees
        Chaine header; // the dictionary's header, or the extra field's name
        bool extra = false;
    };
    // A column of the file and the name of the field it fills (empty: none).
    struct Column {
        Chaine caption;
        Chaine field;
    };

    ImportWizard(UINT titleId, CWnd* parent);
    ~ImportWizard() override;

    void SetDestination(tx::imports::ImportDestinationTable* destination);
    void SetAuxData(EAuxImport* aux) { m_aux = aux; }
    EAuxImport* GetAuxData() const { return m_aux; }
    // An option page of the import, shown after the association and before the check.
    void AddUserPage(CPropertyPage* page, bool);
    // A name offered for association like a field; the table's import reads its column by
    // that name.
    void AddUserField(const Chaine& name, int32_t, int, int);
    // Whether a column fills that field (its name in the imported record: "PxVenteHT2").
    bool IsFieldImported(const Chaine& field) const;
    // The field takes no part in the run; ResetFields brings every removed field back.
    void RemoveField(const Chaine& field);
    void ResetFields() { m_removed.clear(); }
    void SetActiveUserPage(UINT dialog);
    static LRESULT LastSchemaPage() { return IDD_IMPORT_SCHEMA; }
    static LRESULT ReconciliationPage() { return IDD_IMPORT_RECONCILIATION; }
    // The free text kept with the import format.
    const Chaine& GetFormatUserChaine() const { return m_format.texteLibre; }
    void SetFormatUserChaine(const Chaine& text) { m_format.texteLibre = text; }
    // The import's check of the associations before the run; false holds the run back.
    virtual bool CanImport() { return true; }
    // What was imported: "File#" and the file's path.
    const Chaine& GetSource() const { return m_source; }
    UINT GetTitleId() const { return m_nIDCaption; }

    int DoModal() override;

    // The fields offered for association, extra fields last, removed fields left out.
    std::vector<Field> Fields() const;
    // The file's columns and the first line's values, read from the file; the columns take
    // the saved format's associations, else the field whose name or label is their caption.
    // False with the message shown when the file cannot be read.
    bool ReadColumns();
    // The check, then the run; false when the check held it back.
    bool Finish();

    tx::accounting::ImportFormat m_format;
    std::vector<Column> m_columns;
    std::vector<Chaine> m_firstValues;
    bool m_stopAtProblem = false;
    tx::imports::ImportReport m_report;

private:
    void Run();
    // The log of the run: one line per line not imported, the reason of a stop, the summary.
    Chaine Journal() const;

    tx::imports::ImportDestinationTable* m_destination = nullptr;
    EAuxImport* m_aux = nullptr;
    std::vector<Field> m_fields;
    std::vector<Chaine> m_removed;
    std::vector<CPropertyPage*> m_userPages;
    CImportFichierPage m_fichier;
    CImportSchemaPage m_schema;
    CImportReconciliationPage m_reconciliation;
    Chaine m_source;
};
