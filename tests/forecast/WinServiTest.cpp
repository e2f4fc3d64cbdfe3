#include <gtest/gtest.h>

#include "forecast/displays/WinAffService.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/displays/WinPrLsp.h"
#include "forecast/services/WinServi.h"
#include "forecast/structures/WinRelationDisciplineStructurePRV.h"
#include "forecast/structures/WinStructurePRV.h"
#include "model/records/Classes.h"

#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "framework/files/VclXFile.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Civilites.h"
#include "model/courses/ExtractionCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Disciplines.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinAffRessource.h"
#include "support/BaseDeTest.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace test_win_servi {

using vok::test::GardeValeur;
using namespace AffService;

constexpr double Heure = 1.0 / 24;

// Two bases: the school of the placement tests without its courses in slot 37, and a second base in
// slot 38, both open. Base 37: MARTIN (discipline MATHS, quota 18 h, contribution 2 h) with two courses of
// 8 h and 9 h of the same subject, class and modality, and a nameless-discipline teacher; base 38: DURAND
// (discipline FRANC, quota 18 h) with 15 h, and BERNARD (quota 1 h, 1 h) of a discipline "maths" that the
// first base's MATHS merges with.
class ServicesAffiches : public vok::test::EcolePlacement {
protected:
    ServicesAffiches() { AvecCoursDeLEcole = false; }

    void SetUp() override
    {
        EcolePlacement::SetUp();
        TypeInfosBase& a = InfosBase();
        reglages = ReglagesServices();
        reglagesAff = ReglagesAffService();
        maths = Discipline("MATHS", "Mathématiques");
        ASSERT_TRUE(CreerMatiere("MATH", "Mathématiques"));
        matiere = XiNumeroCourant(cadre::Handle(TableMatiere));
        Service(prof1, maths, 18 * Heure, 2 * Heure);
        k1 = CoursDe(prof1, classe1, 16, matiere);
        k2 = CoursDe(prof1, classe1, 18, matiere);
        sansDiscipline = Professeur("PETIT");
        Service(sansDiscipline, 0, 1 * Heure, 0);
        CoursDe(sansDiscipline, classe2, 2, matiere);
        ToutDansLaPeriode();
        chargeeA = std::make_unique<vok::test::BaseMarqueeChargee>(Slot);

        // The second base, on the same grid.
        autre = std::make_unique<vok::test::GardeEmplacementBase>(Slot + 1);
        InitialiserInfosBase(Slot + 1);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        TypeInfosBase& b = InfosBase();
        b.NombreJours = a.NombreJours;
        b.NombreHeuresParJour = a.NombreHeuresParJour;
        b.NombrePlacesParHeure = a.NombrePlacesParHeure;
        CalculerDimensionsGrille(b);
        b.SemainesAnnee = a.SemainesAnnee;
        b.DateDebutAnnee = a.DateDebutAnnee;
        b.DateFinAnnee = a.DateFinAnnee;
        CalculerSemainesAnneeScolaire();
        const uint32_t mathsB = Discipline("maths", "Maths");
        const uint32_t bernard = Professeur("BERNARD");
        Service(bernard, mathsB, 1 * Heure, 0);
        ASSERT_TRUE(CreerMatiere("MATH", "Mathématiques"));
        const uint32_t mathsMatiereB = XiNumeroCourant(cadre::Handle(TableMatiere));
        const uint32_t franc = Discipline("FRANC", "Français");
        durand = Professeur("DURAND");
        Service(durand, franc, 18 * Heure, 0);
        nomDurand = NomCompletProfesseur(durand, 2);
        ASSERT_TRUE(CreerMatiere("FRA", "Français"));
        const uint32_t francais = XiNumeroCourant(cadre::Handle(TableMatiere));
        const uint32_t classe = Classe("5A");
        CoursDe(durand, classe, 30, francais);
        CoursDe(bernard, classe, 2, mathsMatiereB);
        ToutDansLaPeriode();
        chargeeB = std::make_unique<vok::test::BaseMarqueeChargee>(Slot + 1);
        NumeroBaseCourante = Slot;
        CreerDictionnairesServices();
    }

