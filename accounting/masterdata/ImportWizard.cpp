// The import wizard and its own pages (see ImportWizard.h).
#include "accounting/masterdata/ImportWizard.h"

#include "accounting/masterdata/SavedImport.h"
#include "core/AppServices.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "fields/EAuxImport.h"
#include "imports/ImportDestination.h"
#include "platform/engine/ESchema.h"
#include "platform/ui/FileDialog.h"
#include "resources/StringIds.h"

#include <fstream>

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;
using tx::imports::TextEncoding;

// Drives an import from the choice of a delimited file to its summary. The first page fills
// m_format and has ReadColumns build the columns, the second associates each column with a field,
// the option pages of the particular import follow, and the last one shows a sample and starts the
// run. The pages share their state through the wizard: m_format, m_columns, m_firstValues and the
// field list. Run turns the associations into the driver's columns, saves the format if it has a
// name, then writes the log and shows the counts. SetDestination must come before DoModal.
enum : int {
    IDC_IMPORT_FORMAT = 7423,
    IDC_IMPORT_FICHIER = 7424,
    IDC_IMPORT_PARCOURIR = 7425,
    IDC_IMPORT_SEPARATEUR = 7426,
    IDC_IMPORT_DELIMITEUR = 7427,
    IDC_IMPORT_ENCODAGE = 7428,
    IDC_IMPORT_ENTETE = 7429,
    // These ids start again from the same numbers as the first page's. Each page is a dialog of
    // its own and looks up its controls in itself, so they do not clash.
    IDC_IMPORT_COLONNES = 7423,
    IDC_IMPORT_CHAMP = 7424,
    IDC_IMPORT_APERCU = 7423,
    IDC_IMPORT_ARRET = 7424,
};

constexpr const char* kImportJournal = "Import.log";

void ImportWizardError(CWnd* parent, const Chaine& text) {
    ::TaskMessageBox(parent, text, kTaskOk, nullptr, TaskIcon::Error, 0);
}

Chaine ImportWizardTrimmed(const std::string& text) {
    Chaine out(text.c_str());
    out.TrimLeft(Chaine(" ")).TrimRight(Chaine(" "));
    return out;
}

} // namespace

// ----- the file and its format -----

BEGIN_MESSAGE_MAP(CImportFichierPage, CWizPropertyPage)
ON_CBN_SELCHANGE(IDC_IMPORT_FORMAT, OnFormat)
ON_BN_CLICKED(IDC_IMPORT_PARCOURIR, OnParcourir)
END_MESSAGE_MAP()

CImportFichierPage::CImportFichierPage(ImportWizard& sheet)
    : CPageImport(sheet, IDD_IMPORT_FICHIER, ids::kImpPageFichierTitre) {}

// The lists are filled before Montre, which can select an encoding only once its entry exists.
BOOL CImportFichierPage::OnInitDialog() {
    CPageImport::OnInitDialog();
    m_formats.SubclassDlgItem(IDC_IMPORT_FORMAT, this);
    m_separateurs.SubclassDlgItem(IDC_IMPORT_SEPARATEUR, this);
    m_encodages.SubclassDlgItem(IDC_IMPORT_ENCODAGE, this);
    for (const Chaine& name : tx::accounting::NomsFormats(ResourceText(m_sheet.GetTitleId())))
        m_formats.AddString(name.c_str());
    for (const char* separator : {";", ",", "|"})
        m_separateurs.AddString(separator);
    m_separateurs.AddString(ResourceText(ids::kImpSeparateurTab).c_str());
    // The order must follow the values of TextEncoding, as Montre and Lit convert between the
    // enumeration and the position by a plain cast.
    for (uint32_t id : {ids::kImpEncodageAuto, ids::kImpEncodage1252, ids::kImpEncodageUtf8})
        m_encodages.AddString(ResourceText(id).c_str());
    Montre();
    return TRUE;
}

