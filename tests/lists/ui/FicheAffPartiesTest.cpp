/*
 * Drives the window that lists a class's partitions and their parts, with real widgets and records
 * in test tables. SetUp builds three classes and a class list. Most tests then open the window,
 * select a row of that list through Selectionner, and call the window's methods or click its
 * cells. The window follows the shared selection of kind 3, so a test has to open it before
 * selecting, and select before choosing a partition. In-place entries and modal dialogs block
 * their caller in an event loop of their own, so the keys or the closing are scheduled beforehand
 * on a timer. Results are checked in the records, in the lists shown and in the recorded messages.
 */
#include "lists/ui/FicheAffParties.h"

#include "courses/ui/FicCrsCo.h"
#include "model/courses/RelationsCours.h"

#include "lists/ElevesEtLiens.h"
#include "lists/WinAffClasse.h"
#include "lists/WinAffPartieDeClasse.h"
#include "lists/WinTri.h"
#include "lists/ui/FicListeClasse.h"
#include "lists/ui/FicSelec.h"
#include "lists/ui/FicheListeRepartitionClasses.h"

#include "controls/forms/FichesFlottantes.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace fiche_aff_parties_test {

using namespace vok::test;
using S = TypeDomaineHebdomadaire;

// Plays one scripted action in each in-place field as it opens; a field opened with no action left is
// cancelled (Escape), so that no entry loop waits for a key.
class Frappes {
public:
    // The timer ticks inside the entry's own event loop, which is the only time a script can reach
    // a field while the click that opened it has not returned. The object must therefore exist
    // before that click.
    explicit Frappes(std::deque<std::function<void(QWidget*)>> actions) : FActions(std::move(actions))
    {
        QObject::connect(&FMinuterie, &QTimer::timeout, [this] {
            // One field is taken per tick, a number field before a text field.
            QWidget* champ = ChampNombreOuvert() != nullptr ? static_cast<QWidget*>(ChampNombreOuvert()) : ChampTexteOuvert();
            // A field stays open over several ticks, and this comparison keeps it from receiving a
            // second action meant for the next field.
            if (champ == nullptr || champ == FDernier.data())
                return;
            // Noted before the action runs, since the action normally closes the field.
            FDernier = champ;
            // Counts cancelled fields too, so a test that scripts two actions and finds 2 here
            // knows that no third field opened.
            ++Ouverts;
            if (FActions.empty()) {
                QTest::keyClick(champ, Qt::Key_Escape);
                return;
            }
            // Taken off the queue before it runs, so Fini() tells that the last action was
            // started, not that its effects are over.
            auto action = std::move(FActions.front());
            FActions.pop_front();
            action(champ);
        });
        FMinuterie.start(1);
    }
    bool Fini() const { return FActions.empty(); }
    int32_t Ouverts = 0;

private:
    std::deque<std::function<void(QWidget*)>> FActions;
    // Becomes null when the field is destroyed, so a later field created at the same address still
    // counts as a new one.
    QPointer<QWidget> FDernier;
    QTimer FMinuterie;
};

// An action that replaces the field's text and ends it with the key.
std::function<void(QWidget*)> Taper(const char* texte, Qt::Key fin = Qt::Key_Return)
{
    // The text is captured as a bare pointer, which suits the string literals passed here. Typing
    // replaces the text selected by Ctrl+A, so an empty string would leave the old text in place.
    return [texte, fin](QWidget* champ) {
        QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(champ, QString::fromUtf8(texte));
        QTest::keyClick(champ, fin);
    };
}

