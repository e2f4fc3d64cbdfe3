#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VokStringList.h"
#include "datafile/OuvertureBase.h"
#include "framework/time/OutilDuree.h"
#include "framework/time/Temps.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffClasse.h"
#include "lists/ui/FicListeClasse.h"
#include "model/records/ParcoursRessources.h"
#include "placement/model/CrochetsPlacement.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "placement/ui/FicAffContrainteClasse.h"
#include "placement/ui/FicSaisieRapideContrainteClasse.h"
#include "controls/buttons/QxSkinBouton.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "controls/lists/WinAffichage.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace vok::test {
namespace {

namespace T = TypeContrainteMatiere;

// The placement school with three subjects (ALLEMAND < FRANÇAIS < MATHS by label) and the classes 6A (with
// its parts) and 6B; the window is entered with the classes chosen by each test.
class FicAffContrainteClasseTest : public EcolePlacement {
protected:
    // The school comes first because the subjects are added to it; the constraint records are
    // removed only after the three subjects exist, since creating a subject adds some.
    void SetUp() override
    {
        EcolePlacement::SetUp();
        maths = Matiere("MATHS", "Mathématiques");
        francais = Matiere("FRA", "Français");
        allemand = Matiere("ALL", "Allemand");
        // Each subject came with its once-a-day records; the tests set their own.
        ASSERT_TRUE(SupprimerToutesLesContraintesMatieres());
        // The class list window holds the selection the window reads.
        InfosGenre(3).Affichage = std::make_shared<TFicheListeClasses>();
    }
    // Each value reset here is global and would otherwise reach the next test: a filter left on
    // would hide rows there, and a mode left in consultation would block its edits.
    void TearDown() override
    {
        // The window goes first, while the selection, the list content and the tables it works on
        // still exist.
        fiche.reset();
        ViderSelectionGenre(3);
        InfosGenre(3).Affichage = TAffichageListeParDefaut::Instance();
        LibererContenuListeClasses(ContenuListeClasses);
        AfficherUniquementMatieresDeClasse = false;
        ModeProgramme = ModesProgramme::Normal;
        EcolePlacement::TearDown();
    }
    // Returns the number of the record just created, taken from the table's current record;
    // nothing may move that cursor between the creation and the read. EXPECT is used because a
    // gtest ASSERT cannot stand in a function that returns a value.
    static uint32_t Matiere(const char* code, const char* libelle)
    {
        EXPECT_TRUE(CreerMatiere(code, libelle));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    // The classes selected in the class list, each by its row's code.
    void Afficher(const std::vector<uint32_t>& classes)
    {
        // The content is global and may hold rows from an earlier call, so it is freed before it
        // is filled again. CodeClasse is called only once the rows are there.
        LibererContenuListeClasses(ContenuListeClasses);
        RemplirContenuListeClasses(ContenuListeClasses, ColonneClasse::Nom, OptionsListeClasses::Toutes);
        ViderSelectionGenre(3);
        for (uint32_t classe : classes)
            AjouterDansListeTriee(CodeClasse(classe, 0), InfosGenre(3).Selection);
        // The window is built on the first call and kept afterwards, so a second Afficher in the
        // same test checks that an open window follows a changed selection.
        if (fiche == nullptr) {
            fiche = std::make_unique<TFicheAffContrainteClasse>();
            fiche->resize(700, 400);
            fiche->show();
        }
        // Entering comes after the selection is complete, as this is when the window takes in the
        // classes to show.
        fiche->Entrer();
        QCoreApplication::processEvents();
    }
    // Data row of a pair counted from 0, or -1 when the pair is not shown. The subjects may be
    // given in either order. Ask again after an edit, since rows can appear, vanish or move.
    int32_t Ligne(uint32_t m1, uint32_t m2) const { return fiche->LigneDePaire(m1, m2); }
    // Gives -1 without a row, 0 when no shown class has the constraint, 1 when some have it and 2
    // when they all do. With 6A and 6B shown and a record for 6A alone the answer is 1. Direction
    // 1 runs from the first subject by label to the second, 2 the other way.
    int32_t Etat(uint32_t m1, uint32_t m2, uint8_t type, int32_t direction = 1) const
    {
        const int32_t l = Ligne(m1, m2);
        // The test on l keeps -1 from becoming a huge index once converted to size_t.
        return l < 0 ? -1 : fiche->EtatPaire(fiche->Paires()[size_t(l)], type, direction);
    }
    // For a forbidden succession the order of m1 and m2 counts. The search also moves the cursor
    // of the constraints table, which HandleContraintesMatieres() reads.
    static bool Existe(uint32_t classe, uint32_t m1, uint32_t m2, uint8_t type)
    {
        return ChercherContrainteMatiere(classe, m1, m2, type);
    }
    // A click in a cell of a data row, in its upper or lower half.
    void Cliquer(int32_t ligne, const char* colonne, bool basse = false)
    {
        TVokStringList* l = fiche->Liste()->Liste();
        // Columns are found by their identifier, not their place; the visible position counts from
        // 1 and the cell from 0, hence the -1.
        const int32_t c = l->PositionVisible(l->IndiceColonne(colonne)) - 1;
        const QRect r = l->RectangleCellule(c, ligne + l->FixedRows());
        // An empty rectangle means the cell is not on screen and a click would land elsewhere. The
        // ASSERT leaves only this helper; the test itself goes on.
        ASSERT_FALSE(r.isEmpty());
        // A quarter of the height away from the centre stays well inside the chosen half: in a
        // cell 40 pixels high the click falls 10 pixels above or below the middle.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, basse ? r.center() + QPoint(0, r.height() / 4)
                                                                : r.center() - QPoint(0, r.height() / 4));
        QCoreApplication::processEvents();
    }

