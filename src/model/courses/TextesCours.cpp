/*
 * Turns the current course into display texts, counts and one teacher list. Nearly everything here
 * reads the course made current beforehand in the course table, so a caller selects the course
 * first; TexteMatiereDuCours takes a record instead. Teachers, rooms, groups, classes and parts
 * come from relation walks limited to the given weeks, and the name, count and headcount of
 * groups, classes and parts share one walk so that they agree. Texts that depend on other modules
 * go through a shared set of hooks, tested before being called. With no usable course or value,
 * the text comes back empty.
 */
#include "model/courses/TextesCours.h"
#include "model/courses/LectureCours.h"

#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/DateUtils.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Alternances.h"
#include "model/records/Cours.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/LibellesCours.h"
#include "model/courses/RelationsCours.h"
#include "model/records/RessourcesParGenre.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Disciplines.h"
#include "model/records/EffectifsCalcules.h"
#include "model/records/GenresRessources.h"
#include "model/records/JoursOuvres.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/Salles.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinMatiere.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "settings/Sites.h"

#include <algorithm>
#include <map>
#include <vector>

// One instance for the whole program, built on first call and returned by reference: a hook set
// through it applies to every later text. A hook may be unset, so test it before calling it.
CrochetsTextesCours& CrochetsDesTextesCours()
{
    static CrochetsTextesCours crochets;
    return crochets;
}

namespace {

// Null when no course is current. The pointer is the table's own record buffer, which
// XiLireArticle refills, so don't rely on it across a step that may read another course; copy the
// fields first, as MarqueDue does.
const TCours* TextesCoursCourant() { return CoursCourant() != 0 ? TableCoursCourante() : nullptr; }


// Replaces each ", " in a list already built: "A, B" with " / " gives "A / B". An empty separator
// keeps the commas. The result grows in a second string, so a separator that itself contains ", "
// is not scanned again. A ", " inside a name is replaced too.
void RemplacerSeparateur(std::string& texte, const std::string& separateur)
{
    if (separateur.empty())
        return;
    std::string resultat;
    size_t debut = 0;
    for (size_t i; (i = texte.find(", ", debut)) != std::string::npos; debut = i + 2)
        resultat.append(texte, debut, i - debut).append(separateur);
    resultat.append(texte, debut, std::string::npos);
    texte = std::move(resultat);
}

// Never below 1, because the callers divide by it and take remainders.
int32_t PlacesParJour()
{
    const int32_t n = InfosBase().NombrePlacesParJour;
    return n > 0 ? n : 1;
}

// The groups of the course over the weeks, then the classes and parts that none of them brings, in
// ascending record order within each genre; each made current in its table for the routine.
template <class F>
void PourChaqueRessourceNommee(const TypeDomaineHebdomadaire& semaines, F&& f)
{
    RessourcesParGenreLocales ressources, composantes;
    AjouterRessourcesDuCours(semaines, ressources.r);
    auto prendre = [&](uint8_t genre, uint32_t ressource) {
        void* table = TableDeGenreRessource(genre);
        if (!table)
            return;
        // The guard surrounds the read because the routine needs this resource current, while a
        // caller may be in the middle of its own walk of the same table. A record that cannot be
        // read is skipped.
        XiPositionGuard garde(table);
        if (XiLireArticle(table, ressource))
            f(genre, ressource);
    };
    // Groups must all be handled before the classes and parts: this loop also gathers their
    // components, and the next one needs the complete set to decide what is already covered. With
    // group G containing class A, a course holding G, A and B yields G then B.
    const TListeCardinaux& groupes = ressources.r.Listes[GenreRessource::Groupe];
    for (uint32_t i = 0; i < groupes.Nombre; ++i) {
        prendre(GenreRessource::Groupe, groupes.Elements[i]);
        ParcourirComposantesDuGroupe(groupes.Elements[i], AjouterRessourceParGenre, &composantes.r);
    }
    for (uint8_t genre : {GenreRessource::Classe, GenreRessource::Partie}) {
        const TListeCardinaux& liste = ressources.r.Listes[genre];
        for (uint32_t i = 0; i < liste.Nombre; ++i) {
            uint32_t position = 0;
            // The search requires the component lists to be sorted, which is left to
            // AjouterRessourceParGenre when it fills them.
            if (!ChercherDansListeTriee(liste.Elements[i], composantes.r.Listes[genre], position))
                prendre(genre, liste.Elements[i]);
        }
    }
}

// A teacher relation of the current course over the weeks that passes the test.
bool ProfesseurAvec(const TypeDomaineHebdomadaire& semaines, bool (*test)())
{
    return ParcourirRessourcesDeGenreDuCoursCourant(
               GenreRessource::Professeur, [&](const TVisiteRessource&) { return test() ? 1 : 0; }, nullptr,
               semaines, false, true) != 0;
}

// The mark " *": a simple son of a father that differs in the field, else a teacher with its own.
bool MarqueDue(const TypeDomaineHebdomadaire& semaines, uint32_t (*valeur)(const TCours&), bool (*professeur)())
{
    const TCours* c = TextesCoursCourant();
    if (!c)
        return false;
    if (c->Parente == ParenteCours::Pere) {
        // The father's number and value are copied before the walk over the sons, which may refill
        // the buffer behind c.
        const uint32_t pere = CoursCourant();
        const uint32_t propre = valeur(*c);
        TListeCardinaux fils{};
        InitialiserListeCardinaux(fils);
        // The sons are first collected, then read one by one into a local record, so the walk is
        // over before any reading starts. A son that cannot be read does not count as different.
        ParcourirCoursFilsDeCours(pere, [&] { return CollecterCoursFilsSimples(fils); });
        bool differe = false;
        for (uint32_t i = 0; i < fils.Nombre && !differe; ++i) {
            TCours f{};
            differe = LireCours(fils.Elements[i], f) && valeur(f) != propre;
        }
        LibererListeCardinaux(fils);
        if (differe)
            return true;
    }
    // This walk works on the current course again, so the steps above must leave the father
    // current.
    return ProfesseurAvec(semaines, professeur);
}

uint32_t AlternanceDe(const TCours& c) { return c.Alternance; }
uint32_t PonderationDe(const TCours& c) { return c.Ponderation; }

} // namespace

