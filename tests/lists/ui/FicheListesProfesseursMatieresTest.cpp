/*
 * Drives the teacher, subject and class-distribution list windows inside a hidden or shown host
 * widget and checks what they display, sort, select and allow. The fixture opens a test base
 * holding three teachers, and two hooks let a test choose the current list genre and column
 * context through plain members. A test sets those members and the stored sort first, then builds
 * a window, because the window takes its columns and sort from that state. Behaviour is reached by
 * calling handlers directly or by sending Qt mouse and key events. Sort state, column table,
 * preferences and genre entries are global, so tests put back what they alter.
 */
#include "lists/ui/Ficcolon.h"
#include "lists/ui/FicheListeMatieres.h"
#include "lists/ui/FicheListeProfesseurs.h"
#include "lists/ui/FicheListeRepartitionClasses.h"
#include "lists/ui/MenusTitresListes.h"
#include "lists/ui/SelectionRessourcesListes.h"

#include "lists/WinAffClasse.h"
#include "lists/WinAffProfesseur.h"
#include "lists/WinColon.h"
#include "lists/WinMatiere.h"
#include "lists/WinTri.h"

#include "controls/menus/QxPopupMenu.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/gfx/TexteTraduit.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/QxSkinTransfert.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/BaseCourante.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/Serialisation.h"
#include "framework/base/Streams.h"
#include "framework/files/VclFichi.h"
#include "framework/time/OutilDuree.h"
#include "datafile/Xi.h"
#include "grid/FicheAffPlanning.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "model/records/Classes.h"
#include "model/records/DonneesRessources.h"
#include "model/records/Disciplines.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/Professeurs.h"
#include "model/records/Statuts.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"
#include "support/BaseDeTest.h"
#include "support/GardeValeur.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLabel>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace fiche_listes_professeurs_matieres_test {

using namespace vok::test;

// Holds the state the tests share: the base with its tables, the host widget and the windows built
// in it. A test body works on references into these members, so they have to outlive it, and
// TearDown takes them apart in a fixed order.
class ListesProfesseursMatieres : public TablesDeTest {
protected:
    ListesProfesseursMatieres()
        : TablesDeTest(28, {&TableProfesseur, &TableStatut, &TableDiscipline, &TableMatiere, &TableInfosProfesseur})
    {
    }
    void SetUp() override
    {
        // The base has to exist before the rest: the teachers below are created in its tables.
        // Sorts and column definitions are reset next, so that no setting from an earlier test
        // reaches the windows.
        TablesDeTest::SetUp();
        ReinitialiserTris();
        CreerTableColonnes(true);
        // Both hooks capture the fixture and read the member when called, not when installed. A
        // test can therefore write genre = 1 in its body and the next window built sees it.
        Installer(CrochetsDesAffichages().GenreAffichageCourant, [this] { return genre; });
        Installer(CrochetsDesColonnes().ContexteCourant, [this] { return contexte; });
        // Created out of alphabetical order on purpose for the checks: listed by surname they
        // become Bernard, Durand, Martin, so row 1 is not the first teacher created.
        for (const char* nom : {"Martin", "Bernard", "Durand"}) {
            ASSERT_TRUE(CreerProfesseur(nom, "Anne"));
            ASSERT_TRUE(ExtraireProfesseurCourant(true));
        }
        hote.resize(900, 500);
    }
    void TearDown() override
    {
        // The windows go first, while the list contents, selections and column table they show
        // still exist. The base tables go last, since the steps before it release or rebuild data
        // that sits on top of them.
        profs.reset();
        matieres.reset();
        LibererContenuListeProfesseurs(ContenuListeProfesseurs);
        LibererSelectionsParGenre();
        // Runs after the test body's own objects are destroyed, so the column table is rebuilt
        // once a column added by a test through a local object has gone out of scope.
        CreerTableColonnes(true);
        ReinitialiserTris();
        TablesDeTest::TearDown();
    }
    TFicheListeProfesseurs& Professeurs()
    {
        // A second call in the same test builds a new window and destroys the former one, so a
        // reference returned earlier must not be used after it. Unlike the subject window, this
        // one is neither sized nor shown here, nor entered in its genre; tests that need screen
        // positions or selection do so themselves.
        profs = std::make_unique<TFicheListeProfesseurs>();
        profs->Integrer(&hote, 2);
        return *profs;
    }
    TFicheListeMatieres& Matieres()
    {
        matieres = std::make_shared<TFicheListeMatieres>();
        // The genre entry shares ownership of the window with the fixture, so resetting the
        // fixture's pointer alone does not destroy it. Several tests put the default display back
        // in the entry at their end.
        InfosGenre(1).Affichage = matieres;
        matieres->Integrer(&hote, 2);
        TRectangleAffichage rectangle{0, 0, 900, 500};
        // The columns are laid out in the same 900 by 500 area as the host, which gives the cells
        // real rectangles for the tests that click in them.
        matieres->DimensionnerColonnes({}, rectangle);
        hote.show();
        return *matieres;
    }
    // The menu opened by a press on a title, read then closed; empty when none opened.
    static std::vector<std::string> MenuOuvertPar(const std::function<void()>& presser)
    {
        std::vector<std::string> items;
        // Posted before the press because a popup menu may hold control until it is closed: the
        // timer then fires inside the menu's own event loop, reads the texts and closes it, which
        // lets the press return.
        QTimer::singleShot(0, [&items] {
            if (TQxPopupMenu* menu = MenuTitreListeOuvert()) {
                for (QAction* a : menu->actions())
                    items.push_back(a->text().toStdString());
                menu->close();
            }
        });
        presser();
        // When the press opened no menu, the timer is still pending; it runs here, while the
        // vector it refers to is alive, and leaves it empty.
        QApplication::processEvents();
        return items;
    }
    static QPoint Titre(TQxSkinListe& liste, const std::string& colonne)
    {
        // Named positions count from 1 and cell rectangles from 0, hence the subtraction. Row 0 is
        // the title row, so the point is the middle of the column's title.
        const QRect r = liste.RectangleCellule(liste.PositionColonneNommee(colonne) - 1, 0);
        return r.center();
    }

