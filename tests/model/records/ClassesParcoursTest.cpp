// The walks, filters, texts and uses of the classes, and the partitions' deletion and uses, on the
// tables of the start-up.

#include <gtest/gtest.h>

#include "datafile/CadreTables.h"
#include "datafile/TableauIndices.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/Periodes.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinSaisiePrecision.h"
#include "model/records/Calendriers.h"
#include "model/records/Classes.h"
#include "model/records/Domaines.h"
#include "model/records/Groupes.h"
#include "model/records/Niveaux.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "support/TablesDeTest.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace test_classes_parcours {

namespace G = GenreRessource;
using S = TypeDomaineHebdomadaire;

uint32_t Numero(const cadre::Table& t) { return XiNumeroCourant(cadre::Handle(t)); }
// Gives the record the class table stands on at the time of the call, so it is read on the spot
// and not kept across a search.
TClasse& ClasseCourante() { return *cadre::Article<TClasse>(TableClasse); }

class ClassesParcoursTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 29;
    ClassesParcoursTest() : TablesDeTest(Slot, {}) {}

    // The helpers return a value, and the fatal ASSERT macros need a void function, so they use
    // EXPECT. After a failed creation the test goes on with the number of whatever record is
    // current.
    static uint32_t Classe(const char* nom)
    {
        EXPECT_TRUE(CreerClasse(nom));
        return Numero(TableClasse);
    }
    static uint32_t Professeur(const char* nom, const char* prenom)
    {
        EXPECT_TRUE(CreerProfesseur(nom, prenom));
        return Numero(TableProfesseur);
    }
    // A division is prepared in the current record and then added, so the order counts:
    // initialise, name, add.
    static uint32_t Division(const char* nom)
    {
        InitialiserDivisionGEPCourante();
        FixerNomDivisionGEPCourante(nom);
        EXPECT_TRUE(AjouterDivisionGEPCourante());
        return Numero(TableDivisionGEP);
    }
    static uint32_t Partition(const char* nom, uint32_t classe)
    {
        EXPECT_TRUE(CreerPartition(nom, classe, 0));
        return Numero(TablePartition);
    }
    static uint32_t Partie(const char* nom, uint32_t classe, uint32_t partition)
    {
        EXPECT_TRUE(CreerPartieDeClasse(nom, classe, partition, false));
        return Numero(TablePartieDeClasse);
    }
    static uint32_t Cours(uint8_t statut = StatutCours::Enseignement)
    {
        TCours c{};
        InitialiserCours(c);
        EXPECT_TRUE(CreerCours(statut, MatiereSansNom(), c.Ponderation));
        return CoursCourant();
    }
    // The names of the classes a walk visits.
    static std::vector<std::string> Noms(const std::function<bool(const std::function<bool()>&)>& parcours)
    {
        std::vector<std::string> noms;
        parcours([&] {
            noms.push_back(NomClasseCourante());
            return false;
        });
        return noms;
    }
};

