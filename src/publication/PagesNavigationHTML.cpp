/*
 * Writes the pages that lead to the published timetables: framesets, banners, drop-down lists,
 * their script and the variants without frames. A page is a template of lines whose tags <#NAME>
 * are replaced by TexteBalise, which reads two shared states: the category set by
 * FixerCategoriePages and the current record of the companion table. Both must therefore be set
 * before a page is produced; PourChaqueRessource moves the record from one resource to the next
 * for the period pages. The week lists come from the page table, by choosing one page for each
 * week of the year. Category pages are written before the common ones, whose banner links to the
 * pages found on disk.
 */
#include "publication/PagesNavigationHTML.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/JoursOuvres.h"
#include "publication/InventaireHTML.h"
#include "publication/SiteHTML.h"
#include "publication/TextesNoFrames.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace pagesnavigation {

using TLignes = std::vector<std::string>;

constexpr const char* TypeDocument = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">";

// Gives the opening tag alone; the caller writes the closing one.
std::string Police(const std::string& taille, const std::string& couleur)
{
    return "<font face=\"Arial,Verdana,Geneva,Helvetica,sans-serif\" size=\"" + taille + "\" color=\"" + couleur + "\">";
}

// The ten templates, in the order of ModelePageWeb.
const std::array<TLignes, ModelePageWeb::Nombre>& Modeles()
{
    // Built at the first call, then shared. The lines have no line end, which ProduirePage adds; a
    // tag ends at its first ">".
    static const std::array<TLignes, ModelePageWeb::Nombre> modeles = [] {
        // Left without its ">", so that a template can add an attribute to the body: the period
        // pages put their onload there.
        const std::string corps = "<body bgcolor=\"#99CCCC\" leftmargin=\"0\" topmargin=\"0\" marginwidth=\"0\" marginheight=\"0\"";
        const std::string tableau = "<table width=\"98%\" border=\"0\" cellspacing=\"0\" cellpadding=\"1\">";
        std::array<TLignes, ModelePageWeb::Nombre> m;
        // The lower frame loads the page with the week variable and the banner of categories. The
        // noframes part repeats the way in as plain links.
        m[ModelePageWeb::Index] = {
            TypeDocument,
            "<html>",
            "<#NOFRAMES_INDEX_HEAD>",
            "<frameset rows=\"35,*\" framespacing=\"0\" frameborder=\"0\">",
            "  <frame name=\"bandeaugeneral\" src=\"<#BANDEAUGENERAL>\" scrolling=\"no\" frameborder=\"0\">",
            "  <frame name=\"publication\" src=\"<#BANDEAUPUBLICATION>\" marginwidth=\"0\" marginheight=\"0\" "
            "scrolling=\"no\" frameborder=\"0\">",
            "  <noframes>",
            "  <body>",
            "    <h1><#NOFRAMES_INDEX_H1></h1>",
            "    <h2>&nbsp;<br><#NOFRAMES_INDEX_H2></h2>",
            "    <#NOFRAMES_INDEX_PARAGRAPHES>",
            "    <ul><#NOFRAMES_INDEX_GENRE>",
            "    </ul>",
            "    <p>&nbsp;<br>Derni&egrave;re mise &agrave; jour : <#DATE></p>",
            "  <#NOFRAMES_INDEX_SIGNATURE>",
            "  </body>",
            "  </noframes>",
            "</frameset>",
            "</html>",
        };
        m[ModelePageWeb::BandeauGeneral] = {
            TypeDocument,
            "<html>",
            "<head>",
            "<title>Conseils de classe</title>",
            "</head>",
            "<body bgcolor=\"#006699\" leftmargin=\"0\" topmargin=\"0\">",
            "<table width=\"100%\">",
            "  <tr>",
            "    <td align=\"left\">" + Police("4", "#ffffff") + "<b><#VOK></b></font></td>",
            "    <td align=\"right\">" + Police("1", "#ffffff") + "<#MAJ> : <#DATE></font></td>",
            "  </tr>",
            "</table>",
            "</body>",
            "</html>",
        };
        // The variable dateselectionnee lives in this frameset's window, which stays while the
        // pages of its "ressource" frame change; CadreDeDate finds it by climbing the parents.
        // That frame has no source: the links of the banner open their page in it by its name.
        m[ModelePageWeb::IndexVOK] = {
            TypeDocument,
            "<html>",
            "<head>",
            "<title>Emploi du temps</title>",
            "<script type=\"text/javascript\" src=\"<#FUNCTIONS>\"></script>",
            "<script type=\"text/javascript\">",
            "  var aujourdhui = new Date ();",
            "  var dateselectionnee = new Date ();",
            "  dateselectionnee = PremierJourSemaine (aujourdhui);",
            "</script>",
            "</head>",
            "<frameset rows=\"35,*\" framespacing=\"0\" frameborder=\"0\">",
            "  <frame name=\"bandeau\" src=\"<#BANDEAU>\" scrolling=\"no\" frameborder=\"0\">",
            "  <frame name=\"ressource\" marginwidth=\"0\" marginheight=\"0\" scrolling=\"no\" frameborder=\"0\">",
            "</frameset>",
            "</html>",
        };
        // The cells come from CellulesBandeau, first those of the timetables, then that of the
        // council sessions.
        m[ModelePageWeb::Bandeau] = {
            TypeDocument,
            "<html>",
            "<head>",
            "<title>Emploi du temps</title>",
            "</head>",
            "<body bgcolor=\"#006699\" leftmargin=\"0\" topmargin=\"0\" marginwidth=\"0\" marginheight=\"0\">",
            "<table>",
            "  <tr><#RESSOURCE><#CONSEIL>",
            "  </tr>",
            "</table>",
            "</body>",
            "</html>",
        };
        // An option's value is "page," or "picture1,picture2": "x.html," is cut at the comma into
        // "x.html" and an empty second part, so the page is loaded in the grid frame. Index 0 is
        // the prompt of the period list, which is why RechercheIndiceDate can return 0 for a date
        // not found and SelectionPardefaut acts above 0. The variable madatelocale is declared by
        // the period page, not here. The script has no tag and must not contain "<#".
        m[ModelePageWeb::Fonctions] = {
            "// The Monday of a date's week, at midnight.",
            "function PremierJourSemaine (ADate)",
            "{",
            "  var LDate = new Date (ADate.getFullYear (), ADate.getMonth (), ADate.getDate ());",
            "  while (LDate.getDay () != 1)",
            "    LDate.setDate (LDate.getDate () - 1);",
            "  return LDate;",
            "}",
            "",
            "// The index of a date in an array of times, 0 when it is not there.",
            "function RechercheIndiceDate (Atableau, ADate)",
            "{",
            "  for (var i = 0; i < Atableau.length; i++)",
            "    if (Atableau[i] == ADate.getTime ())",
            "      return i;",
            "  return 0;",
            "}",
            "",
            "// The frame keeping the week chosen, none when the page is shown alone.",
            "function CadreDeDate ()",
            "{",
            "  try {",
            "    for (var LCadre = window; ; LCadre = LCadre.parent) {",
            "      if (typeof (LCadre.dateselectionnee) != 'undefined')",
            "        return LCadre;",
            "      if (LCadre == LCadre.parent)",
            "        return null;",
            "    }",
            "  } catch (e) {",
            "    return null;",
            "  }",
            "}",
            "",
            "// The week chosen, else the current one, selected in the period list and shown.",
            "function SelectionPardefaut (AtableauDate)",
            "{",
            "  var LCadre = CadreDeDate ();",
            "  var LDate = LCadre ? LCadre.dateselectionnee : madatelocale;",
            "  var LIndice = RechercheIndiceDate (AtableauDate, LDate);",
            "  if (LIndice > 0) {",
            "    var LListe = document.forms['selector'].elements['listeUrl'];",
            "    LListe.selectedIndex = LIndice;",
            "    AfficherComplet (LListe.options[LIndice].value, AtableauDate, LIndice);",
            "  }",
            "}",
            "",
            "// Shows a timetable in the grid frame: \"page,\" a page, \"picture1,picture2\" two pictures of the",
            "// grid page; the week shown is kept.",
            "function AfficherComplet (images, atableau, aindex)",
            "{",
            "  var LVirgule = images.indexOf (',');",
            "  var image1 = LVirgule < 0 ? images : images.substring (0, LVirgule);",
            "  var image2 = LVirgule < 0 ? '' : images.substring (LVirgule + 1);",
            "  var LCadre = CadreDeDate ();",
            "  var LGrille = parent.grille;",
            "  if (!LGrille)",
            "    return;",
            "  if (image1 == '_grille2.html') {",
            "    LGrille.location = '_grille2.html';",
            "    try {",
            "      LGrille.document.images[0].style.display = 'None';",
            "      LGrille.document.images[1].style.display = 'None';",
            "    } catch (e) {",
            "    }",
            "    if (LCadre)",
            "      LCadre.dateselectionnee = PremierJourSemaine (new Date ());",
            "  } else if (image2 == '') {",
            "    LGrille.location = image1;",
            "    if (LCadre && atableau)",
            "      LCadre.dateselectionnee = new Date (atableau[aindex]);",
            "  } else {",
            "    LGrille.document.images[0].src = image1;",
            "    LGrille.document.images[1].src = image2;",
            "    LGrille.document.images[0].style.display = 'block';",
            "    LGrille.document.images[1].style.display = 'block';",
            "    if (LCadre && atableau)",
            "      LCadre.dateselectionnee = new Date (atableau[aindex]);",
            "  }",
            "  LGrille.focus ();",
            "}",
        };
        // The scripts reach the frames "periode" and "grille" by these names, through parent, so a
        // name changed here must be changed there. This page lies in the site's root, and its
        // blank page is the root's one.
        m[ModelePageWeb::Ressources] = {
            TypeDocument,
            "<html>",
            "<head>",
            "<title><#TITRE></title>",
            "</head>",
            "<frameset rows=\"25,*\" framespacing=\"0\" frameborder=\"0\">",
            "  <frameset cols=\"<#TAILLE_COLONNES>\" framespacing=\"0\" frameborder=\"0\">",
            "    <frame name=\"recherche\" src=\"<#FIC_LISTE>\" marginwidth=\"0\" marginheight=\"0\" scrolling=\"no\" "
            "frameborder=\"0\">",
            "    <frame name=\"periode\" src=\"<#FIC_PAGEBLANCHE>\" marginwidth=\"0\" marginheight=\"0\" scrolling=\"no\" "
            "frameborder=\"0\">",
            "  </frameset>",
            "  <frame name=\"grille\" src=\"<#FIC_PAGEBLANCHE>\" marginwidth=\"0\" marginheight=\"0\" scrolling=\"auto\" "
            "frameborder=\"0\">",
            "</frameset>",
            "</html>",
        };
        // Choosing a resource first puts the empty grid back, so that the previous timetable does
        // not stay beside the new resource, then loads its period page. The addresses are relative
        // to the category's folder, which has its own blank page.
        m[ModelePageWeb::Listes] = {
            TypeDocument,
            "<html>",
            "<head>",
            "<title>Recherche par <#GENRE></title>",
            "</head>",
            corps + ">",
            tableau,
            "  <tr>",
            "    <td align=\"left\" valign=\"top\">" + Police("4", "#006666") +
                "<b>&nbsp;&nbsp;<#CHOISIR> : </b></font></td>",
            "    <td><form name=\"selector\" action=\"\"><select name=\"liste\" size=\"1\" "
            "style=\"font-family:Verdana,Geneva,Arial,Helvetica,sans-serif; font-size:12px;\" "
            "onchange=\"javascript:parent.grille.window.location = '<#FIC_GRILLE2>'; "
            "javascript:parent.periode.window.location = this.options[selectedIndex].value;\">",
            "            <option value=\"<#FIC_PAGEBLANCHE>\"><#SELECTIONNER></option><#LISTE>",
            "    </select></form>&nbsp;&nbsp;</td>",
            "  </tr>",
            "</table>",
            "</body>",
            "</html>",
        };
        // The script is one folder up, hence "../". Montableau and the options of listeUrl go by
        // the same index: OptionsPeriodes and DatesPeriodes must give as many entries, in the same
        // order. In the body line, the first ">" ends the tag and the second closes the body
        // element.
        m[ModelePageWeb::Periodes] = {
            TypeDocument,
            "<html>",
            "<head>",
            "<title><#PERIODES_DE> <#NOM></title>",
            "<script type=\"text/javascript\" src=\"../<#FUNCTIONS>\"></script>",
            "<script type=\"text/javascript\">",
            "  var madatelocale = PremierJourSemaine (new Date ());",
            "  var lpremierjour = PremierJourSemaine (new Date ());",
            "  var Montableau = new Array (<#TABLEAUJOURS>);",
            "</script>",
            "</head>",
            corps + " <#ONLOAD>>",
            tableau,
            "  <tr>",
            "    <td align=\"left\" valign=\"top\">" + Police("4", "#006666") +
                "<b>&nbsp;&nbsp;<#CHOISIR_PERIODE> : </b></font></td>",
            "    <td><form name=\"selector\" action=\"\"><select name=\"listeUrl\" size=\"1\" "
            "style=\"font-family:Verdana,Geneva,Arial,Helvetica,sans-serif; color:#006699; font-size:11px;\" "
            "onchange=\"javascript:AfficherComplet (this.options[selectedIndex].value, Montableau, selectedIndex)\">",
            "                <#PERIODES>",
            "    </select></form>&nbsp;&nbsp;</td>",
            "  </tr>",
            "</table>",
            "</body>",
            "</html>",
        };
        // The pages without frames are lists of links, with no script: this one goes from a
        // category to its resources.
        m[ModelePageWeb::ListesNoFrames] = {
            TypeDocument,
            "<html>",
            "<#NOFRAMES_LISTE_HEAD>",
            "  <body>",
            "    <h1><#NOFRAMES_LISTE_H1></h1>",
            "    <#NOFRAMES_LISTE_PARAGRAPHES>",
            "    <ul><#NOFRAMES_LISTE_RESSOURCES>",
            "    </ul>",
            "  <#NOFRAMES_LISTE_SIGNATURE>",
            "  </body>",
            "</html>",
        };
        // The next step, from a resource to its timetables, one link per week that has a page.
        m[ModelePageWeb::PeriodesNoFrames] = {
            TypeDocument,
            "<html>",
            "<#NOFRAMES_PERIODES_HEAD>",
            "  <body>",
            "    <h1><#NOFRAMES_PERIODES_H1></h1>",
            "    <#NOFRAMES_PERIODES_PARAGRAPHES>",
            "    <ul><#NOFRAMES_PERIODES_GRILLE>",
            "    </ul>",
            "  <#NOFRAMES_PERIODES_SIGNATURE>",
            "  </body>",
            "</html>",
        };
        return m;
    }();
    return modeles;
}

