/*
 * Edits teacher and subject lists through their cell routines, with real key presses sent to the
 * field that opens. A routine does not return until its field is closed, so the keys are queued on
 * the event loop before the routine is called and run while it waits; the same goes for the
 * selection window. The fixture creates three teachers in test tables, extracts them and shows
 * them in a small list form. The list content, the selections, the pending entries and the sort
 * state are process-wide, so the tear-down clears them. Many checks read the current record of a
 * table, which the preceding call has positioned.
 */
#include "lists/ui/WinAffMatiere.h"
#include "datafile/ModeProgramme.h"
#include "lists/ui/WinAffProfesseur.h"

#include "lists/WinAffProfesseur.h"
#include "lists/WinMatiere.h"
#include "lists/WinTri.h"
#include "lists/ui/FicChoixFamille.h"
#include "lists/ui/FicSelec.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Disciplines.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/Professeurs.h"
#include "model/records/Statuts.h"
#include "model/records/WinMatiere.h"
#include "model/records/Familles.h"
#include "shell/workgroups/MenusFamilles.h"
#include "support/BaseDeTest.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>

#include <memory>
#include <string>
#include <vector>

namespace edition_listes_test {

using namespace vok::test;

// The zero timer fires on a later turn of the event loop, that is, inside the loop run by the
// blocking call that follows. Queue the action before that call, never after it.
void Ensuite(std::function<void()> actions) { QTimer::singleShot(0, std::move(actions)); }
// A number field is looked for first, then a text field. The result is null when neither is open,
// so Taper and Touche are for moments when a field is known to be open.
QWidget* Champ()
{
    if (ChampNombreOuvert() != nullptr)
        return ChampNombreOuvert();
    return ChampTexteOuvert();
}
void Taper(const char* texte) { QTest::keyClicks(Champ(), QString::fromUtf8(texte)); }
void Touche(Qt::Key k) { QTest::keyClick(Champ(), k); }

// While the selection window waits, the row chosen (from 1) is validated, or 0 cancels.
void ChoisirLaLigne(int32_t ligne)
{
    // Call this before the command that opens the window: the command blocks, and the timer works
    // from inside its event loop. The timer lives until the window shows, so a call must be
    // followed by a command that shows it.
    auto* veille = new QTimer;
    veille->setInterval(5);
    QObject::connect(veille, &QTimer::timeout, [veille, ligne] {
        TFicheSelection* f = FicheSelection();
        // The window may not exist yet, or exist without being shown; in both cases the next tick
        // tries again.
        if (f == nullptr || !f->isVisible())
            return;
        // Stopped before the window is answered, so that no further tick acts on it if answering
        // runs events. The deletion is deferred because this code runs from the timer's own
        // signal.
        veille->stop();
        veille->deleteLater();
        if (ligne == 0) {
            f->Annuler();
            return;
        }
        // The window may open with a row already chosen; clearing first leaves the requested row
        // alone in the selection.
        f->ListeSelection->ViderSelection();
        f->ListeSelection->SelectionnerLigne(static_cast<uint32_t>(ligne));
        f->Valider();
    });
    veille->start();
}

// A list form reduced to three teacher columns. Two numberings meet here: the routines take the
// column's index (2, 3, 33), while the grid counts the displayed columns from 0, so the e-mail
// column is 33 for its routine and 2 in the grid.
class FicheProfesseursEdition : public TCustomFicheListeProfesseurs {
public:
    FicheProfesseursEdition()
    {
        FListe = new TQxSkinListe(this);
        for (const auto& [nom, indice] : std::vector<std::pair<const char*, uint8_t>>{
                 {"ColProfNom", 2}, {"ColProfPrenom", 3}, {"ColProfEmail", 33}})
            FListe->AjouterColonne(nom, 120, RoutineTitreProfesseurs(), RoutineCreationProfesseur(indice),
                                   RoutineCelluleProfesseur(indice), RoutineSaisieProfesseur(indice), "");
        // Creation and modification must both be allowed for the rows to be edited by the tests.
        FListe->Liste()->SetVokOptions(AvecMultiSelec | AvecCreation | AvecModification);
        FListe->Liste()->SetFixedRows(2); // the title and the creation row
        FListe->setGeometry(0, 0, 420, 300);
    }
    TQxSkinListe* Liste() override { return FListe; }
    // Left empty: the list keeps the fixed rectangle given in the constructor, which keeps cell
    // positions steady for the clicks and captures.
    void DimensionnerColonnes(const TypeTailleAffichage&, TRectangleAffichage&) override {}

private:
    TQxSkinListe* FListe;
};

class EditionListesTest : public TablesDeTest {
protected:
    EditionListesTest()
        : TablesDeTest(29, {&TableProfesseur, &TableStatut, &TableDiscipline, &TableMatiere, &TableInfosProfesseur,
                            &TableFamille})
    {
    }
    // The teachers are created as Martin, Bernard, Durand, but the list shows them sorted by
    // surname. The vector therefore follows creation order: profs[1], Bernard, stands at position
    // 1 and profs[0], Martin, at position 3.
    void SetUp() override
    {
        TablesDeTest::SetUp();
        ReinitialiserTris();
        Installer(CrochetsDesAffichages().GenreAffichageCourant, [] { return uint8_t{2}; });
        for (const char* nom : {"Martin", "Bernard", "Durand"}) {
            ASSERT_TRUE(CreerProfesseur(nom, "Anne"));
            profs.push_back(XiNumeroCourant(Prof()));
            // Creating a teacher leaves it current, and extracting the current one is what brings
            // it into the list.
            ASSERT_TRUE(ExtraireProfesseurCourant(true));
        }
        fiche = std::make_unique<FicheProfesseursEdition>();
        fiche->show();
        Remplir();
    }
    // The form goes before the content its cells are drawn from, and the tables go last.
    void TearDown() override
    {
        fiche.reset();
        LibererContenuListeProfesseurs(ContenuListeProfesseurs);
        LibererSelectionsParGenre();
        MatiereEnAttente() = {};
        ReinitialiserTris();
        TablesDeTest::TearDown();
    }
    // The content is rebuilt first because the number of rows is then taken from it; the two must
    // agree for a row to designate a teacher.
    void Remplir()
    {
        RemplirContenuListeProfesseurs(ContenuListeProfesseurs, 2, 0x10);
        fiche->Liste()->InitialiserLignes(static_cast<int32_t>(NombreLignesProfesseurs(ContenuListeProfesseurs)), 0, 0);
    }
    static TProfesseur* Prof() { return cadre::Article<TProfesseur>(TableProfesseur); }
    TVokStringList* L() { return fiche->Liste()->Liste(); }
    // The creation row is the last fixed row. With two fixed rows it is row 1, under the title.
    int32_t LigneCreation() { return L()->FixedRows() - 1; }
    // Positions count from 1 and the data follow the fixed rows: with two of these, position 1 is
    // row 1 + 2 - 1 = 2.
    int32_t LigneDeDonnees(uint32_t position) { return static_cast<int32_t>(position) + L()->FixedRows() - 1; }
    // The edit routine of the column run on the row, the keys typed once the field is open.
    bool Saisir(uint8_t colonne, int32_t grille, int32_t ligne, std::function<void()> frappe)
    {
        // Queued before the routine is called, since the routine returns once the field is closed.
        // The value returned is the routine's answer on whether editing goes on to another cell;
        // the final key is dropped.
        Ensuite(std::move(frappe));
        TypeToucheDeValidation finale = TypeToucheDeValidation::tvAucune;
        bool continuer = false;
        RoutineSaisieProfesseur(colonne)(L(), grille, ligne, finale, continuer);
        return continuer;
    }
    // Counts the whole table, so the tests compare it with an earlier count instead of expecting a
    // fixed number.
    uint32_t NombreProfesseurs() { return cadre::Nombre(TableProfesseur); }

