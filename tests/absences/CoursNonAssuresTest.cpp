#include "absences/CoursNonAssures.h"
#include "absences/LignesAbsences.h"
#include "absences/LignesAbsencesProfesseurs.h"
#include "absences/ListeAbsencesPeriode.h"
#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "absences/WinMotifAbsence.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/TableCours.h"
#include "model/records/DonneesRessources.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace test_cours_non_assures {

// The placement school: 5 days of 8 places from Monday 3 September 2029; the first teacher's c1 on Monday
// places 2-3 (class 6A), c2 on Tuesday place 1 (6B), c9 on Thursday place 6 (6A); the second teacher's c4
// on Wednesday place 1 (part 6A1); a holiday on Wednesday of week 10.
class CoursNonAssuresTest : public vok::test::EcolePlacement {
protected:
    static constexpr uint32_t J = 8;
    void SetUp() override
    {
        EcolePlacement::SetUp();
        InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
        options = std::make_unique<vok::test::GardeValeur<TOptionsCoursNonAssures>>(OptionsCoursNonAssures(),
                                                                                    TOptionsCoursNonAssures{});
        debut = std::make_unique<vok::test::GardeValeur<double>>(DateDebutPeriode(), Jour(1, 0));
        fin = std::make_unique<vok::test::GardeValeur<double>>(DateFinPeriode(), Jour(20, 6));
        for (uint32_t motif = 1; motif <= NombreMotifsAbsence(); ++motif) {
            ASSERT_TRUE(XiLireArticle(cadre::Article<TMotifAbsence>(TableMotifAbsence), motif));
            ASSERT_TRUE(ModifierStatutMotifAbsenceCourant(motif == 1 ? StatutMotifPersonnel : StatutMotifAdministratif));
        }
    }
    static double Jour(int32_t semaine, int32_t jour) { return InfosBase().DateDebutAnnee + 7 * (semaine - 1) + jour; }
    static uint32_t P(int32_t semaine, int32_t jour, uint32_t creneau) { return uint32_t((semaine - 1) * 7 + jour) * J + creneau; }
    static void Absence(uint32_t a, uint32_t b, uint32_t professeur, uint32_t motif = 1)
    {
        ASSERT_TRUE(AjouterAbsence(a, b, motif, professeur, 0));
    }
    // A substitute of `normal` by the second teacher in week `semaine`, linked over it.
    uint32_t Substitut(uint32_t normal, uint8_t statut, uint32_t duree, uint32_t place, int32_t semaine)
    {
        const S w = S::DeA(semaine, semaine);
        const uint32_t s = Cours(duree, {{GProf, prof2}, {GClasse, classe1}});
        Placer(s, place, w);
        TCours* c = TableCoursCourante();
        EXPECT_TRUE(XiLireArticle(c, s));
        c->StatutCours = statut;
        c->DomainePotentiel = w;
        EXPECT_TRUE(XiModifier(c));
        EXPECT_TRUE(AjouterRelationCoursSubstitut(normal, s, w));
        return s;
    }
    std::unique_ptr<vok::test::GardeValeur<TOptionsCoursNonAssures>> options;
    std::unique_ptr<vok::test::GardeValeur<double>> debut, fin;
};

// ---- Per teacher ----------------------------------------------------------------------------------------

