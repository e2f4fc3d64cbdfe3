#include "JourneesDeTest.h"

#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "absences/WinMotifAbsence.h"
#include "absences/ui/FicheGrilleAbsences.h"
#include "controls/lists/WinAffichage.h"
#include "support/GardeValeur.h"

#include "controls/gfx/ImagesRessources.h"
#include "courses/ui/FicPreci.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinPonderation.h"
#include "grid/BlocsBoutons.h"
#include "grid/BlocsTextes.h"
#include "grid/OrdresContenuBlocs.h"
#include "grid/WinChoixAffichagePlanning.h"
#include "model/records/Eleves.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "shell/ApplicationVok.h"
#include "controls/base/ImagesApplication.h"
#include "support/ui/Fenetres.h"

#include <QtGui/QPainter>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace vok::test;

namespace {

// The grid the blocks ask for their selection, swap, marks and diagnostics: answers the test sets. The
// weekly grid reports no course diagnostics over its weeks yet (nor a diagnostic-colour setting), and sets
// its two marks only in the middle of a swap: the blocks' drawing of them is shown through this grid.
class GrilleDessinDeTest : public GrilleJourneesDeTest {
public:
    std::vector<uint32_t> Selection;
    bool Permutation = false, AvecCouleurs = true, AvecSelection = false;
    uint32_t Marques[2] = {0, 0};
    std::map<uint32_t, TDiagnosticsCours> Diagnostics;
    std::vector<uint32_t> Clics;

    bool CoursSelectionneGrille(uint32_t cours) const override
    {
        return std::find(Selection.begin(), Selection.end(), cours) != Selection.end();
    }
    bool PermutationEnCours() const override { return Permutation; }
    uint32_t CoursMarqueGrille(int32_t n) const override { return n == 1 || n == 2 ? Marques[n - 1] : 0; }
    TDiagnosticsCours DiagnosticsCoursSemaines(uint32_t cours) const override
    {
        const auto i = Diagnostics.find(cours);
        return i == Diagnostics.end() ? TDiagnosticsCours{} : i->second;
    }
    bool CouleursDiagnostic() const override { return AvecCouleurs; }
    bool AvecSelectionCours() const override { return AvecSelection; }
    void CoursDuBlocClique(TBloc*, uint32_t cours, uint32_t) override { Clics.push_back(cours); }
};

TColor PixelBloc(const QImage& image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return static_cast<TColor>(qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16));
}

constexpr TColor CouleurMaths = 0x3366CC;

class BlocsDessinTest : public JourneesTest {
protected:
    void SetUp() override
    {
        JourneesTest::SetUp();
        // The letter pictures of the diagnostic strip, which the application builds at its start.
        if (ApplicationVok().Images().NombreTraitements() == 0)
            ApplicationVok().Images().CreerImagesLettres();
        Remplacer(Hauteur);
        ChoixAffichageParDefaut();
        ASSERT_TRUE(CreerMatiere("MATH", "Maths"));
        maths = XiNumeroCourant(cadre::Handle(TableMatiere));
        ASSERT_TRUE(ModifierCouleurMatiereCourante(CouleurMaths));
        FixerMatiere(c1, maths);
    }
    void TearDown() override
    {
        blocs.clear();
        ChoixAffichageParDefaut();
        EffacerChoixCouleurs();
        FixerModeDaltonien(0);
        JourneesTest::TearDown();
    }
    // A grid of the same days whose rows are `hauteur` pixels high.
    void Remplacer(int32_t hauteur)
    {
        colonnes.clear();
        auto g = std::make_unique<GrilleDessinDeTest>();
        dessin = g.get();
        grille = std::move(g);
        DimensionnerGrille(*grille, 5, 8, Largeur, hauteur);
    }
    static void FixerMatiere(uint32_t cours, uint32_t matiere)
    {
        TCours* t = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(t, cours));
        t->Matiere = matiere;
        ASSERT_TRUE(XiModifier(t));
    }
    static void FixerEtat(uint32_t cours, uint8_t etat)
    {
        TCours* t = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(t, cours));
        t->Etat = etat;
        ASSERT_TRUE(XiModifier(t));
    }
    // A shown block of the courses in a column of the first teacher's Monday.
    TBloc& Bloc(std::initializer_list<uint32_t> cours, uint8_t genre = GenreBloc::Journee)
    {
        if (journee == nullptr)
            journee = &Colonne(TypeGrille::Professeur, prof1, 0);
        blocs.push_back(std::make_unique<TBloc>(0, 0, false, genre, journee, grille.get()));
        TBloc& b = *blocs.back();
        for (uint32_t c : cours)
            b.AjouterCours(c);
        b.Montrer(true);
        return b;
    }
    static QImage Image(const TBloc& b) { return b.Forme()->grab().toImage(); }

    uint32_t maths = 0;
    GrilleDessinDeTest* dessin = nullptr;
    TVokJourneeRessource* journee = nullptr;
    std::vector<std::unique_ptr<TBloc>> blocs;
};

} // namespace

