#include <gtest/gtest.h>

#include "framework/base/Crochets.h"
#include "placement/solver/ContextePlacement.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTraitement.h"
#include "model/courses/RemplacementRessource.h"
#include "model/courses/TableCours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "placement/model/ContraintesCumulDemiJournees.h"
#include "placement/model/ContraintesDemiJournees.h"
#include "placement/model/ContraintesDemiPension.h"
#include "placement/model/ContraintesDirectes.h"
#include "placement/model/ContraintesDisponibilites.h"
#include "placement/model/ContraintesMatieres.h"
#include "placement/model/ContraintesSites.h"
#include "placement/model/Diagnostics.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/TypesContraintes.h"
#include "placement/model/ValeursPlaces.h"
#include "settings/Sites.h"
#include "support/BaseDeTest.h"
#include "support/EcolePlacement.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace test_jeux_contraintes {

using namespace TypesCatalogue;
using S = TypeDomaineHebdomadaire;

std::vector<std::string> Noms(const TJeuDeContraintes& jeu, int32_t liste)
{
    std::vector<std::string> noms;
    for (TContrainte* c : jeu.ListeDe(liste)) {
        if (auto* d = dynamic_cast<TContrainteCours*>(c))
            noms.push_back(d->NomClasse());
        else if (auto* i = dynamic_cast<TContrainteIndirecteCours*>(c))
            noms.push_back(i->NomClasse());
    }
    return noms;
}

// ---- Building the sets and the catalogue -------------------------------------------------------------------

