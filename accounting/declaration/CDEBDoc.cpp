/*
 * Opens, numbers and saves the pending goods declaration. A new document first gives way to a
 * window already open, then takes the lock, which it holds as long as it lives. The view asks for
 * the pending numbers before it uses the lines, because the flow in the header and its number
 * together select them. Closing or validating goes through SaveModified to DoFileSave, which
 * records the declaration, computes the numbers again and clears the modified flag.
 */
#include "accounting/declaration/CDEBDoc.h"

#include "accounting/declaration/CollecteDEB.h"
#include "accounting/declaration/EnregistrementDEB.h"
#include "accounting/declaration/FichierIntracom.h"
#include "accounting/transfer/TransfertServices.h"
#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "documents/DossierLock.h"
#include "platform/os/RegKey.h"
#include "platform/ui/FileDialog.h"
#include "resources/StringIds.h"
#include "windows/frames/OtherWindowForward.h"

IMPLEMENT_DYNCREATE(CDEBDoc, CDocument)

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;

int DemanderDEB(uint32_t message, unsigned buttons, TaskIcon icon = TaskIcon::Information) {
    return TaskMessageBox(nullptr, ResourceText(message), buttons, nullptr, icon, 0);
}

ERegValue ValeurFichierIntracom(ERegKey& cle) {
    return ERegValue(cle, ResourceText(ids::kValeurFichierIntracom));
}

} // namespace

CDEBDoc::CDEBDoc() = default;
CDEBDoc::~CDEBDoc() = default;

BOOL CDEBDoc::OnNewDocument() {
    // One declaration at a time: the open one comes to the front instead.
    if (tx::windows::BringOtherWindowForward(*this))
        return FALSE;
    const auto& services = tx::accounting::GetTransfertServices();
    // Without a lock service the pointer stays null and the window is refused, just as when the
    // lock is not granted.
    m_verrou = services.verrou ? services.verrou(0, ids::kLockTradeDeclaration) : nullptr;
    if (m_verrou == nullptr) {
        if (!LockFileFailed())
            DemanderDEB(ids::kDeclarationDEBEnCours, kTaskOk, TaskIcon::Error);
        return FALSE;
    }
    if (!CDocument::OnNewDocument())
        return FALSE;
    SetTitle(ResourceText(ids::kTitreDeclarationDEB).c_str());
    return TRUE;
}

void CDEBDoc::SetTitle(const char* title) {
    m_titre = title;
    // m_titre keeps the bare title and the star is added at display, so repeated calls never pile
    // up stars.
    CDocument::SetTitle(IsModified() ? (m_titre + " *").c_str() : m_titre.c_str());
}

void CDEBDoc::SetModifiedFlag(BOOL modified) {
    // Compared as booleans, so two different nonzero values are no change. The base flag is set
    // before SetTitle, which reads it through IsModified().
    const bool change = (IsModified() != FALSE) != (modified != FALSE);
    CDocument::SetModifiedFlag(modified);
    if (change)
        SetTitle(m_titre.c_str());
}

void CDEBDoc::CalculerNumeros() {
    // A table of its own: the numbering reads into its buffer.
    CEDEB numeros;
    // Slot 0 is the introduction and slot 1 the expedition, the same mapping as Numero().
    m_numeros[0] = numeros.GetNextNumero(tx::accounting::kIntroduction);
    m_numeros[1] = numeros.GetNextNumero(tx::accounting::kExpedition);
}

void CDEBDoc::RestreindreLignes() {
    const uint8_t flux = m_entetes.Rec().Flux();
    tx::accounting::RestreindreDeclaration(m_lignes, flux, Numero(flux));
}

BOOL CDEBDoc::SaveModified() {
    if (!IsModified())
        return TRUE;
    // The answer is kept because Yes and No can both return TRUE; CDEBView::OnValider reads it to
    // tell them apart.
    m_reponse = DemanderDEB(ids::kValiderDeclarationDEB, kTaskYes | kTaskNo | kTaskCancel);
    if (m_reponse == IDCANCEL)
        return FALSE;
    if (m_reponse == IDYES)
        return DoFileSave();
    return TRUE;
}

BOOL CDEBDoc::DoFileSave() {
    const int fichier = DemanderDEB(ids::kGenererFichierIntracom, kTaskYes | kTaskNo | kTaskCancel);
    if (fichier == IDCANCEL)
        return FALSE;
    // The file does not decide the save.
    if (fichier == IDYES)
        GenererFichierIntracom();
    RestreindreLignes();
    const uint8_t flux = m_entetes.Rec().Flux();
    if (!tx::accounting::EnregistrerDeclaration(m_entetes, m_lignes, Numero(flux)))
        return FALSE;
    CalculerNumeros();
    SetModifiedFlag(FALSE);
    return TRUE;
}

bool CDEBDoc::GenererFichierIntracom() {
    ERegKey cle(kRegAppUser, ResourceText(ids::kCleTransfertDEB));
    const Chaine chemin = ValeurFichierIntracom(cle).Get(ResourceText(ids::kFichierIntracomDefaut));
    CFileDialog choix(FALSE, nullptr, chemin.c_str(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                      ResourceText(ids::kFiltreFichiersIntracom).c_str(), nullptr);
    if (choix.DoModal() != IDOK)
        return false;
    const std::string choisi = choix.GetPathName();
    RestreindreLignes();
    // The period is computed in the header buffer first, since Entete() passes that same buffer to
    // the writer.
    m_entetes.CalcPeriode();
    if (!tx::accounting::EcrireFichierIntracom(choisi, Entete(), m_lignes))
        return false;
    // The path is remembered after a successful write, so a cancelled choice or a failed write
    // leaves the former default in place.
    cle.Create();
    ValeurFichierIntracom(cle).Set(Chaine(choisi.c_str()));
    return true;
}