TEST_F(BlocsDessinTest, FondDeLaMatiereVerrouEtCadre)
{
    FixerEtat(c1, EtatCours::Impose);
    TBloc& b = Bloc({c1});
    const QImage image = Capturer(*b.Forme(), "bloc-impose");
    ASSERT_EQ(image.width(), Largeur - 2);
    const int32_t droite = image.width() - 1, bas = image.height() - 1;
    EXPECT_EQ(PixelBloc(image, 0, 10), clWhite);
    EXPECT_EQ(PixelBloc(image, 10, 0), clWhite);
    EXPECT_EQ(PixelBloc(image, droite, 10), clBlack);
    EXPECT_EQ(PixelBloc(image, 10, bas), clBlack);
    // One course draws no button strip: the subject's colour reaches the left edge.
    EXPECT_EQ(PixelBloc(image, 2, bas / 2), CouleurMaths);
    EXPECT_EQ(PixelBloc(image, 2, 2), CouleurMaths);
    // The red lock at the top right, inset by the border width plus 2.
    const QImage verrou = ImageRessource("VerrouRougePetit");
    ASSERT_GT(verrou.width(), 2);
    const int32_t marge = b.Forme()->LargeurBord + 2;
    const QRect zone(droite - marge - verrou.width() + 1, marge, verrou.width(), verrou.height());
    EXPECT_FALSE(EtendueEncre(image, QCouleur(CouleurMaths), zone).isEmpty());
    EXPECT_TRUE(EtendueEncre(image, QCouleur(CouleurMaths), QRect(marge, marge, 6, 6)).isEmpty());

    // While the course precisions window is open: a black frame all round and no raised one inside it.
    auto precisions = std::make_unique<TFichePrecisions>(std::vector<uint32_t>{c1});
    precisions->show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(FenetrePrecisionsAffichee());
    const QImage cadreNoir = Capturer(*Bloc({c1}).Forme(), "bloc-cadre-noir");
    precisions->hide();
    precisions.reset();
    EXPECT_EQ(PixelBloc(cadreNoir, 0, 10), clBlack);
    EXPECT_EQ(PixelBloc(cadreNoir, 10, 0), clBlack);
    EXPECT_EQ(PixelBloc(cadreNoir, droite, 10), clBlack);
    EXPECT_EQ(PixelBloc(cadreNoir, 1, 10), CouleurMaths);
    EXPECT_EQ(PixelBloc(cadreNoir, droite - 1, 10), CouleurMaths);
}

TEST_F(BlocsDessinTest, UneHauteurDePoliceNulleNeDessineRienDedans)
{
    // Two slots an hour over rows of 3 pixels give a font height of 0.
    Remplacer(3);
    TBloc& b = Bloc({c1});
    b.Forme()->setGeometry(0, 0, 40, 40);
    const QImage image = Image(b);
    for (const QPoint p : {QPoint(20, 20), QPoint(2, 2), QPoint(0, 10)})
        EXPECT_NE(PixelBloc(image, p.x(), p.y()), CouleurMaths);
}

TEST_F(BlocsDessinTest, LesSeparateursDeMiJourneePrennentUnPixel)
{
    TypeInfosBase& infos = InfosBase();
    infos.RecreationMatin = true;
    infos.PlaceRecreationMatin = 4;
    // c1 covers places 2 and 3: it ends just before the separator; the next one starts at it.
    const uint32_t apres = CoursPlace(2, 4, PeriodeCours::SemaineAB, prof1);
    TBloc& avant = Bloc({c1});
    TBloc& suivant = Bloc({apres});
    Image(avant);
    Image(suivant);
    EXPECT_EQ(avant.Forme()->RectangleDessin, avant.Forme()->rect().adjusted(0, 0, 0, -1));
    EXPECT_EQ(suivant.Forme()->RectangleDessin, suivant.Forme()->rect().adjusted(0, 1, 0, 0));
    infos.RecreationMatin = false;
    Image(avant);
    EXPECT_EQ(avant.Forme()->RectangleDessin, avant.Forme()->rect());
}

