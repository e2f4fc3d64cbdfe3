/*
 * Checks the list of departments, the two selection windows opened from it and from the planning,
 * the planning itself and its day configuration. The fixture starts from the placement school,
 * replaces the labelled departments with three of its own and integrates the list in a host
 * widget. Selecting a row sets the current department, which the planning then reads when it is
 * refreshed. Selection windows hold the caller until they close, so PendantLaSelection drives them
 * from a timer while the opening call is still running.
 */
#include "lists/ui/FicListePoleDisciplinaire.h"
#include "datafile/ModeProgramme.h"
#include "lists/ui/FicSelec.h"
#include "lists/ui/WinAffPoleDisciplinaire.h"

#include "lists/LignesSelection.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "grid/FicCfgPlanningPole.h"
#include "grid/FicheAffPlanningPoleDisciplinaire.h"
#include "grid/GrilleZoom.h"
#include "model/records/GenresRessources.h"
#include "model/records/PolesDisciplinaires.h"
#include "model/records/Professeurs.h"
#include "model/records/RessourcesPlanning.h"
#include "printing/plannings/ListesPlanning.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace poles_disciplinaires_test {

using namespace vok::test;

// Runs `action` once the selection window shows (its own loop keeps the timers going); cancels it when the
// action left it open.
void PendantLaSelection(const std::function<void(TFicheSelection&)>& action, const std::function<void()>& ouvrir)
{
    bool faite = false;
    QTimer veille;
    veille.setInterval(5);
    // The lambda holds references to locals; this is sound because the timer is a local too, and
    // its connection ends with it before the function returns.
    QObject::connect(&veille, &QTimer::timeout, [&] {
        TFicheSelection* f = FicheSelection();
        if (f == nullptr || !f->isVisible() || faite)
            return;
        // Set before the action runs, because the action may process events and let the timer fire
        // again; the window must be driven only once.
        faite = true;
        action(*f);
        // Without this, an action that stops early, for example on a failed ASSERT, would leave
        // the window open and ouvrir would never return.
        if (f->isVisible())
            f->Annuler();
    });
    veille.start();
    // Returns only once the window is closed; if no window opens, faite stays false and the check
    // below reports it.
    ouvrir();
    EXPECT_TRUE(faite) << "la fenêtre de sélection ne s'est pas montrée";
}

// The selection window's row of a teacher (from 1); 0 when absent.
int32_t LigneDuProfesseur(const TFicheSelection& f, uint32_t prof)
{
    for (int32_t i = 1; i <= f.ListeSelection->RowCount() - f.ListeSelection->Liste()->FixedRows(); ++i)
        if (PositionnerSurLigneListe(i) && TableLignesSelection()->Article == prof)
            return i;
    return 0;
}