TEST_F(CoursNonAssuresTest, TeacherDetailTotalsSubjectsAndOccurrencesByLevel)
{
    // The first teacher away all week 2: c1 (2 places, 6A), c2 (1, 6B), c9 (1, 6A).
    Absence(P(2, 0, 0), P(2, 4, 7), prof1, 2);
    TDetailParEnseignant d;
    struct Cas {
        uint8_t niveau;
        size_t visibles;
    };
    for (const Cas& cas : {Cas{0, 1}, Cas{1, 3}, Cas{2, 6}}) {
        OptionsCoursNonAssures().NiveauDetailProfesseurs = cas.niveau;
        d.Construire({prof1});
        ASSERT_EQ(d.Lignes().size(), 6u);
        EXPECT_EQ(d.LignesVisibles().size(), cas.visibles) << int(cas.niveau);
    }
    const auto& l = d.Lignes();
    // The teacher's total, then per subject and classes its subtotal followed by its occurrences in order.
    EXPECT_TRUE(l[0].EstTotalProfesseur());
    EXPECT_EQ(l[0].Pas, 4u);
    // 6A (class rank 1) before 6B.
    EXPECT_TRUE(l[1].EstSousTotal());
    EXPECT_EQ(l[1].Pas, 3u);
    EXPECT_EQ(l[2].Cours, c1);
    EXPECT_EQ(l[2].Pas, 2u);
    EXPECT_EQ(l[2].Place, int32_t(P(2, 0, 2)));
    EXPECT_DOUBLE_EQ(l[2].PasPonderes, 2.0);
    EXPECT_EQ(l[3].Cours, c9);
    EXPECT_TRUE(l[4].EstSousTotal());
    EXPECT_EQ(l[4].Pas, 1u);
    EXPECT_EQ(l[5].Cours, c2);
    // The reason's sum: one teacher.
    ASSERT_EQ(d.Motifs().size(), 1u);
    EXPECT_EQ(d.Motifs()[0].Motif, 2u);
    EXPECT_EQ(d.Motifs()[0].Pas, 4u);
    EXPECT_EQ(d.Motifs()[0].Professeurs.size(), 1u);

    // Level 0: the total unfolds into its subtotals, a subtotal into its occurrences, and the total folds
    // every row below it back.
    d.AppliquerNiveau(0);
    d.DeplierReplier(0);
    EXPECT_EQ(d.LignesVisibles(), (std::vector<size_t>{0, 1, 4}));
    d.DeplierReplier(1);
    EXPECT_EQ(d.LignesVisibles(), (std::vector<size_t>{0, 1, 2, 3, 4}));
    d.DeplierReplier(2); // an occurrence: nothing
    EXPECT_EQ(d.LignesVisibles().size(), 5u);
    d.DeplierReplier(0);
    EXPECT_EQ(d.LignesVisibles(), (std::vector<size_t>{0}));
}

TEST_F(CoursNonAssuresTest, OneCourseAtOnePlaceTwiceMakesOneRowAndHolidaysNone)
{
    // Two absences of the first teacher both take c1 on Monday of week 2.
    Absence(P(2, 0, 0), P(2, 0, 3), prof1, 1);
    Absence(P(2, 0, 2), P(2, 0, 7), prof1, 2);
    // The second teacher away on Wednesdays of weeks 10 (a holiday) and 11: c4 counts once.
    Absence(P(10, 2, 0), P(10, 2, 7), prof2, 1);
    Absence(P(11, 2, 0), P(11, 2, 7), prof2, 1);
    OptionsCoursNonAssures().NiveauDetailProfesseurs = 2;
    TDetailParEnseignant d;
    d.Construire({prof1, prof2});
    size_t occurrences = 0;
    for (const auto& l : d.Lignes()) {
        if (l.RangCours == 0)
            continue;
        ++occurrences;
        if (l.Cours == c1)
            EXPECT_EQ(l.Pas, 4u);
        if (l.Cours == c4)
            EXPECT_EQ(l.Place, int32_t(P(11, 2, 1)));
    }
    EXPECT_EQ(occurrences, 2u);
    // Both reasons count their share; each names the first teacher.
    uint32_t pas = 0;
    for (const auto& m : d.Motifs())
        pas += m.Pas;
    EXPECT_EQ(pas, 4u + 2u);

    // Outside the period, nothing.
    DateDebutPeriode() = Jour(30, 0);
    DateFinPeriode() = Jour(31, 0);
    d.Construire({prof1, prof2});
    EXPECT_TRUE(d.Lignes().empty());
    EXPECT_TRUE(d.Motifs().empty());
    d.Construire({});
    EXPECT_TRUE(d.Lignes().empty());
}

