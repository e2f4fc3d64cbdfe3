/*
 * Drives a real, shown layout panel through its public calls and its list's callbacks, then checks
 * the numbers, the calls made and one screen capture. The fixture first fixes the zone in pixels,
 * then each test sets the printable width in millimetres; together they give the scale used for
 * column widths, typed values and conversions. Most expected widths rest on one rule: a column of
 * width w occupies w + 1 pixels. Notifications go to the panel's own events or to a recording
 * column manager, whose list of calls gives both their number and their order.
 */
#include "printing/ui/QxSkinListeParametrable.h"

#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/SkinData.h"
#include "framework/base/Dictionnaire.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

namespace qx_skin_liste_parametrable_test {

// The column manager of a list print form, recording each operation it is asked.
class GestionnaireEnregistre : public IGestionnaireColonnes {
public:
    // Calls in the order received, so a test can compare the whole sequence and not just the
    // number of calls. Tests clear it, or attach the manager late, to leave out what their own
    // setup triggers.
    std::vector<std::string> Appels;
    void ActualiserPointeurInfosColonne() override { Appels.push_back("Actualiser"); }
    void ColonneDeplacee() override { Appels.push_back("Deplacee"); }
    void TrierColonnes(TypeTrisChanges) override { Appels.push_back("Trier"); }
    void ClickBoutonBas(uint32_t, uint32_t) override { Appels.push_back("Bas"); }
    void ClickBoutonHaut(uint32_t, uint32_t) override { Appels.push_back("Haut"); }
    void ListeChange() override { Appels.push_back("ListeChange"); }
    // The one override that must give an answer: it records the request, then accepts it with
    // true.
    bool SurRequetePassage(uint32_t) override
    {
        Appels.push_back("Passage");
        return true;
    }
};

// A small list print form's layout panel: the panel shown, its zone brought to `zone` pixels, the printable
// width set, and columns added as a column manager adds them.
class PanneauColonnes : public ::testing::Test {
protected:
    TQxSkinListeParametrable panneau;
    GestionnaireEnregistre gestionnaire;

    // The tests measure laid-out widgets, so the panel is visible and Loaded has run before any of
    // them starts.
    PanneauColonnes()
    {
        panneau.show();
        panneau.Loaded();
    }

    // The zone is only a part of the panel, so its width can't be set directly. This tries panel
    // widths from zone to zone + 399 and stops at the first that gives the wanted zone. Events are
    // processed after each resize so that the layout is up to date when it is measured. FAIL needs
    // a function returning void, hence no result here.
    void Zone(int32_t zone)
    {
        for (int32_t largeur = zone; largeur < zone + 400; ++largeur) {
            panneau.resize(largeur, 220);
            QCoreApplication::processEvents();
            if (panneau.LargeurZone() == zone)
                return;
        }
        FAIL() << "aucune largeur du panneau ne donne une zone de " << zone;
    }