// The category of the pages being produced, shared by RessourcesUniques and TexteBalise; changed
// by FixerCategoriePages, which keeps it in range.
uint8_t Categorie = 0;

// The companion record the pages speak of, or null without a table or a current record; callers
// test it.
TFichierPublie* Courant()
{
    TFichierPublie* x = TableFichiersXML();
    return x != nullptr && XiNumeroCourant(x) != 0 ? x : nullptr;
}

// Judged by the current record and not by Categorie. True implies that there is a record, which
// the session branches rely on when they use it untested.
bool ModeSessions()
{
    const TFichierPublie* x = Courant();
    return x != nullptr && x->Categorie == CategoriePublication::SessionsConseil;
}

std::string Nom(const TFichierPublie* t) { return cadre::LireTexte(t, offsetof(TFichierPublie, Nom), 51); }
std::string NomHtml(const TFichierPublie* t) { return cadre::LireTexte(t, offsetof(TFichierPublie, NomHtml), 256); }
std::string NomFichier(const TFichierPublie* t) { return cadre::LireTexte(t, offsetof(TFichierPublie, NomFichier), 256); }

// The name of the resource's period page, without extension (empty when the record's name is not ours).
std::string PagePeriodes(const TFichierPublie* t)
{
    // The record's name has no extension, and the decoder is given a full file name. An empty
    // result makes PourChaqueRessource pass over the resource.
    const std::optional<TNomPublie> n = DecoderNomPublie(NomFichier(t) + ".xml");
    return n ? NomPagePeriodes(t->Genre, n->Ident) : std::string();
}