void TexteDureeCoursCourant(std::string& texte)
{
    texte.clear();
    if (const TCours* c = TextesCoursCourant())
        texte = TOutilDuree::NombreDePasEnChaine(c->Duree);
}

void TexteHeureDebutCoursCourant(std::string& texte)
{
    texte.clear();
    const TCours* c = TextesCoursCourant();
    if (!c || !CoursEstPlace(*c))
        return;
    // A place number counts through the days one after another; the remainder is the slot within
    // the day. With 10 places a day, place 23 is slot 3.
    texte = "  " + TexteHoraire(0, int(PlaceCoursCourant() % uint32_t(PlacesParJour())), -1);
}

void TexteJourCoursCourant(std::string& texte)
{
    texte.clear();
    const TCours* c = TextesCoursCourant();
    if (!c || !CoursEstPlace(*c))
        return;
    // The quotient is the rank of the open day, from 0: with 10 places a day, place 23 falls on
    // rank 2.
    texte = NomJourOuvreDeRang(int32_t(PlaceCoursCourant() / uint32_t(PlacesParJour())));
}

// Empty for a son. The count is re-evaluated before display when the hook exists, except while
// CalculVisible answers true; an unset CalculVisible does not prevent it.
void TexteNbPlacesPossiblesCoursCourant(std::string& texte)
{
    texte.clear();
    const TCours* c = TextesCoursCourant();
    if (!c || c->Parente == ParenteCours::Fils)
        return;
    const auto& crochets = CrochetsDesTextesCours();
    if (crochets.ReevaluerCoursMarque && !(crochets.CalculVisible && crochets.CalculVisible())) {
        TCours* h = TableCoursCourante();
        const uint32_t cours = CoursCourant();
        crochets.ReevaluerCoursMarque();
        // Reads the same course again by its number, since the buffer may hold the values from
        // before the re-evaluation, or another course. The pointer is then fetched again and
        // tested.
        XiLireArticle(h, cours);
    }
    if ((c = TextesCoursCourant()) != nullptr)
        texte = std::to_string(c->NbPlacesPossibles);
}