    std::vector<uint32_t> profs; // Martin, Bernard, Durand
    std::unique_ptr<FicheProfesseursEdition> fiche;
    // Records the messages the code would show and answers yes unless a test queues another
    // answer.
    MessagesEnregistres boite{ResultatMessage::Oui};
};

TEST_F(EditionListesTest, TheCreationRowKeepsTheSurnameUntilTheFirstNameCreatesTheTeacher)
{
    ASSERT_GE(LigneCreation(), 1);
    const uint32_t avant = NombreProfesseurs();
    // The surname alone creates nothing: it is kept as pending until the first name is validated.
    Saisir(2, 0, LigneCreation(), [] {
        Taper("Zola");
        Touche(Qt::Key_Return);
    });
    EXPECT_EQ(ContenuListeProfesseurs.NomEnAttente, "Zola");
    // Escape in the first name abandons the creation, whatever surname is pending.
    Saisir(3, 1, LigneCreation(), [] {
        Taper("Emile");
        Touche(Qt::Key_Escape);
    });
    EXPECT_EQ(NombreProfesseurs(), avant); // cancelled: no teacher
    // A new surname replaces the pending one, so the teacher created next is Hugo and not Zola.
    Saisir(2, 0, LigneCreation(), [] {
        Taper("Hugo");
        Touche(Qt::Key_Return);
    });
    EXPECT_EQ(ContenuListeProfesseurs.NomEnAttente, "Hugo");
    Saisir(3, 1, LigneCreation(), [] {
        Taper("Victor");
        Touche(Qt::Key_Return);
    });
    ASSERT_EQ(NombreProfesseurs(), avant + 1);
    // The new teacher's row stays on top until the list is sorted again.
    EXPECT_EQ(NomProfesseur(ProfesseurALaPosition(ContenuListeProfesseurs, 1)), "Hugo");

    // A surname and first name already there: refused with the message, no row.
    const uint32_t lignes = NombreLignesProfesseurs(ContenuListeProfesseurs);
    Saisir(2, 0, LigneCreation(), [] {
        Taper("Martin");
        Touche(Qt::Key_Return);
    });
    Saisir(3, 1, LigneCreation(), [] {
        Taper("Anne");
        Touche(Qt::Key_Return);
    });
    // Exactly one message for the whole test: the cancelled and the successful creations before it
    // showed none.
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Recus[0].Texte, TraduireCle("FicRessoProfesseurDejaDansListe"));
    EXPECT_EQ(NombreLignesProfesseurs(ContenuListeProfesseurs), lignes);
    EXPECT_EQ(NombreProfesseurs(), avant + 1);
}

