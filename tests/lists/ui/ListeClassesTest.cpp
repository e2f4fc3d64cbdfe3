/*
 * Exercises a list of classes, with its counters, selection, cell edits and MEF choice, and the
 * modal chooser of a school. The first fixture puts a small window over the shared
 * ContenuListeClasses, sizes its grid from that content and registers it in InfosGenre(3). Cell
 * edits wait for typing, so their keystrokes are queued on the event loop beforehand, and message
 * boxes are answered and recorded by MessagesEnregistres. The second fixture finds the main
 * school, then shows the chooser directly to look at its state or runs it modally through
 * RepondreAuxModales.
 */
#include "lists/ui/FicListeEtablissement.h"
#include "datafile/ModeProgramme.h"
#include "lists/ui/WinAffClasse.h"

#include "lists/WinAffClasse.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/Niveaux.h"
#include "model/records/WinEtablissement.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>

#include <memory>
#include <string>
#include <vector>

namespace liste_classes_test {

using namespace vok::test;

// A zero-delay timer fires the next time an event loop runs, which is inside the edit routine,
// once its field is open. Called directly, the actions would find no field to type into.
void EnsuiteCl(std::function<void()> actions) { QTimer::singleShot(0, std::move(actions)); }
// Gives null when neither kind of field is open; the consultation check relies on that.
QWidget* ChampCl() { return ChampNombreOuvert() != nullptr ? ChampNombreOuvert() : ChampTexteOuvert(); }

// The class kind as the smallest window sees it: the class content filled without options.
const TGenreFicheListe GenreClasses{
    .GenreRessource = 3,
    .GenreColonnes = GenreListeColonnes::Classes,
    .ColonneTriParDefaut = "ColClasseNom",
    .Tri = [] { return EtatTriListes().TriClasses; },
    .RemplirLignes = [](uint8_t tri) { RemplirContenuListeClasses(ContenuListeClasses, tri, 0); },
    .MettreAJourLignes = [] { MettreAJourContenuListeClasses(ContenuListeClasses); },
    .NombreLignes = [] { return NombreLignesClasses(ContenuListeClasses); },
};

// The smallest class list window: the class base over a list control of the name and head-count columns.
class FicheClasses : public TCustomFicheListeClasses {
public:
    FicheClasses() : TCustomFicheListeClasses(GenreClasses, nullptr)
    {
        FListe = new TQxSkinListe(this);
        // The same index goes to the cell routine and the edit routine, so that a column shows and
        // edits the same value. It is not the place in the grid: the calendar has index 11 but is
        // grid column 2, counted from 0.
        for (const auto& [nom, indice] :
             std::vector<std::pair<const char*, uint8_t>>{{"ColClasseNom", 1}, {"ColClasseEff", 2}, {"ColClasseCalendrier", 11}})
            FListe->AjouterColonne(nom, 120, nullptr, nullptr, RoutineCelluleClasse(indice), RoutineSaisieClasse(indice), "");
        FListe->Liste()->SetVokOptions(AvecMultiSelec | AvecCreation | AvecModification);
        FListe->Liste()->SetFixedRows(2); // the title and the creation row
        FListe->setGeometry(0, 0, 420, 300);
    }
    void DimensionnerColonnes(const TypeTailleAffichage&, TRectangleAffichage&) override {}
};

class ListeClassesTest : public TablesDeTest {
protected:
    ListeClassesTest() : TablesDeTest(30, {}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        // The sort state lives outside the window and the tables, so it is reset before and after
        // each test; otherwise a sort left by one test could reorder the rows of the next.
        ReinitialiserTris();
        // The current list is given as kind 3, the same kind as GenreClasses and the InfosGenre
        // entry below.
        Installer(CrochetsDesAffichages().GenreAffichageCourant, [] { return uint8_t{3}; });
        fiche = std::make_unique<FicheClasses>();
        fiche->show();
        // The fixture owns the window; the class genre only points at it.
        InfosGenre(3).Affichage = std::shared_ptr<IAffichageListe>(fiche.get(), [](IAffichageListe*) {});
    }
    // The window goes before the content that its callbacks read, and the tables go last, through
    // the base.
    void TearDown() override
    {
        LibererSelectionsParGenre();
        fiche.reset();
        LibererContenuListeClasses(ContenuListeClasses);
        ReinitialiserTris();
        TablesDeTest::TearDown();
    }
    // The content is filled first because the grid takes its number of rows from it. Call this
    // again after creating classes directly in the tables, or the grid keeps its old row count.
    void Remplir(uint16_t options = OptionsListeClasses::Toutes)
    {
        RemplirContenuListeClasses(ContenuListeClasses, ColonneClasse::Nom, options);
        fiche->Liste()->InitialiserLignes(static_cast<int32_t>(NombreLignesClasses(ContenuListeClasses)), 0, 0);
    }
    TVokStringList* L() { return fiche->Liste()->Liste(); }
    // Turns a position counted from 1 into a grid row. With two fixed rows, position 1 gives 1 + 2
    // - 1 = 2, the first row under the creation row, which is itself row FixedRows() - 1 = 1.
    int32_t LigneDeDonnees(uint32_t position) { return static_cast<int32_t>(position) + L()->FixedRows() - 1; }
    // Queues the keystrokes before entering the edit routine, which returns only when the edit has
    // ended. The validating key is dropped; the result tells whether the routine asked to go on.
    bool Saisir(uint8_t colonne, int32_t grille, int32_t ligne, std::function<void()> frappe)
    {
        EnsuiteCl(std::move(frappe));
        TypeToucheDeValidation finale = TypeToucheDeValidation::tvAucune;
        bool continuer = false;
        RoutineSaisieClasse(colonne)(L(), grille, ligne, finale, continuer);
        return continuer;
    }
    // Leaves the new class current, so a caller may modify it straight away. The check is an
    // EXPECT because a fatal assertion cannot be used in a function that returns a value.
    static uint32_t Classe(const char* nom)
    {
        EXPECT_TRUE(CreerClasse(nom));
        return XiNumeroCourant(cadre::Article<TClasse>(TableClasse));
    }