void TexteDisciplineCoursCourant(const std::string& separateur, std::string& texte)
{
    texte.clear();
    const TCours* c = TextesCoursCourant();
    if (!c || c->Discipline == 0 || !DisciplineExiste(c->Discipline))
        return;
    texte = NomDeDiscipline(c->Discipline) + separateur + LibelleDeDiscipline(c->Discipline);
}

void TexteProfesseursDuCours(const std::string& separateur, const TypeDomaineHebdomadaire& semaines,
                             std::string& texte)
{
    texte.clear();
    uint8_t genres = 0;
    ParcourirRessourcesDeGenreDuCoursCourant(
        GenreRessource::Professeur,
        [&](const TVisiteRessource&) {
            AjouterNomRessourceCouranteAuTexte(GenreRessource::Professeur, false, semaines, texte, genres);
            return 0;
        },
        nullptr, semaines, false, false);
    RemplacerSeparateur(texte, separateur);
}

void TexteProfesseursDuCoursParNom(const TypeDomaineHebdomadaire& semaines, std::string& texte)
{
    texte.clear();
    void* professeurs = cadre::Handle(TableProfesseur);
    std::vector<std::pair<uint32_t, std::string>> noms;
    uint8_t genres = 0;
    ParcourirRessourcesDeGenreDuCoursCourant(
        GenreRessource::Professeur,
        [&](const TVisiteRessource& v) {
            std::string nom;
            AjouterNomRessourceCouranteAuTexte(GenreRessource::Professeur, false, semaines, nom, genres);
            // The sort key is the teacher's position in index 3 of the table, not a comparison of
            // the texts. Without a table handle every key is 0, and the stable sort then leaves
            // the names in walk order.
            const uint32_t rang = professeurs != nullptr ? XiPositionDeArticle(professeurs, v.Ressource, 3) : 0;
            noms.emplace_back(rang, std::move(nom));
            return 0;
        },
        nullptr, semaines, false, false);
    std::stable_sort(noms.begin(), noms.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [rang, nom] : noms) {
        if (!texte.empty())
            texte += ", ";
        texte += nom;
    }
}

void TexteRessourcesDuCours(uint8_t& genres, const std::string& separateur, const TypeDomaineHebdomadaire& semaines,
                            std::string& texte)
{
    texte.clear();
    genres = 0;
    PourChaqueRessourceNommee(semaines, [&](uint8_t genre, uint32_t) {
        AjouterNomRessourceCouranteAuTexte(genre, false, semaines, texte, genres);
    });
    RemplacerSeparateur(texte, separateur);
}

uint32_t NombreRessourcesDuCours(const TypeDomaineHebdomadaire& semaines)
{
    uint32_t nombre = 0;
    PourChaqueRessourceNommee(semaines, [&](uint8_t, uint32_t) { ++nombre; });
    return nombre;
}

// Adds up the headcount of each resource named. A class or part brought by one of the groups is
// not added again, but two groups sharing members each count in full.
uint32_t EffectifDuCours(const TypeDomaineHebdomadaire& semaines)
{
    uint32_t effectif = 0;
    PourChaqueRessourceNommee(semaines, [&](uint8_t genre, uint32_t) { effectif += EffectifRessourceCourante(genre); });
    return effectif;
}

void TexteEffectifDuCours(const TypeDomaineHebdomadaire& semaines, std::string& texte)
{
    texte = std::to_string(int32_t(EffectifDuCours(semaines)));
}

