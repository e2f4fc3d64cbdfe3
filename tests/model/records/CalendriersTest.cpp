/*
 * Checks calendar records from storage to use: the stored bytes, the reading of older streams,
 * rank and label rules, the calendar a class, part or group leads to, the clean-up on deletion,
 * the merge of two bases, and the check that lets a resource join a course. The tables keep a
 * current record and many calls act on it, so the tests create or search first and then read or
 * modify. The merge test fills a second base beside the fixture's and runs the table's transfer
 * callback between the two.
 */
#include <gtest/gtest.h>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Fusion.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/Periodes.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/Calendriers.h"
#include "model/records/Classes.h"
#include "model/records/Domaines.h"
#include "model/records/Groupes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "settings/InfosBase.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

namespace test_calendriers {

// The result depends on where the table stands, so it is read right after a creation or a search,
// before another call moves the table.
uint32_t Numero(const cadre::Table& t) { return XiNumeroCourant(cadre::Handle(t)); }

class CalendriersTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 36;
    CalendriersTest() : TablesDeTest(Slot, {&TableCalendrier}) { }

    // A refused creation comes back as 0, so one call serves both to build data and to check a
    // refusal.
    static uint32_t Calendrier(std::string_view libelle, uint8_t modele, uint32_t rang)
    {
        return CreerCalendrier(libelle, modele, rang) ? Numero(TableCalendrier) : 0;
    }
    // The creation leaves the new class current, and the calendar change works on that record. A
    // calendar of 0 makes a class without one.
    static uint32_t Classe(std::string_view nom, uint32_t calendrier)
    {
        if (!CreerClasse(nom))
            return 0;
        const uint32_t c = Numero(TableClasse);
        EXPECT_TRUE(ModifierCalendrierClasseCourante(calendrier));
        return c;
    }
};

TEST_F(CalendriersTest, StoredRecordsOldStreamsAndDump)
{
    const uint32_t t = Calendrier("Trimestres", 0, 1);
    ASSERT_NE(t, 0u);
    // Expected image of the 36 bytes: Ident at 0 to 3, the label's length at 4, its text from 5,
    // the model at 30, the rank at 32 to 35. Unused bytes are zero, so stray data in the padding
    // would fail the comparison too.
    std::vector<uint8_t> attendu(36, 0);
    octets::PutU32(&attendu[0], IdentCalendrier(t));
    attendu[4] = 10;
    std::memcpy(&attendu[5], "Trimestres", 10);
    attendu[30] = 0;
    octets::PutU32(&attendu[32], 1);
    std::vector<uint8_t> o(36, 0);
    cadre::EcrireArticle(
        TableCalendrier, *cadre::Etat(TableCalendrier), cadre::Article<TCalendrier>(TableCalendrier), o.data());
    EXPECT_EQ(o, attendu);

    EXPECT_EQ(TracerCalendrier(t, 0b111101),
        "Calendrier : N\xC2\xB0" + std::to_string(t) + "; Ident = " + std::to_string(IdentCalendrier(t))
            + "; Libelle = 'Trimestres'; ModeleCalendrier = " + TraduireCle("WinCalendrierTrimestriel")
            + "; Rang = 1;");
    // A number with no record gives a short text in place of the fields. The literal is cut before
    // 40 because a hexadecimal escape takes all the hex digits that follow it, and would swallow
    // the 40.
    EXPECT_EQ(TracerCalendrier(40, 8, "", 2),
        "  Calendrier N\xC2\xB0"
        "40 inconnu");

    // Before version 10: 32-byte records without Ident, each under a new Ident, its rank in the stream translated.
    struct Cas {
        uint32_t majeure;
        size_t taille;
    };
    for (const Cas& c : {Cas{9, 32}, Cas{10, 36}}) {
        SCOPED_TRACE(c.majeure);
        RecreerToutesLesTables();
        DetruireTranslations();
        InitialiserTranslations();
        EnteteBaseCourante().Majeure = c.majeure;
        EnteteBaseCourante().Mineure = 0;
        EnteteBaseCourante().Revision = 0;
        std::vector<uint8_t> flux;
        const char* libelles[] = {"Semestres", "Perso"};
        for (uint32_t i = 0; i < 2; ++i) {
            std::vector<uint8_t> r(c.taille, 0);
            // Start of the label: 4 when an Ident comes first, 0 in the short record. The later
            // offsets are counted from it, so the model falls on byte 30 or 26 and the rank on 32
            // or 28.
            const size_t d = c.taille == 36 ? 4 : 0;
            if (d)
                octets::PutU32(&r[0], 70 + i);
            r[d] = uint8_t(std::strlen(libelles[i]));
            std::memcpy(&r[d + 1], libelles[i], r[d]);
            r[d + 26] = uint8_t(i + 1);
            // Ranks run against the stream order: Semestres gets 2 and Perso 1. A reader that
            // confused position with rank would return the wrong calendar.
            octets::PutU32(&r[d + 28], 2 - i);
            flux.insert(flux.end(), r.begin(), r.end());
        }
        TFluxAncienFormat lu(flux);
        LireCalendriersBaseAncienne(lu, 2, true);
        EXPECT_EQ(lu.Reste(), 0u);
        ASSERT_EQ(NombreCalendriers(), 2u);
        const uint32_t perso = CalendrierDuRang(1);
        EXPECT_EQ(LibelleDuCalendrier(perso), "Perso");
        EXPECT_EQ(ModeleDuCalendrier(perso), 2);
        EXPECT_TRUE(CalendrierPersonnalise(perso));
        if (c.taille == 32) {
            // The 2 is Perso's place in the stream, not its rank, which is 1. The translation
            // replaces the variable with the number of the calendar created from that record.
            uint32_t rang = 2;
            ASSERT_TRUE(AppliquerTranslation(rang, ContexteTable("CALENDRIER")));
            EXPECT_EQ(rang, perso);
        } else {
            EXPECT_EQ(IdentCalendrier(perso), 71u);
        }
    }
}

