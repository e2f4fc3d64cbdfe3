/*
 * Draws the availability marks of a timetable grid into images and measures their pixels, then
 * prints whole reports to PDF and reads their text back. The drawing tests fill a small matrix by
 * hand, have the printable paint it over known cell rectangles, and compare the share of each
 * colour per cell or half cell. The legend tests only ask how many lines the text under the grid
 * needs. The PDF tests place real courses first, install a PDF destination and a hook that chooses
 * the file name, and search the output of pdftotext and pdfinfo.
 */
#include "printing/timetables/WinImprimableIndisponibilite.h"

#include "datafile/CadreTables.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Periodes.h"
#include "printing/ConvertisseurImp.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/grids/WinImpressionRessourceGrille.h"
#include "printing/grids/WinOptionsImpressionEmploi.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/EcolePlacement.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace imprimable_indisponibilite_test {

using vok::test::SortieDeCommande;

// The marks of a hand-built matrix drawn at 600 dpi in a block of 5 days of 8 places; cells 140 × 100 with the
// hours in rows (hatch period 18), 100 × 140 otherwise.
class MarquesIndisponibilite : public vok::test::EcolePlacement {
protected:
    // HeureFin and JourFin are inclusive: 7 and 4 give the 8 places and 5 days of the matrix that
    // Dessiner builds.
    std::unique_ptr<TRapportIndisponibilite> Rapport(uint8_t genre)
    {
        auto rapport = std::make_unique<TRapportIndisponibilite>(
            std::make_unique<TRessourcesGrillesIndisponibilite>(genre), 0, S::Toutes());
        TOptionsImprimableEmploi& o = rapport->ImprimableEmploi().OptionsEmploi();
        o.RenduGrille.HeureFin = 7;
        o.RenduGrille.JourFin = 4;
        return rapport;
    }

