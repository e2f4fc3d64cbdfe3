#include "forecast/ui/FicheAffichageServiceClasse.h"
#include "forecast/ui/FicheAffichageServiceProfesseur.h"
#include "forecast/ui/FicImpServiceClasse.h"
#include "forecast/ui/FicImpServiceProfesseur.h"

#include "forecast/displays/WinAffService.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/services/WinServi.h"
#include "forecast/structures/WinStructureClassePrev.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "courses/ui/FicheCours.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "lists/WinColon.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/Disciplines.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "printing/DefinitionsImpression.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/ApercuRapport.h"
#include "printing/ui/CommandesImpression.h"
#include "printing/ui/QxSkinImprimante.h"
#include "shell/EtatMenus.h"
#include "shell/FaitsFenetres.h"
#include "support/BaseDeTest.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/AffichageDeTest.h"
#include "support/ui/Fenetres.h"
#include "support/ui/ImprimanteFactice.h"

#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace test_fiche_affichage_services {

using AffService::GenreLigneService;
using vok::test::GardeValeur;

// The placement school without its courses, in the main slot: MARTIN (discipline MATHS) teaches MATH to 6A and
// 6B together (4 places) and to 6A alone (2 places); MARTIN and DURAND (no discipline) teach FRA to 6B together
// (2 places), weighted 1.5.
class FicheAffichageServicesTest : public vok::test::EcolePlacement {
protected:
    FicheAffichageServicesTest() : EcolePlacement(0) { AvecCoursDeLEcole = false; }

    void SetUp() override
    {
        EcolePlacement::SetUp();
        reglages = ReglagesServices();
        reglagesAff = AffService::ReglagesAffService();
        ASSERT_TRUE(CreerDiscipline("MATHS"));
        ASSERT_TRUE(ModifierDisciplineProfesseur(prof1, XiNumeroCourant(cadre::Handle(TableDiscipline))));
        ASSERT_TRUE(CreerMatiere("MATH", "Mathématiques"));
        const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
        ASSERT_TRUE(CreerMatiere("FRA", "Français"));
        const uint32_t francais = XiNumeroCourant(cadre::Handle(TableMatiere));
        if (!ChercherPonderationDeValeur(1.5, 1))
            ASSERT_TRUE(CreerPonderation(1.5, 1, false));
        ponderation = XiNumeroCourant(cadre::Handle(TablePonderation));
        commun = CoursDe(4, {{GProf, prof1}, {GClasse, classe1}, {GClasse, classe2}}, maths);
        seul = CoursDe(2, {{GProf, prof1}, {GClasse, classe1}}, maths);
        coEnseigne = CoursDe(2, {{GProf, prof1}, {GProf, prof2}, {GClasse, classe2}}, francais, ponderation);
        ToutDansLaPeriode();
        chargee = std::make_unique<vok::test::BaseMarqueeChargee>(0);
        CreerDictionnairesServices();
        ViderContexteCours(ContexteCoursCourant());
        InitialiserContexteCours(ContexteCoursCourant());
    }
    void TearDown() override
    {
        affichage.reset();
        LibererFicheCours();
        ViderSelectionGenre(7);
        ViderContexteCours(ContexteCoursCourant());
        InitialiserContexteCours(ContexteCoursCourant());
        LibererTableServices();
        CreerDictionnairesServices();
        ReglagesServices() = reglages;
        AffService::ReglagesAffService() = reglagesAff;
        chargee.reset();
        EcolePlacement::TearDown();
    }

    static uint32_t CoursDe(uint32_t places, std::initializer_list<RessourceCours> ressources, uint32_t matiere,
                            uint32_t ponderation = 0)
    {
        const uint32_t cours = Cours(places, ressources);
        TCours* c = TableCoursCourante();
        EXPECT_TRUE(XiLireArticle(c, cours));
        c->Matiere = matiere;
        c->Ponderation = ponderation;
        EXPECT_TRUE(XiModifier(c));
        return cours;
    }

    template <class F>
    F* Ouvrir(const char* onglet)
    {
        affichage.reset();
        affichage = std::make_unique<vok::test::AffichageDeTest>("SERV", onglet, "LISTE");
        QApplication::processEvents();
        return dynamic_cast<F*>(affichage->Fiche());
    }
    TFicheAffichageServiceClasse* OuvrirClasses() { return Ouvrir<TFicheAffichageServiceClasse>("CLA"); }
    TFicheAffichageServiceProfesseur* OuvrirProfesseurs() { return Ouvrir<TFicheAffichageServiceProfesseur>("DISCIPLINE"); }

