#include "absences/ui/FicheAffStatDEP.h"
#include "absences/ui/FicheStatAbsences.h"
#include "absences/ui/FrameSelecJoursDansMois.h"
#include "absences/ui/WinJoursFermeture.h"

#include "absences/StatistiquesAbsences.h"
#include "absences/StatistiquesDEP.h"
#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "absences/WinMotifAbsence.h"
#include "controls/dialogs/QxBoiteDeDialogue.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/ApresChargement.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Version.h"
#include "framework/base/Crochets.h"
#include "framework/containers/ArrayDemiJourOfTDateTime.h"
#include "framework/containers/ArrayOfTDateTime.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "grid/Grille.h"
#include "grid/QxGrille.h"
#include "settings/FluxInfosBase.h"
#include "settings/InfosBase.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "support/EcolePlacement.h"
#include "support/ui/ConsultationDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

// The absence statistics, the DEP half-days and the closing-days editor as the main window shows them: the
// workgroups' tree chooses the displays "LISTE" and "TAB" of the tab "STAT" of "ABS", and the user works with
// the mouse. The placement school's year starts on Monday 3 September 2029.

namespace test_statistiques_absences_fenetres {

class StatistiquesAbsencesFenetresTest : public vok::test::EcolePlacement {
protected:
    static constexpr uint32_t J = 8;
    void SetUp() override
    {
        EcolePlacement::SetUp();
        InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
        InfosBase().MatinsFermes.fill(false);
        InfosBase().ApresMidisFermes.fill(false);
        InfosBase().DatesDEP = std::make_unique<TArrayDemiJourOfTDateTime>();
        for (uint32_t motif = 1; motif <= NombreMotifsAbsence(); ++motif) {
            ASSERT_TRUE(XiLireArticle(cadre::Article<TMotifAbsence>(TableMotifAbsence), motif));
            ASSERT_TRUE(ModifierStatutDEPMotifAbsenceCourant(motif == 1 ? 1 : 0));
            ASSERT_TRUE(ModifierStatutMotifAbsenceCourant(motif == 2 ? StatutMotifAdministratif : StatutMotifPersonnel));
        }
        debut = DateDebutPeriode2();
        fin = DateFinPeriode2();
        groupes.CreerGroupesDeTravail(true);
        FixerGroupesDeTravailVOK(&groupes);
        panneau.resize(1100, 800);
        panneau.show();
    }
    void TearDown() override
    {
        groupes.ChangerAffichage(nullptr, &panneau);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FixerGroupesDeTravailVOK(nullptr);
        if (ModeConsultation())
            QuitterModeConsultation();
        DateDebutPeriode2() = debut;
        DateFinPeriode2() = fin;
        EcolePlacement::TearDown();
    }
    QWidget* Afficher(const char* nom)
    {
        TGroupeDeTravailVOK* abs = groupes.GroupeVOK("ABS");
        TOnglet* onglet = abs != nullptr ? abs->Onglets()->OngletParNom("STAT") : nullptr;
        auto* affichage =
            onglet != nullptr ? dynamic_cast<TAffichageVOK*>(onglet->Affichages()->AffichageParNom(nom)) : nullptr;
        if (affichage == nullptr)
            return nullptr;
        groupes.ChangerAffichage(affichage, &panneau);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        return groupes.FicheAffichageCourante();
    }
    static uint32_t P(int32_t semaine, int32_t jour, uint32_t creneau) { return uint32_t((semaine - 1) * 7 + jour) * J + creneau; }
    static double Jour(int32_t semaine, int32_t jour) { return InfosBase().DateDebutAnnee + 7 * (semaine - 1) + jour; }
    // A press on one cell of the month grid (day from 0, half), moves over the cells to another, a release.
    static void Glisser(TFrameSelectionJour& cadre, std::pair<int32_t, int32_t> de, std::pair<int32_t, int32_t> a)
    {
        TQxCustomGrille* g = cadre.GrilleMois();
        QWidget* zone = g->ZoneDessin();
        const auto point = [&](std::pair<int32_t, int32_t> c) { return g->RectangleCellule({c.first, c.second}).center(); };
        QTest::mousePress(zone, Qt::LeftButton, {}, point(de));
        QTest::mouseMove(zone, point({(de.first + a.first) / 2, a.second}));
        QTest::mouseMove(zone, point(a));
        QTest::mouseRelease(zone, Qt::LeftButton, {}, point(a));
        QCoreApplication::processEvents();
    }
    // The closing-days editor opened by `ouvrir`, dragged over as `glisser` says, then confirmed or not.
    int Editer(const std::function<void()>& ouvrir, const std::function<void(TFrameSelectionJour&)>& glisser,
               bool confirmer = true)
    {
        return vok::test::RepondreAuxModales(ouvrir, [&](QWidget& modale) {
            auto* boite = qobject_cast<TQxCustomBoiteDeDialogue*>(&modale);
            auto* cadre = modale.findChild<TFrameSelectionJour*>();
            if (boite == nullptr || cadre == nullptr) {
                ADD_FAILURE() << "pas l'éditeur des jours de fermeture";
                modale.close();
                return;
            }
            titre = boite->Bandeau() != nullptr ? boite->Bandeau()->Caption().toStdString() : "";
            glisser(*cadre);
            QTest::mouseClick(boite->Bouton(confirmer ? QxBOK : QxBCancel), Qt::LeftButton);
        });
    }
    static std::vector<double> Dates(uint32_t demi)
    {
        std::vector<double> d;
        const TArrayOfTDateTime& dates = InfosBase().DatesDEP->DemiJournee(demi);
        for (int32_t i = 0; i < dates.NombreElements(); ++i)
            d.push_back(dates.Element(i));
        std::sort(d.begin(), d.end());
        return d;
    }
    TGroupesDeTravailVOK groupes;
    QWidget panneau;
    double debut = 0, fin = 0;
    std::string titre;
};

TEST_F(StatistiquesAbsencesFenetresTest, TheMonthFrameSelectsByDragAndUnselectsFromASelectedHalfDay)
{
    std::unique_ptr<TFrameSelectionJour> cadre(TQxCustomFrame::Creer<TFrameSelectionJour>(nullptr));
    cadre->Configurer(9, 2029, false, clRed);
    cadre->show();
    EXPECT_EQ(cadre->GrilleMois()->ColCount(), 30);
    EXPECT_EQ(cadre->GrilleMois()->RowCount(), 2);
    EXPECT_EQ(cadre->PanelLibelleMois()->text(), QStringLiteral("Septembre"));
    const double premier = EncodeDate(2029, 9, 1);
    EXPECT_FALSE(cadre->AjouterDate(0, EncodeDate(2029, 10, 1)));

    // Without whole days, a horizontal drag on the mornings marks only the mornings; Saturday 1 September is
    // hatched (not worked, and before the year) and is marked all the same.
    Glisser(*cadre, {0, 0}, {4, 0});
    for (int32_t j = 0; j <= 4; ++j) {
        EXPECT_TRUE(cadre->EstSelectionnee(0, premier + j)) << j;
        EXPECT_FALSE(cadre->EstSelectionnee(1, premier + j)) << j;
    }
    EXPECT_FALSE(cadre->EstSelectionnee(0, premier + 5));
    const QImage image = vok::test::Capturer(*cadre->GrilleMois()->ZoneDessin(), "selection-jours");
    const QRect samedi = cadre->GrilleMois()->RectangleCellule({0, 0});
    const QRect lundi = cadre->GrilleMois()->RectangleCellule({2, 0});
    const QRect apresMidi = cadre->GrilleMois()->RectangleCellule({2, 1});
    auto compter = [&](const QRect& r, QColor c) {
        int n = 0;
        for (int y = r.top() + 3; y < r.bottom() - 2; ++y)
            for (int x = r.left() + 3; x < r.right() - 2; ++x)
                n += image.pixelColor(x, y) == c;
        return n;
    };
    EXPECT_GT(compter(samedi, Qt::red), 0);
    EXPECT_GT(compter(samedi, Qt::black), 0) << "hachures";
    EXPECT_GT(compter(lundi, Qt::red), 0);
    EXPECT_EQ(compter(lundi, Qt::black), 0);
    EXPECT_EQ(compter(apresMidi, Qt::red), 0);

    // A drag from a selected half-day across unselected ones unselects them all.
    Glisser(*cadre, {3, 0}, {8, 0});
    EXPECT_TRUE(cadre->EstSelectionnee(0, premier + 2));
    for (int32_t j = 3; j <= 8; ++j)
        EXPECT_FALSE(cadre->EstSelectionnee(0, premier + j)) << j;

    // With whole days, both halves of each day crossed.
    cadre->Configurer(9, 2029, true, clRed);
    Glisser(*cadre, {10, 1}, {11, 1});
    EXPECT_TRUE(cadre->EstSelectionnee(0, premier + 10));
    EXPECT_TRUE(cadre->EstSelectionnee(1, premier + 11));
    EXPECT_EQ(cadre->Glisse(), TFrameSelectionJour::ModeGlisse::Aucun);
}

TEST_F(StatistiquesAbsencesFenetresTest, TheEditorWritesItsMonthOnlyAndTheDatesComeBackFromTheSettingsStream)
{
    FixerJoursFermetureDuMois(10, 2029, [](uint32_t demi, double date) { return demi == 1 && date == EncodeDate(2029, 10, 2); });
    const std::vector<double> octobre = Dates(1);
    // Confirmed without change: nothing moves.
    bool confirme = false;
    EXPECT_EQ(Editer([&] { confirme = EditerJoursFermeture(9, 2029); }, [](TFrameSelectionJour&) {}), 1);
    EXPECT_TRUE(confirme);
    EXPECT_EQ(titre, "Jours de fermeture");
    EXPECT_EQ(Dates(1), octobre);
    EXPECT_TRUE(Dates(0).empty());

    // Mornings of 5 to 7 September marked; October kept.
    EXPECT_EQ(Editer([&] { confirme = EditerJoursFermeture(9, 2029); },
                     [](TFrameSelectionJour& c) {
                         EXPECT_EQ(c.Mois(), 9);
                         EXPECT_FALSE(c.JourneesEntieres());
                         Glisser(c, {4, 0}, {6, 0});
                     }),
              1);
    EXPECT_TRUE(confirme);
    EXPECT_EQ(Dates(0), (std::vector<double>{EncodeDate(2029, 9, 5), EncodeDate(2029, 9, 6), EncodeDate(2029, 9, 7)}));
    EXPECT_EQ(Dates(1), octobre);
    // October's editor shows its own date; cancelled, it changes nothing.
    EXPECT_EQ(Editer([&] { confirme = EditerJoursFermeture(10, 2029); },
                     [](TFrameSelectionJour& c) {
                         EXPECT_TRUE(c.EstSelectionnee(1, EncodeDate(2029, 10, 2)));
                         EXPECT_FALSE(c.EstSelectionnee(0, EncodeDate(2029, 9, 5)));
                         Glisser(c, {1, 1}, {1, 1});
                     },
                     false),
              1);
    EXPECT_FALSE(confirme);
    EXPECT_EQ(Dates(1), octobre);

    // Written with the base's calendar parameters, read back at the next opening.
    std::vector<uint8_t> flux;
    ASSERT_TRUE(EcrireInfosBase(flux));
    const std::vector<double> matins = Dates(0);
    InfosBase().DatesDEP = std::make_unique<TArrayDemiJourOfTDateTime>();
    TypeVersion version;
    InitialiserVersionDuProgramme(version);
    ASSERT_TRUE(LireInfosBase(flux, version));
    EXPECT_EQ(Dates(0), matins);
    EXPECT_EQ(Dates(1), octobre);
}

TEST_F(StatistiquesAbsencesFenetresTest, TheDepTableShowsTheMonthsAndOpensTheirClosingDays)
{
    InfosBase().SeuilDEP = 1.0 / 24;
    // Both teachers absent on Monday morning 10 September (reason 1, category 1).
    ASSERT_TRUE(AjouterAbsence(P(2, 0, 0), P(2, 0, 3), 1, prof1, 0));
    ASSERT_TRUE(AjouterAbsence(P(2, 0, 0), P(2, 0, 3), 1, prof2, 0));
    auto* f = qobject_cast<TFicheAffStatDEP*>(Afficher("TAB"));
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->PanelMessage()->isVisible());
    ASSERT_GE(f->Annee().NombreMois(), 10u);
    EXPECT_EQ(f->TexteCellule(0, "ColMois"), "Septembre");
    EXPECT_EQ(f->ListeJoursAbsence()->RowCount(), int32_t(f->Annee().NombreMois()) + 2);
    const double joursSeptembre = f->Annee().Mois(0).JoursAbsence(1);
    EXPECT_EQ(f->TexteCellule(-1, "1"), f->TexteCellule(0, "1"));
    EXPECT_EQ(f->TexteCellule(0, "ColFrermeture"), "0");
    vok::test::Capturer(*f->ControleHeberge(), "statistiques-dep");
    // The categories' heading reads as one cell: no line between its columns.
    {
        TQxSkinListe* l = f->ListeJoursAbsence();
        const QImage image = l->Liste()->viewport()->grab().toImage();
        for (const char* colonne : {"1", "2"}) {
            const QRect cellule = l->RectangleCellule(l->Liste()->PositionVisible(l->IndiceColonne(colonne)) - 1, 0);
            const int32_t y = cellule.top() + 2;
            EXPECT_EQ(image.pixel(cellule.right() + 1, y), image.pixel(cellule.right() - 3, y)) << colonne;
        }
    }