    void TearDown() override
    {
        LibererTableServices();
        CreerDictionnairesServices();
        ReglagesServices() = reglages;
        ReglagesAffService() = reglagesAff;
        chargeeB.reset();
        chargeeA.reset();
        autre.reset();
        EcolePlacement::TearDown();
    }

    static uint32_t Discipline(const std::string& code, const std::string& libelle)
    {
        EXPECT_TRUE(CreerDiscipline(code));
        EXPECT_TRUE(ModifierLibelleDiscipline(libelle));
        return XiNumeroCourant(cadre::Handle(TableDiscipline));
    }
    static void Service(uint32_t professeur, uint32_t discipline, double quotite, double apport)
    {
        if (discipline != 0)
            ASSERT_TRUE(ModifierDisciplineProfesseur(professeur, discipline));
        auto* p = cadre::Article<TProfesseur>(TableProfesseur);
        ASSERT_TRUE(XiLireArticle(p, professeur));
        p->QuotiteService = quotite;
        p->AHE = apport;
        p->Decharge = 0;
        ASSERT_TRUE(XiModifier(p));
    }
    // A course of the teacher and the class, `places` half-hours long, of the subject.
    static uint32_t CoursDe(uint32_t professeur, uint32_t classe, uint32_t places, uint32_t matiere,
                            uint32_t ponderation = 0)
    {
        const uint32_t cours = Cours(places, {{GProf, professeur}, {GClasse, classe}});
        TCours* c = TableCoursCourante();
        EXPECT_TRUE(XiLireArticle(c, cours));
        c->Matiere = matiere;
        if (ponderation != 0)
            c->Ponderation = ponderation;
        EXPECT_TRUE(XiModifier(c));
        return cours;
    }

    static void Calculer(uint8_t niveau = 4)
    {
        ReglagesServices().Affichage = AffichageServices::Professeur;
        ReglagesServices().NiveauDetailProfesseur = niveau;
        CreerTableServices();
        CalculerServicesSansPatience();
    }

    // The line of the display whose texts are these (discipline text, teacher name, subject).
    static std::vector<uint32_t> Lignes(GenreLigneService genre, const std::string& nom = {})
    {
        std::vector<uint32_t> lignes;
        for (uint32_t i = 1; i <= NombreLignesServices(); ++i) {
            NumeroLigneServiceCourante() = i;
            if (GenreDeLigne(*LigneServiceCourante()) == genre &&
                (nom.empty() || TexteRessourcePrincipaleLigne() == nom || TexteDisciplineLigne().starts_with(nom)))
                lignes.push_back(i);
        }
        return lignes;
    }
    static std::string D(double heures) { return TOutilDuree::DureeEnChaine(TypeDuree{heures * Heure}); }

    TReglagesServices reglages;
    TReglagesAffService reglagesAff;
    std::string nomDurand;
    uint32_t maths = 0, matiere = 0, k1 = 0, k2 = 0, sansDiscipline = 0, durand = 0;
    std::unique_ptr<vok::test::GardeEmplacementBase> autre;
    std::unique_ptr<vok::test::BaseMarqueeChargee> chargeeA, chargeeB;
};

