#include "printing/grids/ImpressionContenuGrille.h"

#include "printing/ConvertisseurImp.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace contenu_grille_test {

// Tranches given by the test (or the days of the options); forced labels "d<p>" at the start of place p and
// "d<p+1>" at its end, so that a place ends where the next starts; unforced labels only those the test gives.
class CoordsDeTest : public TCoordsUtilesGrille {
public:
    // Appends the candidates as they are, unsorted and with their duplicates; ordering them and
    // dropping the repeats is left to Calculer, which PrintedTranchesAscendingOnceEach checks.
    void ListerTranches(const TOptionsImprimableGrille& options, TypeArrayTranchesImp& tranches) override
    {
        if (Jours)
            ListerJours(options, tranches);
        else
            tranches.insert(tranches.end(), Candidats.begin(), Candidats.end());
    }
    std::string LibelleHoraire(int32_t genre, uint32_t place, bool forcer) override
    {
        // A label given by the test wins whether or not it is forced. Without one, the genre is
        // added to the place: genre 1 at place 2 gives "d3", the same text as genre 0 at place 3,
        // and that equality is what makes an end count as not distinct.
        if (auto i = Libelles.find({genre, place}); i != Libelles.end())
            return i->second;
        return forcer ? "d" + std::to_string(place + static_cast<uint32_t>(genre)) : std::string();
    }
    std::string LibelleTranche(TypeTrancheImp tranche, bool) override { return std::to_string(tranche); }

    bool Jours = false;
    TypeArrayTranchesImp Candidats{0, 1, 2, 3, 4};
    // Keyed by genre (0 for the start, 1 for the end), then place.
    std::map<std::pair<int32_t, uint32_t>, std::string> Libelles;
};

// Fixed pieces, in the order given.
class CoursDeTest : public TCoursDansGrille {
public:
    explicit CoursDeTest(std::vector<TPieceGrille> pieces) : FDonnees(std::move(pieces))
    {
        auto coordonnees = std::make_unique<CoordsDeTest>();
        // The raw pointer is taken before the move, since the unique_ptr is empty afterwards.
        // Coords owns nothing: the grid holds the object, and tests use the pointer to add labels.
        Coords = coordonnees.get();
        FixerCoordonnees(std::move(coordonnees));
    }
    void Couleurs(const TOptionsImprimableGrille&, TColor& fond, TColor& texte) override
    {
        // TColor keeps red in its lowest byte, so 0x0000FF is read back from the image as
        // qRgb(255, 0, 0).
        fond = 0x00FF00; // green
        texte = 0x0000FF; // red
    }
    void Remplir(const TOptionsImprimableGrille&, bool premierSeulement) override
    {
        for (const TPieceGrille& p : FDonnees) {
            // Only the given fields are passed on; block, lane and the number of lanes are filled
            // in by Disposer. PremiereSemaine comes before Lien here, the reverse of the
            // parameters of Piece().
            AjouterPiece(p.Cours, p.Tranche, p.Debut, p.Duree, p.Moitie, p.PremiereSemaine, p.Lien);
            // Stops after one piece, which is enough to know that the grid is not empty. An empty
            // list adds nothing.
            if (premierSeulement)
                return;
        }
    }
    void Textes(const TOptionsImprimableGrille&, TypeInfosCours&) override {}
    void DessinerComplements(QPainter&, const QRect&, TTaillesCoinsGrille&, const TOptionsImprimableGrille&) override
    {
    }

    CoordsDeTest* Coords = nullptr;

private:
    std::vector<TPieceGrille> FDonnees;
};

// Builds a piece for the case tables. A moitie of 0 takes the whole width, 1 the first half and 2
// the second; a lien of 0 means no link. The layout fields keep their defaults until Disposer
// runs.
TPieceGrille Piece(uint32_t cours, TypeTrancheImp tranche, uint32_t debut, uint32_t duree, int32_t moitie = 0,
                   uint32_t lien = 0, uint32_t premiereSemaine = 0)
{
    TPieceGrille p;
    p.Cours = cours;
    p.Tranche = tranche;
    p.Debut = debut;
    p.Duree = duree;
    p.Moitie = moitie;
    p.Lien = lien;
    p.PremiereSemaine = premiereSemaine;
    return p;
}

