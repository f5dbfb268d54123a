// The duplication code entry: the dialog, the copy of the record and of what hangs on it.
#include "cards/parties/SaisirCodeDlg.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Adresses.h"
#include "dictionary/rec/ArbreRepartition.h"
#include "dictionary/rec/ArtFourn.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/CombiGammes.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/DeptCom.h"
#include "dictionary/rec/FactPeriode.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/Formule.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/GTArtFam.h"
#include "dictionary/rec/GrilleTarifs.h"
#include "dictionary/rec/PromItem.h"
#include "dictionary/rec/Promo.h"
#include "dictionary/rec/Remise.h"
#include "dictionary/rec/RemiseGrille.h"
#include "dictionary/rec/Representant.h"
#include "dossier/DossierApp.h"
#include "dossier/GDataTable.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDate.h"
#include "platform/ui/Controls.h"
#include "platform/ui/WaitCursor.h"
#include "resources/StringIds.h"
#include "tables/base/Transaction.h"
#include "tables/items/CDescArt.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"
#include "tables/parties/PartyKeys.h"
#include "tables/reference/CImages.h"
#include "tables/reference/CMemos.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace tx::cards {

IMPLEMENT_DYNAMIC(CSaisirCodeDlg, GDialog)

BEGIN_MESSAGE_MAP(CSaisirCodeDlg, GDialog)
ON_EN_CHANGE(CSaisirCodeDlg::kCodeId, OnCodeChanged)
END_MESSAGE_MAP()

