/*
 * Exercises the window that shows which students wait in study hall on each day and place,
 * together with the print form opened from it. The fixture adds three students and their courses
 * to the placement school, then each test opens the window directly or through a test display,
 * checks regimes and reads the result back. Regimes decide which ranges are computed, exit regimes
 * only which students the list names. The week and the checked boxes are kept in the placement
 * context between visits, so the fixture clears them before and after each test. Print tests drive
 * a modal form from a timer queued before the click that opens it.
 */
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/QxSkinListe.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "grid/QxGrille.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/records/Eleves.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/TablesReference.h"
#include "placement/studyhalls/Permanences.h"
#include "placement/studyhalls/PlagesPermanence.h"
#include "placement/ui/FicAffPermanenceEleve.h"
#include "placement/ui/FicImpPermanenceEleve.h"
#include "placement/studyhalls/LignesPermanenceEleve.h"
#include "printing/lists/VclQrReport.h"
#include "framework/base/Crochets.h"
#include "framework/services/QxConstantes.h"
#include "controls/base/ApplicationTarvesk.h"
#include "controls/gfx/Couleurs.h"
#include "placement/ui/WinAffPermanence.h"
#include "controls/forms/QxSkinFormImpression.h"
#include "printing/DefinitionsImpression.h"
#include "printing/ui/CommandesImpression.h"
#include "placement/solver/ContextePlacement.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/AffichageDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace vok::test {
namespace {

// The placement school with three students of one regime, two in 6A and one in 6B, who all wait on
// Monday at places 4 and 5: 6A has courses at 2-3 and 6, 6B at 2-3 and 6 too. Week 10 has a holiday on
// Wednesday.
class FicAffPermanenceEleveTest : public EcolePlacement {
protected:
    // The order matters: Eleve() copies the members regime and sortie into each student, so both
    // must hold real numbers before the first student is created. A failed ASSERT here skips the
    // test body, while one inside Eleve() only leaves that helper.
    void SetUp() override
    {
        EcolePlacement::SetUp();
        // Settings left by an earlier window would replace the first-visit defaults that some
        // tests expect.
        ContextePlacement().Fenetres.ReglagesPermanenceEleve.reset();
        // The first argument of Cours is the length in places. 6B gets two places from place 2, so
        // 2 and 3, then one at 6, which leaves 4 and 5 empty between courses. 6A only needs its
        // course at 6 here, since the school already gives it the one at 2-3.
        Placer(Cours(1, {{GClasse, classe1}}), 6, S::Toutes());
        Placer(Cours(2, {{GClasse, classe2}}), 2, S::Toutes());
        Placer(Cours(1, {{GClasse, classe2}}), 6, S::Toutes());
        regime = RegimeDeLibelle("Externe");
        ASSERT_NE(regime, 0u);
        ASSERT_TRUE(CreerRegimeSortie("LIB", "Sortie libre"));
        // The number is that of the record just created, so it has to be read before anything else
        // moves the table's current record.
        sortie = XiNumeroCourant(cadre::Handle(TableRegimeSortie));
        Eleve("ALBERT", classe1);
        Eleve("BERNARD", classe1);
        Eleve("CHARLES", classe2);
    }
    void TearDown() override
    {
        // The window goes first, while the school it was opened on still exists. The settings are
        // cleared next so that the choices of this test do not reach the following one.
        fiche.reset();
        ContextePlacement().Fenetres.ReglagesPermanenceEleve.reset();
        EcolePlacement::TearDown();
    }
    static uint32_t RegimeDeLibelle(const std::string& libelle)
    {
        // The search runs first and creation only when it fails, so an existing label is not
        // duplicated. Either way the regime becomes the current record, whose number is returned;
        // 0 means that it could be neither found nor created.
        if (!ChercherRegimeParLibelle(libelle) && !CreerRegime(libelle))
            return 0;
        return XiNumeroCourant(cadre::Handle(TableRegime));
    }
    void Eleve(const std::string& nom, uint32_t classe)
    {
        // The table's record buffer is cleared, filled field by field, then added. The class
        // relation comes last because it needs the number that the new student receives.
        InitialiserArticleEleve();
        cadre::PoserTexte(cadre::Handle(TableEleve), offsetof(TEleve, Nom), 26, nom);
        auto* e = cadre::Article<TEleve>(TableEleve);
        e->Regime = regime;
        e->RegimeSortie = sortie;
        ASSERT_TRUE(AjouterEleveCourant());
        ASSERT_TRUE(CreerRelationRessourceEleve(classe, XiNumeroCourant(cadre::Handle(TableEleve)), GClasse));
    }
    void Ouvrir()
    {
        // The new window is built before the assignment destroys the old one, so a test that opens
        // twice resets fiche first and never has two at once.
        fiche = std::make_unique<TFicheAffPermanenceEleve>();
        fiche->resize(1000, 600);
        fiche->Entrer();
        fiche->show();
        // Lets the pending show and layout events run, so that cell rectangles and captures are
        // those of the displayed window.
        QCoreApplication::processEvents();
    }
    // Only our regime checked, every reason and range option.
    void NotreRegime()
    {
        // CocherArticles replaces the checked set without refreshing the display, which is why the
        // recomputation follows. Call this after Ouvrir(), since fiche is null until then.
        fiche->CasesRegimes().CocherArticles({regime});
        fiche->CasesRegimesSortie().CocherArticles({sortie});
        fiche->RecalculerAffichage(false);
    }
    // The shown students' display on our regime and one exit regime, its Monday range at place 4 chosen.
    TFicheAffPermanenceEleve* RangeeDeLAffichage(AffichageDeTest& affichage, uint32_t regimeSortie) const
    {
        // Null when the display holds some other window; callers assert on the result before using
        // it. The pointer is borrowed from the display, which must stay alive as long as it is
        // used.
        auto* f = dynamic_cast<TFicheAffPermanenceEleve*>(affichage.Fiche());
        if (f == nullptr)
            return nullptr;
        f->CasesRegimes().CocherArticles({regime});
        f->CasesRegimesSortie().CocherArticles({regimeSortie});
        f->RecalculerAffichage(false);
        // Selecting comes after the recomputation because the range has to exist first. Day 0 is
        // Monday and 4 is the first of the two free places.
        f->SelectionnerPlage(0, 4);
        return f;
    }
    int32_t NombrePlages() const
    {
        int32_t n = 0;
        // Counts places that hold a range, not distinct ranges, so one spanning several places can
        // count more than once. That is enough for a comparison with zero.
        for (int32_t j = 0; j < InfosBase().NombreJours; ++j)
            for (int32_t p = 0; p < InfosBase().NombrePlacesParJour; ++p)
                n += fiche->PlageALaPlace(j, p) != nullptr;
        return n;
    }
    // Zero stands for a regime not yet found or created, the same value RegimeDeLibelle() returns
    // on failure.
    uint32_t regime = 0, sortie = 0;
    std::unique_ptr<TFicheAffPermanenceEleve> fiche;
};

TEST_F(FicAffPermanenceEleveTest, AFirstVisitOutsideTheYearShowsItsFirstOrLastWeek)
{
    Ouvrir(); // the year starts in 2029
    EXPECT_EQ(fiche->SemaineChoisie(), 1);
    // One bit per box, box 0 being worth 1: three checked boxes give 1 + 2 + 4 = 7.
    EXPECT_EQ(fiche->MotifsCoches(), 7);
    EXPECT_EQ(fiche->OptionsPlagesCochees(), 7);
    // Closed without Sortir(), so week 1 is not kept and the next opening counts as a first visit
    // again.
    fiche.reset();

    TypeInfosBase& infos = InfosBase();
    // The year now starts 420 days ago and lasts 70 days, so it ended 351 days ago. Today falls
    // after it and the window must settle on the last week, 70 / 7 = 10.
    infos.DateDebutAnnee = Today() - 7 * 60;
    infos.DateFinAnnee = infos.DateDebutAnnee + 7 * 10 - 1;
    Ouvrir();
    EXPECT_EQ(fiche->SemaineChoisie(), SemaineDeLaDate(infos.DateFinAnnee));
    EXPECT_EQ(fiche->SemaineChoisie(), 10);
}

TEST_F(FicAffPermanenceEleveTest, ARangeShowsItsStudentsAndClassesAndListsTheStudents)
{
    Ouvrir();
    NotreRegime();
    TPlagePermanence* plage = fiche->PlageALaPlace(0, 4);
    ASSERT_NE(plage, nullptr);
    // The block gives the number of students, then the number of classes in brackets: three
    // students from 6A and 6B.
    EXPECT_EQ(TFicheAffPermanenceEleve::TexteBloc(*plage), "3 (2)");
    // Until a range is selected, the list's title asks for one.
    EXPECT_EQ(fiche->TitreListeEleves()->Caption().toStdString(), TraduireCle("FicAffPermanenceEleveSelectionnezPlage"));

    // Cells are addressed as day then place. The rectangle is in the drawing area's coordinates,
    // so the mouse events go to that area and not to the grid around it.
    const QRect r = fiche->GrillePlagesPermanence()->RectangleCellule({0, 4});
    QTest::mousePress(fiche->GrillePlagesPermanence()->ZoneDessin(), Qt::LeftButton, {}, r.center());
    QTest::mouseRelease(fiche->GrillePlagesPermanence()->ZoneDessin(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(fiche->PlageSelectionnee(), plage);
    // Two class headers and three students.
    EXPECT_EQ(fiche->InfosEleves().NombreLignes(), 5);
    EXPECT_EQ(fiche->InfosEleves().NombreLignesEleves(), 3);
    EXPECT_EQ(fiche->ListeEleves()->RowCount(), 6);
    Capturer(*fiche, QStringLiteral("permanences-eleves"));

    // The exit regimes only refill the list: every one unchecked leaves the class headers alone.
    const int32_t calculs = fiche->NombreCalculs();
    // Checking boxes from code is followed by a direct call of the handler. The unchanged
    // computation count then proves that the list was refilled from the ranges already computed.
    fiche->CasesRegimesSortie().CocherArticles({});
    fiche->RegimesSortieChanges();
    EXPECT_EQ(fiche->NombreCalculs(), calculs);
    EXPECT_EQ(fiche->PlageSelectionnee(), plage);
    ASSERT_EQ(fiche->InfosEleves().NombreLignes(), 2);
    // List lines are numbered from 1. Both remaining lines are class headers, and their text now
    // says that nobody is concerned.
    for (int32_t l : {1, 2}) {
        EXPECT_TRUE(fiche->InfosEleves().EstLigneClasse(l));
        EXPECT_EQ(fiche->InfosEleves().TexteElevesConcernes(l), TraduireCle("WinPermanenceEleveAucunConcerne"));
    }

    // No regime checked: no range.
    fiche->CasesRegimes().CocherArticles({});
    // Regimes, unlike exit regimes, cause exactly one new computation, and the selection is
    // dropped along with the range it pointed to.
    fiche->CBOptionsMouseUp();
    EXPECT_EQ(fiche->NombreCalculs(), calculs + 1);
    EXPECT_EQ(NombrePlages(), 0);
    EXPECT_EQ(fiche->PlageSelectionnee(), nullptr);
}

// The display's print button opens the students' print, which reads the students of the current display:
// headings with their counts, student lines, column widths kept from one print to the next.
TEST_F(FicAffPermanenceEleveTest, ThePrintButtonPrintsTheStudentsOfTheCurrentDisplay)
{
    // A fourth student in 6A, alone of his exit regime: with it alone, 6A lists him and 6B nobody.
    ASSERT_TRUE(CreerRegimeSortie("INT", "Interne sortant"));
    uint32_t interne = XiNumeroCourant(cadre::Handle(TableRegimeSortie));
    // Eleve() reads the member sortie, so the new exit regime is swapped in for one student and
    // swapped back at once. Afterwards sortie again means the regime of the first three students.
    std::swap(sortie, interne);
    Eleve("DANIELLE DE LA FONTAINE", classe1); // its line longer than the name column's 25 characters
    std::swap(sortie, interne);
    AffichageDeTest affichage("VOK", "ELEVE", "PERMANENCE");
    TFicheAffPermanenceEleve* f = RangeeDeLAffichage(affichage, interne);
    ASSERT_NE(f, nullptr);
    // 6A's header, its one student, then 6B's header with nobody under it.
    ASSERT_EQ(f->InfosEleves().NombreLignes(), 3);
    EXPECT_TRUE(f->BoutonImprimer()->isEnabled()) << "la fiche d'impression est inscrite au démarrage";
    // The print indents student names by two spaces under their class, and those spaces count in
    // the column length checked later.
    const std::string nomDanielle = "  " + f->InfosEleves().NomEleveLigne(2);
    const std::string sortieDanielle = f->InfosEleves().RegimeSortieLigne(2);
    // Unless both texts exceed these limits, the lengths compared further down could be starting
    // values and would not prove that the columns grew.
    ASSERT_GT(nomDanielle.size(), 25u);
    ASSERT_GT(sortieDanielle.size(), 5u);

    // Each preview: the rows, the widths of the band and the first page drawn.
    struct Apercu {
        std::vector<TLigneImpPermanenceEleve> Lignes;
        TLongueursPermanenceEleve Longueurs{};
        // In tenths of a millimetre, unlike the report's own heights and margins, which are in
        // millimetres.
        std::array<double, 3> Largeurs{};
        QImage Page;
        uint32_t LignesFixes = 0;
        double HauteurLigne = 0, MargeGauche = 0, HauteurEntete = 0, MargeHaut = 0;
    };
    std::vector<Apercu> apercus;
    // Still null when the hook below is installed. The hook captures it by reference and reads it
    // during a preview, after the timer has set it.
    TFicheImpPermanenceEleve* impression = nullptr;
    TInstallationCrochet<std::function<void(TQRVCLReport&)>> crochet(
        CrochetsDuRapportListe().Apercu, [&](TQRVCLReport& r) {
            // The values follow the declaration order of Apercu's fields; the empty braces leave
            // Page null until the first page is drawn.
            Apercu a{impression->Lignes(), impression->Longueurs(), impression->Largeurs(), {}, r.LignesFixes,
                     r.HauteurLigne, r.MargeGauche, r.HauteurEntete, r.MargeHaut};
            // Draws at 4 pixels per millimetre, the scale the pixel checks below must use as well.
            // Pages after the first are ignored.
            r.ComposerImages(int32_t(r.PageLargeur * 4), int32_t(r.PageLongueur * 4), [&](int32_t n, QImage& image) {
                if (n == 1)
                    a.Page = image;
            });
            apercus.push_back(std::move(a));
        });
    MessagesEnregistres messages;
    bool ouverte = false;
    // Queued before the click because the form is modal: mouseClick returns only once the form has
    // closed, so the work on it has to run from its own event loop.
    QTimer::singleShot(0, [&] {
        impression = qobject_cast<TFicheImpPermanenceEleve*>(QApplication::activeModalWidget());
        if (impression == nullptr)
            return;
        ouverte = true;
        impression->CliquerBouton(1);
        // Every exit regime: 6A's three students, 6B's one, the names shorter than the first print's.
        f->CasesRegimesSortie().CocherArticles({sortie, interne});
        f->RegimesSortieChanges();
        impression->CliquerBouton(1);
        // Without this the form would stay open and the click below would never return.
        impression->close();
    });
    QTest::mouseClick(f->BoutonImprimer(), Qt::LeftButton);
    ASSERT_TRUE(ouverte) << "la fiche s'ouvre en modal";
    EXPECT_EQ(messages.Nombre(), 0u);
    ASSERT_EQ(apercus.size(), 2u);

    using G = GenreLignePermanenceEleve;
    const Apercu& a = apercus[0];
    ASSERT_EQ(a.Lignes.size(), 3u);
    EXPECT_EQ(a.Lignes[0].Genre, G::Classe);
    EXPECT_EQ(a.Lignes[0].Nom, "6A");
    // On a class line the regime column carries the count of students concerned.
    EXPECT_EQ(a.Lignes[0].Regime, TraduireCle("WinPermanenceEleve1Concerne"));
    EXPECT_EQ(a.Lignes[1].Genre, G::Eleve);
    EXPECT_EQ(a.Lignes[1].Nom, nomDanielle);
    EXPECT_EQ(a.Lignes[1].RegimeSortie, sortieDanielle);
    EXPECT_EQ(a.Lignes[1].Regime, "Externe");
    EXPECT_EQ(a.Lignes[2].Nom, "6B");
    EXPECT_EQ(a.Lignes[2].Regime, TraduireCle("WinPermanenceEleveAucunConcerne"));
    EXPECT_EQ(a.LignesFixes, 1u);
    // Lengths are in characters. The first two are measured on the printed texts, indent included;
    // the third stays at 15 although "Externe" has only 7.
    EXPECT_EQ(a.Longueurs, (TLongueursPermanenceEleve{nomDanielle.size(), sortieDanielle.size(), 15}));

    const Apercu& b = apercus[1];
    // Two headings and four students: 6A at index 0 with its three students after it, then 6B at
    // index 4 with one.
    ASSERT_EQ(b.Lignes.size(), 6u);
    EXPECT_EQ(b.Lignes[0].Regime, TraduireCleFormat("WinPermanenceEleveNConcerne", {3}));
    EXPECT_EQ(b.Lignes[4].Regime, TraduireCle("WinPermanenceEleve1Concerne"));
    EXPECT_EQ(b.Longueurs, a.Longueurs) << "les longueurs du premier tirage restent des minimums";
    EXPECT_EQ(b.Largeurs, a.Largeurs);
    EXPECT_GT(a.Largeurs[0], a.Largeurs[2]);

    // The first page: the titles on silver across the three columns, 6A's heading on one cell of colour 3.
    ASSERT_FALSE(a.Page.isNull());
    const double ppmm = 4;
    const double haut = (a.MargeHaut + a.HauteurEntete) * ppmm;
    // The half line aims at the middle of a row. Row 0 holds the titles, row 1 the heading of 6A
    // and row 2 the student.
    const auto y = [&](double ligne) { return int32_t(haut + (ligne + 0.5) * a.HauteurLigne * ppmm); };
    const auto x = [&](double dixiemes) { return int32_t((a.MargeGauche + dixiemes / 10) * ppmm); };
    const double total = a.Largeurs[0] + a.Largeurs[1] + a.Largeurs[2];
    // The expected colour starts from the list's default set, which the skin hook may overwrite
    // when one is installed. A fixed colour would fail under another skin.
    TJeuxCouleurs jeu = TQxSkinListe::JeuCouleursListeParDefaut();
    if (const auto& skin = CrochetsDeLApplicationTarvesk().JeuxCouleursDuSkin)
        skin(0, jeu);
    const QColor couleur3 = QCouleur(jeu.Couleurs[2]);
    // Points clear of the texts: the titles are centred, the class on the left and its count on the right.
    for (double dixiemes : {a.Largeurs[0] - 20, total - 20})
        EXPECT_EQ(a.Page.pixelColor(x(dixiemes), y(0)), QColor(0xC0, 0xC0, 0xC0)) << dixiemes;
    // One cell over the three columns: no border where the name column ends.
    for (double dixiemes : {a.Largeurs[0] - 20, a.Largeurs[0], a.Largeurs[0] + a.Largeurs[1] / 2})
        EXPECT_EQ(a.Page.pixelColor(x(dixiemes), y(1)), couleur3) << dixiemes;
    // The same horizontal position one row lower is white, so the colour belongs to the heading
    // and not to the column.
    EXPECT_EQ(a.Page.pixelColor(x(a.Largeurs[0] - 20), y(2)), QColor(Qt::white));
}

// Printed to the PDF destination from the display's print button: every class and student of the range.
TEST_F(FicAffPermanenceEleveTest, ThePrintToPdfHoldsEveryClassAndStudentOfTheRange)
{
    // Declared first so that the folder outlives the print and is still there when the PDF is read
    // back.
    DossierTemporaire dossier{"vok-permanence-eleve"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    // The hook chooses the output path and ignores the name it is given, so printing asks for no
    // file.
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("permanence.pdf"); }};
    AffichageDeTest affichage("VOK", "ELEVE", "PERMANENCE");
    TFicheAffPermanenceEleve* f = RangeeDeLAffichage(affichage, sortie);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->InfosEleves().NombreLignesEleves(), 3);
    // The expected names come from the display itself, before the form opens; class headers are
    // skipped.
    std::vector<std::string> noms;
    for (int32_t l = 1; l <= f->InfosEleves().NombreLignes(); ++l)
        if (!f->InfosEleves().EstLigneClasse(l))
            noms.push_back(f->InfosEleves().NomEleveLigne(l));
    MessagesEnregistres messages;
    bool imprimee = false;
    QTimer::singleShot(0, [&] {
        // Button 2 prints where button 1 previews. Nothing here calls close(), so the test relies
        // on the form ending by itself after printing.
        if (auto* impression = qobject_cast<TFicheImpPermanenceEleve*>(QApplication::activeModalWidget()))
            imprimee = impression->CliquerBouton(2);
    });
    QTest::mouseClick(f->BoutonImprimer(), Qt::LeftButton);
    ASSERT_TRUE(imprimee);
    EXPECT_EQ(messages.Nombre(), 0u);
    // The final dash sends the extracted text to standard output. The test needs the pdftotext
    // command on the machine that runs it.
    const std::string texte = SortieDeCommande("pdftotext -layout '" + dossier.Fichier("permanence.pdf") + "' -");
    // Only the three students of the fixture exist here, so the counts are two for 6A and one for
    // 6B.
    for (const std::string& attendu : {std::string("6A"), std::string("6B"), TraduireCleFormat("WinPermanenceEleveNConcerne", {2}),
                                       TraduireCle("WinPermanenceEleve1Concerne")})
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
    // With an empty list the loop below would pass without checking a single name.
    ASSERT_EQ(noms.size(), 3u);
    for (const std::string& nom : noms)
        EXPECT_NE(texte.find(nom), std::string::npos) << nom << "\n" << texte;
    EXPECT_NE(texte.find("Sortie libre"), std::string::npos) << texte;
}

// Without the students' display current, the print has nothing to print.
TEST_F(FicAffPermanenceEleveTest, ThePrintOfAnotherDisplayIsRefused)
{
    MessagesEnregistres messages;
    // Called directly because no window is open, hence no print button to click and a null parent.
    DefinitionsImpression().ImprimerAffichage("IMPSP", "ELEVE", nullptr, "PERMANENCE");
    // Must be fatal: the lines below read the first message and would be out of range without it.
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("WinImpressionAucuneDonneeAImprimer"));
    EXPECT_EQ(messages.Recus[0].Titre, TraduireCle("WinImpressionImpressionImpossible"));
}

