#include "ecoles/EcolesGenerees.h"

#include "datafile/CadreTables.h"
#include "datafile/BaseCourante.h"
#include "framework/files/VclFichi.h"
#include "datafile/FichiersBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "model/records/Cours.h"
#include "model/courses/ExtractionCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Disponibilites.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/TypesContraintes.h"
#include "placement/model/ValeursPlaces.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "placement/solver/PlacementAutomatique.h"
#include "placement/solver/RechercheConflits.h"
#include "placement/solver/ResolutionEchecs.h"
#include "platform/Installation.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "support/ReferencesPendantes.h"
#include "support/BaseDeTest.h"
#include "support/BaseOuverte.h"
#include "support/ControleEmploiDuTemps.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"
#include "placement/solver/ContextePlacement.h"

#include <map>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using ecoles::TEcoleGeneree;

// The constraint set and the per-place values of a school, as a calculation builds them, freed at the end.
struct JeuxDeLEcole {
    explicit JeuxDeLEcole(const TEcoleGeneree& ecole)
    {
        ConstruireJeuDeContraintesCours(ContextePlacement().JeuNormal, ecole.Dimensions, false, ContextePlacement());
        ContextePlacement().Valeurs = std::make_unique<TValeursPlaces>(ecole.Dimensions, ContextePlacement().ReserveVI);
    }
    ~JeuxDeLEcole()
    {
        ContextePlacement().Valeurs.reset();
        ContextePlacement().JeuNormal.reset();
    }
    JeuxDeLEcole(const JeuxDeLEcole&) = delete;
    JeuxDeLEcole& operator=(const JeuxDeLEcole&) = delete;
};

class EcolesGenerees : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 37;
    EcolesGenerees() : TablesDeTest(Slot, {}) {}

    static void ViderLaBase()
    {
        InitialiserInfosBase(Slot);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
    }

    // Every record of the school's tables, byte for byte, in record order.
    static std::vector<std::string> Tables()
    {
        const cadre::Table* tables[] = {&TableMatiere,    &TableProfesseur,       &TableSalle,
                                        &TableRelationSalles, &TableClasse,         &TablePartition,
                                        &TablePartieDeClasse, &groupes::TableGroupe, &TableRelationGroupeComposante,
                                        &TableCours,      &TableRelationCoursRessource, &TableRelationCours,
                                        &TableDisponibilite};
        std::vector<std::string> images;
        for (const cadre::Table* t : tables) {
            void* h = cadre::Handle(*t);
            const uint32_t taille = XiLireLayout(h).TailleArticle;
            std::string image;
            for (bool ok = XiPremier(h, 0); ok; ok = XiSuivant(h, 0))
                image.append(static_cast<const char*>(h), taille);
            images.push_back(std::move(image));
        }
        return images;
    }

public:
    static void VerifierEmploiDuTemps(const TDimensionsGrille& dimensions)
    {
        const vok::test::TInfractionsEmploiDuTemps n = vok::test::ParcourirEmploiDuTemps(dimensions);
        EXPECT_GT(n.Placees, 400u);
        EXPECT_GT(n.LignesIndisponibles, 0u);
        EXPECT_EQ(n.Doubles + n.ClassesEtParties + n.Fermees + n.Indisponibles, 0u) << n.Details;
    }
};

TEST_F(EcolesGenerees, TheSameSeedGivesTheSameSchoolAndAnotherSeedAnother)
{
    const TEcoleGeneree premiere = ecoles::GenererEcole(ecoles::College(), 7);
    const std::vector<std::string> tables = Tables();
    ViderLaBase();
    const TEcoleGeneree seconde = ecoles::GenererEcole(ecoles::College(), 7);
    ASSERT_EQ(seconde.Cours.size(), premiere.Cours.size());
    EXPECT_EQ(Tables(), tables);
    for (size_t i = 0; i < premiere.Cours.size(); ++i) {
        EXPECT_EQ(seconde.Cours[i].Place, premiere.Cours[i].Place);
        EXPECT_EQ(seconde.Cours[i].Semaine, premiere.Cours[i].Semaine);
    }
    ViderLaBase();
    ecoles::GenererEcole(ecoles::College(), 8);
    EXPECT_NE(Tables(), tables);
}