namespace {

namespace ids = tx::res::ids;

constexpr uint32_t kCustomers = tx::rec::Client::kTable, kSuppliers = tx::rec::Fourn::kTable,
                   kFamilies = tx::rec::Famille::kTable,
                   kRepresentatives = tx::rec::Representant::kTable,
                   kCustomerFamilies = tx::rec::FamCli::kTable,
                   kDiscounts = tx::rec::Remise::kTable, kPromotions = tx::rec::Promo::kTable,
                   kPriceGrids = tx::rec::GrilleTarifs::kTable,
                   kTrees = tx::rec::ArbreRepartition::kTable;
// The characters of an item's or master item's designation.
constexpr int kDesignationLength = 80;

// The tables served and the characters of their codes (key 0, at the start of the record).
struct Served {
    uint32_t table;
    int codeLength;
};
constexpr Served kServed[] = {{kCustomers, 10},      {kSuppliers, 10},       {kFamilies, 8},
                              {kRepresentatives, 6}, {kCustomerFamilies, 6}, {kDiscounts, 4},
                              {kPromotions, 10},     {kPriceGrids, 6},       {kTrees, 4}};

const Served* FindServed(uint32_t table) {
    for (const Served& served : kServed)
        if (served.table == table)
            return &served;
    return nullptr;
}

// A code as key 0 stores it: zero-padded after its characters.
std::vector<char> CodeKey(const Chaine& code, int length) {
    std::vector<char> key(size_t(length) + 1, 0);
    std::memcpy(key.data(), code.c_str(), std::min(size_t(code.GetLength()), size_t(length)));
    return key;
}

int32_t FindCode(EDataTable& table, const Chaine& code, int length) {
    const std::vector<char> key = CodeKey(code, length);
    return table.GetEqual(0, key.data(), int(key.size()));
}

// The rows of `table` whose key `key` begins with the owner's kind (`owner`, -1 when the key
// begins with the code) and code, held in field `codeField`.
struct DependentRows {
    uint32_t table;
    int key;
    int owner;
    const char* codeField;
    // The row's modification date and time become now.
    bool stamped = false;
    // What else a copied row does not keep.
    void (*adjust)(unsigned char* row) = nullptr;
};

// The periodic invoices a customer family gives its customers are filed under this kind.
constexpr int kFamilyInvoices = 1;

// Copies each row of the source's range under the new code; a failed insert ends the copy of
// that kind of row.
void CopyRows(const DependentRows& rows, const Chaine& from, const Chaine& to) {
    GDataTable reader(int(rows.table));
    std::unique_ptr<EDataTable> writer = DossierApp::AllocTable(rows.table);
    const DRubricTable* rubric = reader.GetRubric();
    if (!reader.IsOpen() || writer == nullptr || !writer->IsOpen() || rubric == nullptr)
        return;
    const DKey* key = rubric->GetKey(rows.key);
    const DVariable* code = rubric->FindVariable(rows.codeField);
    const size_t first = rows.owner >= 0 ? 1 : 0;
    if (key == nullptr || code == nullptr || key->GetSegments().size() <= first)
        return;
    std::vector<unsigned char> prefix;
    if (rows.owner >= 0) {
        const uint32_t width = key->GetSegments().front().width;
        for (uint32_t i = 0; i < width; ++i)
            prefix.push_back(uint8_t((uint32_t(rows.owner) >> (8 * i)) & 0xFF));
    }
    const uint32_t codeWidth = key->GetSegments()[first].width;
    const size_t codeStart = prefix.size();
    prefix.resize(codeStart + codeWidth, 0);
    std::memcpy(prefix.data() + codeStart, from.c_str(),
                std::min(size_t(from.GetLength()), size_t(codeWidth)));
    reader.SetReadLinks(false);
    reader.SetCurKey(rows.key);
    if (!reader.SetKeyRange(rows.key, prefix.data(), int(prefix.size()), nullptr, 0))
        return;
    const uint32_t length = rubric->GetRecordLength();
    for (int32_t pos = reader.GetFirst(); pos >= 0; pos = reader.GetNext()) {
        writer->InitBuffer();
        unsigned char* row = writer->GetBuffer();
        std::memcpy(row, reader.GetBuffer(), length);
        std::memset(row + code->GetOffset(), 0, code->GetWidth());
        std::memcpy(row + code->GetOffset(), to.c_str(),
                    std::min(size_t(to.GetLength()), size_t(code->GetWidth()) - 1));
        if (rows.stamped) {
            const DVariable* date = rubric->FindVariable("DateModif");
            const DVariable* time = rubric->FindVariable("HeureModif");
            if (date != nullptr && time != nullptr)
                tx::parties::StampNow(row + date->GetOffset(), row + time->GetOffset());
        }
        if (rows.adjust != nullptr)
            rows.adjust(row);
        if (writer->Insert() < 0)
            return;
    }
}

void CopyMemo(int32_t kind, const Chaine& from, const Chaine& to) {
    CMemos().CopieMemo(kind, from, to);
}

void CopyImage(int kind, const Chaine& from, const Chaine& to) {
    CImages().CopieImage(kind, from.c_str(), to.c_str());
}

// A link of the copy is never the item's main supplier: the source stays that.
void NotMainSupplier(unsigned char* row) {
    tx::rec::ArtFourn(row).SetFournPrincipal(0);
}

bool HasPeriodicInvoices(const Chaine& customer) {
    GDataTable invoices{int(tx::rec::FactPeriode::kTable)};
    const tx::parties::PartyPrefix prefix(tx::parties::kClient, customer.c_str());
    return invoices.IsOpen() &&
           tx::parties::RangeHasRecord(invoices, 1, prefix.bytes, prefix.length);
}

// What a customer's copy does not inherit: its totals and last documents, its account (made
// again from the company's root), its loyalty counters and amounts, its statuses, its address
// blocks (its addresses are copied after it) and its birthday; it is created today.
void PrepareCustomer(CClient& customer, const Chaine& source) {
    customer.RazCumuls();
    tx::rec::Client record = customer.Rec();
    record.SetCompteComptable("");
    EDate today;
    today.Today();
    record.SetDateCreation(today);
    tx::parties::StampNow(customer.GetBuffer() + tx::rec::Client::kDateModifOffset,
                          customer.GetBuffer() + tx::rec::Client::kHeureModifOffset);
    customer.GenereCompte(nullptr);
    struct Bytes {
        uint32_t offset, width;
    };
    // clang-format off
    static constexpr Bytes kCleared[] = {
        {1672, 21}, {1639, 4}, {1693, 4}, {1697, 4}, {1717, 4}, {1721, 4}, {1768, 4},
        {1654, 2},  {1656, 2}, {1701, 8}, {1709, 8}, {1725, 8}, {1733, 8}, {1741, 8},
        {1749, 8},  {1760, 8}, {tx::parties::kBlocFact, uint32_t(tx::parties::kBlocWidth)},
        {tx::parties::kBlocLiv, uint32_t(tx::parties::kBlocWidth)}, {1856, 6}};
    // clang-format on
    for (const Bytes& bytes : kCleared)
        std::memset(customer.GetBuffer() + bytes.offset, 0, bytes.width);
    record.SetFactPeriodique(HasPeriodicInvoices(source) ? 1 : 0);
}

// A supplier's copy: no totals nor last documents, an account made again, no address blocks,
// the state of a new supplier; created today.
void PrepareSupplier(CFourn& supplier) {
    supplier.RazCumuls();
    tx::rec::Fourn record = supplier.Rec();
    EDate today;
    today.Today();
    record.SetDateCreation(today);
    record.SetCompteComptable("");
    supplier.CalcCompteComptable(nullptr);
    std::memset(supplier.GetBuffer() + tx::parties::kBlocFact, 0, tx::parties::kBlocWidth);
    std::memset(supplier.GetBuffer() + tx::parties::kBlocLiv, 0, tx::parties::kBlocWidth);
    record.SetEtat(0);
}

// The periodic invoices, discount grids, promotion lines, price-grid lines and range
// combinations of customer families, discounts, promotions, price grids and trees.
const std::pair<uint32_t, DependentRows> kSingleRows[] = {
    {kCustomerFamilies, {tx::rec::FactPeriode::kTable, 1, kFamilyInvoices, "CodeTiers"}},
    {kDiscounts, {tx::rec::RemiseGrille::kTable, 0, -1, "CodeRemise"}},
    {kPromotions, {tx::rec::PromItem::kTable, 0, -1, "CodePromo"}},
    {kPriceGrids, {tx::rec::GTArtFam::kTable, 0, -1, "CodeGrille"}},
    {kTrees, {tx::rec::CombiGammes::kTable, 0, -1, "CodeArbre"}},
};

// The rows a table's records carry, copied with the record.
void CopyDependents(uint32_t table, const Chaine& from, const Chaine& to) {
    using tx::parties::kClient;
    using tx::parties::kFourn;
    switch (table) {
    case kCustomers:
        CopyMemo(0, from, to);
        CopyImage(0, from, to);
        CopyRows({tx::rec::FactPeriode::kTable, 1, kClient, "CodeTiers"}, from, to);
        CopyRows({tx::rec::Contacts::kTable, 0, kClient, "CodeTiers", true}, from, to);
        CopyRows({tx::rec::Adresses::kTable, 0, kClient, "CodeTiers", true}, from, to);
        break;
    case kSuppliers:
        CopyRows({tx::rec::ArtFourn::kTable, 1, -1, "CodeFournisseur", false, &NotMainSupplier},
                 from, to);
        CopyMemo(1, from, to);
        CopyImage(1, from, to);
        CopyRows({tx::rec::Contacts::kTable, 0, kFourn, "CodeTiers", true}, from, to);
        CopyRows({tx::rec::Adresses::kTable, 0, kFourn, "CodeTiers", true}, from, to);
        break;
    case kFamilies: {
        CopyMemo(3, from, to);
        CopyImage(11, from, to);
        CDescArt descriptions;
        for (const uint8_t kind : {4, 3})
            descriptions.Copie(kind, from.c_str(), to.c_str());
        break;
    }
    case kRepresentatives:
        CopyRows({tx::rec::Formule::kTable, 0, -1, "CodeRepresentant"}, from, to);
        CopyRows({tx::rec::DeptCom::kTable, 0, -1, "CodeRepresentant"}, from, to);
        CopyMemo(2, from, to);
        break;
    default:
        // The tables whose records carry one kind of row.
        for (const auto& [owner, rows] : kSingleRows)
            if (owner == table)
                CopyRows(rows, from, to);
        break;
    }
}

// The records of `table` through their class: a copy is written as the table writes.
std::unique_ptr<EDataTable> Records(uint32_t table) {
    if (table == kCustomers)
        return std::make_unique<CClient>();
    if (table == kSuppliers)
        return std::make_unique<CFourn>();
    return DossierApp::AllocTable(table);
}

// Writes the copy of `source` under `code` and what hangs on it, in one transaction: the
// copy's position, or -1 when nothing was written.
int32_t WriteCopy(uint32_t table, int codeLength, const Chaine& source, const Chaine& code) {
    std::unique_ptr<EDataTable> records = Records(table);
    if (records == nullptr || !records->IsOpen())
        return -1;
    TableTransaction transaction(*records);
    if (!transaction.Started() || FindCode(*records, source, codeLength) < 0)
        return -1;
    unsigned char* record = records->GetBuffer();
    std::memset(record, 0, size_t(codeLength) + 1);
    std::memcpy(record, code.c_str(), std::min(size_t(code.GetLength()), size_t(codeLength)));
    if (table == kCustomers)
        if (auto* customer = dynamic_cast<CClient*>(records.get()))
            PrepareCustomer(*customer, source);
    if (table == kSuppliers)
        if (auto* supplier = dynamic_cast<CFourn*>(records.get()))
            PrepareSupplier(*supplier);
    const int32_t copy = records->Insert();
    if (copy >= 0)
        CopyDependents(table, source, code);
    return transaction.Finish(copy >= 0) ? copy : -1;
}

} // namespace

