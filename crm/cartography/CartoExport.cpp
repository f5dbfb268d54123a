/*
 * Reads the dossier's tables and writes the six export files in one run of ExportFiles. The
 * classifications and action types are written on their own, while the invoices and actions drive
 * the rest: each names a customer, ExportClient looks it up, and an invoice or action whose
 * customer is refused is dropped. ExportClient in turn calls ExportCommercial for the
 * representative it is given. These methods share the streams and tables of Files, the options of
 * the current run and the lists of codes already written, so they work only while ExportFiles
 * runs.
 */
#include "crm/cartography/CartoExport.h"

#include "core/NativePath.h"
#include "crm/cartography/CartoRecords.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/HistAction.h"
#include "dictionary/rec/Pays.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/Representant.h"
#include "dictionary/rec/Statut.h"
#include "dossier/DossierApp.h"
#include "dossier/PieceKinds.h"
#include "platform/engine/EDataTable.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CContacts.h"
#include "tables/parties/CHistAction.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

using tx::documents::kFacture;

namespace tx::carto {

namespace {

// Lengths in bytes of key 0 of the two tables; CartoKey pads to them and GetEqual compares that
// many bytes.
constexpr int kCartoCustomerKey = 11, kCartoRepresentativeKey = 7;
constexpr int kCartoActionTypes = 7;

std::string CartoText(std::string_view text) {
    return std::string(text.substr(0, text.find('\0')));
}

// The key of a code: the code zero-filled to the key's length.
std::string CartoKey(const std::string& code, int length) {
    // The code "AB" with length 7 becomes 'A', 'B' and five NULs; a code longer than the key is
    // cut.
    std::string key = code.substr(0, size_t(length));
    key.resize(size_t(length), '\0');
    return key;
}

// The key bytes "kind, date" of the documents' key 1.
std::string InvoiceKey(const sDate& date) {
    // One byte of kind, then the four bytes EDate writes from index 1 on.
    std::string key(5, '\0');
    key[0] = char(kFacture);
    EDate(date.day, date.month, date.year).ToBytes(reinterpret_cast<unsigned char*>(&key[1]));
    return key;
}

// Whether the customer meets a partial export's selection.
bool CartoCustomerSelected(const tx::rec::Client& customer, const CartoCustomerSelection& chosen) {
    return chosen.codes.Holds(CartoText(customer.sCliCode())) &&
           chosen.names.Holds(CartoText(customer.sCliRaisonSoc())) &&
           chosen.families.Holds(CartoText(customer.CodeFamille())) &&
           chosen.postalCodes.Holds(CartoText(customer.CodePostalFact())) &&
           (chosen.classification == 0 || chosen.classification == customer.Statut());
}

bool CartoRepresentativeSelected(const tx::rec::Representant& representative,
                                 const CartoRepresentativeSelection& chosen) {
    // The state is optional rather than 0 for "every", so 0 can itself be a state asked for.
    return chosen.codes.Holds(CartoText(representative.CodeRepresentant())) &&
           chosen.names.Holds(CartoText(representative.Nom())) &&
           (!chosen.state || *chosen.state == representative.Statut());
}

} // namespace

bool CartoRange::Holds(std::string_view value) const {
    // Byte order puts a longer text after its own prefix: the range "75" to "75" holds "75" but
    // not "75001", while "75" to "75999" holds both.
    return (from.empty() || value >= from) && (to.empty() || value <= to);
}

// What one run needs open; made at the start of ExportFiles and dropped at its end, so a later run
// reads the countries again and starts with tables that carry no condition of the last one.
struct CartoExport::Files {
    std::ofstream actions, classifications, customers, representatives, types, sales;
    // The customers' own class: its reads split the address into its lines.
    std::unique_ptr<EDataTable> customerTable = std::make_unique<CClient>();
    std::unique_ptr<EDataTable> representativeTable =
        DossierApp::AllocTable(tx::rec::Representant::kTable);
    std::map<int, std::string> countries;
    bool countriesRead = false;
};

CartoExport::CartoExport(int registeredVersion) : m_version(registeredVersion) {}

CartoExport::~CartoExport() = default;

void CartoExport::SetProgress(std::function<void(const Chaine&, const Chaine&)> progress) {
    m_progress = std::move(progress);
}

bool CartoExport::ExportFiles(const Chaine& folder, const CartoExportOptions& options) {
    namespace fs = std::filesystem;
    const fs::path native = tx::core::NativePath(folder);
    std::error_code error;
    if (!fs::is_directory(native, error) && !fs::create_directory(native, error))
        return false;
    // The same object can export again: the lists of written codes must be emptied, or the new
    // files would lack the customers and representatives of the previous run.
    m_counts = {};
    m_customers.clear();
    m_representatives.clear();
    m_files = std::make_unique<Files>();
    Files& files = *m_files;
    // Needs m_files, whose tables receive the conditions, and sets m_options, which ExportClient
    // and ExportCommercial read.
    SelectRecords(options);
    // Each file is written under a working name and put in place only once all six are whole:
    // a run that fails leaves the previous export as it was.
    const std::pair<std::ofstream*, const char*> named[] = {
        {&files.actions, "actions.ech"},   {&files.classifications, "classif.ech"},
        {&files.customers, "clients.ech"}, {&files.representatives, "commer.ech"},
        {&files.types, "codeact.ech"},     {&files.sales, "ventes.ech"}};
    const auto working = [&](const char* name) { return native / (std::string(name) + ".part"); };
    bool written = true;
    // After one failed opening the remaining files are not opened. Closing them below sets their
    // fail bit, which changes nothing since `written` is already false.
    for (const auto& [file, name] : named)
        if (written) {
            file->open(working(name), std::ios::binary | std::ios::trunc);
            written = file->is_open();
        }
    if (written) {
        for (const auto& [file, tag] :
             {std::pair{&files.types, "ECDA"}, std::pair{&files.classifications, "ECLS"},
              std::pair{&files.customers, "ECLI"}, std::pair{&files.representatives, "ECOM"},
              std::pair{&files.sales, "EVTE"}, std::pair{&files.actions, "EACT"}})
            *file << FileHeader(tag, m_version);
        ExportClassifications();
        ExportTypesActions(options);
        // The sales go before the actions: ExportClient returns at once for a customer already
        // written, and an action passes no representative. In the other order a customer met first
        // in an action would keep its invoices from bringing their representative into the file.
        ExportVentes(options);
        ExportActions(options);
    }
    // No write is checked on the way, because a stream's fail bit stays set. It is read after
    // close, which flushes the last buffer and may be the first to meet a full disk.
    for (const auto& [file, name] : named) {
        file->close();
        written = written && !file->fail();
    }
    for (const auto& [file, name] : named) {
        if (written) {
            fs::rename(working(name), native / name, error);
            // The result is taken before the removal, which reuses `error`. After a successful
            // rename the removal finds nothing; otherwise it clears the working file away.
            written = !error;
        }
        fs::remove(working(name), error);
    }
    m_files.reset();
    // The options belong to the caller, so the pointer must not outlive the call.
    m_options = nullptr;
    if (!written)
        m_counts = {};
    return written;
}

// A complete export returns before setting a condition, so saved filters left in the options have
// no effect on it.
void CartoExport::SelectRecords(const CartoExportOptions& options) {
    m_options = &options;
    if (options.complete)
        return;
    m_files->customerTable->SetCondition(options.customers.filter);
    m_files->representativeTable->SetCondition(options.representatives.filter);
}

void CartoExport::ExportClassifications() {
    std::unique_ptr<EDataTable> statuses = DossierApp::AllocTable(tx::rec::Statut::kTable);
    statuses->SetCurKey(0);
    for (int32_t at = statuses->GetFirst(); at >= 0; at = statuses->GetNext()) {
        const tx::rec::Statut status(statuses->GetBuffer());
        FileClassificationClient record;
        record.Fill(status.ValeurStatut(), status.Libelle());
        record.Write(m_files->classifications, m_version);
    }
}

void CartoExport::ExportTypesActions(const CartoExportOptions& options) {
    // With the types 2 and 5 checked, a partial export writes just these two labels; a complete
    // one writes 1 to 7.
    for (int type = 1; type <= kCartoActionTypes; ++type) {
        if (!options.complete && std::find(options.actionTypes.begin(), options.actionTypes.end(),
                                           type) == options.actionTypes.end())
            continue;
        FileActionType record;
        record.Fill(type, CHistAction::LibelleType(type).c_str());
        record.Write(m_files->types, m_version);
    }
}

std::string CartoExport::CountryName(int number) {
    Files& files = *m_files;
    // The table is read at the first customer written. A flag tells this rather than an empty map,
    // so a dossier without countries is not read again for each customer.
    if (!files.countriesRead) {
        files.countriesRead = true;
        std::unique_ptr<EDataTable> countries = DossierApp::AllocTable(tx::rec::Pays::kTable);
        for (int32_t at = countries->GetFirst(); at >= 0; at = countries->GetNext()) {
            const tx::rec::Pays country(countries->GetBuffer());
            files.countries[country.NumPays()] = CartoText(country.NomPays());
        }
    }
    const auto found = files.countries.find(number);
    return found != files.countries.end() ? found->second : std::string();
}

// True means the representative is in the file, written now or earlier. A refused code is not
// remembered and is looked up again the next time.
bool CartoExport::ExportCommercial(const std::string& code) {
    if (std::find(m_representatives.begin(), m_representatives.end(), code) !=
        m_representatives.end())
        return true;
    EDataTable& representatives = *m_files->representativeTable;
    const std::string key = CartoKey(code, kCartoRepresentativeKey);
    // The record is reached by its key, so the filter and the condition are tested on it here.
    if (representatives.GetEqual(0, key.data(), kCartoRepresentativeKey) < 0 ||
        !representatives.IsInFilter() || !representatives.IsInCondition())
        return false;
    if (!m_options->complete &&
        !CartoRepresentativeSelected(tx::rec::Representant(representatives.GetBuffer()),
                                     m_options->representatives))
        return false;
    FileCommercial record;
    record.Fill(tx::rec::Representant(representatives.GetBuffer()));
    record.Write(m_files->representatives, m_version);
    m_representatives.push_back(code);
    ++m_counts.representatives;
    return true;
}

// True means the customer is in the file. The checks come before the first write, so a refused
// customer leaves no record of its own.
bool CartoExport::ExportClient(const std::string& code, const std::string& representative) {
    if (std::find(m_customers.begin(), m_customers.end(), code) != m_customers.end())
        return true;
    EDataTable& customers = *m_files->customerTable;
    const std::string key = CartoKey(code, kCartoCustomerKey);
    if (customers.GetEqual(0, key.data(), kCartoCustomerKey) < 0 || !customers.IsInFilter() ||
        !customers.IsInCondition())
        return false;
    if (!m_options->complete &&
        !CartoCustomerSelected(tx::rec::Client(customers.GetBuffer()), m_options->customers))
        return false;
    // A refused representative refuses the customer too, hence the call before the customer is
    // written. It moves only the representatives' table, and the customer's buffer still holds the
    // record found above. An empty code skips the check.
    if (!representative.empty() && !ExportCommercial(representative))
        return false;
    const tx::rec::Client customer(customers.GetBuffer());
    CContacts contacts;
    // Without a contact the record gets a null pointer and its phone, mobile and e-mail stay
    // empty.
    const bool hasContact = contacts.GetFirstClientIndex8(code) >= 0;
    const tx::rec::Contacts contact = contacts.Rec();
    FileClient record;
    record.Fill(customer, hasContact ? &contact : nullptr, CountryName(customer.PaysFact()));
    record.Write(m_files->customers, m_version);
    m_customers.push_back(code);
    ++m_counts.customers;
    return true;
}

void CartoExport::ExportVentes(const CartoExportOptions& options) {
    std::unique_ptr<EDataTable> documents = DossierApp::AllocTable(tx::rec::Piece::kTable);
    documents->SetCurKey(1);
    if (options.complete) {
        const char kind = char(kFacture);
        documents->SetKeyRange(1, &kind, 1, nullptr, 0);
    } else {
        // Both bounds begin with the same kind byte, so the range covers the invoices of the
        // period and no other kind of document.
        const std::string low = InvoiceKey(options.from), high = InvoiceKey(options.to);
        documents->SetKeyRange(1, low.data(), int(low.size()), high.data(), int(high.size()));
        documents->SetCondition(options.salesFilter);
    }
    for (int32_t at = documents->GetFirst(); at >= 0; at = documents->GetNext()) {
        const tx::rec::Piece document(documents->GetBuffer());
        // Comes before the progress call and the count, so a dropped invoice is neither shown nor
        // counted.
        if (!ExportClient(CartoText(document.CodeTiers()), CartoText(document.CodeRepresentant())))
            continue;
        // Called inside the loop on the exporting thread: the export waits until the callback
        // returns.
        if (m_progress) {
            const std::string title =
                CartoText(document.Prefixe()) + " " + std::to_string(document.Numero());
            m_progress(Chaine(title.c_str()), document.DatePiece().DateToString(229));
        }
        FileVente record;
        record.Fill(document, document.TotalHT());
        record.Write(m_files->sales, m_version);
        ++m_counts.sales;
    }
}

void CartoExport::ExportActions(const CartoExportOptions& options) {
    // With no type checked the loop below would drop every action, so the table is not read. A
    // complete export ignores the list.
    if (!options.complete && options.actionTypes.empty())
        return;
    CHistAction actions;
    actions.SetCurKey(4);
    // The bounds are the four date bytes alone, with no kind byte in front as the invoices' key
    // has. They are used by a partial export only.
    std::string low(4, '\0'), high(4, '\0');
    if (!options.complete) {
        EDate(options.from.day, options.from.month, options.from.year)
            .ToBytes(reinterpret_cast<unsigned char*>(low.data()));
        EDate(options.to.day, options.to.month, options.to.year)
            .ToBytes(reinterpret_cast<unsigned char*>(high.data()));
        actions.SetKeyRange(4, low.data(), 4, high.data(), 4);
        actions.SetCondition(options.actionsFilter);
    }
    for (int32_t at = actions.GetFirst(); at >= 0; at = actions.GetNext()) {
        const tx::rec::HistAction action(actions.GetBuffer());
        // Tested before ExportClient, which writes the customer as it checks it: an action of an
        // unchecked type must not bring its customer into the file.
        if (!options.complete && std::find(options.actionTypes.begin(), options.actionTypes.end(),
                                           action.TypeAction()) == options.actionTypes.end())
            continue;
        // The empty representative means the customer is judged by its own selection alone.
        if (!ExportClient(CartoText(action.CodeClient()), std::string()))
            continue;
        FileAction record;
        record.Fill(action);
        record.Write(m_files->actions, m_version);
        ++m_counts.actions;
    }
}

} // namespace tx::carto
