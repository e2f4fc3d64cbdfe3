/*
 * Tests the guardian list window and the modal entry that creates or finds a guardian, against
 * real tables filled by the fixture. SetUp creates civilities, guardians, classes and students,
 * and Ouvrir then builds a window, puts it in the slot of genre 17 and sizes it. The entry tests
 * run SaisirResponsable inside RepondreAuxModales, whose callback answers the modal windows as
 * they open, while keys and clicks go through small helpers that find widgets by name. The class
 * filter and the sorts live outside the fixture, so SetUp and TearDown both reset them. Messages
 * are collected in boite instead of being clicked.
 */
#include "lists/ui/FicheListeResponsables.h"

#include "lists/WinAffResponsable.h"
#include "datafile/ModeProgramme.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "lists/ui/FicAffSaisieInfosResponsable.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Civilites.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "model/records/TablesReference.h"
#include "model/records/WinPays.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>

#include <memory>
#include <string>
#include <vector>

namespace fiche_liste_responsables_test {

using namespace vok::test;

// Gives the number of the guardian the table stands on, so it has to be read before anything moves
// that table, as Resp does right after creating one.
uint32_t NumeroCourantResp() { return XiNumeroCourant(cadre::Handle(TableResponsable)); }

// A base of guardians: the classes "3A" with two students sharing one guardian and "3B" whose student has none,
// beside the base's own class without a name, and guardians of nobody.
class FicheListeResponsablesTest : public TablesDeTest {
protected:
    FicheListeResponsablesTest() : TablesDeTest(37, {}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        // A class filter or a sort left by an earlier test would change which rows a new window
        // shows and their order, and the tests rely on both, for instance when they take row 1 to
        // be BERNARD.
        ReinitialiserTris();
        ClasseFiltreResponsables = 0;
        // Whether the civility is found or has to be created, the table ends on its record, so the
        // number read next is the right one in both cases.
        ASSERT_TRUE(ChercherCiviliteParLibelle("M.") || CreerCivilite("M."));
        m = XiNumeroCourant(cadre::Handle(TableCivilite));
        ASSERT_TRUE(ChercherCiviliteParLibelle("Mme") || CreerCivilite("Mme"));
        mme = XiNumeroCourant(cadre::Handle(TableCivilite));
        // The names are chosen for the prefix tests: "dup" fits both DUPONT and DUPUIS, which the
        // civility or the first names then tell apart. The addresses matter less, except DUPONT's,
        // which a later test enters again as part of an identity already used.
        dupont = Resp("DUPONT", "Paul", "1 rue A", m);
        dupuis = Resp("DUPUIS", "Anne", "2 rue B", mme);
        martin = Resp("MARTIN", "Zoé", "3 rue C", mme);
        bernard = Resp("BERNARD", "Luc", "", m);
        classeA = Classe("3A");
        classeB = Classe("3B");
        const uint32_t e1 = Eleve("ALBERT", "Léa", classeA), e2 = Eleve("ALBERT", "Tom", classeA);
        Eleve("CLAUDE", "Max", classeB);
        // DUPONT is tied to both students of 3A and MARTIN to the first only. Going through the
        // students therefore meets DUPONT, MARTIN and DUPONT again, which must give two rows and
        // not three.
        Lier(e1, dupont, martin);
        // A number of 0 leaves the second guardian of this student empty.
        Lier(e2, dupont, 0);
        hote.resize(900, 500);
    }
    void TearDown() override
    {
        // The fixture gives up its window before the row content that window displays is freed.
        fiche.reset();
        LibererContenuListeResponsables(ContenuResponsables);
        LibererSelectionsParGenre();
        ReinitialiserTris();
        ClasseFiltreResponsables = 0;
        TablesDeTest::TearDown();
    }
    static uint32_t Resp(const char* nom, const char* prenoms, const char* adresse, uint32_t civilite)
    {
        EXPECT_TRUE(CreerResponsable(nom, prenoms, adresse, civilite));
        return NumeroCourantResp();
    }
    static uint32_t Classe(const char* nom)
    {
        EXPECT_TRUE(CreerClasse(nom));
        return XiNumeroCourant(cadre::Handle(TableClasse));
    }
    static uint32_t Eleve(const char* nom, const char* prenom, uint32_t classe)
    {
        // Starts from an initialised record, then writes the two texts straight into it at the
        // offsets of their fields; AjouterEleve stores the result. Filling the fields before the
        // initialisation would lose them.
        InitialiserArticleEleve();
        void* h = cadre::Handle(TableEleve);
        cadre::PoserTexte(h, offsetof(TEleve, Nom), 26, nom);
        cadre::PoserTexte(h, offsetof(TEleve, Prenom), 26, prenom);
        EXPECT_TRUE(AjouterEleve());
        // The number is read as soon as the student is added, because the relation with the class
        // and the value returned both need it.
        const uint32_t e = XiNumeroCourant(h);
        EXPECT_TRUE(CreerRelationRessourceEleve(classe, e, 2));
        return e;
    }
    // The two modifying calls act on the current record, so they must follow the creation that
    // places the table on this student's record. A failed ASSERT leaves this helper only, and the
    // calling test goes on with the failure recorded.
    static void Lier(uint32_t eleve, uint32_t r1, uint32_t r2)
    {
        ASSERT_TRUE(CreerResponsablesEleve(eleve));
        ASSERT_TRUE(ModifierResponsable1ResponsablesEleveCourant(r1));
        ASSERT_TRUE(ModifierResponsable2ResponsablesEleveCourant(r2));
    }
    // Can be called twice in one test: the new window then replaces the former one both in the
    // fixture and in the slot of genre 17. The order is slot, integration into hote, then column
    // sizes.
    void Ouvrir()
    {
        fiche = std::make_shared<TFicheListeResponsables>();
        InfosGenre(17).Affichage = fiche;
        fiche->Integrer(&hote, 0);
        // The same 900 by 500 that SetUp gives hote, so the list is sized for the whole host.
        TRectangleAffichage r{0, 0, 900, 500};
        fiche->DimensionnerColonnes(TypeTailleAffichage{}, r);
    }
    uint32_t Lignes() const { return NombreLignesResponsables(ContenuResponsables); }
    // The count label's figures: rows shown, guardians of the base.
    QString Compte()
    {
        // Compteurs fills its three arguments; the number selected is read but left out of the
        // text. With one of four guardians not extracted the result is "3 / 4".
        int32_t total = 0, affiches = 0, choisis = 0;
        fiche->Compteurs(total, affiches, choisis);
        return QStringLiteral("%1 / %2").arg(affiches).arg(total);
    }
    // findText returns -1 when no item has this text, so a class missing from the combo reaches
    // ComboClasseChange as -1.
    int32_t Item(const char* texte) const { return fiche->ComboClasse()->findText(QString::fromUtf8(texte)); }

