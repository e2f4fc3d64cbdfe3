/*
 * Exercises the content behind the group list: row codes, option flags, filling, sorting, period
 * marks, entries, deletion and the row model. The fixture builds groups with class and part
 * components, and installs hooks that hand the test's own vectors to the code as the user's
 * selections. Rows are numbered from 1, and a row is named by a code with the group in the low 16
 * bits and the component relation above. Filling a content reads the toggle, the chosen period and
 * the extraction marks, so tests set these first and fill afterwards. Entries work on the shared
 * ContenuListeGroupes and on the current group record, while most other tests fill a content of
 * their own.
 */
#include "lists/WinAffGroupe.h"

#include "lists/WinColon.h"
#include "datafile/ModeProgramme.h"
#include "lists/WinTri.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "model/courses/DomaineAffichage.h"
#include "model/courses/FixtureOperationsCours.h"
#include "model/records/Calendriers.h"
#include "model/records/Domaines.h"
#include "model/records/Groupes.h"
#include "model/records/Niveaux.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/WinContrat.h"
#include "support/MessagesEnregistres.h"
#include "framework/base/Dictionnaire.h"

#include <gtest/gtest.h>

#include <ctime>

#include <string>
#include <vector>

namespace contenu_groupes_test {

using namespace vok::test;
using namespace groupes;
namespace O = OptionsListeGroupes;

// The record of the group table. Its fields are those of the group last read, so tests read the
// group they want with XiLireArticle before looking at them.
TGroupe* Grp() { return cadre::Article<TGroupe>(TableGroupe); }
TRelationGroupeComposante* Rel()
{
    return cadre::Article<TRelationGroupeComposante>(TableRelationGroupeComposante);
}

// Two calendars (semesters on rank 1, trimesters on rank 2), two levels; classes A and B (B on the trimesters)
// with a part A1 of A; groups G1 (A and A1), G2 (B), G3 without component, all extracted.
class ContenuGroupesTest : public FixtureOperationsCours {
protected:
    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        ReinitialiserTris();
        // The toggle is a global that the fill reads; both SetUp and TearDown clear it so that
        // component rows do not appear in a test that did not ask for them.
        AfficherComposantesGroupes = false;
        // Starts on the full year, in which no row is out of the period; tests that need a period
        // call Afficher.
        Installer(SemainesCourantes(), S::Toutes());
        Installer(PeriodeChoisie(), PeriodeChoisie());
        // The group list window fills these; it is not part of the core's programs.
        Installer(CrochetsDeLaListeGroupes().Selection, [this](uint8_t liste, TListeCardinaux& s) {
            // List 1 is the main selection and any other number the secondary one. The vectors are
            // read when the hook runs, so a test may fill them after SetUp.
            for (uint32_t c : liste == 1 ? selection : seconde)
                AjouterDansListeTrieeSansDoublon(c, s);
        });
        Installer(CrochetsDeLaListeGroupes().LignesSelectionnees, [this](TListeCardinaux& s) {
            for (uint32_t c : lignes)
                AjouterDansListeTrieeSansDoublon(c, s);
        });
        // Replaces the main selection by the one the code asks for, as a window would.
        Installer(CrochetsDeLaListeGroupes().Selectionner, [this](const TListeCardinaux& l) {
            selection.assign(l.Elements, l.Elements + l.Nombre);
        });
        ASSERT_TRUE(CreerCalendrier("Semestres", 1, 1));
        semestres = XiNumeroCourant(cadre::Handle(TableCalendrier));
        CreerRelationsParDefautDuCalendrier(semestres);
        ASSERT_TRUE(CreerPeriode("S1", Semaines(1, 20), semestres));
        // Kept because the period tests show S1; T1 only has to exist for the other calendar.
        s1 = PeriodeCourante();
        ASSERT_TRUE(CreerCalendrier("Trimestres", 0, 2));
        trimestres = XiNumeroCourant(cadre::Handle(TableCalendrier));
        CreerRelationsParDefautDuCalendrier(trimestres);
        ASSERT_TRUE(CreerPeriode("T1", Semaines(1, 12), trimestres));
        a = Classe("A");
        b = Classe("B");
        a1 = Partie("A1", a);
        // The calendar of a class decides in which periods its groups count: A follows the
        // semesters and B the trimesters, so the groups of B fall outside S1.
        CalendrierDe(a, semestres);
        CalendrierDe(b, trimestres);
        g1 = Groupe("G1");
        g2 = Groupe("G2");
        g3 = Groupe("G3");
        // The part is linked before its class on purpose of order: the test that expects classes
        // first could not tell a sort from creation order otherwise. The last argument is the
        // component's genre, 3 for a part and 2 for a class.
        ASSERT_TRUE(CreerRelationGroupeComposante(g1, a1, 3));
        rA1 = XiNumeroCourant(Rel());
        ASSERT_TRUE(CreerRelationGroupeComposante(g1, a, 2));
        rA = XiNumeroCourant(Rel());
        ASSERT_TRUE(CreerRelationGroupeComposante(g2, b, 2));
        rB = XiNumeroCourant(Rel());
    }
    void TearDown() override
    {
        // Both contents are released while the tables are still there, since tests fill one or the
        // other.
        LibererContenuListeGroupes(contenu);
        LibererContenuListeGroupes(ContenuListeGroupes);
        AfficherComposantesGroupes = false;
        ReinitialiserTris();
        FixtureOperationsCours::TearDown();
    }
    // A new group is marked as extracted at once, because the fill lists extracted groups by
    // default.
    static uint32_t Groupe(const std::string& nom)
    {
        EXPECT_TRUE(CreerGroupe(nom));
        const uint32_t g = XiNumeroCourant(Grp());
        EXPECT_TRUE(FixerGroupeExtrait(g, true));
        return g;
    }
    // The modifying function works on the current class, hence the read before it. CalendrierDe
    // returns void because gtest's ASSERT macros need it.
    static void CalendrierDe(uint32_t classe, uint32_t calendrier)
    {
        ASSERT_TRUE(XiLireArticle(cadre::Handle(TableClasse), classe));
        ASSERT_TRUE(ModifierCalendrierClasseCourante(calendrier));
    }
    static void Effectif(uint32_t groupe, int32_t n)
    {
        ASSERT_TRUE(XiLireArticle(Grp(), groupe));
        ASSERT_TRUE(ModifierEffectifGroupeCourant(n));
    }
    // Sets the chosen period and its weeks together so that they agree. For the full year, callers
    // pass 0 and then set the weeks to all of them.
    static void Afficher(uint32_t periode)
    {
        PeriodeChoisie() = periode;
        SemainesCourantes() = DomaineSemainesPeriode(periode);
    }
    // Reads the names by position from 1, so the result shows the order of the rows as well as
    // what they hold.
    std::vector<std::string> Noms(TContenuListeGroupes& c) const
    {
        std::vector<std::string> noms;
        for (uint32_t i = 1; i <= NombreLignesGroupes(c); ++i)
            noms.push_back(ValeurCelluleGroupe(c, i, ColonneGroupe::Nom).Texte);
        return noms;
    }
    // Finds a row by its code. The false lets the search return rows out of the period too, which
    // the period test needs in order to read their mark.
    LigneListeGroupes Ligne(TContenuListeGroupes& c, uint32_t code) const
    {
        LigneListeGroupes l{};
        EXPECT_TRUE(LigneGroupeALaPosition(c, PositionDuCodeGroupes(c, code, false), l)) << code;
        return l;
    }