void TexteSiteDuCours(const TypeDomaineHebdomadaire& semaines, std::string& texte)
{
    texte.clear();
    const TCours* c = TextesCoursCourant();
    if (!c)
        return;
    // The course's own site takes precedence; the rooms are looked at only when it has none.
    if (c->Site != 0) {
        texte = NomDuSite(c->Site);
        return;
    }
    // The rooms by site, each site's rooms in relation order.
    std::map<uint32_t, std::vector<uint32_t>> sallesParSite;
    ParcourirRessourcesDeGenreDuCoursCourant(
        GenreRessource::Salle,
        [&](const TVisiteRessource& v) {
            std::vector<uint32_t>& salles = sallesParSite[SiteDeSalle(v.Ressource)];
            // A room can be met several times in the walk, but is named once per site.
            if (std::find(salles.begin(), salles.end(), v.Ressource) == salles.end())
                salles.push_back(v.Ressource);
            return 0;
        },
        nullptr, semaines, false, false);
    // The map gives the sites in ascending number, with rooms of site 0 first and no site name
    // before the bracket. Rooms A1, B1, A2 on sites 2, 5, 2 give "name of 2 (A1, A2) - name of 5
    // (B1)".
    for (const auto& [site, salles] : sallesParSite) {
        if (!texte.empty())
            texte += " - ";
        texte += (site != 0 ? NomDuSite(site) : std::string()) + " (";
        for (size_t i = 0; i < salles.size(); ++i)
            texte += (i ? ", " : "") + NomSalle(salles[i]);
        texte += ")";
    }
}

void TexteMatiereCoursCourant(std::string& texte)
{
    texte.clear();
    if (const TCours* c = TextesCoursCourant())
        TexteMatiereDuCours(*c, texte);
}

void TexteMatiereDuCours(const TCours& cours, std::string& texte)
{
    texte.clear();
    const TCours* c = &cours;
    if (c->Matiere == 0)
        return;
    // Subject 1 is a reserved number, shown as a translated phrase instead of a label from the
    // subject table.
    if (c->Matiere == 1) {
        texte = TraduireCle("WinConstMatiereNonEncoreDesignee");
        return;
    }
    const auto& codes = CrochetsDesTextesCours().AvecCodesMatieres;
    // The code and its dash are cut to 9 characters, then the whole to 39, which bounds the width.
    // "MATHS" gives "MATHS - " before the label, while an eight-letter code keeps only one space
    // after it.
    if (codes && codes())
        texte = PremiersCaracteres(PremiersCaracteres(CodeMatiere(c->Matiere) + " - ", 9) + LibelleMatiere(c->Matiere),
                                   39);
    else
        texte = LibelleMatiere(c->Matiere);
}

void TexteNombreSemainesDuCours(const TypeDomaineHebdomadaire& semaines, bool marque, std::string& texte)
{
    texte.clear();
    if (!TextesCoursCourant())
        return;
    texte = std::to_string(NombreSemainesPlaceesCoursCourant(semaines));
    // Only the teachers' alternances are tested here; a father's sons are not compared, unlike in
    // MarqueDue.
    if (marque && ProfesseurAvec(semaines, RelationAAlternanceDifferenteDuCours))
        texte += " *";
}

void TexteAlternanceDuCours(int32_t forme, bool marque, const TypeDomaineHebdomadaire& semaines, std::string& texte)
{
    texte.clear();
    const TCours* c = TextesCoursCourant();
    if (!c)
        return;
    const uint32_t alternance = c->Alternance;
    const uint32_t parDefaut = IdentAlternanceParDefaut();
    // The default alternance shows the number of placed weeks whatever the form, since its
    // fraction would compare it with itself.
    if (alternance == parDefaut) {
        TexteNombreSemainesDuCours(semaines, marque, texte);
        return;
    }
    // Form 0 gives code and fraction, form 2 the fraction alone, any other the code alone. For
    // code "Q1" with numerators 16 and 32: "Q1 (16/32)", "16/32" or "Q1".
    if (forme != 2)
        texte = CodeAlternance(alternance);
    if (forme == 0)
        texte += " (";
    if (forme == 0 || forme == 2)
        texte += std::to_string(NumerateurAlternance(alternance)) + "/" + std::to_string(NumerateurAlternance(parDefaut));
    if (forme == 0)
        texte += ")";
    if (marque && MarqueDue(semaines, AlternanceDe, RelationAAlternanceDifferenteDuCours))
        texte += " *";
}

