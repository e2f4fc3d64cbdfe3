#include "meetings/BaseRencontres.h"

#include "meetings/ui/DessinFichesRenseignements.h"
#include "meetings/ui/EnteteLettreFamille.h"
#include "meetings/ui/GrilleIndisponibilitesFamille.h"
#include "meetings/ui/LegendeFicheRenseignements.h"
#include "printing/lists/VclQrBande.h"
#include "meetings/WinRencontre.h"
#include "model/records/Classes.h"
#include "model/records/ResponsablesEleves.h"
#include "support/EleveDeTest.h"
#include "support/ui/Fenetres.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace test_entete_lettre_famille {

using vok::test::AjouterEleveDeTest;

// A header drawn at 300 dots per inch on the top of an A4 page, rows of 5 mm: the father of two children of 3A
// with a long name, in the session of 15 October 2024.
class EnteteLettreFamilleTest : public vok::test::BaseRencontres {
protected:
    EnteteLettreFamilleTest() : BaseRencontres(35) {}

    void SetUp() override
    {
        BaseRencontres::SetUp();
        SessionRencontreCourante() = Session("Réunion", 1030, 110);
        const uint32_t classe = Classe("3A");
        entete.Enfants = {AjouterEleveDeTest("DURAND-DE-LA-FAMILLE-TRES-LONGUE", "Léa-Marie", classe),
                          AjouterEleveDeTest("DURAND-DE-LA-FAMILLE-TRES-LONGUE", "Jean-Baptiste", classe)};
        ASSERT_TRUE(CreerResponsable("DURAND", "Paul", "12 rue des Lilas", CiviliteSansLibelle()));
        entete.Responsable = Courant(TableResponsable);
        entete.Texte = NomCompletResponsable(entete.Responsable);
        entete.HauteurEntete = 20;
        entete.DateDeRetour = true;
        entete.DateRetour = EncodeDate(2024, 10, 10);
        entete.Aujourdhui = EncodeDate(2024, 10, 1);
        rapport.PixelsParUniteX = rapport.PixelsParUniteY = 300 / 25.4;
    }

    int32_t Mm(double mm) const { return static_cast<int32_t>(std::lround(mm * rapport.PixelsParUniteX)); }
    // The header drawn in the printable area with the margins given; the sheet's millimetres to pixels.
    void Dessiner(double gauche, double haut)
    {
        rapport.DecalageX = gauche;
        rapport.DecalageY = haut;
        image = QImage(Mm(210 - gauche), Mm(130), QImage::Format_RGB32);
        image.setDotsPerMeterX(static_cast<int>(std::lround(300 / 0.0254)));
        image.setDotsPerMeterY(static_cast<int>(std::lround(300 / 0.0254)));
        image.fill(Qt::white);
        QPainter canevas(&image);
        QFont police("Arial");
        police.setPointSize(9);
        canevas.setFont(police);
        TQRVCLBande bande(rapport);
        EnteteLettreFamille(bande, canevas, QRect(0, Mm(5), Mm(190), Mm(5)), entete);
        EXPECT_EQ(canevas.font().pointSize(), 9);
    }
    // The ink between two abscissas and two ordinates of the sheet, in millimetres.
    QRect Encre(double x1, double y1, double x2, double y2) const
    {
        const auto x = [&](double mm) { return Mm(mm - rapport.DecalageX); };
        const auto y = [&](double mm) { return Mm(mm - rapport.DecalageY); };
        return vok::test::EtendueEncre(image, Qt::white, QRect(QPoint(x(x1), y(y1)), QPoint(x(x2), y(y2))));
    }

    TEtatRapportBande rapport;
    TEnteteLettreFamille entete;
    QImage image;
};

