/*
 * Exercises the information window of the teacher selected in the teacher list, above all its
 * teaching panel. The fixture fills and lists three teachers and selects one; the panel then shows
 * that teacher's hours, activities, status and service. Choices made in its controls are written
 * to the teacher table, and the tests read the record again to see what was stored. Selection,
 * current record, consultation mode and open entry are shared by the whole program, so the order
 * of calls matters and each test leaves them as it found them.
 */
#include "lists/ui/FicAffInfosProfesseur.h"
#include "lists/ui/FicAffInfosProfesseurEnseignement.h"
#include "lists/ui/FicheListeProfesseurs.h"

#include "lists/DetailHeuresEnseignement.h"
#include "lists/WinAffProfesseur.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"

#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/edits/Saisies.h"
#include "controls/base/VclPanel.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinAHE.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/tables/WinRelationProfAHE.h"
#include "lists/NomenclaturesEditables.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/Professeurs.h"
#include "model/records/TablesReference.h"
#include "settings/InfosBase.h"
#include "shell/WinParametre.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabBar>

#include <memory>
#include <string>
#include <vector>

namespace fiche_infos_professeur_test {

using namespace vok::test;

// The placement school with a third teacher without courses, the teachers extracted and listed in the
// teacher list, one of them selected, and the teaching panel integrated in a host.
class InfosProfesseur : public EcolePlacement {
protected:
    // Teachers are extracted before the list is refreshed, and the list is refreshed before one of
    // them is selected in it.
    void SetUp() override
    {
        EcolePlacement::SetUp();
        ReinitialiserTris();
        CreerTableColonnes(true);
        // The genre and context hooks are fixed by hand to 2 and 3, the values that a user
        // standing on this teacher list would give.
        Installer(CrochetsDesAffichages().GenreAffichageCourant, [] { return uint8_t{2}; });
        Installer(CrochetsDesColonnes().ContexteCourant, [] { return uint8_t{3}; });
        prof3 = Professeur("BERNARD");
        for (uint32_t p : {prof1, prof2, prof3}) {
            // The extraction takes the current teacher, so each record is read just before.
            ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), p));
            ASSERT_TRUE(ExtraireProfesseurCourant(true));
        }
        hote.resize(700, 700);
        liste = std::make_unique<TFicheListeProfesseurs>();
        liste->Integrer(&listeHote, 2);
        // The genre refers to the list without owning it: the empty deleter leaves destruction to
        // the unique_ptr.
        InfosGenre(2).Affichage = std::shared_ptr<IAffichageListe>(liste.get(), [](IAffichageListe*) {});
        liste->Actualiser(false);
        Selectionner(prof1);
    }
    // The panels go before the list, and the genre gets its default display back before liste is
    // destroyed; otherwise it would keep a pointer to a dead window.
    void TearDown() override
    {
        fiche.reset();
        RetirerEnseignementProfesseur();
        InfosGenre(2).Affichage = TAffichageListeParDefaut::Instance();
        liste.reset();
        LibererContenuListeProfesseurs(ContenuListeProfesseurs);
        LibererSelectionsParGenre();
        CreerTableColonnes(true);
        ReinitialiserTris();
        EcolePlacement::TearDown();
    }
    // Selected in the teacher list, as a click does (both selections of the genre).
    void Selectionner(uint32_t professeur)
    {
        // This temporary selection belongs to the helper, which frees it once it has been handed
        // over.
        TListeCardinaux s{};
        AjouterDansListeTrieeSansDoublon(professeur, s);
        liste->EcrireSelection(s);
        LibererListeCardinaux(s);
        // The handler is called by hand in place of the click. The check after it looks at the
        // genre's own selection, which must then hold just this teacher.
        liste->ListeProfesseursSurSelection();
        ASSERT_EQ(InfosGenre(2).Selection.Nombre, 1u);
    }
    // Integrates the panel in the host and returns it. After RetirerEnseignementProfesseur a test
    // calls this again instead of using the earlier reference.
    TFicheAffichageInfosProfesseurEnseignement& Panneau()
    {
        IntegrerEnseignementProfesseur(&hote);
        TFicheAffichageInfosProfesseurEnseignement* f = FicheEnseignementProfesseur();
        EXPECT_NE(f, nullptr);
        return *f;
    }
    // Returns a copy of the stored record, so a value taken before an action stays unchanged for
    // comparison. As a side effect p becomes the current teacher.
    static TProfesseur Prof(uint32_t p)
    {
        EXPECT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), p));
        return *cadre::Article<TProfesseur>(TableProfesseur);
    }
    // The user picks an item, as a click in the open list does.
    static void Choisir(QComboBox& combo, int32_t item)
    {
        // In Qt setCurrentIndex does not emit activated, which is reserved for a choice by the
        // user, so the signal is sent by hand afterwards.
        combo.setCurrentIndex(item);
        emit combo.activated(item);
    }
    // Makes p the current teacher, as the functions ending in ProfesseurCourant work on that
    // record.
    static void Courant(uint32_t p) { ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), p)); }

    uint32_t prof3 = 0;
    // Declared before the windows they host, and therefore destroyed after them.
    QWidget hote, listeHote;
    std::unique_ptr<TFicheListeProfesseurs> liste;
    std::unique_ptr<TFicheAffichageInfosProfesseur> fiche;
};

