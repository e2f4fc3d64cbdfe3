#include "courses/CellulesCours.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/translation/Dictionnaire.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "model/courses/FamilleCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/TextesCours.h"
#include "model/records/Calendriers.h"
#include "model/records/Cours.h"
#include "model/records/FrequencesCours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/WinAffRessource.h"

#include <algorithm>

namespace cellules_cours {
namespace {

constexpr std::array<TColonneCours, ColonneCours::Nombre> Catalogue{{
    {"ColCoursJourHeure", 42, "FicListeCoursHintJourHeure", nullptr},
    {"ColCoursDuree", 42, "FicListeCoursHintDuree", nullptr},
    {"ColCoursPeriodes", 42, "FicListeCoursHintPeriodes", nullptr},
    {"ColCoursCalendrier", 42, "FicListeCoursHintCalendrier", nullptr},
    {"ColCoursFractionnable", 18, "FicListeCoursHintFractionnable", nullptr},
    {"ColCoursFrequence", 18, "FicListeCoursHintFrequence", nullptr},
    {"ColCoursNbPlacesPossibles", 18, "FicListeCoursHintNbPlacesPossibles", nullptr},
    {"ColCoursEtat", 18, "FicListeCoursHintEtat", nullptr},
    {"ColCoursRepartition", 18, "FicListeCoursHintRepartition", nullptr},
    {"ColCoursCouleur", 18, "FicListeCoursHintCouleur", nullptr},
    {"ColCoursProf", 92, "FicListeCoursHintProfDuCours", nullptr},
    {"ColCoursMatiere", 92, "FicListeCoursHintMatiere", nullptr},
    {"ColCoursClasse", 92, "FicListeCoursHintClassesParties", nullptr},
    {"ColCoursEffectif", 40, "FicListeCoursHintEffectif", nullptr},
    {"ColCoursGroupeAGenerer", 92, "FicListeCoursHintGroupeAGenerer", nullptr},
    {"ColCoursSalle", 92, "FicListeCoursHintSalle", nullptr},
    {"ColCoursSite", 18, "FicListeCoursHintSite", nullptr},
    {"ColCoursInterclasse", 15, "FicListeCoursHintInterclasse", nullptr},
    {"ColCoursDiscipline", 18, "FicListeCoursHintDiscipline", nullptr},
    {"ColCoursAlt", 18, "FicListeCoursHintAlternance", "FicListeCoursHintAlternanceSuite"},
    {"ColCoursMod", 18, "FicListeCoursHintModalite", nullptr},
    {"ColCoursPond", 42, "FicListeCoursHintPonderation", "FicListeCoursHintPonderationSuite"},
    {"ColCoursStatusExportSolvane", 20, "FicListeCoursHintStatusExportSolvane", nullptr},
    {"ColCoursStatusExportSTSWEB", 20, "FicListeCoursHintStatusExportSTSWEB", nullptr},
    {"ColCoursImpressionMonoBloc", 35, "FicListeCoursHintImpressionMonoBloc", nullptr},
    {"ColCoursImpressionSeancesprofs", 30, "FicListeCoursHintImpressionSeancesProfs", nullptr},
    {"ColLibelleCours", 18, "FicListeCoursHintLibelle", nullptr},
    {"ColDateDerniereModifCours", 18, "FicListeCoursHintDateModif", nullptr},
}};

bool Dans(int32_t colonne, std::initializer_list<int32_t> colonnes)
{
    return std::find(colonnes.begin(), colonnes.end(), colonne) != colonnes.end();
}
bool Entre(int32_t colonne, int32_t premiere, int32_t derniere) { return colonne >= premiere && colonne <= derniere; }

// The rooms of the current course over the weeks, joined by ", ".
std::string TexteSalles(const TypeDomaineHebdomadaire& semaines)
{
    std::string texte;
    uint8_t genres = 0;
    ParcourirRessourcesDeGenreDuCoursCourant(
        GenreRessource::Salle,
        [&](const TVisiteRessource&) {
            AjouterNomRessourceCouranteAuTexte(GenreRessource::Salle, false, semaines, texte, genres);
            return 0;
        },
        nullptr, semaines, false, false);
    return texte;
}

} // namespace
} // namespace cellules_cours

