/*
 * Drives the establishment identity page the way a user does and compares the stored establishment
 * record with what the fields then show. A fixture prepares the tables, builds the page on demand
 * and offers helpers that click a field, type in its entry and end the entry. An entry stays open
 * while the click that opened it is still being handled, so the typing is queued on a timer before
 * the click. Records are filled before the page is opened, because it takes its captions and
 * selections from them. Reopening it replaces the previous page.
 */
#include "settings/ui/FicParametreEtablissementIdentite.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/edits/Saisies.h"
#include "datafile/CadreTables.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/files/VclFichi.h"
#include "framework/base/Dictionnaire.h"
#include "datafile/OuvertureBase.h"
#include "model/calendar/JoursFeries.h"
#include "model/records/TablesReference.h"
#include "model/records/WinEtablissement.h"
#include "settings/ui/CrochetsFenetresParametres.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using vok::test::MessagesEnregistres;

// Reads a text straight from the record, by the byte offset of its member and its width, so a
// check sees what is stored and not what a field shows. The offset is narrowed to 16 bits.
std::string TexteEtablissement(uint32_t e, std::size_t membre, uint16_t largeur)
{
    return cadre::Texte(TableEtablissement, e, uint16_t(membre), largeur);
}
std::string Adresse(uint32_t e)
{
    return TexteEtablissement(e, offsetof(TEtablissement, Adresse), 256);
}
std::string Departement(uint32_t e)
{
    return TexteEtablissement(e, offsetof(TEtablissement, Departement), 41);
}

// The base of a slot with every table and its principal establishment; the page built on it.
class IdentiteTest : public vok::test::TablesDeTest {
protected:
    // The number is the one the postal code test passes to EntreeFichierBase to read the modified
    // flag; the two must stay equal.
    IdentiteTest() : TablesDeTest(21, {&TableEtablissement, &TableGenreEtablissement}) {}
    // The page goes first, while the tables it was built on still exist. Leaving consultation mode
    // here keeps a test that entered it from passing it on to the next one; the base class is torn
    // down last.
    void TearDown() override
    {
        Page.reset();
        QuitterModeConsultation();
        TablesDeTest::TearDown();
    }

    // Owns the whole window. References handed out by Ouvrir point into it and end with the next
    // Ouvrir or with TearDown.
    std::unique_ptr<TFrameParametreContainerEtablissementIdentite> Page;

    // Builds a fresh page from the tables as they stand now, so a test stores its values before
    // calling it. The new window is created before the previous one is destroyed, as the argument
    // is evaluated before reset runs. Returns the first frame; the others are reached through
    // Page->Pages.
    TFicheParametreEtablissementIdentite& Ouvrir()
    {
        Page.reset(TQxCustomFrame::Creer<TFrameParametreContainerEtablissementIdentite>(nullptr));
        Page->show();
        return *Page->Pages.front();
    }
    static uint32_t Principal() { return EtablissementParDefaut(); }
    // A failed ASSERT leaves this helper only: the calling test carries on with whatever was
    // stored.
    static void Stocker(std::string_view departement, std::string_view academie)
    {
        ASSERT_TRUE(ModifierDepartementEtablissement(Principal(), departement));
        ASSERT_TRUE(ModifierAcademieEtablissement(Principal(), academie));
    }
    // Clicks the field and, once its entry is open, runs `saisie` on it.
    static void Saisir(TFicheParametreEtablissementIdentite& fiche, int32_t tag, const std::function<void()>& saisie)
    {
        // Must be queued before the click, since the click does not return until the entry has
        // ended. The callback is copied into the timer and has to end the entry itself, by a
        // closing key or another click; otherwise the click would go on waiting.
        QTimer::singleShot(0, [saisie] {
            ASSERT_NE(ChampTexteOuvert(), nullptr);
            saisie();
        });
        QTest::mouseClick(fiche.Champ(tag), Qt::LeftButton, {}, QPoint(10, 10));
    }
    // Lets the queued entry of the next field open, and ends it (cancelled) as soon as it is.
    static void FermerSuivante()
    {
        // Polls every 5 ms for 40 ms. A timer is used because the next entry may open during the
        // wait and hold it up; the timer still fires inside that entry and cancels it. When no
        // entry opens, this is just a pause.
        QTimer fermeture;
        fermeture.setInterval(5);
        QObject::connect(&fermeture, &QTimer::timeout, [] {
            if (EntreeEnCours())
                TerminerSaisieEnCours(true);
        });
        fermeture.start();
        QTest::qWait(40);
        fermeture.stop();
    }
    // Needs an open entry, which Saisir has checked. Return and Tab validate, Escape cancels. To
    // replace a text already there, the caller first selects it with Ctrl+A.
    static void Taper(const char* texte, Qt::Key fin = Qt::Key_Return)
    {
        QTest::keyClicks(ChampTexteOuvert(), QString::fromUtf8(texte));
        QTest::keyClick(ChampTexteOuvert(), fin);
    }
};