// Each school near its size, with every feature of a real one, and its hidden timetable admitted by
// the normal constraint set: every course, evaluated with all the others at their hidden places, may
// stand at its own over its weeks.
TEST_F(EcolesGenerees, EachSchoolHasItsSizeAndItsHiddenTimetableBreaksNoHardConstraint)
{
    struct Cas {
        ecoles::TParametresEcole parametres;
        uint32_t minimum, maximum;
    };
    const Cas cas[] = {{ecoles::College(), 430, 570},
                       {ecoles::LyceeMoyen(), 870, 1130},
                       {ecoles::LyceeGrand(), 1750, 2250},
                       {ecoles::CollegeEnParties(), 800, 1000}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.parametres.Nom);
        ViderLaBase();
        const TEcoleGeneree ecole = ecoles::GenererEcole(c.parametres, 2026);
        EXPECT_GE(ecole.Cours.size(), c.minimum);
        EXPECT_LE(ecole.Cours.size(), c.maximum);
        EXPECT_GT(ecole.CoursQuinzaine, 0u);
        EXPECT_GT(ecole.CoursDedoubles, 0u);
        EXPECT_GT(ecole.CoursOptions, 0u);
        EXPECT_GT(ecole.CoursComplexes, 0u);
        EXPECT_GT(ecole.Indisponibilites, 0u);
        // The collège cut into parts teaches few subjects to its whole classes: fewer pairs.
        EXPECT_GT(ecole.CouplesMatieres, c.parametres.EnParties ? 0u : ecole.Classes.size());
        // Teachers of 18-hour services at most, and enough of them for the hours taught.
        EXPECT_GT(ecole.Professeurs.size(), ecole.Cours.size() / 14);
        // The collège cut into parts: 20 classes of 13 to 16 parts each (two halves, two options, three
        // partitions of three or four).
        if (c.parametres.EnParties) {
            EXPECT_EQ(ecole.Classes.size(), 20u);
            EXPECT_GE(ecole.Parties, 13u * 20u);
            EXPECT_LE(ecole.Parties, 16u * 20u);
        }

        ecoles::PoserEmploiDuTempsCache(ecole);
        std::unique_ptr<TJeuDeContraintesCours> jeu;
        ConstruireJeuDeContraintesCours(jeu, ecole.Dimensions, false, ContextePlacement());
        TValeursPlaces valeurs(ecole.Dimensions, ContextePlacement().ReserveVI);
        uint32_t refuses = 0;
        for (const ecoles::TCoursCache& k : ecole.Cours) {
            if (k.Fils)
                continue;
            ASSERT_TRUE(ChercherCours(k.Cours));
            const TypeDomaineHebdomadaire semaines = TableCoursCourante()->DomaineCours;
            jeu->CalculerValeurs(k.Cours, semaines, ModeEvaluation::Simple, nullptr, valeurs, {}, false);
            if (!valeurs.SemainesPossibles(MotSemaines(semaines), k.Place) && ++refuses <= 5)
                ADD_FAILURE() << "cours " << k.Cours << " refusé à sa place " << k.Place;
        }
        EXPECT_EQ(refuses, 0u);
    }
}