TEST_F(CalendriersTest, RanksAreUniqueLabelsAndModelsMayRepeat)
{
    const uint32_t a = Calendrier("Année", 2, 1);
    const uint32_t b = Calendrier("Année", 2, 2);
    const uint32_t c = Calendrier("Année", 1, 3);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    ASSERT_NE(c, 0u);
    EXPECT_EQ(Calendrier("Autre", 0, 2), 0u);
    EXPECT_EQ(NombreCalendriers(), 3u);
    EXPECT_EQ(CalendrierDuRang(2), b);
    EXPECT_EQ(RangDuCalendrier(c), 3u);
    EXPECT_EQ(RangDuCalendrier(0), 0u);

    // Through the hooks the other units call.
    EXPECT_EQ(CalendrierDeRang(3), c);
    EXPECT_EQ(RangCalendrier(b), 2);
    EXPECT_EQ(NombreDeCalendriers(), 3);
    EXPECT_EQ(CalendrierDIdent(IdentCalendrier(b)), b);
    EXPECT_EQ(ModeleCalendrier(77), -1);

    // The changes below act on the current record. Rank 1 is held by a and refused, which leaves c
    // on 3; rank 5 is free and accepted, so ranks may have gaps: 1, 2, 5.
    ASSERT_TRUE(cadre::Chercher(TableCalendrier, c));
    EXPECT_FALSE(ModifierRangCalendrierCourant(1));
    EXPECT_EQ(RangDuCalendrier(c), 3u);
    EXPECT_TRUE(ModifierRangCalendrierCourant(5));
    EXPECT_EQ(CalendrierDuRang(5), c);
    EXPECT_TRUE(ModifierLibelleCalendrierCourant("Semestres"));

    // Starting from b makes the moves visible. The key search ignores case and stops on a, though
    // b has the same label and model. The second search fails because c is now Semestres with
    // model 1, not 0, and a failed search leaves the table where it was.
    ASSERT_TRUE(cadre::Chercher(TableCalendrier, b));
    EXPECT_TRUE(ChercherCalendrierParCle("ANNÉE", 2));
    EXPECT_EQ(Numero(TableCalendrier), a);
    EXPECT_FALSE(ChercherCalendrierParCle("Semestres", 0));
    EXPECT_EQ(Numero(TableCalendrier), a);

    // Neither is found so far, although c is labelled Semestres with model 1. The first answer
    // turns true once a calendar has the dictionary's own label and model 0, and asking leaves the
    // table on b.
    EXPECT_FALSE(ExisteCalendrierTrimestriel());
    EXPECT_FALSE(ExisteCalendrierSemestriel());
    ASSERT_NE(Calendrier(TraduireCle("WinCalendrierTrimestriel"), 0, 9), 0u);
    ASSERT_TRUE(cadre::Chercher(TableCalendrier, b));
    EXPECT_TRUE(ExisteCalendrierTrimestriel());
    EXPECT_EQ(Numero(TableCalendrier), b);
    EXPECT_EQ(LibelleModeleCalendrier(7), "");
}

