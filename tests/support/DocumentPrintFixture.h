// The document prints over the program's own start: a new dossier opened by the application
// with the prints installed, invoices written as the program writes documents, the program's
// message boxes recorded, and the text of a PDF read back with pdftotext.
#pragma once

#include "core/NativePath.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "documents/CLigne.h"
#include "documents/CPiece.h"
#include "dossier/CFolder.h"
#include "dossier/CTarlenDoc.h"
#include "platform/report/TReport.h"
#include "print/framework/PrintServices.h"
#include "shell/app/InstallPrints.h"
#include "tables/company/PieceKey.h"
#include "tests/support/PdfText.h"
#include "tests/support/PreparedDossiers.h"
#include "tests/support/RecordingMessageBoxes.h"
#include "tests/support/ShellTestApp.h"
#include "tests/support/ShellTestFolder.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tx::test {

inline size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

struct LineSpec {
    const char* code;
    const char* designation;
    double quantity, price;
    int vat;
    double cost = 0; // the line's cost price
};

class DocumentPrintTest : public ShellTestFolder {
protected:
    void SetUp() override {
        ShellTestFolder::SetUp();
        StartOnNewDossier("dossiers", "Atelier Dupont");
    }
    // A new dossier `name` in the test's folder `directory`, opened by the application started
    // with the prints installed.
    void StartOnNewDossier(const char* directory, const char* name) {
        const std::string path = (m_folder / directory).string();
        ASSERT_TRUE(PlaceNewDossier(path, name));
        m_dossierArgument = path + "/" + name + CTarlenDoc::kExtension;
        m_app = std::make_unique<ShellTestApp>(std::vector<std::string>{m_dossierArgument});
        tx::shell::InstallPrints(*m_app);
        BeforeStart();
        ASSERT_TRUE(m_app->InitInstance());
        ASSERT_TRUE(m_app->IsDossierOpen());
        // The program's boxes are recorded from here on, not shown.
        m_previous = SetMessageBoxHandler(&m_boxes);
    }
    // Puts a new dossier `name` into `directory` as its first opening leaves it: a copy of the one
    // prepared for this program when `directory` holds no dossier yet, else one made there.
    static bool PlaceNewDossier(const std::string& directory, const char* name) {
        std::filesystem::create_directories(directory);
        if (!std::filesystem::is_empty(directory)) {
            CFolder folder;
            return folder.CreerDossier(directory.c_str(), CTarlenDoc::kExtension, 1, 0, name) != 0;
        }
        const std::filesystem::path files =
            PreparedDossier(std::string("new-") + name, [name](const std::filesystem::path& files) {
                CFolder folder;
                ASSERT_TRUE(folder.CreerDossier(files.c_str(), CTarlenDoc::kExtension, 1, 0, name));
                ShellTestApp app({folder.GetIniPath().c_str()});
                tx::shell::InstallPrints(app);
                ASSERT_TRUE(app.InitInstance());
                ASSERT_TRUE(app.IsDossierOpen());
                app.ExitInstance();
                tx::print::InstallPrintHost({});
                tx::report::SetPdfOpener(nullptr);
            });
        return !files.empty() && CopyPreparedDossier(files, directory);
    }
    // The application ended on its dossier and started again on a new dossier `name`.
    void RestartOnNewDossier(const char* directory, const char* name) {
        SetMessageBoxHandler(m_previous);
        m_app->ExitInstance();
        m_app.reset();
        StartOnNewDossier(directory, name);
    }
    // The application ended and started again on its dossier with `arguments` after it (a verb,
    // its flags and parameters), the prints installed and `install` done; the run's exit code.
    int RunVerbOnDossier(const std::vector<std::string>& arguments,
                         const std::function<void(ShellTestApp&)>& install = {}) {
        m_app->ExitInstance();
        std::vector<std::string> all = {m_dossierArgument};
        all.insert(all.end(), arguments.begin(), arguments.end());
        m_app = std::make_unique<ShellTestApp>(all);
        tx::shell::InstallPrints(*m_app);
        if (install)
            install(*m_app);
        EXPECT_TRUE(m_app->InitInstance());
        QApplication::processEvents();
        return m_app->m_nExitCode;
    }
    // What a test installs on the application besides the prints, before it starts.
    virtual void BeforeStart() {}
    // The PDF named after `title` in the test's folder, named as the program names them: a
    // title's slash makes no folder.
    Chaine PdfNamed(const Chaine& title) const {
        Chaine name = title;
        name.MakeValidFileName(true);
        return Chaine((m_folder.string() + "/").c_str()) + name + ".pdf";
    }
    // The PDF of the document of `key` printed alone, named after its title.
    std::filesystem::path DocumentPdf(const sPieceKey& key) const {
        CPiece pieces;
        EXPECT_GE(pieces.GetEqualPiece(key), 0);
        return tx::core::NativePath(PdfNamed(pieces.GetTitreTexte()));
    }
    // The PDF files named after a print's title go to the test's folder.
    void KeepPdfsInFolder() {
        tx::print::PrintHost host = tx::print::GetPrintHost();
        host.tempPdfPath = [this](const Chaine& title) { return PdfNamed(title); };
        // Where the PDF goes is not asked: it goes there.
        host.choosePdfPath = nullptr;
        tx::print::InstallPrintHost(host);
    }
    void TearDown() override {
        SetMessageBoxHandler(m_previous);
        m_app->ExitInstance();
        // What the prints were given of the application goes with it: a later test of the same
        // run may print without one.
        tx::print::InstallPrintHost({});
        tx::report::SetPdfOpener(nullptr);
        m_app.reset();
        ShellTestFolder::TearDown();
    }
    // Document `kind` <number> for "Boulangerie Martin" (m_party) of m_date with its lines, written
    // as the program writes documents; its key.
    sPieceKey Document(int kind, const char* prefix, int32_t number,
                       const std::vector<LineSpec>& specs) {
        CPiece pieces;
        pieces.InitBuffer();
        tx::rec::Piece rec = pieces.Rec();
        rec.SetTypePiece(int8_t(kind));
        rec.SetPrefixe(prefix);
        rec.SetNumero(number);
        rec.SetDatePiece(m_date);
        rec.SetCodeTiers(m_party);
        if (m_depot != nullptr)
            rec.SetCodeDepot(m_depot);
        rec.SetNomTiers("Boulangerie Martin");
        rec.SetTauxTVA(1, 20);
        rec.SetTauxTVA(2, 5.5);
        EXPECT_GE(pieces.Insert(), 0);
        CLigne& lines = *pieces.Lignes();
        int32_t n = 0;
        for (const LineSpec& s : specs) {
            lines.InitBuffer();
            tx::rec::Ligne l = lines.Rec();
            std::memcpy(l.Data(), pieces.GetBuffer(), 9);
            l.SetNumLigne(++n);
            l.SetOrdre(CLigne::kOrdreMax);
            l.SetTypeLigne(1);
            l.SetCodeArticle(s.code);
            l.SetDesignation(s.designation);
            l.SetQuantite(s.quantity);
            l.SetPrixUnitaireHT(s.price);
            l.SetCodeTVA(uint8_t(s.vat));
            l.SetPrixRevient(s.cost);
            l.SetDateLigne(m_date);
            EXPECT_GE(lines.Insert(), 0);
        }
        EXPECT_GE(pieces.CalcAndWrite(false, true, nullptr, 0), 0);
        sPieceKey key;
        key.type = int8_t(kind);
        key.SetPrefixe(prefix);
        key.numero = number;
        return key;
    }
    sPieceKey Invoice(int32_t number, const std::vector<LineSpec>& specs) {
        return Document(tx::documents::kFacture, "FC", number, specs);
    }
    // The document's record as written.
    std::vector<unsigned char> Stored(const sPieceKey& key) {
        CPiece pieces;
        EXPECT_GE(pieces.GetEqualPiece(key), 0);
        return {pieces.GetBuffer(), pieces.GetBuffer() + tx::rec::Piece::kBufferLength};
    }
    int32_t Position(const sPieceKey& key) {
        CPiece pieces;
        return pieces.GetEqualPiece(key);
    }

    std::unique_ptr<ShellTestApp> m_app;
    RecordingMessageBoxes m_boxes;
    IMessageBoxHandler* m_previous = nullptr;
    EDate m_date{3, 2, 2026};
    std::string m_dossierArgument;
    const char* m_party = "CLI0042";
    // The warehouse of the documents written, and of their lines; none: the default one.
    const char* m_depot = nullptr;
};

} // namespace tx::test