    uint32_t maths = 0, francais = 0, allemand = 0;
    std::unique_ptr<TFicheAffContrainteClasse> fiche;
    // Records the re-evaluations asked, then hands them to the real violation manager.
    std::vector<std::pair<uint8_t, std::vector<uint32_t>>> reevaluations;
    // Must stay declared before FMaj: members are initialised in order, and this one copies the
    // hook before FMaj replaces it. The other way round the recorder would call itself without
    // end.
    decltype(CrochetsPlacement::MajAssouplissementRessources) FMajReelle =
        CrochetsDuPlacement().MajAssouplissementRessources;
    TInstallationCrochet<decltype(CrochetsPlacement::MajAssouplissementRessources)> FMaj{
        CrochetsDuPlacement().MajAssouplissementRessources,
        [this](uint8_t genre, const std::vector<uint32_t>& ressources, const TypeDomaineHebdomadaire& semaines) {
            // Recorded before it is passed on. Constraints the tests define directly do not come
            // through here, so the count reflects the window's edits alone.
            reevaluations.emplace_back(genre, ressources);
            if (FMajReelle)
                FMajReelle(genre, ressources, semaines);
        }};
};

TEST_F(FicAffContrainteClasseTest, WithoutClassTheMessageReplacesTheListAndTheTitleStays)
{
    EXPECT_TRUE(ClasseAffichageInscrite("TFicheAffContrainteClasse"));
    Afficher({});
    EXPECT_TRUE(fiche->PanelMessageContraintes()->isVisible());
    EXPECT_FALSE(fiche->PanelFenetreContraintesClasse()->isVisible());
    EXPECT_EQ(fiche->TitreContrainteClasse()->Caption().toStdString(),
              " " + TraduireCle("FicAffContrainteClasseTitreListe"));
    Capturer(*fiche, QStringLiteral("contraintes-classe-sans-classe"));
}

TEST_F(FicAffContrainteClasseTest, PairsAreRowsWithOneLabelForASubjectWithItself)
{
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, maths, francais, false, true, 0, T::MemeDemiJournee));
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, maths, maths, false, true, 0, T::SuccessionInterdite));
    Afficher({classe1});
    EXPECT_TRUE(fiche->PanelFenetreContraintesClasse()->isVisible());
    EXPECT_EQ(fiche->TitreContrainteClasse()->Caption().toStdString(), " " + fiche->TitreAffichage("6A", 1, ""));
    // The pair of the establishment's link is there too; the first subject is the lower by label.
    const int32_t l = Ligne(francais, maths);
    ASSERT_GE(l, 0);
    // The last argument is the line inside the cell. Column 1 reads first subject then second, and
    // column 2 starts with the second, so each line across gives one direction of the pair.
    EXPECT_EQ(fiche->TexteCellule(l, 1, 0), "Français");
    EXPECT_EQ(fiche->TexteCellule(l, 1, 1), "Mathématiques");
    EXPECT_EQ(fiche->TexteCellule(l, 2, 0), "Mathématiques");
    const int32_t seule = Ligne(maths, maths);
    ASSERT_GE(seule, 0);
    EXPECT_TRUE(fiche->Paires()[size_t(seule)].UneMatiere());
    EXPECT_EQ(fiche->TexteCellule(seule, 1, 0), fiche->TexteCellule(seule, 1, 1));
    EXPECT_EQ(Etat(maths, maths, T::SuccessionInterdite), 2);
    // A pair of two subjects takes two lines.
    TVokStringList* liste = fiche->Liste()->Liste();
    // The second line of text costs 10 pixels, so the row of a subject with itself is that much
    // lower.
    EXPECT_EQ(liste->HauteurLigneGrille(liste->FixedRows() + l), liste->HauteurLigneGrille(liste->FixedRows() + seule) + 10);
    Capturer(*fiche, QStringLiteral("contraintes-classe-une-classe"));
}