// The panel's complementary activities are the teacher's AHE, in the order of his teacher-AHE relations.
TEST_F(InfosProfesseur, TheActivitiesAreTheTeachersAHEInTheOrderOfHisRelations)
{
    // Creates an activity type and returns its record number. It checks with EXPECT because a
    // fatal assertion cannot be used in a function that returns a value.
    const auto type = [](const char* libelle, uint8_t genre) {
        TypeAHE t;
        t.Libelle = libelle;
        t.Genre = genre;
        uint32_t article = 0;
        uint8_t existant = 0;
        EXPECT_TRUE(CrochetsDesTypesAHE().Creer(t, article, existant)) << libelle;
        return article;
    };
    const uint32_t mission = type("MISSION", GenreAHEPrevision::Academie), club = type("CLUB", GenreAHEPrevision::Etablissement);
    // Durations are fractions of a day, so 2.0 / 24 is two hours. CLUB is added first yet expected
    // second, so the result does not follow the order of adding; the relation of prof2 must not
    // show up for prof1.
    ASSERT_TRUE(AjouterRelationProfAHE(prof1, club, 2.0 / 24));
    ASSERT_TRUE(AjouterRelationProfAHE(prof1, mission, 1.0 / 24));
    ASSERT_TRUE(AjouterRelationProfAHE(prof2, club, 5.0 / 24));
    const std::vector<TActiviteComplementaire> a = CrochetsDeLEnseignementProfesseur().ActivitesComplementaires(prof1);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].Libelle, "MISSION");
    EXPECT_TRUE(a[0].Academique);
    EXPECT_DOUBLE_EQ(a[0].Duree, 1.0 / 24);
    EXPECT_EQ(a[1].Libelle, "CLUB");
    EXPECT_FALSE(a[1].Academique);
    EXPECT_TRUE(CrochetsDeLEnseignementProfesseur().ActivitesComplementaires(prof3).empty());
}

