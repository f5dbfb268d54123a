// The gallery's prints: page 1 of the shipped invoice model played with a sample invoice, as
// the preview window shows it.
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "platform/dictionary/DDico.h"
#include "platform/report/ModelLibrary.h"
#include "platform/report/ModelReader.h"
#include "platform/report/ReportRun.h"

#include <QDir>
#include <QImage>

#include <cstring>
#include <string>
#include <vector>

// Writes "print-preview-invoice.png" into `outDir`; false when it could not.
bool PrintWindows(const QString& outDir) {
    using namespace tx::report;
    // Static, so the dictionary is built on the first call and still exists whenever a run uses
    // its address.
    static DDico dico(tx::dico::CompiledDictionary());
    const ShippedModel* invoice = nullptr;
    // `invoice` stays null when no shipped model has this file name; the model is then null too
    // and the function returns false before any drawing.
    for (const ShippedModel* m = ShippedModelsBegin(); m != ShippedModelsEnd(); ++m)
        if (std::strcmp(m->fileName, "VenteFactureHT.xml") == 0)
            invoice = m;
    ModelError error;
    auto model = invoice != nullptr ? ReadModel(invoice->text, error) : nullptr;
    if (!model)
        return false;
    ReportRun run(std::move(model), &dico, "Facture FC00042");
    // Both buffers start zero-filled. Their addresses are bound to the run below, so they must not
    // be resized while it plays.
    std::vector<unsigned char> header(tx::rec::Piece::kBufferLength),
        line(tx::rec::Ligne::kBufferLength);
    tx::rec::Piece p(header.data());
    p.SetPrefixe("FC");
    p.SetNumero(42);
    p.SetDatePiece({3, 2, 2026});
    p.SetCodeTiers("CLI0042");
    p.SetNomTiers("Boulangerie Martin");
    // The amounts agree with the lines below: 25 x 1.18 = 29.50 at 5.5 % gives 1.62, and 1249.90 +
    // 85 = 1334.90 at 20 % gives 266.98. Net 1364.40 plus tax 268.60 makes 1633. Change a line and
    // these totals must follow.
    p.SetRecapTVATaux(0, 5.5);
    p.SetRecapTVABase(0, 29.5);
    p.SetRecapTVAMontant(0, 1.62);
    p.SetRecapTVATaux(1, 20);
    p.SetRecapTVABase(1, 1334.9);
    p.SetRecapTVAMontant(1, 266.98);
    p.SetTotalHT(1364.4);
    p.SetNetFinancierHT(1364.4);
    p.SetTotalTVA(268.6);
    p.SetNetTTC(1633);
    p.SetNetAPayer(1633);
    run.GetRubrics().Bind("Piece", header.data());
    run.GetRubrics().Bind("Ligne", line.data());
    run.Start();
    // The header fields are filled before this first section; section 1 is then played once a
    // line, and section 14 once after them.
    run.Play(0);
    tx::rec::Ligne l(line.data());
    const struct {
        const char *code, *designation;
        double quantity, price, vat;
    } lines[] = {{"FAR-T65", "Farine de bl\xE9 T65 (sac de 25 kg)", 25, 1.18, 5.5},
                 {"PETR-01",
                  "P\xE9trin m\xE9"
                  "canique 20 litres",
                  1, 1249.9, 20},
                 {"LIV", "Livraison et mise en service", 1, 85, 20}};
    for (const auto& s : lines) {
        // The same bound buffer is rewritten for each line and played at once. All six fields are
        // set every time, so nothing stays from the line before.
        l.SetCodeArticle(s.code);
        l.SetDesignation(s.designation);
        l.SetQuantite(s.quantity);
        l.SetPrixUnitaireHT(s.price);
        l.SetMontantNetHT(s.quantity * s.price);
        l.SetTauxTVA(s.vat);
        run.Play(1);
    }
    run.Play(14);
    run.End();
    return run.Pages().ToImage(0, 110).save(
        QDir(outDir).absoluteFilePath("print-preview-invoice.png"));
}