CSaisirCodeDlg::CSaisirCodeDlg(uint32_t table, const Chaine& source, CWnd* parent)
    : CSaisirCodeDlg(IDD, table, FindServed(table) ? FindServed(table)->codeLength : 0, source,
                     parent) {}

CSaisirCodeDlg::CSaisirCodeDlg(UINT templateId, uint32_t table, int codeLength,
                               const Chaine& source, CWnd* parent)
    : GDialog(templateId, parent), m_source(source), m_table(table), m_codeLength(codeLength) {}

CSaisirCodeDlg::~CSaisirCodeDlg() = default;

bool CSaisirCodeDlg::Serves(uint32_t table) {
    return FindServed(table) != nullptr;
}

BOOL CSaisirCodeDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    Chaine caption;
    GetWindowText(caption);
    caption.Format("%s %s", caption.c_str(), m_source.c_str());
    SetWindowText(caption);
    if (m_madeCode)
        SetDlgItemText(kGroupId, tx::core::ResourceText(ids::kSaisirDesignation).c_str());
    if (CWnd* edit = GetDlgItem(kCodeId))
        edit->SendMessage(tx::ui::EM_LIMITTEXT,
                          WPARAM(m_madeCode ? kDesignationLength : m_codeLength));
    OnCodeChanged();
    return TRUE;
}

