#include "JourneesDeTest.h"

#include "absences/WinRelationCoursSubstitut.h"
#include "datafile/Xi.h"
#include "datafile/XiLectures.h"
#include "grid/WinMulti.h"
#include "model/records/Eleves.h"
#include "model/records/RelationsRessourceEleve.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace vok::test;

namespace {

using Lignes_ = std::vector<std::vector<uint32_t>>;


class JourneeRessourceTest : public JourneesTest {
protected:
    uint32_t Eleve(const std::string& nom)
    {
        InitialiserArticleEleve();
        cadre::PoserTexte(cadre::Handle(TableEleve), offsetof(TEleve, Nom), 26, nom);
        EXPECT_TRUE(AjouterEleveCourant());
        return XiNumeroCourant(cadre::Handle(TableEleve));
    }
};

} // namespace

TEST_F(JourneeRessourceTest, RowsHoldTheShownStatuses)
{
    const uint32_t remplacement = CoursPlace(1, 5, PeriodeCours::SemaineAB, prof1);
    ASSERT_TRUE(FixerStatutCours(remplacement, StatutCours::Remplacement));
    struct Cas {
        uint8_t options;
        std::vector<uint32_t> ligne3, ligne5;
    } cas[] = {
        {0, {c1}, {}},
        {1, {c1}, {}},
        {3, {c1}, {}},
        {2, {c1}, {remplacement}},
        {4, {}, {}},
    };
    for (const Cas& c : cas) {
        TVokJourneeRessource& j = Colonne(TypeGrille::Professeur, prof1, 0, 8, c.options);
        const Lignes_ l = Lignes(j);
        EXPECT_EQ(l[3], c.ligne3) << int(c.options);
        EXPECT_EQ(l[5], c.ligne5) << int(c.options);
        EXPECT_EQ(l[2], c.ligne3) << int(c.options);
    }
}

TEST_F(JourneeRessourceTest, BoundResourcesAddTheirCoursesButFathersStayOut)
{
    Placer(pere, 8, S::Toutes());
    // The class shows its parts' courses, the part its class's; the sons and not their father.
    EXPECT_EQ(Lignes(Colonne(TypeGrille::Classe, classe1, 2))[1], std::vector<uint32_t>{c4});
    EXPECT_EQ(Lignes(Colonne(TypeGrille::Partie, partie1, 0))[2], std::vector<uint32_t>{c1});
    const Lignes_ mardi = Lignes(Colonne(TypeGrille::Classe, classe1, 1));
    EXPECT_EQ(mardi[0], std::vector<uint32_t>{fils1});
    EXPECT_EQ(mardi[1], (std::vector<uint32_t>{fils1, fils2}));
    EXPECT_EQ(mardi[2], std::vector<uint32_t>{fils2});

    // With the grid's own-resource setting and the class flag off in the timetable window, the class alone.
    grille->Propre = true;
    Installer(CrochetsDesBlocsGrille().AffichageCourant, [] { return AffichageGrille::GrilleEmploiDuTemps; });
    Installer(EtatGrilles()->ClassesLieesGrille, false);
    EXPECT_EQ(Colonne(TypeGrille::Classe, classe1, 2).NombreBlocs(), 0);
    EXPECT_EQ(Lignes(Colonne(TypeGrille::Partie, partie1, 0))[2], std::vector<uint32_t>{c1});
}

TEST_F(JourneeRessourceTest, StudentsSeeTheirClassesAndParts)
{
    const uint32_t eleve = Eleve("DUPONT");
    ASSERT_TRUE(CreerRelationRessourceEleve(classe2, eleve, GClasse));
    ASSERT_TRUE(CreerRelationRessourceEleve(partie1, eleve, GPartie));
    EXPECT_EQ(Blocs(Colonne(TypeGrille::Eleve, eleve, 3)),
              (std::vector<std::string>{B(24, 2, 0, {coursA}), B(24, 2, 1, {coursB})}));
    EXPECT_EQ(Blocs(Colonne(TypeGrille::Eleve, eleve, 2)), std::vector<std::string>{B(17, 2, 2, {c4})});
}

TEST_F(JourneeRessourceTest, UnknownResourcesGiveEmptyColumnsSilently)
{
    MessagesEnregistres messages;
    EXPECT_EQ(Colonne(TypeGrille::Professeur, 9999, 0).NombreBlocs(), 0);
    EXPECT_EQ(Colonne(TypeGrille::Eleve, 9999, 0).NombreBlocs(), 0);
    EXPECT_EQ(messages.Nombre(), 0u);
}

