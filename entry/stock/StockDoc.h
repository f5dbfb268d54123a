// The stock document: the document object behind one stock window (stock entry, stock exit,
// manufacturing order, transfer between warehouses, inventory). A new document is prepared in
// the working copy with the next number of its kind, reserved but not taken; the save checks
// that number, takes it and writes the working copy with its lines posted into stock in one
// transaction, then the window goes on with the next new document of the same kind. A stored
// document other than an inventory opens for reading only; an inventory opens for counting
// until it is validated, which turns its counts into the items' stock.
#pragma once

#include "core/AppServices.h"
#include "documents/CPiece.h"
#include "documents/CPieceTxt.h"
#include "documents/MarkerFile.h"
#include "platform/ui/Document.h"
#include "tables/company/PieceKey.h"

#include <memory>
#include <string>

namespace tx::entry {
class PiecePrinter;
}

class CStockDoc : public CDocument {
    DECLARE_DYNCREATE(CStockDoc)
public:
    // The update hint the document sends its views after a save (the lines are read again).
    static constexpr LPARAM kHintEnregistree = 8;
    // The message the document sends its views to enable or disable their entry controls.
    static constexpr UINT kMsgSaisie = 2328;

    CStockDoc();
    ~CStockDoc() override;

    // The title is the kind's name, whatever is proposed.
    void SetTitle(const char* ignored) override;
    // One window per kind: a window already open for the kind comes forward and this fails.
    BOOL OnNewDocument() override;
    // `key` points to a 9-byte document key.
    BOOL OnOpenDocument(const char* key) override;
    void OnCloseDocument() override;
    // The save question; true when the window may go on (saved, or the user gave it up).
    BOOL SaveModified() override;
    // Writes the working copy as a stored document; true when written or nothing to write.
    virtual BOOL DoFileSave();

    // Prepares a new document of the window's kind in the working copy.
    void InitNouvellePiece();
    // The save command: the question, the save, then a new document in the same window.
    void OnEnregistrer();
    // The print command: the document as stored; a new document is saved once the print is
    // confirmed and the window then goes on with a new one, as after the save command.
    void OnImprimer();
    // The item labels of the document's lines, saved first like for its print.
    void OnEtiquettes();

    uint8_t GetKind() const { return m_kind; }
    // Whether the document is open for entry (its lines may change and it may be saved).
    bool IsSaisieOuverte() const { return m_saisie; }
    void SetSaisieOuverte(bool open) { m_saisie = open; }
    // The document shown: the working copy, or the stored document of a read-only window.
    CPiece& Copie() const { return m_lecteur ? *m_lecteur : *m_copie; }
    CPiece& Stocke() { return m_piece; }
    // The document's free text, written with it.
    CPieceTxt& Textes() { return m_textes; }
    const sNumeroPiece& Reserve() const { return m_reserve; }
    // True when the document shown is of the kind and prefix of `key`.
    bool IsSameKindPrefix(const sPieceKey& key) const;
    // Tells the views to enable or disable their entry controls.
    void NotifieVues();
    // The number typed for a new document. A free one becomes the document's, its working
    // lines going with it, and opens the document for entry; one that a stored document of the
    // kind holds closes the entry, the lines staying where they are, and gives that document's
    // title. False when the number is held.
    bool ChangeNumero(const sNumeroPiece& numero, Chaine& titrePris);
    // Every working line takes the document's date.
    void ReporteDate();
    // Every working line moves to the warehouse `code` (with `destination`, its destination
    // does). False, nothing moved, when two lines of one item would then move between the same
    // two warehouses.
    bool DeplaceLignes(const std::string& code, bool destination);
    // The answer of the last save question: Yes (an inventory: validated), No or Cancel.
    int GetReponse() const { return m_reponse; }

protected:
    void OnUpdateEnregistrer(CCmdUI* ui);
    DECLARE_MESSAGE_MAP()

private:
    // A line for each item handed over by an assembly that lacked them.
    void EcritArticlesEnAttente();
    bool HasLignes() const;
    // Writes the line each lines grid is editing; false when one stays refused.
    bool ValideGrilles();
    // A lines grid holds a line typed and not yet written.
    bool LigneEnCours() const;
    // A print of the document by `print`: nothing without lines or for a new document left
    // empty; a new document the print saved makes way for the next one.
    void ImprimeAvec(void (*print)(tx::entry::PiecePrinter&, CStockDoc&));
    // The reserved number when still free, else the next number if the user takes it; false
    // when the save must stop.
    bool CheckNumeroPiece();
    bool Ecrit();
    // An inventory written over its stored version: its counts only, or validated.
    bool EcritInventaire();
    // The validation of an inventory asked for: its lock, then the confirmation of a complete
    // one (declined, the inventory is only saved). False when the save must stop.
    bool PrepareValidation();
    // The movements dated on the inventory's day go on top of its counts: the user, told so,
    // validates anyway or saves the counts alone; false for the counts alone.
    bool AccepteMouvementsDuJour();
    void GardeDepots();

    uint8_t m_kind = 0;
    std::unique_ptr<CPieceTemp> m_copie;
    std::unique_ptr<CPiece> m_lecteur;
    CPiece m_piece;
    CPieceTxt m_textes;
    sNumeroPiece m_reserve;
    bool m_saisie = true;
    bool m_stored = false;
    int m_reponse = kResultYes;
    bool m_supprimeAnterieurs = false;
    // Held from the validation question until the window closes.
    std::unique_ptr<MarkerFile> m_verrouValidation;
    // The warehouses of the last saved document, which the next new one starts with.
    std::string m_depotReporte, m_destinationReportee;
};