// Class 3A: partition "Groupes" (G1 with a head count of 12, G2, G3 without) and the reserved halves
// partition; class 3B without partition; class 3C. All extracted, shown by the class list of the class
// display with its parts unfolded.
class FicheAffPartiesTest : public TablesDeTest {
protected:
    FicheAffPartiesTest() : TablesDeTest(33, {}) {}
    void SetUp() override
    {
        // The base comes first, because the records below are created in the tables it prepares.
        TablesDeTest::SetUp();
        ReinitialiserTris();
        // Stands for the shell's main window: the class tab's display is the current one.
        Installer(CrochetsDesAffichages().GenreAffichageCourant, [] { return uint8_t{3}; });
        Installer(DeploiementClasses, true);
        a = Classe("3A");
        b = Classe("3B");
        c = Classe("3C");
        // Kind 0 makes an ordinary partition with a free name. The halves partition below takes
        // both its name and its kind from the same generation constant.
        groupes = Partition(a, "Groupes", 0);
        g1 = Partie(a, groupes, "G1", 12);
        g2 = Partie(a, groupes, "G2", 0);
        g3 = Partie(a, groupes, "G3", 0);
        demi = Partition(a, NomReserveDePartition(GenreGeneration::PourDedoublement), GenreGeneration::PourDedoublement);
        d1 = Partie(a, demi, "D1", 0);
        hote.setGeometry(0, 0, 300, 500);
        classes = std::make_shared<TFicheListeClasses>();
        // Registered under kind 3, the kind the hook above reports as current and whose Selection
        // a test edits directly further on.
        InfosGenre(3).Affichage = classes;
        classes->Integrer(&hote, 0);
        // The host already has its size here, so the panel can take the whole of its rectangle
        // before the columns are laid out.
        classes->PanelFenetre()->setGeometry(hote.rect());
        classes->PanelFenetreClassesPreResize();
        hote.show();
    }
    void TearDown() override
    {
        // Goes backwards from SetUp: the windows first, then the class list and its contents, and
        // the tables last.
        fiche.reset();
        FermerFicheParties();
        LibererFichesFlottantes();
        classes.reset();
        LibererContenuListeClasses(ContenuListeClasses);
        LibererSelectionsParGenre();
        ReinitialiserTris();
        TablesDeTest::TearDown();
    }
    void Ouvrir()
    {
        // The assignment builds the new window before it destroys the one held until then. A test
        // that opens twice resets the pointer in between, so that two windows never live together.
        fiche = std::make_unique<TFicheAffParties>();
        // The host covers x from 0 to 300, so starting at 320 leaves a gap. The drag tests need
        // it, as they tell the two lists apart by screen position.
        fiche->move(320, 0);
        fiche->resize(567, 536);
        fiche->show();
        // Makes the window the active one; Sortir undoes it.
        fiche->Entrer();
    }
    static uint32_t Classe(const std::string& nom)
    {
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. This holds for the other creating helpers too.
        EXPECT_TRUE(CreerClasse(nom));
        // Creation leaves the new record current, so its number is read at once, before another
        // call can move the table's position.
        const uint32_t classe = XiNumeroCourant(cadre::Handle(TableClasse));
        EXPECT_TRUE(FixerClasseExtraite(classe, true));
        return classe;
    }
    static uint32_t Partition(uint32_t classe, const std::string& nom, uint8_t genre)
    {
        EXPECT_TRUE(CreerPartition(nom, classe, genre));
        return XiNumeroCourant(cadre::Handle(TablePartition));
    }
    static uint32_t Partie(uint32_t classe, uint32_t partition, const std::string& nom, int32_t effectif)
    {
        EXPECT_TRUE(CreerPartieDeClasse(nom, classe, partition, false));
        // Zero stands for no head count and skips the call. The change applies to the current
        // part, so it must directly follow the creation.
        if (effectif != 0)
            EXPECT_TRUE(ModifierEffectifPartieDeClasseCourante(effectif));
        return XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    }
    // Rows chosen in the class list as a click would; the shell then refreshes the display.
    void Selectionner(std::initializer_list<uint32_t> codes)
    {
        // Refilled first, so that classes and parts created since the last call have a row to
        // select.
        classes->Remplir();
        classes->Liste()->ViderSelection();
        for (uint32_t code : codes) {
            // Positions start at 1 and 0 means absent. The assertion leaves only this helper; the
            // calling test goes on.
            const uint32_t ligne = PositionElementClasses(ContenuListeClasses, code);
            ASSERT_NE(ligne, 0u) << code;
            classes->Liste()->SelectionnerLigne(ligne);
        }
        // Passes the chosen rows on to the shared selection, which the refresh below reads.
        // Selecting rows without this call would leave the window on its former class.
        classes->ListeClassesSurSelection();
        // What the shell's refresh does, which a base of test slot leaves alone.
        fiche->Actualiser(0);
    }
    uint32_t LigneClasse(uint32_t code) const
    {
        // Turns a position counted from 1 into a grid row counted from 0 with the fixed rows
        // included: with one fixed row, position 1 gives 1 + 1 - 1 = 1, the first row under the
        // headings. An absent code has position 0 and gives the last fixed row, so the code must
        // be in the list.
        return PositionElementClasses(ContenuListeClasses, code) + uint32_t(classes->Liste()->Liste()->FixedRows()) - 1;
    }
    int32_t LignePartition(uint32_t partition) const
    {
        // The result is counted from 1 among the data rows, as ChoisirPartition expects it, and is
        // 0 when the partition is not shown. With two fixed rows the grid row is this result plus
        // 1.
        const auto& v = fiche->PartitionsAffichees();
        const auto it = std::find(v.begin(), v.end(), partition);
        return it == v.end() ? 0 : int32_t(it - v.begin()) + 1;
    }
    static uint32_t PartitionDeNom(uint32_t classe, const std::string& nom)
    {
        // Gives 0 when the class has no partition of that name. When found, the partition also
        // becomes the current record.
        return ChercherPartitionDeNom(classe, nom) ? XiNumeroCourant(cadre::Handle(TablePartition)) : 0;
    }

    // A click (creation row) or a double click (a data row) on a cell of a list, fixed rows counted.
    static void Cliquer(TQxSkinListe* l, int32_t colonne, int32_t ligne, bool double_)
    {
        TVokStringList* v = l->Liste();
        // The rectangle is in viewport coordinates, hence the events sent to the viewport and not
        // to the list. When the cell opens an entry, the call returns only after that entry has
        // ended.
        const QPoint centre = v->RectangleCellule(colonne, ligne).center();
        if (double_)
            QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, centre);
        else
            QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, centre);
    }

    // Record numbers filled by SetUp; 0 means no record throughout these tests.
    uint32_t a = 0, b = 0, c = 0, groupes = 0, demi = 0, g1 = 0, g2 = 0, g3 = 0, d1 = 0;
    QWidget hote;
    std::shared_ptr<TFicheListeClasses> classes;
    std::unique_ptr<TFicheAffParties> fiche;
};