    // The kinds of the shown rows, in order.
    static std::vector<GenreLigneService> Genres(const TFicheAffichageServices& f)
    {
        std::vector<GenreLigneService> genres;
        for (int32_t r = 1; r <= f.ListeServices->RowCount() - f.ListeServices->Liste()->FixedRows(); ++r)
            genres.push_back(AffService::GenreDeLigne(*LigneService(TFicheAffichageServices::LigneDeRang(uint32_t(r)))));
        return genres;
    }
    // The data row of the first shown line of the course (on the resource of that rank when given).
    static uint32_t RangDuCours(uint32_t cours, size_t occurrence = 0)
    {
        for (uint32_t r = 1; r <= NombreLignesServicesVisibles(); ++r)
            if (LigneService(TFicheAffichageServices::LigneDeRang(r))->Cours == cours && occurrence-- == 0)
                return r;
        return 0;
    }
    static uint32_t RangDuGenre(GenreLigneService genre)
    {
        for (uint32_t r = 1; r <= NombreLignesServicesVisibles(); ++r)
            if (AffService::GenreDeLigne(*LigneService(TFicheAffichageServices::LigneDeRang(r))) == genre)
                return r;
        return 0;
    }
    static void Niveau(TFicheAffichageServices& f, int32_t niveau)
    {
        f.ListeServices->SetNiveauCourant(niveau);
        f.BoutonDeploiementClick();
    }
    static void Selectionner(TFicheAffichageServices& f, const std::vector<uint32_t>& rangs)
    {
        f.ListeServices->ViderSelection();
        for (uint32_t r : rangs)
            f.ListeServices->SelectionnerLigne(r);
        f.AppliquerSelectionServices();
    }
    static int32_t Selectionnees(const TFicheAffichageServices& f) { return f.ListeServices->NombreLignesSelectionnees(); }

    TReglagesServices reglages;
    AffService::TReglagesAffService reglagesAff;
    uint32_t commun = 0, seul = 0, coEnseigne = 0, ponderation = 0;
    std::unique_ptr<vok::test::BaseMarqueeChargee> chargee;
    std::unique_ptr<vok::test::AffichageDeTest> affichage;
};

// Depth 1 shows the class totals only, 2 adds the subject totals, 3 every course row; the depth outlives the
// display.
TEST_F(FicheAffichageServicesTest, TheClassDepthShowsTotalsThenSubjectsThenCourses)
{
    ReglagesServices().NiveauDetailClasse = 1;
    TFicheAffichageServiceClasse* f = OuvrirClasses();
    ASSERT_NE(f, nullptr);
    using G = GenreLigneService;
    EXPECT_EQ(Genres(*f), (std::vector<G>{G::Ressource, G::Ressource}));
    Niveau(*f, 2);
    EXPECT_EQ(Genres(*f), (std::vector<G>{G::Ressource, G::Matiere, G::Ressource, G::Matiere, G::Matiere}));
    Niveau(*f, 3);
    // 6A: MATH with two courses; 6B: FRA with one, MATH with one.
    EXPECT_EQ(Genres(*f), (std::vector<G>{G::Ressource, G::Matiere, G::Detail, G::Detail, G::Ressource, G::Matiere,
                                          G::Detail, G::Matiere, G::Detail}));
    f = OuvrirClasses();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ListeServices->NiveauCourant(), 3);
    EXPECT_EQ(Genres(*f).size(), 9u);
    EXPECT_NE(f->Bandeau()->Caption().toStdString().find("(tous les cours)"), std::string::npos);
}

// A course row selects every row of its course and shows the course sheet; a subject total among the selection
// hides it; the menu sees the selected services while the display is shown.
TEST_F(FicheAffichageServicesTest, AClassCourseRowSelectsItsCourseAndShowsTheSheet)
{
    ReglagesServices().NiveauDetailClasse = 3;
    TFicheAffichageServiceClasse* f = OuvrirClasses();
    ASSERT_NE(f, nullptr);
    const auto partages = faits_fenetres::ServicesPartagesSelectionnes;
    EXPECT_FALSE(partages());
    Selectionner(*f, {RangDuCours(commun)});
    EXPECT_EQ(Selectionnees(*f), 2) << "the course's rows of 6A and 6B";
    EXPECT_TRUE(f->ListeServices->Liste()->LigneEstSelectionnee(RangDuCours(commun, 1)));
    EXPECT_TRUE(FicheCoursVisible());
    ASSERT_EQ(ContexteCoursCourant().Cours.Nombre, 1u);
    EXPECT_EQ(ContexteCoursCourant().Cours.Elements[0], commun);
    EXPECT_TRUE(partages());

    Selectionner(*f, {RangDuCours(seul), RangDuGenre(GenreLigneService::Matiere)});
    EXPECT_FALSE(FicheCoursVisible());
    // The subject total of 6A's MATH stands for both its courses.
    const std::vector<uint32_t>& groupes = f->LignesDesGroupes();
    EXPECT_EQ(std::count_if(groupes.begin(), groupes.end(), [](uint32_t n) { return LigneService(n)->Cours != 0; }), 2);

    // A click on a subject total folds its courses and lets the selection go.
    const uint32_t matiere = RangDuGenre(GenreLigneService::Matiere);
    f->CliquerLigneService(int32_t(matiere) + f->ListeServices->Liste()->FixedRows() - 1);
    EXPECT_EQ(Genres(*f).size(), 7u);
    EXPECT_EQ(Selectionnees(*f), 0);
    affichage.reset();
    EXPECT_FALSE(partages());
}

