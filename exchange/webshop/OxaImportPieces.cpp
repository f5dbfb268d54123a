// The order download's run (see OxaImportPieces.h): the dossier's order-import lock, the
// session and reader, then each order made a document with its lines, payment and text.
#include "exchange/webshop/OxaImportPieces.h"

#include "dictionary/rec/Client.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Paiement.h"
#include "dictionary/rec/Piece.h"
#include "documents/CLigne.h"
#include "documents/CPiece.h"
#include "documents/CPieceTxt.h"
#include "documents/DossierLock.h"
#include "exchange/webshop/OxaImportRun.h"
#include "exchange/webshop/OxaParams.h"
#include "exchange/webshop/OxaSessionBlock.h"
#include "platform/ui/WinApp.h"
#include "platform/webshop/EOAWOrders.h"
#include "resources/StringIds.h"
#include "tables/base/Transaction.h"
#include "tables/company/CSociete.h"
#include "tables/company/NumerosPieces.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CRepresentant.h"
#include "tables/payments/CPaiement.h"

#include <cstdio>
#include <cstring>

namespace ids = tx::res::ids;
using namespace tx::webshop;
using tx::rec::Piece;

namespace {

constexpr int kOxaDuplicateKey = 5;
constexpr int16_t kOxaPlatformInvoice = 2;

// The callback takes no object, so `value` carries the address of the COxaImportPieces that Import
// put in the session block. Only the low halves of the two counters are passed on.
int32_t OxaImportProgress(int32_t step, uint32_t doneLow, uint32_t, uint32_t totalLow, uint32_t,
                          uintptr_t value) {
    return reinterpret_cast<COxaImportPieces*>(value)->OnProgress(step, doneLow, totalLow) ? 1 : 0;
}

// "yyyy-mm-dd hh:mm:ss" of the period's bounds, as the reader takes them.
std::string PeriodText(const sDate& date, bool end) {
    // The bounds take in whole days: a period of 5 March 2024 alone runs from "2024-03-05
    // 00:00:00" to "2024-03-05 23:59:59".
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %s", date.year, date.month, date.day,
                  end ? "23:59:59" : "00:00:00");
    return text;
}

// The order's date ("yyyy-mm-dd", a time may follow); an invalid date when it is not one.
sDate OrderDate(const Chaine& text) {
    int year = 0, month = 0, day = 0;
    sDate date;
    // All three numbers must be read, otherwise the default date is returned for OneOrder to
    // reject. "2024-03-05 14:10" gives 5, 3, 2024, in the constructor's order of day, month, year;
    // the time is not read.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d", &year, &month, &day) == 3)
        date = sDate(day, month, year);
    return date;
}

Chaine ShopAddressOf(const COxaParams& params) {
    Chaine address = params.GetURL();
    // Only this exact prefix of seven characters is removed. An address that is nothing but the
    // prefix, or that starts in another way, is kept whole.
    if (address.Left(7) == "http://" && address.GetLength() > 7)
        address = address.Mid(7);
    return address;
}

} // namespace

COxaImportPieces::COxaImportPieces() : ShopAddress(ShopAddressOf(COxaParams())) {
    // Warehouse keeps its initial value when the company record cannot be read. The period starts
    // as today alone, and a caller may change either before Import.
    CSociete company;
    if (company.ReadSociete() >= 0)
        Warehouse = std::string(company.Rec().CodeDepotDefaut()).c_str();
    PeriodFrom.Today();
    PeriodTo.Today();
}

COxaImportPieces::~COxaImportPieces() = default;

// This default lets the transfer go on. An override that returns false makes OxaImportProgress
// answer 0 to the session.
bool COxaImportPieces::OnProgress(int, uint32_t, uint32_t) {
    return true;
}

void COxaImportPieces::OnError(uint32_t, const Chaine&) {}

// The detail is inserted into the resource text here, so callers pass the bare detail. A message
// that is already complete goes to OnError directly, as InvoiceDateInOrder does.
void COxaImportPieces::Tell(uint32_t messageId, const Chaine& detail) {
    Chaine message;
    message.FormatRes(messageId, detail.c_str());
    OnError(messageId, message);
}