    // Paints one matrix and returns the image. The callback fills the cells, montrees chooses the
    // kinds of mark to show, and genre and libres decide whether free teachers may be written.
    QImage Dessiner(const std::function<void(TMatriceDisponibilitesVOK&)>& remplir, TypeDisponibilitesImp montrees,
                    const S& semaines = S::Toutes(), bool horairesEnLignes = true, uint8_t genre = ProfesseurImp,
                    bool libres = false)
    {
        auto rapport = Rapport(genre);
        TImprimableIndisponibilite& i = rapport->Imprimable();
        i.OptionsEmploi().RenduGrille.Disponibilites = montrees;
        i.OptionsEmploi().Semaines = semaines;
        i.OptionsEmploi().AvecProfesseursLibres = libres;
        TGardeConvertisseurImp impression{std::make_unique<TConvertisseurUnitesImp>(600, 600, 96, 96)};
        QImage image(800, 1200, QImage::Format_RGB32);
        // 600 dpi in dots per metre: 600 / 0.0254 = 23622. It has to agree with the 600 given to
        // the unit converter.
        image.setDotsPerMeterX(23622);
        image.setDotsPerMeterY(23622);
        image.fill(Qt::white);
        QPainter p(&image);
        TMatriceDisponibilitesVOK matrice(5, 8);
        matrice.Allouer(3);
        remplir(matrice);
        TBlocImpression bloc;
        TRectImp rect;
        rect.Gauche = 0;
        rect.Haut = 0;
        rect.Droite = 800;
        rect.Bas = 1200;
        bloc.Initialiser(&p, rect);
        // The 100 pixels on the left leave 700 of the 800 for columns: five days of 140, or seven
        // places of 100 when the hours run across. Cellule and the rectangles in the tests rely on
        // these numbers.
        colonnes.LargeurGauche = 100;
        colonnes.LargeurDroite = 0;
        bloc.AffecterColonnes(&colonnes);
        colonnes.Repartir(horairesEnLignes ? 5 : 7);
        bloc.HauteurLigne = horairesEnLignes ? 100 : 140;
        i.DessinerDisponibilites(horairesEnLignes, true, &matrice, bloc);
        // The second pass draws nothing: the marks lie under the grid's lines.
        QImage avant = image.copy();
        // The flag tells the two passes apart. The image before it is a deep copy, so drawing in
        // this pass could not change both sides of the comparison.
        i.DessinerDisponibilites(horairesEnLignes, false, &matrice, bloc);
        EXPECT_EQ(avant, image);
        p.end();
        return image;
    }
    // Day t, place c, hours in rows.
    static QRect Cellule(int32_t t, int32_t c) { return QRect(100 + 140 * t, 100 * c, 140, 100); }
    // A cell holds the two alternating weeks side by side when the hours are in rows, the first on
    // the left. A width of 140 gives two halves of 70.
    static QRect Gauche(const QRect& c) { return QRect(c.left(), c.top(), c.width() / 2, c.height()); }
    static QRect Droite(const QRect& c) { return QRect(c.left() + c.width() / 2, c.top(), c.width() / 2, c.height()); }
    // Pixels of the colour (Windows order) in the rectangle, its border left aside; in thousandths.
    static int32_t Part(const QImage& image, const QRect& r, TColor couleur)
    {
        // The low byte of a TColor is red and the third is blue, the reverse of QRgb: 0x0000FF
        // becomes qRgb(255, 0, 0).
        const QRgb c = qRgb(couleur & 0xFF, (couleur >> 8) & 0xFF, (couleur >> 16) & 0xFF);
        int32_t n = 0, total = 0;
        // QRect::bottom() and right() are the last row and column inside the rectangle. A half of
        // 70 by 100 is therefore measured on 65 by 95 pixels, away from the neighbour's edge.
        for (int32_t y = r.top() + 2; y < r.bottom() - 2; ++y)
            for (int32_t x = r.left() + 2; x < r.right() - 2; ++x) {
                ++total;
                n += image.pixel(x, y) == c ? 1 : 0;
            }
        // Integer division, so less than one pixel in a thousand counts as 0. A rectangle too
        // small to have an inside gives 0 too.
        return total > 0 ? n * 1000 / total : 0;
    }
    // Counts dark pixels as a sign of written text. The red (255, 0, 0) and green (0, 128, 0) of
    // the marks each have a channel of 80 or more, so they are not taken for ink.
    static int32_t Encre(const QImage& image, const QRect& r)
    {
        int32_t n = 0;
        for (int32_t y = r.top() + 2; y < r.bottom() - 2; ++y)
            for (int32_t x = r.left() + 2; x < r.right() - 2; ++x)
                n += qRed(image.pixel(x, y)) < 80 && qGreen(image.pixel(x, y)) < 80 && qBlue(image.pixel(x, y)) < 80;
        return n;
    }
    // The block receives its address, so it must outlive the block. Dessiner sets the margins and
    // the column count again on each call, and nothing carries over from one image to the next.
    TColonnesImprimableGrille colonnes;
    static constexpr TColor Rouge = TImprimableIndisponibilite::CouleurIndisponibilite,
                            Vert = TImprimableIndisponibilite::CouleurVoeu,
                            Gris = TImprimableIndisponibilite::CouleurDemiJournee;
};

TEST_F(MarquesIndisponibilite, FullMarksAreSolidPartOfTheYearHatchedAndAPeriodGridSolid)
{
    const TypeDisponibilitesImp indispo = BitImp(impIndisponibilite);
    // Entier says whether the mark covers the whole period, Plein whether a solid fill is
    // expected. Only a partial mark on the full year is hatched; on weeks 1 to 12 the same partial
    // mark is drawn solid.
    const struct {
        bool Entier;
        S Semaines;
        bool Plein;
    } cas[] = {{true, S::Toutes(), true}, {false, S::Toutes(), false}, {true, S::DeA(1, 12), true},
               {false, S::DeA(1, 12), true}};
    for (const auto& c : cas) {
        // The second argument of Noter selects the half: 0 marks both, 1 the first week only. Both
        // halves are therefore measured below.
        const QImage image = Dessiner([&](TMatriceDisponibilitesVOK& m) { m.CelluleVOK(1, 2).Noter(impIndisponibilite, 0, c.Entier); },
                                      indispo, c.Semaines);
        for (const QRect& demi : {Gauche(Cellule(1, 2)), Droite(Cellule(1, 2))}) {
            // In thousandths: a solid half must exceed 990, and hatching must land between 20 and
            // 200, which rules out both an empty half and a filled one.
            const int32_t rouge = Part(image, demi, Rouge);
            if (c.Plein)
                EXPECT_GT(rouge, 990) << c.Entier;
            else
                EXPECT_TRUE(rouge > 20 && rouge < 200) << "hachures : " << rouge;
        }
        EXPECT_EQ(Part(image, Cellule(2, 2), Rouge), 0);
    }
}