// A base of five days of ten places; grid options of rows 0 to 9 and days 0 to 4.
class ContenuGrille : public vok::test::TablesDeTest {
protected:
    ContenuGrille() : TablesDeTest(34, {}) {}

    void SetUp() override
    {
        // The counts must be set before CalculerDimensionsGrille, which derives the grid from
        // them: 5 hours of 2 places make 10 places a day, so 9 is the last row.
        TablesDeTest::SetUp();
        TypeInfosBase& infos = InfosBase();
        infos.NombreJours = 5;
        infos.NombreHeuresParJour = 5;
        infos.NombrePlacesParHeure = 2;
        CalculerDimensionsGrille(infos);
        options.RenduGrille.HeureFin = 9;
        options.RenduGrille.JourFin = 4;
    }

    // Reads the rows back as places, in row order, so that a case can compare them with De(first,
    // last).
    static std::vector<uint32_t> Lignes(const TCoordsUtilesGrille& c)
    {
        std::vector<uint32_t> lignes;
        for (int32_t i = 0; i < c.NombreLignes(); ++i)
            lignes.push_back(c.PlaceDeLigne(i));
        return lignes;
    }

    // Fills, then lays out, with the options as they stand at the call; a later change to them
    // does not reach the pieces already laid out. The grid returned stands before its first piece.
    std::unique_ptr<CoursDeTest> Disposer(std::vector<TPieceGrille> pieces)
    {
        auto grille = std::make_unique<CoursDeTest>(std::move(pieces));
        grille->Remplir(options, false);
        grille->Disposer(options);
        return grille;
    }

    TOptionsImprimableGrille options{nullptr};
};

// Both ends are included: De(2, 5) is 2, 3, 4, 5. An end before the start gives an empty list.
std::vector<uint32_t> De(uint32_t debut, uint32_t fin)
{
    std::vector<uint32_t> v;
    for (uint32_t p = debut; p <= fin; ++p)
        v.push_back(p);
    return v;
}