TEST_F(CalendriersTest, CalendarOfEachKindOfResource)
{
    const uint32_t un = Calendrier("Un", 0, 1), deux = Calendrier("Deux", 1, 2);
    const uint32_t a = Classe("3A", deux), b = Classe("3B", un);
    ASSERT_TRUE(CreerPartition("Langues", b, 0));
    ASSERT_TRUE(CreerPartieDeClasse("All", b, Numero(TablePartition), false));
    const uint32_t all = Numero(TablePartieDeClasse);
    ASSERT_TRUE(groupes::CreerGroupe("Latin"));
    const uint32_t latin = Numero(groupes::TableGroupe);
    ASSERT_TRUE(groupes::CreerGroupe("Chorale"));
    const uint32_t chorale = Numero(groupes::TableGroupe);
    // The group receives b first and a second, the reverse of their creation, so the first class
    // met and the lowest record can differ.
    ASSERT_TRUE(CreerRelationGroupeComposante(latin, b, 2));
    ASSERT_TRUE(CreerRelationGroupeComposante(latin, a, 2));
    ASSERT_TRUE(CreerRelationGroupeComposante(chorale, all, 3));

    EXPECT_EQ(CalendrierRessource(0, 1), 0u);
    EXPECT_EQ(CalendrierRessource(4, 1), 0u);
    EXPECT_EQ(CalendrierRessource(2, a), deux);
    EXPECT_EQ(CalendrierRessource(3, all), un);
    // The lowest class record, not the first met.
    EXPECT_EQ(CalendrierRessource(1, latin), a < b ? deux : un);
    // Resolved in steps: the group's component is a part, the part belongs to class b, and b
    // follows calendar un.
    EXPECT_EQ(CalendrierRessource(1, chorale), un);
    EXPECT_EQ(CalendrierRessource(2, 999), 0u);
    ASSERT_TRUE(cadre::Chercher(TableClasse, a));
    EXPECT_EQ(CalendrierRessourceCourante(2), deux);
}

TEST_F(CalendriersTest, DeletionCleansClassesAndPeriodsInOrder)
{
    const uint32_t un = Calendrier("Un", 0, 1), deux = Calendrier("Deux", 1, 2);
    const uint32_t a = Classe("3A", un), b = Classe("3B", deux);
    TypeDomaineHebdomadaire semaines;
    semaines.Inclure(3);
    semaines.Inclure(4);
    // Weeks 3 and 4 are attached to un alone, while the next period, weeks 5 to 8, is also
    // attached to deux. Deleting un must remove the first and keep the second.
    ASSERT_TRUE(CreerPeriode("Seule", semaines, un));
    const uint32_t seule = PeriodeCourante();
    ASSERT_TRUE(CreerPeriode("Commune", TypeDomaineHebdomadaire::DeA(5, 8), un));
    const uint32_t commune = PeriodeCourante();
    ASSERT_NE(commune, seule);
    ASSERT_TRUE(CreerRelation(IdentAlternanceParDefaut(), commune, deux));
    // Courses of every status on each calendar.
    std::vector<uint32_t> coursUn, coursDeux;
    for (uint8_t statut : {StatutCours::Enseignement, StatutCours::ConseilDeClasse, StatutCours::Remplacement})
        for (uint32_t calendrier : {un, deux}) {
            TCours c{};
            InitialiserCours(c);
            ASSERT_TRUE(CreerCours(statut, MatiereSansNom(), c.Ponderation));
            // The course just created is current, so the field is set in place and XiModifier
            // stores it.
            TableCoursCourante()->Calendrier = calendrier;
            ASSERT_TRUE(XiModifier(TableCoursCourante()));
            (calendrier == un ? coursUn : coursDeux).push_back(CoursCourant());
        }

    EXPECT_TRUE(SupprimerCalendrier(un));
    // No course is left on the deleted calendar, whatever its status; the others keep theirs.
    for (uint32_t n : coursUn)
        EXPECT_EQ(CalendrierCours(n), 0u) << n;
    for (uint32_t n : coursDeux)
        EXPECT_EQ(CalendrierCours(n), deux) << n;
    EXPECT_FALSE(CalendrierEnregistre(un));
    EXPECT_EQ(CalendrierRessource(2, a), 0u);
    EXPECT_EQ(CalendrierRessource(2, b), deux);
    EXPECT_FALSE(PeriodeDansCalendrier(seule, un));
    EXPECT_FALSE(PeriodeDansCalendrier(commune, un));
    // Held by this calendar alone, the period went; the other stays in the other calendar.
    EXPECT_FALSE(ChercherPeriode(semaines, "Seule"));
    EXPECT_TRUE(PeriodeDansCalendrier(commune, deux));

    SupprimerTousCalendriers();
    EXPECT_EQ(NombreCalendriers(), 0u);
    EXPECT_EQ(CalendrierRessource(2, b), 0u);
}