    uint32_t m = 0, mme = 0, dupont = 0, dupuis = 0, martin = 0, bernard = 0;
    uint32_t classeA = 0, classeB = 0;
    QWidget hote;
    std::shared_ptr<TFicheListeResponsables> fiche;
    // Answers Oui to the messages and keeps them in Recus, so a deletion that asks is also
    // confirmed. The count runs over the whole test, and a second message is therefore Recus[1].
    MessagesEnregistres boite{ResultatMessage::Oui};
};

TEST_F(FicheListeResponsablesTest, FifteenColumnsAndTheClassFilterInTheBanner)
{
    // Done before the window opens, so that its first content already leaves BERNARD out while the
    // total still counts him.
    ASSERT_TRUE(FixerExtractionResponsable(bernard, false));
    Ouvrir();
    EXPECT_EQ(fiche->Liste()->NombreColonnes(), 15);
    EXPECT_EQ(fiche->Liste()->NombreTris(), 2);
    // Zero or a negative index is accepted as "no such column".
    EXPECT_LE(fiche->Liste()->IndiceColonne("ColResponsableBidon"), 0);
    EXPECT_EQ(Lignes(), 3u); // BERNARD is not extracted
    EXPECT_EQ(Compte(), QStringLiteral("3 / 4"));
    // The filter: every class first, then the named classes in name order; the unnamed one is not offered.
    TQxbsSkinComboBox& combo = *fiche->ComboClasse();
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    EXPECT_EQ(items, (QStringList{QString::fromStdString(TraduireCle("FicListeResponsableToutes")),
                                  QStringLiteral("3A"), QStringLiteral("3B")}));
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(fiche->ComboClasse()->parentWidget(), static_cast<QWidget*>(fiche->PanelTitre()));
    EXPECT_EQ(fiche->LabelClasse()->text(), QString::fromStdString(TraduireCle("WinConstClasses")));
    EXPECT_GT(fiche->ComboClasse()->x(), fiche->LabelClasse()->x());

    // A class: the guardians of its students, each once.
    fiche->ComboClasseChange(Item("3A"));
    // The filter keeps the number of the class, not the position of the item. The rows are DUPONT
    // and MARTIN, and the total stays at 4 because it counts the base and not the class.
    EXPECT_EQ(ClasseFiltreResponsables, classeA);
    EXPECT_EQ(Lignes(), 2u);
    EXPECT_EQ(Compte(), QStringLiteral("2 / 4"));
    // A class whose students have no guardian empties the list.
    fiche->ComboClasseChange(Item("3B"));
    EXPECT_EQ(Lignes(), 0u);
    // The first item extracts every guardian again, those that were not extracted too.
    fiche->ComboClasseChange(0);
    fiche->Actualiser(false);
    EXPECT_EQ(Lignes(), 4u);
    // The choice of every class is held as the number of the class without a name, which differs
    // from the 0 that SetUp puts there.
    EXPECT_EQ(ClasseFiltreResponsables, ClasseSansNom());

    // The choice holds for the run: a new window starts on it.
    fiche->ComboClasseChange(Item("3A"));
    // The second window is a new object; only ClasseFiltreResponsables carries the choice over to
    // its combo.
    Ouvrir();
    EXPECT_EQ(fiche->ComboClasse()->currentText(), QStringLiteral("3A"));
    Capturer(*fiche->PanelFenetre(), QStringLiteral("liste-responsables-filtre"));
}

TEST_F(FicheListeResponsablesTest, MovedAndResizedColumnsComeBackOnReentering)
{
    Ouvrir();
    TQxSkinListe& liste = *fiche->Liste();
    const std::string email(NomColonneDIndice(GenreListeColonnes::Responsables, ColonneResponsable::Email));
    liste.DeplacerColonne(email, 1);
    // Nothing is dragged with a mouse here, so the test calls the list's handlers itself, once
    // after the move and once after the change of width.
    liste.OnColumnMoved(&liste, 14, 1);
    liste.AffecterLargeurColonneNommee(email, 150);
    liste.SurTailleColonneChangee(&liste, liste.IndiceColonne(email));
    // Both the window and its content go, so the position and the width checked below can't come
    // from the list object that was changed.
    fiche.reset();
    LibererContenuListeResponsables(ContenuResponsables);
    Ouvrir();
    EXPECT_EQ(fiche->Liste()->PositionColonneNommee(email), 1);
    EXPECT_EQ(fiche->Liste()->LargeurColonneNommee(email), 150);
}

TEST_F(FicheListeResponsablesTest, DeletionAsksUnlessDroppedOnAGridAndNothingChangesInConsultation)
{
    Ouvrir();
    fiche->Liste()->SelectionnerLigne(1); // BERNARD
    fiche->ApresSelectionResponsables();
    // Without a selected guardian the checks that nothing was deleted would pass for no reason, so
    // the test stops here if the selection did not reach genre 17.
    ASSERT_EQ(InfosGenre(17).Selection.Nombre, 1u);
    // Dropped on an open grid: shown there, not deleted.
    fiche->ListeResponsablesSurSuppression(false, true);
    EXPECT_EQ(boite.Nombre(), 0u);
    EXPECT_TRUE(ResponsableExiste(bernard));
    {
        // Consultation: no entry, no deletion.
        Installer(ModeProgramme, ModesProgramme::Consultation);
        EXPECT_FALSE(fiche->Liste()->SurRequeteModification(fiche->Liste(), TListCoord{1, 1}));
        // The second argument is false this time, so it is the mode and not a grid under the
        // pointer that prevents the deletion. The absence of a message shows that the question is
        // not even asked.
        fiche->ListeResponsablesSurSuppression(true, false);
        EXPECT_EQ(boite.Nombre(), 0u);
        EXPECT_TRUE(ResponsableExiste(bernard));
    }
}

TEST_F(FicheListeResponsablesTest, DroppedElsewhereTheDeletionIsAsked)
{
    Ouvrir();
    // The counterpart of the consultation case: the same cell accepts an entry in the normal mode.
    EXPECT_TRUE(fiche->Liste()->SurRequeteModification(fiche->Liste(), TListCoord{1, 1}));
    fiche->Liste()->SelectionnerLigne(1); // BERNARD
    fiche->ApresSelectionResponsables();
    fiche->ListeResponsablesSurSuppression(false, false);
    // One message is asked, boite answers Oui, and the record is gone. The refresh that follows
    // brings the list from four rows to three.
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_FALSE(ResponsableExiste(bernard));
    fiche->Actualiser(false);
    EXPECT_EQ(Lignes(), 3u);
}

// ---- The entry and the identification ----------------------------------------------------------------------

// Keys typed into a widget of the active modal window, found by its name.
QWidget* DansModale(QWidget& modale, const char* nom)
{
    // The search goes down through nested children. A missing widget is recorded as a failure but
    // null is still returned, so a caller that uses the pointer directly would crash on a wrong
    // name.
    QWidget* w = modale.findChild<QWidget*>(QString::fromLatin1(nom));
    EXPECT_NE(w, nullptr) << nom;
    return w;
}
// A window that a nested one left gets its activation back later: focus moves only in the active window.
void Activer(QWidget& w)
{
    if (!w.window()->isActiveWindow()) {
        w.window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.window()));
    }
}
// The window is activated first, then the focus is set and the pending events are run. The keys go
// to the widget that really has the focus afterwards, which may be an inner editor and not the
// widget named.
void Taper(QWidget& modale, const char* nom, const char* texte)
{
    QWidget* w = DansModale(modale, nom);
    if (w == nullptr)
        return;
    Activer(*w);
    w->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(texte));
}
// Skinned buttons are clicked in their centre. Other buttons, such as radio buttons, are clicked 6
// pixels from the left at mid height, because Qt ignores a click on the empty part beside a short
// label. With a wrong name both casts give null and nothing is clicked.
void Cliquer(QWidget& modale, const char* nom)
{
    if (auto* b = qobject_cast<TQxbsSkinButton*>(DansModale(modale, nom)))
        QTest::mouseClick(b, Qt::LeftButton);
    else if (auto* r = qobject_cast<QAbstractButton*>(DansModale(modale, nom)))
        QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2));
}
// Changing the index from code does not emit activated, which Qt keeps for choices made by the
// user, so the signal is sent by hand to make the window react as to a real choice.
void Civilite(QWidget& modale, uint32_t civilite)
{
    auto* c = qobject_cast<TQxbsSkinComboBox*>(DansModale(modale, "CBCivilite"));
    ASSERT_NE(c, nullptr);
    const int i = c->findData(QVariant::fromValue<uint>(civilite));
    c->setCurrentIndex(i);
    emit c->activated(i);
}

