// Pictures, variant ranges and till shortcuts.
#include "dictionary/rec/Article.h"
#include "dictionary/rec/CombiGammes.h"
#include "tables/accounting/CHistoTransfertsCompta.h"
#include "tables/accounting/ComptaTables.h"
#include "tables/items/CGamme.h"
#include "tables/reference/CImages.h"
#include "tables/reference/CRaccourcis.h"

#include "tests/support/ReferenceFixture.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using ImagesGammesTest = ReferenceFixture;

// Writes the low byte first. The string must already reach at + 2 bytes, as nothing is appended.
void Le16(std::string& b, size_t at, uint32_t v) {
    b[at] = char(v & 0xFF), b[at + 1] = char(v >> 8 & 0xFF);
}
// The low half goes first: 54 is stored as 36 00 00 00.
void Le32(std::string& b, size_t at, uint32_t v) {
    Le16(b, at, v & 0xFFFF), Le16(b, at + 2, v >> 16);
}

// Real 2 x 2 pictures of each format, written as the formats lay them out.
std::string Bmp() {
    std::string b(54 + 16, '\x7F'); // two rows of 2 pixels, each row padded to 8 bytes
    std::fill(b.begin(), b.begin() + 54, '\0');
    b[0] = 'B', b[1] = 'M';
    Le32(b, 2, uint32_t(b.size()));
    // The pixels start after a 14-byte file header and a 40-byte information header: 14 + 40 = 54.
    Le32(b, 10, 54);
    Le32(b, 14, 40);
    Le32(b, 18, 2), Le32(b, 22, 2);
    // One plane at 24 bits a pixel, so a row is 2 x 3 = 6 bytes before padding.
    Le16(b, 26, 1), Le16(b, 28, 24);
    Le32(b, 34, 16);
    return b;
}
std::string Tga() {
    // An 18-byte header and 2 x 2 x 3 = 12 bytes of pixels; unlike BMP, the rows are not padded.
    std::string b(18 + 12, '\x40');
    std::fill(b.begin(), b.begin() + 18, '\0');
    b[2] = 2; // true colour, uncompressed
    Le16(b, 12, 2), Le16(b, 14, 2);
    b[16] = 24;
    return b;
}
std::string Pcx() {
    std::string b(128, '\0');
    // Signature, version 5, run-length coding, 8 bits a pixel.
    b[0] = 0x0A, b[1] = 5, b[2] = 1, b[3] = 8;
    // The header holds the last column and row, not the size: 1 and 1 mean 2 x 2.
    Le16(b, 8, 1), Le16(b, 10, 1);
    b[65] = 1;
    // Bytes per line and plane, which PCX wants even.
    Le16(b, 66, 2);
    b[68] = 1;
    // Bytes from C0 up would announce a run, so these small values stand for themselves. The
    // explicit length gives exactly the four pixels.
    b += std::string("\x01\x02\x03\x04", 4); // two lines of two pixels, below the run marker
    // 0C announces the palette of 256 x 3 = 768 bytes that closes the file.
    b += '\x0C' + std::string(768, '\x20');  // the 256-colour palette
    return b;
}
// A JPEG picture made by the imaging library's writer.
std::string Jpeg(const std::string& folder) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 24, SDL_PIXELFORMAT_RGB24);
    if (surface == nullptr)
        return {};
    SDL_FillRect(surface, nullptr, 0x336699);
    const std::string path = folder + "/fixture.jpg";
    // A failed save is only noted, so that the surface is freed on both paths; the function then
    // returns an empty string, which the test asserts against.
    const bool saved = IMG_SaveJPG(surface, path.c_str(), 90) == 0;
    SDL_FreeSurface(surface);
    std::ifstream in(path, std::ios::binary);
    return saved ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string();
}