// The tight schools: each of its shape, its hidden timetable admitted by the constraint set and by the
// timetable walk, and tight where it is meant to be: the gymnasium's teachers teach about 90 % of the
// places left open to them, every class of the collège is taught at every place of the week, and the
// half-day lycée keeps every subject at most once a day in every class.
TEST_F(EcolesGenerees, EachTightSchoolHasItsShapeAndLeavesNoRoomInItsHiddenTimetable)
{
    struct Cas {
        ecoles::TParametresEcole parametres;
        uint32_t cours[2], classes, parties[2], professeurs[2];
    };
    const Cas cas[] = {{ecoles::GymnaseSerre(), {1350, 1650}, 30, {650, 750}, {70, 95}},
                       {ecoles::CollegeSerre(), {520, 640}, 16, {60, 100}, {30, 60}},
                       {ecoles::LyceeDemiJournees(), {1250, 1550}, 54, {250, 350}, {70, 110}}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.parametres.Nom);
        ViderLaBase();
        const TEcoleGeneree ecole = ecoles::GenererEcole(c.parametres, 2026);
        EXPECT_GE(ecole.Cours.size(), c.cours[0]);
        EXPECT_LE(ecole.Cours.size(), c.cours[1]);
        EXPECT_EQ(ecole.Classes.size(), c.classes);
        EXPECT_GE(ecole.Parties, c.parties[0]);
        EXPECT_LE(ecole.Parties, c.parties[1]);
        EXPECT_GE(ecole.Professeurs.size(), c.professeurs[0]);
        EXPECT_LE(ecole.Professeurs.size(), c.professeurs[1]);
        EXPECT_GT(ecole.CoursOptions, 0u);
        EXPECT_GT(ecole.CoursDedoubles, 0u);

        ecoles::PoserEmploiDuTempsCache(ecole);
        const vok::test::TInfractionsEmploiDuTemps n = vok::test::ParcourirEmploiDuTemps(ecole.Dimensions);
        EXPECT_EQ(n.Placees, ecole.Cours.size());
        EXPECT_EQ(n.Total(), 0u) << n.Details;
        std::unique_ptr<TJeuDeContraintesCours> jeu;
        ConstruireJeuDeContraintesCours(jeu, ecole.Dimensions, false, ContextePlacement());
        TValeursPlaces valeurs(ecole.Dimensions, ContextePlacement().ReserveVI);
        uint32_t refuses = 0;
        for (const ecoles::TCoursCache& k : ecole.Cours) {
            ASSERT_TRUE(ChercherCours(k.Cours));
            jeu->CalculerValeurs(k.Cours, TableCoursCourante()->DomaineCours, ModeEvaluation::Simple, nullptr, valeurs, {},
                                 false);
            if (!valeurs.SemainesPossibles(MotSemaines(TableCoursCourante()->DomaineCours), k.Place) &&
                ++refuses <= 5)
                ADD_FAILURE() << "cours " << k.Cours << " refusé à sa place " << k.Place;
        }
        EXPECT_EQ(refuses, 0u);

        // Places taught by each teacher and each class (through its parts and its groups), and each
        // teacher's places closed.
        const uint32_t np = uint32_t(ecole.Dimensions.NombrePlacesParSemaine);
        std::map<uint32_t, uint32_t> classeDeLaPartie;
        std::map<uint32_t, std::set<uint32_t>> classesDuGroupe;
        auto* partie = cadre::Article<TPartieDeClasse>(TablePartieDeClasse);
        for (bool ok = XiPremier(partie, 0); ok; ok = XiSuivant(partie, 0))
            classeDeLaPartie[XiNumeroCourant(partie)] = partie->Classe;
        auto* composante = cadre::Article<TRelationGroupeComposante>(TableRelationGroupeComposante);
        for (bool ok = XiPremier(composante, 0); ok; ok = XiSuivant(composante, 0))
            {
            const uint32_t groupe = composante->Groupe, membre = composante->Composante;
            classesDuGroupe[groupe].insert(classeDeLaPartie[membre]);
        }
        std::map<uint32_t, std::set<uint32_t>> placesDeClasse;
        std::map<uint32_t, uint32_t> enseignees, fermees;
        TCours* t = TableCoursCourante();
        auto* r = cadre::Article<TRelationCoursRessource>(TableRelationCoursRessource);
        for (bool ok = XiPremier(r, 0); ok; ok = XiSuivant(r, 0)) {
            const uint32_t ressource = r->Ressource;
            const uint8_t genre = r->GenreRessource;
            ASSERT_TRUE(XiLireArticle(t, r->Cours));
            std::set<uint32_t> classes;
            if (genre == GenreRessource::Professeur)
                enseignees[ressource] += t->Duree;
            else if (genre == GenreRessource::Classe)
                classes.insert(ressource);
            else if (genre == GenreRessource::Partie)
                classes.insert(classeDeLaPartie[ressource]);
            else if (genre == GenreRessource::Groupe)
                classes = classesDuGroupe[ressource];
            for (uint32_t classe : classes)
                for (uint32_t q = t->Place; q < t->Place + t->Duree; ++q)
                    placesDeClasse[classe].insert(q);
        }
        auto* d = cadre::Article<TDisponibilite>(TableDisponibilite);
        for (bool ok = XiPremier(d, 0); ok; ok = XiSuivant(d, 0))
            if (d->GenreArticle == GA_Professeur && d->GenreDisponibilite == GD_IndisponibiliteDure)
            {
                const uint32_t professeur = d->NumeroArticle;
                fermees[professeur] += d->PlaceFin - d->PlaceDebut + 1;
            }
        if (c.parametres.Sorte == ecoles::SorteEcole::Gymnase) {
            uint32_t total = 0, ouvertes = 0;
            for (uint32_t p : ecole.Professeurs) {
                total += enseignees[p];
                ouvertes += np - fermees[p];
            }
            EXPECT_GE(total * 100, ouvertes * 88);
            EXPECT_LE(total * 100, ouvertes * 93);
        } else if (c.parametres.Sorte == ecoles::SorteEcole::CollegePlein) {
            for (uint32_t classe : ecole.Classes)
                EXPECT_EQ(placesDeClasse[classe].size(), np) << "classe " << classe;
        } else {
            uint32_t vingtHeures = 0;
            for (uint32_t p : ecole.Professeurs) {
                vingtHeures += enseignees[p] >= 20;
                EXPECT_GE(fermees[p], 4u) << "professeur " << p;
            }
            EXPECT_GE(vingtHeures * 10, ecole.Professeurs.size() * 7);
            // Every class keeps the once-a-day rule of each of the school's subjects.
            std::map<uint32_t, uint32_t> uneFoisParJour;
            auto* k = cadre::Article<TContrainteMatiereClasse>(TableContrainteMatiereClasse);
            for (bool ok = XiPremier(k, 0); ok; ok = XiSuivant(k, 0))
                if (k->Matiere1 == k->Matiere2 && k->Incompatibilite == TypeContrainteMatiere::MemeJournee)
                {
                    const uint32_t classe = k->Classe;
                    ++uneFoisParJour[classe];
                }
            const uint32_t matieres = XiNombreArticles(cadre::Handle(TableMatiere)) - 1; // the subject without a name aside
            for (uint32_t classe : ecole.Classes)
                EXPECT_GE(uneFoisParJour[classe], matieres) << "classe " << classe;
        }
    }
}