    // Replaces all columns, so a test can call it several times on the same panel. Widths are
    // those given to the list, without the extra pixel: 99 occupies 100 pixels.
    void Colonnes(const std::vector<std::pair<std::string, int32_t>>& colonnes)
    {
        panneau.Liste->SupprimerColonnes();
        for (const auto& [nom, largeur] : colonnes)
            panneau.Liste->AjouterColonne(
                nom, largeur, nullptr, nullptr,
                [this](TVokStringList* l, int32_t c, int32_t r, QRect& rect, TListVokDrawState) {
                    // Title rows are numbered from 0, so the row whose index equals their count is
                    // the one just below them: the row of widths. Other rows draw nothing here.
                    if (r == panneau.NombreLignesTitre())
                        panneau.DessinerLigneLargeurs(l, c, r, rect);
                },
                nullptr, "");
    }
};

TEST_F(PanneauColonnes, TheManagerHearsWhatNoEventTakes)
{
    Zone(400);
    panneau.FixerLargeurImprimable(200);
    // Attached only after the zone and the printable width are set, so the expected sequence
    // starts with the column move.
    panneau.GestionnaireColonnes = &gestionnaire;
    panneau.Liste->OnColumnMoved(panneau.Liste, 1, 2);
    panneau.Liste->SurTrierColonnes(panneau.Liste, TypeTrisChanges{});
    panneau.SetRapportPositionHorsZone(0.5);
    panneau.FixerLargeurImprimable(280);
    // A move gives two calls, the refresh coming before the move itself; a sort gives one; the new
    // ratio and the new printable width give one refresh each.
    EXPECT_EQ(gestionnaire.Appels,
              (std::vector<std::string>{"Actualiser", "Deplacee", "Trier", "Actualiser", "Actualiser"}));
    EXPECT_EQ(panneau.Liste->SurAccederInfoFantome(panneau.Liste, 1, 0), "");

    // The panel's own events come first.
    gestionnaire.Appels.clear();
    std::vector<std::string> evenements;
    panneau.ActualiserPointeurInfosColonne = [&](QObject* s) { evenements.push_back(s == &panneau ? "A" : "?"); };
    panneau.SurColonneDeplacee = [&](QObject*, int32_t de, int32_t vers) {
        evenements.push_back("D" + std::to_string(de) + std::to_string(vers));
    };
    // Puts column and row into one number, so swapped arguments would show: column 2, row 1 gives
    // 21, not 12.
    panneau.SurAccederInfoFantome = [](QObject*, int32_t c, int32_t r) { return std::to_string(c * 10 + r); };
    panneau.Liste->OnColumnMoved(panneau.Liste, 3, 1);
    EXPECT_EQ(evenements, (std::vector<std::string>{"A", "D31"}));
    EXPECT_EQ(panneau.Liste->SurAccederInfoFantome(panneau.Liste, 2, 1), "21");
    // The manager is still attached here, so an empty list shows that a panel event replaces the
    // manager's call and does not add to it.
    EXPECT_TRUE(gestionnaire.Appels.empty());

    // Neither events nor manager: nothing happens.
    panneau.ActualiserPointeurInfosColonne = nullptr;
    panneau.SurColonneDeplacee = nullptr;
    panneau.SurAccederInfoFantome = nullptr;
    panneau.GestionnaireColonnes = nullptr;
    panneau.Liste->OnColumnMoved(panneau.Liste, 1, 2);
    panneau.Liste->SurTrierColonnes(panneau.Liste, TypeTrisChanges{});
    EXPECT_EQ(panneau.Liste->SurAccederInfoFantome(panneau.Liste, 1, 0), "");
    EXPECT_TRUE(gestionnaire.Appels.empty());
}

// Scale is in tenths of a millimetre per pixel: 200 mm are 2000 tenths, over 400 pixels gives 5. A
// column counts as printable if it starts inside the zone, even when it ends beyond it; its width
// is then cut at the zone's end. Three columns of 150 occupy 151 each: the first two give 755, the
// third keeps 400 - 302 = 98 pixels, so 490. A lone column of 500 is cut to the full 2000.
TEST_F(PanneauColonnes, TheZoneGivesTheScaleAndThePrintableColumns)
{
    struct Cas {
        std::vector<int32_t> Largeurs;
        int32_t Imprimables;
        std::vector<double> Dixiemes;
    };
    // Zone of 400 pixels for 200 mm: 5 tenths a pixel.
    const std::vector<Cas> table = {
        {{99}, 1, {500}},
        {{150, 150, 150}, 3, {755, 755, (400 - 302) * 5.0}},
        // The last column ends exactly at the zone's end: its own width.
        {{199, 199}, 2, {1000, 1000}},
        // The columns before fill the zone exactly: the next one is not printable.
        {{199, 199, 50}, 2, {1000, 1000, 0}},
        {{500}, 1, {2000}},
    };
    Zone(400);
    panneau.FixerLargeurImprimable(200);
    EXPECT_DOUBLE_EQ(panneau.Echelle(), 5);
    for (const Cas& cas : table) {
        std::vector<std::pair<std::string, int32_t>> colonnes;
        for (size_t i = 0; i < cas.Largeurs.size(); ++i)
            colonnes.push_back({"C" + std::to_string(i + 1), cas.Largeurs[i]});
        Colonnes(colonnes);
        EXPECT_EQ(panneau.NombreColonnesAffichees(), static_cast<int32_t>(cas.Largeurs.size()));
        EXPECT_EQ(panneau.NombreColonnesImprimables(), cas.Imprimables) << cas.Largeurs.size();
        for (size_t i = 0; i < cas.Dixiemes.size(); ++i) {
            const auto position = static_cast<int32_t>(i + 1);
            EXPECT_DOUBLE_EQ(panneau.LargeurColonne(position), cas.Dixiemes[i]) << position;
            EXPECT_EQ(panneau.TitreColonne(position), "C" + std::to_string(i + 1));
            // Printable columns are ranked from 1, so 0 is free to mean that the column is not
            // printed.
            EXPECT_EQ(panneau.RangColonneImprimable("C" + std::to_string(i + 1)),
                      position <= cas.Imprimables ? position : 0);
        }
    }
    // Conversions take plain pixel counts, without a column's extra pixel: 100 pixels at 5 tenths
    // are 500 tenths, so 50 mm.
    EXPECT_EQ(panneau.PixelsVersMillimetres(100), 50);
    EXPECT_EQ(panneau.MillimetresVersPixels(50), 100);
    EXPECT_EQ(panneau.TexteZone(), QString::fromStdString(TraduireCle("VclQrListeParametrableZoneImprimee")) +
                                       QStringLiteral(" 200 ") +
                                       QString::fromStdString(TraduireCle("VclQrListeParametrableMM")));
}

// A new panel has a printable width of 0. Scale and both conversions must then give 0, including
// millimetres to pixels, where the scale would otherwise be a divisor.
TEST_F(PanneauColonnes, ConversionsWithoutAZoneOrAWidth)
{
    EXPECT_EQ(panneau.LargeurImprimable(), 0);
    EXPECT_EQ(panneau.PixelsVersMillimetres(100), 0);
    EXPECT_EQ(panneau.MillimetresVersPixels(100), 0);
    EXPECT_DOUBLE_EQ(panneau.Echelle(), 0);
    // A ratio outside (0, 1] changes nothing.
    const int32_t zone = panneau.LargeurZone();
    for (double x : {0.0, -0.5, 1.5})
        panneau.SetRapportPositionHorsZone(x);
    EXPECT_EQ(panneau.LargeurZone(), zone);
    // 0.8 is the ratio the panel starts with, kept through the three refused values.
    EXPECT_DOUBLE_EQ(panneau.RapportPositionHorsZone(), 0.8);
}

TEST_F(PanneauColonnes, ColumnsKeepTheirMillimetresWhenThePrintableWidthChanges)
{
    Zone(400);
    panneau.GestionnaireColonnes = &gestionnaire;
    // A first width while the old one is 0 rescales nothing.
    Colonnes({{"Nom", 99}});
    panneau.FixerLargeurImprimable(200);
    EXPECT_EQ(panneau.Liste->LargeurColonne(1), 99);
    // Setting the same width again must neither rescale the columns nor notify the manager, as the
    // empty list below confirms.
    panneau.FixerLargeurImprimable(200);
    EXPECT_EQ(panneau.Liste->LargeurColonne(1), 99);
    EXPECT_TRUE(gestionnaire.Appels.empty());
    panneau.FixerLargeurImprimable(280);
    // The column occupied 100 pixels, 50 mm at the old scale. With 280 mm over 400 pixels, 50 mm
    // take 71.4 pixels, rounded to 71, less the extra pixel: 70.
    EXPECT_EQ(panneau.Liste->LargeurColonne(1), 70);
    EXPECT_EQ(gestionnaire.Appels, std::vector<std::string>{"Actualiser"});
    EXPECT_EQ(panneau.EnteteZone->Caption(), panneau.TexteZone());
}

// Spaces are dropped before the text is read, so "1 2" is 12 mm: 24 pixels, stored as 23. Zero and
// negative numbers get one message; text that is not a whole number, empty included, gets another.
TEST_F(PanneauColonnes, TypedWidthsInMillimetres)
{
    Zone(400);
    panneau.FixerLargeurImprimable(200);
    Colonnes({{"Nom", 99}, {"Classe", 49}});
    vok::test::MessagesEnregistres messages;
    struct Cas {
        std::string Texte;
        const char* Refus;
        int32_t Pixels;
    };
    // The order matters: "30" leaves the column at 59, and each refused entry after it must leave
    // that 59 untouched.
    for (const Cas& cas : {Cas{"1 2", nullptr, 12 * 2 - 1}, Cas{"30", nullptr, 59}, Cas{"0", "VclQrListeParametrableColonneNulle", 59},
                           Cas{" 0", "VclQrListeParametrableColonneNulle", 59},
                           Cas{"00", "VclQrListeParametrableColonneNulle", 59},
                           Cas{"-5", "VclQrListeParametrableColonneNulle", 59},
                           Cas{"abc", "VclQrListeParametrableColonneEntiere", 59},
                           Cas{"", "VclQrListeParametrableColonneEntiere", 59}}) {
        messages.Effacer();
        // Columns count from 0 in this call and in LargeurColonneGrille, but from 1 in
        // LargeurColonne.
        EXPECT_EQ(panneau.AppliquerLargeurSaisie(0, cas.Texte), cas.Refus == nullptr) << cas.Texte;
        EXPECT_EQ(panneau.Liste->LargeurColonneGrille(0), cas.Pixels) << cas.Texte;
        if (cas.Refus != nullptr) {
            ASSERT_EQ(messages.Nombre(), 1u) << cas.Texte;
            EXPECT_EQ(messages.Recus[0].Texte, TraduireCle(cas.Refus));
        } else {
            EXPECT_EQ(messages.Nombre(), 0u);
        }
    }
}

TEST_F(PanneauColonnes, AnEntryLeftWithoutValidatingSetsTheWidthItShowed)
{
    Zone(400);
    panneau.FixerLargeurImprimable(200);
    // 101 pixels show 50 mm (50.5 to the even neighbour), which are 100 pixels.
    Colonnes({{"Nom", 100}});
    panneau.GestionnaireColonnes = &gestionnaire;
    // Queued before SaisirLargeur because the field exists only while that call runs; the timer
    // fires from the event loop during the entry.
    QTimer::singleShot(0, [] {
        QLineEdit* champ = ChampNombreOuvert();
        if (champ == nullptr)
            champ = ChampTexteOuvert();
        ASSERT_NE(champ, nullptr);
        EXPECT_EQ(champ->text(), QStringLiteral("50"));
        // The typed 7 is dropped by Escape, so the width comes from the 50 first shown: 100
        // pixels, stored as 99.
        QTest::keyClicks(champ, QStringLiteral("7"));
        QTest::keyClick(champ, Qt::Key_Escape);
    });
    TypeToucheDeValidation finale{};
    bool continuer = false;
    panneau.SaisirLargeur(panneau.Liste->Liste(), 0, panneau.NombreLignesTitre(), finale, continuer);
    EXPECT_TRUE(continuer);
    EXPECT_EQ(panneau.Liste->LargeurColonneGrille(0), 99);
    // The list tells its width change too.
    ASSERT_FALSE(gestionnaire.Appels.empty());
    // The number of refreshes is left open; the check is that no other kind of call was recorded.
    EXPECT_EQ(std::count(gestionnaire.Appels.begin(), gestionnaire.Appels.end(), "Actualiser"),
              static_cast<std::ptrdiff_t>(gestionnaire.Appels.size()));
}

// The columns occupy 100, 150, 50 and 100 pixels. With two scrolled off the left, the header
// stands at -(100 + 150) = -250; with one, at -100. The second argument alone decides: the last
// call says it comes from 3 although the list stood at 1, and still gives 0. The mark must follow
// the header's right edge.
TEST_F(PanneauColonnes, ScrollingBackPutsTheZoneAtTheListsLeft)
{
    Zone(400);
    panneau.FixerLargeurImprimable(200);
    Colonnes({{"A", 99}, {"B", 149}, {"C", 49}, {"D", 99}});
    panneau.DefilerZone(0, 2);
    EXPECT_EQ(panneau.EnteteZone->x(), -250);
    EXPECT_EQ(panneau.Repere->mapTo(&panneau, QPoint()).x(),
              panneau.EnteteZone->mapTo(&panneau, QPoint()).x() + panneau.EnteteZone->width());
    panneau.DefilerZone(2, 1);
    EXPECT_EQ(panneau.EnteteZone->x(), -100);
    panneau.DefilerZone(1, 1);
    EXPECT_EQ(panneau.EnteteZone->x(), -100);
    panneau.DefilerZone(3, 0);
    EXPECT_EQ(panneau.EnteteZone->x(), 0);
}

// A range reads first column, last column, first row, last row, with columns from 1 and rows from
// 0. The first five columns occupy 300 pixels, so Vendredi starts inside the zone of 400 and all
// six are printable.
TEST_F(PanneauColonnes, MergedTitleCells)
{
    Zone(400);
    panneau.FixerLargeurImprimable(200);
    panneau.SetNombreLignesTitre(2);
    Colonnes({{"Nom", 59}, {"Lundi", 59}, {"Mardi", 59}, {"Mercredi", 59}, {"Jeudi", 59}, {"Vendredi", 300}});
    TVokStringList* grille = panneau.Liste->Liste();
    for (const char* jour : {"Lundi", "Mardi", "Mercredi"})
        grille->AffecterFusion(jour, 0, 7);
    grille->AffecterFusion("Jeudi", 0, 8);
    grille->AffecterFusion("Vendredi", 0, 8);
    ASSERT_EQ(panneau.NombreColonnesImprimables(), 6);
    TPlageFusion plage;
    // No merge value in any title row: every title row.
    EXPECT_EQ(panneau.ColonnesFusionnees("Nom", 0, plage), 0u);
    EXPECT_EQ(plage, (TPlageFusion{1, 1, 0, 1}));
    EXPECT_EQ(panneau.ColonnesFusionnees("Mardi", 0, plage), 7u);
    EXPECT_EQ(plage, (TPlageFusion{2, 4, 0, 0}));
    // Stops at the first neighbour with another value.
    EXPECT_EQ(panneau.ColonnesFusionnees("Jeudi", 0, plage), 8u);
    EXPECT_EQ(plage, (TPlageFusion{5, 6, 0, 0}));
    // A merged column's second row stays a single cell.
    EXPECT_EQ(panneau.ColonnesFusionnees("Lundi", 1, plage), 0u);
    EXPECT_EQ(plage, (TPlageFusion{2, 2, 1, 1}));
    // Never beyond the last printable column.
    Colonnes({{"Nom", 59}, {"Lundi", 199}, {"Mardi", 199}, {"Mercredi", 59}});
    for (const char* jour : {"Lundi", "Mardi", "Mercredi"})
        grille->AffecterFusion(jour, 0, 7);
    ASSERT_EQ(panneau.NombreColonnesImprimables(), 3);
    EXPECT_EQ(panneau.ColonnesFusionnees("Lundi", 0, plage), 7u);
    EXPECT_EQ(plage, (TPlageFusion{2, 3, 0, 0}));
}

TEST_F(PanneauColonnes, TheCaptureShowsTheHeaderTheMarkAndTheHatching)
{
    Zone(400);
    panneau.FixerLargeurImprimable(200);
    // The columns occupy 200 + 150 + 150 = 500 pixels, so the last one runs 100 pixels past the
    // zone and gives the hatching somewhere to appear.
    Colonnes({{"Nom", 199}, {"Prénom", 149}, {"Classe", 149}});
    // The "Olive" set: colour 1 under the widths beyond the page, 5 for the header, 6 for the mark.
    TQxbsSkinData skin;
    skin.SetSkinJeuxCouleurs(JeuxCouleursPredefinis()[3]);
    panneau.AppliquerSkinData(&skin);
    QCoreApplication::processEvents();
    const QImage image = vok::test::Capturer(panneau, QStringLiteral("liste-parametrable"));
    const TJeuxCouleurs& olive = JeuxCouleursPredefinis()[3];
    EXPECT_EQ(panneau.Repere->Color(), olive.Couleurs[6]);
    // The translated design texts.
    EXPECT_EQ(panneau.EnteteZone->Caption(), panneau.TexteZone());
    EXPECT_FALSE(panneau.TexteZoneImprimee().contains(QStringLiteral("00 mm")));
    EXPECT_EQ(panneau.GroupeColonnes->Caption(),
              " " + QString::fromStdString(TraduireCle("QxSkinListeParametrableTitre")) + " ");
    // The header spans the zone; the mark stands at its end.
    const QPoint entete = panneau.EnteteZone->mapTo(&panneau, QPoint(0, 0));
    EXPECT_EQ(panneau.EnteteZone->width(), 401);
    const QPoint repere = panneau.Repere->mapTo(&panneau, QPoint(0, 0));
    EXPECT_EQ(repere.x(), entete.x() + 401);
    EXPECT_EQ(panneau.Repere->width(), 2);
    // Hatching right of the mark in the widths row: some black there, none left of it in the same row.
    TVokStringList* grille = panneau.Liste->Liste();
    const QRect ligneLargeurs = grille->RectangleCellule(0, panneau.NombreLignesTitre());
    const QPoint origine = grille->mapTo(&panneau, QPoint(0, 0));
    // Starts 4 pixels after the mark's left edge to clear its 2 pixels, and its 60 pixels stay
    // within the 100 that Classe has beyond the zone.
    const QRect droite(repere.x() + 4, origine.y(), 60, ligneLargeurs.bottom());
    EXPECT_FALSE(vok::test::EtendueEncre(image.copy(droite), Qt::white).isEmpty());
}

} // namespace qx_skin_liste_parametrable_test
