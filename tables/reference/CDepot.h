// The warehouses of the firm and the state of their inventories. The application's warehouse
// list, rebuilt after every change, serves the combo boxes, the tabs and the inventory-date
// queries without touching the file.
#pragma once

#include "dictionary/rec/Depot.h"
#include "dossier/GDataTable.h"
#include "platform/engine/EDate.h"
#include "tables/base/AppTables.h"
#include "tables/base/ChoiceList.h"

class CWnd;

// An inventory document as the warehouses see it.
struct sInventaire {
    char prefixe[4] = {};
    int32_t numero = 0;
    EDate date;
    Chaine depot;
    bool valide = false;
    bool partiel = false;

    bool Meme(const sInventaire& other) const;
};

// What the warehouses need of the tables above them (customers, suppliers, item statistics,
// replenishment, inventory documents). A warehouse table starts with the one installed.
class IDepotDependances {
public:
    virtual ~IDepotDependances() = default;
    virtual bool ClientsDuDepot(const Chaine& depot) = 0;
    virtual bool FournisseursDuDepot(const Chaine& depot) = 0;
    // Some item statistic of the warehouse holds a figure other than zero.
    virtual bool StatistiquesDuDepot(const Chaine& depot) = 0;
    // Deletes the item statistics and the replenishment records of a deleted warehouse.
    virtual bool SupprimeDonneesDepot(const Chaine& depot) = 0;
    // Validates the item counts of an inventory document.
    // False when a write failed.
    virtual bool ValideInventaire(const char prefixe[4], int32_t numero, bool partiel) = 0;
    // The first inventory document of the dossier, or with `depot` the last of that warehouse
    // (by key order), skipping `exclu`; false when none remains.
    virtual bool PremierInventaire(const sInventaire* exclu, sInventaire& found) = 0;
    virtual bool DernierInventaire(const Chaine& depot, const sInventaire* exclu,
                                   sInventaire& found) = 0;
    static IDepotDependances*& Installees();
};

class CDepot : public GDataTable {
public:
    CDepot();

    tx::rec::Depot Rec() const { return tx::rec::Depot(GetBuffer()); }
    void SetDependances(IDepotDependances* dependances) { m_dependances = dependances; }

    int32_t GetEqualKey(const void* key, int keyNumber, int keyLength);
    int32_t Insert() override;
    int32_t Update(int32_t pos = -1) override;
    // Deletes the warehouse with its statistics and replenishment records, all or nothing; the
    // last warehouse left becomes the main one.
    bool DeleteOne(int32_t pos = -1) override;
    bool IsSupprimable(CWnd* parent, bool showMessage);
    bool CanDeleteRecord(CWnd* parent, Chaine*) override { return IsSupprimable(parent, true); }

    void CreateDepotPrincipal();
    int32_t GetDepotPrincipal();
    Chaine SetDepotPrincipal(int32_t pos);
    void LoadListeDepots();

    // Inventory state, read from the application's list.
    static EDate GetDateDernierInventaire(const char* code);
    static EDate GetDateDernierInventaireValide(const char* code);
    static EDate GetDateDernierInventaireComplet(const char* code);
    static EDate GetDateInventaireEnCours(const char* code);
    static bool GetCleDernierInventaire(const char* code, char prefixe[4], int32_t& numero);
    static bool GetCleDernierInventaireComplet(const char* code, char prefixe[4], int32_t& numero);
    static bool IsInventaireValide(const char* code);
    static EDate GetDateMiniInventaire(const EDate& date, const char* code);
    static bool CheckDateInventaire(CWnd* parent, const char* code, const EDate& date,
                                    bool showMessage);
    static bool CheckDateNouvelInventaire(const EDate& date, Chaine& code);
    static bool IsInventaireEnCours(bool ignorePartiel);
    static bool IsInventaireCommun(bool ignorePartiel);

    // Inventory state, written to the file; each answers false when a write failed.
    bool ResetInventaire(bool lookup, const char* code, bool full);
    bool ResetInventaires();
    bool SetInventaire(const char* code, const EDate* date, const char* prefixe,
                       const int32_t* numero, bool valide, bool partiel);
    bool RecalcInventaires(const sInventaire& document, bool excluding);

    // Combo boxes and tabs, from the application's list.
    static void FillComboDepots(ChoiceList& list, const char* code, bool withFirst,
                                const Chaine& firstText, bool showCode);
    static void FillComboCodesDepots(ChoiceList& list);
    static void FillOngletsDepots(ChoiceList& tabs, bool withAll);
    static void SelectComboDepot(ChoiceList& list, const char* code);
    static void ChoisirAutreDepot(char* code, const char* excluded, ChoiceList* list);

    static constexpr int kTable = tx::rec::Depot::kTable;
    static constexpr int kCodeLength = 5;

private:
    // After a warehouse was written or removed: the list read again, the item side told.
    void ListeChangee();
    // The warehouse an inventory query answers for: the one with the code when there are
    // several, else the default warehouse; null when none matches.
    static const InfoDepot* Cherche(const char* code);
    int32_t FindCode(const char* code);
    bool Enregistre(const EDate* date, const char* prefixe, const int32_t* numero, bool valide,
                    bool partiel);

    IDepotDependances* m_dependances = IDepotDependances::Installees();
};