// The placement school with six open days, three departments of our own (the base's defaults taken out) and
// the department list integrated in a host as the teachers tab shows it.
class PolesDisciplinaires : public EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        TypeInfosBase& infos = InfosBase();
        // Cleared first so that a day beyond the sixth cannot remain open from the school's own
        // settings.
        infos.JoursOuvres = {};
        for (size_t j = 0; j < 6; ++j)
            infos.JoursOuvres[j] = true;
        infos.NombreJours = 6;
        InitialiserJoursPlanningPole();
        // Only the department without label stays.
        std::vector<uint32_t> poles;
        // Numbers are gathered first and deleted afterwards, since deleting during the walk would
        // change the table that XiSuivant is stepping through.
        void* h = cadre::Handle(TablePoleDisciplinaire);
        for (bool encore = XiPremier(h, 0); encore; encore = XiSuivant(h, 0))
            if (!LibellePoleCourant().empty())
                poles.push_back(XiNumeroCourant(h));
        for (uint32_t p : poles)
            SupprimerPole(p);
        // Added last but first in name order, so a planning sorted by creation would not pass for
        // one sorted by name.
        prof3 = Professeur("BERNARD");
        // Created out of label order on purpose of the sort checks: the list must give Arts,
        // Lettres, Sciences.
        sciences = Pole("Sciences");
        arts = Pole("Arts");
        lettres = Pole("Lettres");
        ASSERT_TRUE(ModifierCoordinateurPole(sciences, prof1)); // MARTIN
        ASSERT_TRUE(ModifierCoordinateurPole(lettres, prof2));  // DURAND
        // The three teachers go to Sciences; Arts gets neither teacher nor coordinator, which the
        // coordinator test starts from.
        for (uint32_t p : {prof1, prof2, prof3})
            ASSERT_TRUE(CreerRelationProfPole(p, sciences));
        hote.resize(400, 500);
        liste = std::make_unique<TFicheListePoleDisciplinaire>();
        // The empty deleter keeps ownership with the unique_ptr: the registration only borrows the
        // window, and a normal shared_ptr would delete it a second time.
        InfosGenre(14).Affichage = std::shared_ptr<IAffichageListe>(liste.get(), [](IAffichageListe*) {});
        liste->Integrer(&hote, 0);
    }
    void TearDown() override
    {
        // SetUp may have stopped at an ASSERT before the list was built.
        if (liste)
            liste->Vider();
        liste.reset();
        planning.reset();
        LibererSelectionsParGenre();
        EcolePlacement::TearDown();
    }
    // The search after the creation makes the new department current, so that its number can be
    // read. EXPECT is used because ASSERT needs a function returning void.
    static uint32_t Pole(const char* libelle)
    {
        EXPECT_TRUE(CreerPoleDisciplinaire(libelle));
        EXPECT_TRUE(ChercherPoleParLibelle(libelle));
        return PoleCourant();
    }
    // The departments of the list's data rows, in order.
    std::vector<uint32_t> Lignes() const
    {
        std::vector<uint32_t> lignes;
        const std::vector<TLigneContenuPole>& c = ContenuListePoles();
        // Entry 0 of the content is the department without label, which has no row: four entries
        // give three data rows. This is also why the loop starts at 1.
        EXPECT_EQ(liste->Liste()->RowCount() - liste->Liste()->Liste()->FixedRows(), static_cast<int32_t>(c.size()) - 1);
        for (size_t i = 1; i < c.size(); ++i)
            lignes.push_back(c[i].Pole);
        return lignes;
    }
    // Writes a selection of one department, then calls the selection handler by hand; it is the
    // handler that makes the department current.
    void Selectionner(uint32_t pole)
    {
        TListeCardinaux s{};
        AjouterDansListeTrieeSansDoublon(pole, s);
        liste->EcrireSelection(s);
        LibererListeCardinaux(s);
        liste->ListePoleDisciplinaireSurSelection();
    }
    // The fixture owns the window: the reference holds until the next call, which replaces it, or
    // until TearDown.
    TFicheAffPlanningPoleDisciplinaire& Planning()
    {
        planning = std::make_unique<TFicheAffPlanningPoleDisciplinaire>();
        planning->resize(800, 500);
        // The window is never shown, so the panel gets its size by hand.
        planning->PanelPlanning->setGeometry(0, 0, 800, 500);
        planning->Entrer();
        return *planning;
    }

    // The sort, the current department and the visible days live outside the fixture, hence a
    // guard for each. The current department is given 0, which means none.
    GardeValeur<uint8_t> tri{EtatTriListes().TriPoles};
    GardeValeur<uint32_t> courant{PoleDisciplinaireCourant(), 0u};
    GardeValeur<int32_t> premier{PremierJourPlanningPole}, dernier{DernierJourPlanningPole},
        nombre{NombreJoursVisiblesPole};
    uint32_t prof3 = 0, sciences = 0, arts = 0, lettres = 0;
    QWidget hote;
    std::unique_ptr<TFicheListePoleDisciplinaire> liste;
    std::unique_ptr<TFicheAffPlanningPoleDisciplinaire> planning;
};