// Unless a derived class asks the user, every proposal is declined, and FindCustomer then creates
// a new customer.
int COxaImportPieces::ChooseCustomer(const uint8_t*, const uint8_t*, char*) {
    return IDCANCEL;
}

void COxaImportPieces::OnEnd(const Counts&, const Created&) {}

// The default answer adds no address; a partner's import does not ask and so is not held back by
// it.
bool COxaImportPieces::ConfirmNewAddresses(const Chaine&) {
    return false;
}

bool COxaImportPieces::Import(const char* source) {
    // The lock object lives to the end of Import, so it covers the whole run, OnEnd included. A
    // LockId of 0 goes on without requiring the lock.
    const CLockDossier lock(0, LockId);
    if (LockId != 0 && !lock.IsHeld()) {
        // The "import in progress" message is given only when the lock file itself did not fail;
        // both cases end the import.
        if (!LockFileFailed())
            Tell(ids::kOxaImportEnCours);
        return false;
    }
    // Only the shop's own downloads speak in the name of the shop account.
    const bool shopAccount = !Partner && (Mode == 0 || (Mode >= 256 && Mode <= 258));
    // `this` travels as an integer and is cast back in OxaImportProgress, so the object must stay
    // in place while the session runs. A partner's session is opened in cradle mode whatever Mode
    // says.
    const std::vector<uint8_t> block =
        OxaSessionBlock(COxaParams(), Partner ? kDeviceModeCradle : Mode, &OxaImportProgress,
                        reinterpret_cast<uintptr_t>(this), shopAccount);
    CEOAWSession session(block.data());
    if (session.GetHandle() == 0) {
        Tell(tx::webshop::OxaSessionFailure());
        return false;
    }
    CEOAWOrders reader(session, PeriodText(PeriodFrom, false).c_str(),
                       PeriodText(PeriodTo, true).c_str(), DateFilter, source, 0);
    if (reader.GetHandle() == 0) {
        Tell(ids::kOxaErreurLecture, session.GetLastErrorMsg());
        return false;
    }
    Run run(*this, reader);
    // Tell is called here only for a reading error. Any other false comes from an order that was
    // refused or could not be written. Orders written earlier in the run are not undone, and OnEnd
    // is not called.
    if (!run.AllOrders()) {
        if (run.readFailed)
            Tell(ids::kOxaErreurLecture, session.GetLastErrorMsg());
        return false;
    }
    OnEnd(run.counts, run.created);
    return true;
}

void COxaImportPieces::Run::Refuse(uint32_t messageId, const Chaine& text) {
    m_request.Tell(messageId, text);
}

bool COxaImportPieces::Run::WebOrder() const {
    return GetInt16(m_order.data(), order::kPlatformType) == 0;
}

double COxaImportPieces::Run::PaidAmount() const {
    // The payment type chooses which of the order's two amounts counts as paid: type 0 reads the
    // first, any other type the second.
    return GetDouble(m_order.data(),
                     m_order[order::kPaymentType] == 0 ? order::kPaidAmount : order::kPaidAmount2);
}

uint64_t COxaImportPieces::Run::OrderIdentifier() const {
    // In mode 0 the identifier is the 32-bit number, taken as unsigned so that a high bit does not
    // spread into the upper half. Other modes read it as decimal text, 21 bytes being room for the
    // 20 digits of the largest 64-bit value and a zero.
    if (m_request.Mode == 0)
        return uint32_t(GetInt32(m_order.data(), order::kId));
    return std::strtoull(GetText(m_order.data(), order::kNumber64, 21).c_str(), nullptr, 10);
}

// The marker is part of the duplicate key: the same identifier can come once from the shop (1),
// once from a device (2) and once from a partner (3). Partner is tested first and wins over the
// mode.
uint8_t COxaImportPieces::Run::OriginMarker() const {
    if (m_request.Partner)
        return 3;
    return m_request.IsDeviceMode() ? 2 : 1;
}