// Days count from 0 for Monday, so Wednesday is 2 and Tuesday, 1, serves as the ordinary day to
// compare with.
TEST_F(FicAffPermanenceEleveTest, AHolidayColumnIsTitledAndHatched)
{
    Ouvrir();
    fiche->FixerSemaine(10);
    fiche->RecalculerAffichage(false);
    EXPECT_EQ(fiche->TitreJour(2), TraduireCle("FicAffPermanenceEleveFerie"));
    EXPECT_TRUE(fiche->JourFerie(2));
    EXPECT_FALSE(fiche->JourFerie(1));
    EXPECT_EQ(fiche->TitreJour(1).substr(0, 5), "Mardi");
    const QImage image = Capturer(*fiche->GrillePlagesPermanence(), QStringLiteral("permanences-eleves-ferie"));
    // The capture covers the whole grid while cell rectangles are relative to its drawing area, so
    // both corners are converted to the grid's coordinates.
    const QPoint mercredi = fiche->GrillePlagesPermanence()->ZoneDessin()->mapTo(
        fiche->GrillePlagesPermanence(), fiche->GrillePlagesPermanence()->RectangleCellule({2, 3}).topLeft());
    const QPoint mardi = fiche->GrillePlagesPermanence()->ZoneDessin()->mapTo(
        fiche->GrillePlagesPermanence(), fiche->GrillePlagesPermanence()->RectangleCellule({1, 3}).topLeft());
    const QSize taille = fiche->GrillePlagesPermanence()->RectangleCellule({2, 3}).size();
    // Leaving out 3 pixels on each side, hence 6 from the size, keeps the cell borders from
    // counting as ink. The rectangle found is valid only where something other than white was
    // drawn.
    EXPECT_TRUE(EtendueEncre(image, Qt::white, QRect(mercredi + QPoint(3, 3), taille - QSize(6, 6))).isValid());
    EXPECT_FALSE(EtendueEncre(image, Qt::white, QRect(mardi + QPoint(3, 3), taille - QSize(6, 6))).isValid());
}

TEST_F(FicAffPermanenceEleveTest, TheSettingsComeBackAtTheNextVisit)
{
    Ouvrir();
    NotreRegime();
    fiche->FixerSemaine(5);
    fiche->CaseMotif(1)->SetChecked(false); // recomputes
    fiche->CaseOptionPlage(0)->SetChecked(false);
    // Leaving is what stores the settings; destroying the window alone does not. The second window
    // is a new object, so whatever it shows comes from the stored settings.
    fiche->Sortir();
    fiche.reset();
    Ouvrir();
    EXPECT_EQ(fiche->SemaineChoisie(), 5);
    // Box 1 is worth 2, so 7 - 2 = 5; in the range options box 0 is worth 1, so 7 - 1 = 6.
    EXPECT_EQ(fiche->MotifsCoches(), 5);
    EXPECT_EQ(fiche->OptionsPlagesCochees(), 6);
    EXPECT_EQ(fiche->RegimesCoches(), std::vector<uint32_t>{regime});
    EXPECT_EQ(fiche->RegimesSortieCoches(), std::vector<uint32_t>{sortie});
    // The restored week has also reached the computation and not just the week selector.
    EXPECT_EQ(fiche->Permanence()->Semaine(), 5);
}

} // namespace
} // namespace vok::test