Chaine CSaisirCodeDlg::Typed() const {
    Chaine text(GetDlgItemText(kCodeId).c_str());
    text.TrimLeft(' ');
    text.TrimRight(' ');
    if (!m_madeCode)
        text.MakeUpper();
    return text;
}

void CSaisirCodeDlg::OnCodeChanged() {
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(!Typed().IsEmpty());
}

int32_t CSaisirCodeDlg::WriteCopy(const Chaine& code) {
    return tx::cards::WriteCopy(m_table, m_codeLength, m_source, code);
}

void CSaisirCodeDlg::OnOK() {
    const Chaine typed = Typed();
    if (m_codeLength == 0 || typed.IsEmpty())
        return;
    if (!m_madeCode) {
        std::unique_ptr<EDataTable> records = Records(m_table);
        if (records != nullptr && FindCode(*records, typed, m_codeLength) >= 0) {
            TaskMessageBox(this, tx::core::ResourceText(ids::kCodeExisteDeja), kTaskOk, nullptr,
                           TaskIcon::Error, 0);
            return;
        }
    }
    m_newCode = typed;
    {
        const CWaitCursor wait;
        m_copy = WriteCopy(typed);
    }
    if (m_copy < 0) {
        m_newCode = Chaine();
        TaskMessageBox(this, tx::core::ResourceText(ids::kCardInsertFailed), kTaskOk, nullptr,
                       TaskIcon::Error, 0);
        if (!m_closesOnFailure)
            return;
    }
    GDialog::OnOK();
}

void RegisterCodeDuplications(const std::function<void(uint32_t, Duplicator)>& registrar) {
    for (const Served& served : kServed)
        registrar(served.table, [table = served.table](EDataTable& records, int32_t pos) {
            if (records.RePos(pos) < 0)
                return int32_t(-1);
            const Chaine source(reinterpret_cast<const char*>(records.GetBuffer()));
            CSaisirCodeDlg dialog(table, source);
            return dialog.DoModal() == IDOK ? dialog.GetCopyPosition() : int32_t(-1);
        });
}

} // namespace tx::cards