    // A content private to the test; ContenuListeGroupes is the one that name entries and the
    // typed search work on.
    TContenuListeGroupes contenu;
    std::vector<uint32_t> selection, seconde, lignes;
    uint32_t semestres = 0, trimestres = 0, s1 = 0;
    // rA, rA1 and rB are relation numbers, kept to build component codes such as rA << 16 | g1.
    uint32_t a = 0, b = 0, a1 = 0, g1 = 0, g2 = 0, g3 = 0, rA = 0, rA1 = 0, rB = 0;
};

TEST_F(ContenuGroupesTest, ComponentCodesHoldTheRelationAboveTheGroupAndRefuseWiderRecords)
{
    uint32_t groupe = 0, element = 0, code = 0;
    uint8_t genreListe = 0, genreElement = 0;
    // A code with nothing above its low 16 bits is the group itself: the element decoded is the
    // group again, with genre 1.
    EXPECT_TRUE(DecoderCodeGroupe(g1, groupe, genreListe, element, genreElement));
    EXPECT_EQ(std::vector<uint32_t>({groupe, genreListe, element, genreElement}), std::vector<uint32_t>({g1, 1, g1, 1}));
    // Relation 5 of group 3, for instance, would be coded 0x50003. Decoding goes through the
    // relation record, which gives the part A1 and its genre 3.
    EXPECT_TRUE(DecoderCodeGroupe(rA1 << 16 | g1, groupe, genreListe, element, genreElement));
    EXPECT_EQ(std::vector<uint32_t>({groupe, genreListe, element, genreElement}), std::vector<uint32_t>({g1, 1, a1, 3}));
    // A relation that names another group: nothing.
    EXPECT_FALSE(DecoderCodeGroupe(rB << 16 | g1, groupe, genreListe, element, genreElement));
    // A failed decoding sets the four outputs to 0, so a caller that ignores the result does not
    // keep the values of the previous code.
    EXPECT_EQ(groupe + element + genreListe + genreElement, 0u);
    // The way back: the relation number is found from the group and the component.
    EXPECT_TRUE(CoderCodeGroupe(g1, 1, a, 2, code));
    EXPECT_EQ(code, rA << 16 | g1);
    // B is not a component of G1, so there is no relation to code and the output is set to 0.
    EXPECT_FALSE(CoderCodeGroupe(g1, 1, b, 2, code));
    EXPECT_EQ(code, 0u);
    EXPECT_FALSE(CoderCodeGroupe(g1, 2, g1, 1, code));
    EXPECT_TRUE(CoderCodeGroupe(g2, 1, g2, 1, code));
    EXPECT_EQ(code, g2);
    // A record number past 16 bits would name another element once cut.
    EXPECT_DEBUG_DEATH(CodeGroupe(7, 0x10000), "16 bits");
}