TEST_F(ServicesAffiches, TeacherTableSumsDetailsIntoSubjectTeacherAndDisciplineLines)
{
    Calculer();
    const std::string martin = NomCompletProfesseur(prof1, 2);
    // Two courses: two detail lines, one subject line with their sum.
    std::vector<uint32_t> details;
    for (uint32_t n : Lignes(GenreLigneService::Detail))
        if (LigneService(n)->Ressource == LigneService(Lignes(GenreLigneService::Ressource, martin).at(0))->Ressource)
            details.push_back(n);
    ASSERT_EQ(details.size(), 2u);
    std::vector<uint32_t> matieres;
    for (uint32_t n : Lignes(GenreLigneService::Matiere))
        if (LigneService(n)->Ressource == LigneService(details[0])->Ressource)
            matieres.push_back(n);
    ASSERT_EQ(matieres.size(), 1u);
    EXPECT_NEAR(LigneService(matieres[0])->Duree, 17 * Heure, 1e-9);

    // Quota 18 h, contribution 2 h, 17 h weighted: 1 h overtime on the teacher and the discipline.
    const uint32_t ligneMartin = Lignes(GenreLigneService::Ressource, martin).at(0);
    NumeroLigneServiceCourante() = ligneMartin;
    EXPECT_EQ(TexteHeuresEnPlusLigne(), "+" + D(1));
    EXPECT_EQ(TexteHeuresEnMoinsLigne(), "");
    const std::vector<uint32_t> lignesMaths = Lignes(GenreLigneService::Discipline, "MATHS");
    ASSERT_EQ(lignesMaths.size(), 1u); // "maths" of the second base merged with it
    NumeroLigneServiceCourante() = lignesMaths[0];
    EXPECT_EQ(TexteHeuresEnPlusLigne(), "+" + D(1));
    EXPECT_EQ(TexteHeuresEnMoinsLigne(), "");
    // MARTIN's 18 h and BERNARD's 1 h of the other base.
    EXPECT_EQ(TexteQuotiteLigne(), D(19));
    EXPECT_EQ(TexteApportLigne(), D(2));

    // Quota 18 h, nothing else, 15 h in the other base: missing -3 h on the discipline and globally.
    NumeroLigneServiceCourante() = Lignes(GenreLigneService::Ressource, nomDurand).at(0);
    EXPECT_EQ(TexteHeuresEnPlusLigne(), "");
    EXPECT_EQ(TexteHeuresEnMoinsLigne(), D(-3));
    const std::vector<uint32_t> lignesFranc = Lignes(GenreLigneService::Discipline, "FRANC");
    ASSERT_EQ(lignesFranc.size(), 1u);
    NumeroLigneServiceCourante() = lignesFranc[0];
    EXPECT_EQ(TexteHeuresEnPlusLigne(), "");
    EXPECT_EQ(TexteHeuresEnMoinsLigne(), D(-3));
    EXPECT_EQ(TexteTotalHeuresEnMoins(), D(-3));
    EXPECT_EQ(TexteTotalHeuresEnPlus(), D(1));
    // Totals: every course hour once.
    EXPECT_NEAR(TotauxServices().Duree, (17 + 1 + 15 + 1) * Heure, 1e-9);
}

TEST_F(ServicesAffiches, DetailLevelOneShowsOnlyTheDisciplines)
{
    Calculer(1);
    // MATHS (both bases), FRANC and the nameless discipline.
    EXPECT_EQ(NombreLignesServicesVisibles(), 3u);
    for (uint32_t i = 1; i <= NombreLignesServicesVisibles(); ++i)
        EXPECT_EQ(GenreDeLigne(*LigneService(LigneServiceDAffichage(i))), GenreLigneService::Discipline);
    // Ranks follow the user's order, case ignored: nameless, FRANC, MATHS.
    NumeroLigneServiceCourante() = LigneServiceDAffichage(1);
    EXPECT_EQ(TexteDisciplineLigne(), TraduireCle("FicServiSansDiscipline"));
    NumeroLigneServiceCourante() = LigneServiceDAffichage(2);
    EXPECT_EQ(TexteDisciplineLigne(), "FRANC Français");
    NumeroLigneServiceCourante() = LigneServiceDAffichage(3);
    EXPECT_EQ(TexteDisciplineLigne(), "MATHS Maths") << "the label of the last discipline seen with the code";
}