TEST_F(ImagesGammesTest, FormatComesFromTheBytesNotTheName) {
    const std::string jpeg = Jpeg(folder);
    ASSERT_FALSE(jpeg.empty());
    std::string tronque = Tga();
    // The whole picture is 30 bytes. At 24 the header is intact but half of the 12 pixel bytes are
    // gone, so recognising the header is not enough.
    tronque.resize(24);
    // The extensions of the valid pictures contradict their contents on purpose.
    struct {
        std::string bytes;
        const char* name;
        int format;
    } cases[] = {
        {Bmp(), "a.jpg", CImages::kBmp},
        {jpeg, "a.bmp", CImages::kJpeg},
        {Pcx(), "a.tga", CImages::kPcx},
        {Tga(), "a.pcx", CImages::kTga},
        {"GIF89a......", "a.gif", CImages::kInconnu},
        {std::string(3, '\0'), "a.tga", CImages::kInconnu},
        // A format's header over bytes its reader cannot decode is no picture.
        {std::string("\xFF\xD8\xFF\xE0", 4) + std::string(16, 'j'), "b.jpg", CImages::kInconnu},
        {tronque, "b.tga", CImages::kInconnu},
        {Bmp().substr(0, 54), "b.bmp", CImages::kInconnu}};
    for (const auto& c : cases) {
        const std::string path = folder + "/" + c.name;
        // Binary mode keeps the bytes as given, and the temporary stream closes at the end of the
        // statement, so the file is complete before it is loaded.
        std::ofstream(path, std::ios::binary) << c.bytes;
        CImages images;
        images.InitBuffer();
        EXPECT_EQ(images.LoadFromFile(Chaine(path.c_str())), c.format != CImages::kInconnu)
            << c.name;
        EXPECT_EQ(images.Rec().Format(), c.format) << c.name;
        if (c.format != CImages::kInconnu) {
            EXPECT_EQ(images.Bytes(), c.bytes) << "the file's bytes are stored as they are";
        } else {
            EXPECT_FALSE(images.HasImage()) << c.name;
        }
    }
}

TEST_F(ImagesGammesTest, FileNamesOfOwners) {
    // A name is prefix, code, size and extension. With no size given, kind 4 falls back to "Big"
    // and kind 10 to "Small", while kind 7 has none; a given size such as "Vign" is used as it is.
    // Kind 20 gets no prefix, and an unknown format no extension.
    struct {
        int kind;
        const char* code;
        int format;
        const char* size;
        const char* name;
    } cases[] = {{4, "A100", CImages::kJpeg, "", "ArtA100Big.jpg"},
                 {7, "2S", CImages::kPcx, "", "Gam2S.pcx"},
                 {10, "A1", CImages::kInconnu, "", "ArtA1Small"},
                 {0, "C1", CImages::kBmp, "Vign", "CliC1Vign.bmp"},
                 {20, "X", CImages::kTga, "", "X.tga"}};
    CImages images;
    for (const auto& c : cases) {
        images.InitBuffer();
        images.Rec().SetTypeProprietaire(uint8_t(c.kind));
        images.Rec().SetCodeProprietaire(c.code);
        images.Rec().SetFormat(uint8_t(c.format));
        EXPECT_EQ(std::string(images.GetNomFichier(Chaine(c.size)).c_str()), c.name);
    }
}

TEST_F(ImagesGammesTest, ReplacingKeepsTheOldPictureWhenTheNewOneFails) {
    CImages images;
    images.InitBuffer();
    images.SetBlob(0, Tga());
    ASSERT_GE(images.ReplaceImage(4, "A1"), 0);
    images.InitBuffer();
    images.SetBlob(0, Bmp());
    // The owner already has a picture; the new one takes its place, so the count stays at 1.
    ASSERT_GE(images.ReplaceImage(4, "A1"), 0);
    EXPECT_EQ(images.GetNbDatas(false), 1);
    ASSERT_GE(images.GetEqualImage(4, "A1"), 0);
    EXPECT_EQ(images.Bytes(), Bmp());

    // From here inserting into the picture table fails. A replacement that removed the old picture
    // first must therefore bring it back.
    RefuseWrites(CImages::kTable, "INSERT");
    images.InitBuffer();
    images.SetBlob(0, Pcx());
    EXPECT_LT(images.ReplaceImage(4, "A1"), 0);
    ASSERT_GE(images.GetEqualImage(4, "A1"), 0) << "the old picture is still there";
    EXPECT_EQ(images.Bytes(), Bmp());

    images.InitBuffer();
    EXPECT_GE(images.ReplaceImage(4, "A1"), 0) << "an empty buffer deletes the picture";
    EXPECT_LT(images.GetEqualImage(4, "A1"), 0);
}

TEST_F(ImagesGammesTest, ExportWritesThePictureInTheTemporaryFolder) {
    CImages images(true);
    images.InitBuffer();
    images.SetBlob(0, Tga());
    // The bytes are TGA but the format field says JPEG: the ".jpg" expected below shows that the
    // exported name follows the field.
    images.Rec().SetFormat(CImages::kJpeg);
    ASSERT_GE(images.ReplaceImage(4, "EXP1"), 0);
    ASSERT_GE(images.GetEqualImage(4, "EXP1"), 0);
    // The path is filled by the read itself; the test asks for no export before looking at it.
    const std::string path(images.Rec().CheminTemporaire());
    ASSERT_FALSE(path.empty());
    EXPECT_NE(path.find("ArtEXP1Big.jpg"), std::string::npos);
    images.InitBuffer();
    EXPECT_TRUE(images.ExportFichierTemp(Chaine()).IsEmpty()) << "no picture, no file";
}