// Department and academy are worked out separately from the same code: "97800" empties the
// department yet still selects Réunion. Overseas codes give a three-digit department, "97400"
// becoming "974", where "75011" gives "75".
TEST_F(IdentiteTest, ThePostalCodeFillsTheDepartmentAndTheAcademy)
{
    struct Cas {
        const char* CodePostal;
        const char* Departement;
        const char* Academie;
        const char* Zone;
    };
    // Before each: department "13", academy Aix-Marseille (zone B).
    const Cas cas[] = {
        {"75011", "75", "Paris", "C"},
        {"97400", "974", "Réunion", "Réunion"},
        {"97800", "", "Réunion", "Réunion"},  // 978 is no department but belongs to Réunion
        {"00120", "", "", ""},                // 0 is no department and matches no academy
        {"45000", "45", "Orléans-Tours", "B"},
        {"A7500", "13", "Aix-Marseille", "B"}, // not digits: nothing changes
        {"7", "7", "Grenoble", "A"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.CodePostal);
        // Every row starts again from the same pair, so an emptied value, a changed one and an
        // untouched one can be told apart.
        Stocker("13", "Aix-Marseille");
        TFicheParametreEtablissementIdentite& fiche = Ouvrir();
        ASSERT_EQ(fiche.ComboBoxAcademie->currentText(), "Aix-Marseille");
        fiche.DepartementDuCodePostal(c.CodePostal);
        fiche.AcademieDuCodePostal(c.CodePostal);
        EXPECT_EQ(Departement(Principal()), c.Departement);
        EXPECT_EQ(fiche.Champ(ChampIdentite::Departement)->Caption().toStdString(), c.Departement);
        EXPECT_EQ(AcademieEtablissement(Principal()), c.Academie);
        EXPECT_EQ(fiche.ComboBoxAcademie->currentText().toStdString(), c.Academie);
        EXPECT_EQ(fiche.Champ(ChampIdentite::ZoneVacances)->Caption().toStdString(), c.Zone);
    }
}

// Typed in its field: stored, then the department and academy follow, and Enter opens the town's entry.
TEST_F(IdentiteTest, APostalCodeTypedInItsFieldIsStoredAndEnterGoesToTheNextField)
{
    TFicheParametreEtablissementIdentite& fiche = Ouvrir();
    // Cleared after opening, so that only what is typed below can set the flag checked at the end.
    EntreeFichierBase(21).SetModifie(false);
    bool villeOuverte = false;
    // Both lambdas capture the test's locals by reference; the wait after the click keeps these
    // alive until the inner timer has run.
    Saisir(fiche, ChampIdentite::CodePostal, [&] {
        Taper("75011");
        // The next field's entry opens once this one has returned.
        QTimer::singleShot(20, [&] {
            villeOuverte = ChampTexteOuvert() != nullptr &&
                           ChampTexteOuvert()->parentWidget() == fiche.Champ(ChampIdentite::Ville);
            TerminerSaisieEnCours(true);
        });
    });
    // Leaves time for the 20 ms timer to look at the town's entry and cancel it.
    QTest::qWait(100);
    EXPECT_TRUE(villeOuverte);
    EXPECT_EQ(CPEtablissementCourant(), "75011");
    EXPECT_EQ(fiche.Champ(ChampIdentite::CodePostal)->Caption(), "75011");
    EXPECT_EQ(Departement(Principal()), "75");
    EXPECT_EQ(AcademieEtablissement(Principal()), "Paris");
    EXPECT_TRUE(EntreeFichierBase(21).Modifie());
}

