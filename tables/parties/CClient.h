// Customers and prospects. Insert and Update keep the two default addresses of the addresses
// table in step with the record's address blocks; DeleteOne removes everything that hangs on
// the customer in one transaction, left whole when the customer itself cannot go. The checks
// that deletion and document entry run first are here too.
#pragma once

#include "dictionary/rec/Client.h"
#include "dictionary/rec/FamCli.h"
#include "dossier/GDataTable.h"
#include "tables/base/ChoiceList.h"
#include "tables/parties/CContacts.h"
#include "tables/parties/PartyRecord.h"

#include <memory>
#include <string>

class CWnd;

#pragma pack(push, 1)
// Bounds of a customers list: zero-terminated texts, an empty bound is no bound.
struct sCriteresClient {
    char codeMin[11];
    char codeMax[11];
    char raisonSocMin[37];
    char raisonSocMax[37];
    char codePostalMin[10];
    char codePostalMax[10];
    char representantMin[7];
    char representantMax[7];
    char familleMin[7];
    char familleMax[7];
    int16_t statut;
};
#pragma pack(pop)
static_assert(sizeof(sCriteresClient) == 146, "the customers list hands this layout over");

class EClientAuxImport;

class CClient : public GDataTable {
public:
    CClient();
    ~CClient() override;

    tx::rec::Client Rec() const { return tx::rec::Client(GetBuffer()); }

    int32_t Insert() override;
    int32_t Update(int32_t pos = -1) override;
    bool DeleteOne(int32_t pos = -1) override;
    void InitBuffer() override;
    void CalcExtensions() override;
    bool IsInFilter() override;
    bool PassesEveryRecord() const override { return IsExactly<CClient>() && Criteres == nullptr; }
    // Import hooks (ClientImport.cpp): no preparation; a customer without code is refused.
    bool InitImporte(ErFieldComposite& fields, EAuxImport& aux) override;
    bool OnVerifyImporte() override;
    bool OnImporteFieldsInBuffer(ErFieldComposite& record, EAuxImport& aux, bool exists) override;

    int32_t GetEqualKey(const void* key, int keyNumber, int keyLength) {
        return GetEqual(keyNumber, key, keyLength);
    }
    bool IsSupprimable(CWnd* parent, bool show);
    bool CanDeleteRecord(CWnd* parent, Chaine*) override { return IsSupprimable(parent, true); }
    // True when a warning was shown.
    bool CheckAvantPiece(CWnd* parent);
    // True when the outstanding amount exceeds the limit and the user did not go on.
    bool CheckEncours(bool ask);
    // Lowest and highest value of key 0 to 3.
    void GetBornesCode(char* low, char* high);
    void GetBornesRaisonSociale(char* low, char* high);
    void GetBornesCodePostal(char* low, char* high);
    void GetBornesRepresentant(char* low, char* high);
    static void FillComboRegimes(ChoiceList& list);
    // Whether bank account i holds a French IBAN.
    bool IsIBANFrancais(int i) const;
    void LibereContacts() { Contacts.reset(); }

    // Totals, codes and accounts (the buffer's customer).
    // Re-reads the customer, locks it and adds (or takes) the amount to its payments total;
    // the caller unlocks.
    void UpdateMontantCumule(double amount, bool add);
    // Clears the totals and the last documents in the buffer.
    void RazCumuls();
    // A free code made from the company name into the code.
    void GenereCode();
    static bool IsSuffixeNumerique(std::string_view text, int length);
    // Whether the customer's birthday (day and month) falls on a day from `start` to `end`; a
    // birthday on 29 February falls on the 28th in other years. False without a birthday.
    static bool AnniversaireEntre(const tx::rec::Client& client, const sDate& start,
                                  const sDate& end);
    // The accounting account from the family's (or the company's) root and mode.
    void GenereCompte(const tx::rec::FamCli* famille);
    // What a family gives its customers, each part when asked; the reverse charge always.
    struct ChoixFamille {
        bool compte, regime, tarif, remise, escompte, code1, historique, code2, modeles, ttc,
            option;
    };
    // Applies the chosen defaults of the family; the customer's periodic invoices being edited
    // (the temporary copy) become the family's.
    void AppliqueFamille(const tx::rec::FamCli& famille, const ChoixFamille& choix);

    const sCriteresClient* Criteres = nullptr;
    int LireContacts = 1;
    std::unique_ptr<CContacts> Contacts;
    int MajAdressesDefaut = 1;

private:
    static void CopiePeriodesFamille(std::string_view famille, std::string_view client);
    void GetBornes(int key, uint32_t offset, uint32_t width, char* low, char* high);
    void ReadSociete();
    void CompleteNouveauClient(const EClientAuxImport& options);
    void ContactsImportes(bool secondContactAbsent);
    // A line importing a field of the carried-over counters block marks the block and dates it.
    void MarqueCumulsCF(const ErFieldComposite& record);

    // The company record's values a customer reads.
    tx::parties::SocieteTiers m_societe;
    std::string m_tarifs[5];
    uint8_t m_modeStatuts = 0;
};