TEST_F(FicheAffPartiesTest, TheFirstSelectedElementChoosesBetweenTheListsAndTheMessage)
{
    Ouvrir();
    EXPECT_TRUE(FicheAffPartiesActive());
    // A class without partition: its empty list with the creation row, no parts panel.
    Selectionner({CodeClasse(b, 0)});
    // A second argument of 0 in CodeClasse designates the whole class; a part number there
    // designates that part's row.
    EXPECT_FALSE(fiche->PanelFenetrePartitions()->isHidden());
    EXPECT_TRUE(fiche->PanelMessageParties()->isHidden());
    EXPECT_TRUE(fiche->PartitionsAffichees().empty());
    EXPECT_NE(fiche->ListePartitions()->Liste()->VokOptions() & AvecCreation, 0);
    // The headings and the creation row are both fixed rows. A list without creation has just one.
    EXPECT_EQ(fiche->ListePartitions()->Liste()->FixedRows(), 2);
    EXPECT_TRUE(fiche->PanelFenetreParties()->isHidden());

    // A part, or nothing: the message.
    for (auto codes : {std::initializer_list<uint32_t>{CodeClasse(a, g1)}, std::initializer_list<uint32_t>{}}) {
        Selectionner(codes);
        EXPECT_FALSE(fiche->PanelMessageParties()->isHidden());
        EXPECT_TRUE(fiche->PanelFenetrePartitions()->isHidden());
        EXPECT_EQ(fiche->LabelMessage()->text().toStdString(), TraduireCle("FicAffPartiesMessageParties"));
    }
    Selectionner({CodeClasse(a, 0)});
    EXPECT_TRUE(fiche->PanelMessageParties()->isHidden());
    // The ordinary partition and the reserved one are listed together.
    EXPECT_EQ(fiche->PartitionsAffichees().size(), 2u);
    fiche->Sortir();
    EXPECT_FALSE(FicheAffPartiesActive());
}

TEST_F(FicheAffPartiesTest, AReservedPartitionShowsItsPartsWithoutCreationRow)
{
    Ouvrir();
    Selectionner({CodeClasse(a, 0)});
    // The row is looked up and not written as a number, so the test does not depend on the order
    // in which the partitions are sorted.
    fiche->ChoisirPartition(LignePartition(demi));
    EXPECT_EQ(fiche->PartitionCourante(), demi);
    EXPECT_FALSE(fiche->PanelFenetreParties()->isHidden());
    EXPECT_EQ(fiche->PartiesAffichees(), std::vector<uint32_t>{d1});
    EXPECT_EQ(fiche->ListeParties()->Liste()->FixedRows(), 1);
    EXPECT_EQ(fiche->ListeParties()->Liste()->VokOptions() & AvecCreation, 0);
    // Calls the validation directly, since no creation row can be clicked here: the refusal does
    // not rest on the missing row alone.
    EXPECT_FALSE(fiche->ValiderNomPartie(true, "D2")) << "no part is added to it here";
    EXPECT_EQ(NombrePartiesDePartition(demi), 1u);

    fiche->ChoisirPartition(LignePartition(groupes));
    EXPECT_EQ(fiche->ListeParties()->Liste()->FixedRows(), 2);
    EXPECT_NE(fiche->ListeParties()->Liste()->VokOptions() & AvecCreation, 0);
    EXPECT_EQ(fiche->PartiesAffichees().size(), 3u);
}

