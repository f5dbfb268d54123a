// The generator of old dossiers and the dump of what the upgrade steps write.
#include "tests/upgrade/OldDossier.h"

#include "dictionary/rec/ArtDepot.h"
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/ArtReappro.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/BaremeEcoMobilier.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Composant.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/Depot.h"
#include "dictionary/rec/Devises.h"
#include "dictionary/rec/EchLink.h"
#include "dictionary/rec/EcoMobilier.h"
#include "dictionary/rec/FactPeriode.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/FamilleFourn.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/HistAction.h"
#include "dictionary/rec/HistDev.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/LigneComp.h"
#include "dictionary/rec/Paiement.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/Societe.h"
#include "dictionary/rec/StatArt.h"
#include "dictionary/rec/StatArtMaster.h"
#include "dictionary/rec/StatCli.h"
#include "dictionary/rec/StatCollection.h"
#include "dictionary/rec/StatEch.h"
#include "dictionary/rec/StatFamArt.h"
#include "dictionary/rec/StatFamCli.h"
#include "dictionary/rec/StatFamFrn.h"
#include "dictionary/rec/StatFrn.h"
#include "dictionary/rec/TableauBord.h"
#include "dossier/DossierRecord.h"
#include "dossier/TarlenSchema.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/EDataTable.h"
#include "tables/company/CSociete.h"

#include <cstring>
#include <functional>
#include <iomanip>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace tx::test {