TEST_F(FicAffContrainteClasseTest, AGreyCrossAssignsToEveryClassAndARedOneRemovesFromAll)
{
    // Only one of the two shown classes gets the record, which gives the partial state 1. The
    // first click completes it to 2, the second removes it from both.
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, maths, francais, false, true, 0, T::DeuxJours));
    Afficher({classe1, classe2});
    EXPECT_EQ(fiche->TitreContrainteClasse()->Caption().toStdString(),
              " " + fiche->TitreAffichage("6A", 2, TraduireCle("WinConstClassesMin")));
    EXPECT_EQ(Etat(maths, francais, T::DeuxJours), 1);
    Cliquer(Ligne(maths, francais), "5");
    EXPECT_TRUE(Existe(classe2, maths, francais, T::DeuxJours));
    EXPECT_EQ(Etat(maths, francais, T::DeuxJours), 2);
    ASSERT_FALSE(reevaluations.empty());
    EXPECT_EQ(reevaluations.back().first, GenreRessource::Classe);
    // Both classes are handed over in one call, including the first, which already had the
    // constraint.
    EXPECT_EQ(reevaluations.back().second, (std::vector<uint32_t>{classe1, classe2}));
    Cliquer(Ligne(maths, francais), "5");
    EXPECT_FALSE(Existe(classe1, maths, francais, T::DeuxJours));
    EXPECT_FALSE(Existe(classe2, maths, francais, T::DeuxJours));
    // One request for each click, not for each class: two clicks on two classes give 2, not 4.
    EXPECT_EQ(reevaluations.size(), 2u);
}

TEST_F(FicAffContrainteClasseTest, ASuccessionClickedInTheLowerHalfGoesFromTheSecondSubjectToTheFirst)
{
    // A record of another kind gives the pair its row while leaving both directions of the
    // succession empty.
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, francais, maths, false, true, 0, T::MemeJournee));
    Afficher({classe1});
    // The first subject is FRANÇAIS: the lower half is MATHS then FRANÇAIS.
    Cliquer(Ligne(maths, francais), "6", true);
    EXPECT_TRUE(Existe(classe1, maths, francais, T::SuccessionInterdite));
    EXPECT_FALSE(Existe(classe1, francais, maths, T::SuccessionInterdite));
    EXPECT_EQ(Etat(maths, francais, T::SuccessionInterdite, 2), 2);
    EXPECT_EQ(Etat(maths, francais, T::SuccessionInterdite, 1), 0);
    Cliquer(Ligne(maths, francais), "6", false);
    EXPECT_TRUE(Existe(classe1, francais, maths, T::SuccessionInterdite));
}