// This is the first page, so only Next is offered.
BOOL CImportFichierPage::OnSetActive() {
    Boutons(PSWIZB_NEXT);
    return TRUE;
}

// A tab would be invisible in the edit, so it is shown as a word, which Lit turns back into the
// character.
void CImportFichierPage::Montre() {
    const tx::accounting::ImportFormat& format = m_sheet.m_format;
    SetDlgItemText(IDC_IMPORT_FORMAT, format.nom.c_str());
    SetDlgItemText(IDC_IMPORT_FICHIER, format.fichier.c_str());
    SetDlgItemText(IDC_IMPORT_SEPARATEUR, format.texte.separator == '\t'
                                              ? ResourceText(ids::kImpSeparateurTab).c_str()
                                              : std::string(1, format.texte.separator).c_str());
    SetDlgItemText(IDC_IMPORT_DELIMITEUR, std::string(1, format.texte.quote).c_str());
    m_encodages.SetCurSel(static_cast<int>(format.texte.encoding));
    Coche(IDC_IMPORT_ENTETE, format.texte.header);
}

// Only the first character of the separator and of the quote counts: "||" gives '|'. An empty
// separator becomes ';', an empty quote becomes '"', and no chosen encoding becomes the first one.
void CImportFichierPage::Lit() {
    tx::accounting::ImportFormat& format = m_sheet.m_format;
    format.nom = ImportWizardTrimmed(GetDlgItemText(IDC_IMPORT_FORMAT));
    format.fichier = ImportWizardTrimmed(GetDlgItemText(IDC_IMPORT_FICHIER));
    const Chaine separator(GetDlgItemText(IDC_IMPORT_SEPARATEUR).c_str());
    format.texte.separator = separator == ResourceText(ids::kImpSeparateurTab) ? '\t'
                             : separator.IsEmpty()                             ? ';'
                                                                               : separator[0];
    const std::string quote = GetDlgItemText(IDC_IMPORT_DELIMITEUR);
    format.texte.quote = quote.empty() ? '"' : quote[0];
    const int encoding = m_encodages.GetCurSel();
    format.texte.encoding = static_cast<TextEncoding>(encoding < 0 ? 0 : encoding);
    format.texte.header = Coche(IDC_IMPORT_ENTETE);
}

void CImportFichierPage::OnFormat() {
    const int chosen = m_formats.GetCurSel();
    if (chosen < 0)
        return;
    // The name is taken from the list entry, because the combo's edit part does not yet hold the
    // new choice when this notification arrives.
    const Chaine name(m_formats.GetLBText(chosen).c_str());
    tx::accounting::ImportFormat format;
    // A format that cannot be loaded leaves the wizard and the page as they were.
    if (!tx::accounting::ChargeFormat(ResourceText(m_sheet.GetTitleId()), name, format))
        return;
    m_sheet.m_format = format;
    // The saved values go back to the auxiliary data, the reverse of what Run does at its end.
    // Keys the format does not hold keep their current value.
    if (EAuxImport* aux = m_sheet.GetAuxData())
        for (const auto& [key, value] : format.valeurs)
            aux->m_texts[key] = value;
    Montre();
}

void CImportFichierPage::OnParcourir() {
    CFileDialog dialog(TRUE, nullptr, GetDlgItemText(IDC_IMPORT_FICHIER).c_str(),
                       OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                       ResourceText(ids::kImpFiltreFichiers).c_str(), this);
    if (dialog.DoModal() == IDOK)
        SetDlgItemText(IDC_IMPORT_FICHIER, dialog.GetPathName().c_str());
}

// Lit must come first, since ReadColumns works from m_format and not from the controls. The result
// -1 keeps the wizard on this page, 0 goes on to the next one.
LRESULT CImportFichierPage::OnWizardNext() {
    Lit();
    return m_sheet.ReadColumns() ? 0 : -1;
}

// ----- the association of the columns -----