TEST_F(ServicesAffiches, ACourseWeightedZeroCountsOnlyWithTheOption)
{
    ASSERT_TRUE(CreerPonderation(0, 1, false));
    const uint32_t zero = XiNumeroCourant(cadre::Handle(TablePonderation));
    const uint32_t k = CoursDe(prof1, classe2, 4, matiere, zero);
    ToutDansLaPeriode();
    const auto lignesDuCours = [&] {
        uint32_t n = 0;
        for (uint32_t i = 1; i <= NombreLignesServices(); ++i)
            n += LigneService(i)->Cours == k && LigneService(i)->Base == Slot;
        return n;
    };
    ReglagesServices().AvecPonderationNulle = false;
    Calculer();
    EXPECT_EQ(lignesDuCours(), 0u);
    ReglagesServices().AvecPonderationNulle = true;
    Calculer();
    EXPECT_EQ(lignesDuCours(), 1u);
}

TEST_F(ServicesAffiches, CellsStylesAndGroupToggling)
{
    // The main window shows this base's file.
    const int32_t fichier = FichiersOuverts().IndiceFichierCourant();
    FichiersOuverts().SetIndiceFichierCourant(Slot);
    struct Remise {
        int32_t f;
        ~Remise() { FichiersOuverts().SetIndiceFichierCourant(f); }
    } remise{fichier};
    Calculer(2);
    const uint32_t ligneMartin = Lignes(GenreLigneService::Ressource, NomCompletProfesseur(prof1, 2)).at(0);
    // Lines without course in bold; a detail line of the other base in italics, of this one plain.
    NumeroLigneServiceCourante() = ligneMartin;
    EXPECT_EQ(StylePoliceLigne(), StylePolice::Gras);
    for (uint32_t n : Lignes(GenreLigneService::Detail)) {
        NumeroLigneServiceCourante() = n;
        EXPECT_EQ(StylePoliceLigne(), LigneServiceCourante()->Base == Slot ? StylePolice::Normal : StylePolice::Italique);
    }
    // Colours by kind of line and depth.
    const TJeuCouleursService jeu = {10, 11, 12, 13, 14, 15, 16};
    NumeroLigneServiceCourante() = Lignes(GenreLigneService::Discipline, "MATHS").at(0);
    EXPECT_EQ(CouleurFondCellule(jeu, false, 1, 99), 15u);
    EXPECT_EQ(CouleurPoliceCellule(jeu, false, 1, 99), 0xFFFFFFu);
    EXPECT_EQ(CouleurFondCellule(jeu, true, 1, 99), 99u);
    NumeroLigneServiceCourante() = ligneMartin;
    EXPECT_EQ(CouleurFondCellule(jeu, false, 2, 99), 14u);
    EXPECT_EQ(CouleurFondCellule(jeu, false, 1, 99), 11u);
    EXPECT_EQ(CouleurPoliceCellule(jeu, false, 1, 99), 13u);

    // A detail line: nothing changes.
    const uint32_t detail = Lignes(GenreLigneService::Detail).at(0);
    const uint32_t visibles = NombreLignesServicesVisibles();
    NumeroLigneServiceCourante() = detail;
    EXPECT_FALSE(BasculerLigneService());
    EXPECT_EQ(NombreLignesServicesVisibles(), visibles);
    // A teacher line shows its subject lines, then hides them again.
    NumeroLigneServiceCourante() = ligneMartin;
    EXPECT_TRUE(BasculerLigneService());
    EXPECT_EQ(NumeroLigneServiceCourante(), ligneMartin);
    EXPECT_EQ(NombreLignesServicesVisibles(), visibles + 1);
    EXPECT_TRUE(BasculerLigneService());
    EXPECT_EQ(NombreLignesServicesVisibles(), visibles);
    // A discipline line hides its teachers, then shows them.
    NumeroLigneServiceCourante() = Lignes(GenreLigneService::Discipline, "MATHS").at(0);
    EXPECT_TRUE(BasculerLigneService());
    EXPECT_EQ(NombreLignesServicesVisibles(), visibles - 2) << "MARTIN and BERNARD";
    EXPECT_TRUE(BasculerLigneService());
    EXPECT_EQ(NombreLignesServicesVisibles(), visibles);
}