// The lycée of day maxima and the complete schools: their size, their hidden timetable admitted by the
// constraint set and by the walk; the lycée keeps each class's subjects to a day maximum of one lesson (no
// once-a-day rule left for them), the complete schools take every class, teacher and room at every hour.
TEST_F(EcolesGenerees, TheDayMaximaLyceeAndTheCompleteSchoolsHaveTheirShape)
{
    struct Cas {
        ecoles::TParametresEcole parametres;
        uint32_t cours[2], classes;
    };
    const Cas cas[] = {{ecoles::LyceeMaximaDuJour(), {900, 1150}, 36},
                       {ecoles::GymnaseMaximaDuJour(), {1150, 1400}, 30},
                       {ecoles::EcoleComplete(8), {240, 240}, 8},
                       {ecoles::EcoleComplete(15), {450, 450}, 15},
                       {ecoles::EcoleCompleteCycle(), {450, 450}, 15}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.parametres.Nom);
        ViderLaBase();
        const TEcoleGeneree ecole =
            ecoles::GenererEcole(c.parametres, c.parametres.Graine != 0 ? c.parametres.Graine : 2026);
        EXPECT_GE(ecole.Cours.size(), c.cours[0]);
        EXPECT_LE(ecole.Cours.size(), c.cours[1]);
        ASSERT_EQ(ecole.Classes.size(), c.classes);

        ecoles::PoserEmploiDuTempsCache(ecole);
        const vok::test::TInfractionsEmploiDuTemps n = vok::test::ParcourirEmploiDuTemps(ecole.Dimensions);
        EXPECT_EQ(n.Placees, ecole.Cours.size());
        EXPECT_EQ(n.Total(), 0u) << n.Details;
        std::unique_ptr<TJeuDeContraintesCours> jeu;
        ConstruireJeuDeContraintesCours(jeu, ecole.Dimensions, false, ContextePlacement());
        TValeursPlaces valeurs(ecole.Dimensions, ContextePlacement().ReserveVI);
        uint32_t refuses = 0;
        for (const ecoles::TCoursCache& k : ecole.Cours) {
            ASSERT_TRUE(ChercherCours(k.Cours));
            jeu->CalculerValeurs(k.Cours, TableCoursCourante()->DomaineCours, ModeEvaluation::Simple, nullptr, valeurs, {},
                                 false);
            if (!valeurs.SemainesPossibles(MotSemaines(TableCoursCourante()->DomaineCours), k.Place) &&
                ++refuses <= 5)
                ADD_FAILURE() << "cours " << k.Cours << " refusé à sa place " << k.Place;
        }
        EXPECT_EQ(refuses, 0u);

        std::map<uint32_t, uint32_t> maxima, uneFois;
        auto* k = cadre::Article<TContrainteMatiereClasse>(TableContrainteMatiereClasse);
        for (bool ok = XiPremier(k, 0); ok; ok = XiSuivant(k, 0)) {
            const uint32_t classe = k->Classe;
            if (classe == 0 || k->Matiere1 != k->Matiere2)
                continue;
            if (k->Incompatibilite == TypeContrainteMatiere::MaxHeuresJour) {
                ++maxima[classe];
                const uint32_t maximum = k->MaxHeures;
                EXPECT_GE(maximum, 1u);
                EXPECT_LE(maximum, 2u);
            } else if (k->Incompatibilite == TypeContrainteMatiere::MemeJournee) {
                ++uneFois[classe];
            }
        }
        const uint32_t np = uint32_t(ecole.Dimensions.NombrePlacesParSemaine);
        if (c.parametres.Sorte == ecoles::SorteEcole::MaximaDuJour ||
            c.parametres.Sorte == ecoles::SorteEcole::GymnaseMaxima) {
            // Most subjects of a class: 8 or more of the 14 it is drawn from, and its option languages.
            for (uint32_t classe : ecole.Classes)
                EXPECT_GE(maxima[classe], 8u) << "classe " << classe;
            continue;
        }
        EXPECT_TRUE(maxima.empty());
        EXPECT_TRUE(uneFois.empty());
        EXPECT_EQ(ecole.Professeurs.size(), c.classes);
        EXPECT_EQ(ecole.Salles.size(), c.classes);
        EXPECT_EQ(ecole.Cours.size(), c.classes * np);
        // Each hour, every class, teacher and room once.
        std::map<std::pair<uint8_t, uint32_t>, std::set<uint32_t>> heures;
        auto* r = cadre::Article<TRelationCoursRessource>(TableRelationCoursRessource);
        TCours* t = TableCoursCourante();
        for (bool ok = XiPremier(r, 0); ok; ok = XiSuivant(r, 0)) {
            const std::pair<uint8_t, uint32_t> ressource{r->GenreRessource, r->Ressource};
            const uint32_t cours = r->Cours;
            ASSERT_TRUE(XiLireArticle(t, cours));
            EXPECT_TRUE(heures[ressource].insert(t->Place).second) << "cours " << cours;
        }
        EXPECT_EQ(heures.size(), 3u * c.classes);
        for (const auto& [ressource, places] : heures)
            EXPECT_EQ(places.size(), np);
    }
}

// The lycée in divisions: 2 classes of 48 parts in one partition, linked to none, every course of one part, its
// hidden timetable admitted by the constraint set and by the walk.
TEST_F(EcolesGenerees, TheLyceeInDivisionsHoldsEveryLessonOnOnePart)
{
    ViderLaBase();
    const TEcoleGeneree ecole = ecoles::GenererEcole(ecoles::LyceeEnDivisions(), 2026);
    ASSERT_EQ(ecole.Classes.size(), 2u);
    EXPECT_EQ(ecole.Parties, 96u);
    EXPECT_GE(ecole.Cours.size(), 1900u);
    EXPECT_EQ(XiNombreArticles(cadre::Handle(TableRelationPartiesDeClasse)), 0u);
    auto* r = cadre::Article<TRelationCoursRessource>(TableRelationCoursRessource);
    std::map<uint32_t, uint32_t> parties;
    for (bool ok = XiPremier(r, 0); ok; ok = XiSuivant(r, 0)) {
        const uint32_t cours = r->Cours;
        EXPECT_NE(r->GenreRessource, GenreRessource::Classe) << "cours " << cours;
        parties[cours] += r->GenreRessource == GenreRessource::Partie;
    }
    for (const ecoles::TCoursCache& k : ecole.Cours)
        EXPECT_EQ(parties[k.Cours], 1u) << "cours " << k.Cours;
    ecoles::PoserEmploiDuTempsCache(ecole);
    const vok::test::TInfractionsEmploiDuTemps n = vok::test::ParcourirEmploiDuTemps(ecole.Dimensions);
    EXPECT_EQ(n.Placees, ecole.Cours.size());
    EXPECT_EQ(n.Total(), 0u) << n.Details;
}