TEST_F(ClassesParcoursTest, WalksCountsAndFiltersByLevelCalendarMainTeacherAndDivision)
{
    const uint32_t durand = Professeur("DURAND", "Paul"), martin = Professeur("MARTIN", "Anne");
    ASSERT_TRUE(CreerCalendrier("Semestres", 1, 1));
    const uint32_t calendrier = Numero(TableCalendrier);
    const uint32_t d1 = Division("D1");
    // The creation order, 6B, 5A, 6A, differs from the name order, so the expected lists tell
    // which of the two a walk follows.
    const uint32_t sixB = Classe("6B"), cinqA = Classe("5A"), sixA = Classe("6A");
    // No level is given to the creation, yet the 6 and 5 classes must end up on different ones;
    // the level filters below depend on it.
    const uint32_t sixieme = NiveauClasse(sixA), cinquieme = NiveauClasse(cinqA);
    ASSERT_NE(sixieme, cinquieme);
    // Each change acts on the current class, hence the searches. In the end 6A has the calendar,
    // both main teachers and the division, 6B has martin as its first main teacher, and 5A has the
    // division alone.
    ASSERT_TRUE(cadre::Chercher(TableClasse, sixA));
    ASSERT_TRUE(ModifierCalendrierClasseCourante(calendrier));
    ASSERT_TRUE(ModifierProfPrincipalClasseCourante(durand));
    ASSERT_TRUE(ModifierProfPrincipal2ClasseCourante(martin));
    ASSERT_TRUE(ModifierDivisionGEPClasseCourante(d1));
    ASSERT_TRUE(cadre::Chercher(TableClasse, sixB));
    ASSERT_TRUE(ModifierProfPrincipalClasseCourante(martin));
    ASSERT_TRUE(cadre::Chercher(TableClasse, cinqA));
    ASSERT_TRUE(ModifierDivisionGEPClasseCourante(d1));

    using V = std::vector<std::string>;
    using P = std::function<bool()>;
    // The second argument selects the order: 3 gives the names sorted, 6A then 6B, while 0 gives
    // the records as created, 6B then 6A.
    EXPECT_EQ(Noms([&](const P& r) { return ParcourirClassesDeNiveau(sixieme, 3, r); }), (V{"6A", "6B"}));
    EXPECT_EQ(Noms([&](const P& r) { return ParcourirClassesDeNiveau(sixieme, 0, r); }), (V{"6B", "6A"}));
    EXPECT_EQ(Noms([&](const P& r) { return ParcourirClassesDeCalendrier(calendrier, r); }), (V{"6A"}));
    EXPECT_EQ(Noms([&](const P& r) { return ParcourirClassesDeProfPrincipal(martin, r); }), (V{"6B"}));
    EXPECT_EQ(Noms([&](const P& r) { return ParcourirClassesDeProfPrincipal2(martin, r); }), (V{"6A"}));
    // Either role counts here: 6A comes in through its second main teacher and 6B through its
    // first. The two walks above see one role each.
    EXPECT_EQ(Noms([&](const P& r) { return ParcourirClassesDeProfesseurPrincipal(martin, r); }), (V{"6A", "6B"}));
    EXPECT_EQ(Noms([&](const P& r) { return ParcourirClassesDeDivisionGEP(d1, r); }), (V{"5A", "6A"}));
    EXPECT_EQ(NombreDeClassesDeNiveau(sixieme), 2u);
    EXPECT_EQ(NombreDeClassesDeNiveau(cinquieme), 1u);
    EXPECT_EQ(NombreDeClassesDeProfPrincipal(martin), 1u);
    EXPECT_EQ(NombreDeClassesDeProfPrincipal2(martin), 1u);
    EXPECT_EQ(NombreDeClassesDeProfPrincipal(durand), 1u);
    TTableauIndices tableau;
    // Without an array to fill the call answers false. With one, the elements are numbered from 1
    // and come in name order.
    EXPECT_FALSE(ClassesDeNiveau(sixieme, nullptr));
    EXPECT_TRUE(ClassesDeNiveau(sixieme, &tableau));
    ASSERT_EQ(tableau.NombreElements, 2);
    EXPECT_EQ(tableau.Element(1), sixA);
    EXPECT_EQ(tableau.Element(2), sixB);

    // The forms on the current record of the other table; a walk stops at the first true answer and
    // leaves the class table where it was.
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, martin));
    // The table is put on 5A, a class the level walk below does not visit, so the later check on
    // the current number shows that the walk restores it.
    ASSERT_TRUE(cadre::Chercher(TableClasse, cinqA));
    EXPECT_EQ(NombreDeClassesDuProfPrincipalCourant(), 1u);
    EXPECT_EQ(NombreDeClassesDuProfPrincipal2Courant(), 1u);
    EXPECT_EQ(Noms(ParcourirClassesDuProfesseurPrincipalCourant), (V{"6A", "6B"}));
    ASSERT_TRUE(cadre::Chercher(TableNiveau, sixieme));
    int32_t vues = 0;
    // The callback answers true on its first call, so one class is seen, and the walk itself
    // returns true to say that it was stopped.
    EXPECT_TRUE(ParcourirClassesDuNiveauCourant(3, [&] { return ++vues == 1; }));
    EXPECT_EQ(vues, 1);
    EXPECT_EQ(Numero(TableClasse), cinqA);
    ASSERT_TRUE(cadre::Chercher(TableCalendrier, calendrier));
    EXPECT_EQ(Noms(ParcourirClassesDuCalendrierCourant), (V{"6A"}));
    ASSERT_TRUE(cadre::Chercher(TableDivisionGEP, d1));
    EXPECT_EQ(Noms(ParcourirClassesDeDivisionGEPCourante), (V{"5A", "6A"}));

    // The filters on the current class.
    ASSERT_TRUE(cadre::Chercher(TableClasse, sixA));
    struct Cas {
        const char* nom;
        bool (*filtre)(uint32_t);
        uint32_t oui, non;
    };
    // Each filter is tried on 6A with a value that fits and one that does not. For the filter on
    // either main teacher both teachers of 6A would fit, so the refused value is the teacher
    // without name.
    const Cas cas[] = {
        {"calendrier", ClasseCouranteDeCalendrier, calendrier, 0},
        {"niveau", ClasseCouranteDeNiveau, sixieme, cinquieme},
        {"prof principal", ClasseCouranteDeProfPrincipal, durand, martin},
        {"prof principal 2", ClasseCouranteDeProfPrincipal2, martin, durand},
        {"l'un ou l'autre", ClasseCouranteDeProfesseurPrincipal, martin, ProfesseurSansNom()},
        {"division", ClasseCouranteDeDivisionGEP, d1, 0},
        {"etablissement", ClasseCouranteDEtablissement, EtablissementParDefaut(), EtablissementParDefaut() + 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_TRUE(c.filtre(c.oui));
        EXPECT_FALSE(c.filtre(c.non));
    }
    // The name must match exactly: another case or a trailing space is enough to fail.
    EXPECT_TRUE(ClasseCouranteDeNomDivisionGEP("D1"));
    EXPECT_FALSE(ClasseCouranteDeNomDivisionGEP("d1"));
    EXPECT_TRUE(ExisteClasseDeNomDivisionGEP("D1"));
    EXPECT_FALSE(ExisteClasseDeNomDivisionGEP("D1 "));
    // Both 5A and 6A hold this division; the search stops on 5A, the first by name.
    ASSERT_TRUE(ChercherClasseDeDivisionGEP(d1));
    EXPECT_EQ(Numero(TableClasse), cinqA);
    EXPECT_FALSE(ChercherClasseDeDivisionGEP(d1 + 5));
    EXPECT_TRUE(ClasseAvecNiveau(sixA));
    EXPECT_FALSE(ClasseAvecNiveau(ClasseSansNom()));
    // True when the class has a division and that division belongs to an establishment other than
    // the one given. 6B has no division, so the answer is false whatever the establishment.
    EXPECT_FALSE(DivisionGEPDeClasseHorsEtablissement(sixA, EtablissementDivisionGEP(d1)));
    EXPECT_TRUE(DivisionGEPDeClasseHorsEtablissement(sixA, EtablissementDivisionGEP(d1) + 1));
    EXPECT_FALSE(DivisionGEPDeClasseHorsEtablissement(sixB, 0));

    // The callbacks gather each class once.
    TListeCardinaux classes{}, profs{};
    uint32_t niveauMax = 0;
    // The same class is added twice to the same list and must count once: the three classes
    // created and the one without name make 4. One teacher is met on two classes, and the teachers
    // still number 2. The last callback's answer is the walk's, so it has to be false for all the
    // classes to be seen.
    ParcourirClasses(0, [&] {
        AjouterClasseCouranteALaListe(classes);
        AjouterClasseCouranteALaListeDe(&classes);
        ProfesseursPrincipauxClasseCourante(profs);
        return NiveauMaximumClasseCourante(niveauMax);
    });
    EXPECT_EQ(classes.Nombre, 4u);
    EXPECT_EQ(profs.Nombre, 2u);
    EXPECT_EQ(niveauMax, std::max(sixieme, cinquieme));
    LibererListeCardinaux(classes);
    LibererListeCardinaux(profs);

    // What the course model and the GEP relations read of the current class.
    ASSERT_TRUE(cadre::Chercher(TableClasse, sixA));
    EXPECT_EQ(DivisionGEPClasseCourante(), d1);
    // The course model asks through this hook, by kind of resource. With 6A current, the class
    // kind gives its number and the room kind gives 0.
    EXPECT_EQ(CrochetsDesCours().RessourceCourante(G::Classe), sixA);
    EXPECT_EQ(CrochetsDesCours().RessourceCourante(G::Salle), 0u);
}