namespace {

using tx::dossier::DossierRecordView;
using tx::dossier::RecordFlag;

// The dossier's schema made current for the life of the object.
class OpenSchema {
public:
    // The dictionary is read from tarlen.dic in the data folder and the schema is built on it, so
    // the dossier must exist there first. Each public function declares one of these ahead of its
    // tables, so that the tables are destroyed while the schema is still current.
    explicit OpenSchema(const std::string& dataFolder)
        : m_dico(DDicoHandler::Load(Chaine((dataFolder + "/tarlen.dic").c_str()), 1)),
          m_schema(m_dico.get()) {
        // The data folder goes into the schema's paths before the schema becomes current, so no
        // table can be opened through it without that path.
        m_schema.InsertPath(0, Chaine(dataFolder.c_str()));
        ESchema::SetCurrent(&m_schema);
    }
    // The current schema goes back to none, not to the one that was current before. Two of these
    // objects must therefore not overlap in time: the end of the inner one would leave the outer
    // one's tables without a schema.
    ~OpenSchema() { ESchema::SetCurrent(nullptr); }
    // A copy would clear the current schema when it dies, while the first object is still in use.
    OpenSchema(const OpenSchema&) = delete;
    OpenSchema& operator=(const OpenSchema&) = delete;

private:
    // Declared before the schema because members are built in this order and destroyed in reverse:
    // the schema is given a raw pointer to the dictionary, which has to outlive it.
    std::unique_ptr<DDicoHandler> m_dico;
    TarlenSchema m_schema;
};

// The generator serves tests and benchmarks alike: a write that fails throws.
void Require(bool ok, const std::string& what) {
    if (!ok)
        throw std::runtime_error("old dossier: " + what);
}

// Inserts one record of `View`'s table, filled by `fill`, with the engine's plain insert (an
// old version's records, not the table class's rules).
template <class View> void Add(EDataTable& table, const std::function<void(View)>& fill) {
    // The buffer is reset first, so a field that `fill` leaves alone holds the engine's initial
    // value and not that of the record inserted before through the same table object. The view
    // writes straight into the table's buffer, which the insert then stores.
    table.InitBuffer();
    fill(View(table.GetBuffer()));
    // The qualified call goes to the engine's insert even when the object belongs to a table class
    // that overrides it. A negative result is a failure.
    Require(table.EDataTable::Insert() >= 0,
            std::string(View::kName) + " status " + std::to_string(table.IsError()));
}

// The number is not padded: Code("ART", 3) gives ART3, and as text ART10 sorts before ART2. Dumps
// in key order are to be read with that in mind.
std::string Code(const char* prefix, int i) {
    return prefix + std::to_string(i);
}

// Document kinds as the records store them. A document is named by its kind, prefix and number
// together, so an invoice, a stock entry and a manufacturing order can all be FA 1 here.
constexpr uint8_t kFacture = 23;
constexpr uint8_t kInventaire = 9;
constexpr uint8_t kOrdreFabrication = 26;

// Due dates of the groups of the invoices' payments, each partly paid, and one of a group that
// no payment holds any more.
void FillGroupes(int scale) {
    // `i` is the rank of the invoice in FillRecords' loop, so the due date belongs to invoice i +
    // 1. `groupe` is the number a payment holds in its own NumLettrage when it settles the same
    // group.
    EDataTable echeances(tx::rec::GEcheance::kTable);
    const auto echeance = [&](int i, int32_t groupe, double regle) {
        Add<tx::rec::GEcheance>(echeances, [&](tx::rec::GEcheance e) {
            e.SetTypePiece(kFacture);
            e.SetPrefixe("FA");
            e.SetNumero(i + 1);
            e.SetNumEcheance(1);
            // The same modulus as in FillRecords, which makes scale / 4 + 2 customers, so the due
            // date names the customer of its invoice. With a scale of 24 there are 8 customers,
            // and rank 12 falls on C4.
            e.SetCodeTiers(Code("C", i % (scale / 4 + 2)));
            e.SetNumLettrage(groupe);
            // Twice the payment FillRecords makes for the same invoice: rank 12 has a payment of
            // 130 and a due date of 260, of which only 5 is marked as settled.
            e.SetMontant(20.0 * (i + 1));
            e.SetMontantDevise(20.0 * (i + 1));
            e.SetRegle(regle);
            e.SetRegleDevise(regle);
        });
    };
    // Payments hold a group at every sixth rank, and this loop takes every twelfth, so every other
    // group is left without due dates. With a scale of 40 the ranks stop at 21: payments hold
    // groups 2, 8, 14 and 20, due dates only 2 and 14.
    for (int i = 0; i < scale / 2 + 2; i += 12)
        echeance(i, i + 2, 5);
    // Invoice 2 exists at any scale from 0 up, and its rank 1 is not a multiple of 12, so the loop
    // has not made this due date already. A payment's group is a multiple of 6 plus 2, which 99999
    // is not, so no larger scale can bring a payment into it.
    echeance(1, 99999, 7);
}

// A kit of two items; a kit line on every tenth invoice, and a manufacturing order whose
// components were entered as lines under its kit line.
void FillKits(int scale) {
    // Called after FillRecords, which makes the invoices the kit lines hang on and, from a scale
    // of 3, the items ART1 and ART2 that the kit is made of.
    EDataTable articles(tx::rec::Article::kTable), composants(tx::rec::Composant::kTable);
    EDataTable pieces(tx::rec::Piece::kTable), lignes(tx::rec::Ligne::kTable);
    Add<tx::rec::Article>(articles, [](tx::rec::Article a) {
        a.SetCode("KIT");
        a.SetTypeArticle(1);
    });
    for (int i = 1; i <= 2; ++i)
        Add<tx::rec::Composant>(composants, [&](tx::rec::Composant c) {
            c.SetCodeArticleCompose("KIT");
            c.SetCodeArticle(Code("ART", i));
            // The rank serves as the quantity, so one KIT takes one ART1 and two ART2, and a
            // mix-up of the two components shows in the result.
            c.SetQuantite(i);
        });
    // Adds one item line to document FA `numero` of the given kind. `composant` marks a line that
    // stands for a component of the kit line above it; such a line is kept out of the statistics.
    const auto ligne = [&](uint8_t kind, int numero, int numLigne, const std::string& code,
                           bool composant) {
        Add<tx::rec::Ligne>(lignes, [&](tx::rec::Ligne l) {
            l.SetTypePiece(kind);
            l.SetPrefixe("FA");
            l.SetNumero(numero);
            l.SetNumLigne(numLigne);
            l.SetOrdre(numLigne);
            l.SetTypeLigne(1);
            l.SetCodeArticle(code);
            // The quantity depends on the document number alone: invoice 1 gets 2, invoice 11 gets
            // 3 and invoice 21 gets 1. All three lines of manufacturing order 1 get 2.
            l.SetQuantite(1 + numero % 3);
            l.SetHorsStatistiques(composant ? 1 : 0);
        });
    };
    // The bound is that of the invoice loop in FillRecords, so each kit line has its invoice: 1,
    // 11, 21 and so on. The eco-tax lines sit on invoices 2, 7, 12 and so on, so no invoice has
    // both.
    for (int i = 0; i < scale / 2 + 2; i += 10)
        ligne(kFacture, i + 1, 2, "KIT", false);
    Add<tx::rec::Piece>(pieces, [](tx::rec::Piece p) {
        p.SetTypePiece(kOrdreFabrication);
        p.SetPrefixe("FA");
        p.SetNumero(1);
        p.SetDatePiece(EDate(6, 3, 2019));
    });
    ligne(kOrdreFabrication, 1, 1, "KIT", false);
    ligne(kOrdreFabrication, 1, 2, "ART1", true);
    ligne(kOrdreFabrication, 1, 3, "ART2", true);
}

// Makes the bulk of the records, with remainders of the rank choosing the cases. The larger the
// scale, the more combinations of cases appear; the smallest scales leave some of them out.
void FillRecords(int scale) {
    EDataTable stats(tx::rec::StatArt::kTable), articles(tx::rec::Article::kTable);
    for (int i = 0; i < scale; ++i) {
        Add<tx::rec::Article>(articles, [&](tx::rec::Article a) {
            a.SetCode(Code("ART", i));
            a.SetDesignation("Article");
            // VAT codes of an older time, one per price: the upgrade keeps the first in all five.
            a.SetCodeTVA(0, uint8_t(1 + i % 3));
            // Differs from the first price's code except at ranks 2, 5, 8 and so on, where that
            // code is 3 too. Both items whose codes disagree and items where these two agree are
            // therefore present.
            a.SetCodeTVA(2, 3);
            // One item in three has replenishment settings of its own.
            a.SetStockMini(i % 3 == 0 ? 5.0f : 0.0f);
            // Against the minimum of 5, the maximum is 0 for ART0, 3 for ART3, 6 for ART6 and 2
            // for ART9: absent, below the minimum or above it. The other items have neither value.
            a.SetStockMaxi(i % 3 == 0 ? float(i % 7) : 0.0f);
        });
        // One record per item, in warehouse A for 2019, with entries and exits at two different
        // indexes. The amounts vary with the rank: ART7 has purchases of 8 and sales of 1, and
        // every fifth item has sales of 0.
        Add<tx::rec::StatArt>(stats, [&](tx::rec::StatArt s) {
            s.SetCodeArticle(Code("ART", i));
            s.SetCodeDepot("A");
            s.SetAnnee(2019);
            s.SetEntrees(0, 2);
            s.SetAchats(0, 5 + i % 4);
            s.SetSorties(3, 1);
            s.SetVentes(3, 0.5 * (i % 5));
        });
    }
    EDataTable clients(tx::rec::Client::kTable), periodiques(tx::rec::FactPeriode::kTable);
    EDataTable contacts(tx::rec::Contacts::kTable);
    // There are at least two customers whatever the scale, so C0 and C1 can be counted on.
    for (int i = 0; i < scale / 4 + 2; ++i) {
        Add<tx::rec::Client>(clients, [&](tx::rec::Client c) { c.SetsCliCode(Code("C", i)); });
        // Only customers of even rank have a periodic invoicing record, so the dump shows
        // customers with one and customers without.
        if (i % 2 == 0)
            Add<tx::rec::FactPeriode>(periodiques, [&](tx::rec::FactPeriode f) {
                f.SetTypeTiers(0);
                f.SetCodeTiers(Code("C", i));
                f.SetFrequence(1);
            });
        // Kinds 0, 2 and the old supplier kind 3.
        Add<tx::rec::Contacts>(contacts, [&](tx::rec::Contacts c) {
            // The ranks 0, 1 and 2 give kinds 0, 2 and 3, then start again; kind 1 is left out.
            // Kind 3 needs a third contact, hence a scale of at least 4.
            c.SetTypeTiers(uint8_t(i % 3 == 0 ? 0 : i % 3 + 1));
            c.SetCodeTiers(Code("T", i));
            c.SetNom(Code("Nom", i));
        });
    }
    EDataTable famCli(tx::rec::FamCli::kTable), famFourn(tx::rec::FamilleFourn::kTable);
    // The first and last families of each table share mode 0, and the one between them has mode 3.
    for (uint8_t mode : {0, 3, 0}) {
        Add<tx::rec::FamCli>(famCli, [&](tx::rec::FamCli f) {
            // The count is read while the new record is not yet inserted, so it is the rank of
            // that record: FC0, FC1 and FC2 in a table that starts empty.
            f.SetCodeFam(Code("FC", famCli.GetNbDatas(true)));
            f.SetModeCompte(mode);
        });
        Add<tx::rec::FamilleFourn>(famFourn, [&](tx::rec::FamilleFourn f) {
            f.SetCodeFam(Code("FF", famFourn.GetNbDatas(true)));
            f.SetModeCompte(mode);
        });
    }
    EDataTable depots(tx::rec::Depot::kTable);
    for (const char* code : {"A", "B"})
        Add<tx::rec::Depot>(depots, [&](tx::rec::Depot d) {
            d.SetCode(code);
            d.SetLibelle(code);
        });
    EDataTable pieces(tx::rec::Piece::kTable), paiements(tx::rec::Paiement::kTable);
    // Inventories, oldest first: B validated, A validated, A pending.
    struct Inventaire {
        // The day of January 2019 serves as the document number too, so numbers and dates rise
        // together. `valide` goes into EtatTransfert, where 1 stands for a validated count.
        const char* depot;
        uint8_t valide;
        int day;
    };
    // Warehouse A has a pending count later than its validated one, and B has a validated count
    // only. A step that took the latest count without looking at its state would go wrong on A.
    for (const Inventaire& inv :
         {Inventaire{"B", 1, 3}, Inventaire{"A", 1, 4}, Inventaire{"A", 0, 5}})
        Add<tx::rec::Piece>(pieces, [&](tx::rec::Piece p) {
            p.SetTypePiece(kInventaire);
            p.SetPrefixe("IN");
            p.SetNumero(inv.day);
            p.SetDatePiece(EDate(inv.day, 1, 2019));
            p.SetCodeDepot(inv.depot);
            p.SetEtatTransfert(inv.valide);
        });
    EDataTable lignes(tx::rec::Ligne::kTable);
    // An electrical eco-tax on a line of every fifth invoice; the first of them also has the
    // tax in its total already. A stock entry (13) with such a line is never looked at.
    const auto ligne = [&](uint8_t kind, int numero) {
        // The line has a tax but no item code or quantity, because the tax alone is what matters
        // about it.
        Add<tx::rec::Ligne>(lignes, [&](tx::rec::Ligne l) {
            l.SetTypePiece(kind);
            l.SetPrefixe("FA");
            l.SetNumero(numero);
            l.SetNumLigne(1);
            l.SetDEEEUnitaireTTC(1.5);
        });
    };
    Add<tx::rec::Piece>(pieces, [&](tx::rec::Piece p) {
        p.SetTypePiece(13);
        p.SetPrefixe("FA");
        p.SetNumero(1);
    });
    ligne(13, 1);
    // Ranks start at 0 and invoice numbers at 1. Payment mode and payment follow remainders by 3
    // and by 4, so all four combinations occur once there are eight invoices, which takes a scale
    // of 12: rank 7 is the first with neither.
    for (int i = 0; i < scale / 2 + 2; ++i) {
        if (i % 5 == 1)
            ligne(kFacture, i + 1);
        // Every third invoice already has a payment mode; every fourth has no payment.
        Add<tx::rec::Piece>(pieces, [&](tx::rec::Piece p) {
            p.SetTypePiece(kFacture);
            p.SetPrefixe("FA");
            p.SetNumero(i + 1);
            // The remainder keeps the day between 1 and 28: rank 27 falls on the 28th and rank 28
            // on the 1st again.
            p.SetDatePiece(EDate(1 + i % 28, 3, 2019));
            p.SetCodeTiers(Code("C", i % (scale / 4 + 2)));
            if (i % 3 == 0)
                p.SetCodeModeReglPremier("VIR");
            if (i == 1)
                p.SetTotalDEEE(3);
        });
        if (i % 4 != 3)
            Add<tx::rec::Paiement>(paiements, [&](tx::rec::Paiement r) {
                r.SetCodeTiers(Code("C", i % (scale / 4 + 2)));
                // Payment numbers start at 2 and follow the invoice rank, with gaps at the
                // invoices that have no payment.
                r.SetNumPaiement(i + 2);
                r.SetTypePiece(kFacture);
                r.SetPrefixe("FA");
                r.SetNumero(i + 1);
                // Neither mode is the VIR that some invoices already hold, so the dump tells a
                // mode that was kept from one taken from the payment.
                r.SetCodeModeRegl(i % 2 == 0 ? "CHQ" : "CB");
                r.SetDatePaiement(EDate(1 + i % 28, 3, 2019));
                r.SetMontant(10.0 * (i + 1));
                r.SetMontantDevise(10.0 * (i + 1));
                // Every sixth payment settles a group of due dates; half of those groups lost
                // their due dates.
                r.SetNumLettrage(i % 6 == 0 ? i + 2 : 0);
            });
    }
    // Both repeat the bound and the customer or invoice numbering of the loops above, so a change
    // to those loops has to be made in these functions as well.
    FillGroupes(scale);
    FillKits(scale);
}

// What the payments and due-dates upgrade finds: a currency whose rate lies in its record, an
// invoice in that currency with a due date in the dossier's amounts, and payments that belong to
// no document, one of them with a link number.
void FillCurrencies(int scale) {
    EDataTable devises(tx::rec::Devises::kTable), pieces(tx::rec::Piece::kTable);
    EDataTable echeances(tx::rec::GEcheance::kTable), paiements(tx::rec::Paiement::kTable);
    Add<tx::rec::Devises>(devises, [](tx::rec::Devises d) {
        d.SetCode("USD");
        d.SetLibelle("Dollar");
        // Differs on purpose of result from the invoice's own rate of 1.5: a due date of 100 gives
        // 150 at the document's rate and 125 at this one, so the dump shows which rate was
        // applied.
        d.SetTauxFiche(1.25);
    });
    Add<tx::rec::Piece>(pieces, [](tx::rec::Piece p) {
        p.SetTypePiece(kFacture);
        // A prefix of its own keeps this invoice apart from FA 1, which FillRecords has made.
        p.SetPrefixe("FD");
        p.SetNumero(1);
        p.SetCodeTiers("C0");
        p.SetCodeDevise("USD");
        p.SetTauxDevise(1.5);
    });
    // No settlement currency and no amounts in currency are set. These are the fields that a
    // conversion has to fill, from 100 due and 20 settled.
    Add<tx::rec::GEcheance>(echeances, [](tx::rec::GEcheance e) {
        e.SetTypePiece(kFacture);
        e.SetPrefixe("FD");
        e.SetNumero(1);
        e.SetNumEcheance(1);
        e.SetCodeTiers("C0");
        e.SetMontant(100);
        e.SetRegle(20);
    });
    // At least one payment is made at any scale, and the customers named all exist, since
    // FillRecords makes more of them. No kind or document number is set, which is what leaves
    // these payments without a document.
    for (int i = 0; i < scale / 8 + 1; ++i)
        Add<tx::rec::Paiement>(paiements, [&](tx::rec::Paiement r) {
            r.SetCodeTiers(Code("C", i));
            r.SetNumPaiement(1000 + i);
            // No due date made here holds group 3, so this link number leads nowhere. Payments of
            // odd rank have no link number at all.
            r.SetNumLettrage(i % 2 == 0 ? 3 : 0);
            r.SetDatePaiement(EDate(2, 4, 2019));
            r.SetCodeDevise("EUR");
            r.SetMontant(5.0 + i);
            r.SetMontantAffecte(1);
        });
}

// Each record of a table as the text `show` makes of it, in key 0 order.
template <class View>
void DumpTable(std::ostringstream& out,
               const std::function<void(std::ostringstream&, View)>& show) {
    // The name and the count come first, so an empty table still leaves a line and a lost or added
    // record shows at once. A negative position ends the walk.
    EDataTable table(View::kTable);
    out << View::kName << " " << table.GetNbDatas(true) << "\n";
    for (int32_t pos = table.GetFirst(); pos >= 0; pos = table.GetNext()) {
        // The view lies on the table's buffer, which the next read fills again, so `show` has to
        // write what it needs at once and keep nothing of the view.
        show(out, View(table.GetBuffer()));
        out << "\n";
    }
}

// Plain numbers without padding, as in 3/1/2019; a date never set prints its three parts as they
// are stored.
std::string DateText(const EDate& d) {
    return std::to_string(d.day) + "/" + std::to_string(d.month) + "/" + std::to_string(d.year);
}

// One document of `kind` dated `date`, its lines of (item, quantity, unit price) in warehouse A.
struct Mouvement {
    const char* article;
    double quantite, prix;
};

// Needs a current schema and opens its own two tables at each call. `etat` is 1 for a validated
// count. The caller chooses the number, which must be free for that kind and prefix.
void AddDocument(uint8_t kind, const char* prefixe, int numero, const EDate& date,
                 const char* tiers, std::initializer_list<Mouvement> lignes, uint8_t etat = 0) {
    EDataTable pieces(tx::rec::Piece::kTable), table(tx::rec::Ligne::kTable);
    Add<tx::rec::Piece>(pieces, [&](tx::rec::Piece p) {
        p.SetTypePiece(kind);
        p.SetPrefixe(prefixe);
        p.SetNumero(numero);
        p.SetDatePiece(date);
        p.SetCodeTiers(tiers);
        p.SetCodeDepot("A");
        p.SetEtatTransfert(etat);
    });
    int16_t numLigne = 0;
    for (const Mouvement& m : lignes)
        Add<tx::rec::Ligne>(table, [&](tx::rec::Ligne l) {
            l.SetTypePiece(kind);
            l.SetPrefixe(prefixe);
            l.SetNumero(numero);
            l.SetNumLigne(++numLigne);
            l.SetOrdre(numLigne);
            l.SetTypeLigne(1);
            l.SetCodeArticle(m.article);
            l.SetQuantite(m.quantite);
            l.SetPrixUnitaireHT(m.prix);
            l.SetCodeDepot("A");
            l.SetDateLigne(date);
        });
}

// Each record of the table as hexadecimal text after the table's number and its rank, in key
// 0 order; `masque` clears what differs
// from one run to the next.
void DumpRaw(std::ostringstream& out, int number, uint32_t length,
             const std::function<void(unsigned char*)>& masque = {}) {
    // `length` has to be the record's stored length, as that many bytes are copied out of the
    // table's buffer.
    EDataTable table(number);
    out << "table " << number << " " << table.GetNbDatas(true) << "\n";
    std::vector<unsigned char> record(length);
    // The rank from 1 is printed instead of the position in the file, so that two files holding
    // the same records at different places give the same text.
    int n = 0;
    for (int32_t pos = table.GetFirst(); pos >= 0; pos = table.GetNext()) {
        out << number << " " << ++n << " ";
        // The mask works on a copy, so the table's own buffer stays as it was read.
        std::memcpy(record.data(), table.GetBuffer(), length);
        if (masque)
            masque(record.data());
        // The cast makes the stream print a number and not a character. The width holds for one
        // output only and is set again for each byte, so 10 comes out as 0a.
        for (unsigned char byte : record)
            out << std::hex << std::setw(2) << std::setfill('0') << int(byte);
        // The base stays in force on the stream, so it goes back to decimal for the rank of the
        // next record.
        out << std::dec << "\n";
    }
}

} // namespace

