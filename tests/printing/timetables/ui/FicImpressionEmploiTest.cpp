/*
 * Checks the timetable print window: the scopes and counts it offers, its titles, paper, margins,
 * weeks and option tabs, and how its choices are saved and read again. The list windows are
 * replaced by hooks that return prepared rows for the flags of a scope, and these must be
 * installed before the window opens. FenetreImpressionEmploi builds the window directly from
 * parameters. RouteImpressionEmploi runs a print definition, looks at the modal window from a
 * timer and closes it, which writes its options into a set shared between tests. Printers and
 * message boxes are replaced, so no test waits for a user or a device.
 */
#include "printing/timetables/ui/FicImpressionEmploi.h"
#include "publication/gfx/WinGestionHTML.h"

#include "controls/buttons/QxCheckBox.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/edits/QxMemo.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/lists/QxSkinTreeControl.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/calendar/VclEdDom.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "printing/DefinitionsImpression.h"
#include "printing/DestinationPdf.h"
#include "printing/grids/WinImprimableEmploi.h"
#include "printing/timetables/LegendesFicheEmploi.h"
#include "printing/timetables/ui/QxSkinImpressionPrevi.h"
#include "settings/ui/CrochetsFenetresParametres.h"
#include "support/BaseDeTest.h"
#include "support/CalendrierDeTest.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"
#include "support/ui/ImprimanteFactice.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTreeWidgetItem>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace fic_impression_emploi_test {

using Lignes = TLignesContenuListeImp;
using Remplissage = CrochetsImpressionCommun::TRemplissage;

// Row kinds of the list contents: a class part, a room group and a room of a group.
constexpr uint8_t SortePartie = 1, SalleGroupe = 1, SalleDeGroupe = 2;

Lignes Classes(int classes, int parties)
{
    // The plain classes come first and the parts last: Classes(1, 2) gives three rows, the first
    // keeping its default kind and the other two marked SortePartie.
    Lignes l(size_t(classes + parties));
    for (int i = classes; i < classes + parties; ++i)
        l[size_t(i)].Sorte = SortePartie;
    return l;
}

// The list windows' contents by scope (selection, extraction, all): the lists show nothing here, so their
// rows are given as the list would give them for the kind flags of each scope.
Remplissage ContenuParPortee(uint8_t genre, const std::array<Lignes, 3>& portees)
{
    // The genre and the rows are copied into the function, because it is called long after this
    // one has returned. Flags that match none of the three scopes leave the caller's rows as they
    // were.
    return [genre, portees](uint32_t drapeaux, Lignes& lignes) {
        for (uint8_t p = 0; p < 3; ++p)
            if (DrapeauxRemplissageImp(genre, p) == drapeaux)
                lignes = portees[p];
    };
}

// Returns the hook itself by reference, so that an installation can replace it and put the former
// one back. A genre without its own case falls to the teachers' list.
Remplissage& ListeDe(uint8_t genre)
{
    CrochetsImpressionCommun& k = CrochetsDeImpressionCommun();
    switch (genre) {
    case ImpEmploiClasses: return k.RemplirContenuListeClasses;
    case ImpEmploiEleves: return k.RemplirContenuListeEleves;
    case ImpEmploiGroupes: return k.RemplirContenuListeGroupes;
    case ImpEmploiSalles: return k.RemplirContenuListeSalles;
    default: return k.RemplirContenuListeProfesseurs;
    }
}

// Lets expected texts follow the dictionary instead of repeating the translation.
QString Texte(const char* cle) { return QString::fromStdString(TraduireCle(cle)); }

class FenetreImpressionEmploi : public ::testing::Test {
protected:
    // The members below are built before this body runs, so the location guard, the teachers'
    // rows, the printers and the message recorder are already in place when the school year is
    // prepared.
    FenetreImpressionEmploi() { vok::test::PreparerAnneeScolaire2024(); }

    // Opens the window on weeks 1 to 52 without a modal loop and without attaching a definition's
    // options. The caller owns it, and a hook declared earlier in the same scope outlives it.
    std::unique_ptr<TFicheImpressionEmploi> Ouvrir(uint8_t genre, bool parSemaine = false, bool parties = false)
    {
        TParametresImpressionEmploi p;
        p.GenreImpression = genre;
        p.ParSemaine = parSemaine;
        p.PartiesAffichees = parties;
        p.Semaines = TypeDomaineHebdomadaire::DeA(1, 52);
        auto fiche = std::make_unique<TFicheImpressionEmploi>(p);
        fiche->show();
        return fiche;
    }
    vok::test::GardeEmplacementBase emplacement{0};
    // Every list holds that many rows in each scope unless a test says otherwise.
    TInstallationCrochet<Remplissage> professeurs{ListeDe(ImpEmploiProfesseurs),
                                                  ContenuParPortee(ImpEmploiProfesseurs, {Lignes(2), Lignes(1), Lignes(4)})};
    // Their driver's settings dialog can be answered by a function given to Pilote->Editer.
    vok::test::ImprimantesFactices imprimantes;
    vok::test::MessagesEnregistres messages;
};