// The walk of a timetable used on the automatic run's result below finds what it looks for: the hidden
// timetable passes it, and one course moved onto another course of its teacher, onto a closed half-day
// or onto its teacher's unavailability is found.
TEST_F(EcolesGenerees, TheTimetableWalkFindsDoubleBookingsClosedHalfDaysAndUnavailabilities)
{
    const TEcoleGeneree ecole = ecoles::GenererEcole(ecoles::College(), 2026);
    ecoles::PoserEmploiDuTempsCache(ecole);
    const vok::test::TInfractionsEmploiDuTemps sain = vok::test::ParcourirEmploiDuTemps(ecole.Dimensions);
    EXPECT_GT(sain.Placees, 400u);
    EXPECT_EQ(sain.Doubles + sain.ClassesEtParties + sain.Fermees + sain.Indisponibles, 0u) << sain.Details;

    // Every-week simple courses by teacher.
    std::map<uint32_t, std::vector<uint32_t>> coursDuProfesseur;
    TCours* t = TableCoursCourante();
    auto* r = cadre::Article<TRelationCoursRessource>(TableRelationCoursRessource);
    for (bool ok = XiPremier(r, 0); ok; ok = XiSuivant(r, 0)) {
        const uint32_t cours = r->Cours, ressource = r->Ressource;
        if (r->GenreRessource != GenreRessource::Professeur || !XiLireArticle(t, cours) ||
            t->Parente != ParenteCours::Simple || t->Periode != PeriodeCours::SemaineAB)
            continue;
        coursDuProfesseur[ressource].push_back(cours);
    }
    auto deplacer = [t](uint32_t cours, uint32_t place) {
        if (!XiLireArticle(t, cours))
            throw std::runtime_error("cours illisible");
        const uint32_t avant = t->Place;
        t->Place = place;
        if (!XiModifier(t))
            throw std::runtime_error("cours non écrit");
        return avant;
    };
    auto lirePlace = [t](uint32_t cours) { return XiLireArticle(t, cours) ? uint32_t(t->Place) : 0u; };

    // Onto another course of its teacher.
    const auto deux = std::find_if(coursDuProfesseur.begin(), coursDuProfesseur.end(),
                                   [](const auto& e) { return e.second.size() >= 2; });
    ASSERT_NE(deux, coursDuProfesseur.end());
    const uint32_t a = deux->second[0], b = deux->second[1];
    uint32_t avant = deplacer(b, lirePlace(a));
    EXPECT_GT(vok::test::ParcourirEmploiDuTemps(ecole.Dimensions).Doubles, 0u);
    deplacer(b, avant);

    // Onto the closed Wednesday afternoon.
    uint32_t fermee = 0;
    while (fermee < uint32_t(ecole.Dimensions.NombrePlacesParSemaine) && !PlaceDansDemiJourneeFermee(fermee))
        ++fermee;
    ASSERT_LT(fermee, uint32_t(ecole.Dimensions.NombrePlacesParSemaine));
    avant = deplacer(a, fermee);
    EXPECT_GT(vok::test::ParcourirEmploiDuTemps(ecole.Dimensions).Fermees, 0u);
    deplacer(a, avant);

    // Onto its teacher's hard unavailability.
    auto* d = cadre::Article<TDisponibilite>(TableDisponibilite);
    bool trouve = false;
    for (bool ok = XiPremier(d, 0); ok && !trouve; ok = XiSuivant(d, 0)) {
        const uint32_t professeur = d->NumeroArticle, debut = d->PlaceDebut;
        const auto k = coursDuProfesseur.find(professeur);
        if (d->GenreArticle != GA_Professeur || d->GenreDisponibilite != GD_IndisponibiliteDure ||
            k == coursDuProfesseur.end())
            continue;
        trouve = true;
        avant = deplacer(k->second[0], debut);
        EXPECT_GT(vok::test::ParcourirEmploiDuTemps(ecole.Dimensions).Indisponibles, 0u);
        deplacer(k->second[0], avant);
    }
    EXPECT_TRUE(trouve);
    const vok::test::TInfractionsEmploiDuTemps remis = vok::test::ParcourirEmploiDuTemps(ecole.Dimensions);
    EXPECT_EQ(remis.Doubles + remis.ClassesEtParties + remis.Fermees + remis.Indisponibles, 0u) << remis.Details;
}