// The Extract menu's courses of the selected services: those of the current base's selected lines.
TEST_F(ServicesAffiches, TheSelectedServicesGiveTheirCoursesToTheExtraction)
{
    Calculer(4);
    std::vector<uint32_t>& selection = ListeServicesSelectionnes();
    for (uint32_t n : Lignes(GenreLigneService::Detail)) {
        const TLigneService* l = LigneService(n);
        // The first base's course k1, and a line of the other base, which the extraction of this one ignores.
        if ((l->Cours == k1 && l->Base == Slot) || l->Base != Slot)
            selection.push_back(n);
    }
    selection.push_back(Lignes(GenreLigneService::Discipline, "MATHS").at(0));
    EXPECT_EQ(CoursDesServicesSelectionnes(), std::vector<uint32_t>{k1});
    FixerExtractionTousCours(true);
    ExtraireCoursDesServicesSelectionnes();
    EXPECT_TRUE(CoursExtrait(k1));
    EXPECT_FALSE(CoursExtrait(k2));
    FixerExtractionTousCours(true);
    EnleverCoursDesServicesSelectionnes();
    EXPECT_FALSE(CoursExtrait(k1));
    EXPECT_TRUE(CoursExtrait(k2));
    // A new table of lines forgets the selection.
    CreerTableServices();
    EXPECT_TRUE(ListeServicesSelectionnes().empty());
    FixerExtractionTousCours(true);
}

// A co-taught course: its picture in the modality cell, and a red font when the GEP check refuses its modality.
TEST_F(ServicesAffiches, ACoTaughtCourseWhoseModalityRefusesCoTeachingIsWrittenInRed)
{
    TCours* c = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(c, k1));
    c->CoEnseignement = 1;
    ASSERT_TRUE(XiModifier(c));
    Calculer(4);
    const TJeuCouleursService jeu = {10, 11, 12, 13, 14, 15, 16};
    uint32_t ligne = 0;
    for (uint32_t n : Lignes(GenreLigneService::Detail)) {
        NumeroLigneServiceCourante() = n;
        if (LigneServiceCourante()->Cours == k1 && LigneServiceCourante()->Base == Slot)
            ligne = n;
    }
    ASSERT_NE(ligne, 0u);
    NumeroLigneServiceCourante() = ligne;
    const std::string cle = "FicAffServiceProfesseurModaliteDeCours";
    struct Cas {
        uint8_t option;
        bool selectionne;
        bool rouge;
    };
    for (const Cas& x : {Cas{0, false, false}, Cas{2, false, true}, Cas{2, true, false}}) {
        SCOPED_TRACE(testing::Message() << int(x.option) << " " << x.selectionne);
        ASSERT_TRUE(ModifierOrigineConstructionEtablissement(EtablissementParDefaut(), x.option));
        const TCelluleService cellule = CelluleService(cle, jeu, x.selectionne, 99, 77);
        EXPECT_EQ(cellule.Image, x.selectionne ? "CoursCoEnseignementSelection" : "CoursCoEnseignement");
        EXPECT_EQ(cellule.Police == 0x0000FFu, x.rouge) << cellule.Police;
    }
    // A course that is not co-taught keeps the list's colour whatever the modality.
    for (uint32_t n : Lignes(GenreLigneService::Detail)) {
        NumeroLigneServiceCourante() = n;
        if (LigneServiceCourante()->Cours != k1) {
            const TCelluleService cellule = CelluleService(cle, jeu, false, 99, 77);
            EXPECT_TRUE(cellule.Image.empty());
            EXPECT_NE(cellule.Police, 0x0000FFu);
        }
    }
    ASSERT_TRUE(ModifierOrigineConstructionEtablissement(EtablissementParDefaut(), 0));
}