TEST_F(FenetreImpressionEmploi, TheScopesShowTheirCountsAndTheirDetailByGenre)
{
    // Each row gives the contents of the three scopes, then the expected counts, the radio buttons
    // expected to be enabled and the detail of the scope the window opens on. A scope without rows
    // shows "(0)" and cannot be chosen.
    const struct {
        uint8_t Genre;
        bool Parties;
        std::array<Lignes, 3> Contenus;
        QString Nombres[3];
        bool Actifs[3];
        QString Detail[3];
    } cas[] = {
        // A class and two parts selected, the list showing parts: both counted, both named.
        {ImpEmploiClasses, true, {Classes(1, 2), Lignes(), Classes(2, 3)},
         {"(3)", "(0)", "(5)"}, {true, false, true}, {"1 classe", "2 parties", ""}},
        // The same without parts shown: only the class, no detail.
        {ImpEmploiClasses, false, {Classes(1, 2), Lignes(), Classes(2, 3)},
         {"(1)", "(0)", "(2)"}, {true, false, true}, {"", "", ""}},
        // Rooms: only a room group with its two rooms, the three counts added, no isolated room.
        {ImpEmploiSalles, false,
         {Lignes{{0, 0, SalleGroupe}, {0, 0, SalleDeGroupe}, {0, 0, SalleDeGroupe}}, Lignes(),
          Lignes{{0, 0, SalleGroupe}, {0, 0, SalleDeGroupe}, {0, 0, SalleDeGroupe}}},
         {"(3)", "(0)", "(3)"}, {true, false, true}, {"1 groupe", "2 salles de groupe", ""}},
    };
    for (const auto& c : cas) {
        // Installed before the window opens, since the counts are read from it. It is removed at
        // the end of the turn, after the window, so the next case starts from the former hook.
        TInstallationCrochet<Remplissage> liste{ListeDe(c.Genre), ContenuParPortee(c.Genre, c.Contenus)};
        auto f = Ouvrir(c.Genre, false, c.Parties);
        EXPECT_TRUE(f->Texte.empty());
        // Both arrays follow the order of the scopes: selection, extraction, all.
        const QLabel* labels[3] = {f->LabelNbSelections, f->LabelNbExtractions, f->LabelNbTout};
        const TQxSkinRadioButton* radios[3] = {f->RadioButtonSelection, f->RadioButtonExtraction, f->RadioButtonTout};
        for (int p = 0; p < 3; ++p) {
            EXPECT_EQ(labels[p]->text(), c.Nombres[p]) << int(c.Genre) << " " << p;
            EXPECT_EQ(radios[p]->isEnabled(), c.Actifs[p]) << int(c.Genre) << " " << p;
        }
        // The selection holds rows in all three cases, so it is the scope taken first and the one
        // the detail labels describe.
        EXPECT_TRUE(f->RadioButtonSelection->Checked());
        EXPECT_EQ(f->LabelNombreClasseOuGroupe->text(), c.Detail[0]) << int(c.Genre);
        EXPECT_EQ(f->LabelNombreComposanteOuParties->text(), c.Detail[1]) << int(c.Genre);
        EXPECT_EQ(f->LabelNombreSalleSimple->text(), c.Detail[2]) << int(c.Genre);
    }
}

TEST_F(FenetreImpressionEmploi, AnEmptySelectionOpensOnTheExtractionThenOnAllAndAClickChangesTheDetail)
{
    {
        TInstallationCrochet<Remplissage> liste{ListeDe(ImpEmploiProfesseurs),
                                                ContenuParPortee(ImpEmploiProfesseurs, {Lignes(), Lignes(2), Lignes(3)})};
        // The extraction wins with 2 rows although "all" has 3: the order of the scopes decides,
        // not their size.
        EXPECT_EQ(Ouvrir(ImpEmploiProfesseurs)->ChoixDonnees(), PorteeExtraction);
    }
    {
        TInstallationCrochet<Remplissage> liste{ListeDe(ImpEmploiProfesseurs),
                                                ContenuParPortee(ImpEmploiProfesseurs, {Lignes(), Lignes(), Lignes(3)})};
        auto f = Ouvrir(ImpEmploiProfesseurs);
        // With both the selection and the extraction empty, only "all" is left to open on.
        EXPECT_EQ(f->ChoixDonnees(), PorteeTout);
        EXPECT_TRUE(f->RadioButtonTout->Checked());
    }
    TInstallationCrochet<Remplissage> liste{ListeDe(ImpEmploiClasses),
                                            ContenuParPortee(ImpEmploiClasses, {Classes(1, 0), Lignes(), Classes(2, 1)})};
    auto f = Ouvrir(ImpEmploiClasses, false, true);
    // The detail must follow the scope: it goes from one class to the "all" rows, Classes(2, 1),
    // that is two classes and one part. The word is plural for two and singular for one.
    f->ChoisirPortee(PorteeTout);
    EXPECT_TRUE(f->RadioButtonTout->Checked());
    EXPECT_FALSE(f->RadioButtonSelection->Checked());
    EXPECT_EQ(f->LabelNombreClasseOuGroupe->text(), QStringLiteral("2 classes"));
    EXPECT_EQ(f->LabelNombreComposanteOuParties->text(), QStringLiteral("1 partie"));
}

// The print command of a display: the window made by its definition, modally, or its refusal in a box.
class RouteImpressionEmploi : public FenetreImpressionEmploi {
protected:
    // The window writes its options into its definition's set when it closes: the next test starts from none.
    ~RouteImpressionEmploi() override
    {
        for (const char* nom : {"VOKProfesseur", "VOKGroupe", "VOKClasse", "VOKSalle"})
            DefinitionsImpression().OptionsDe(nom)->Vider();
    }
    // Runs the definition; the window shown modally is looked at, then closed.
    void Executer(const std::string& cle, const std::function<void(TFicheImpressionEmploi&)>& regarder = {})
    {
        // Cleared at each run, so that a window seen by an earlier call in the same test does not
        // count for this one.
        vue = false;
        // Queued first, because the definition's Executer blocks while its window is modal and the
        // timer then fires inside that loop. The function to run is copied into the timer's own.
        // If no timetable window is active at that moment, vue stays false and nothing is closed.
        QTimer::singleShot(0, [this, regarder] {
            auto* f = dynamic_cast<TFicheImpressionEmploi*>(QApplication::activeModalWidget());
            if (f == nullptr)
                return;
            vue = true;
            // The argument is optional, and calling an empty std::function would throw.
            if (regarder)
                regarder(*f);
            // Closing ends the modal loop. It also saves the options, so a test can read them once
            // Executer has returned.
            f->ButtonFermer->OnClick(f->ButtonFermer);
        });
        DefinitionsImpression().Executer(cle, nullptr);
        // When the definition refuses without opening a window, the timer may still be waiting. It
        // is let go here, so that it does not fire during a later run.
        QApplication::processEvents();
    }
    bool vue = false;
};