using namespace cellules_cours;

const std::array<TColonneCours, ColonneCours::Nombre>& ColonnesCours() { return Catalogue; }

int32_t NumeroColonneCours(std::string_view nom)
{
    for (size_t i = 0; i < Catalogue.size(); ++i)
        if (nom == Catalogue[i].Nom)
            return int32_t(i + 1);
    return 0;
}

const char* ImageEtatCours(uint8_t etat)
{
    static constexpr const char* Images[] = {"EtatEnEchec", "VerrouRouge", "VerrouVert", "EtatPlace", "EtatNonPlace"};
    return etat < std::size(Images) ? Images[etat] : nullptr;
}

uint32_t CouleurTexteEtatCours(uint8_t etat)
{
    switch (etat) {
    case EtatCours::EnEchec:
        return 0x0000FF;
    case EtatCours::NonPlace:
        return 0xFF0000;
    default:
        return 0x000000;
    }
}

bool ColonneEnCouleurEtat(int32_t colonne)
{
    return Dans(colonne, {1, 2, 4, 6, 7, 9}) || Entre(colonne, 11, 17) || Entre(colonne, 19, 22) ||
           Entre(colonne, 25, 28);
}

bool FondListeCellule(int32_t colonne, const TSituationCellule& s)
{
    if (Dans(colonne, {1, 7, 15, 16}))
        return !s.Consultation;
    if (Entre(colonne, 11, 14) || colonne == 28)
        return !s.Consultation || s.Bloque;
    if (colonne == 2)
        return (!s.Consultation && s.GroupeConseils) || s.PeriodeCloturee || s.Bloque || s.FenetreNonPlaces;
    if (Dans(colonne, {3, 9, 27}) || Entre(colonne, 17, 22))
        return s.Bloque;
    if (colonne == 4)
        return true;
    if (colonne == 6)
        return s.FenetreNonPlaces || s.PeriodeCloturee || s.Bloque ||
               (!s.DeplacementVerrouilles && s.Etat == EtatCours::Impose);
    if (colonne == 25 || colonne == 26)
        return !s.Consultation && s.RienAMontrer;
    return false;
}

bool ItaliqueCellule(int32_t colonne, uint8_t parente, bool groupeConseils)
{
    if (parente != ParenteCours::Fils)
        return false;
    if (Dans(colonne, {1, 2}) || Entre(colonne, 11, 14))
        return !groupeConseils;
    return Dans(colonne, {6, 7, 16, 17}) || Entre(colonne, 19, 22);
}

int32_t RetraitCellule(int32_t colonne, uint8_t parente, bool groupeConseils)
{
    if (parente != ParenteCours::Fils)
        return 0;
    if (Entre(colonne, 11, 14))
        return groupeConseils ? 0 : 10;
    return colonne == 16 ? 10 : 0;
}

const char* ImageRaisonEchec(uint8_t raison, bool consultation)
{
    if (raison == 0 || consultation)
        return nullptr;
    return raison == 9 ? "i+Rouge" : "i+Vert";
}

std::string LettreRepartition(uint8_t modeReel)
{
    switch (modeReel) {
    case 1:
        return "S";
    case 2:
    case 7:
        return "A";
    case 3:
    case 6:
        return "SQ";
    case 4:
        return "AQ";
    default:
        return "P";
    }
}

TImagesRepartition ImagesRepartition(uint8_t parente, bool ressourceInutilisee, bool filsVolatiles)
{
    TImagesRepartition images;
    if (parente == ParenteCours::Simple)
        images.Droite = ressourceInutilisee ? "PointDExclamation" : nullptr;
    else if (parente == ParenteCours::Pere)
        images.Droite = ressourceInutilisee ? "CoursPersoMalPrecise" : "CoursPerso";
    else {
        images.Droite = "CoursPersoFils";
        images.Ancre = filsVolatiles ? nullptr : "AncrePourGrille";
    }
    return images;
}