TEST(JeuxContraintes, EachSetHoldsItsListsInTheCatalogueOrder)
{
    TDimensionsGrille d{5, 4, 4, 2, 8, 7, 40, 39, 0, 1};
    std::unique_ptr<TJeuDeContraintesCours> normal, remplacements;
    ConstruireJeuDeContraintesCours(normal, d, false, ContextePlacement());
    ConstruireJeuDeContraintesCours(remplacements, d, true, ContextePlacement());
    struct Cas {
        const TJeuDeContraintesCours* jeu;
        std::vector<std::vector<std::string>> listes;
    };
    const std::vector<std::string> indirectes = {"TContrainteNonSimultaneiteRessource",
                                                 "TContrainteNonSimultaneiteGroupeDeSalles"};
    const Cas cas[] = {
        {normal.get(),
         {{"TContrainteInitialisationInfosDJ", "TContrainteInitialisationInfosDP"},
          {"TContraintePeriodesClotureesCours", "TContrainteIndisponibilitesEtVoeuxCours"},
          {"TContrainteIndisponibilitesEtVoeuxRessource", "TContrainteRecreation",
           "TContrainteRegroupementCoursDePartie", "TContrainteRepartitionSemaine"},
          {"TContrainteNonSimultaneiteRessource", "TContrainteNonSimultaneiteGroupeDeSalles",
           "TContrainteRepartitionQuinzaineMemeMatiere", "TContrainteDeDemiPension",
           "TContraintePlagesHorairesGaranties", "TContrainteJoursEcourtesGarantis",
           "TContrainteMaxDemiJourneesTravaillees", "TContrainteSite", "TContrainteMaxHeureRessource",
           "TContrainteMaxHeureRessource", "TContraintesMatieres", "TContraintePoidsPedagogiques"},
          {"TContrainteNonSimultaneiteGroupeDeSalles"}}},
        {remplacements.get(),
         {{"TContrainteInitialisationInfosDJ", "TContrainteInitialisationInfosDP"},
          {"TContraintePeriodesClotureesCours", "TContrainteIndisponibilitesEtVoeuxCours", "TContrainteJoursFeries"},
          {"TContrainteIndisponibilitesEtVoeuxRessource", "TContrainteRecreation", "TContrainteAbsenceRessource",
           "TContraintePrioriteRemplacementProf"},
          {"TContrainteNonSimultaneiteRessource", "TContrainteNonSimultaneiteGroupeDeSalles",
           "TContrainteDeDemiPension", "TContraintePlagesHorairesGaranties", "TContrainteJoursEcourtesGarantis",
           "TContrainteMaxDemiJourneesTravaillees", "TContrainteSite", "TContrainteMaxHeureRessource",
           "TContrainteMaxHeureRessource", "TContraintesMatieres", "TContraintePoidsPedagogiques",
           "TContrainteRemplacementDansTrou", "TContrainteRemplacementOuDejaPresent"},
          {"TContrainteNonSimultaneiteGroupeDeSalles"}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.jeu->Remplacements ? "remplacements" : "normal");
        for (int32_t liste = 0; liste < TJeuDeContraintes::NombreListes; ++liste)
            EXPECT_EQ(Noms(*c.jeu, liste), c.listes[size_t(liste)]) << "liste " << liste;
        EXPECT_EQ(c.jeu->ContexteCours().Dimensions, d);
    }
    // The normal set never refuses for absences, replacements or holidays.
    for (int32_t liste = 0; liste < TJeuDeContraintes::NombreListes; ++liste)
        for (TContrainte* c : normal->ListeDe(liste))
            EXPECT_TRUE((c->Types & ExclusNormal).EstVide());
    EXPECT_EQ(std::popcount(Kcumul.Mot()), 27);
    const TypeDiagnostics cumul = TypeDiagnostics::DeA(4, 11) | TypeDiagnostics::DeA(15, 19) |
                                  TypeDiagnostics::DeA(21, 28) | TypeDiagnostics::DeA(33, 36) |
                                  TypeDiagnostics{DiagDemiPensionPasDeService, DiagDemiPensionMaximaDepasses};
    EXPECT_EQ(Kcumul, cumul);
}

TEST(JeuxContraintes, TheCatalogueKnowsEachClassWithItsKindsAndViolationKind)
{
    struct Cas {
        const char* nom;
        TypeDiagnostics types;
        uint8_t violation;
    };
    const Cas cas[] = {
        {"TContrainteInitialisationInfosDJ", Kcumul, 0},
        {"TContrainteInitialisationInfosDP", Kcumul, 0},
        {"TContraintePeriodesClotureesCours", {DiagChoixSemaineCours, DiagPeriodeCloturee}, 0},
        {"TContrainteIndisponibilitesEtVoeuxCours", {DiagVoeuCours, DiagIndisponibiliteSoupleCours, DiagIndisponibiliteCours, DiagChoixSemaineCours}, 0},
        {"TContrainteJoursFeries", {DiagJourFerie}, 0},
        {"TContrainteIndisponibilitesEtVoeuxRessource", {DiagVoeuRessource, DiagIndisponibiliteSoupleClasse, DiagIndisponibiliteSoupleProf, DiagIndisponibiliteSoupleSalle, DiagIndisponibiliteDureRessource, DiagIndisponibiliteEtablissement}, 0},
        {"TContrainteRecreation", {DiagRecreation}, 0},
        {"TContrainteRegroupementCoursDePartie", {DiagAucun}, 0},
        {"TContrainteRepartitionSemaine", {DiagAucun}, 0},
        {"TContrainteAbsenceRessource", {DiagAbsenceRessource}, 0},
        {"TContraintePrioriteRemplacementProf", {DiagRemplacementHorsPriorite1, DiagRemplacementHorsPriorite2}, 0},
        {"TContrainteNonSimultaneiteRessource", Koccupe, 0},
        {"TContrainteNonSimultaneiteGroupeDeSalles", Koccupe, 0},
        {"TContrainteRepartitionQuinzaineMemeMatiere", {DiagRepartitionQuinzaine}, 0},
        {"TContrainteDeDemiPension", Kcumul, DiagDemiPensionPasDeService},
        {"TContraintePlagesHorairesGaranties", {DiagPlageHoraireGarantie}, DiagPlageHoraireGarantie},
        {"TContrainteJoursEcourtesGarantis", {DiagJoursEcourtesGarantis}, DiagJoursEcourtesGarantis},
        {"TContrainteMaxDemiJourneesTravaillees", {DiagDemiJourneeTravaillee}, DiagDemiJourneeTravaillee},
        {"TContrainteSite", Ksites, DiagSitesIncompatiblesHeureTransition},
        {"TContrainteMaxHeureRessource", KmatRQ, DiagMaximumHoraireRessourceJourneeAB},
        {"TContraintesMatieres", Kmatieres, 0},
        {"TContraintePoidsPedagogiques", Kpoids, DiagPoidsPedagogiquesJournee},
        {"TContrainteRemplacementDansTrou", {DiagRemplacementHorsTrou}, 0},
        {"TContrainteRemplacementOuDejaPresent", {DiagRemplacementHorsJourneePresence, DiagRemplacementHorsDemiJourneePresence}, 0},
        {"TContrainteCoupleMatieres", Kmatieres, 0},
        {"TContrainteIncompatibiliteMatiere", Kincomp, DiagMatieresIncompatiblesJournee},
        {"TContrainteSuccessionMatieres", {DiagSuccessionMatiere}, DiagSuccessionMatiere},
        {"TContrainteDeuxJoursMatiere", {DiagMatieresIncompatiblesDeuxJours}, DiagMatieresIncompatiblesJournee},
        {"TContrainteMaxHeuresMatiere", KmatMQ, DiagMaximumHoraireMatiereJourneeAB},
    };
    EXPECT_EQ(NomsContraintesInscrites().size(), std::size(cas));
    // The sub-constraints of a pair hang on the subject constraints.
    auto matieres = CreerContrainte("TContraintesMatieres", {});
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        auto contrainte = CreerContrainte(c.nom, {matieres.get(), 0, false});
        ASSERT_NE(contrainte, nullptr);
        EXPECT_EQ(contrainte->Types, c.types);
        const TViolable* v = nullptr;
        if (auto* d = dynamic_cast<TContrainteCours*>(contrainte.get())) {
            EXPECT_STREQ(d->NomClasse(), c.nom);
            v = &d->Violable;
        } else if (auto* i = dynamic_cast<TContrainteIndirecteCours*>(contrainte.get())) {
            EXPECT_STREQ(i->NomClasse(), c.nom);
            v = &i->Violable;
        }
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->TypeViolation(), c.violation);
        EXPECT_EQ(v->Contrainte, contrainte.get());
    }
    EXPECT_EQ(CreerContrainte("TContrainteCumulDemiJournee", {}), nullptr);
    EXPECT_EQ(CreerContrainte("TContrainteRepartitionDemiJournees", {}), nullptr);
    // The abstract bases stand under their families.
    const auto base = [](const char* nom, int32_t variante = 0) { return CreerContrainte(nom, {nullptr, variante, false}); };
    EXPECT_NE(dynamic_cast<TContrainteCumulDemiJournee*>(base("TContraintePoidsPedagogiques").get()), nullptr);
    EXPECT_NE(dynamic_cast<TContrainteRepartitionDemiJournees*>(base("TContrainteRemplacementOuDejaPresent").get()),
              nullptr);
    // The two maxima of a resource differ by their kinds and the paired weeks only.
    auto q = base("TContrainteMaxHeureRessource", 0), ab = base("TContrainteMaxHeureRessource", 1);
    auto* mq = static_cast<TContrainteMaxHeureRessource*>(q.get());
    auto* mab = static_cast<TContrainteMaxHeureRessource*>(ab.get());
    EXPECT_EQ(mab->Types, KmatRAB);
    EXPECT_FALSE(mq->SemainesAppariees);
    EXPECT_TRUE(mab->SemainesAppariees);
    EXPECT_EQ(mq->Violable.TypeViolation(), mab->Violable.TypeViolation());
}

// ---- Violation records -----------------------------------------------------------------------------------------

TEST(JeuxContraintes, DelimiterPlageKeepsThePlaceOfTheExcess)
{
    const TDimensionsGrille d{5, 4, 4, 2, 8, 7, 40, 39, 0, 1};
    struct Cas {
        uint32_t premiere, derniere, valeur, seuil;
        uint32_t place, nombre;
    };
    const Cas cas[] = {
        {10, 15, 5, 0xFFFFFFFFu, 40, 0}, // no threshold: no place
        {10, 15, 5, 3, 11, 2},           // place = first place of the day + threshold
        {10, 15, 5, 5, 40, 0},           // at the threshold: no place
    };
    for (const Cas& c : cas) {
        TViolable v(DiagPoidsPedagogiquesJournee, nullptr);
        v.DelimiterPlage(d, c.premiere, c.derniere, c.valeur, c.seuil, 4);
        SCOPED_TRACE(c.seuil);
        EXPECT_EQ(+v.Descripteur.Place, c.place);
        EXPECT_EQ(+v.Descripteur.Nombre, c.nombre);
        EXPECT_EQ(+v.Descripteur.PremierePlace, c.premiere);
        EXPECT_EQ(+v.Descripteur.NombrePlaces, c.derniere - c.premiere + 1);
        EXPECT_EQ(+v.Descripteur.Cle.JourDebut, 1);
        EXPECT_EQ(+v.Descripteur.Cle.JourFin, 1);
        EXPECT_EQ(+v.Descripteur.Cle.Plage, 4);
    }
    TViolable v(0, nullptr);
    v.InitialiserSemaine(d);
    EXPECT_EQ(+v.Descripteur.Cle.Plage, 5);
    EXPECT_EQ(+v.Descripteur.NombrePlaces, 40u);
    EXPECT_EQ(+v.Descripteur.Cle.JourFin, 4);
}