TEST_F(FicheAffPartiesTest, PartitionNamesRefusedAndAcceptedAsTheRulesSay)
{
    MessagesEnregistres messages;
    Ouvrir();
    Selectionner({CodeClasse(a, 0)});
    // No partition of the fixture bears this reserved name, so the refusal cannot come from a
    // duplicate.
    const std::string reserve = NomReserveDePartition(GenreGeneration::UnTiersDeuxTiers);
    std::string minuscules = reserve, majuscules = reserve;
    // The cast is needed because tolower and toupper are undefined for the negative values a plain
    // char can hold.
    for (char& ch : minuscules)
        ch = char(std::tolower(static_cast<unsigned char>(ch)));
    for (char& ch : majuscules)
        ch = char(std::toupper(static_cast<unsigned char>(ch)));
    // Taken before the refused creations and compared after the last of them, so one check covers
    // the three spellings, the blanks and the duplicate.
    const size_t avant = NombreDePartitions();
    for (const std::string& nom : {reserve, minuscules, majuscules}) {
        // Cleared on each pass, so that the first recorded message belongs to the spelling being
        // tried.
        messages.Effacer();
        fiche->ValiderNomPartition(true, nom);
        ASSERT_EQ(messages.Nombre(), 1u) << nom;
        EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicAffPartiesNomReserve"));
        EXPECT_EQ(messages.Recus[0].Titre, TraduireCle("WinConstCreationImpossible"));
    }
    // Renaming to a reserved name.
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TablePartition), groupes));
    messages.Effacer();
    // With false the name goes to the current partition record, which is why the record was read
    // just above.
    fiche->ValiderNomPartition(false, minuscules);
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Titre, TraduireCle("WinConstModificationImpossible"));
    EXPECT_EQ(NomPartition(groupes), "Groupes");

    // Blanks alone change nothing; a name used beeps and tells.
    messages.Effacer();
    // Both calls share one count: the single message expected below belongs to the duplicate, so
    // the blanks must have passed silently.
    fiche->ValiderNomPartition(true, "   ");
    fiche->ValiderNomPartition(true, "Groupes");
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicAffPartiesNomDejaDansListe"));
    EXPECT_EQ(NombreDePartitions(), avant);

    // A new one is chosen at once, with its empty parts list.
    fiche->ValiderNomPartition(true, "Langues  ");
    // Entered with two trailing blanks, the name must be found without them.
    const uint32_t langues = PartitionDeNom(a, "Langues");
    ASSERT_NE(langues, 0u);
    EXPECT_EQ(fiche->PartitionCourante(), langues);
    // The row highlighted in the list must agree with the current partition, both counted from 1.
    EXPECT_EQ(fiche->ListePartitions()->LigneSelectionnee(1), uint32_t(LignePartition(langues)));
    EXPECT_FALSE(fiche->PanelFenetreParties()->isHidden());
    EXPECT_TRUE(fiche->PartiesAffichees().empty());

    // The class selected is gone: a part is the first element now.
    TListeCardinaux& selection = InfosGenre(3).Selection;
    // The selection is edited behind the window's back, without a refresh, so 3A is still
    // displayed while the first selected element is a part. Validation has to read the selection
    // again and not rely on what is shown.
    ReinitialiserListeCardinaux(selection);
    AjouterDansListeTrieeSansDoublon(CodeClasse(a, g1), selection);
    messages.Effacer();
    fiche->ValiderNomPartition(true, "Options");
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicAffParties/ClasseNExistePlus"));
    EXPECT_EQ(PartitionDeNom(a, "Options"), 0u);
}

TEST_F(FicheAffPartiesTest, AHeadCountGoesOnToTheNextPartWithoutOne)
{
    Ouvrir();
    Selectionner({CodeClasse(a, 0)});
    fiche->ChoisirPartition(LignePartition(groupes));
    ASSERT_EQ(fiche->PartiesAffichees(), (std::vector<uint32_t>{g1, g2, g3}));
    // The cases run in this order on the same records. G3 must still have no head count when row 2
    // is validated: filling it first would leave nothing below G2, and the second case would end
    // the entry.
    const struct {
        int32_t Ligne;
        int32_t Effectif;
        bool Continue;
        int32_t Suivante;
    } cas[] = {
        {1, 14, false, 0}, // G1 had one: the entry ends
        {2, 10, true, 3},  // G2 had none: on to G3
        {3, 11, false, 0}, // G3, none below: searched to the end, the entry ends
    };
    for (const auto& k : cas) {
        // Starts at a value that is never expected, so a 0 found afterwards was really written by
        // the call.
        int32_t suivante = -1;
        EXPECT_EQ(fiche->ValiderEffectif(k.Ligne, k.Effectif, suivante), k.Continue) << k.Ligne;
        EXPECT_EQ(suivante, k.Suivante) << k.Ligne;
        // Rows count from 1 and the vector from 0: row 2 reads element 1, which is G2.
        EXPECT_EQ(TexteEffectifPartie(fiche->PartiesAffichees()[size_t(k.Ligne - 1)]), std::to_string(k.Effectif));
    }
}

TEST_F(FicheAffPartiesTest, StudentManagementGivesTheThirdColumn)
{
    for (bool gestion : {false, true}) {
        // Set before the window is created, so that the parts list is built with the value under
        // test.
        GardeValeur garde(InfosBase().GestionEleves, gestion);
        Ouvrir();
        TQxSkinListe* l = fiche->ListeParties();
        EXPECT_EQ(l->NombreColonnes(), gestion ? 3 : 2);
        // The column is looked up by name as well as counted, so a different extra column would
        // not pass.
        EXPECT_EQ(l->IndiceColonne("3") > 0, gestion);
        // Frees the window while the setting still has this pass's value, and before the next pass
        // builds another.
        fiche.reset();
    }
}