TEST_F(ContenuGroupesTest, FlagsFollowTheirPrecedenceAndThePeriod)
{
    // Flags given, whether the full year is shown, and flags expected once normalised.
    struct Cas {
        uint16_t Donnes;
        bool AnneeComplete;
        uint16_t Attendus;
    };
    // A single source of rows survives, in the order Selection, SecondeSelection, Toutes,
    // Extraites, the last being the default when none is given. TriCalcule is added in all the
    // cases.
    const Cas cas[] = {
        {0, false, O::Extraites | O::TriCalcule},
        {O::Selection | O::SecondeSelection | O::Toutes | O::Extraites, false, O::Selection | O::TriCalcule},
        {O::SecondeSelection | O::Toutes, false, O::SecondeSelection | O::TriCalcule},
        {O::Toutes | O::Extraites, false, O::Toutes | O::TriCalcule},
        // 0x100 alone stands for 0x180.
        {O::SansHorsPeriode, false, O::Extraites | O::TriCalcule | O::DansPeriode | O::SansHorsPeriode},
        // The full year: the period flags have no effect.
        {O::DansPeriode | O::SansHorsPeriode, true, O::Extraites | O::TriCalcule},
        {O::SuivreDeploiement, false, O::Extraites | O::TriCalcule | O::SuivreDeploiement},
    };
    for (const Cas& c : cas) {
        Afficher(c.AnneeComplete ? 0 : s1);
        // Period 0 alone does not give the full year its weeks, so they are set here.
        if (c.AnneeComplete)
            SemainesCourantes() = S::Toutes();
        EXPECT_EQ(NormaliserOptionsGroupes(c.Donnes), c.Attendus) << std::hex << c.Donnes;
    }
    // The same flag that gave no components in the last case brings them once the toggle is on.
    AfficherComposantesGroupes = true;
    EXPECT_EQ(NormaliserOptionsGroupes(O::SuivreDeploiement) & O::Composantes, O::Composantes);
}

TEST_F(ContenuGroupesTest, ComponentsComeUnderTheirGroupClassesFirstOnlyWithTheToggle)
{
    RemplirContenuListeGroupes(ContenuListeGroupes, ColonneGroupe::Nom, O::Fenetres);
    // First filled with the toggle off, on the same data, to show that the components are hidden
    // and not absent.
    EXPECT_EQ(Noms(ContenuListeGroupes), std::vector<std::string>({"G1", "G2", "G3"}));
    AfficherComposantesGroupes = true;
    // The toggle acts at filling time, so the content has to be filled again.
    RemplirContenuListeGroupes(ContenuListeGroupes, ColonneGroupe::Nom, O::Fenetres);
    const std::vector<std::string> noms = Noms(ContenuListeGroupes);
    // Asserted, since the lines below index six names.
    ASSERT_EQ(noms.size(), 6u);
    EXPECT_EQ(noms[0], "G1");
    EXPECT_EQ(noms[1], "      A");
    // The part's text is checked by its indent and by the name it contains, without fixing what
    // may stand between them.
    EXPECT_EQ(noms[2].substr(0, 6), "      ");
    EXPECT_NE(noms[2].find("A1"), std::string::npos);
    EXPECT_EQ(noms[3], "G2");
    EXPECT_EQ(noms[4], "      B");
    EXPECT_EQ(noms[5], "G3");
    // Counts group rows only, three of the six rows.
    EXPECT_EQ(NombreLignesDeGroupes(ContenuListeGroupes), 3u);
    // The typed search lands on the group row, even from a component's text.
    EXPECT_EQ(ChercherLigneGroupe("G2"), 4u);
}