    // Genre of list on display: 2 for teachers, 1 for subjects, 3 for the class distribution.
    // Resources are numbered differently: a teacher is resource genre 0 and a class is 2, so the
    // two numberings must not be mixed in calls.
    uint8_t genre = 2;
    // Column context in force. The teacher list has its statistics button in context 3 and lacks
    // it in context 1; lookups of column definitions in the tests pass the same 3.
    uint8_t contexte = 3;
    // Declared before the window pointers, so that it is destroyed after them: members are
    // destroyed in reverse order of declaration.
    QWidget hote;
    std::unique_ptr<TFicheListeProfesseurs> profs;
    std::shared_ptr<TFicheListeMatieres> matieres;
};

TEST_F(ListesProfesseursMatieres, GapHintsSpeakOfHoursOnlyWhenPlacesLastOneHour)
{
    // Durations are fractions of a day: 1/24 is one hour, 1/48 half an hour and 55/1440 fifty-five
    // minutes. The last case shows that a place close to an hour still gets the wording in
    // sequences, not the one in hours.
    struct Cas {
        double Place;
        const char* DemiHeure;
        const char* UneHeure;
        const char* Plusieurs;
    } const cas[] = {
        {1.0 / 24, "FicListeProfesseurHintTousDemiHeure", "FicListeProfesseurHintTrous1h", "FicListeProfesseurHintTrousNh"},
        {1.0 / 48, "FicListeProfesseurHintTousDemiSeq", "FicListeProfesseurHintTrous1Seq",
         "FicListeProfesseurHintTrousNSeq"},
        {55.0 / 1440, "FicListeProfesseurHintTousDemiSeq", "FicListeProfesseurHintTrous1Seq",
         "FicListeProfesseurHintTrousNSeq"},
    };
    GardeValeur<double> place(InfosBase().DureePlace, InfosBase().DureePlace);
    for (const Cas& c : cas) {
        InfosBase().DureePlace = c.Place;
        // Built anew for each duration, after the field is written, so that a window never carries
        // hints worked out for the previous case.
        TFicheListeProfesseurs& f = Professeurs();
        EXPECT_EQ(f.ConseilColonne("ColProfTrouDemiHeure"), TraduireCle(c.DemiHeure)) << c.Place;
        EXPECT_EQ(f.ConseilColonne("ColProfTrou1h"), TraduireCle(c.UneHeure)) << c.Place;
        EXPECT_EQ(f.ConseilColonne("ColProfTrouNh"), TraduireCle(c.Plusieurs)) << c.Place;
    }
    // The service-sheet columns are there for the column table, blank.
    EXPECT_EQ(profs->ConseilColonne("ColProfCodeGrade"), "  ");
    // A declared column has an index above 0, while an unknown name answers 0 or less. The window
    // examined is the one left by the last turn of the loop.
    EXPECT_GT(profs->Liste()->IndiceColonne("ColProfTOP"), 0);
    EXPECT_LE(profs->Liste()->IndiceColonne("ColProfBidon"), 0);
}

TEST_F(ListesProfesseursMatieres, AColumnKeepsItsHintOnceTheColumnsAreReordered)
{
    TFicheListeProfesseurs& f = Professeurs();
    TQxSkinListe& liste = *f.Liste();
    std::vector<std::pair<std::string, std::string>> conseils;
    // Hints are recorded by column name before anything moves. Looking them up by name afterwards
    // would expose a hint tied to a screen position, since positions 1 to 3 are about to change.
    for (int32_t numero = 1; numero <= liste.NombreColonnes(); ++numero)
        conseils.emplace_back(liste.NomColonne(numero), f.ConseilColonne(liste.NomColonne(numero)));
    // The last column shown first, the one shown first then moved behind the third.
    liste.DeplacerColonne("ColProfTOP", 1);
    liste.DeplacerColonne(liste.NomColonneVisible(2), 3);
    // Makes sure the move took effect; without it the comparison below would pass on columns that
    // had stayed in place.
    ASSERT_EQ(liste.NomColonneVisible(1), "ColProfTOP");
    for (const auto& [nom, conseil] : conseils)
        EXPECT_EQ(f.ConseilColonne(nom), conseil) << nom;
    EXPECT_EQ(f.ConseilColonne("ColProfTOP"), TraduireCle("FicListeProfesseurHintTOP"));
    EXPECT_EQ(f.ConseilColonne("ColProfBidon"), "");
}

