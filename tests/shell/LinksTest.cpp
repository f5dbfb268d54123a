// E-mail and web links from record text, as the cards' buttons and the lists open them: the
// scheme is forced and the text cannot add mail headers, recipients or a second link.
#include "lists/program/ListLinks.h"

#include <gtest/gtest.h>

namespace {

TEST(Links, MailToEncodesEverythingButTheAddress) {
    const struct {
        const char* address;
        const char* link;
    } cases[] = {
        {"contact@roux.fr", "mailto:contact@roux.fr"},
        {"paul.roux-2_x+y@roux.fr", "mailto:paul.roux-2_x+y@roux.fr"},
        {"a@b.fr?bcc=all@x.com", "mailto:a@b.fr%3Fbcc%3Dall@x.com"},
        {"a@b.fr&cc=c@d.fr", "mailto:a@b.fr%26cc%3Dc@d.fr"},
        {"a@b.fr,c@d.fr", "mailto:a@b.fr%2Cc@d.fr"},
        {"a b@c.fr\r\nBcc: x", "mailto:a%20b@c.fr%0D%0ABcc%3A%20x"},
        {"\xe9lise@b.fr", "mailto:%C3%A9lise@b.fr"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MailToLink(c.address), c.link) << c.address;
}

TEST(Links, WebSiteForcesItsScheme) {
    const struct {
        const char* address;
        const char* link;
    } cases[] = {
        {"www.roux.fr", "http://www.roux.fr"},
        {"www.roux.fr/catalogue?page=2&tri=prix#haut",
         "http://www.roux.fr/catalogue?page=2&tri=prix#haut"},
        {"HTTPS://www.roux.fr", "https://www.roux.fr"},
        {"http://www.roux.fr", "http://www.roux.fr"},
        {"javascript:alert(1)", "http://javascript:alert(1)"},
        {"file:///etc/passwd", "http://file:///etc/passwd"},
        {"www.roux.fr/un deux\"<x>", "http://www.roux.fr/un%20deux%22%3Cx%3E"},
        {"www.roux.fr/100%", "http://www.roux.fr/100%25"},
        {"-x", "http://-x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WebSiteLink(c.address), c.link) << c.address;
}

} // namespace