TEST_F(BlocsDessinTest, UneMatiereFiltreeEstGriseeSansTexteNiCadre)
{
    auto* contexte = dynamic_cast<TVokContexteGrille*>(grille->Contexte());
    ASSERT_NE(contexte, nullptr);
    auto filtre = std::make_unique<TFiltrageCours>();
    filtre->Ajouter(MatiereSansNom());
    contexte->FixerFiltre(std::move(filtre));
    const QImage image = Image(Bloc({c1}));
    EXPECT_TRUE(EtendueEncre(image, QCouleur(0xE1E1E1)).isEmpty());
}

TEST_F(BlocsDessinTest, CouleursDeSitesSelonLeChoixDuGenre)
{
    // Without several sites the choice changes nothing.
    FixerChoixCouleurSites(GenrePlanning::Professeurs, true);
    EXPECT_EQ(PixelBloc(Image(Bloc({c1})), 2, 10), CouleurMaths);
}

TEST_F(BlocsDessinTest, CadreDuCoursSelectionneSelonSesDiagnostics)
{
    using D = IGrilleJournees::TDiagnosticsCours;
    const TypeDiagnostics recreation{DiagRecreation};
    struct Cas {
        const char* nom;
        bool selectionne;
        D diagnostics;
        uint32_t marque;
        bool couleurs;
        uint8_t daltonien;
        TColor attendu;
    };
    const Cas cas[] = {
        {"sélectionné sans diagnostic", true, {}, 0, true, 0, 0x0000FF},
        {"accessibilité des couleurs", true, {}, 0, true, 1, 0x000099},
        {"diagnostics vides", true, {true, {}, {}}, 0, true, 0, clWhite},
        {"diagnostics", true, {true, recreation, {}}, 0, true, 0, 0xFFFF80},
        {"sans couleurs de diagnostic", true, {true, {}, recreation}, 0, false, 0, 0x6EFEFE},
        {"premier cours marqué", true, {}, 1, true, 0, 0x00FF00},
        {"second cours marqué", true, {}, 2, true, 0, 0x0000FF},
        {"non sélectionné", false, {}, 0, true, 0, CouleurMaths},
    };
    for (const Cas& c : cas) {
        FixerModeDaltonien(c.daltonien);
        dessin->Selection = c.selectionne ? std::vector<uint32_t>{c1} : std::vector<uint32_t>{};
        dessin->Diagnostics = {{c1, c.diagnostics}};
        dessin->Marques[0] = c.marque == 1 ? c1 : 0;
        dessin->Marques[1] = c.marque == 2 ? c1 : 0;
        dessin->AvecCouleurs = c.couleurs;
        TBloc& b = Bloc({c1});
        const QImage image = Image(b);
        // Border 2: a raised frame of 2, the coloured frame of 2, a sunken frame of 2.
        ASSERT_EQ(b.Forme()->LargeurBord, 2);
        EXPECT_EQ(PixelBloc(image, 3, image.height() / 2), c.attendu) << c.nom;
        EXPECT_EQ(PixelBloc(image, image.width() - 4, image.height() / 2), c.attendu) << c.nom;
        if (c.selectionne) {
            EXPECT_EQ(PixelBloc(image, 4, image.height() / 3), clBlack) << c.nom;
        }
    }
    // A son without diagnostics is framed in magenta; a father gets no frame at all.
    FixerModeDaltonien(0);
    Placer(pere, 0, S::Toutes());
    FixerMatiere(fils1, maths);
    FixerMatiere(pere, maths);
    dessin->Selection = {fils1, pere};
    dessin->Diagnostics.clear();
    dessin->Marques[0] = dessin->Marques[1] = 0;
    const QImage fils = Image(Bloc({fils1}));
    EXPECT_EQ(PixelBloc(fils, 3, fils.height() / 2), 0xFF00FFu);
    const QImage perePeint = Image(Bloc({pere}));
    EXPECT_EQ(PixelBloc(perePeint, 3, perePeint.height() / 2), CouleurMaths);
    EXPECT_EQ(PixelBloc(perePeint, 1, perePeint.height() / 2), CouleurMaths);
}