// A new teacher column is one row at the end of the teacher table with its text routine: the column
// definitions, the settings file, the list window and its column chooser all take it from that row.
TEST_F(ListesProfesseursMatieres, AColumnAddedToTheTeacherTableIsInTheWindowTheChooserAndTheSettingsFile)
{
    TypeColonneProfesseur essai;
    static_cast<TColonneListe&>(essai) = {"ColProfEssai", TitresFixesColonne("Essai", "Colonne d'essai"),
                                          LargeursColonne(61, 62, 63, 64, 65, 66, 67, 68), 42, false};
    essai.Alignement = 2;
    essai.Texte = [] { return "essai " + NomProfesseurCourant(); };
    essai.Vues[VueProfesseurs::Donnees] = {TVueColonne::Dessinee, "FicListeProfesseurHintNom", nullptr};
    // The row has to be in the teacher table before its index is asked for and before the column
    // definitions are rebuilt, since both are derived from that table.
    TColonneProfesseurAjoutee ajout(essai);
    const uint8_t indice = IndiceColonneProfesseurs("ColProfEssai");
    ASSERT_EQ(indice, ColonnesProfesseurs().size() - 1);
    CreerTableColonnes(true);
    ConstruireTableColonnes();

    // The settings file: its definitions in every context, screen and print, with the row's titles and widths.
    TMemoryStream m;
    TBinaryFormatterWithSize flux(&m);
    ASSERT_TRUE(EcrireColonnes(&flux));
    const std::vector<uint8_t> octets = m.Octets();
    // The expected size is an 8-byte header followed by 3474 records of 136 bytes, 472472 bytes in
    // all. The 18 is the number of definitions the added column brings, checked again by the count
    // after the loop.
    ASSERT_EQ(octets.size(), 8u + (3456u + 18u) * 136u);
    uint32_t trouvees = 0;
    for (size_t d = 0; d < 3456u + 18u; ++d) {
        // Record d starts at 8 + 136 * d and its definition 4 bytes further on: for d = 1 the
        // record is at 144 and the definition is read from 148. The size check above keeps these
        // reads inside the buffer.
        const TDefinitionColonne lue = DefinitionColonneDOctets(octets.data() + 8 + 136 * d + 4);
        if (NomColonne(lue) != "ColProfEssai")
            continue;
        ++trouvees;
        // The definition for context 4 in print is expected at position 0; the others carry the
        // column's index in the teacher table, which is the last one.
        EXPECT_EQ(lue.Position, lue.Contexte == 4 && lue.Impression == 1 ? 0u : indice);
        EXPECT_EQ(lue.Largeurs[0], 61u);
        // Eight widths were given but the record's array is longer: the first value, 61, is read
        // at index 0 and the last, 68, at index 9.
        EXPECT_EQ(lue.Largeurs[9], 68u);
        EXPECT_EQ(TitreCourtColonne(lue), "Essai");
        EXPECT_EQ(TitreLongColonne(lue), "Colonne d'essai");
    }
    EXPECT_EQ(trouvees, 18u);

    // The window: the column declared, shown, and its cells read from the row's routine by teacher.
    TFicheListeProfesseurs& f = Professeurs();
    TQxSkinListe& liste = *f.Liste();
    ASSERT_TRUE(liste.ColonneEstAffichee("ColProfEssai"));
    EXPECT_EQ(f.ConseilColonne("ColProfEssai"), TraduireCle("FicListeProfesseurHintNom"));
    // The index in the order of declaration is turned into a position on screen, which is what the
    // hint routine takes. Rows count from 1 in surname order, so 1 is Bernard and 3 is Martin.
    const int32_t visible = liste.Liste()->PositionVisible(liste.IndiceColonne("ColProfEssai"));
    EXPECT_EQ(HintListeProfesseurs(liste, visible, 1), "essai Bernard");
    EXPECT_EQ(HintListeProfesseurs(liste, visible, 3), "essai Martin");

    // The chooser offers it among the shown columns.
    TFicheEditionDesListes chooser(&liste, GenreListeColonnes::Professeurs, [] {});
    chooser.show();
    // The search leaves the found definition current in the column table, and the next line reads
    // its number from there. Nothing that moves the current record may come between the two.
    ASSERT_TRUE(ChercherDefinitionColonne(3, GenreListeColonnes::Professeurs, "ColProfEssai"));
    const uint32_t definition = XiNumeroCourant(TableColonnes());
    const TListeCardinaux& montrees = chooser.VokSelectionColonnes->ElementsDestination;
    EXPECT_NE(std::find(montrees.Elements, montrees.Elements + montrees.Nombre, definition),
              montrees.Elements + montrees.Nombre);
}

TEST_F(ListesProfesseursMatieres, ShowingTheListsLeavesTheBaseUnmodified)
{
    TFichier& entree = EntreeFichierBase(NumeroBaseCourante);
    GardeValeur<bool> toutes(ToutesBasesModifiees, false);
    // The fixture's teachers have no information records: reading their rows stores none.
    entree.SetModifie(false);
    // Clearing the flag just before matters, as creating the fixture's teachers writes to the
    // base. The record count is compared as well, which catches a record stored without the flag
    // being raised.
    const uint32_t infos = XiNombreArticles(cadre::Handle(TableInfosProfesseur));
    Professeurs();
    EXPECT_EQ(XiNombreArticles(cadre::Handle(TableInfosProfesseur)), infos);
    EXPECT_FALSE(entree.Modifie()) << "teachers";
    genre = 1;
    Matieres();
    EXPECT_FALSE(entree.Modifie()) << "subjects";
    entree.SetModifie(false);
}

