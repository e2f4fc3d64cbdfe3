// The free room search display: its rules as tables (widths, information texts, colours, the place a press
// chooses, the rows a room group keeps), then the window on the placement school: a search, a place chosen,
// the rooms listed, a course created there and placed.

#include "courses/ui/FicAffRechercheSalleLibre.h"
#include "placement/solver/ContextePlacement.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "grid/QxGrille.h"
#include "lists/WinAffSalle.h"
#include "lists/ui/FicListeSalle.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/Cours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinAffRessource.h"
#include "model/records/Disponibilites.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Salles.h"
#include "datafile/OuvertureBase.h"
#include "settings/Sites.h"
#include "placement/model/Diagnostics.h"
#include "support/EcoleCalcul.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QComboBox>

#include <memory>

namespace vok::test {
namespace {

TEST(RechercheSalleLibreRegles, WidthsTextsColoursAndChoices)
{
    const int32_t largeurs[] = {345, 465, 565, 675, 800, 945, 1140}, droites[] = {140, 150, 155, 185, 215, 225, 235};
    for (int32_t code = 1; code <= 7; ++code) {
        EXPECT_EQ(LargeurRechercheSalleLibre(code), largeurs[code - 1]);
        EXPECT_EQ(LargeurDroiteRechercheSalleLibre(code), droites[code - 1]);
    }
    EXPECT_EQ(LargeurRechercheSalleLibre(8), 0);

    const struct {
        TSituationRechercheSalleLibre s;
        const char* cle;
        bool rechercher;
    } infos[] = {
        {{true, true, true, true, 1, true}, "FicAffRechercheSalleLibreNonFractionnable", false},
        {{false, false, false, true, 0, false}, "FicAffRechercheSalleLibrePeriodeCloturee", false},
        {{true, false, false, false, 2, true}, "FicAffRechercheSalleLibrePasDeSelection", false},
        {{true, false, false, false, 1, true}, "FicAffRechercheSalleLibreComplexeOuPose", false},
        {{true, false, false, false, 0, false}, "FicAffRechercheSalleLibreSelectionnerUnCours", false},
        {{true, true, false, false, 1, true}, nullptr, true},
        {{false, false, false, false, 0, false}, nullptr, true},
    };
    for (const auto& c : infos) {
        const TInformationRechercheSalleLibre i = InformationRechercheSalleLibre(c.s);
        EXPECT_EQ(i.Cle == nullptr, c.cle == nullptr);
        if (c.cle != nullptr && i.Cle != nullptr) {
            EXPECT_STREQ(i.Cle, c.cle);
            EXPECT_NE(TraduireCle(c.cle), c.cle) << "French text of " << c.cle;
        }
        EXPECT_EQ(i.Rechercher, c.rechercher);
    }

    // In the TColor order (0x00BBGGRR): red, 0xFFFF80, white, 0xFFFFCC, 0xE3E3E3.
    const struct {
        bool span, salles, creneau, diag;
        std::optional<uint32_t> couleur;
    } couleurs[] = {{true, true, false, false, 0x0000FF},  {false, true, false, true, 0x80FFFF},
                    {false, true, false, false, 0xFFFFFF}, {false, false, true, true, 0xCCFFFF},
                    {false, false, true, false, 0xE3E3E3}, {false, false, false, false, std::nullopt}};
    for (const auto& c : couleurs)
        EXPECT_EQ(CouleurPlaceRechercheSalleLibre(c.span, c.salles, c.creneau, c.diag), c.couleur);

    // 8 places a day, 3 places: rows 6 and 7 pass the end of the day.
    EXPECT_EQ(PlaceChoisieRechercheSalleLibre(1, 5, 3, 8), std::optional<uint32_t>(13));
    EXPECT_EQ(PlaceChoisieRechercheSalleLibre(1, 6, 3, 8), std::nullopt);
    EXPECT_EQ(PlaceChoisieRechercheSalleLibre(0, 7, 1, 8), std::optional<uint32_t>(7));
}

class RechercheSalleLibreTest : public EcoleCalcul {
protected:
    void SetUp() override
    {
        EcoleCalcul::SetUp();
        ViderContexteCours(ContexteCoursCourant());
        ViderToutesLesSelections();
    }
    void TearDown() override
    {
        fenetre.reset();
        ViderToutesLesSelections();
        ViderContexteCours(ContexteCoursCourant());
        EcoleCalcul::TearDown();
    }
    TFicheAffRechercheSalleLibre& Ouvrir()
    {
        fenetre = std::make_unique<TFicheAffRechercheSalleLibre>();
        fenetre->resize(800, 560);
        fenetre->Entrer();
        fenetre->show();
        QCoreApplication::processEvents();
        return *fenetre;
    }
    std::unique_ptr<TFicheAffRechercheSalleLibre> fenetre;
    uint8_t genre = GenreAffichage::Salles;
    TInstallationCrochet<decltype(CrochetsDesAffichages().GenreAffichageCourant)> FGenre{
        CrochetsDesAffichages().GenreAffichageCourant, [this] { return genre; }};
    MessagesEnregistres messages{ResultatMessage::Oui};
};

// Three rows of a group with two free occurrences keep two, the row being selected among them; rooms
// without group are never dropped.
TEST_F(RechercheSalleLibreTest, ARoomGroupKeepsAsManyRowsAsItsFreeOccurrences)
{
    const uint32_t amphi = Salle("Amphi", 2), libre = Salle("Libre");
    const std::vector<uint32_t> lignes = {amphi, amphi, libre, salleGroupe, salle1};
    const struct {
        std::vector<uint32_t> selection;
        int32_t courante;
        std::vector<uint32_t> listees, attendu;
    } cas[] = {
        // The two-occurrence room listed twice: a third row of it cannot stay.
        {{0, 1, 2}, 1, {amphi, amphi, libre}, {0, 1, 2}},
        {{0, 1}, 0, {amphi, libre}, {0}},
        // The group Sciences listed once: its own row or its room's, the one being selected wins.
        {{3, 4}, 3, {salleGroupe, salle1}, {3}},
        {{3, 4}, 4, {salleGroupe, salle1}, {4}},
        {{2}, 2, {libre}, {2}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(SelectionSallesCoherente(lignes, c.selection, c.courante, c.listees), c.attendu);
}

TEST_F(RechercheSalleLibreTest, ASearchShowsCountsAndCreatesTheCourseInTheRoomChosen)
{
    ASSERT_TRUE(CreerMatiere("PHYS", "Physique"));
    const uint32_t labo = Salle("Labo");
    std::vector<std::string> affiches;
    TInstallationCrochet<decltype(CrochetsDeRechercheSalleLibre().AfficherAffichage)> afficher{
        CrochetsDeRechercheSalleLibre().AfficherAffichage,
        [&](const std::string& g, const std::string& o, const std::string& a) { affiches.push_back(g + "/" + o + "/" + a); }};
    TFicheAffRechercheSalleLibre& f = Ouvrir();
    EXPECT_FALSE(f.CoursDonne());
    EXPECT_EQ(f.MatiereDuCours()->currentText(), QStringLiteral("Physique"));
    EXPECT_NE(f.TitrePanneau().find(TraduireCle("FicAffRechercheSalleLibreTitreCours")), std::string::npos);
    // Three places (1 h 30 with two places an hour).
    f.SaisieDuree()->setCurrentIndex(2);
    f.RechercherClick();
    // No room is ever listed where the span passes the end of the day.
    for (uint32_t place = 0; place < 40; ++place)
        if (place % 8 > 5)
            EXPECT_TRUE(f.Libres().Salles(1, place).empty()) << place;
    ASSERT_FALSE(f.Libres().Salles(1, 8).empty());
    EXPECT_FALSE(f.InformationsVisibles());

    // A press on a row past the end of the day chooses nothing.
    const QRect r7 = f.GrilleSalles()->RectangleCellule({1, 7});
    f.GrilleSallesSurGrilleMouseDown(r7.center().x(), 1, 7);
    EXPECT_EQ(f.PlaceChoisie(), TFicheAffRechercheSalleLibre::AucunePlace);
    const QRect r = f.GrilleSalles()->RectangleCellule({1, 0});
    f.GrilleSallesSurGrilleMouseDown(r.center().x(), 1, 0);
    ASSERT_EQ(f.PlaceChoisie(), 8u);
    EXPECT_EQ(f.CouleurCellule(1, 2, 1), std::optional<uint32_t>(0x0000FF));
    EXPECT_EQ(f.CouleurCellule(1, 3, 1), std::optional<uint32_t>(0xFFFFFF));
    EXPECT_EQ(f.SallesDesLignes(), f.Libres().Salles(1, 8));
    // S101 is busy at 2-3: free in the span 8-10 of day 2, listed.
    const QImage image = Capturer(f, QStringLiteral("recherche-salle-libre"));
    EXPECT_EQ(image.pixelColor(f.GrilleSalles()->ZoneDessin()->mapTo(&f, r.center())), QColor(Qt::red));

    // A row chosen, then the course created at the place in that room.
    const auto& lignes = f.SallesDesLignes();
    const auto it = std::find(lignes.begin(), lignes.end(), labo);
    ASSERT_NE(it, lignes.end());
    f.RechercheListeSalles()->Liste()->SelectionnerLigne(uint32_t(it - lignes.begin()) + 1);
    f.RechercheListeSallesSurSelection();
    ASSERT_TRUE(f.BoutonPlacerCreer()->isEnabled());
    ASSERT_EQ(f.RechercheListeSalles()->Liste()->NombreLignesSelectionnees(), 1);
    // The rooms list of the tab, showing the room, where it is selected for the rooms' timetable to show it.
    ASSERT_TRUE(FixerSalleExtraite(labo, true));
    QWidget hote;
    auto liste = std::make_shared<TFicheListeSalles>();
    GardeValeur<std::shared_ptr<IAffichageListe>> garde{InfosGenre(GenreAffichage::Salles).Affichage, liste};
    struct Fin {
        ~Fin() { LibererContenuListeSalles(ContenuListeSalles); }
    } fin;
    liste->Integrer(&hote, 0);
    const uint32_t avant = XiNombreArticles(TableCoursCourante());
    f.PlacerCreerLeCoursClick();
    ASSERT_EQ(XiNombreArticles(TableCoursCourante()), avant + 1);
    TCours* t = TableCoursCourante();
    const uint32_t cree = XiNumeroCourant(t);
    ASSERT_TRUE(XiLireArticle(t, cree));
    EXPECT_TRUE(CoursEstPlace(*t));
    EXPECT_EQ(t->Place, 8u);
    EXPECT_EQ(t->Duree, 3u);
    EXPECT_EQ(NombreOccurrencesRessourceDansCours(GSalle, labo, cree, false, DomaineCours(cree)), 1u);
    // The rooms' timetable follows, on the room chosen.
    EXPECT_EQ(affiches, std::vector<std::string>{"VOK/SALLE/VOK"});
    const TListeCardinaux& choisies = InfosGenre(GenreAffichage::Salles).Selection;
    ASSERT_EQ(choisies.Nombre, 1u);
    EXPECT_EQ(choisies.Elements[0], labo);
    EXPECT_EQ(liste->Liste()->NombreLignesSelectionnees(), 1);

    // A duration change empties the grid until the next search.
    f.SaisieDuree()->setCurrentIndex(1);
    EXPECT_EQ(f.PlaceChoisie(), TFicheAffRechercheSalleLibre::AucunePlace);
    EXPECT_EQ(f.CouleurCellule(1, 3, 1), std::nullopt);
}

// A room of one occurrence in a room group shows in the rooms list only unfolded: the creation unfolds the
// list to select it, and its timetable follows.
TEST_F(RechercheSalleLibreTest, ARoomOfAGroupCreatedInIsSelectedInTheUnfoldedList)
{
    ASSERT_TRUE(CreerMatiere("PHYS", "Physique"));
    const uint32_t labos = Salle("Labos", 2), laboA = Salle("Labo A");
    ASSERT_TRUE(CreerRelationSalles(labos, laboA, 1));
    std::vector<std::string> affiches;
    TInstallationCrochet<decltype(CrochetsDeRechercheSalleLibre().AfficherAffichage)> afficher{
        CrochetsDeRechercheSalleLibre().AfficherAffichage,
        [&](const std::string& g, const std::string& o, const std::string& a) { affiches.push_back(g + "/" + o + "/" + a); }};
    GardeValeur<bool> deploiement{DeploiementSalles, false};
    TFicheAffRechercheSalleLibre& f = Ouvrir();
    f.RechercherClick();
    const QRect r = f.GrilleSalles()->RectangleCellule({1, 0});
    f.GrilleSallesSurGrilleMouseDown(r.center().x(), 1, 0);
    const auto& lignes = f.SallesDesLignes();
    const auto it = std::find(lignes.begin(), lignes.end(), laboA);
    ASSERT_NE(it, lignes.end()) << "Labo A, du groupe Labos, est libre le mardi";
    f.RechercheListeSalles()->Liste()->SelectionnerLigne(uint32_t(it - lignes.begin()) + 1);
    f.RechercheListeSallesSurSelection();

    // The list folded: the group's row only.
    QWidget hote;
    auto liste = std::make_shared<TFicheListeSalles>();
    GardeValeur<std::shared_ptr<IAffichageListe>> garde{InfosGenre(GenreAffichage::Salles).Affichage, liste};
    struct Fin {
        ~Fin() { LibererContenuListeSalles(ContenuListeSalles); }
    } fin;
    ASSERT_TRUE(FixerSalleExtraite(labos, true));
    liste->Integrer(&hote, 0);
    const int32_t pliees = liste->Liste()->Liste()->RowCount();
    f.PlacerCreerLeCoursClick();
    EXPECT_TRUE(DeploiementSalles);
    EXPECT_GT(liste->Liste()->Liste()->RowCount(), pliees);
    const TListeCardinaux& choisies = InfosGenre(GenreAffichage::Salles).Selection;
    ASSERT_EQ(choisies.Nombre, 1u);
    EXPECT_EQ(choisies.Elements[0], laboA);
    EXPECT_EQ(liste->Liste()->NombreLignesSelectionnees(), 1);
    EXPECT_EQ(affiches, std::vector<std::string>{"VOK/SALLE/VOK"});
}

// The course list with one course given: the course's own length and fortnight searched, the places where its
// teacher is softly unavailable tinted, rooms of another site in red, and the course placed on the half chosen
// with the preference's state capped by its own; consultation shows no place button.
TEST_F(RechercheSalleLibreTest, TheCourseGivenIsPlacedWhereTheUserChose)
{
    genre = GenreAffichage::Cours;
    std::vector<std::string> affiches;
    TInstallationCrochet<decltype(CrochetsDeRechercheSalleLibre().AfficherAffichage)> afficher{
        CrochetsDeRechercheSalleLibre().AfficherAffichage,
        [&](const std::string& g, const std::string& o, const std::string& a) { affiches.push_back(g + "/" + o + "/" + a); }};
    const uint32_t cours = CoursSeul(2, PeriodeCours::SemaineQ);
    // Soft unavailability of its teacher at place 12 (Tuesday, fifth row).
    ASSERT_TRUE(CreerDisponibilite(GA_Professeur, dernierProf, GD_IndisponibiliteSouple, S::Toutes(), 12, 12));
    Placer(cours, 0, SemainesA());
    Modifier(cours, [](TCours& c) { c.Etat = 2; });
    ASSERT_TRUE(CreerSite("Annexe"));
    const uint32_t annexe = SiteDIdent(IdentDuSite(SiteParDefaut()) + 1);
    const uint32_t loin = Salle("Loin");
    ASSERT_TRUE(ModifierSiteSalle(loin, annexe));
    // The course stands on the site of the Gymnase.
    Modifier(cours, [this](TCours& c) { c.Site = SiteDeSalle(salle2); });
    AjouterDansListeTrieeSansDoublon(cours, ContexteCoursCourant().Cours);
    // The store of an open base's placement, which the tints read.
    const auto store = std::make_unique<TDiagnostics>(39, S::Toutes());
    Installer(ContextePlacement().Diagnostics, store.get());

    TFicheAffRechercheSalleLibre& f = Ouvrir();
    ASSERT_TRUE(f.CoursDonne());
    EXPECT_NE(f.TitrePanneau().find(TraduireCle("FicAffRechercheSalleLibreTitreRessource")), std::string::npos);
    EXPECT_TRUE(f.BoutonPlacerCreer()->isVisibleTo(&f));
    f.RechercherClick();
    EXPECT_EQ(f.Recherche().Duree, 2u);
    ASSERT_FALSE(f.Libres().Salles(2, 12).empty());
    EXPECT_EQ(f.CouleurCellule(1, 4, 1), std::optional<uint32_t>(0x80FFFF));
    EXPECT_EQ(f.CouleurCellule(1, 4, 2), std::optional<uint32_t>(0x80FFFF));
    EXPECT_EQ(f.CouleurCellule(1, 2, 2), std::optional<uint32_t>(0xFFFFFF));
    EXPECT_TRUE(f.SalleAutreSite(loin));
    EXPECT_FALSE(f.SalleAutreSite(salle2));

    // The right half of Tuesday's second row: weeks B, at place 9.
    const QRect r = f.GrilleSalles()->RectangleCellule({1, 1});
    f.GrilleSallesSurGrilleMouseDown(r.right() - 2, 1, 1);
    ASSERT_EQ(f.PlaceChoisie(), 9u);
    ASSERT_EQ(f.DemiChoisie(), 2);
    const QImage image = Capturer(f, QStringLiteral("recherche-salle-libre-cours"));
    const QPoint gauche = f.GrilleSalles()->ZoneDessin()->mapTo(&f, QPoint(r.left() + 3, r.center().y()));
    const QPoint droite = f.GrilleSalles()->ZoneDessin()->mapTo(&f, QPoint(r.right() - 3, r.center().y()));
    EXPECT_EQ(image.pixelColor(droite), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(gauche), QColor(Qt::white));
    const auto& lignes = f.SallesDesLignes();
    const auto it = std::find(lignes.begin(), lignes.end(), salle2);
    ASSERT_NE(it, lignes.end());
    f.RechercheListeSalles()->Liste()->SelectionnerLigne(uint32_t(it - lignes.begin()) + 1);
    f.RechercheListeSallesSurSelection();
    f.PlacerCreerLeCoursClick();
    const TCours place = Lire(cours);
    EXPECT_TRUE(CoursEstPlace(place));
    EXPECT_EQ(place.Place, 9u);
    EXPECT_EQ(place.Etat, 2);
    EXPECT_EQ(place.Periode, PeriodeCours::SemaineB);
    EXPECT_EQ(NombreOccurrencesRessourceDansCours(GSalle, salle2, cours, false, DomaineCours(cours)), 1u);
    EXPECT_EQ(affiches, std::vector<std::string>{"VOK/COURS/VOK"});

    EntrerModeConsultation();
    struct Sortie {
        ~Sortie() { QuitterModeConsultation(); }
    } sortie;
    f.Actualiser(0);
    EXPECT_FALSE(f.BoutonPlacerCreer()->isVisibleTo(&f));
}

} // namespace
} // namespace vok::test