TEST_F(ServicesAffiches, WeightingColumnAndClassDisplay)
{
    // The weighting by label: a class display's detail line shows nothing there.
    ReglagesAffService().ChoixAffichagePonderation = 1;
    ReglagesServices().Affichage = AffichageServices::Classe;
    ReglagesServices().NiveauDetailClasse = 3;
    CreerTableServices();
    CalculerServicesSansPatience();
    const std::vector<uint32_t> details = Lignes(GenreLigneService::Detail);
    ASSERT_FALSE(details.empty());
    for (uint32_t n : details) {
        NumeroLigneServiceCourante() = n;
        EXPECT_EQ(TextePonderationLigne(), "");
    }
    // The class line of 6A sums its two courses.
    bool vue = false;
    for (uint32_t n : Lignes(GenreLigneService::Ressource)) {
        NumeroLigneServiceCourante() = n;
        if (TexteRessourcePrincipaleLigne() == "6A") {
            vue = true;
            EXPECT_NEAR(LigneServiceCourante()->Duree, 17 * Heure, 1e-9);
        }
    }
    EXPECT_TRUE(vue);
}

TEST_F(ServicesAffiches, DictionaryFollowsACivilityChange)
{
    Calculer();
    ASSERT_TRUE(CreerCivilite("Docteur"));
    const uint32_t civilite = XiNumeroCourant(cadre::Handle(TableCivilite));
    auto* p = cadre::Article<TProfesseur>(TableProfesseur);
    ASSERT_TRUE(XiLireArticle(p, prof1));
    p->Civilite = civilite;
    ASSERT_TRUE(XiModifier(p));
    ASSERT_TRUE(CrochetsDeAffRessource().ProfesseurRenomme);
    CrochetsDeAffRessource().ProfesseurRenomme(prof1);
    bool vue = false;
    for (const TEntreeProfesseur& e : DictionnairesServices().Professeurs.Entrees())
        if (e.Professeur == prof1 && e.Base == Slot) {
            vue = true;
            EXPECT_EQ(e.Civilite, civilite);
        }
    EXPECT_TRUE(vue);
}

TEST_F(ServicesAffiches, GepTableRaisesCoefficientsBelowOne)
{
    const auto ponderation = [](double valeur) {
        if (!ChercherPonderationDeValeur(valeur, 1))
            EXPECT_TRUE(CreerPonderation(valeur, 1, false));
        EXPECT_TRUE(ChercherPonderationDeValeur(valeur, 1));
        return XiNumeroCourant(cadre::Handle(TablePonderation));
    };
    const uint32_t demi = CoursDe(prof2, classe1, 4, matiere, ponderation(0.5));
    const uint32_t plus = CoursDe(prof2, classe2, 4, matiere, ponderation(1.25));
    TGEPServices gep;
    gep.MatiereGEP = [](uint32_t m) { return m; };
    gep.TousLesCours = true;
    CreerTableServicesGEP();
    RemplirServicesGEP(gep);
    const auto ligne = [](uint32_t cours) -> const TLigneServiceGEP& {
        return LignesServicesGEP().at(LigneGEPDuCours(cours) - 1);
    };
    ASSERT_NE(LigneGEPDuCours(demi), 0u);
    ASSERT_NE(LigneGEPDuCours(plus), 0u);
    EXPECT_NEAR(ligne(demi).DureePonderee, 2 * Heure, 1e-9);
    EXPECT_NEAR(ligne(plus).DureePonderee, 2.5 * Heure, 1e-9);
    EXPECT_NEAR(ligne(plus).Duree, 2 * Heure, 1e-9);
    EXPECT_EQ(ligne(plus).Modalite, "CG");
    EXPECT_EQ(ligne(plus).Genre, 1);
    LibererTableServicesGEP();
}

TEST_F(ServicesAffiches, CouncilSubjectsOfATeacher)
{
    // MARTIN teaches two courses of one subject to 6A; a subject whose label differs only by case;
    // DURAND only teaches the father of a complex course.
    ASSERT_TRUE(CreerMatiere("MAT2", "MATHÉMATIQUES"));
    const uint32_t majuscules = XiNumeroCourant(cadre::Handle(TableMatiere));
    CoursDe(prof1, classe1, 2, majuscules);
    const uint32_t pere = CoursDe(prof2, classe1, 4, matiere);
    const uint32_t fils = Cours(2, {{GPartie, partie1}});
    Famille(pere, fils, 0);
    ListeMatieresProfesseursGuard liste(classe1, GenreRessource::Classe);
    void* h = cadre::Handle(TableProfesseur);
    ASSERT_TRUE(XiLireArticle(h, prof1));
    EXPECT_EQ(MatieresDuProfesseurCourant(), "Mathématiques");
    ASSERT_TRUE(XiLireArticle(h, prof2));
    EXPECT_EQ(MatieresDuProfesseurCourant(), "");
}

} // namespace test_win_servi