    std::unique_ptr<FicheClasses> fiche;
    // Message boxes are answered yes unless a test sets another reply.
    MessagesEnregistres boite{ResultatMessage::Oui};
};

TEST_F(ListeClassesTest, CountsLeaveThePlaceholderOutAndALevelRowSelectsItsClasses)
{
    Remplir();
    int32_t total = -1, affiches = -1, choisis = -1;
    fiche->Compteurs(total, affiches, choisis);
    EXPECT_EQ(std::tie(total, affiches), std::make_tuple(0, 0));

    ASSERT_TRUE(CreerNiveau("3"));
    const uint32_t trois = XiNumeroCourant(cadre::Article<TNiveau>(TableNiveau));
    std::vector<uint32_t> classes;
    for (const char* nom : {"3A", "3B", "4A"}) {
        classes.push_back(Classe(nom));
        // Acts on the current class, so it must directly follow its creation. 4A stays without a
        // level.
        if (nom[0] == '3')
            ASSERT_TRUE(ModifierNiveauClasseCourante(trois, false));
    }
    Remplir(OptionsListeClasses::Toutes | OptionsListeClasses::Niveaux);
    // The code of a level row has 0xFFFF in its low 16 bits and the level number above them: level
    // 1 gives 1 << 16 | 0xFFFF, that is 131071. A position of 0 means that the content has no such
    // row.
    const uint32_t ligneNiveau = PositionElementClasses(ContenuListeClasses, 0xFFFF | trois << 16);
    ASSERT_NE(ligneNiveau, 0u);
    fiche->Liste()->ViderSelection();
    // Selection takes the position counted from 1, not the grid row, so LigneDeDonnees is not
    // applied here.
    fiche->Liste()->SelectionnerLigne(ligneNiveau);
    TListeCardinaux selection{};
    InitialiserListeCardinaux(selection);
    // The selected level row is replaced by the classes under it: 3A and 3B come out, 4A does not.
    fiche->LireSelection(selection);
    EXPECT_EQ(std::vector<uint32_t>(selection.Elements, selection.Elements + selection.Nombre),
              (std::vector<uint32_t>{classes[0], classes[1]}));
    // Level rows are left out of the total and of the rows shown, hence 3 and 3. The chosen count
    // follows selected rows instead: the one level row counts once although it stands for two
    // classes.
    fiche->Compteurs(total, affiches, choisis);
    EXPECT_EQ(std::tie(total, affiches, choisis), std::make_tuple(3, 3, 1));

    // A level row has no element to locate; a class row locates its class.
    uint32_t r1 = 9, r2 = 9;
    uint8_t g1 = 9, g2 = 9;
    EXPECT_FALSE(fiche->LocaliserElement(0xFFFF | trois << 16, r1, g1, r2, g2));
    EXPECT_TRUE(fiche->LocaliserElement(classes[2], r1, g1, r2, g2));
    // The element is located by its record number, not by its position, and both ends of the range
    // name the same cell.
    EXPECT_EQ(std::tie(r1, g1, r2, g2), std::make_tuple(classes[2], uint8_t{2}, classes[2], uint8_t{2}));
    // The list is initialised and released by hand; nothing frees it at the end of the scope.
    LibererListeCardinaux(selection);
}

TEST_F(ListeClassesTest, ANameAlreadyUsedIsRefusedWithTheMessageAndConsultationEditsNothing)
{
    Classe("6A");
    Classe("6B");
    Remplir();
    // Rows are in name order, so position 2 is 6B, and typing 6A there meets the name of the other
    // class.
    Saisir(1, 0, LigneDeDonnees(2), [] {
        QTest::keyClicks(ChampCl(), QStringLiteral("6A"));
        QTest::keyClick(ChampCl(), Qt::Key_Return);
    });
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Recus[0].Texte, TraduireCle("FicRessoNomDejaDansListe"));
    EXPECT_TRUE(ChercherClasseDeNom("6B"));