TEST_F(PolesDisciplinaires, SortedByLabelOrByCoordinatorWithoutCoordinatorFirst)
{
    EtatTriListes().TriPoles = 1;
    liste->Actualiser(false);
    EXPECT_EQ(Lignes(), (std::vector<uint32_t>{arts, lettres, sciences})) << "ordre des libellés";
    // DURAND before MARTIN; the department without label stays hidden in front.
    EtatTriListes().TriPoles = 2;
    liste->Actualiser(false);
    EXPECT_EQ(Lignes(), (std::vector<uint32_t>{arts, lettres, sciences}));
    // Up to here both sorts give the same order, so the coordinators are changed to tell them
    // apart: Sciences has none, Lettres has DURAND, Arts has MARTIN, and the list is reversed.
    ASSERT_TRUE(ModifierCoordinateurPole(arts, prof1));
    ASSERT_TRUE(ModifierCoordinateurPole(sciences, 0));
    liste->Actualiser(false);
    EXPECT_EQ(Lignes(), (std::vector<uint32_t>{sciences, lettres, arts}));
    EXPECT_TRUE(LibellePole(ContenuListePoles().front().Pole).empty());
    // The sort column is the one the list's cursor names.
    liste->Liste()->AffecterColonneDeTri(1, "ColPoleLibelle");
    // The handler turns the column name back into a sort number, 2 becoming 1, and refills the
    // list itself: no Actualiser is needed before the rows are read.
    liste->ListePoleDisciplinaireSurTrierColonnes();
    EXPECT_EQ(EtatTriListes().TriPoles, 1);
    EXPECT_EQ(Lignes(), (std::vector<uint32_t>{arts, lettres, sciences}));
}

TEST_F(PolesDisciplinaires, ALabelAlreadyUsedIsRefusedAndChangesNothing)
{
    MessagesEnregistres messages;
    // The creation row is the last of the fixed rows, and the first department comes just below
    // it. ValiderLibellePole creates or renames according to which of the two it is given.
    const int32_t creation = liste->Liste()->Liste()->FixedRows() - 1;
    const int32_t premiere = liste->Liste()->Liste()->FixedRows();
    const uint32_t avant = NombrePoles();
    struct Cas {
        const char* Quoi;
        int32_t Ligne;
        const char* Texte;
        // The expected result: true when the label is accepted, in which case no message may
        // appear.
        bool Pris;
    };
    for (const Cas& c : std::vector<Cas>{{"création d'un libellé pris", creation, "Lettres", false},
                                         {"renommage en un libellé pris", premiere, "Sciences", false},
                                         {"création", creation, "  Langues ", true}}) {
        // Otherwise the message of one refusal would still be found in the next case.
        messages.Effacer();
        EXPECT_EQ(liste->ValiderLibellePole(c.Ligne, c.Texte), c.Pris) << c.Quoi;
        EXPECT_EQ(messages.Contient("existe déjà"), !c.Pris) << c.Quoi;
    }
    // Of the three cases only the last creates a department, so the refused creation left no
    // record behind.
    EXPECT_EQ(NombrePoles(), avant + 1);
    EXPECT_EQ(LibellePole(arts), "Arts") << "le renommage refusé laisse le libellé";
    EXPECT_TRUE(ChercherPoleParLibelle("Langues")) << "le libellé saisi est épuré";
    EXPECT_EQ(Lignes().size(), 4u) << "la liste suit";
    EXPECT_TRUE(liste->ValiderLibellePole(premiere, "Arts plastiques"));
    EXPECT_EQ(LibellePole(arts), "Arts plastiques");
}

TEST_F(PolesDisciplinaires, TheSelectedRowIsTheCurrentDepartmentAndDeletionAsksFirst)
{
    int32_t actualisations = 0;
    // Counts the refreshes of the current display; one selection must cause exactly one.
    Installer(CrochetsDesAffichages().ActualiserAffichageCourant, [&](int32_t) { ++actualisations; });
    Selectionner(lettres);
    EXPECT_EQ(PoleDisciplinaireCourant(), lettres);
    EXPECT_EQ(CrochetsDesListesPlanning().PoleCourant(), lettres) << "l'impression des plannings le lit";
    EXPECT_EQ(actualisations, 1);
    MessagesEnregistres messages(ResultatMessage::Non);
    liste->ListePoleDisciplinaireSurSuppression();
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_TRUE(messages.Contient("Lettres"));
    EXPECT_TRUE(PoleExiste(lettres)) << "non : rien";
    // The same deletion is run again with the other answer, so only the reply separates the kept
    // department from the deleted one.
    messages.ReponseParDefaut = ResultatMessage::Oui;
    liste->ListePoleDisciplinaireSurSuppression();
    EXPECT_FALSE(PoleExiste(lettres));
    // The deleted department was the current one; leaving its number there would make the planning
    // read a missing record.
    EXPECT_EQ(PoleDisciplinaireCourant(), 0u);
    EXPECT_EQ(Lignes(), (std::vector<uint32_t>{arts, sciences}));
    // The refresh keeps the current department's row selected.
    Selectionner(sciences);
    liste->Actualiser(false);
    ASSERT_EQ(liste->Liste()->NombreLignesSelectionnees(), 1);
    // With Lettres deleted the rows are Arts and Sciences, so Sciences is row 2.
    EXPECT_EQ(liste->Liste()->LigneSelectionnee(1), 2u);
}