TJourHeureCours JourHeureCoursCourant()
{
    TJourHeureCours t;
    TCours* h = TableCoursCourante();
    if (!h || XiNumeroCourant(h) == 0)
        return t;
    if (CoursEstPlace(*h) && h->Place < NONPLACE()) {
        TexteJourCoursCourant(t.Jour);
        TexteHeureDebutCoursCourant(t.Heure);
        t.Place = true;
    } else
        t.Jour = TraduireCle("FicCoursNonPlace");
    return t;
}

std::string TexteDateModifCours(double date, double maintenant)
{
    if (!(date > 0))
        return {};
    std::string texte = DateTimeToStr(date);
    if (DateOf(date) == DateOf(maintenant)) {
        const std::string heure = texte.size() > 9 ? texte.substr(texte.size() - 9) : texte;
        texte = TraduireCle("FicCoursAjourdhui") + heure;
    }
    return texte;
}

std::string TexteCelluleCours(int32_t colonne, const TypeDomaineHebdomadaire& semaines)
{
    TCours* h = TableCoursCourante();
    if (!h || XiNumeroCourant(h) == 0)
        return {};
    std::string texte;
    uint8_t genres = 0;
    switch (colonne) {
    case ColonneCours::Duree:
        TexteDureeCoursCourant(texte);
        break;
    case ColonneCours::Calendrier:
        if (h->Calendrier != 0)
            texte = LibelleDuCalendrier(h->Calendrier);
        break;
    case ColonneCours::Frequence: {
        bool fixe = false;
        texte = TexteFrequenceCoursCourant(fixe);
        break;
    }
    case ColonneCours::NbPlacesPossibles:
        if (h->RaisonEchec == 0)
            TexteNbPlacesPossiblesCoursCourant(texte);
        break;
    case ColonneCours::Repartition:
        if (h->Parente == ParenteCours::Pere)
            texte = LettreRepartition(h->ModeRepartitionReel);
        break;
    case ColonneCours::Prof:
        TexteProfesseursDuCoursParNom(semaines, texte);
        break;
    case ColonneCours::Matiere:
        TexteMatiereCoursCourant(texte);
        break;
    case ColonneCours::Classe:
        TexteRessourcesDuCours(genres, std::string(), semaines, texte);
        break;
    case ColonneCours::Effectif:
        TexteEffectifDuCours(semaines, texte);
        break;
    case ColonneCours::GroupeAGenerer:
        TexteGroupeGEPDuCours(semaines, texte);
        break;
    case ColonneCours::Salle:
        texte = TexteSalles(semaines);
        break;
    case ColonneCours::Site:
        TexteSiteDuCours(semaines, texte);
        break;
    case ColonneCours::Discipline:
        TexteDisciplineCoursCourant(" ", texte);
        // The placeholder discipline has neither code nor label.
        if (texte.find_first_not_of(' ') == std::string::npos)
            texte.clear();
        break;
    case ColonneCours::Alt:
        TexteAlternanceDuCours(0, true, semaines, texte);
        break;
    case ColonneCours::Mod:
        TexteModaliteCoursCourant(texte);
        break;
    case ColonneCours::Pond:
        TextePonderationDuCours(semaines, true, texte);
        break;
    case ColonneCours::Libelle:
        TexteLibelleCoursCourant(texte);
        break;
    case ColonneCours::DateModif:
        texte = TexteDateModifCours(h->DerniereModif, Now());
        break;
    default:
        break;
    }
    return texte;
}

std::vector<TPeriodeBarre> PeriodesBarresDuCours(uint32_t calendrier)
{
    std::vector<TPeriodeBarre> periodes;
    TPeriode* p = HandlePeriodes();
    if (!p || NombreCalendriers() == 0)
        return periodes;
    const uint32_t rang = calendrier != 0 ? RangDuCalendrier(calendrier) : 0;
    if (rang == 0 || rang > 2)
        return periodes;
    XiPositionGuard garde(p);
    TListeCardinaux liste{};
    InitialiserListeCardinaux(liste);
    ListerPeriodesCalendrier(calendrier, false, liste);
    for (uint32_t i = 0; i < liste.Nombre; ++i)
        if (XiLireArticle(p, liste.Elements[i]))
            periodes.push_back({p->DomainePeriode, uint32_t(p->Couleur) & 0xFFFFFFu, p->EstCloturee});
    LibererListeCardinaux(liste);
    if (periodes.empty() && ChercherPeriodeAnneeComplete())
        periodes.push_back({TypeDomaineHebdomadaire::Toutes(), uint32_t(p->Couleur) & 0xFFFFFFu, p->EstCloturee});
    return periodes;
}