// A press on the creation row runs the list's creation pass with the teacher lists' next-cell rule: Tab, as
// Enter, goes from the surname to the first name, the surname kept, and the first name makes the teacher.
TEST_F(EditionListesTest, TabInTheCreationRowGoesOnToTheFirstNameWithTheSurnameKept)
{
    // Gives the list the rule that picks the next cell; the test goes through the list's own
    // creation pass here, whereas Saisir calls one column's routine directly.
    L()->SurContinuerEdition = [](TVokCustomList* liste, TListCoord cellule, TypeToucheDeValidation touche,
                                  TListCoord& suivant) { ContinuerEditionProfesseurs(liste, cellule, touche, suivant); };
    const uint32_t avant = NombreProfesseurs();
    std::vector<std::string> champs;
    // Three nested steps, one per field of the pass. The first answers the surname; the second,
    // queued after Tab, runs once the first-name field is open; the third ends the pass when it
    // returns to the surname. Queuing them all at once would send keys before the next field
    // exists.
    Ensuite([&champs, this] {
        Taper("Zola");
        Touche(Qt::Key_Tab);
        Ensuite([&champs, this] {
            champs.push_back(Champ() != nullptr ? "ouvert" : "");
            // The surname still shows in its cell.
            const QRect nom = L()->RectangleCellule(0, LigneCreation());
            const QImage image = Capturer(*L()->viewport(), QStringLiteral("creation-prenom"));
            // A pixel near the right edge, at mid height, is taken as the background: the short
            // surname does not reach it.
            const QRgb fond = image.pixel(nom.right() - 2, nom.center().y());
            bool texte = false;
            // Looks for one pixel unlike the background in the left half of the cell, staying off
            // the borders, and stops at the first found.
            for (int32_t x = nom.left() + 2; x < nom.center().x() && !texte; ++x)
                for (int32_t y = nom.top() + 2; y < nom.bottom() - 1 && !texte; ++y)
                    texte = image.pixel(x, y) != fond;
            champs.push_back(texte ? "nom" : "");
            Taper("Emile");
            Touche(Qt::Key_Return);
            // The pass starts again on the surname: ended there.
            Ensuite([] {
                // The field may not have opened again, and a key can only be sent to an open one.
                if (Champ() != nullptr)
                    Touche(Qt::Key_Escape);
            });
        });
    });
    // The click does not return until the creation pass has ended, so the queued steps above have
    // run by the time the counts are compared.
    const QPoint p = L()->RectangleCellule(0, LigneCreation()).center();
    QTest::mouseClick(L()->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    QCoreApplication::processEvents(); // no key left for the next field opened
    ASSERT_EQ(NombreProfesseurs(), avant + 1);
    // Compares the whole vector, so a step that never ran fails the test just as a wrong
    // observation does.
    EXPECT_EQ(champs, (std::vector<std::string>{"ouvert", "nom"}));
    // The two checks after this read the current teacher, so the one on the first row is made
    // current beforehand.
    ASSERT_TRUE(XiLireArticle(Prof(), ProfesseurALaPosition(ContenuListeProfesseurs, 1)));
    EXPECT_EQ(NomProfesseurCourant(), "Zola");
    EXPECT_EQ(PrenomProfesseurCourant(), "Emile");
}

TEST_F(EditionListesTest, AnEmptyEMailValidatedGoesOnToTheNextTeacherWithoutOne)
{
    // Rows: Bernard, Durand, Martin; Durand has an e-mail.
    ASSERT_TRUE(XiLireArticle(Prof(), profs[2]));
    ASSERT_TRUE(ModifierEMailProfesseurCourant("d@ecole.fr"));
    // Bernard's address was empty, so validating it asks to go on to another cell.
    EXPECT_TRUE(Saisir(33, 2, LigneDeDonnees(1), [] {
        Taper("b@ecole.fr");
        Touche(Qt::Key_Return);
    }));
    EXPECT_EQ(EMailProfesseur(profs[1]), "b@ecole.fr");
    TListCoord suivant;
    // Asks the rule for the next cell without opening a field: it must pass over Durand, who
    // already has an address.
    ContinuerEditionProfesseurs(L(), {2, LigneDeDonnees(1)}, TypeToucheDeValidation::tvRetour, suivant);
    EXPECT_EQ(suivant.Y, 2); // Martin, past Durand
    EXPECT_FALSE(Saisir(33, 2, LigneDeDonnees(2), [] {
        Taper("x");
        Touche(Qt::Key_Return);
    }));
    EXPECT_EQ(EMailProfesseur(profs[2]), "x"); // the text selected, then replaced
}

TEST_F(EditionListesTest, AnEditedSortValueKeepsItsRowUntilTheListIsSortedAgain)
{
    // Sorted on the surname: Bernard, Durand, Martin. Bernard becomes Zola and stays first.
    ASSERT_EQ(ContenuListeProfesseurs.Colonne, 2);
    // Moving the row while it is being edited would take it away from the user, so the list only
    // notes that a sort is pending.
    Saisir(2, 0, LigneDeDonnees(1), [] {
        Taper("Zola");
        Touche(Qt::Key_Return);
    });
    EXPECT_EQ(NomProfesseur(profs[1]), "Zola");
    EXPECT_EQ(ProfesseurALaPosition(ContenuListeProfesseurs, 1), profs[1]);
    EXPECT_TRUE(EtatTriListes().TriProfesseursEnAttente);
    // After the sort the order is Durand, Martin, Zola, which puts profs[1] at position 3 and
    // clears the pending mark.
    TrierListeProfesseurs(0, false, false);
    EXPECT_EQ(ProfesseurALaPosition(ContenuListeProfesseurs, 3), profs[1]);
    EXPECT_FALSE(EtatTriListes().TriProfesseursEnAttente);
}

TEST_F(EditionListesTest, OvertimeRowsAndTheStatusCommandsConfirmation)
{
    // Rows go up by half an hour from zero and the result is a fraction of a day: row 21 gives (21
    // - 1) / 2 = 10 hours, hence 10 / 24, and row 2 gives half an hour.
    EXPECT_EQ(DureeHSMaxDeLigne(1), 0.0);
    EXPECT_DOUBLE_EQ(DureeHSMaxDeLigne(21), 10.0 / 24);
    EXPECT_DOUBLE_EQ(DureeHSMaxDeLigne(2), 0.5 / 24);

    // Reads the status from the teacher's record by its number, so it does not depend on which
    // teacher is current.
    const auto statut = [](uint32_t p) {
        return cadre::SurArticle(TableProfesseur, p, 0u, [](void* h) { return static_cast<TProfesseur*>(h)->Statut; });
    };
    const uint32_t avant = statut(profs[0]);
    TypeInfosListe& infos = InfosGenre(2);
    AjouterDansListeTrieeSansDoublon(profs[0], infos.Selection);
    // Must come before the command, which waits on the selection window until this has chosen a
    // row.
    ChoisirLaLigne(1);
    ModifierStatutProfesseurs();
    EXPECT_EQ(boite.Nombre(), 0u); // one teacher: no question
    AjouterDansListeTrieeSansDoublon(profs[1], infos.Selection);
    // Replaces the default yes for the coming message. With two teachers selected the command asks
    // for confirmation, and a no must leave the status as it was.
    boite.Repondre({ResultatMessage::Non});
    const uint32_t apresUn = statut(profs[1]);
    ChoisirLaLigne(2);
    ModifierStatutProfesseurs();
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Recus[0].Texte, TraduireCle("WinAffRessourceConfirmerModifStatut"));
    EXPECT_EQ(statut(profs[1]), apresUn);
    (void)avant;
}