TEST_F(ContenuGroupesTest, SelectionContentKeepsOnlyTheSelectedComponentsAndAFilteredGroupGivesNone)
{
    // The selection mixes a group, one of its two components, and the component of a group that is
    // not itself selected.
    selection = {g1, rA1 << 16 | g1, rB << 16 | g2};
    // Without 0x040, the rows whose codes are not selected go: G1's class, and G2 itself.
    RemplirContenuListeGroupes(contenu, ColonneGroupe::Nom, O::Selection | O::Composantes);
    std::vector<uint32_t> codes;
    for (uint32_t i = 1; i <= NombreLignesGroupes(contenu); ++i)
        codes.push_back(CodeALaLigneGroupes(contenu, i));
    // B's row stays though its group G2 has none, so code that reads these rows cannot assume a
    // group row above each component.
    EXPECT_EQ(codes, std::vector<uint32_t>({g1, rA1 << 16 | g1, rB << 16 | g2}));
    // G2 not extracted: its row is not listed, nor is its component.
    ASSERT_TRUE(FixerGroupeExtrait(g2, false));
    // Without a source flag the extracted groups are listed, so the selection set above no longer
    // counts.
    RemplirContenuListeGroupes(contenu, ColonneGroupe::Nom, O::Composantes);
    EXPECT_EQ(PositionDuCodeGroupes(contenu, g2, false), 0u);
    EXPECT_EQ(PositionDuCodeGroupes(contenu, rB << 16 | g2, false), 0u);
    // G1 with its two components, and G3.
    EXPECT_EQ(NombreLignesGroupes(contenu), 4u);
}

TEST_F(ContenuGroupesTest, RowsOutOfThePeriodAreMarkedOrDroppedAndTheFullYearHasAllIn)
{
    AfficherComposantesGroupes = true;
    Afficher(s1);
    // Checks the setup: if the whole year were shown, the zeros expected below could not appear.
    ASSERT_FALSE(AnneeComplete());
    RemplirContenuListeGroupes(contenu, ColonneGroupe::Nom, O::Fenetres);
    // B is on the trimesters: G2 (through B) and B's row are out of S1.
    EXPECT_EQ(Ligne(contenu, g1).DansPeriode, 1);
    EXPECT_EQ(Ligne(contenu, rA << 16 | g1).DansPeriode, 1);
    EXPECT_EQ(Ligne(contenu, g2).DansPeriode, 0);
    EXPECT_EQ(Ligne(contenu, rB << 16 | g2).DansPeriode, 0);
    // The row exists, as its mark was just read. With true the search takes only rows in the
    // period and answers 0.
    EXPECT_EQ(PositionDuCodeGroupes(contenu, g2, true), 0u);
    // G3 has no component, hence no calendar: in every period, so that a group just made can be named.
    EXPECT_EQ(Ligne(contenu, g3).DansPeriode, 1);
    RemplirContenuListeGroupes(contenu, ColonneGroupe::Nom, O::SansHorsPeriode | O::Composantes);
    // With this option the row is dropped from the content, so even the wider search finds
    // nothing.
    EXPECT_EQ(PositionDuCodeGroupes(contenu, g2, false), 0u);
    EXPECT_NE(PositionDuCodeGroupes(contenu, g1, false), 0u);
    // The full year: everything in, 0x100 drops nothing.
    Afficher(0);
    SemainesCourantes() = S::Toutes();
    RemplirContenuListeGroupes(contenu, ColonneGroupe::Nom, O::SansHorsPeriode | O::DansPeriode | O::Composantes);
    // Three groups and three components: G2 and B's row are back.
    EXPECT_EQ(NombreLignesGroupes(contenu), 6u);
    for (uint32_t i = 1; i <= NombreLignesGroupes(contenu); ++i) {
        LigneListeGroupes l{};
        ASSERT_TRUE(LigneGroupeALaPosition(contenu, i, l));
        EXPECT_EQ(l.DansPeriode, 1);
    }
}