// Always false, so that a caller can return it directly. Only a partner is given the message.
bool COxaImportPieces::Run::InsertFailed(const Chaine& detail) {
    if (m_request.Partner)
        Refuse(ids::kOxaErreurBase, detail);
    return false;
}

bool COxaImportPieces::Run::InvoiceDateInOrder(const sDate& date) {
    if (!m_request.Partner || m_kind != tx::documents::kFacture)
        return true;
    CSociete company;
    INumerosPieces* numbers = INumerosPieces::Dossier();
    sPieceKey lastKey;
    EDate lastDate;
    Chaine lastTitle;
    // The tests run in this order because each needs the one before: the company is read before
    // its mode, and lastDate is filled before it is compared. A missing company, counter or
    // earlier invoice lets the date pass. With a last invoice of 10 March, 9 March is refused and
    // 10 March accepted.
    if (company.ReadSociete() < 0 || company.Rec().ModeChronologie() != 0 || numbers == nullptr ||
        !numbers->DernierePieceParDate(tx::documents::kFacture, lastKey, lastDate, lastTitle) ||
        !(EDate(date) < lastDate))
        return true;
    Chaine text;
    text.FormatRes(ids::kChronologieRefus, EDate(date).ToText(false).c_str(), lastTitle.c_str(),
                   lastDate.ToText(false).c_str());
    m_request.OnError(ids::kChronologieRefus, text);
    return false;
}

bool COxaImportPieces::Run::AllOrders() {
    for (;;) {
        // Both buffers are made new for each order, so nothing of the previous one shows through
        // in fields the reader leaves alone.
        m_order = NewRecord(kOrderRecordSize);
        m_buyer = NewRecord(kOrderCustomerSize);
        const int32_t status = m_reader.GetNextOrder(m_order.data(), m_buyer.data());
        // These two statuses end the list normally, and an empty list is a success too. Any other
        // nonzero status sets readFailed, which tells Import to report the session's message.
        if (status == -1 || status == -2)
            return true;
        if (status != 0) {
            readFailed = true;
            return false;
        }
        if (!OneOrder())
            return false;
    }
}

bool COxaImportPieces::Run::OneOrder() {
    // The code is put back in capitals into the buyer record itself, because FindCustomer reads it
    // again from there.
    Chaine code = GetText(m_buyer.data(), buyer::kCode, buyer::kCodeWidth);
    code.MakeUpper();
    PutText(m_buyer.data(), buyer::kCode, buyer::kCodeWidth, code.c_str());
    // The kinds each mode accepts from the order; a platform invoice is an invoice.
    m_kind = tx::documents::kCommandeClient;
    // A kind of 0 keeps the customer order chosen above. Otherwise a partner may send a quote, an
    // order or an invoice, a device only a quote, modes 0 and 257 only an invoice, and the
    // remaining modes any kind.
    if (const int given = m_order[order::kKind]; given != 0) {
        using namespace tx::documents;
        const bool accepted = m_request.Partner
                                  ? given == kDevis || given == kCommandeClient || given == kFacture
                              : m_request.IsDeviceMode()                     ? given == kDevis
                              : m_request.Mode == 0 || m_request.Mode == 257 ? given == kFacture
                                                                             : true;
        if (!accepted) {
            Refuse(m_request.Partner ? ids::kPieceTypeNonSupporte : ids::kOxaTypePieceErrone);
            return false;
        }
        m_kind = given;
    }
    // Tested after the accepted kinds, so a platform invoice becomes an invoice whatever kind the
    // order gave.
    if (GetInt16(m_order.data(), order::kPlatformType) == kOxaPlatformInvoice)
        m_kind = tx::documents::kFacture;
    m_headerValues = ReadCustomValues(m_reader);

    // An order downloaded before is skipped; a partner's is refused.
    uint8_t key[9];
    // The key is one byte of origin followed by the eight bytes of the identifier. WriteDocument
    // stores the same two values on the document, so the two methods must change together.
    key[0] = OriginMarker();
    const uint64_t id = OrderIdentifier();
    std::memcpy(key + 1, &id, sizeof id);
    CPiece pieces;
    // The search comes before the checks of date and buyer, so an order already downloaded is
    // skipped even if it would now fail them.
    if (pieces.GetEqualKey(key, kOxaDuplicateKey, 9) >= 0) {
        if (!m_request.Partner)
            return true;
        Refuse(ids::kOxaPieceExiste, std::to_string(id).c_str());
        return false;
    }
    const sDate date = OrderDate(GetText(m_order.data(), order::kDate, 32));
    if (!date.IsValid()) {
        Refuse(ids::kOxaDatePieceInvalide);
        return false;
    }
    if (!InvoiceDateInOrder(date))
        return false;
    // One of the four is enough to search for the customer or create one; an order with none is
    // refused.
    if (code.IsEmpty() &&
        GetText(m_buyer.data(), buyer::kLastName, buyer::kLastNameWidth).IsEmpty() &&
        GetText(m_buyer.data(), buyer::kCompany, buyer::kCompanyWidth).IsEmpty() &&
        GetText(m_buyer.data(), buyer::kEmail, buyer::kEmailWidth).IsEmpty()) {
        Refuse(ids::kOxaIdentifiantClientManquant);
        return false;
    }
    std::vector<std::vector<uint8_t>> lines;
    std::string shipping, method, customer;
    // Each step runs only if the one before succeeded. The customer comes after lines, shipping
    // and payment, so a failure in those creates no customer. FindCustomer runs before the
    // transaction of WriteDocument starts, so what it adds is not part of that transaction.
    return ReadLines(lines) && ShippingCost(shipping) && PaymentMethod(method) &&
           FindCustomer(customer) && WriteDocument(customer, lines, shipping, method);
}

