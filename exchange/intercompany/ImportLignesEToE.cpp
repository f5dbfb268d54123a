// The import of the lines of a received document: each line made a line of the dossier, its
// item identified among the dossier's (asking the user when in doubt) or created with what it
// names (master item, ranges, unit, warehouse, promotion, representative), the sender's tax
// slots matched to the dossier's, and its component lines made kit components of the item.
#include "core/Rounding.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/LigneComp.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/Promo.h"
#include "documents/CLigDesc.h"
#include "documents/CLigne.h"
#include "documents/CLigneComp.h"
#include "documents/CPiece.h"
#include "dossier/AppContext.h"
#include "exchange/intercompany/ChoixCorrespondanceDlg.h"
#include "exchange/intercompany/EToEElement.h"
#include "exchange/intercompany/ImportPieceEToE.h"
#include "exchange/intercompany/ImportPieces.h"
#include "platform/ui/WinApp.h"
#include "tables/company/CSociete.h"
#include "tables/items/CArtMaster.h"
#include "tables/items/CArticle.h"
#include "tables/items/CComposant.h"
#include "tables/items/CGamme.h"
#include "tables/items/PromosRemises.h"
#include "tables/parties/CRepresentant.h"
#include "tables/reference/CDepot.h"
#include "tables/reference/PetitesTables.h"

#include <cstring>
#include <functional>

