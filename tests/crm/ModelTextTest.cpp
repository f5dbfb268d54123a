/*
 * Checks the two steps that bring model text to Windows-1252: one converts the bytes of a UTF-8
 * model, the other makes a page declare that character set. Each test runs a table of given and
 * expected texts and compares the whole result byte for byte.
 */
#include "crm/letters/ModelText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct RenderCase {
    const char* given;
    const char* expected;
};

TEST(ModelTextTest, AModelSavedAsUtf8IsReadInTheRecordsCharacterSet) {
    // A leading byte order mark is dropped, and bytes that are not valid UTF-8 come back
    // unchanged. Some literals are cut before an f because a hex escape would swallow it as a
    // further digit.
    const RenderCase cases[] = {
        {"R\xC3\xA9"
         "f\xC3\xA9rence \xE2\x82\xAC",
         "R\xE9"
         "f\xE9rence \x80"},
        {"R\xE9"
         "f\xE9rence",
         "R\xE9"
         "f\xE9rence"}, // already the records' own
        {"\xEF\xBB\xBF<title>Devis</title>", "<title>Devis</title>"},
        {"\xEF\xBB\xBF"
         "Cr\xC3\xA8me",
         "Cr\xE8me"},
        {"Valid\xC3\xA9 \xE2\x9C\x93", "Valid\xE9 ?"}, // no Windows-1252 form
        {"plain ascii", "plain ascii"},
    };
    for (const RenderCase& c : cases)
        EXPECT_EQ(std::string(tx::crm::ModelInProgramText(c.given).c_str()), c.expected) << c.given;
}

TEST(ModelTextTest, EveryRenderedPageDeclaresWindows1252Once) {
    // A charset already in the head is replaced in place, while one in the body stays. Without a
    // head the declaration follows the html tag, or else comes first.
    const RenderCase cases[] = {
        {"<html><head><title>F</title></head>",
         "<html><head><meta charset=\"windows-1252\"><title>F</title></head>"},
        {"<HTML><HEAD lang=\"fr\">x</HEAD>",
         "<HTML><HEAD lang=\"fr\"><meta charset=\"windows-1252\">x</HEAD>"},
        {"<head><meta charset=\"utf-8\"></head>", "<head><meta charset=\"windows-1252\"></head>"},
        {"<head><meta http-equiv=\"Content-Type\" content=\"text/html; CHARSET=UTF-8\"></head>",
         "<head><meta http-equiv=\"Content-Type\" content=\"text/html; CHARSET=windows-1252\">"
         "</head>"},
        {"<html><body><header>x</header>",
         "<html><meta charset=\"windows-1252\"><body><header>x</header>"},
        {"${Piece.Numero}", "<meta charset=\"windows-1252\">${Piece.Numero}"},
        {"<head></head><body>charset=utf-8</body>",
         "<head><meta charset=\"windows-1252\"></head><body>charset=utf-8</body>"},
    };
    for (const RenderCase& c : cases)
        EXPECT_EQ(std::string(tx::crm::DeclareWindows1252(c.given).c_str()), c.expected) << c.given;
}

} // namespace