BEGIN_MESSAGE_MAP(CImportSchemaPage, CWizPropertyPage)
ON_LBN_SELCHANGE(IDC_IMPORT_COLONNES, OnColonne)
ON_CBN_SELCHANGE(IDC_IMPORT_CHAMP, OnChamp)
END_MESSAGE_MAP()

CImportSchemaPage::CImportSchemaPage(ImportWizard& sheet)
    : CPageImport(sheet, IDD_IMPORT_SCHEMA, ids::kImpPageSchemaTitre) {}

BOOL CImportSchemaPage::OnInitDialog() {
    CPageImport::OnInitDialog();
    m_colonnes.SubclassDlgItem(IDC_IMPORT_COLONNES, this);
    m_champs.SubclassDlgItem(IDC_IMPORT_CHAMP, this);
    return TRUE;
}

// Everything is rebuilt on each activation, as the file may have been read again and fields
// withdrawn since. Entry 0 stands for "not imported", so field i sits at position i + 1.
BOOL CImportSchemaPage::OnSetActive() {
    CPageImport::OnSetActive();
    m_champs.ResetContent();
    m_champs.AddString(ResourceText(ids::kImpNonImportee).c_str());
    for (const ImportWizard::Field& field : m_sheet.Fields())
        m_champs.AddString(field.label.c_str());
    RemplitColonnes();
    m_colonnes.SetCurSel(0);
    // Selecting by code sends no notification, so the field combo is brought in line by a direct
    // call.
    OnColonne();
    return TRUE;
}

// The selection is noted before the list is emptied and put back afterwards, so the user stays on
// the same column after changing its field.
void CImportSchemaPage::RemplitColonnes() {
    const int chosen = m_colonnes.GetCurSel();
    m_colonnes.ResetContent();
    const std::vector<ImportWizard::Field> fields = m_sheet.Fields();
    for (const ImportWizard::Column& column : m_sheet.m_columns) {
        Chaine label = ResourceText(ids::kImpNonImportee);
        for (const ImportWizard::Field& field : fields)
            if (field.name == column.field)
                label = field.label;
        Chaine line;
        line.FormatRes(ids::kImpAssociation, column.caption.c_str(), label.c_str());
        m_colonnes.AddString(line.c_str());
    }
    m_colonnes.SetCurSel(chosen);
}

// Position 0 is kept when the column has no field or one no longer offered; the third field of the
// list gives choice 3.
void CImportSchemaPage::OnColonne() {
    const int column = m_colonnes.GetCurSel();
    if (column < 0 || static_cast<size_t>(column) >= m_sheet.m_columns.size())
        return;
    const std::vector<ImportWizard::Field> fields = m_sheet.Fields();
    int choice = 0;
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name == m_sheet.m_columns[static_cast<size_t>(column)].field)
            choice = static_cast<int>(i) + 1;
    m_champs.SetCurSel(choice);
}

void CImportSchemaPage::OnChamp() {
    Associe(m_colonnes.GetCurSel(), m_champs.GetCurSel());
}

// The choice is the combo position: 3 takes fields[2], while 0, -1 or a position past the end
// clears the association. The list is then redrawn, as each line shows the field's label.
void CImportSchemaPage::Associe(int column, int choice) {
    if (column < 0 || static_cast<size_t>(column) >= m_sheet.m_columns.size())
        return;
    const std::vector<ImportWizard::Field> fields = m_sheet.Fields();
    m_sheet.m_columns[static_cast<size_t>(column)].field =
        choice > 0 && static_cast<size_t>(choice) <= fields.size()
            ? fields[static_cast<size_t>(choice) - 1].name
            : Chaine();
    RemplitColonnes();
}

// One associated column is enough to go on. The fields a particular import requires are checked
// later, by CanImport.
LRESULT CImportSchemaPage::OnWizardNext() {
    for (const ImportWizard::Column& column : m_sheet.m_columns)
        if (!column.field.IsEmpty())
            return 0;
    ImportWizardError(this, ResourceText(ids::kImpAucuneAssociation));
    return -1;
}