void FillStockDocuments(const std::string& dataFolder) {
    // Only the supplier is made here. The items ART3 and ART4 and the customers C1 and C2 come
    // from FillOldDossier, run before with a scale of at least 5.
    OpenSchema schema(dataFolder);
    EDataTable fournisseurs(tx::rec::Fourn::kTable);
    Add<tx::rec::Fourn>(fournisseurs, [](tx::rec::Fourn f) { f.SetsFrnCode("F1"); });
    constexpr uint8_t kFactureFournisseur = 12, kEntreeStock = 13, kSortieStock = 25;
    // Bought three times at different prices, between sales and exits of the same items, and
    // two lines of one item on one document.
    AddDocument(kFactureFournisseur, "FF", 1, EDate(10, 1, 2019), "F1",
                {{"ART3", 10, 2.0}, {"ART4", 4, 7.5}});
    // The prefix FB keeps these three sales apart from the FA invoices of FillRecords. Counting
    // the documents of this function alone, ART3 goes from 10 to 7 here.
    AddDocument(kFacture, "FB", 1, EDate(15, 1, 2019), "C1", {{"ART3", 3, 5.0}});
    AddDocument(kEntreeStock, "ES", 1, EDate(20, 1, 2019), "", {{"ART4", 6, 9.0}});
    AddDocument(kFactureFournisseur, "FF", 2, EDate(10, 2, 2019), "F1",
                {{"ART3", 5, 3.2}, {"ART3", 5, 2.9}});
    // Exits have no price of their own. ART3 stands at 17 before this one and 15 after it, and
    // ART4 goes from 10 to 9.
    AddDocument(kSortieStock, "SS", 1, EDate(12, 2, 2019), "", {{"ART3", 2, 0}, {"ART4", 1, 0}});
    AddDocument(kFacture, "FB", 2, EDate(20, 2, 2019), "C2", {{"ART3", 4, 6.0}, {"ART4", 3, 12.0}});
    // A validated count in the middle, on an item bought and sold before and after it.
    AddDocument(kInventaire, "IN", 6, EDate(1, 3, 2019), "", {{"ART3", 7, 2.4}}, 1);
    // The last purchase and the last sale share a date but not an item, so their order within the
    // day has no effect on either. ART3 stood at 11 by the documents when it was counted at 7.
    AddDocument(kFactureFournisseur, "FF", 3, EDate(10, 3, 2019), "F1", {{"ART4", 2, 8.25}});
    AddDocument(kFacture, "FB", 3, EDate(10, 3, 2019), "C1", {{"ART3", 1, 5.5}});
}