// Without modalities in use the modality column and its title go, the titles still matching the columns; a
// column moved is where it was moved at the next visit.
TEST_F(FicheAffichageServicesTest, TheClassColumnsFollowTheModalitiesAndKeepTheirPlace)
{
    for (const bool modalites : {true, false}) {
        GardeValeur<bool> garde(GestionModalites(), modalites);
        TFicheAffichageServiceClasse* f = OuvrirClasses();
        ASSERT_NE(f, nullptr);
        TQxSkinListe& l = *f->ListeServices;
        EXPECT_EQ(l.IndiceColonne("ColServiceClasseMod") > 0, modalites);
        ASSERT_EQ(f->TitresColonnes().size(), size_t(l.NombreColonnes()));
        EXPECT_EQ(f->TitresColonnes()[size_t(l.IndiceColonne("ColServiceClasseAlt") - 1)], "Alt.");
    }
    TFicheAffichageServiceClasse* f = OuvrirClasses();
    ASSERT_NE(f, nullptr);
    ASSERT_NE(TableColonnes(), nullptr);
    const int32_t avant = f->ListeServices->PositionColonneNommee("ColServiceClasseAlt");
    ASSERT_GT(avant, 1);
    const std::string premiere = f->ListeServices->NomColonneVisible(1);
    f->ListeServices->DeplacerColonne("ColServiceClasseAlt", 1);
    f->ListeServices->OnColumnMoved(f->ListeServices, avant, 1);
    f = OuvrirClasses();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ListeServices->NomColonneVisible(1), "ColServiceClasseAlt");
    // Put back for the other tests.
    f->ListeServices->DeplacerColonne("ColServiceClasseAlt", avant);
    f->ListeServices->OnColumnMoved(f->ListeServices, 1, avant);
    EXPECT_EQ(f->ListeServices->NomColonneVisible(1), premiere);
}

// Level 2 shows the disciplines and teachers only, and is kept; the TRMD column is absent without a forecast
// structure discipline, in the table and its totals.
TEST_F(FicheAffichageServicesTest, TheTeacherLevelIsKeptAndTheTrmdColumnNeedsAStructureDiscipline)
{
    ReglagesServices().NiveauDetailProfesseur = 4;
    TFicheAffichageServiceProfesseur* f = OuvrirProfesseurs();
    ASSERT_NE(f, nullptr);
    Niveau(*f, 2);
    using G = GenreLigneService;
    const std::vector<G> genres = Genres(*f);
    ASSERT_FALSE(genres.empty());
    for (G g : genres)
        EXPECT_TRUE(g == G::Discipline || g == G::Ressource);
    EXPECT_EQ(std::count(genres.begin(), genres.end(), G::Ressource), 2) << "MARTIN and DURAND";
    f = OuvrirProfesseurs();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ListeServices->NiveauCourant(), 2);
    EXPECT_EQ(Genres(*f), genres);

    EXPECT_FALSE(AvecBesoinsTRMD());
    EXPECT_LT(f->ListeServices->IndiceColonne("17"), 1);
    EXPECT_LT(f->ListeTotaux->IndiceColonne("17"), 1);
    EXPECT_GT(f->ListeServices->IndiceColonne("16"), 0);
    EXPECT_EQ(f->TitresColonnes().size(), size_t(f->ListeServices->NombreColonnes()));
}

