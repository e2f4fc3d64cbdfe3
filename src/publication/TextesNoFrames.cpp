/*
 * Builds the HTML fragments of the pages without frames: heads, titles, trails, footers, index
 * entries and the sentences above the lists. A category index picks a translation key from the
 * tables through Cle, and the translated text goes through TexteHtml once before it is joined to
 * markup. Parameters named nom hold plain text, whereas nomHtml and texteHtml are HTML already and
 * go in as they are, since escaping them again would show the references as text. TitrePage feeds
 * EnteteSansCadres, and FilAriane opens the paragraphs of the list and period pages.
 * EntreesIndexSansCadres looks for the category lists on disk, so these must be written before the
 * index.
 */
#include "publication/TextesNoFrames.h"

#include "framework/base/ChaineUnicode.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Format.h"
#include "framework/base/Dictionnaire.h"
#include "framework/base/EntitesHtml.h"
#include "model/records/WinEtablissement.h"
#include "publication/SiteHTML.h"

#include <array>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace textesnoframes {

using TCles = std::array<const char*, CategoriePublication::Nombre>;

// The texts of each category, by role, in the category order (teachers, classes, rooms, students, sessions).
constexpr TCles TitresListe = {"WinHTML_RS_HtmlHeadTitreListeProf", "WinHTML_RS_HtmlHeadTitreListeClasse",
                               "WinHTML_RS_HtmlHeadTitreListeSalle", "WinHTML_RS_HtmlHeadTitreListeEleve",
                               "WinHTML_RS_HtmlHeadTitreListeConseil"};
// TitrePage adds a blank and the resource's name after these, so each text must read well with a
// name at its end.
constexpr TCles TitresPeriodes = {"WinHTML_RS_HtmlHeadTitrePeriodesProf", "WinHTML_RS_HtmlHeadTitrePeriodesClasse",
                                  "WinHTML_RS_HtmlHeadTitrePeriodesSalle", "WinHTML_RS_HtmlHeadTitrePeriodesEleve",
                                  "WinHTML_RS_HtmlHeadTitrePeriodesSession"};
// Also the titles of a page type above Grille, because TitrePage takes them in its default case.
constexpr TCles TitresGrille = {"WinHTML_RS_HtmlHeadTitreGrilleEmploiProf", "WinHTML_RS_HtmlHeadTitreGrilleEmploiClasse",
                                "WinHTML_RS_HtmlHeadTitreGrilleEmploiSalle", "WinHTML_RS_HtmlHeadTitreGrilleEmploiEleve",
                                "WinHTML_RS_HtmlHeadTitreGrillePlanning"};
constexpr TCles TextesAlternatifs = {"WinHTML_RS_ImgAltGenreProfesseur", "WinHTML_RS_ImgAltGenreClasse",
                                     "WinHTML_RS_ImgAltGenreSalle", "WinHTML_RS_ImgAltGenreEleve",
                                     "WinHTML_RS_ImgAltGenreSession"};
// FilAriane uses these twice: as the plain last step at level 0, and as the text of the link to
// the list at the deeper levels.
constexpr TCles TextesFil = {"WinHTML_RS_FilArianeProfesseurs", "WinHTML_RS_FilArianeClasses",
                             "WinHTML_RS_FilArianeSalles", "WinHTML_RS_FilArianeEleves", "WinHTML_RS_FilArianeSessions"};
constexpr TCles TextesFilGrille = {"WinHTML_RS_FilArianeGrilleEmploiProf", "WinHTML_RS_FilArianeGrilleEmploiClasse",
                                   "WinHTML_RS_FilArianeGrilleEmploiSalle", "WinHTML_RS_FilArianeGrilleEmploiEleve",
                                   "WinHTML_RS_FilArianeGrillePlanning"};
constexpr TCles PhrasesListe = {"WinHTML_RS_SelectLeProfesseur", "WinHTML_RS_SelectLaClasse", "WinHTML_RS_SelectLaSalles",
                                "WinHTML_RS_SelectLEleves", "WinHTML_RS_SelectLaSession"};
// These follow the school's prefix in the title of an index entry; the visible text of the entry
// is the category's plural name instead.
constexpr TCles TitresEntreeIndex = {"WinHTML_RS_AccesListeGenreProfs", "WinHTML_RS_AccesListeGenreClasses",
                                     "WinHTML_RS_AccesListeGenreSalles", "WinHTML_RS_AccesListeGenreEleves",
                                     "WinHTML_RS_AccesListeGenreSession"};