TEST_F(MarquesIndisponibilite, TheFirstSolidMarkEndsTheHalfAndHatchesOfTwoKindsAreOffsetByHalfAPeriod)
{
    const TypeDisponibilitesImp deux = BitImp(impIndisponibilite) | BitImp(impVoeu);
    QImage image = Dessiner(
        [](TMatriceDisponibilitesVOK& m) {
            // Both kinds cover the same place completely. Only the red may remain; a green pixel
            // share would mean that drawing went on after the first solid mark.
            m.CelluleVOK(0, 0).Noter(impIndisponibilite, 0, true);
            m.CelluleVOK(0, 0).Noter(impVoeu, 0, true);
        },
        deux);
    EXPECT_GT(Part(image, Gauche(Cellule(0, 0)), Rouge), 990);
    EXPECT_EQ(Part(image, Cellule(0, 0), Vert), 0);

    image = Dessiner(
        [](TMatriceDisponibilitesVOK& m) {
            // Now neither mark is whole, so both are hatched in the same half and must interleave
            // instead of hiding each other.
            m.CelluleVOK(3, 4).Noter(impIndisponibilite, 0, false);
            m.CelluleVOK(3, 4).Noter(impVoeu, 0, false);
        },
        deux);
    const QRect demi = Gauche(Cellule(3, 4));
    const int32_t p = TImprimableIndisponibilite::PeriodeHachures(100, 140);
    ASSERT_EQ(p, 18);
    const QRgb rouge = qRgb(255, 0, 0), vert = qRgb(0, 128, 0);
    // A step of 17 against a period of 18 shifts the phase by one on each line, so the offset is
    // not checked at a single point of the pattern. Five lines are read, from 10 to 78 pixels
    // below the top.
    for (int32_t y = demi.top() + 10; y < demi.bottom() - 10; y += 17) {
        // -1 means not met yet. The scan starts one period inside the half, away from its left
        // edge, and stops once both colours are found.
        int32_t xr = -1, xv = -1;
        for (int32_t x = demi.left() + p; x < demi.right() && (xr < 0 || xv < 0); ++x) {
            if (xr < 0 && image.pixel(x, y) == rouge)
                xr = x;
            if (xv < 0 && image.pixel(x, y) == vert)
                xv = x;
        }
        ASSERT_TRUE(xr >= 0 && xv >= 0) << "ligne " << y;
        // The result of % keeps the sign of its left operand in C++, and green may come before
        // red. With red at 40 and green at 31, -9 % 18 is -9, adding 18 gives 9, which is p / 2.
        EXPECT_EQ(((xv - xr) % p + p) % p, p / 2) << "ligne " << y;
    }
}

TEST_F(MarquesIndisponibilite, WeekAFillsTheFirstHalfBesideOrAboveTheSecond)
{
    // Half 1 only, noted as whole: the first week is solid and the second stays empty.
    const auto semaineA = [](TMatriceDisponibilitesVOK& m) { m.CelluleVOK(2, 3).Noter(impIndisponibilite, 1, true); };
    QImage image = Dessiner(semaineA, BitImp(impIndisponibilite));
    EXPECT_GT(Part(image, Gauche(Cellule(2, 3)), Rouge), 990);
    EXPECT_EQ(Part(image, Droite(Cellule(2, 3)), Rouge), 0);

    // Hours in columns: day 2 is the third row, place 3 the fourth column; the halves are stacked.
    image = Dessiner(semaineA, BitImp(impIndisponibilite), S::Toutes(), false);
    const QRect cellule(100 + 100 * 3, 140 * 2, 100, 140);
    // The cell starts at y = 280 and its height of 140 splits into 70 over 70, so week A lies
    // above week B here.
    EXPECT_GT(Part(image, QRect(cellule.left(), cellule.top(), 100, 70), Rouge), 990);
    EXPECT_EQ(Part(image, QRect(cellule.left(), cellule.top() + 70, 100, 70), Rouge), 0);
}

