/*
 * Opens the window that edits a list of entries, such as cities, grades or types of hours, and
 * works it as a user would. The opening call does not return while the window is up, so
 * RepondreAuxModales runs the test's action on it meanwhile, and Frappes types into the in-place
 * fields as they open. What the window shows is read in the action; the records are read again
 * through Textes or the hooks of the hours types. A closed window is kept until the next opening,
 * and the filter setting outlives it.
 */
#include "lists/ui/FicLstEdition.h"
#include "forecast/tables/WinRelationProfAHE.h"

#include "lists/NomenclaturesEditables.h"
#include "lists/ui/FicSelec.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/SaisieDuree.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Professeurs.h"
#include "model/records/WinEtablissement.h"
#include "settings/PreferencesUtilisateur.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <QtTest/QTest>

#include <deque>
#include <string>
#include <vector>

namespace fic_lst_edition_test {

using namespace vok::test;
using T = TypeListeEdition;

// The field shown: an earlier test's field may still be alive, hidden, once its entry ended.
QWidget* ChampOuvert()
{
    // The duration, number and text fields are separate objects, so all three are asked. The first
    // one that exists and is visible is returned, or null when no entry is open.
    for (QWidget* c : {static_cast<QWidget*>(ChampDureeOuvert()), static_cast<QWidget*>(ChampNombreOuvert()),
                       static_cast<QWidget*>(ChampTexteOuvert())})
        if (c != nullptr && c->isVisible())
            return c;
    return nullptr;
}

// The user at the keyboard: each text typed in turn into the next in-place field that opens, then its
// key. What was in a field when it opened is kept in `Departs`.
class Frappes {
public:
    struct Entree {
        std::string Texte;
        Qt::Key Touche = Qt::Key_Return;
        // The field emptied first (it opens on its text selected: typing replaces it).
        bool Vider = false;
        // Its text selected again first, for a test that is not about the selection on opening.
        bool Selectionner = false;
    };
    explicit Frappes(std::vector<Entree> entrees) : FEntrees(entrees.begin(), entrees.end())
    {
        // Fields open from inside blocking calls of the window, so the typing cannot follow in the
        // test's own sequence: a short timer looks for them while those calls run their event
        // loop.
        FVeille.setInterval(2);
        QObject::connect(&FVeille, &QTimer::timeout, [this] {
            QWidget* c = ChampOuvert();
            // A field gets one entry only: the one already served is passed over for as long as it
            // is visible. FDernier turns null when that field is destroyed, so a new field at the
            // same address is not taken for the old one.
            if (c == nullptr || FEntrees.empty() || (!FDernier.isNull() && c == FDernier))
                return;
            FDernier = c;
            // The entry is copied and taken off the queue before the keys are sent, since the last
            // key can end the field's entry.
            const Entree e = FEntrees.front();
            FEntrees.pop_front();
            // The text is kept before it is cleared or replaced. A field that is not a line edit
            // leaves nothing in Departs.
            if (auto* l = qobject_cast<QLineEdit*>(c))
                Departs.push_back(l->text().toStdString());
            if (auto* l = qobject_cast<QLineEdit*>(c); l != nullptr && e.Vider)
                l->clear();
            if (auto* l = qobject_cast<QLineEdit*>(c); l != nullptr && e.Selectionner)
                l->selectAll();
            // Character by character as the keyboard sends them (accented letters too).
            for (const QChar ch : QString::fromStdString(e.Texte)) {
                // The character travels as the text of the event and not as a key code, so an
                // accented letter needs no key of its own.
                QKeyEvent k(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
                QCoreApplication::sendEvent(c, &k);
            }
            QTest::keyClick(c, e.Touche);
        });
        FVeille.start();
    }
    // Fails the test when a field that was expected did not open. The object therefore has to live
    // until the action has ended, and no longer: its timer would go on typing into later fields.
    // This is why the tests put it in a block of its own.
    ~Frappes() { EXPECT_TRUE(FEntrees.empty()) << FEntrees.size() << " saisies jamais ouvertes"; }
    // The timer's function holds the address of this object, so a copy would not be served by it.
    Frappes(const Frappes&) = delete;
    Frappes& operator=(const Frappes&) = delete;
    std::vector<std::string> Departs;

private:
    std::deque<Entree> FEntrees;
    QPointer<QWidget> FDernier;
    QTimer FVeille;
};

void Cliquer(QWidget* bouton) { QTest::mouseClick(bouton, Qt::LeftButton, {}, QPoint(10, 10)); }

class FicLstEditionTest : public TablesDeTest {
protected:
    FicLstEditionTest() : TablesDeTest(27, {}) {}