TEST_F(JourneeRessourceTest, ChainsAreCutIntoBlocksByHalfAndByDay)
{
    // Week A at 3-4 and week B at 4-6: one chain, two blocks.
    const uint32_t a = CoursPlace(2, 3, PeriodeCours::SemaineA);
    const uint32_t b = CoursPlace(3, 4, PeriodeCours::SemaineB);
    TVokJourneeRessource& lundi = Colonne(TypeGrille::Professeur, prof2, 0);
    EXPECT_EQ(Blocs(lundi), (std::vector<std::string>{B(3, 2, 0, {a}), B(4, 3, 1, {b})}));
    // The same at the same places, with a course of every week among them: one block.
    const uint32_t ab = CoursPlace(1, 5, PeriodeCours::SemaineAB);
    lundi.Recalculer();
    EXPECT_EQ(Blocs(lundi), std::vector<std::string>{B(3, 4, 2, {a, b, ab})});
    // The end of a day and the start of the next never share a block.
    const uint32_t soir = CoursPlace(2, 14, PeriodeCours::SemaineAB);
    const uint32_t matin = CoursPlace(1, 16, PeriodeCours::SemaineAB);
    TVokJourneeRessource& deuxJours = Colonne(TypeGrille::Professeur, prof2, 1, 16);
    EXPECT_EQ(Blocs(deuxJours),
              (std::vector<std::string>{B(14, 2, 2, {soir}), B(16, 1, 2, {matin}), B(17, 2, 2, {c4})}));
}

TEST_F(JourneeRessourceTest, TheHalfShownFiltersRows)
{
    TVokJourneeRessource& jeudi = Colonne(TypeGrille::Professeur, prof2, 3);
    EXPECT_EQ(Blocs(jeudi), (std::vector<std::string>{B(24, 2, 0, {coursA}), B(24, 2, 1, {coursB})}));
    jeudi.FixerDemiSemaine(0);
    EXPECT_EQ(Lignes(jeudi)[0], std::vector<uint32_t>{coursA});
    EXPECT_EQ(Blocs(jeudi), std::vector<std::string>{B(24, 2, 0, {coursA})});
    const int redessins = grille->Redessins;
    jeudi.FixerDemiSemaine(3);
    EXPECT_EQ(jeudi.DemiSemaine(), 0);
    EXPECT_EQ(grille->Redessins, redessins);
    // A dated column shows the courses of its date's week: week A is odd.
    jeudi.FixerDemiSemaine(2);
    jeudi.FixerModeDate(1);
    jeudi.FixerDate(InfosBase().DateDebutAnnee + 3);
    EXPECT_EQ(Blocs(jeudi), std::vector<std::string>{B(24, 2, 0, {coursA})});
    jeudi.FixerDate(InfosBase().DateDebutAnnee + 7 + 3);
    EXPECT_EQ(Blocs(jeudi), std::vector<std::string>{B(24, 2, 1, {coursB})});
}

TEST_F(JourneeRessourceTest, SettersRebuildOnlyOnAChange)
{
    TVokJourneeRessource& j = Colonne(TypeGrille::Professeur, prof1, 0);
    ASSERT_EQ(j.NombreBlocs(), 1);
    int redessins = grille->Redessins;
    j.FixerRessource(prof1);
    j.FixerPremierePlace(0, 0);
    j.FixerPlacesParJour(0, 8);
    j.FixerPremierePlace(1, 8);
    j.FixerActif(true);
    EXPECT_EQ(grille->Redessins, redessins);
    // Inactive: no blocks, redrawn all the same.
    j.FixerActif(false);
    EXPECT_EQ(j.NombreBlocs(), 0);
    EXPECT_EQ(grille->Redessins, redessins + 1);
    j.FixerActif(true);
    EXPECT_EQ(j.NombreBlocs(), 1);
    // Another kind clears the resource first.
    j.FixerTypeGrille(TypeGrille::Classe);
    EXPECT_EQ(j.Ressource(), 0u);
    EXPECT_EQ(j.NombreBlocs(), 0);
    j.FixerRessource(classe1);
    EXPECT_EQ(Blocs(j), std::vector<std::string>{B(2, 2, 2, {c1})});
    // The grid's mode without blocks leaves the column empty.
    grille->ModeSansBlocs = true;
    j.Recalculer();
    EXPECT_EQ(j.NombreBlocs(), 0);
    EXPECT_TRUE(Lignes(j)[2].empty());
}