TEST_F(ListesProfesseursMatieres, AHiddenTeacherSortColumnSortsByName)
{
    // Written before the window is built, so that the list opens sorted on the first name and the
    // fallback starts from a real change.
    EtatTriListes().TriProfesseurs = IndiceColonneProfesseurs("ColProfPrenom");
    TFicheListeProfesseurs& f = Professeurs();
    EXPECT_EQ(f.Liste()->ColonneDeTri(1), "ColProfPrenom");
    ASSERT_TRUE(ModifierDrapeauColonne(GenreListeColonnes::Professeurs, "ColProfPrenom", false, OptionsColonne::Affichee));
    // Clearing the option alters the definition; the window takes it up here, drops the column and
    // moves its sort to the surname. The three data rows must survive that, the fixed rows being
    // left out of the count.
    f.AppliquerColonnes();
    EXPECT_FALSE(f.Liste()->ColonneEstAffichee("ColProfPrenom"));
    EXPECT_EQ(f.Liste()->ColonneDeTri(1), "ColProfNom");
    EXPECT_EQ(f.Liste()->RowCount() - f.Liste()->Liste()->FixedRows(), 3);
}

TEST_F(ListesProfesseursMatieres, TheStatisticsButtonIsAbsentInTheForecastAndSwitchesTheColumnsElsewhere)
{
    contexte = 1;
    EXPECT_FALSE(Professeurs().Liste()->AvecBoutonStat());
    contexte = 3;
    TFicheListeProfesseurs& f = Professeurs();
    ASSERT_TRUE(f.Liste()->AvecBoutonStat());
    // Preferences are indexed by resource genre, so the teachers are entry 0 although their list
    // is genre 2. The mode is set to off and the columns rebuilt, which gives the two clicks below
    // a known starting point.
    GardeValeur<bool> mode(PreferencesUtilisateur().ListesStatistiquesParGenre[0], false);
    ConstruireTableColonnes();
    f.AppliquerColonnes();
    EXPECT_FALSE(f.Liste()->EstStatistique());
    // The deleter does nothing because the fixture's unique pointer still owns the window. The
    // entry must be given its default display again before TearDown destroys the window, or it
    // would keep a dangling pointer.
    InfosGenre(2).Affichage = std::shared_ptr<IAffichageListe>(profs.get(), [](IAffichageListe*) {});
    f.ListeProfesseursBoutonStatClick();
    EXPECT_TRUE(PreferencesUtilisateur().ListesStatistiquesParGenre[0]);
    EXPECT_TRUE(f.Liste()->EstStatistique());
    EXPECT_EQ(f.Liste()->AscenseurV()->BoutonStat->toolTip(), TexteTraduit("EcranPriAffichageStat"));
    f.ListeProfesseursBoutonStatClick();
    EXPECT_FALSE(f.Liste()->EstStatistique());
    InfosGenre(2).Affichage = TAffichageListeParDefaut::Instance();
    ConstruireTableColonnes();
}

TEST_F(ListesProfesseursMatieres, OnlyALeftPressOnTheFamilyTitleOpensTheFamilyMenu)
{
    TFicheListeProfesseurs& f = Professeurs();
    hote.show();
    TRectangleAffichage rectangle{0, 0, 900, 500};
    // Without this layout the title and cell rectangles used for the press positions would not
    // match columns sized for the host.
    f.DimensionnerColonnes({}, rectangle);
    ASSERT_TRUE(f.Liste()->ColonneEstAffichee("ColProfFamille"));
    const QPoint p = Titre(*f.Liste(), "ColProfFamille");
    // The right press comes first and must give an empty list of items, with the same point as the
    // left press, so the button alone makes the difference.
    EXPECT_TRUE(MenuOuvertPar([&] { f.ListeProfesseursMouseDown(Qt::RightButton, p.x(), p.y()); }).empty());
    const auto items = MenuOuvertPar([&] { f.ListeProfesseursMouseDown(Qt::LeftButton, p.x(), p.y()); });
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items[0], TraduireCle("FicPerCnsNouveau"));
    // A press on a data cell opens nothing.
    const QRect cellule = f.Liste()->RectangleCellule(f.Liste()->PositionColonneNommee("ColProfFamille") - 1,
                                                      f.Liste()->Liste()->FixedRows());
    EXPECT_TRUE(MenuOuvertPar([&] {
                    f.ListeProfesseursMouseDown(Qt::LeftButton, cellule.center().x(), cellule.center().y());
                }).empty());
}

TEST_F(ListesProfesseursMatieres, ConsultationRefusesCreationChangeAndDeletion)
{
    TFicheListeProfesseurs& f = Professeurs();
    TQxSkinListe& l = *f.Liste();
    // Change is accepted before the mode is switched, which shows that the refusals below come
    // from consultation. Coordinates are column then row: row 1 is the creation row and row 2 the
    // first teacher.
    EXPECT_TRUE(l.SurRequeteModification(&l, {1, 2}));
    Installer(ModeProgramme, ModesProgramme::Consultation);
    EXPECT_FALSE(l.SurRequeteCreation(&l, {1, 1}));
    EXPECT_FALSE(l.SurRequeteModification(&l, {1, 2}));
    EXPECT_FALSE(l.SurRequeteSuppression(&l, {1, 2}));
    const uint32_t avant = cadre::Nombre(TableProfesseur);
    // A row is selected first so that the deletion handler has a teacher to act on; with no
    // selection an unchanged count would prove nothing.
    l.CliquerLigne(1);
    f.ListeProfesseursSurSuppression();
    EXPECT_EQ(cadre::Nombre(TableProfesseur), avant);
}