std::string DumpRecalculatedRecords(const std::string& dataFolder) {
    OpenSchema schema(dataFolder);
    std::ostringstream out;
    using namespace tx::rec;
    // The order of this list is the order of the text, so it has to stay the same between two
    // dumps that are compared.
    const std::pair<int, uint32_t> tables[] = {
        {Article::kTable, Article::kStoredLength},
        {ArtDepot::kTable, ArtDepot::kStoredLength},
        {ArtMaster::kTable, ArtMaster::kStoredLength},
        {StatArt::kTable, StatArt::kStoredLength},
        {StatArtMaster::kTable, StatArtMaster::kStoredLength},
        {StatFamArt::kTable, StatFamArt::kStoredLength},
        {StatCollection::kTable, StatCollection::kStoredLength},
        {StatCli::kTable, StatCli::kStoredLength},
        {StatFamCli::kTable, StatFamCli::kStoredLength},
        {StatFrn::kTable, StatFrn::kStoredLength},
        {StatFamFrn::kTable, StatFamFrn::kStoredLength},
        {StatEch::kTable, StatEch::kStoredLength},
        {TableauBord::kTable, TableauBord::kStoredLength},
        {Client::kTable, Client::kStoredLength},
        {Fourn::kTable, Fourn::kStoredLength},
        {Ligne::kTable, Ligne::kStoredLength},
        {LigneComp::kTable, LigneComp::kStoredLength},
        {GEcheance::kTable, GEcheance::kStoredLength},
        {HistAction::kTable, HistAction::kStoredLength}};
    for (const auto& [number, length] : tables)
        DumpRaw(out, number, length);
    // Documents are dumped apart because they alone need a mask: the time of writing is zeroed, as
    // it would differ between two runs that give the same result.
    DumpRaw(out, Piece::kTable, Piece::kStoredLength, [](unsigned char* record) {
        std::memset(record + Piece::kHeureEcritureOffset, 0, Piece::kHeureEcritureWidth);
    });
    return out.str();
}