TEST_F(PolesDisciplinaires, ConsultationForbidsEveryChange)
{
    Installer(ModeProgramme, ModesProgramme::Consultation);
    // SetUp integrated the list before the mode changed. It is taken out and integrated again so
    // that its options and fixed rows are built under Consultation.
    liste->Vider();
    liste->Integrer(&hote, 0);
    TVokStringList& l = *liste->Liste()->Liste();
    EXPECT_EQ(l.VokOptions() & (AvecCreation | AvecSuppression | AvecModification), 0u);
    EXPECT_EQ(l.FixedRows(), 1) << "pas de ligne de création";
    EXPECT_TRUE(l.LibelleCreationCourt.empty());
    EXPECT_EQ(Lignes().size(), 3u);
    // Oui is prepared so that a deletion that asked would go through and be noticed; the refusals
    // must also stay silent.
    MessagesEnregistres messages(ResultatMessage::Oui);
    EXPECT_FALSE(liste->ValiderLibellePole(1, "Autre"));
    Selectionner(arts);
    liste->ListePoleDisciplinaireSurSuppression();
    EXPECT_TRUE(PoleExiste(arts));
    EXPECT_EQ(messages.Nombre(), 0u);
}

TEST_F(PolesDisciplinaires, TheCoordinatorIsChosenAmongTheTeachers)
{
    // Arts has none; choosing BERNARD makes him its coordinator and one of its teachers.
    const int32_t ligne = 1; // Arts, in label order
    PendantLaSelection(
        [&](TFicheSelection& f) {
            EXPECT_EQ(TypeSelection(), 12);
            const int32_t r = LigneDuProfesseur(f, prof3);
            // A failure leaves only this lambda; PendantLaSelection then cancels the window.
            ASSERT_GT(r, 0);
            f.ListeSelection->CliquerLigne(r);
            f.Valider();
        },
        [&] { liste->ChoisirCoordinateurPole(ligne); });
    EXPECT_EQ(CoordinateurPole(arts), prof3);
    EXPECT_TRUE(ExisteRelationProfPole(arts, prof3));
    // Sciences: MARTIN ticked at opening; the first row (none) leaves the department without coordinator.
    PendantLaSelection(
        [&](TFicheSelection& f) {
            uint32_t position = 0;
            // The marked resources are kept sorted by position, not by number, so the teacher is
            // converted before the search.
            EXPECT_TRUE(ChercherDansListeTriee(PositionDeRessource(0, prof1), RessourcesMarquees(), position));
            EXPECT_EQ(RessourcesMarquees().Nombre, 1u);
            // Row 1 stands for no coordinator: clicking it removes the tick of MARTIN, and
            // validating with nothing marked stores 0.
            f.ListeSelection->CliquerLigne(1);
            EXPECT_EQ(RessourcesMarquees().Nombre, 0u);
            f.Valider();
        },
        [&] { liste->ChoisirCoordinateurPole(3); });
    EXPECT_EQ(CoordinateurPole(sciences), 0u);
}