// ---- Evaluations on the placement school ---------------------------------------------------------------------

// A probe added to the set beside its real kinds: it records each resource it is applied to and the tables
// it is given; it injects the failures the set must survive (a throw, its kind recorded at the places asked
// whatever the base holds) and, given a row to read, the fault of a one-place evaluation that reads another
// row: it forbids at the places asked the weeks forbidden in that row.
class TContrainteDeTest : public TContrainteCours {
public:
    TContrainteDeTest(TypeDiagnostics types, uint8_t type) : TContrainteCours(types, nullptr, 0), Type(type) {}
    const char* NomClasse() const override { return "TContrainteDeTest"; }
    void Appliquer(TValeursPlaces& valeurs, const S& semaines) override
    {
        TContrainteCours::Appliquer(valeurs, semaines);
        const TContexteContraintes& c = *ContexteDuJeu();
        Appliquees.push_back({c.Genre, c.Ressource});
        if (const auto* cours = dynamic_cast<const TContexteContraintesCours*>(&c))
            TablesVues.push_back(cours->Tables);
        if (Lever)
            throw std::runtime_error("contrainte");
        for (uint32_t p : Places) {
            if (Lue >= 0) {
                uint64_t sortie = 0;
                valeurs.InterdireSemainesPlace(valeurs.SemainesInterdites(uint32_t(Lue)), p, sortie, 0, 0, true,
                                               true, Type);
            } else if (Type == DiagVoeuRessource || Type == DiagVoeuCours)
                valeurs.PenaliserSemaines(MotSemaines(semaines), p, true, Type, 10);
            else {
                uint64_t sortie = 0;
                valeurs.InterdireSemainesPlace(MotSemaines(semaines), p, sortie, 0, 0, true, true, Type);
            }
        }
    }
    struct Ressource {
        uint8_t Genre;
        uint32_t Numero;
        bool operator==(const Ressource&) const = default;
    };
    uint8_t Type;
    bool Lever = false;
    int32_t Lue = -1;
    std::vector<uint32_t> Places;
    std::vector<Ressource> Appliquees;
    std::vector<TTablesEvaluation> TablesVues;
};

class JeuCours : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        ConstruireJeuDeContraintesCours(jeu, dimensions, false, ContextePlacement());
        auto test = std::make_unique<TContrainteDeTest>(TypeDiagnostics{DiagVoeuRessource}, DiagVoeuRessource);
        fausse = test.get();
        jeu->AjouterContrainte(TJeuDeContraintes::Directes, std::move(test));
        valeurs = std::make_unique<TValeursPlaces>(dimensions, ContextePlacement().ReserveVI);
    }
    void TearDown() override
    {
        valeurs.reset();
        jeu.reset();
        EcolePlacement::TearDown();
    }
    void Evaluer(uint32_t cours, int32_t mode = ModeEvaluation::Simple, TypeDiagnostics ignores = {})
    {
        jeu->CalculerValeurs(cours, S::Toutes(), mode, nullptr, *valeurs, ignores, false);
    }
    // The kept walks checked against walks made again, for as long as the installer lives.
    static TInstallationCrochet<TVerificationCoursRetenus> VerifierCoursRetenus()
    {
        TVerificationCoursRetenus active;
        active.Active = true;
        return {ContextePlacement().Verifications.CoursRetenus, std::move(active)};
    }
    bool Possible(uint32_t place) const
    {
        return valeurs->SemainesPossibles(MotSemaines(S::Toutes()) & MasqueSemainesAnnee, place);
    }
    std::unique_ptr<TJeuDeContraintesCours> jeu;
    TContrainteDeTest* fausse = nullptr;
    std::unique_ptr<TValeursPlaces> valeurs;
};

TEST_F(JeuCours, EachModeSetsItsOptions)
{
    struct Cas {
        int32_t mode;
        bool complet;
        uint8_t options;
        bool sansPlace;
    };
    using namespace OptionsContexte;
    const Cas cas[] = {
        {0, false, Ponderation, false},           {1, false, 0, true},
        {2, false, Ponderation | Bousculement, false}, {3, false, RessourceSeule, true},
        {4, false, Permutation, true},            {5, false, PlaceUnique, false},
        {1, true, Complet, true},                 {0, true, Ponderation | Complet, false},
    };
    ASSERT_TRUE(ChercherCours(c1));
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.mode);
        jeu->ContexteCours().Place = 3;
        jeu->ContexteCours().Cours = c1;
        jeu->ContexteCours().ParenteEvaluee = 0;
        jeu->FixerMode(c.mode, c.complet, {});
        EXPECT_EQ(jeu->ContexteCours().Options, c.options);
        EXPECT_EQ(jeu->ContexteCours().Place, c.sansPlace ? 40u : 3u);
    }
}

