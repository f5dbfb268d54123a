// The customer-relations history: one record per action with a customer (call, appointment,
// note, e-mail, letter, sale, sales line, SMS). Calls and appointments are mirrored in the
// agenda: their record is written only when the agenda accepted the event, and a change
// replaces the agenda's event and the record together or not at all. Sales are kept only for
// customers whose history switch is on. Letters and mail attachments are archived in the
// dossier's "Lettres" and "Mails" folders.
#pragma once

#include "dictionary/rec/HistAction.h"
#include "dossier/GDataTable.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CHistAction;
class ChoiceList;
class CWnd;

// The agenda's side of calls and appointments. It keeps its events in the dossier's tables, so
// that they change inside the history's transaction: a refused or failed change leaves the old
// event. The agenda over the dossier's own events is in force unless another is installed;
// with none (null), no call or appointment can be recorded.
class AgendaHistorique {
public:
    virtual ~AgendaHistorique() = default;
    // Removes the events of the history record in the table's buffer (its note is the table's
    // long text); true when there was none. False when one could not be removed.
    virtual bool DeleteHistEvent(const CHistAction& action) = 0;
    // Writes or confirms the event of the history record in the table's buffer; false when the
    // agenda refuses it.
    virtual bool WriteHistEvent(const CHistAction& action) = 0;
    static AgendaHistorique*& Get();
};

// A letter sent to customers.
struct sDemandeLettres {
    std::vector<int32_t> clients; // customer record positions
    Chaine titre;
    Chaine texte;              // the letter's text
    Chaine fichier;            // the generated letter file
    Chaine codeAffaire, objet; // of the letter model
    int typeAction = 6;
    bool nomDate = false; // archive as "title code date.ext"
};

// A received mail.
struct sPieceJointe {
    Chaine nom;     // the name the mail gives it (not trusted)
    Chaine fichier; // where the attachment was saved
    bool garder = false;
};
struct sDemandeMail {
    Chaine client;
    EDate dateReception;
    tx::dico::RecTime heureReception{};
    Chaine expediteurNom, expediteurAdresse;
    Chaine objet, texte;
    std::vector<sPieceJointe> piecesJointes;
    Chaine codeAffaire;
};

class CHistAction : public GDataTable {
public:
    static constexpr int kTable = tx::rec::HistAction::kTable;
    enum Type { kAppel = 1, kTache = 2, kEmailEntrant = 5, kVente = 7, kLigneVente = 8 };

    CHistAction();
    tx::rec::HistAction Rec() const { return tx::rec::HistAction(GetBuffer()); }

    // Off when the agenda writes the history of its own events.
    void SetSynchroAgenda(bool on) { m_synchroAgenda = on; }
    // A window showing the records: each read then names its user.
    void SetFenetre(CWnd* window) { m_fenetre = window; }
    // The durations offered by a window's combo box: each record read adds its own.
    void SetComboDurees(ChoiceList* durees) { m_durees = durees; }

    void InitBuffer() override;
    void CalcExtensions() override;
    int32_t Insert() override;
    int32_t Update(int32_t pos = -1) override;
    bool DeleteOne(int32_t pos = -1) override;
    // The next sequence number of the buffer's customer (2 for the first action).
    void SetNextNum();
    // The buffer's contact: the data block and number of the contact record `contact`; none
    // when null.
    void SetContact(const unsigned char* contact);

    // On for the lines of one save, which nothing else writes meanwhile: the customer's switch
    // and whether the document has records are read once per document, so that the lines of a
    // customer who keeps no history cost no search.
    void RetientPiece(bool on);
    int32_t MajHistoLigne(const unsigned char* line, const unsigned char* document);
    int32_t MajHistoPiece(const unsigned char* document);
    int32_t MajHistoVente(const unsigned char* document, std::string_view code,
                          std::string_view objet, int32_t lineNumber, double lineOrder);
    int32_t DeleteHistoPiece(const unsigned char* document);
    int32_t DeleteVentesPiece(const unsigned char* document);
    int32_t DeleteHistoLigne(const unsigned char* line);
    int32_t AddLettres(const sDemandeLettres& request);
    int32_t AddMails(const sDemandeMail& request);
    // The history record of an agenda event (a record of the agenda's events table): written
    // or refreshed, or deleted. 0 when the event's customer is missing or keeps no history;
    // deleting gives 1, or -1 when there was no record or it could not be deleted.
    int32_t MajHistoEvent(const unsigned char* event);
    int32_t DeleteHistoEvent(const unsigned char* event);

    // The label of an action kind.
    static Chaine LibelleType(int type);

private:
    int32_t WriteMirrored(int32_t pos);
    bool RangePiece(const unsigned char* document);
    int32_t FindLigne(int32_t lineNumber, double lineOrder);
    Chaine DossierArchive(const char* name) const;
    // False when the event's customer keeps no history; else `found` is its record or < 0.
    bool FindEvenement(const unsigned char* event, int32_t& found);
    // Whether the customer `client` keeps history, remembered with the document's records.
    bool Historise(const unsigned char* document, std::string_view client);

    struct PieceRetenue {
        std::string cle, client;
        bool historise = false;
        bool enregistrements = false; // the document may have records
    };
    bool m_retient = false;
    std::optional<PieceRetenue> m_piece;
    bool m_synchroAgenda = true;
    CWnd* m_fenetre = nullptr;
    ChoiceList* m_durees = nullptr;
};

// True when `code` names a customer whose action-history switch is on.
bool ClientHistorise(std::string_view code);