TEST_F(MarquesIndisponibilite, HalfDaysNotWornAreHatchedGreyOnlyWhenAsked)
{
    const auto demiJournee = [](TMatriceDisponibilitesVOK& m) { m.CelluleVOK(4, 6).Noter(impDJnonTravaillees, 0, true); };
    QImage image = Dessiner(demiJournee, BitImp(impDJnonTravaillees));
    EXPECT_GT(Part(image, Cellule(4, 6), Gris), 20);
    EXPECT_EQ(Part(image, Cellule(4, 5), Gris), 0);
    // The matrix is filled as before and only the mask changes, so the grey must disappear because
    // its kind was not asked for.
    image = Dessiner(demiJournee, BitImp(impIndisponibilite));
    EXPECT_EQ(Part(image, Cellule(4, 6), Gris), 0);
}

TEST_F(MarquesIndisponibilite, CountsAndFreeTeachersAreWrittenInTheirHalves)
{
    // Three places of the second row: a count in the first half, one in both halves, and a marked
    // count in the second half, written in brackets.
    const auto compter = [](TMatriceDisponibilitesVOK& m) {
        m.CelluleVOK(0, 1).AjouterOccupation(1, 3);
        m.CelluleVOK(1, 1).AjouterOccupation(0, -1);
        m.CelluleVOK(2, 1).MarquerOccupation(2, 4);
    };
    // A class grid with occupations shown and free teachers asked for, so both kinds of writing
    // are allowed.
    const QImage avec = Dessiner(compter, BitImp(impOccupation), S::Toutes(), true, ClasseImp, true);
    EXPECT_GT(Encre(avec, Gauche(Cellule(0, 1))), 50);
    EXPECT_EQ(Encre(avec, Droite(Cellule(0, 1))), 0);
    EXPECT_GT(Encre(avec, Cellule(1, 1)), 50);
    EXPECT_GT(Encre(avec, Droite(Cellule(2, 1))), 50) << "(4) sur la semaine B";
    // Without occupation, and for a teacher grid even with free teachers asked: nothing written.
    const QImage sans = Dessiner(compter, BitImp(impIndisponibilite), S::Toutes(), true, ProfesseurImp, true);
    // Days 0 to 2 are those the callback fills. The numbers are in the matrix, but neither
    // condition for writing them holds.
    for (int32_t t = 0; t < 3; ++t)
        EXPECT_EQ(Encre(sans, Cellule(t, 1)), 0) << t;
}

// A preview cell of a few pixels: the hatch period used to round to 0 and divide by it.
TEST_F(MarquesIndisponibilite, TinyCellsKeepAHatchPeriodOfOne)
{
    // A cell of 3 by 2 and even an empty one give 1, the smallest period that can still serve as a
    // divisor.
    EXPECT_EQ(TImprimableIndisponibilite::PeriodeHachures(3, 2), 1);
    EXPECT_EQ(TImprimableIndisponibilite::PeriodeHachures(0, 0), 1);
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    TRectImp demi;
    demi.Gauche = 2;
    demi.Haut = 2;
    demi.Droite = 5;
    demi.Bas = 5;
    // The half measures 3 by 3 pixels. No pixel is compared: the point is that both calls return,
    // since an integer division by 0 could end the whole process.
    TImprimableIndisponibilite::DessinerMarque(impVoeu, demi, false, 0, 3, p);
    TImprimableIndisponibilite::DessinerMarque(impIndisponibilite, demi, false, 1, 0, p);
    p.end();
    SUCCEED();
}

