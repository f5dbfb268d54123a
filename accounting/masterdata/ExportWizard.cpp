// The export wizard and its pages (see ExportWizard.h).
#include "accounting/masterdata/ExportWizard.h"

#include "accounting/masterdata/ExportFile.h"
#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "fields/ExportSource.h"
#include "platform/ui/FileDialog.h"
#include "resources/StringIds.h"
#include "windows/controls/ProgressDialogs.h"

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;

// Leads the user from the choice of fields to the choice of file, then writes the source's records
// there. SetSourceTable must come before DoModal, as it sizes m_exportes, the marks shared by the
// first page and the sheet. The second page hands over the path and the header option, and Write
// turns the marks into field positions for WriteExportFile. Success sets m_ecrit, which makes
// DoModal answer kFinished.
enum : int {
    IDC_EXPORT_CHAMPS = 7756,
    IDC_EXPORT_TOUT_COCHER = 7757,
    IDC_EXPORT_TOUT_DECOCHER = 7758,
    IDC_EXPORT_FICHIER = 7759,
    IDC_EXPORT_PARCOURIR = 7760,
    IDC_EXPORT_ENTETE = 7761,
};

void ExportWizardError(CWnd* parent, const Chaine& text) {
    ::TaskMessageBox(parent, text, kTaskOk, nullptr, TaskIcon::Error, 0);
}

} // namespace

// ----- the fields -----

BEGIN_MESSAGE_MAP(CExportChampsPage, CWizPropertyPage)
ON_BN_CLICKED(IDC_EXPORT_TOUT_COCHER, OnToutCocher)
ON_BN_CLICKED(IDC_EXPORT_TOUT_DECOCHER, OnToutDecocher)
END_MESSAGE_MAP()

CExportChampsPage::CExportChampsPage(ExportWizard& sheet)
    : CPageExport(sheet, IDD_EXPORT_CHAMPS, ids::kExpPageChampsTitre,
                  ids::kExpPageChampsSousTitre) {}

BOOL CExportChampsPage::OnInitDialog() {
    CPageExport::OnInitDialog();
    m_champs.SubclassDlgItem(IDC_EXPORT_CHAMPS, this);
    m_champs.EnableChecks();
    // Without a source the list stays empty, and OnWizardNext then refuses to go on.
    if (ExportSourceTable* source = m_sheet.GetSourceTable()) {
        const ErFieldComposite& fields = source->Fields();
        for (int i = 0; i < fields.GetCount(); ++i) {
            const ErField& field = fields.GetAt(i);
            Chaine line = field.GetLabel() + Chaine(" (") + field.GetName() + Chaine(")");
            m_champs.AddString(line.c_str());
            // Row i stands for field i, here and in OnKillActive, so the list must keep the order
            // of insertion and m_exportes must hold one mark per field.
            m_champs.SetCheck(i, m_sheet.m_exportes[size_t(i)] ? 1 : 0);
        }
    }
    return TRUE;
}

BOOL CExportChampsPage::OnSetActive() {
    Boutons(PSWIZB_NEXT);
    return TRUE;
}

BOOL CExportChampsPage::OnKillActive() {
    // Stores the marks in the sheet when the page is left, so that Write need not touch this
    // page's controls. The second bound keeps the index inside m_exportes.
    for (int i = 0; i < m_champs.GetCount() && size_t(i) < m_sheet.m_exportes.size(); ++i)
        m_sheet.m_exportes[size_t(i)] = m_champs.GetCheck(i) != 0;
    return TRUE;
}

void CExportChampsPage::CocheTout(bool on) {
    for (int i = 0; i < m_champs.GetCount(); ++i)
        m_champs.SetCheck(i, on ? 1 : 0);
}

LRESULT CExportChampsPage::OnWizardNext() {
    // One checked row is enough: 0 lets the wizard advance, while -1 keeps it on this page after
    // the message.
    for (int i = 0; i < m_champs.GetCount(); ++i)
        if (m_champs.GetCheck(i) != 0)
            return 0;
    ExportWizardError(this, ResourceText(ids::kExpAucunChamp));
    return -1;
}

// ----- the file -----

BEGIN_MESSAGE_MAP(CExportFichierPage, CWizPropertyPage)
ON_BN_CLICKED(IDC_EXPORT_PARCOURIR, OnParcourir)
END_MESSAGE_MAP()

