/*
 * Checks how timetable grids are laid out on pages, without real courses: a fake source supplies
 * pieces, texts and titles, and a test printable notes each run of the frame drawing. Most tests
 * build a grid with Creer, change its options, run a preview on a fake printer, then read the
 * texts and rectangles recorded for the pages. Others plant footnotes directly and read the HTML,
 * or draw one grid on a picture and look for ink. Options have to be set before the preview, and
 * pages read before it is released.
 */
#include "printing/grids/ImprimableGrille.h"

#include "framework/base/AfficherMessage.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Dictionnaire.h"
#include "printing/ConvertisseurImp.h"
#include "printing/ImpressionRapport.h"
#include "printing/MetafichierImp.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"
#include "support/ui/ImprimanteFactice.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace imprimable_grille_test {

// A grid of the fake source: its pieces, the text of each course (by course number), whether it starts a new
// resource, its notes by tranche.
struct GrilleFictive {
    std::string Titre;
    std::vector<TPieceGrille> Pieces;
    std::map<uint32_t, std::string> Textes;
    bool NouvelleRessource = false;
    std::map<TypeTrancheImp, std::string> Annotations;
};

TPieceGrille PieceFictive(uint32_t cours, TypeTrancheImp tranche, uint32_t debut, uint32_t duree)
{
    TPieceGrille p;
    p.Cours = cours;
    p.Tranche = tranche;
    p.Debut = debut;
    p.Duree = duree;
    return p;
}

// Five tranches 0 to 4; start labels "h<p>", end labels "f<p>" (only forced), sequences "S<n>".
class CoordsFictives : public TCoordsUtilesGrille {
public:
    void ListerTranches(const TOptionsImprimableGrille&, TypeArrayTranchesImp& tranches) override
    {
        tranches.insert(tranches.end(), {0, 1, 2, 3, 4});
    }
    std::string LibelleHoraire(int32_t genre, uint32_t place, bool forcer) override
    {
        if (genre == 0)
            return "h" + std::to_string(place);
        // An unforced end label is empty, so an "f9" found on a page proves that the caller forced
        // it.
        return forcer ? "f" + std::to_string(place) : std::string();
    }
    std::string LibelleTranche(TypeTrancheImp tranche, bool) override { return std::to_string(tranche); }
    std::string LibelleHeurePleine(int32_t numero) override { return "S" + std::to_string(numero); }
};

class CoursFictifs : public TCoursDansGrille {
public:
    // Keeps a reference to the grid, not a copy: the source's vector must neither be resized nor
    // destroyed while this object is in use.
    explicit CoursFictifs(const GrilleFictive& grille) : Grille(grille)
    {
        FixerCoordonnees(std::make_unique<CoordsFictives>());
    }
    void Couleurs(const TOptionsImprimableGrille&, TColor& fond, TColor& texte) override
    {
        fond = 0xFFFFFF;
        texte = 0;
    }
    void Remplir(const TOptionsImprimableGrille&, bool) override
    {
        // A grid with no pieces adds nothing here, which is how the tests obtain an empty grid.
        for (const TPieceGrille& p : Grille.Pieces)
            AjouterPiece(p.Cours, p.Tranche, p.Debut, p.Duree, 0, 0, 0);
    }
    void Textes(const TOptionsImprimableGrille&, TypeInfosCours& infos) override
    {
        infos.clear();
        // The text is looked up by the course being handled. A course without an entry leaves
        // infos empty, so it has nothing to fit and needs no footnote.
        const auto i = Grille.Textes.find(CoursCourant());
        if (i == Grille.Textes.end())
            return;
        // "|" starts a new line of the block.
        const QStringList morceaux = QString::fromStdString(i->second).split('|');
        // The emptiness test is made before the insertion, so the first line gets 1 and the
        // following ones 2: "a|b" gives {a, 0, 1} then {b, 0, 2}.
        for (const QString& m : morceaux)
            infos.push_back({m.toStdString(), 0, static_cast<uint8_t>(infos.empty() ? 1 : 2)});
    }
    void DessinerComplements(QPainter&, const QRect&, TTaillesCoinsGrille&, const TOptionsImprimableGrille&) override {}

    const GrilleFictive& Grille;
};