// Course rows alone show their courses and select the other rows of those courses (the other teacher's); a
// discipline row among them hides the course window. The weighting choice switches column "10" and is kept.
TEST_F(FicheAffichageServicesTest, TeacherCourseRowsShowTheirCoursesAndTheWeightingChoiceSwitchesItsColumn)
{
    ReglagesServices().NiveauDetailProfesseur = 4;
    AffService::ReglagesAffService().ChoixAffichagePonderation = 0;
    TFicheAffichageServiceProfesseur* f = OuvrirProfesseurs();
    ASSERT_NE(f, nullptr);
    // The choice lies over the title of column "10".
    EXPECT_FALSE(f->ComboPonderation->isHidden());
    EXPECT_GT(f->ComboPonderation->width(), 0);
    Selectionner(*f, {RangDuCours(coEnseigne)});
    EXPECT_EQ(Selectionnees(*f), 2) << "MARTIN's and DURAND's rows of the co-taught course";
    EXPECT_TRUE(FicheCoursVisible());
    EXPECT_EQ(f->CoursSelectionnes(), std::vector<uint32_t>{coEnseigne});
    Selectionner(*f, {RangDuCours(coEnseigne), RangDuGenre(GenreLigneService::Discipline)});
    EXPECT_FALSE(FicheCoursVisible());

    NumeroLigneServiceCourante() = TFicheAffichageServices::LigneDeRang(RangDuCours(coEnseigne));
    const std::string ecart = AffService::TexteColonneService("FicAffServiceProfesseurAfficheChoixPonderation");
    EXPECT_FALSE(ecart.empty()) << "a weighting of 1.5 gives a gap";
    f->ComboPonderation->setCurrentIndex(1);
    f->ComboPonderationChange(1);
    NumeroLigneServiceCourante() = TFicheAffichageServices::LigneDeRang(RangDuCours(coEnseigne));
    EXPECT_EQ(AffService::TexteColonneService("FicAffServiceProfesseurAfficheChoixPonderation"),
              LibellePonderation(ponderation));
    f = OuvrirProfesseurs();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ComboPonderation->currentIndex(), 1);
}

// The banner tells whether only the extracted courses are counted.
TEST_F(FicheAffichageServicesTest, TheBannerTellsTheExtractedCoursesOption)
{
    for (const bool extraits : {false, true}) {
        ReglagesServices().SeulementCoursExtraits = extraits;
        TFicheAffichageServiceProfesseur* f = OuvrirProfesseurs();
        ASSERT_NE(f, nullptr);
        const std::string titre = f->Bandeau()->Caption().toStdString();
        EXPECT_NE(titre.find(extraits ? "(cours extraits)" : "(tous les cours)"), std::string::npos) << titre;
    }
}

// ---- the print of the class display ----

namespace GI = GenreLigneServiceClasseImp;

// The print lines of rows of those kinds, one character a line: "-" empty, the kind's digit, then "r" for a
// repeated heading and "t" for a bottom rule.
std::string VueImpression(const std::string& genres, bool unePageParClasse, uint32_t R)
{
    std::vector<TLigneImpServiceClasse> rangees;
    for (char g : genres)
        rangees.push_back(TLigneImpServiceClasse{.Genre = uint8_t(g - '0')});
    std::string v;
    for (const TLigneImpServiceClasse& l : ConstruireImpressionServiceClasse(rangees, unePageParClasse, R))
        v += std::string(l.Vide ? "-" : std::to_string(l.Genre)) + (l.Repeter ? "r" : "") + (l.Trait ? "t" : "") +
             " ";
    return v;
}