// Evaluating one place clears the rows of the place and of the places the course spans from it; the
// other rows keep the evaluation before's. On those rows, and for the current constraint's weeks and the
// kinds noted at every place, the values match the same evaluation on a table cleared in full.
TEST_F(JeuCours, AOnePlaceEvaluationClearsTheRowsOfThePlaceAndOfTheCourseThere)
{
    struct Cas {
        uint32_t cours, place, fin;
        bool libre;
    };
    // c3 (two places) where it is free, where c1 stands on its second place, and over the last place of
    // the grid; c11 (one place) at the first place and beside its own.
    const Cas cas[] = {{c3, 4, 6, true},   {c3, 12, 14, true}, {c3, 38, 40, true}, {c3, 1, 3, false},
                       {c3, 39, 40, false}, {c11, 0, 1, true},  {c11, 36, 37, true}};
    TValeursPlaces propre(dimensions, ContextePlacement().ReserveVI);
    propre.EffacerToutesLesLignes = true;
    fausse->Type = DiagIndisponibiliteDureRessource;
    fausse->Types = {DiagIndisponibiliteDureRessource};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "cours " << c.cours << ", place " << c.place);
        // Every row forbidden by the evaluation before.
        fausse->Places.clear();
        for (uint32_t p = 0; p < 40; ++p)
            fausse->Places.push_back(p);
        Evaluer(c2);
        uint32_t premiere = 1, fin = 0;
        valeurs->LignesEffacees(premiere, fin);
        EXPECT_EQ(premiere, 0u);
        EXPECT_EQ(fin, 40u);
        fausse->Places.clear();
        for (TValeursPlaces* v : {valeurs.get(), &propre})
            jeu->CalculerValeursALaPlace(c.cours, S::Toutes(), c.place, false, {}, *v);
        valeurs->LignesEffacees(premiere, fin);
        EXPECT_EQ(premiere, c.place);
        EXPECT_EQ(fin, c.fin);
        EXPECT_TRUE(valeurs->MemeEvaluation(propre, c.place, c.fin));
        EXPECT_EQ(propre.SemainesPossibles(MotSemaines(S::Toutes()), c.place), c.libre);
        EXPECT_EQ(valeurs->SemainesPossibles(MotSemaines(S::Toutes()), c.place), c.libre);
        const uint32_t ailleurs = c.place < 20 ? 27 : 10;
        EXPECT_FALSE(valeurs->EstPossible(1, ailleurs)) << "une ligne au-delà effacée";
        EXPECT_TRUE(propre.EstPossible(1, ailleurs));
    }
}

// The check compares each one-place evaluation with the same on a table cleared in full, the rows left
// holding forbidden weeks meanwhile: a constraint reading such a row shows.
TEST_F(JeuCours, TheCheckOfTheClearedRowsCatchesAReadOfAnotherRow)
{
    TVerificationLignesEffacees active;
    active.Active = true;
    TInstallationCrochet<TVerificationLignesEffacees> verification(ContextePlacement().Verifications.LignesEffacees, std::move(active));
    fausse->Type = DiagIndisponibiliteDureRessource;
    fausse->Types = {DiagIndisponibiliteDureRessource};
    struct Cas {
        int32_t lue;
        uint64_t differentes;
    };
    const Cas cas[] = {{-1, 0}, {4, 0}, {12, 1}, {20, 1}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.lue);
        ContextePlacement().Verifications.LignesEffacees.Verifiees = 0;
        ContextePlacement().Verifications.LignesEffacees.Differentes = 0;
        fausse->Lue = c.lue;
        fausse->Places = {4};
        jeu->CalculerValeursALaPlace(c3, S::Toutes(), 4, false, {}, *valeurs);
        EXPECT_EQ(ContextePlacement().Verifications.LignesEffacees.Verifiees, 1u);
        EXPECT_EQ(ContextePlacement().Verifications.LignesEffacees.Differentes, c.differentes);
        EXPECT_EQ(CoursCourant(), c3);
    }
    // An evaluation of every place is not checked.
    Evaluer(c3);
    EXPECT_EQ(ContextePlacement().Verifications.LignesEffacees.Verifiees, 1u);
}

// The course given is evaluated, whichever record is current: read when another is, and left current; when
// it is current, its fields as the caller changed them and has not written yet are those the evaluation
// starts from. A course that cannot be read leaves the values as they were.
TEST_F(JeuCours, TheCourseGivenIsEvaluatedWhicheverRecordIsCurrent)
{
    const uint64_t annee = MotSemaines(S::Toutes());
    TValeursPlaces attendues(dimensions, ContextePlacement().ReserveVI), autre(dimensions, ContextePlacement().ReserveVI);
    ASSERT_TRUE(ChercherCours(c11));
    jeu->CalculerValeurs(c11, S::Toutes(), ModeEvaluation::Simple, nullptr, autre, {}, false);
    ASSERT_TRUE(ChercherCours(c3));
    jeu->CalculerValeurs(c3, S::Toutes(), ModeEvaluation::Simple, nullptr, attendues, {}, false);
    ASSERT_FALSE(autre.MemeEvaluation(attendues, 0, 40)) << "deux cours d'évaluations différentes";

    ASSERT_TRUE(ChercherCours(c11));
    Evaluer(c3);
    EXPECT_EQ(CoursCourant(), c3);
    EXPECT_EQ(jeu->ContexteCours().Cours, c3);
    EXPECT_EQ(jeu->ContexteCours().Duree, 2u);
    EXPECT_TRUE(valeurs->MemeEvaluation(attendues, 0, 40));
    // At one place: c3 is refused where c1 stands on its second place, c11 is not.
    for (const uint32_t courant : {c3, c11}) {
        ASSERT_TRUE(ChercherCours(courant));
        jeu->CalculerValeursALaPlace(c3, S::Toutes(), 1, false, {}, *valeurs);
        EXPECT_EQ(CoursCourant(), c3);
        EXPECT_FALSE(valeurs->SemainesPossibles(annee, 1)) << courant;
    }

    ASSERT_TRUE(ChercherCours(c3));
    TableCoursCourante()->Duree = 1;
    Evaluer(c3);
    EXPECT_EQ(jeu->ContexteCours().Duree, 1u) << "l'article non écrit";
    EXPECT_EQ(+TableCoursCourante()->Duree, 1u) << "le changement gardé au travers de l'évaluation";

    // Read again as it is stored, the course is evaluated as before.
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), c3));
    Evaluer(c3);
    Evaluer(9999);
    EXPECT_TRUE(valeurs->MemeEvaluation(attendues, 0, 40));
}