// The merge's compatibility pass, case by case, with the calendar case it leaves in the options.
TEST_F(CalendriersTest, MergeCasesAndTheSourceCalendarCopied)
{
    struct Cas {
        std::vector<std::pair<std::string, uint8_t>> destination, source;
        uint8_t etat;
        bool accepte;
        const char* cle;
        // Calendar case expected after the pass. A refusal leaves the one that was set: the fourth
        // row starts and ends at 2.
        uint8_t cas;
    };
    using L = std::vector<std::pair<std::string, uint8_t>>;
    // With calendars on both sides, labels and models must match without regard to order or case:
    // A and B agree with b and A. B on model 0 instead of 1 is refused, and so is a source with
    // one more calendar than the destination. An empty destination accepts one source calendar but
    // not two.
    const Cas cas[] = {
        {L{}, L{}, 1, true, nullptr, 1},
        {L{{"A", 0}}, L{}, 1, true, nullptr, 8},
        {L{}, L{{"A", 0}}, 1, true, nullptr, 4},
        {L{}, L{{"A", 0}}, 2, false, "WinFusionErreurDateCalendrier", 2},
        {L{}, L{{"A", 0}, {"B", 1}}, 1, false, "WinFusionErreur2Calendriers", 1},
        {L{{"A", 0}, {"B", 1}}, L{{"b", 1}, {"A", 0}}, 1, true, nullptr, 1},
        {L{{"A", 0}, {"B", 1}}, L{{"A", 0}, {"B", 0}}, 1, false, "WinFusionErreurCalendrier", 1},
        {L{{"A", 0}}, L{{"A", 0}, {"B", 1}}, 1, false, "WinFusionErreurCalendrier", 1},
    };
    const int32_t autre = Slot + 1;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.source.size() * 10 + c.destination.size());
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        uint32_t rang = 1;
        for (const auto& [libelle, modele] : c.destination)
            ASSERT_NE(Calendrier(libelle, modele, rang++), 0u);
        {
            // The other base is current until the block ends, so the same helpers fill the source.
            // Afterwards BaseCourante is the destination again, as the table lookups below
            // require.
            BaseCouranteGuard g(autre);
            RecreerToutesLesTables();
            InitialiserToutesLesTables();
            rang = 1;
            for (const auto& [libelle, modele] : c.source)
                ASSERT_NE(Calendrier(libelle, modele, rang++), 0u);
        }
        TDonneesFusion donnees;
        // The 0x30 bits are there to be found again: the pass may change the calendar case but not
        // the rest. With A in the destination and an empty source, 0x31 becomes 0x38.
        donnees.Options.Etat = uint8_t(0x30 | c.etat);
        TypeTransfertBases transfert;
        transfert.Source = autre;
        transfert.Destination = Slot;
        // PhaseCourante keeps its initial value here, so the callback runs its check; the copy
        // further down needs it set to 1.
        transfert.PhaseDemandee = 1;
        transfert.Donnees = &donnees;
        TNetXi* d = BaseCourante()->ChercherTable("CALENDRIER");
        TNetXi* s = BasesOuvertes()[autre]->ChercherTable("CALENDRIER");
        ASSERT_TRUE(d && s && d->SurTransfert);
        vok::test::MessagesEnregistres boite;
        EXPECT_EQ(d->SurTransfert(*s, *d, transfert), c.accepte);
        EXPECT_EQ(donnees.Options.Etat, uint8_t(0x30 | c.cas));
        ASSERT_EQ(boite.Nombre(), c.cle ? 1u : 0u);
        if (c.cle) {
            EXPECT_EQ(boite.Recus[0].Texte, TraduireCle(c.cle));
        }
    }

    // The base without calendars takes the source's one; its classes without calendar take rank 1.
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
    const uint32_t sans = Classe("5A", 0);
    {
        BaseCouranteGuard g(autre);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        ASSERT_NE(Calendrier("Seul", 2, 1), 0u);
    }
    DetruireTranslations();
    InitialiserTranslations();
    TDonneesFusion donnees;
    TypeTransfertBases transfert;
    transfert.Source = autre;
    transfert.Destination = Slot;
    transfert.PhaseDemandee = 1;
    transfert.Donnees = &donnees;
    TNetXi* d = BaseCourante()->ChercherTable("CALENDRIER");
    TNetXi* s = BasesOuvertes()[autre]->ChercherTable("CALENDRIER");
    // This first call decides the case and leaves it in the options; the second, with the phase
    // set, copies the calendar. Both go through the same donnees, so the case is there when the
    // copy runs.
    ASSERT_TRUE(d->SurTransfert(*s, *d, transfert));
    EXPECT_EQ(donnees.Options.CasCalendrier(), EtatFusion::CalendrierSourceSeul);
    transfert.PhaseCourante = 1;
    ASSERT_TRUE(d->SurTransfert(*s, *d, transfert));
    ASSERT_EQ(NombreCalendriers(), 1u);
    // Number of the calendar in the source, whose table was just rebuilt with this one record; the
    // translation gives its number in the destination.
    uint32_t traduit = 1;
    ASSERT_TRUE(AppliquerTranslation(traduit, ContexteTable("CALENDRIER")));
    EXPECT_EQ(traduit, CalendrierDuRang(1));
    ASSERT_TRUE(ApresFusionCalendriers(transfert));
    EXPECT_EQ(CalendrierRessource(2, sans), CalendrierDuRang(1));
}