TEST_F(IdentiteTest, AClickWhileAnEntryIsOpenOnlyEndsIt)
{
    // The search makes the establishment current and the change applies to the current one, hence
    // the order.
    ASSERT_TRUE(ChercherEtablissement(Principal()) && ModifierNomEtablissementCourant("Collège"));
    TFicheParametreEtablissementIdentite& fiche = Ouvrir();
    // Starts as true so that the test fails if the callback never runs.
    bool villeOuverte = true;
    Saisir(fiche, ChampIdentite::Nom, [&] {
        QTest::keyClicks(ChampTexteOuvert(), QStringLiteral(" Zola"));
        fiche.EditIdentiteEtablissementMouseUp(fiche.Champ(ChampIdentite::Ville));
        villeOuverte = ChampTexteOuvert() != nullptr &&
                       ChampTexteOuvert()->parentWidget() == fiche.Champ(ChampIdentite::Ville);
    });
    FermerSuivante();
    EXPECT_FALSE(villeOuverte);
    EXPECT_EQ(ChampTexteOuvert(), nullptr);
    EXPECT_EQ(NomEtablissement(Principal()), "Collège"); // ended without validating
}

// Line 1 takes 40 characters; line 2 follows line 1 padded to exactly 40.
TEST_F(IdentiteTest, TheAddressKeepsItsFirstLineAtFortyCharacters)
{
    TFicheParametreEtablissementIdentite& fiche = Ouvrir();
    // The cancelled entry must store nothing. The same fifty characters validated with Tab are
    // then cut to forty.
    Saisir(fiche, ChampIdentite::Adresse1, [] { Taper(std::string(50, 'a').c_str(), Qt::Key_Escape); });
    EXPECT_EQ(Adresse(Principal()), "");
    Saisir(fiche, ChampIdentite::Adresse1, [] { Taper(std::string(50, 'a').c_str(), Qt::Key_Tab); });
    FermerSuivante();
    EXPECT_EQ(Adresse(Principal()), std::string(40, 'a'));
    Saisir(fiche, ChampIdentite::Adresse1, [] {
        // Selects the forty characters already there, so that the typed text replaces them.
        QTest::keyClick(ChampTexteOuvert(), Qt::Key_A, Qt::ControlModifier);
        Taper("12 rue Haute");
    });
    FermerSuivante();
    Saisir(fiche, ChampIdentite::Adresse2, [] { Taper("BP 7"); });
    FermerSuivante();
    const std::string attendue = "12 rue Haute" + std::string(28, ' ') + "BP 7";
    EXPECT_EQ(Adresse(Principal()), attendue);
    EXPECT_EQ(fiche.Champ(ChampIdentite::Adresse1)->Caption().size(), 40);
    EXPECT_EQ(fiche.Champ(ChampIdentite::Adresse2)->Caption(), "BP 7");
    // Line 1 again: line 2 stays behind it.
    Saisir(fiche, ChampIdentite::Adresse1, [] {
        QTest::keyClick(ChampTexteOuvert(), Qt::Key_A, Qt::ControlModifier);
        Taper("3 place Verte", Qt::Key_Escape);
    });
    Saisir(fiche, ChampIdentite::Adresse1, [] {
        QTest::keyClick(ChampTexteOuvert(), Qt::Key_A, Qt::ControlModifier);
        Taper("3 place Verte");
    });
    FermerSuivante();
    EXPECT_EQ(Adresse(Principal()), "3 place Verte" + std::string(27, ' ') + "BP 7");
}