TEST_F(JeuCours, ASonOfAnUnplacedFatherIgnoresAllButItsSiblingsKinds)
{
    ASSERT_TRUE(ChercherCours(fils1));
    jeu->ContexteCours().Cours = fils1;
    jeu->ContexteCours().ParenteEvaluee = ParenteCours::Fils;
    jeu->FixerMode(1, false, {});
    EXPECT_TRUE(jeu->ContexteCours().FilsDePereNonPlace);
    const TypeDiagnostics gardes = TypesJamaisIgnores | Ksites |
                                   TypeDiagnostics{DiagSuccessionMatiere, DiagOccupe};
    EXPECT_EQ(jeu->ContexteCours().TypesIgnores, TypeDiagnostics::Tous() - gardes);
    // Placed, the father leaves the kinds as they were asked.
    Placer(pere, 8, S::Toutes());
    ASSERT_TRUE(ChercherCours(fils1));
    jeu->FixerMode(1, false, {DiagVoeuCours});
    EXPECT_FALSE(jeu->ContexteCours().FilsDePereNonPlace);
    EXPECT_EQ(jeu->ContexteCours().TypesIgnores, TypeDiagnostics{DiagVoeuCours});
}

TEST_F(JeuCours, ResourcesAreAppliedOneByOneGroupsNeverAndAFatherClassPartByPart)
{
    using R = TContrainteDeTest::Ressource;
    Evaluer(c3); // a teacher, a class and a group
    EXPECT_EQ(fausse->Appliquees, (std::vector<R>{{GProf, prof2}, {GClasse, classe1}}));
    fausse->Appliquees.clear();
    Evaluer(pere); // its teachers, then its class through its parts
    EXPECT_EQ(fausse->Appliquees,
              (std::vector<R>{{GProf, prof1}, {GProf, prof2}, {GPartie, partie1}, {GPartie, partie2}}));
    // Every kind of the constraint ignored: it is skipped.
    fausse->Appliquees.clear();
    Evaluer(c3, ModeEvaluation::Simple, {DiagVoeuRessource});
    EXPECT_TRUE(fausse->Appliquees.empty());
    // Values validated for the course.
    EXPECT_EQ(valeurs->CoursCalcule, c3);
}

TEST_F(JeuCours, RelationsKeptAndCoursesExcluded)
{
    // c9 evaluated: which courses of the first teacher and the first class count.
    ASSERT_TRUE(ChercherCours(c9));
    TContexteContraintesCours& ctx = jeu->ContexteCours();
    ctx.Cours = c9;
    ctx.PereCours = 0;
    ctx.FilsDePereNonPlace = false;
    TTableauIndices donnes(4);
    donnes.AjouterTrie(c2);
    struct Cas {
        const char* quoi;
        uint32_t cours;
        S semaines;
        bool donnes;
        bool exclu;
    };
    const Cas cas[] = {
        {"lui-même", c9, S::Toutes(), false, true},
        {"placé", c1, S::Toutes(), false, false},
        {"placé hors des semaines", coursA, SemainesB(), false, true},
        {"placé dans les semaines", coursA, SemainesA(), false, false},
        {"non placé", c3, S::Toutes(), false, true},
        {"donné", c2, S::DeA(3, 10), true, true},
        {"donné, semaines au-delà des siennes", c2, S::Toutes(), true, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        ctx.CoursDonnes = c.donnes ? &donnes : nullptr;
        ctx.SemainesCoursDonnes = S::DeA(2, 52);
        ASSERT_TRUE(ChercherCours(c.cours));
        EXPECT_EQ(jeu->CoursExclu(c.semaines), c.exclu);
    }
    ctx.CoursDonnes = nullptr;
    // A son of an unplaced father sees only its siblings.
    ctx.Cours = fils1;
    ctx.PereCours = pere;
    ctx.FilsDePereNonPlace = true;
    ASSERT_TRUE(ChercherCours(fils2));
    EXPECT_FALSE(jeu->CoursExclu(S::Toutes()));
    ASSERT_TRUE(ChercherCours(c1));
    EXPECT_TRUE(jeu->CoursExclu(S::Toutes()));
    ctx.FilsDePereNonPlace = false;
    ctx.Cours = c9;
    // Relations: a father is never retained in the normal set, nor a course of another status.
    ASSERT_TRUE(ChercherCours(pere));
    EXPECT_FALSE(jeu->RelationRetenue(S::Toutes()));
    EXPECT_TRUE(jeu->EstPereActif(pere));
    ASSERT_TRUE(ChercherCours(c1));
    EXPECT_TRUE(jeu->RelationRetenue(S::Toutes()));
    ASSERT_TRUE(FixerStatutCoursCourant(StatutCours::Permanence));
    EXPECT_FALSE(jeu->RelationRetenue(S::Toutes()));
}

// The walks of a resource's courses are kept for one evaluation only: a course of the class's part moved
// between two evaluations is met where it stands, at every place and at one place; asked again within an
// evaluation, a walk gives what walking again gives.
TEST_F(JeuCours, TheCoursesRetainedOfAResourceLastOneEvaluation)
{
    TVerificationCoursRetenus active;
    active.Active = true;
    TInstallationCrochet<TVerificationCoursRetenus> verification(ContextePlacement().Verifications.CoursRetenus, std::move(active));
    const uint64_t annee = MotSemaines(S::Toutes()) & MasqueSemainesAnnee;
    Evaluer(c3);
    for (uint32_t p : {9u, 10u, 11u, 12u})
        EXPECT_TRUE(valeurs->SemainesPossibles(annee, p)) << p;

    // c4, on the class's first part, to Tuesday's third and fourth places.
    Placer(c4, 10, S::Toutes());
    Evaluer(c3);
    for (uint32_t p : {9u, 10u, 11u})
        EXPECT_FALSE(valeurs->SemainesPossibles(annee, p)) << p;
    EXPECT_TRUE(valeurs->SemainesPossibles(annee, 12));
    jeu->CalculerValeursALaPlace(c3, S::Toutes(), 11, false, {}, *valeurs);
    EXPECT_FALSE(valeurs->SemainesPossibles(annee, 11));
    jeu->CalculerValeursALaPlace(c3, S::Toutes(), 12, false, {}, *valeurs);
    EXPECT_TRUE(valeurs->SemainesPossibles(annee, 12));

    // The same walk asked twice: the second is the first's, checked against a walk made again.
    const uint64_t repris = ContextePlacement().Verifications.CoursRetenus.Repris;
    const auto une = jeu->CoursRetenusDe(GPartie, partie1, S::Toutes());
    ASSERT_EQ(une.size(), 1u);
    EXPECT_EQ(une[0].Cours, c4);
    EXPECT_EQ(jeu->CoursRetenusDe(GPartie, partie1, S::Toutes()).data(), une.data());
    EXPECT_EQ(ContextePlacement().Verifications.CoursRetenus.Repris, repris + 1);
    EXPECT_EQ(ContextePlacement().Verifications.CoursRetenus.Differents, 0u);
}

// The courses retained are sorted from the fields the occupancy of the resources keeps, as the records stand:
// a father made homogeneous between two evaluations (its analysis alone written) is then read directly and
// hides its son, and the other way round once the analysis is cleared.
TEST_F(JeuCours, TheCoursesRetainedFollowAFathersAnalysisWrittenBetweenEvaluations)
{
    const auto verification = VerifierCoursRetenus();
    const TVerificationCoursRetenus& v = ContextePlacement().Verifications.CoursRetenus;
    Placer(pere, 40, S::Toutes());
    Placer(fils1, 0, SemainesA());
    Placer(fils2, 1, SemainesB());
    jeu->CoursComplexesPrepares = true;
    auto cours = [&](uint8_t genre, uint32_t ressource) {
        std::vector<uint32_t> n;
        for (const auto& k : jeu->CoursRetenusDe(genre, ressource, S::Toutes()))
            n.push_back(k.Cours);
        std::sort(n.begin(), n.end());
        return n;
    };
    auto analyse = [&](uint8_t valeur) {
        TCours* t = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(t, pere));
        t->AnalyseCoursComplexe = valeur;
        ASSERT_TRUE(XiModifier(t));
    };
    const std::vector<uint32_t> partieAvecFils = std::vector{c4, fils1}, partieSansFils{c4};
    for (const uint8_t valeur : {uint8_t(0), uint8_t(8), uint8_t(0)}) {
        SCOPED_TRACE(int(valeur));
        analyse(valeur);
        Evaluer(c3);
        const bool homogene = valeur != 0;
        EXPECT_EQ(cours(GPartie, partie1), homogene ? partieSansFils : partieAvecFils);
        const std::vector<uint32_t> classe = cours(GClasse, classe1);
        EXPECT_EQ(std::count(classe.begin(), classe.end(), pere), homogene ? 1 : 0);
    }
    EXPECT_GT(v.Verifies, 0u);
    EXPECT_EQ(v.Differents, 0u);
}