TEST(ImpressionServiceClasse, PagesOfTheClasses)
{
    struct TCas {
        const char* Genres;
        bool UnePageParClasse;
        uint32_t R;
        const char* Attendu;
    };
    const TCas cas[] = {
        // One run: the first line of each page recalls its headings, the last line is ruled.
        {"1344134", false, 3, "1r 3 4 4r 1 3 4rt "},
        // Each class after the first on a page of its own, the previous one ruled.
        {"13413", true, 4, "1r 3 4t - 1r 3t "},
        // A class that ends at a page's foot leaves no blank page.
        {"134413", true, 4, "1r 3 4 4t 1r 3t "},
        {"1212", true, 2, "1r 2t 1r 2t "},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(VueImpression(c.Genres, c.UnePageParClasse, c.R), c.Attendu) << c.Genres << " " << c.R;
}

TEST(ImpressionServiceClasse, ColumnWidths)
{
    namespace C = ColonneServiceClasseImp;
    TOptionsImpServiceClasse o;
    const auto largeurs = [](const std::vector<TColonneImpServiceClasse>& colonnes) {
        std::vector<std::pair<size_t, double>> v;
        for (const TColonneImpServiceClasse& c : colonnes)
            v.emplace_back(c.Colonne, c.Largeur);
        return v;
    };
    // Every column: 1550 units share the width.
    EXPECT_EQ(largeurs(ColonnesImpServiceClasse(1550, o, true)),
              (std::vector<std::pair<size_t, double>>{{C::Classe, 200}, {C::Parties, 200}, {C::Matiere, 200},
                                                      {C::Professeur, 200}, {C::Modalite, 100}, {C::CoursAvec, 200},
                                                      {C::Alternance, 150}, {C::Occupation, 150}, {C::HEff, 150}}));
    // The modality column goes with the modalities not in use, though its option is on.
    EXPECT_EQ(largeurs(ColonnesImpServiceClasse(1450, o, false))[4], (std::pair<size_t, double>{C::CoursAvec, 200}));
    // Every optional column off: the four left share the width equally.
    o.Modalite = o.CoursAvec = o.Alternance = o.Occupation = o.HEff = false;
    EXPECT_EQ(largeurs(ColonnesImpServiceClasse(1900, o, true)),
              (std::vector<std::pair<size_t, double>>{{C::Classe, 475}, {C::Parties, 475}, {C::Matiere, 475},
                                                      {C::Professeur, 475}}));
}

class FicImpServiceClasseTest : public FicheAffichageServicesTest {
protected:
    vok::test::MessagesEnregistres boite;
    vok::test::DossierTemporaire dossier{"vok-impression-service-classe"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [this](const std::string&) { return dossier.Fichier("impression.pdf"); }};

    std::string TextePdf() const
    {
        return vok::test::SortieDeCommande("pdftotext -layout '" + (dossier / "impression.pdf").string() + "' -");
    }
};

// The display's rows as it shows them: their kinds, the headings in bold on the skin's colours, the course
// rows plain and co-teaching marked.
TEST_F(FicImpServiceClasseTest, TheRowsAreTheDisplaysRows)
{
    namespace C = ColonneServiceClasseImp;
    TCours* cours = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(cours, coEnseigne));
    cours->CoEnseignement = 1;
    ASSERT_TRUE(XiModifier(cours));
    ReglagesServices().NiveauDetailClasse = 3;
    ASSERT_NE(OuvrirClasses(), nullptr);
    const std::vector<TLigneImpServiceClasse> r = TFicheImpServiceClasse::RangeesAffichees();
    std::string genres;
    for (const TLigneImpServiceClasse& l : r)
        genres += std::to_string(l.Genre);
    EXPECT_EQ(genres, "134413434");
    EXPECT_EQ(r[0].Textes[C::Classe], "6A");
    EXPECT_EQ(r[1].Textes[C::Matiere], "Mathématiques");
    EXPECT_EQ(r[1].Styles[C::Matiere], AffService::StylePolice::Gras);
    EXPECT_EQ(r[1].Styles[C::Classe], AffService::StylePolice::Normal);
    EXPECT_EQ(r[2].Styles[C::Matiere], AffService::StylePolice::Normal);
    EXPECT_EQ(r[2].Couleurs[C::Matiere], uint32_t(clWhite));
    EXPECT_NE(r[0].Couleurs[C::Classe], r[0].Couleurs[C::Parties]);
    const auto coEnseignes = std::count_if(r.begin(), r.end(), [](const auto& l) { return l.CoEnseignement; });
    EXPECT_EQ(coEnseignes, 1);
}

TEST_F(FicImpServiceClasseTest, TheClassServicesPrintToPdf)
{
    ReglagesServices().NiveauDetailClasse = 3;
    ASSERT_NE(OuvrirClasses(), nullptr);
    for (const bool unePage : {false, true}) {
        TFicheImpServiceClasse f;
        ASSERT_TRUE(f.Texte.empty());
        f.show();
        f.Options().UnePageParClasse = unePage;
        ASSERT_TRUE(f.CliquerBouton(2));
        const std::string texte = TextePdf();
        for (const std::string& attendu : {std::string("6A"), std::string("6B"), std::string("Mathématiques"),
                                           std::string("Français"), TraduireCle("FicAffServiceClasseCoursAvec"),
                                           TraduireCle("FicImpServiceClasseServicesDesClasses")})
            EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
        EXPECT_EQ(std::count(texte.begin(), texte.end(), '\f'), unePage ? 2 : 1) << texte;
        // The class's own line, the first one, holds its totals beside its name.
        const size_t classe = texte.find("6A");
        ASSERT_NE(classe, std::string::npos);
        const std::string ligne = texte.substr(classe, texte.find('\n', classe) - classe);
        EXPECT_NE(ligne.find("h00"), std::string::npos) << ligne;
    }
    EXPECT_EQ(boite.Nombre(), 0u);
}

TEST_F(FicImpServiceClasseTest, WithoutShownRowsNothingIsPrinted)
{
    EXPECT_TRUE(DefinitionsImpression().ImprimerAffichage("SERV", "CLA", nullptr, "LISTE"));
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Recus[0].Texte, TraduireCle("WinImpressionAucuneDonneeAImprimer"));
}

// ---- the print of the teacher display ----

namespace NP = NiveauLigneServiceProfesseurImp;

