/*
 * Checks the options of a report, of a printable and of an exported image: their conversion to
 * pixels and millimetres, their defaults, and their passage through a property set. Pixel
 * conversions depend on a converter installed for the run, so those tests share a fixture holding
 * one, and another test proves that they raise without it. Storage is tested by changing fields,
 * writing them with Ecrire, reading them into a fresh object with Lire and comparing. Reading
 * tolerates missing keys but refuses a value of another kind, and writing refuses a key already
 * present.
 */
#include "printing/ImpressionOptions.h"

#include "framework/files/Proprietes.h"
#include "printing/ConvertisseurImp.h"

#include <gtest/gtest.h>

#include <memory>

namespace impression_options_test {

// A print run at 600 pixels per inch on a 96-pixel-per-inch screen.
class MesuresImp : public ::testing::Test {
protected:
    // The guard removes the converter when the test ends, so tests outside this fixture find none
    // installed.
    TGardeConvertisseurImp run{std::make_unique<TConvertisseurUnitesImp>(600, 600, 96, 96)};
};

TEST_F(MesuresImp, PixelRules)
{
    TPoliceImpression police("Arial", 12, 5);
    EXPECT_EQ(police.TailleEnPixels(0), 99);
    EXPECT_EQ(police.TailleEnPixels(60), 600);
    // 5 * 600 / 72 = 41.67, and the fraction is dropped.
    EXPECT_EQ(police.TailleMinEnPixels(), 41);

    TMarges marges;
    marges.Unite = impPixel;
    // Margins already in pixels are rounded to the nearest, 10.5 up to 11 and 10.4 down to 10.
    // Centimetres below are cut instead.
    marges.Gauche() = 10.5L;
    marges.Haut() = 10.4L;
    EXPECT_EQ(marges.EnPixels(0), 11);
    EXPECT_EQ(marges.EnPixels(1), 10);
    marges.Unite = impInch;
    marges.Gauche() = 0.5L;
    EXPECT_EQ(marges.EnPixels(0), 300);
    EXPECT_NEAR(static_cast<double>(marges.EnMillimetres(0)), 12.7, 1e-9);
    marges.Unite = impCentimetre;
    marges.Droite() = 1.0L;
    // 600 / 2.54 = 236.2 pixels. The millimetres are checked apart because they must come from the
    // centimetres, not from the 236 pixels, which would give 9.99.
    EXPECT_EQ(marges.EnPixels(2), 236);
    EXPECT_NEAR(static_cast<double>(marges.EnMillimetres(2)), 10.0, 1e-12);
    marges.Unite = impPixel;
    marges.Bas() = 600.4L; // 600 printer pixels, 96 screen pixels, one inch
    EXPECT_NEAR(static_cast<double>(marges.EnMillimetres(3)), 25.4, 1e-9);

    TOptionsImprimable options;
    // Three times the 9-pixel margin, divided by 4 in integers: 27 / 4 = 6.
    EXPECT_EQ(options.Interligne(), 6) << "0,04 cm = 9 pixels, 27 / 4";
    EXPECT_EQ(options.HauteurLigne(), 66 + 11 + 11) << "8 points et deux marges de 0,05 cm";
    // Without margins the same formula gives 0, and the spacing is held at 1 pixel.
    options.MargesTexte.Mesures = {0, 0, 0, 0};
    EXPECT_EQ(options.Interligne(), 1);
}

TEST(ImpressionOptions, PixelConversionsNeedARun)
{
    // A plain TEST without the fixture, so no converter is installed. Both the font size and the
    // margin must raise rather than return a number.
    TPoliceImpression police("Arial", 12, 5);
    EXPECT_THROW(police.TailleEnPixels(), Exception);
    TMarges marges;
    EXPECT_THROW(marges.EnPixels(0), Exception);
}

TEST(ImpressionOptions, DefaultsOfTheReportAndOfAPrintable)
{
    const TOptionsRapport r;
    EXPECT_EQ(r.Orientation, poLandscape);
    EXPECT_EQ(r.NombreCopies, 1);
    EXPECT_TRUE(r.AvecDate && r.AvecPage && !r.AvecBase && r.AvecEtab);
    // Exact equality holds because both sides are long double. Values such as 0.3L and 0.05L below
    // would differ from the same decimals stored as double.
    EXPECT_EQ(r.MargesPage.Mesures, (std::array<long double, 4>{1, 1, 1, 1}));
    EXPECT_EQ(r.TaillesEnteteEtPied.Haut(), 0.5L);
    EXPECT_EQ(r.PolicePied.Nom, "Arial");
    EXPECT_EQ(r.PolicePied.TailleMin, 5);
    EXPECT_EQ(r.MargePiedPage.Vertical(), 0.3L);
    EXPECT_EQ(r.NbRepetitionsPourMassicotage, 1);
    EXPECT_EQ(r.GouttieresMassicotage.Vertical(), 1.0L);

    const TOptionsImprimable o;
    EXPECT_EQ(o.Titre, "Titre non précisé");
    EXPECT_EQ(o.RenduTitre.Alignement, TAlignementTitre::Centre);
    EXPECT_EQ(o.RenduTitre.StylePolice, StylePoliceImp::Gras);
    EXPECT_EQ(o.RenduTitre.Police.TailleSouhaitee, 12);
    EXPECT_EQ(o.MargesTexte.Haut(), 0.05L);
    EXPECT_EQ(o.Police.TailleMin, 3);
    EXPECT_EQ(o.GestionRenvois, impRenvoisAucun);

    const TOptionsImageImpression i;
    EXPECT_EQ(i.TailleX, 1024);
    EXPECT_EQ(i.Unite, 1);
    // 96 pixels at 96 per inch are 25.4 mm, cut to 25. The other way, 100 mm are 377.95 pixels,
    // cut to 377.
    EXPECT_EQ(TOptionsImageImpression::ConvertirTaille(96, true, false, 96), 25);
    EXPECT_EQ(TOptionsImageImpression::ConvertirTaille(100, false, true, 96), 377);
}

// Every stored field changed from its default.
void Changer(TOptionsRapport& r)
{
    // A field added to Ecrire and Lire has to be changed here too. Left at its default, it would
    // compare equal after the round trip even if it were never stored.
    r.CopiesTriees = true;
    r.FormatPapier = 8;
    r.Orientation = poPortrait;
    r.Pied = {"Lycée Jean Moulin", "Année 2026-2027"};
    r.AvecBase = true;
    r.AvecEtab = false;
    r.AvecPage = false;
    r.AvecDate = false;
    // All four have an exact binary form, so they can be compared with plain equality after
    // storage whatever the width of the stored number.
    r.MargesPage.Mesures = {1.5L, 2.25L, 0.75L, 3.0L};
    r.PolicePied = TPoliceImpression("Courier New", 9, 6);
}

void Changer(TOptionsImprimable& o)
{
    // The title is left alone here because it is not stored; the round trip expects it at its
    // default in the object read back.
    o.GestionRenvois = impRenvoisCumulesALaFin;
    o.Police = TPoliceImpression("Times New Roman", 10, 4);
    o.EstRenvoisParBloc = true;
    o.RenduTitre.Police = TPoliceImpression("Arial Black", 14, 7);
    o.PoliceCommentaire = TPoliceImpression("Courier New", 7, 2);
}

TEST(ImpressionOptions, WrittenThenReadEveryStoredFieldComesBack)
{
    TOptionsRapport r;
    Changer(r);
    TProprietes pr;
    r.Ecrire(pr);
    TOptionsRapport r2;
    r2.Lire(pr);
    EXPECT_EQ(r2.CopiesTriees, true);
    EXPECT_EQ(r2.FormatPapier, 8);
    EXPECT_EQ(r2.Orientation, poPortrait);
    EXPECT_EQ(r2.Pied, r.Pied);
    // Footer lines are kept as one string, with a line end after the last line as well as between
    // lines.
    EXPECT_EQ(pr.LireChaine("Page.Pied", ""), "Lycée Jean Moulin\r\nAnnée 2026-2027\r\n");
    EXPECT_TRUE(r2.AvecBase);
    EXPECT_FALSE(r2.AvecEtab || r2.AvecPage || r2.AvecDate);
    EXPECT_EQ(r2.MargesPage.Mesures, r.MargesPage.Mesures);
    EXPECT_EQ(r2.PolicePied.Nom, "Courier New");
    EXPECT_EQ(r2.PolicePied.TailleSouhaitee, 9);
    EXPECT_EQ(r2.PolicePied.TailleMin, 6);
    // Margins, footer and header switches are nested under Page, which is why so many fields need
    // five entries at the first level.
    EXPECT_EQ(pr.Nombre(), 5) << "CopiesTriees, FormatPapier, Orientation, Page et PolicePied au premier niveau";

    TOptionsImprimable o;
    Changer(o);
    TProprietes po;
    o.Ecrire(po);
    TOptionsImprimable o2;
    o2.Lire(po);
    EXPECT_EQ(o2.GestionRenvois, impRenvoisCumulesALaFin);
    EXPECT_EQ(o2.Police.Nom, "Times New Roman");
    EXPECT_EQ(o2.Police.TailleMin, 4);
    EXPECT_TRUE(o2.EstRenvoisParBloc);
    EXPECT_EQ(o2.RenduTitre.Police.Nom, "Arial Black");
    EXPECT_EQ(o2.RenduTitre.Police.TailleSouhaitee, 14);
    EXPECT_EQ(o2.PoliceCommentaire.TailleSouhaitee, 7);
    EXPECT_EQ(o2.Titre, "Titre non précisé") << "le titre n'est pas rangé";

    TOptionsImageImpression i;
    i.FixerTaille(800, 600);
    i.Unite = 0;
    TProprietes pi;
    i.Ecrire(pi);
    TOptionsImageImpression i2;
    i2.Lire(pi);
    EXPECT_EQ(i2.TailleX, 800);
    EXPECT_EQ(i2.TailleY, 600);
    EXPECT_EQ(i2.Unite, 0);
}

TEST(ImpressionOptions, AnEmptySetKeepsTheDefaultsAndOneKeyChangesOneField)
{
    const TProprietes vide;
    TOptionsRapport r;
    Changer(r);
    const TOptionsRapport avant = r;
    // The object was changed beforehand, so this shows that a missing key leaves the current value
    // in place and does not bring back the default.
    r.Lire(vide);
    EXPECT_EQ(r.Pied, avant.Pied);
    EXPECT_EQ(r.MargesPage.Mesures, avant.MargesPage.Mesures);
    TOptionsImprimable o;
    o.Lire(vide);
    EXPECT_EQ(o.Police.TailleSouhaitee, 8);

    TProprietes une;
    // The enclosing sets are added from the outside in, before the single leaf they hold. Reading
    // must then change the left margin and leave the other three at 1.
    une.Ajouter("Page", ValeurProprietes(new TProprietes()));
    une.Ajouter("Page.Marges", ValeurProprietes(new TProprietes()));
    une.Ajouter("Page.Marges.Gauche", ValeurExtended(2.5));
    TOptionsRapport r2;
    r2.Lire(une);
    EXPECT_EQ(r2.MargesPage.Mesures, (std::array<long double, 4>{2.5L, 1, 1, 1}));
    EXPECT_TRUE(r2.AvecDate);
}

TEST(ImpressionOptions, WritingIntoASetHoldingAKeyAndReadingAnotherKindRaise)
{
    TProprietes p;
    p.Ajouter("FormatPapier", ValeurEntier(9));
    // One key already present is enough to make the whole write raise, even with default options.
    EXPECT_THROW(TOptionsRapport().Ecrire(p), Exception);

    TProprietes autreGenre;
    // The text "3" is not converted into the enumeration's number: the stored kind must match. The
    // image case below checks the same rule one level down.
    autreGenre.Ajouter("GestionRenvois", ValeurChaine("3"));
    TOptionsImprimable o;
    EXPECT_THROW(o.Lire(autreGenre), EExceptionProprieteTypeMismatch);
    TProprietes image;
    image.Ajouter("ImageHTML", ValeurProprietes(new TProprietes()));
    image.Ajouter("ImageHTML.TailleX", ValeurBooleen(true));
    TOptionsImageImpression i;
    EXPECT_THROW(i.Lire(image), EExceptionProprieteTypeMismatch);
}

} // namespace impression_options_test