// ----- the check and the run -----

CImportReconciliationPage::CImportReconciliationPage(ImportWizard& sheet)
    : CPageImport(sheet, IDD_IMPORT_RECONCILIATION, ids::kImpPageReconTitre) {}

BOOL CImportReconciliationPage::OnInitDialog() {
    CPageImport::OnInitDialog();
    m_apercu.SubclassDlgItem(IDC_IMPORT_APERCU, this);
    return TRUE;
}

// The sample lists only the columns that have a field, each with the value of the first data
// record. That record may be shorter than the column list, or absent when the file holds just a
// header; the value is then shown empty.
BOOL CImportReconciliationPage::OnSetActive() {
    Boutons(PSWIZB_BACK | PSWIZB_FINISH);
    m_apercu.ResetContent();
    const std::vector<ImportWizard::Field> fields = m_sheet.Fields();
    for (size_t i = 0; i < m_sheet.m_columns.size(); ++i)
        for (const ImportWizard::Field& field : fields)
            if (field.name == m_sheet.m_columns[i].field) {
                Chaine line;
                line.FormatRes(ids::kImpAssociation, field.label.c_str(),
                               i < m_sheet.m_firstValues.size() ? m_sheet.m_firstValues[i].c_str()
                                                                : "");
                m_apercu.AddString(line.c_str());
            }
    Coche(IDC_IMPORT_ARRET, m_sheet.m_stopAtProblem);
    return TRUE;
}

BOOL CImportReconciliationPage::OnKillActive() {
    m_sheet.m_stopAtProblem = Coche(IDC_IMPORT_ARRET);
    return TRUE;
}

// FALSE keeps the wizard open, so the user can go back and complete the association after a
// refusal. TRUE closes it once the run has been made.
BOOL CImportReconciliationPage::OnWizardFinish() {
    return m_sheet.Finish() ? TRUE : FALSE;
}

// ----- the wizard -----

IMPLEMENT_DYNAMIC(ImportWizard, CPropertySheet)

ImportWizard::ImportWizard(UINT titleId, CWnd* parent)
    : CPropertySheet(titleId, parent), m_fichier(*this), m_schema(*this), m_reconciliation(*this) {
    // The mode must be set before DoModal creates the sheet, or the pages would appear as tabs.
    SetWizardMode();
}

ImportWizard::~ImportWizard() = default;

// The destination must not be null and must outlive the run, which uses its table through the
// pointer kept here. The field list starts afresh, so user fields have to be added after this call
// or they are lost.
void ImportWizard::SetDestination(tx::imports::ImportDestinationTable* destination) {
    m_destination = destination;
    m_fields.clear();
    const ErFieldComposite* fields = tx::accounting::ImportableFields(*destination);
    for (int i = 0; i < fields->GetCount(); ++i) {
        const ErField& field = fields->GetAt(i);
        const Chaine name = tx::accounting::ImportedRecordName(field.GetName());
        const Chaine header = field.GetLabel();
        // The label shown to the user joins both names, for example "Postcode (CodePostal)", while
        // the bare header is kept apart for ReadColumns to match with the file's captions.
        m_fields.push_back({name, header + Chaine(" (") + name + Chaine(")"), header, false});
    }
}

// Only the pointer is kept, so the page must live until DoModal has ended. Pages appear in the
// order they were added.
void ImportWizard::AddUserPage(CPropertyPage* page, bool) {
    m_userPages.push_back(page);
}

// The last member marks the field as extra, one that the destination's table does not have; Run
// passes it to the driver differently.
void ImportWizard::AddUserField(const Chaine& name, int32_t, int, int) {
    m_fields.push_back({name, name, name, true});
}

