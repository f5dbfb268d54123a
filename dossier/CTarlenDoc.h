// The open dossier as the application's one document of the dossier kind. It has no window of
// its own: it holds the dossier's folder, prepares the dossier before the opening sequence
// (refuses a foreign folder, converts a dossier of the standard edition or of the point-of-sale
// product by copying it, asks its password), records the opening once it has succeeded (the
// dossier's file set, the date) and records the closing. A refused opening writes nothing to the
// dossier file. The windows side (framework document, mail sending) belongs to the shell.
#pragma once

#include "dossier/CFolder.h"
#include "dossier/DossierSeams.h"

class CTarlenDoc {
public:
    // Extension of this program's dossier files.
    static constexpr const char* kExtension = ".tdf";
    // Machine-wide setting that lets the batch run modes and a hosted program open a dossier
    // protected by a password without typing it.
    static constexpr const char* kBatchWithoutPassword = "Ouverture sans mot de passe";

    CTarlenDoc(tx::dossier::ShellServices& shell, tx::dossier::DossierSettings& settings)
        : m_shell(shell), m_settings(settings) {}

    // 1 when the dossier of `folder` can be opened, 0 otherwise (the user was told why).
    int PreparerDossier(const CFolder& folder, int year, bool nouveau);
    // Once the opening sequence has opened the prepared dossier: declares the dossier's file
    // set to its folder and records the opening date; false when the file could not be written.
    bool RecordOpening();
    void SetPathName(const Chaine& path, bool addToRecent);
    const Chaine& GetPathName() const { return m_pathName; }
    // Records the closing date; true when the welcome screen is to come back.
    bool OnCloseDocument(bool dossierWasOpen);

    Chaine m_cheminEquivalent;
    uint8_t m_cheminEquivalentValide = 0;
    CFolder m_dossier;
    int m_sauvegardeNecessaire = -1;
    uint8_t m_ouvertureAutreDossier = 0;

private:
    // Copies a dossier of the other edition into a new dossier file of this program beside
    // it; 0 when refused or failed.
    int Convertir(const CFolder& folder, CFolder& working, bool pointOfSale);
    bool AskPassword(const CFolder& working);

    tx::dossier::ShellServices& m_shell;
    tx::dossier::DossierSettings& m_settings;
    Chaine m_pathName;
};