// Adds nothing to the fixture; it gives the entry tests a suite name of their own.
class SaisieResponsableTest : public FicheListeResponsablesTest {};

TEST_F(SaisieResponsableTest, CorrespondenceComparesPrefixesOfNameFirstNamesAndCivility)
{
    TIndexNomsResponsables index;
    // The index is built once the fixture's guardians exist; it is the index, not the table, that
    // Correspondants is asked about.
    index.Construire();
    SaisieResponsable s;
    EXPECT_TRUE(index.Correspondants(s).empty()); // no name: nobody
    s.Prenoms = "Paul";
    // "Paul" with this civility would fit DUPONT alone, yet an empty name still gives nobody.
    s.Civilite = m;
    EXPECT_TRUE(index.Correspondants(s).empty());
    s = {};
    s.Nom = "dup";
    // Case does not count: "dup" finds DUPONT and DUPUIS.
    EXPECT_EQ(index.Correspondants(s), (std::vector<uint32_t>{dupont, dupuis}));
    s.Civilite = mme;
    EXPECT_EQ(index.Correspondants(s), (std::vector<uint32_t>{dupuis}));
    // The civility without a label sets no condition. "dup" with "pa" then leaves DUPONT Paul,
    // whose civility was not given.
    s.Civilite = CiviliteSansLibelle();
    s.Prenoms = "pa";
    EXPECT_EQ(index.Correspondants(s), (std::vector<uint32_t>{dupont}));
    EXPECT_TRUE(ResponsableCorrespond(s, dupont));
    EXPECT_FALSE(ResponsableCorrespond(s, dupuis));
    // The typed text has to be a prefix of the stored name and not the reverse, so "dupontel" does
    // not find DUPONT.
    s.Nom = "dupontel";
    EXPECT_TRUE(index.Correspondants(s).empty());
}