// Whether a resource may join a course without mixing calendars: trimesters (rank 1) and semesters
// (rank 2), classes on each, courses on each with or without classes.
TEST_F(CalendriersTest, ACourseTakesResourcesOfItsOwnCalendarAndWeeksTheirCalendarCovers)
{
    using S = TypeDomaineHebdomadaire;
    // A school year of 52 weeks.
    InfosBase().DateDebutAnnee = EncodeDate(2026, 8, 31);
    InfosBase().DateFinAnnee = EncodeDate(2027, 8, 29);
    const uint32_t trimestres = Calendrier("Trimestres", 0, 1);
    ASSERT_TRUE(CreerMatiere("MATHS", "Mathématiques"));
    const uint32_t maths = Numero(TableMatiere);
    // Builds a course, its resources, then its calendar and weeks. The course is searched again
    // after the resources because the last two calls act on the current course, and the additions
    // may have moved it.
    const auto cours = [&](std::vector<std::pair<uint8_t, uint32_t>> avec, uint32_t calendrier, S semaines) {
        TCours c{};
        InitialiserCours(c);
        EXPECT_TRUE(CreerCours(StatutCours::Enseignement, maths, c.Ponderation));
        const uint32_t n = CoursCourant();
        for (const auto& [genre, ressource] : avec)
            EXPECT_TRUE(AjouterRessourceAuCours(n, ressource, genre, S::Toutes()));
        EXPECT_TRUE(ChercherCours(n));
        EXPECT_TRUE(FixerCalendrierCoursCourant(calendrier));
        EXPECT_TRUE(FixerDomainePotentielCoursCourant(semaines));
        return n;
    };
    const uint32_t a = Classe("6A", trimestres), c6 = Classe("6C", trimestres);
    const uint32_t x = cours({{2, a}}, trimestres, S::Toutes());
    const uint32_t sansCalendrier = Classe("6S", 0);
    // With one calendar anything goes.
    EXPECT_TRUE(CalendrierCompatibleCours(2, sansCalendrier, x, true, S::Toutes(), 0));

    const uint32_t semestres = Calendrier("Semestres", 1, 2);
    // Both calendars have a boundary between weeks 24 and 25, so weeks 1 to 24 are T1 and T2 as
    // well as S1. Weeks 1 to 20 stop inside T2, which the later cases rely on.
    for (const auto& [libelle, semaines, calendrier] :
         {std::tuple{"T1", S::DeA(1, 12), trimestres}, {"T2", S::DeA(13, 24), trimestres},
          {"T3", S::DeA(25, 52), trimestres}, {"S1", S::DeA(1, 24), semestres}, {"S2", S::DeA(25, 52), semestres}}) {
        ASSERT_TRUE(CreerPeriode(libelle, semaines, calendrier));
    }
    const uint32_t b = Classe("6B", semestres);
    ASSERT_TRUE(CreerPartition("Langues", b, 0));
    ASSERT_TRUE(CreerPartieDeClasse("All", b, Numero(TablePartition), false));
    const uint32_t allemand = Numero(TablePartieDeClasse);
    ASSERT_TRUE(groupes::CreerGroupe("Latin"));
    const uint32_t latin = Numero(groupes::TableGroupe);
    ASSERT_TRUE(CreerRelationGroupeComposante(latin, c6, 2));
    // Courses of the semesters with a teacher only: over the first semester, and over weeks 1 to 20.
    const uint32_t premierSemestre = cours({}, semestres, S::DeA(1, 24));
    const uint32_t vingtSemaines = cours({}, semestres, S::DeA(1, 20));
    const uint32_t touteLAnnee = cours({}, semestres, S::Toutes());
    // The calendars' weeks are worked out before the checks, so this runs again after the periods
    // are created and after T2 is closed or reopened.
    const auto calculer = [] {
        CalculerSemainesDesCalendriersCourants();
        CalculerSemainesDesCalendriers();
    };
    calculer();
    // The hook captures this by reference, so a later assignment changes what it returns. Declared
    // first, it outlives the installed hook.
    S extraction = S::Toutes();
    TInstallationCrochet<std::function<S()>> crochet{
        cadre::CrochetsDuCadreTables().SemainesExtraction, [&] { return extraction; }};
    struct Cas {
        const char* nom;
        uint8_t genre;
        uint32_t ressource, cours;
        bool semaines;
        S donnees;
        uint32_t laissee;
        bool attendu;
    };
    const auto verifier = [&](std::initializer_list<Cas> liste) {
        for (const Cas& c : liste) {
            SCOPED_TRACE(c.nom);
            EXPECT_EQ(CalendrierCompatibleCours(c.genre, c.ressource, c.cours, c.semaines, c.donnees, c.laissee),
                      c.attendu);
        }
    };
    // Course x holds class a. Putting b in its place over all weeks leaves no other calendar in
    // the course and passes; over weeks 1 to 12, a remains in the other weeks and b is refused.
    // Weeks 1 to 20 pass although they cut T2, because the extraction covers the whole year.
    verifier({
        {"un professeur", 0, 1, x, true, S::Toutes(), 0, true},
        {"une salle", 4, 1, x, true, S::Toutes(), 0, true},
        {"une classe du même calendrier", 2, c6, x, true, S::Toutes(), 0, true},
        {"un groupe de cette classe", 1, latin, x, true, S::Toutes(), 0, true},
        {"une classe d'un autre calendrier", 2, b, x, false, S::Toutes(), 0, false},
        {"une partie d'un autre calendrier", 3, allemand, x, false, S::Toutes(), 0, false},
        {"une classe sans calendrier", 2, sansCalendrier, x, false, S::Toutes(), 0, false},
        {"la classe remplacée laissée de côté", 2, b, x, false, S::Toutes(), a, true},
        {"la classe remplacée sur une partie de ses semaines", 2, b, x, false, S::DeA(1, 12), a, false},
        {"un cours inconnu", 2, b, 999, false, S::Toutes(), 0, true},
        {"des semaines en périodes entières", 2, a, premierSemestre, true, S::Toutes(), 0, true},
        {"les semaines de l'extraction", 2, a, vingtSemaines, true, S::Toutes(), 0, true},
    });

    // A closed trimester: the trimester classes no longer join a semester course that does not run
    // every week, unless the weeks are not checked.
    ASSERT_TRUE(ChercherPeriode(S::DeA(13, 24), "T2"));
    ASSERT_TRUE(ModifierEstClotureePeriodeCourante(true));
    calculer();
    verifier({
        {"période close", 2, a, premierSemestre, true, S::Toutes(), 0, false},
        {"période close, semaines non vérifiées", 2, a, premierSemestre, false, S::Toutes(), 0, true},
        {"période close, cours de toute l'année", 2, a, touteLAnnee, true, S::Toutes(), 0, true},
    });
    ASSERT_TRUE(ChercherPeriode(S::DeA(13, 24), "T2"));
    ASSERT_TRUE(ModifierEstClotureePeriodeCourante(false));
    calculer();
    // An extraction of part of the year that the semesters' weeks do not match.
    extraction = S::DeA(1, 24);
    verifier({
        {"extraction partielle, semaines hors périodes", 2, a, vingtSemaines, true, S::Toutes(), 0, false},
        {"extraction partielle, périodes entières", 2, a, premierSemestre, true, S::Toutes(), 0, true},
    });
}

} // namespace test_calendriers