TEST_F(PolesDisciplinaires, PlanningShowsEachTeacherOverTheOpenDays)
{
    // Built while the current department is still 0, to see the empty state first.
    TFicheAffPlanningPoleDisciplinaire& f = Planning();
    EXPECT_TRUE(f.TitrePlanning->isHidden() && f.BtnProfesseur->isHidden() && f.Grille()->isHidden())
        << "sans pôle courant, rien";
    bool demande = false;
    Installer(CrochetsDuPlanningPole().ChoisirProfesseurs, [&](uint32_t, const QWidget*, std::vector<uint32_t>&) {
        // Stands for nothing: the button must not ask without a department.
        demande = true;
        return false;
    });
    // Without a department the click must return before reaching the hook, which would set
    // demande.
    f.BtnProfesseurClick();
    EXPECT_FALSE(demande);

    Selectionner(sciences);
    // The planning is refreshed explicitly to take up the department just selected.
    f.Actualiser(0);
    EXPECT_FALSE(f.TitrePlanning->isHidden());
    EXPECT_FALSE(f.Grille()->isHidden());
    const int32_t p = InfosBase().NombrePlacesParJour;
    // With 0 places a day, the column checks would compare 0 with 0 and prove nothing.
    ASSERT_GT(p, 0);
    TGrilleZoom& g = *f.Grille();
    // One column for each place of each open day, hence six times the places of a day.
    EXPECT_EQ(g.ColCount(), 6 * p);
    EXPECT_EQ(g.VisibleColDemande(), 6 * p) << "tout visible";
    EXPECT_EQ(g.RowCount(), 3);
    // Visible rows have a minimum: three teachers still give a grid divided for twelve rows.
    EXPECT_EQ(g.VisibleRowDemande(), 12) << "onze professeurs ou moins : douze lignes";
    // Name order: BERNARD, DURAND, MARTIN.
    EXPECT_EQ(f.Professeurs(), (std::vector<uint32_t>{prof3, prof2, prof1}));
    EXPECT_TRUE(f.TitrePlanning->Caption().startsWith(QStringLiteral("Sciences - ")));
}

TEST_F(PolesDisciplinaires, RemovingTheCoordinatorFromTheTeachersLeavesTheDepartmentWithoutOne)
{
    TFicheAffPlanningPoleDisciplinaire& f = Planning();
    Selectionner(sciences);
    f.Actualiser(0);
    int32_t rafraichies = 0;
    PendantLaSelection(
        [&](TFicheSelection& s) {
            EXPECT_EQ(TypeSelection(), 13);
            EXPECT_EQ(RessourcesMarquees().Nombre, 3u) << "les professeurs du pôle cochés";
            const int32_t r = LigneDuProfesseur(s, prof1);
            s.ListeSelection->CliquerLigne(r);
            // This window allows several ticks: a click on a ticked row removes that one alone,
            // from 3 to 2. In the coordinator window the choice is single.
            EXPECT_EQ(RessourcesMarquees().Nombre, 2u);
            s.Valider();
        },
        [&] {
            Installer(CrochetsDesAffichages().ActualiserAffichageCourant, [&](int32_t) { ++rafraichies; });
            f.BtnProfesseurClick();
        });
    EXPECT_FALSE(ExisteRelationProfPole(sciences, prof1));
    EXPECT_EQ(NombreProfesseursDuPole(sciences), 2u);
    // MARTIN was both teacher and coordinator of Sciences; removing the relation must also clear
    // the coordinator, so that no department is led by someone outside it.
    EXPECT_EQ(CoordinateurPole(sciences), 0u);
    // No Actualiser is called here: the click itself must have refilled the planning's teachers.
    EXPECT_EQ(f.Professeurs(), (std::vector<uint32_t>{prof3, prof2}));
    liste->Actualiser(false);
    // This is label order: by coordinator, Sciences, which now has none, would come before
    // Lettres.
    EXPECT_EQ(Lignes(), (std::vector<uint32_t>{arts, lettres, sciences}));
}

TEST_F(PolesDisciplinaires, TheConfigurationNeverGivesAnEmptyRange)
{
    TFicheConfigPlanningPole fiche;
    // The day lists come from the six open days set in SetUp; an ASSERT, because the indexes used
    // below need them to be filled.
    ASSERT_EQ(fiche.PremierJour->count(), 6);
    EXPECT_EQ(fiche.NombreJours->count(), 6);
    EXPECT_EQ(fiche.DernierJour->currentIndex(), 5);
    fiche.PremierJour->setCurrentIndex(2);
    // The first day is at 2 and the last is moved to 1, which would be an empty range, so the
    // first is pulled back to 1.
    fiche.DernierJour->setCurrentIndex(1);
    EXPECT_EQ(fiche.PremierJour->currentIndex(), 1) << "le premier jour suit le dernier";
    // The opposite case: the first day goes to 4 while the last is at 1, so the last is pushed to
    // 4 and the range keeps one day.
    fiche.PremierJour->setCurrentIndex(4);
    EXPECT_EQ(fiche.DernierJour->currentIndex(), 4) << "le dernier jour suit le premier";
}

} // namespace poles_disciplinaires_test
