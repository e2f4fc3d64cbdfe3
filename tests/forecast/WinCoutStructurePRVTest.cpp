/*
 * Checks the forecast cost grid, which crosses subject rows with level columns, by building small
 * sets of records and comparing the resulting texts and totals. The fixture's helpers create
 * levels, subjects, MEFs and structures, then Calcul fills one TDonneesCoutStructure from the
 * chosen levels and the display functions read it. Creation leaves the new record current, and the
 * modifying calls that follow act on that current record, so their order matters. The first
 * fixture costs MEF structures; the one derived from it switches the mode and reaches the same
 * grid through forecast classes and services. Other tests cover the choice of levels, the MEF
 * details of a structure and the classes offered to an instance.
 */
#include <gtest/gtest.h>

#include "datafile/ApresChargement.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "forecast/displays/WinCoutStructurePRV.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/structures/DisciplinesStructurePRV.h"
#include "forecast/displays/WinAffInfosMEFStructurePRV.h"
#include "forecast/tables/WinClassePrev.h"
#include "forecast/structures/WinRelationDisciplineStructurePRV.h"
#include "forecast/tables/WinRelationRelationsMatiereMEF.h"
#include "forecast/structures/WinRelationStructureMatiereMEF.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/tables/WinRelationClassePrevMEF.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "forecast/services/WinRelationServiceClassePrevMatiereMef.h"
#include "forecast/services/WinRelationServicesClassePrev.h"
#include "forecast/structures/WinRelationStructureServiceClassePrev.h"
#include "forecast/services/WinServiceClassePrev.h"
#include "forecast/tables/WinModalite.h"
#include "forecast/structures/WinStructureClassePrev.h"
#include "forecast/structures/WinStructurePRV.h"
#include "framework/time/OutilDuree.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/Familles.h"
#include "model/records/Niveaux.h"
#include "model/records/WinMatiere.h"
#include "settings/GenresFamilles.h"
#include "support/GardeValeur.h"
#include "support/TablesDeTest.h"

#include <string>
#include <vector>

namespace test_cout_structure_prv {

// Durations are fractions of a day, so two hours are 2.0 / 24. Hours in the tests are multiplied
// by this before they are stored or compared.
constexpr double Heure = 1.0 / 24;

class WinCoutStructurePRVTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 31;
    // NiveauxChoisis() returns a reference to a list that lives outside the fixture, and one test
    // below assigns to it. The guard is a member, so there is one for each test.
    vok::test::GardeValeur<std::vector<uint32_t>> gardeChoisis{NiveauxChoisis()};
    // The list goes beyond what the helpers here write: the forecast class and service tables
    // serve the derived fixture, and TableClasse serves the test on offered classes.
    WinCoutStructurePRVTest()
        : TablesDeTest(Slot, {&TableStructurePRV, &TableMEF, &TableMatiere, &TableNiveau, &TableDiscipline, &TablePonderation,
                              &TableFamille, &TableSousFamille, &TableRelationFamille, &TableClassePrev,
                              &TableRelationClassePrevMEF, &TableServiceClassePrev, &TableRelationServicesClassePrev,
                              &TableRelationServiceClassePrevMatiereMef, &TableStructureClassePrev,
                              &TableRelationStructureServiceClassePrev, &TableRelationMatiereMEF, &TableModalite,
                              &TableRelationStructureMatiereMEF, &TableRelationRelationsMatiereMEF,
                              &TableRelationDisciplineStructurePRV, &TableClasse})
    {
    }
    void SetUp() override
    {
        TablesDeTest::SetUp();
        // Set after the base class has prepared the tables. The derived fixture sets the mode once
        // more after this call, and the last value is the one Calcul works with.
        ASSERT_TRUE(FixerModeCalculStructure(ModeCalculStructurePrev::MEF));
    }

