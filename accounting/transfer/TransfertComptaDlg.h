// The accounting transfer's dialog: the period, the kinds of documents to transfer, the
// format of the file and the options; OK runs the transfer (locks, file, pass, checks, file
// written, count of the entries, event log). Opened on a recorded transfer, it shows that
// transfer's period, kinds and options, fixed, and OK sends its entries again, or only previews
// them when it was opened to print them. The automatic
// transfer runs it without showing it, once per test of the parameters file. The drop-down of
// OK previews, prints or writes as a PDF the entries of the period without transferring them;
// the preview of a new transfer keeps its settings, which the preview can then transfer.
#pragma once

#include "accounting/transfer/ParametresTransfertIni.h"
#include "accounting/transfer/TransfertRun.h"
#include "core/AppServices.h"
#include "payments/PeriodeSaisie.h"
#include "platform/ui/Controls.h"
#include "windows/controls/SplitButton.h"
#include "windows/frames/GDialog.h"

#include <fstream>
#include <optional>
#include <string>

class CTransfertComptaDlg : public GDialog {
    DECLARE_DYNAMIC(CTransfertComptaDlg)
public:
    enum : UINT {
        IDD = 4147,
        kVentes = 25251,
        kAchats = 25521,
        kPaiementsClients = 25250,
        kPaiementsFourns = 25252,
        kTypes = 25341,
        kAnalytique = 25830,
        kRetransfert = 25443,
        kSauvegarderIni = 27320,
        kMenuImpression = 6977,
        kApercu = 27252,
        kImprimer = 27251,
        kPdf = 25161,
    };

    // `tousFormats`: Ctrl was held as the command was chosen.
    CTransfertComptaDlg(CWnd* parent, bool tousFormats);
    // On the recorded transfer number `transfert` of the history, which ran with `enregistre`;
    // `apercuSeul`: opened to print it, its OK reads "Aperçu" and previews the entries, its
    // recorded format shown and fixed, and nothing is sent.
    CTransfertComptaDlg(CWnd* parent, bool tousFormats, int32_t transfert,
                        const tx::accounting::ParamTransfert& enregistre, bool apercuSeul);

    BOOL OnInitDialog() override;
    void OnOK() override;

    tx::accounting::ParamTransfert LireParametres() const;
    // The format chosen.
    virtual int GetTypeTransfert() const;
    // The file of the last run.
    const Chaine& FichierTransfert() const { return m_fichier; }
    // The automatic run of the test `section` of the parameters file in `dossier` (the folder
    // its files are named in): no window, no box; what the user would be told goes to the
    // test's log, the checks' detail to its error file.
    void TransfererAutomatiquement(const tx::accounting::SectionTransfert& section,
                                   const Chaine& dossier);
    // The command-line transfer of the day `date` into the linked accounting dossier: every
    // kind, the customer payments of the year before too; nothing is asked nor shown.
    void TransfererEnLigneDeCommande(const EDate& date);
    // The transfer the user previewed, run with its settings as OK runs it, the dialog unseen.
    void TransfererDemande(const tx::accounting::ParamTransfert& param);

protected:
    // A variant of the dialog on its own template; on the recorded transfer number `transfert`
    // (-1: a new transfer) which ran with `enregistre`.
    CTransfertComptaDlg(UINT templateId, CWnd* parent, int32_t transfert = -1,
                        const tx::accounting::ParamTransfert& enregistre = {});
    // The file the next run writes, without asking.
    void SetFichierTransfert(const Chaine& file) { m_fichier = file; }
    // Whether the last run wrote its file or filled the accounting dossier.
    bool TransfertEffectue() const { return m_transfertEffectue; }
    void MajBoutonOK();
    void AvertirRetransfert();
    // The settings saved for the automatic transfer.
    void SauvegarderIni();
    void MenuImpression();
    void Apercu() { ImprimerEcritures(kApercu); }
    void Imprimer() { ImprimerEcritures(kImprimer); }
    void Pdf() { ImprimerEcritures(kPdf); }
    DECLARE_MESSAGE_MAP()

private:
    bool Coche(UINT id) const;
    // Tells the user, or in the automatic run writes it in the log.
    void Dire(const Chaine& text, unsigned buttons, TaskIcon icon);
    bool Automatique() const { return m_automatique; }
    // No one is there to answer: the automatic or the command-line transfer.
    bool SansUtilisateur() const { return m_automatique || m_ligneDeCommande; }
    // The dossier's currency is the linked accounting dossier's (or it names none); otherwise
    // says why the entries cannot go there.
    bool MemeDeviseQueCompta();
    // The run; false when it stopped before the pass (locks, file not chosen) or its checks
    // refused the entries.
    bool LancerTransfert(const tx::accounting::ParamTransfert& param);
    // The journals and the question of the bank journal a run takes from the dialog.
    void PreparerRun(tx::accounting::TransfertRun& run);
    // The entries of the period prepared, nothing marked nor recorded, then printed for
    // `endCode`; the dialog closes once they went out, and stays open when there are none.
    void ImprimerEcritures(int endCode);
    // The checks' message, and on the user's wish the detail written to a file then opened.
    void SignalerErreurs(const tx::accounting::VerificationTransfert& verification);
    // The checks' message and detail written in the file at `path` (the program's path text);
    // false when it cannot be.
    static bool EcrireErreurs(const Chaine& path,
                              const tx::accounting::VerificationTransfert& verification);
    // The file of the run (in m_fichier) and what its format needs; false when the user gave
    // up the choice.
    bool ChoisirFichier(int type, tx::accounting::OptionsExport& options);
    // Tells why the file could not be written.
    void SignalerExport(tx::accounting::ResultatExport result, int type);
    void JournaliserEvenement(const tx::accounting::ParamTransfert& param) const;
    // The run in the usage log: its type, success, entries, accounting link and action.
    void JournaliserUsage(const tx::accounting::ParamTransfert& param,
                          tx::accounting::TransfertRun& run) const;
    bool TransfertEnregistre() const { return m_transfert >= 0; }
    // The formats offered, the linked accounting dossier's chosen first when it reads.
    void RemplirTypes();
    // The period, kinds and options of the recorded transfer, shown and fixed.
    void InitTransfertEnregistre();

    bool m_tousFormats;
    PeriodeSaisie m_periode;
    CComboBox m_types;
    GXTPButton m_ok;
    Chaine m_fichier;
    // The recorded transfer sent again, -1 for a new transfer.
    int32_t m_transfert = -1;
    tx::accounting::ParamTransfert m_enregistre;
    bool m_apercuSeul = false;
    bool m_transfertEffectue = false;
    // The automatic run, its log, error file and journals.
    bool m_automatique = false;
    bool m_ligneDeCommande = false;
    // The print button last used, for the usage log of a run into the accounting dossier.
    std::string m_action;
    std::ofstream m_log;
    Chaine m_fichierErreurs;
    std::optional<tx::accounting::JournauxRemplaces> m_journaux;
};