TEST_F(ContenuGroupesTest, EmptyHeadCountsAndLevelsSortLast)
{
    // Three more groups give enough rows to order the six levels cases further down, and they have
    // no head count yet.
    const uint32_t g4 = Groupe("G4"), g5 = Groupe("G5"), g6 = Groupe("G6");
    Effectif(g1, 30);
    Effectif(g3, 12);
    RemplirContenuListeGroupes(contenu, ColonneGroupe::EffSaisi, O::Fenetres);
    // Head counts go upwards, 12 then 30, and the groups without one follow in name order.
    EXPECT_EQ(Noms(contenu), std::vector<std::string>({"G3", "G1", "G2", "G4", "G5", "G6"}));
    EXPECT_EQ(ValeurCelluleGroupe(contenu, 3, ColonneGroupe::EffSaisi).Texte, "-");
    EXPECT_TRUE(ValeurCelluleGroupe(contenu, 3, ColonneGroupe::Eff).Vide);
    // Changes the sort column of a content already filled, without filling it again.
    FixerColonneDeTriListeGroupes(contenu, ColonneGroupe::Eff);
    EXPECT_EQ(Noms(contenu)[0], "G3");
    // G3, without component, computes 0: "0", never empty, sorted with the largest key.
    FixerColonneDeTriListeGroupes(contenu, ColonneGroupe::EffCalcule);
    // The position is looked up again after each sort, as the row has moved.
    const uint32_t ligneG3 = PositionDuCodeGroupes(contenu, g3, false);
    EXPECT_EQ(ValeurCelluleGroupe(contenu, ligneG3, ColonneGroupe::EffCalcule).Texte, "0");
    EXPECT_FALSE(ValeurCelluleGroupe(contenu, ligneG3, ColonneGroupe::EffCalcule).Vide);
    // The largest signed 32-bit number as a key puts the row behind all real head counts, although
    // its text reads "0".
    EXPECT_EQ(ValeurCelluleGroupe(contenu, ligneG3, ColonneGroupe::EffCalcule).Valeur, 0x7FFFFFFF);

    // Levels: "6e", "5e", "4e", "3e", then a label without leading digit, then none.
    const std::pair<uint32_t, const char*> niveaux[] = {{g2, "4e"}, {g3, "Seconde"}, {g4, "6e"}, {g5, "3e"}, {g6, "5e"}};
    // G1 is left out of the table to be the group without level. The labels are given in mixed
    // order so that neither creation nor name order gives the expected result.
    for (const auto& [groupe, libelle] : niveaux) {
        uint32_t niveau = 0;
        // A level may already exist in the base; found or created, it is current when its number
        // is read.
        if (ChercherNiveauParLibelle(libelle))
            niveau = XiNumeroCourant(cadre::Handle(TableNiveau));
        else {
            ASSERT_TRUE(CreerNiveau(libelle));
            niveau = XiNumeroCourant(cadre::Handle(TableNiveau));
        }
        ASSERT_TRUE(XiLireArticle(Grp(), groupe));
        ASSERT_TRUE(ModifierNiveauGroupeCourant(niveau));
    }
    ASSERT_TRUE(XiLireArticle(Grp(), g1));
    ASSERT_TRUE(ModifierNiveauGroupeCourant(0));
    FixerColonneDeTriListeGroupes(contenu, ColonneGroupe::Niv);
    // In labels this reads 6e, 5e, 4e, 3e, Seconde, none: the leading digits go downwards.
    EXPECT_EQ(Noms(contenu), std::vector<std::string>({"G4", "G6", "G2", "G5", "G3", "G1"}));
    EXPECT_TRUE(ValeurCelluleGroupe(contenu, 6, ColonneGroupe::Niv).Vide);
}

TEST_F(ContenuGroupesTest, AGroupWithoutComponentIsNeverAWrongContract)
{
    RemplirContenuListeGroupes(contenu, ColonneGroupe::Nom, O::Fenetres);
    // G3 has no component, G1 has some; both keep the placeholder contract.
    ASSERT_TRUE(AllerALigneGroupe(contenu, 3));
    // Asked of the row just made current, row 3 being G3 because only group rows are listed.
    EXPECT_TRUE(LigneGroupeSansComposante(contenu));
    EXPECT_NE(ValeurColonneGroupe(contenu, ColonneGroupe::Contrat, false).Texte,
              TraduireCle("WinAffGroupeContratIncorrect"));
    ASSERT_TRUE(AllerALigneGroupe(contenu, 1));
    EXPECT_FALSE(LigneGroupeSansComposante(contenu));
    // Makes G1 the current group so that its contract can be compared with the placeholder.
    ASSERT_TRUE(XiLireArticle(Grp(), g1));
    // The wrong-contract text is expected for a group that has components and still holds the
    // placeholder; the test of components is what separates it from G3.
    if (Grp()->Contrat == ContratSansCode())
        EXPECT_EQ(ValeurColonneGroupe(contenu, ColonneGroupe::Contrat, false).Texte,
                  TraduireCle("WinAffGroupeContratIncorrect"));
}