TEST_F(RouteImpressionEmploi, WithNothingToPrintTheBoxShowsTheRefusalAndNoWindow)
{
    for (uint8_t genre : {ImpEmploiProfesseurs, ImpEmploiSalles}) {
        // The empty braces give three empty lists, so none of the scopes has anything to print.
        TInstallationCrochet<Remplissage> vide{ListeDe(genre), ContenuParPortee(genre, {})};
        // The message count is checked for each genre, so the refusal of the previous turn must
        // not be counted.
        messages.Recus.clear();
        Executer(genre == ImpEmploiSalles ? "VOK.SALLE.VOK" : "VOK.PROF.VOK");
        EXPECT_FALSE(vue) << int(genre);
        ASSERT_EQ(messages.Nombre(), 1u) << int(genre);
        EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("WinImpressionAucuneDonneeAImprimer"));
        EXPECT_EQ(messages.Recus[0].Titre, TraduireCle("WinImpressionImpressionImpossible"));
    }
}

TEST_F(RouteImpressionEmploi, TheTeachersDefinitionOpensTheWindowOnItsOptions)
{
    // The definitions keep one set per name, so this pointer can be compared with the one the
    // window receives.
    TProprietes* options = DefinitionsImpression().OptionsDe("VOKProfesseur");
    Executer("VOK.PROF.VOK", [options](TFicheImpressionEmploi& f) {
        EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Impression des emplois du temps des professeurs"));
        EXPECT_EQ(f.OptionsDefinition, options);
        EXPECT_EQ(f.GenreRessource(), ProfesseurImp);
        EXPECT_TRUE(f.GroupBoxChoixDonnees->isVisible());
        EXPECT_FALSE(f.GroupBoxDefinitionPeriode->isVisible());
        // isHidden asks about the box itself, whatever tab is in front.
        EXPECT_FALSE(f.GroupBoxPriorite->isHidden());
        // The fixture gives the teachers' list four rows in the "all" scope.
        EXPECT_EQ(f.LabelNbTout->text(), QStringLiteral("(4)"));
    });
    EXPECT_TRUE(vue);
    EXPECT_EQ(messages.Nombre(), 0u);
}

TEST_F(RouteImpressionEmploi, TheCurrentDisplayPrintsWithTheOptionsOfItsGenre)
{
    const struct {
        uint8_t Genre;
        const char* Options;
    } cas[] = {{0, "VOKProfesseur"}, {1, "VOKGroupe"}, {2, "VOKClasse"}, {3, "VOKClasse"}, {4, "VOKSalle"}};
    // Two hooks have to agree on the displayed resource: one is asked by the definitions and the
    // other by the print code. The genre is copied into both functions for the current case.
    for (const auto& c : cas) {
        // Stands for the main window's current timetable display.
        TInstallationCrochet<std::function<bool(uint32_t&, uint8_t&)>> affichage{
            CrochetsDesDefinitionsImpression().RessourceEmploiCourante, [g = c.Genre](uint32_t& r, uint8_t& genre) {
                r = 1;
                genre = g;
                return true;
            }};
        TInstallationCrochet<std::function<bool(uint32_t&, uint8_t&)>> courant{
            CrochetsDeImpressionCommun().RessourceAffichageCourant, [g = c.Genre](uint32_t& r, uint8_t& genre) {
                r = 1;
                genre = g;
                return true;
            }};
        TProprietes* options = DefinitionsImpression().OptionsDe(c.Options);
        Executer("VOK.COURS.VOK", [&c, options](TFicheImpressionEmploi& f) {
            EXPECT_EQ(f.OptionsDefinition, options) << c.Options;
            // The print engine prints a displayed part as its class.
            EXPECT_EQ(f.GenreRessource(), c.Genre == PartieImp ? ClasseImp : c.Genre);
            EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Impression des emplois du temps"));
            EXPECT_FALSE(f.GroupBoxChoixDonnees->isVisible());
            EXPECT_TRUE(f.PanelNomRessourceCoursCourant->isVisible());
            EXPECT_TRUE(f.LabelNomRessourceCoursCourant->text().startsWith(Texte("FicImpressionEmploiTitrePanelCours")));
        });
        EXPECT_TRUE(vue) << int(c.Genre);
        // Closing saved them there.
        EXPECT_TRUE(options->Existe("NumeroOngletFiche")) << c.Options;
        // Genres 2 and 3 use the same set one after the other. Emptying it makes the second case
        // prove its own saving rather than find what the first one left.
        options->Vider();
    }
}

// The web pages open the timetable window in HTML mode: its report publishes, its picture size is asked for.
TEST_F(RouteImpressionEmploi, WebPagesOpenTheWindowInHtmlMode)
{
    Executer("PUBLIHTML.VOK.PROF.VOK", [](TFicheImpressionEmploi& f) {
        // The kind of report is settled when the window is built from its definition, so it tells
        // more surely than the captions which mode the window is in.
        EXPECT_NE(dynamic_cast<TRapportEmploiHTML*>(&f.Rapport()), nullptr);
        EXPECT_TRUE(f.GroupBoxTailleImageHtml->isVisible());
        EXPECT_FALSE(f.GroupBoxImprimante->isVisible());
        EXPECT_EQ(f.ButtonImprimer->Caption(), Texte("FicImpressionEmploiHTMLGenerer"));
    });
    EXPECT_TRUE(vue);
}

TEST_F(FenetreImpressionEmploi, WithoutAPrinterThePdfDestinationIsNamedAndPrintingStaysOpen)
{
    // Replaces the fixture's printers for this test, leaving the PDF destination alone. Printing
    // must remain possible, as a file needs no device.
    TInstallationPilotesImprimantes seule({std::make_shared<TDestinationPdf>()});
    auto f = Ouvrir(ImpEmploiProfesseurs);
    EXPECT_EQ(f->LabelNomImprimante->text(), QString::fromUtf8(TDestinationPdf::NomPeripherique));
    EXPECT_TRUE(f->ButtonImprimer->isEnabled());
}