TEST_F(EnteteLettreFamilleTest, TheWindowEnvelopeAddressStaysInItsPlaceOfTheSheet)
{
    entete.EnveloppeFenetre = true;
    for (const double marge : {10.0, 25.0}) {
        Dessiner(marge, marge / 2);
        // The address from 100 to 190 mm and from 45 mm of the sheet, the band from 90 mm to it left blank by the
        // children's lines, which the font reduction keeps to their side.
        const QRect adresse = Encre(95, 40, 200, 95);
        ASSERT_FALSE(adresse.isEmpty()) << marge;
        EXPECT_GE(adresse.left(), Mm(100 - marge) - 1) << marge;
        EXPECT_LE(adresse.right(), Mm(190 - marge)) << marge;
        EXPECT_GE(adresse.top(), Mm(45 - marge / 2) - 1) << marge;
        EXPECT_TRUE(Encre(90, 35.5, 99.5, 90).isEmpty()) << marge;
        EXPECT_FALSE(Encre(marge, 30, 89, 60).isEmpty()) << marge;
    }
}

TEST_F(EnteteLettreFamilleTest, WithoutEnvelopeTheAddressGoesRightAndLaterPagesOnlyNumber)
{
    Dessiner(10, 10);
    // 110 mm wide at the right of the 190 mm of the row, a row under the school's lines (at 40 mm of the sheet),
    // the children's lines kept to its left.
    const QRect adresse = Encre(10 + 190 - 110 + 0.5, 39, 200, 56);
    ASSERT_FALSE(adresse.isEmpty());
    EXPECT_GE(adresse.top(), Mm(40 - 10) - 1);
    EXPECT_LT(adresse.bottom(), Mm(55 - 10));

    // A later page: "name - 2/3" over its row, the header left blank.
    entete.PageFiche = 2;
    entete.NombrePagesFiche = 3;
    Dessiner(10, 10);
    const QRect indicateur = Encre(10, 10, 200, 14.9);
    ASSERT_FALSE(indicateur.isEmpty());
    EXPECT_GT(indicateur.left(), Mm(100));
    EXPECT_TRUE(Encre(10, 15, 200, 120).isEmpty());
}