TEST_F(EditionListesTest, PHoursMakeAPotentialSubstituteAndTheFlagToggles)
{
    // Row 1: Bernard.
    EXPECT_TRUE(Saisir(31, 2, LigneDeDonnees(1), [] {
        Taper("4");
        Touche(Qt::Key_Return);
    }));
    // Reads the current teacher: the edit leaves Bernard, whose row was edited, as the current
    // record.
    EXPECT_EQ(TexteNombreHeuresP1ProfesseurCourant(), "4");
    EXPECT_TRUE(RemplacantPotentielProfesseur(profs[1]));
    // No keys are sent because this column toggles its value without opening a field. The flag was
    // set by the hours typed above, so one toggle clears it.
    Saisir(30, 2, LigneDeDonnees(1), [] {});
    EXPECT_FALSE(RemplacantPotentielProfesseur(profs[1]));
}

TEST_F(EditionListesTest, ConsultationAllowsNoCreation)
{
    // Checked in the initial mode first, so that the refusal below can be put down to the mode
    // change alone.
    EXPECT_TRUE(CreationProfesseurPermise());
    Installer(ModeProgramme, ModesProgramme::Consultation);
    EXPECT_FALSE(CreationProfesseurPermise());
    const uint32_t avant = NombreProfesseurs();
    TypeToucheDeValidation finale{};
    // Starts at true so that the false expected afterwards proves the routine set it. Saisir
    // starts it at false, which is one reason it is not used here; the other is that no field
    // opens to receive keys.
    bool continuer = true;
    RoutineSaisieProfesseur(2)(L(), 0, LigneCreation(), finale, continuer);
    EXPECT_FALSE(continuer);
    EXPECT_EQ(NombreProfesseurs(), avant);
}