TEST_F(BlocsDessinTest, BandeDesDiagnosticsDesDeuxCotes)
{
    Remplacer(40);
    dessin->Selection = {c1};
    dessin->Diagnostics = {{c1, {true, TypeDiagnostics{DiagVoeuCours}, TypeDiagnostics{DiagIndisponibiliteCours}}}};
    TBloc& b = Bloc({c1});
    const QImage image = Capturer(*b.Forme(), "bloc-diagnostics");
    const int32_t bord = b.Forme()->LargeurBord, w = bord / 2 + 1;
    ASSERT_EQ(bord, 4);
    // Inside the raised frame and the coloured frame.
    const QRect rf = image.rect().adjusted(w + bord, w + bord, -(w + bord), -(w + bord));
    EXPECT_EQ(PixelBloc(image, rf.left() + 4, rf.bottom() - 4), CouleurVerte());
    EXPECT_EQ(PixelBloc(image, rf.right() - 4, rf.bottom() - 4), CouleurRouge());
    EXPECT_EQ(PixelBloc(image, rf.center().x(), rf.bottom() - 1), 0xFFFF80u);
    EXPECT_EQ(PixelBloc(image, rf.center().x(), rf.top() + w + 1), CouleurMaths);
}

TEST_F(BlocsDessinTest, BlocsDeSelectionEtDeMeilleurePlace)
{
    struct Cas {
        bool permutation;
        uint8_t daltonien;
        TColor attendu;
    };
    for (const Cas& c : {Cas{false, 0, 0x00BF00}, Cas{false, 1, 0x00CC00}, Cas{true, 0, 0x03D1FD}}) {
        dessin->Permutation = c.permutation;
        FixerModeDaltonien(c.daltonien);
        TBloc& b = Bloc({c1}, GenreBloc::Selection);
        const QImage image = Image(b);
        // Inside by half the border plus one, the border's width in colour, then a white pixel.
        EXPECT_EQ(PixelBloc(image, 2, image.height() / 2), c.attendu);
        EXPECT_EQ(PixelBloc(image, 3, image.height() / 2), c.attendu);
        EXPECT_EQ(PixelBloc(image, 4, image.height() / 2), clWhite);
    }
    TBloc& meilleure = Bloc({c1}, GenreBloc::MeilleurePlace);
    const QImage image = Capturer(*meilleure.Forme(), "bloc-meilleure-place");
    EXPECT_EQ(PixelBloc(image, image.width() / 2, 2), clAqua);
    EXPECT_EQ(PixelBloc(image, 2, 2), 0xFF0000u);
    // The blue hatch inside.
    int32_t bleus = 0;
    for (int32_t y = 8; y < image.height() - 8; ++y)
        for (int32_t x = 8; x < image.width() - 8; ++x)
            bleus += PixelBloc(image, x, y) == 0xFF0000u;
    EXPECT_GT(bleus, 20);
}

TEST_F(BlocsDessinTest, PlusieursCoursSurFondHachureAvecBoutons)
{
    const uint32_t autre = CoursPlace(2, 2, PeriodeCours::SemaineAB, prof1);
    FixerMatiere(autre, maths);
    TBloc& b = Bloc({c1, autre});
    const QImage image = Capturer(*b.Forme(), "bloc-deux-cours");
    const QRect bande = b.Forme()->Boutons().Rectangle();
    // 15 % of 60 pixels: a strip 9 pixels wide of two buttons, the first shown (white), the second raised.
    EXPECT_EQ(bande, QRect(QPoint(1, 1), QPoint(8, image.height() - 2)));
    EXPECT_EQ(PixelBloc(image, 2, 2), clWhite);
    EXPECT_EQ(QColor(image.pixel(2, 8 + 2)), QCouleur(clBtnFace));
    EXPECT_EQ(PixelBloc(image, 20, image.height() / 2), CouleurMaths);
}

