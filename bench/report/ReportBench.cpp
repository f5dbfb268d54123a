// The report engine on the prints that matter: a 1,000-line invoice from the dossier to a PDF
// file (goal under 1 s), and a 10,000-record list to a PDF file (goal under 5 s), each beside
// its baseline: the same records only read. Each runs a fixed number of times, so that the
// whole process's time compares between two builds.
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "documents/CLigne.h"
#include "documents/CPiece.h"
#include "print/documents/PrintPieces.h"
#include "print/framework/PrintServices.h"
#include "tables/company/PieceKey.h"
#include "tables/parties/CClient.h"
#include "tests/support/BenchDossier.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cstring>
#include <fstream>

namespace {

using namespace tx::print;

// Builds all that the four benchmarks read: the invoice with its lines, the customers, and the
// list's model written as a file in the dossier's folder. The print host keeps a lambda holding
// this object's address, so the fixture must stay where it was built for as long as anything
// prints.
struct Fixture {
    tx::bench::Dossier dossier;
    sPieceKey invoice;
    Fixture() {
        PrintHost host;
        host.dossierFolder = [this] { return Chaine(dossier.folder.c_str()); };
        host.companyName = [] { return Chaine("Atelier Dupont"); };
        InstallPrintHost(host);
        CPiece pieces;
        pieces.InitBuffer();
        tx::rec::Piece rec = pieces.Rec();
        rec.SetTypePiece(23);
        rec.SetPrefixe("FC");
        rec.SetNumero(1);
        rec.SetDatePiece({3, 2, 2026});
        rec.SetNomTiers("Boulangerie Martin");
        rec.SetTauxTVA(1, 20);
        rec.SetTauxTVA(2, 5.5);
        pieces.Insert();
        CLigne& lines = *pieces.Lignes();
        for (int i = 1; i <= 1000; ++i) {
            lines.InitBuffer();
            tx::rec::Ligne l = lines.Rec();
            // The first nine bytes of the document's record are its key (type, prefix and number).
            // Copying them ties the line to this invoice, so the header must be filled in before
            // the lines are.
            std::memcpy(l.Data(), pieces.GetBuffer(), 9);
            l.SetNumLigne(i);
            l.SetOrdre(CLigne::kOrdreMax);
            l.SetTypeLigne(1);
            l.SetCodeArticle("ART");
            l.SetDesignation(("Article " + std::to_string(i)).c_str());
            l.SetQuantite(1 + i % 5);
            l.SetPrixUnitaireHT(10 + i % 7);
            l.SetCodeTVA(uint8_t(1 + i % 2));
            lines.Insert();
        }
        // Runs once all the lines are inserted, since the totals depend on them.
        pieces.CalcAndWrite(false, true, nullptr, 0);
        // The same type, prefix and number as the header inserted above. Both invoice benchmarks
        // find the document by this key, so the two must change together.
        invoice.type = 23;
        invoice.SetPrefixe("FC");
        invoice.numero = 1;
        CClient customers;
        for (int i = 0; i < 10000; ++i) {
            customers.InitBuffer();
            tx::rec::Client c(customers.GetBuffer());
            // Starting at 100000 keeps every code the same length, C100000 to C109999, so code
            // order is also the order of insertion.
            c.SetsCliCode(("C" + std::to_string(100000 + i)).c_str());
            c.SetsCliRaisonSoc(("Client " + std::to_string(i)).c_str());
            customers.Insert();
        }
        // The model's field sources start with "Client", the name PlayCustomers registers its
        // buffer under, and its section number 1 is the one PlayCustomers plays for each record.
        // Its family is the ReportName that ListToPdf asks for.
        std::ofstream(dossier.folder + "/liste.xml")
            << R"(<report family="Clients!Liste" name="Bench">
  <section kind="pageheader" height="8"><text x="0" w="60" bold="1">Liste des clients</text>
    <field x="150" w="36" source="Page.Number" prefix="Page " align="right"/></section>
  <section number="1" height="4.5">
    <field x="0" w="30" source="Client.sCliCode"/><field x="32" w="90" source="Client.sCliRaisonSoc"/>
  </section>
  <section kind="pagefooter" height="6"><field x="0" w="40" source="Page.Number"/></section>
</report>)";
    }
};

// Built on the first call, before the calling benchmark's loop, so the filling is not timed. Later
// benchmarks get the same object.
Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void InvoiceToPdf(benchmark::State& state) {
    Fixture& f = Shared();
    // Every pass writes to this one path, so the folder doesn't gather a file per iteration.
    const Chaine pdf((f.dossier.folder + "/facture.pdf").c_str());
    for (auto _ : state)
        benchmark::DoNotOptimize(PrintDocument(f.invoice, kEndPdf, pdf));
}
BENCHMARK(InvoiceToPdf)->Unit(benchmark::kMillisecond)->Iterations(10);

// The table object is created inside the loop, so each pass pays for opening and finding the
// document as a print would, then computes the totals and walks the lines without any layout.
void InvoiceLinesReadOnly(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        CPiece pieces;
        pieces.GetEqualPiece(f.invoice);
        pieces.CalcTotaux(true);
        pieces.SetKeyRangeLignes(false);
        int n = 0;
        for (int32_t pos = pieces.Lignes()->GetFirst(); pos >= 0; pos = pieces.Lignes()->GetNext())
            ++n;
        // Uses the count, so that the compiler can't drop it as a result nobody reads.
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(InvoiceLinesReadOnly)->Unit(benchmark::kMillisecond)->Iterations(20);

// Callback that LancerEtat runs to feed the list. The report is given the address of the customer
// buffer once; each GetFirst or GetNext then refills that buffer, and PlayRecord prints what it
// holds at that moment. The customers object must therefore live until End has been called.
uint32_t PlayCustomers(tx::report::SReport* context) {
    TReportTarlen report(context);
    CClient customers;
    tx::report::AddRubricToReport("Client", customers.GetBuffer(), context->job);
    // A zero from PlayRecord stops the walk and returns 1 at once, without reaching End; a
    // complete list returns 0.
    for (int32_t pos = customers.GetFirst(); pos >= 0; pos = customers.GetNext())
        if (report.PlayRecord(1) == 0)
            return 1;
    report.End();
    return 0;
}

void ListToPdf(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        auto* job = new SPrintOption;
        job->ReportName = "Clients!Liste";
        job->ModelPath = (f.dossier.folder + "/liste.xml").c_str();
        job->OutputKind = tx::report::kOutputPdf;
        job->SetPrefOutputPathName((f.dossier.folder + "/liste.pdf").c_str());
        benchmark::DoNotOptimize(LancerEtat("Clients", &PlayCustomers, job, nullptr, kEndPdf));
    }
}
BENCHMARK(ListToPdf)->Unit(benchmark::kMillisecond);

// Same walk as PlayCustomers with no report attached, so the difference from ListToPdf is the cost
// of the report engine.
void ListReadOnly(benchmark::State& state) {
    Shared();
    for (auto _ : state) {
        CClient customers;
        int n = 0;
        for (int32_t pos = customers.GetFirst(); pos >= 0; pos = customers.GetNext())
            ++n;
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(ListReadOnly)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform when the application object is built, so this must come first. The
    // offscreen platform lets the prints run on a machine with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Comes after the application object, which takes Qt's own options out of argc and argv before
    // the benchmark library reads the rest.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