TEST_F(FicAffContrainteClasseTest, DifferingMaximaShowXhxxAndNoneDeletesThemAll)
{
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, maths, francais, false, true, 2, T::MaxHeuresJour));
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe2, maths, francais, false, true, 3, T::MaxHeuresJour));
    Afficher({classe1, classe2});
    const int32_t l = Ligne(maths, francais);
    // The classes hold 2 and 3, so no single duration can be shown and the cell gives a
    // placeholder.
    EXPECT_EQ(fiche->TexteCellule(l, 8), "xhxx");
    EXPECT_EQ(fiche->TexteCellule(l, 7), "-");
    // A value for every shown class, then none.
    fiche->AppliquerMaximum(l, T::MaxHeuresJour, 4);
    // The maximum is stored as a number of places and shown as a duration, so 4 becomes four times
    // DureePlace.
    EXPECT_EQ(fiche->TexteCellule(Ligne(maths, francais), 8), TOutilDuree::DureeEnChaine(TypeDuree{4 * InfosBase().DureePlace}));
    ASSERT_TRUE(ChercherContrainteMatiere(classe2, francais, maths, T::MaxHeuresJour));
    EXPECT_EQ(uint32_t{HandleContraintesMatieres()->MaxHeures}, 4u);
    // -1 leaves the records as they are, whereas 0 deletes them; the two must not be confused.
    fiche->AppliquerMaximum(Ligne(maths, francais), T::MaxHeuresJour, -1);
    EXPECT_TRUE(Existe(classe1, maths, francais, T::MaxHeuresJour));
    fiche->AppliquerMaximum(Ligne(maths, francais), T::MaxHeuresJour, 0);
    EXPECT_FALSE(Existe(classe1, maths, francais, T::MaxHeuresJour));
    EXPECT_FALSE(Existe(classe2, francais, maths, T::MaxHeuresJour));
}

TEST_F(FicAffContrainteClasseTest, ANewPairIsNotInTheSameDayForEveryShownClass)
{
    Afficher({classe1, classe2});
    EXPECT_TRUE(fiche->CreerPaire(allemand, maths));
    for (uint32_t classe : {classe1, classe2}) {
        EXPECT_TRUE(Existe(classe, allemand, maths, T::MemeJournee)) << classe;
        // Searching again puts the cursor on this class's record, and the ASSERT stops the test
        // before MaxHeures could be read from another one.
        ASSERT_TRUE(ChercherContrainteMatiere(classe, allemand, maths, T::MemeJournee));
        EXPECT_EQ(uint32_t{HandleContraintesMatieres()->MaxHeures}, 0u);
    }
    const int32_t l = Ligne(allemand, maths);
    ASSERT_GE(l, 0);
    EXPECT_EQ(fiche->Liste()->NombreLignesSelectionnees(), 1);
    // The list counts rows from 1 and Ligne from 0, so data row 0 is list row 1. The new pair must
    // be the only row selected.
    EXPECT_EQ(fiche->Liste()->LigneSelectionnee(1), uint32_t(l + 1));
    // No class shown: nothing made.
    Afficher({});
    EXPECT_FALSE(fiche->CreerPaire(allemand, francais));
}

TEST_F(FicAffContrainteClasseTest, AColumnEntryWithoutSelectionAppliesToEveryRow)
{
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, maths, francais, false, true, 0, T::MemeJournee));
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, allemand, allemand, false, true, 0, T::MemeJournee));
    Afficher({classe1});
    // A maximum on the selected row only.
    fiche->Liste()->SelectionnerLigne(uint32_t(Ligne(maths, francais) + 1));
    // The last argument is true for a maximum, where the value is a number of places, and false
    // for a cross, where 1 sets and 0 removes.
    fiche->AppliquerSurColonne(T::MaxHeuresDemiJour, 3, true);
    EXPECT_TRUE(Existe(classe1, maths, francais, T::MaxHeuresDemiJour));
    EXPECT_FALSE(Existe(classe1, allemand, allemand, T::MaxHeuresDemiJour));
    // With nothing selected, the same call reaches each row instead of the chosen ones.
    fiche->Liste()->ViderSelection();
    EXPECT_FALSE(fiche->TousEtatsComplets(T::SuccessionInterdite, false));
    fiche->AppliquerSurColonne(T::SuccessionInterdite, 1, false);
    // Both directions between two subjects, one record for a subject with itself.
    EXPECT_TRUE(Existe(classe1, maths, francais, T::SuccessionInterdite));
    EXPECT_TRUE(Existe(classe1, francais, maths, T::SuccessionInterdite));
    EXPECT_TRUE(Existe(classe1, allemand, allemand, T::SuccessionInterdite));
    EXPECT_TRUE(fiche->TousEtatsComplets(T::SuccessionInterdite, false));
    fiche->AppliquerSurColonne(T::SuccessionInterdite, 0, false);
    EXPECT_FALSE(Existe(classe1, maths, francais, T::SuccessionInterdite));
    EXPECT_FALSE(Existe(classe1, francais, maths, T::SuccessionInterdite));
    EXPECT_FALSE(Existe(classe1, allemand, allemand, T::SuccessionInterdite));
}

