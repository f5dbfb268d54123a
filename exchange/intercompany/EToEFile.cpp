// The exchanged documents file writer.
#include "exchange/intercompany/EToEFile.h"

#include "core/AppServices.h"
#include "core/DiskFull.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Paiement.h"
#include "dictionary/rec/Piece.h"
#include "documents/CLigDesc.h"
#include "documents/CLigne.h"
#include "documents/CLigneComp.h"
#include "documents/CPiece.h"
#include "documents/CPieceTxt.h"
#include "exchange/intercompany/EToEElement.h"
#include "exchange/intercompany/EToEMsg.h"
#include "resources/StringIds.h"
#include "tables/items/PromosRemises.h"
#include "tables/payments/CPaiement.h"
#include "tables/reference/CFraisPort.h"

#include <cerrno>
#include <cstring>

namespace ids = tx::res::ids;
using tx::core::ResourceText;

namespace {

// Dates in the mail's description as in the program's lists: "03/02/2026".
constexpr int kFormatDateCourt = 1;

// A view need not end with a zero, so its length is passed along.
Chaine ChaineDe(std::string_view text) {
    return Chaine(text.data(), int(text.size()));
}

// False when the user keeps a document back: one of its payments made a deposit invoice, which
// the other side cannot take.
bool AccepteAcomptesPiece(CPiece& pieces) {
    CPaiement& payments = pieces.Paiements();
    pieces.SetKeyRangePaiements(&payments);
    const tx::rec::Piece piece = pieces.Rec();
    // The first payment with a deposit number settles the answer: the user is asked once per
    // document, however many such payments it has. A document without one passes with no question.
    for (int32_t pos = payments.GetFirst(); pos >= 0; pos = payments.GetNext()) {
        const tx::rec::Paiement payment = payments.Rec();
        if (payment.Acompte() == 0)
            continue;
        Chaine text;
        // The c_str() pointers come from temporaries that live only until the end of this
        // statement, so the call must use them within it.
        text.FormatRes(ids::kEnvoiEToEAcompte, ChaineDe(payment.PrefixeAcompte()).c_str(),
                       int(payment.NumeroAcompte()), ChaineDe(piece.Prefixe()).c_str(),
                       int(piece.Numero()));
        return TaskMessageBox(nullptr, text, kTaskYes | kTaskNo, nullptr, TaskIcon::Warning, 0) ==
               kResultYes;
    }
    return true;
}

// Appends title, label, date and third party's name to the mail text, with "| " before each
// document except the first.
void DecritPiece(CPiece& pieces, bool first, EToEMsg& message) {
    const tx::rec::Piece piece = pieces.Rec();
    if (!first)
        message.Data += "| ";
    message.Data += ChaineDe(piece.Titre());
    message.Data += " " + ResourceText(ids::kLibelleDu) + " ";
    message.Data += piece.DatePiece().DateToString(kFormatDateCourt);
    message.Data += ", ";
    message.Data += ChaineDe(piece.NomTiers());
}

void EcritLignes(CPiece& pieces, EtoESaisie& document) {
    CLigne& lines = *pieces.Lignes();
    CLigneComp components;
    CLigDesc descriptions;
    descriptions.ReadBlobs(true);
    CPromo promos;
    // The range comes from the document's current record, so `pieces` must already stand on the
    // document to write.
    lines.SetKeyRange(0, pieces.GetBuffer(), 9, nullptr, 0);
    for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext()) {
        EToEElement* line = document.AddLigne();
        // The table object goes along with its buffer because long fields are fetched from it, not
        // from the record.
        line->WriteRecord(lines.GetBuffer(), &lines);
        // Set again for each line from that line's own buffer; otherwise the components of the
        // previous line would be walked.
        components.SetKeyRange(0, lines.GetBuffer(), 21, nullptr, 0);
        for (int32_t c = components.GetFirst(); c >= 0; c = components.GetNext())
            line->AddSubLine()->WriteRecord(components.GetBuffer(), &components);
        if (descriptions.GetEqualLigne(lines.GetBuffer()) >= 0)
            line->AddLigDesc()->WriteRecord(descriptions.GetBuffer(), &descriptions);
        // Zero-filled because the whole 11 bytes serve as the key: a 6-character code is followed
        // by 5 zeros. At most 10 characters are copied. An empty code, or one not found in the
        // table, adds no promotion.
        char promo[11] = {};
        const std::string_view code = lines.Rec().CodePromo();
        std::memcpy(promo, code.data(), std::min(code.size(), sizeof promo - 1));
        if (promo[0] != 0 && promos.GetEqual(0, promo, sizeof promo) >= 0)
            line->AddPromo()->WriteRecord(promos.GetBuffer(), &promos);
    }
}

