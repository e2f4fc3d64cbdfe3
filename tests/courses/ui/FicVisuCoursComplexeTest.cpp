// The complex course view offscreen, embedded in a test form that records what the view tells its window:
// the complex course of the placement school (its father placed at 10, a week-A and a week-B session).

#include "grid/GrilleDeTest.h"
#include "placement/solver/ContextePlacement.h"

#include "controls/base/ImagesApplication.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "courses/ui/FicCrsCo.h"
#include "courses/ui/FicVisuCoursComplexe.h"
#include "courses/ui/FicCreat.h"
#include "courses/CrochetsCommandesCours.h"
#include "forecast/tables/WinPonderation.h"
#include "lists/LignesSelection.h"
#include "lists/ui/FicSelec.h"
#include "lists/ui/FicheAffParties.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "support/ui/Fenetres.h"
#include "datafile/OuvertureBase.h"
#include "grid/CommandesGrille.h"
#include "model/courses/TableCours.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/QxMultiListe.h"
#include "model/courses/WinPrecisionCoursComplexe.h"
#include "model/courses/WinRubri.h"
#include "placement/model/Diagnostics.h"
#include "placement/moves/WinCoursVolatils.h"
#include "settings/PreferencesUtilisateur.h"
#include "support/EcoleCalcul.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <memory>
#include <string>
#include <vector>

namespace vok::test {
namespace {

// Stands for the complex courses window (not built yet): it records what the view tells it.
class FenetreEnregistreuse : public QObject, public INotifiableCoursComplexe {
public:
    void NotifierModification(QObject* emetteur, bool reconstruire) override
    {
        journal.push_back(std::string(emetteur == vue ? "vue" : "autre") + (reconstruire ? " modification+" : " modification"));
    }
    void NotifierSelectionSeance(QObject* emetteur, uint32_t seance) override
    {
        journal.push_back(std::string(emetteur == vue ? "vue" : "autre") + " séance " + std::to_string(seance));
    }
    void RafraichirListeSeance() override { journal.push_back("liste"); }
    QObject* vue = nullptr;
    std::vector<std::string> journal;
};

class VueCoursComplexe : public EcoleCalcul {
protected:
    void SetUp() override
    {
        EcoleCalcul::SetUp();
        Installer(OptionsCommandesGrille(), TOptionsCommandesGrille{});
        Installer(PreferencesUtilisateur().AfficherConfirmations, true);
        Installer(ToutesBasesModifiees, false);
        store = std::make_unique<TDiagnostics>(39, S::Toutes());
        Installer(ContextePlacement().Diagnostics, store.get());
        Placer(pere, 10, S::Toutes());
        forme = std::make_unique<QWidget>();
        forme->resize(900, 450);
        vue = new TFrameVisuCoursComplexe(forme.get());
        fenetre.vue = vue;
        vue->DemanderCasesVidage = [this](const std::string& question, std::array<bool, 3>& cases) {
            questionsVidage.push_back(question);
            casesVues.push_back(cases);
            cases = {false, false, true};
            return reponseVidage;
        };
        forme->show();
        // The window's showing and activation handled now: left pending, they would deactivate the first chooser
        // a test opens, which closes it unanswered.
        vok::test::TraiterEvenementsAffichages();
        Afficher(pere);
    }
    void TearDown() override
    {
        forme.reset();
        if (contexte != nullptr)
            LibererContexteCours(contexte);
        precisions.reset();
        EcoleCalcul::TearDown();
    }
    void Afficher(uint32_t cours)
    {
        precisions = std::make_unique<TPrecisionsCoursComplexe>(cours, nullptr, S::Toutes());
        if (contexte != nullptr)
            LibererContexteCours(contexte);
        contexte = CreerContexteCours();
        InitialiserContexteCours(*contexte);
        RemplirContexteRessourcesCours(cours, false, *contexte, S::Toutes());
        vue->AfficherCoursComplexe(precisions.get(), contexte, &fenetre);
    }
    void Cliquer(uint32_t cours)
    {
        vue->Grille()->SelectionnerSeance(vue->Grille()->ChercherBlocCours(cours), cours, Qt::NoModifier);
    }