// The companions in name order, one per resource (class parts apart from classes): the first of each.
std::vector<uint32_t> RessourcesUniques()
{
    TFichierPublie* x = TableFichiersXML();
    std::vector<uint32_t> r;
    if (x == nullptr)
        return r;
    // The key is the kind and the number together, since two kinds may use the same number.
    // emplace succeeds for the first record of a key alone, so the first in name order stands for
    // the resource.
    std::set<std::pair<uint8_t, uint32_t>> vues;
    // Reading moves the table's current record, so the numbers are gathered first and the records
    // read again later; a caller that needs its position keeps it with a guard.
    for (const uint32_t n : cadre::NumerosDansIndex(x, IndexFichiersXML::Nom))
        if (XiLireArticle(x, n) && x->Categorie == Categorie && vues.emplace(x->Genre, uint32_t{x->Ressource}).second)
            r.push_back(n);
    return r;
}

// A copy of what the choice of a week's page needs, so that the table can move on. Nom has no
// extension.
struct TPageDeRessource {
    uint8_t Type = 0;
    TypeDomaineHebdomadaire Semaines{};
    std::string Nom;
    double Date = 0;
};

// The timetable pages of the current resource, read through the page table's index.
std::vector<TPageDeRessource> PagesDeRessource()
{
    std::vector<TPageDeRessource> pages;
    const TFichierPublie* x = Courant();
    TFichierPublie* h = TableFichiersHTML();
    if (x == nullptr || h == nullptr)
        return pages;
    const uint8_t categorie = x->Categorie, genre = x->Genre;
    const uint32_t ressource = x->Ressource;
    // Taken before the buffer is overwritten by the search key, so that the position is the
    // caller's.
    XiPositionGuard garde(h);
    // The fields not set below start from zero instead of keeping the values of the last record
    // read.
    std::memset(static_cast<void*>(h), 0, sizeof *h);
    h->Categorie = categorie;
    h->Genre = genre;
    h->Ressource = ressource;
    XiChercher(h, IndexFichiersHTML);
    // The key is tested on every record, the first included: the search may stop on another
    // resource's record, and the walk ends at the first one that differs.
    for (bool encore = XiNumeroCourant(h) != 0; encore && h->Categorie == categorie && h->Genre == genre &&
                                                 h->Ressource == ressource;
         encore = XiSuivant(h, IndexFichiersHTML))
        pages.push_back({h->Type, h->Semaines, NomFichier(h), h->DateFichier});
    return pages;
}