namespace {

// A partner's document: the partner's own wording and the identifier, else the kind's wording
// with the partner's name.
Chaine OxaPartnerReferenceText(const Chaine& prefix, int kind, uint64_t id) {
    Chaine text;
    // After "##" the rest of the prefix is used as it is: "##Web " with identifier 42 gives "Web
    // 42". A prefix of just "##" has no wording of its own and takes the kind's.
    if (prefix.GetLength() > 2 && prefix.Left(2) == "##") {
        text.Format("%s%d", prefix.Mid(2).c_str(), int(id));
        return text;
    }
    const uint32_t wording = kind == tx::documents::kDevis            ? ids::kOxaDevisImporte
                             : kind == tx::documents::kCommandeClient ? ids::kOxaCommandeImportee
                             : kind == tx::documents::kFacture        ? ids::kOxaFactureImportee
                                                                      : ids::kOxaPieceImportee;
    text.FormatRes(wording, prefix.c_str(), int(id));
    return text;
}

// The document's reference text, by kind and mode.
Chaine OxaReferenceText(const COxaImportPieces& request, int kind, uint64_t id,
                        const Chaine& number, bool webOrder) {
    // The partner is tested before the device mode, as in OriginMarker. A shop order that is not a
    // web order is named by its number text, a web order by its identifier.
    Chaine text;
    if (request.Partner)
        text = OxaPartnerReferenceText(request.PartnerPrefix, kind, id);
    else if (request.IsDeviceMode())
        text.FormatRes(kind == tx::documents::kDevis ? ids::kOxaDevisPDA : ids::kOxaCommandePDA,
                       (long long)id);
    else if (!webOrder)
        text.FormatRes(ids::kOxaCommandeNumeroTexte, request.ShopAddress.c_str(), number.c_str());
    else
        text.FormatRes(kind == tx::documents::kFacture ? ids::kOxaFactureNumero
                                                       : ids::kOxaCommandeNumero,
                       request.ShopAddress.c_str(), int(id));
    return text;
}

// An address block of the order into the document's; an empty one leaves the document's
// (the customer's) when `keepDocuments`, else empties it.
void OxaOrderAddress(uint8_t* document, const uint8_t* order, int width, bool keepDocuments) {
    // The block counts as empty when its text, read from the first byte, is empty; otherwise all
    // `width` bytes are copied.
    if (!GetText(order, 0, width).IsEmpty())
        std::memcpy(document, order, size_t(width));
    else if (!keepDocuments)
        std::memset(document, 0, size_t(width));
}

// The representative of `code`, created with the code as its name when the dossier lacks it.
bool OxaRepresentative(const std::string& code) {
    CRepresentant representatives;
    std::string key = code;
    // The key is exactly seven bytes, padded with zeros or cut. A new record begins with those
    // bytes and has its name right after them, which is why the code is copied once at 0 and once
    // at 7, the second time at most 51 bytes.
    key.resize(7, '\0');
    if (representatives.GetEqual(0, key.data(), 7) >= 0)
        return true;
    representatives.InitBuffer();
    std::memcpy(representatives.GetBuffer(), key.data(), 7);
    std::memcpy(representatives.GetBuffer() + 7, code.data(), std::min<size_t>(code.size(), 51));
    return representatives.Insert() >= 0;
}

} // namespace