void ResetOldRecord(const std::string& dataFolder, uint16_t level) {
    OpenSchema schema(dataFolder);
    // A dossier just created has its record made, with a new dossier's defaults, when read.
    CSociete record;
    Require(record.ReadSociete() >= 0, "dossier record");
    DossierRecordView view(record.GetBuffer());
    // The flags are cleared one by one, so a flag that is not in this list keeps the value it had
    // in the record.
    for (RecordFlag flag : {RecordFlag::MajStatArticles, RecordFlag::MajLignesComposants,
                            RecordFlag::MajLiensEcheances, RecordFlag::MajReglementsEcheances,
                            RecordFlag::MajPaiementsEcheances, RecordFlag::MajAlertesAgenda,
                            RecordFlag::MajFactPeriodeTarifs, RecordFlag::MajDevises,
                            RecordFlag::MajTauxTVA, RecordFlag::MajInventairesDepots,
                            RecordFlag::MajReapproDepots, RecordFlag::ModeCompteClient})
        view.Set(flag, 0);
    view.SetNiveauMaj(level);
    // Rates of an older time: 10 and 20 are missing, entries 4 to 9 are free.
    const double rates[] = {0, 19.6, 7.0, 5.5, 0, 0, 0, 0, 0, 0};
    // The array has ten entries, so kTauxTvaCount must not exceed 10. Entry 0 is written as well,
    // though the dump starts at entry 1.
    for (int entry = 0; entry < tx::dossier::kTauxTvaCount; ++entry)
        view.SetTauxTVA(entry, rates[entry]);
    // The engine's own update stores the buffer as it stands, without going through CSociete's
    // version of the call.
    Require(record.EDataTable::Update(-1) >= 0, "dossier record update");
}

