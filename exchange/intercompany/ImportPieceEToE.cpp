// The import of one received document: numbering, warehouse, countries, customer, shipping
// cost and representative, then the lines (ImportLignesEToE.cpp), the tax slots of the header,
// the payments, and the document written whole with its text.
#include "exchange/intercompany/ImportPieceEToE.h"

#include "core/AppServices.h"
#include "core/Cp1252.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/FraisPort.h"
#include "dictionary/rec/Paiement.h"
#include "dictionary/rec/Piece.h"
#include "documents/CLigne.h"
#include "documents/CLigneComp.h"
#include "documents/CPiece.h"
#include "documents/CPieceTxt.h"
#include "exchange/intercompany/ChoixCorrespondanceDlg.h"
#include "exchange/intercompany/EToEElement.h"
#include "exchange/intercompany/ImportPieces.h"
#include "platform/ui/WinApp.h"
#include "resources/StringIds.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/base/Transaction.h"
#include "tables/company/CSociete.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CContacts.h"
#include "tables/parties/CRepresentant.h"
#include "tables/payments/CModeRegl.h"
#include "tables/payments/CPaiement.h"
#include "tables/reference/CDepot.h"
#include "tables/reference/CFraisPort.h"
#include "tables/reference/CPays.h"

#include <cstring>
#include <ctime>

namespace ids = tx::res::ids;
using tx::core::ResourceText;
using tx::rec::Piece;
using namespace tx::exchange;