// The resources a class's students attend besides it are kept from one evaluation to the next, and walked
// again once the class's parts change: a course on a new part of the class is met.
TEST_F(JeuCours, TheStudentsResourcesOfAClassAreKeptUntilItsPartsChange)
{
    const auto verification = VerifierCoursRetenus();
    Evaluer(c3);
    for (uint32_t p : {12u, 13u})
        EXPECT_TRUE(Possible(p)) << p;
    const uint64_t reprises = ContextePlacement().Verifications.CoursRetenus.FamillesReprises;
    Evaluer(c3);
    EXPECT_GT(ContextePlacement().Verifications.CoursRetenus.FamillesReprises, reprises);

    ASSERT_TRUE(CreerPartieDeClasse("6A3", classe1, partition, false));
    const uint32_t partie3 = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    Placer(Cours(2, {{GPartie, partie3}}), 13, S::Toutes());
    Evaluer(c3);
    for (uint32_t p : {12u, 13u})
        EXPECT_FALSE(Possible(p)) << p;
    EXPECT_GT(ContextePlacement().Verifications.CoursRetenus.FamillesVerifiees, 0u);
    EXPECT_EQ(ContextePlacement().Verifications.CoursRetenus.FamillesDifferentes, 0u);
}

// What the walk of a resource's courses visits is kept from one evaluation to the next, and walked again once
// the relations change: a new course on the class's part is met.
TEST_F(JeuCours, TheVisitsOfAResourceAreKeptUntilItsRelationsChange)
{
    const auto verification = VerifierCoursRetenus();
    const TVerificationCoursRetenus& v = ContextePlacement().Verifications.CoursRetenus;
    Evaluer(c3);
    for (uint32_t p : {12u, 13u})
        EXPECT_TRUE(Possible(p)) << p;
    const uint64_t reprises = v.VisitesReprises;
    Evaluer(c3);
    EXPECT_GT(v.VisitesReprises, reprises);

    Placer(Cours(2, {{GPartie, partie1}}), 13, S::Toutes());
    Evaluer(c3);
    for (uint32_t p : {12u, 13u})
        EXPECT_FALSE(Possible(p)) << p;
    EXPECT_GT(v.VisitesVerifiees, 0u);
    EXPECT_EQ(v.VisitesDifferentes, 0u);
}

TEST_F(JeuCours, TheTablesAreHeldForOneEvaluationAndNotPastABaseChange)
{
    Evaluer(c3);
    ASSERT_FALSE(fausse->TablesVues.empty());
    for (const TTablesEvaluation& vues : fausse->TablesVues) {
        EXPECT_TRUE(vues.Tenues);
        EXPECT_EQ(vues.Cours, TableCoursCourante());
        EXPECT_EQ(vues.Relations, RelationCoursRessourceCourante());
    }
    const TContexteContraintesCours& ctx = jeu->ContexteCours();
    EXPECT_FALSE(ctx.Tables.Tenues);
    TCours* ici = TableCoursCourante();
    ASSERT_NE(ici, nullptr);
    {
        // Another base, whose units are declared anew: what the evaluation held is not handed out.
        vok::test::GardeEmplacementBase autre(Slot + 1);
        EXPECT_NE(TableCoursCourante(), ici);
        EXPECT_EQ(ctx.TableCours(), TableCoursCourante());
        EXPECT_EQ(ctx.TableRelations(), RelationCoursRessourceCourante());
    }
    // Back in the school, the next evaluation looks its tables up again.
    fausse->TablesVues.clear();
    Evaluer(c3);
    ASSERT_FALSE(fausse->TablesVues.empty());
    EXPECT_EQ(fausse->TablesVues.back().Cours, ici);
    // The check of the held tables finds them as the frame does.
    TVerificationTablesTenues& verification = ContextePlacement().Verifications.TablesTenues;
    verification = {};
    verification.Active = true;
    Evaluer(c3);
    EXPECT_EQ(verification.Verifiees, 1u);
    EXPECT_EQ(verification.Differentes, 0u);
    verification = {};
}