void EcritAnnexes(CPiece& pieces, EtoESaisie& document) {
    CPieceTxt texts;
    texts.ReadBlobs(true);
    const sPieceKey key = pieces.Key();
    // A document without texts still gets its (empty) texts element: nothing of another
    // document's texts may go out with it.
    const bool hasTexts = texts.GetEqualPiece(key) >= 0;
    // The null table passed below matters as much as the cleared buffer: with it, long fields
    // count as empty.
    if (!hasTexts)
        texts.InitBuffer();
    document.AddPieceTxt()->WriteRecord(texts.GetBuffer(), hasTexts ? &texts : nullptr);
    CFraisPort costs;
    // Same key building as for promotions: up to 6 characters, then zeros to the full 7 bytes.
    char code[7] = {};
    const std::string_view port = pieces.Rec().CodeFraisPort();
    std::memcpy(code, port.data(), std::min(port.size(), sizeof code - 1));
    if (code[0] != 0 && costs.GetEqualKey(code, 0, sizeof code) >= 0)
        document.AddFraisPort()->WriteRecord(costs.GetBuffer(), &costs);
    CPaiement& payments = pieces.Paiements();
    // This is the payments table that the deposit question already walked, so its range is set
    // again and the walk restarts from the first payment.
    pieces.SetKeyRangePaiements(&payments);
    for (int32_t pos = payments.GetFirst(); pos >= 0; pos = payments.GetNext())
        document.AddPaiement()->WriteRecord(payments.GetBuffer(), &payments);
}

} // namespace

int32_t WriteEToEFile(const std::vector<int32_t>& positions, const Chaine& path, EToEMsg* message) {
    using namespace tx::exchange;
    CPiece pieces;
    tx::xml::XmlNode root(kRacine);
    tx::xml::XmlNode& list = root.AddChild(kPieces);
    int32_t written = 0;
    for (const int32_t pos : positions) {
        // A position that cannot be reached and a document the user keeps back are passed over
        // alike: neither written, described nor counted.
        if (pieces.RePos(pos) < 0 || !AccepteAcomptesPiece(pieces))
            continue;
        // Must come before the count goes up: `written == 0` is how the first description knows to
        // omit its separator.
        if (message != nullptr)
            DecritPiece(pieces, written == 0, *message);
        ++written;
        // A fresh object per document, so no children carry over. It may go at the end of each
        // turn because the XML elements belong to `root`, not to it.
        EtoESaisie document;
        document.Attach(list.AddChild(kPiece));
        document.WriteRecord(pieces.GetBuffer(), &pieces);
        EcritLignes(pieces, document);
        EcritAnnexes(pieces, document);
    }
    // Reached with an empty list or when each document was passed over; no file is touched.
    if (written == 0) {
        TaskMessageBox(nullptr, ResourceText(ids::kEnvoiEToERien), kTaskOk, nullptr,
                       TaskIcon::Information, 0);
        return 0;
    }
    // A file not written whole is no file to send: the user is told which, and why.
    const std::string bytes = WriteDocument(root);
    // errno keeps the code of older failures, so it is cleared here and read straight after the
    // write, before another call can change it. Otherwise an earlier disk-full error could be
    // given as the cause of this one.
    errno = 0;
    if (!Chaine(bytes.data(), int(bytes.size())).WriteToFile(path)) {
        const bool full = tx::core::IsDiskFullError(errno);
        Chaine text;
        text.FormatRes(ids::kFichierNonEcrit, path.c_str(),
                       ResourceText(full ? ids::kCauseDisquePlein : ids::kCauseEcriture).c_str());
        TaskMessageBox(nullptr, text, kTaskOk, nullptr, TaskIcon::Error, 0);
        return 0;
    }
    return written;
}