// ---- Subjects ----

class FicheMatieres : public TCustomFicheListeMatieres {
public:
    // The same arrangement for subjects, with code (2) and label (3). Tests add further columns to
    // it when they need them.
    FicheMatieres()
    {
        FListe = new TQxSkinListe(this);
        FListe->AjouterColonne("ColMatiereCode", 96, RoutineTitreMatieres(), RoutineCreationMatiere(2),
                               RoutineCelluleMatiere(2), RoutineSaisieMatiere(2), "");
        FListe->AjouterColonne("ColMatiereLibelle", 140, RoutineTitreMatieres(), RoutineCreationMatiere(3),
                               RoutineCelluleMatiere(3), RoutineSaisieMatiere(3), "");
        FListe->setGeometry(0, 0, 300, 200);
    }
    TQxSkinListe* Liste() override { return FListe; }
    void DimensionnerColonnes(const TypeTailleAffichage&, TRectangleAffichage&) override {}

private:
    TQxSkinListe* FListe;
};

TEST_F(EditionListesTest, SubjectCountsLocationCreationAndTheCurrentSubjectsOwnRow)
{
    auto matieres = std::make_shared<FicheMatieres>();
    TypeInfosListe& infos = InfosGenre(1);
    // Registered as the display of kind 1, so the functions that show a subject reach this form's
    // list.
    infos.Affichage = matieres;
    // Starts at -1, a value no count can have, so that a 0 found later was really written; the
    // three are set back to -1 before the next call.
    int32_t total = -1, affiches = -1, choisis = -1;
    {
        GardeEmplacementBase vide(30); // a base without records
        matieres->Compteurs(total, affiches, choisis);
        EXPECT_EQ(std::vector<int32_t>({total, affiches, choisis}), std::vector<int32_t>({0, 0, 0}));
    }
    total = affiches = choisis = -1;
    matieres->Compteurs(total, affiches, choisis);
    EXPECT_EQ(total, 0); // the nameless subject alone
    EXPECT_EQ(affiches, 0);

    // A lower-case label of more than six letters: the code is its first six letters in upper case.
    ASSERT_TRUE(ValiderLibelleMatiere(true, "géographie"));
    EXPECT_EQ(CodeMatiereCourante(), "GÉOGRA");
    const uint32_t geo = XiNumeroCourant(cadre::Article<TMatiere>(TableMatiere));
    // A subject made by validating a label is extracted at once, while one made by CreerMatiere
    // stays out of the list until it is extracted explicitly, as the next lines do for one of two.
    EXPECT_TRUE(MatiereExtraite(geo));
    ASSERT_TRUE(CreerMatiere("ALL", "Allemand")); // not extracted
    const uint32_t allemand = XiNumeroCourant(cadre::Article<TMatiere>(TableMatiere));
    ASSERT_TRUE(CreerMatiere("ANG", "Anglais"));
    const uint32_t anglais = XiNumeroCourant(cadre::Article<TMatiere>(TableMatiere));
    ASSERT_TRUE(ExtraireMatiereCourante(true));
    TrierListeMatieres(0, false, false);
    matieres->Liste()->InitialiserLignes(static_cast<int32_t>(NombreMatieresExtraites()), 0, 0);
    matieres->Compteurs(total, affiches, choisis);
    // Three subjects in all, the nameless one left out, of which two are extracted and shown.
    EXPECT_EQ(total, 3);
    EXPECT_EQ(affiches, 2);

    uint32_t premiere = 0, derniere = 0;
    // The kinds start at 9 and the numbers at 0, so that what the call writes can be told from
    // what was there.
    uint8_t g1 = 9, g2 = 9;
    EXPECT_TRUE(matieres->LocaliserElement(allemand, premiere, g1, derniere, g2)); // not extracted, no row
    EXPECT_EQ(premiere, allemand);
    // An unknown number fails and also sets the first number back to 0, clearing the one left by
    // the previous call.
    EXPECT_FALSE(matieres->LocaliserElement(99999, premiere, g1, derniere, g2));
    EXPECT_EQ(premiere, 0u);

    // Not every subject is extracted: the current subject's own row is selected, not its label rank - 1.
    ASSERT_TRUE(XiLireArticle(cadre::Article<TMatiere>(TableMatiere), geo));
    MontrerMatiereCourante();
    ASSERT_EQ(matieres->Liste()->NombreLignesSelectionnees(), 1);
    EXPECT_EQ(matieres->Liste()->LigneSelectionnee(1), LigneDeMatiere(geo));
    EXPECT_EQ(MatiereALaLigne(matieres->Liste()->LigneSelectionnee(1)), geo);
    (void)anglais;

    // The default grey chosen on a grey subject keeps going on.
    bool continuer = false;
    EXPECT_TRUE(CouleurMatiereChoisie(CouleurMatiereParDefaut, continuer));
    EXPECT_TRUE(continuer);
    EXPECT_EQ(ChoisirMatieres(nullptr, true, 0, QRect()), 2);
    // The kind's information outlives the test, so the default display is put back in place of
    // this form.
    infos.Affichage = TAffichageListeParDefaut::Instance();
}