TEST_F(FicheAffPartiesTest, APartitionWithAPartInACourseIsNotDeleted)
{
    // Yes is the default answer, so a question asked by mistake would be accepted and the
    // partition lost.
    MessagesEnregistres messages(ResultatMessage::Oui);
    TCours k{};
    InitialiserCours(k);
    ASSERT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), k.Ponderation));
    // Only G2 is placed in the course: one used part out of three is enough to keep the whole
    // partition.
    ASSERT_TRUE(AjouterRessourceAuCours(CoursCourant(), g2, 3, S::Toutes()));
    Ouvrir();
    Selectionner({CodeClasse(a, 0)});
    fiche->ChoisirPartition(LignePartition(groupes));
    fiche->SupprimerPartitionSelectionnee();
    // A single message, titled as a refusal, shows that no confirmation was asked first.
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Titre, TraduireCle("WinAffProfesseurSuppressionImpossible"));
    EXPECT_NE(messages.Recus[0].Texte.find(TraduireCle("WinAffPartitionRefPartitionSuppressionPartieDeClasseImpossible")),
              std::string::npos);
    EXPECT_NE(messages.Recus[0].Texte.find("Groupes"), std::string::npos);
    EXPECT_TRUE(PartitionExiste(groupes));

    // Without its course: asked, then deleted with its parts; No keeps everything.
    const uint32_t autre = Partition(b, "Moitiés", 0);
    const uint32_t m1 = Partie(b, autre, "M1", 0);
    Selectionner({CodeClasse(b, 0)});
    fiche->ChoisirPartition(LignePartition(autre));
    messages.Effacer();
    // Queued for the next question only; the second deletion below gets the default Yes again.
    messages.Repondre({ResultatMessage::Non});
    fiche->SupprimerPartitionSelectionnee();
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCleFormat("WinAffPartitionConfirmationSuppressionUnePartition_S", {"Moitiés"}));
    EXPECT_TRUE(PartitionExiste(autre));
    fiche->SupprimerPartitionSelectionnee();
    EXPECT_FALSE(PartitionExiste(autre));
    // The part is never deleted by name here; it has to go along with its partition.
    EXPECT_FALSE(PartieDeClasseExiste(m1));
    EXPECT_TRUE(fiche->PartitionsAffichees().empty());
    EXPECT_TRUE(fiche->PanelFenetreParties()->isHidden());
}

TEST_F(FicheAffPartiesTest, ChosenPartsAreDesignatedWhileTheWindowIsThere)
{
    Ouvrir();
    Selectionner({CodeClasse(a, 0)});
    fiche->ChoisirPartition(LignePartition(groupes));
    // Given as 3 then 2, but read back in list order: the designated part is that of the topmost
    // chosen row, not of the first number passed.
    fiche->ChoisirParties({3, 2});
    EXPECT_EQ(fiche->PartiesSelectionnees(), (std::vector<uint32_t>{g2, g3}));
    EXPECT_EQ(PartieDesigneeActive(), g2) << "the first chosen row";
    fiche->ChoisirParties({});
    EXPECT_EQ(PartieDesigneeActive(), 0u);
    // A part is chosen again before leaving, otherwise the 0 checked next would only be the result
    // of the empty choice above.
    fiche->ChoisirParties({1});
    fiche->Sortir();
    EXPECT_EQ(PartieDesigneeActive(), 0u) << "the window left";
}

// A class row of the class list dragged and dropped where the cursor stands.
TEST_F(FicheAffPartiesTest, AClassRowDroppedOnThePartsBecomesOneOfThem)
{
    MessagesEnregistres messages(ResultatMessage::Oui);
    // Two classes that must be refused for different reasons: this one already has parts, the
    // other bears the name of a part of the target partition.
    const uint32_t avecParties = Classe("3D");
    Partie(avecParties, Partition(avecParties, "Moitiés", 0), "M1", 0);
    const uint32_t homonyme = Classe("G1");
    Ouvrir();
    Selectionner({CodeClasse(a, 0)});
    EXPECT_EQ(classes->Liste()->Liste()->VokOptions() & AvecDeplacement, 0) << "no partition chosen";
    fiche->ChoisirPartition(LignePartition(groupes));
    EXPECT_NE(classes->Liste()->Liste()->VokOptions() & AvecDeplacement, 0) << "the class rows can be dragged";
    // Computed once the partition is chosen, because the panel of the parts list is shown only
    // from then on.
    const QPoint dedans = fiche->ListeParties()->mapToGlobal(fiche->ListeParties()->rect().center());
    auto glisser = [&](uint32_t classe, QPoint ou) {
        messages.Effacer();
        // The drag starts from a class row while the class shown stays selected for the parts window.
        ASSERT_TRUE(classes->ListeClassesSurRequeteDeplacement(int32_t(LigneClasse(CodeClasse(classe, 0)))));
        // The drop receives no position: it works from the cursor and from the row accepted by the
        // request above, so the three steps must keep this order.
        QCursor::setPos(ou);
        classes->ListeClassesSurDeplacement();
    };

    // This point lies in the gap between the host and the window and above both, so neither list
    // is under the cursor.
    glisser(c, fiche->mapToGlobal(QPoint(-10, -10)));
    EXPECT_EQ(messages.Nombre(), 0u) << "dropped outside the parts list";
    // Yes remains the default answer, so a class that survives was refused outright and not spared
    // by the reply.
    for (const auto& [classe, cle] : {std::pair{avecParties, "WinRessoContientDeja"}, std::pair{homonyme, "WinRessoDejaDansListe"}}) {
        glisser(classe, dedans);
        ASSERT_EQ(messages.Nombre(), 1u) << cle;
        EXPECT_EQ(messages.Recus[0].Texte, TraduireCleFormat(cle, {NomClasse(classe)}));
        EXPECT_TRUE(cadre::Existe(TableClasse, classe));
    }
    EXPECT_EQ(fiche->PartiesAffichees().size(), 3u);

    glisser(c, dedans);
    ASSERT_EQ(messages.Nombre(), 1u);
    // The question names the class that disappears, then the one that receives it.
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCleFormat("WinRessoDesirezvous", {"3C", "3A"}));
    EXPECT_FALSE(cadre::Existe(TableClasse, c));
    ASSERT_TRUE(ChercherPartieDeClasseParNom(groupes, "3C"));
    // The search just above made the new part the current record, which gives its number.
    const uint32_t nouvelle = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    EXPECT_EQ(fiche->PartiesAffichees().size(), 4u) << "the parts filled again";
    EXPECT_EQ(fiche->ClasseAffichee(), a) << "the class shown stays";
    EXPECT_EQ(PositionElementClasses(ContenuListeClasses, CodeClasse(c, 0)), 0u) << "the class row gone";
    EXPECT_NE(PositionElementClasses(ContenuListeClasses, CodeClasse(a, nouvelle)), 0u) << "shown as a part of 3A";
}