// The print lines of rows of those levels, one character a row: "-" blank, the level's digit, "T" the total,
// then "d" for a rule closing a group.
std::string VueImpressionProfesseurs(const std::string& niveaux, bool parDiscipline, bool parProfesseur, uint32_t R)
{
    std::vector<TLigneImpServiceProfesseur> rangees;
    for (char n : niveaux)
        rangees.push_back(TLigneImpServiceProfesseur{.Niveau = uint8_t(n - '0')});
    TOptionsImpServiceProfesseur o;
    o.UnePageParDiscipline = parDiscipline;
    o.UnePageParProfesseur = parProfesseur;
    std::string v;
    for (const TLigneImpServiceProfesseur& l :
         ConstruireImpressionServiceProfesseur(rangees, o, R, TLigneImpServiceProfesseur{.Total = true}))
        v += std::string(l.Vide ? "-" : l.Total ? "T" : std::to_string(l.Niveau)) + (l.DernierDuGroupe ? "d" : "") +
             " ";
    return v;
}

TEST(ImpressionServiceProfesseur, PagesOfTheDisciplinesAndTeachers)
{
    struct TCas {
        const char* Niveaux;
        bool ParDiscipline, ParProfesseur;
        uint32_t R;
        const char* Attendu;
    };
    const TCas cas[] = {
        // No page option: every row, then the total.
        {"1234234123", false, false, 4, "1 2 3 4 2 3 4 1 2 3 T "},
        // A discipline a page, no total; one ending at a page's foot leaves no blank page.
        {"12341231", true, false, 4, "1 2 3 4d 1 2 3d - 1d "},
        {"123412", true, false, 4, "1 2 3 4d 1 2d "},
        // A teacher a page, under its discipline's row again.
        {"12342312", false, true, 4, "1 2 3 4d 1 2 3d - 1 2d "},
        {"1231223", false, true, 3, "1 2 3d 1 2d - 1 2 3d "},
        // The two options exclude each other: the discipline wins.
        {"12312", true, true, 3, "1 2 3d 1 2d "},
        // The disciplines alone, each on its page.
        {"111", true, false, 3, "1d - - 1d - - 1d "},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(VueImpressionProfesseurs(c.Niveaux, c.ParDiscipline, c.ParProfesseur, c.R), c.Attendu)
            << c.Niveaux << " " << c.R;
}

TEST(ImpressionServiceProfesseur, ColumnWeights)
{
    namespace C = ColonneServiceProfesseurImp;
    const auto largeurs = [](const std::vector<TColonneImpServiceProfesseur>& colonnes) {
        std::vector<std::pair<size_t, double>> v;
        for (const TColonneImpServiceProfesseur& c : colonnes)
            v.emplace_back(c.Colonne, c.Largeur);
        return v;
    };
    TOptionsImpServiceProfesseur o;
    // Every column: 700 for the four fixed ones, 100 for the modality and alternation, 150 each figure.
    const TContexteColonnesServiceProfesseur tout{true, true, true};
    EXPECT_EQ(largeurs(ColonnesImpServiceProfesseur(2250, o, tout)),
              (std::vector<std::pair<size_t, double>>{
                  {C::Discipline, 100}, {C::Professeur, 200}, {C::Matiere, 200}, {C::Classe, 200}, {C::Modalite, 100},
                  {C::Alternance, 100}, {C::Apport, 150}, {C::Occupation, 150}, {C::Ponderation, 150}, {C::HEff, 150},
                  {C::AHE, 150}, {C::HSAPlus, 150}, {C::HSAMoins, 150}, {C::BesoinsReels, 150},
                  {C::BesoinsTRMD, 150}}));
    // No modalities in the base: no modality column whatever the option; no HSA− nor TRMD column unless shown.
    const auto sans = largeurs(ColonnesImpServiceProfesseur(1850, o, {false, false, false}));
    ASSERT_EQ(sans.size(), 12u);
    EXPECT_EQ(sans[4], (std::pair<size_t, double>{C::Alternance, 100}));
    EXPECT_EQ(sans.back(), (std::pair<size_t, double>{C::BesoinsReels, 150}));
    // The needs option takes the TRMD needs with it.
    o.Besoins = false;
    EXPECT_EQ(largeurs(ColonnesImpServiceProfesseur(1950, o, tout)).back(),
              (std::pair<size_t, double>{C::HSAMoins, 150}));
    // Every optional column off: 1 : 2 : 2 : 2.
    o = {};
    o.Apport = o.Occupation = o.Ponderation = o.HEff = o.AHE = o.HSA = o.Modalite = o.Alternance = o.Besoins = false;
    EXPECT_EQ(largeurs(ColonnesImpServiceProfesseur(1400, o, {true, false, true})),
              (std::vector<std::pair<size_t, double>>{
                  {C::Discipline, 200}, {C::Professeur, 400}, {C::Matiere, 400}, {C::Classe, 400}}));
}

class FicImpServiceProfesseurTest : public FicImpServiceClasseTest {};

// The display's rows down to the courses: their levels, texts and the skin's colours by level; the co-taught
// course marked; the total row's texts, "Total" only in black and white.
TEST_F(FicImpServiceProfesseurTest, TheRowsAreTheDisplaysRowsInTheSkinsColours)
{
    namespace C = ColonneServiceProfesseurImp;
    namespace S = AffService::StylePolice;
    TCours* cours = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(cours, coEnseigne));
    cours->CoEnseignement = 1;
    ASSERT_TRUE(XiModifier(cours));
    ReglagesServices().NiveauDetailProfesseur = 4;
    ASSERT_NE(OuvrirProfesseurs(), nullptr);
    const std::vector<TLigneImpServiceProfesseur> r = TFicheImpServiceProfesseur::RangeesAffichees();
    std::string niveaux;
    for (const TLigneImpServiceProfesseur& l : r)
        niveaux += std::to_string(l.Niveau);
    ASSERT_EQ(niveaux, "123412343434") << "no discipline: DURAND's service; MATHS: MARTIN's three";
    const auto couleur = [](int32_t n) { return uint32_t(TQxSkinListe::CouleurPremierSkin(n)); };
    EXPECT_EQ(r[4].Textes[C::Discipline].rfind("MATHS", 0), 0u) << r[4].Textes[C::Discipline];
    EXPECT_EQ(r[0].Textes[C::Discipline], TraduireCle("FicServiSansDiscipline"));
    EXPECT_EQ(r[5].Textes[C::Professeur].find("MARTIN"), 0u);
    struct TAttendu {
        size_t Rang, Cellule;
        uint32_t Fond, Police;
        uint8_t Style;
    };
    for (const TAttendu& a : {TAttendu{4, C::Discipline, couleur(6), uint32_t(clWhite), S::Gras},
                              TAttendu{4, C::BesoinsReels, couleur(6), uint32_t(clWhite), S::Gras},
                              TAttendu{5, C::Discipline, uint32_t(clWhite), uint32_t(clBlack), S::Gras},
                              TAttendu{5, C::Professeur, couleur(5), uint32_t(clBlack), S::Gras},
                              TAttendu{5, C::Apport, couleur(5), uint32_t(clBlack), S::Gras},
                              TAttendu{6, C::Professeur, uint32_t(clWhite), uint32_t(clBlack), S::Gras},
                              TAttendu{6, C::Matiere, couleur(3), uint32_t(clBlack), S::Gras},
                              TAttendu{7, C::Matiere, uint32_t(clWhite), uint32_t(clBlack), S::Normal}})
        EXPECT_EQ(std::tuple(r[a.Rang].Fonds[a.Cellule], r[a.Rang].Polices[a.Cellule], r[a.Rang].Styles[a.Cellule]),
                  std::tuple(a.Fond, a.Police, a.Style))
            << a.Rang << " " << a.Cellule;
    // The needs are the disciplines' only.
    EXPECT_FALSE(r[4].Textes[C::BesoinsReels].empty());
    EXPECT_TRUE(r[5].Textes[C::BesoinsReels].empty());
    const auto coEnseignes = std::count_if(r.begin(), r.end(), [](const auto& l) { return l.CoEnseignement; });
    EXPECT_EQ(coEnseignes, 2) << "MARTIN's and DURAND's rows of the co-taught course";

    TFicheImpServiceProfesseur f;
    f.show();
    TLigneImpServiceProfesseur total = f.LigneTotal();
    EXPECT_TRUE(total.Textes[C::Discipline].empty());
    EXPECT_EQ(total.Textes[C::Occupation], AffService::TexteTotalDuree());
    EXPECT_FALSE(total.Textes[C::Occupation].empty());
    EXPECT_EQ(total.Fonds[C::Alternance], uint32_t(clSilver));
    EXPECT_EQ(total.Fonds[C::Apport], couleur(6));
    f.Imprimante()->SetImprimerNoirEtBlanc(true);
    // The print takes the panel's choice.
    vok::test::ImprimantesFactices imprimantes;
    // The program's preview, closed once the rows it prints are read.
    bool resultat = true;
    vok::test::RepondreAuxModales([&] { resultat = f.CliquerBouton(1); }, [&](QWidget& modale) {
        auto* apercu = dynamic_cast<TApercuRapport*>(&modale);
        ASSERT_NE(apercu, nullptr);
        total = f.Lignes().back();
        apercu->Fermer->click();
    });
    EXPECT_FALSE(resultat);
    EXPECT_EQ(total.Textes[C::Discipline], TraduireCle("FicImpServiceProfesseurTotal"));
}