TEST_F(ClassesParcoursTest, TextsOfTheCurrentClass)
{
    const uint32_t durand = Professeur("DURAND", "Paul"), martin = Professeur("MARTIN", "Anne");
    ASSERT_TRUE(CreerCalendrier("Semestres", 1, 1));
    const uint32_t calendrier = Numero(TableCalendrier);
    Classe("6A");
    // A limit that is not set shows as a star: day, morning and afternoon for the hours, mornings
    // and afternoons for the half-days.
    EXPECT_EQ(TexteMaxHeuresClasseCourante(), "*-*-*");
    EXPECT_EQ(TexteMaxDemiJourneesClasseCourante(), "*-*");
    EXPECT_EQ(NombreProfesseursPrincipauxClasseCourante(), 0u);
    EXPECT_EQ(NomsProfesseursPrincipauxClasseCourante(2, ", "), "");
    ASSERT_TRUE(ModifierMaxHeuresParJourClasseCourante(12)); // steps of 30 minutes
    ASSERT_TRUE(ModifierMaxHeuresMatinClasseCourante(7));
    ASSERT_TRUE(ModifierMaxApresMidisTravaillesClasseCourante(3));
    ASSERT_TRUE(ModifierProfPrincipalClasseCourante(durand));
    ASSERT_TRUE(ModifierCalendrierClasseCourante(calendrier));
    // 12 steps of 30 minutes make 6 hours. In the joined text below, the morning's 7 steps go
    // through the common formatting function, and the afternoon, still unset, stays a star.
    EXPECT_EQ(TexteMaxHeuresParJourClasseCourante(), "6");
    EXPECT_EQ(TexteMaxHeuresClasseCourante(), "6-" + TexteMaxHeures(7) + "-*");
    EXPECT_EQ(TexteMaxMatinsTravaillesClasseCourante(), "*");
    EXPECT_EQ(TexteMaxApresMidisTravaillesClasseCourante(), "3");
    EXPECT_EQ(TexteMaxDemiJourneesClasseCourante(), "*-3");
    EXPECT_EQ(TexteJoursEcourtesClasseCourante(), "*-*");
    ASSERT_TRUE(ModifierNombreJoursEcourtesMatinClasseCourante(2));
    EXPECT_EQ(TexteJoursEcourtesMatinClasseCourante(), TexteJoursEcourtes(2, ClasseCourante().PasJoursEcourtesMatin, true));
    EXPECT_EQ(NombreProfesseursPrincipauxClasseCourante(), 1u);
    EXPECT_EQ(NomsProfesseursPrincipauxClasseCourante(2, ", "), "DURAND Paul");
    ASSERT_TRUE(ModifierProfPrincipal2ClasseCourante(martin));
    EXPECT_EQ(NombreProfesseursPrincipauxClasseCourante(), 2u);
    // The first main teacher comes before the second, joined by the separator given. Format 2
    // writes surname and first name, while format 0, used just below, writes the surname alone.
    EXPECT_EQ(NomsProfesseursPrincipauxClasseCourante(2, ", "), "DURAND Paul, MARTIN Anne");
    EXPECT_EQ(NomProfPrincipal2Classe(Numero(TableClasse), 0), "MARTIN");
    EXPECT_EQ(LibelleCalendrierClasseCourante(), "Semestres");
    EXPECT_EQ(NomEtablissementClasseCourante(), NomEtablissement(EtablissementParDefaut()));
    // 8 stands for no limit and shows as a star, but 0 is a real limit and shows as a number.
    EXPECT_EQ(TexteMaxDemiJournees(8), "*");
    EXPECT_EQ(TexteMaxDemiJournees(0), "0");
    EXPECT_EQ(NomProfPrincipalClasse(9999, 2), "");
}