// Withdrawn fields are tested first, so a column still associated with one does not count. Case is
// ignored in both tests.
bool ImportWizard::IsFieldImported(const Chaine& field) const {
    for (const Chaine& removed : m_removed)
        if (removed.CompareNoCase(field) == 0)
            return false;
    for (const Column& column : m_columns)
        if (column.field.CompareNoCase(field) == 0)
            return true;
    return false;
}

// The associations are not touched: Fields leaves the name out from then on, and Run therefore
// treats a column that still bears it as not imported.
void ImportWizard::RemoveField(const Chaine& field) {
    m_removed.push_back(field);
}

void ImportWizard::SetActiveUserPage(UINT dialog) {
    for (CPropertyPage* page : m_userPages)
        if (page->GetTemplateId() == dialog)
            SetActivePage(page);
}

// The list is built anew at each call, so positions in it are only valid against a list taken from
// the same set of withdrawn fields.
std::vector<ImportWizard::Field> ImportWizard::Fields() const {
    std::vector<Field> fields;
    for (const Field& field : m_fields) {
        bool removed = false;
        for (const Chaine& name : m_removed)
            removed = removed || name.CompareNoCase(field.name) == 0;
        if (!removed)
            fields.push_back(field);
    }
    return fields;
}

// The order of these calls is the order of the pages. User pages are taken from the list now, so
// those added later would not appear.
int ImportWizard::DoModal() {
    AddPage(&m_fichier);
    AddPage(&m_schema);
    for (CPropertyPage* page : m_userPages)
        AddPage(page);
    AddPage(&m_reconciliation);
    return CPropertySheet::DoModal();
}

bool ImportWizard::ReadColumns() {
    if (m_format.fichier.IsEmpty()) {
        ImportWizardError(this, ResourceText(ids::kImpFichierAChoisir));
        return false;
    }
    // Binary mode keeps the bytes as they are in the file, leaving the line ends to the reader.
    std::ifstream in(tx::core::NativePath(m_format.fichier), std::ios::binary);
    if (!in) {
        Chaine text;
        text.FormatRes(ids::kImpFichierIllisible, m_format.fichier.c_str());
        ImportWizardError(this, text);
        return false;
    }
    tx::imports::DelimitedOptions options = m_format.texte;
    // The header option is switched off in this copy so that the header line comes back as an
    // ordinary record and can supply the captions. m_format keeps the user's setting for the run.
    options.header = false;
    tx::imports::DelimitedReader reader(in, options);
    tx::imports::DelimitedRecord first;
    tx::imports::DelimitedRecord second;
    const bool hasFirst = reader.Next(first);
    const bool hasSecond = hasFirst && reader.Next(second);
    const std::vector<Chaine>& widest = first.fields;
    // The columns are rebuilt each time the first page is passed, so associations made by hand on
    // the next page are replaced by the saved or matched ones.
    m_columns.clear();
    for (size_t i = 0; i < widest.size(); ++i) {
        Column column;
        if (m_format.texte.header)
            column.caption = widest[i];
        else
            column.caption.FormatRes(ids::kImpColonneN, static_cast<int>(i + 1));
        m_columns.push_back(column);
    }
    // With the lines "Code;Name" and "A1;Paint", a header gives the captions Code and Name and the
    // sample A1 and Paint. Without one, the captions are numbered from 1 and the first line itself
    // is the sample.
    m_firstValues =
        m_format.texte.header ? (hasSecond ? second.fields : std::vector<Chaine>()) : first.fields;
    const std::vector<Field> fields = Fields();
    // The saved associations go by position, so they are used only if the file has as many columns
    // as the format. They then apply as they are, empty ones included, with no matching by name.
    const bool saved = m_format.champs.size() == m_columns.size();
    for (size_t i = 0; i < m_columns.size(); ++i) {
        Column& column = m_columns[i];
        if (saved) {
            column.field = m_format.champs[i];
            continue;
        }
        // The export heads an element of a table field with its name and index ("Coeff[0]").
        const Chaine name = tx::accounting::ImportedRecordName(column.caption);
        // The first field whose name or header equals the caption is taken, ignoring case; a
        // column that matches nothing stays unassociated.
        for (const Field& field : fields)
            if (column.field.IsEmpty() && (field.name.CompareNoCase(name) == 0 ||
                                           field.header.CompareNoCase(column.caption) == 0))
                column.field = field.name;
    }
    return true;
}