// The page shown for a week: a weekly timetable before any other; of several pages, the whole year's gives way,
// then the page of the latest period (the latest first week, then the latest written). None outside the year.
const TPageDeRessource* PageDeLaSemaine(const std::vector<TPageDeRessource>& pages, int32_t semaine)
{
    const TypeDomaineHebdomadaire& annee = InfosBase().SemainesAnnee;
    // The pointer returned points into pages, and is good as long as that vector is neither
    // changed nor destroyed.
    if (!annee.Contient(semaine))
        return nullptr;
    std::vector<const TPageDeRessource*> prises;
    const TPageDeRessource* entiere = nullptr;
    for (const TPageDeRessource& p : pages) {
        if (!p.Semaines.Contient(semaine))
            continue;
        // The first weekly timetable found ends the search, whatever pages were already gathered.
        if (p.Type == TypePublication::EmploiSemaine)
            return &p;
        prises.push_back(&p);
        // The page covers the year when the weeks it shares with the year are all of the year's.
        if ((p.Semaines & annee) == annee)
            entiere = &p;
    }
    // Dropped only if another page remains. With a page for the year and one for weeks 10 to 20,
    // week 12 shows the second and week 25 the first.
    if (prises.size() > 1 && entiere != nullptr)
        std::erase(prises, entiere);
    // The first week of a set, 0 for an empty one.
    const auto premiere = [](const TypeDomaineHebdomadaire& s) {
        for (int32_t w = 1; w <= 55; ++w)
            if (s.Contient(w))
                return w;
        return 0;
    };
    // The pairs compare by first week, then by date: of two pages that cover week 12, one from
    // week 5 and one from week 9, the second is shown. The date decides between equal first weeks.
    const auto plusTard = [&](const TPageDeRessource* a, const TPageDeRessource* b) {
        return std::pair(premiere(a->Semaines), a->Date) < std::pair(premiere(b->Semaines), b->Date);
    };
    return prises.empty() ? nullptr : *std::max_element(prises.begin(), prises.end(), plusTard);
}

// The week's dates from its first open day to its last ("du 3 au 7 septembre 2029").
std::string LibelleSemaine(int32_t semaine)
{
    // Ranks count open days from 0: with five open days the first has rank 0 and the last rank 4.
    // The max keeps the rank at 0 when no day is open.
    int32_t ouverts = 0;
    for (const bool ouvert : InfosBase().JoursOuvres)
        ouverts += ouvert ? 1 : 0;
    const int32_t premier = JourOuvreDeRang(-1, 0), dernier = JourOuvreDeRang(-1, std::max(0, ouverts - 1));
    // A set holding just this week, so that the period put into words is the week itself, between
    // those two days.
    TypeDomaineHebdomadaire s = TypeDomaineHebdomadaire::Vide();
    s.Inclure(semaine);
    return TMethodesDomaine::PeriodeEnChaine(s, premier, dernier, "duau d mmmm yyyy", InfosBase().DateDebutAnnee);
}