TEST_F(EditionListesTest, TheFamilyTitleNamesTheContextsFamilyKindBesideAPencil)
{
    // No family shown for the subjects of the current workgroup, then the user's "Niveaux".
    ASSERT_TRUE(CreerFamille("Niveaux", GenreFamille::Matiere));
    // The family just created is the current one; its number is kept for choosing it after the
    // first capture.
    const uint32_t niveaux = FamilleCourante();
    // Forgets the chosen families when the test ends, even when a failed ASSERT returns early.
    // Declared before the form, it runs after the form is destroyed.
    struct Oublier {
        ~Oublier() { OublierFamillesChoisies(); }
    } oublier;
    FicheMatieres matieres;
    TQxSkinListe& liste = *matieres.Liste();
    // Third displayed column, with the subject column index 6 and no routines for creation or
    // editing.
    liste.AjouterColonne("ColMatiereFamille", 160, RoutineTitreMatieres(), nullptr, RoutineCelluleMatiere(6), nullptr,
                         "");
    matieres.resize(420, 200);
    liste.setGeometry(0, 0, 420, 200);
    // Captures the form and returns the extent of the drawing in the family title, measured from
    // the cell's left edge, along with the cell's width. Both captures can then be compared
    // whatever the column's place.
    const auto encre = [&](const char* nom) {
        const QImage image = Capturer(matieres, nom);
        // Displayed positions count from 1 and grid columns from 0, hence the - 1; row 0 is the
        // title. The rectangle is then moved from the list's coordinates to those of the captured
        // form, and shrunk so that the cell borders are not taken for ink.
        const QRect cellule = liste.RectangleCellule(liste.PositionAffichageColonne(3) - 1, 0)
                                  .translated(liste.Liste()->mapTo(&matieres, QPoint(0, 0)))
                                  .adjusted(1, 1, -2, -2);
        // The picture's fuchsia is its transparent colour: none shows.
        int32_t fuchsias = 0;
        // The mask drops the alpha byte, so the comparison bears on the colour alone.
        for (int32_t y = cellule.top(); y <= cellule.bottom(); ++y)
            for (int32_t x = cellule.left(); x <= cellule.right(); ++x)
                fuchsias += (image.pixel(x, y) & 0xFFFFFF) == 0xFF00FFu ? 1 : 0;
        EXPECT_EQ(fuchsias, 0) << nom;
        // The cell's lower right corner gives the background colour; what differs from it counts
        // as ink.
        const QRect e = EtendueEncre(image, image.pixelColor(cellule.right(), cellule.bottom()), cellule);
        return std::pair{e.translated(-cellule.left(), 0), cellule.width()};
    };
    // The pencil alone in its 15-pixel box, 2 pixels from the left.
    const auto [crayon, largeur] = encre("liste-matieres-famille-vide");
    ASSERT_FALSE(crayon.isEmpty());
    // The box starts at 2 and is 15 pixels wide, so its ink may not go beyond 2 + 15 = 17.
    EXPECT_LE(crayon.right(), 17);
    // Chooses the family for the subjects, kind 1, in the current context; the same title cell is
    // then captured again.
    ChoisirFamille(ContexteCourantColonnes(), 1, niveaux);
    ASSERT_EQ(TitreFamilleAffichee(1), "Niveaux");
    const auto [titre, _] = encre("liste-matieres-famille");
    // The ink still starts no further right than the pencil did, so the pencil remains; going past
    // 24 shows that the name was drawn after it, and staying under the cell's width that it was
    // not cut at the edge.
    EXPECT_LE(titre.left(), crayon.left());
    EXPECT_GT(titre.right(), 24);
    EXPECT_LT(titre.right(), largeur);
}

} // namespace edition_listes_test