TEST_F(FenetreImpressionEmploi, CopiesTypedBecomeAnIntegerFrom1To999)
{
    auto f = Ouvrir(ImpEmploiProfesseurs);
    EXPECT_EQ(f->EditNbCopies->maxLength(), 3);
    // A text that is not a whole number from 1 up becomes 1, in the field as in the options: "a2"
    // is not read as 2, and "-5" does not become 5. The limit of three characters keeps the upper
    // end at 999.
    const struct {
        const char* Saisi;
        const char* Affiche;
        int32_t Copies;
    } cas[] = {{"0", "1", 1}, {"", "1", 1}, {"a2", "1", 1}, {"-5", "1", 1}, {"12", "12", 12}, {"999", "999", 999}};
    for (const auto& c : cas) {
        f->EditNbCopies->setText(QString::fromUtf8(c.Saisi));
        // Setting the text from code does not emit this signal, which is the moment the entry is
        // read and corrected.
        f->EditNbCopies->editingFinished();
        EXPECT_EQ(f->EditNbCopies->text(), QString::fromUtf8(c.Affiche)) << c.Saisi;
        EXPECT_EQ(f->Rapport().Options().NombreCopies, c.Copies) << c.Saisi;
    }
}

TEST_F(FenetreImpressionEmploi, AnotherPaperPutsTheMarginsBackTo1CmAndACancelledDialogKeepsThem)
{
    auto f = Ouvrir(ImpEmploiProfesseurs);
    TOptionsRapport& o = f->Rapport().Options();
    // Reads the margins through the reference at each call, so it gives their values after the
    // change and not those at the start.
    const auto marges = [&o] {
        return std::vector<long double>{o.MargesPage.Gauche(), o.MargesPage.Haut(), o.MargesPage.Droite(),
                                        o.MargesPage.Bas()};
    };
    // Any value other than 1 cm would do: it makes a reset visible, since margins already at 1 cm
    // would look the same either way.
    const auto ecarter = [&o] { o.MargesPage.Gauche() = o.MargesPage.Haut() = o.MargesPage.Droite() = o.MargesPage.Bas() = 2.5L; };
    const std::vector<long double> unCm(4, 1.0L), ecartees(4, 2.5L);

    // The paper list: A4 first, the names in French, no reserved code.
    ASSERT_GT(f->ComboBoxFormatPapier->count(), 60);
    EXPECT_EQ(f->ComboBoxFormatPapier->itemText(0), QStringLiteral("A4 210 × 297 mm"));
    // The item's data is the paper code passed to the driver, 9 being A4. The code, not the
    // position in the list, is what the options store.
    EXPECT_EQ(f->ComboBoxFormatPapier->itemData(0).toInt(), 9);
    for (int i = 0; i < f->ComboBoxFormatPapier->count(); ++i) {
        const QString nom = f->ComboBoxFormatPapier->itemText(i);
        EXPECT_FALSE(nom.isEmpty() || nom.contains(QStringLiteral("RESERVED")) || nom.contains(QStringLiteral("Envelope")) ||
                     nom.endsWith(QStringLiteral(" in")))
            << nom.toStdString();
    }
    ecarter();
    // Takes an entry other than the current paper so that the change is real: entry 1 if the
    // current one is at 0, otherwise entry 0.
    const int autre = f->ComboBoxFormatPapier->findData(int(o.FormatPapier)) == 0 ? 1 : 0;
    f->ComboBoxFormatPapier->setCurrentIndex(autre);
    // Called by hand, as a change of index made from code is not reported by Qt as a choice of the
    // user.
    f->ComboBoxFormatPapierChange();
    EXPECT_EQ(marges(), unCm);
    EXPECT_EQ(o.FormatPapier, f->ComboBoxFormatPapier->itemData(autre).toInt());

    // The driver's settings dialog, answered by the fake driver: left as it was (cancelled), with another
    // paper, then with the same paper again.
    const struct {
        // Without a value the driver's settings are left untouched, which is how a cancelled
        // dialog looks to the window.
        std::optional<int16_t> Papier;
        std::vector<long double> Attendu;
    } cas[] = {{std::nullopt, ecartees}, {int16_t(8), unCm}, {int16_t(8), ecartees}};
    // The order of the cases matters. The second makes code 8 the current paper and resets the
    // margins; the third sends 8 again, so nothing has changed and the 2.5 cm must stay.
    for (const auto& c : cas) {
        // Set again at each turn, otherwise the third case would start from the 1 cm left by the
        // second.
        ecarter();
        imprimantes.Pilote->Editer = [&c](TReglagesImprimante& r) {
            if (c.Papier)
                r.CodePapier = *c.Papier;
        };
        f->BtnConfigurerImprimanteClick();
        EXPECT_EQ(marges(), c.Attendu) << c.Papier.value_or(0);
        if (c.Papier)
            EXPECT_EQ(f->ComboBoxFormatPapier->currentData().toInt(), *c.Papier);
    }
    // The function refers to the loop's current case, which no longer exists here, so it is
    // removed.
    imprimantes.Pilote->Editer = nullptr;
}