namespace {

// The codes of the received header that the dossier keeps in capitals.
constexpr ZoneRecord kCodesEntete[] = {{Piece::kCodeDepotOffset, 5},
                                       {Piece::kCodeTiersOffset, 11},
                                       {Piece::kCodeFraisPortOffset, 7},
                                       {Piece::kCodeModeReglOffset, 7},
                                       {Piece::kCodeDeviseOffset, 9},
                                       {Piece::kCodeRepresentantOffset, 7},
                                       {Piece::kCodeGrilleOffset, 7},
                                       {Piece::kCodeModeReglPremierOffset, 7},
                                       {Piece::kCodeDepotDestinationOffset, 5},
                                       {2768, 7},
                                       {Piece::kCodeModeReglCondOffset, 7}};

// The header fields the imported document takes from the received one.
constexpr ZoneRecord kChampsEntete[] = {{Piece::kAcomptesFacturesOffset, 8},
                                        {Piece::kMontantPortHTOffset, 8},
                                        {Piece::kEtatTransfertOffset, 1},
                                        {Piece::kMontantDiversTTCOffset, 8},
                                        {1604, 33},
                                        {Piece::kDateSecondeOffset, 4},
                                        {Piece::kCategoriePrixOffset, 1},
                                        {Piece::kTauxDeviseOffset, 8},
                                        {Piece::kModeTTCOffset, 1},
                                        {Piece::kImprimeOffset, 1},
                                        {Piece::kRemise1EnMontantOffset, 1},
                                        {Piece::kRemise2EnMontantOffset, 1},
                                        {Piece::kMontantRemise2Offset, 8},
                                        {Piece::kMontantRemise1Offset, 8},
                                        {Piece::kDEEEHorsNetOffset, 1},
                                        {Piece::kEcoMobilierHorsNetOffset, 1},
                                        {Piece::kTextePaiementOffset, 65},
                                        {Piece::kEscompteOffset, 8}};
// A header flag that only a customer found in the dossier keeps.
constexpr ZoneRecord kFlagClientConnu = {1803, 1};
// The party block of the header: from the party's code to the end of its addresses and terms.
constexpr uint32_t kBlocTiersFin = 724;
constexpr uint32_t kDesignationFraisPort = tx::rec::FraisPort::kLibelleOffset;
constexpr uint32_t kLargeurDesignationFraisPort = tx::rec::FraisPort::kLibelleWidth;
// The VAT slot of a header amount (the other is CodeTVAPort).
constexpr uint32_t kCodeTVAEntete = 1636;

// The received header's fields that a new customer takes, and where (header, customer, width).
struct ZoneClient {
    uint32_t from, to, width;
};
// Between the first and last entries each customer offset is the header offset less 13, as 76 to
// 63 or 466 to 453. Widths count for both records, so a change to either layout has to be carried
// here. The customer's code is not listed: CreeClientRecu sets it.
constexpr ZoneClient kChampsNouveauClient[] = {{Piece::kNomTiersOffset, 11, 51},
                                               {76, 63, 101},
                                               {177, 164, 10},
                                               {187, 174, 33},
                                               {220, 207, 2},
                                               {223, 210, 101},
                                               {324, 311, 10},
                                               {334, 321, 33},
                                               {367, 354, 2},
                                               {370, 357, 1},
                                               {371, 358, 16},
                                               {387, 374, 7},
                                               {394, 381, 7},
                                               {401, 388, 8},
                                               {409, 396, 8},
                                               {418, 405, 9},
                                               {427, 414, 21},
                                               {448, 435, 2},
                                               {450, 437, 16},
                                               {466, 453, 7},
                                               {Piece::kCategoriePrixOffset, 1520, 1}};

// A contact block of the header and the contact's data: name first (21 bytes), then the fields
// whose filling makes the contact worth keeping.
constexpr uint32_t kContactsEntete[] = {Piece::kContact1Offset, Piece::kContact2Offset};
constexpr uint32_t kTailleContact = 462;
constexpr uint32_t kNomContact = 21;
constexpr uint32_t kChampsContactUtiles[] = {33, 115, 230, 251, 272, 293, 373};

// The length stops at the field's width, so a text that fills its field without a closing null
// does not run into the next one.
std::string TexteZone(const unsigned char* p, uint32_t width) {
    return std::string(reinterpret_cast<const char*>(p), strnlen((const char*)p, width));
}

// The field is cleared first, so nothing of a longer earlier text remains. One byte stays for the
// closing null: a field of 11 holds at most 10 characters, and a longer text is cut.
void PoseTexteZone(unsigned char* p, uint32_t width, std::string_view text) {
    std::memset(p, 0, width);
    std::memcpy(p, text.data(), std::min<size_t>(text.size(), width - 1));
}

// The customer chosen among `candidates` (codes), "" for a new one.
std::string ChoisitClient(const unsigned char* header, const std::vector<std::string>& candidates) {
    const Piece piece(const_cast<unsigned char*>(header));
    CImportCommandeChoixClient dialog(CImportCommandeChoixClient::kClients, header,
                                      std::string(piece.Prefixe()).c_str(), piece.Numero(),
                                      AfxGetMainWnd());
    CClient customers;
    // A code that cannot be read is skipped. The key made by CleCode is a temporary that lasts
    // until the search returns, so its pointer must not be kept.
    for (const std::string& code : candidates)
        if (customers.GetEqualKey(CleCode(code, 11).data(), 0, 11) >= 0)
            dialog.AjouteClient(customers.GetBuffer());
    dialog.DoModal();
    return dialog.Resultat();
}

// The customers named `name`, by code.
std::vector<std::string> ClientsDuNom(std::string_view name) {
    std::vector<std::string> codes;
    CClient customers;
    const std::string key = CleCode(name, 52);
    // Index 1 is ordered by name, so the walk can stop at the first customer whose name differs
    // once case and repeated spaces are set aside. An empty list means that no customer resembles
    // the name.
    for (int32_t pos = customers.GetEqualKey(key.data(), 1, 52); pos >= 0;
         pos = customers.GetNext()) {
        if (!MemeNomImport(customers.Rec().sCliRaisonSoc(), name))
            break;
        codes.emplace_back(customers.Rec().sCliCode());
    }
    return codes;
}

// Testing the first byte of each field is enough, as an empty text starts with a null. The offsets
// count from the start of a contact record, whose data begins at byte 12: field 33 is byte 21 of
// the block, just past the name. A name alone therefore does not make a contact.
bool ContactUtile(const unsigned char* contact) {
    for (const uint32_t field : kChampsContactUtiles)
        if (contact[field - 12] != 0)
            return true;
    return false;
}

// The header's two contacts added to the customer (those it already has are not).
int AjouteContactsClient(const unsigned char* header, const std::string& client, bool nouveau) {
    CContacts contacts;
    // These remember the contact inserted for the first block. They stay unset when that block was
    // skipped, and the second is then judged on its own.
    const unsigned char* premier = nullptr;
    int32_t premierPos = -1;
    for (int block = 0; block < 2; ++block) {
        const unsigned char* data = header + kContactsEntete[block];
        // A newly created customer has no contacts yet, so the search is made only for one that
        // existed before.
        if (!nouveau && contacts.FindContact(data, 0, client) >= 0)
            continue;
        // The whole block of 462 bytes must be equal, so a single differing character makes two
        // contacts.
        if (block == 1 && premier != nullptr && std::memcmp(premier, data, kTailleContact) == 0) {
            // The same person twice: one contact, principal for both.
            if (nouveau && premierPos >= 0 && contacts.RePos(premierPos) >= 0) {
                contacts.Rec().SetbPrincipal2(1);
                contacts.Update();
            }
            continue;
        }
        if (!ContactUtile(data))
            continue;
        contacts.InitBuffer();
        tx::rec::Contacts rec = contacts.Rec();
        rec.SetTypeTiers(0);
        rec.SetCodeTiers(client);
        std::memcpy(rec.Data() + tx::rec::Contacts::kDonneesContactOffset, data, kTailleContact);
        EDate today;
        today.Today();
        rec.SetDateModif(today);
        if (block == 0)
            rec.SetbPrincipal1(nouveau || contacts.GetFirstClientIndex8(client) < 0 ? 1 : 0);
        else
            rec.SetbPrincipal2(nouveau || contacts.GetFirstClientIndex9(client) < 0 ? 1 : 0);
        // The first read above moved the buffer: the contact is built again around it.
        const int32_t pos = contacts.Insert();
        if (pos < 0)
            return SignaleEchecImport(kEchecClient);
        if (block == 0) {
            premier = data;
            premierPos = pos;
        }
    }
    return 0;
}

// Creates the customer from the received header and writes its final code back into that header,
// where IdentifieClient picks it up. An empty `code` asks for a generated one.
int CreeClientRecu(unsigned char* header, const std::string& code) {
    CClient customers;
    customers.InitBuffer();
    unsigned char* rec = customers.GetBuffer();
    for (const ZoneClient& z : kChampsNouveauClient)
        std::memcpy(rec + z.to, header + z.from, z.width);
    tx::rec::Client client = customers.Rec();
    // The code goes in after the table's fields have been copied. An empty one clears the field,
    // and the generated code then fills it.
    PoseTexteZone(rec, 11, code);
    if (code.empty())
        customers.GenereCode();
    EDate today;
    today.Today();
    client.SetDateCreation(today);
    if (customers.Insert() < 0)
        return SignaleEchecImport(kEchecClient);
    Piece(header).SetCodeTiers(std::string(customers.Rec().sCliCode()));
    return 0;
}

// The local customer of the received header (created when the user asks for a new one or none
// resembles it). `connu` tells whether it was found among the dossier's customers by its code
// or its name.
int IdentifieClient(unsigned char* header, ImportEToERun& run, std::string& client, bool& connu) {
    Piece piece(header);
    // The code is copied, not viewed: creating a customer rewrites it in the header, while the run
    // must remember the customer under the code that was received.
    const std::string code(piece.CodeTiers());
    const std::string name(piece.NomTiers());
    connu = false;
    // A code met earlier in the run keeps its customer. The user is not asked again, no contacts
    // are added, and `connu` stays false.
    if (const auto known = run.clients.find(code); known != run.clients.end()) {
        client = known->second;
        return 0;
    }
    CClient customers;
    std::vector<std::string> candidates = ClientsDuNom(name);
    bool nouveau = false;
    std::string nouveauCode = code;
    // When this test fails the search has succeeded, and the next branch relies on it: `customers`
    // is then on the record whose name is compared.
    if (code.empty() || customers.GetEqualKey(CleCode(code, 11).data(), 0, 11) < 0) {
        // With no customer of that name there is nothing to choose from, so the dialog is skipped
        // and a new customer is created under the received code, if there is one.
        client = candidates.empty() ? std::string() : ChoisitClient(header, candidates);
        nouveau = client.empty();
    } else if (MemeNomImport(customers.Rec().sCliRaisonSoc(), name)) {
        client = code;
    } else {
        // The code exists but under another name, so that customer joins those of the same name
        // and the user decides.
        candidates.push_back(code);
        client = ChoisitClient(header, candidates);
        nouveau = client.empty();
        nouveauCode.clear(); // the received code is taken: an automatic one
    }
    // A customer picked by the user counts as known, just like one recognised by its code and
    // name.
    connu = !nouveau;
    if (nouveau) {
        if (const int r = CreeClientRecu(header, nouveauCode); r < 0)
            return r;
        // `piece` is a view on the header, so this reads the code that CreeClientRecu has just
        // stored there, generated or not.
        client = std::string(piece.CodeTiers());
    }
    if (const int r = AjouteContactsClient(header, client, nouveau); r < 0)
        return r;
    // Recorded last, once the customer and its contacts are in place; a failure above leaves the
    // run without an entry for the code.
    run.clients[code] = client;
    return 0;
}

// The received shipping cost, kept when the dossier has it with the same designation, else
// created (under a free number when its code is taken).
int ImporteFraisPort(EtoESaisie& document, unsigned char* header) {
    if (document.GetFraisPortCount() == 0)
        return 0;
    Piece piece(header);
    CFraisPort costs;
    std::vector<unsigned char> received(tx::rec::FraisPort::kBufferLength, 0);
    document.GetFraisPort(0)->ReadRecord(received.data());
    const std::string code(piece.CodeFraisPort());
    const bool exists = costs.GetEqualKey(CleCode(code, 7).data(), 0, 7) >= 0;
    // The search has left `costs` on the record of that code, so its designation can be compared
    // in place. The texts must be identical here, case and spaces included.
    if (exists &&
        TexteZone(costs.GetBuffer() + kDesignationFraisPort, kLargeurDesignationFraisPort) ==
            TexteZone(received.data() + kDesignationFraisPort, kLargeurDesignationFraisPort))
        return 0;
    std::string nouveau = code;
    // The loop does its work in its condition: it tries "1", "2", "3" and so on until a code is
    // free. With "1" and "2" taken the result is "3". When the received code is not in use, the
    // loop does not run and the code is kept.
    for (int n = 1;
         exists && costs.GetEqualKey(CleCode(nouveau = std::to_string(n), 7).data(), 0, 7) >= 0;
         ++n) {
    }
    costs.InitBuffer();
    std::memcpy(costs.GetBuffer(), received.data(), received.size());
    // The received record is copied whole, sender's code included, so the chosen code must be laid
    // over it afterwards. The header is given the same code to keep the two in step.
    PoseTexteZone(costs.GetBuffer(), 7, nouveau);
    piece.SetCodeFraisPort(nouveau);
    return costs.Insert() < 0 ? SignaleEchecImport(kEchecFraisPort) : 0;
}

// Replaces the sender's VAT slot of the header field at `offset` by the dossier's; false when
// the dossier has no room for the rate.
bool CreneauEntete(unsigned char* header, uint32_t offset) {
    const int sender = header[offset];
    // A value above 9 names none of the ten slots, so it is left alone and counts as success.
    if (sender < 0 || sender > 9)
        return true;
    // The rate comes from the header's own table, which still holds the sender's rates. If the
    // sender's slot 3 holds 5.5 and the dossier has 5.5 in slot 2, the field becomes 2. On failure
    // it keeps the sender's number, which the caller needs for its message.
    const int slot = CreneauTVA(Piece(header).TauxTVA(sender));
    if (slot < 0)
        return false;
    header[offset] = uint8_t(slot);
    return true;
}

// The received payments, their payment methods created when the dossier lacks them.
int LitPaiementsRecus(EtoESaisie& document, std::vector<std::vector<unsigned char>>& payments) {
    CModeRegl methods;
    for (uint32_t i = 0; i < document.GetPaiementCount(); ++i) {
        std::vector<unsigned char> payment(tx::rec::Paiement::kBufferLength, 0);
        document.GetPaiement(i)->ReadRecord(payment.data());
        const std::string method(tx::rec::Paiement(payment.data()).CodeModeRegl());
        // Only the method's code is known here, so a method created on the spot takes it as its
        // name too.
        if (!method.empty() && !CreeCodeAbsent(methods, method, 7, 33))
            return SignaleEchecImport(kEchecModeRegl);
        // Payments are only collected at this point; they are inserted together with the document,
        // under its final number.
        payments.push_back(std::move(payment));
    }
    return 0;
}

// Prepares the new document's header in the buffer of `pieces`. Fields are picked from the
// received header rather than copied whole, so the others keep what the initialisation gave them.
// The prefix and number are left for the caller to set.
void PrepareEntete(CPiece& pieces, const unsigned char* header, const std::string& client,
                   bool connu) {
    pieces.InitBuffer();
    unsigned char* rec = pieces.GetBuffer();
    Piece piece = pieces.Rec();
    const Piece recu(const_cast<unsigned char*>(header));
    piece.SetTypePiece(recu.TypePiece());
    piece.SetDatePiece(recu.DatePiece());
    CopieZones(rec, header, kChampsEntete);
    rec[kFlagClientConnu.offset] = connu ? header[kFlagClientConnu.offset] : 0;
    // The copy begins at the party's name; the party's code is set separately just below, since
    // the local customer may have another one. The country numbers settled by ImportePieceEToE
    // must already be in the received header.
    std::memcpy(rec + Piece::kNomTiersOffset, header + Piece::kNomTiersOffset,
                kBlocTiersFin - Piece::kNomTiersOffset);
    piece.SetCodeTiers(client);
    // The company's default warehouse is used only if the new document has none. If the company
    // cannot be read, the field stays empty.
    if (piece.CodeDepot().empty()) {
        CSociete company;
        if (company.ReadSociete() >= 0)
            piece.SetCodeDepot(std::string(company.Rec().CodeDepotDefaut()));
    }
    // Each contact block is copied from byte 21 on, which is 441 of its 462 bytes; the name in
    // front is not part of this copy.
    for (const uint32_t block : kContactsEntete)
        std::memcpy(rec + block + kNomContact, header + block + kNomContact,
                    kTailleContact - kNomContact);
    pieces.CopyTauxTVATPF();
}

// The document's text: where it comes from, then the sender's own text.
int EcritTexteRecu(EtoESaisie& document, const sPieceKey& key, const Chaine& titreRecu) {
    CPieceTxt texts;
    texts.ReadBlobs(true);
    texts.InitBuffer();
    if (document.GetPieceTxtCount() > 0)
        document.GetPieceTxt(0)->ReadRecord(texts.GetBuffer(), &texts);
    // This refers to the blob inside `texts`, so its content is copied into `body` before SetBlob
    // replaces it. A null pointer, as for a document without text, is read as an empty string.
    const EBlobValue& received = texts.GetBlob(0);
    Chaine body(received.GetData() != nullptr ? received.GetData() : "", int(received.GetSize()));
    // The sender's text is brought back to plain text so that the origin line can be put in front
    // of it; the whole is turned into RTF again afterwards.
    if (body.IsRtf())
        body.RtfToText();
    // The title is the one of the document as received, so the sender's number stays visible even
    // when the dossier gave the document another. Without a sender's text, this line stands alone.
    Chaine text = ResourceText(ids::kLibellePieceOrigine) + " " + titreRecu + "\n" + body;
    text.SetRtfFromText(Chaine());
    texts.SetBlob(0, std::string_view(text.c_str(), size_t(text.GetLength())));
    return texts.UpdateOrInsertPiece(key) < 0 ? SignaleEchecImport(kEchecTexte) : 0;
}

// Writes the document, its lines, component lines and payments in one transaction; its
// position, or a negative code.
int EcritPieceRecue(const unsigned char* header, const std::string& client, bool connu, bool garde,
                    const std::vector<LigneRecue>& lignes,
                    std::vector<std::vector<unsigned char>>& payments, int32_t& created) {
    CPiece pieces;
    // From here on each early return must end the transaction, with true to keep the writes or
    // false to drop them.
    TableTransaction transaction(pieces);
    if (!transaction.Started())
        return -1;
    PrepareEntete(pieces, header, client, connu);
    Piece piece = pieces.Rec();
    const Piece recu(const_cast<unsigned char*>(header));
    const int kind = int8_t(recu.TypePiece());
    // A kept number has already been checked by ImportePieceEToE, which gives up before this point
    // when the document exists.
    if (garde) {
        piece.SetPrefixe(std::string(recu.Prefixe()).c_str());
        piece.SetNumero(recu.Numero());
    } else {
        CSociete company;
        sNumeroPiece number;
        if (company.ReadSociete() < 0 ||
            !company.GetNextNumPiece(AfxGetMainWnd(), kind, &number, true)) {
            transaction.Finish(false);
            return -1;
        }
        // The prefix may fill its four bytes without a closing null, so its length is bounded
        // explicitly.
        piece.SetPrefixe(std::string(number.prefixe, strnlen(number.prefixe, 4)).c_str());
        piece.SetNumero(number.numero);
    }
    // The key is taken by value, once kind, prefix and number are final. Lines, component lines
    // and payments all depend on it, so nothing may change the number after this.
    const sPieceKey key = pieces.Key();
    pieces.SetKeyRangeLignes(false);
    CLigne& lines = *pieces.Lignes();
    CLigneComp& components = *pieces.LignesComp();
    int failure = 0;
    for (const LigneRecue& l : lignes) {
        lines.InitBuffer();
        std::memcpy(lines.GetBuffer(), l.ligne.data(), l.ligne.size());
        // The key is laid over the first bytes of the copied line, so it must come second: the
        // prepared line does not carry the final prefix and number.
        std::memcpy(lines.GetBuffer(), &key, sizeof key);
        lines.SetDescription(l.description);
        if (lines.Insert() < 0) {
            failure = SignaleEchecImport(kEchecLigne);
            break;
        }
        for (const auto& c : l.composants) {
            components.InitBuffer();
            std::memcpy(components.GetBuffer(), c.data(), c.size());
            // Same order as for the line: the prepared component first, then the document's key
            // over its beginning.
            std::memcpy(components.GetBuffer(), &key, sizeof key);
            if (components.Insert() < 0) {
                failure = SignaleEchecImport(kEchecLigneComposant);
                break;
            }
        }
        // The break above leaves only the loop over the components; this one ends the loop over
        // the lines.
        if (failure != 0)
            break;
    }
    double paid = 0;
    CPaiement paiements;
    // A failure among the lines skips every payment, as the test comes before anything is
    // inserted.
    for (auto& p : payments) {
        if (failure != 0)
            break;
        paiements.InitBuffer();
        std::memcpy(paiements.GetBuffer(), p.data(), p.size());
        tx::rec::Paiement payment = paiements.Rec();
        payment.SetTypePiece(int8_t(kind));
        payment.SetPrefixe(std::string(key.Prefixe()).c_str());
        payment.SetNumero(key.numero);
        payment.SetCodeTiers(client);
        payment.SetCote(kind < tx::documents::kFactureAcompte ? 2 : 0);
        // The payment's reference to an advance is cleared, as it names a document by the sender's
        // prefix and number and not by the dossier's.
        payment.SetAcompte(0);
        payment.SetPrefixeAcompte("");
        payment.SetNumeroAcompte(0);
        payment.SetTauxTVAAcompte(0);
        payment.SetCodeTVAAcompte(0);
        paiements.SetNextNumLigne(false);
        // Rounding comes before both the insertion and the sum, so the total matches the stored
        // amounts. With two decimals, three payments of 33.333 are stored as 33.33 and add up to
        // 99.99.
        payment.SetMontant(tx::montants::Arrondi(payment.Montant()));
        if (paiements.Insert() < 0) {
            failure = SignaleEchecImport(kEchecPaiement);
            break;
        }
        paid += payment.Montant();
    }
    piece.SetTotalPaiements(paid);
    // The header is written last, when its lines and the payment total are known, and only if
    // nothing failed before. The result is its position in the table.
    const int32_t pos = failure == 0 ? pieces.CalcAndWrite(true, true, nullptr, 0) : -1;
    if (pos < 0) {
        transaction.Finish(false);
        // A failure that was already shown keeps its own code; any other gives -1.
        return failure != 0 ? failure : -1;
    }
    if (!transaction.Finish(true))
        return -1;
    // Set only after the transaction has been closed with success, so a position in `created`
    // stands for a document that was really written.
    created = pos;
    return 0;
}

} // namespace