    // Created from the creation row: a new class on top.
    Saisir(1, 0, L()->FixedRows() - 1, [] {
        QTest::keyClicks(ChampCl(), QStringLiteral("5C"));
        QTest::keyClick(ChampCl(), Qt::Key_Return);
    });
    EXPECT_TRUE(ChercherClasseDeNom("5C"));
    // Remplir is not called again, so the edit itself has put the class into the content. 5C also
    // comes before 6A in name order.
    EXPECT_EQ(NomClasse(ElementALaPositionClasses(ContenuListeClasses, 1)), "5C");

    // Consulted: no field opens, nothing changes.
    Installer(ModeProgramme, ModesProgramme::Consultation);
    EXPECT_FALSE(CreationClasseAutorisee());
    TypeToucheDeValidation finale = TypeToucheDeValidation::tvAucune;
    bool continuer = false;
    // Called without Saisir, because queued keystrokes would run with no field open and ChampCl
    // would hand them a null widget.
    RoutineSaisieClasse(2)(L(), 1, LigneDeDonnees(2), finale, continuer);
    EXPECT_EQ(ChampCl(), nullptr);
}

TEST_F(ListeClassesTest, TheCalendarCellWithoutChosenWeeksGivesTheAlertAndChangesNothing)
{
    const uint32_t classe = Classe("6A");
    // Kept aside now, while the new class is still the current record, to compare with the stored
    // value at the end.
    const uint32_t calendrier = cadre::Article<TClasse>(TableClasse)->Calendrier;
    // An empty set of weeks is the case under test: the edit has nothing to apply the calendar to.
    Installer(cadre::CrochetsDuCadreTables().SemainesSelectionnees, [] { return TypeDomaineHebdomadaire::Vide(); });
    Remplir();
    TypeToucheDeValidation finale = TypeToucheDeValidation::tvAucune;
    bool continuer = false;
    RoutineSaisieClasse(11)(L(), 2, LigneDeDonnees(1), finale, continuer);
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Recus[0].Texte, TraduireCle("WinAffClassePourChangerLesClassesDeCalendrier"));
    // Searching backwards from position 0 can only match at the very start, so this checks that
    // the title begins with the translated text.
    EXPECT_EQ(boite.Recus[0].Titre.rfind(TraduireCle("WinAffClasseAffectationDuCalendrier"), 0), 0u);
    EXPECT_NE(boite.Recus[0].Titre.find("6A !"), std::string::npos);
    // The record is read from the table again, so that the comparison is made with what is stored
    // and not with what the buffer still held.
    ASSERT_TRUE(XiLireArticle(cadre::Article<TClasse>(TableClasse), classe));
    EXPECT_EQ(uint32_t{cadre::Article<TClasse>(TableClasse)->Calendrier}, calendrier);
}