void TexteModaliteCoursCourant(std::string& texte)
{
    texte.clear();
    const TCours* c = TextesCoursCourant();
    const auto& code = CrochetsDesTextesCours().CodeModalite;
    if (c && code)
        texte = code(c->Modalite);
}

void TextePonderationDuCours(const TypeDomaineHebdomadaire& semaines, bool marque, std::string& texte)
{
    texte.clear();
    const TCours* c = TextesCoursCourant();
    if (!c)
        return;
    if (const auto& libelle = CrochetsDesTextesCours().LibellePonderation)
        texte = libelle(c->Ponderation);
    // The mark does not depend on the hook: without a label, the text can be " *" alone.
    if (marque && MarqueDue(semaines, PonderationDe, RelationAPonderationDifferenteDuCours))
        texte += " *";
}

void TexteModeRepartitionCoursCourant(std::string& texte)
{
    texte.clear();
    const TCours* c = TextesCoursCourant();
    // Only a father has a distribution mode to show. Several modes share a letter code, and a
    // value not listed, 0 and 5 included, falls to "P".
    if (!c || c->Parente != ParenteCours::Pere)
        return;
    switch (c->ModeRepartitionReel) {
    case 1:
        texte = "S";
        break;
    case 2:
    case 7:
        texte = "A";
        break;
    case 3:
    case 6:
        texte = "SQ";
        break;
    case 4:
        texte = "AQ";
        break;
    default:
        texte = "P";
        break;
    }
}

void TexteLibelleCoursCourant(std::string& texte)
{
    texte.clear();
    if (const TCours* c = TextesCoursCourant())
        texte = TexteLibelleCours(c->LibelleCours);
}

void TexteDerniereModifCoursCourant(std::string& texte)
{
    texte.clear();
    const TCours* c = TextesCoursCourant();
    if (!c || !(c->DerniereModif > 0))
        return;
    texte = DateTimeToStr(c->DerniereModif);
    if (DateOf(c->DerniereModif) == Today()) {
        // For a change made today, the date gives way to a translated word followed by the last 9
        // characters, such as " 14:05:30" with its leading space. A text of 9 characters or fewer
        // is kept whole.
        const std::string heure = texte.size() > 9 ? texte.substr(texte.size() - 9) : texte;
        texte = TraduireCle("FicCoursAjourdhui") + heure;
    }
}

void TexteGroupeGEPDuCours(const TypeDomaineHebdomadaire& semaines, std::string& texte)
{
    texte.clear();
    const auto& gep = CrochetsDesTextesCours().NomGroupeGEPCours;
    if (!TextesCoursCourant() || !gep)
        return;
    const std::string nomGEP = gep();
    std::string nom;
    NomGroupeProfesseurUniqueDuCoursCourant(semaines, nom);
    // The name appears only when the course's single teacher group bears exactly the name given by
    // the hook; otherwise the text stays empty.
    if (!nomGEP.empty() && nom == nomGEP)
        texte = nom;
}

// Adds to the list without emptying it, so the caller passes it initialised and sorted, and can
// accumulate several courses. A teacher with several relations enters once.
void ListerProfesseursDuCours(TListeCardinaux& liste, const TypeDomaineHebdomadaire& semaines)
{
    ParcourirRessourcesDeGenreDuCoursCourant(
        GenreRessource::Professeur,
        [&](const TVisiteRessource& v) {
            AjouterDansListeTrieeSansDoublon(v.Ressource, liste);
            return 0;
        },
        nullptr, semaines, false, false);
}