    // A click on September's closing days opens its editor; confirmed, the table shows them.
    TQxSkinListe* liste = f->ListeJoursAbsence();
    const QPoint centre = liste->RectangleCellule(1, liste->Liste()->FixedRows()).center();
    ASSERT_EQ(liste->NomColonneAuPoint(centre.x()), "ColFrermeture");
    ASSERT_EQ(liste->Liste()->CelluleAuPoint(centre.x(), centre.y()).Y, liste->Liste()->FixedRows());
    int ouvertures = Editer([&] { QTest::mouseClick(liste->Liste()->viewport(), Qt::LeftButton, {}, centre); },
                            [](TFrameSelectionJour& c) { Glisser(c, {4, 0}, {6, 0}); });
    EXPECT_EQ(ouvertures, 1);
    EXPECT_EQ(f->TexteCellule(0, "ColFrermeture"), "1,5");
    EXPECT_EQ(f->TexteCellule(-1, "ColFrermeture"), "1,5");
    EXPECT_EQ(f->Annee().Mois(0).JoursAbsence(1), joursSeptembre);

    // In consultation the closing days are not edited, nor the half-days per week.
    EntrerModeConsultation();
    f->Actualiser(0);
    EXPECT_FALSE(f->EditNombreDemiJournees()->isEnabled());
    ouvertures = Editer([&] { QTest::mouseClick(liste->Liste()->viewport(), Qt::LeftButton, {}, centre); },
                        [](TFrameSelectionJour&) {});
    EXPECT_EQ(ouvertures, 0);
    QuitterModeConsultation();