namespace test_win_servi {

// The TRMD needs of a discipline are those of the forecast structures' slots that hold it: 10 h for the maths,
// 10 h for the nameless discipline.
TEST_F(ServicesAffiches, TrmdNeedsAskTheBaseDisciplineOfTheLineAndAddTheContribution)
{
    for (const auto& [modalite, discipline] : {std::pair<uint8_t, uint32_t>{2, maths}, {3, DisciplineSansNom()}}) {
        ASSERT_TRUE(AjouterStructurePRV(0, matiere, matiere, modalite, GenreDureeClasse, 10 * Heure,
                                        PonderationParDefaut(), discipline));
        ASSERT_TRUE(AjouterPosteStructurePRV(StructurePRVCourante(), 1, discipline, GenrePosteClasse, ClasseSansNom()));
    }
    Calculer(1);
    NumeroLigneServiceCourante() = Lignes(GenreLigneService::Discipline, "MATHS").at(0);
    EXPECT_EQ(TexteBesoinsTRMDLigne(), D(12)) << "10 h and MARTIN's 2 h of contribution";
    // The nameless discipline is the placeholder record, wherever it stands.
    NumeroLigneServiceCourante() = LigneServiceDAffichage(1);
    EXPECT_NEAR(BesoinsTRMDLigne(), 10 * Heure, 1e-9);
}

} // namespace test_win_servi

namespace test_win_servi {

// A part of class out of teaching brings its class and its part only its weighted duration.
TEST_F(ServicesAffiches, APartOutOfTeachingCountsOnlyInTheWeightedHoursOfItsClass)
{
    auto* p = cadre::Article<TPartieDeClasse>(TablePartieDeClasse);
    ASSERT_TRUE(XiLireArticle(p, partie1));
    p->HorsEnseignement = 1;
    ASSERT_TRUE(XiModifier(p));
    Cours(2, {{GProf, prof2}, {GPartie, partie1}});
    ToutDansLaPeriode();
    ReglagesServices().Affichage = AffichageServices::Classe;
    ReglagesServices().NiveauDetailClasse = 3;
    CreerTableServices();
    CalculerServicesSansPatience();
    const TJeuCouleursService jeu{};
    bool classe = false, partie = false, detail = false;
    for (uint32_t n = 1; n <= NombreLignesServices(); ++n) {
        NumeroLigneServiceCourante() = n;
        const TLigneService& l = *LigneServiceCourante();
        if (l.Base != Slot && l.Cours != 0)
            continue;
        if (GenreDeLigne(l) == GenreLigneService::Ressource && TexteRessourcePrincipaleLigne() == "6A") {
            std::string nomPartie;
            TextePartieDeClasseLigne(nomPartie);
            if (nomPartie.empty()) {
                classe = true;
                EXPECT_NEAR(l.Duree, 17 * Heure, 1e-9);
                EXPECT_NEAR(l.DureePonderee, 18 * Heure, 1e-9);
            } else {
                partie = true;
                EXPECT_EQ(l.Duree, 0);
                EXPECT_NEAR(l.DureePonderee, 1 * Heure, 1e-9);
            }
        }
        if (GenreDeLigne(l) == GenreLigneService::Detail && l.LigneDePartie) {
            detail = true;
            EXPECT_EQ(CelluleService("FicAffServiceClasseDureeEnseigneeAlterClasse", jeu, false, 0, 0).Image,
                      "CocheCroixRouge");
        }
    }
    EXPECT_TRUE(classe);
    EXPECT_TRUE(partie);
    EXPECT_TRUE(detail);
}

} // namespace test_win_servi