// Imports one document: the records it names first, then the lines in memory, the tax slots and
// the payments, and at last the writing. `header` is changed in place on the way, with capitals,
// local codes and slots. Returns kImportEToEOk, kImportEToEExistante when a document with the kept
// number exists, or a negative code.
int ImportePieceEToE(EtoESaisie& document, unsigned char* header, CImportPieces* progress,
                     ImportEToERun& run, int32_t& created) {
    created = -1;
    Piece piece(header);
    auto step = [progress](int n) {
        if (progress != nullptr)
            progress->SetLigne(n);
    };
    const int nLignes = int(document.GetLigneCount());
    const int nPaiements = int(document.GetPaiementCount());
    // Six steps for each line, one for each payment and eight for the rest: 3 lines and 2 payments
    // make 28, the value of the last step below.
    if (progress != nullptr)
        progress->SetLignes(0, 6 * nLignes + nPaiements + 8);
    step(0);
    for (const ZoneRecord& z : kCodesEntete)
        MajusculesChamp(header + z.offset, z.width);
    const int kind = int8_t(piece.TypePiece());
    // An invoice keeps its sender's number whatever the run says; other kinds do so only when the
    // run asks for it.
    const bool garde = run.keepNumbers || kind == tx::documents::kFacture;
    if (garde) {
        CPiece existing;
        sPieceKey key;
        // The key is the beginning of the header record, so it can be copied as bytes. This check
        // comes before any record is created, and a document already present leaves the dossier
        // unchanged.
        std::memcpy(&key, header, sizeof key);
        if (existing.GetEqualPiece(key) >= 0)
            return kImportEToEExistante;
    }
    CDepot depots;
    if (!piece.CodeDepot().empty())
        CreeCodeAbsent(depots, piece.CodeDepot(), 5, 33);
    CPays countries;
    for (int address = 1; address <= 2; ++address) {
        const int16_t code =
            address == 1 ? piece.TiersAdresse1CodePa() : piece.TiersAdresse2CodePa();
        // -1 marks a country that the document gives by name; any other number is kept. This is
        // done before the customer is identified, because a new customer copies its addresses from
        // the header.
        if (code != -1)
            continue;
        // The name arrives in UTF-8 and is converted to code page 1252 for the search; characters
        // that the page lacks are not kept exactly.
        Chaine name(tx::core::Utf8ToCp1252Lossy(document.GetCountryCode(address)).c_str());
        const int32_t number = countries.GetOrInsertPays(name);
        if (number < 0)
            return SignaleEchecImport(kEchecPays);
        if (address == 1)
            piece.SetTiersAdresse1CodePa(int16_t(number));
        else
            piece.SetTiersAdresse2CodePa(int16_t(number));
    }
    step(1);
    std::string client;
    bool connu = false;
    // The customer must be settled before the lines, as each line and component line stores its
    // local code.
    if (const int r = IdentifieClient(header, run, client, connu); r < 0)
        return r;
    step(2);
    if (const int r = ImporteFraisPort(document, header); r < 0)
        return r;
    step(3);
    CRepresentant representatives;
    if (!piece.CodeRepresentant().empty() &&
        !CreeCodeAbsent(representatives, piece.CodeRepresentant(), 7, 52))
        return SignaleEchecImport(kEchecRepresentant);
    step(4);
    std::vector<LigneRecue> lignes;
    step(5);
    if (const int r = ImporteLignesEToE(document, header, client, progress, run, lignes); r < 0)
        return r;
    // Only the slot numbers change here; the rate table of the header stays the sender's. If the
    // dossier has no room, the field still holds the sender's slot, and the message can give its
    // rate.
    for (const uint32_t offset : {kCodeTVAEntete, uint32_t(Piece::kCodeTVAPortOffset)})
        if (!CreneauEntete(header, offset))
            return SignaleCreneauManquant(piece.TauxTVA(header[offset]), header);
    step(6 * nLignes + 6);
    std::vector<std::vector<unsigned char>> payments;
    if (const int r = LitPaiementsRecus(document, payments); r < 0)
        return r;
    step(6 * nLignes + nPaiements + 7);
    // The title is taken from the received header, before the writing, since the document may be
    // given a new number there.
    const Chaine titre(std::string(piece.Titre()).c_str());
    if (const int r = EcritPieceRecue(header, client, connu, garde, lignes, payments, created);
        r < 0)
        return r;
    step(6 * nLignes + nPaiements + 8);
    CPiece written;
    // The document is read again at its position to obtain the key it was really written under,
    // and its text is stored with that key.
    if (written.RePos(created) < 0)
        return -1;
    if (const int r = EcritTexteRecu(document, written.Key(), titre); r < 0)
        return r;
    return kImportEToEOk;
}