    // Without any reason of a DEP category, the message shows.
    ASSERT_TRUE(XiLireArticle(cadre::Article<TMotifAbsence>(TableMotifAbsence), 1u));
    ASSERT_TRUE(ModifierStatutDEPMotifAbsenceCourant(0));
    f->Actualiser(0);
    EXPECT_TRUE(f->PanelMessage()->isVisible());
    EXPECT_EQ(f->TexteCellule(-1, "1"), "0");

    // The half-days per week: the school week's by default, the user's once entered.
    EXPECT_EQ(f->EditNombreDemiJournees()->text(), QStringLiteral("10"));
    f->EditNombreDemiJournees()->SetValue(8);
    f->EditNombreDemiJourneesExit();
    EXPECT_EQ(InfosBase().NombreDemiJourneesDEP, 8);
}

TEST_F(StatistiquesAbsencesFenetresTest, TheStatisticsUnfoldTheirReasonsAndHideThemInConsultation)
{
    // Monday 10 September: the first teacher for reason 1, the second for reason 2 (administrative) over
    // his Monday course of 2 places.
    Placer(Cours(2, {{GProf, prof2}, {GClasse, classe2}}), 0, S::Toutes());
    ASSERT_TRUE(AjouterAbsence(P(2, 0, 0), P(2, 0, 7), 1, prof1, 0));
    ASSERT_TRUE(AjouterAbsence(P(2, 0, 0), P(2, 0, 3), 2, prof2, 0));
    DateDebutPeriode2() = Jour(2, 0);
    DateFinPeriode2() = Jour(2, 6);
    auto* f = qobject_cast<TFicheStatAbsences*>(Afficher("LISTE"));
    ASSERT_NE(f, nullptr);
    const bool deployeAvant = f->Deploye();
    if (deployeAvant)
        f->ListeTotalStatAbsencesDblClick(0, 0);
    TQxSkinListe* total = f->ListeTotalStatAbsences();
    EXPECT_EQ(total->RowCount(), 2);
    EXPECT_EQ(f->PanelTitreTotalStatParMotif()->Caption(), QStringLiteral("Total sur la période"));
    ASSERT_EQ(f->Statistiques().Motifs().size(), 2u);
    // The days-without-absence row (four days), then Monday.
    EXPECT_EQ(f->ListeStatAbsences()->RowCount(), 3);
    EXPECT_EQ(f->TexteJour(0, 1), "4 jours");
    EXPECT_EQ(f->TexteJour(1, 1), "Lun. 10/09/2029");
    EXPECT_NE(f->TexteJour(1, 8), "-");

    // A double click on the first cell of the totals row unfolds the reasons, another folds them.
    const QPoint cellule = total->RectangleCellule(0, 1).center();
    ASSERT_EQ(total->Liste()->CelluleAuPoint(cellule.x(), cellule.y()), (TListCoord{0, 1}));
    QTest::mouseDClick(total->Liste()->viewport(), Qt::LeftButton, {}, cellule);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f->Deploye());
    EXPECT_EQ(total->RowCount(), 4);
    EXPECT_EQ(f->PanelTitreTotalStatParMotif()->Caption(), QStringLiteral("Total sur la période, détaillé par motif"));
    EXPECT_EQ(f->TexteTotal(0, 1), LibelleMotifAbsence(f->Statistiques().Motifs()[0].Motif));
    vok::test::Capturer(*f->ControleHeberge(), "statistiques-absences");
    // A double click elsewhere does nothing.
    f->ListeTotalStatAbsencesDblClick(2, 0);
    EXPECT_TRUE(f->Deploye());
    QTest::mouseDClick(total->Liste()->viewport(), Qt::LeftButton, {}, cellule);
    QCoreApplication::processEvents();
    EXPECT_FALSE(f->Deploye());
    EXPECT_EQ(total->RowCount(), 2);

    // In consultation without the reasons: no reason row, no administrative figure.
    f->ListeTotalStatAbsencesDblClick(0, 0);
    ASSERT_TRUE(f->Deploye());
    DroitsConsultation droits = DroitsConsultationParDefaut(1);
    droits.MotifsAbsence = false;
    {
        const vok::test::ConsultationDeTest consultation{droits};
        ASSERT_TRUE(consultation.Accepte());
        f->Actualiser(0);
        EXPECT_EQ(total->RowCount(), 2);
        EXPECT_EQ(f->TexteJour(1, 8), "");
        EXPECT_EQ(f->TexteJour(1, 9), "");
        EXPECT_EQ(f->TexteTotal(-1, 8), "");
    }
    // With the reasons, the same user sees the reason rows again.
    droits.MotifsAbsence = true;
    {
        const vok::test::ConsultationDeTest consultation{droits};
        ASSERT_TRUE(consultation.Accepte());
        f->Actualiser(0);
        EXPECT_EQ(total->RowCount(), 4);
    }
    // Left and entered again, the window keeps the state it was left in.
    groupes.ChangerAffichage(nullptr, &panneau);
    f = qobject_cast<TFicheStatAbsences*>(Afficher("LISTE"));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Deploye());
    f->ListeTotalStatAbsencesDblClick(0, 0);
    if (deployeAvant)
        f->ListeTotalStatAbsencesDblClick(0, 0);
}


