// Server locations: what passes as a service and a schema name (the schema goes into SQL
// text), and where a table's schema lies for a requested file name.
#include "platform/engine/PgLocation.h"
#include "platform/engine/ESchema.h"

#include <gtest/gtest.h>

using namespace tx::engine;

TEST(PgLocation, ParsesOnlyPlainNames) {
    struct Case {
        const char* text;
        bool valid;
        const char* service;
        const char* schema;
    };
    const Case cases[] = {
        {"pgsql:office/dossier_1", true, "office", "dossier_1"},
        {"pgsql:Main-Server.2/d", true, "Main-Server.2", "d"},
        {"pgsql:office/Dossier", false, "", ""},    // upper case would need other quoting
        {"pgsql:office/x\"; DROP", false, "", ""},  // a quote
        {"pgsql:office/1dossier", false, "", ""},   // starts with a digit
        {"pgsql:office/pg_catalog", false, "", ""}, // the server's own
        {"pgsql:office/a/b", false, "", ""},        // separator in the schema
        {"pgsql:off ice/a", false, "", ""},         // blank in the service
        {"pgsql:/a", false, "", ""},                // no service
        {"pgsql:office/", false, "", ""},           // no schema
        {"pgsql:office", false, "", ""},            // no separator
        {"/data/pgsql:office/a", false, "", ""},    // a file path
        {"pgsql:office/aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", false, "",
         ""}, // 64 characters
    };
    for (const Case& c : cases) {
        PgLocation location;
        EXPECT_EQ(ParsePgLocation(c.text, location), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(location.service, c.service);
            EXPECT_EQ(location.schema, c.schema);
            EXPECT_EQ(PgLocationText(location), c.text);
        }
    }
}

TEST(PgLocation, RequestedNamesGetASchemaBeside) {
    const PgLocation server{"office", "dossier"};
    EXPECT_EQ(std::string(ServerPlace(server, "").c_str()), "pgsql:office/dossier");
    EXPECT_EQ(std::string(ServerPlace(server, "Filtres.DB").c_str()),
              "pgsql:office/dossier__filtres_db");
    EXPECT_EQ(std::string(ServerPlace(server, Chaine('x', 60)).c_str()), "")
        << "too long for a schema name";
}