// Shared by the list pages and the period pages, which have no description of their own; only the
// timetable pages use the next table.
constexpr TCles DescriptionsListe = {"WinHTML_RS_HtmlHeadMetaDescriptionEmploiProf",
                                     "WinHTML_RS_HtmlHeadMetaDescriptionEmploiClasse",
                                     "WinHTML_RS_HtmlHeadMetaDescriptionEmploiSalle",
                                     "WinHTML_RS_HtmlHeadMetaDescriptionEmploiEleve",
                                     "WinHTML_RS_HtmlHeadMetaDescriptionPlanning"};
constexpr TCles DescriptionsGrille = {"WinHTML_RS_HtmlHeadMetaDescriptionGrilleEmploiProf",
                                      "WinHTML_RS_HtmlHeadMetaDescriptionGrilleEmploiClasse",
                                      "WinHTML_RS_HtmlHeadMetaDescriptionGrilleEmploiSalle",
                                      "WinHTML_RS_HtmlHeadMetaDescriptionGrilleEmploiEleve",
                                      "WinHTML_RS_HtmlHeadMetaDescriptionGrillePlanning"};

// Every table is read through this lookup. A category past the end takes the last column: 7 reads
// index 4, the council sessions, instead of running off the array.
std::string Cle(const TCles& cles, uint8_t categorie)
{
    return TraduireCle(cles[std::min<size_t>(categorie, cles.size() - 1)]);
}

// Trims blanks only, not tabs or line ends. The result is a view into the argument, so a caller
// that passes a temporary string must copy it within the same expression, as the callers here do
// by building a std::string from it.
std::string_view Elaguer(std::string_view t)
{
    const size_t debut = t.find_first_not_of(' ');
    // For two blanks, "ab" and one blank, debut is 2 and the last kept position is 3, so the
    // length is 3 - 2 + 1 = 2. A text of blanks alone has no first position and gives an empty
    // view.
    return debut == std::string_view::npos ? std::string_view() : t.substr(debut, t.find_last_not_of(' ') - debut + 1);
}

// The address and the title are plain text and are escaped here, quotes included, because they
// stand inside attributes. texteHtml must already be escaped by the caller.
std::string Lien(std::string_view adresse, const std::string& titre, const std::string& texteHtml)
{
    return "<a href=\"" + TexteHtml(adresse, true) + "\" title=\"" + TexteHtml(titre, true) + "\">" + texteHtml + "</a>";
}

} // namespace textesnoframes

// Returns the function itself by reference, so assigning to the result replaces the clock for
// every later page. The static is made on first call, which lets other static initialisers use it.
std::function<double()>& HorlogeDesPages()
{
    static std::function<double()> horloge = [] { return Now(); };
    return horloge;
}

std::string TexteHtml(std::string_view texte, bool attribut)
{
    // Escaped first; the page then writes as references what US-ASCII lacks.
    TFragmentHtml fragment;
    // The order matters: writing the references first would let the escaping turn their "&" into
    // text, and an accented letter would show as its code.
    fragment.EcrireUTF8(TNoeudTexteHtml::EchapperHtml(texte, attribut));
    return fragment.LireDansPageDeCode(CodePageUsAscii);
}

// The result is plain text: callers join it to a title and escape the whole once.
std::string PrefixeEtablissement()
{
    const uint32_t etablissement = EtablissementParDefaut();
    // Without a default school the name is the empty string, which ends in the empty prefix below.
    const std::string nom(textesnoframes::Elaguer(etablissement ? NomEtablissement(etablissement) : std::string()));
    // The comparison is made on the upper-case name, so the case in which the school typed it does
    // not matter; nom itself keeps its own case in the prefix.
    if (nom.empty() || MajusculesLocales(nom).find("TARVESK") != std::string::npos)
        return {};
    return nom + " : ";
}

// Prefix, translated title and name are joined as plain text and escaped together at the end, so
// no caller may pass a name that is already HTML. The index and list titles ignore the name.
std::string TitrePage(uint8_t categorie, uint8_t typePage, std::string_view nom)
{
    using namespace textesnoframes;
    std::string titre;
    switch (typePage) {
    case TypePageSansCadres::Index: titre = TraduireCle("WinHTML_RS_TitreIndex"); break;
    case TypePageSansCadres::Liste: titre = Cle(TitresListe, categorie); break;
    case TypePageSansCadres::Periodes: titre = Cle(TitresPeriodes, categorie) + " " + std::string(nom); break;
    default: titre = Cle(TitresGrille, categorie) + " " + std::string(nom); break;
    }
    return TexteHtml(PrefixeEtablissement() + titre);
}

