// The exchanged documents file: what the writer puts in it for the dossier's documents, and
// the element objects that read it back.
#include "core/Cp1252.h"
#include "dictionary/rec/Piece.h"
#include "exchange/intercompany/EToEElement.h"
#include "exchange/intercompany/EToEMsg.h"
#include "tests/exchange/intercompany/ExchangeFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/CorpusReplay.h"
#include "tests/support/SmallDisk.h"

namespace tx::fuzz::exchange {
int TestOneInput(const uint8_t* data, size_t size);
} // namespace tx::fuzz::exchange

namespace tx::test {
namespace {

using tx::xml::XmlNode;

std::vector<std::string> Names(const XmlNode& node) {
    std::vector<std::string> names;
    for (const auto& child : node.Children())
        names.push_back(child->Name());
    return names;
}

XmlNode& Child(const XmlNode& node, const char* name, size_t index = 0) {
    size_t seen = 0;
    for (const auto& child : node.Children())
        if (child->Name() == name && seen++ == index)
            return *child;
    ADD_FAILURE() << "no " << name << " #" << index << " under " << node.Name();
    return const_cast<XmlNode&>(node);
}

TEST_F(ExchangeTest, FileHoldsTheDocumentsInListOrderWithTheirGroups) {
    const sPieceKey first =
        Invoice(7, {{"ART1", "Farine  T55", 3, 10, 1}, {"ART2", "Sel fin", 1, 2.5, 2}});
    const sPieceKey second = Document(tx::documents::kDevis, "DV", 3, {});
    EToEMsg message;
    ASSERT_EQ(WriteFile({first, second}, &message), 2);
    const auto root = ReadFile();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "QVX_EToE");
    const XmlNode& pieces = Child(*root, "Pieces");
    EXPECT_EQ(Names(pieces), (std::vector<std::string>{"Piece", "Piece"}));
    const XmlNode& invoice = Child(pieces, "Piece");
    EXPECT_EQ(Child(invoice, "Type").Text(), "23");
    EXPECT_EQ(Child(invoice, "Numero").Text(), "7");
    // Groups follow the fields in this order, each only with a child; the texts always.
    std::vector<std::string> groups;
    for (const std::string& name : Names(invoice))
        if (name == "Lignes" || name == "PieceTxts" || name == "FraisPorts" || name == "Paiements")
            groups.push_back(name);
    EXPECT_EQ(groups, (std::vector<std::string>{"Lignes", "PieceTxts"}));
    const XmlNode& lines = Child(invoice, "Lignes");
    ASSERT_EQ(Names(lines), (std::vector<std::string>{"Ligne", "Ligne"}));
    EXPECT_EQ(Child(lines, "Ligne", 0).Attribute("n"), "0");
    EXPECT_EQ(Child(lines, "Ligne", 1).Attribute("n"), "1");
    // Blanks the reader must keep are marked; a plain text and a number are not.
    const XmlNode& doubled = Child(Child(lines, "Ligne", 0), "Designation");
    EXPECT_EQ(doubled.Text(), "Farine  T55");
    EXPECT_EQ(doubled.Attribute("xml:space"), "preserve");
    EXPECT_FALSE(Child(Child(lines, "Ligne", 1), "Designation").Attribute("xml:space"));
    EXPECT_FALSE(Child(Child(lines, "Ligne", 1), "Quantite").Attribute("xml:space"));
    EXPECT_EQ(Child(Child(lines, "Ligne", 1), "PrixUnitaireHT").Text(), "2.5");
    // The rates travel as an indexed group of the elements that are set.
    const XmlNode& rates = Child(invoice, "TABTauxTVA");
    ASSERT_EQ(rates.Children().size(), 2u);
    EXPECT_EQ(rates.Children()[0]->Attribute("idx"), "1");
    EXPECT_EQ(rates.Children()[1]->Attribute("idx"), "2");
    EXPECT_EQ(rates.Children()[1]->Text(), "5.5");
    const XmlNode& quote = Child(pieces, "Piece", 1);
    EXPECT_EQ(quote.FindChild("Lignes"), nullptr);
    EXPECT_EQ(Child(Child(quote, "PieceTxts"), "PieceTxt").Attribute("n"), "0");
    // The mail says what it carries, document after document.
    const std::string text = message.Data.c_str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '|'), 1);
    EXPECT_EQ(text.find("Facture"), 0u) << text;
    EXPECT_NE(text.find(" du 03/02/2026, Boulangerie Martin| Devis"), std::string::npos) << text;
}

TEST_F(ExchangeTest, NothingToSendWritesNoFile) {
    EXPECT_EQ(WriteFile({}), 0);
    EXPECT_FALSE(std::filesystem::exists(FilePath()));
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0], tx::core::Utf8ToCp1252Lossy("Il n'y a aucune pièce à envoyer"));
}