TEST_F(FenetreImpressionEmploi, APerWeekPrintChoosesItsWeeksAndOneWithoutPeriodsHasNoPeriodButton)
{
    {
        auto f = Ouvrir(ImpEmploiProfesseurs, true);
        EXPECT_FALSE(f->BtnPeriode->isVisible());
        EXPECT_FALSE(f->LabelSelPeriode->isVisible());
        // Without a period button the week selector takes its room as well: 620 wide here against
        // 560 once the button is shown.
        EXPECT_EQ(f->DomaineImpression->width(), 620);
    }
    // Added before the second window is built, because the button's presence is settled by the
    // periods known at opening. The three periods cover weeks 1 to 52 with no gap or overlap.
    const uint32_t trimestres = vok::test::AjouterCalendrierDeRang("Trimestres", 1);
    vok::test::AjouterPeriodeDeTest("T1", TypeDomaineHebdomadaire::DeA(1, 13), trimestres);
    vok::test::AjouterPeriodeDeTest("T2", TypeDomaineHebdomadaire::DeA(14, 26), trimestres);
    vok::test::AjouterPeriodeDeTest("T3", TypeDomaineHebdomadaire::DeA(27, 52), trimestres);
    auto f = Ouvrir(ImpEmploiProfesseurs, true);
    EXPECT_TRUE(f->BtnPeriode->isVisible());
    EXPECT_EQ(f->DomaineImpression->width(), 560);
    // The weeks make one run: its dates follow.
    EXPECT_EQ(f->windowTitle().toStdString(), "Impression des emplois du temps des professeurs à la semaine - "
                                              "du 02 septembre 2024 au 30 août 2025");
    EXPECT_EQ(f->DomaineImpression->Semaines(), TypeDomaineHebdomadaire::DeA(1, 52));

    f->DomaineImpression->AffecterSemaines(TypeDomaineHebdomadaire::DeA(14, 26));
    // The weeks are set from code, so the handler that follows a user's change is called by hand.
    // It carries them to the report, the period label and the title.
    f->DomaineImpression->SurPostModificationDomaine(f->DomaineImpression);
    TypeDomaineHebdomadaire semaines;
    f->Rapport().LireSemaines(semaines);
    EXPECT_EQ(semaines, TypeDomaineHebdomadaire::DeA(14, 26));
    // Weeks 14 to 26 are exactly those of T2, so the period can be named.
    EXPECT_EQ(f->LabelSelPeriode->text(), QStringLiteral("(T2)"));
    // Week 14 begins 13 weeks after the first day of the year, and the closing date is the
    // Saturday of week 26, not its Sunday.
    EXPECT_EQ(f->windowTitle().toStdString(), "Impression des emplois du temps des professeurs à la semaine - "
                                              "du 02 décembre 2024 au 01 mars 2025");
    // The next print starts from those weeks until a new base.
    EXPECT_EQ(SemainesImpressionsEmplois(), TypeDomaineHebdomadaire::DeA(14, 26));
    // Weeks with a gap: no dates.
    TypeDomaineHebdomadaire deux;
    // Weeks 3 and 5 without 4 do not form one run, so a first and a last date would wrongly cover
    // the missing week.
    deux.Inclure(3);
    deux.Inclure(5);
    f->DomaineImpression->AffecterSemaines(deux);
    f->DomaineImpression->SurPostModificationDomaine(f->DomaineImpression);
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Impression des emplois du temps des professeurs à la semaine"));
    // The remembered weeks outlive the window. This reset is the one made for a new base, and it
    // also keeps them from reaching the tests that follow.
    CrochetsDesFenetresParametres().ReinitialiserSemainesImpressions();
    EXPECT_FALSE(SemainesImpressionsEmplois().has_value());
}

TEST_F(FenetreImpressionEmploi, TheContentTabHasTheTreesOfItsGenre)
{
    // Reads the first column of the top-level items only, so an entry nested under another one is
    // not found.
    const auto textes = [](const TQxSkinTreeControl& arbre) {
        std::vector<QString> t;
        for (int i = 0; i < arbre.TreeControlFixe()->topLevelItemCount(); ++i)
            t.push_back(arbre.TreeControlFixe()->topLevelItem(i)->text(0));
        return t;
    };
    {
        TInstallationCrochet<Remplissage> liste{ListeDe(ImpEmploiSalles),
                                                ContenuParPortee(ImpEmploiSalles, {Lignes(1), Lignes(1), Lignes(1)})};
        auto f = Ouvrir(ImpEmploiSalles);
        const auto t = textes(*f->TreeInfosCours);
        // Searched for in the whole list, so the test does not depend on the entry's place in the
        // tree.
        EXPECT_NE(std::find(t.begin(), t.end(), QStringLiteral("Autres salles")), t.end());
        EXPECT_TRUE(f->GroupBoxInfosComplementaires->isHidden());
        EXPECT_TRUE(f->GroupBoxPriorite->isHidden());
    }
    // The block above has ended, so the rooms' hook is gone. This window uses the teachers' rows
    // of the fixture.
    auto f = Ouvrir(ImpEmploiProfesseurs);
    EXPECT_FALSE(f->GroupBoxInfosComplementaires->isHidden());
    EXPECT_FALSE(f->GroupBoxPriorite->isHidden());
    EXPECT_GT(f->TreeInfosComplementaires->TreeControlFixe()->topLevelItemCount(), 0);
    EXPECT_GT(f->TreePriorite->TreeControlFixe()->topLevelItemCount(), 0);
    vok::test::Capturer(*f, "impression-emploi-professeurs");
}

TEST_F(FenetreImpressionEmploi, PictureOfTheCurrentDisplaysWindow)
{
    TInstallationCrochet<std::function<bool(uint32_t&, uint8_t&)>> courant{
        CrochetsDeImpressionCommun().RessourceAffichageCourant, [](uint32_t& r, uint8_t& genre) {
            // The window finds what to print through this hook and not in a list, so no rows have
            // to be prepared for it.
            r = 1;
            genre = 2;
            return true;
        }};
    auto f = Ouvrir(ImpEmploiAffichageCourant);
    EXPECT_TRUE(f->Texte.empty());
    EXPECT_EQ(f->GenreRessource(), ClasseImp);
    vok::test::Capturer(*f, "impression-emploi-affichage-courant");
}

// ---- The option tabs ----

int32_t EntierDe(const TProprietes& arbre, const char* cle)
{
    TypeValeurPropriete valeur;
    // The tree hands back a value of variable type, which is then converted, so the caller need
    // not know how the window stored it.
    arbre.Lire(cle, valeur);
    return EntierDeValeur(valeur);
}