// The weeks of the year 1 to 52, each with the page it shows (none: a run of weeks without page).
template <class Semaine>
void ParcourirSemaines(const Semaine& semaine)
{
    // Read once for all the weeks. The pointers given to the routine point into this vector and
    // must not be kept after the call.
    const std::vector<TPageDeRessource> pages = PagesDeRessource();
    for (int32_t w = 1; w <= 52; ++w)
        if (InfosBase().SemainesAnnee.Contient(w))
            semaine(w, PageDeLaSemaine(pages, w));
}

// Each resource of the category once, made the current record, with the name of its period page.
void PourChaqueRessource(const std::function<void(const TFichierPublie& x, const std::string& page)>& routine)
{
    TFichierPublie* x = TableFichiersXML();
    // The routine gets the table's own record, which the next turn overwrites: it must use it at
    // once. After the loop the last resource read stays current, unless the caller holds a guard.
    for (const uint32_t n : RessourcesUniques()) {
        XiLireArticle(x, n);
        const std::string page = PagePeriodes(x);
        if (!page.empty())
            routine(*x, page);
    }
}

std::string OptionsRessources()
{
    std::string r;
    // The loop moves the current record, on which the other tags of the page depend.
    XiPositionGuard garde(TableFichiersXML());
    PourChaqueRessource([&](const TFichierPublie& x, const std::string& page) {
        // A bare file name is enough, since the list and the period pages are in the same folder.
        r += "\r\n            <option value=\"" + page + ".html\">" + NomHtml(&x) + "</option>";
    });
    return r;
}

std::string EntreesListeSansCadres()
{
    std::string r;
    XiPositionGuard garde(TableFichiersXML());
    // The same resources as the framed list, in the same order, as links instead of options.
    PourChaqueRessource([&](const TFichierPublie& x, const std::string& page) {
        r += "\r\n            <li><a href=\"" + page + ".html\" title=\"" +
             TitreEntreeListe(NomHtml(&x), x.Type == TypePublication::PlanningConseil) + "\">" + NomHtml(&x) + "</a></li>";
    });
    return r;
}

std::string EntreesPeriodesSansCadres()
{
    const TFichierPublie* x = Courant();
    if (x == nullptr)
        return {};
    // A session has no weeks to choose from: the only link is to the record's own page.
    if (ModeSessions())
        return "            <li><a href=\"" + NomFichier(x) + ".html\" title=\"" + TitreEntreePage(true) + "\">" +
               NomHtml(x) + "</a></li>";
    std::string r;
    ParcourirSemaines([&](int32_t w, const TPageDeRessource* page) {
        // Weeks without a page are left out here, where the framed list marks them with "---"; no
        // date array has to follow these entries.
        if (page == nullptr)
            return;
        const std::string libelle = TexteHtml(LibelleSemaine(w));
        r += "\r\n            <li><a href=\"" + page->Nom + ".html\" title=\"" + TitreEntreePage(false) + " " + libelle +
             "\">" + libelle + "</a></li>";
    });
    return r;
}

// One call gives the timetable categories, the other the council sessions, as the banner shows
// them apart.
std::string CellulesBandeau(bool conseil)
{
    const TCheminsPublication c = CalculerChemins();
    std::string r;
    std::error_code erreur;
    for (uint8_t categorie = 0; categorie < CategoriePublication::Nombre; ++categorie) {
        const bool session = categorie == CategoriePublication::SessionsConseil;
        const std::string page = CategorieSite(categorie).Dossier + ".html";
        // A category appears once its page is on disk, so that page must be written before the
        // banner. With the error code, a file that cannot be examined counts as absent instead of
        // throwing.
        if (session != conseil || c.Racine.empty() || !fs::is_regular_file(c.Racine / page, erreur))
            continue;
        const std::string texte = session ? "<b>" + TexteHtml(MajusculesLocales(TraduireCle("WinWebConseilsDeClasse"))) + "</b>"
                                          : TexteHtml(MajusculesLocales(CategorieSite(categorie).Dossier));
        r += "\r\n    <td style=\"" + std::string(session ? "padding-left:50px" : "padding-right:20px") +
             "\"><a href=\"" + TexteHtml(page, true) + "\" target=\"ressource\">" + Police("2", "#ffffff") + texte +
             "</font></a></td>";
    }
    return r;
}

std::string Html(std::string_view cle) { return TexteHtml(TraduireCle(cle)); }

// The page comes out for the category and record current at the time of the call.
bool Ecrire(const fs::path& fichier, uint8_t modele) { return EcrireFichierDuSite(fichier, ProduirePage(modele)); }

// The grid pages waiting for a choice: one or two hidden pictures and the credit line.
std::string PageGrilleVide(int32_t images)
{
    std::string r = "<HTML>\r\n<BODY>\r\n";
    for (int32_t i = 0; i < images; ++i)
        r += "<IMG alt=\"\" style=\"display:none\">\r\n";
    return r + "<BR>\r\n<p align=\"center\"><font face=\"Arial\" size=\"1\">" + Html("WinHtmlTexteLienPageIndex") +
           "</font></p>\r\n</BODY>\r\n</HTML>\r\n";
}

