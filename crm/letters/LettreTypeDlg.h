// The page of letter models ("Lettres Types") of the letter print dialog: the models of the
// table's letters folder as a tree, classeurs (subfolders) first level, models (".rtf" files)
// inside or beside them. The page creates classeurs and models (a copy of the table's blank
// model), opens a model in the desktop's editor for the user to write its "${...}" variables,
// deletes them, and starts the letter run on the selected model with the records and the
// e-mail choices it holds. Given one record alone, the page offers to choose, among the party's
// addresses, the billing (order) and delivery (pick-up) addresses its letter shows.
#pragma once

#include "core/Chaine.h"
#include "crm/letters/LetterRun.h"
#include "dictionary/rec/Adresses.h"
#include "print/framework/PrintDefaultPage.h"
#include "print/options/SelectionPages.h"
#include "tables/parties/CAdresses.h"
#include "windows/controls/CompositeKeyEdits.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

class CLettreTypeDlg : public CPrintDefaultPage {
    DECLARE_DYNAMIC(CLettreTypeDlg)
public:
    enum : UINT {
        kTemplate = 4014,
        kTree = 25355,
        kModifier = 4585,
        kCreer = 4578,
        kSupprimer = 4579,
        kNouveau = 4577,
        kEditer = 27252,
        kAdresses = 25586,
        kLibelleFacturation = 27655,
        kFacturation = 27653,
        kLibelleLivraison = 27656,
        kLivraison = 27654,
    };
    // What a tree item is.
    enum ItemKind : int { kClasseurFerme = 0, kModele = 1, kClasseurOuvert = 2 };

    CLettreTypeDlg();

    // The records `ids` of table `tableNumber` (1190 customers, 1427 suppliers).
    void SetSelection(uint32_t tableNumber, std::vector<int32_t> ids);
    // Every record of the table.
    void SetTable(uint32_t tableNumber);
    uint32_t GetTableNumber() const { return m_tableNumber; }
    // The letters folder of the page's table.
    Chaine GetLettersFolder() const;

    // The letter run's choices the e-mail dialog fills.
    Chaine m_mailSubject, m_mailMessage;
    std::vector<Chaine> m_attachments;
    bool m_grouped = false;
    tx::crm::LetterOutput m_output = tx::crm::LetterOutput::Open;
    bool m_print = false;
    // Every record of the table: the bounds and the saved filter of the selection page.
    tx::print::RecordRange m_range;
    std::shared_ptr<const CCondition> m_condition;
    // Customers only: the birthday period of its page, once the page was shown.
    std::optional<std::pair<sDate, sDate>> m_birthdays;
    // The letters go into the customers' history ("Courrier", "E-mail sortant", "SMS Sortant").
    bool m_recordActions = false;
    // The deal the user gave those actions, and its subject.
    Chaine m_dealCode, m_dealSubject;
    // The SMS choices the SMS dialog fills: the storage the run puts the SMS in, the provider,
    // its settings and the instant the sending is deferred to (null: none).
    std::shared_ptr<ESMSStorage> m_smsStorage;
    std::string m_smsProvider;
    ESMSSettings m_smsSettings;
    ETimeStamp m_smsDeferred;

    // The run over the selected model; false when no model is selected.
    bool LaunchSelected();
    const tx::crm::LetterOutcome& GetLastOutcome() const { return m_lastOutcome; }

    QTreeWidget* Tree() const;
    // The model and classeur of the selected item; false when it is not a model.
    bool GetSelectedModel(Chaine& model, Chaine& classeur) const;
    QTreeWidgetItem* InsertModelItem(QTreeWidgetItem* parent, const Chaine& name);
    QTreeWidgetItem* InsertClasseurItem(const Chaine& name);
    static int KindOf(const QTreeWidgetItem* item);

protected:
    BOOL OnInitDialog() override;
    void FillTree();
    void UpdateEnabling();
    void OnNouveau();
    void OnCreer();
    void OnSupprimer();
    void OnModifier();
    // 2125 from an address lookup: the address it now holds goes to the run.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    DECLARE_MESSAGE_MAP()

private:
    Chaine ModelPathOf(const QTreeWidgetItem* item) const;
    // The address choice of a single record: two lookups over the party's billing (order) and
    // delivery (pick-up) addresses, opening on the record's own, beneath the models.
    void ShowAddressChoice();
    // The address the lookup `index` (0 billing, 1 delivery) holds; emptied, the record's own.
    void TakeChosenAddress(size_t index);

    // Billing, then delivery: the block chosen (none: the record's own), its lookup, the
    // lookup's table and text.
    std::array<std::optional<tx::crm::AddressBlock>, 2> m_addresses;
    std::array<EEditComboAdresse, 2> m_addressEdits;
    std::array<CAdresses, 2> m_addressTables;
    char m_addressTexts[2][tx::rec::Adresses::kAdresseWidth] = {};
    std::string m_ownerCode;

    uint32_t m_tableNumber = 0;
    std::vector<int32_t> m_ids;
    tx::crm::LetterOutcome m_lastOutcome;
};