// The hidden timetable posed over an earlier placement that put the fortnight courses in the other weeks
// gives each its week kind back with its weeks: a course never stands in weeks B as a course of weeks A.
TEST_F(EcolesGenerees, TheHiddenTimetablePutsBackTheWeekKindOfEachFortnightCourse)
{
    const TEcoleGeneree ecole = ecoles::GenererEcole(ecoles::College(), 2026);
    ASSERT_GT(ecole.CoursQuinzaine, 0u);
    TCours* t = TableCoursCourante();
    auto quinzaine = [](const ecoles::TCoursCache& k) { return !k.Fils && k.Semaine != 2; };
    for (const ecoles::TCoursCache& k : ecole.Cours)
        if (quinzaine(k)) {
            ASSERT_TRUE(XiLireArticle(t, k.Cours));
            t->Periode = k.Semaine == 0 ? PeriodeCours::SemaineB : PeriodeCours::SemaineA;
            ASSERT_TRUE(XiModifier(t));
        }
    ecoles::RetirerTousLesCours(ecole);
    ecoles::PoserEmploiDuTempsCache(ecole);
    for (const ecoles::TCoursCache& k : ecole.Cours) {
        if (k.Fils)
            continue;
        ASSERT_TRUE(XiLireArticle(t, k.Cours));
        EXPECT_EQ(uint32_t(t->Periode), uint32_t(k.Semaine)) << "cours " << k.Cours;
    }
}

// The automatic run places the whole collège and ends, and its timetable, walked resource by resource,
// place by place and week by week, breaks no hard constraint: a course is never offered the place of another
// course of the same students (a class and its halves, a complex course and the courses of its teachers),
// which the placement would take off, the two courses then taking each other's place without end.
TEST_F(EcolesGenerees, TheAutomaticRunPlacesTheWholeCollegeAndEnds)
{
    const TEcoleGeneree ecole = ecoles::GenererEcole(ecoles::College(), 2026);
    const JeuxDeLEcole jeux(ecole);
    ecoles::RetirerTousLesCours(ecole);
    const TBilanPlacement bilan = LancerPlacementAutomatique(ContextePlacement());
    EXPECT_GT(bilan.Extraits, 400u);
    EXPECT_EQ(bilan.Places, bilan.Extraits);
    EXPECT_EQ(bilan.NonPlaces, 0u);
    VerifierEmploiDuTemps(ecole.Dimensions);
    // Where the run leaves the courses hangs on no build (compiler, optimisation): the print of every
    // course's state, place and weeks, and the places of the first six, as the optimised build of GCC and
    // the checked build of clang both leave them.
    EXPECT_EQ(ecoles::EmpreintePlacement(ecole), 4197492937u);
    const std::pair<size_t, uint32_t> places[] = {{0, 4}, {1, 0}, {2, 26}, {3, 64}, {4, 86}, {5, 68}};
    TCours* c = TableCoursCourante();
    for (const auto& [rang, place] : places) {
        ASSERT_TRUE(XiLireArticle(c, ecole.Cours[rang].Cours));
        EXPECT_EQ(uint32_t(c->Place), place) << "cours " << ecole.Cours[rang].Cours;
    }
}

// The complete school of 8 classes, every class, teacher and room taken every hour, from the run's own
// placement, which leaves failures, searched by the light search in one round with these options: every course
// placed and the timetable breaking nothing.
void CompleterEcoleComplete(TOptionsConflits options, TBilanConflits* rendu = nullptr)
{
    const TEcoleGeneree ecole = ecoles::GenererEcole(ecoles::EcoleComplete(8), 2026);
    const JeuxDeLEcole jeux(ecole);
    ecoles::RetirerTousLesCours(ecole);
    LancerPlacementAutomatique(ContextePlacement());
    std::vector<uint32_t> aPlacer;
    TCours* c = TableCoursCourante();
    for (const ecoles::TCoursCache& k : ecole.Cours)
        if (XiLireArticle(c, k.Cours) && !CoursEstPlace(*c))
            aPlacer.push_back(k.Cours);
    ASSERT_GT(aPlacer.size(), 10u);
    options.Tours = 1;
    options.PasSansProgres = 200'000;
    TBilanConflits bilan;
    {
        TGardeModeCalcul mode(ContextePlacement());
        TPassesEnCours passes(ContextePlacement(), ModeRecherche::Echecs, TypeDomaineHebdomadaire::Toutes(),
                              {.GarderFigures = true});
        bilan = PlacerParConflits(ContextePlacement(), aPlacer, TypeDomaineHebdomadaire::Toutes(), options);
    }
    EXPECT_TRUE(aPlacer.empty()) << aPlacer.size() << " left";
    EXPECT_FALSE(bilan.Interrompu);
    if (rendu)
        *rendu = bilan;
    uint32_t places = 0;
    for (const ecoles::TCoursCache& k : ecole.Cours)
        places += XiLireArticle(c, k.Cours) && CoursEstPlace(*c);
    EXPECT_EQ(places, 240u);
    const vok::test::TInfractionsEmploiDuTemps n = vok::test::ParcourirEmploiDuTemps(ecole.Dimensions);
    EXPECT_EQ(n.Placees, 240u);
    EXPECT_EQ(n.Doubles + n.ClassesEtParties + n.Fermees + n.Indisponibles, 0u) << n.Details;
}