TEST_F(FicAffContrainteClasseTest, ThePenRowOpensTheQuickEntryWithOnlyTheAllChoicesWithoutSelection)
{
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, maths, francais, false, true, 0, T::DeuxJours));
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, allemand, maths, false, true, 0, T::DeuxJours));
    Afficher({classe1});
    // The defaults are the opposite of what is checked below, so a dialog that was never examined
    // makes the test fail instead of passing by chance.
    struct Vu {
        bool rb2 = true, rb4 = true, rb1 = false, rb3 = false;
    };
    auto saisir = [&](bool valider) {
        Vu vu;
        // SaisieColonne blocks while its dialog is open; the answer runs inside that call, so vu
        // is filled by the time n is known.
        const int n = RepondreAuxModales([&] { fiche->SaisieColonne(T::DeuxJours); },
                                         [&](QWidget& modale) {
                                             auto* d = qobject_cast<TFicheSaisieRapideContrainteClasse*>(&modale);
                                             ASSERT_NE(d, nullptr);
                                             vu = {d->RB(2)->isEnabled(), d->RB(4)->isEnabled(), d->RB(1)->Checked(),
                                                   d->RB(3)->Checked()};
                                             Capturer(*d, QStringLiteral("contraintes-classe-saisie-rapide"));
                                             (valider ? d->BtnValider() : d->BtnAnnuler())->OnClick(nullptr);
                                         });
        EXPECT_EQ(n, 1);
        return vu;
    };
    // Every row holds the kind: removing from all is offered; a cancel changes nothing.
    Vu vu = saisir(false);
    // Choices 2 and 4 concern selected rows, and none is selected here.
    EXPECT_FALSE(vu.rb2);
    EXPECT_FALSE(vu.rb4);
    EXPECT_TRUE(vu.rb3);
    EXPECT_TRUE(Existe(classe1, maths, francais, T::DeuxJours));
    // Choice 3, already ticked on opening, is accepted as it stands and clears the kind from both
    // rows.
    vu = saisir(true);
    EXPECT_FALSE(Existe(classe1, maths, francais, T::DeuxJours));
    EXPECT_FALSE(Existe(classe1, allemand, maths, T::DeuxJours));
    EXPECT_FALSE(reevaluations.empty());
}

TEST_F(FicAffContrainteClasseTest, DeletingRemovesTheFirstSelectedRowAfterConfirmation)
{
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, maths, francais, false, true, 0, T::SuccessionInterdite));
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, allemand, maths, false, true, 0, T::DeuxJours));
    Afficher({classe1});
    TQxSkinListe* l = fiche->Liste();
    // Selecting a row adds to the selection, so the second call leaves the first row selected. The
    // pair MATHS / FRANÇAIS is picked first on purpose, to show that list order decides and not
    // the order of picking.
    ASSERT_TRUE(l->SelectionnerLigne(uint32_t(Ligne(maths, francais) + 1)));
    ASSERT_TRUE(l->SelectionnerLigne(uint32_t(Ligne(allemand, maths) + 1)));
    ASSERT_EQ(l->NombreLignesSelectionnees(), 2) << Ligne(maths, francais) << " " << Ligne(allemand, maths) << " " << l->RowCount();
    MessagesEnregistres messages(ResultatMessage::Non);
    // The recorded answer is No, so the question is asked and the records must survive.
    fiche->SupprimerLigneCourante();
    EXPECT_TRUE(messages.Contient("Voulez-vous supprimer les contraintes"));
    EXPECT_TRUE(Existe(classe1, allemand, maths, T::DeuxJours));
    // The first selected row in the list's order is ALLEMAND / MATHS (by label).
    messages.Repondre({ResultatMessage::Oui});
    fiche->SupprimerLigneCourante();
    EXPECT_FALSE(Existe(classe1, allemand, maths, T::DeuxJours));
    EXPECT_FALSE(Existe(classe1, maths, allemand, T::DeuxJours));
    // This row was selected too, yet one call deletes one row only.
    EXPECT_TRUE(Existe(classe1, maths, francais, T::SuccessionInterdite));
    // The pair had no other record, so its row goes with the constraint.
    EXPECT_EQ(Ligne(allemand, maths), -1);
}