// What a substitute teacher covers is assured: the teacher's detail, the reason's sum and the absence's row in the
// absences grid list count the rest; a study hall covers nothing.
TEST_F(CoursNonAssuresTest, WhatASubstituteTeacherCoversIsNotCountedAsNotAssured)
{
    // The first teacher away all week 2: c1 (2 places), c2 (1), c9 (1); c1 replaced, c9 in study hall.
    Absence(P(2, 0, 0), P(2, 4, 7), prof1, 2);
    const uint32_t absence = XiNumeroCourant(AbsenceCourante());
    Substitut(c1, StatutCours::Remplacement, 2, 2, 2);
    Substitut(c9, StatutCours::Permanence, 1, 30, 2);
    OptionsCoursNonAssures().NiveauDetailProfesseurs = 2;
    TDetailParEnseignant d;
    d.Construire({prof1});
    ASSERT_FALSE(d.Lignes().empty());
    EXPECT_EQ(d.Lignes()[0].Pas, 2u);
    for (const auto& l : d.Lignes())
        EXPECT_NE(l.Cours, c1) << "un cours remplacé n'est pas une heure non assurée";
    ASSERT_EQ(d.Motifs().size(), 1u);
    EXPECT_EQ(d.Motifs()[0].Pas, 2u);

    TLigneAbsence* lignes = nullptr;
    CreerTableLignesAbsences(lignes);
    ASSERT_TRUE(XiLireArticle(AbsenceCourante(), absence));
    AjouterLignesAbsence(lignes);
    uint32_t lignesCours = 0;
    for (bool ok = XiPremier(lignes, IndexLignesDeLAbsence); ok; ok = XiSuivant(lignes, IndexLignesDeLAbsence)) {
        if (lignes->LigneAbsence == XiNumeroCourant(lignes)) {
            EXPECT_EQ(+lignes->Duree, 4u);
            EXPECT_EQ(+lignes->NonAssurees, 2u);
            continue;
        }
        ++lignesCours;
        EXPECT_EQ(+lignes->NonAssurees, lignes->Cours == c1 ? 0u : +lignes->Duree) << +lignes->Cours;
    }
    EXPECT_EQ(lignesCours, 3u);
    LibererTableLignesAbsences(lignes);
}

TEST_F(CoursNonAssuresTest, TeacherRecomputeThroughTheHookKeepsTheOthers)
{
    Absence(P(2, 0, 0), P(2, 4, 7), prof1, 1);
    Absence(P(2, 2, 0), P(2, 2, 7), prof2, 1);
    TDetailParEnseignant d;
    InscrireDetailOuvert(&d);
    d.Construire({prof1, prof2});
    const size_t avant = d.Lignes().size();
    ASSERT_TRUE(XiLireArticle(AbsenceCourante(), NombreAbsences()));
    ASSERT_TRUE(SupprimerAbsence(NombreAbsences()));
    ASSERT_TRUE(CrochetsDesDonneesRessources().ApresRecalculProfesseur);
    CrochetsDesDonneesRessources().ApresRecalculProfesseur(prof2);
    RetirerDetailOuvert(&d);
    EXPECT_LT(d.Lignes().size(), avant);
    for (const auto& l : d.Lignes())
        EXPECT_EQ(l.Professeur, prof1);
    ASSERT_FALSE(d.Lignes().empty());
}

// ---- Per class -----------------------------------------------------------------------------------------

TEST_F(CoursNonAssuresTest, ClassDetailCutsLongAbsencesIntoWeeksAndFollowsTheOptions)
{
    // The first teacher away weeks 2 to 4: 6A loses c1 and c9 each week.
    ASSERT_TRUE(AjouterAbsenceEtAppliquer(P(2, 0, 0), P(4, 4, 7), 1, prof1, 0));
    const uint32_t absence = NombreAbsences();
    OptionsCoursNonAssures().NiveauDetailClasses = 2;
    TDetailParClasse d;
    d.Construire({{GClasse, classe1}});
    uint32_t occurrences = 0, pas = 0;
    for (const auto& l : d.Lignes())
        if (l.RangCours != 0) {
            ++occurrences;
            pas += l.Pas;
        }
    EXPECT_EQ(occurrences, 6u);
    EXPECT_EQ(pas, 9u);
    ASSERT_FALSE(d.Lignes().empty());
    EXPECT_TRUE(d.Lignes()[0].EstTotal());
    EXPECT_EQ(d.Lignes()[0].Pas, 9u);
    EXPECT_EQ(PlaceDebutAbsence(absence), P(2, 0, 0));
    EXPECT_EQ(PlaceFinAbsence(absence), P(4, 4, 7));

    // c1 replaced in week 3: listed only with the replacement option; the others always.
    Substitut(c1, StatutCours::Remplacement, 2, 2, 3);
    d.Construire({{GClasse, classe1}});
    auto compter = [&] {
        uint32_t n = 0;
        for (const auto& l : d.Lignes())
            n += l.RangCours != 0;
        return n;
    };
    EXPECT_EQ(compter(), 6u);
    OptionsCoursNonAssures().AfficherRemplacement = false;
    d.Construire({{GClasse, classe1}});
    EXPECT_EQ(compter(), 5u);

    // Level 0 shows the class total only.
    d.AppliquerNiveau(0);
    EXPECT_EQ(d.LignesVisibles().size(), 1u);
    d.AppliquerNiveau(1);
    EXPECT_EQ(d.LignesVisibles().size(), 2u);
}