TEST_F(SaisieResponsableTest, ThreeLettersOfOneNameOpenOneBoxAndChoosingItReturnsThatGuardian)
{
    SaisieResponsable s;
    uint32_t resultat = 99;
    int etape = 0;
    std::vector<std::string> boites;
    // The first function opens the entry and blocks until it closes; the second is called with
    // each modal window that appears. The first call is the entry and the next one the
    // identification, hence the 2 expected below.
    const int n = RepondreAuxModales([&] { resultat = SaisirResponsable(s); }, [&](QWidget& modale) {
        if (etape++ == 0) {
            // Out of the answer itself: the identification opens its own loop there.
            QWidget* m = &modale;
            // In this block m is the entry window and hides the fixture's civility number of the
            // same name.
            QTimer::singleShot(0, [m] {
                Taper(*m, "ComboBoxNom", "mar");
                DansModale(*m, "ComboBoxPrenoms")->setFocus(); // leaving the name field
            });
            return;
        }
        auto* ident = dynamic_cast<TFicheIdentificationResponsable*>(&modale);
        ASSERT_NE(ident, nullptr);
        for (const auto& b : ident->Boites())
            boites.push_back(b->RadioBouton->text().toStdString());
        // "New guardian" is the choice on opening, so validating at once declares the guardian
        // new; another test below depends on it.
        EXPECT_TRUE(ident->RdNouveauResponsable->isChecked());
        Capturer(modale, QStringLiteral("identification-responsable"));
        QTest::mouseClick(ident->Boites()[0]->RadioBouton, Qt::LeftButton, {}, QPoint(6, 8));
        Cliquer(modale, "BtnValider");
    });
    EXPECT_EQ(n, 2);
    EXPECT_EQ(boites, (std::vector<std::string>{"Mme MARTIN Zoé"}));
    // Choosing the box is enough: the test never presses OK in the entry, yet the call returns
    // MARTIN and no record is added.
    EXPECT_EQ(resultat, martin);
    EXPECT_EQ(NombreDeResponsables(), 4u);
}