// Courses of a class with the same weighting share one row; a course with another weighting gets
// its own. Both cases work on the same c9 and the second changes it for good, so the default case
// has to run first.
TEST_F(InfosProfesseur, HoursDetailMergesAlikeCoursesAndShowsWeightingOnlyBeyondOne)
{
    const double place = InfosBase().DureePlace;
    ASSERT_GT(place, 0);
    // Among the base's default weightings, else made.
    if (!ChercherPonderationDeValeur(2, 1))
        ASSERT_TRUE(CreerPonderation(2, 1, false));
    // Searched again even after a creation, so that the weighting is the current record when its
    // number is taken.
    ASSERT_TRUE(ChercherPonderationDeValeur(2, 1));
    const uint32_t double_ = XiNumeroCourant(cadre::Handle(TablePonderation));
    struct Cas {
        const char* Nom;
        uint32_t Ponderation; // of c9, 0 leaving the course's default
        size_t Lignes6A;
        double Heures, HeuresPonderation; // places, of the row of c9
    };
    // By default 6A has one row of 3 places and no weighting hours. With coefficient 2 on c9 the
    // class has two rows, and the row of c9 holds 1 place of teaching plus (2 - 1) * 1 = 1 place
    // of weighting.
    for (const Cas& k : {Cas{"même pondération", 0, 1, 3, 0}, Cas{"coefficient 2", double_, 2, 1, 1}}) {
        SCOPED_TRACE(k.Nom);
        if (k.Ponderation != 0) {
            TCours* c = TableCoursCourante();
            ASSERT_TRUE(XiLireArticle(c, c9));
            c->Ponderation = k.Ponderation;
            ASSERT_TRUE(XiModifier(c));
        }
        // Built anew in each round and removed at its end, so the detail is computed after the
        // change to c9.
        TFicheAffichageInfosProfesseurEnseignement& f = Panneau();
        std::vector<const TLigneDetailHeures*> lignes;
        for (const TLigneDetailHeures& l : f.Detail().Lignes)
            if (l.Noms == "6A")
                lignes.push_back(&l);
        ASSERT_EQ(lignes.size(), k.Lignes6A);
        // The row of c9 is the last one of the class, whether it is shared or its own.
        const TLigneDetailHeures& l9 = *lignes.back();
        EXPECT_NEAR(l9.HeuresEnseignement, k.Heures * place, 1e-9);
        EXPECT_NEAR(l9.HeuresPonderation, k.HeuresPonderation * place, 1e-9);
        EXPECT_EQ(l9.Classe, classe1);
        // The rate and weighting columns are drawn only on a row of coefficient other than 1.
        const QImage image = Capturer(*f.ListeDetailHeures->Liste(), QStringLiteral("detail-heures"));
        for (size_t i = 0; i < f.Detail().Lignes.size(); ++i) {
            const TLigneDetailHeures& l = f.Detail().Lignes[i];
            for (const char* colonne : {"6", "7"}) {
                // A named column's position counts from 1 and the cell's from 0, hence - 1; the +
                // 1 on the row skips the title row.
                const QRect r = f.ListeDetailHeures->RectangleCellule(
                    f.ListeDetailHeures->PositionColonneNommee(colonne) - 1, int32_t(i) + 1);
                const QRect zone = r.adjusted(1, 1, -1, -1);
                const QColor fond = image.pixelColor(zone.topLeft());
                // The two sides must agree: a coefficient of 1 leaves the cell blank, and any
                // other puts ink in it.
                EXPECT_EQ(EtendueEncre(image, fond, zone).isEmpty(), l.Coefficient == 1.0)
                    << "ligne " << i << " colonne " << colonne;
            }
        }
        double total = 0, totalPonderation = 0;
        for (const TLigneDetailHeures& l : f.Detail().Lignes) {
            total += l.HeuresEnseignement;
            totalPonderation += l.HeuresPonderation;
        }
        // The totals must equal the sums over all rows, not just those of 6A.
        EXPECT_NEAR(f.Detail().TotalEnseignement, total, 1e-9);
        EXPECT_NEAR(f.Detail().TotalPonderation, totalPonderation, 1e-9);
        RetirerEnseignementProfesseur();
    }
}

TEST_F(InfosProfesseur, ATeacherWithoutCoursesHasNoHours)
{
    // Selected before the panel is integrated, so that it opens on the teacher without courses.
    Selectionner(prof3);
    TFicheAffichageInfosProfesseurEnseignement& f = Panneau();
    EXPECT_TRUE(f.Detail().Lignes.empty());
    EXPECT_EQ(f.Detail().TotalEnseignement, 0);
    const std::string suite = f.LabelDefinitionHSASuite->text().toStdString();
    EXPECT_NE(suite.find("(0h00 + 0h00 + 0h00)"), std::string::npos) << suite;
    EXPECT_EQ(f.ListeDetailHeures->Liste()->RowCount() - f.ListeDetailHeures->Liste()->FixedRows(), 0);
    // The total row: its caption, no hours beside it.
    QImage image = Capturer(*f.ListeTotaliteHeures->Liste(), QStringLiteral("total-sans-heures"));
    // Takes the panel as a parameter, because the test looks at the same cells in two panels, one
    // after the other.
    const auto zone = [](TFicheAffichageInfosProfesseurEnseignement& p, const char* colonne) {
        TQxSkinListe& l = *p.ListeTotaliteHeures;
        return l.RectangleCellule(l.PositionColonneNommee(colonne) - 1, 0).adjusted(1, 1, -1, -1);
    };
    // Sampled in a cell expected to be blank, and used as the background for the other cells and
    // for the second panel too.
    const QColor fond = image.pixelColor(zone(f, "10").topLeft());
    // Column 8 carries the caption and stays even without hours; 10 and 12 are the hours, left
    // blank rather than drawn as zero.
    EXPECT_FALSE(EtendueEncre(image, fond, zone(f, "8")).isEmpty());
    EXPECT_TRUE(EtendueEncre(image, fond, zone(f, "10")).isEmpty());
    EXPECT_TRUE(EtendueEncre(image, fond, zone(f, "12")).isEmpty());
    // With courses the hours show.
    RetirerEnseignementProfesseur();
    Selectionner(prof1);
    TFicheAffichageInfosProfesseurEnseignement& g = Panneau();
    ASSERT_FALSE(g.Detail().Lignes.empty());
    image = Capturer(*g.ListeTotaliteHeures->Liste(), QStringLiteral("total-avec-heures"));
    // The same cell, now with ink, proves that the blank above came from the missing hours and not
    // from a cell that is never drawn.
    EXPECT_FALSE(EtendueEncre(image, fond, zone(g, "10")).isEmpty());
}