TEST_F(IdentiteTest, AChangeOfHolidayZoneWarnsOnlyWhenTheBaseHasHolidays)
{
    MessagesEnregistres messages;
    Stocker("75", "Paris");
    TFicheParametreEtablissementIdentite& fiche = Ouvrir();
    // Qt emits activated for a user's choice only, not for setCurrentIndex, so the signal is
    // emitted by hand to run the page's handler.
    const auto choisir = [&fiche](const char* academie) {
        fiche.ComboBoxAcademie->setCurrentIndex(fiche.ComboBoxAcademie->findText(QString::fromUtf8(academie)));
        fiche.ComboBoxAcademie->activated(fiche.ComboBoxAcademie->currentIndex());
    };
    ASSERT_EQ(NombreJoursFeries(), 0u);
    // Paris is in zone C, so the zone does change here; only the lack of holidays keeps the page
    // silent.
    choisir("Lille"); // zone B, no holiday
    EXPECT_EQ(AcademieEtablissement(Principal()), "Lille");
    EXPECT_EQ(messages.Nombre(), 0u);

    // From here on a change of zone has holidays to warn about. Lille to Amiens stays in zone B
    // and says nothing; Amiens to Créteil goes from B to C and warns once.
    ASSERT_TRUE(AjouterJourFerie(46000, 46007));
    choisir("Amiens"); // zone B again
    EXPECT_EQ(messages.Nombre(), 0u);
    choisir("Créteil"); // zone C
    ASSERT_EQ(messages.Nombre(), 1u);
    // Two translated sentences joined by the literal marker \crlf\, backslashes included.
    EXPECT_EQ(messages.Recus[0].Texte,
              TraduireCle("FicParametreEtablissementIdentiteSurChangementAcademie") + "\\crlf\\" +
                  TraduireCle("FicParametreEtablissementIdentiteVerifierVacances"));
    EXPECT_EQ(fiche.Champ(ChampIdentite::ZoneVacances)->Caption(), "C");

    // From the postal code, its own first sentence.
    fiche.AcademieDuCodePostal("13100");
    ASSERT_EQ(messages.Nombre(), 2u);
    // With a start position of 0, rfind can match only at the beginning, so this checks the first
    // sentence and leaves the rest of the message open.
    EXPECT_EQ(messages.Recus[1].Texte.rfind(TraduireCle("FicParametreEtablissementIdentiteSurChangementDepartement"), 0),
              0u);
}

// A stored name in another spelling is recognised, takes the table's spelling, and says nothing.
TEST_F(IdentiteTest, AStoredAcademyIsRecognisedWithoutCaseOrAccents)
{
    MessagesEnregistres messages;
    // With a holiday in the base a change of zone would warn, so the silence checked below shows
    // that correcting the spelling on opening does not count as one.
    ASSERT_TRUE(AjouterJourFerie(46000, 46007));
    Stocker("974", "reunion");
    TFicheParametreEtablissementIdentite& fiche = Ouvrir();
    EXPECT_EQ(fiche.ComboBoxAcademie->currentText(), "Réunion");
    EXPECT_EQ(AcademieEtablissement(Principal()), "Réunion");
    EXPECT_EQ(fiche.Champ(ChampIdentite::ZoneVacances)->Caption(), "Réunion");
    EXPECT_EQ(fiche.ZoneCourante, 8);
    EXPECT_EQ(messages.Nombre(), 0u);

    // An unknown name selects nothing and stays as stored.
    Stocker("", "Atlantide");
    // Replaces the page above, so `fiche` must not be used from here on.
    TFicheParametreEtablissementIdentite& autre = Ouvrir();
    EXPECT_EQ(autre.ComboBoxAcademie->currentIndex(), -1);
    EXPECT_EQ(AcademieEtablissement(Principal()), "Atlantide");
    EXPECT_EQ(autre.ComboBoxAcademie->count(), 35);
}

TEST_F(IdentiteTest, ConsultationDisablesEveryControlAndEveryEntry)
{
    ASSERT_TRUE(ChercherEtablissement(Principal()) && ModifierNomEtablissementCourant("Lycée"));
    EntrerModeConsultation();
    TFicheParametreEtablissementIdentite& fiche = Ouvrir();
    // Tags run from 1 up to and including NombreChampsIdentite.
    for (int32_t tag = 1; tag <= NombreChampsIdentite; ++tag)
        EXPECT_FALSE(fiche.Champ(tag)->isEnabled()) << tag;
    EXPECT_FALSE(fiche.CBTypeEtablissement->isEnabled());
    EXPECT_FALSE(fiche.ComboBoxAcademie->isEnabled());
    EXPECT_FALSE(fiche.BtnTypeEtablissement->isEnabled());
    EXPECT_EQ(fiche.Champ(ChampIdentite::Nom)->Caption(), "Lycée");
    // Calls the handler directly, since Qt delivers no click to a disabled field: the handler has
    // to refuse by itself.
    fiche.EditIdentiteEtablissementMouseUp(fiche.Champ(ChampIdentite::Nom));
    EXPECT_EQ(ChampTexteOuvert(), nullptr);
}

