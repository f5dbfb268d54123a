/*
 * Holds a complete dashboard page as text and writes it as the model file of a folder that has
 * none yet. A model already there is left as it is.
 */
#include "print/dashboards/html/TableauDeBordDefaultModel.h"

#include "core/NativePath.h"
#include "print/dashboards/html/TableauDeBordFolder.h"

#include <filesystem>

namespace tx::print::dashboards {

namespace {

// The graph comment gives a size and no colours, so ReadTableauDeBordChartLayout falls back on its
// built-in pairs; the body tag supplies the background and text colours. Accents are written as
// HTML entities, which keeps the text plain ASCII. The raw string ends at the first closing
// parenthesis followed by a double quote, so that pair must not appear in the page.
constexpr const char* kDefaultTableauDeBordModel = R"(<html>
<head><title>Tableau de bord</title></head>
<body bgcolor="#FFFFFF" text="#1F3F6F">
<!--graph: taille=650x300-->
<h2>Tableau de bord du ${Systeme.Date}</h2>
<table border="1" cellpadding="4">
<tr><td>Chiffre d'affaires du jour</td><td align="right">${Variable.CAJour,P:0}</td></tr>
<tr><td>${Variable.LibelleCAPrecedent}</td><td align="right">${Variable.CAPrecedent,P:0}</td></tr>
<tr><td>Chiffre d'affaires de l'ann&eacute;e en cours</td><td align="right">${Variable.CAAnneeEnCours,P:0}</td></tr>
<tr><td>Chiffre d'affaires sur douze mois</td><td align="right">${Variable.CAAnnee,P:0}</td></tr>
<tr><td><a href="Echeances">&Eacute;ch&eacute;ances en retard</a></td><td align="right">${Variable.Retard}</td></tr>
<tr><td>&Eacute;ch&eacute;ances &agrave; venir</td><td align="right">${Variable.AVenir}</td></tr>
</table>
<p><img src="graph.bmp"></p>
<h3>Meilleurs clients</h3>
<table border="1" cellpadding="4">
<!--CliDeb--><tr><td><a href="Fiche:Client:${KRstat.Code}">${KRstat.Code}</a></td><td>${KRstat.Libelle}</td><td align="right">${KRstat.CA,P:0}</td></tr><!--CliFin-->
</table>
<h3>Meilleurs articles</h3>
<table border="1" cellpadding="4">
<!--ArtCaDeb--><tr><td><a href="Fiche:Article:${KRstat.Code}">${KRstat.Code}</a></td><td>${KRstat.Libelle}</td><td align="right">${KRstat.CA,P:0}</td></tr><!--ArtCaFin-->
</table>
<h3><a href="Fiche:RelanceDevis">Devis &agrave; relancer</a></h3>
<table border="1" cellpadding="4">
<!--DevisRelanceDeb--><tr><td><a href="Fiche:Piece:Devis:${Piece.Prefixe}:${Piece.Numero}">${Piece.Prefixe}${Piece.Numero}</a></td><td>${Piece.NomTiers}</td><td>${Piece.DateValidite}</td></tr><!--DevisRelanceFin-->
</table>
<h3><a href="Fiche:Agenda">Prochains rendez-vous</a></h3>
<table border="1" cellpadding="4">
<!--RdvDeb--><tr><td>${CalendarEvents.DateDebut}</td><td>${CalendarEvents.HeureDebut}</td><td>${CalendarEvents.Sujet}</td><td>${CalendarEvents.NomTiers}</td></tr><!--RdvFin-->
</table>
<p><a href="TableauBord">Tableau de bord des dossiers</a> - <a href="Relances">Relances</a></p>
</body>
</html>
)";

} // namespace

bool InstallDefaultTableauDeBordModel(const Chaine& folder) {
    const Chaine model = TableauDeBordModelFile(folder);
    std::error_code error;
    // With an error code passed, a failed check answers false instead of throwing, and the
    // installation is then attempted.
    if (std::filesystem::exists(tx::core::NativePath(model), error))
        return true;
    // The folder has to exist before a file can be created in it. The method's answer comes from
    // the write alone, not from this call's error.
    std::filesystem::create_directories(tx::core::NativePath(folder), error);
    return Chaine(kDefaultTableauDeBordModel).WriteToFile(model);
}

} // namespace tx::print::dashboards