class GammesTest : public ReferenceFixture {
protected:
    void SetUp() override {
        // The base set-up has to come first, since the lines below write into the company record
        // it provides.
        ReferenceFixture::SetUp();
        societe->Rec().SetNbNiveauxGammes(2);
        // Lengths are indexed from 0 while levels count from 1: level 1 has codes of four
        // characters, level 2 of two.
        societe->Rec().SetLongueurGamme(0, 4);
        societe->Rec().SetLongueurGamme(1, 2);
    }
};

TEST_F(GammesTest, CodesAreFormattedAndLabelsFollowTheLevelsInUse) {
    CGamme1 tailles;
    tailles.InitBuffer();
    tailles.Rec().SetCode("s");
    ASSERT_GE(tailles.Insert(), 0);
    // Inserting puts the code in capitals and fills it with zeros to the level's length of four:
    // "s" becomes "S000".
    EXPECT_EQ(tailles.Rec().Code(), "S000");
    EXPECT_EQ(std::string(GetListeLibellesGammes().c_str()),
              std::string(GetLibelleGamme(1).c_str()) + ", " + GetLibelleGamme(2).c_str());
    EXPECT_FALSE(GetLibelleGamme(3).IsEmpty()) << "the dictionary names the third level";
    // Level n is bit n of the mask: 6 is binary 110, so levels 1 and 2, each label preceded by a
    // space. Mask 1 sets only bit 0, which names no level, and mask 4 gives level 2 alone.
    EXPECT_EQ(std::string(GetLibellesGammesMasque(6).c_str()),
              " " + std::string(GetLibelleGamme(1).c_str()) + " " + GetLibelleGamme(2).c_str());
    EXPECT_TRUE(GetLibellesGammesMasque(1).IsEmpty());
    EXPECT_EQ(std::string(GetTitreCombiGammes(4).c_str()),
              "Combinaisons de gammes: " + std::string(GetLibelleGamme(2).c_str()));
    EXPECT_EQ(GetAcceleratorGamme(2), 20009u);
    // Four characters fit level 1; five are refused, not cut.
    EXPECT_TRUE(tailles.OnImporteCode(Chaine("ABCD")));
    EXPECT_FALSE(tailles.OnImporteCode(Chaine("ABCDE")));
}

TEST_F(GammesTest, ValueUsedByAnItemStaysAndDeletingTakesItsPicture) {
    CGamme2 couleurs;
    couleurs.InitBuffer();
    couleurs.Rec().SetCode("RG");
    const int32_t pos = couleurs.Insert();
    ASSERT_GE(pos, 0);
    ASSERT_GE(couleurs.RePos(pos), 0);
    // The picture's owner code is the level number followed by the value's code, which keeps equal
    // codes of two levels apart.
    EXPECT_EQ(couleurs.Rec().CodeImage(), "2RG");
    {
        GDataTable articles(tx::rec::Article::kTable);
        articles.InitBuffer();
        tx::rec::Article a(articles.GetBuffer());
        a.SetCode("PULL-RG");
        a.SetGamme2("RG");
        a.SetCodeArtMaster("PULL");
        ASSERT_GE(articles.Insert(), 0);
        // The window is a made-up address that only says "not null" and must never be
        // dereferenced. With it, the refusal is shown in a box, which the next check counts.
        EXPECT_FALSE(couleurs.IsSupprimable(reinterpret_cast<CWnd*>(1), true));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_NE(boxes.lastContent.find("PULL"), std::string::npos);
        // The item is removed so that the following check meets a value nobody uses.
        ASSERT_TRUE(articles.DeleteOne(articles.GetCurrent()));
    }
    EXPECT_TRUE(couleurs.IsSupprimable(nullptr, true));
    {
        // A combination of a tree that uses the value keeps it too, named by its tree.
        GDataTable combis(tx::rec::CombiGammes::kTable);
        combis.InitBuffer();
        tx::rec::CombiGammes c(combis.GetBuffer());
        c.SetCodeArbre("ARB");
        c.SetGamme1("M000");
        c.SetGamme2("RG");
        ASSERT_GE(combis.Insert(), 0);
        // Emptied so that the count below covers the combination's refusal alone.
        boxes.shown.clear();
        EXPECT_FALSE(couleurs.IsSupprimable(reinterpret_cast<CWnd*>(1), true));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_NE(boxes.lastContent.find("Combinaison : ARB"), std::string::npos);
        ASSERT_TRUE(combis.DeleteOne(combis.GetCurrent()));
    }
    EXPECT_TRUE(couleurs.IsSupprimable(nullptr, true));
    CImages images;
    images.InitBuffer();
    images.SetBlob(0, Tga());
    // Stored under the same "2RG" that CodeImage gives, as this is how deleting the value finds
    // its picture.
    ASSERT_GE(images.ReplaceImage(CImages::kValeurGamme, "2RG"), 0);
    ASSERT_TRUE(couleurs.DeleteOne(pos));
    EXPECT_LT(images.GetEqualImage(CImages::kValeurGamme, "2RG"), 0);
}