TEST_F(JeuCours, PositionsComeBackAndTheEvaluationEndsAlsoWhenAConstraintThrows)
{
    ASSERT_TRUE(ChercherRelationCoursRessource(GClasse, classe2, c2));
    const uint32_t relation = RelationCourante();
    ASSERT_TRUE(ChercherCours(c1));
    TTableauIndices exclus(4);
    exclus.AjouterTrie(c2);
    fausse->Lever = true;
    EXPECT_THROW(jeu->CalculerValeurs(c1, S::Toutes(), 1, &exclus, *valeurs, {}, false), std::runtime_error);
    EXPECT_EQ(CoursCourant(), c1);
    EXPECT_EQ(RelationCourante(), relation);
    EXPECT_EQ(jeu->ContexteCours().CoursDonnes, nullptr);
    EXPECT_EQ(jeu->ValeursEnCours, nullptr);
    // The stores set aside come back too.
    TDiagnostics principal(39, S::Toutes());
    TSubstitutionDiagnostics garde(ContextePlacement().Diagnostics, &principal);
    TypeDiagnostics types;
    EXPECT_THROW(jeu->RessourceBloquante(GProf, prof1, types, S::Toutes(), 0, false), std::runtime_error);
    EXPECT_EQ(ContextePlacement().Diagnostics, &principal);
    EXPECT_THROW(jeu->EssayerCours(GProf, prof1, {}, S::Toutes(), PeriodeCours::SemaineAB, 1, 4, MatiereSansNom()),
                 std::runtime_error);
    EXPECT_EQ(ContextePlacement().Diagnostics, &principal);
    EXPECT_EQ(CoursCourant(), c1);
}

TEST_F(JeuCours, ATrialCourseIsAdmittedWhereOnlyWishesStandAndLeavesTheBaseAsItWas)
{
    const uint32_t nombre = NombreCours();
    const uint32_t relations = NombreRelationsCoursRessource();
    const uint64_t generation = GenerationDesModifications();
    const uint32_t pile = PileDesTraitements().Nombre();
    ASSERT_TRUE(ChercherCours(c2));
    auto essayer = [&](uint32_t place, uint32_t duree = 1) {
        return jeu->EssayerCours(GClasse, classe2, {}, S::Toutes(), PeriodeCours::SemaineAB, duree, place,
                                 MatiereSansNom());
    };
    fausse->Places = {4};
    EXPECT_TRUE(essayer(4)) << "un vœu seul";
    EXPECT_EQ(fausse->Appliquees.back().Genre, GClasse);
    EXPECT_FALSE(essayer(7, 2)) << "hors de la grille";
    fausse->Type = DiagIndisponibiliteDureRessource;
    fausse->Types = {DiagIndisponibiliteDureRessource};
    EXPECT_FALSE(essayer(4)) << "une indisponibilité";
    EXPECT_TRUE(essayer(5));
    fausse->Lever = true;
    EXPECT_THROW(essayer(5), std::runtime_error);
    EXPECT_EQ(NombreCours(), nombre);
    EXPECT_EQ(NombreRelationsCoursRessource(), relations);
    EXPECT_EQ(GenerationDesModifications(), generation);
    EXPECT_EQ(PileDesTraitements().Nombre(), pile);
    EXPECT_EQ(CoursCourant(), c2);
}

TEST_F(JeuCours, AResourceBlocksWhereItsCoursesStand)
{
    TypeDiagnostics types;
    ASSERT_TRUE(ChercherCours(c1)); // at 2, two places
    EXPECT_FALSE(jeu->RessourceBloquante(GProf, prof1, types, S::Toutes(), 0, false));
    fausse->Type = DiagOccupe;
    fausse->Types = Koccupe;
    fausse->Places = {2};
    ASSERT_TRUE(ChercherCours(c1));
    EXPECT_TRUE(jeu->RessourceBloquante(GProf, prof1, types, S::Toutes(), 0, false));
    EXPECT_TRUE(types.Contient(DiagOccupe));
    // A placed father: without its sons the places it covers decide, by its sons each son's place. It
    // stands where the class is free (at 2 it would meet c1).
    Placer(pere, 10, S::Toutes());
    Placer(fils1, 0, SemainesA());
    Placer(fils2, 1, SemainesB());
    fausse->Places = {10};
    ASSERT_TRUE(ChercherCours(pere));
    EXPECT_FALSE(jeu->RessourceBloquante(GClasse, classe1, types, S::Toutes(), 0, false));
    EXPECT_TRUE(types.Contient(DiagOccupe));
    ASSERT_TRUE(ChercherCours(pere));
    EXPECT_FALSE(jeu->RessourceBloquante(GClasse, classe1, types, S::Toutes(), 0, true)) << "le premier fils à 10";
    fausse->Places = {30};
    ASSERT_TRUE(ChercherCours(pere));
    EXPECT_TRUE(jeu->RessourceBloquante(GClasse, classe1, types, S::Toutes(), 0, true));
    EXPECT_EQ(CoursCourant(), pere);
}

TEST_F(JeuCours, AReplacementIsRefusedWhereTheNewResourceIsBusy)
{
    // The normal set of the main base is the fixture's for the test.
    TInstallationCrochet<std::unique_ptr<TJeuDeContraintesCours>> normal(ContextePlacement().JeuNormal, std::move(jeu));
    ASSERT_TRUE(ChercherCours(c9));
    TRemplacementRessource remplacement(c1, prof2, GProf); // c1 at 2
    remplacement.RessourceRetiree = prof1;
    bool refuse = true;
    uint64_t diagnostics = 1;
    remplacement.Evaluer(refuse, diagnostics);
    EXPECT_FALSE(refuse);
    EXPECT_EQ(diagnostics, 0u);
    // The second teacher's one-place course moved onto c1's second place: the set's own kinds refuse.
    Placer(c11, 3, S::Toutes());
    ASSERT_TRUE(ChercherCours(c9));
    remplacement.Evaluer(refuse, diagnostics);
    EXPECT_TRUE(refuse);
    EXPECT_TRUE(TypeDiagnostics::DeMot(diagnostics).Contient(DiagOccupe));
    EXPECT_EQ(CoursCourant(), c9);
    jeu = std::move(ContextePlacement().JeuNormal);
}