TEST_F(ContenuGroupesTest, EntriesOpenOnlyOnGroupRowsInPeriodAndATakenNameIsRefused)
{
    AfficherComposantesGroupes = true;
    Afficher(s1);
    RemplirContenuListeGroupes(ContenuListeGroupes, ColonneGroupe::Nom, O::Fenetres);
    // The shared content is needed here because the entry functions take no content.
    TContenuListeGroupes& c = ContenuListeGroupes;
    const uint32_t ligneG1 = PositionDuCodeGroupes(c, g1, false), ligneA = PositionDuCodeGroupes(c, rA << 16 | g1, false),
                   ligneG2 = PositionDuCodeGroupes(c, g2, false);
    // Row 0 is the creation row, where only the name can be typed.
    EXPECT_TRUE(EditionGroupePermise(c, 0, ColonneGroupe::Nom));
    EXPECT_FALSE(EditionGroupePermise(c, 0, ColonneGroupe::EffSaisi));
    EXPECT_TRUE(EditionGroupePermise(c, ligneG1, ColonneGroupe::EffSaisi));
    EXPECT_TRUE(EditionGroupePermise(c, ligneG1, ColonneGroupe::Niv));
    // A component row belongs to another record, the class A, so its name is not edited from the
    // group list.
    EXPECT_FALSE(EditionGroupePermise(c, ligneA, ColonneGroupe::Nom));
    // G2 is out of S1 through its class B, and a row out of the period is closed even for its
    // name.
    EXPECT_FALSE(EditionGroupePermise(c, ligneG2, ColonneGroupe::Nom));
    EXPECT_FALSE(EditionGroupePermise(c, ligneG1, ColonneGroupe::Occ));

    MessagesEnregistres boite;
    ASSERT_TRUE(XiLireArticle(Grp(), g1));
    // The first argument is false to rename the current group, G1, and true to create one.
    EXPECT_EQ(SaisirNomGroupe(false, "G2"), TResultatSaisieGroupe::Refusee);
    // The spaces are removed before the comparison, so this is the name G3 again.
    EXPECT_EQ(SaisirNomGroupe(true, " G3 "), TResultatSaisieGroupe::Refusee);
    // Each of the two refusals gives one message, with the same text.
    EXPECT_EQ(boite.Textes(), std::vector<std::string>(2, TraduireCle("FicRessoNomDejaDansListe")));
    EXPECT_EQ(NomGroupe(g1), "G1");
    // A new group stays first, marked, until the entry ends.
    EXPECT_EQ(SaisirNomGroupe(true, "Aa"), TResultatSaisieGroupe::Faite);
    EXPECT_EQ(ValeurCelluleGroupe(c, 1, ColonneGroupe::Nom).Texte, "Aa");
    ASSERT_TRUE(ChercherGroupeDeNom("Aa"));
    const uint32_t nouveau = XiNumeroCourant(Grp());
    // The mark belongs to the row, not to the group record, and TerminerEditionGroupes removes it.
    EXPECT_EQ(Ligne(c, nouveau).Marquee, 1);
    TerminerEditionGroupes();
    EXPECT_EQ(Ligne(c, nouveau).Marquee, 0);
    // The head count entry takes no group and changes the current one; the creation above had
    // moved the cursor to the new group.
    ASSERT_TRUE(XiLireArticle(Grp(), g1));
    EXPECT_EQ(SaisirEffectifGroupe("25 "), TResultatSaisieGroupe::Faite);
    EXPECT_EQ(int32_t{Grp()->Effectif}, 25);
    Installer(ModeProgramme, ModesProgramme::Consultation);
    EXPECT_FALSE(EditionGroupePermise(c, 0, ColonneGroupe::Nom));
    // Ignored and not refused: the mode stops the entry before the name is looked at.
    EXPECT_EQ(SaisirNomGroupe(true, "Zz"), TResultatSaisieGroupe::Ignoree);
}

TEST_F(ContenuGroupesTest, DeletionActsOnTheShownRowsAndNeverOnComponentsNorTheDefaultGroup)
{
    MessagesEnregistres boite{ResultatMessage::Oui};
    // The secondary selection differs from the rows shown: it is not what is deleted.
    seconde = {g3};
    // The only row selected is a component. The command must neither delete the relation or its
    // group, nor ask a question about nothing.
    lignes = {rA << 16 | g1};
    SupprimerGroupesSelectionnes();
    EXPECT_EQ(boite.Nombre(), 0u);
    EXPECT_TRUE(GroupeExiste(g1));
    EXPECT_TRUE(ChercherRelationGroupeComposante(g1, a, 2));
    EXPECT_TRUE(GroupeExiste(g3));

    // Only the default group: the refusal under its title, and no question.
    lignes = {GroupeSansNom()};
    SupprimerGroupesSelectionnes();
    // Asserted, because the next lines read the first message.
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Recus[0].Titre, TraduireCle("WinAffProfesseurSuppressionImpossible"));
    EXPECT_EQ(boite.Recus[0].Boutons, BoutonsMessage::OK);
    EXPECT_TRUE(GroupeExiste(GroupeSansNom()));

    // A group used by a course is refused before the question, the others deleted on yes.
    boite.Effacer();
    // A course over the whole year that uses G2, which is enough to keep the group from being
    // deleted.
    const uint32_t cours = Cours(Semaines(1, 52));
    Relation(cours, 1, g2);
    // One group in use, one free and the default one: a mixed selection, of which only G3 may go.
    lignes = {g2, g3, GroupeSansNom()};
    SupprimerGroupesSelectionnes();
    ASSERT_EQ(boite.Nombre(), 1u);
    // The buttons show that this single message is the confirmation question, not a refusal.
    EXPECT_EQ(boite.Recus[0].Boutons, BoutonsMessage::Oui | BoutonsMessage::Non);
    EXPECT_TRUE(GroupeExiste(g2));
    EXPECT_FALSE(GroupeExiste(g3));
    EXPECT_TRUE(GroupeExiste(GroupeSansNom()));
    EXPECT_TRUE(GroupeExiste(g1));
}

