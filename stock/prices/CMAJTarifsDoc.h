// The price update results window's document: the proposal lines the price update run wrote,
// which its view shows and edits, and the run itself (handed over when the window opens, in
// place of a file name). Validating writes every line into its item's new prices, reports how
// many items were processed and logs the operation in the dossier's event log.
#pragma once

#include "platform/ui/Document.h"
#include "stock/prices/CMAJTarifsTraitement.h"
#include "tables/items/CMAJArt.h"

#include <memory>
#include <string>

class CMAJTarifsDoc : public CDocument {
    DECLARE_DYNCREATE(CMAJTarifsDoc)
public:
    CMAJTarifsDoc();
    ~CMAJTarifsDoc() override;

    // `run` is the address of the run (CMAJTarifsTraitement), which the document takes over;
    // null keeps the current one. No file is read.
    BOOL OnOpenDocument(const char* run) override;
    // The title is the view's, whatever the path.
    void SetPathName(const char* path, BOOL bAddToMRU = TRUE) override;
    // The validation question; true when the window may close.
    BOOL SaveModified() override;
    // Applies every line to its item, tells the count and logs the operation.
    virtual BOOL DoFileSave();

    CMAJArt& Lignes() { return m_lignes; }
    const CMAJTarifsTraitement* Traitement() const { return m_traitement.get(); }
    void SetTitre(const std::string& titre);
    const std::string& Titre() const { return m_titre; }
    // The event-log text of the run.
    static Chaine TexteJournal(const CMAJTarifsTraitement& run);

protected:
    void OnValider();
    DECLARE_MESSAGE_MAP()

private:
    enum class Issue : uint8_t { Rien, Reste, Validee, Abandonnee };
    Issue Demande();
    void SauveLignesCourantes();

    std::string m_titre;
    CMAJArt m_lignes;
    std::unique_ptr<CMAJTarifsTraitement> m_traitement;
};