// As the solver runs it: placed once it weighs every move of the few courses left (the draws of two stall
// there for millions of steps), within its first round.
TEST_F(EcolesGenerees, TheLightSearchCompletesTheFullyBookedSchool)
{
    CompleterEcoleComplete({});
}

// The repair of every course given a start taking over from the first weighed stall, often and short: the
// search goes on from each state it leaves (the rows of costs and the waiting list made again for it).
TEST_F(EcolesGenerees, TheLightSearchGoesOnFromEachRepairOfTheFullyBookedSchool)
{
    TOptionsConflits options;
    options.PasAvantTousPeses = 1;
    options.PasAvantRelance = 200;
    options.PasReparation = 2'000;
    CompleterEcoleComplete(options);
}

// Rotations tried often and whatever the courses waiting: every one the search keeps leaves the timetable
// breaking nothing once committed, and the school is placed whole.
TEST_F(EcolesGenerees, TheLightSearchCompletesTheFullyBookedSchoolWithRotationsAtEveryStall)
{
    TOptionsConflits options;
    options.PasEntreRotations = 500;
    options.AttenteRotations = 1'000;
    TBilanConflits bilan;
    CompleterEcoleComplete(options, &bilan);
    EXPECT_GT(bilan.Rotations, 0u);
}

// The complete school of 8 classes started from its timetable holding a cycle: three courses unplaced, each with
// its class and teacher free at one place and its room free at another (the next one's), round three places,
// nothing else free and nothing broken; the light search's exchanges of two starts place the three; the run then
// the solver, as its window starts it, place every course and break nothing.
TEST_F(EcolesGenerees, TheCompleteSchoolStartedFromACycleIsPlacedWhole)
{
    const TEcoleGeneree ecole = ecoles::GenererEcole(ecoles::EcoleCompleteDepartEnCycle(), 2026);
    ASSERT_EQ(ecole.Depart.size(), 240u);
    ecoles::PoserDepart(ecole);
    vok::test::TInfractionsEmploiDuTemps n = vok::test::ParcourirEmploiDuTemps(ecole.Dimensions);
    EXPECT_EQ(n.Placees, 237u);
    EXPECT_EQ(n.Total(), 0u) << n.Details;

    // Per resource, the places where no course of the start holds it.
    std::map<uint32_t, std::vector<uint32_t>> ressources;
    auto* r = cadre::Article<TRelationCoursRessource>(TableRelationCoursRessource);
    for (bool ok = XiPremier(r, 0); ok; ok = XiSuivant(r, 0))
        ressources[uint32_t(r->Cours)].push_back(uint32_t(r->GenreRessource) << 24 | uint32_t(r->Ressource));
    std::map<uint32_t, std::set<uint32_t>> libres;
    for (size_t i = 0; i < ecole.Cours.size(); ++i)
        for (const uint32_t k : ressources[ecole.Cours[i].Cours]) {
            std::set<uint32_t>& l = libres[k];
            if (l.empty() && ecole.Depart[i] != UINT32_MAX)
                for (uint32_t p = 0; p < 30; ++p)
                    l.insert(p);
            l.erase(ecole.Depart[i]);
        }
    std::vector<uint32_t> placesClasses, placesSalles;
    for (size_t i = 0; i < ecole.Cours.size(); ++i) {
        if (ecole.Depart[i] != UINT32_MAX)
            continue;
        std::map<uint8_t, std::set<uint32_t>> parGenre;
        for (const uint32_t k : ressources[ecole.Cours[i].Cours])
            parGenre[uint8_t(k >> 24)] = libres[k];
        ASSERT_EQ(parGenre.size(), 3u);
        ASSERT_EQ(parGenre[GenreRessource::Classe].size(), 1u);
        ASSERT_EQ(parGenre[GenreRessource::Salle].size(), 1u);
        EXPECT_EQ(parGenre[GenreRessource::Professeur], parGenre[GenreRessource::Classe]);
        EXPECT_NE(parGenre[GenreRessource::Salle], parGenre[GenreRessource::Classe]);
        placesClasses.push_back(*parGenre[GenreRessource::Classe].begin());
        placesSalles.push_back(*parGenre[GenreRessource::Salle].begin());
    }
    ASSERT_EQ(placesClasses.size(), 3u);
    // A cycle: each room free where another of the three has its class free.
    std::sort(placesClasses.begin(), placesClasses.end());
    std::sort(placesSalles.begin(), placesSalles.end());
    EXPECT_EQ(std::set<uint32_t>(placesClasses.begin(), placesClasses.end()).size(), 3u);
    EXPECT_EQ(placesClasses, placesSalles);

    const JeuxDeLEcole jeux(ecole);

    // The light search alone, its steps giving up at once, no chain nor rotation made: the exchanges of two starts
    // place the three, none without them.
    std::vector<uint32_t> trois;
    for (size_t i = 0; i < ecole.Cours.size(); ++i)
        if (ecole.Depart[i] == UINT32_MAX)
            trois.push_back(ecole.Cours[i].Cours);
    TOptionsConflits options;
    options.PasSansProgres = 1;
    options.PasEntreChaines = 0;
    options.PlacesRotation = 0;
    for (const uint32_t profondeur : {0u, 2u}) {
        SCOPED_TRACE(profondeur);
        ecoles::PoserDepart(ecole);
        options.ProfondeurEchanges = profondeur;
        std::vector<uint32_t> aPlacer = trois;
        TBilanConflits bilan;
        {
            TGardeModeCalcul mode(ContextePlacement());
            TPassesEnCours passes(ContextePlacement(), ModeRecherche::Echecs, TypeDomaineHebdomadaire::Toutes(),
                                  {.GarderFigures = true});
            bilan = PlacerParConflits(ContextePlacement(), aPlacer, TypeDomaineHebdomadaire::Toutes(), options);
        }
        EXPECT_EQ(aPlacer.size(), profondeur == 0 ? 3u : 0u);
        EXPECT_EQ(bilan.Echanges, profondeur == 0 ? 0u : 3u);
        n = vok::test::ParcourirEmploiDuTemps(ecole.Dimensions);
        EXPECT_EQ(n.Placees, profondeur == 0 ? 237u : 240u);
        EXPECT_EQ(n.Total(), 0u) << n.Details;
    }

    ecoles::PoserDepart(ecole);
    LancerPlacementAutomatique(ContextePlacement());
    PreparerResolution(ContextePlacement(), false);
    ContextePlacement().Niveaux.get()->Reinitialiser(3);
    ResoudreEchecs(ContextePlacement(), SemainesPeriodeActive(), 0, 0);
    ContextePlacement().Niveaux.get()->ToutReinitialiser();
    n = vok::test::ParcourirEmploiDuTemps(ecole.Dimensions);
    EXPECT_EQ(n.Placees, 240u);
    EXPECT_EQ(n.Total(), 0u) << n.Details;
}

} // namespace