TEST_F(ListeClassesTest, TheMEFOfOneClassAskNothingMoreThoseOfSeveralAreConfirmed)
{
    std::vector<uint32_t> classes = {Classe("6A"), Classe("6B")};
    std::vector<std::vector<uint32_t>> appliquees;
    // The MEF selection list of the forecast is not built yet: the test validates it and applies when confirmed.
    Installer(CrochetsDesFenetresClasses().ChoisirMefClasses,
              [&](const std::vector<uint32_t>& c, const std::function<bool()>& confirmer) {
                  // The question to the user is asked through `confirmer`, so the hook must call
                  // it before applying anything; a refusal leaves `appliquees` untouched.
                  if (!confirmer())
                      return false;
                  appliquees.push_back(c);
                  return true;
              });
    // ChoisirMefClasses takes its classes from this shared selection; the grid is not filled in
    // this test. A part has its own number above the 16 bits of its class: for class 1, 5u << 16 |
    // 1 is 327681.
    TypeInfosListe& infos = InfosGenre(3);
    // A part in the selection is left out.
    for (uint32_t code : {classes[0], 5u << 16 | classes[0]})
        AjouterDansListeTrieeSansDoublon(code, infos.Selection);
    // Once the part is left out a single class remains, so the confirmation succeeds without any
    // message.
    EXPECT_TRUE(ChoisirMefClasses());
    EXPECT_EQ(boite.Nombre(), 0u);
    AjouterDansListeTrieeSansDoublon(classes[1], infos.Selection);
    // The reply is queued before the call, which asks its question while it runs. Two classes are
    // now selected.
    boite.Repondre({ResultatMessage::Non});
    EXPECT_FALSE(ChoisirMefClasses());
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Recus[0].Texte, TraduireCle("WinAffClasseConfirmerModifMEFClasse"));
    // Only the first call was applied; the refused one added nothing.
    EXPECT_EQ(appliquees, (std::vector<std::vector<uint32_t>>{{classes[0]}}));
}

// ---- The school chooser ----

class ChoixEtablissementTest : public TablesDeTest {
protected:
    ChoixEtablissementTest() : TablesDeTest(31, {}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        ASSERT_TRUE(ChercherEtablissementPrincipal());
        principal = XiNumeroCourant(cadre::Article<TEtablissement>(TableEtablissement));
    }
    // The row is a grid row, used without any offset. The event goes to the viewport because that
    // is the widget of a scrolling view that receives the mouse.
    static void Cliquer(TFicheListeEtablissement& f, uint32_t ligne, bool double_)
    {
        TVokStringList* l = f.VOKListe->Liste();
        const QPoint centre = l->RectangleCellule(1, static_cast<int32_t>(ligne)).center();
        if (double_)
            QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, centre);
        else
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, centre);
    }
    // The chooser run modally, answered by `repondre` once it shows.
    bool Choisir(uint32_t& etablissement, const std::function<void(TFicheListeEtablissement&)>& repondre)
    {
        // `etablissement` goes in as the preselected school, 0 for none, and comes out as the
        // chosen one. The callback runs inside ChoisirEtablissement, so `repondre` has to close
        // the window for the call to return.
        bool resultat = false;
        RepondreAuxModales([&] { resultat = ChoisirEtablissement(etablissement, "Choix"); },
                           [&](QWidget& modale) {
                               auto* f = qobject_cast<TFicheListeEtablissement*>(&modale);
                               ASSERT_NE(f, nullptr);
                               EXPECT_EQ(f->Caption(), QStringLiteral("Choix"));
                               repondre(*f);
                           });
        return resultat;
    }

    uint32_t principal = 0;
};