// The lines under the grid, measured on a page of the PDF destination's resolution.
class LegendeIndisponibilite : public MarquesIndisponibilite {
protected:
    // Returns the number of lines reserved under the grid. The image is never filled because
    // nothing is compared on it; it gives the painter a 600 dpi device on which to measure text.
    int32_t Lignes(uint8_t genre, bool libres, const std::string& pied, int32_t largeur = 4000)
    {
        auto rapport = Rapport(genre);
        TImprimableIndisponibilite& i = rapport->Imprimable();
        i.OptionsEmploi().AvecProfesseursLibres = libres;
        i.OptionsEmploi().PiedGrilles = pied;
        TGardeConvertisseurImp impression{std::make_unique<TConvertisseurUnitesImp>(600, 600, 96, 96)};
        // At 600 dpi the default 4000 pixels are about 17 cm, and the 700 of the narrow case about
        // 3 cm.
        QImage image(largeur, 200, QImage::Format_RGB32);
        image.setDotsPerMeterX(23622);
        image.setDotsPerMeterY(23622);
        QPainter p(&image);
        TBlocImpression bloc;
        TRectImp rect;
        rect.Droite = largeur;
        rect.Bas = 200;
        bloc.Initialiser(&p, rect);
        return i.NombreLignesLegende(bloc);
    }
};

TEST_F(LegendeIndisponibilite, TheFootTakesOneLineAndTheLegendIsAClassesOnly)
{
    // An empty foot takes no line, and asking for free teachers adds a legend only when the grid
    // is a class's.
    EXPECT_EQ(Lignes(ProfesseurImp, false, ""), 0);
    EXPECT_EQ(Lignes(ProfesseurImp, false, "Collège Jean Moulin"), 1);
    EXPECT_EQ(Lignes(ProfesseurImp, true, ""), 0) << "pas de légende pour des professeurs";
    EXPECT_EQ(Lignes(ClasseImp, true, ""), 1);
    // The foot shares the legend's line when both fit, else takes the next one.
    EXPECT_EQ(Lignes(ClasseImp, true, "Pied"), 1);
    // 120 letters do not fit beside the legend, so the foot moves to a second line.
    EXPECT_EQ(Lignes(ClasseImp, true, std::string(120, 'x')), 2);
    // A narrow page cuts the legend into lines; the foot then goes under it.
    const int32_t etroite = Lignes(ClasseImp, true, "", 700);
    // How many lines the legend takes depends on the fonts, so the test asks for more than one and
    // then compares relative to that count.
    EXPECT_GT(etroite, 1);
    EXPECT_EQ(Lignes(ClasseImp, true, "Pied", 700), etroite + 1);
}

// Whole prints read back from their PDF.
class ImpressionIndisponibilitePdf : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        // A fatal failure in SetUp makes googletest skip the test body, so no print is tried
        // without the full-year period.
        ASSERT_TRUE(ChercherPeriodeAnneeComplete());
        stade = Salle("Stade", 3);
        // Two courses at once in the stadium, one in S101.
        Placer(Cours(1, {{GProf, prof1}, {GClasse, classe1}, {GSalle, stade}}), 12, S::Toutes());
        // Another teacher and another class at the same place 12, so the two courses share nothing
        // but the room. That is what brings the stadium's count to 2.
        Placer(Cours(1, {{GProf, prof2}, {GClasse, classe2}, {GSalle, stade}}), 12, S::Toutes());
        Placer(Cours(1, {{GProf, prof2}, {GClasse, classe2}, {GSalle, salle1}}), 30, S::Toutes());
    }
    // Prints one report for the given resources and returns its text. The resource table is filled
    // before the source is moved into the report, which owns it from then on.
    std::string Imprimer(uint8_t genre, const std::vector<uint32_t>& ressources, TypeDisponibilitesImp montrees,
                         bool libres = false)
    {
        auto source = std::make_unique<TRessourcesGrillesIndisponibilite>(genre);
        TTableRessourcesImp table;
        for (uint32_t r : ressources)
            table.Ajouter(r, genre);
        source->DefinirRessources(table);
        TRapportIndisponibilite rapport(std::move(source), ::PeriodeCourante(), S::Toutes());
        rapport.Options().Orientation = poPortrait;
        TOptionsImprimableEmploi& o = rapport.ImprimableEmploi().OptionsEmploi();
        o.RenduGrille.HeureFin = 7;
        o.RenduGrille.JourFin = 4;
        o.RenduGrille.Disponibilites = montrees;
        o.AvecProfesseursLibres = libres;
        // As the window forces them.
        o.RenduGrille.SeulementHorairesUtiles = o.RenduGrille.SeulementTranchesUtiles = false;
        o.FiltreCours = BitImp(impAvecClassePourClasse) | BitImp(impAvecPartiePourClasse) | BitImp(impAvecClassePourPartie);
        // A test may print twice. Emptying the list keeps index 0 on the latest print, for the
        // text here and for Pages(). The file name is numbered from the list's size, so the second
        // print reuses the first name.
        fichiers.clear();
        rapport.Imprimer();
        EXPECT_EQ(fichiers.size(), 1u);
        // ASSERT cannot be used in a function that returns a value, so the check above does not
        // stop here and an empty list has to be handled.
        return fichiers.empty() ? std::string() : SortieDeCommande("pdftotext '" + fichiers[0] + "' -");
    }
    // Whether a word of the text is the count, written once per half or once for the place ("2", "22").
    static bool Compte(const std::string& texte, const std::string& compte)
    {
        // Words are compared whole: for "2", both "2" and "22" match, while "12" or "2h" do not.
        std::istringstream flux(texte);
        std::string mot;
        while (flux >> mot)
            if (mot == compte || mot == compte + compte)
                return true;
        return false;
    }
    int32_t Pages() const
    {
        // pdfinfo pads the number with spaces, which stoi skips. -1 means the line was not found,
        // and at(0) throws when nothing has been printed.
        const std::string info = SortieDeCommande("pdfinfo '" + fichiers.at(0) + "'");
        const size_t i = info.find("Pages:");
        return i == std::string::npos ? -1 : std::stoi(info.substr(i + 6));
    }
    uint32_t stade = 0;
    vok::test::DossierTemporaire dossier{"vok-indisponibilites"};
    std::vector<std::string> fichiers;
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    // Declared last, so destroyed first: the lambda uses dossier and fichiers, which must still
    // exist while the hook is installed.
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [this](const std::string&) {
            fichiers.push_back(dossier.Fichier("indispo" + std::to_string(fichiers.size()) + ".pdf"));
            return fichiers.back();
        }};
};

