// The goods declaration window's document: the pending declaration of the flow shown (its
// header in the header table's buffer, its lines in the line table), the pending numbers of
// both flows, and the dossier's "DecDEB" lock held while the window is open. One declaration
// window at a time; saving asks whether to validate, then whether to write the INTRACOM file.
#pragma once

#include "documents/CLDEB.h"
#include "documents/MarkerFile.h"
#include "platform/ui/Document.h"
#include "tables/accounting/CEDEB.h"

#include <memory>
#include <string>

class CDEBDoc : public CDocument {
    DECLARE_DYNCREATE(CDEBDoc)
public:
    CDEBDoc();
    ~CDEBDoc() override;

    BOOL OnNewDocument() override;
    // " *" follows the title while the declaration is modified.
    void SetTitle(const char* title) override;
    void SetModifiedFlag(BOOL modified = TRUE) override;
    // The validation question (4032); its answer is kept. False keeps the window open.
    BOOL SaveModified() override;
    // The INTRACOM question (4163), then the save of the pending declaration.
    virtual BOOL DoFileSave();
    // The file choice and the INTRACOM file of the pending declaration; false when the choice
    // was cancelled or the file could not be written.
    bool GenererFichierIntracom();

    CEDEB& Entetes() { return m_entetes; }
    unsigned char* Entete() { return m_entetes.GetBuffer(); }
    CLDEB& Lignes() { return m_lignes; }
    // The pending numbers of both flows computed again.
    void CalculerNumeros();
    int32_t Numero(uint8_t flux) const { return m_numeros[flux != 0 ? 1 : 0]; }
    // The lines restricted to the pending declaration of the header's flow.
    void RestreindreLignes();
    int GetReponse() const { return m_reponse; }

private:
    int m_reponse = 0;
    std::string m_titre;
    CEDEB m_entetes;
    CLDEB m_lignes;
    int32_t m_numeros[2] = {1, 1};
    std::unique_ptr<MarkerFile> m_verrou;
};