TEST_F(ChoixEtablissementTest, APreselectedSchoolIsSelectedAndValidatedAtOnce)
{
    TFicheListeEtablissement f;
    // Set before the window is shown, as the row is expected to be selected from the first
    // display.
    f.EtablissementChoisi = principal;
    f.show();
    ASSERT_EQ(f.VOKListe->NombreLignesSelectionnees(), 1);
    EXPECT_EQ(f.VOKListe->LigneSelectionnee(1), 1u);
    EXPECT_TRUE(f.BtnValider->isEnabled());

    uint32_t choisi = principal;
    EXPECT_TRUE(Choisir(choisi, [](TFicheListeEtablissement& fiche) { QTest::mouseClick(fiche.BtnValider, Qt::LeftButton, {}, QPoint(10, 10)); }));
    EXPECT_EQ(choisi, principal);
}

TEST_F(ChoixEtablissementTest, WithoutPreselectionValidateWaitsForAClickAndCancelKeepsTheSchool)
{
    TFicheListeEtablissement f;
    f.show();
    EXPECT_FALSE(f.BtnValider->isEnabled());
    Cliquer(f, 1, false);
    EXPECT_TRUE(f.BtnValider->isEnabled());
    f.hide();

    // Cancel leaves 0 here, so the second run below also starts without a preselection.
    uint32_t choisi = 0;
    EXPECT_FALSE(Choisir(choisi, [](TFicheListeEtablissement& fiche) { QTest::mouseClick(fiche.BtnAnnuler, Qt::LeftButton, {}, QPoint(10, 10)); }));
    EXPECT_EQ(choisi, 0u);
    // A double click chooses the row and closes with OK.
    EXPECT_TRUE(Choisir(choisi, [](TFicheListeEtablissement& fiche) { Cliquer(fiche, 1, true); }));
    EXPECT_EQ(choisi, principal);
}

TEST_F(ChoixEtablissementTest, APreselectedSchoolGoneLeavesValidateOffAndOKIsACancel)
{
    // A second school, preselected, then deleted.
    ASSERT_TRUE(ModifierNumeroRNEEtablissementCourant("0751234A"));
    // The number set just above went to the main school, current since SetUp. This call makes the
    // second school current, and that is the one the deletion below removes; its number stays in
    // `parti` with no record behind it.
    ASSERT_TRUE(CreerEtablissement(2));
    uint32_t parti = XiNumeroCourant(cadre::Article<TEtablissement>(TableEtablissement));
    ASSERT_TRUE(SupprimerEtablissementCourant(false));
    TFicheListeEtablissement f;
    f.EtablissementChoisi = parti;
    f.show();
    EXPECT_EQ(f.VOKListe->NombreLignesSelectionnees(), 0);
    EXPECT_FALSE(f.BtnValider->isEnabled());
    f.hide();
    // Return from the list validates nothing while no row is selected; the window is then cancelled and the
    // caller's school is kept. The focus is put on the list: on a button, Return would press that button.
    bool ouverteApresEntree = false;
    EXPECT_FALSE(Choisir(parti, [&](TFicheListeEtablissement& fiche) {
        fiche.VOKListe->setFocus();
        QTest::keyClick(fiche.VOKListe, Qt::Key_Return);
        // keyClick delivers the key before it returns, so the window's state can be read at once.
        // The click on BtnAnnuler is then what ends the modal call.
        ouverteApresEntree = fiche.isVisible();
        fiche.BtnAnnuler->Cliquer();
    }));
    EXPECT_TRUE(ouverteApresEntree);
    EXPECT_NE(parti, 0u);
}

TEST_F(ChoixEtablissementTest, TheNameCellOfASchoolWithoutKindStartsWithABlank)
{
    // Makes the main school current, since the calls that follow all work on the current record.
    ASSERT_TRUE(ChercherEtablissement(principal));
    RetirerGenreEtablissementCourant();
    ASSERT_TRUE(ModifierNomEtablissementCourant("Collège Jean Moulin"));
    // With no kind in front of it, the name keeps its separating blank.
    EXPECT_EQ(TexteCelluleEtablissementCourant(1), " Collège Jean Moulin");
}

} // namespace liste_classes_test