std::string EnteteSansCadres(uint8_t categorie, uint8_t typePage, std::string_view nom)
{
    using namespace textesnoframes;
    static constexpr const char* MotsCles[] = {"WinHTMLHeadMetaKeywordsIndex", "WinHTMLHeadMetaKeywordsListeRessources",
                                               "WinHTMLHeadMetaKeywordsListePeriodes",
                                               "WinHTMLHeadMetaKeywordsListeGrilles"};
    // Bounds the type before it indexes MotsCles, which has exactly one entry for each of the four
    // page types; a larger value is treated as a timetable page.
    const uint8_t type = std::min<uint8_t>(typePage, TypePageSansCadres::Grille);
    const std::string description = type == TypePageSansCadres::Index
                                        ? TraduireCle("WinHTML_RS_HtmlHeadMetaDescriptionIndex")
                                    : type == TypePageSansCadres::Grille ? Cle(DescriptionsGrille, categorie)
                                                                         : Cle(DescriptionsListe, categorie);
    const std::pair<const char*, std::string> metas[] = {
        {"description", description},
        {"keywords", TraduireCle(MotsCles[type])},
        {"author", TraduireCle("WinHTML_RS_MetaAuteur")},
        {"copyright", std::to_string(YearOf(HorlogeDesPages()())) + ", " + TraduireCle("WinHTML_RS_MetaDroits")},
        {"category", TraduireCle("WinHTML_RS_MetaCategorie")},
    };
    std::string r = "<head>\r\n  <title>" + TitrePage(categorie, type, nom) + "</title>\r\n";
    for (const auto& [nomMeta, contenu] : metas) {
        // The contents lined up after the longest name.
        const std::string attribut = "name=\"" + std::string(nomMeta) + "\"";
        // The name attribute of "description" takes 18 characters, so the pad is 19 less the
        // current length: 1 blank for it, 6 for "author" with its 13. No name longer than
        // "description" may join the list, or this unsigned subtraction wraps.
        r += "  <meta " + attribut + std::string(std::string_view("name=\"description\"").size() + 1 - attribut.size(), ' ') +
             "content=\"" + TexteHtml(contenu, true) + "\">\r\n";
    }
    return r + "</head>";
}

// Builds the trail from the left and returns as soon as the level is reached, so each deeper level
// repeats the steps of the one above as links. nom is used from level 1, pagePeriodes only from
// level 2.
std::string FilAriane(uint8_t niveau, uint8_t categorie, std::string_view nom, std::string_view pagePeriodes)
{
    using namespace textesnoframes;
    const TCategorieSite& c = CategorieSite(categorie);
    // The trail's pages lie two folders below the index, as the entries of EntreesIndexSansCadres
    // show, hence the two steps up. The index's own file name is used since the user may choose
    // it.
    const std::string index = "../../" + CalculerChemins().Index.filename().string();
    std::string r = "<p>" + TexteHtml(TraduireCle("WinHTML_RS_VousEtesIci")) + " " +
                    Lien(index, TraduireCle("WinHTML_RS_AccederAccueil"), TexteHtml(TraduireCle("WinHTML_RS_Accueil"))) +
                    " &gt; ";
    const std::string texteFil = TexteHtml(Cle(TextesFil, categorie));
    if (niveau == 0)
        return r + texteFil + "</p>";
    // The list lies in the same folder as the page, so its bare file name is enough. It must match
    // the name that EntreesIndexSansCadres tests on disk.
    r += Lien("_" + c.Dossier + ".html", Format(TraduireCle("WinHTML_RS_AccederListe_S"), {c.Pluriel}), texteFil) +
         " &gt; ";
    if (niveau == 1)
        return r + TexteHtml(nom) + "</p>";
    return r + Lien(pagePeriodes, std::string(nom), TexteHtml(nom)) + " &gt; " + TexteHtml(Cle(TextesFilGrille, categorie)) +
           "</p>";
}

