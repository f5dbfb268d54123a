// "Import des pièces de vente".
#include "exchange/intercompany/ReceptionPiecesXML.h"

#include "core/ResourceText.h"
#include "exchange/intercompany/ProgramExchange.h"
#include "platform/os/RegKey.h"
#include "platform/ui/FileDialog.h"
#include "resources/StringIds.h"

IMPLEMENT_DYNAMIC(CReceptionPiecesXML, CDialog)

BEGIN_MESSAGE_MAP(CReceptionPiecesXML, CDialog)
ON_BN_CLICKED(CReceptionPiecesXML::kParcourir, OnParcourir)
END_MESSAGE_MAP()

namespace {

constexpr const char* kValeurDernierImport = "LastImportXML";

} // namespace

CReceptionPiecesXML::CReceptionPiecesXML(CWnd* parent) : CDialog(kTemplate, parent) {}

BOOL CReceptionPiecesXML::OnInitDialog() {
    CDialog::OnInitDialog();
    // With no path kept yet, the field stays as the template made it.
    const ERegValue last(tx::exchange::CleEchange(), kValeurDernierImport);
    if (last.Exists())
        SetDlgItemText(kFichier, last.Get(Chaine()).c_str());
    if (CWnd* box = GetDlgItem(kGarderNumeros))
        box->SendMessage(BM_SETCHECK, m_garderNumeros ? 1 : 0);
    return TRUE;
}

void CReceptionPiecesXML::OnOK() {
    // The file is required.
    const std::string path = GetDlgItemText(kFichier);
    // Returning without the base OnOK keeps the dialog open.
    if (path.empty())
        return;
    m_fichier = Chaine(path.c_str());
    // The path is kept at OK, before the caller starts the import, so a file whose import fails is
    // still proposed next time.
    ERegKey key = tx::exchange::CleEchange();
    key.Create();
    ERegValue(key, kValeurDernierImport).Set(m_fichier);
    CWnd* box = GetDlgItem(kGarderNumeros);
    // Read before the base OnOK ends the dialog, because the caller looks at this member once
    // DoModal has returned. A missing box counts as unchecked.
    m_garderNumeros = box != nullptr && box->SendMessage(BM_GETCHECK) != 0;
    CDialog::OnOK();
}

void CReceptionPiecesXML::OnParcourir() {
    const std::string current = GetDlgItemText(kFichier);
    CFileDialog dialog(TRUE, "xml", current.c_str(), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                       tx::core::ResourceText(tx::res::ids::kFiltreFichiersXml).c_str(), this);
    // Cancel leaves the field as it was.
    if (dialog.DoModal() == IDOK)
        SetDlgItemText(kFichier, dialog.GetPathName().c_str());
}