TEST_F(ListesProfesseursMatieres, HidingTheSubjectCodeMakesTheLabelTheFirstTagAndTheSortFallsBackOnIt)
{
    genre = 1;
    EtatTriListes().TriMatieres = ColonneMatiere::Code;
    TFicheListeMatieres& f = Matieres();
    EXPECT_EQ(f.Liste()->ColonneDeTri(1), "ColMatiereCode");
    // Tags number the columns from 1 and answer 0 for a hidden one. Once the code is hidden, the
    // colour goes from 3 to 2 and the label becomes 1, so a tag must be asked for again after the
    // columns change.
    EXPECT_EQ(f.EtiquetteColonne("ColMatiereCode"), 2);
    EXPECT_EQ(f.EtiquetteColonne("ColMatiereCouleur"), 3);
    ASSERT_TRUE(ModifierDrapeauColonne(GenreListeColonnes::Matieres, "ColMatiereCode", false, OptionsColonne::Affichee));
    f.AppliquerColonnes();
    EXPECT_EQ(f.EtiquetteColonne("ColMatiereLibelle"), 1);
    EXPECT_EQ(f.EtiquetteColonne("ColMatiereCouleur"), 2);
    EXPECT_EQ(f.EtiquetteColonne("ColMatiereFamille"), 5);
    EXPECT_EQ(f.EtiquetteColonne("ColMatiereCode"), 0);
    EXPECT_EQ(f.Liste()->ColonneDeTri(1), "ColMatiereLibelle");
    // The fallback also reaches the stored sort, not just the title on display, so the hidden code
    // does not come back as the sort at the next build.
    EXPECT_EQ(EtatTriListes().TriMatieres, ColonneMatiere::Libelle);
}

TEST_F(ListesProfesseursMatieres, TwelveShownSubjectsReadTwelveOfTwelve)
{
    genre = 1;
    for (int i = 1; i <= 12; ++i) {
        ASSERT_TRUE(CreerMatiere("M" + std::to_string(i), "Matière " + std::to_string(i)));
        ASSERT_TRUE(ExtraireMatiereCourante(true));
    }
    TrierListeMatieres(0, false, false);
    TFicheListeMatieres& f = Matieres();
    BaseMarqueeChargee chargee(0);
    // The handler is called directly to have the count written at once, rather than waiting for an
    // event to trigger it.
    f.Liste()->SurAfficherInfos(f.Liste());
    EXPECT_EQ(f.Liste()->LibelleExtraction().Caption().toStdString(), "12 / 12");
    // Shown on the strip, whole.
    const QLabel* compte = f.Liste()->LibelleExtraction().Label();
    EXPECT_FALSE(compte->isHidden());
    EXPECT_GE(compte->width(), compte->fontMetrics().horizontalAdvance(compte->text()));
}

TEST_F(ListesProfesseursMatieres, TheColourEntryGoesOnToTheNextSubjectStillSilver)
{
    genre = 1;
    // Rows 1 to 4: red, red, silver, blue; the label column stops nowhere.
    const uint32_t couleurs[] = {0x0000FF, 0x0000FF, CouleurMatiereParDefaut, 0xFF0000};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(CreerMatiere("M" + std::to_string(i), "Matière " + std::to_string(i)));
        // Acts on the current subject, the one just created, so it has to stay inside the loop
        // right after the creation.
        ASSERT_TRUE(ModifierCouleurMatiereCourante(couleurs[i]));
        ASSERT_TRUE(ExtraireMatiereCourante(true));
    }
    TrierListeMatieres(0, false, false);
    TFicheListeMatieres& f = Matieres();
    TVokStringList& l = *f.Liste()->Liste();
    const int32_t couleur = f.Liste()->PositionColonneNommee("ColMatiereCouleur") - 1;
    const int32_t libelle = f.Liste()->PositionColonneNommee("ColMatiereLibelle") - 1;
    const int32_t ligne1 = l.FixedRows();
    TListCoord suivant{};
    f.ListeMatieresSurContinuerEdition(&l, {couleur, ligne1}, TypeToucheDeValidation::tvRetour, suivant);
    // The row passed in is a grid row that includes the fixed ones, while the row answered counts
    // from 0 at the first data row. The silver subject is the third, hence 2; with four subjects,
    // 4 is one past the end.
    EXPECT_EQ(suivant.Y, 2) << "the red row 2 is passed, the silver row 3 is the next to colour";
    f.ListeMatieresSurContinuerEdition(&l, {libelle, ligne1}, TypeToucheDeValidation::tvRetour, suivant);
    EXPECT_EQ(suivant.Y, 4) << "past the last row";
}

TEST_F(ListesProfesseursMatieres, SelectingSubjectsMakesTheFirstCurrent)
{
    genre = 1;
    for (const char* code : {"ANG", "FRA", "MAT"}) {
        ASSERT_TRUE(CreerMatiere(code, code));
        ASSERT_TRUE(ExtraireMatiereCourante(true));
    }
    TrierListeMatieres(0, false, false);
    TFicheListeMatieres& f = Matieres();
    // Codes double as labels, so the rows read ANG, FRA, MAT and rows 2 and 3 are FRA and MAT. The
    // current subject must become FRA, the first of the selection, and not MAT, the last one
    // created.
    f.Liste()->CliquerLignes({2, 3});
    SelectionMatieresChangee();
    ASSERT_EQ(InfosGenre(1).Selection.Nombre, 2u);
    EXPECT_EQ(XiNumeroCourant(cadre::Article<TMatiere>(TableMatiere)), InfosGenre(1).Selection.Elements[0]);
    EXPECT_EQ(CodeMatiereCourante(), "FRA");
    InfosGenre(1).Affichage = TAffichageListeParDefaut::Instance();
}