TEST_F(ImpressionIndisponibilitePdf, OneGridPerTeacherAndRoomWithTheirOccupations)
{
    const TypeDisponibilitesImp occupations = BitImp(impIndisponibilite) | BitImp(impOccupation);
    std::string texte = Imprimer(ProfesseurImp, {prof1, prof2}, occupations);
    EXPECT_EQ(Pages(), 2);
    for (const char* nom : {"MARTIN", "DURAND"})
        EXPECT_NE(texte.find(nom), std::string::npos) << nom;
    EXPECT_TRUE(Compte(texte, "T")) << texte;

    texte = Imprimer(SalleImp, {stade, salle1}, occupations);
    EXPECT_EQ(Pages(), 2);
    EXPECT_NE(texte.find("Stade"), std::string::npos);
    EXPECT_NE(texte.find("S101"), std::string::npos);
    // Two courses at once in the stadium of three; S101 is simply taken.
    EXPECT_TRUE(Compte(texte, "2")) << texte;
    EXPECT_TRUE(Compte(texte, "T"));
    // Free teachers were not asked for, so the legend must be absent. Only its first 20 bytes are
    // searched, since a line break could split the full sentence.
    EXPECT_EQ(texte.find(TraduireCle("RS_CommentaireIndispoClasse").substr(0, 20)), std::string::npos);
}

TEST_F(ImpressionIndisponibilitePdf, AClassPrintWithFreeTeachersCarriesTheLegendATeacherPrintNever)
{
    const std::string legende = "nombre de professeurs libres";
    std::string texte = Imprimer(ClasseImp, {classe1}, BitImp(impIndisponibilite), true);
    EXPECT_NE(texte.find("6A"), std::string::npos);
    EXPECT_NE(texte.find(legende), std::string::npos) << texte;
    EXPECT_NE(texte.find("(2)"), std::string::npos) << "les deux professeurs de la classe libres";
    // The option is still on, so the missing legend and count come from the kind of resource and
    // not from the setting.
    texte = Imprimer(ProfesseurImp, {prof1}, BitImp(impIndisponibilite), true);
    EXPECT_EQ(texte.find(legende), std::string::npos);
    EXPECT_EQ(texte.find("(1)"), std::string::npos);
}

} // namespace imprimable_indisponibilite_test