TEST_F(FicheAffPartiesTest, APartDraggedOntoTheClassListBecomesAClassAfterTheQuestion)
{
    MessagesEnregistres messages(ResultatMessage::Non);
    Ouvrir();
    Selectionner({CodeClasse(a, 0)});
    fiche->ChoisirPartition(LignePartition(groupes));
    TQxSkinListe* liste = classes->Liste();
    const QPoint dedans = liste->mapToGlobal(liste->rect().center());

    // Both points are screen coordinates. This one is five pixels inside the parts list itself,
    // where a drop asks nothing.
    fiche->DeposerPartie(2, fiche->ListeParties()->mapToGlobal(QPoint(5, 5)));
    EXPECT_EQ(messages.Nombre(), 0u) << "dropped back on the parts list";
    // Row 2 is G2, counted from 1 as for the other choices.
    fiche->DeposerPartie(2, dedans);
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCleFormat("WinRessoPartieEnDivision", {"G2"}));
    EXPECT_TRUE(PartieDeClasseExiste(g2)) << "answered No";

    // Replaces the default No for one question.
    messages.Repondre({ResultatMessage::Oui});
    fiche->DeposerPartie(2, dedans);
    EXPECT_FALSE(PartieDeClasseExiste(g2));
    ASSERT_TRUE(ChercherClasseDeNom("G2"));
    const uint32_t nouvelle = XiNumeroCourant(cadre::Handle(TableClasse));
    // With G2 gone, G3 moves up to row 2, which is why the next drop uses the same row number for
    // another part.
    EXPECT_EQ(fiche->PartiesAffichees(), (std::vector<uint32_t>{g1, g3})) << "the window filled again";
    EXPECT_NE(PositionElementClasses(ContenuListeClasses, CodeClasse(nouvelle, 0)), 0u) << "a row of the class list";
    EXPECT_EQ(PositionElementClasses(ContenuListeClasses, CodeClasse(a, g2)), 0u);

    // A class of the part's name exists already.
    ASSERT_TRUE(CreerClasse("G3"));
    messages.Effacer();
    fiche->DeposerPartie(2, dedans);
    ASSERT_EQ(messages.Nombre(), 1u);
    // The default answer is No, so the part would survive a question too; the text shows that the
    // refusal comes before any question.
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCleFormat("WinRessoDejaDansListeDiv", {"G3"}));
    EXPECT_TRUE(PartieDeClasseExiste(g3));
}

TEST_F(FicheAffPartiesTest, PartitionEntriesCreateAndRenameInPlaceAndReservedNamesStay)
{
    MessagesEnregistres messages;
    Ouvrir();
    Selectionner({CodeClasse(a, 0)});
    TQxSkinListe* l = fiche->ListePartitions();
    {
        // Each script has its own block, so its timer stops before the next one starts: two alive
        // at once would both act on the same field.
        Frappes frappes({Taper("Options")});
        // Row 0 holds the headings and row 1 is the creation row, which opens on a single click
        // where data rows need a double click.
        Cliquer(l, 0, 1, false);
        EXPECT_TRUE(frappes.Fini());
    }
    const uint32_t options = PartitionDeNom(a, "Options");
    ASSERT_NE(options, 0u);
    EXPECT_EQ(fiche->PartitionCourante(), options) << "chosen at once";
    EXPECT_FALSE(fiche->PanelFenetreParties()->isHidden());

    {
        Frappes frappes({Taper("Langues")});
        // Looked up again after the creation, since the new partition may have moved this row;
        // plus 1 goes from the list position to the grid row.
        Cliquer(l, 0, LignePartition(groupes) + 1, true);
        EXPECT_TRUE(frappes.Fini());
    }
    EXPECT_EQ(NomPartition(groupes), "Langues");
    EXPECT_EQ(messages.Nombre(), 0u);

    // The reserved partition's entry does not open.
    {
        // The queue is empty on purpose: a field that opened would be counted and cancelled, so
        // the test could fail but not hang.
        Frappes frappes({});
        Cliquer(l, 0, LignePartition(demi) + 1, true);
        // Leaves the one-millisecond timer enough ticks to notice a field before the count is
        // read.
        QTest::qWait(20);
        EXPECT_EQ(frappes.Ouverts, 0);
    }
    EXPECT_EQ(NomPartition(demi), NomReserveDePartition(GenreGeneration::PourDedoublement));
}