    // Opens the list of the kind; `action` runs on the window once it waits, then it is closed with its
    // right button (OK) unless the action closed it. The modal result.
    int32_t Ouvrir(T type, const std::function<void(TFicheListeEdition&)>& action)
    {
        int32_t resultat = 0;
        // The first function opens the window and blocks; the second runs on the window that
        // appears. The number of windows answered comes back, and exactly one is expected.
        const int fenetres = RepondreAuxModales(
            [&] { resultat = EditerListeNomenclature(QPoint(50, 50), std::string(), PreparerListeEditionParDefaut, true, type); },
            [&](QWidget& m) { Agir(m, action); });
        EXPECT_EQ(fenetres, 1);
        return resultat;
    }
    // Returns void because ASSERT_NE needs it. When the window is of another type the action is
    // skipped.
    static void Agir(QWidget& m, const std::function<void(TFicheListeEdition&)>& action)
    {
        auto* f = dynamic_cast<TFicheListeEdition*>(&m);
        ASSERT_NE(f, nullptr);
        action(*f);
        // The action may have closed the window itself; a second click would then fall on a hidden
        // button.
        if (f->isVisible())
            Cliquer(f->BtnValider);
    }
    static TVokStringList* L(TFicheListeEdition& f) { return f.ListeEdition->Liste(); }
    // A click on the creation row: the list's own creation loop, column after column.
    static void CliquerCreation(TFicheListeEdition& f)
    {
        TVokStringList* l = L(f);
        // The creation row is the last of the fixed rows, at FixedRows() - 1, and its first
        // editable column comes after the fixed columns.
        const QRect r = l->RectangleCellule(l->FixedCols(), l->FixedRows() - 1);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
    }
    // The column's in-place entry on a data row (from 1), as a double click runs it.
    static void Modifier(TFicheListeEdition& f, int32_t colonneGrille, int32_t ligne)
    {
        TVokStringList* l = L(f);
        TypeToucheDeValidation finale = TypeToucheDeValidation::tvAucune;
        bool continuer = false;
        // Data row 1 is the grid row just after the fixed ones: with 2 fixed rows, 1 + 2 - 1 = 2.
        // The two last arguments are filled by the routine and not used here.
        l->DefinitionAffichee(colonneGrille)->RoutineSaisie(l, colonneGrille, ligne + l->FixedRows() - 1, finale, continuer);
    }
    // Reads the entries again from the records and not from the window, so it shows what was
    // really stored.
    static std::vector<std::string> Textes(T type, int32_t colonne = 0)
    {
        std::vector<std::string> t;
        for (const LigneEdition& l : LignesListeEdition(type))
            t.push_back(TexteEntree(type, l.Article, colonne));
        return t;
    }
    // The row of a text in the window's first column, counted from 1 as Selectionner and Modifier
    // expect; 0 means that the text is not there.
    static int32_t LigneDe(const TFicheListeEdition& f, T type, const std::string& texte)
    {
        for (size_t i = 0; i < f.Lignes().size(); ++i)
            if (TexteEntree(type, f.Lignes()[i].Article, 0) == texte)
                return static_cast<int32_t>(i) + 1;
        return 0;
    }
    static void Selectionner(TFicheListeEdition& f, int32_t ligne)
    {
        f.ListeEdition->ViderSelection();
        f.ListeEdition->SelectionnerLigne(static_cast<uint32_t>(ligne));
    }
    static void Supprimer(TFicheListeEdition& f)
    {
        // The key is meant for the list, so the list takes the focus first: a button may hold it
        // after a click.
        L(f)->setFocus();
        QTest::keyClick(L(f), Qt::Key_Delete);
    }
};

TEST_F(FicLstEditionTest, EightRowsHighEmptyTwelveWithTheScrollStripFromThirteen)
{
    // The heights are compared with those of an empty list, so the test is pointless if a city
    // already exists.
    ASSERT_TRUE(Textes(T::Villes).empty());
    struct Releve {
        int32_t Lignes, Fixes, Hauteur;
        bool Defilement;
    };
    // Opens the window, measures it while it is up and closes it, so each reading comes from a new
    // window on the records of the moment.
    auto relever = [&] {
        Releve r{};
        Ouvrir(T::Villes, [&](TFicheListeEdition& f) {
            // The strip scrolls when the rows do not all show.
            const TQxAscenseurVListe* a = f.ListeEdition->AscenseurV();
            r = {L(f)->RowCount(), L(f)->FixedRows(), f.ListeEdition->height(),
                 a != nullptr && a->isVisible() && a->Max() > a->Page()};
        });
        return r;
    };
    const Releve vide = relever();
    EXPECT_EQ(vide.Lignes, 1) << "la ligne de création seule";
    EXPECT_EQ(vide.Fixes, 1);
    EXPECT_FALSE(vide.Defilement);
    // Seven cities and the creation row make 8 rows, which still fit the height of the empty list.
    for (int i = 0; i < 7; ++i)
        ASSERT_TRUE(CreerEntree(T::Villes, {"Ville " + std::to_string(i)}).Accepte);
    EXPECT_EQ(relever().Hauteur, vide.Hauteur) << "huit lignes jusqu'à sept villes";
    // Twelve cities and the creation row make 13 rows, one more than the 12 that can show, so the
    // strip has to scroll.
    for (int i = 7; i < 12; ++i)
        ASSERT_TRUE(CreerEntree(T::Villes, {"Ville " + std::to_string(i)}).Accepte);
    const Releve treize = relever();
    EXPECT_EQ(treize.Lignes, 13);
    // From 8 rows to 12, each of 19 pixels and a line of 1: 4 * 20 = 80 pixels more.
    EXPECT_EQ(treize.Hauteur, vide.Hauteur + 4 * (19 + 1)) << "douze lignes";
    EXPECT_TRUE(treize.Defilement);
    for (int i = 12; i < 20; ++i)
        ASSERT_TRUE(CreerEntree(T::Villes, {"Ville " + std::to_string(i)}).Accepte);
    // 21 rows: the height no longer grows.
    const Releve vingt = relever();
    EXPECT_EQ(vingt.Hauteur, treize.Hauteur);
    EXPECT_TRUE(vingt.Defilement);
}

TEST_F(FicLstEditionTest, EscapeAndEmptyEntriesCreateAndRenameNothing)
{
    MessagesEnregistres messages;
    // The stored names after each of the six steps, compared in one go at the end.
    std::vector<std::vector<std::string>> apres;
    Ouvrir(T::Villes, [&](TFicheListeEdition& f) {
        {
            // The block ends the typing object right after the click returns, which checks that
            // its entry was used before the next step brings its own.
            const Frappes frappes({{"Rennes", Qt::Key_Escape}});
            CliquerCreation(f);
        }
        apres.push_back(Textes(T::Villes));
        {
            const Frappes frappes({{"", Qt::Key_Return}});
            CliquerCreation(f);
        }
        apres.push_back(Textes(T::Villes));
        {
            const Frappes frappes({{"Rennes"}});
            CliquerCreation(f);
        }
        apres.push_back(Textes(T::Villes));
        // One row in the open window as well as in the records: a creation that succeeds also
        // refreshes what is on screen.
        EXPECT_EQ(f.Lignes().size(), 1u) << "la liste remplie de nouveau";
        {
            // The field opens on the name: emptied then validated, nothing changes.
            const Frappes frappes({{"", Qt::Key_Return, true}});
            Modifier(f, 0, 1);
        }
        apres.push_back(Textes(T::Villes));
        {
            // A new name is typed in full and then given up with Escape: the old one has to stay.
            const Frappes frappes({{"Brest", Qt::Key_Escape}});
            Modifier(f, 0, 1);
        }
        apres.push_back(Textes(T::Villes));
        {
            const Frappes frappes({{"Brest"}});
            Modifier(f, 0, 1);
        }
        apres.push_back(Textes(T::Villes));
    });
    using V = std::vector<std::string>;
    // Nothing after the Escape and nothing after the empty entry, then Rennes, which outlasts the
    // emptied field and the Escape; only the last entry renames it to Brest. No message is shown
    // along the way.
    EXPECT_EQ(apres, (std::vector<V>{V{}, V{}, V{"Rennes"}, V{"Rennes"}, V{"Rennes"}, V{"Brest"}}));
    EXPECT_EQ(messages.Nombre(), 0u) << testing::PrintToString(messages.Textes());
}

TEST_F(FicLstEditionTest, ButtonsByKind)
{
    // One entry of each kind of the selection window, so that a row can be selected.
    const std::vector<std::pair<T, std::vector<std::string>>> unBouton{
        {T::Grades, {"Certifié"}},          {T::ModalitesAffectation, {"Définitive"}},
        {T::ModalitesService, {"Partagé"}}, {T::Fonctions, {"TUTEUR"}},
        {T::NaturesSupport, {"Poste"}},     {T::TypesEtablissement, {"Lycée agricole"}},
        {T::Statuts, {"Contractuel"}},      {T::EtablissementsVS, {"Lycée Chateaubriand"}},
        {T::Regimes, {"Externat"}},         {T::RegimesSortie, {"LIB", "Sortie libre"}}};
    // Each kind is opened twice: first with its entry selected, where the single button answers
    // true, then with the selection cleared, where it answers false.
    for (const auto& entree : unBouton) {
        const T type = entree.first;
        const std::vector<std::string>& textes = entree.second;
        SCOPED_TRACE(static_cast<int>(type));
        ASSERT_TRUE(CreerEntree(type, textes).Accepte);
        bool quitterCache = false;
        QString libelle;
        int32_t ligne = 0;
        const int fenetres = RepondreAuxModales([&] { EXPECT_TRUE(ChoisirDansListeEdition(type, QPoint(40, 40))); },
                                                [&](QWidget& m) {
                                                    // A cast to a reference throws when the window is of
                                                    // another type, so no null test is needed.
                                                    auto& f = dynamic_cast<TFicheListeEdition&>(m);
                                                    quitterCache = f.BtnQuitter->isHidden();
                                                    libelle = f.BtnValider->Caption();
                                                    // The first text of the entry is the one looked up,
                                                    // as it stands in column 0: for the kind with two
                                                    // texts that is LIB. A result of 0 is caught by the
                                                    // check after the window has closed.
                                                    ligne = LigneDe(f, type, textes[0]);
                                                    Selectionner(f, ligne);
                                                    Cliquer(f.BtnValider);
                                                });
        EXPECT_EQ(fenetres, 1);
        EXPECT_NE(ligne, 0);
        EXPECT_TRUE(quitterCache);
        EXPECT_EQ(libelle.toStdString(), TraduireCle("FicLstEditionQuitter"));
        // Without a selected row the same button answers false.
        RepondreAuxModales([&] { EXPECT_FALSE(ChoisirDansListeEdition(type, QPoint(40, 40))); },
                           [&](QWidget& m) {
                               auto& f = dynamic_cast<TFicheListeEdition&>(m);
                               f.ListeEdition->ViderSelection();
                               Cliquer(f.BtnValider);
                           });
    }
    // Kinds 8 to 12: Close cancels, even on a selected row; Validate takes it.
    ASSERT_TRUE(CreerEntree(T::Villes, {"Rennes"}).Accepte);
    ASSERT_TRUE(CreerEntree(T::Pays, {"Italie"}).Accepte);
    // Entries were created for two of these kinds only, so the action selects a row just when
    // there is one; the answer has to be false in both cases.
    for (T type : {T::Lieux, T::Villes, T::Nationalites, T::Pays, T::Formations}) {
        SCOPED_TRACE(static_cast<int>(type));
        bool quitterVisible = false;
        QString fermer, valider;
        const int fenetres = RepondreAuxModales([&] { EXPECT_FALSE(ChoisirDansListeEdition(type, QPoint(40, 40))); },
                                                [&](QWidget& m) {
                                                    auto& f = dynamic_cast<TFicheListeEdition&>(m);
                                                    quitterVisible = !f.BtnQuitter->isHidden();
                                                    fermer = f.BtnQuitter->Caption();
                                                    valider = f.BtnValider->Caption();
                                                    if (!f.Lignes().empty())
                                                        Selectionner(f, 1);
                                                    EXPECT_LT(f.BtnQuitter->x(), f.BtnValider->x());
                                                    Cliquer(f.BtnQuitter);
                                                });
        EXPECT_EQ(fenetres, 1);
        EXPECT_TRUE(quitterVisible);
        EXPECT_EQ(fermer.toStdString(), TraduireCle("FicLstEditionFermer"));
        EXPECT_EQ(valider.toStdString(), TraduireCle("FicLstEditionValider"));
    }
    // The same two-button window, left this time by Validate on its first row: the answer is true.
    RepondreAuxModales([&] { EXPECT_TRUE(ChoisirVille(QPoint(40, 40))); },
                       [&](QWidget& m) {
                           auto& f = dynamic_cast<TFicheListeEdition&>(m);
                           Selectionner(f, 1);
                           Cliquer(f.BtnValider);
                       });
}

TEST_F(FicLstEditionTest, ARefusedDeletionKeepsItsRowAnAcceptedOneRemovesItWithoutRefilling)
{
    for (const char* g : {"Certifié", "Contractuel", "Stagiaire"})
        ASSERT_TRUE(CreerEntree(T::Grades, {g}).Accepte);
    // This grade is not created by the test: it is expected in the list already, under its
    // dictionary text, and it is the one whose deletion is refused.
    const std::string agrege = TraduireCle("WinGrade/AGREGE");
    // No is the standing answer; Yes is given further down for the last deletion alone.
    MessagesEnregistres messages(ResultatMessage::Non);
    std::vector<LigneEdition> avant, refusee, non, oui;
    uint32_t contractuel = 0;
    Ouvrir(T::Grades, [&](TFicheListeEdition& f) {
        avant = f.Lignes();
        contractuel = f.ArticleDeLigne(LigneDe(f, T::Grades, "Contractuel"));
        // The default grade: the message explains the refusal, so no answer to it could delete the
        // row.
        Selectionner(f, LigneDe(f, T::Grades, agrege));
        Supprimer(f);
        refusee = f.Lignes();
        Selectionner(f, LigneDe(f, T::Grades, "Contractuel"));
        Supprimer(f);
        non = f.Lignes();
        // The row is still selected after the No, so the same key asks about the same grade again,
        // and this time Yes removes it.
        messages.Repondre({ResultatMessage::Oui});
        Supprimer(f);
        oui = f.Lignes();
    });
    // One message for the refusal, then one question for each of the two attempts on Contractuel.
    ASSERT_EQ(messages.Nombre(), 3u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicLstSelectionRefGradeParDefaut"));
    EXPECT_EQ(messages.Recus[0].Titre, TraduireCle("FicLstSelectionSuppressionImpossible"));
    EXPECT_EQ(messages.Recus[1].Boutons, BoutonsMessage::Oui | BoutonsMessage::Non);
    EXPECT_EQ(refusee, avant);
    EXPECT_EQ(non, avant);
    // The row gone, the others kept with their order as it was (a fill again would renumber them).
    std::vector<LigneEdition> attendu = avant;
    // The expected rows are the first reading minus the deleted record, with nothing else touched,
    // so a change of order or of any compared field would fail.
    std::erase_if(attendu, [&](const LigneEdition& l) { return l.Article == contractuel; });
    EXPECT_EQ(oui, attendu);
    EXPECT_EQ(oui.size() + 1, avant.size());
    EXPECT_EQ(Textes(T::Grades).size(), oui.size());
}

TEST_F(FicLstEditionTest, ASecondOpeningFreesTheFirstWindowAndNoPreparationShowsNothing)
{
    Ouvrir(T::Villes, [](TFicheListeEdition&) {});
    // A QPointer becomes null when its object is destroyed, which lets the test see the window
    // being freed without touching it.
    const QPointer<TFicheListeEdition> premiere = FicheListeEdition();
    ASSERT_FALSE(premiere.isNull()) << "gardée jusqu'à l'ouverture suivante";
    EXPECT_FALSE(premiere->isVisible());
    Ouvrir(T::Lieux, [](TFicheListeEdition&) {});
    EXPECT_TRUE(premiere.isNull());
    EXPECT_NE(FicheListeEdition(), nullptr);

    const QPointer<TFicheListeEdition> seconde = FicheListeEdition();
    int32_t resultat = 0;
    // An empty preparation function: the call returns 2 at once and shows no window. The answering
    // function closes a window only in case one comes up, so that the test cannot hang.
    const int fenetres = RepondreAuxModales(
        [&] { resultat = EditerListeNomenclature(QPoint(), std::string(), {}, true, T::Villes); },
        [](QWidget& m) { m.close(); });
    EXPECT_EQ(resultat, 2);
    EXPECT_EQ(fenetres, 0);
    // The window of the previous opening is still the current one: a call that shows nothing does
    // not free it either.
    EXPECT_EQ(FicheListeEdition(), seconde.data());
}

// Sub-kinds 10 to 19 of the selection window: its New button opens the list of the kind, and the choice comes
// back with the new entry's row.
TEST_F(FicLstEditionTest, TheSelectionWindowsNewButtonOpensTheList)
{
    TFicheSelection* s = FicheSelection();
    ASSERT_NE(s, nullptr);
    const size_t avant = Textes(T::Grades).size();
    // The second argument is the sub-kind: 10 stands for the grades, as the type read from the
    // opened list confirms.
    s->Preparer(0, 10, true, false, true);
    int32_t lignesAvant = 0, lignesApres = 0;
    bool cachee = false;
    T type = T::Villes;
    int fenetres = 0;
    // The selection runs a loop of its own, not a modal one: its showing is watched.
    QTimer veille;
    veille.setInterval(5);
    QObject::connect(&veille, &QTimer::timeout, [&] {
        if (!s->isVisible())
            return;
        // Stopped first, because the work below runs event loops of its own and the timer would
        // start it all over again.
        veille.stop();
        lignesAvant = s->ListeSelection->RowCount();
        // The list is modal over the selection's own loop: answered from there.
        fenetres = RepondreAuxModales([&] { Cliquer(s->BoutonNouveau); }, [&](QWidget& m) {
            auto& f = dynamic_cast<TFicheListeEdition&>(m);
            type = f.Type;
            // Read while the list is up: the selection window hides itself in the meantime.
            cachee = !s->isVisible();
            {
                const Frappes frappes({{"Hors classe"}});
                CliquerCreation(f);
            }
            Cliquer(f.BtnValider);
        });
        lignesApres = s->ListeSelection->RowCount();
        // Ends the selection's loop. Without it Executer would go on waiting for a choice.
        s->Annuler();
    });
    veille.start();
    // Blocks until the selection is cancelled, so the timer is started before it.
    s->Executer(QRect(), 4);
    EXPECT_EQ(fenetres, 1);
    EXPECT_EQ(type, T::Grades);
    EXPECT_TRUE(cachee);
    EXPECT_EQ(Textes(T::Grades).size(), avant + 1);
    // The selection list has gained exactly one row, the grade created in the other window,
    // without being prepared again by the test.
    EXPECT_EQ(lignesApres, lignesAvant + 1);
}

// The hours editor, on the forecast's AHE tables.
class FicLstEditionAHETest : public FicLstEditionTest {
protected:
    // The confirmation of several teachers is shown by this setting: whatever an earlier test left.
    GardeValeur<bool> confirmations{PreferencesUtilisateur().AfficherConfirmations, true};
    std::vector<uint32_t> profs;
    uint32_t indet = 0, club = 0;

    void SetUp() override
    {
        FicLstEditionTest::SetUp();
        for (const char* nom : {"MARTIN", "BERNARD", "DURAND"}) {
            ASSERT_TRUE(CreerProfesseur(nom, "Anne"));
            profs.push_back(XiNumeroCourant(cadre::Handle(TableProfesseur)));
        }
        // Two types that differ in DepuisGEP: the first one passes the filter of the STS-Web case
        // and the second does not. Counts of 2 and 1 in the tests come from this pair.
        indet = Type("ARE", "INDET", "INDETERMINE", true);
        club = Type("", "CLUB", "CLUB THEATRE", false);
    }
    // Creates a type of hours and returns its record. EXPECT_TRUE is used because the ASSERT
    // macros cannot stand in a function that returns a value.
    static uint32_t Type(const char* code, const char* libelle, const char* libelleLong, bool gep)
    {
        TypeAHE t;
        t.Code = code;
        t.Libelle = libelle;
        t.LibelleLong = libelleLong;
        t.DepuisGEP = gep;
        uint32_t article = 0;
        uint8_t existant = 0;
        EXPECT_TRUE(CrochetsDesTypesAHE().Creer(t, article, existant)) << libelle;
        return article;
    }
    // The types come in two groups, asked for with 0 and 1; the sum covers both.
    static size_t NombreTypes() { return CrochetsDesTypesAHE().Types(0).size() + CrochetsDesTypesAHE().Types(1).size(); }
    static double Duree(uint32_t professeur, uint32_t article)
    {
        // Starts at -1, which is no valid duration, so a value left unwritten cannot pass for zero
        // hours.
        double d = -1;
        CrochetsDesTypesAHE().Duree(professeur, article, d);
        return d;
    }
    // The editor of kind 5 for the teachers; `action` on the window once it waits.
    bool Editer(const std::vector<uint32_t>& p, const std::function<void(TFicheListeEdition&)>& action)
    {
        // Returns the editor's own answer; exactly one window has to open for it.
        bool resultat = false;
        EXPECT_EQ(RepondreAuxModales([&] { resultat = EditerAHEEtablissement(p, "MARTIN"); },
                                     [&](QWidget& m) { Agir(m, action); }),
                  1);
        return resultat;
    }
    static int32_t GrilleDe(TFicheListeEdition& f, const char* nom)
    {
        // From the column's name to its index, then to its place among the displayed columns. That
        // place counts from 1 and the grid from 0.
        return f.ListeEdition->PositionAffichageColonne(f.ListeEdition->IndiceColonne(nom)) - 1;
    }
    static int32_t LigneDeType(const TFicheListeEdition& f, uint32_t article)
    {
        for (size_t i = 0; i < f.Lignes().size(); ++i)
            if (f.Lignes()[i].Article == article)
                return static_cast<int32_t>(i) + 1;
        return 0;
    }
};

TEST_F(FicLstEditionAHETest, TheFilterStripOfAnSTSWebEstablishment)
{
    struct Releve {
        bool Bande, ColonneSTS, Creation;
        int32_t Fixes;
        size_t Lignes;
    };
    auto relever = [](TFicheListeEdition& f) {
        // Taken while the window is open: the strip, the STS column, the bit that offers the
        // creation row, the fixed rows and the rows of data.
        return Releve{!f.PanelHaut->isHidden(), f.ListeEdition->IndiceColonne("STS") >= 0,
                      (L(f)->VokOptions() & AvecCreation) != 0, L(f)->FixedRows(), f.Lignes().size()};
    };
    // Program-wide: put back whatever the clicks leave.
    GardeValeur<bool> filtreGarde(FiltreAHECompatiblesSCONET(), true);
    // Elsewhere than STS-Web: no strip, no column, and the filter does not apply.
    Releve ailleurs{};
    // The filter is on, yet both types are listed: outside STS-Web it has no effect.
    Editer({profs[0]}, [&](TFicheListeEdition& f) { ailleurs = relever(f); });
    EXPECT_FALSE(ailleurs.Bande);
    EXPECT_FALSE(ailleurs.ColonneSTS);
    EXPECT_TRUE(ailleurs.Creation);
    EXPECT_EQ(ailleurs.Lignes, 2u);

    ASSERT_TRUE(ModifierOrigineConstructionEtablissementCourant(2));
    Releve filtre{}, sansFiltre{};
    bool coche = false;
    QRect caseFiltre, bande;
    Editer({profs[0]}, [&](TFicheListeEdition& f) {
        filtre = relever(f);
        coche = f.CheckFiltreSCONET->Checked();
        caseFiltre = f.CheckFiltreSCONET->geometry();
        bande = f.PanelHaut->geometry();
        // The click works on the open window: the second reading is taken right after it, with no
        // new opening.
        Cliquer(f.CheckFiltreSCONET);
        sansFiltre = relever(f);
        Capturer(f, QStringLiteral("fic-lst-edition-ahe-sts"));
    });
    EXPECT_TRUE(filtre.Bande);
    EXPECT_TRUE(coche);
    EXPECT_EQ(caseFiltre.topLeft(), QPoint(5, 0));
    EXPECT_TRUE(bande.contains(caseFiltre));
    EXPECT_TRUE(filtre.ColonneSTS);
    EXPECT_FALSE(filtre.Creation);
    // Without the creation row one fixed row is left; once the filter is off the creation row is
    // back and there are 2.
    EXPECT_EQ(filtre.Fixes, 1);
    EXPECT_EQ(filtre.Lignes, 1u) << "les types du ministère seuls";
    // The click also changed the program-wide setting, and not just the box of this window.
    EXPECT_FALSE(FiltreAHECompatiblesSCONET());
    EXPECT_TRUE(sansFiltre.Creation);
    EXPECT_EQ(sansFiltre.Fixes, 2);
    EXPECT_EQ(sansFiltre.Lignes, 2u);
}

TEST_F(FicLstEditionAHETest, ATypeCreatedColumnByColumnOnlyOnceItsHoursAreValidated)
{
    MessagesEnregistres messages;
    std::vector<size_t> nombres;
    bool totaux = false;
    Editer({profs[0]}, [&](TFicheListeEdition& f) {
        totaux = !f.ListeTotalite->isHidden();
        // Three creations given up with Escape, in the first, the second and the third column.
        // None may leave a type behind, nor anything waiting in EnAttente.
        for (const std::vector<Frappes::Entree>& e : std::vector<std::vector<Frappes::Entree>>{
                 {{"tutorat", Qt::Key_Escape}},
                 {{"tutorat"}, {"Élève", Qt::Key_Escape}},
                 {{"tutorat"}, {"Élève à aider"}, {"2", Qt::Key_Escape}},
             }) {
            const Frappes frappes(e);
            CliquerCreation(f);
            nombres.push_back(NombreTypes());
            EXPECT_TRUE(f.EnAttente.empty());
        }
        {
            const Frappes frappes({{"tutorat"}, {"Élève à aider"}, {"2"}});
            CliquerCreation(f);
        }
        nombres.push_back(NombreTypes());
    });
    EXPECT_TRUE(totaux) << "un professeur : la bande des totaux";
    // The two types of the fixture after each abandoned creation, and a third one only when the
    // hours are validated too.
    EXPECT_EQ(nombres, (std::vector<size_t>{2, 2, 2, 3}));
    ASSERT_EQ(NombreTypes(), 3u);
    TypeAHE cree;
    // The created type is found by elimination: it is neither of the two records made by the
    // fixture.
    for (const TypeAHE& t : CrochetsDesTypesAHE().Types(0))
        if (t.Article != indet && t.Article != club)
            cree = t;
    EXPECT_EQ(cree.Code, "");
    // The texts are stored in capitals and without accents: tutorat becomes TUTORAT and Élève à
    // aider becomes ELEVE A AIDER.
    EXPECT_EQ(cree.Libelle, "TUTORAT");
    EXPECT_EQ(cree.LibelleLong, "ELEVE A AIDER");
    // Durations are fractions of a day, so the 2 typed as hours is stored as 2 / 24.
    EXPECT_DOUBLE_EQ(Duree(profs[0], cree.Article), 2.0 / 24);
    EXPECT_EQ(messages.Nombre(), 0u) << testing::PrintToString(messages.Textes());
}

TEST_F(FicLstEditionAHETest, HoursGivenToThreeTeachersAfterTheConfirmation)
{
    // One hour for the first teacher, three for the second and none for the third: the cell cannot
    // show a common value and reads xx,xx.
    ASSERT_TRUE(AjouterRelationProfAHE(profs[0], club, 1.0 / 24));
    ASSERT_TRUE(AjouterRelationProfAHE(profs[1], club, 3.0 / 24));
    MessagesEnregistres messages(ResultatMessage::Oui);
    std::string cellule;
    bool totaux = true;
    std::vector<std::string> departs;
    Editer(profs, [&](TFicheListeEdition& f) {
        totaux = !f.ListeTotalite->isHidden();
        const int32_t ligne = LigneDeType(f, club);
        EXPECT_EQ(ligne, 1) << "le type affecté d'abord";
        double depart = -1;
        cellule = TexteHeuresAHE(club, f.Professeurs, depart);
        // Selected again: whether its text is still selected when the keys come depends on where an earlier
        // test left the focus.
        const Frappes frappes({{"4", Qt::Key_Return, false, true}});
        // The hours column bears the name 3; its place in the grid is looked up and not assumed.
        Modifier(f, GrilleDe(f, "3"), ligne);
        departs = frappes.Departs;
    });
    EXPECT_FALSE(totaux) << "plusieurs professeurs : pas de totaux";
    EXPECT_EQ(cellule, "xx,xx");
    ASSERT_EQ(departs.size(), 1u);
    // The field opens without a digit from 1 to 9, so neither the 1 nor the 3 hours of a teacher
    // is offered as a starting value.
    EXPECT_EQ(departs[0].find_first_of("123456789"), std::string::npos) << departs[0];
    // One confirmation for the whole group, not one for each teacher.
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicLstEditionConfirmerModifAHEProf"));
    // The 4 hours replace what was there instead of adding to it, and the teacher who had none
    // gets them too.
    for (uint32_t p : profs)
        EXPECT_DOUBLE_EQ(Duree(p, club), 4.0 / 24) << p;
}

TEST_F(FicLstEditionAHETest, TheTotalsStripShowsItsCaptionAndTheTwoTotalsOnTheTitleColour)
{
    ASSERT_TRUE(ModifierOrigineConstructionEtablissementCourant(2));
    ASSERT_TRUE(AjouterRelationProfAHE(profs[0], indet, 1.0 / 24));
    ASSERT_TRUE(AjouterRelationProfAHE(profs[0], club, 2.0 / 24));
    QImage bande;
    QColor titre;
    int32_t largeurTotaux = 0;
    Editer({profs[0]}, [&](TFicheListeEdition& f) {
        // A failed assertion leaves only this function and not the test, so the image is checked
        // again once the window has closed.
        ASSERT_FALSE(f.ListeTotalite->isHidden());
        titre = QCouleur(f.ListeTotalite->JeuCouleurs().Couleurs[5]);
        // The width of the first column marks where the totals cell ends; the points read further
        // down are placed from it.
        largeurTotaux = f.ListeTotalite->Liste()->LargeurColonneGrille(0);
        bande = Capturer(*f.ListeTotalite->Liste()->viewport(), QStringLiteral("fic-lst-edition-ahe-totaux"));
    });
    ASSERT_FALSE(bande.isNull());
    const int32_t milieu = bande.height() / 2;
    EXPECT_EQ(QColor(bande.pixel(2, milieu)), titre) << "la cellule des totaux sur la couleur des titres";
    // The caption in white at the left, then at the right end the green and the red squares.
    const QRect gauche(0, 0, largeurTotaux / 2, bande.height());
    bool blanc = false;
    // One pure white pixel in the left half is enough to show that the caption is written; its
    // exact place is left free.
    for (int y = gauche.top(); y <= gauche.bottom() && !blanc; ++y)
        for (int x = gauche.left(); x <= gauche.right() && !blanc; ++x)
            blanc = QColor(bande.pixel(x, y)) == QColor(Qt::white);
    EXPECT_TRUE(blanc) << "le libellé des totaux écrit en blanc";
    int32_t vert = -1, rouge = -1;
    // Walks the middle line of the right half and keeps the first pixel of each exact colour. -1
    // means not found, so the two checks ask for both squares and for green before red.
    for (int x = largeurTotaux / 2; x < largeurTotaux; ++x) {
        const QColor c(bande.pixel(x, milieu));
        if (vert < 0 && c == QColor(0, 160, 0))
            vert = x;
        if (rouge < 0 && c == QColor(208, 0, 0))
            rouge = x;
    }
    EXPECT_GT(vert, 0);
    EXPECT_GT(rouge, vert) << "le carré vert puis le rouge";
    // The second cell: the teacher's occupation, white on the same colour.
    EXPECT_EQ(QColor(bande.pixel(largeurTotaux + 3, milieu)), titre);
}

} // namespace fic_lst_edition_test