// The two page options exclude each other; the weighting box is titled by the display's choice; a display of
// the disciplines alone disables the teacher page option and prints each discipline alone on its page.
TEST_F(FicImpServiceProfesseurTest, TheOptionsFollowTheDisplay)
{
    for (const uint8_t choix : {uint8_t(0), uint8_t(1)}) {
        AffService::ReglagesAffService().ChoixAffichagePonderation = choix;
        ReglagesServices().NiveauDetailProfesseur = 4;
        ASSERT_NE(OuvrirProfesseurs(), nullptr);
        TFicheImpServiceProfesseur f;
        f.show();
        EXPECT_EQ(f.CasePonderation()->Caption().toStdString(),
                  TraduireCle(choix != 0 ? "FicAffServiceProfesseurPonderation" : "FicAffServiceProfesseurEcart"));
        EXPECT_TRUE(f.CaseUnePageParProfesseur()->isEnabled());
        f.CaseUnePageParProfesseur()->Cliquer();
        EXPECT_TRUE(f.Options().UnePageParProfesseur);
        f.CaseUnePageParDiscipline()->Cliquer();
        EXPECT_TRUE(f.Options().UnePageParDiscipline);
        EXPECT_FALSE(f.Options().UnePageParProfesseur);
        EXPECT_FALSE(f.CaseUnePageParProfesseur()->Checked());
        f.CaseUnePageParProfesseur()->Cliquer();
        EXPECT_FALSE(f.Options().UnePageParDiscipline);
        EXPECT_FALSE(f.CaseUnePageParDiscipline()->Checked());
    }
    // Kept with the print's options, the teacher option is put off for a display of the disciplines alone.
    ReglagesServices().NiveauDetailProfesseur = 1;
    TFicheAffichageServiceProfesseur* affichage = OuvrirProfesseurs();
    ASSERT_NE(affichage, nullptr);
    Niveau(*affichage, 1);
    TFicheImpServiceProfesseur f;
    f.show();
    EXPECT_FALSE(f.CaseUnePageParProfesseur()->isEnabled());
    EXPECT_FALSE(f.Options().UnePageParProfesseur);
    f.CaseUnePageParDiscipline()->Cliquer();
    ASSERT_TRUE(f.Options().UnePageParDiscipline);
    f.ConstruireLignes(5);
    std::string niveaux;
    for (const TLigneImpServiceProfesseur& l : f.Lignes())
        niveaux += l.Vide ? "-" : std::to_string(l.Niveau);
    EXPECT_EQ(niveaux, "1----1");
}