TEST_F(IdentiteTest, OneFramePerEstablishmentAndTheTransferAsksFirst)
{
    {
        // The inner block ends this reference before the next Ouvrir destroys the page it points
        // to.
        TFicheParametreEtablissementIdentite& seule = Ouvrir();
        ASSERT_EQ(Page->Pages.size(), 1u);
        EXPECT_FALSE(seule.BtnTransfert->isVisible());
        EXPECT_EQ(seule.VokPanelTitre->Caption(), TexteTraduit("FicParametreEtablissementIdentiteTitreUnSeul"));
    }
    ASSERT_TRUE(cadre::Creer(TableEtablissement, [](void* a) {
        static_cast<TEtablissement*>(a)->RangEtablissement = 1;
        cadre::PoserTexte(a, offsetof(TEtablissement, Nom), 256, "Annexe");
        cadre::PoserTexte(a, offsetof(TEtablissement, NumeroRNE), 9, "0750001A"); // the number is unique
    }));
    // Read straight after the creation, while the new record is still the current one.
    const uint32_t annexe = EtablissementCourant();
    Ouvrir();
    ASSERT_EQ(Page->Pages.size(), 2u);
    TFicheParametreEtablissementIdentite& premiere = *Page->Pages[0];
    TFicheParametreEtablissementIdentite& seconde = *Page->Pages[1];
    EXPECT_EQ(premiere.Etablissement, Principal());
    EXPECT_EQ(seconde.Etablissement, annexe);
    // The frames stand side by side, the second starting where the first ends.
    EXPECT_EQ(seconde.x(), premiere.width());
    EXPECT_EQ(seconde.Champ(ChampIdentite::Nom)->Caption(), "Annexe");
    EXPECT_TRUE(premiere.BtnTransfert->isVisible());
    EXPECT_EQ(seconde.BtnTransfert->Caption(), TexteTraduit("FicParametreEtablissementIdentiteTransfertSecond"));

    std::vector<std::string> affiches;
    Installer(CrochetsDesFenetresParametres().AfficherAffichage,
              [&affiches](const std::string& g, const std::string& o) { affiches.push_back(g + "/" + o); });
    // The first click is answered no: the question is asked, both establishments remain and no
    // display is requested. The second click is answered yes: the first frame's establishment
    // alone remains, as the default one, and a single display is requested.
    MessagesEnregistres messages(ResultatMessage::Non);
    seconde.BtnTransfertClick();
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(NombreDEtablissements(), 2u);
    EXPECT_TRUE(affiches.empty());
    messages.Repondre({ResultatMessage::Oui});
    seconde.BtnTransfertClick();
    EXPECT_EQ(NombreDEtablissements(), 1u);
    EXPECT_EQ(EtablissementParDefaut(), premiere.Etablissement);
    EXPECT_EQ(affiches, std::vector<std::string>{"VOK/MAT"});
}

// The ministry's status shows for a base built from STS-Web only.
TEST_F(IdentiteTest, TheStatusLabelShowsForAnSTSWebBase)
{
    struct Cas {
        uint8_t Origine, Statut, Sensible;
        const char* Texte; // null: hidden
    };
    // Statut chooses between "privé" (1) and "public" (0), and Sensible adds the zone. The last
    // two rows repeat those flags with another origin, so the origin alone hides the label.
    const Cas cas[] = {{2, 1, 0, "Etablissement privé"}, {2, 0, 1, "Etablissement public - Zone sensible"},
                       {1, 0, 1, nullptr},               {0, 1, 0, nullptr}};
    for (const Cas& c : cas) {
        // ModifierCourant writes to the current record, so the principal establishment is made
        // current first.
        ASSERT_TRUE(ChercherEtablissement(Principal()));
        ASSERT_TRUE(cadre::ModifierCourant(TableEtablissement, 0x14, [&](void* a) {
            auto* e = static_cast<TEtablissement*>(a);
            e->OrigineConstruction = c.Origine;
            e->Statut = c.Statut;
            e->Sensible = c.Sensible;
        }, true));
        TFicheParametreEtablissementIdentite& fiche = Ouvrir();
        // isVisible is true only when the parents are shown too, which Ouvrir sees to.
        EXPECT_EQ(fiche.LabelStatutZoneSensible->isVisible(), c.Texte != nullptr) << int(c.Origine);
        if (c.Texte != nullptr)
            EXPECT_EQ(fiche.LabelStatutZoneSensible->text(), QString::fromUtf8(c.Texte));
    }
}