TEST_F(ListesProfesseursMatieres, TheListDisplaysHooksGoThroughTheGenresList)
{
    TFicheListeProfesseurs& f = Professeurs();
    hote.show();
    TRectangleAffichage rectangle{0, 0, 900, 500};
    f.DimensionnerColonnes({}, rectangle);
    InfosGenre(2).Affichage = std::shared_ptr<IAffichageListe>(profs.get(), [](IAffichageListe*) {});
    std::vector<TLigneListePlanning> lignes;
    // Takes the list genre, 2, whereas the rows it fills carry the resource genre, 0. Positions in
    // the list's content count from 1 and the vector from 0, hence i + 1 in the loop.
    CrochetsDuPlanning().ContenuListe(2, 0, lignes);
    ASSERT_EQ(lignes.size(), 3u);
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(lignes[i].Ressource, ProfesseurALaPosition(ContenuListeProfesseurs, i + 1));
        EXPECT_EQ(lignes[i].Genre, 0);
    }
    // The second argument is a row counted from 1: row 2 is lignes[1].
    CrochetsDuPlanning().SelectionnerLigneListe(2, 2);
    ASSERT_EQ(InfosGenre(2).Selection.Nombre, 1u);
    EXPECT_EQ(InfosGenre(2).Selection.Elements[0], lignes[1].Ressource);
    // The resource alone in both selections and current, its row selected.
    CrochetsDeFenetreGrilleZoom().SelectionnerRessourceDansListe(0, lignes[2].Ressource, false);
    EXPECT_EQ(RessourceCourante().Numero, lignes[2].Ressource);
    ASSERT_EQ(f.Liste()->NombreLignesSelectionnees(), 1);
    EXPECT_EQ(ProfesseurALaPosition(ContenuListeProfesseurs, f.Liste()->LigneSelectionnee(1)), lignes[2].Ressource);
    // Checked before the refresh request so that the true answer after it is known to come from
    // the hook, which is given the resource genre 0.
    EXPECT_FALSE(f.AReconstruire());
    CrochetsDesDonneesRessources().ListeARafraichir(0);
    EXPECT_TRUE(f.AReconstruire());
    InfosGenre(2).Affichage = TAffichageListeParDefaut::Instance();
    // A genre without list window: no rows, no selection.
    CrochetsDuPlanning().ContenuListe(5, 0, lignes);
    // The vector still held the three teachers before the call, so being empty shows that the hook
    // clears it even when the genre has no rows to give.
    EXPECT_TRUE(lignes.empty());
    CrochetsDuPlanning().SelectionnerLigneListe(5, 1);
    EXPECT_EQ(InfosGenre(5).Selection.Nombre, 0u);
}

TEST_F(ListesProfesseursMatieres, TheDistributionListIsReadOnlyAndWithoutHalfHourGapsByTheHour)
{
    genre = 3;
    std::vector<uint32_t> classes;
    for (const char* nom : {"6A", "5B", "4C"}) {
        ASSERT_TRUE(CreerClasse(nom));
        classes.push_back(XiNumeroCourant(cadre::Article<TClasse>(TableClasse)));
    }
    GardeValeur<int32_t> parHeure(InfosBase().NombrePlacesParHeure, 1);
    // With one place per hour a half-hour gap cannot occur. The sort is set on that very column
    // beforehand, to check that the window falls back on the name when the column is no longer
    // offered.
    EtatTriListes().TriClasses = IndiceColonneClasses("ColClasseTrouDemiHeure");
    TFicheListeRepartitionClasses f;
    InfosGenre(3).Affichage = std::shared_ptr<IAffichageListe>(&f, [](IAffichageListe*) {});
    f.Integrer(&hote, 2);
    TRectangleAffichage rectangle{0, 0, 400, 400};
    f.DimensionnerColonnes({}, rectangle);
    hote.show();
    // Besides checking that the definition exists, the search makes it the current record, whose
    // options the next line reads.
    ASSERT_TRUE(ChercherDefinitionColonne(3, GenreListeColonnes::Classes, "ColClasseTrouDemiHeure"));
    EXPECT_EQ(TableColonnes()->Options & OptionsColonne::Proposee, 0);
    EXPECT_EQ(EtatTriListes().TriClasses, ColonneClasse::Nom);
    EXPECT_EQ(f.Liste()->ColonneDeTri(1), "ColClasseNom");
    EXPECT_EQ(f.Liste()->NombreColonnes(), 3);
    EXPECT_EQ(f.Liste()->Liste()->VokOptions() & (AvecModification | AvecCreation), 0);
    EXPECT_EQ(f.Liste()->RowCount() - f.Liste()->Liste()->FixedRows(), 3);
    // Selecting rows: the first selected class is the one the displays show.
    f.Liste()->CliquerLignes({2, 3});
    ASSERT_EQ(InfosGenre(3).Selection.Nombre, 2u);
    EXPECT_EQ(RessourceCourante().Genre, 2);
    // The selection starts with the smaller element number, whichever of the two rows it stands
    // on, so the expected value is a minimum and not simply row 2.
    const uint32_t premier = std::min(ElementALaPositionClasses(ContenuListeClasses, 2),
                                      ElementALaPositionClasses(ContenuListeClasses, 3));
    EXPECT_EQ(InfosGenre(3).Selection.Elements[0], premier);
    // An element of the class list packs more than the class number; the low 16 bits are the
    // number the displays use.
    EXPECT_EQ(RessourceCourante().Numero, premier & 0xFFFF);
    // The window is a local object, so the genre entry must let go of it before the end of the
    // scope.
    InfosGenre(3).Affichage = TAffichageListeParDefaut::Instance();
    f.Vider();
}