// Values are in days. Thirty seconds either way still count as a complete service, whereas -1.5 /
// 24 is shown as a shortfall of 1h30, with the minus written in front of a positive duration.
TEST_F(InfosProfesseur, OvertimeWithinAMinuteIsACompleteService)
{
    const std::string titre = TraduireCle("FicAffInfosProfesseurEnseignementTitreHSA");
    const double seconde = 1.0 / 86400;
    struct Cas {
        double Hsa;
        std::string Texte;
    };
    for (const Cas& k : {Cas{30 * seconde, titre + "service complet"}, Cas{-30 * seconde, titre + "service complet"},
                         Cas{0, titre + "service complet"}, Cas{2.0 / 24, titre + "2h00"},
                         Cas{-1.5 / 24, titre + "service incomplet (- 1h30)"}})
        EXPECT_EQ(TexteHSA(k.Hsa), k.Texte) << k.Hsa / seconde;
}

// Item 0 of the combo is the absence of an establishment. Choosing it must clear the duration as
// well: the panel is disabled, and the stored 2 hours return to 0.
TEST_F(InfosProfesseur, NoEstablishmentResetsTheComplementaryService)
{
    ASSERT_TRUE(CreerEtablissementVS("Lycée Voisin"));
    // The creation leaves the new establishment current, so its number can be taken at once.
    const uint32_t lycee = XiNumeroCourant(cadre::Handle(TableEtablissementVS));
    Courant(prof1);
    ASSERT_TRUE(ModifierEtablissementVSProfesseurCourant(lycee));
    ASSERT_TRUE(ModifierDureeComplementaireServiceProfesseurCourant(2.0 / 24));
    TFicheAffichageInfosProfesseurEnseignement& f = Panneau();
    ASSERT_GT(f.ComboBoxEtablissementVS->currentIndex(), 0);
    EXPECT_EQ(f.ComboBoxEtablissementVS->currentText(), "Lycée Voisin");
    EXPECT_TRUE(f.PanelDureeServiceComplementaire->isEnabled());
    EXPECT_EQ(f.PanelDureeServiceComplementaire->Caption(), " 2h00");
    Choisir(*f.ComboBoxEtablissementVS, 0);
    EXPECT_EQ(f.ComboBoxEtablissementVS->currentIndex(), 0);
    EXPECT_EQ(f.ComboBoxEtablissementVS->currentText(), "Aucun");
    EXPECT_FALSE(f.PanelDureeServiceComplementaire->isEnabled());
    EXPECT_EQ(f.PanelDureeServiceComplementaire->Caption(), " 0h00");
    // Unary plus makes a plain value of the field, so the check does not bind a reference to the
    // record's member itself.
    EXPECT_EQ(+Prof(prof1).EtablissementVS, 0u);
    EXPECT_EQ(+Prof(prof1).DureeComplementaireService, 0);
}