CExportFichierPage::CExportFichierPage(ExportWizard& sheet)
    : CPageExport(sheet, IDD_EXPORT_FICHIER, ids::kExpPageFichierTitre,
                  ids::kExpPageFichierSousTitre) {}

BOOL CExportFichierPage::OnInitDialog() {
    CPageExport::OnInitDialog();
    SetDlgItemText(IDC_EXPORT_FICHIER, m_sheet.m_fichier.c_str());
    Coche(IDC_EXPORT_ENTETE, m_sheet.m_entete);
    return TRUE;
}

BOOL CExportFichierPage::OnSetActive() {
    Boutons(PSWIZB_BACK | PSWIZB_FINISH);
    return TRUE;
}

void CExportFichierPage::OnParcourir() {
    // FALSE makes this a save dialog; a name typed without extension gets "csv", so "prices"
    // becomes "prices.csv".
    CFileDialog dialog(FALSE, "csv", GetDlgItemText(IDC_EXPORT_FICHIER).c_str(),
                       OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       ResourceText(ids::kImpFiltreFichiers).c_str(), this);
    if (dialog.DoModal() == IDOK)
        SetDlgItemText(IDC_EXPORT_FICHIER, dialog.GetPathName().c_str());
}

BOOL CExportFichierPage::OnWizardFinish() {
    Chaine fichier(GetDlgItemText(IDC_EXPORT_FICHIER).c_str());
    // A path of blanks only becomes empty, which Write refuses with its own message.
    fichier.TrimLeft(Chaine(" ")).TrimRight(Chaine(" "));
    m_sheet.m_fichier = fichier;
    m_sheet.m_entete = Coche(IDC_EXPORT_ENTETE);
    // FALSE keeps the wizard open after a failure, so the user can correct the path and press
    // Finish again.
    return m_sheet.Write() ? TRUE : FALSE;
}

// ----- the wizard -----

IMPLEMENT_DYNAMIC(ExportWizard, CPropertySheet)

ExportWizard::ExportWizard(UINT titleId, CWnd* parent, const Chaine& title)
    : CPropertySheet(titleId, parent), m_champsPage(*this), m_fichierPage(*this) {
    SetWizardMode();
    if (!title.IsEmpty())
        SetTitle(title.c_str());
}

ExportWizard::~ExportWizard() = default;

void ExportWizard::SetSourceTable(ExportSourceTable* source) {
    // Only the pointer is kept: the caller owns the source, which must stay alive until the wizard
    // is done.
    m_source = source;
    // Every field starts checked and earlier marks are dropped; a null source leaves no marks at
    // all.
    m_exportes.assign(source != nullptr ? size_t(source->Fields().GetCount()) : 0, true);
}

int ExportWizard::DoModal() {
    AddPage(&m_champsPage);
    AddPage(&m_fichierPage);
    const int answer = CPropertySheet::DoModal();
    // A written file decides the answer, whatever code the sheet itself returned.
    return m_ecrit ? kFinished : answer;
}

bool ExportWizard::Write() {
    if (m_fichier.IsEmpty()) {
        ExportWizardError(this, ResourceText(ids::kExpFichierAChoisir));
        return false;
    }
    // Positions are collected in ascending order, so the columns follow the source: marks {true,
    // false, true} give {0, 2}.
    std::vector<int> fields;
    for (size_t i = 0; i < m_exportes.size(); ++i)
        if (m_exportes[i])
            fields.push_back(int(i));
    // A missing source yields a default result, which takes the same error path as a file that
    // could not be written.
    const tx::accounting::ExportFileResult result =
        m_source != nullptr
            ? tx::accounting::WriteExportFile(*m_source, fields, m_entete, m_fichier)
            : tx::accounting::ExportFileResult();
    if (!result.written) {
        Chaine text;
        text.FormatRes(ids::kExpFichierImpossible, m_fichier.c_str());
        ExportWizardError(this, text);
        return false;
    }
    // Reached only once the file is in place, so a failed attempt changes neither DoModal's answer
    // nor the destination.
    m_ecrit = true;
    m_destination = Chaine("File#") + m_fichier;
    Chaine bilan;
    bilan.FormatRes(ids::kExpBilan, int(result.records), m_fichier.c_str());
    ::TaskMessageBox(this, bilan, kTaskOk, nullptr, TaskIcon::Information, 0);
    return true;
}