    // Returns the record number, read from the table's current record right after the creation.
    // The check is an EXPECT because gtest's ASSERT macros return without a value and cannot stand
    // in a function that returns one.
    static uint32_t Niveau(const char* libelle)
    {
        EXPECT_TRUE(CreerNiveau(libelle)) << libelle;
        return XiNumeroCourant(cadre::Handle(TableNiveau));
    }
    static uint32_t Matiere(const char* code)
    {
        EXPECT_TRUE(CreerMatiere(code, code)) << code;
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    // Leaves the new MEF current, which lets a test read MEFCourant() or set the class size just
    // after. A failed ASSERT ends this helper only, and the calling test goes on.
    static void Mef(const char* code, uint32_t niveau, uint32_t eleves)
    {
        ASSERT_TRUE(CreerMEF(code, "1", "", code, true)) << code;
        ASSERT_TRUE(ModifierNiveauMEFCourant(niveau));
        ASSERT_TRUE(ModifierEffectifMEF(MEFCourant(), eleves));
    }
    // A MEF structure of `classes` classes and `groupes` groups of `heures` hours each.
    static void Structure(uint32_t niveau, uint32_t matiere, uint8_t modalite, double heures, uint32_t classes,
                          uint32_t groupes = 0, uint32_t ponderation = 0)
    {
        // A weighting of 0 stands for the default one. The hours are per class or group, and the
        // fifth argument becomes 1 as soon as there are groups.
        ASSERT_TRUE(AjouterStructurePRV(niveau, matiere, matiere, modalite, groupes != 0 ? 1 : 0, heures * Heure,
                                        ponderation != 0 ? ponderation : PonderationParDefaut(), DisciplineSansNom()));
        // The two counts go to the structure just added, so nothing may move the structure table
        // between these calls.
        ASSERT_TRUE(ModifierNombreClassesStructurePRV(classes));
        ASSERT_TRUE(ModifierNombreGroupesStructurePRV(groupes));
    }
    // A family of 0 means no grouping by sub-family. The list is taken by value so that tests can
    // pass a braced list, then moved into the data.
    static TDonneesCoutStructure Calcul(std::vector<uint32_t> niveaux, uint32_t famille = 0)
    {
        TDonneesCoutStructure d;
        d.NiveauxChoisis = std::move(niveaux);
        d.Famille = famille;
        CalculerCoutStructure(d);
        return d;
    }
    static std::vector<std::string> Matieres(const TDonneesCoutStructure& d)
    {
        std::vector<std::string> v;
        // A row whose RangMatiere is 0 is a sub-family row and is shown in brackets, as in
        // "[Lettres]". Other rows join the subject and its modality, as in "MA(S)".
        for (const TLigneMatiereCout& m : d.Matieres)
            v.push_back(m.RangMatiere != 0 ? TexteMatiereCout(m) + TexteModaliteCout(m) : "[" + TexteSousFamilleCout(d, m) + "]");
        return v;
    }
};

// Hours are counts times duration: FR gives 2 classes x 2 h plus 4 groups x 1 h, so 8 h, and MA
// gives 2 x 3 h, so 6 h.
TEST_F(WinCoutStructurePRVTest, ByMefStructuresOfOneSubjectAddUpUnweightedAndTheTotalsFollow)
{
    const uint32_t n = Niveau("NIVA");
    const uint32_t fr = Matiere("FR"), ma = Matiere("MA");
    Mef("MEFA", n, 30);
    Mef("MEFB", n, 20);
    // A weighting of 3/2 would turn the first 4 h into 6 h and the FR cell into 10 h. The expected
    // 8 h shows that this mode leaves it out.
    ASSERT_TRUE(CreerPonderation(3, 2, false));
    const uint32_t lourde = XiNumeroCourant(cadre::Handle(TablePonderation));
    Structure(n, fr, 0, 2, 2, 0, lourde); // 4 h, the weighting not applied
    Structure(n, fr, 0, 1, 0, 4);         // 4 h of split groups, same subject and modality
    Structure(n, ma, 1, 3, 2);            // 6 h, another modality
    const TDonneesCoutStructure d = Calcul({n});
    ASSERT_TRUE(CoutStructureAffichable(d));
    ASSERT_EQ(d.Niveaux.size(), 1u);
    EXPECT_EQ(Matieres(d), (std::vector<std::string>{"FR", "MA(S)"}));
    EXPECT_EQ(TexteHeuresCellule(d, 0, 0), TOutilDuree::DureeEnChaine(TypeDuree{8 * Heure}));
    EXPECT_EQ(TexteHeuresCellule(d, 1, 0), TOutilDuree::DureeEnChaine(TypeDuree{6 * Heure}));
    const TLigneNiveauCout& l = d.Niveaux[0];
    EXPECT_EQ(TexteLibelleNiveauCout(l), "NIVA");
    EXPECT_EQ(TexteNombreElevesNiveau(l), "50") << "the head counts of the level's MEFs";
    // The structures have 2, 0 and 2 classes; the maximum is 2, where a sum would give 4.
    EXPECT_EQ(TexteNombreClassesNiveau(l), "2") << "the largest number of classes of a structure";
    // 50 pupils over 2 classes. The texts use a decimal comma.
    EXPECT_EQ(TexteEffectifMoyenNiveau(l), "25,00");
    EXPECT_NEAR(l.TotalHeures, 14 * Heure, 1e-9);
    // Hours per pupil: 14 h / 50 pupils = 0.28. With a single level the general figures below come
    // out the same.
    EXPECT_EQ(TexteHPENiveau(l), "0,28");
    EXPECT_EQ(TexteTotalHeuresMatiere(d.Matieres[0]), TOutilDuree::DureeEnChaine(TypeDuree{8 * Heure}));
    EXPECT_EQ(TexteTotalHeuresCout(d), TOutilDuree::DureeEnChaine(TypeDuree{14 * Heure}));
    EXPECT_EQ(TexteHPEGeneral(d), "0,28");
    EXPECT_EQ(TexteEffectifMoyenGeneral(d), "25,00");
}

TEST_F(WinCoutStructurePRVTest, EmptyTextsAndTheBackgroundMessage)
{
    const uint32_t n = Niveau("NIVA"), vide = Niveau("NIVB");
    const uint32_t fr = Matiere("FR");
    Mef("MEFA", n, 30);
    // This level has pupils but gets no structure, so it separates the two conditions: having a
    // MEF is not enough to appear in the grid.
    Mef("MEFB", vide, 12);
    // Nothing chosen, or only a level without any structure: the message instead of the lists.
    EXPECT_FALSE(CoutStructureAffichable(Calcul({})));
    EXPECT_FALSE(CoutStructureAffichable(Calcul({vide})));
    // Pupils but no class: no mean; no hours: no total nor HPE.
    Structure(n, fr, 0, 0, 0);
    const TDonneesCoutStructure d = Calcul({n, vide});
    ASSERT_TRUE(CoutStructureAffichable(d));
    // Both levels were asked for, but the one without a structure gets no column.
    ASSERT_EQ(d.Niveaux.size(), 1u);
    const TLigneNiveauCout& l = d.Niveaux[0];
    EXPECT_EQ(TexteNombreElevesNiveau(l), "30");
    EXPECT_EQ(TexteNombreClassesNiveau(l), "");
    // The mean would be 30 pupils over 0 classes; the text stays empty instead of dividing.
    EXPECT_EQ(TexteEffectifMoyenNiveau(l), "");
    EXPECT_EQ(TexteTotalHeuresNiveau(l), "");
    EXPECT_EQ(TexteHPENiveau(l), "");
    EXPECT_EQ(TexteHeuresCellule(d, 0, 0), "");
    EXPECT_EQ(TexteHPEGeneral(d), "");
    EXPECT_EQ(TexteEffectifMoyenGeneral(d), "");
    EXPECT_EQ(TexteSousFamilleCout(d, d.Matieres[0]), "") << "no family chosen, no sub-family";
}

TEST_F(WinCoutStructurePRVTest, ALevelWhoseRecordNumberPassesTheCountIsCostedAndLevelsComeInTheirOrder)
{
    // Created first to take a lower record number than the two others. Once it is deleted, the
    // count drops by one while the later numbers stay.
    const uint32_t supprime = Niveau("NIVX");
    const uint32_t a = Niveau("NIVA"), b = Niveau("NIVB");
    // Creating NIVB left that level current, so the one to delete has to be made current first.
    ASSERT_TRUE(cadre::Chercher(TableNiveau, supprime));
    ASSERT_TRUE(SupprimerNiveauCourant(true));
    // Guards the premise: a loop from 1 to the number of levels would stop before b. With numbers
    // 1 to 3 and one deletion, b is 3 and the count 2.
    ASSERT_GT(b, NombreDeNiveaux());
    const uint32_t fr = Matiere("FR");
    Mef("MEFA", a, 30);
    Mef("MEFB", b, 25);
    // The structures are added with b first and the levels are also passed with b first, so
    // neither order can produce the rank order by accident.
    Structure(b, fr, 0, 2, 1);
    Structure(a, fr, 0, 1, 1);
    const TDonneesCoutStructure d = Calcul({b, a});
    ASSERT_EQ(d.Niveaux.size(), 2u);
    EXPECT_EQ(RangDuNiveau(d.Niveaux[0].Niveau) <= RangDuNiveau(d.Niveaux[1].Niveau), true);
    // Each column is recognised by its level number, so the check holds whichever level comes
    // first: 2 h for b, 1 h for a.
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(TexteHeuresCellule(d, 0, i),
                  TOutilDuree::DureeEnChaine(TypeDuree{(d.Niveaux[i].Niveau == b ? 2 : 1) * Heure}));
    // 30 + 25 pupils, and one class in each level.
    EXPECT_EQ(TotalElevesCout(d), 55u);
    EXPECT_EQ(TotalClassesCout(d), 2u);
}

TEST_F(WinCoutStructurePRVTest, SubFamiliesGatherTheirSubjectsFirst)
{
    const uint32_t n = Niveau("NIVA");
    const uint32_t ma = Matiere("MA"), fr = Matiere("FR"), la = Matiere("LA");
    Mef("MEFA", n, 30);
    Structure(n, ma, 0, 3, 1);
    Structure(n, fr, 0, 4, 1);
    Structure(n, la, 0, 2, 1);
    ASSERT_TRUE(CreerFamille("Pôles", GenreFamille::Matiere));
    const uint32_t famille = FamilleCourante();
    ASSERT_TRUE(CreerSousFamille("Lettres", famille));
    const uint32_t lettres = SousFamilleCourante();
    // Only FR and LA enter the sub-family. MA stays outside it and has to come after the grouped
    // rows.
    ASSERT_TRUE(PlacerRessourceDansSousFamille(lettres, fr));
    ASSERT_TRUE(PlacerRessourceDansSousFamille(lettres, la));

    const TDonneesCoutStructure d = Calcul({n}, famille);
    EXPECT_EQ(Matieres(d), (std::vector<std::string>{"[Lettres]", "FR", "LA", "MA"}));
    // Row 0 is the sub-family itself: 4 h of FR plus 2 h of LA.
    EXPECT_EQ(TexteHeuresCellule(d, 0, 0), TOutilDuree::DureeEnChaine(TypeDuree{6 * Heure}));
    EXPECT_EQ(TexteTotalHeuresMatiere(d.Matieres[0]), TOutilDuree::DureeEnChaine(TypeDuree{6 * Heure}));
    // 3 + 4 + 2 = 9 h. Adding the 6 h of the sub-family row as well would give 15 h.
    EXPECT_NEAR(d.Niveaux[0].TotalHeures, 9 * Heure, 1e-9) << "the sub-family row is not counted twice";
    // Without a family the bracketed row goes away and the subjects come in text order, not in the
    // order they were created.
    EXPECT_EQ(Matieres(Calcul({n})), (std::vector<std::string>{"FR", "LA", "MA"}));
}

TEST_F(WinCoutStructurePRVTest, TheChosenLevelsAreTheLevelsHavingAMefAfterOpening)
{
    const uint32_t a = Niveau("NIVA"), sans = Niveau("NIVS"), b = Niveau("NIVB");
    // The MEF of b comes first and a has two, so the result must list each level once and in level
    // order.
    Mef("MEFB", b, 10);
    Mef("MEFA", a, 10);
    Mef("MEFC", a, 10);
    ASSERT_TRUE(EtapeApresChargementInstallee(EtapeApresChargement::NiveauxAvecMEF));
    // Starting from a level without MEF shows that the step replaces the list and does not add to
    // it.
    NiveauxChoisis() = {sans};
    EtapesApresChargement()[size_t(EtapeApresChargement::NiveauxAvecMEF)]();
    EXPECT_EQ(NiveauxChoisis(), (std::vector<uint32_t>{a, b}));
    // Chosen levels over levels that have a MEF: three levels exist, but NIVS does not count in
    // the second figure.
    EXPECT_EQ(TexteLabelNiveaux(NiveauxChoisis()), "(2 / 2)");
    // NIVS has no MEF and 999 is no record; both are dropped and b is kept.
    std::vector<uint32_t> choisis{b, sans, 999};
    FiltrerNiveauxChoisis(choisis);
    EXPECT_EQ(choisis, std::vector<uint32_t>{b});
    // One level: a count before its label, not its record number.
    EXPECT_EQ(TexteLabelNiveaux(choisis), "1 (NIVB)");
}

TEST_F(WinCoutStructurePRVTest, TheLevelsWindowNeedsOneTickedLevel)
{
    const uint32_t a = Niveau("NIVA"), b = Niveau("NIVB");
    Niveau("NIVS");
    Mef("MEFA", a, 10);
    Mef("MEFB", b, 10);
    // The argument gives the levels already chosen, so the row of b starts ticked and the window
    // can be validated at once.
    std::vector<TLigneNiveauStructure> lignes = RemplirTableNiveauxStructure({b});
    ASSERT_EQ(lignes.size(), 2u) << "a level without MEF is not listed";
    EXPECT_TRUE(ValidationNiveauxPossible(lignes));
    for (TLigneNiveauStructure& l : lignes)
        l.Choisi = false;
    EXPECT_FALSE(ValidationNiveauxPossible(lignes));
    lignes[0].Choisi = true;
    EXPECT_TRUE(ValidationNiveauxPossible(lignes));
    // The result holds level record numbers, not row positions.
    EXPECT_EQ(NiveauxCoches(lignes), std::vector<uint32_t>{lignes[0].Niveau});
}

TEST_F(WinCoutStructurePRVTest, TheMefDetailsOfAStructure)
{
    const uint32_t n = Niveau("NIVA");
    const uint32_t fr = Matiere("FR"), ma = Matiere("MA");
    Mef("MEFA", n, 40);
    const uint32_t mefA = MEFCourant();
    ASSERT_TRUE(ModifierEffectifParClasseMEFCourant(30));
    Mef("MEFB", n, 20);
    const uint32_t mefB = MEFCourant();
    ASSERT_TRUE(ModifierEffectifParClasseMEFCourant(30));
    Structure(n, fr, 0, 2, 1);
    const uint32_t structure = StructurePRVCourante();
    // Gives the structure one more MEF subject. The number of the new relation is read while it is
    // current, because the link is made by number.
    const auto relation = [&](uint32_t mef, uint32_t matiere, uint32_t effectif) {
        EXPECT_TRUE(CreerRelationMatiereMEF(0, matiere, mef));
        const uint32_t r = RelationMatiereMEFCourante();
        EXPECT_TRUE(ModifierEffectifRelationCourante(effectif));
        EXPECT_TRUE(AjouterLienStructureRelation(structure, r));
    };
    relation(mefA, fr, 20);
    std::vector<TLigneInfoMEF> lignes = RemplirInfosMEFStructure(structure);
    ASSERT_EQ(lignes.size(), 1u);
    // The MEF was created with "MEFA", but the label is shown in lower case.
    EXPECT_EQ(lignes[0].Libelle, "mefa");
    EXPECT_FALSE(ColonneEffectifParClasseVisible(lignes)) << "one MEF subject";
    relation(mefB, fr, 10);
    relation(mefA, ma, 5);
    lignes = RemplirInfosMEFStructure(structure);
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_FALSE(ColonneEffectifParClasseVisible(lignes)) << "equal class sizes";
    // The two subjects of MEFA side by side, the smaller head count first.
    std::vector<std::pair<std::string, uint32_t>> vus;
    // Reduced to label and head count pairs, so the order within MEFA can be checked without
    // fixing where the row of MEFB falls.
    for (const TLigneInfoMEF& l : lignes)
        vus.emplace_back(l.Libelle, l.Effectif);
    const auto a5 = std::find(vus.begin(), vus.end(), std::pair<std::string, uint32_t>{"mefa", 5});
    ASSERT_NE(a5, vus.end());
    ASSERT_NE(a5 + 1, vus.end());
    // The row of 20 pupils was created before the row of 5, yet comes right after it.
    EXPECT_EQ(*(a5 + 1), (std::pair<std::string, uint32_t>{"mefa", 20}));
    // The relations may have moved the MEF table, so MEFB is made current again. Its class size of
    // 25 against 30 for MEFA makes the column useful.
    ASSERT_TRUE(cadre::Chercher(TableMEF, mefB));
    ASSERT_TRUE(ModifierEffectifParClasseMEFCourant(25));
    EXPECT_TRUE(ColonneEffectifParClasseVisible(RemplirInfosMEFStructure(structure)));
    // Near the point, kept inside a monitor at (1600, 0) of 1280 x 1024.
    const TPlacementInfosMEF p = PlacerInfosMEF(2800, 1000, 1600, 0, 1280, 1024, 400, 200);
    // The monitor ends at 2880 and 2800 + 400 passes it, so the left edge becomes 2880 - 400 - 20
    // = 2460. The top becomes 1024 - 200 - 40 = 784.
    EXPECT_EQ(p.Gauche, 1600 + 1280 - 400 - 20);
    EXPECT_EQ(p.Haut, 1024 - 200 - 40);
    const TPlacementInfosMEF q = PlacerInfosMEF(1700, 100, 1600, 0, 1280, 1024, 400, 200);
    // 1700 + 400 = 2100 and 100 + 200 = 300 both fit, so the point itself is kept.
    EXPECT_EQ(q.Gauche, 1700);
    EXPECT_EQ(q.Haut, 100);
}

TEST_F(WinCoutStructurePRVTest, AClassGivenToAnotherInstanceIsNotOfferedAgain)
{
    const uint32_t n = Niveau("NIVA");
    std::vector<uint32_t> classes;
    for (const char* nom : {"6A", "6B", "6C"}) {
        ASSERT_TRUE(CreerClasse(nom));
        classes.push_back(XiNumeroCourant(cadre::Handle(TableClasse)));
        ASSERT_TRUE(ModifierNiveauClasseCourante(n, false));
    }
    Structure(n, Matiere("FR"), 0, 2, 0);
    const uint32_t s = StructurePRVCourante();
    // Instance 2 gets class 6B; instances 1 and 3 have none.
    for (uint32_t i = 1; i <= 3; ++i)
        ASSERT_TRUE(AjouterPosteStructurePRV(s, i, DisciplineSansNom(), GenrePosteClasse, i == 2 ? classes[1] : ClasseSansNom()));
    EXPECT_EQ(ClassesCandidatesInstance(s, 1, n), (std::vector<uint32_t>{classes[0], classes[2]}));
    EXPECT_EQ(ClassesCandidatesInstance(s, 2, n), classes) << "its own class stays offered";
    // Without a level no class is offered, even though all three exist.
    EXPECT_TRUE(ClassesCandidatesInstance(s, 1, 0).empty());
    // 12 instances: 11 rows high; one instance: no all-structures button.
    EXPECT_EQ(HauteurListeDisciplines(12, 19, 12 * 20), 11 * 19 + 11);
    EXPECT_EQ(HauteurListeDisciplines(10, 19, 200), 200);
    // The button needs at least two instances, and a true second argument hides it whatever their
    // number.
    EXPECT_FALSE(BoutonToutesStructuresVisible(1, false));
    EXPECT_TRUE(BoutonToutesStructuresVisible(2, false));
    EXPECT_FALSE(BoutonToutesStructuresVisible(2, true));
}

// By forecast classes: the weighted needs of the class display model's subject totals.
class CoutStructureParClassesTest : public WinCoutStructurePRVTest {
protected:
    // The parent's SetUp selects the MEF mode, so this mode has to be set after it.
    void SetUp() override
    {
        WinCoutStructurePRVTest::SetUp();
        ASSERT_TRUE(FixerModeCalculStructure(ModeCalculStructurePrev::ClassesPrev));
    }
    // A forecast class of the level taking `eleves` pupils of the MEF.
    static uint32_t Classe(const char* nom, uint32_t niveau, uint32_t mef, uint32_t eleves)
    {
        EXPECT_TRUE(CreerClassePrev(nom)) << nom;
        const uint32_t c = ClassePrevCourante();
        EXPECT_TRUE(ModifierNiveauClassePrevCourante(niveau));
        // The pupils taken here make up the head count of the class; the MEF's own head count is
        // separate.
        EXPECT_TRUE(CreerRelationClassePrevMEF(c, mef, eleves));
        return c;
    }
    // A service of whole-class hours, its structures made by its unit.
    static void Service(uint32_t classe, uint32_t matiere, double heures, uint32_t ponderation = 0)
    {
        ASSERT_TRUE(AjouterServiceClassePrev(0, classe, matiere, 0));
        // Without a weighting the service keeps the one it was created with. These calls all act
        // on the service just added.
        if (ponderation != 0)
            ASSERT_TRUE(ModifierPonderationServiceClassePrev(ponderation));
        ASSERT_TRUE(ModifierEffectifServiceClassePrev(20));
        ASSERT_TRUE(ModifierDureeClasseServiceClassePrev(heures * Heure));
    }
};

TEST_F(CoutStructureParClassesTest, TheWeightedNeedsOfEachSubjectPerLevel)
{
    const uint32_t n = Niveau("NIVA");
    Mef("MEFA", n, 50);
    const uint32_t mef = MEFCourant();
    const uint32_t fr = Matiere("FR"), ma = Matiere("MA");
    ASSERT_TRUE(CreerPonderation(3, 2, false));
    const uint32_t lourde = XiNumeroCourant(cadre::Handle(TablePonderation));
    const uint32_t a = Classe("A", n, mef, 24), b = Classe("B", n, mef, 22);
    Service(a, fr, 4);
    Service(b, fr, 4);
    Service(a, ma, 2, lourde);
    const TDonneesCoutStructure d = Calcul({n});
    ASSERT_TRUE(CoutStructureAffichable(d));
    ASSERT_EQ(d.Niveaux.size(), 1u);
    EXPECT_EQ(TexteNombreClassesNiveau(d.Niveaux[0]), "2");
    // 24 + 22 pupils. The 50 of the MEF would appear here if this mode read the MEFs as the other
    // does.
    EXPECT_EQ(TexteNombreElevesNiveau(d.Niveaux[0]), "46") << "the head counts of the level's forecast classes";
    EXPECT_EQ(TexteEffectifMoyenNiveau(d.Niveaux[0]), "23,00");
    EXPECT_EQ(Matieres(d), (std::vector<std::string>{"FR", "MA"}));
    EXPECT_EQ(TexteHeuresCellule(d, 0, 0), TOutilDuree::DureeEnChaine(TypeDuree{8 * Heure}));
    // 2 h x 3/2 = 3 h. The mode by MEF leaves such a weighting out; this one applies it, so the
    // total below is 8 + 3 = 11 h.
    EXPECT_EQ(TexteHeuresCellule(d, 1, 0), TOutilDuree::DureeEnChaine(TypeDuree{3 * Heure})) << "weighted by 1.5";
    EXPECT_NEAR(TotalHeuresCout(d), 11 * Heure, 1e-9);
}

} // namespace test_cout_structure_prv