// A status of 0 must show as an empty combo, index -1, and not fall on the first item, which a
// later refresh could then store as if the user had picked it.
TEST_F(InfosProfesseur, ATeacherWithoutStatusShowsNoneAndNothingIsWrittenUntilTheUserChooses)
{
    {
        auto* p = cadre::Article<TProfesseur>(TableProfesseur);
        // The pointer designates the table's record buffer: reading fills it, and the changed
        // field reaches the table with XiModifier.
        ASSERT_TRUE(XiLireArticle(p, prof1));
        p->Statut = 0;
        ASSERT_TRUE(XiModifier(p));
    }
    // Counted beforehand because merely showing or refreshing the panel must not create an
    // information record either.
    const uint32_t infos = cadre::Nombre(TableInfosProfesseur);
    TFicheAffichageInfosProfesseurEnseignement& f = Panneau();
    ASSERT_GT(f.CBStatut->count(), 1);
    EXPECT_EQ(f.CBStatut->currentIndex(), -1);
    f.RemplirInfosEnseignementProfesseurCourant();
    f.ReactualiserSelectionProfesseur();
    EXPECT_EQ(f.CBStatut->currentIndex(), -1);
    EXPECT_EQ(+Prof(prof1).Statut, 0u);
    EXPECT_EQ(cadre::Nombre(TableInfosProfesseur), infos);
    // The user's choice, the first item too, is written.
    for (int32_t item : {1, 0}) {
        // Item 1 comes first so that going to item 0 is a real change. The number stored is the
        // item's data, not its index.
        Choisir(*f.CBStatut, item);
        EXPECT_EQ(+Prof(prof1).Statut, f.CBStatut->itemData(item).toUInt()) << item;
        EXPECT_NE(+Prof(prof1).Statut, 0u);
    }
    f.RemplirInfosEnseignementProfesseurCourant();
    EXPECT_EQ(f.CBStatut->currentIndex(), 0);
}

TEST_F(InfosProfesseur, ConsultationDisablesEveryEditingControl)
{
    EntrerModeConsultation();
    // The destructor leaves the consultation mode at the end of the test body, even when a fatal
    // assertion ends it early, and thus before TearDown.
    struct Sortie {
        ~Sortie() { QuitterModeConsultation(); }
    } sortie;
    TFicheAffichageInfosProfesseurEnseignement& f = Panneau();
    for (QWidget* w : std::initializer_list<QWidget*>{
             f.CBDiscipline, f.CBFonction, f.CBNatureSupport, f.CBStatut, f.CBSupport, f.ComboBoxEtablissementVS,
             f.BtnDiscipline, f.BtnNatureSupport, f.BtnStatut, f.BtnFonction, f.BtnEtablissementVS,
             f.PanelCommentaire, f.VokPanelApprt, f.PanelDureeServiceComplementaire})
        EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className() << " " << w->geometry().x() << ","
                                     << w->geometry().y();
    // The lists are not in the disabled group above; they are asked through their edit request,
    // which must refuse.
    for (TQxSkinListe* l : {f.ListeDetailHeures, f.ListeAHEProfesseur})
        EXPECT_FALSE(l->SurRequeteModification(l, {1, 1}));
    // Nor does a call by the program write.
    const TProfesseur avant = Prof(prof1);
    const uint32_t statut = avant.Statut, discipline = avant.Discipline;
    // Emitting the signal reaches the handlers even though the combos are disabled, so this checks
    // that the handlers refuse by themselves.
    Choisir(*f.CBStatut, f.CBStatut->count() - 1);
    Choisir(*f.CBDiscipline, f.CBDiscipline->count() - 1);
    f.VokPanelApprtDblClick();
    EXPECT_EQ(+Prof(prof1).Statut, statut);
    EXPECT_EQ(+Prof(prof1).Discipline, discipline);
    // The double click handler called above must not have opened an entry.
    EXPECT_FALSE(EntreeEnCours());
}

// The right matters only in consultation: in modification mode the identity tab shows even without
// it. When that tab is hidden the window opens on teaching instead.
TEST_F(InfosProfesseur, IdentityTabNeedsThePersonalDataRightInConsultation)
{
    struct Cas {
        const char* Nom;
        bool Consultation, Droit, Identite;
    };
    for (const Cas& k : {Cas{"modification", false, false, true}, Cas{"consultation sans droit", true, false, false},
                         Cas{"consultation avec droit", true, true, true}}) {
        SCOPED_TRACE(k.Nom);
        // The guard lives for one round, so each case starts from the right's earlier value.
        GardeValeur<bool> droit(DroitsConsultationCourants().DonneesPersoProfesseurs, k.Droit);
        if (k.Consultation)
            EntrerModeConsultation();
        fiche = std::make_unique<TFicheAffichageInfosProfesseur>();
        fiche->MontrerDans(&hote);
        fiche->Entrer();
        QTabBar* onglets = fiche->OngletInfosProfesseur->tabBar();
        EXPECT_EQ(onglets->tabText(0), "Identité ");
        EXPECT_EQ(onglets->tabText(1), "Enseignement");
        // A hidden tab keeps its index, so teaching remains tab 1 in all three cases.
        EXPECT_EQ(onglets->isTabVisible(0), k.Identite);
        EXPECT_EQ(fiche->OngletInfosProfesseur->currentIndex(), k.Identite ? 0 : 1);
        // The teaching panel exists only while its tab is the current one.
        EXPECT_EQ(FicheEnseignementProfesseur() != nullptr, !k.Identite);
        fiche->Sortir();
        fiche.reset();
        EXPECT_EQ(FicheEnseignementProfesseur(), nullptr);
        // The loop uses only non-fatal checks, so a failed one cannot leave it with the
        // consultation mode still on.
        if (k.Consultation)
            QuitterModeConsultation();
    }
}