TEST_F(FicAffContrainteClasseTest, TheClassSubjectsOptionHidesPairsNotTaughtToTheClassOrItsParts)
{
    // MATHS taught to 6A, FRANÇAIS to its part 6A1; ALLEMAND to nobody.
    const uint32_t k1 = Cours(2, {{GClasse, classe1}});
    // Given to the part and not to the class, so FRANÇAIS can count as taught only if the parts
    // are looked at.
    const uint32_t k2 = Cours(2, {{GPartie, partie1}});
    // The pointer is the table's current record, shared by both courses: each one is read, changed
    // and written before the next is read, or the first change would be lost.
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(t, k1));
    t->Matiere = maths;
    ASSERT_TRUE(XiModifier(t));
    ASSERT_TRUE(XiLireArticle(t, k2));
    t->Matiere = francais;
    ASSERT_TRUE(XiModifier(t));
    // The list has to be sorted, since binary_search below gives no valid answer on an unsorted
    // one.
    const std::vector<uint32_t> enseignees = ListeMatieresDeClasse(classe1);
    EXPECT_TRUE(std::binary_search(enseignees.begin(), enseignees.end(), maths));
    EXPECT_TRUE(std::binary_search(enseignees.begin(), enseignees.end(), francais));
    EXPECT_FALSE(std::binary_search(enseignees.begin(), enseignees.end(), allemand));
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, maths, francais, false, true, 0, T::MemeJournee));
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, maths, allemand, false, true, 0, T::MemeJournee));
    Afficher({classe1});
    // With the option off, a pair is listed even when one of its subjects is not taught.
    EXPECT_GE(Ligne(maths, allemand), 0);
    fiche->CBAfficherUniquement()->SetChecked(true);
    // Called directly, so the test does not depend on how the box reports a click.
    fiche->CBAfficherUniquementClick();
    EXPECT_TRUE(AfficherUniquementMatieresDeClasse);
    EXPECT_GE(Ligne(maths, francais), 0);
    // The pair is only hidden; one subject taught out of two is not enough to keep it on screen.
    EXPECT_LT(Ligne(maths, allemand), 0);
}

TEST_F(FicAffContrainteClasseTest, ConsultationModeEditsNothing)
{
    // Set before Afficher creates the window, so that it is both built and entered in this mode.
    ModeProgramme = ModesProgramme::Consultation;
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, maths, francais, false, true, 0, T::MemeJournee));
    Afficher({classe1});
    EXPECT_EQ(fiche->Liste()->Liste()->FixedRows(), 2);
    // Three ways to edit are tried in turn: a click in a cell, an entry over a column and a new
    // pair. Cliquer adds FixedRows() itself, so it still hits the data row whatever the number of
    // heading rows.
    Cliquer(Ligne(maths, francais), "3");
    fiche->AppliquerSurColonne(T::DeuxJours, 1, false);
    EXPECT_FALSE(fiche->CreerPaire(allemand, maths));
    EXPECT_FALSE(Existe(classe1, maths, francais, T::MemeDemiJournee));
    EXPECT_FALSE(Existe(classe1, maths, francais, T::DeuxJours));
    // A refused edit must not ask for a re-evaluation either.
    EXPECT_TRUE(reevaluations.empty());
}

} // namespace
} // namespace vok::test