TEST_F(CoursNonAssuresTest, CoTaughtOccurrenceGivesOneTimedRowAndOneRowPerTeacher)
{
    const uint32_t co = Cours(2, {{GProf, prof1}, {GProf, prof2}, {GClasse, classe2}, {GSalle, salle1}});
    Placer(co, 34, S::Toutes());
    TCours* c = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(c, co));
    c->CoEnseignement = 1;
    ASSERT_TRUE(XiModifier(c));
    ASSERT_TRUE(AjouterAbsenceEtAppliquer(P(5, 4, 0), P(5, 4, 7), 1, prof1, 0));
    ASSERT_TRUE(AjouterAbsenceEtAppliquer(P(5, 4, 0), P(5, 4, 7), 1, prof2, 0));
    OptionsCoursNonAssures().NiveauDetailClasses = 2;
    TDetailParClasse d;
    d.Construire({{GClasse, classe2}});
    uint32_t sansProfesseur = 0, parProfesseur = 0;
    int32_t rang = -1;
    for (const auto& l : d.Lignes()) {
        if (l.Cours != co)
            continue;
        if (rang >= 0)
            EXPECT_EQ(int32_t(l.RangChronologique), rang);
        rang = int32_t(l.RangChronologique);
        if (l.Professeur == 0) {
            ++sansProfesseur;
            EXPECT_EQ(l.Pas, 2u);
            EXPECT_EQ(l.Salle, salle1);
        } else {
            ++parProfesseur;
            EXPECT_TRUE(l.EstLigneCoEnseignant());
            EXPECT_EQ(l.Salle, 0u);
        }
    }
    EXPECT_EQ(sansProfesseur, 1u);
    EXPECT_EQ(parProfesseur, 2u);
    // The class total counts the occurrence once.
    ASSERT_FALSE(d.Lignes().empty());
    EXPECT_EQ(d.Lignes()[0].Pas, 2u);
}

// ---- List of absences ----------------------------------------------------------------------------------

TEST_F(CoursNonAssuresTest, AbsenceListWithoutSubstituteGivesOneRow)
{
    Absence(P(2, 0, 0), P(2, 4, 7), prof1, 1);
    TListeAbsencesPeriode l;
    l.Remplir({prof1});
    ASSERT_EQ(l.Lignes().size(), 1u);
    const auto& a = l.Lignes()[0];
    EXPECT_FALSE(a.LigneCours);
    EXPECT_FALSE(a.Deployable);
    EXPECT_EQ(a.PlacesPersonnelles, 4u);
    EXPECT_EQ(a.PlacesAdministratives, 0u);
    EXPECT_EQ(TexteDureeOuTiret(a.PlacesRemplacees), "-");
    EXPECT_EQ(a.Debut, int32_t(P(2, 0, 0)));
    EXPECT_EQ(a.Fin, int32_t(P(2, 4, 7)));
    EXPECT_EQ(a.NomAbsent.empty(), false);
    EXPECT_NE(TexteDatesLigneAbsence(a).find("/09"), std::string::npos);
    l.DeplierReplier(0);
    EXPECT_EQ(l.NombreLignesAffichees(), 1u);
    EXPECT_EQ(l.TotalPersonnel(), 4u);

    // No teacher: empty, zero totals.
    l.Remplir({});
    EXPECT_TRUE(l.Lignes().empty());
    EXPECT_EQ(l.TotalAdministratif() + l.TotalPersonnel() + l.TotalRemplace(), 0u);
    EXPECT_EQ(TexteDuree(0), TexteDuree(0));
}