// The commands on a list's selection reach the teacher list through the genre's list interface: showing one
// teacher selects his row alone, select-all takes every row, and the ticks the study halls read are the rows
// selected.
TEST_F(ListesProfesseursMatieres, TheCommandsOnTheSelectionGoThroughTheListOfTheGenre)
{
    // Compares addresses: the hook must point to the very object the lists use, so that ticks and
    // selection cannot drift apart.
    ASSERT_EQ(CrochetsDeAffRessource().Selection, &SelectionRessourcesDesListes());
    TFicheListeProfesseurs& f = Professeurs();
    InfosGenre(2).Affichage = std::shared_ptr<IAffichageListe>(profs.get(), [](IAffichageListe*) {});
    hote.show();
    std::vector<uint32_t> tous;
    f.TousLesElements(tous);
    ASSERT_EQ(tous.size(), 3u);
    // Elements come in list order, Bernard, Durand, Martin, so index 1 is Durand. Taking the
    // middle row tells a real selection from one that falls on the first or last row.
    const uint32_t durand = tous[1];

    SelectionnerRessourceDansListe(GenreRessource::Professeur, durand);
    TSelectionRessources& s = SelectionRessourcesDesListes();
    EXPECT_EQ(s.Selection(2), std::vector<uint32_t>{durand});
    EXPECT_EQ(f.Liste()->NombreLignesSelectionnees(), 1);
    // Local variables with values that are not the expected answer, so the call has to write both.
    // This genre hides the fixture's member of the same name until the end of the test.
    uint8_t genre = 9;
    uint32_t ressource = 0;
    ASSERT_TRUE(PremiereRessourceSelectionnee(genre, ressource));
    EXPECT_EQ(genre, GenreRessource::Professeur);
    EXPECT_EQ(ressource, durand);
    EXPECT_TRUE(s.EstRessourceCochee(GenreRessource::Professeur, durand));
    EXPECT_FALSE(s.EstRessourceCochee(GenreRessource::Professeur, tous[0]));
    EXPECT_FALSE(s.EstRessourceCochee(GenreRessource::Professeur, 999));

    SelectionnerTout();
    EXPECT_EQ(f.Liste()->NombreLignesSelectionnees(), 3);
    EXPECT_EQ(s.Selection(2).size(), 3u);
    EXPECT_TRUE(s.EstRessourceCochee(GenreRessource::Professeur, tous[0]));
    InfosGenre(2).Affichage = TAffichageListeParDefaut::Instance();
    // Without a list window the genre answers as its standing entry does.
    EXPECT_FALSE(RessourceDansLaSelection(2, GenreRessource::Professeur, durand));
}

// The rows of the commands' choices: the placeholder rows read their keys; a painter no command names draws
// nothing.
TEST_F(ListesProfesseursMatieres, TheChoiceRowsOfTheCommandsReadTheirRecords)
{
    EXPECT_EQ(TexteCelluleChoix("DessinerCelluleNiveau", "1", 0), TraduireCle("WinAffRessourceNiveauParDefaut"));
    EXPECT_EQ(TexteCelluleChoix("DessinerCelluleCivilite", "1", 0), TraduireCle("FicRessoRien"));
    // The key 2 reads as one hour, a duration again being a fraction of a day. A key of -1, below,
    // gives an empty text instead of failing.
    EXPECT_EQ(TexteCelluleChoix("DessinerCelluleHSMax", "1", 2), TOutilDuree::DureeEnChaine(TypeDuree{1.0 / 24}));
    EXPECT_EQ(TexteCelluleChoix("DessinerCelluleInconnue", "1", 0), "");
    EXPECT_EQ(TexteCelluleChoix("DessinerCelluleCivilite", "1", -1), "");
}


// Runs `ouvrir` on the list and types each text, then Enter, in the entries it opens in turn (Escape past
// the last); answers the texts typed.
std::vector<std::string> SaisirEnCreation(const std::function<void()>& ouvrir, const std::vector<const char*>& textes)
{
    std::vector<std::string> tapes;
    bool fini = false;
    std::function<void()> repondre;
    // Posts itself again after each turn, as the entries appear while the opening call is still
    // running. The number of texts typed is also the index of the next one: with Roux and Jean,
    // the first entry gets index 0, the second index 1, and a third gets Escape.
    repondre = [&] {
        if (fini)
            return;
        if (QWidget* champ = ChampTexteOuvert(); champ != nullptr && champ->isVisible()) {
            if (tapes.size() < textes.size()) {
                tapes.emplace_back(textes[tapes.size()]);
                QTest::keyClicks(champ, QString::fromUtf8(tapes.back().c_str()));
                QTest::keyClick(champ, Qt::Key_Return);
            } else
                QTest::keyClick(champ, Qt::Key_Escape);
        }
        QTimer::singleShot(0, repondre);
    };
    QTimer::singleShot(0, repondre);
    ouvrir();
    // Ends the chain once the opening call has returned. The turn still pending is then run by
    // processEvents, while the local variables it refers to exist; returning without it would
    // leave a timer pointing at dead variables.
    fini = true;
    QApplication::processEvents();
    return tapes;
}