// A session 17:10-19:00: the hours 17 and 18 as two of six columns, the slot ending at 17:10 grey with its bottom
// line, the session's slots ticked, those after it grey; the note for all children only from two.
TEST_F(EnteteLettreFamilleTest, TheUnavailabilityGridMarksTheSessionSlots)
{
    const auto pixel = [&](int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; };
    const QRgb gris = 0xE1E1E1u, blanc = 0xFFFFFFu, noir = 0u;
    int32_t hautUnEnfant = 0;
    for (const int32_t enfants : {1, 2}) {
        image = QImage(Mm(190), Mm(150), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter canevas(&image);
        QFont police("Arial");
        police.setPointSize(9);
        canevas.setFont(police);
        TQRVCLBande bande(rapport);
        const QRect zone(0, 0, Mm(190), Mm(150));
        const TDispositionGrilleIndisponibilites d =
            DessinerGrilleIndisponibilites(bande, canevas, zone, Mm(5), "Hachurez", enfants, 1030, 110);
        EXPECT_EQ(canevas.font().pointSize(), 9);
        canevas.end();
        EXPECT_EQ(d.H0, 1020);
        EXPECT_EQ(d.Colonnes, 2);
        EXPECT_EQ(d.LargeurColonne, (zone.width() - (d.Gauche - zone.left())) / 6);
        const auto centre = [&](int32_t k, int32_t m) { return d.Cellule(k, m).center(); };
        EXPECT_EQ(pixel(centre(0, 5).x(), centre(0, 5).y()), gris);   // 17:05, before the session
        EXPECT_EQ(pixel(centre(0, 10).x(), centre(0, 10).y()), gris);  // 17:10, the slot just before
        const QRect avant = d.Cellule(0, 10);
        EXPECT_EQ(pixel(avant.left() + 3, avant.top() + avant.height()), noir);
        const QRect dedans = d.Cellule(0, 15);                          // 17:15, the tick of a quarter
        EXPECT_EQ(pixel(dedans.center().x(), dedans.center().y()), blanc);
        EXPECT_EQ(pixel(dedans.center().x(), dedans.top() + dedans.height()), noir);
        EXPECT_EQ(pixel(dedans.left() + 3, dedans.top() + dedans.height()), blanc);
        const QRect dernier = d.Cellule(1, 60);                         // 19:00, the session's last slot
        EXPECT_EQ(pixel(dernier.center().x(), dernier.center().y()), blanc);
        EXPECT_EQ(pixel(dernier.left() + 3, dernier.top() + dernier.height()), noir);
        // The third to sixth columns are left empty.
        const QRect vide = d.Cellule(2, 30);
        EXPECT_TRUE(vok::test::EtendueEncre(image, Qt::white, vide.adjusted(2, 0, 0, 0)).isEmpty());
        // The note takes its lines: the grid starts lower with it.
        if (enfants == 1)
            hautUnEnfant = d.Haut;
        else
            EXPECT_GT(d.Haut, hautUnEnfant);
    }
}

// The level boxes in their colours, one row each under the title and the legend's heading (3 rows without the
// reminder, 3.5 with it); the no-meeting level only when offered.
TEST_F(EnteteLettreFamilleTest, TheLegendColoursTheLevelBoxes)
{
    struct Cas {
        bool pasDeRencontre, rappel;
        double premier;
        std::vector<QRgb> couleurs;
    };
    const Cas cas[] = {
        {true, false, 3, {0xFFFFFF, 0xF7B95D, 0x7EECAA, 0xF95959}},
        {false, true, 3.7, {0xFFFFFF, 0xF7B95D, 0x7EECAA, 0xFFFFFF}},
    };
    const int32_t s = Mm(5);
    for (const Cas& k : cas) {
        image = QImage(Mm(190), Mm(60), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter canevas(&image);
        TQRVCLBande bande(rapport);
        TLegendeFicheRenseignements legende;
        legende.PasDeRencontre = k.pasDeRencontre;
        legende.AvecRappel = k.rappel;
        legende.AutreResponsable = "LEROY Anne";
        DessinerLegendeFicheRenseignements(bande, canevas, QRect(0, 0, Mm(190), s), legende);
        canevas.end();
        const int32_t haut = static_cast<int32_t>(std::lround(k.premier * s));
        for (size_t n = 0; n < k.couleurs.size(); ++n)
            EXPECT_EQ(image.pixel(s + 4, haut + static_cast<int32_t>(n) * s + 4) & 0xFFFFFFu, k.couleurs[n])
                << k.pasDeRencontre << n;
        // The legend's rows painted white, no further.
        EXPECT_EQ(image.pixel(Mm(150), s * LignesLegendeDessinee(legende) - 1) & 0xFFFFFFu, 0xFFFFFFu);
        EXPECT_EQ(image.pixel(Mm(150), s * LignesLegendeDessinee(legende) + 1) & 0xFFFFFFu, 0u);
    }
}

// The children's tables of a "Fiche" row: the level headers in their colours, single letters from two children
// and full labels for one on a wide page, the main teacher marked, the teacher's own wish in its box.
TEST_F(EnteteLettreFamilleTest, TheChildrensTablesColourTheLevelsAndMarkTheMainTeacher)
{
    const uint32_t session = SessionRencontreCourante();
    const uint32_t martin = Professeur("MARTIN"), bernard = Professeur("BERNARD");
    const uint32_t classe = Classe("4B");
    ASSERT_TRUE(ModifierProfPrincipalClasseCourante(martin));
    const uint32_t papa = Responsable("PETIT");
    const uint32_t tom = AjouterEleveDeTest("PETIT", "Tom", classe);
    const uint32_t zoe = AjouterEleveDeTest("PETIT", "Zoé", classe);
    for (const uint32_t e : {tom, zoe}) {
        Gardiens(e, papa, 0);
        ASSERT_TRUE(ModifierResponsable1ConvoqueCourant(true));
    }
    const uint32_t avecMartin = Rencontre(session, tom, martin, {papa});
    ASSERT_TRUE(ModifierVoeuProfesseurN(avecMartin, 2));
    Rencontre(session, tom, bernard, {papa});
    Rencontre(session, zoe, bernard, {papa});

    TOptionsDessinFiches o;
    o.NomProfPrinc = true;
    o.DesiderataProf = true;
    const int32_t s = Mm(6);
    const auto dessiner = [&](const std::vector<uint32_t>& enfants, int32_t largeur) {
        image = QImage(largeur, Mm(60), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter canevas(&image);
        QFont police("Arial");
        police.setPointSize(9);
        canevas.setFont(police);
        TQRVCLBande bande(rapport);
        TLigneImpVoeu ligne = TLignesImpressionVoeux::NouvelleLigne(GenreLigneImpVoeu::Fiche);
        ligne.TypeResponsable = 3;
        DessinerTablesEnfants(bande, canevas, QRect(0, 0, largeur, s), ligne, enfants, o);
        EXPECT_EQ(canevas.font().pointSize(), 9);
    };
    const auto pixel = [&](int32_t x, int32_t y) { return image.pixel(x, y) & 0xFFFFFFu; };

    // Two children side by side, each half: the second row of headers in the levels' colours.
    const int32_t largeur = Mm(190);
    dessiner({tom, zoe}, largeur);
    const int32_t w = largeur / 2, niveau = w / 13;
    const int32_t yNiveaux = static_cast<int32_t>(std::lround(1.5 * s)) + s + s / 2;
    const QRgb couleurs[] = {0xFFFFFF, 0xF7B95D, 0x7EECAA, 0xF95959};
    for (const int32_t moitie : {0, w})
        for (int32_t n = 0; n < 4; ++n)
            EXPECT_EQ(pixel(moitie + 2 * w / 3 + n * niveau + 3, yNiveaux), couleurs[n]) << moitie << n;
    // Tom's first line is MARTIN's (sorted by teacher... the display's column): the "PP" box holds ink only on the
    // main teacher's line, the teacher's-wish box its picture on both.
    const std::vector<TLigneRencontre> lignes = LignesVoeuxEnfant(tom, 3, o.ColonneTri);
    ASSERT_EQ(lignes.size(), 2u);
    const int32_t boite = static_cast<int32_t>(std::lround(1.5 * s));
    const int32_t finProf = w / 3 + 2 * s;
    for (size_t i = 0; i < lignes.size(); ++i) {
        const int32_t y = static_cast<int32_t>(std::lround(1.5 * s)) + s * (2 + static_cast<int32_t>(i));
        const QRect voeu(finProf - boite + 2, y + 2, boite - 4, s - 4);
        const QRect pp(finProf - 2 * boite + 2, y + 2, boite - 4, s - 4);
        EXPECT_FALSE(vok::test::EtendueEncre(image, Qt::white, voeu).isEmpty()) << i;
        EXPECT_EQ(vok::test::EtendueEncre(image, Qt::white, pp).isEmpty(), lignes[i].Professeur != martin) << i;
    }

    // Abbreviation: always with two children; one child on a wide page gets the full labels, on a narrow one the
    // letters: the ink of the facultative header spreads over its cell with the full label.
    const auto encreFacultative = [&](int32_t large) {
        const int32_t n = large / 13;
        return vok::test::EtendueEncre(image, Qt::white, QRect(2 * large / 3 + 2, yNiveaux - s / 2 + 2, n - 4, s - 4))
            .width();
    };
    dessiner({tom}, Mm(277));
    const int32_t pleine = encreFacultative(Mm(277));
    dessiner({tom}, Mm(60));
    EXPECT_GT(pleine, 3 * encreFacultative(Mm(60)));
}

// The planning's letter: a copy has neither the date nor the address; for the e-mail the address is left out.
TEST_F(EnteteLettreFamilleTest, ThePlanningsCopyHasNoDateNorAddress)
{
    entete.Planning = true;
    entete.EnveloppeFenetre = true;
    // Without children, whose lines take the width of a header without address.
    entete.Enfants.clear();
    struct Cas {
        bool copie, email;
        bool date, adresse;
    };
    const Cas cas[] = {{false, false, true, true}, {true, false, false, false}, {false, true, true, false}};
    for (const Cas& k : cas) {
        entete.Copie = k.copie;
        entete.EnvoiEmail = k.email;
        Dessiner(10, 10);
        // The date at the right of the first row; the address lines under the guardian's name, from 100 mm and
        // 50 mm of the sheet.
        EXPECT_EQ(!Encre(150, 15, 200, 19.9).isEmpty(), k.date) << k.copie << k.email;
        EXPECT_EQ(!Encre(100, 49, 190, 70).isEmpty(), k.adresse) << k.copie << k.email;
    }
}

} // namespace test_entete_lettre_famille