namespace tx::exchange {

namespace {

using tx::rec::Article;
using tx::rec::Ligne;
using tx::rec::LigneComp;
using tx::rec::Piece;

// The codes of a received line that the dossier keeps in capitals.
constexpr ZoneRecord kCodesLigne[] = {{Ligne::kGamme1Offset, 10},
                                      {Ligne::kGamme2Offset, 10},
                                      {Ligne::kGamme3Offset, 10},
                                      {Ligne::kCodeArtMasterOffset, 8},
                                      {Ligne::kCodeDepotOffset, 5},
                                      {Ligne::kCodeArticleOffset, 17},
                                      {Ligne::kCodeDepotDestinationOffset, 5},
                                      {Ligne::kCodePromoOffset, 11},
                                      {Ligne::kCodeRepresentantOffset, 7},
                                      {Ligne::kCodeTiersOffset, 11},
                                      {Ligne::kReferenceArticle2Offset, 5},
                                      {Ligne::kCodeDeviseOffset, 9},
                                      {Ligne::kCodeGrilleOffset, 7}};

// What a line of the dossier takes from the received line.
constexpr ZoneRecord kChampsLigne[] = {{Ligne::kTypeLigneOffset, 1},
                                       {Ligne::kDesignationOffset, 81},
                                       {Ligne::kDateLigneOffset, 4},
                                       {Ligne::kQuantiteOffset, 8},
                                       {Ligne::kPrixUnitaireHTOffset, 8},
                                       {Ligne::kPrixUnitaireTTCOffset, 8},
                                       {Ligne::kTauxRemiseOffset, 8},
                                       {Ligne::kQuantiteLivreeOffset, 8},
                                       {Ligne::kLibelleMouvementOffset, 101},
                                       {Ligne::kPrixRevientOffset, 8},
                                       {Ligne::kVolumeUnitaireOffset, 4},
                                       {Ligne::kPoidsBrutUnitaireOffset, 4},
                                       {Ligne::kConditionnementOffset, 4},
                                       {Ligne::kModeTPFOffset, 1},
                                       {Ligne::kQuantiteALivrerOffset, 8},
                                       {Ligne::kDateLivraisonOffset, 4},
                                       {Ligne::kQuantiteCommandeeOffset, 8},
                                       {Ligne::kCumulQuantitesOffset, 1},
                                       {Ligne::kUnitePoidsOffset, 1},
                                       {Ligne::kPoidsNetUnitaireOffset, 4},
                                       {Ligne::kQuantiteBaseOffset, 8},
                                       {Ligne::kCumulQuantitesBaseOffset, 1},
                                       {Ligne::kReferenceArticle2Offset, 5},
                                       {Ligne::kFormuleParam1Offset, 8},
                                       {Ligne::kFormuleParam2Offset, 8},
                                       {Ligne::kFormuleParam3Offset, 8},
                                       {Ligne::kFormuleQuantiteOffset, 32},
                                       {Ligne::kTexteArticleOffset, 75},
                                       {Ligne::kCodeDEEEOffset, 2},
                                       {Ligne::kDEEEUnitaireTTCOffset, 8},
                                       {Ligne::kCodeEcoMobilierOffset, 2},
                                       {Ligne::kEcoMobilierUnitaireHTOffset, 8},
                                       {Ligne::kCodeArtMasterOffset, 8},
                                       {Ligne::kGamme1Offset, 10},
                                       {Ligne::kGamme2Offset, 10},
                                       {Ligne::kGamme3Offset, 10},
                                       {Ligne::kCodeRepresentantOffset, 7}};

// What a component line of the dossier takes from the received one.
constexpr ZoneRecord kChampsComposant[] = {
    {LigneComp::kDesignationOffset, 81},      {LigneComp::kQuantiteOffset, 8},
    {LigneComp::kDateLigneOffset, 4},         {LigneComp::kDateLivraisonOffset, 4},
    {LigneComp::kPrixUnitaireHTOffset, 8},    {LigneComp::kPrixUnitaireTTCOffset, 8},
    {LigneComp::kQuantiteCommandeeOffset, 8}, {LigneComp::kQuantiteLivreeOffset, 8},
    {LigneComp::kQuantiteALivrerOffset, 8},   {LigneComp::kCodeDepotOffset, 5},
    {LigneComp::kTauxRemiseOffset, 8},        {LigneComp::kModeTPFOffset, 1},
    {LigneComp::kPoidsNetUnitaireOffset, 4},  {LigneComp::kUnitePoidsOffset, 1}};

// A kit component keeps its number and order in the bytes before its codes.
constexpr uint32_t kNumeroComposant = 0;
// The order is an eight-byte double that starts right behind the four-byte number. That offset
// need not be aligned for a double, so the code moves both fields with memcpy rather than through
// typed pointers.
constexpr uint32_t kOrdreComposant = 4;

// A price of the sender's currency in the dossier's, rounded to the dossier's prices.
double PrixDossier(double price, const Piece& header) {
    CSociete company;
    // Foreign means that the document's currency code differs from the company's. When the company
    // record cannot be read the price counts as local and comes back unchanged and unrounded.
    const bool foreign = company.ReadSociete() >= 0 && std::string(company.Rec().CodeDevise()) !=
                                                           std::string(header.CodeDevise());
    if (!foreign)
        return price;
    double out = 0;
    // The price is divided by the document's own rate, not by one looked up in the dossier: 110 at
    // a rate of 1.1 gives 100.
    DivideRound(price, out, header.TauxDevise(), AppContext::Get().precisions.prix);
    return out;
}

// The local item that the received code `code` and designation `designation` stand for: the
// run's earlier choice, the item of that code when it is the same item (always for an
// invoice), else the user's choice among the look-alikes, else a new item made by `fill`.
// Sets `found` when the item was found, chosen or created (not taken from the run).
int IdentifieArticleRecu(uint32_t choice, const unsigned char* received, const std::string& code,
                         const std::string& designation, const Piece& header, ImportEToERun& run,
                         std::string& local, bool& found,
                         const std::function<void(CArticle&)>& fill) {
    // Cleared before the lookup in the run, so that an answer taken from there returns false and
    // the callers do not record the same code a second time.
    found = false;
    // The map goes from received code to local code. Once a code is settled, later lines and
    // components of the run that carry it reuse the answer without another question or another
    // insertion.
    if (const auto known = run.articles.find(code); known != run.articles.end()) {
        local = known->second;
        return 0;
    }
    CArticle items;
    std::vector<std::string> candidates;
    const std::string byName = CleCode(designation, 81);
    // Index 1 is searched by designation, then walked in order until the first item whose name
    // differs. Names are compared without regard to case or repeated spaces, so "Vis  bois" equals
    // "VIS BOIS".
    for (int32_t pos = items.GetEqual(1, byName.data(), 81); pos >= 0; pos = items.GetNext()) {
        if (!MemeNomImport(items.Rec().Designation(), designation))
            break;
        candidates.emplace_back(items.Rec().Code());
    }
    // A successful search also leaves `items` on that record, and the designation test below reads
    // it from there. An empty code is not searched for.
    const bool exists = !code.empty() && items.GetEqualCode(code) >= 0;
    std::string newCode = code;
    bool ask = !candidates.empty();
    if (exists) {
        if (int8_t(header.TypePiece()) == tx::documents::kFacture ||
            MemeNomImport(items.Rec().Designation(), designation)) {
            // The received code wins even if other items bear the same designation, so the
            // question they would have raised is dropped.
            local = code;
            ask = false;
        } else {
            candidates.push_back(code);
            // The code already belongs to a different item, so a new item cannot take it. Emptying
            // it leads to an automatic code further down.
            newCode.clear();
        }
    }
    found = true;
    if (ask) {
        CImportCommandeChoixClient dialog(choice, received, std::string(header.Prefixe()).c_str(),
                                          header.Numero(), AfxGetMainWnd());
        // Each candidate is read again because the dialog is handed the table's current buffer,
        // not a code. A candidate that can no longer be read is left out of the choice.
        for (const std::string& candidate : candidates)
            if (items.GetEqualCode(candidate) >= 0)
                dialog.AjouteArticle(items.GetBuffer());
        dialog.DoModal();
        local = dialog.Resultat();
    }
    // An empty result stands for a new item. When no question was asked and the code was not
    // accepted, this tests the value passed in, so callers must hand over an empty `local`.
    if (!local.empty())
        return 0;
    items.InitBuffer();
    Article item = items.Rec();
    item.SetCode(newCode);
    // A code is generated only when none is available. This happens after the buffer is
    // initialised, which would otherwise wipe it.
    if (newCode.empty() && !items.GenereCodeAuto())
        return SignaleEchecImport(kEchecArticle);
    item.SetDesignation(designation);
    // The caller's fields go into the buffer before the insertion, so the item is written once,
    // complete with its prices.
    fill(items);
    if (items.Insert() < 0)
        return SignaleEchecImport(kEchecArticle);
    // The code is read back from the record because it may have been generated and then differs
    // from the received one.
    local = std::string(items.Rec().Code());
    return 0;
}

// The master item and ranges of item `local` created when the dossier lacks them, and what the
// run records for the received code.
void CompleteArticleRecu(const std::string& code, const std::string& local, ImportEToERun& run) {
    CArticle items;
    // Without the item nothing is recorded in the run, and a later line with the same code goes
    // through the identification again.
    if (items.GetEqualCode(local) < 0)
        return;
    const Article item = items.Rec();
    const std::string master(item.CodeArtMaster());
    CArtMaster masters;
    // The name width of 0 makes the new master item carry its code alone. An existing master item
    // is left as it is.
    if (!master.empty())
        CreeCodeAbsent(masters, master, 8, 0);
    const std::string gammes[3] = {std::string(item.Gamme1()), std::string(item.Gamme2()),
                                   std::string(item.Gamme3())};
    CGamme1 gamme1;
    CGamme2 gamme2;
    CGamme3 gamme3;
    // The three range tables are handled through the type of the first, so that one loop serves
    // them all and index `i` matches the same range in the run.
    CGamme1* tables[3] = {&gamme1, &gamme2, &gamme3};
    for (int i = 0; i < 3; ++i) {
        if (!gammes[i].empty())
            CreeCodeAbsent(*tables[i], gammes[i], 10, 0);
        // Empty ranges are recorded too, so a later line with this code gets exactly the item's
        // ranges and does not keep those sent with it.
        run.gammes[i][code] = gammes[i];
    }
    run.masters[code] = master;
    // The entry in `masters` tells ImporteArticleLigne that ranges were recorded for this code,
    // and the one in `articles` short-circuits the identification. Both are keyed by the received
    // code, not the local one.
    run.articles[code] = local;
}

// What the import of a line needs to know of its document. The members are references, so the
// structure must not outlive the call of ImporteLignesEToE that builds it.
struct LigneEnCours {
    const Piece& header;
    const std::string& client;
    ImportEToERun& run;
    // The price category, at most 4, that selects which selling price, VAT code and coefficient of
    // a new item are set, and which price percentage of a kit component.
    int categorie;
};

// One received component line of a line of item `kit`: its item identified, the kit's
// component recorded, the dossier's component line built.
int ImporteComposantRecu(EToEElement& element, const unsigned char* line, const std::string& kit,
                         int index, int32_t& nextNumber, LigneEnCours& context,
                         std::vector<unsigned char>& out) {
    std::vector<unsigned char> image(LigneComp::kBufferLength, 0);
    element.ReadRecord(image.data());
    LigneComp received(image.data());
    // The line carries a slot number that only has meaning in the sender's header, so the slot is
    // matched through its rate. If the sender's slot 2 holds 20 and the dossier has 20 in slot 1,
    // the result is 1. Numbers above 9 are read as 9, the last of the ten slots.
    const int vat = CreneauTVA(context.header.TauxTVA(std::min<int>(received.CodeTVA(), 9)));
    // This tax is matched on the rate and the flag together: an equal rate with the other flag is
    // a different slot. As for VAT, a rate the dossier lacks is written into its first free slot.
    const int tpf = CreneauTPF(context.header.TauxTPF(std::min<int>(received.CodeTPF(), 9)),
                               context.header.TPFForfaitaire(std::min<int>(received.CodeTPF(), 9)));
    // The slots are settled before the item is looked for, because a newly created item stores
    // them and because a missing slot then stops the import before this component creates
    // anything.
    if (vat < 0 || tpf < 0)
        return SignaleCreneauManquant(context.header.TauxTVA(std::min<int>(received.CodeTVA(), 9)),
                                      context.header.Data());
    std::string component;
    bool found = false;
    const int c = context.categorie;
    const int r = IdentifieArticleRecu(
        CImportCommandeChoixClient::kComposants, image.data(), std::string(received.CodeArticle()),
        std::string(received.Designation()), context.header, context.run, component, found,
        [&](CArticle& items) {
            // `item` is a view on the table's buffer, so the setters write straight into the
            // record about to be inserted.
            Article item = items.Rec();
            item.SetPxVenteHT(c, PrixDossier(received.PrixUnitaireHT(), context.header));
            // The sender's cost price becomes the purchase price here. Both prices are in place
            // before the cost and coefficient calculations below, which work from the record.
            item.SetPxAchat(PrixDossier(received.PrixRevient(), context.header));
            item.SetCodeTVA(c, uint8_t(vat));
            item.SetCodeTPF(uint8_t(tpf));
            items.CalcPrixRevientArticle(true);
            items.CalculPrix()->CalcCoeff(c, true);
        });
    if (r < 0)
        return r;
    // A component's code goes into the run's item map only. Its master item and ranges are not
    // completed, unlike those of an item on a main line.
    if (found)
        context.run.articles[std::string(received.CodeArticle())] = component;
    CComposant kits;
    // The key is the component's code followed by the kit's, 17 bytes each, hence the 34 bytes
    // searched. If the pair exists the kit is left untouched, with the quantity and percentage it
    // already has.
    const std::string key = CleCode(component, 17) + CleCode(kit, 17);
    if (kits.GetEqual(1, key.data(), 34) < 0) {
        kits.InitBuffer();
        tx::rec::Composant part = kits.Rec();
        std::memcpy(part.Data() + kNumeroComposant, &nextNumber, sizeof nextNumber);
        std::memcpy(part.Data() + kOrdreComposant, &CLigne::kOrdreMax, sizeof(double));
        // The counter belongs to the caller and moves only when a component is created, so the
        // numbers of one kit follow each other without gaps for the pairs already present.
        ++nextNumber;
        part.SetCodeArticleCompose(kit);
        part.SetCodeArticle(component);
        // The received component quantity is for the whole line, while the kit keeps it for one
        // unit: 8 components on a line of 4 kits give 2.
        const Ligne l(const_cast<unsigned char*>(line));
        // A line without quantity or price gives no ratio rather than a division by zero.
        part.SetQuantite(l.Quantite() != 0 ? received.Quantite() / l.Quantite() : 0);
        // The component's unit price as a percentage of the kit's: 50 in a kit sold at 200 gives
        // 25.
        part.SetPctPrix(
            c, l.PrixUnitaireHT() != 0 ? received.PrixUnitaireHT() / l.PrixUnitaireHT() * 100 : 0);
        if (kits.Insert() < 0)
            return SignaleEchecImport(kEchecComposant);
    }
    // The view is made after the assignment, which may move the vector's storage. Zero filling
    // gives a defined value to the fields not set below, among them the document's prefix and
    // number, which EcritPieceRecue lays in at writing time.
    out.assign(LigneComp::kBufferLength, 0);
    LigneComp work(out.data());
    CopieZones(out.data(), image.data(), kChampsComposant);
    work.SetTypePiece(context.header.TypePiece());
    // The number of the parent line ties the component to it. Components of one line are then told
    // apart by `index`, which starts at 0.
    work.SetNumLigne(Ligne(const_cast<unsigned char*>(line)).NumLigne());
    work.SetOrdre(CLigne::kOrdreMax);
    work.SetNumComposant(int16_t(index));
    // The local code replaces the received one. The same goes for the tax slots below, so the line
    // refers only to records of this dossier.
    work.SetCodeArticle(component);
    work.SetCodeTiers(context.client);
    work.SetCodeRepresentant(
        std::string(Ligne(const_cast<unsigned char*>(line)).CodeRepresentant()));
    work.SetCodeDevise(std::string(context.header.CodeDevise()));
    work.SetCodeTVA(uint8_t(vat));
    work.SetCodeTPF(uint8_t(tpf));
    return 0;
}

// The next number of a kit component of `kit`: one more than its last.
int32_t ProchainNumeroComposant(const std::string& kit) {
    CComposant kits;
    kits.SetRangeArticle(kit);
    int32_t last = 0;
    // The walk takes the highest number present and does not reuse gaps: 1, 2 and 5 give 6. A kit
    // without components starts at 1.
    for (int32_t pos = kits.GetFirst(); pos >= 0; pos = kits.GetNext()) {
        int32_t number = 0;
        std::memcpy(&number, kits.GetBuffer() + kNumeroComposant, sizeof number);
        last = std::max(last, number);
    }
    return last + 1;
}

// Settles the item of a line, then puts the dossier's own codes into `work`: item, master item,
// ranges, promotion, representative and tax slots. `work` is passed by value but is a view on the
// caller's buffer, so the changes reach the caller. Returns 0, or a negative code once the failure
// has been shown.
int ImporteArticleLigne(EToEElement& element, std::vector<unsigned char>& image, Ligne work,
                        LigneEnCours& context) {
    Ligne received(image.data());
    const std::string code(received.CodeArticle());
    std::string local;
    bool found = false;
    const int c = context.categorie;
    const int r = IdentifieArticleRecu(
        CImportCommandeChoixClient::kArticles, image.data(), code,
        std::string(received.Designation()), context.header, context.run, local, found,
        [&](CArticle& items) {
            Article item = items.Rec();
            item.SetPxVenteHT(c, PrixDossier(received.PrixUnitaireHT(), context.header));
            item.SetPxAchat(PrixDossier(received.PrixRevient(), context.header));
            items.CalcPrixRevientArticle(true);
            items.CalculPrix()->CalcCoeff(c, true);
            item.SetCodeTPF(received.CodeTPF());
            item.SetColisage(received.Conditionnement());
            item.SetPoidsUnite(received.PoidsBrutUnitaire());
            item.SetVolumeUnitaire(received.VolumeUnitaire());
            item.SetUnitePoids(received.UnitePoids());
            item.SetPoidsNet(received.PoidsNetUnitaire());
            item.SetReferenceArticle2(std::string(received.ReferenceArticle2()));
            item.SetFormuleQte(std::string(received.FormuleQuantite()));
            item.SetCodeArtMaster(std::string(received.CodeArtMaster()));
        });
    if (r < 0)
        return r;
    // Only an item settled just now needs completing; for one taken from the run this was done
    // when it was first met.
    if (found)
        CompleteArticleRecu(code, local, context.run);
    work.SetCodeArticle(local);
    // These values replace the codes copied from the received line. When the run has no entry for
    // the code, the line keeps the ones it came with.
    if (const auto master = context.run.masters.find(code); master != context.run.masters.end()) {
        work.SetCodeArtMaster(master->second);
        work.SetGamme1(context.run.gammes[0][code]);
        work.SetGamme2(context.run.gammes[1][code]);
        work.SetGamme3(context.run.gammes[2][code]);
    }
    // The first promotion sent with the line is considered. It is inserted when its code is
    // unknown, and one that already exists keeps the dossier's own terms.
    if (element.GetPromoCount() > 0) {
        CPromo promos;
        std::vector<unsigned char> promo(tx::rec::Promo::kBufferLength, 0);
        element.GetPromo(0)->ReadRecord(promo.data());
        const std::string key = CleCode(tx::rec::Promo(promo.data()).CodePromo(), 11);
        if (promos.GetEqual(0, key.data(), 11) < 0) {
            promos.InitBuffer();
            std::memcpy(promos.GetBuffer(), promo.data(), tx::rec::Promo::kStoredLength);
            if (promos.Insert() < 0)
                return SignaleEchecImport(kEchecPromo);
        }
    }
    work.SetCodePromo(std::string(received.CodePromo()));
    CRepresentant representatives;
    // The line brings only a code, so a representative created here takes that code as its name as
    // well.
    if (!received.CodeRepresentant().empty() &&
        !CreeCodeAbsent(representatives, received.CodeRepresentant(), 7, 52))
        return SignaleEchecImport(kEchecRepresentant);
    // The sender's slot numbers are kept under their own names, because the rates must be read
    // from the sender's header before the dossier's slots replace them.
    const int vatSender = std::min<int>(received.CodeTVA(), 9);
    const int tpfSender = std::min<int>(received.CodeTPF(), 9);
    const int vat = CreneauTVA(context.header.TauxTVA(vatSender));
    const int tpf =
        CreneauTPF(context.header.TauxTPF(tpfSender), context.header.TPFForfaitaire(tpfSender));
    if (vat < 0 || tpf < 0)
        return SignaleCreneauManquant(context.header.TauxTVA(vatSender), context.header.Data());
    work.SetCodeTVA(uint8_t(vat));
    work.SetCodeTPF(uint8_t(tpf));
    return 0;
}

} // namespace

// Builds the dossier's lines in memory and appends them to `lignes` in the order received;
// EcritPieceRecue writes them later. The records they name are inserted along the way. `header`
// must already carry its codes in capitals and `client` the local customer. `progress` may be
// null. Returns 0, or the first negative code, which ends the loop.
int ImporteLignesEToE(EtoESaisie& document, const unsigned char* header, const std::string& client,
                      CImportPieces* progress, ImportEToERun& run,
                      std::vector<LigneRecue>& lignes) {
    const Piece piece(const_cast<unsigned char*>(header));
    LigneEnCours context{piece, client, run, std::min<int>(piece.CategoriePrix(), 4)};
    auto step = [progress](int n) {
        if (progress != nullptr)
            progress->SetLigne(n);
    };
    CUnite units;
    CDepot depots;
    CLigne lines;
    for (uint32_t i = 0; i < document.GetLigneCount(); ++i) {
        EToEElement& element = *document.GetLigne(i);
        std::vector<unsigned char> image(Ligne::kBufferLength, 0);
        element.ReadRecord(image.data());
        // Capitals come before any lookup: the run's maps compare codes byte for byte, so "vis01"
        // and "VIS01" would otherwise count as two items.
        for (const ZoneRecord& z : kCodesLigne)
            MajusculesChamp(image.data() + z.offset, z.width);
        Ligne received(image.data());
        received.SetPrefixe(std::string(piece.Prefixe()).c_str());
        received.SetNumero(piece.Numero());
        if (progress != nullptr)
            progress->SetTitreLigne(Chaine(std::string(received.Designation()).c_str()));
        // `work` looks into the buffer of `lines`, which is used again for every line. It starts
        // from an initialised record, so fields that are not copied keep their default values.
        lines.InitBuffer();
        Ligne work = lines.Rec();
        CopieZones(work.Data(), image.data(), kChampsLigne);
        work.SetTypePiece(piece.TypePiece());
        // Lines are renumbered from 1 in the order they arrive; the sender's own numbers are not
        // kept.
        work.SetNumLigne(int32_t(i + 1));
        work.SetOrdre(CLigne::kOrdreMax);
        // Without a received warehouse the line keeps the one that the initialised record gave it.
        if (!received.CodeDepot().empty())
            work.SetCodeDepot(std::string(received.CodeDepot()));
        work.SetCodeTiers(client);
        work.SetCodeDevise(std::string(piece.CodeDevise()));
        work.SetPrixTTC(piece.ModeTTC());
        if (!received.ReferenceArticle2().empty())
            CreeCodeAbsent(units, received.ReferenceArticle2(), 5, 36);
        if (!received.CodeDepot().empty())
            CreeCodeAbsent(depots, received.CodeDepot(), 5, 33);
        LigneRecue ligne;
        if (received.TypeLigne() == CLigne::kArticle) {
            // Each line takes six steps of the bar: the second line (`i` = 1) runs from 12 to 17
            // and the third starts at 18.
            step(6 * int(i) + 6);
            if (const int r = ImporteArticleLigne(element, image, work, context); r < 0)
                return r;
            step(6 * int(i) + 8);
        }
        if (element.GetLigDescCount() > 0) {
            CLigDesc descriptions;
            // Blob reading is switched on before the record is read, since the description's text
            // is taken from there.
            descriptions.ReadBlobs(true);
            descriptions.InitBuffer();
            element.GetLigDesc(0)->ReadRecord(descriptions.GetBuffer(), &descriptions);
            ligne.description = descriptions.Text();
        }
        step(6 * int(i) + 9);
        if (received.TypeLigne() == CLigne::kArticle && element.GetSubLineCount() > 0) {
            // The kit's code is read from `work`, where ImporteArticleLigne has just put the local
            // code, so the components must come after the item.
            const std::string kit(work.CodeArticle());
            int32_t next = ProchainNumeroComposant(kit);
            for (uint32_t j = 0; j < element.GetSubLineCount(); ++j) {
                std::vector<unsigned char> component;
                if (const int r = ImporteComposantRecu(*element.GetSubLine(j), work.Data(), kit,
                                                       int(j), next, context, component);
                    r < 0)
                    return r;
                ligne.composants.push_back(std::move(component));
            }
        }
        // The bytes are copied out because the next turn of the loop initialises the buffer that
        // `work` points into.
        ligne.ligne.assign(work.Data(), work.Data() + Ligne::kBufferLength);
        lignes.push_back(std::move(ligne));
        step(6 * int(i) + 11);
    }
    return 0;
}

} // namespace tx::exchange