TEST_F(RouteImpressionEmploi, TheOptionsAreReadOnShowAndTheChoicesWrittenBackOnClose)
{
    TProprietes* arbre = DefinitionsImpression().OptionsDe("VOKProfesseur");
    // The set belongs to the whole program. It is emptied so that the first run below really meets
    // a window without saved options.
    arbre->Vider();

    // First use: the options' own values, and a teacher's courses do not name the teacher.
    Executer("VOK.PROF.VOK", [](TFicheImpressionEmploi& f) {
        EXPECT_EQ(f.PageControl->currentIndex(), 0);
        EXPECT_TRUE(f.RadioButtonPaysage->Checked());
        EXPECT_TRUE(f.CheckBoxEnteteDate->Checked());
        EXPECT_FALSE(f.CheckBoxEnteteBase->Checked());
        // Button 0 is the layout with a single grid on the page.
        EXPECT_TRUE(f.ImagesGrilles[0]->EstEnfonce());
        EXPECT_TRUE(f.RadioButtonFondCouleur->Checked());
        EXPECT_TRUE(f.RadioButtonFondCouleurMatiere->Checked());
        EXPECT_TRUE(f.RadioButtonHorairesGrille->Checked());
        EXPECT_TRUE(f.RadioButtonRenvoisAucun->Checked());
        EXPECT_TRUE(f.RadioButtonJoursColonneHeuresLigne->Checked());
        EXPECT_TRUE(f.CheckBoxTitreCivilite->Checked());
        EXPECT_EQ(f.EditMargeGauche->text(), QStringLiteral("1,00"));
        EXPECT_EQ(f.Rapport().ImprimableEmploi().OptionsEmploi().RenduCoursVOK().Professeur.Actif, 0);

        f.RadioButtonPortrait->Cliquer();
        // Layout 5 is two grids across and two down. It differs from the first-use layout, so
        // finding it again proves that it was saved.
        f.ChoisirGrilles(5);
        f.CheckBoxRepeterMemeGrille->Cliquer();
        f.RadioButtonRenvoisPage->Cliquer();
        f.CheckBoxEnteteBase->Cliquer();
        f.QxMemoPied->setPlainText(QStringLiteral("Collège"));
        // The comma is the decimal separator of the entry, and the field rewrites the value with
        // two decimals: "2,5" is found again as "2,50".
        f.EditMargeGauche->setText(QStringLiteral("2,5"));
        f.EditMargeGauche->editingFinished();
        f.ChoisirPortee(PorteeTout);
        // The tab left in front is saved too: 2 is expected in the tree just below, and the next
        // window must open on it.
        f.PageControl->setCurrentIndex(2);
    });
    // If no window had opened, nothing would have been chosen or saved and the checks below would
    // mislead.
    ASSERT_TRUE(vue);
    EXPECT_EQ(EntierDe(*arbre, "NumeroOngletFiche"), 2);
    EXPECT_EQ(EntierDe(*arbre, "ChoixDonnees"), int32_t(PorteeTout));

    // Another window, built anew by the same definition: the earlier one is closed, so these
    // values can only come from the saved set.
    Executer("VOK.PROF.VOK", [](TFicheImpressionEmploi& f) {
        EXPECT_EQ(f.PageControl->currentIndex(), 2);
        EXPECT_EQ(f.ChoixDonnees(), PorteeTout);
        EXPECT_TRUE(f.RadioButtonPortrait->Checked());
        EXPECT_TRUE(f.ImagesGrilles[5]->EstEnfonce());
        EXPECT_FALSE(f.ImagesGrilles[0]->EstEnfonce());
        EXPECT_TRUE(f.CheckBoxRepeterMemeGrille->Checked());
        EXPECT_TRUE(f.RadioButtonRenvoisPage->Checked());
        EXPECT_TRUE(f.CheckBoxEnteteBase->Checked());
        EXPECT_EQ(f.QxMemoPied->toPlainText(), QString::fromUtf8("Collège"));
        EXPECT_EQ(f.EditMargeGauche->text(), QStringLiteral("2,50"));
        // The teacher's own name must also stay out of the courses when the window starts from
        // saved options, not only at first use.
        EXPECT_EQ(f.Rapport().ImprimableEmploi().OptionsEmploi().RenduCoursVOK().Professeur.Actif, 0);
    });
    EXPECT_TRUE(vue);
}

TEST_F(FenetreImpressionEmploi, APrintForcesItsOptionsAndTheSavedTreeKeepsTheUsersChoices)
{
    auto f = Ouvrir(ImpEmploiProfesseurs);
    f->ChoisirGrilles(5);
    f->CheckBoxMaximiserGrille->Cliquer();
    f->CheckBoxSautPageChaqueRessource->Cliquer();
    f->CheckBoxRepeterMemeGrille->Cliquer();
    // A reference, so the same name shows the forced values after AppliquerOptions.
    TOptionsImprimableEmploi& e = f->Rapport().ImprimableEmploi().OptionsEmploi();

    f->AppliquerOptions();
    // A 2 by 2 page repeating one grid is printed as 4 copies to be cut apart. The layout itself
    // then holds a single grid per page, and the early page break and the optimisation are turned
    // off although both were ticked.
    EXPECT_EQ(f->Rapport().Options().NbRepetitionsPourMassicotage, 4);
    EXPECT_EQ(e.NbGrillesMaxParPage, 1);
    EXPECT_TRUE(e.AutoriserRepetitionGrilles);
    EXPECT_FALSE(e.AutoriserSautPageAnticipe);
    EXPECT_FALSE(e.OptimiserNbGrillesParPage);
    // Ends what AppliquerOptions began. It comes before closing, so that the saved options are the
    // user's choices and not the forced ones.
    f->MemoriserOptions();

    f->ButtonFermer->OnClick(f->ButtonFermer);
    // The options are read into a separate report, so the values checked below come from the saved
    // tree and cannot be those still held by the window.
    TRapportEmploi relu{std::make_unique<TRessourcesGrilles>(ProfesseurImp), 0, TypeDomaineHebdomadaire::DeA(1, 52)};
    TEtatFicheEmploi etat;
    LireOptionsFiche(f->Options(), relu, etat);
    const TOptionsImprimableEmploi& r = relu.ImprimableEmploi().OptionsEmploi();
    EXPECT_EQ(r.NombreGrilleX, 2);
    EXPECT_EQ(r.NombreGrilleY, 2);
    // Four again, 2 by 2, where the print had forced 1.
    EXPECT_EQ(r.NbGrillesMaxParPage, 4);
    EXPECT_TRUE(r.AutoriserRepetitionGrilles);
    EXPECT_TRUE(r.AutoriserSautPageAnticipe);
    EXPECT_TRUE(r.OptimiserNbGrillesParPage);
}