TEST_F(GammesTest, CodeRangeFilterIgnoresCase) {
    CGamme1 tailles;
    char range[20] = {};
    // The upper bound starts at offset 10; the lower one, at 0, stays empty and sets no limit. So
    // "A" passes, "m" equals the bound without regard to case, and "N" lies beyond it.
    range[10] = 'M';
    tailles.SetFiltreCodes(range);
    struct {
        const char* code;
        bool in;
    } cases[] = {{"A", true}, {"m", true}, {"N", false}};
    for (const auto& c : cases) {
        tailles.Rec().SetCode(c.code);
        // The filter judges the code now in the buffer, so no record has to be stored.
        EXPECT_EQ(tailles.IsInFilter(), c.in) << c.code;
    }
}

TEST_F(ImagesGammesTest, ShortcutsOnePerActionAndPerItem) {
    CRaccourcis raccourcis;
    ASSERT_TRUE(raccourcis.InitActions());
    EXPECT_EQ(raccourcis.GetNbDatas(false), CRaccourcis::kDerniereAction);
    // A second run finds every action present and must not add them again.
    ASSERT_TRUE(raccourcis.InitActions());
    EXPECT_EQ(raccourcis.GetNbDatas(false), CRaccourcis::kDerniereAction) << "nothing added";
    // The low byte is the key and the next one the modifiers; the shift binds tighter than the
    // bar, so only kCtrl is moved. 0x74 is F5.
    const int32_t ctrlF5 = 0x74 | CRaccourcis::kCtrl << 8;
    ASSERT_GE(raccourcis.SetAction(12, ctrlF5), 0);
    EXPECT_EQ(raccourcis.GetNbDatas(false), CRaccourcis::kDerniereAction) << "changed in place";
    unsigned char item[tx::rec::Article::kBufferLength] = {};
    tx::rec::Article(item).SetCode("CAFE");
    const int32_t pos =
        raccourcis.SetArticle(0x43 | (CRaccourcis::kAlt | CRaccourcis::kShift) << 8, item);
    ASSERT_GE(pos, 0);
    ASSERT_EQ(raccourcis.GetEqualArticle("CAFE"), pos);
    EXPECT_EQ(raccourcis.Rec().Libelle(), "Article : CAFE");
    EXPECT_EQ(raccourcis.Rec().TouchesTexte(), "ALT+MAJ+C");
    // The action number as a one-byte key for index 2; it is the action given CTRL+F5 above.
    const uint8_t tiroir = 12;
    ASSERT_GE(raccourcis.GetEqual(2, &tiroir, 1), 0);
    EXPECT_EQ(raccourcis.Rec().TouchesTexte(), "CTRL+F5");
    EXPECT_EQ(raccourcis.Rec().Libelle(), "Ouverture du tiroir");
}

TEST_F(ImagesGammesTest, TransferredSettlementsOnlyUnderACascadingHistory) {
    CReglementsCompta reglements;
    const sReglementCompta entry{17, 42, 99.5};
    CHistoTransfertsCompta lecture;
    // This history was opened without transfer parameters and has recorded no transfer, so the
    // settlement is refused.
    EXPECT_LT(reglements.AddReglement(entry, lecture), 0);
    // Braces matter here: with parentheses the line would declare a function instead of an object.
    CHistoTransfertsCompta history{sParamTransfert()};
    // The transfer is recorded first, as the settlement needs a history entry to belong to.
    ASSERT_GE(history.AddTransfert(sParamTransfert()), 0);
    ASSERT_GE(reglements.AddReglement(entry, history), 0);
    EXPECT_EQ(reglements.GetNbDatas(false), 1);
    CTransfertCreateTemp preview;
    CTransAdr adresses;
    EXPECT_TRUE(preview.IsOpen());
    EXPECT_TRUE(adresses.IsOpen());
    // The preview must have a file of its own, or preparing one would write into the real transfer
    // table.
    EXPECT_NE(preview.GetPathFileName(), CTransfert().GetPathFileName());
}

} // namespace