TEST_F(FicheAffPartiesTest, PartEntriesGoOnWithTabAndHeadCountsGoDownTheRowsWithoutOne)
{
    MessagesEnregistres messages;
    Ouvrir();
    Selectionner({CodeClasse(a, 0)});
    fiche->ChoisirPartition(LignePartition(groupes));
    TQxSkinListe* l = fiche->ListeParties();
    const int32_t fixes = l->Liste()->FixedRows();
    // The position by name counts from 1, while cells count columns from 0.
    const int32_t effectif = l->PositionColonneNommee("2") - 1;
    // G2 had none: on to G3, which had none either; nothing below: the entry ends.
    {
        Frappes frappes({Taper("10"), Taper("11")});
        // The first data row is at index fixes, so fixes + 1 is G2. One double click has to open
        // two fields in turn, 10 going to G2 and 11 to G3.
        Cliquer(l, effectif, fixes + 1, true);
        EXPECT_TRUE(frappes.Fini());
        EXPECT_EQ(frappes.Ouverts, 2);
    }
    EXPECT_EQ(TexteEffectifPartie(g2), "10");
    EXPECT_EQ(TexteEffectifPartie(g3), "11");
    // G1 had one: only its own.
    {
        Frappes frappes({Taper("14")});
        Cliquer(l, effectif, fixes, true);
        QTest::qWait(20);
        EXPECT_EQ(frappes.Ouverts, 1);
    }
    EXPECT_EQ(TexteEffectifPartie(g1), "14");

    // The creation row goes on after Tab; a name used is refused and the entry ends.
    {
        // Tab validates G4 and opens the creation row again for G1, which exists. Return would
        // have ended the entry after the first name.
        Frappes frappes({Taper("G4", Qt::Key_Tab), Taper("G1")});
        Cliquer(l, 0, 1, false);
        EXPECT_TRUE(frappes.Fini());
    }
    EXPECT_TRUE(ChercherPartieDeClasseParNom(groupes, "G4"));
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicAffPartiesNomDejaDansListe"));
    EXPECT_EQ(fiche->PartiesAffichees().size(), 4u);

    // A renaming.
    {
        Frappes frappes({Taper("G2bis")});
        Cliquer(l, 0, fixes + 1, true);
        EXPECT_TRUE(frappes.Fini());
    }
    // Read under the same record number: the part was renamed, not replaced by a new one.
    EXPECT_EQ(NomPartie(g2, 0), "G2bis");
}

TEST_F(FicheAffPartiesTest, ClosingIsRefusedWhileAnEntryIsOpen)
{
    Ouvrir();
    Selectionner({CodeClasse(a, 0)});
    // Both start at true, the value the test rejects, so it also fails if the script below never
    // runs.
    bool fermee = true, permise = true;
    {
        Frappes frappes({[&](QWidget* champ) {
            permise = fiche->PeutFermer();
            fermee = fiche->close();
            // The script must end the entry itself. Frappes plays a field just once and would not
            // cancel this one, so without Escape the click below would not return.
            QTest::keyClick(champ, Qt::Key_Escape);
        }});
        Cliquer(fiche->ListePartitions(), 0, 1, false);
        EXPECT_TRUE(frappes.Fini());
    }
    EXPECT_FALSE(permise);
    EXPECT_FALSE(fermee);
    EXPECT_TRUE(fiche->isVisible());
    EXPECT_TRUE(fiche->PeutFermer()) << "the entry ended";
    EXPECT_TRUE(fiche->close());
}

TEST_F(FicheAffPartiesTest, ConsultationRefusesEveryRequest)
{
    EntrerModeConsultation();
    // Leaves the mode from a destructor, so that a fatal assertion returning early does not leave
    // it on for the following tests.
    struct Sortie {
        ~Sortie() { QuitterModeConsultation(); }
    } sortie;
    MessagesEnregistres messages;
    Ouvrir();
    Selectionner({CodeClasse(a, 0)});
    EXPECT_EQ(fiche->ListePartitions()->Liste()->VokOptions() & (AvecCreation | AvecSuppression), 0);
    EXPECT_EQ(fiche->ListePartitions()->Liste()->FixedRows(), 1);
    // The handlers are called directly, because the missing options already keep the mouse from
    // reaching them.
    EXPECT_FALSE(fiche->ListePartitions()->SurRequeteCreation(nullptr, {0, 1}));
    EXPECT_FALSE(fiche->ListeParties()->SurRequeteDeplacement(nullptr, {0, 1}));
    fiche->ValiderNomPartition(true, "Nouvelle");
    EXPECT_EQ(PartitionDeNom(a, "Nouvelle"), 0u);
    fiche->ChoisirPartition(LignePartition(groupes));
    int32_t suivante = 0;
    EXPECT_FALSE(fiche->ValiderEffectif(2, 9, suivante));
    // G3 was never given a head count, so equal texts show that G2 has none either, whatever text
    // stands for that.
    EXPECT_EQ(TexteEffectifPartie(g2), TexteEffectifPartie(g3)) << "still none";
    fiche->SupprimerPartitionSelectionnee();
    EXPECT_TRUE(PartitionExiste(groupes));
    // Every refusal above was silent, the deletion included, which does not even ask.
    EXPECT_EQ(messages.Nombre(), 0u);
}