TEST_F(BlocsDessinTest, BoutonsDefilementSelectionEtClics)
{
    std::vector<uint32_t> cours;
    for (int i = 0; i < 5; ++i)
        cours.push_back(CoursPlace(2, 2, PeriodeCours::SemaineAB, prof1));
    TBloc& b = Bloc({});
    for (uint32_t c : cours)
        b.AjouterCours(c);
    TBlocBoutons& boutons = b.Forme()->Boutons();
    ASSERT_EQ(boutons.NombreCours(), 5);
    // Three squares of 9 pixels: up arrow, one course, down arrow.
    boutons.FixerRectangle(QRect(1, 1, 9, 27));
    ASSERT_EQ(boutons.NombreVisibles(), 3);
    ASSERT_TRUE(boutons.AvecFleches());
    const auto centre = [&](int i) { return boutons.CarreBouton(i).center(); };
    const auto clic = [&](int i, Qt::KeyboardModifiers touches = {}) {
        boutons.Cliquer(Qt::LeftButton, Qt::LeftButton, touches, centre(i));
    };
    EXPECT_EQ(boutons.Premier, 1);
    for (int premier : {2, 3, 4, 5, 5}) {
        clic(3);
        EXPECT_EQ(boutons.Premier, premier);
    }
    clic(1);
    EXPECT_EQ(boutons.Premier, 4);
    // The middle button stands for course 4; the grid is told of the click.
    dessin->AvecSelection = true;
    clic(2);
    EXPECT_EQ(boutons.Selectionnes, (std::vector<uint32_t>{4}));
    EXPECT_EQ(boutons.Affiches, (std::vector<uint32_t>{4}));
    EXPECT_EQ(dessin->Clics, (std::vector<uint32_t>{b.CoursNumero(4)}));
    // Ctrl on the only selected button empties the selection and shows course 1.
    clic(2, Qt::ControlModifier);
    EXPECT_TRUE(boutons.Selectionnes.empty());
    EXPECT_EQ(boutons.Affiches, (std::vector<uint32_t>{1}));
    // A right click does nothing; nor does a left press with the right button held.
    boutons.Cliquer(Qt::RightButton, Qt::RightButton, {}, centre(2));
    boutons.Cliquer(Qt::LeftButton, Qt::LeftButton | Qt::RightButton, {}, centre(2));
    EXPECT_TRUE(boutons.Selectionnes.empty());
    // A disabled course clicked becomes the only one shown, the selection untouched.
    b.ActiverCours(b.CoursNumero(4), false);
    clic(2);
    EXPECT_TRUE(boutons.Selectionnes.empty());
    EXPECT_EQ(boutons.Affiches, (std::vector<uint32_t>{4}));
    EXPECT_EQ(dessin->Clics.size(), 2u);
    // The shape's own press goes to the strip.
    b.ActiverCours(b.CoursNumero(4), true);
    QTest::mousePress(b.Forme(), Qt::LeftButton, {}, centre(2));
    EXPECT_EQ(boutons.Selectionnes, (std::vector<uint32_t>{4}));
    EXPECT_TRUE(b.Forme()->Boutons().MemeCours());
}

TEST_F(BlocsDessinTest, LesBoutonsSuiventLaSelectionDeLaGrille)
{
    const uint32_t a = CoursPlace(2, 2, PeriodeCours::SemaineAB, prof1);
    const uint32_t b2 = CoursPlace(2, 2, PeriodeCours::SemaineAB, prof1);
    dessin->AvecSelection = true;
    dessin->Selection = {a, b2};
    TBloc& b = Bloc({c1, a, b2});
    TBlocBoutons& boutons = b.Forme()->Boutons();
    EXPECT_EQ(boutons.Selectionnes, (std::vector<uint32_t>{2, 3}));
    EXPECT_EQ(boutons.Affiches, (std::vector<uint32_t>{2, 3}));
    // Nothing selected: the one course shown stays.
    dessin->Selection.clear();
    boutons.AfficherCours(b2);
    boutons.ActualiserSelection();
    EXPECT_TRUE(boutons.Selectionnes.empty());
    EXPECT_EQ(boutons.Affiches, (std::vector<uint32_t>{3}));
}