TEST_F(CoursNonAssuresTest, TakenOverOccurrencesFoldUnderTheirAbsence)
{
    Absence(P(2, 0, 0), P(2, 4, 7), prof1, 2);
    Substitut(c9, StatutCours::Remplacement, 1, 30, 2);
    Substitut(c1, StatutCours::Remplacement, 2, 2, 2);
    TListeAbsencesPeriode l;
    l.Remplir({prof1});
    ASSERT_EQ(l.Lignes().size(), 3u);
    EXPECT_TRUE(l.Lignes()[0].Deployable);
    EXPECT_EQ(l.Lignes()[0].PlacesRemplacees, 3u);
    EXPECT_EQ(l.Lignes()[0].PlacesAdministratives, 4u);
    EXPECT_EQ(l.NombreLignesAffichees(), 1u);
    l.DeplierReplier(0);
    ASSERT_EQ(l.NombreLignesAffichees(), 3u);
    const auto ordre = l.Affichage();
    EXPECT_EQ(l.Lignes()[ordre[0]].LigneCours, false);
    EXPECT_EQ(l.Lignes()[ordre[1]].Cours, c1);
    EXPECT_EQ(l.Lignes()[ordre[2]].Cours, c9);
    l.DeplierReplier(0);
    EXPECT_EQ(l.NombreLignesAffichees(), 1u);
    EXPECT_EQ(l.TotalRemplace(), 3u);
}

// The print of the list: two teachers, three absences, the first one's taken over on one course. A title row
// at the top of every page, the absence rows in the list's order with their dated rows as the options say, the
// totals last; a teacher's rows counted from 1 again on a new page.
TEST_F(CoursNonAssuresTest, TheListPrintTakesTheListsRowsAndRepeatsItsTitleOnEveryPage)
{
    using G = TLigneImpAbsencesProfesseurs;
    namespace Genre = GenreLigneAbsencesProfesseurs;
    Absence(P(2, 0, 0), P(2, 4, 7), prof1, 2);
    Substitut(c1, StatutCours::Remplacement, 2, 2, 2);
    Absence(P(3, 0, 0), P(3, 0, 7), prof1, 1);
    Absence(P(4, 2, 0), P(4, 2, 7), prof2, 1);
    TListeAbsencesPeriode liste;
    const auto lignes = [&](TOptionsImpAbsencesProfesseurs o, uint32_t capacite = 50) {
        int32_t longueur = 0;
        std::vector<G> l = LignesListeAbsencesProfesseurs(liste, o, capacite, longueur);
        EXPECT_GE(longueur, 14);
        return l;
    };
    int32_t longueur = 0;
    EXPECT_TRUE(LignesListeAbsencesProfesseurs(liste, {}, 50, longueur).empty());
    liste.Remplir({prof1, prof2});
    ASSERT_EQ(liste.Lignes().size(), 4u);

    // Folded as the list shows it: title, the three absences, the totals.
    std::vector<G> l = lignes({});
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[0].Genre, Genre::Titre);
    EXPECT_EQ(l[0].Professeur, TraduireCle("FicLsAbsAbsNom"));
    EXPECT_EQ(l[0].Heures[1], TraduireCle("FicImpAbsencesProfesseursListeHP"));
    const std::vector<size_t> ordre = liste.Affichage();
    for (size_t i = 0; i < 3; ++i) {
        const TLigneListeAbsences& a = liste.Lignes()[ordre[i]];
        EXPECT_EQ(l[i + 1].Professeur, a.NomAbsent);
        EXPECT_EQ(l[i + 1].Date, TexteDatesLigneAbsence(a));
        EXPECT_EQ(l[i + 1].Motif, LibelleMotifAbsence(a.Motif));
        EXPECT_EQ(l[i + 1].Heures[2], TexteDureeOuTiret(a.PlacesRemplacees));
        EXPECT_TRUE(l[i + 1].AvecCouleur);
    }
    EXPECT_EQ(l[1].RangDansGroupe, 1u);
    EXPECT_EQ(l[2].RangDansGroupe, l[2].Professeur == l[1].Professeur ? 2u : 1u);
    EXPECT_EQ(l[4].Genre, Genre::Totaux);
    EXPECT_EQ(l[4].Professeur, TraduireCle("FicLsAbsTotaux") + " " +
                                   TexteDuree(liste.TotalAdministratif() + liste.TotalPersonnel()));
    EXPECT_EQ(l[4].Heures[2], TexteDuree(liste.TotalRemplace()));

    // The dated row: with the detail option, or open in the list with "identique"; not when only open.
    const auto details = [](const std::vector<G>& v) {
        return std::count_if(v.begin(), v.end(), [](const G& g) { return g.Detail; });
    };
    EXPECT_EQ(details(lignes({true, false})), 1);
    size_t deployable = 0;
    while (!liste.Lignes()[ordre[deployable]].Deployable)
        ++deployable;
    liste.DeplierReplier(deployable);
    EXPECT_EQ(details(lignes({false, true})), 1);
    EXPECT_EQ(details(lignes({false, false})), 0);
    l = lignes({true, false});
    const auto detail = std::find_if(l.begin(), l.end(), [](const G& g) { return g.Detail; });
    ASSERT_NE(detail, l.end());
    EXPECT_EQ(detail->Genre, Genre::Donnee);
    EXPECT_TRUE(detail->Motif.empty());
    EXPECT_FALSE(detail->AvecCouleur);

    // Three rows a page: every page opens on a title row, the teacher's count starting again under it.
    l = lignes({true, false}, 3);
    ASSERT_EQ(l.size(), 8u);
    for (size_t i = 0; i < l.size(); ++i) {
        EXPECT_EQ(l[i].Genre == Genre::Titre, i % 3 == 0) << i;
        if (i % 3 == 1)
            EXPECT_EQ(l[i].RangDansGroupe, 1u) << i;
    }

    // Without the reasons: the hours of the second column are all the hours.
    l = lignes({false, false, true});
    EXPECT_EQ(l[0].Heures[1], TraduireCle("FicLsAbsAbsHeure"));
    EXPECT_EQ(l.back().Heures[1], TexteDuree(liste.TotalAdministratif() + liste.TotalPersonnel()));
}