// A file its disk cannot hold is no file to send: the user reads which file and why, nothing is
// counted as written, nothing is left there (a small filesystem of its own, in a child process).
TEST_F(ExchangeTest, AFileItsDiskCannotHoldIsToldAndNotCounted) {
    // More than the small disk holds.
    const sPieceKey invoice = Invoice(8, std::vector<LineSpec>(20, {"ART1", "Farine", 3, 10, 1}));
    const std::filesystem::path small = m_folder / "small";
    std::filesystem::create_directories(small);
    constexpr int kNoMount = 10;
    ChildProcess child([&](const std::function<void()>& ready) {
        ready();
        if (!MountSmallDisk(small, "size=4k"))
            return kNoMount;
        const bool refused = WriteFile({invoice}, nullptr, "small/Pieces.xml") == 0;
        const bool told = m_boxes.shown.size() == 1 &&
                          m_boxes.shown[0].find("small/Pieces.xml") != std::string::npos &&
                          m_boxes.shown[0].find("disque plein") != std::string::npos;
        return refused && told && std::filesystem::is_empty(small) ? 0 : 1;
    });
    ASSERT_TRUE(child.WaitReady());
    const int exit = child.Wait();
    if (exit == kNoMount)
        GTEST_SKIP() << "no filesystem of its own can be mounted here";
    EXPECT_EQ(exit, 0);
}

// A texts record read back after a round through the file's text (the writer's form).
TEST_F(ExchangeTest, TextsAndCodePageComeBackUnchanged) {
    const std::string code = tx::core::Utf8ToCp1252Lossy("ÉTÉ");
    const std::string designation = tx::core::Utf8ToCp1252Lossy("Crème brûlée\r\nà l'œuf");
    const sPieceKey key = Invoice(8, {{code.c_str(), designation.c_str(), 1, 4, 1}});
    ASSERT_EQ(WriteFile({key}), 1);
    const auto root = ReadFile();
    ASSERT_NE(root, nullptr);
    EtoESaisie document;
    document.Attach(Child(*root->FindChild("Pieces"), "Piece"));
    ASSERT_EQ(document.GetLigneCount(), 1u);
    std::vector<unsigned char> line(tx::rec::Ligne::kBufferLength, 0);
    document.GetLigne(0)->ReadRecord(line.data());
    const tx::rec::Ligne l(line.data());
    EXPECT_EQ(std::string(l.Designation()), designation);
    EXPECT_EQ(std::string(l.CodeArticle()), code);
    EXPECT_EQ(l.Quantite(), 1);
    std::vector<unsigned char> header(tx::rec::Piece::kBufferLength, 0);
    document.ReadRecord(header.data());
    EXPECT_EQ(tx::rec::Piece(header.data()).TypePiece(), tx::documents::kFacture);
    EXPECT_EQ(tx::rec::Piece(header.data()).TauxTVA(2), 5.5);
}

TEST_F(ExchangeTest, ObjectsAreBuiltOnlyForKindsInsideTheirGroups) {
    XmlNode piece("Piece");
    for (int i = 0; i < 2; ++i) {
        XmlNode& line = piece.AddChild("Lignes").AddChild("Ligne");
        line.AddChild("SubLines").AddChild("SubLine");
    }
    piece.AddChild("Ligne");                      // outside its group
    piece.FindChild("Lignes")->AddChild("ligne"); // another name
    EtoESaisie document;
    document.Attach(piece);
    ASSERT_EQ(document.GetLigneCount(), 2u);
    EXPECT_EQ(document.GetLigne(0)->GetSubLineCount(), 1u);
    EXPECT_EQ(document.GetLigne(1)->Element(), piece.Children()[1]->FindChild("Ligne"));
    EXPECT_EQ(document.GetLigne(2), nullptr);

    // Added children are numbered per kind and per parent, in one group.
    XmlNode written("Piece");
    EtoESaisie writer;
    writer.Attach(written);
    for (int i = 0; i < 3; ++i)
        writer.AddLigne()->AddSubLine();
    EXPECT_EQ(writer.AddChild("Inconnu"), nullptr);
    ASSERT_EQ(Names(written), (std::vector<std::string>{"Lignes"}));
    const XmlNode& third = Child(*written.FindChild("Lignes"), "Ligne", 2);
    EXPECT_EQ(third.Attribute("n"), "2");
    EXPECT_EQ(Child(*third.FindChild("SubLines"), "SubLine").Attribute("n"), "0");

    // The last element of an array index wins.
    XmlNode rates("Piece");
    XmlNode& group = rates.AddChild("TABTauxTVA");
    for (const auto& [idx, value] :
         {std::pair{"1", "7"}, std::pair{"2", "19.6"}, std::pair{"2", "20"}}) {
        XmlNode& rate = group.AddChild("TauxTVA");
        rate.SetAttribute("idx", idx);
        rate.SetText(value);
    }
    EtoESaisie reader;
    reader.Attach(rates);
    std::vector<unsigned char> header(tx::rec::Piece::kBufferLength, 0);
    reader.ReadRecord(header.data());
    EXPECT_EQ(tx::rec::Piece(header.data()).TauxTVA(1), 7);
    EXPECT_EQ(tx::rec::Piece(header.data()).TauxTVA(2), 20);
}

// Received files are outside input: the inputs that once troubled the reader stay read.
TEST(ExchangeFileCorpus, ReaderKeepsItsPromisesOnEveryKeptInput) {
    EXPECT_GT(ReplayCorpus("exchange", tx::fuzz::exchange::TestOneInput), 0u);
}

} // namespace
} // namespace tx::test