const char* const TitresLongs[] = {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi"};
const char* const TitresCourts[] = {"L", "Ma", "Me", "J", "V"};

// The grids given by the test, one after the other; the pages noted for each grid.
class SourceFictive : public TSourcesGrilles {
public:
    explicit SourceFictive(std::vector<GrilleFictive> grilles) : Grilles(std::move(grilles)) {}

    uint32_t Preparer(const TOptionsImprimableGrille&) override
    {
        // Rewinds, so that a second preview of the same printable goes through the grids again
        // from the first.
        Indice = 0;
        return static_cast<uint32_t>(Grilles.size());
    }
    void Liberer() override {}
    std::unique_ptr<TCoursDansGrille> CreerCoursDansGrille(const TOptionsImprimableGrille&) override
    {
        // Valid only while Termine() is false, since the index is not checked here.
        return std::make_unique<CoursFictifs>(Grilles[Indice]);
    }
    // Grid numbers start at 1 and 0 means that no grid is left. Atteindre is the reverse:
    // Atteindre(3) sets the index to 2, and this returns 3 again.
    uint32_t NumeroGrille() const override { return Termine() ? 0 : static_cast<uint32_t>(Indice + 1); }
    bool Termine() const override { return Indice >= Grilles.size(); }
    void Suivante() override { ++Indice; }
    void Atteindre(uint32_t grille) override { Indice = grille - 1; }
    bool ChangementDeRessource() const override { return !Termine() && Grilles[Indice].NouvelleRessource; }
    std::unique_ptr<TMatriceDisponibilites> CreerDisponibilites(const TOptionsImprimableGrille&,
                                                              const TCoordsUtilesGrille&) override
    {
        // No availabilities are supplied, in keeping with the printable of the tests, whose
        // drawing of them is empty.
        return nullptr;
    }
    std::string AnnotationTranche(TypeTrancheImp tranche, int32_t, const TOptionsImprimableGrille&) override
    {
        const auto i = Grilles[Indice].Annotations.find(tranche);
        return i == Grilles[Indice].Annotations.end() ? std::string() : i->second;
    }
    std::string TitreTranche(TypeTrancheImp tranche, bool longue, const TOptionsImprimableGrille&) override
    {
        // Only the long title of tranche 2 can be replaced; its short title stays "Me", so a test
        // can see the fallback to short titles.
        if (longue && !TitreLongForce.empty() && tranche == 2)
            return TitreLongForce;
        return longue ? TitresLongs[tranche] : TitresCourts[tranche];
    }
    std::string Titre(const TOptionsImprimableGrille&, int32_t) override { return Grilles[Indice].Titre; }
    // Pages are kept by title, so two grids of one test need different titles, or the later note
    // replaces the earlier one.
    void NoterPage(int32_t page) override { Pages[Grilles[Indice].Titre] = page; }

    std::vector<GrilleFictive> Grilles;
    size_t Indice = 0;
    std::map<std::string, int32_t> Pages;
    std::string TitreLongForce;
};

// The printable of the tests: the grid's title on a line of 150 pixels; records each drawing of the frame
// (measured or drawn, the reserved bottom height).
class GrilleDeTest : public TImprimableGrille {
public:
    // The base class becomes the owner of the source. Fictive refers to the same object under its
    // own type, so that tests can reach its fields, and is valid as long as the printable lives.
    GrilleDeTest(TRapport& rapport, SourceFictive* source)
        : TImprimableGrille(rapport, std::unique_ptr<TSourcesGrilles>(source)), Fictive(*source)
    {
        // Done in the constructor because Creer dereferences OptionsGrille() straight away.
        AffecterOptionsGrille(std::make_unique<TOptionsImprimableGrille>(nullptr));
    }
    void ImprimerTitre(TBlocImpression& bloc) override
    {
        TRectImp r = bloc.Rect;
        r.Bas = r.Haut + 150;
        // The "Titre " prefix makes the printed title differ from the bare grid name, so a search
        // for "Titre A1" counts title drawings and nothing else.
        EcrireTexte(*bloc.Canevas, r, ".", true, 0, 0, QString::fromStdString("Titre " + Fictive.Titre(*OptionsGrille(), 0)));
        bloc.HauteurUtilisee = 150;
    }
    void DessinerDisponibilites(bool, bool, TMatriceDisponibilites*, TBlocImpression&) override {}
    void DessinerGrilleHorairesEnLignes(TBlocImpression& bloc, TCoordsUtilesGrille& coordonnees) override
    {
        // Noted before the base class draws, so the entry holds the reserve the pass was started
        // with.
        Passes.push_back({EnMesure(), bloc.HauteurReserveeBas});
        TImprimableGrille::DessinerGrilleHorairesEnLignes(bloc, coordonnees);
        // Columns are copied on a drawing pass only, so the tests compare printed rectangles with
        // the widths really used and not with those of a trial.
        if (!EnMesure())
            Colonnes0 = Colonnes();
    }

    // One run of the frame: whether it only measured, and the height kept free at the bottom, in
    // the unit of HauteurLignesCommentaire.
    struct Passe {
        bool Mesure;
        int32_t Reserve;
        bool operator==(const Passe&) const = default;
    };
    SourceFictive& Fictive;
    std::vector<Passe> Passes;
    TColonnesImprimableGrille Colonnes0;
};

std::vector<std::string> TextesDePage(const TMetafichierImp& page)
{
    std::vector<std::string> textes;
    for (const auto& t : page.Textes())
        textes.push_back(t.Texte.toStdString());
    return textes;
}

// Compares whole texts: looking for "J" does not find "Jeudi", and "h0" is not found inside a
// longer label.
bool Contient(const std::vector<std::string>& textes, const std::string& texte)
{
    return std::find(textes.begin(), textes.end(), texte) != textes.end();
}

// Returns the full records, rectangles included, in page order; an empty result means the text was
// not printed.
std::vector<TMetafichierImp::TTexte> Trouver(const TMetafichierImp& page, const std::string& texte)
{
    std::vector<TMetafichierImp::TTexte> trouves;
    for (const auto& t : page.Textes())
        if (t.Texte.toStdString() == texte)
            trouves.push_back(t);
    return trouves;
}

// A base of five days of ten places; a portrait report on the fake printer (600 pixels per inch).
class ImprimableGrilleTest : public vok::test::TablesDeTest {
protected:
    ImprimableGrilleTest() : TablesDeTest(36, {}) {}

    void SetUp() override
    {
        TablesDeTest::SetUp();
        TypeInfosBase& infos = InfosBase();
        infos.NombreJours = 5;
        infos.NombreHeuresParJour = 5;
        infos.NombrePlacesParHeure = 2;
        // Comes after the three fields it works from: 5 hours of 2 places make 10 places a day,
        // over 5 days.
        CalculerDimensionsGrille(infos);
        rapport.Options().Orientation = poPortrait;
    }

    // The grid shows places 0 to 9 and tranches 0 to 4, both ends included, which is the whole
    // fake week. All grids are built on the fixture's single report, so a loop deletes its grid
    // before creating the next one.
    GrilleDeTest& Creer(std::vector<GrilleFictive> grilles)
    {
        auto* grille = new GrilleDeTest(rapport, new SourceFictive(std::move(grilles)));
        TOptionsImprimableGrille& o = *grille->OptionsGrille();
        o.RenduGrille.HeureFin = 9;
        o.RenduGrille.JourFin = 4;
        o.RenduGrille.DemiPension = false;
        o.RenduGrille.Recreation = false;
        return *grille;
    }

    // Declared before the report, so it is still there when the report is destroyed.
    vok::test::ImprimantesFactices factices;
    TRapport rapport;
};

// One course, number 1, on places 0 and 1 of tranche 0, with a text short enough for its block.
GrilleFictive Simple(const std::string& titre, bool nouvelle = false)
{
    GrilleFictive g;
    g.Titre = titre;
    g.Pieces = {PieceFictive(1, 0, 0, 2)};
    g.Textes = {{1, "Maths"}};
    g.NouvelleRessource = nouvelle;
    return g;
}

TEST(ColonnesImprimableGrille, LegendsAroundEqualDataColumns)
{
    TColonnesImprimableGrille c;
    c.LargeurGauche = 200;
    c.LargeurDroite = 100;
    c.FixerLargeur(1300);
    c.Repartir(4);
    // What the legends leave is shared equally: (1300 - 200 - 100) / 4 = 250.
    EXPECT_EQ(c.LargeurCase, 250);
    // Column 0 is the left legend and data columns start at 1, so column 4 begins at 200 + 3 * 250
    // = 950. With n data columns, positions n + 1 and n + 2 are both the left edge of the right
    // legend (5 and 6 give 1200) and n + 3 is the total width. Later tests rely on this numbering.
    const std::vector<std::pair<int32_t, int32_t>> positions = {{-1, 0}, {0, 0}, {1, 200}, {4, 950}, {5, 1200},
                                                                {6, 1200}, {7, 1300}};
    for (const auto& [k, x] : positions)
        EXPECT_EQ(c.PositionColonne(k), x) << k;
    EXPECT_EQ(c.LargeurColonne(0), 200);
    EXPECT_EQ(c.LargeurColonne(4), 250);
    EXPECT_EQ(c.LargeurColonne(5), 100);
    c.Repartir(0);
    EXPECT_EQ(c.NbColonnes, 4) << "aucune colonne : la répartition reste";
}

TEST_F(ImprimableGrilleTest, GridsPerPageAndEarlyPageBreaks)
{
    // The page of each grid is checked besides the number of pages: in the second case, simply
    // filling pages by three would put A1, B1 and B2 on the first and B3 on the second, also 2
    // pages.
    struct Cas {
        int32_t Max;
        bool Optimiser;
        int32_t Pages;
        std::map<std::string, int32_t> PagesDesGrilles;
    };
    const std::vector<Cas> cas = {
        {2, false, 3, {{"A1", 1}, {"A2", 1}, {"B1", 2}, {"B2", 2}, {"B3", 3}}},
        // Only the non-empty grids up to the next resource: A2 is empty, B starts a page.
        {3, true, 2, {{"A1", 1}, {"B1", 2}, {"B2", 2}, {"B3", 2}}},
    };
    for (const Cas& c : cas) {
        std::vector<GrilleFictive> grilles = {Simple("A1"), Simple("A2"), Simple("B1", true), Simple("B2"),
                                              Simple("B3")};
        // A2 keeps its text but has no piece left, which makes it empty. The first case does not
        // ignore empty grids and still gives it a place on page 1.
        grilles[1].Pieces.clear();
        GrilleDeTest& g = Creer(grilles);
        TOptionsImprimableGrille& o = *g.OptionsGrille();
        o.NbGrillesMaxParPage = c.Max;
        o.OptimiserNbGrillesParPage = c.Optimiser;
        o.IgnorerGrillesVides = c.Optimiser;
        o.AutoriserSautPageAnticipe = c.Optimiser;
        rapport.Apercu();
        EXPECT_EQ(rapport.NombrePages(), c.Pages) << c.Max;
        EXPECT_EQ(g.Fictive.Pages, c.PagesDesGrilles) << c.Max;
        rapport.LibererApercu();
        delete &g;
    }
}

TEST_F(ImprimableGrilleTest, OptionsInANestedSet)
{
    // No preview is run, so no grid is needed: only the options go from one printable to the
    // other.
    GrilleDeTest& g = Creer({});
    g.OptionsGrille()->NbGrillesMaxParPage = 4;
    g.OptionsGrille()->PiedGrilles = "Pied";
    // This one belongs to the printable's general options, the two above to the grid's own: a
    // single set of properties has to carry both.
    g.Options().GestionRenvois = impRenvoisApresPage;
    TProprietes proprietes;
    g.EnregistrerOptions(proprietes);
    GrilleDeTest& autre = Creer({});
    autre.ChargerOptions(proprietes);
    EXPECT_EQ(autre.OptionsGrille()->NbGrillesMaxParPage, 4);
    EXPECT_EQ(autre.OptionsGrille()->PiedGrilles, "Pied");
    EXPECT_EQ(autre.Options().GestionRenvois, impRenvoisApresPage);
    delete &g;
    delete &autre;
}

TEST_F(ImprimableGrilleTest, AnEmptyFooterReservesNoLine)
{
    GrilleDeTest& g = Creer({Simple("A1")});
    rapport.Apercu();
    // The last pass is the drawn one, so its reserve is the height really kept on the page.
    const int32_t sans = g.Passes.back().Reserve;
    EXPECT_EQ(sans, 0);
    rapport.LibererApercu();
    // Forgets the passes of the first preview, so that the last entry can only come from the
    // second.
    g.Passes.clear();
    g.OptionsGrille()->PiedGrilles = "Pied de grille";
    rapport.Apercu();
    EXPECT_GT(g.Passes.back().Reserve, 0);
    EXPECT_TRUE(Contient(TextesDePage(*rapport.Page(1)), "Pied de grille"));
    rapport.LibererApercu();
}

// One grid a page, footnotes under the grid: the passes that look for room measure only, the one kept is
// drawn; footnotes that 3 lines do not hold wait for a footnote block.
TEST_F(ImprimableGrilleTest, FootnotesUnderTheGridTakeTheFewestLines)
{
    const std::string longue = "Un texte bien trop long pour une seule place de la grille imprimée";
    // Expected passes for a number of footnotes and of grids a page. With one footnote, {0, 1, 1}
    // reads: measured with no line, measured with one, which is enough, then drawn with one. With
    // forty on a page of one grid, 0 to 3 lines are tried in vain, and the grid is drawn with none
    // reserved while the footnotes wait.
    struct Cas {
        int32_t Renvois;
        int32_t GrillesParPage;
        // Footnote lines reserved by each pass; the last is the one drawn.
        std::vector<int32_t> LignesParPasse;
    };
    // Two grids a page reserve at most 2 lines, three never print footnotes at the foot.
    for (const Cas& c : {Cas{1, 1, {0, 1, 1}}, Cas{40, 1, {0, 1, 2, 3, 0}}, Cas{40, 2, {0, 1, 2, 0}},
                         Cas{40, 3, {0, 0}}}) {
        GrilleFictive grille = Simple("A1");
        grille.Pieces.clear();
        grille.Textes.clear();
        for (int32_t i = 0; i < c.Renvois; ++i) {
            // One place per piece, spread over the five tranches: i = 7 goes to tranche 2, place
            // 1. Forty pieces reach place 7, within the ten of a day.
            grille.Pieces.push_back(PieceFictive(static_cast<uint32_t>(i + 1), i % 5, static_cast<uint32_t>(i / 5), 1));
            // The number at the end makes the texts differ, so that each course has a footnote of
            // its own.
            grille.Textes[static_cast<uint32_t>(i + 1)] = longue + " " + std::to_string(i);
        }
        // Its course has no text, so this grid needs no footnote and accounts for exactly two
        // passes, removed from the end of the list below.
        GrilleFictive sansTexte = Simple("A2");
        sansTexte.Textes.clear();
        GrilleDeTest& g = Creer({grille, sansTexte});
        g.OptionsGrille()->NbGrillesMaxParPage = c.GrillesParPage;
        g.Options().GestionRenvois = impRenvoisSousBloc;
        // A small body font: the long texts never fit a place.
        g.Options().Police = {"Arial", 30, 28};
        rapport.Apercu();
        const int32_t ligne = g.Options().HauteurLigneCommentaire(0);
        std::vector<GrilleDeTest::Passe> attendues;
        // Only the last entry is a drawing. Line counts are turned into heights by the printable
        // itself, so the test does not depend on the size of the font.
        for (size_t i = 0; i < c.LignesParPasse.size(); ++i)
            attendues.push_back({i + 1 < c.LignesParPasse.size(), g.HauteurLignesCommentaire(c.LignesParPasse[i])});
        // The first grid's passes; the second grid (all its courses fit) is measured once and drawn.
        std::vector<GrilleDeTest::Passe> premieres(g.Passes.begin(), g.Passes.end() - 2);
        EXPECT_EQ(premieres.size(), attendues.size()) << c.Renvois << " " << c.GrillesParPage;
        // Stops at the shorter list: a wrong number of passes is already reported above, and the
        // common ones can still be compared without reading past an end.
        for (size_t i = 0; i < std::min(premieres.size(), attendues.size()); ++i) {
            EXPECT_EQ(premieres[i].Mesure, attendues[i].Mesure) << c.Renvois << " passe " << i;
            EXPECT_EQ(premieres[i].Reserve, attendues[i].Reserve) << c.Renvois << " passe " << i << " ligne " << ligne;
        }
        EXPECT_TRUE(Contient(TextesDePage(*rapport.Page(1)), "(1)")) << c.Renvois;
        EXPECT_EQ(Trouver(*rapport.Page(1), "Titre A1").size(), 1u) << "seule la dernière passe dessine";
        // 0 means that no grid has footnotes waiting any more.
        EXPECT_EQ(g.Renvois().PremiereGrille(), 0u) << "tous les renvois imprimés";
        bool texteTrouve = false;
        // All pages are searched, because the footnote may be under its grid or in a later block.
        // Only the beginning of the text is looked for, as a long one may be cut into several
        // lines.
        for (int32_t p = 1; p <= rapport.NombrePages(); ++p)
            for (const std::string& t : TextesDePage(*rapport.Page(p)))
                texteTrouve = texteTrouve || t.find("Un texte bien") != std::string::npos;
        EXPECT_TRUE(texteTrouve) << c.Renvois << " " << c.GrillesParPage;
        rapport.LibererApercu();
        delete &g;
    }
}

TEST_F(ImprimableGrilleTest, FrameOfHoursInRowsWithGhostTranches)
{
    GrilleDeTest& g = Creer({Simple("A1")});
    TOptionsImprimableGrille& o = *g.OptionsGrille();
    // One more than the five real tranches, so the frame has a sixth column that no day fills.
    o.NbMinTranchesFantomes = 6;
    o.PositionsHoraire = BitImp(impPosNormal) | BitImp(impPosInverse);
    rapport.Apercu();
    TColonnesImprimableGrille c = g.Colonnes0;
    EXPECT_EQ(c.NbColonnes, 6);
    // The 400 are the two hour legends, left and right; the rest is divided by six, ghost column
    // included.
    EXPECT_EQ(c.LargeurCase, (c.LargeurTotale - 400) / 6);
    const TMetafichierImp& page = *rapport.Page(1);
    // Column positions count from the left of the grid, text rectangles from the left of the page,
    // hence this offset.
    const int32_t gaucheBloc = rapport.Corps().left();
    // Every day title in its column; the right hour legend after the sixth, empty column.
    for (int32_t j = 0; j < 5; ++j) {
        const auto t = Trouver(page, TitresLongs[j]);
        ASSERT_EQ(t.size(), 1u) << j;
        // Column 0 is the hour legend, so day j is in column j + 1: Friday, j = 4, has to stay
        // between positions 5 and 6.
        EXPECT_GE(t[0].Rect.left(), gaucheBloc + c.PositionColonne(j + 1)) << j;
        EXPECT_LE(t[0].Rect.right(), gaucheBloc + c.PositionColonne(j + 2)) << j;
    }
    const auto h = Trouver(page, "h0");
    ASSERT_EQ(h.size(), 2u) << "à gauche et à droite";
    // The order of the two labels on the page is not assumed, so the rightmost is taken. Position
    // 8 is the start of the right legend: 6 columns + 2.
    EXPECT_GE(std::max(h[0].Rect.left(), h[1].Rect.left()), gaucheBloc + c.PositionColonne(8));
    rapport.LibererApercu();
}

TEST_F(ImprimableGrilleTest, ATitleTooLongForTheMinimumSizeTurnsEveryTitleShort)
{
    GrilleDeTest& g = Creer({Simple("A1")});
    // A single oversized title is enough: "Lundi" or "Jeudi" would fit in their columns, yet they
    // have to be shortened too, so that the headers stay alike.
    g.Fictive.TitreLongForce = std::string(400, 'M');
    rapport.Apercu();
    const auto textes = TextesDePage(*rapport.Page(1));
    for (int32_t j = 0; j < 5; ++j) {
        EXPECT_TRUE(Contient(textes, TitresCourts[j])) << j;
        EXPECT_FALSE(Contient(textes, TitresLongs[j])) << j;
    }
    rapport.LibererApercu();
}

TEST_F(ImprimableGrilleTest, HourLegendsInCoursesAndBySequence)
{
    {
        GrilleDeTest& g = Creer({Simple("A1")});
        // Only the day's outer limits are labelled: the start of place 0 and the end of place 9.
        // The fake source gives "f9" only when the label is forced.
        g.OptionsGrille()->HorairesAffiches = impHorairesDansCours;
        rapport.Apercu();
        const auto textes = TextesDePage(*rapport.Page(1));
        EXPECT_TRUE(Contient(textes, "h0"));
        EXPECT_TRUE(Contient(textes, "f9"));
        EXPECT_FALSE(Contient(textes, "h5")) << "seuls le premier début et la dernière fin";
        rapport.LibererApercu();
        delete &g;
    }
    for (const uint32_t places : {2u, 0u}) {
        GrilleDeTest& g = Creer({Simple("A1")});
        TOptionsImprimableGrille& o = *g.OptionsGrille();
        o.HorairesAffiches = impHorairesParSequence;
        o.RenduGrille.PlacesParSequence = places;
        // Sequences start again at place 7 after the break, instead of going on by twos from 0.
        o.RenduGrille.FinDemiPension = 7;
        o.RenduGrille.AvecHeuresPleinesApresPauseDJ = true;
        rapport.Apercu();
        std::vector<std::pair<int32_t, std::string>> sequences;
        // In this grid, sequence labels are the only texts that begin with S.
        for (const auto& t : rapport.Page(1)->Textes())
            if (t.Texte.startsWith('S'))
                sequences.push_back({t.Rect.top(), t.Texte.toStdString()});
        // Sorted by height first, so the names come out from top to bottom whatever the order in
        // which they were recorded.
        std::sort(sequences.begin(), sequences.end());
        std::vector<std::string> noms;
        for (const auto& s : sequences)
            noms.push_back(s.second);
        if (places == 2) {
            // Places 0, 2, 4, then 6 cut at 7 and 9 cut at the day's end (no label), 7.
            ASSERT_EQ(noms, (std::vector<std::string>{"S0", "S1", "S2", "S3"}));
            // One step is the two places between S0 and S1. S3 starts 7 places below S0, so 7 / 2
            // = 3.5 steps; a sequence starting at place 6 would give 3. The tolerance absorbs the
            // rounding to pixels.
            const double pas = sequences[1].first - sequences[0].first;
            EXPECT_NEAR((sequences[3].first - sequences[0].first) / pas, 3.5, 0.05) << "S3 sur les places 7 et 8";
        } else
            // No places per sequence counts as one a sequence.
            EXPECT_EQ(noms.size(), 10u);
        rapport.LibererApercu();
        delete &g;
    }
}

TEST_F(ImprimableGrilleTest, AGridWithNoPlaceSaysSoInEachTranche)
{
    GrilleDeTest& g = Creer({Simple("A1")});
    TOptionsImprimableGrille& o = *g.OptionsGrille();
    // The start comes after the end, so no place is left, but the five tranches remain: hence five
    // messages.
    o.RenduGrille.HeureDebut = 9;
    o.RenduGrille.HeureFin = 2;
    rapport.Apercu();
    const auto trouves = Trouver(*rapport.Page(1), "Aucun cours");
    EXPECT_EQ(trouves.size(), 5u);
    rapport.LibererApercu();
}

TEST_F(ImprimableGrilleTest, HtmlFootnotesOfARangeOfGridsWithAnEscapedFontName)
{
    GrilleDeTest& g = Creer({});
    g.Options().Police.Nom = "Ar\"ial<b>";
    // Grid 5 has no footnotes, so the range 4 to 7 has a hole in it. Grids 3 and 8 are just
    // outside and show that both ends are included and nothing beyond.
    for (uint32_t grille : {3u, 4u, 6u, 7u, 8u}) {
        TRenvoisCoursGrille& r = g.Renvois().CreerRenvoisGrille(grille, "Grille " + std::to_string(grille));
        r.NumeroRenvoi({{"Texte " + std::to_string(grille), 0, 1}});
    }
    std::string html;
    g.RenvoisEnHtml({4, 7}, true, html);
    for (const char* vu : {"Grille 4", "Grille 6", "Grille 7", "Texte 4", "Texte 7"})
        EXPECT_NE(html.find(vu), std::string::npos) << vu;
    // Besides the two grids outside the range, the raw quote and tag of the font name must not
    // appear, since they would end the style attribute or open an element.
    for (const char* absent : {"Grille 3", "Grille 8", "Ar\"ial", "<b>"})
        EXPECT_EQ(html.find(absent), std::string::npos) << absent;
    EXPECT_NE(html.find("font-family:Ar&quot;ial&lt;b&gt;;font-size:8px"), std::string::npos) << html;
    EXPECT_EQ(g.Renvois().RenvoisDeGrille(4), nullptr) << "les renvois publiés sont oubliés";
    EXPECT_NE(g.Renvois().RenvoisDeGrille(3), nullptr);
    // The string still holds the first result: finding it empty shows that the call replaces its
    // content and does not append to it.
    g.RenvoisEnHtml({4, 7}, true, html);
    EXPECT_EQ(html, "") << "aucune grille n'a plus de renvoi";
    delete &g;
}

// The frame drawn on a picture: which rules are there, by the ink in chosen zones.
TEST_F(ImprimableGrilleTest, RulesAndGhostTranchesOnAPicture)
{
    // The drawing is called directly, without a preview, so the test provides the unit conversion
    // itself.
    TGardeConvertisseurImp convertisseur{std::make_unique<TConvertisseurUnitesImp>(150, 150, 96, 96)};
    // Does by hand what a preview does for one grid: prepare the source, fill the courses, lay
    // them out, then draw the frame with the resulting coordinates. The block is the caller's,
    // which reads the computed row height from it afterwards.
    auto dessiner = [&](GrilleDeTest& g, QImage& image, TBlocImpression& bloc) {
        TOptionsImprimableGrille& o = *g.OptionsGrille();
        g.Source().Preparer(o);
        CoursFictifs cours(g.Fictive.Grilles[0]);
        cours.Remplir(o, false);
        cours.Disposer(o);
        image = QImage(1500, 1000, QImage::Format_RGB32);
        // A new QImage has undefined content, and white is also the background from which ink is
        // told apart.
        image.fill(Qt::white);
        QPainter peintre(&image);
        bloc.Initialiser(&peintre, {0, 0, 1500, 1000});
        g.DessinerGrille(bloc, *cours.Coordonnees());
        // The painter is local and ends with this call while the block lives on, so the block must
        // not keep its address.
        bloc.Canevas = nullptr;
    };
    const auto encre = [](const QImage& image, const QRect& zone) {
        return !vok::test::EtendueEncre(image, Qt::white, zone).isEmpty();
    };
    GrilleFictive vide = Simple("A1");
    // With no course drawn, ink can only come from rules, borders and legends.
    vide.Pieces.clear();

    // Hours in rows, 5 tranches, 6 columns: the sixth stays empty and unruled, the right legend follows it.
    for (const bool quadriller : {false, true}) {
        GrilleDeTest& g = Creer({vide});
        TOptionsImprimableGrille& o = *g.OptionsGrille();
        o.NbMinTranchesFantomes = 6;
        o.PositionsHoraire = BitImp(impPosNormal) | BitImp(impPosInverse);
        // No tranche titles, so the ten places share the full height: 1000 / 10 = 100, as asserted
        // below.
        o.PositionsTranche = 0;
        o.RenduGrille.QuadrillerFond = quadriller;
        QImage image;
        TBlocImpression bloc;
        dessiner(g, image, bloc);
        TColonnesImprimableGrille c = g.Colonnes();
        const int32_t h = bloc.HauteurLigne, w = c.LargeurCase;
        ASSERT_EQ(h, 100);
        ASSERT_EQ(w, (1500 - 400) / 6);
        // A band of 5 pixels around the limit between the third and fourth places, y = 298 to 302,
        // kept 10 pixels away from the vertical rules so that their ink does not count.
        EXPECT_EQ(encre(image, QRect(c.PositionColonne(1) + 10, 3 * h - 2, w - 20, 5)), quadriller)
            << "règle entre deux places";
        EXPECT_TRUE(encre(image, QRect(c.PositionColonne(3) - 2, 150, 5, 100))) << "règle entre deux tranches";
        EXPECT_TRUE(encre(image, QRect(c.PositionColonne(1) + 10, 0, w - 20, 3))) << "bord du haut";
        // The 5 pixel margin leaves out the neighbouring rules and the outer border: any ink left
        // would belong to the ghost column itself.
        EXPECT_FALSE(encre(image, QRect(c.PositionColonne(6) + 5, 5, w - 10, 990))) << "sixième colonne vide";
        EXPECT_TRUE(encre(image, QRect(c.PositionColonne(8) + 5, 0, 190, 1000))) << "légende de droite";
        delete &g;
    }

    // Hours in columns with 8 rows for 5 tranches: the bottom hour header right under the fifth.
    GrilleDeTest& g = Creer({vide});
    TOptionsImprimableGrille& o = *g.OptionsGrille();
    o.RenduGrille.HorairesEnLignes = false;
    o.NbMinTranchesFantomes = 8;
    // Only the opposite position is asked for, which puts the hour header below the tranches when
    // hours are in columns.
    o.PositionsHoraire = BitImp(impPosInverse);
    QImage image;
    TBlocImpression bloc;
    dessiner(g, image, bloc);
    const int32_t h = bloc.HauteurLigne;
    EXPECT_LT(h, 1000 / 8);
    // Eight rows and the header share the 1000 pixels. A row higher than 1000 / 9 means that the
    // header is lower than one row.
    EXPECT_GT(h, 1000 / 9);
    TColonnesImprimableGrille c = g.Colonnes();
    // Ten places take columns 1 to 10, so position 11 is their right end. Both sides are drawn in
    // by 5 pixels.
    const int32_t gauche = c.PositionColonne(1) + 5, largeur = c.PositionColonne(11) - gauche - 5;
    EXPECT_TRUE(encre(image, QRect(gauche, 5 * h + 3, largeur, 40))) << "heures sous la cinquième tranche";
    // The header begins at 5 * h and is lower than a row, so it ends before 6 * h; from there to
    // the bottom border the ghost rows have to be blank.
    EXPECT_FALSE(encre(image, QRect(gauche, 6 * h + 5, largeur, 1000 - 6 * h - 10))) << "rangées fantômes vides";
    delete &g;
}

// Footnotes longer than an empty footnote block: asked once per print; no prints them cut, yes stops.
TEST_F(ImprimableGrilleTest, FootnotesTooLongForAFootnoteBlockAskOnce)
{
    // 150 pieces, each wider than a line: one line each in a footnote block.
    const std::string large(200, 'x');
    std::string enorme = large;
    // Joins 149 more lines to the first one, each with its own number at the end.
    for (int32_t i = 1; i < 150; ++i)
        enorme += "|" + large + std::to_string(i);
    for (const int32_t reponse : {ResultatMessage::Non, ResultatMessage::Oui}) {
        std::vector<GrilleFictive> grilles;
        // Two grids with the same oversized footnote: answering no goes on to the second, which
        // must not ask again.
        for (const char* titre : {"A1", "A2"}) {
            GrilleFictive grille = Simple(titre);
            grille.Pieces = {PieceFictive(1, 0, 0, 1)};
            grille.Textes = {{1, enorme}};
            grilles.push_back(grille);
        }
        GrilleDeTest& g = Creer(grilles);
        g.Options().GestionRenvois = impRenvoisApresPage;
        // Created for each answer and before the preview, so the count covers that print alone.
        vok::test::MessagesEnregistres messages(reponse);
        if (reponse == ResultatMessage::Oui) {
            // Answering yes ends the print with an exception, so there is no finished preview to
            // release in this branch.
            EXPECT_THROW(rapport.Apercu(), EExceptionImpressionInterruption);
        } else {
            rapport.Apercu();
            rapport.LibererApercu();
        }
        ASSERT_EQ(messages.Nombre(), 1u) << reponse;
        EXPECT_TRUE(messages.Contient("trop longs")) << messages.Textes().front();
        delete &g;
    }
}

// Footnotes waiting for footnote blocks: each grid numbers its own from 1; a block that is full stops at a
// footnote and the next block goes on from it under the grid's title marked continued.
TEST_F(ImprimableGrilleTest, FootnoteBlocksNumberPerGridAndResume)
{
    const std::string large(200, 'x');
    std::vector<GrilleFictive> grilles;
    for (const char* titre : {"A1", "A2", "A3"}) {
        GrilleFictive grille = Simple(titre);
        grille.Pieces.clear();
        grille.Textes.clear();
        // A2 has no piece and no footnote: the footnote blocks have to pass over it between A1 and
        // A3.
        if (std::string(titre) != "A2")
            // 50 footnotes of 3 lines each: more than a page holds.
            for (uint32_t i = 0; i < 50; ++i) {
                // Fifty one-place pieces fill the five days of ten places completely: i = 49 is on
                // tranche 4, place 9.
                grille.Pieces.push_back(PieceFictive(i + 1, static_cast<TypeTrancheImp>(i % 5), i / 5, 1));
                // The third line names the grid and the number, for example "A3 50", so a footnote
                // can be recognised by its last line.
                grille.Textes[i + 1] = large + "|" + large + "|" + titre + " " + std::to_string(i + 1);
            }
        grilles.push_back(grille);
    }
    GrilleDeTest& g = Creer(grilles);
    g.Options().GestionRenvois = impRenvoisCumulesALaFin;
    rapport.Apercu();
    std::map<std::string, int32_t> numeros;
    int32_t suites = 0;
    for (int32_t p = 1; p <= rapport.NombrePages(); ++p)
        for (const std::string& t : TextesDePage(*rapport.Page(p))) {
            if (const QString n = QString::fromStdString(t).trimmed(); n.startsWith('(') && n.endsWith(')'))
                ++numeros[n.toStdString()];
            // The mark is taken from the dictionary, so the test follows its wording.
            if (t.find(TraduireCle("SupConstSuiteEntreParentheses")) != std::string::npos)
                ++suites;
        }
    // Each number is a mark in a cell and a footnote's number, in both grids.
    EXPECT_EQ(numeros["(1)"], 4);
    EXPECT_EQ(numeros["(50)"], 4);
    EXPECT_EQ(numeros.count("(51)"), 0u) << "chaque grille numérote à partir de 1";
    EXPECT_GE(suites, 1) << "un bloc de renvois repris";
    EXPECT_EQ(g.Renvois().PremiereGrille(), 0u);
    // A3 is the last grid, so its fiftieth footnote closes the print; its final line on the last
    // page shows that the blocks went on to the end.
    bool fin = false;
    for (const std::string& t : TextesDePage(*rapport.Page(rapport.NombrePages())))
        fin = fin || t.find("A3 50") != std::string::npos;
    EXPECT_TRUE(fin) << "le dernier renvoi sur la dernière page";
    rapport.LibererApercu();
}

} // namespace imprimable_grille_test