namespace {

// The lines a course writes from a column's point of view in a rectangle of `lignes` lines.
std::vector<std::string> LignesEcrites(uint32_t cours, uint8_t genre, uint32_t ressource, int32_t lignes,
                                bool uneSeuleInfo = false)
{
    QImage image(58, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter peintre(&image);
    QFont police(QStringLiteral("Arial"));
    police.setBold(true);
    police.setPixelSize(11);
    peintre.setFont(police);
    TPointDeVueTextes vue;
    vue.Genre = genre;
    vue.Ressource = ressource;
    vue.Semaines = TypeDomaineHebdomadaire::Toutes();
    vue.UneSeuleInfo = uneSeuleInfo;
    TRubriquesCours rubriques;
    const int32_t n = RassemblerRubriques(cours, vue, rubriques);
    const TDispositionLignes d =
        DisposerLignes(QRect(0, 0, 58, 200), 1, lignes * 12, -11, n, !rubriques.Parties.empty(), false);
    return EcrireLignesCours(peintre, d, genre, uneSeuleInfo, rubriques);
}

std::string NomDeRessource(uint8_t genre, uint32_t ressource)
{
    std::string t;
    NomRessource(genre, ressource, 0, t, 0);
    return t;
}

} // namespace

TEST_F(BlocsDessinTest, LignesDesCoursSelonLeGenreDeLaColonne)
{
    // A course of three rooms for the second teacher.
    const uint32_t salles = Cours(2, {{GProf, prof2}, {GSalle, salle1}, {GSalle, salle2}, {GSalle, salleGroupe}});
    FixerMatiere(salles, maths);
    // c2 taught to a named group of its class.
    ASSERT_TRUE(ChercherRelationRessourceDuCours(c2, GClasse, classe2));
    ASSERT_TRUE(ModifierNomGroupeRelationCourante("G1"));
    struct Cas {
        const char* nom;
        uint32_t cours;
        uint8_t genre;
        uint32_t ressource;
        int32_t lignes;
        std::vector<std::string> attendu;
    };
    const std::vector<Cas> cas = {
        // A teacher column never lists the teacher; a room column never rooms.
        {"professeur", c1, GProf, prof1, 5, {"Maths", "6A", "S101"}},
        {"salle", c1, GSalle, salle1, 5, {"Maths", NomDeRessource(GProf, prof1), "6A"}},
        // Lines are bounded by the rectangle; rooms come in the alphabetical order.
        {"trois salles", salles, GProf, prof2, 2, {"Maths", "Gymnase"}},
        {"trois salles en entier", salles, GProf, prof2, 9, {"Maths", "Gymnase", "S101", "Sciences"}},
        // A group is written in brackets in a class column; a class column shows the parts line first.
        {"groupe", c3, GClasse, classe1, 5, {NomDeRessource(GProf, prof2), "[Latin]"}},
        {"parties", c4, GClasse, classe1, 5, {"6A1", NomDeRessource(GProf, prof2), "Sciences"}},
        {"colonne de partie", c4, GPartie, partie1, 5, {NomDeRessource(GProf, prof2), "Sciences"}},
        {"groupe nommé", c2, GProf, prof1, 5, {"[G1]", "6B"}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(LignesEcrites(c.cours, c.genre, c.ressource, c.lignes), c.attendu) << c.nom;
}

TEST_F(BlocsDessinTest, LesChoixDAffichageChangentLesLignesSansAutreEtape)
{
    ASSERT_EQ(LignesEcrites(c1, GProf, prof1, 5), (std::vector<std::string>{"Maths", "6A", "S101"}));
    // The class hidden, then the room moved before the subject.
    ASSERT_TRUE(ChercherChoixParRubrique(GenrePlanning::Professeurs, RubriqueBloc::Classe));
    TableChoixAffichage()->Affiche = 0;
    ASSERT_TRUE(XiModifier(TableChoixAffichage()));
    EXPECT_EQ(LignesEcrites(c1, GProf, prof1, 5), (std::vector<std::string>{"Maths", "S101"}));
    ASSERT_TRUE(ChercherChoixParRubrique(GenrePlanning::Professeurs, RubriqueBloc::Salle));
    TableChoixAffichage()->Rang = 0;
    ASSERT_TRUE(XiModifier(TableChoixAffichage()));
    ASSERT_TRUE(ChercherChoixParRubrique(GenrePlanning::Professeurs, RubriqueBloc::Matiere));
    TableChoixAffichage()->Rang = 3;
    ASSERT_TRUE(XiModifier(TableChoixAffichage()));
    ASSERT_TRUE(ChercherChoixParRubrique(GenrePlanning::Professeurs, RubriqueBloc::Salle));
    TableChoixAffichage()->Rang = 1;
    ASSERT_TRUE(XiModifier(TableChoixAffichage()));
    EXPECT_EQ(LignesEcrites(c1, GProf, prof1, 5), (std::vector<std::string>{"S101", "Maths"}));
    // Nothing shown, nothing written.
    for (int32_t rang = 1; ChercherChoixParRang(GenrePlanning::Professeurs, rang); ++rang) {
        TableChoixAffichage()->Affiche = 0;
        ASSERT_TRUE(XiModifier(TableChoixAffichage()));
    }
    EXPECT_TRUE(LignesEcrites(c1, GProf, prof1, 5).empty());
}

TEST_F(BlocsDessinTest, PonderationUnitaireEtPartiesSelonLesOptionsDAffichage)
{
    // c4 is taught to a part of a class; c1 gets a weighting of value 1.
    // The base's default weighting is the one of value 1.
    ASSERT_TRUE(ChercherPonderationDeValeur(1.0, 1.0) || CreerPonderation(1.0, 1.0, false));
    const uint32_t unitaire = XiNumeroCourant(cadre::Handle(TablePonderation));
    ASSERT_EQ(CoefficientPonderation(unitaire), 1.0);
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(t, c1));
    t->Ponderation = unitaire;
    ASSERT_TRUE(XiModifier(t));
    const std::string partie = "<6A1>", ponderation = LibellePonderation(unitaire);
    auto contient = [](const std::vector<std::string>& lignes, const std::string& texte) {
        return std::find(lignes.begin(), lignes.end(), texte) != lignes.end();
    };
    // Without the options: no weighting of 1, the part between "<" and ">"; one information keeps it.
    EXPECT_FALSE(contient(LignesEcrites(c1, GProf, prof1, 9), ponderation));
    EXPECT_TRUE(contient(LignesEcrites(c4, GProf, prof2, 9), partie));
    // The weighting option set; the class list naming parts with their class: the name carries its own marks
    // ("<6A> 6A1", too wide for the block: shortened to the plain name) and gets none around it.
    vok::test::GardeValeur ponderations{AfficherPonderationsUnitaires(), true};
    EXPECT_TRUE(contient(LignesEcrites(c1, GProf, prof1, 9), ponderation));
    vok::test::GardeValeur nommage{EtatAffRessource().ModeNommageParties, uint8_t{2}};
    const std::vector<std::string> lignes = LignesEcrites(c4, GProf, prof2, 9);
    EXPECT_TRUE(contient(lignes, "6A1"));
    EXPECT_FALSE(contient(lignes, partie));
}

TEST_F(BlocsDessinTest, LesOrdresDesRubriquesParDefautEtLeurLectureParGenre)
{
    using O = TOrdreContenuBloc;
    const O professeur{0, 2, 4, 0, 5, 6, 7, 8, 1}, groupe{0, 1, 4, 0, 5, 6, 7, 8, 2}, salle{0, 1, 2, 0, 5, 6, 7, 8, 4};
    for (bool une : {false, true}) {
        EXPECT_EQ(OrdreRubriquesGrille(une, 0), professeur);
        EXPECT_EQ(OrdreRubriquesGrille(une, 1), groupe);
        EXPECT_EQ(OrdreRubriquesGrille(une, 2), groupe);
        // A part reads the class row, which serves parts; an unknown genre the teacher row.
        EXPECT_EQ(&OrdreRubriquesGrille(une, 3), &OrdreRubriquesGrille(une, 2));
        EXPECT_EQ(OrdreRubriquesGrille(une, 4), salle);
        EXPECT_EQ(OrdreRubriquesGrille(une, 9), professeur);
    }
    // The part row is never written, nor the fourth position of a row, even by the defaults.
    OrdresContenuBlocs()[0][3][0] = 7;
    OrdresContenuBlocs()[1][0][3] = 9;
    OrdresContenuBlocs()[1][4][8] = 0;
    OrdresContenuBlocsParDefaut();
    EXPECT_EQ(OrdresContenuBlocs()[0][3][0], 7);
    EXPECT_EQ(OrdresContenuBlocs()[1][0][3], 9);
    EXPECT_EQ(OrdresContenuBlocs()[1][4][8], 4);
    OrdresContenuBlocs()[0][3][0] = 0;
    OrdresContenuBlocs()[1][0][3] = 0;
}

TEST_F(BlocsDessinTest, DansLesConseilsLesLignesSuiventLOrdreDeLaGrille)
{
    // The councils workgroup, whose unit is not built yet.
    TInstallationCrochet<std::function<bool()>> conseils{CrochetsDesBlocsGrille().GroupeDeTravailConseils,
                                                         [] { return true; }};
    // Nothing shown in the display choices: the councils do not read them.
    for (int32_t rang = 1; ChercherChoixParRang(GenrePlanning::Professeurs, rang); ++rang) {
        TableChoixAffichage()->Affiche = 0;
        ASSERT_TRUE(XiModifier(TableChoixAffichage()));
    }
    EXPECT_EQ(LignesEcrites(c1, GProf, prof1, 5), (std::vector<std::string>{"Maths", "6A", "S101"}));
    // The room put before the class in the teachers' row.
    TOrdreContenuBloc& ligne = OrdresContenuBlocs()[0][0];
    std::swap(ligne[1], ligne[2]);
    EXPECT_EQ(LignesEcrites(c1, GProf, prof1, 5), (std::vector<std::string>{"Maths", "S101", "6A"}));
    EXPECT_EQ(LignesEcrites(c1, GProf, prof1, 2), (std::vector<std::string>{"Maths", "S101"}));
    OrdresContenuBlocsParDefaut();
}

TEST_F(BlocsDessinTest, LaGrilleDesAbsencesDesProfesseursDessineSesCoursCreneauParCreneau)
{
    // Without the absences window, a course of the teachers' absences grid is drawn as in any block.
    const QImage ordinaire = Image(Bloc({c1}, GenreBloc::AbsencesProfesseurs));
    EXPECT_FALSE(EtendueEncre(ordinaire, QCouleur(CouleurMaths)).isEmpty() &&
                 EtendueEncre(ordinaire, QCouleur(0xE1E1E1)).isEmpty());

    // The first teacher ill over the first of c1's two slots (Monday's third place of week 3), the absences
    // window open on him over that week.
    InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
    GardeValeur<TypeDomaineHebdomadaire> semaines(SemainesGrilleAbsences(), S::DeA(3, 3));
    const uint32_t maladie = MotifAbsenceDIdent(1);
    GardeValeur<uint32_t> motif(MotifCourant(), maladie);
    struct Selection {
        explicit Selection(uint32_t prof)
        {
            AjouterDansListeTrieeSansDoublon(prof, InfosGenre(GenreAffichage::Professeurs).Selection);
        }
        ~Selection() { ViderSelectionGenre(GenreAffichage::Professeurs); }
    } selection(prof1);
    constexpr uint32_t semaine3 = 2 * 56;
    ASSERT_TRUE(AjouterAbsenceEtAppliquer(semaine3 + 2, semaine3 + 2, maladie, prof1, 0));
    auto absences = std::make_unique<TFicheGrilleAbsences>();
    absences->resize(900, 700);
    absences->Entrer();

    // Its slots replace the block's content: the absent slot in the reason's colour, the other one white.
    const QImage image = Capturer(*Bloc({c1}, GenreBloc::AbsencesProfesseurs).Forme(), "bloc-absences");
    const auto raison = static_cast<TColor>(CouleurMotifAbsence(maladie));
    ASSERT_NE(raison, CouleurMaths);
    const int32_t x = 4, haut = image.height() / 4, bas = image.height() * 3 / 4;
    EXPECT_EQ(PixelBloc(image, x, haut), raison);
    EXPECT_EQ(PixelBloc(image, x, bas), clWhite);
    // Other kinds never take them.
    const QImage autre = Image(Bloc({c1}));
    EXPECT_EQ(PixelBloc(autre, x, haut), CouleurMaths);
    EXPECT_EQ(PixelBloc(autre, x, bas), CouleurMaths);
    absences->Sortir();
}

TEST_F(BlocsDessinTest, UnEleveVoitUnCoursDepuisSaClasseOuSaPartie)
{
    // A student of the first class and of its part 6A1: c1 is the class's, c4 the part's.
    InitialiserArticleEleve();
    cadre::PoserTexte(cadre::Handle(TableEleve), offsetof(TEleve, Nom), 26, "DUPONT");
    ASSERT_TRUE(AjouterEleveCourant());
    const uint32_t eleve = XiNumeroCourant(cadre::Handle(TableEleve));
    ASSERT_TRUE(AffecterEleveARessource(classe1, eleve, GClasse, false));
    ASSERT_TRUE(AffecterEleveARessource(partie1, eleve, GPartie, false));
    struct Cas {
        const char* quoi;
        std::vector<uint32_t> cours;
        uint8_t genre;
        uint32_t ressource;
    } cas[] = {{"cours de la classe", {c1}, GClasse, classe1},
               {"cours de la partie", {c4}, GPartie, partie1},
               {"plusieurs cours", {c1, c4}, GClasse, classe1}};
    for (const Cas& c : cas) {
        journee = &Colonne(TypeGrille::Eleve, eleve, 0);
        blocs.push_back(std::make_unique<TBloc>(0, 0, false, GenreBloc::Journee, journee, grille.get()));
        TBloc& b = *blocs.back();
        for (uint32_t cours : c.cours)
            b.AjouterCours(cours);
        b.Montrer(true);
        Image(b);
        EXPECT_EQ(b.Forme()->GenreRessource, c.genre) << c.quoi;
        EXPECT_EQ(b.Forme()->RessourceTexte, c.ressource) << c.quoi;
    }
}