void SetRecordFlag(const std::string& dataFolder, RecordFlag flag, uint8_t value) {
    OpenSchema schema(dataFolder);
    CSociete record;
    Require(record.ReadSociete() >= 0, "dossier record");
    // The view writes through to the record's buffer, so the whole record is stored again with
    // this one flag changed.
    DossierRecordView(record.GetBuffer()).Set(flag, value);
    Require(record.EDataTable::Update(-1) >= 0, "dossier record update");
}

void FillOldDossier(const std::string& dataFolder, int scale, uint16_t level) {
    {
        // One transaction: the records are made in one write of the file, not one each.
        OpenSchema schema(dataFolder);
        // The fill functions write through table objects of their own, so this one serves only to
        // open and close the transaction around them.
        EDataTable anyTable(tx::rec::Article::kTable);
        Require(anyTable.StartTransaction(), "transaction");
        FillRecords(scale);
        FillCurrencies(scale);
        Require(anyTable.CloseTransaction(), "commit");
    }
    // Runs after the block so that the first schema is gone: this call opens one itself. The level
    // and the flags are thus set last, once all the records are in.
    ResetOldRecord(dataFolder, level);
}

std::string DumpUpgradedFields(const std::string& dataFolder) {
    OpenSchema schema(dataFolder);
    std::ostringstream out;
    DumpTable<tx::rec::Societe>(out, [](std::ostringstream& o, tx::rec::Societe s) {
        // The same bytes seen through a second view, which knows the flags and the VAT rates. The
        // flags are cast to int, as a byte would print as a character, and run together as digits.
        DossierRecordView view(s.Data());
        o << view.NiveauMaj() << " " << int(view.Get(RecordFlag::MajStatArticles))
          << int(view.Get(RecordFlag::MajReglementsEcheances))
          << int(view.Get(RecordFlag::MajLignesComposants))
          << int(view.Get(RecordFlag::MajInventairesDepots))
          << int(view.Get(RecordFlag::MajReapproDepots))
          << int(view.Get(RecordFlag::ModeCompteClient))
          << int(view.Get(RecordFlag::MajPaiementsEcheances))
          << int(view.Get(RecordFlag::MajDevises));
        // Streams print six significant digits by default here and below, so a difference beyond
        // them does not show in this text.
        for (int entry = 1; entry < tx::dossier::kTauxTvaCount; ++entry)
            o << " " << view.TauxTVA(entry);
    });
    // All four series are walked with the length of the entries, so the other three must be at
    // least as long.
    DumpTable<tx::rec::StatArt>(out, [](std::ostringstream& o, tx::rec::StatArt s) {
        o << s.CodeArticle();
        for (int i = 0; i < tx::rec::StatArt::kEntreesCount; ++i)
            o << " " << s.Entrees(i) << "/" << s.Sorties(i) << "/" << s.Achats(i) << "/"
              << s.Ventes(i);
    });
    // The five codes run together, so an item whose first code was 2 reads 22222 once that code is
    // in all five.
    DumpTable<tx::rec::Article>(out, [](std::ostringstream& o, tx::rec::Article a) {
        o << a.Code() << " ";
        for (int i = 0; i < 5; ++i)
            o << int(a.CodeTVA(i));
    });
    DumpTable<tx::rec::Depot>(out, [](std::ostringstream& o, tx::rec::Depot d) {
        o << d.Code() << " " << DateText(d.DateDernierInventaireValide()) << " "
          << DateText(d.DateDernierInventaireComplet()) << " "
          << DateText(d.DateInventaireEnCours()) << " " << d.PrefixeDernierInventaireComplet()
          << " " << d.NumDernierInventaireComplet();
    });
    // Kind, prefix and number run together as in 23FA2, the form used for lines and components as
    // well.
    DumpTable<tx::rec::Piece>(out, [](std::ostringstream& o, tx::rec::Piece p) {
        o << int(p.TypePiece()) << p.Prefixe() << p.Numero() << " " << p.CodeModeReglPremier()
          << " " << int(p.DEEEHorsNet()) << " " << p.CodeDevise() << " " << p.TauxDevise();
    });
    DumpTable<tx::rec::Paiement>(out, [](std::ostringstream& o, tx::rec::Paiement p) {
        o << p.CodeTiers() << " " << p.NumPaiement() << " " << p.Montant() << " "
          << p.MontantDevise() << " " << p.CodeDevise() << "/" << p.CodeDeviseRef() << " "
          << p.NumLettrage() << " " << p.MontantAffecte();
    });
    DumpTable<tx::rec::GEcheance>(out, [](std::ostringstream& o, tx::rec::GEcheance e) {
        o << e.Prefixe() << e.Numero() << " " << e.CodeDevise() << " " << e.Montant() << "/"
          << e.Regle() << " " << e.MontantDevise() << "/" << e.RegleDevise() << " g"
          << e.NumLettrage();
    });
    DumpTable<tx::rec::Ligne>(out, [](std::ostringstream& o, tx::rec::Ligne l) {
        o << int(l.TypePiece()) << l.Prefixe() << l.Numero() << "/" << l.NumLigne() << " "
          << l.CodeArticle();
    });
    DumpTable<tx::rec::LigneComp>(out, [](std::ostringstream& o, tx::rec::LigneComp c) {
        o << int(c.TypePiece()) << c.Prefixe() << c.Numero() << "/" << c.NumLigne() << "#"
          << c.NumComposant() << " " << c.CodeArticle() << " x" << c.Quantite();
    });
    DumpTable<tx::rec::EchLink>(out, [](std::ostringstream& o, tx::rec::EchLink l) {
        o << int(l.TypeTiers()) << l.CodeTiers() << " " << l.NumPaiement() << " " << l.NumPiece()
          << " " << l.NumEcheance() << " " << l.Montant();
    });
    // The date of the rate is left out because the step gives the current day to a rate it takes
    // from the currency's record, and the text would change from one day to the next.
    DumpTable<tx::rec::HistDev>(out, [](std::ostringstream& o, tx::rec::HistDev h) {
        o << h.CodeDossier() << " " << h.CodeDevise() << " " << h.Taux();
    });
    DumpTable<tx::rec::FamCli>(out, [](std::ostringstream& o, tx::rec::FamCli f) {
        o << f.CodeFam() << " " << int(f.ModeCompte());
    });
    DumpTable<tx::rec::FamilleFourn>(out, [](std::ostringstream& o, tx::rec::FamilleFourn f) {
        o << f.CodeFam() << " " << int(f.ModeCompte());
    });
    DumpTable<tx::rec::Contacts>(out, [](std::ostringstream& o, tx::rec::Contacts c) {
        o << int(c.TypeTiers()) << " " << c.CodeTiers();
    });
    DumpTable<tx::rec::Client>(out, [](std::ostringstream& o, tx::rec::Client c) {
        o << c.sCliCode() << " " << int(c.FactPeriodique()) << " " << c.CodeDevise();
    });
    // The generator writes nothing to this table or to the two eco-furniture tables below; it only
    // sets the replenishment values on the items.
    DumpTable<tx::rec::ArtReappro>(out, [](std::ostringstream& o, tx::rec::ArtReappro r) {
        o << r.CodeArticleReappro() << " " << r.CodeDepotReappro() << " " << r.StockMaxiDepot()
          << " " << r.StockMiniDepot() << " " << r.MultipleDepot();
    });
    DumpTable<tx::rec::BaremeEcoMobilier>(
        out, [](std::ostringstream& o, tx::rec::BaremeEcoMobilier b) {
            o << b.CodeBareme() << " " << int(b.Organisme()) << " " << b.MontantBareme();
        });
    DumpTable<tx::rec::EcoMobilier>(out, [](std::ostringstream& o, tx::rec::EcoMobilier e) {
        o << e.CodeEco() << " " << int(e.Organisme()) << " " << e.CodeBareme();
    });
    return out.str();
}

} // namespace tx::test
