// The company record: the dossier's one record of business settings (identity, VAT and
// parafiscal-tax rates, document counters, lists, default accounts and switches). The table
// object stays positioned on it while the dossier is open; the numbering operations re-read it
// under its lock before any change, so that no two workstations take one number.
#pragma once

#include "dictionary/rec/Societe.h"
#include "dossier/GDataTable.h"
#include "tables/base/ChoiceList.h"
#include "tables/company/NumerosPieces.h"

class CDepot;
class CWnd;

class CSociete : public GDataTable {
public:
    CSociete();
    ~CSociete() override;

    tx::rec::Societe Rec() const { return tx::rec::Societe(GetBuffer()); }

    void InitBuffer() override;
    // Both tell those who follow the company record (DossierTables.h) once it is written.
    int32_t Insert() override;
    int32_t Update(int32_t pos = -1) override;
    // The dossier currency's label and the default warehouse, from the application's lists.
    void CalcExtensions() override;

    // Reads the record, creating it with its defaults when absent, applies the dated numbering
    // switches and checks the range settings; the record position, or -1.
    int32_t ReadSociete(CWnd* parent = nullptr);
    int32_t GetEqualKey(const void* key, int keyNumber, int keyLength);

    void FillComboTVA(ChoiceList& list);
    void FillComboTPF(ChoiceList& list, const Chaine& currencyUnit);
    void FillComboTarifs(ChoiceList& list) const;
    // The name of price list i (0 to 4) as the record holds it, empty when none was given.
    Chaine NomTarif(int i) const;
    static void FillComboUnitesPoids(ChoiceList& list);
    void FillComboCivilites(ChoiceList& list) const;
    // The mention a reverse-charge document prints: the standard text the record names, else
    // the one named for it, as one line of plain text.
    Chaine GetMentionAutoLiquidation() const;

    static bool IsRegimeDEBValide(CWnd* parent, bool dispatch, int16_t regime);
    static bool IsCondLivValide(CWnd* parent, uint8_t condition);

    // Where the numbering looks for numbers already used (documents, lines, payments): the
    // program's (INumerosPieces::Dossier) unless another is given.
    void SetNumerosPieces(INumerosPieces* pieces) { m_pieces = pieces; }

    // Numbering. `locked` says the caller already holds the record's lock.
    bool GetNextNumPiece(CWnd* parent, int kind, sNumeroPiece* result, bool update,
                         bool locked = false);
    bool NumeroterPiece(CWnd* parent, EDataTable& piece, const Chaine& source, bool locked = false);
    bool SetCompteurPiece(int kind, const sNumeroPiece& value, bool locked = false);
    bool RewindCompteurPiece(int kind, const char prefixe[4], int32_t numero, bool locked = false);
    bool IsNumeroLibre(sPieceKey& key);
    void SetCompteur(sPieceKey& key, bool increment);
    // The counter of a kind (prefix and last number) as the buffer holds it; false for kind 24.
    bool GetCompteur(int kind, sNumeroPiece& counter) const;
    bool CheckChronologiePiece(CWnd* parent, int kind, const EDate& date, const Chaine& source,
                               const sPieceChrono* piece, bool unattended);
    int32_t MultipleLockKeepBuffer(int32_t pos, bool wait);
    // Records the footer text's identifier, on the record as it is on file, under its lock.
    bool SetIdTextePied(int32_t id);
    // Records the dossier's default country, on the record as it is on file, under its lock.
    bool SetPaysDefautDossier(int16_t pays);
    // The SEPA files of the day, on the record as it is on file, under its lock: a new day of
    // the year restarts the count at 1; one more file adds 1.
    bool SetJourFichiersSepa(int32_t jour);
    bool AjouteFichierSepa();

    // The date the defaults of a new record depend on (the rates in force); today by default.
    void SetDateCreation(const EDate& date) { m_dateCreation = date; }

    static constexpr int32_t kNumeroMax = 0x7FFFFFFF;

private:
    class Ecriture;
    int32_t ReadRecord();
    // The default warehouse's code and name into the buffer, the main warehouse being created
    // when the table has none.
    void CopieDepotDefaut(CDepot& depots);
    bool BasculesDues() const;
    bool AppliqueBascules();
    bool CheckChronologie(CWnd* parent, int8_t lastKind, int kind, const EDate& date,
                          const Chaine& source, const sPieceChrono* piece, bool unattended,
                          bool& done);
    bool CheckGammes(CWnd* parent) const;

    INumerosPieces* m_pieces = INumerosPieces::Dossier();
    EDate m_dateCreation;
};

// Red for a positive amount, blue for a negative one, black for zero.
uint32_t GetCouleurMontant(double amount);
// The currency of a new dossier.
Chaine GetDeviseDossierDefaut();