TEST_F(FicheAffPartiesTest, TheDialogsShowTheClassesTheyAreGiven)
{
    // Opened without selecting anything in the class list: the class shown comes from the
    // argument, not from the shared selection.
    TFicheAffParties* f = OuvrirFicheParties(1, b);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(FicheAffPartiesActive());
    EXPECT_EQ(OuvrirFicheParties(1, b), nullptr) << "one at a time";
    EXPECT_TRUE(CrochetsDeLaFicheSelection().FichePartiesEnCreation());
    EXPECT_EQ(f->ClasseAffichee(), b);
    EXPECT_FALSE(f->PanelFenetrePartitions()->isHidden());
    f->ValiderNomPartition(true, "Ateliers");
    EXPECT_NE(PartitionDeNom(b, "Ateliers"), 0u);
    FermerFicheParties();
    EXPECT_FALSE(FicheAffPartiesActive());
    EXPECT_FALSE(CrochetsDeLaFicheSelection().FichePartiesEnCreation());
    // Kept until the next idle pass, or freed by the next opening.
    QPointer<TFicheAffParties> laissee(f);
    // Runs the deletions Qt has pending. The window outlives them, so closing does not delete it
    // that way; it waits in the register of floating windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(laissee.isNull());
    EXPECT_TRUE(RegistreFichesFlottantesExiste());

    f = OuvrirFicheParties(2, 0, {a, c});
    ASSERT_NE(f, nullptr);
    // The new opening freed the closed window and emptied the register, so at most one closed
    // window is kept waiting.
    EXPECT_TRUE(laissee.isNull());
    EXPECT_FALSE(RegistreFichesFlottantesExiste());
    EXPECT_FALSE(f->ComboClasse()->isHidden());
    // The first class of the list is shown at opening: these are the two partitions of 3A.
    EXPECT_EQ(f->PartitionsAffichees().size(), 2u);
    // Changing the index is enough to change the class; 3C has no partition, so the list becomes
    // empty.
    f->ComboClasse()->setCurrentIndex(1);
    EXPECT_EQ(f->ClasseAffichee(), c);
    EXPECT_TRUE(f->PartitionsAffichees().empty());
    EXPECT_EQ(f->ListePartitions()->Liste()->VokOptions() & AvecSuppression, 0) << "nothing deleted from the dialog";
    FermerFicheParties();
    // The pointer can still be used after the closing, since the window is only kept aside. It
    // must be watched before the release below destroys it.
    laissee = f;
    LibererFichesFlottantes();
    EXPECT_TRUE(laissee.isNull()) << "the idle pass frees it";
}

// The selection window's New button of the partition kind opens the dialog for the complex course's class.
TEST_F(FicheAffPartiesTest, TheSelectionWindowsNewButtonOpensTheDialogForTheCourseClass)
{
    // The complex-course editor open on a complex course of 3B, choosing the partition of that class.
    const auto cours = [this] {
        TCours k{};
        InitialiserCours(k);
        EXPECT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), k.Ponderation));
        const uint32_t c = CoursCourant();
        EXPECT_TRUE(AjouterRessourceAuCours(c, b, 2, S::Toutes()));
        return c;
    };
    const uint32_t pere = cours(), fils = cours();
    // The link is recorded twice: as a relation here, and in the kinship fields of both courses
    // below.
    ASSERT_TRUE(AjouterRelationCours(pere, fils));
    TCours* t = TableCoursCourante();
    // Reading fills the table's record, so the fields are set after it and written back by
    // XiModifier. Setting them before would lose them.
    ASSERT_TRUE(XiLireArticle(t, pere));
    t->Parente = ParenteCours::Pere;
    ASSERT_TRUE(XiModifier(t));
    ASSERT_TRUE(XiLireArticle(t, fils));
    t->Parente = ParenteCours::Fils;
    t->CoursPere = pere;
    ASSERT_TRUE(XiModifier(t));
    // The last write left the dependent course current; this makes the parent current again before
    // the editor is created.
    ASSERT_TRUE(ChercherCours(pere));
    // Declared before the editor is created, so that it is freed even when a later assertion
    // returns early.
    struct Editeur {
        ~Editeur() { LibererFicheCoursComplexe(); }
    } editeur;
    CreerFicheCoursComplexe()->ClassePartition = b;
    bool ouverte = false;
    uint32_t montree = 0;
    // Scheduled before the click because BoutonNouveauClick stays in the dialog's loop until it
    // closes. The callback notes what it sees in locals, then closes the dialog; without that the
    // click would not return.
    QTimer::singleShot(0, [&] {
        TFicheAffParties* f = FicheAffParties();
        ouverte = FicheAffPartiesActive() && f != nullptr && f->Mode() == 1;
        montree = f != nullptr ? f->ClasseAffichee() : 0;
        if (QWidget* boite = QApplication::activeModalWidget())
            boite->close();
    });
    TFicheSelection* selection = FicheSelection();
    ASSERT_NE(selection, nullptr);
    selection->Preparer(0, 8, false, true, true);
    selection->BoutonNouveauClick();
    EXPECT_TRUE(ouverte);
    EXPECT_EQ(montree, b);
    // Once the click has returned, the dialog must no longer count as the active window.
    EXPECT_FALSE(FicheAffPartiesActive()) << "closed with its dialog";
}

} // namespace fiche_aff_parties_test