TEST_F(IdentiteTest, TheTypeIsChosenInTheComboOrThroughTheSelectionDialog)
{
    ASSERT_TRUE(CreerGenreEtablissement("Lycée professionnel"));
    // Looks the new type up by its label to get its number; 0 would mean it was not found.
    const uint32_t pro = cadre::NumeroDeTexte(TableGenreEtablissement, 3, MembreLibelle25, 26, "Lycée professionnel");
    ASSERT_NE(pro, 0u);
    TFicheParametreEtablissementIdentite& fiche = Ouvrir();
    // The selection dialog is there: the chooser is offered.
    EXPECT_TRUE(fiche.BtnTypeEtablissement->isEnabled());
    const int32_t indice = fiche.CBTypeEtablissement->findText(QStringLiteral("Lycée professionnel"));
    ASSERT_GE(indice, 0);
    fiche.CBTypeEtablissement->setCurrentIndex(indice);
    fiche.CBTypeEtablissement->activated(indice);
    // Article reads the current record, so the principal establishment is searched again before
    // its type is compared.
    ASSERT_TRUE(ChercherEtablissement(Principal()));
    EXPECT_EQ(cadre::Article<TEtablissement>(TableEtablissement)->GenreEtablissement, pro);

    // Answers for the user in place of the selection dialog (its own test drives it): the row of "Collège".
    std::vector<std::string> lignes;
    std::string titre;
    // The hook keeps references to `titre` and `lignes`, which therefore have to outlive the
    // click. It answers with a row index counted from 0; a label missing from the list would give
    // the number of rows, one past the last.
    Installer(CrochetsDesFenetresParametres().ChoisirDansLaSelection,
              [&](const std::string& t, const std::string&, const std::vector<std::string>& l, int32_t& choisie) {
                  titre = t;
                  lignes = l;
                  choisie = int32_t(std::find(l.begin(), l.end(), TraduireCle("WinGenreEtablissementCollege")) -
                                    l.begin());
                  return int32_t(1);
              });
    TFicheParametreEtablissementIdentite& autre = Ouvrir();
    EXPECT_TRUE(autre.BtnTypeEtablissement->isEnabled());
    // The « … » button is as wide as it is high, with its picture in it, and a click on it opens the chooser.
    TQxFlatBoutonImage& bouton = *autre.BtnTypeEtablissement;
    EXPECT_GE(bouton.width(), 16);
    EXPECT_EQ(bouton.width(), bouton.height());
    const QImage image = bouton.grab().toImage();
    // The corner pixel serves as the background colour; an empty extent would mean that the button
    // shows no picture.
    EXPECT_FALSE(vok::test::EtendueEncre(image, image.pixelColor(0, 0)).isEmpty());
    QTest::mouseClick(&bouton, Qt::LeftButton, {}, bouton.rect().center());
    EXPECT_EQ(titre, TraduireCle("FicParametreEtablissementIdentiteTypesEtablissement"));
    // The dialog is offered one row for each type in the table, including the one created above.
    EXPECT_EQ(lignes.size(), std::size_t(cadre::Nombre(TableGenreEtablissement)));
    // The chosen row must reach both the combo and the stored record.
    EXPECT_EQ(autre.CBTypeEtablissement->currentText().toStdString(), TraduireCle("WinGenreEtablissementCollege"));
    EXPECT_EQ(LibelleGenreDeEtablissement(Principal()), TraduireCle("WinGenreEtablissementCollege"));
}

} // namespace