TEST_F(SaisieResponsableTest, DeclaredNewTheIdentificationComesBackOnLeavingTheNameAgain)
{
    SaisieResponsable s;
    uint32_t resultat = 99;
    int identifications = 0;
    // Becomes null by itself if the window is destroyed. While it is set, a new activation of the
    // entry is recognised and left alone, so the typing is not started twice.
    QPointer<QWidget> saisie;
    std::vector<int> eleves;
    RepondreAuxModales([&] { resultat = SaisirResponsable(s); }, [&](QWidget& modale) {
        if (auto* ident = dynamic_cast<TFicheIdentificationResponsable*>(&modale)) {
            ++identifications;
            // A box names the guardian's students.
            if (!ident->Boites().empty())
                eleves.push_back(ident->Boites()[0]->LabelEleve1->isHidden() ? 0 : 1);
            // The first identification is answered "new" and the second is cancelled, which covers
            // both ways back to the entry.
            if (identifications == 1) {
                Cliquer(modale, "RdNouveauResponsable");
                EXPECT_EQ(ident->Choisi(), 0u);
                Cliquer(modale, "BtnValider");
            } else {
                Cliquer(modale, "BtnAnnuler"); // a cancelled identification leaves the entry open
            }
            return;
        }
        // The entry becomes the active window again each time an identification closes: it is driven once.
        if (saisie != nullptr)
            return;
        saisie = &modale;
        // Out of the answer itself: the identifications open their own loops there.
        QTimer::singleShot(0, [&, m = m, &modale = modale] {
        // With this civility, "Dupont" fits DUPONT Paul only, so the identification has a box to
        // show.
        Civilite(modale, m);
        Taper(modale, "ComboBoxNom", "Dupont");
        DansModale(modale, "ComboBoxPrenoms")->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(identifications, 1);
        // The identification took the activation with it. Without getting it back, the next focus
        // changes would not count and the name would never be left a second time.
        Activer(modale);
        DansModale(modale, "ComboBoxNom")->setFocus();
        QApplication::processEvents();
        DansModale(modale, "ComboBoxPrenoms")->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(identifications, 2);
        EXPECT_TRUE(modale.isVisible());
        // OK stays disabled without first names; Enter on the last field says what is missing.
        EXPECT_FALSE(DansModale(modale, "BtnValider")->isEnabled());
        Activer(modale);
        DansModale(modale, "MaskAutreTelephone")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(boite.Nombre(), 1u);
        // "Dupont" with "Jean" fits no guardian of the base, and the count of identifications
        // stays at 2 to the end.
        Taper(modale, "ComboBoxPrenoms", "Jean");
        Taper(modale, "ComboBoxAdresse1", "9 rue Z");
        Taper(modale, "MaskPortable", "01020304");
        DansModale(modale, "ComboBoxVille")->setFocus();
        Taper(modale, "ComboBoxVille", "Lyon");
        // Moving on to the next field makes the entry leave the town, which is when the typed town
        // is created.
        DansModale(modale, "ComboBoxEMail")->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(DansModale(modale, "BtnValider")->isEnabled());
        Cliquer(modale, "BtnValider");
        });
    });
    EXPECT_EQ(identifications, 2);
    EXPECT_EQ(eleves, (std::vector<int>{1, 1}));
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Recus[0].Texte, TraduireCle("FicAffSaisieInfosResponsableChampsObligatoires"));
    ASSERT_NE(resultat, 0u);
    EXPECT_NE(resultat, dupont);
    EXPECT_EQ(NomCompletResponsable(resultat).find("Jean") != std::string::npos, true);
    EXPECT_EQ(TelephonePortableResponsable(resultat), "01020304");
    EXPECT_EQ(LibelleVilleResponsable(resultat), "Lyon"); // the town typed was created when the field was left
    EXPECT_TRUE(EstExtraitResponsable(resultat));
    // The list shows it.
    Ouvrir();
    // Position 0 means that the guardian is not among the rows.
    EXPECT_NE(PositionDuResponsable(ContenuResponsables, resultat), 0u);
}