// The caption of a control of the tabs, whatever its kind.
QString LegendeDe(const QWidget& w)
{
    // The kinds are tried in turn and the first that fits gives the text.
    if (const auto* l = qobject_cast<const QLabel*>(&w))
        return l->text();
    if (const auto* c = dynamic_cast<const TQxCustomCBRB*>(&w))
        return c->Caption();
    if (const auto* b = dynamic_cast<const TQxbsSkinButton*>(&w))
        return b->Caption();
    if (const auto* p = dynamic_cast<const TVokCustomPanel*>(&w))
        return p->Caption();
    // A control of none of these kinds gives an empty text, which the test below reports as a
    // missing caption.
    return {};
}

TEST_F(FenetreImpressionEmploi, EveryControlOfTheTabsShowsATranslatedCaption)
{
    std::map<std::string, std::string> cles;
    bool dansLesOnglets = false;
    for (const TLegendeFiche& l : LegendesFicheEmploi()) {
        // The order of the legends counts: from the entry "TabSheetPage" on, they belong to the
        // tabs, and those before it are left out. The tabs' own entries are skipped too, as their
        // titles are checked through tabText.
        dansLesOnglets = dansLesOnglets || std::string(l.Controle) == "TabSheetPage";
        if (dansLesOnglets && std::string(l.Controle).rfind("TabSheet", 0) != 0)
            cles[l.Controle] = l.Cle;
    }
    // Two windows are enough to cover both modes: teachers without weeks, then classes per week.
    for (const bool parSemaine : {false, true}) {
        TInstallationCrochet<Remplissage> liste{ListeDe(ImpEmploiClasses),
                                                ContenuParPortee(ImpEmploiClasses, {Classes(1, 1), Lignes(), Classes(2, 1)})};
        auto f = Ouvrir(parSemaine ? ImpEmploiClasses : ImpEmploiProfesseurs, parSemaine);
        for (int i = 0; i < f->PageControl->count(); ++i)
            EXPECT_FALSE(f->PageControl->tabText(i).trimmed().isEmpty()) << i;
        std::set<std::string> trouves;
        // The search goes down through all levels and also returns hidden controls, so it does not
        // matter which tab is in front or which choices the genre hides.
        for (const QWidget* w : f->PageControl->findChildren<QWidget*>()) {
            const std::string nom = w->objectName().toStdString();
            const auto c = cles.find(nom);
            if (c == cles.end())
                continue;
            trouves.insert(nom);
            const QString legende = LegendeDe(*w);
            EXPECT_FALSE(legende.trimmed().isEmpty()) << nom;
            // A caption that still contains its key has not been replaced by a translation.
            EXPECT_FALSE(legende.contains(QString::fromStdString(c->second))) << nom;
        }
        std::set<std::string> attendus;
        for (const auto& [nom, cle] : cles)
            attendus.insert(nom);
        // Controls without a legend are passed over in the loop, so this comparison is what
        // catches a legend whose control is missing or has another name.
        EXPECT_EQ(trouves, attendus);
    }
}

TEST_F(FenetreImpressionEmploi, ClickedLayoutChoicesFollowTheirRulesAndReachThePreview)
{
    auto f = Ouvrir(ImpEmploiProfesseurs);
    // The clicks below are real mouse events, so the tab that holds their targets is brought to
    // the front and laid out first.
    f->PageControl->setCurrentIndex(2);
    QApplication::processEvents();
    // Unlike a direct call to the handler, this goes through the widget's own mouse handling. The
    // point lies near the top left corner, where a check box or radio button has its mark.
    const auto cliquer = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, 8)); };

    cliquer(f->ImagesGrilles[5]);
    EXPECT_EQ(f->Visualisation1->NombreX(), 2);
    EXPECT_EQ(f->Visualisation1->NombreY(), 2);
    EXPECT_TRUE(f->CheckBoxMaximiserGrille->isEnabled());
    cliquer(f->CheckBoxRepeterMemeGrille);
    EXPECT_TRUE(f->CheckBoxRepeterMemeGrille->Checked());
    EXPECT_TRUE(f->Choix().RepeterMemeGrille);
    // The preview still shows four grids: repeating changes what they contain, not how many there
    // are.
    EXPECT_EQ(f->Visualisation1->NombreX(), 2);
    EXPECT_EQ(f->Visualisation1->NombreY(), 2);
    // A repeated grid settles these two options by itself, so they cannot be changed meanwhile.
    EXPECT_FALSE(f->CheckBoxMaximiserGrille->isEnabled());
    EXPECT_FALSE(f->CheckBoxSautPageChaqueRessource->isEnabled());
    // The footnotes follow the repeated grids, the user's own choice kept.
    EXPECT_TRUE(f->CheckBoxRenvoisParBloc->Checked());
    EXPECT_FALSE(f->CheckBoxRenvoisParBloc->isEnabled());
    // The box shows a tick while the stored choice is still false. That is how unticking the
    // repetition, just below, can bring the box back to false.
    EXPECT_FALSE(f->Choix().RenvoisParBloc);
    cliquer(f->CheckBoxRepeterMemeGrille);
    EXPECT_FALSE(f->CheckBoxRenvoisParBloc->Checked());
    EXPECT_TRUE(f->CheckBoxMaximiserGrille->isEnabled());

    // Under the grid: two lines with two grids, three alone, none with three grids.
    const struct {
        // Bouton is the index of the layout button, X and Y the grids across and down that it must
        // give, and SousGrille whether footnotes may still go under the grid.
        size_t Bouton;
        int32_t X, Y;
        const char* Lignes;
        bool SousGrille;
    } cas[] = {{1, 1, 2, "(max. 2 lignes)", true}, {0, 1, 1, "(max. 3 lignes)", true}, {3, 1, 3, "(max. 2 lignes)", false}};
    // Starts from two grids, a layout that allows footnotes under the grid, so that this mode can
    // be chosen before the cases run. The case with three grids comes last because it takes the
    // mode away.
    cliquer(f->ImagesGrilles[1]);
    f->PageControl->setCurrentIndex(3);
    cliquer(f->RadioButtonRenvoisGrille);
    EXPECT_EQ(f->Choix().Renvois, impRenvoisSousBloc);
    for (const auto& c : cas) {
        // Back to the layouts' tab at each turn, since the footnote choice above left another one
        // in front.
        f->PageControl->setCurrentIndex(2);
        cliquer(f->ImagesGrilles[c.Bouton]);
        EXPECT_EQ(f->Visualisation1->NombreX(), c.X) << c.Bouton;
        EXPECT_EQ(f->Visualisation1->NombreY(), c.Y) << c.Bouton;
        EXPECT_EQ(f->LabelInfoNbLignesSousGrille->text(), QString::fromUtf8(c.Lignes)) << c.Bouton;
        EXPECT_EQ(f->RadioButtonRenvoisGrille->isEnabled(), c.SousGrille) << c.Bouton;
        // Repeating needs at least two places on the page: enabled for 1 by 2 and 1 by 3, disabled
        // for a single grid.
        EXPECT_EQ(f->CheckBoxRepeterMemeGrille->isEnabled(), c.X * c.Y > 1) << c.Bouton;
    }
    // The saved mode under the grid moved after the page.
    EXPECT_EQ(f->Choix().Renvois, impRenvoisApresPage);
    // The button follows the stored mode, so the window does not keep a ticked choice that it has
    // just disabled.
    EXPECT_TRUE(f->RadioButtonRenvoisPage->Checked());
}