bool COxaImportPieces::Run::WriteDocument(const std::string& customer,
                                          std::vector<std::vector<uint8_t>>& lines,
                                          const std::string& shipping, const std::string& method) {
    CClient customers;
    std::string customerKey = customer;
    customerKey.resize(11, '\0');
    // The record read here is used below: its buffer fills the document's customer fields, and its
    // name goes into the failure messages.
    if (customers.GetEqualKey(customerKey.data(), 0, 11) < 0)
        return false;
    const std::string representative =
        GetText(m_order.data(), order::kSalesRep, 7).MakeUpper().c_str();
    if (!representative.empty() && !OxaRepresentative(representative))
        return false;
    CPiece pieces;
    // Started after the representative is settled and before the number is taken. The lines, the
    // payment and the document are written inside it.
    TableTransaction transaction(pieces);
    if (!transaction.Started())
        return false;
    pieces.InitBuffer();
    Piece piece = pieces.Rec();
    piece.SetTypePiece(uint8_t(m_kind));
    // What the steps below set wins over the order's custom values.
    AssignCustomValues(pieces.GetBuffer(), Piece::kTable, m_headerValues);
    // Set a second time because the custom values just assigned may have changed it, and the key
    // taken below depends on it.
    piece.SetTypePiece(uint8_t(m_kind));
    piece.SetDatePiece(EDate(OrderDate(GetText(m_order.data(), order::kDate, 32))));
    pieces.SetClient(customers.GetBuffer());
    // The warehouse code is cut to five characters and put in capitals before it is stored.
    Chaine warehouse = m_request.Warehouse.Left(5);
    warehouse.MakeUpper();
    piece.SetCodeDepot(warehouse.c_str());
    piece.SetOrigineExterne(OriginMarker());
    piece.SetIdExterne(int64_t(OrderIdentifier()));
    // An address the order leaves empty keeps the customer's, unless a partner did not ask
    // for it.
    const bool keepCustomers = !m_request.Partner || m_request.CompleteAddresses != 0;
    OxaOrderAddress(pieces.GetBuffer() + Piece::kAdresse1Offset,
                    m_order.data() + order::kBillingAddress, Piece::kAdresse1Width, keepCustomers);
    OxaOrderAddress(pieces.GetBuffer() + Piece::kAdresse2Offset,
                    m_order.data() + order::kDeliveryAddress, Piece::kAdresse2Width, keepCustomers);
    piece.SetMontantPortHT(GetDouble(m_order.data(), order::kShippingAmount));
    piece.SetMontantDiversTTC(GetDouble(m_order.data(), order::kOtherAmount));
    if (!representative.empty())
        piece.SetCodeRepresentant(representative);
    if (!shipping.empty())
        piece.SetCodeFraisPort(shipping);
    if (!method.empty())
        piece.SetCodeModeRegl(method);
    pieces.CopyTauxTVATPF();
    const double shippingRate = GetDouble(m_order.data(), order::kShippingRate);
    // A rate of 0 takes code 0 without a search. A negative result also becomes 0: cast directly
    // to a byte, -1 would turn into code 255.
    piece.SetCodeTVAPort(
        uint8_t(shippingRate == 0 ? 0 : std::max(0, FindOrAddVatRate(shippingRate))));
    CSociete company;
    sNumeroPiece number;
    if (company.ReadSociete() < 0 ||
        !company.GetNextNumPiece(AfxGetMainWnd(), m_kind, &number, true))
        return false;
    // The prefix may fill its four bytes without a final zero, so its length is bounded instead of
    // trusting a terminator.
    piece.SetPrefixe(std::string(number.prefixe, strnlen(number.prefixe, 4)).c_str());
    piece.SetNumero(number.numero);
    // Taken once the kind, prefix and number are set; a copy made earlier would tie the lines and
    // the payment to another document.
    const sPieceKey key = pieces.Key();
    const Chaine dateText = EDate(piece.DatePiece()).ToText(false);
    const auto detail = [&](uint32_t id) {
        Chaine text;
        text.FormatRes(id, (unsigned long long)OrderIdentifier(), dateText.c_str(),
                       std::string(customers.Rec().sCliRaisonSoc()).c_str());
        return text;
    };
    pieces.SetKeyRangeLignes(false);
    CLigne& lignes = *pieces.Lignes();
    for (const std::vector<uint8_t>& line : lines) {
        lignes.InitBuffer();
        // The order matters: the prepared line is copied first, then the key over its leading
        // bytes. The other way round, the line's own start would wipe out the key.
        std::memcpy(lignes.GetBuffer(), line.data(), line.size());
        std::memcpy(lignes.GetBuffer(), &key, sizeof key);
        if (lignes.Insert() < 0)
            return InsertFailed(detail(ids::kOxaInsertionPiece));
    }
    const double paid = PaidAmount();
    // An amount of exactly 0 makes no payment record and leaves the document's payment total
    // alone.
    if (paid != 0) {
        CPaiement payments;
        payments.InitBuffer();
        tx::rec::Paiement payment = payments.Rec();
        payment.SetTypePiece(uint8_t(m_kind));
        payment.SetPrefixe(std::string(key.Prefixe()).c_str());
        payment.SetNumero(key.numero);
        payment.SetCodeTiers(customer);
        payment.SetCodeModeRegl(method);
        payment.SetDatePaiement(piece.DatePiece());
        payment.SetMontant(paid);
        payment.SetCote(2);
        payments.SetNextNumLigne(false);
        if (payments.Insert() < 0)
            return InsertFailed(detail(ids::kOxaInsertionPaiement));
        // Set before CalcAndWrite, so that the document is stored with its payment total.
        piece.SetTotalPaiements(paid);
    }
    // Called when all the lines are in the table. The position it returns serves as the success
    // test and, further down, as the entry in the list of created documents.
    const int32_t pos = pieces.CalcAndWrite(true, true, nullptr, 0);
    if (pos < 0) {
        // The transaction is given up before the message, so it does not stay open while a handler
        // of OnError shows it.
        transaction.Finish(false);
        Refuse(ids::kCodesArticlesSupprimes);
        return false;
    }
    if (!transaction.Finish(true))
        return InsertFailed(detail(ids::kOxaInsertionPiece));
    // The reference text is written after the transaction has been finished, and its result does
    // not decide whether the order succeeded.
    CPieceTxt texts;
    texts.InitBuffer();
    const Chaine text = OxaReferenceText(m_request, m_kind, OrderIdentifier(),
                                         GetText(m_order.data(), order::kNumber, 81), WebOrder());
    texts.SetBlob(0, std::string_view(text.c_str(), size_t(text.GetLength())));
    texts.UpdateOrInsertPiece(key);
    // The lists and counts grow only for documents whose transaction succeeded; Import hands them
    // to OnEnd after the last order. Any kind that is neither quote nor invoice is counted as an
    // order.
    if (m_kind == tx::documents::kDevis) {
        created.quotes.push_back(pos);
        ++counts.quotes;
    } else if (m_kind == tx::documents::kFacture) {
        created.invoices.push_back(pos);
        ++counts.invoices;
    } else {
        created.orders.push_back(pos);
        ++counts.orders;
    }
    return true;
}
