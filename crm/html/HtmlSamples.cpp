#include "crm/html/HtmlSamples.h"

#include <cstring>

namespace tx::crm {

namespace {

constexpr const char* kItemsSample =
    "<html>\r\n<head>\r\n<meta charset=\"windows-1252\">\r\n"
    "<title>Catalogue des articles</title>\r\n</head>\r\n<body>\r\n"
    "<h1>Catalogue des articles</h1>\r\n<p>${Infos.Ligne1}</p>\r\n"
    "<table border=\"1\">\r\n<tr><th>Code</th><th>D\xE9signation</th><th>Famille</th>"
    "<th>Code barre</th></tr>\r\n"
    "-First-\r\n"
    "<tr><td>${Article.Code}</td><td>${Article.Designation}</td><td>${Article.CodeFam}</td>"
    "<td>${Article.CodeBarre}</td></tr>\r\n"
    "-End-\r\n"
    "</table>\r\n<p>Page du ${Systeme.Date} \xE0 ${Systeme.Heure}</p>\r\n</body>\r\n</html>\r\n";

constexpr const char* kCustomersSample =
    "<html>\r\n<head>\r\n<meta charset=\"windows-1252\">\r\n"
    "<title>Liste des clients</title>\r\n</head>\r\n<body>\r\n"
    "<h1>Liste des clients</h1>\r\n<p>${Infos.Ligne1}</p>\r\n"
    "<table border=\"1\">\r\n<tr><th>Code</th><th>Raison sociale</th><th>Adresse</th>"
    "<th>Code postal</th><th>Ville</th></tr>\r\n"
    "-First-\r\n"
    "<tr><td>${Client.sCliCode}</td><td>${Client.sCliRaisonSoc}</td>"
    "<td>${Client.AdresseFact}</td><td>${Client.CodePostalFact}</td>"
    "<td>${Client.VilleFact}</td></tr>\r\n"
    "-End-\r\n"
    "</table>\r\n<p>Page du ${Systeme.Date} \xE0 ${Systeme.Heure}</p>\r\n</body>\r\n</html>\r\n";

constexpr HtmlSample kHtmlSamples[] = {
    {"Article", "Catalogue.htm", kItemsSample},
    {"Client", "ListeClients.htm", kCustomersSample},
};

} // namespace

const HtmlSample* FindHtmlSample(const char* table) {
    for (const HtmlSample& sample : kHtmlSamples)
        if (std::strcmp(sample.table, table) == 0)
            return &sample;
    return nullptr;
}

} // namespace tx::crm