std::string SignatureSansCadres(uint8_t categorie)
{
    // The maker is named, not linked: every link of the site stays inside it.
    const std::string signature = TraduireCle(categorie == CategoriePublication::SessionsConseil
                                                  ? "WinHTML_RS_HtmlSignatureIndexPlanning"
                                                  : "WinHTML_RS_HtmlSignatureIndexEmploi");
    return "  <p style=\"font-size:11px;\">" + TexteHtml(signature) + " - &copy; <span title=\"" +
           TexteHtml(TraduireCle("WinHTML_RS_TitreLienPied"), true) + "\">TARVESK</span>&nbsp;" +
           TexteHtml(TraduireCle("WinHTML_RS_EditeurLogiciels")) + "</p>";
}

// Escaped as an attribute, quotes included, so the result can stand directly between the quotes of
// an alt attribute.
std::string TexteAlternatifImage(std::string_view nom, uint8_t categorie)
{
    return TexteHtml(textesnoframes::Cle(textesnoframes::TextesAlternatifs, categorie) + " " + std::string(nom), true);
}

std::string SousTitreIndexSansCadres() { return TexteHtml(TraduireCle("WinHTML_RS_SousTitreIndex")); }

std::string ParagraphesIndexSansCadres()
{
    return "<p>&nbsp;<br/>" + TexteHtml(TraduireCle("WinHTML_RS_ParagrapheIndex1")) + "</p>\r\n    <p>" +
           TexteHtml(TraduireCle("WinHTML_RS_ParagrapheIndex2")) + "</p>\r\n    <p>" +
           TexteHtml(TraduireCle("WinHTML_RS_ParagrapheIndex3")) + "</p>\r\n    <p>&nbsp;<br/>";
}

// Returns one list item per category, in category order, without the list element around them; the
// result is empty when no list has been written.
std::string EntreesIndexSansCadres()
{
    const TCheminsPublication chemins = CalculerChemins();
    std::string r;
    std::error_code erreur;
    for (uint8_t categorie = 0; categorie < CategoriePublication::Nombre; ++categorie) {
        const TCategorieSite& c = CategorieSite(categorie);
        const std::string liste = "_" + c.Dossier + ".html";
        // The error_code overload answers false instead of throwing when a folder is missing or
        // unreadable, so that category is just left out. An empty root is tested first, as the
        // path would otherwise be relative to the current folder.
        if (chemins.Racine.empty() || !fs::is_regular_file(chemins.NoFrames / c.Dossier / liste, erreur))
            continue;
        // The prefix ends with its blank already.
        const std::string titre(
            textesnoframes::Elaguer(PrefixeEtablissement() + textesnoframes::Cle(textesnoframes::TitresEntreeIndex, categorie)));
        // The address is relative to the index, in the root, and uses "/" whatever the platform's
        // own separator is.
        r += "\r\n    <li>" + textesnoframes::Lien("noframes/" + c.Dossier + "/" + liste, titre,
                                                   TexteHtml(MajusculesLocales(c.Pluriel))) +
             "</li>";
    }
    return r;
}

std::string ParagraphesListeSansCadres(uint8_t categorie)
{
    return FilAriane(0, categorie, {}) + "\r\n    <p>" + TexteHtml(textesnoframes::Cle(textesnoframes::PhrasesListe, categorie)) +
           "<br><br></p>";
}

std::string ParagraphesPeriodesSansCadres(uint8_t categorie, std::string_view nom, bool sessions)
{
    return FilAriane(1, categorie, nom) + "\r\n    <p>" +
           TexteHtml(TraduireCle(sessions ? "WinHTML_RS_SelectSession" : "WinHTML_RS_SelectPeriode")) + "<br><br></p>";
}

// The result is meant for an attribute: the sentence is escaped with its quotes, so the name given
// must have its quotes escaped too.
std::string TitreEntreeListe(std::string_view nomHtml, bool sessions)
{
    // The name is HTML already: only the sentence around it is made so.
    const std::string phrase = TraduireCle(sessions ? "WinHTML_RS_ListeSessions_S" : "WinHTML_RS_ListePeriodes_S");
    // With "%s : Liste des périodes" p is 0: the part before is empty, the name comes next, and
    // the rest starts at p + 2, just after the marker. A translation without the marker is used
    // alone and the name is dropped.
    const size_t p = phrase.find("%s");
    if (p == std::string::npos)
        return TexteHtml(phrase, true);
    return TexteHtml(phrase.substr(0, p), true) + std::string(nomHtml) + TexteHtml(phrase.substr(p + 2), true);
}

std::string TitreEntreePage(bool sessions)
{
    return TexteHtml(TraduireCle(sessions ? "WinHTML_RS_TitrePlanningSession" : "WinHTML_RS_TitreEmploi"), true);
}