std::vector<uint32_t> CouleursPeriodesCours(const std::vector<TPeriodeBarre>& periodes,
                                            const TypeDomaineHebdomadaire& potentiel, int32_t& colores)
{
    std::vector<uint32_t> couleurs;
    couleurs.reserve(periodes.size());
    colores = 0;
    for (const TPeriodeBarre& p : periodes) {
        const bool rencontre = !(p.Semaines & potentiel).EstVide();
        couleurs.push_back(rencontre ? p.Couleur : 0xFFFFFFu);
        colores += rencontre ? 1 : 0;
    }
    return couleurs;
}

int32_t NombreDePlagesDesPeriodes(const std::vector<TPeriodeBarre>& periodes, const TypeDomaineHebdomadaire& potentiel)
{
    int32_t plages = 0;
    for (const TPeriodeBarre& p : periodes) {
        if ((p.Semaines & potentiel).EstVide())
            continue;
        bool dans = false;
        for (int32_t semaine = 1; semaine <= 52; ++semaine) {
            const bool contient = p.Semaines.Contient(semaine);
            plages += contient && !dans ? 1 : 0;
            dans = contient;
        }
    }
    return plages;
}

std::vector<bool> PeriodesActives(const std::vector<TPeriodeBarre>& periodes,
                                  const TypeDomaineHebdomadaire& potentiel, const TypeDomaineHebdomadaire& actives)
{
    std::vector<bool> resultat;
    resultat.reserve(periodes.size());
    for (const TPeriodeBarre& p : periodes)
        resultat.push_back(!(p.Semaines & potentiel).EstVide() && !(p.Semaines & actives).EstVide());
    return resultat;
}

int32_t LargeurPeriodes(int32_t disponible, int32_t maximum, int32_t base, int32_t pas)
{
    int32_t n = pas == 0 ? 0 : (disponible - base) / pas;
    if (n < 5)
        n = 5;
    return std::min(maximum, base + pas * n);
}

bool ColonneRessourceCours(int32_t colonne) { return colonne == 7 || Entre(colonne, 9, 16); }

TActionClicCours ActionClicCours(int32_t colonne, const TSituationClic& s)
{
    using A = TActionClicCours;
    // The resource columns ask the main menu, which knows whether the course may be specified.
    if (ColonneRessourceCours(colonne))
        return s.PreciserPermis ? A::Preciser : A::Aucune;
    if (s.EditionEnCours || s.LectureSeule)
        return A::Aucune;
    const bool fils = s.Parente == ParenteCours::Fils;
    switch (colonne) {
    case ColonneCours::Duree:
        return A::Duree;
    case ColonneCours::Periodes:
        return !fils && s.SemainesOuvertes ? A::Periodes : A::Aucune;
    case ColonneCours::Frequence:
        return A::Frequence;
    case ColonneCours::Etat:
        return A::Etat;
    case ColonneCours::StatusExportSolvane:
        return fils ? A::Aucune : A::StatutSolvane;
    case ColonneCours::ImpressionMonoBloc:
        return s.MonoBlocPossible ? A::ImpressionMonoBloc : A::Aucune;
    case ColonneCours::ImpressionSeancesprofs:
        return s.Parente == ParenteCours::Pere ? A::ImpressionSeancesProfs : A::Aucune;
    case ColonneCours::Libelle:
        return A::Libelle;
    default:
        break;
    }
    if (s.Bloque)
        return A::Aucune;
    switch (colonne) {
    case ColonneCours::Fractionnable:
        return A::Variabilite;
    case ColonneCours::Site:
        return A::Site;
    case ColonneCours::Interclasse:
        return A::Interclasse;
    case ColonneCours::Discipline:
        return A::Discipline;
    case ColonneCours::Alt:
        return A::Alternance;
    case ColonneCours::Mod:
        return A::Modalite;
    case ColonneCours::Pond:
        return A::Ponderation;
    default:
        return A::Aucune;
    }
}