// CanImport is the hook where each import sets its own conditions, and it shows its own message
// when it refuses.
bool ImportWizard::Finish() {
    if (!CanImport())
        return false;
    Run();
    return true;
}

void ImportWizard::Run() {
    // The driver's list must have one entry per column of the file, in the file's order, so a
    // column without a field still gets an entry, marked by the final true.
    std::vector<tx::imports::ImportColumn> columns;
    const std::vector<Field> fields = Fields();
    for (const Column& column : m_columns) {
        const Field* found = nullptr;
        for (const Field& field : fields)
            if (!column.field.IsEmpty() && field.name == column.field)
                found = &field;
        // The three cases are a column to skip, an extra field given by its name in the second
        // member, and a table field given by its name with the file's caption.
        if (found == nullptr)
            columns.push_back({Chaine(), Chaine(), true});
        else if (found->extra)
            columns.push_back({Chaine(), found->name, false});
        else
            columns.push_back({found->name, column.caption, false});
    }
    m_source = Chaine("File#") + m_format.fichier;
    // The counters start from zero, so they describe this run alone.
    for (int32_t& counter : m_aux->m_counters)
        counter = 0;
    std::ifstream in(tx::core::NativePath(m_format.fichier), std::ios::binary);
    tx::imports::ImportSettings settings;
    // Here the header setting is the user's own, unlike in ReadColumns.
    settings.text = m_format.texte;
    settings.stopAtProblem = m_stopAtProblem;
    tx::imports::ImportDriver driver(m_destination->Table(), *m_aux, std::move(columns));
    m_report = driver.Run(in, settings);

    // One name per column is saved, empty for those not imported, so that the count can be
    // compared with the file's when the format is used again.
    m_format.champs.clear();
    for (const Column& column : m_columns)
        m_format.champs.push_back(column.field);
    // The texts are copied after the driver has run, so the saved format holds them as they stand
    // at that point.
    m_format.valeurs.clear();
    for (const auto& [name, value] : m_aux->m_texts)
        m_format.valeurs[name] = value;
    // A run without a format name works the same but leaves nothing saved.
    if (!m_format.nom.IsEmpty())
        tx::accounting::EnregistreFormat(ResourceText(GetTitleId()), m_format);

    const Chaine journal = Journal();
    // The log goes to a file of fixed name in the current schema's folder; without a current
    // schema it is not written to disk, though it can still accompany the message below.
    if (ESchema* schema = ESchema::Current(); schema != nullptr)
        journal.WriteToFile(JoinPath(schema->GetPath(0), kImportJournal));
    // For 3 created, 2 updated, 4 unchanged, 1 refused and 1 failed, the message gives 3, 6 and 2.
    Chaine bilan;
    // The summary has no place for the lines that changed nothing: they were written again.
    bilan.FormatRes(ids::kImpBilan, static_cast<int>(m_report.created),
                    static_cast<int>(m_report.updated + m_report.unchanged),
                    static_cast<int>(m_report.refused + m_report.failed));
    // An early stop counts as a problem even if no line was reported. Only then is the log
    // attached and the warning icon used.
    const bool problems = !m_report.problems.empty() || !m_report.stopReason.IsEmpty();
    ::TaskMessageBox(this, bilan, kTaskOk, problems ? &journal : nullptr,
                     problems ? TaskIcon::Warning : TaskIcon::Information, 0);
}

// The text depends on m_source and m_report, which Run sets, so it describes the last run.
Chaine ImportWizard::Journal() const {
    return tx::accounting::ImportLog(m_source, m_report);
}