// Removal differs from deletion: a group used by a course goes too, and the courses concerned are
// handed to a hook.
TEST_F(ContenuGroupesTest, RemovalTakesGroupsUsedByCoursesAndExtractionSparesTheDefaultGroup)
{
    const uint32_t cours = Cours(Semaines(1, 52));
    Relation(cours, 1, g2);
    // The hooks write into these locals by reference, so they must not be called once the test
    // body has ended.
    std::vector<uint32_t> enleves, coursRendus;
    Installer(CrochetsDeLaListeGroupes().GroupeEnleve, [&](uint32_t g) { enleves.push_back(g); });
    Installer(CrochetsDeLaListeGroupes().ApresEnlevement, [&](const std::vector<uint32_t>& c) { coursRendus = c; });
    MessagesEnregistres boite{ResultatMessage::Non};
    // The code of a component stands for its group here, so B's row leads to the removal of G2.
    selection = {rB << 16 | g2, GroupeSansNom()};
    // The answer is No for this first call, which must leave G2 in place.
    EnleverGroupesSelectionnes();
    EXPECT_TRUE(GroupeExiste(g2));
    boite.ReponseParDefaut = ResultatMessage::Oui;
    EnleverGroupesSelectionnes();
    EXPECT_FALSE(GroupeExiste(g2));
    EXPECT_TRUE(GroupeExiste(GroupeSansNom()));
    // The hook is called once, for G2; the default group, though selected, is not reported.
    EXPECT_EQ(enleves, std::vector<uint32_t>({g2}));
    EXPECT_EQ(coursRendus, std::vector<uint32_t>({cours}));

    selection = {g1};
    // Kind 1 extracts the selected groups and takes the others out, so G3 loses its mark.
    ExtraireGroupes(1);
    EXPECT_TRUE(XiLireArticle(Grp(), g1));
    EXPECT_EQ(Grp()->EstExtrait, 1);
    EXPECT_TRUE(XiLireArticle(Grp(), g3));
    EXPECT_EQ(Grp()->EstExtrait, 0);
    // The default group refuses the mark even when asked directly, which is why kind 0 below,
    // taking everything, leaves it out as well.
    EXPECT_FALSE(FixerGroupeExtrait(GroupeSansNom(), true));
    ExtraireGroupes(0);
    EXPECT_TRUE(XiLireArticle(Grp(), GroupeSansNom()));
    EXPECT_EQ(Grp()->EstExtrait, 0);
    // All the groups but the default one can be listed.
    EXPECT_EQ(NombreGroupesListables(), NombreDeGroupes() - 1);
}

// 400 groups of five components each: one fill with the components and a re-sort, without a visible wait.
TEST_F(ContenuGroupesTest, AFillOfFourHundredGroupsWithTwoThousandComponentsIsQuick)
{
    std::vector<uint32_t> classes;
    for (int i = 0; i < 40; ++i)
        classes.push_back(Classe("C" + std::to_string(i)));
    for (int i = 0; i < 400; ++i) {
        const uint32_t g = Groupe("N" + std::to_string(i));
        // The steps 0, 7, 14, 21 and 28 stay distinct modulo 40, so a group gets five different
        // classes and no relation is created twice.
        for (int j = 0; j < 5; ++j)
            ASSERT_TRUE(CreerRelationGroupeComposante(g, classes[size_t((i + j * 7) % 40)], 2));
    }
    AfficherComposantesGroupes = true;
    // The process's own time: the other test programs running beside it do not count.
    const std::clock_t debut = std::clock();
    RemplirContenuListeGroupes(contenu, ColonneGroupe::EffSaisi, O::Fenetres);
    // The sort is changed inside the timed part, so the duration covers both operations.
    FixerColonneDeTriListeGroupes(contenu, ColonneGroupe::Nom);
    const double duree = double(std::clock() - debut) / CLOCKS_PER_SEC;
    // The fixture's three groups add 3 to the 400, and their components A, A1 and B add 3 to the
    // 2000.
    EXPECT_EQ(NombreLignesGroupes(contenu), 403u + 2003u);
    // Under the sanitizers of the test build; an unsanitized build is several times faster.
    EXPECT_LT(duree, 3.0);
}