// With a comment entry open, the first click elsewhere must close the entry and do nothing more:
// the tab stays, no second entry opens, and the typed text is dropped.
TEST_F(InfosProfesseur, WhileAnEntryIsOpenATabChangeOrADoubleClickOnlyClosesIt)
{
    fiche = std::make_unique<TFicheAffichageInfosProfesseur>();
    fiche->resize(680, 680);
    fiche->MontrerDans(&hote);
    fiche->Entrer();
    // The host must be shown for the simulated clicks to reach real, laid out widgets.
    hote.show();
    fiche->OngletInfosProfesseur->setCurrentIndex(1);
    TFicheAffichageInfosProfesseurEnseignement* f = FicheEnseignementProfesseur();
    ASSERT_NE(f, nullptr);
    QTabBar* onglets = fiche->OngletInfosProfesseur->tabBar();
    Courant(prof1);
    // Known starting values for the comment and the service quota, compared after each action.
    ASSERT_TRUE(ModifierCommentaireProfesseurCourant("avant"));
    const double quotite = Prof(prof1).QuotiteService;
    struct Cas {
        const char* Nom;
        std::function<void()> Action;
    };
    const Cas cas[] = {
        {"onglet", [&] { QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(0).center()); }},
        {"double clic", [&] { QTest::mouseDClick(f->VokPanelApprt, Qt::LeftButton, {}, f->VokPanelApprt->rect().center()); }},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        // An entry the action left open is ended after a while, and so noted.
        bool ouverte = false, restee = false;
        QTimer garde;
        garde.setInterval(300);
        QObject::connect(&garde, &QTimer::timeout, [&] {
            if (EntreeEnCours()) {
                restee = true;
                TerminerSaisieEnCours(true);
            }
        });
        garde.start();
        // Queued before the double click that opens the entry, so that it runs once events are
        // handled with the entry open. It notes that state, types a letter so that the text
        // differs from the stored one, then performs the action.
        QTimer::singleShot(0, [&] {
            ouverte = EntreeEnCours();
            if (ChampTexteOuvert() != nullptr)
                QTest::keyClicks(ChampTexteOuvert(), "x");
            k.Action();
        });
        QTest::mouseDClick(f->PanelCommentaire, Qt::LeftButton, {}, f->PanelCommentaire->rect().center());
        // Lets anything still queued run while the local variables captured by the lambdas are
        // alive.
        QApplication::processEvents();
        garde.stop();
        EXPECT_TRUE(ouverte);
        EXPECT_FALSE(restee);
        EXPECT_EQ(fiche->OngletInfosProfesseur->currentIndex(), 1);
        // The same pointer as before: the panel was neither removed nor rebuilt.
        EXPECT_EQ(FicheEnseignementProfesseur(), f);
        // The comment is read from the current teacher, so prof1 is made current again first.
        Courant(prof1);
        EXPECT_EQ(CommentaireProfesseurCourant(), "avant");
        EXPECT_EQ(+Prof(prof1).QuotiteService, quotite);
    }
    // With no entry open the tab changes.
    QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(0).center());
    // The counterpart of the loop: the same click now changes the tab, so the entry was what held
    // it back, and leaving the teaching tab removes its panel.
    EXPECT_EQ(fiche->OngletInfosProfesseur->currentIndex(), 0);
    EXPECT_EQ(FicheEnseignementProfesseur(), nullptr);
}

} // namespace fiche_infos_professeur_test