// The creation row as the user reaches it, by a click or a double click: the entries of the surname then
// of the first name open in turn (the civility, first on screen, has none there) and the teacher is made.
TEST_F(ListesProfesseursMatieres, TheTeacherCreationRowAsksTheSurnameThenTheFirstName)
{
    TFicheListeProfesseurs& f = Professeurs();
    hote.show();
    TRectangleAffichage rectangle{0, 0, 900, 500};
    f.DimensionnerColonnes({}, rectangle);
    TVokStringList& l = *f.Liste()->Liste();
    ASSERT_EQ(l.FixedRows(), 2);
    ASSERT_TRUE(l.ColonneNommeeEstAffichee("ColProfCiv"));
    // Of the two fixed rows, 0 is the titles and 1 the creation row, hence FixedRows() - 1. The
    // first column after the fixed ones is the civility, so the click falls on a cell that has no
    // entry of its own.
    const QPoint creation = l.RectangleCellule(l.FixedCols(), l.FixedRows() - 1).center();
    const std::vector<std::pair<const char*, std::function<void()>>> cas = {
        {"Roux", [&] { QTest::mouseDClick(l.viewport(), Qt::LeftButton, {}, creation); }},
        {"Petit", [&] { QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, creation); }},
    };
    // The creation row is fixed, so the same point serves for both cases although the list has
    // grown by one teacher in between. Three teachers plus these two give the 5 rows checked at
    // the end.
    for (const auto& [nom, ouvrir] : cas) {
        const auto tapes = SaisirEnCreation(ouvrir, {nom, "Jean"});
        // Two texts typed means that two entries opened in turn; the lookup that follows proves
        // they went to surname and first name in that order.
        EXPECT_EQ(tapes.size(), 2u) << nom;
        EXPECT_TRUE(ChercherProfesseurParNom(nom, "Jean")) << nom;
    }
    EXPECT_EQ(NombreLignesProfesseurs(ContenuListeProfesseurs), 5u);
}

// The subjects' « Nouveau » line: the code then the label, the colour first on screen left out.
TEST_F(ListesProfesseursMatieres, TheSubjectCreationRowAsksTheCodeThenTheLabel)
{
    genre = 1;
    TFicheListeMatieres& f = Matieres();
    TVokStringList& l = *f.Liste()->Liste();
    ASSERT_EQ(l.FixedRows(), 2);
    ASSERT_TRUE(l.ColonneNommeeEstAffichee("ColMatiereCouleur"));
    const QPoint creation = l.RectangleCellule(l.FixedCols(), l.FixedRows() - 1).center();
    // No layout or show is needed before the click, the fixture's Matieres() having done both. The
    // entries take the code first, while the lookup below takes the label first.
    const auto tapes = SaisirEnCreation([&] { QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, creation); },
                                        {"HG", "Histoire"});
    EXPECT_EQ(tapes.size(), 2u);
    EXPECT_TRUE(ChercherMatiereParLibelleEtCode("Histoire", "HG"));
    InfosGenre(1).Affichage = TAffichageListeParDefaut::Instance();
}

// A click on a column title sorts on that column, as the strip above the titles does; a title dragged
// onto another place moves the column and leaves the sort.
TEST_F(ListesProfesseursMatieres, AClickOnAColumnTitleSortsOnIt)
{
    TFicheListeProfesseurs& f = Professeurs();
    hote.show();
    TRectangleAffichage rectangle{0, 0, 900, 500};
    f.DimensionnerColonnes({}, rectangle);
    InfosGenre(2).Affichage = std::shared_ptr<IAffichageListe>(profs.get(), [](IAffichageListe*) {});
    TVokStringList& l = *f.Liste()->Liste();
    ASSERT_EQ(f.Liste()->ColonneDeTri(1), "ColProfNom");
    QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, Titre(*f.Liste(), "ColProfPrenom"));
    EXPECT_EQ(f.Liste()->ColonneDeTri(1), "ColProfPrenom");
    // The sort is kept as a column index in the state shared by the lists, so the click must
    // change it there as well as in the window.
    EXPECT_EQ(EtatTriListes().TriProfesseurs, IndiceColonneProfesseurs("ColProfPrenom"));
    // Pressed on one title and released on another: no sort.
    const QPoint nom = Titre(*f.Liste(), "ColProfNom");
    QTest::mousePress(l.viewport(), Qt::LeftButton, {}, nom);
    QTest::mouseRelease(l.viewport(), Qt::LeftButton, {}, Titre(*f.Liste(), "ColProfAbreviation"));
    // Three different columns are involved: a sort on press would give the surname and one on
    // release the abbreviation, so the first name still standing rules out both.
    EXPECT_EQ(f.Liste()->ColonneDeTri(1), "ColProfPrenom");
    InfosGenre(2).Affichage = TAffichageListeParDefaut::Instance();
}

} // namespace fiche_listes_professeurs_matieres_test