// The configuration button of the DEP table opens the reasons with their DEP categories and the threshold in
// a dialog box; a click in a category's column gives it to the reason or takes it back, and the table shows
// the change once the box is closed.
TEST_F(StatistiquesAbsencesFenetresTest, TheDepConfigurationGivesTheReasonsTheirCategoriesInADialog)
{
    // The school-life features are a setting of the application object, which a test does not run.
    const TInstallationCrochet<std::function<bool()>> vieScolaire(CrochetsDApresChargement().ModeVieScolaire,
                                                                  [] { return true; });
    InfosBase().SeuilDEP = 1.0 / 24;
    auto* f = qobject_cast<TFicheAffStatDEP*>(Afficher("TAB"));
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->PanelMessage()->isVisible());
    TQxFlatBoutonImage* bouton = f->QxPanelTitreStatDEP()->BoutonConfigurationControle();
    ASSERT_NE(bouton, nullptr);
    ASSERT_TRUE(bouton->isEnabled());
    const std::vector<uint32_t> ordre = cadre::NumerosDansIndex(TableMotifAbsence, 3);
    const auto ligneGrille = [&](uint32_t motif) {
        return int32_t(std::find(ordre.begin(), ordre.end(), motif) - ordre.begin()) + 3;
    };
    std::vector<uint8_t> pendant;
    const int ouvertures = vok::test::RepondreAuxModales(
        [&] { QTest::mouseClick(bouton, Qt::LeftButton); },
        [&](QWidget& modale) {
            auto* boite = qobject_cast<TQxCustomBoiteDeDialogue*>(&modale);
            auto* liste = modale.findChild<TQxSkinListe*>(QStringLiteral("ListePreferences"));
            auto* seuil = modale.findChild<QLabel*>(QStringLiteral("PanelSaisieSeuilDEP"));
            if (boite == nullptr || liste == nullptr || seuil == nullptr) {
                ADD_FAILURE() << "pas la saisie des statuts DEP";
                modale.close();
                return;
            }
            titre = boite->Bandeau()->Caption().toStdString();
            EXPECT_EQ(liste->NombreColonnes(), 6);
            EXPECT_EQ(liste->LargeurColonneNommee("6"), 50);
            EXPECT_EQ(liste->Liste()->FixedRows(), 3);
            // « Statuts DEP » is one heading over the three categories: no line between them.
            const QImage image = liste->Liste()->viewport()->grab().toImage();
            for (const char* colonne : {"5", "6"}) {
                const QRect cellule =
                    liste->RectangleCellule(liste->Liste()->PositionVisible(liste->IndiceColonne(colonne)) - 1, 0);
                EXPECT_EQ(image.pixel(cellule.right() + 1, cellule.top() + 2),
                          image.pixel(cellule.right() - 3, cellule.top() + 2))
                    << colonne;
            }
            EXPECT_EQ(liste->RowCount(), 3 + int32_t(NombreMotifsAbsence()));
            EXPECT_EQ(seuil->text().toStdString(), TOutilDuree::MinutesEnHeuresEtMinutes(60));
            const auto cliquer = [&](const char* colonne, uint32_t motif) {
                const int32_t c = liste->Liste()->PositionVisible(liste->IndiceColonne(colonne)) - 1;
                QTest::mouseDClick(liste->Liste()->viewport(), Qt::LeftButton, {},
                                   liste->RectangleCellule(c, ligneGrille(motif)).center());
                pendant.push_back(StatutDEPMotifAbsence(motif));
            };
            cliquer("6", 2); // none to the education system
            cliquer("6", 2); // and back to none
            cliquer("5", 1); // reason 1 had continuing education: none now
            QTest::mouseClick(boite->Bouton(QxBFermer), Qt::LeftButton);
        });
    EXPECT_EQ(ouvertures, 1);
    EXPECT_EQ(titre, TraduireCle("FicParamGenerauxStatutDEP"));
    EXPECT_EQ(pendant, (std::vector<uint8_t>{2, 0, 0}));
    // No reason has a category any more: the refreshed table says so.
    EXPECT_TRUE(f->PanelMessage()->isVisible());
}

// The windows' default range: the school year, or, for a user consulting the base before its year (it starts in
// 2029), its first weeks, one after the current as at start.
TEST_F(StatistiquesAbsencesFenetresTest, TheDefaultRangeIsTheYearOrTheWeeksAroundTodayWhenConsulted)
{
    const double premiere = InfosBase().DateDebutAnnee;
    double debut = 0, fin = 0;
    PlageDatesParDefaut(debut, fin);
    EXPECT_EQ(debut, premiere);
    EXPECT_EQ(fin, premiere + 363);
    const vok::test::ConsultationDeTest consultation{DroitsConsultationParDefaut(1)};
    ASSERT_TRUE(consultation.Accepte());
    PlageDatesParDefaut(debut, fin);
    EXPECT_EQ(debut, premiere);
    EXPECT_EQ(fin, premiere + 13);
    EXPECT_EQ(DomainePlageDatesParDefaut(), S::DeA(1, 2));
}

} // namespace test_statistiques_absences_fenetres