// The row model answers every cell of every row, groups and components, from the records the row names, as
// the current-row path does, and puts the group, relation, class and part cursors back.
TEST_F(ContenuGroupesTest, TheRowModelAnswersByTheRowsRecordsAndLeavesTheCursorsWhereTheyWere)
{
    // Gives one group a head count, so that the comparison also meets a cell with a real number.
    Effectif(g1, 24);
    AfficherComposantesGroupes = true;
    RemplirContenuListeGroupes(ContenuListeGroupes, ColonneGroupe::Nom, O::Fenetres);
    ASSERT_EQ(NombreLignesGroupes(ContenuListeGroupes), 6u);
    // Parks the group and relation cursors on records that do not belong together: G3 has no
    // component and rB links G2. A model that read the current records would answer wrongly for
    // most rows.
    ASSERT_TRUE(XiLireArticle(Grp(), g3));
    ASSERT_TRUE(XiLireArticle(Rel(), rB));
    const TModeleLignesGroupes& m = ModeleLignesGroupes();
    for (uint32_t i = 1; i <= NombreLignesGroupes(ContenuListeGroupes); ++i) {
        LigneListeGroupes l{};
        ASSERT_TRUE(LigneGroupeALaPosition(ContenuListeGroupes, i, l));
        for (uint8_t c = 0; c <= ColonneGroupe::Publication; ++c) {
            // The expected cell comes from the path that goes through the content and a position,
            // the other from the row alone; the five fields must agree.
            const TCelluleGroupe attendue = ValeurCelluleGroupe(ContenuListeGroupes, i, c);
            const TCelluleGroupe cellule = m.Cellule(l, c);
            EXPECT_EQ(std::tie(cellule.Texte, cellule.Valeur, cellule.Alignement, cellule.LectureSeule, cellule.Vide),
                      std::tie(attendue.Texte, attendue.Valeur, attendue.Alignement, attendue.LectureSeule,
                               attendue.Vide))
                << "ligne " << i << ", colonne " << int(c);
        }
    }
    // CodeGroupe with relation 0 is the plain group code. This fixes a known value, as the loop
    // only proves that both paths agree.
    const TCelluleGroupe eff = m.Cellule(Ligne(ContenuListeGroupes, CodeGroupe(g1, 0)), ColonneGroupe::EffSaisi);
    EXPECT_EQ(std::tie(eff.Texte, eff.Valeur), std::make_tuple(std::string("24"), 24));
    // Read after all the cells, so a cursor left elsewhere by any of them would show.
    EXPECT_EQ(XiNumeroCourant(Grp()), g3);
    EXPECT_EQ(XiNumeroCourant(Rel()), rB);
}

// What the window paints and sorts on: a group row's sort key is the row model's cell of the sort column,
// and a row whose group is gone answers nothing, its cell left as it was.
TEST_F(ContenuGroupesTest, TheSortKeysAreTheRowModelsCellsAndAGoneGroupAnswersNothing)
{
    Effectif(g1, 24);
    AfficherComposantesGroupes = true;
    const TModeleLignesGroupes& m = ModeleLignesGroupes();
    // One column of text and one of numbers, as their keys are made differently.
    for (const uint8_t colonne : {ColonneGroupe::Nom, ColonneGroupe::EffSaisi}) {
        RemplirContenuListeGroupes(ContenuListeGroupes, colonne, O::Fenetres);
        for (uint32_t i = 1; i <= NombreLignesGroupes(ContenuListeGroupes); ++i) {
            LigneListeGroupes l{};
            ASSERT_TRUE(LigneGroupeALaPosition(ContenuListeGroupes, i, l));
            // Only group rows are compared with their own cell; component rows follow the order of
            // their group.
            if (l.Sorte != SorteLigneGroupe::Groupe)
                continue;
            TCelluleGroupe cle;
            ASSERT_TRUE(m.CelluleDeLigne(l, colonne, cle));
            EXPECT_EQ(int32_t{l.ValeurTri}, cle.Valeur) << "ligne " << i;
            // The low 16 bits of the code give the group, whose components are then counted in the
            // base to confirm what the row says.
            EXPECT_EQ(LigneGroupeSansComposante(l), NombreComposantesDuGroupe(uint32_t{l.Code} & 0xFFFF) == 0) << "ligne " << i;
        }
    }
    LigneListeGroupes absente{};
    // No group has this number in so small a base; the other fields of the row stay at zero.
    absente.Code = 0xFFF0;
    TCelluleGroupe laissee;
    // A known text put in beforehand shows that a failed call does not touch the cell it was
    // given.
    laissee.Texte = "avant";
    EXPECT_FALSE(m.CelluleDeLigne(absente, ColonneGroupe::Nom, laissee));
    EXPECT_EQ(laissee.Texte, "avant");
}

TEST_F(ContenuGroupesTest, TheGroupColumnTableIsTheDefinitionsNames)
{
    const auto& colonnes = ColonnesGroupes();
    // Publication is the last column and indices start at 0, hence the plus one.
    ASSERT_EQ(colonnes.size(), ColonneGroupe::Publication + 1u);
    for (uint8_t c = 0; c < colonnes.size(); ++c) {
        EXPECT_EQ(NomColonneDIndice(GenreListeColonnes::Groupes, c), colonnes[c].Nom);
        // The way back from name to index, which would catch two columns sharing a name.
        EXPECT_EQ(IndiceColonneGroupes(colonnes[c].Nom), c);
    }
    // Ties one name to its constant literally, since the loop would still pass if the table and
    // the definitions were reordered together.
    EXPECT_EQ(IndiceColonneGroupes("ColGroupeContrat"), ColonneGroupe::Contrat);
}

} // namespace contenu_groupes_test