TEST_F(FicImpServiceProfesseurTest, TheTeacherServicesPrintToPdf)
{
    ReglagesServices().NiveauDetailProfesseur = 4;
    ASSERT_NE(OuvrirProfesseurs(), nullptr);
    for (const bool parProfesseur : {false, true}) {
        TFicheImpServiceProfesseur f;
        ASSERT_TRUE(f.Texte.empty());
        f.show();
        f.Options().UnePageParProfesseur = parProfesseur;
        ASSERT_TRUE(f.CliquerBouton(2));
        const std::string texte = TextePdf();
        const int32_t pages = int32_t(std::count(texte.begin(), texte.end(), '\f'));
        EXPECT_EQ(pages, parProfesseur ? 2 : 1) << texte;
        size_t debut = 0;
        for (int32_t page = 0; page < pages; ++page) {
            const size_t fin = texte.find('\f', debut);
            const std::string p = texte.substr(debut, fin - debut);
            debut = fin + 1;
            for (const std::string& attendu :
                 {TraduireCle("FicAffServiceProfesseurProfesseur"), TraduireCle("FicAffServiceProfesseurMatiere"),
                  TraduireCle("FicAffServiceProfesseurBesoinsReels"), TraduireCle("FicImpServiceProfesseurServiceDesProfesseurs")})
                EXPECT_NE(p.find(attendu), std::string::npos) << attendu << "\n" << p;
        }
        for (const char* nom : {"MARTIN", "DURAND", "MATHS", "Français"})
            EXPECT_NE(texte.find(nom), std::string::npos) << nom << "\n" << texte;
    }
    EXPECT_EQ(boite.Nombre(), 0u);
}

TEST_F(FicImpServiceProfesseurTest, TheMenuOpensThePrintOfTheDisplayAndRefusesAnEmptyOne)
{
    EXPECT_TRUE(FabriqueImpressionInscrite("TFicheImpServiceProfesseur"));
    EXPECT_TRUE(DefinitionsImpression().ImprimerAffichage("SERV", "DISCIPLINE", nullptr, "LISTE"));
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Recus[0].Texte, TraduireCle("WinImpressionAucuneDonneeAImprimer"));
}

} // namespace test_fiche_affichage_services
