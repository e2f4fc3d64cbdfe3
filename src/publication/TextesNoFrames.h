#pragma once

// The pieces of the site's pages without frames (the index's part without frames, the lists and period pages of
// each category, the timetable pages): their heads with the meta lines search engines read, titles, navigation
// trails, footers, the index's paragraphs and entries, and the category texts of the language module. Every
// text is written as HTML in US-ASCII (characters outside it as references); names of the school and of the
// resources are escaped, so that "<" or "&" in a name shows as text.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace TypePageSansCadres {
constexpr uint8_t Index = 0, Liste = 1, Periodes = 2, Grille = 3;
}

// The date and time the pages are written at (their "last update" and the copyright year): the clock, unless a
// test gives another.
std::function<double()>& HorlogeDesPages();

// Plain UTF-8 text as HTML in US-ASCII; inside an attribute the double quotes too.
std::string TexteHtml(std::string_view texte, bool attribut = false);

// The name of the school, trimmed, and " : "; nothing when it is empty or holds "TARVESK".
std::string PrefixeEtablissement();
// The title of a page (and the "h1" of the pages without frames), as HTML; `nom` is the resource's plain name.
std::string TitrePage(uint8_t categorie, uint8_t typePage, std::string_view nom);
// The "head" element: the title and the meta lines (description, keywords, author, copyright, category).
std::string EnteteSansCadres(uint8_t categorie, uint8_t typePage, std::string_view nom);
// The trail paragraph: the home page, then at level 0 the category; at level 1 the category's list and the
// name; at level 2 the list, the period page (`pagePeriodes`) and the timetable.
std::string FilAriane(uint8_t niveau, uint8_t categorie, std::string_view nom, std::string_view pagePeriodes = {});
// The footer paragraph, the signature of the category ("le planning" for council sessions).
std::string SignatureSansCadres(uint8_t categorie);
// The alternative text of a timetable picture.
std::string TexteAlternatifImage(std::string_view nom, uint8_t categorie);

// The index: its sub-title, its three paragraphs, and one entry per category whose list without frames exists
// under the root.
std::string SousTitreIndexSansCadres();
std::string ParagraphesIndexSansCadres();
std::string EntreesIndexSansCadres();
// The paragraph of a category's list: the trail of level 0 and "Sélectionnez le professeur de votre choix :".
std::string ParagraphesListeSansCadres(uint8_t categorie);
// The paragraph of a period page: the trail of level 1 and the sentence of periods, or of sessions.
std::string ParagraphesPeriodesSansCadres(uint8_t categorie, std::string_view nom, bool sessions);
// "%s : Liste des périodes" (or "des sessions") with the HTML name given.
std::string TitreEntreeListe(std::string_view nomHtml, bool sessions);
// "Emploi du temps", or "Planning de la session".
std::string TitreEntreePage(bool sessions);