namespace {

// A generated school written to a file and opened as the program opens a base.
using EcoleGenereeRouverte = vok::test::BaseOuverte;

// Opening runs the distribution of every simple course again; a course whose mode is already none is not
// written, so the base is not taken for modified.
TEST_F(EcoleGenereeRouverte, AGeneratedSchoolOpensUnmodified)
{
    const std::string chemin = dossier.Fichier("college.vok");
    {
        vok::test::GardeEmplacementBase autre(5);
        RecreerToutesLesTables();
        InitialiserInfosBase(5);
        InitialiserToutesLesTables();
        ecoles::GenererEcole(ecoles::College(), 2026);
        FixerNomBaseCourante(chemin);
        ASSERT_TRUE(EnregistrerBaseCourante());
        FixerNomBaseCourante("");
    }
    ToutesBasesModifiees = false;
    ASSERT_TRUE(OuvrirBase(chemin, false)) << ::testing::PrintToString(messages.Textes());
    EXPECT_FALSE(ToutesBasesModifiees);
    EXPECT_FALSE(EntreeFichierBase(NumeroBaseCourante).Modifie());
    // The base's own check finds nothing to say of it.
    const vok::test::ResultatVerification verification = vok::test::VerificationDeLaBase();
    EXPECT_TRUE(verification.Reussie);
    EXPECT_EQ(verification.Signales, std::vector<std::string>{});
}

// The example school of the checkout is what the generator writes today (scripts/ecole-exemple writes it
// again) and opens unplaced. Its calculation is the menu command's, tested with the shell
// (CalculEcoleExempleTest).
TEST_F(EcoleGenereeRouverte, TheExampleSchoolIsWhatTheGeneratorWrites)
{
    const std::string engagee = vok::test::LireFichier(DossierDonneesInstallation() / "exemples" / "College.vok");
    ASSERT_FALSE(engagee.empty()) << "data/exemples/College.vok manque : scripts/ecole-exemple l'écrit";
    const std::string ecrite = dossier.Fichier("College.vok");
    {
        vok::test::GardeEmplacementBase autre(5);
        ASSERT_TRUE(ecoles::EcrireEcoleExemple(ecrite));
    }
    EXPECT_TRUE(vok::test::LireFichier(ecrite) == engagee)
        << "data/exemples/College.vok n'est plus ce qu'écrit le générateur : scripts/ecole-exemple l'écrit de nouveau";

    // A copy of the committed file: opening a base takes a lock beside it.
    std::filesystem::create_directories(dossier / "exemple");
    const std::string copie = (dossier / "exemple" / "College.vok").string();
    vok::test::EcrireFichier(copie, engagee);
    ASSERT_TRUE(OuvrirBase(copie, false)) << ::testing::PrintToString(messages.Textes());
    // Sound as the program wrote it: the base's own check finds nothing, and no room group is a false one.
    const vok::test::ResultatVerification verification = vok::test::VerificationDeLaBase();
    EXPECT_TRUE(verification.Reussie);
    EXPECT_EQ(verification.Signales, std::vector<std::string>{});
    TListeCardinaux faux{};
    ListerFauxGroupes(faux);
    EXPECT_EQ(faux.Nombre, 0u);
    LibererListeCardinaux(faux);
    uint32_t cours = 0;
    TCours* t = TableCoursCourante();
    for (bool ok = XiPremier(t, 0); ok; ok = XiSuivant(t, 0)) {
        ++cours;
        EXPECT_FALSE(CoursEstPlace(*t)) << "cours " << XiNumeroCourant(t);
    }
    EXPECT_GT(cours, 400u);
}

} // namespace