    std::unique_ptr<TDiagnostics> store;
    std::unique_ptr<QWidget> forme;
    std::unique_ptr<TPrecisionsCoursComplexe> precisions;
    ContexteCours* contexte = nullptr;
    TFrameVisuCoursComplexe* vue = nullptr;
    FenetreEnregistreuse fenetre;
    std::vector<std::string> questionsVidage;
    std::vector<std::array<bool, 3>> casesVues;
    bool reponseVidage = true;
};

TEST(VueCoursComplexeEntrees, AnEntryShowsItsDiagnosticsAtTheBlock)
{
    struct Cas {
        bool matiere;
        TypeDiagnostics d;
        bool rouge;
        std::string verrou;
        TColor carre;
    };
    const Cas cas[] = {
        {false, {}, false, "", 0},
        {false, {DiagOccupe}, true, "", 0},
        {false, {DiagOccupeVerrouilleSouple}, true, "VerrouVertPetit", 0},
        {false, {DiagOccupeVerrouilleDure, DiagOccupeVerrouilleSouple}, true, "VerrouRougePetit", 0},
        {false, {DiagIndisponibiliteDureRessource, DiagVoeuRessource}, false, "", CouleurRouge()},
        {false, {DiagIndisponibiliteSoupleProf}, false, "", CouleurOrange()},
        {false, {DiagVoeuRessource}, false, "", CouleurVerte()},
        {true, {DiagOccupe}, false, "", 0},
        {true, {DiagSuccessionMatiere}, true, "", 0},
        {true, {DiagMaximumHoraireMatiereMatinOuSoirQ}, true, "", 0},
        {true, {DiagRecreation}, false, "", 0},
        {true, {DiagChoixSemaineCours}, false, "", CouleurRouge()},
        {true, {DiagIndisponibiliteSoupleCours}, false, "", CouleurOrange()},
        {true, {DiagVoeuCours}, false, "", CouleurVerte()},
    };
    for (const Cas& c : cas) {
        const TApparenceEntreeSeance a = ApparenceEntreeSeance(c.matiere, c.d);
        EXPECT_EQ(a.Rouge, c.rouge);
        EXPECT_EQ(std::string(a.Verrou), c.verrou);
        EXPECT_EQ(CouleurCarreSeance(c.matiere, c.d), c.carre);
    }
}

// « Séances verrouillées » is read whole: its box holds the square and the caption, its column holds the box,
// and the columns still stand side by side inside the view.
TEST_F(VueCoursComplexe, TheLockCaptionFitsItsColumn)
{
    TQxSkinCheckBox* b = vue->CBVerrouiller;
    EXPECT_GE(b->width(), b->LargeurCase() + 6 + b->LargeurTexte());
    QWidget* colonne = b->parentWidget();
    EXPECT_LE(b->x() + b->width(), colonne->width());
    EXPECT_LE(colonne->x() + colonne->width(), vue->width());
    QWidget* seance = vue->findChild<QWidget*>(QStringLiteral("PanelSeance"));
    QWidget* centre = vue->findChild<QWidget*>(QStringLiteral("PanelGrilleEtTitre"));
    ASSERT_NE(seance, nullptr);
    ASSERT_NE(centre, nullptr);
    EXPECT_LT(seance->x() + seance->width(), colonne->x());
    EXPECT_LT(centre->x() + centre->width(), seance->x());
    EXPECT_EQ(vue->Grille()->width(), centre->width() - 4);
}

TEST_F(VueCoursComplexe, SevenTeachersOfferOneToSixVisibleAndStartWithSix)
{
    EXPECT_EQ(vue->ComboNombreProfsVisibles->count(), 2);
    EXPECT_EQ(vue->NombreProfsVisibles(), 2);
    const uint32_t grand = Cours(4, {{GProf, Professeur("P0")}});
    for (int i = 1; i < 7; ++i)
        ASSERT_TRUE(AjouterRessourceAuCours(grand, Professeur("P" + std::to_string(i)), GProf, S::Toutes()));
    // A new view: the first count is the largest offered (the view keeps the user's count afterwards).
    forme.reset();
    forme = std::make_unique<QWidget>();
    vue = new TFrameVisuCoursComplexe(forme.get());
    fenetre.vue = vue;
    Afficher(grand);
    EXPECT_EQ(vue->ComboNombreProfsVisibles->count(), 6);
    EXPECT_EQ(vue->ComboNombreProfsVisibles->itemText(0), "1");
    EXPECT_EQ(vue->ComboNombreProfsVisibles->currentText(), "6");
    EXPECT_EQ(vue->Grille()->VisibleCol(), 6);
    // Choosing a count sets the grid's visible columns.
    vue->ComboNombreProfsVisibles->setCurrentIndex(2);
    emit vue->ComboNombreProfsVisibles->activated(2);
    EXPECT_EQ(vue->Grille()->VisibleCol(), 3);
}

TEST_F(VueCoursComplexe, SessionsOfOtherLengthsOrWeeksLeaveNoOneBlockPrint)
{
    // The sessions are week A and week B, the course every week: no one-block print, bit 1 shown cleared;
    // merely showing the course writes nothing.
    Modifier(pere, [](TCours& c) { c.Impression = 1 | 4; });
    Afficher(pere);
    EXPECT_FALSE(vue->CBImpressionMonoBloc->isEnabled());
    EXPECT_FALSE(vue->CBImpressionMonoBloc->Checked());
    EXPECT_FALSE(vue->RBCParties->isEnabled());
    EXPECT_EQ(Lire(pere).Impression, 1u | 4u);
    // The teachers' radios set the print kind.
    struct Cas {
        TQxSkinRadioButton* bouton;
        uint8_t type;
    };
    for (const Cas& c : {Cas{vue->RBParties, 2}, Cas{vue->RBGroupes, 3}, Cas{vue->RBClasses, 1}}) {
        c.bouton->OnClick(c.bouton);
        EXPECT_EQ(Lire(pere).TypeImpressionSeances, c.type);
        EXPECT_TRUE(c.bouton->Checked());
    }
    // Sessions of the course's length and week kind: the class options come with bit 1.
    for (uint32_t f : {fils1, fils2})
        Modifier(f, [](TCours& c) {
            c.Duree = 3;
            c.Periode = PeriodeCours::SemaineAB;
        });
    Afficher(pere);
    ASSERT_TRUE(vue->CBImpressionMonoBloc->isEnabled());
    vue->CBImpressionMonoBloc->SetChecked(true);
    vue->CBImpressionMonoBloc->OnClick(vue->CBImpressionMonoBloc);
    EXPECT_EQ(Lire(pere).Impression & 1, 1u);
    EXPECT_TRUE(vue->RBCGroupes->isEnabled());
    vue->RBCGroupes->OnClick(vue->RBCGroupes);
    EXPECT_EQ(Lire(pere).Impression, 1u | 2u);
    vue->RBCParties->OnClick(vue->RBCParties);
    EXPECT_EQ(Lire(pere).Impression, 1u | 4u);
    vue->RBCAucun->OnClick(vue->RBCAucun);
    EXPECT_EQ(Lire(pere).Impression, 1u);
}

TEST_F(VueCoursComplexe, TheLockDecidesWhetherTheSessionsAreVolatile)
{
    vue->CBVerrouiller->SetChecked(false);
    vue->CBVerrouiller->OnClick(vue->CBVerrouiller);
    EXPECT_EQ(Lire(pere).CoursFilsVolatiles, 1u);
    EXPECT_FALSE(vue->VerrouillageForce());
    vue->CBVerrouiller->SetChecked(true);
    vue->CBVerrouiller->OnClick(vue->CBVerrouiller);
    EXPECT_EQ(Lire(pere).CoursFilsVolatiles, 0u);
}

TEST_F(VueCoursComplexe, UnlockingAboveTheArrangementLimitChecksTheBoxAgain)
{
    // Two one-step sessions in a twelve-step course: 144 arrangements.
    Modifier(pere, [](TCours& c) {
        c.Duree = 12;
        c.CoursFilsVolatiles = 0;
    });
    for (uint32_t f : {fils1, fils2})
        Modifier(f, [](TCours& c) {
            c.Duree = 1;
            c.Periode = PeriodeCours::SemaineAB;
        });
    Afficher(pere);
    ASSERT_TRUE(ChercherCours(pere));
    ASSERT_TRUE(TropDeCombinaisonsCoursVolatils());
    MessagesEnregistres messages;
    vue->CBVerrouiller->SetChecked(false);
    vue->CBVerrouiller->OnClick(vue->CBVerrouiller);
    EXPECT_TRUE(vue->CBVerrouiller->Checked());
    EXPECT_TRUE(vue->VerrouillageForce());
    EXPECT_EQ(messages.Textes(), std::vector<std::string>{TraduireCle("FicCrsCoLeNombreDAgencements")});
    EXPECT_EQ(Lire(pere).CoursFilsVolatiles, 0u);
    // Under the limit again: the forced mark goes and the box with it.
    Modifier(pere, [](TCours& c) { c.Duree = 2; });
    vue->AppliquerVerrouillage(true, false, true);
    EXPECT_FALSE(vue->VerrouillageForce());
    EXPECT_FALSE(vue->CBVerrouiller->Checked());
    EXPECT_EQ(Lire(pere).CoursFilsVolatiles, 1u);
}

TEST_F(VueCoursComplexe, ShowingACourseAboveTheLimitLocksTheBoxOnlyUntilAChangeIsMade)
{
    // Volatile sessions above the arrangement limit: the box shows the forced lock, the course stays as it was.
    Modifier(pere, [](TCours& c) {
        c.Duree = 12;
        c.CoursFilsVolatiles = 1;
    });
    for (uint32_t f : {fils1, fils2})
        Modifier(f, [](TCours& c) {
            c.Duree = 1;
            c.Periode = PeriodeCours::SemaineAB;
        });
    Afficher(pere);
    EXPECT_TRUE(vue->CBVerrouiller->Checked());
    EXPECT_TRUE(vue->VerrouillageForce());
    EXPECT_EQ(Lire(pere).CoursFilsVolatiles, 1u);
    // A change made in the window stores the lock shown.
    vue->NotifierModification(&fenetre, true);
    EXPECT_TRUE(vue->CBVerrouiller->Checked());
    EXPECT_EQ(Lire(pere).CoursFilsVolatiles, 0u);
}

TEST_F(VueCoursComplexe, AResourceNoSessionUsesShowsTheExclamationMark)
{
    // Tall enough for every row of the course's lists.
    vue->MultiListeCoursPere->resize(159, 700);
    QCoreApplication::processEvents();
    // The father's class is in none of its sessions (they hold its parts): the precision checks mark it.
    const QImage avec = vue->MultiListeCoursPere->grab().toImage();
    QImage sans;
    {
        // Injected: every resource spread over the sessions, so that no mark is drawn.
        TInstallationCrochet<std::function<bool(uint32_t, uint8_t, uint32_t)>> aucune(
            CrochetsDeLaFicheCoursComplexe().RessourceNonRepartieDansSeances,
            [](uint32_t, uint8_t, uint32_t) { return false; });
        vue->MultiListeCoursPere->RafraichirListes();
        sans = vue->MultiListeCoursPere->grab().toImage();
    }
    EXPECT_NE(avec, sans);
}

TEST_F(VueCoursComplexe, TheSessionButtonsFollowTheSelectionAndTheWindowIsTold)
{
    EXPECT_FALSE(vue->BtnSupprimer->isEnabled());
    EXPECT_FALSE(vue->BtnDupliquer->isEnabled());
    EXPECT_FALSE(vue->BtnViderSeance->isEnabled());
    EXPECT_FALSE(vue->PanelSeance->isEnabled());
    fenetre.journal.clear();
    Cliquer(fils1);
    EXPECT_EQ(vue->SeanceSelectionnee(), fils1);
    EXPECT_TRUE(vue->PanelSeance->isEnabled());
    EXPECT_EQ(fenetre.journal, std::vector<std::string>{"vue séance " + std::to_string(fils1)});
    // A change told by the window does not go back to it; one told by the grid does, once.
    fenetre.journal.clear();
    vue->NotifierModification(&fenetre, false);
    EXPECT_TRUE(fenetre.journal.empty());
    vue->NotifierModification(vue->Grille(), true);
    EXPECT_EQ(fenetre.journal, std::vector<std::string>{"vue modification+"});
    EXPECT_EQ(vue->SeanceSelectionnee(), fils1);
    // The view as sender is passed on without refreshing itself.
    fenetre.journal.clear();
    vue->NotifierModification(vue, false);
    EXPECT_EQ(fenetre.journal, std::vector<std::string>{"vue modification"});
}

TEST_F(VueCoursComplexe, EmptyingAsksWithTheThreeBoxesAndKeepsTheirState)
{
    EXPECT_EQ(vue->OptionsVidage(), 2u);
    Cliquer(fils1);
    reponseVidage = false;
    vue->ViderSeances(false);
    ASSERT_EQ(casesVues.size(), 1u);
    EXPECT_EQ(casesVues[0], (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(questionsVidage[0], TraduireCle("FicCrsCoConfirmerViderSeance"));
    EXPECT_EQ(vue->OptionsVidage(), 2u);
    // Yes: the boxes become the options and the session loses its rooms only.
    reponseVidage = true;
    fenetre.journal.clear();
    vue->ViderSeances(true);
    EXPECT_EQ(questionsVidage.back(), TraduireCle("FicCrsCoConfirmerViderToutesSeances"));
    EXPECT_EQ(vue->OptionsVidage(), OptionViderVisu::Salles);
    EXPECT_FALSE(fenetre.journal.empty());
}

TEST_F(VueCoursComplexe, InConsultationTheSessionCannotBeChanged)
{
    EntrerModeConsultation();
    Cliquer(fils1);
    EXPECT_FALSE(vue->BtnSupprimer->isEnabled());
    EXPECT_FALSE(vue->BtnViderSeance->isEnabled());
    EXPECT_FALSE(vue->ComboAlternance->isEnabled());
    EXPECT_FALSE(vue->ComboPonderation->isEnabled());
    QuitterModeConsultation();
}

TEST_F(VueCoursComplexe, ThePartitionChooserAddsTheChosenPartitionsParts)
{
    // The class of the course has a second partition, which no session uses.
    ASSERT_TRUE(CreerPartition("Demi", classe1, GenreGeneration::Manuelle));
    const uint32_t demi = XiNumeroCourant(cadre::Handle(TablePartition));
    std::vector<uint32_t> parties;
    for (const char* nom : {"D1", "D2"}) {
        ASSERT_TRUE(CreerPartieDeClasse(nom, classe1, demi, false));
        parties.push_back(XiNumeroCourant(cadre::Handle(TablePartieDeClasse)));
    }
    Afficher(pere);
    ASSERT_EQ(vue->ClassesOffrantPartitions().NombreElements, 1);
    EXPECT_TRUE(vue->BtnChoisirPartition->isEnabled());
    // The partition the sessions use shows on its own account; the chooser offers the other one.
    ASSERT_NE(ChercherNoeudDeRessource(GenreRessource::Partie, partie1, contexte->Noeuds), nullptr);
    EXPECT_EQ(ChercherNoeudDeRessource(GenreRessource::Partie, parties[0], contexte->Noeuds), nullptr);
    std::vector<std::string> lignes;
    Installer(TQxSelecPartition::PendantChoix, [&](TQxSelec& selec) {
        auto* f = static_cast<TQxSelecPartition*>(selec.Fournisseur());
        for (const TLignePartition& l : f->Lignes())
            lignes.push_back(TexteLignePartition(l));
        // Class lines on the purple set's background, part lines on the grey one's, partitions on the list's.
        std::vector<QColor> fonds;
        for (int32_t i = 0; i < int32_t(f->Lignes().size()); ++i) {
            TCelluleSelec cellule;
            static_cast<TQxSelecAvecHandlers&>(selec).TexteCellule(0, i, false, cellule);
            fonds.push_back(cellule.Pinceau);
        }
        EXPECT_EQ(fonds, (std::vector<QColor>{QColor(0xFA, 0xF2, 0xFF), QColor(), QColor(0xF2, 0xF2, 0xF2),
                                              QColor(0xF2, 0xF2, 0xF2)}));
        EXPECT_FALSE(f->LigneSelectionnable(&selec, 0, 0));
        EXPECT_TRUE(f->LigneSelectionnable(&selec, 1, 0));
        EXPECT_TRUE(selec.BoutonNouveau->isVisibleTo(&selec));
        selec.BasculerCoche(1);
        selec.Valider();
    });
    vue->BtnChoisirPartition->OnClick(vue->BtnChoisirPartition);
    EXPECT_EQ(lignes, (std::vector<std::string>{NomClasse(classe1), "   Demi", "      <D1>", "      <D2>"}));
    ASSERT_EQ(vue->Partitions().Choisies.NombreElements, 1);
    EXPECT_EQ(vue->Partitions().Choisies.Element(1), demi);
    for (uint32_t p : parties)
        EXPECT_NE(ChercherNoeudDeRessource(GenreRessource::Partie, p, contexte->Noeuds), nullptr);
}

TEST_F(VueCoursComplexe, ResourcesDroppedDeletedAndReplacedInTheSessionLists)
{
    MessagesEnregistres messages(ResultatMessage::Oui);
    Cliquer(fils1);
    auto tient = [](uint32_t cours, uint8_t genre, uint32_t ressource) {
        return ChercherRelationDansSemaines(genre, ressource, cours, true, false, S::Toutes());
    };
    auto ligneDe = [](const ContexteCours& x, uint8_t genreNoeud, uint32_t ressource) {
        for (uint32_t rang = 2; rang <= x.NombreGenre[genreNoeud]; ++rang)
            if (const TNoeudContexte* n = NoeudDeRangDansGenre(rang, genreNoeud, x); n && n->Ressource == ressource)
                return int32_t(rang - 1);
        return -1;
    };
    // The course's class dropped on the session's lists: the session holds one of its parts, refused.
    const int32_t ligneClasse = ligneDe(*contexte, GenreNoeud::Classe, classe1);
    ASSERT_GE(ligneClasse, 1);
    vue->MultiListeCoursPere->Liste(GenreNoeud::Classe + 1)->Liste()->SelectionnerLigneSeule({0, ligneClasse});
    const QPoint surSeance = vue->MultiListeSeance->mapToGlobal(vue->MultiListeSeance->rect().center());
    vue->MultiListeCoursPereSurSuppression(GenreNoeud::Classe + 1, false, surSeance);
    EXPECT_FALSE(tient(fils1, GClasse, classe1));
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicCrsCoClasseEstdejaDansCours"));

    // A session's part replaced through the chooser by the other part of the course.
    const ContexteCours& seance = *vue->Grille()->ContexteSeance();
    const int32_t lignePartie = ligneDe(seance, GenreNoeud::Partie, partie1);
    ASSERT_GE(lignePartie, 1);
    std::vector<uint32_t> offertes;
    Installer(TSelecRessourcesDepuisFiche::PendantChoix, [&](TQxSelec& selec) {
        const int32_t n = selec.NombreLignes();
        for (int32_t i = 0; i < n; ++i) {
            TCelluleSelec c;
            selec.TexteCellule(0, i, false, c);
            if (c.Texte == NomPartie(partie2, 2) || c.Texte == NomPartie(partie2, 3) || c.Texte == NomPartie(partie2, 0))
                selec.EcrireSelection({i});
        }
        selec.Valider();
    });
    messages.Effacer();
    fenetre.journal.clear();
    vue->ModifierRessourceSeance(GenreNoeud::Partie + 1, lignePartie);
    EXPECT_TRUE(tient(fils1, GPartie, partie2));
    EXPECT_FALSE(tient(fils1, GPartie, partie1));
    EXPECT_FALSE(fenetre.journal.empty());

    // The Delete key on the session's part, answered yes: it leaves the session.
    const int32_t ligne2 = ligneDe(*vue->Grille()->ContexteSeance(), GenreNoeud::Partie, partie2);
    ASSERT_GE(ligne2, 1);
    vue->MultiListeSeance->Liste(GenreNoeud::Partie + 1)->Liste()->SelectionnerLigneSeule({0, ligne2});
    messages.Effacer();
    vue->MultiListeSeanceSurSuppression(GenreNoeud::Partie + 1, true, QPoint());
    EXPECT_EQ(messages.Textes(), std::vector<std::string>{TraduireCle("FicCrsCoVvSupprimerRessourceSelection")});
    EXPECT_FALSE(tient(fils1, GPartie, partie2));
}

TEST_F(VueCoursComplexe, ASessionDraggedInTheGridMovesOnYesAndNotOverABusyTeacher)
{
    // The first teacher busy at 11, inside the course.
    const uint32_t occupe = Cours(1, {{GProf, prof1}});
    Placer(occupe, 11, S::Toutes());
    ToutDansLaPeriode();
    std::vector<std::string> questions;
    Installer(CrochetsDesCommandesGrille().ConfirmerAvecTitreEtCaseOuAnnuler,
              [&](const std::string&, const std::string& message, const std::string&, bool&) {
                  questions.push_back(message);
                  return 6;
              });
    TGrilleCoursComplexe* grille = vue->Grille();
    grille->resize(300, 200);
    QCoreApplication::processEvents();
    // Dragged to the cell (in the half of the session's week) and released there: the move is applied.
    auto glisser = [&](uint32_t seance, int32_t colonne, int32_t ligne, bool semaineB) {
        Cliquer(seance);
        Cliquer(seance);
        TBlocShape* forme = grille->BlocSelection()->Forme();
        ASSERT_TRUE(grille->BlocSelection()->EstVisible());
        // The session's lists painted with the block's diagnostics.
        EXPECT_FALSE(vue->grab().isNull());
        QTest::mousePress(forme, Qt::LeftButton, {}, forme->rect().center());
        const QRect r = grille->RectangleCellule({colonne, ligne});
        const QPoint dans(r.left() + r.width() * (semaineB ? 3 : 1) / 4, r.center().y());
        const QPoint cible = forme->mapFrom(grille->ZoneDessin(), dans);
        EnvoyerSouris(forme, QEvent::MouseMove, cible, Qt::NoButton, Qt::LeftButton);
        QTest::mouseRelease(forme, Qt::LeftButton, {}, cible);
    };
    // The second session (DURAND, column 0, rows 1 and 2) up one row: asked, moved, the window told.
    MessagesEnregistres messages;
    fenetre.journal.clear();
    glisser(fils2, 0, 0, true);
    EXPECT_EQ(questions, std::vector<std::string>{TraduireCle("WinGCompCVDeplacementCours")});
    EXPECT_EQ(Lire(fils2).Place, 0u);
    EXPECT_NE(std::find(fenetre.journal.begin(), fenetre.journal.end(), "vue modification+"), fenetre.journal.end());
    EXPECT_EQ(messages.Nombre(), 0u);
    // The first session (MARTIN, column 1) down one row, over the busy place: refused, untouched.
    questions.clear();
    glisser(fils1, 1, 1, false);
    EXPECT_TRUE(questions.empty());
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte,
              TraduireCle("WinGCompImpossiblePlacerCrs") + "\r\n" + TraduireCle("WinGCompUneRessourceOccupee"));
    EXPECT_EQ(Lire(fils1).Place, 0u);
}

} // namespace
} // namespace vok::test

namespace vok::test {
namespace {

TEST(VueCoursComplexeEntrees, ThePicturesBesideTheWeekSquaresAndTheCoursesLock)
{
    struct Cas {
        bool matiere;
        TypeDiagnostics d;
        std::vector<std::string> images;
    };
    const Cas cas[] = {
        {false, {}, {}},
        {false, {DiagPlageHoraireGarantie, DiagDemiJourneeTravaillee},
         {"DiagFicheCoursOrangeGaranti", "DiagFicheCoursViolet"}},
        {false, {DiagSuccessionMatiere}, {"DiagFicheCoursBleuClairSucc"}},
        {false, {DiagPoidsPedagogiquesJournee}, {"DiagFicheCoursVert"}},
        // The shortened days come before the resource maxima.
        {false, {DiagMaximumHoraireRessourceJourneeAB, DiagJoursEcourtesGarantis},
         {"DiagFicheCoursOrange", "DiagFicheCoursJaune"}},
        // Breaks belong to the session, not to its resources.
        {false, {DiagRecreation}, {}},
        {true, {DiagRecreation, DiagSuccessionMatiere}, {"DiagFicheCoursMarron"}},
        {true, {DiagPlageHoraireGarantie}, {}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ImagesDiagnosticsSeance(c.matiere, c.d), c.images) << c.matiere;
    EXPECT_STREQ(ImageVerrouillageCours(1), "VerrouRouge");
    EXPECT_STREQ(ImageVerrouillageCours(2), "VerrouVert");
    EXPECT_STREQ(ImageVerrouillageCours(3), "");
}

// Runs `action` once the selection window shows; cancels it after unless the action closed it.
class PendantSelection {
public:
    explicit PendantSelection(std::function<void(TFicheSelection&)> action) : FAction(std::move(action))
    {
        FVeille.setInterval(5);
        QObject::connect(&FVeille, &QTimer::timeout, [this] {
            TFicheSelection* f = FicheSelection();
            if (f == nullptr || !f->isVisible())
                return;
            FVeille.stop();
            FVue = true;
            FAction(*f);
            if (f->isVisible())
                f->Annuler();
        });
        FVeille.start();
    }
    ~PendantSelection() { EXPECT_TRUE(FVue) << "the chooser did not show"; }

private:
    std::function<void(TFicheSelection&)> FAction;
    QTimer FVeille;
    bool FVue = false;
};

TEST_F(VueCoursComplexe, TheSessionsSubjectIsChosenFromItsCell)
{
    ASSERT_TRUE(CreerMatiere("MA", "Maths"));
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
    Cliquer(fils1);
    fenetre.journal.clear();
    {
        PendantSelection choix([&](TFicheSelection& s) {
            for (int32_t n = 1; n <= int32_t(NombreLignesSelection()); ++n)
                if (PositionnerSurLigneListe(n) && TableLignesSelection()->Article == maths)
                    s.ListeSelection->SelectionnerLigne(uint32_t(n));
            s.Valider();
        });
        vue->ModifierRessourceSeance(GenreNoeud::Matiere + 1, 1);
    }
    EXPECT_EQ(uint32_t(Lire(fils1).Matiere), maths);
    EXPECT_NE(uint32_t(Lire(fils2).Matiere), maths);
    // The session's subject row reads its label.
    const ContexteCours* seance = vue->Grille()->ContexteSeance();
    ASSERT_NE(seance, nullptr);
    std::string texte, colonne;
    for (uint32_t rang = 1; rang <= seance->NombreGenre[GenreNoeud::Matiere]; ++rang)
        if (const TNoeudContexte* n = NoeudDeRangDansGenre(rang, GenreNoeud::Matiere, *seance); n && n->Ressource == maths)
            texte = vue->TexteBulle(false, GenreNoeud::Matiere + 1, int32_t(rang - 1), colonne);
    EXPECT_EQ(texte, "Maths");
    EXPECT_EQ(std::count(fenetre.journal.begin(), fenetre.journal.end(), "vue modification+"), 1);
    // Cancelled: nothing changes and the window is not told.
    fenetre.journal.clear();
    {
        PendantSelection choix([](TFicheSelection& s) { s.Annuler(); });
        vue->ModifierRessourceSeance(GenreNoeud::Matiere + 1, 1);
    }
    EXPECT_EQ(uint32_t(Lire(fils1).Matiere), maths);
    EXPECT_TRUE(fenetre.journal.empty());
}

TEST_F(VueCoursComplexe, TheWeightingChosenAsAValueAsksAndFollows)
{
    ASSERT_TRUE(CreerPonderation(1.37, 1, false));
    const uint32_t ponderation = XiNumeroCourant(cadre::Handle(TablePonderation));
    Cliquer(fils1);
    ASSERT_NE(uint32_t(Lire(fils1).Ponderation), ponderation);
    // The user picks the new weighting in the weighting chooser, both times.
    vok::test::ReponsesSelection utilisateur({LibellePonderation(ponderation), LibellePonderation(ponderation)});
    {
        MessagesEnregistres non(ResultatMessage::Non);
        vue->BtnPonderation->OnClick(vue->BtnPonderation);
        ASSERT_EQ(non.Nombre(), 1u);
        EXPECT_EQ(non.Recus[0].Texte, TraduireCle("FicCrsCoVvModifierPonderation") + "\r\n" +
                                          TraduireCle("FicCrsCoCetteSeanceEnseignement"));
    }
    EXPECT_NE(uint32_t(Lire(fils1).Ponderation), ponderation);
    MessagesEnregistres oui(ResultatMessage::Oui);
    vue->BtnPonderation->OnClick(vue->BtnPonderation);
    EXPECT_EQ(uint32_t(Lire(fils1).Ponderation), ponderation);
    EXPECT_EQ(vue->PanelPonderation->text().toStdString(), LibellePonderation(ponderation));
}

TEST_F(VueCoursComplexe, TheListsTitlesTheirTotalsAndThePartsMark)
{
    Cliquer(fils1);
    vue->PanelCoursPere->resize(163, 700);
    vue->PanelSeance->resize(175, 700);
    QCoreApplication::processEvents();
    // The list panels take the height left above the partition button and the alternation panel.
    EXPECT_EQ(vue->MultiListeCoursPere->geometry().bottom() + 3, vue->PanelPartition->geometry().top());
    EXPECT_EQ(vue->PanelPartition->geometry().bottom(), 699);
    EXPECT_EQ(vue->MultiListeSeance->geometry().bottom() + 3, vue->PanelPondAlt->geometry().top());
    EXPECT_FALSE(vue->CheckBoxMontrerToutesParties->isVisible());

    // The "+" stands before the titles of the session's groups to rooms; the teachers' title leaves its room.
    const int32_t largeur = ImageAjoutItemListes(vue->MultiListeSeance).width();
    ASSERT_GT(largeur, 0);
    auto titre = [largeur](TQxMultiListes* panneau, int32_t liste) {
        TQxSkinListe* l = panneau->Liste(liste);
        const QRect r = l->RectangleCellule(0, 0);
        const QImage image = Capturer(*l, QStringLiteral("vue-titre-%1").arg(liste));
        int32_t sombres = 0;
        for (int32_t x = r.left() + 1; x <= r.left() + largeur; ++x)
            for (int32_t y = r.top(); y <= r.bottom(); ++y)
                sombres += qGray(image.pixel(x, y)) < 128;
        return sombres;
    };
    for (int32_t liste = 2; liste <= GenreNoeud::Nombre; ++liste) {
        if (vue->MultiListeSeance->Liste(liste)->isVisible())
            EXPECT_EQ(titre(vue->MultiListeSeance, liste) > 0, liste >= 3) << liste;
    }

    // A part of the course shows the fuchsia or lime mark of its partition's colour.
    const TQxMultiListes& pere = *vue->MultiListeCoursPere;
    TQxSkinListe* parties = pere.Liste(GenreNoeud::Partie + 1);
    int32_t ligne = -1;
    for (uint32_t rang = 2; rang <= contexte->NombreGenre[GenreNoeud::Partie]; ++rang)
        if (const TNoeudContexte* n = NoeudDeRangDansGenre(rang, GenreNoeud::Partie, *contexte); n && n->Ressource == partie1)
            ligne = int32_t(rang - 1);
    ASSERT_GE(ligne, 1);
    const QRect r = parties->RectangleCellule(0, ligne);
    const QImage image = Capturer(*parties, QStringLiteral("vue-parties"));
    const QColor attendue = QCouleur(CouleurMarquePartie(CouleurPartiesPartition(partition)));
    EXPECT_EQ(image.pixelColor(r.left() + 12, r.top() + 8), attendue);
}

TEST_F(VueCoursComplexe, HintsGhostsAndTheTablesPositionsAroundTheLists)
{
    Cliquer(fils1);
    auto rangDe = [](const ContexteCours& x, uint8_t genreNoeud, uint32_t ressource) {
        for (uint32_t rang = 2; rang <= x.NombreGenre[genreNoeud]; ++rang)
            if (const TNoeudContexte* n = NoeudDeRangDansGenre(rang, genreNoeud, x); n && n->Ressource == ressource)
                return int32_t(rang - 1);
        return -1;
    };
    const int32_t classe = rangDe(*contexte, GenreNoeud::Classe, classe1);
    ASSERT_GE(classe, 1);
    std::string colonne;
    EXPECT_EQ(vue->TexteBulle(true, GenreNoeud::Classe + 1, classe, colonne), NomClasse(classe1));
    EXPECT_EQ(colonne, TraduireCle("FicCrsCoClasses"));
    EXPECT_EQ(vue->TexteFantome(true, GenreNoeud::Classe + 1, classe), NomClasse(classe1));
    // Teachers are not dragged.
    EXPECT_EQ(vue->TexteFantome(true, GenreNoeud::Professeur + 1, 1), "");

    // The ghost's frame: blue over its own list, green over the session's lists, red elsewhere.
    const auto centre = [](QWidget* w) { return w->mapToGlobal(w->rect().center()); };
    const int32_t liste = GenreNoeud::Classe + 1;
    EXPECT_EQ(vue->CouleurCadreFantome(true, liste, centre(vue->MultiListeCoursPere->Liste(liste))), 0xFF0000u);
    EXPECT_EQ(vue->CouleurCadreFantome(true, liste, centre(vue->MultiListeSeance)), 0x00FF00u);
    EXPECT_EQ(vue->CouleurCadreFantome(true, liste, vue->mapToGlobal(QPoint(830, 400))), 0x0000FFu);

    // Drawing the lists leaves every resource table on its record.
    void* salles = cadre::Handle(TableSalle);
    ASSERT_TRUE(XiLireArticle(salles, salle2));
    void* classes = cadre::Handle(TableClasse);
    ASSERT_TRUE(XiLireArticle(classes, classe2));
    vue->MultiListeCoursPere->grab();
    vue->MultiListeSeance->grab();
    EXPECT_EQ(XiNumeroCourant(salles), salle2);
    EXPECT_EQ(XiNumeroCourant(classes), classe2);
}

// The chooser's New button opens the class-parts window on the classes offering partitions, over it.
TEST_F(VueCoursComplexe, ThePartitionChoosersNewButtonOpensTheClassPartsWindow)
{
    TTableauIndices classes{16}, choisies{16}, affichees{16};
    classes.AjouterTrie(classe1);
    TQxSelecPartition selecteur(classes, choisies, affichees);
    std::vector<uint32_t> vues;
    int32_t hauteurListe = 0;
    QTimer veille;
    veille.setInterval(5);
    QObject::connect(&veille, &QTimer::timeout, [&] {
        QWidget* modale = QApplication::activeModalWidget();
        if (modale == nullptr || FicheAffParties() == nullptr)
            return;
        veille.stop();
        vues = FicheAffParties()->PartitionsAffichees().empty() ? std::vector<uint32_t>{0} : std::vector<uint32_t>{1};
        hauteurListe = FicheAffParties()->ListePartitions()->height();
        modale->close();
    });
    veille.start();
    TQxSelecAvecHandlers selec(forme.get(), QRect(0, 0, 200, 200), nullptr, QString(), nullptr);
    EXPECT_TRUE(selecteur.Nouveau(&selec));
    EXPECT_EQ(vues.size(), 1u);
    // Laid out in the dialog's frame, not at the size the window had before it (a few pixels).
    EXPECT_GT(hauteurListe, 200);
    EXPECT_TRUE(selec.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Without a class offering partitions: nothing opens.
    TTableauIndices aucune{16};
    TQxSelecPartition vide(aucune, choisies, affichees);
    EXPECT_FALSE(vide.Nouveau(&selec));
}

} // namespace
} // namespace vok::test