TEST_F(CoursNonAssuresTest, AbsenceListSortsAndPeriodBounds)
{
    // Two absences with the same replaced time (none), the second teacher's added first.
    Absence(P(3, 0, 0), P(3, 0, 7), prof1, 1);
    Absence(P(2, 2, 0), P(2, 2, 7), prof2, 1);
    Substitut(c1, StatutCours::Remplacement, 2, 2, 3);
    TListeAbsencesPeriode l;
    l.Remplir({prof2, prof1});
    EXPECT_TRUE(l.Trier("HeuresRemplacees"));
    EXPECT_EQ(l.IndexTri(), ColonneListeAbsences::HeuresRemplacees);
    l.DeplierReplier(1);
    const auto ordre = l.Affichage();
    ASSERT_EQ(l.NombreLignesAffichees(), 3u);
    EXPECT_EQ(l.Lignes()[ordre[0]].Ressource, prof2);
    EXPECT_EQ(l.Lignes()[ordre[1]].Ressource, prof1);
    EXPECT_TRUE(l.Lignes()[ordre[2]].LigneCours);
    // "Remplacant" is refused, the previous column kept.
    EXPECT_FALSE(l.Trier("Remplacant"));
    EXPECT_EQ(l.IndexTri(), ColonneListeAbsences::HeuresRemplacees);

    // A period starting on a Saturday: the rows start on the Monday.
    DateDebutPeriode() = Jour(2, 5);
    DateFinPeriode() = Jour(4, 6);
    Absence(P(2, 4, 0), P(3, 4, 7), prof2, 2);
    l.Remplir({prof2});
    bool trouve = false;
    for (const auto& a : l.Lignes())
        if (!a.LigneCours && a.Absence == NombreAbsences()) {
            EXPECT_EQ(a.Debut, int32_t(P(3, 0, 0)));
            trouve = true;
        }
    EXPECT_TRUE(trouve);

    // Only non-worked days in the period: no row; no worked day at all: no endless search.
    DateDebutPeriode() = Jour(2, 5);
    DateFinPeriode() = Jour(2, 6);
    l.Remplir({prof1, prof2});
    EXPECT_TRUE(l.Lignes().empty());
    InfosBase().JoursOuvres.fill(false);
    double jour = 0;
    EXPECT_FALSE(PremierJourOuvre(Jour(2, 0), jour));
    EXPECT_FALSE(DernierJourOuvre(Jour(2, 0), jour));
    l.Remplir({prof1, prof2});
    EXPECT_TRUE(l.Lignes().empty());
}

} // namespace test_cours_non_assures