constexpr const char* PageBlanche = "<HTML></HTML>";

} // namespace pagesnavigation

// A number beyond the templates throws std::out_of_range.
const std::vector<std::string>& LignesModelePage(uint8_t modele)
{
    return pagesnavigation::Modeles().at(modele);
}

std::string RemplacerBalises(std::string_view texte, const std::function<std::string(std::string_view nom)>& balise)
{
    std::string r;
    size_t p = 0;
    // In "a<#DATE>b" the tag opens at 1 and closes at 7: "a" is copied, the name is the 4
    // characters from 3, and the search goes on at 8. The text put in is not searched for tags.
    for (size_t debut = texte.find("<#"); debut != std::string_view::npos; debut = texte.find("<#", p)) {
        const size_t fin = texte.find('>', debut + 2);
        // A tag that is not closed is no tag: the rest is copied as it stands, by the append after
        // the loop.
        if (fin == std::string_view::npos)
            break;
        r.append(texte, p, debut - p);
        r += balise(texte.substr(debut + 2, fin - debut - 2));
        p = fin + 1;
    }
    r.append(texte, p);
    return r;
}

std::string ProduirePage(uint8_t modele)
{
    // The lines are joined before the replacement, so a tag's text may itself have several lines.
    std::string texte;
    for (const std::string& ligne : LignesModelePage(modele))
        texte += ligne + "\r\n";
    return RemplacerBalises(texte, TexteBalise);
}

// A number too high becomes the last category, which keeps the index into Genres in TexteBalise
// within bounds.
void FixerCategoriePages(uint8_t categorie) { pagesnavigation::Categorie = std::min<uint8_t>(categorie, CategoriePublication::Nombre - 1); }

// Entry 0 is the prompt, then comes one entry per week with a page, and one "---" for a whole run
// of weeks without. If weeks 1, 2 and 5 have a page and 3 and 4 have none, the entries are the
// prompt, 1, 2, "---", 5.
std::string OptionsPeriodes()
{
    using namespace pagesnavigation;
    if (ModeSessions())
        return {};
    std::string r = "<option selected value=\"_grille2.html,\" style=\"background-color:#ffffcc;\">" +
                    Html("WinWebSelectionnerLaSemaine") + "</option>\r\n";
    bool sansPage = false;
    ParcourirSemaines([&](int32_t w, const TPageDeRessource* page) {
        if (page != nullptr)
            r += "\r\n                <option value=\"" + page->Nom + ".html,\">" + TexteHtml(LibelleSemaine(w)) +
                 "</option>";
        else if (!sansPage)
            r += "\r\n                <option value=\"_grille2.html,\">---</option>";
        // Set after the test, so that the next week knows whether a run without page is already
        // open.
        sansPage = page == nullptr;
    });
    return r;
}

// Follows the entries of OptionsPeriodes one for one: in its example, 0, the dates of weeks 1 and
// 2, 0, the date of week 5, so that index 4 is week 5 in both. A change in how one groups the
// weeks must be made in the other.
std::string DatesPeriodes()
{
    using namespace pagesnavigation;
    if (ModeSessions())
        return "0";
    std::string r = "0";
    bool sansPage = false;
    ParcourirSemaines([&](int32_t w, const TPageDeRessource* page) {
        if (page != nullptr) {
            uint16_t a = 0, m = 0, j = 0;
            // Week 1 starts on DateDebutAnnee itself, week 3 fourteen days later. The script looks
            // for the time of a Monday at midnight, so a week is found again if DateDebutAnnee is
            // a Monday.
            DecodeDate(InfosBase().DateDebutAnnee + 7.0 * (w - 1), a, m, j);
            // JavaScript counts months from 0, hence m - 1: September is written 8. Without hours
            // the date is local midnight, as PremierJourSemaine computes it.
            r += ", new Date (" + std::to_string(a) + ", " + std::to_string(m - 1) + ", " + std::to_string(j) +
                 ").getTime ()";
        } else if (!sansPage) {
            r += ", 0";
        }
        sansPage = page == nullptr;
    });
    return r;
}