// With SeulementHorairesUtiles the rows run from the first place used to the last, gaps included,
// cut to HeureDebut and HeureFin. Courses at 2-3 and at 7 give rows 2 to 7, while courses at 1-3
// and 5-9 within bounds 3 to 6 give only 3 to 6. With no course the rows fall back to the whole
// range of the options, unless IgnorerLegendesHorairesSiGrilleVide asks for none.
TEST_F(ContenuGrille, PrintedRowsFromTheCoursesAndTheOptions)
{
    struct Cas {
        const char* nom;
        std::vector<std::pair<uint32_t, uint32_t>> cours; // start, duration
        bool utiles, ignorer;
        uint32_t heureDebut, heureFin;
        std::vector<uint32_t> lignes;
    };
    // The last two rows pin the limits: 7 to 15 stops at place 9, the last of the day, and an end
    // before the start gives no row rather than a failure.
    const std::vector<Cas> cas{
        {"grille vide, légendes ignorées", {}, true, true, 0, 9, {}},
        {"grille vide, heures utiles seules", {}, true, false, 1, 8, De(1, 8)},
        {"heures utiles, trous compris", {{2, 2}, {7, 1}}, true, false, 0, 9, De(2, 7)},
        {"un cours ne dépasse jamais les bornes", {{1, 3}, {5, 5}}, true, false, 3, 6, De(3, 6)},
        {"toutes les heures", {{2, 2}}, false, true, 1, 8, De(1, 8)},
        {"au-delà des places de la base", {}, false, false, 7, 15, De(7, 9)},
        {"fin avant le début", {}, false, false, 5, 4, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        options.RenduGrille.SeulementHorairesUtiles = c.utiles;
        options.RenduGrille.IgnorerLegendesHorairesSiGrilleVide = c.ignorer;
        options.RenduGrille.HeureDebut = c.heureDebut;
        options.RenduGrille.HeureFin = c.heureFin;
        CoordsDeTest coords;
        // The order counts: Vider empties the notes, NoterCours records the places used, and
        // Calculer turns both notes and options into rows.
        coords.Vider();
        for (auto [debut, duree] : c.cours)
            coords.NoterCours(debut, duree);
        coords.Calculer(options);
        EXPECT_EQ(Lignes(coords), c.lignes);
    }
}

// The filter on useful tranches applies only if at least one was noted; with none noted, every
// candidate is kept. The result is sorted and free of repeats whatever the order of the
// candidates: {4, 2, 2, 0, -1} becomes {-1, 0, 2, 4}, negative values included. Days stop at the
// base's week, so a JourFin of 6 still ends at day 4.
TEST_F(ContenuGrille, PrintedTranchesAscendingOnceEach)
{
    struct Cas {
        const char* nom;
        TypeArrayTranchesImp candidats, utilisees;
        bool utiles, jours;
        uint32_t jourFin;
        TypeArrayTranchesImp tranches;
    };
    const std::vector<Cas> cas{
        {"tranches utiles", {0, 1, 2, 3, 4}, {3, 1}, true, false, 4, {1, 3}},
        {"aucune tranche utile : toutes", {0, 1, 2}, {}, true, false, 4, {0, 1, 2}},
        {"toutes sans l'option", {0, 1, 2}, {1}, false, false, 4, {0, 1, 2}},
        {"décroissantes et en double", {4, 2, 2, 0, -1}, {}, false, false, 4, {-1, 0, 2, 4}},
        {"jours au-delà de la semaine de la base", {}, {}, false, true, 6, {0, 1, 2, 3, 4}},
        {"jours des options", {}, {}, false, true, 2, {0, 1, 2}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        options.RenduGrille.SeulementTranchesUtiles = c.utiles;
        options.RenduGrille.JourFin = c.jourFin;
        CoordsDeTest coords;
        coords.Candidats = c.candidats;
        coords.Jours = c.jours;
        for (TypeTrancheImp t : c.utilisees)
            coords.NoterTranche(t);
        coords.Calculer(options);
        EXPECT_EQ(coords.Tranches(), c.tranches);
        // IndiceTranche is the inverse of Tranches(): the value at position j must give j back,
        // and a value that is not printed gives -1.
        for (size_t j = 0; j < c.tranches.size(); ++j)
            EXPECT_EQ(coords.IndiceTranche(c.tranches[j]), static_cast<int32_t>(j));
        EXPECT_EQ(coords.IndiceTranche(99), -1);
    }
}

// One band as BandeSuivante reports it. The bounds are row indexes, not places. In the flags, 1
// marks the band holding the first row, 2 the one holding the last and 4 a band between them, so a
// single band carries 3. The end label comes before the start label.
struct Bande {
    int32_t premiere, derniere;
    uint8_t drapeaux;
    std::string fin, debut;
    friend bool operator==(const Bande&, const Bande&) = default;
};

// Rows 2 to 5 are printed, so index and place differ by 2 and a mix-up between them shows: place 4
// is row 2. A place is "distinct" when its start label differs from the end label of the place
// before, or when no printed row comes before it.
TEST_F(ContenuGrille, RowIndexesEndsAndBands)
{
    options.RenduGrille.HeureDebut = 2;
    options.RenduGrille.HeureFin = 5;
    CoordsDeTest coords;
    coords.Calculer(options);
    ASSERT_EQ(Lignes(coords), De(2, 5));
    EXPECT_EQ(coords.IndiceLigne(1), -1);
    EXPECT_EQ(coords.IndiceLigne(6), -1);
    EXPECT_EQ(coords.IndiceLigne(4), 2);
    EXPECT_EQ(coords.TrancheDeLigne(-3, 1), 0);
    EXPECT_EQ(coords.TrancheDeLigne(4, 1), 4);
    EXPECT_TRUE(coords.FinDistincte(1)) << "hors des lignes";
    EXPECT_TRUE(coords.FinDistincte(2)) << "première ligne";
    EXPECT_FALSE(coords.FinDistincte(3)) << "d3 commence où la ligne d'avant finit";
    // Place 3 ends at "d4", so a start label of "10h05" on place 4 breaks the match and the
    // earlier end needs its own label.
    coords.Libelles[{0, 4}] = "10h05";
    EXPECT_TRUE(coords.FinDistincte(4));

    // No unforced label between the first and the last row: one band.
    coords.Libelles.clear();
    // Labels are looked up at each call: clearing or adding to Libelles takes effect without
    // another Calculer, which is needed only when the rows themselves change.
    EXPECT_FALSE(coords.AvecFinsDistinctes());
    // Walks all the bands. RecommencerBandes has to come first, because the position is kept in
    // coords and the previous walk left it at the end.
    auto bandes = [&] {
        std::vector<Bande> v;
        Bande b;
        coords.RecommencerBandes();
        while (coords.BandeSuivante(b.premiere, b.derniere, b.drapeaux, b.fin, b.debut))
            v.push_back(b);
        return v;
    };
    // The band covers row indexes 0 to 3. Its start label is forced for place 2, "d2", and its end
    // label for place 5, "d6".
    EXPECT_EQ(bandes(), (std::vector<Bande>{{0, 3, 3, "d6", "d2"}}));

    // Every row with its own labels: one band a row.
    for (uint32_t p = 2; p <= 5; ++p) {
        // Ends named "f" never equal the "d" start of the next place, so every end is distinct as
        // well.
        coords.Libelles[{0, p}] = "d" + std::to_string(p);
        coords.Libelles[{1, p}] = "f" + std::to_string(p);
    }
    EXPECT_EQ(bandes(), (std::vector<Bande>{{0, 0, 1, "f2", "d2"},
                                            {1, 1, 4, "f3", "d3"},
                                            {2, 2, 4, "f4", "d4"},
                                            {3, 3, 2, "f5", "d5"}}));
    EXPECT_TRUE(coords.AvecFinsDistinctes());

    // One row: one band, both labels forced.
    options.RenduGrille.HeureFin = 2;
    coords.Libelles.clear();
    coords.Calculer(options);
    EXPECT_EQ(bandes(), (std::vector<Bande>{{0, 0, 3, "d3", "d2"}}));
    EXPECT_FALSE(coords.AvecFinsDistinctes());
}

// A block gathers pieces of one tranche that overlap, or that share a link even with a gap between
// them; each lane takes an equal share of the block's width. Within a block, pieces are placed by
// start, then by duration, and a freed lane is used again: of courses at 0-3, 0-1 and 2-3, the
// second takes lane 1, the first lane 2, and the third lane 1 again. Linked pieces keep one lane,
// which stays taken between them, so a course starting in the gap goes to lane 2.
TEST_F(ContenuGrille, BlocksAndLanes)
{
    struct Attendu {
        // Blocks and lanes count from 1. Width and offset are fractions of the column; 0.5 and 1
        // are exact in binary, which is why EXPECT_EQ can compare them. A half course alone in its
        // cell still has one lane, but a width of 0.5. Linked pieces are not "seul" even when each
        // fills the column.
        uint32_t bloc, couloir, couloirs;
        bool seul;
        long double largeur, decalage;
    };
    struct Cas {
        const char* nom;
        std::vector<TPieceGrille> pieces;
        std::vector<Attendu> attendus; // in the order of the pieces
    };
    const std::vector<Cas> cas{
        {"chevauchement",
         {Piece(1, 0, 0, 2), Piece(2, 0, 1, 2)},
         {{1, 1, 2, false, 0.5L, 0}, {1, 2, 2, false, 0.5L, 0.5L}}},
        {"à la suite : deux blocs", {Piece(1, 0, 0, 2), Piece(2, 0, 2, 2)}, {{1, 1, 1, true, 1, 0}, {2, 1, 1, true, 1, 0}}},
        {"deux tranches : deux blocs", {Piece(1, 1, 0, 2), Piece(2, 0, 0, 2)}, {{2, 1, 1, true, 1, 0}, {1, 1, 1, true, 1, 0}}},
        {"seconde moitié", {Piece(1, 0, 3, 1, 2)}, {{1, 1, 1, true, 0.5L, 0.5L}}},
        {"première moitié", {Piece(1, 0, 3, 1, 1)}, {{1, 1, 1, true, 0.5L, 0}}},
        {"moitiés partagées", {Piece(1, 0, 3, 1, 2), Piece(2, 0, 3, 1, 1)},
         {{1, 2, 2, false, 0.5L, 0.5L}, {1, 1, 2, false, 0.5L, 0}}},
        {"par début puis durée",
         {Piece(1, 0, 0, 4), Piece(2, 0, 0, 2), Piece(3, 0, 2, 2)},
         {{1, 2, 2, false, 0.5L, 0.5L}, {1, 1, 2, false, 0.5L, 0}, {1, 1, 2, false, 0.5L, 0}}},
        {"sans lien : deux blocs", {Piece(1, 0, 0, 1), Piece(2, 0, 3, 1)}, {{1, 1, 1, true, 1, 0}, {2, 1, 1, true, 1, 0}}},
        {"un lien tient le bloc", {Piece(1, 0, 0, 1, 0, 7), Piece(2, 0, 3, 1, 0, 7)},
         {{1, 1, 1, false, 1, 0}, {1, 1, 1, false, 1, 0}}},
        {"les liés partagent leur couloir",
         {Piece(1, 0, 0, 1, 0, 7), Piece(2, 0, 3, 1, 0, 7), Piece(3, 0, 1, 3)},
         {{1, 1, 2, false, 0.5L, 0}, {1, 1, 2, false, 0.5L, 0}, {1, 2, 2, false, 0.5L, 0.5L}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        auto grille = Disposer(c.pieces);
        grille->Rembobiner();
        // Suivant walks the pieces as they were added, not as they were laid out, so the expected
        // values line up with the case's own list.
        for (const Attendu& a : c.attendus) {
            ASSERT_TRUE(grille->Suivant());
            const TPieceGrille& p = grille->PieceCourante();
            SCOPED_TRACE(p.Cours);
            EXPECT_EQ(p.Bloc, a.bloc);
            EXPECT_EQ(p.Couloir, a.couloir);
            EXPECT_EQ(p.NombreCouloirs, a.couloirs);
            EXPECT_EQ(p.Seul, a.seul);
            const TPositionCoursGrille position = grille->Position();
            EXPECT_EQ(position.Largeur, a.largeur);
            EXPECT_EQ(position.Decalage, a.decalage);
            // Row and place are equal only because the printed rows start at place 0.
            EXPECT_EQ(position.Ligne, static_cast<int32_t>(p.Debut));
            EXPECT_EQ(position.Colonne, p.Tranche);
            EXPECT_EQ(position.NombreLignes, p.Duree);
        }
        EXPECT_FALSE(grille->Suivant());
        EXPECT_EQ(grille->CoursCourant(), AucunCoursGrille);
    }
}

// The grid keeps one list of pieces and two orders over it, made of indexes into Pieces(). By
// tranche, ties on the start go to the lower course number: 4, 5, 7 at place 3. By block, the half
// decides first, so course 4 leads although its first week, 13, is the latest.
TEST_F(ContenuGrille, OrdersOfThePieces)
{
    // Added shuffled: walked as added, laid out by tranche (start, then course) and by block.
    const std::vector<TPieceGrille> pieces{Piece(9, 2, 4, 1), Piece(5, 0, 3, 2, 2, 0, 12), Piece(3, 2, 4, 2),
                                           Piece(7, 0, 3, 1, 1, 0, 11), Piece(1, 1, 0, 1), Piece(4, 0, 3, 1, 0, 0, 13),
                                           Piece(2, 0, 0, 2)};
    auto grille = Disposer(pieces);
    std::vector<uint32_t> cours;
    grille->Rembobiner();
    // After Rembobiner there is no current piece until Suivant has been called once.
    EXPECT_EQ(grille->CoursCourant(), AucunCoursGrille);
    while (grille->Suivant())
        cours.push_back(grille->CoursCourant());
    EXPECT_EQ(cours, (std::vector<uint32_t>{9, 5, 3, 7, 1, 4, 2}));
    auto noms = [&](const std::vector<uint32_t>& ordre) {
        std::vector<uint32_t> v;
        for (uint32_t i : ordre)
            v.push_back(grille->Pieces()[i].Cours);
        return v;
    };
    EXPECT_EQ(noms(grille->OrdreParTranche()), (std::vector<uint32_t>{2, 4, 5, 7, 1, 3, 9}));
    // Block 2 (tranche 0, place 3): whole cell, then first half, then second half.
    EXPECT_EQ(noms(grille->OrdreParBloc()), (std::vector<uint32_t>{2, 4, 7, 5, 1, 9, 3})) << "3 et 9 : par durée";
    // Index 1 is course 5, the second piece added; laying out does not move the pieces.
    EXPECT_EQ(grille->Pieces()[1].Couloir, 3u) << "la seconde moitié vient en dernier";

    // Asking whether the grid is empty leaves the current course.
    grille->Rembobiner();
    // Two steps lead to course 5, which lasts two places; EstVide must not disturb that position.
    ASSERT_TRUE(grille->Suivant() && grille->Suivant());
    EXPECT_FALSE(grille->EstVide());
    EXPECT_EQ(grille->CoursCourant(), 5u);
    EXPECT_EQ(grille->DureeCourante(), 2u);

    // Laying out a grid without pieces is allowed and leaves it empty.
    CoursDeTest vide({});
    vide.Remplir(options, false);
    vide.Disposer(options);
    EXPECT_TRUE(vide.EstVide());
    CoursDeTest premier(pieces);
    premier.Remplir(options, true);
    EXPECT_EQ(premier.Pieces().size(), 1u);
}

// A course shows its start and end hours inside its frame, except where it touches the first or
// last printed row. With rows 1 to 8, the course at 1-2 has only an end, "d3", and the one at 7-8
// only a start, "d7". FinDistincte compares a course's end with the start of the next place: place
// 3 starts at "d3", so the first course has no distinct end, while place 5 starts at "11h05" and
// not "d5", so the third has one.
TEST_F(ContenuGrille, HoursInsideTheCourses)
{
    options.HorairesAffiches = impHorairesDansCours;
    options.RenduGrille.HeureDebut = 1;
    options.RenduGrille.HeureFin = 8;
    // Built by hand because the fixture's Disposer would lay the pieces out before Coords could be
    // given its label.
    auto grille = std::make_unique<CoursDeTest>(std::vector<TPieceGrille>{Piece(1, 0, 1, 2), Piece(2, 0, 7, 2),
                                                                          Piece(3, 1, 3, 2)});
    grille->Coords->Libelles[{0, 5}] = "11h05";
    grille->Remplir(options, false);
    grille->Disposer(options);
    struct Cas {
        std::string debut, fin;
    };
    std::vector<Cas> vus;
    grille->Rembobiner();
    while (grille->Suivant()) {
        Cas c;
        bool distincte = false;
        grille->LibellesHoraires(c.debut, c.fin, distincte);
        vus.push_back(c);
    }
    ASSERT_EQ(vus.size(), 3u);
    EXPECT_EQ(vus[0].debut, "") << "commence sur la première ligne";
    EXPECT_EQ(vus[0].fin, "d3");
    EXPECT_EQ(vus[1].debut, "d7");
    EXPECT_EQ(vus[1].fin, "") << "finit sur la dernière ligne";
    EXPECT_EQ(vus[2].debut, "d3");
    EXPECT_EQ(vus[2].fin, "d5");
    EXPECT_FALSE(grille->Pieces()[0].FinDistincte) << "d3 après d3";
    EXPECT_TRUE(grille->Pieces()[2].FinDistincte) << "11h05 après d5";

    // Hours on the grid's side: no label inside.
    options.HorairesAffiches = impHorairesSurGrille;
    auto cote = Disposer({Piece(3, 1, 3, 2)});
    ASSERT_TRUE(cote->Suivant());
    // The outputs start with wrong values so that the test shows LibellesHoraires clearing them,
    // rather than leaving them untouched.
    std::string debut = "x", fin = "x";
    bool distincte = true;
    cote->LibellesHoraires(debut, fin, distincte);
    EXPECT_EQ(debut + fin, "");
    EXPECT_FALSE(distincte);
}

// Labels measured and drawn at 600 dpi, in the hours font.
class LibellesHorairesGrille : public ContenuGrille {
protected:
    // The image is filled first, as a new QImage holds undefined pixels, and the painter must be
    // active before any label is measured or drawn.
    void SetUp() override
    {
        ContenuGrille::SetUp();
        image.fill(Qt::white);
        peintre.begin(&image);
        QFont police(QStringLiteral("Arial"));
        peintre.setFont(police);
    }
    // The painter is ended while its image still exists, before the base fixture is taken down.
    void TearDown() override
    {
        peintre.end();
        ContenuGrille::TearDown();
    }

    // Members are built in this order and destroyed in reverse: the converter is in place before
    // the image, the painter and the grid, and outlives them, and the painter goes before the
    // image it paints on.
    TGardeConvertisseurImp run{std::make_unique<TConvertisseurUnitesImp>(600, 600, 96, 96)};
    QImage image{1200, 1200, QImage::Format_RGB32};
    QPainter peintre;
    CoursDeTest grille{{}};
};

// Measuring also leaves the chosen font set on the painter, which is how the test reads the size.
// The fifth argument limits the label to a share of the course; with 0 the label keeps its full
// size here. For 2, raised to 4, a quarter of 240 is 60, and two margins of 7 leave 46 pixels.
TEST_F(LibellesHorairesGrille, AShortCourseTakesAQuarterOfItsHeight)
{
    const QString texte = QStringLiteral("08h30");
    // 7 points are 58 pixels, a label some 80 high with its margins: it fits half of 240, not a quarter.
    const QRect cours(0, 0, 1000, 240);
    const QSize libre = grille.MesurerLibelleHoraire(peintre, cours, options, 0, 0, texte);
    EXPECT_EQ(peintre.font().pixelSize(), 58);
    ASSERT_LT(libre.height(), 240 / 2);
    ASSERT_GT(libre.height(), 240 / 4);
    const QSize deux = grille.MesurerLibelleHoraire(peintre, cours, options, 2, 0, texte);
    EXPECT_EQ(peintre.font().pixelSize(), 60 - 14) << "un quart moins les marges";
    EXPECT_LT(deux.height(), libre.height());
    EXPECT_EQ(grille.MesurerLibelleHoraire(peintre, cours, options, 4, 0, texte), deux) << "la durée monte à 4";
    // A long course: never below the font's minimum.
    grille.MesurerLibelleHoraire(peintre, cours, options, 8, 0, texte);
    EXPECT_EQ(peintre.font().pixelSize(), options.PoliceHoraires.TailleMinEnPixels());
    // Hours across the page: a quarter of the width.
    options.RenduGrille.HorairesEnLignes = false;
    // With the hours across the page the width is the limit: a quarter of 520 is 130 pixels, too
    // narrow for the bold text at 58, while the height of 1000 would not force a smaller font.
    grille.MesurerLibelleHoraire(peintre, QRect(0, 0, 4 * 130, 1000), options, 2, StylePoliceImp::Gras, texte);
    EXPECT_LT(peintre.font().pixelSize(), 58);
    EXPECT_TRUE(peintre.font().bold());
    EXPECT_EQ(TCoursDansGrille::MargeHoraires(options), 7);
    // A margin setting of 0 still leaves 3 pixels around the label.
    options.RenduGrille.MargesHorairesDansCours = 0;
    EXPECT_EQ(TCoursDansGrille::MargeHoraires(options), 3);
}

// With hours in rows, corners 0 to 3 are top left, top right, bottom left and bottom right. With
// hours in columns, 1 and 2 change places, so that the start and end hours follow the direction of
// time across the page.
TEST_F(LibellesHorairesGrille, CornerLabelsInkTheirCorners)
{
    const QRect cours(100, 100, 1000, 1000);
    struct Cas {
        bool enLignes;
        int32_t coin;
        bool droite, bas;
    };
    for (const Cas& c : {Cas{true, 0, false, false}, Cas{true, 1, true, false}, Cas{true, 2, false, true},
                         Cas{true, 3, true, true}, Cas{false, 1, false, true}, Cas{false, 2, true, false}}) {
        SCOPED_TRACE(std::to_string(c.coin) + (c.enLignes ? " en lignes" : " en colonnes"));
        image.fill(Qt::white);
        options.RenduGrille.HorairesEnLignes = c.enLignes;
        TTaillesCoinsGrille coins{};
        grille.DessinerLibelleHoraire(peintre, cours, coins, options, 4, StylePoliceImp::Gras, 0x0000FF, 0xFFFFFF,
                                      c.coin, QStringLiteral("10h30"));
        // The size is stored by its corner on the page, 1 for right plus 2 for bottom, and not by
        // the number passed in: in columns, corner 1 is at the bottom left and fills slot 2.
        const int32_t rang = (c.droite ? 1 : 0) + (c.bas ? 2 : 0);
        const QSize taille = coins[static_cast<size_t>(rang)];
        ASSERT_FALSE(taille.isEmpty());
        for (int32_t autre = 0; autre < 4; ++autre)
            if (autre != rang)
                EXPECT_TRUE(coins[static_cast<size_t>(autre)].isEmpty());
        const QRect encre = vok::test::EtendueEncre(image, Qt::white);
        EXPECT_EQ(encre.size(), taille) << "le cadre du libellé";
        // QRect::right() is the last pixel inside, 1099 here, so 1 is added to get the outer edge
        // before the width is taken off; bottom() works the same way.
        EXPECT_EQ(encre.left(), c.droite ? cours.right() + 1 - taille.width() : cours.left());
        EXPECT_EQ(encre.top(), c.bas ? cours.bottom() + 1 - taille.height() : cours.top());
        // The text inside, in red, clear of the frame by the margin.
        const QRect texte = vok::test::EtendueEncre(image, Qt::white, encre.adjusted(2, 2, -2, -2));
        EXPECT_TRUE(encre.adjusted(3, 3, -3, -3).contains(texte));
        EXPECT_GT(texte.width(), taille.width() / 2);
        EXPECT_GT(texte.width(), 0);
        // One pixel of pure red is enough, since antialiasing blends the edges of the letters with
        // the background.
        const QRgb rouge = qRgb(255, 0, 0);
        bool trouve = false;
        for (int y = texte.top(); y <= texte.bottom() && !trouve; ++y)
            for (int x = texte.left(); x <= texte.right() && !trouve; ++x)
                trouve = image.pixel(x, y) == rouge;
        EXPECT_TRUE(trouve);
    }

    // The background of a course in its colour, the pen left in the text colour.
    image.fill(Qt::white);
    peintre.setPen(QPen(Qt::black, 1));
    // The outline at (10, 10) is black because it is drawn with the pen the caller had set; the
    // pen takes the text colour only after that.
    grille.DessinerFond(peintre, QRect(10, 10, 50, 50), options);
    EXPECT_EQ(image.pixel(30, 30), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(10, 10), qRgb(0, 0, 0));
    EXPECT_EQ(peintre.pen().color(), QColor(255, 0, 0));
}

} // namespace contenu_grille_test