TEST_F(JeuCours, CandidateSitesMissingFromTheCourseRoomsAreIncompatible)
{
    ASSERT_TRUE(CreerSite("Nord"));
    const uint32_t nord = XiNumeroCourant(HandleSites());
    ASSERT_TRUE(CreerSite("Sud"));
    const uint32_t sud = XiNumeroCourant(HandleSites());
    ASSERT_NE(nord, sud);
    ASSERT_TRUE(ModifierSiteSalle(salle1, nord));
    TListeCardinaux sites{}, incompatibles{};
    InitialiserListeCardinaux(sites);
    InitialiserListeCardinaux(incompatibles);
    AjouterDansListeTrieeSansDoublon(nord, sites);
    AjouterDansListeTrieeSansDoublon(sud, sites);
    ASSERT_TRUE(ChercherCours(c1));
    jeu->SitesIncompatibles(sites, true, incompatibles, S::Toutes(), true);
    ASSERT_EQ(incompatibles.Nombre, 1u);
    EXPECT_EQ(incompatibles.Elements[0], sud);
    // Evaluated at the course's place: a site kind recorded there refuses the site.
    fausse->Type = DiagSitesIncompatiblesDureeTrajet;
    fausse->Types = Ksites;
    fausse->Places = {2};
    jeu->SitesIncompatibles(sites, false, incompatibles, S::Toutes(), false);
    EXPECT_EQ(incompatibles.Nombre, 2u);
    LibererListeCardinaux(sites);
    LibererListeCardinaux(incompatibles);
}

TEST_F(JeuCours, AnEvaluationAgainstASecondResourceCountsItOnce)
{
    using R = TContrainteDeTest::Ressource;
    ASSERT_TRUE(ChercherCours(c1));
    jeu->CalculerValeursPourRessource(GPartie, partie2, false, prof1, GProf, S::Toutes(), *valeurs);
    EXPECT_EQ(fausse->Appliquees, (std::vector<R>{{GPartie, partie2}, {GClasse, classe1}}));
    EXPECT_TRUE(jeu->ContexteCours().Option(OptionsContexte::RessourceSeule));
    EXPECT_EQ(CoursCourant(), c1);
}

TEST_F(JeuCours, PreparedComplexCoursesHideTheirSonsUntilTheCalculationEnds)
{
    // A homogeneous father, extracted and in its domain, is then read through its sons.
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(ChercherCours(pere));
    t->EstExtrait = 1;
    t->DansDomaine = 1;
    t->AnalyseCoursComplexe = 8;
    ASSERT_TRUE(XiModifier(t));
    EXPECT_FALSE(jeu->EstFilsMasque(fils1));
    jeu->ModeCalcul(true);
    jeu->PreparerCoursComplexes(S::Toutes());
    EXPECT_TRUE(jeu->CoursComplexesPrepares);
    ASSERT_TRUE(ChercherCours(pere));
    const bool homogene = (t->AnalyseCoursComplexe & 8) != 0;
    EXPECT_EQ(jeu->EstPereActif(pere), !homogene);
    EXPECT_EQ(jeu->EstFilsMasque(fils1), homogene);
    jeu->ModeCalcul(false);
    EXPECT_FALSE(jeu->CoursComplexesPrepares);
    EXPECT_TRUE(jeu->EstPereActif(pere));
}


// An indirect constraint of the set, for its per-day domains alone.
class TSondeDomainesJours : public TContrainteIndirecteCours {
public:
    TSondeDomainesJours() : TContrainteIndirecteCours({}, nullptr, 0) {}
    const char* NomClasse() const override { return "TSondeDomainesJours"; }
};

// A related course's entry of the domain cache lands on its own day, and the arrays are empty again
// after the tables go back or when the next evaluation starts: clearing empties the days written.
TEST_F(JeuCours, TheDayDomainsAreEmptyAgainWhereverARelatedCourseWrote)
{
    auto* sonde = new TSondeDomainesJours;
    jeu->AjouterContrainte(TJeuDeContraintes::Indirectes, std::unique_ptr<TContrainte>(sonde));
    TContexteContraintesCours& c = jeu->ContexteCours();
    const uint32_t parJour = c.PlacesParJour();
    ASSERT_GT(parJour, 0u);
    c.CreerCache();
    c.Cours = c9;
    // The weeks of every entry of each day.
    auto parJourEcrit = [&] {
        std::vector<size_t> jours;
        for (size_t j = 0; j < sonde->DomainesJours().size(); ++j)
            for (const S& s : sonde->DomainesJours()[j])
                if (!s.EstVide()) {
                    jours.push_back(j);
                    break;
                }
        return jours;
    };
    for (uint32_t cours : {c1, c2}) {
        ASSERT_TRUE(ChercherRelationCoursRessource(GProf, prof1, cours));
        ASSERT_TRUE(c.ConstruireDomaine(cours, false));
    }
    auto ajouter = [&](uint32_t cours) {
        ASSERT_TRUE(ChercherRelationCoursRessource(GProf, prof1, cours));
        ASSERT_TRUE(XiLireArticle(TableCoursCourante(), cours));
        ASSERT_TRUE(c.ChercherDomaine());
        sonde->AjouterDomaineCoursJour();
    };
    const size_t jour1 = 2 / parJour, jour2 = 9 / parJour; // c1 and c2
    ASSERT_NE(jour1, jour2);
    for (bool rendues : {true, false}) {
        sonde->ViderDomainesJours();
        EXPECT_TRUE(parJourEcrit().empty());
        ajouter(c1);
        ajouter(c2);
        EXPECT_EQ(parJourEcrit(), (std::vector<size_t>{jour1, jour2}));
        for (size_t j = 0; j < sonde->DomainesJours().size(); ++j)
            EXPECT_EQ(sonde->JourDomainesEcrit(j), j == jour1 || j == jour2) << j;
        // Handed back, or an evaluation left before its tables went back and the next one starting.
        if (rendues)
            sonde->LibererDomainesJours();
        else
            sonde->ViderDomainesJours();
        EXPECT_TRUE(parJourEcrit().empty()) << rendues;
        for (size_t j = 0; j < sonde->DomainesJours().size(); ++j)
            EXPECT_FALSE(sonde->JourDomainesEcrit(j)) << j;
    }
    c.LibererCache();
}

} // namespace test_jeux_contraintes