// One text per tag name. Some tags need just the category, others the current record, and those
// give an empty or general text when there is none.
std::string TexteBalise(std::string_view nom)
{
    using namespace pagesnavigation;
    const TCategorieSite& c = CategorieSite(Categorie);
    const TFichierPublie* x = Courant();
    const std::string nomRessource = x != nullptr ? Nom(x) : std::string();
    // Indexed by category: the order must be that of the category numbers, and a new category
    // needs its entry.
    static constexpr const char* Genres[] = {"WinWebProfesseur", "WinWebClasse", "WinWebSalle", "WinWebEleve",
                                             "WinWebSession"};
    if (nom == "DATE")
        return DateToStr(HorlogeDesPages()());
    if (nom == "FIC_PAGEBLANCHE")
        return "_blank.html";
    if (nom == "FIC_GRILLE2")
        return "_grille2.html";
    if (nom == "BANDEAUGENERAL")
        return "_bandeaugeneral.html";
    if (nom == "BANDEAUPUBLICATION")
        return "indexvoks.html";
    if (nom == "BANDEAU")
        return "_bandeau.html";
    if (nom == "FUNCTIONS")
        return "_fonctions.js";
    // Seen from the root, where the frameset that uses it lies; EcrirePagesRessources writes the
    // list under this same path.
    if (nom == "FIC_LISTE")
        return TexteHtml(c.Dossier + "/_" + c.Dossier + ".html", true);
    if (nom == "TITRE")
        return Html("WinWebEmploiDuTempsDes") + " " + TexteHtml(c.Pluriel);
    if (nom == "GENRE")
        return Html(Genres[Categorie]);
    if (nom == "GENRES")
        return TexteHtml(c.Pluriel);
    if (nom == "RESSOURCE")
        return CellulesBandeau(false);
    if (nom == "CONSEIL")
        return CellulesBandeau(true);
    if (nom == "LISTE")
        return OptionsRessources();
    if (nom == "PERIODES")
        return OptionsPeriodes();
    if (nom == "TABLEAUJOURS")
        return DatesPeriodes();
    if (nom == "NOM")
        return x != nullptr ? NomHtml(x) : std::string();
    // A session's page is shown at once, and without a date array the week chosen elsewhere is
    // left as it is. The other resources reopen at the week kept by the frames. ModeSessions is
    // true only with a record, so x is not null in the first case.
    if (nom == "ONLOAD")
        return ModeSessions() ? "onload=\"javascript:AfficherComplet('" + NomFichier(x) + ".html,')\""
                              : "onload=\"javascript:SelectionPardefaut (Montableau)\"";
    if (nom == "VOK")
        return Html("WinWebEmploiDuTemps");
    if (nom == "MAJ")
        return Html("WinWebMiseAJour");
    if (nom == "CHOISIR")
        return Html("WinWebChoisir") + " " + TexteHtml(c.Singulier);
    if (nom == "SELECTIONNER")
        return Html("WinWebSelectionner") + " " + TexteHtml(c.Singulier);
    if (nom == "PERIODES_DE")
        return Html("WinWebPeriodesDe");
    if (nom == "CHOISIR_PERIODE")
        return Html("WinWebChoisirLaSemaine");
    if (nom == "TAILLE_COLONNES")
        return c.Cadres;
    if (nom == "NOFRAMES_INDEX_HEAD")
        return EnteteSansCadres(Categorie, TypePageSansCadres::Index, {});
    if (nom == "NOFRAMES_INDEX_H1")
        return TitrePage(Categorie, TypePageSansCadres::Index, {});
    if (nom == "NOFRAMES_INDEX_H2")
        return SousTitreIndexSansCadres();
    if (nom == "NOFRAMES_INDEX_PARAGRAPHES")
        return ParagraphesIndexSansCadres();
    if (nom == "NOFRAMES_INDEX_GENRE")
        return EntreesIndexSansCadres();
    if (nom == "NOFRAMES_LISTE_HEAD")
        return EnteteSansCadres(Categorie, TypePageSansCadres::Liste, {});
    if (nom == "NOFRAMES_LISTE_H1")
        return TitrePage(Categorie, TypePageSansCadres::Liste, {});
    if (nom == "NOFRAMES_LISTE_PARAGRAPHES")
        return ParagraphesListeSansCadres(Categorie);
    if (nom == "NOFRAMES_LISTE_RESSOURCES")
        return EntreesListeSansCadres();
    if (nom == "NOFRAMES_PERIODES_HEAD")
        return EnteteSansCadres(Categorie, TypePageSansCadres::Periodes, nomRessource);
    if (nom == "NOFRAMES_PERIODES_H1")
        return TitrePage(Categorie, TypePageSansCadres::Periodes, nomRessource);
    if (nom == "NOFRAMES_PERIODES_PARAGRAPHES")
        return ParagraphesPeriodesSansCadres(Categorie, nomRessource, ModeSessions());
    if (nom == "NOFRAMES_PERIODES_GRILLE")
        return EntreesPeriodesSansCadres();
    if (nom == "NOFRAMES_INDEX_SIGNATURE" || nom == "NOFRAMES_LISTE_SIGNATURE" || nom == "NOFRAMES_PERIODES_SIGNATURE")
        return SignatureSansCadres(Categorie);
    // An unknown name leaves nothing in the page, with no error: a misspelt tag simply disappears.
    return {};
}

// One object for the whole program, created at the first call. A routine put in it is used from
// the next EcrirePagesRessources on.
CrochetsPagesNavigation& CrochetsDesPagesNavigation()
{
    static CrochetsPagesNavigation crochets;
    return crochets;
}

bool PublierCategorie(uint8_t categorie)
{
    // The order matters: the folders receive the files, and the category's page must exist when
    // the common pages are made, as the banner lists the pages it finds. The first failure stops
    // the rest, and the inventory is then left as it was.
    if (!CreerDossiersCategorie(categorie) || !EcrirePageCategorie(categorie) || !EcrirePagesCommunes())
        return false;
    InventorierCategorie(categorie);
    return true;
}

bool EcrirePageCategorie(uint8_t categorie)
{
    // The category stays set after the call, so the index that PublierCategorie writes next has
    // its heading for this category.
    FixerCategoriePages(categorie);
    const TCheminsPublication c = CalculerChemins();
    return pagesnavigation::Ecrire(c.Racine / (CategorieSite(categorie).Dossier + ".html"), ModelePageWeb::Ressources);
}

