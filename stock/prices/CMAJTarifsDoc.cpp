// The price update results document: the validation question, applying the lines, the count
// and the event-log entry.
#include "stock/prices/CMAJTarifsDoc.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dossier/EEventLog.h"
#include "platform/ui/Frame.h"
#include "resources/StringIds.h"
#include "stock/prices/CMAJTarifsView.h"
#include "tables/company/CSociete.h"
#include "tables/items/AlgoModificationTvaArticle.h"
#include "windows/controls/ProgressDialogs.h"

// Takes over a finished run and decides what becomes of its proposal lines. Closing the window and
// the validate commands both go through Demande, which first has the grids save their current row,
// then asks the user and returns an Issue that each caller reads in its own way. A yes leads to
// DoFileSave, which applies the lines one by one and logs the run. The modified flag links these
// steps: it is cleared after a yes or a no, so the close that follows doesn't ask again.
IMPLEMENT_DYNCREATE(CMAJTarifsDoc, CDocument)

BEGIN_MESSAGE_MAP(CMAJTarifsDoc, CDocument)
ON_COMMAND(57603, OnValider)
ON_COMMAND(20172, OnValider)
END_MESSAGE_MAP()

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;

constexpr UINT kIconeMajTarifs = 4027;

// `n` counts from 0, and anything outside 0 to 4 gives the text for all lists. A run with m_nTarif
// 0 arrives here as -1 and reads as all lists; m_nTarif 5 arrives as 4, the fifth name.
Chaine NomDuTarif(const CSociete& societe, int n) {
    return n >= 0 && n < 5 ? societe.NomTarif(n) : ResourceText(ids::kMajTarifsTous);
}

} // namespace

CMAJTarifsDoc::CMAJTarifsDoc() = default;

CMAJTarifsDoc::~CMAJTarifsDoc() = default;

BOOL CMAJTarifsDoc::OnOpenDocument(const char* run) {
    // The text pointer is really the run's address and is never read as text. The run must come
    // from `new` and the caller must not delete it, since reset takes ownership and deletes any
    // run held before.
    if (run != nullptr)
        m_traitement.reset(reinterpret_cast<CMAJTarifsTraitement*>(const_cast<char*>(run)));
    return TRUE;
}

void CMAJTarifsDoc::SetPathName(const char*, BOOL) {
    // The base SetPathName isn't called, so the path isn't kept and the title stays m_titre.
    CDocument::SetTitle(m_titre.c_str());
}

void CMAJTarifsDoc::SetTitre(const std::string& titre) {
    m_titre = titre;
    CDocument::SetTitle(m_titre.c_str());
}

void CMAJTarifsDoc::SauveLignesCourantes() {
    for (CView* view : GetViews())
        if (auto* grille = dynamic_cast<CMAJTarifsView*>(view))
            grille->GetGrille().SaveCurrent();
}

CMAJTarifsDoc::Issue CMAJTarifsDoc::Demande() {
    // Done before the flag and the row count are read, so that they are tested after the grids
    // have saved their current row.
    SauveLignesCourantes();
    bool lignes = false;
    for (CView* view : GetViews())
        if (auto* grille = dynamic_cast<CMAJTarifsView*>(view))
            lignes = lignes || grille->GetGrille().GetRowCount() > 0;
    // Without changes or without lines there is nothing to ask, and Rien lets the window close.
    if (!IsModified() || !lignes)
        return Issue::Rien;
    switch (TaskMessageBox(nullptr, ResourceText(ids::kValiderMajTarifs),
                           kTaskYes | kTaskNo | kTaskCancel, nullptr, TaskIcon::Information, 0)) {
    case kResultYes:
        DoFileSave();
        return Issue::Validee;
    case kResultNo:
        SetModifiedFlag(FALSE);
        SauveLignesCourantes();
        return Issue::Abandonnee;
    default:
        return Issue::Reste;
    }
}

BOOL CMAJTarifsDoc::SaveModified() {
    return Demande() != Issue::Reste;
}

// Unlike SaveModified, Rien doesn't close the window here: the command does nothing when there is
// nothing to validate.
void CMAJTarifsDoc::OnValider() {
    const Issue issue = Demande();
    if (issue != Issue::Validee && issue != Issue::Abandonnee)
        return;
    // The close is posted, not sent, so it is handled after this method has returned and not while
    // the document is still running it.
    if (!GetViews().empty())
        if (CFrameWnd* frame = GetViews().front()->GetParentFrame())
            frame->PostMessage(WM_CLOSE);
}

BOOL CMAJTarifsDoc::DoFileSave() {
    if (!IsModified())
        return TRUE;
    int32_t traitees = 0;
    {
        CProgressClientIcon progression(kIconeMajTarifs);
        progression.Create(nullptr);
        progression.SetRange(0, int(m_lignes.GetNbDatas(false)));
        // The lines are walked with a cursor: GetBuffer gives the line GetFirst or GetNext last
        // moved to, and a negative position ends the loop.
        for (int32_t pos = m_lignes.GetFirst(); pos >= 0; pos = m_lignes.GetNext()) {
            CParamAlgoModificationTvaArticleTarif param;
            param.m_ligne = m_lignes.GetBuffer();
            CAlgoModificationTvaArticleTarif algo;
            algo.SetParam(&param);
            // A line that returns -1 is left out of the count, and the loop goes on with the next.
            if (algo.Execute() != -1)
                ++traitees;
            progression.StepIt();
        }
        progression.DestroyWindow();
    }
    if (traitees != 0)
        TaskMessageBox(nullptr, Chaine().FormatRes(ids::kArticlesModifies, int(traitees)), kTaskOk,
                       nullptr, TaskIcon::Information, 0);
    // Logged whatever the count, even 0, but only if a run was handed over.
    if (m_traitement != nullptr)
        AddEventLog("TAR", TexteJournal(*m_traitement), Chaine(), false);
    SetModifiedFlag(FALSE);
    return TRUE;
}

// For an update of the HT price on m_nTarif 2, the text is the HT label and the date, then
// NomTarif(1) on a second line. A copy from 0 to 1 gives the copy label and the date, then the two
// names joined by "=>". The copy's numbers already count from 0, so only m_nTarif is reduced by 1.
Chaine CMAJTarifsDoc::TexteJournal(const CMAJTarifsTraitement& run) {
    CSociete societe;
    societe.ReadSociete();
    const Chaine date = run.m_dateApplication.DateToString(229);
    Chaine texte;
    if (run.m_bMaj || run.m_bMajComposes) {
        const struct {
            bool marque;
            uint32_t mot;
        } elements[] = {{run.m_bPrixHT, ids::kColonnePrixVenteHT},
                        {run.m_bPrixTTC, ids::kColonnePrixVenteTTC},
                        {run.m_bPrixAchat, ids::kTitrePrixAchat},
                        {run.m_bCoefficient, ids::kColonneCoefficient},
                        {run.m_bTVA, ids::kAccountsVat}};
        for (const auto& e : elements)
            if (e.marque)
                texte += ResourceText(e.mot) + " ";
        texte += date + "\r\n" + NomDuTarif(societe, run.m_nTarif - 1);
    } else {
        texte = ResourceText(ids::kJournalRecopie) + " " + date + "\r\n" +
                NomDuTarif(societe, run.m_nTarifSource) + "=>" +
                NomDuTarif(societe, run.m_nTarifCible);
    }
    return texte;
}