TEST_F(FenetreImpressionEmploi, TheBaseHidesThePeriodAndSiteChoicesItCannotUse)
{
    {
        // One period, one site.
        auto f = Ouvrir(ImpEmploiProfesseurs);
        EXPECT_TRUE(f->CheckBoxTitrePeriode->isHidden());
        EXPECT_TRUE(f->RadioButtonGrilleAnnee->isHidden());
        EXPECT_TRUE(f->RadioButtonFondCouleurSite->isHidden());
        EXPECT_TRUE(f->RadioButtonTexteCouleurSite->isHidden());
        // A title's options depend on the genre: teachers are offered their discipline but no
        // capacity.
        EXPECT_FALSE(f->CheckBoxTitreDiscipline->isHidden());
        EXPECT_TRUE(f->CheckBoxTitreCapacite->isHidden());
    }
    // Two periods are enough for the choices to appear. They are added before the second window is
    // built, which reads the base when it opens.
    const uint32_t trimestres = vok::test::AjouterCalendrierDeRang("Trimestres", 1);
    vok::test::AjouterPeriodeDeTest("T1", TypeDomaineHebdomadaire::DeA(1, 26), trimestres);
    vok::test::AjouterPeriodeDeTest("T2", TypeDomaineHebdomadaire::DeA(27, 52), trimestres);
    auto f = Ouvrir(ImpEmploiProfesseurs);
    EXPECT_FALSE(f->CheckBoxTitrePeriode->isHidden());
    EXPECT_FALSE(f->RadioButtonGrilleAnnee->isHidden());
    // Annual courses only with one grid for the weeks.
    EXPECT_TRUE(f->RadioButtonCoursAnnuel->isEnabled());
    // One grid per period leaves no single grid for the whole span of weeks, so the choice of
    // annual courses is disabled with it.
    f->RadioButtonGrillePeriode->Cliquer();
    EXPECT_FALSE(f->RadioButtonCoursAnnuel->isEnabled());
    EXPECT_EQ(f->Rapport().ImprimableEmploi().OptionsEmploi().GrilleAImprimer, impUneGrilleParPeriode);
}

TEST_F(FenetreImpressionEmploi, ATypedMarginIsCutToThePageAndANonNumberIsIgnored)
{
    auto f = Ouvrir(ImpEmploiProfesseurs);
    TMarges& m = f->Rapport().Options().MargesPage;
    // The right margin is fixed first because the limit of the left one is checked with it in
    // place: with 5 on the right, 10 on the left is cut to 9,00.
    f->EditMargeDroite->setText(QStringLiteral("5"));
    f->EditMargeDroite->editingFinished();
    // The order counts: "abc" is ignored and must leave the 9,00 of the case before it. A point
    // and a comma are both read as the decimal separator, and the field shows a comma and two
    // decimals.
    const struct {
        const char* Saisi;
        const char* Affiche;
    } cas[] = {{"10", "9,00"}, {"abc", "9,00"}, {"1.5", "1,50"}, {"3,25", "3,25"}};
    for (const auto& c : cas) {
        f->EditMargeGauche->setText(QString::fromUtf8(c.Saisi));
        f->EditMargeGauche->editingFinished();
        EXPECT_EQ(f->EditMargeGauche->text(), QString::fromUtf8(c.Affiche)) << c.Saisi;
        EXPECT_NEAR(double(m.Gauche()), f->EditMargeGauche->text().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(), 1e-9)
            << c.Saisi;
    }
    // The preview works in whole millimetres: the last entry, 3.25 cm, is 32.5 mm and is rounded
    // to 33.
    EXPECT_EQ(f->Visualisation1->MargeGauche(), 33);
}

TEST_F(FenetreImpressionEmploi, PicturesOfEachTab)
{
    auto f = Ouvrir(ImpEmploiProfesseurs);
    const char* const noms[] = {"page", "contenu", "disposition", "presentation", "email"};
    // Stops if the number of tabs changes, because the loop takes one of the five names above for
    // each tab and would otherwise read past the end of the array.
    ASSERT_EQ(f->PageControl->count(), 5);
    for (int i = 0; i < f->PageControl->count(); ++i) {
        f->PageControl->setCurrentIndex(i);
        vok::test::Capturer(*f, QStringLiteral("impression-emploi-onglet-%1").arg(QLatin1String(noms[i])));
    }
}

} // namespace fic_impression_emploi_test