TEST_F(SaisieResponsableTest, CancelOrNoCivilityGivesNothing)
{
    SaisieResponsable s;
    // Starts at 99 so that the 0 expected below has to come from the call.
    uint32_t resultat = 99;
    RepondreAuxModales([&] { resultat = SaisirResponsable(s); },
                       [&](QWidget& modale) { Cliquer(modale, "BtnAnnuler"); });
    EXPECT_EQ(resultat, 0u);
    EXPECT_EQ(NombreDeResponsables(), 4u);
}

TEST_F(SaisieResponsableTest, AnIdentityAlreadyUsedGivesTheExistingGuardianAndSaysItIsUnchanged)
{
    // The identification declared new, then the same identity validated with other data.
    SaisieResponsable s;
    s.Civilite = m;
    s.Nom = "DUPONT";
    s.Prenoms = "Paul";
    s.Adresse1 = "1 rue A";
    s.Telephone = "0102";
    uint32_t resultat = 0;
    RepondreAuxModales([&] { resultat = SaisirResponsable(s); }, [&](QWidget& modale) {
        if (dynamic_cast<TFicheIdentificationResponsable*>(&modale) != nullptr) {
            // Confirms the choice already made on opening, a new guardian, so that the entry goes
            // on to its own validation.
            Cliquer(modale, "BtnValider");
            return;
        }
        Cliquer(modale, "BtnValider");
    });
    EXPECT_EQ(resultat, dupont);
    // The "0102" typed is not written to the existing guardian, who had no telephone.
    EXPECT_EQ(TelephoneResponsable(dupont), "");
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_NE(boite.Recus[0].Texte.find("DUPONT"), std::string::npos);

    // A civility that is no longer in the base: nothing, with a message, never the guardian the table is on.
    s.Civilite = 9999;
    s.Nom = "NOUVEAU";
    resultat = 99;
    RepondreAuxModales([&] { resultat = SaisirResponsable(s); }, [&](QWidget& modale) {
        auto* f = dynamic_cast<TFicheSaisieInfosResponsable*>(&modale);
        ASSERT_NE(f, nullptr);
        // The button is enabled by hand so that the click reaches the validation and its refusal,
        // whatever the entry makes of its fields.
        f->BtnValider->setEnabled(true);
        Cliquer(modale, "BtnValider");
    });
    EXPECT_EQ(resultat, 0u);
    ASSERT_EQ(boite.Nombre(), 2u);
    EXPECT_EQ(boite.Recus[1].Texte, TraduireCle("FicAffSaisieInfosResponsableCreationRefusee"));
}

TEST_F(SaisieResponsableTest, TelephonesAreStoredBareFromTheMask)
{
    QLineEdit champ;
    PreparerChampTelephone(champ);
    champ.show();
    champ.setFocus();
    // In a masked field the keys fill the places from the cursor on, so it is put back at the
    // start before each number.
    champ.home(false);
    QTest::keyClicks(&champ, QStringLiteral("0102030405"));
    EXPECT_EQ(NormaliserTelephone(champ.text().toStdString()), "0102030405");
    champ.clear();
    champ.home(false);
    // Eight digits leave places of the mask unfilled, and none of them may show in the bare
    // number.
    QTest::keyClicks(&champ, QStringLiteral("01020304"));
    EXPECT_EQ(NormaliserTelephone(champ.text().toStdString()), "01020304");
}

} // namespace fiche_liste_responsables_test