TEST_F(JourneeRessourceTest, TheResourcesOccupancyIsMergedIntoTheColumn)
{
    struct Cas {
        uint32_t colonne, ressource, attendu;
    } cas[] = {
        {0, 0x01000005, 0x01000005},
        {0x02000005, 0x01000005, 0x02000005},
        {0x01000005, 0, 0x01000005},
        {0x00000005, 0x03000007, 0x03FFFFFF},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(FusionnerCaseOccupation(c.colonne, c.ressource), c.attendu);
    grille->OccupationA.assign(40, 0);
    grille->OccupationB.assign(40, 0);
    grille->OccupationA[25] = 0x01000009;
    grille->OccupationB[24] = 0x0000000A;
    TVokJourneeRessource& jeudi = Colonne(TypeGrille::Professeur, prof2, 3);
    EXPECT_EQ(jeudi.OccupationA(1), 0x01000009u);
    EXPECT_EQ(jeudi.OccupationA(0), 0u);
    EXPECT_EQ(jeudi.OccupationB(0), 0x0Au);
}

TEST_F(JourneeRessourceTest, BlockListsWalkOverlapAndExtract)
{
    TVokList vide;
    int32_t position = 7;
    EXPECT_FALSE(ParcourirListeJusqua(vide, MontrerBlocs, nullptr, position));
    EXPECT_EQ(position, 7);

    const uint32_t a = CoursPlace(2, 3, PeriodeCours::SemaineA);
    TBloc blocA(0, 0, false, 0, nullptr, nullptr);
    blocA.AjouterCours(a);
    struct Cas {
        uint32_t premiere, nombre;
        uint8_t semaine;
        bool chevauche;
    } cas[] = {
        {3, 1, PeriodeCours::SemaineB, false}, {4, 1, PeriodeCours::SemaineA, true},
        {4, 1, PeriodeCours::SemaineQ, true},  {4, 1, PeriodeCours::SemaineAB, true},
        {5, 2, PeriodeCours::SemaineA, false}, {0, 3, PeriodeCours::SemaineA, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(BlocChevauche(blocA, c.premiere, c.nombre, c.semaine), c.chevauche)
            << c.premiere << " " << int(c.semaine);

    // A course leaving a block of both halves: the span covers the block, the other course stays.
    const uint32_t ab = CoursPlace(3, 4, PeriodeCours::SemaineAB);
    TVokJourneeRessource& lundi = Colonne(TypeGrille::Professeur, prof2, 0);
    ASSERT_EQ(Blocs(lundi), std::vector<std::string>{B(3, 4, 2, {a, ab})});
    TSpanBlocs span;
    ExtraireCoursDesBlocs(a, lundi.Blocs(), span);
    EXPECT_EQ(span, (TSpanBlocs{3, 4, 2}));
    EXPECT_EQ(Blocs(lundi), std::vector<std::string>{B(4, 3, 2, {ab})});
    TListeCardinaux positions{};
    ListerBlocsDuCours(ab, lundi.Blocs(), positions);
    EXPECT_EQ(positions.Nombre, 1u);
    LibererListeCardinaux(positions);
}

TEST_F(JourneeRessourceTest, BusyBlocksAreParkedUntilTheirHandlerReturns)
{
    TVokList& attente = *ListeBlocsEnAttente();
    ASSERT_EQ(attente.Nombre(), 0);
    TVokList liste, autre;
    auto* occupe = new TBloc(0, 0, false, 0, nullptr, nullptr);
    occupe->Occupe = true;
    AjouterBloc(occupe, liste);
    AjouterBloc(new TBloc(0, 0, false, 0, nullptr, nullptr), liste);
    LacherBloc(2, liste, false);
    EXPECT_EQ(attente.Nombre(), 0) << "a block at rest is freed";
    LacherBloc(1, liste, false);
    EXPECT_EQ(liste.Nombre(), 0);
    ASSERT_EQ(attente.Nombre(), 1);
    // Emptying the pending list without force keeps it while busy, as does any emptying meanwhile.
    ViderBlocs(attente, false);
    ViderBlocsSansForcer(autre);
    EXPECT_EQ(attente.Nombre(), 1);
    occupe->Occupe = false;
    ViderBlocsSansForcer(autre);
    EXPECT_EQ(attente.Nombre(), 0);

    // Merging drops the blocks it meets, parking a busy one too.
    const uint32_t a = CoursPlace(2, 3, PeriodeCours::SemaineA);
    const uint32_t b = CoursPlace(2, 6, PeriodeCours::SemaineB);
    TVokJourneeRessource& lundi = Colonne(TypeGrille::Professeur, prof2, 0);
    ASSERT_EQ(lundi.NombreBlocs(), 2);
    TBloc* enMain = lundi.Bloc(2);
    enMain->Occupe = true;
    TSpanBlocs span;
    FusionnerBlocsChevauchants(4, 3, lundi.Blocs(), span);
    EXPECT_EQ(span, (TSpanBlocs{3, 5, 2}));
    EXPECT_EQ(lundi.NombreBlocs(), 0);
    ASSERT_EQ(attente.Nombre(), 1);
    EXPECT_EQ(attente.Elements(1), enMain);
    EXPECT_FALSE(enMain->EstVisible());
    enMain->Occupe = false;
    ViderBlocs(attente, false);
    EXPECT_EQ(attente.Nombre(), 0);
    (void)a;
    (void)b;
}

// Moving courses one at a time and updating the columns course by course gives the blocks and rows of a
// column built afresh.
TEST_F(JourneeRessourceTest, IncrementalUpdatesMatchAFullRebuild)
{
    std::vector<uint32_t> mobiles{c1, c2, c9};
    for (uint8_t periode : {PeriodeCours::SemaineA, PeriodeCours::SemaineB, PeriodeCours::SemaineAB,
                            PeriodeCours::SemaineA, PeriodeCours::SemaineB})
        mobiles.push_back(CoursPlace(1 + static_cast<uint32_t>(mobiles.size() % 3), 0, periode, prof1));
    std::vector<TVokJourneeRessource*> jours;
    for (uint32_t jour = 0; jour < 5; ++jour)
        jours.push_back(&Colonne(TypeGrille::Professeur, prof1, jour));

    std::mt19937 alea(89);
    TCours* t = TableCoursCourante();
    for (int etape = 0; etape < 300; ++etape) {
        const uint32_t cours = mobiles[alea() % mobiles.size()];
        for (TVokJourneeRessource* j : jours)
            j->RetirerCours(cours);
        ASSERT_TRUE(XiLireArticle(t, cours));
        const uint32_t jour = alea() % 5;
        t->Place = jour * 8 + alea() % (9 - t->Duree);
        t->Periode = static_cast<uint8_t>(alea() % 3);
        t->DomaineCours = t->Periode == PeriodeCours::SemaineA   ? SemainesA()
                          : t->Periode == PeriodeCours::SemaineB ? SemainesB()
                                                                 : S::Toutes();
        ASSERT_TRUE(XiModifier(t));
        for (TVokJourneeRessource* j : jours)
            j->AjouterCours(cours);
        for (uint32_t d = 0; d < 5; ++d) {
            TVokJourneeRessource temoin;
            temoin.FixerGrille(grille.get());
            temoin.FixerPlacesParJour(0, 8);
            temoin.FixerNombreLignes(0, 8);
            temoin.FixerPremierePlace(0, d * 8);
            temoin.FixerTypeGrille(TypeGrille::Professeur);
            temoin.FixerRessource(prof1);
            ASSERT_EQ(Lignes(*jours[d]), Lignes(temoin)) << "step " << etape << ", day " << d;
            ASSERT_EQ(Blocs(*jours[d]), Blocs(temoin)) << "step " << etape << ", day " << d;
        }
    }
    // Every block stands where its courses are, and is shown.
    for (TVokJourneeRessource* j : jours)
        for (int32_t i = 1; i <= j->NombreBlocs(); ++i)
            EXPECT_TRUE(j->Bloc(i)->EstVisible());
}

TEST_F(JourneeRessourceTest, AbsenceOptionsHideReplacedCoursesAndTheSubstitutesThatOnlyKeepThem)
{
    // c1 (places 2-3) replaced in week 9 by a shortened copy at place 3: a substitute that only keeps its course.
    const uint32_t abrege = Cours(1, {{GProf, prof1}, {GClasse, classe1}, {GSalle, salle1}});
    Placer(abrege, 3, S::Toutes());
    ASSERT_TRUE(FixerStatutCours(abrege, StatutCours::Remplacement));
    ASSERT_TRUE(AjouterRelationCoursSubstitut(c1, abrege, S::DeA(9, 9)));
    // A replacement tied to no course keeps nothing, and always shows.
    const uint32_t seul = CoursPlace(1, 5, PeriodeCours::SemaineAB, prof1);
    ASSERT_TRUE(FixerStatutCours(seul, StatutCours::Remplacement));
    struct Cas {
        uint8_t options;
        std::vector<uint32_t> ligne2, ligne3;
    } cas[] = {
        {TVokJourneeRessource::OptionAbsences, {c1}, {c1, abrege}},
        {TVokJourneeRessource::OptionAbsences | TVokJourneeRessource::OptionSansAnnules, {}, {abrege}},
        {TVokJourneeRessource::OptionAbsences | TVokJourneeRessource::OptionSansRemplaces, {c1}, {c1}},
    };
    for (const Cas& c : cas) {
        const Lignes_ l = Lignes(Colonne(TypeGrille::Professeur, prof1, 0, 8, c.options));
        EXPECT_EQ(l[2], c.ligne2) << int(c.options);
        EXPECT_EQ(l[3], c.ligne3) << int(c.options);
        EXPECT_EQ(l[5], std::vector<uint32_t>{seul}) << int(c.options);
    }
}

TEST_F(JourneeRessourceTest, AComplexCourseGridShowsTheEditedSessions)
{
    Placer(pere, 8, S::Toutes());
    grille->Complexe = true;
    grille->PereEdite = pere;
    TVokJourneeRessource& mardi = Colonne(TypeGrille::Professeur, prof1, 1);
    EXPECT_EQ(Blocs(mardi), std::vector<std::string>{B(8, 2, 0, {fils1})});
    // Each session writes its half's occupancy over its places; c2, prof1's own Tuesday course, is not shown.
    EXPECT_EQ(mardi.OccupationA(1), fils1);
    EXPECT_EQ(mardi.OccupationB(1), 0u);
    EXPECT_TRUE(Lignes(mardi)[1] == std::vector<uint32_t>{fils1});
}

TEST_F(JourneeRessourceTest, UnknownCoursesLeaveTheCurrentRecord)
{
    TVokJourneeRessource& lundi = Colonne(TypeGrille::Professeur, prof1, 0);
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(t, c2));
    TBloc b(0, 0, false, 0, &lundi, grille.get());
    b.AjouterCours(9999);
    lundi.AjouterCours(9999);
    lundi.RetirerCours(9999);
    lundi.AjouterCours(c1);
    EXPECT_EQ(XiNumeroCourant(t), c2);
    EXPECT_EQ(Blocs(lundi), std::vector<std::string>{B(2, 2, 2, {c1})});
}

// A column's walk reads no course it meets by number: it copies each where it lies, and looks at a son's
// place, state and half and its father's there too.
TEST_F(JourneeRessourceTest, AColumnReadsNoneOfItsCoursesByNumber)
{
    Placer(pere, 8, S::Toutes());
    TCours* t = TableCoursCourante();
    struct Cas {
        uint8_t type;
        uint32_t ressource, jour, cours, lectures;
    } cas[] = {
        {TypeGrille::Professeur, prof1, 0, c1, 0},
        {TypeGrille::Classe, classe1, 1, fils1, 0},
        // The father, a course of the class the walk meets and leaves out, whatever its sons ask of it.
        {TypeGrille::Classe, classe1, 1, pere, 0},
    };
    for (const Cas& c : cas) {
        TVokJourneeRessource& j = Colonne(c.type, c.ressource, c.jour);
        // The walk leaves current the record current before it, which none of those is.
        ASSERT_TRUE(XiLireArticle(t, c2));
        GardeValeur<XiLecturesDeArticle> suivi(XiArticleSuivi, {t, c.cours, 0});
        j.Recalculer();
        EXPECT_EQ(XiArticleSuivi.Lectures, c.lectures) << c.cours;
        EXPECT_EQ(XiNumeroCourant(t), c2) << c.cours;
    }
    EXPECT_EQ(Lignes(Colonne(TypeGrille::Classe, classe1, 1))[0], std::vector<uint32_t>{fils1});
}