bool EcrirePagesCommunes()
{
    using namespace pagesnavigation;
    const TCheminsPublication c = CalculerChemins();
    std::error_code erreur;
    // The pages of older sites, under their fixed names.
    for (const char* ancienne : {"indexVOK.html", "indexConseil.html", "_bandeauConseil.html"})
        fs::remove(c.Racine / ancienne, erreur);
    // Written in turn up to the first failure, which leaves the following pages as they were. The
    // index takes some of its texts from the category set last.
    return Ecrire(c.Index, ModelePageWeb::Index) && Ecrire(c.Racine / "_bandeaugeneral.html", ModelePageWeb::BandeauGeneral) &&
           Ecrire(c.IndexVoks, ModelePageWeb::IndexVOK) && EcrireFichierDuSite(c.Racine / "_blank.html", PageBlanche) &&
           Ecrire(c.Racine / "_bandeau.html", ModelePageWeb::Bandeau) &&
           EcrireFichierDuSite(c.Racine / "_fonctions.js", ProduirePage(ModelePageWeb::Fonctions));
}

bool EcrirePagesRessources(uint8_t categorie)
{
    using namespace pagesnavigation;
    FixerCategoriePages(categorie);
    const TCheminsPublication c = CalculerChemins();
    const std::string& d = CategorieSite(categorie).Dossier;
    const fs::path dossier = c.Racine / d, sansCadres = c.NoFrames / d;
    const std::string liste = "_" + d + ".html";
    std::error_code erreur;
    // The pages without frames are optional: without their folder they are skipped, and this is
    // not a failure.
    const bool avecSansCadres = fs::is_directory(sansCadres, erreur);
    // The index offers the lists without frames that exist: a category's first one is written into it too.
    const bool nouvelleListe = avecSansCadres && !fs::exists(sansCadres / liste, erreur);
    // Whether the list is new was read before this line writes it. The index comes after the list,
    // so that the list exists when the index is made.
    if ((avecSansCadres && !Ecrire(sansCadres / liste, ModelePageWeb::ListesNoFrames)) ||
        (nouvelleListe && !Ecrire(c.Index, ModelePageWeb::Index)) ||
        !Ecrire(dossier / liste, ModelePageWeb::Listes) || !EcrireFichierDuSite(dossier / "_grille.html", PageGrilleVide(1)) ||
        !EcrireFichierDuSite(dossier / "_grille2.html", PageGrilleVide(2)) ||
        !EcrireFichierDuSite(dossier / "_blank.html", PageBlanche))
        return false;

    // The kind-1 companions of each resource (in the order of kind, category, name, period and weeks) give
    // the pages that merge their periods.
    TFichierPublie* x = TableFichiersXML();
    // Without the table there are no resources, and the fixed pages just written are enough.
    if (x == nullptr)
        return true;
    const auto& ecrirePeriodes = CrochetsDesPagesNavigation().EcrirePagesDePeriodes;
    // The routine is optional: without it, the period pages are made from the pages already known.
    if (ecrirePeriodes) {
        bool ecrites = false;
        std::vector<TCompagnonDePeriode> groupe;
        std::pair<uint8_t, uint32_t> ressource{0, 0};
        const auto ecrireGroupe = [&] {
            // The call stands before the "||", so that it is made for every group even after one
            // has returned true.
            if (!groupe.empty())
                ecrites = ecrirePeriodes(categorie, groupe) || ecrites;
            groupe.clear();
        };
        // Lasts to the end of this block; the loop over the resources further down moves the
        // record again.
        XiPositionGuard garde(x);
        for (const uint32_t n : cadre::NumerosDansIndex(x, IndexFichiersXML::Type)) {
            if (!XiLireArticle(x, n) || x->Type != TypePublication::EmploiPeriode || x->Categorie != categorie)
                continue;
            const std::pair<uint8_t, uint32_t> cle{x->Genre, uint32_t{x->Ressource}};
            // The records of a resource follow one another in this index, so a change of key
            // closes a group. For the first record the group is still empty, and nothing is
            // written.
            if (cle != ressource)
                ecrireGroupe();
            ressource = cle;
            groupe.push_back({x->Semaines, NomFichier(x)});
        }
        // The last group has no record after it to close it.
        ecrireGroupe();
        // The period pages below choose from the page table, so it is brought up to date with the
        // merged pages before they are written. A group without a merged page is not a failure:
        // this flag is not the one returned.
        if (ecrites)
            InventorierFichiersHTML(categorie);
    }
    // One period page per resource, framed and without frames.
    bool ecrites = true;
    // The record made current by the loop gives each page its resource. After a failure the loop
    // goes on without writing, and the function returns false.
    PourChaqueRessource([&](const TFichierPublie&, const std::string& page) {
        ecrites = ecrites && Ecrire(dossier / (page + ".html"), ModelePageWeb::Periodes) &&
                  (!avecSansCadres || Ecrire(sansCadres / (page + ".html"), ModelePageWeb::PeriodesNoFrames));
    });
    return ecrites;
}

bool SupprimerPagesCategorie(uint8_t categorie)
{
    TFichierPublie* x = TableFichiersXML();
    // The count is that of the whole table, whatever the category: as long as one record remains,
    // the pages are kept and the call succeeds.
    if (x == nullptr || XiNombreArticles(x) != 0)
        return true;
    const TCheminsPublication c = CalculerChemins();
    const std::string& d = CategorieSite(categorie).Dossier;
    std::error_code erreur;
    // The pages that lead into the category: its list, its frameset and its list without frames.
    // The period pages are not removed here.
    for (const fs::path& f : {c.Racine / d / ("_" + d + ".html"), c.Racine / (d + ".html"), c.NoFrames / d / ("_" + d + ".html")})
        fs::remove(f, erreur);
    // Written again after the removal, so that the banner no longer has a link to the category's
    // page.
    return EcrirePagesCommunes();
}