// Each use the class's holders register; the answer is kept as the table's last uses.
TEST_F(ClassesParcoursTest, UsesOfAClassAndItsPartitionsAndParts)
{
    namespace B = BitUtilisationClasse;
    const uint32_t classe = Classe("4A");
    // Bits 1 to 24, that is 25 bits with the lowest one cleared. Bit 0 is asked for separately
    // below, on the class without name, where it is set.
    const uint32_t tout = 0x1FFFFFE;
    const uint32_t avant = UtilisationsClasseCourante(tout);
    EXPECT_EQ(avant & (1u << B::PartiesDeClasse | 1u << B::Cours | 1u << B::ComposanteDeGroupe), 0u);
    ASSERT_TRUE(cadre::Chercher(TableClasse, ClasseSansNom()));
    EXPECT_EQ(UtilisationsClasseCourante(1), 1u);

    const uint32_t partition = Partition("Langues", classe);
    const uint32_t partie = Partie("Anglais", classe, partition);
    const uint32_t cours = Cours(), substitut = Cours(StatutCours::Remplacement);
    ASSERT_TRUE(groupes::CreerGroupe("G4"));
    const uint32_t groupe = Numero(groupes::TableGroupe);
    struct Cas {
        uint32_t bit;
        std::function<void()> faire;
    };
    // The rows build on each other, so their order matters. Those with an empty action rely on
    // what is already there: the partition and part created above, or, for the last row, the part
    // used by a course in the row before it.
    const Cas cas[] = {
        {B::Partitions, [] {}},
        {B::PartiesDeClasse, [] {}},
        {B::Cours, [&] { ASSERT_TRUE(AjouterRessourceAuCours(cours, classe, G::Classe, S::Toutes())); }},
        {B::Cours2, [&] { ASSERT_TRUE(AjouterRessourceAuCours(substitut, classe, G::Classe, S::Toutes())); }},
        {B::ComposanteDeGroupe, [&] { ASSERT_TRUE(CreerRelationGroupeComposante(groupe, classe, G::Classe)); }},
        {B::PartieUtilisee, [&] { ASSERT_TRUE(AjouterRessourceAuCours(cours, partie, G::Partie, S::Toutes())); }},
        {B::PartitionUtilisee, [] {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.bit);
        // The action may move the class table, so the class is searched again before it is asked.
        // An ASSERT that fails inside the action leaves that lambda alone; the checks after it
        // still run.
        c.faire();
        ASSERT_TRUE(cadre::Chercher(TableClasse, classe));
        EXPECT_EQ(UtilisationsClasseCourante(1u << c.bit), 1u << c.bit);
        EXPECT_EQ(cadre::DernieresUtilisations(TableClasse), 1u << c.bit);
    }

    // The partition: its parts, one of them used, a precision entry that imposes it.
    ASSERT_TRUE(cadre::Chercher(TablePartition, partition));
    namespace U = UtilisationPartition;
    // All the uses are asked for and two come back: the partition has a part, and that part is
    // used by a course. The empty partition below answers 0 to the same question.
    EXPECT_EQ(UtilisationPartitionCourante(0xFF), U::Parties | U::PartieUtilisee);
    EXPECT_TRUE(PartitionCouranteUtilisee());
    const uint32_t vide = Partition("Vide", classe);
    ASSERT_TRUE(cadre::Chercher(TablePartition, vide));
    EXPECT_EQ(UtilisationPartitionCourante(0xFF), 0);
    EXPECT_FALSE(PartitionCouranteUtilisee());
}

// A partition takes its parts along with the flag it was given, the precision entries that imposed it
// lose it, and the colours of the class's partitions follow however a part goes.
TEST_F(ClassesParcoursTest, DeletingAPartitionAndThePartColoursThatFollow)
{
    const uint32_t classe = Classe("3A");
    const uint32_t a = Partition("A", classe), b = Partition("B", classe), c = Partition("C", classe);
    Partie("a1", classe, a);
    const uint32_t b1 = Partie("b1", classe, b);
    Partie("c1", classe, c);
    // Read afresh at each call, so each check sees the colours as the last deletion left them.
    auto couleurs = [&] {
        return std::vector<uint32_t>{CouleurPartiesPartition(a), CouleurPartiesPartition(b), CouleurPartiesPartition(c)};
    };
    constexpr uint32_t Premiere = 0x00FFFF80, Seconde = 0x00800080;
    EXPECT_EQ(couleurs(), (std::vector<uint32_t>{Premiere, Seconde, Premiere}));
    // A part deleted through the frame, as the cascades of other tables do.
    ASSERT_TRUE(cadre::Supprimer(TablePartieDeClasse, b1, false));
    EXPECT_EQ(couleurs(), (std::vector<uint32_t>{Premiere, Seconde, Seconde}));

    // An entry of a course precision imposing partition A.
    const uint32_t cours = Cours();
    ASSERT_TRUE(AjouterRessourceAuCours(cours, classe, G::Classe, S::Toutes()));
    // The precision entry hangs on the relation between course and class, which the line above has
    // just made current. The partition is then imposed on the entry, itself current after its
    // creation.
    ASSERT_TRUE(CreerSaisiePrecision(RelationCourante(), 0));
    ASSERT_TRUE(ModifierPartitionImposee(a));
    ASSERT_TRUE(cadre::Chercher(TablePartition, a));
    EXPECT_EQ(UtilisationPartitionCourante(UtilisationPartition::Precisions), UtilisationPartition::Precisions);
    // Part a1 goes with its partition, so c1 is the only part left in the class. C is then the
    // first partition with parts and goes back to the first colour.
    ASSERT_TRUE(SupprimerPartitionCourante(true, false));
    EXPECT_FALSE(PartitionExiste(a));
    EXPECT_EQ(PartiesDeLaClasse(classe).size(), 1u);
    // The callback would stop at the first entry and make the walk answer true, so false means
    // that no entry refers to the partition any more.
    EXPECT_FALSE(ParcourirSaisiesDePartition(a, [] { return true; }));
    EXPECT_EQ(couleurs()[2], Premiere);
    ASSERT_TRUE(cadre::Chercher(TablePartition, b));
    // B lost its only part earlier, so it can be deleted without the flag that takes the parts
    // along.
    EXPECT_TRUE(SupprimerPartitionCourante(false, false));
    EXPECT_FALSE(PartitionExiste(b));
}

TEST_F(ClassesParcoursTest, PartsByClassPartitionAndDivisionTheirCountsTextsAndListForms)
{
    const uint32_t a = Classe("2A"), b = Classe("2B");
    const uint32_t langues = Partition("Langues", a), options = Partition("Options", a), autres = Partition("X", b);
    const uint32_t anglais = Partie("Anglais", a, langues), allemand = Partie("Allemand", a, langues);
    const uint32_t latin = Partie("Latin", a, options), x1 = Partie("X1", b, autres);
    const uint32_t d = Division("2A-LV");
    // Allemand alone receives a division, a generation and a size, so that in the checks below it
    // contrasts with Anglais, which has none of them.
    ASSERT_TRUE(cadre::Chercher(TablePartieDeClasse, allemand));
    ASSERT_TRUE(ModifierDivisionGEPPartieDeClasseCourante(d));
    ASSERT_TRUE(ModifierGenerationAutomatiquePartieDeClasseCourante(GenreGeneration::PourDedoublement, 2));
    ASSERT_TRUE(ModifierEffectifPartieDeClasseCourante(14));
    ASSERT_TRUE(ModifierHorsEnseignementPartieDeClasseCourante(true));

    auto parties = [](const std::function<bool(const std::function<bool()>&)>& parcours) {
        std::vector<uint32_t> vues;
        parcours([&] {
            vues.push_back(Numero(TablePartieDeClasse));
            return false;
        });
        return vues;
    };
    using V = std::vector<uint32_t>;
    using P = std::function<bool()>;
    // These walks give the parts in creation order, Anglais before Allemand, unlike the ranks
    // further down, which follow the names.
    EXPECT_EQ(parties([&](const P& r) { return ParcourirPartiesDeLaClasse(a, r); }), (V{anglais, allemand, latin}));
    EXPECT_EQ(parties([&](const P& r) { return ParcourirPartiesDePartition(langues, r); }), (V{anglais, allemand}));
    EXPECT_EQ(parties([&](const P& r) { return ParcourirPartiesDeDivisionGEP(d, r); }), (V{allemand}));
    EXPECT_TRUE(parties([&](const P& r) { return ParcourirPartiesDePartition(0, r); }).empty());
    // Each table has its own current record: the class is 2B while the partition belongs to 2A.
    // The three walks below each depend on their own table, so they give x1, latin and allemand.
    ASSERT_TRUE(cadre::Chercher(TableClasse, b));
    ASSERT_TRUE(cadre::Chercher(TablePartition, options));
    ASSERT_TRUE(cadre::Chercher(TableDivisionGEP, d));
    EXPECT_EQ(parties(ParcourirPartiesDeClasseCourante), (V{x1}));
    EXPECT_EQ(parties(ParcourirPartiesDePartitionCourante), (V{latin}));
    EXPECT_EQ(parties(ParcourirPartiesDeDivisionGEPCourante), (V{allemand}));
    EXPECT_EQ(NombrePartiesDeLaClasse(a), 3u);
    EXPECT_EQ(NombrePartiesDeClasseCourante(), 1u);
    EXPECT_EQ(NombrePartiesDePartition(langues), 2u);
    EXPECT_EQ(NombrePartiesDePartitionCourante(), 1u);

    // Generation, texts.
    std::pair<uint8_t, uint32_t> generation{9, 9};
    LireGenerationAutomatiquePartie(allemand, generation);
    EXPECT_EQ(generation, (std::pair<uint8_t, uint32_t>{GenreGeneration::PourDedoublement, 2}));
    LireGenerationAutomatiquePartie(9999, generation);
    EXPECT_EQ(generation, (std::pair<uint8_t, uint32_t>{0, 0}));
    EXPECT_TRUE(EstPartieGeneree(allemand));
    EXPECT_FALSE(EstPartieGeneree(anglais));
    // A generated part is found by its partition and the number it was generated with, 2 here; 1
    // matches nothing and gives 0.
    EXPECT_EQ(PartieGenereeDePartition(langues, 2), allemand);
    EXPECT_EQ(PartieGenereeDePartition(langues, 1), 0u);
    ASSERT_TRUE(cadre::Chercher(TablePartieDeClasse, allemand));
    EXPECT_FALSE(PartieCouranteHorsPartitionAutomatique());
    EXPECT_EQ(TexteHorsEnseignementPartieCourante(), TraduireCle("WinConst/Vrai"));
    EXPECT_EQ(NomClasseDePartieCourante(), "2A");
    ASSERT_TRUE(cadre::Chercher(TablePartieDeClasse, anglais));
    EXPECT_TRUE(PartieCouranteHorsPartitionAutomatique());
    EXPECT_EQ(TexteHorsEnseignementPartieCourante(), TraduireCle("WinConst/Faux"));
    EXPECT_EQ(TexteEffectifPartie(allemand), "14");
    EXPECT_EQ(TexteEffectifPartie(anglais), "-");
    EXPECT_EQ(NomClasseDePartie(x1), "2B");
    EXPECT_EQ(NomClasseDePartie(9999), "");

    // The array walk from the last entry; the callbacks.
    TListeCardinaux liste{};
    // An empty list answers true without calling the callback, whose own answer is false.
    EXPECT_TRUE(ParcourirPartiesDeClasseDuTableau(liste, [] { return false; }));
    for (uint32_t n : {anglais, allemand, latin, 9999u})
        AjouterDansListeTrieeSansDoublon(n, liste);
    std::vector<uint32_t> vues;
    // Here the callback answers true to go on and false to stop, the reverse of the other walks.
    // Taken from the end, 9999 is skipped as it is no part, then latin and allemand are seen and
    // the second answer stops the walk, which still returns true.
    EXPECT_TRUE(ParcourirPartiesDeClasseDuTableau(liste, [&] {
        vues.push_back(Numero(TablePartieDeClasse));
        return vues.size() < 2;
    }));
    EXPECT_EQ(vues, (V{latin, allemand}));
    TListeCardinaux numeros{}, rangs{};
    // The callback's answer comes from the rank function and has to be false, or the walk would
    // end before its third part.
    ParcourirPartiesDeLaClasse(a, [&] {
        AjouterPartieCouranteALaListeDe(&numeros);
        return AjouterRangPartieCouranteALaListe(rangs);
    });
    EXPECT_EQ(numeros.Nombre, 3u);
    ASSERT_TRUE(cadre::Chercher(TablePartieDeClasse, latin));
    RetirerPartieCouranteDeLaListe(numeros);
    EXPECT_EQ(numeros.Nombre, 2u);
    // Partition, then name: Allemand and Anglais of Langues come before Latin of Options.
    ASSERT_EQ(rangs.Nombre, 3u);
    // Allemand and Anglais sit side by side in the order of index 3. The table stands on latin, so
    // its position in that index must be the last rank gathered.
    EXPECT_EQ(rangs.Elements[0] + 1, rangs.Elements[1]);
    EXPECT_EQ(XiPositionCourante(cadre::Handle(TablePartieDeClasse), 3), rangs.Elements[2]);
    LibererListeCardinaux(numeros);
    LibererListeCardinaux(rangs);

    // The list forms keep what they could not treat.
    LibererListeCardinaux(liste);
    // The part without name cannot be changed or deleted, so it is what remains after each call:
    // one entry after the size change, then one again once latin is added and deleted.
    for (uint32_t n : {anglais, PartieDeClasseSansNom()})
        AjouterDansListeTrieeSansDoublon(n, liste);
    EXPECT_TRUE(ModifierEffectifPartiesDeClasseDuTableau(liste, 12));
    EXPECT_EQ(liste.Nombre, 1u);
    EXPECT_EQ(TexteEffectifPartie(anglais), "12");
    AjouterDansListeTrieeSansDoublon(latin, liste);
    EXPECT_TRUE(SupprimerPartiesDeClasseDuTableau(liste, false));
    EXPECT_EQ(liste.Nombre, 1u);
    EXPECT_FALSE(PartieDeClasseExiste(latin));
    LibererListeCardinaux(liste);
    EXPECT_TRUE(SupprimerPartiesDeClasseDuTableau(liste, false));
}

// A class's parts follow every change of the parts table: a part added, moved to another class, deleted.
TEST_F(ClassesParcoursTest, AClassPartsFollowEachChangeOfThePartsTable)
{
    using V = std::vector<uint32_t>;
    const uint32_t a = Classe("2A"), b = Classe("2B");
    const uint32_t langues = Partition("Langues", a), autres = Partition("X", b);
    const uint32_t anglais = Partie("Anglais", a, langues);
    // The parts are asked for before the next change, so a result kept from this call without
    // being updated would fail the later checks.
    EXPECT_EQ(PartiesDeLaClasse(a), V{anglais});
    const uint32_t allemand = Partie("Allemand", a, langues);
    const uint32_t x1 = Partie("X1", b, autres);
    EXPECT_EQ(PartiesDeLaClasse(a), (V{anglais, allemand}));
    // The 99 is leftover content that the call must replace, not extend.
    V liste{99};
    ListerPartiesDeLaClasse(b, liste);
    EXPECT_EQ(liste, V{x1});

    // The table's handle is also the record's memory: fields are set through it, then XiModifier
    // stores them. The record is read first, so the other fields keep their values.
    auto* h = static_cast<TPartieDeClasse*>(cadre::Handle(TablePartieDeClasse));
    ASSERT_TRUE(XiLireArticle(h, anglais));
    h->Classe = b;
    ASSERT_TRUE(XiModifier(h));
    EXPECT_EQ(PartiesDeLaClasse(a), V{allemand});
    ListerPartiesDeLaClasse(b, liste);
    // The part moved in comes before x1 because its record number is lower; the order is not that
    // of arrival.
    EXPECT_EQ(liste, (V{anglais, x1}));

    ASSERT_TRUE(XiLireArticle(h, allemand));
    ASSERT_TRUE(XiSupprimer(h));
    EXPECT_TRUE(PartiesDeLaClasse(a).empty());
    EXPECT_EQ(NombrePartiesDeLaClasse(b), 2u);
    ListerPartiesDeLaClasse(a, liste);
    EXPECT_TRUE(liste.empty());
}

// The weeks of a resource's calendar: its rank's, rank 0's without one.
TEST_F(ClassesParcoursTest, TheCalendarWeeksOfAResource)
{
    ASSERT_TRUE(CreerCalendrier("Semestres", 1, 1));
    const uint32_t calendrier = Numero(TableCalendrier);
    const uint32_t avec = Classe("1A"), sans = Classe("1B");
    ASSERT_TRUE(cadre::Chercher(TableClasse, avec));
    ASSERT_TRUE(ModifierCalendrierClasseCourante(calendrier));
    const uint32_t partie = Partie("G", avec, Partition("P", avec));
    struct Cas {
        uint8_t genre;
        uint32_t ressource;
        int32_t rang;
    };
    for (const Cas& c : {Cas{G::Classe, avec, 1}, Cas{G::Partie, partie, 1}, Cas{G::Classe, sans, 0},
                         Cas{G::Salle, 1, 0}, Cas{G::Classe, 9999, 0}}) {
        SCOPED_TRACE(testing::Message() << int(c.genre) << " " << c.ressource);
        // Addresses are compared, not contents: the weeks of two ranks could be equal and a wrong
        // rank would then go unnoticed. A part takes the rank of its class, while a room, an
        // unknown class or a class without calendar falls back to rank 0.
        EXPECT_EQ(&SemainesCalendrierRessource(c.genre, c.ressource), &SemainesDesCalendriers(c.rang));
    }
    ASSERT_TRUE(cadre::Chercher(TableClasse, avec));
    EXPECT_EQ(&SemainesCalendrierRessourceCourante(G::Classe), &SemainesDesCalendriers(1));
}

// Bits 10 and 11 of a teacher's uses: a normal course, a council course holds the teacher.
TEST_F(ClassesParcoursTest, ATeacherIsUsedByTheCoursesOfEachStatus)
{
    namespace B = BitUtilisationProfesseur;
    const uint32_t prof = Professeur("DURAND", "Paul");
    auto utilisations = [&] {
        TUtilisationsProfesseur demandees, resultat;
        demandees.Bits = 1u << B::CoursStatut0 | 1u << B::CoursStatut1;
        // The uses are those of the current teacher, so the teacher is searched again at each
        // call, after the courses made in between.
        EXPECT_TRUE(cadre::Chercher(TableProfesseur, prof));
        UtilisationsProfesseurCourant(demandees, resultat);
        return resultat.Bits;
    };
    EXPECT_EQ(utilisations(), 0u);
    // The council course sets the second bit alone. The normal course added afterwards sets the
    // first without clearing it, so each status is counted on its own.
    ASSERT_TRUE(AjouterRessourceAuCours(Cours(StatutCours::ConseilDeClasse), prof, G::Professeur, S::Toutes()));
    EXPECT_EQ(utilisations(), 1u << B::CoursStatut1);
    ASSERT_TRUE(AjouterRessourceAuCours(Cours(), prof, G::Professeur, S::Toutes()));
    EXPECT_EQ(utilisations(), 1u << B::CoursStatut0 | 1u << B::CoursStatut1);
}

} // namespace test_classes_parcours
