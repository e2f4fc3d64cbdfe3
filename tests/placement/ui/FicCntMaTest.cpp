/*
 * Checks the window that sets constraints between a chosen subject A and the subjects B linked to
 * it, class by class. A test puts subjects in the shared selection, enters the window, acts on its
 * lists or on the quick-entry dialog, and then looks for the records themselves. Each change must
 * also ask for a re-evaluation of the classes it touched; the fixture notes these requests and
 * passes them on to the real handler. The program mode, the subject selection and the registered
 * subject list are global, so tear-down puts them back.
 */
#include "controls/buttons/QxSkinBouton.h"
#include "lists/ui/FicheListeMatieres.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "placement/model/CrochetsPlacement.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "placement/ui/FicCntMa.h"
#include "placement/ui/FicSaisieRapideContrainte.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "controls/lists/WinAffichage.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <memory>
#include <vector>

namespace vok::test {
namespace test_contraintes_matiere {

namespace T = TypeContrainteMatiere;

// The placement school with four subjects; the subject window is entered with the subjects of each test.
class FicCntMaTest : public EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        maths = Matiere("MATHS", "Mathématiques");
        francais = Matiere("FRA", "Français");
        allemand = Matiere("ALL", "Allemand");
        histoire = Matiere("HG", "Histoire");
        // Each subject came with its once-a-day records; the tests set their own.
        ASSERT_TRUE(SupprimerToutesLesContraintesMatieres());
        // The subject list window holds the selection the window reads.
        InfosGenre(1).Affichage = std::make_shared<TFicheListeMatieres>();
    }
    void TearDown() override
    {
        // The window goes first, while the selection and the subject list it reads still exist.
        // The mode is put back because one test leaves it on consultation.
        fiche.reset();
        ViderSelectionGenre(1);
        InfosGenre(1).Affichage = TAffichageListeParDefaut::Instance();
        ModeProgramme = ModesProgramme::Normal;
        EcolePlacement::TearDown();
    }
    // Creates a subject and returns its number. This relies on the creation leaving the subject
    // table positioned on the new record, so nothing may move in that table between the two calls.
    static uint32_t Matiere(const char* code, const char* libelle)
    {
        EXPECT_TRUE(CreerMatiere(code, libelle));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    // Replaces the selected subjects and enters the window again. The window is built on the first
    // call only; later calls reuse it, so they also test how it follows a changed selection.
    void Afficher(const std::vector<uint32_t>& matieres)
    {
        ViderSelectionGenre(1);
        for (uint32_t m : matieres)
            AjouterDansListeTriee(m, InfosGenre(1).Selection);
        if (fiche == nullptr) {
            fiche = std::make_unique<TFicheContraintesMatiere>();
            fiche->resize(900, 400);
            fiche->show();
        }
        fiche->Entrer();
        QCoreApplication::processEvents();
    }
    // Needs a window entered with a single subject beforehand: until then PanelClasses() is null.
    TFicheContrainteMatiereClasse& Classes() const { return *fiche->PanelClasses(); }
    int32_t Ligne(uint32_t classe) const { return Classes().LigneDeClasse(classe); }
    // Class 0 stands for the whole establishment. The order of the two subjects counts for
    // successions, where A then B and B then A are separate records.
    static bool Existe(uint32_t classe, uint32_t m1, uint32_t m2, uint8_t type)
    {
        return ChercherContrainteMatiere(classe, m1, m2, type);
    }

    uint32_t maths = 0, francais = 0, allemand = 0, histoire = 0;
    std::unique_ptr<TFicheContraintesMatiere> fiche;
    // Records the re-evaluations asked, then hands them to the real violation manager.
    std::vector<std::vector<uint32_t>> reevaluations;
    // Must stay declared before FMaj: members are initialised in declaration order, and the real
    // handler has to be saved before the hook is replaced.
    decltype(CrochetsPlacement::MajAssouplissementRessources) FMajReelle =
        CrochetsDuPlacement().MajAssouplissementRessources;
    TInstallationCrochet<decltype(CrochetsPlacement::MajAssouplissementRessources)> FMaj{
        CrochetsDuPlacement().MajAssouplissementRessources,
        [this](uint8_t genre, const std::vector<uint32_t>& ressources, const TypeDomaineHebdomadaire& semaines) {
            EXPECT_EQ(genre, GClasse);
            reevaluations.push_back(ressources);
            if (FMajReelle)
                FMajReelle(genre, ressources, semaines);
        }};
};

TEST_F(FicCntMaTest, WithoutASingleSubjectOnlyTheFirstMessageShows)
{
    EXPECT_TRUE(ClasseAffichageInscrite("TFicheContraintesMatiere"));
    // With two subjects there is no single subject A, so the window shows only its message and
    // does not even create the class panel.
    Afficher({maths, francais});
    EXPECT_TRUE(fiche->PanelFenetreContraintesMatiere()->isHidden());
    EXPECT_FALSE(fiche->PanelMessage()->isHidden());
    EXPECT_EQ(fiche->Message()->text().toStdString(), TraduireCle("FicCntMaChoisirMatiereA"));
    EXPECT_EQ(fiche->PanelClasses(), nullptr);
    // The same window, entered again with one subject, builds its panels and its message moves on
    // to the choice of subject B.
    Afficher({maths});
    EXPECT_FALSE(fiche->PanelFenetreContraintesMatiere()->isHidden());
    EXPECT_NE(fiche->PanelClasses(), nullptr);
    EXPECT_EQ(fiche->Message()->text().toStdString(), TraduireCle("FicCntMaChoisirMatiereB"));
}

TEST_F(FicCntMaTest, AddedSubjectsAreLinkedForTheEstablishmentAndEveryClassAndTheLastIsSelected)
{
    Afficher({maths});
    EXPECT_TRUE(fiche->MatieresLiees().empty());
    // 0 means that no subject B is chosen.
    EXPECT_EQ(TFicheContraintesMatiere::MatiereB(), 0u);
    fiche->AjouterMatieresLiees({francais, allemand});
    for (uint32_t b : {francais, allemand})
        for (uint32_t classe : {0u, classe1, classe2})
            EXPECT_TRUE(Existe(classe, maths, b, T::MemeJournee)) << classe << " " << b;
    // Rows in label order; B is the last added.
    EXPECT_EQ(fiche->MatieresLiees(), (std::vector<uint32_t>{allemand, francais}));
    EXPECT_EQ(TFicheContraintesMatiere::MatiereB(), allemand);
    // French was added first and German last, but the rows follow the labels, so the selected
    // German is in row 1.
    ASSERT_EQ(fiche->ListeContraintesMatiere()->NombreLignesSelectionnees(), 1);
    EXPECT_EQ(fiche->ListeContraintesMatiere()->LigneSelectionnee(1), 1u);
    EXPECT_FALSE(Classes().PanelContrainteMatiereClasse()->isHidden());
    EXPECT_EQ(Classes().Lignes().size(), 2u);
    // Two subjects added together cause one request, not two, and it names the real classes
    // without the establishment's 0.
    EXPECT_EQ(reevaluations, (std::vector<std::vector<uint32_t>>{{classe1, classe2}}));
    Capturer(*fiche, QStringLiteral("contraintes-matiere"));
}

TEST_F(FicCntMaTest, DeletingLinkedSubjectsKeepsOnlyTheSuccessionsTowardTheSubject)
{
    Afficher({maths});
    fiche->AjouterMatieresLiees({francais, allemand, histoire});
    // Gives the first class a forbidden succession in both directions with each subject, so that
    // the deletion can be seen to treat the directions differently.
    for (uint32_t b : {francais, allemand, histoire}) {
        ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, maths, b, false, true, 0, T::SuccessionInterdite));
        ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, b, maths, false, true, 0, T::SuccessionInterdite));
    }
    // The records were written behind the window's back; it has to read them again before its rows
    // are used.
    fiche->Actualiser(0);
    TQxSkinListe* liste = fiche->ListeContraintesMatiere();
    for (uint32_t ligne = 1; ligne <= 3; ++ligne)
        liste->SelectionnerLigne(ligne);
    // Cleared before the refused deletion, so the single request expected at the end also proves
    // that the refusal asked for none.
    reevaluations.clear();
    {
        // The recorder that answers Non lives in its own block; it is gone before the one that
        // answers Oui is created.
        MessagesEnregistres messages(ResultatMessage::Non);
        fiche->ListeContraintesMatiereSurSuppression();
        EXPECT_TRUE(messages.Contient(TraduireCle("WinMatieVVSupprimerContraintesSelectionnees")));
    }
    EXPECT_TRUE(Existe(0, maths, francais, T::MemeJournee));
    // The rows are selected afresh, so the second attempt does not depend on what the refused one
    // left selected.
    liste->ViderSelection();
    for (uint32_t ligne = 1; ligne <= 3; ++ligne)
        liste->SelectionnerLigne(ligne);
    MessagesEnregistres messages(ResultatMessage::Oui);
    fiche->ListeContraintesMatiereSurSuppression();
    for (uint32_t b : {francais, allemand, histoire}) {
        for (uint32_t classe : {0u, classe1, classe2})
            EXPECT_FALSE(Existe(classe, maths, b, T::MemeJournee));
        EXPECT_FALSE(Existe(classe1, maths, b, T::SuccessionInterdite));
        // Only the succession from the linked subject toward A survives; the one starting from A
        // went with the other constraints.
        EXPECT_TRUE(Existe(classe1, b, maths, T::SuccessionInterdite));
    }
    EXPECT_TRUE(fiche->MatieresLiees().empty());
    EXPECT_EQ(reevaluations.size(), 1u);
}

TEST_F(FicCntMaTest, ClassCellsToggleKindsAndSetMaxima)
{
    Afficher({maths});
    fiche->AjouterMatieresLiees({francais});
    reevaluations.clear();
    TFicheContrainteMatiereClasse& c = Classes();
    // The succession from B to A only.
    c.Basculer(Ligne(classe1), 5);
    EXPECT_TRUE(Existe(classe1, francais, maths, T::SuccessionInterdite));
    EXPECT_FALSE(Existe(classe1, maths, francais, T::SuccessionInterdite));
    EXPECT_NE(c.Lignes()[size_t(Ligne(classe1))].Contraintes[4], 0u);
    EXPECT_EQ(c.Lignes()[size_t(Ligne(classe1))].Contraintes[3], 0u);
    // Linking the subjects already created the same-day record, so the first toggle removes it and
    // the second brings it back.
    c.Basculer(Ligne(classe2), 2);
    EXPECT_FALSE(Existe(classe2, maths, francais, T::MemeJournee));
    EXPECT_FALSE(Existe(classe2, francais, maths, T::MemeJournee));
    c.Basculer(Ligne(classe2), 2);
    EXPECT_TRUE(Existe(classe2, maths, francais, T::MemeJournee));
    // Each toggle asks for its own class alone, even when the same class is toggled twice running.
    EXPECT_EQ(reevaluations, (std::vector<std::vector<uint32_t>>{{classe1}, {classe2}, {classe2}}));

    // "None" on a class without a maximum changes nothing; on one with a maximum it deletes it.
    reevaluations.clear();
    const uint32_t avant = NombreContraintesMatieres();
    c.FixerMaximum(Ligne(classe2), 6, 0);
    EXPECT_EQ(NombreContraintesMatieres(), avant);
    EXPECT_TRUE(reevaluations.empty());
    c.FixerMaximum(Ligne(classe2), 6, 3);
    EXPECT_TRUE(Existe(classe2, maths, francais, T::MaxHeuresDemiJour));
    EXPECT_EQ(c.TexteMaximum(Ligne(classe2), 6), TOutilDuree::NombreDePasEnChaine(3));
    // A value of -1 leaves the maximum as it is, unlike 0, which removes it. Only setting 3 and
    // removing it count as changes, hence the two requests checked below.
    c.FixerMaximum(Ligne(classe2), 6, -1);
    EXPECT_TRUE(Existe(classe2, maths, francais, T::MaxHeuresDemiJour));
    c.FixerMaximum(Ligne(classe2), 6, 0);
    EXPECT_FALSE(Existe(classe2, maths, francais, T::MaxHeuresDemiJour));
    EXPECT_EQ(reevaluations.size(), 2u);
    // A record whose maximum is 0 shows "-".
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, maths, francais, false, true, 0, T::MaxHeuresJour));
    fiche->Actualiser(0);
    EXPECT_NE(Classes().Lignes()[size_t(Ligne(classe1))].Contraintes[6], 0u);
    EXPECT_EQ(Classes().TexteMaximum(Ligne(classe1), 7), "-");

    // A column-wide maximum on every class.
    Classes().AppliquerMaximumColonne(7, 4, false);
    for (uint32_t classe : {classe1, classe2})
        EXPECT_TRUE(Existe(classe, maths, francais, T::MaxHeuresJour));
    EXPECT_EQ(reevaluations.back(), (std::vector<uint32_t>{classe1, classe2}));
}

TEST_F(FicCntMaTest, TheQuickEntryOffersRemovalOnlyWhenEveryClassHoldsBothDirections)
{
    // Three of the four possible records are set: the first class has both directions, the second
    // only one. Over all classes the removal is therefore not offered.
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, maths, francais, false, true, 0, T::SuccessionInterdite));
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, francais, maths, false, true, 0, T::SuccessionInterdite));
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe2, maths, francais, false, true, 0, T::SuccessionInterdite));
    {
        TFicheSaisieRapideContrainte d(nullptr, maths, francais, T::SuccessionInterdite, false, {});
        EXPECT_EQ(d.RadioCoche(), 1);
        EXPECT_FALSE(d.RB(2)->isEnabled());
        EXPECT_EQ(d.LabelTitreIncompatibilite()->text().toStdString(),
                  TexteTypeContrainteMatiere(T::SuccessionInterdite) + " : Mathématiques - Français");
    }
    {
        // The selected class holds both directions: removal from it is offered.
        TFicheSaisieRapideContrainte d(nullptr, maths, francais, T::SuccessionInterdite, true, {classe1});
        EXPECT_EQ(d.RadioCoche(), 4);
        EXPECT_TRUE(d.RB(2)->isEnabled());
    }
    // The fourth record completes both classes, and the dialog now opens on choice 3, the removal
    // for all.
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe2, francais, maths, false, true, 0, T::SuccessionInterdite));
    TFicheSaisieRapideContrainte d(nullptr, maths, francais, T::SuccessionInterdite, false, {});
    EXPECT_EQ(d.RadioCoche(), 3);
    // Validating returns the classes it changed, which the window needs for its re-evaluation
    // request.
    EXPECT_EQ(d.BtnValiderClick(), (std::vector<uint32_t>{classe1, classe2}));
    for (uint32_t classe : {classe1, classe2}) {
        EXPECT_FALSE(Existe(classe, maths, francais, T::SuccessionInterdite));
        EXPECT_FALSE(Existe(classe, francais, maths, T::SuccessionInterdite));
    }
}

TEST_F(FicCntMaTest, TheColumnEntryThroughTheDialogReevaluatesTheClassesItChanged)
{
    Afficher({maths});
    fiche->AjouterMatieresLiees({francais});
    reevaluations.clear();
    // The entry is modal and holds the first function until it is answered, so the second one acts
    // on the open dialog. The count returned proves that it appeared exactly once.
    const int n = RepondreAuxModales([&] { Classes().SaisieGenerale(1); },
                                     [&](QWidget& modale) {
                                         auto* d = qobject_cast<TFicheSaisieRapideContrainte*>(&modale);
                                         ASSERT_NE(d, nullptr);
                                         EXPECT_EQ(d->RadioCoche(), 1);
                                         Capturer(*d, QStringLiteral("contraintes-matiere-saisie-rapide"));
                                         // Validates with the choice already ticked, which creates
                                         // the half-day constraint of column 1 for both classes.
                                         d->BtnValider()->OnClick(nullptr);
                                     });
    EXPECT_EQ(n, 1);
    for (uint32_t classe : {classe1, classe2})
        EXPECT_TRUE(Existe(classe, maths, francais, T::MemeDemiJournee));
    EXPECT_EQ(reevaluations, (std::vector<std::vector<uint32_t>>{{classe1, classe2}}));
}

TEST_F(FicCntMaTest, ConsultationModeChangesNothing)
{
    Afficher({maths});
    fiche->AjouterMatieresLiees({francais});
    // The window is dropped and built again after the mode changes, so that it is created in
    // consultation mode.
    fiche.reset();
    ModeProgramme = ModesProgramme::Consultation;
    Afficher({maths});
    const uint32_t avant = NombreContraintesMatieres();
    // Toggling, setting a maximum and linking a subject would each add records in normal mode; the
    // unchanged count covers the three at once.
    Classes().Basculer(Ligne(classe1), 1);
    Classes().FixerMaximum(Ligne(classe1), 6, 2);
    fiche->AjouterMatieresLiees({allemand});
    EXPECT_EQ(NombreContraintesMatieres(), avant);
    EXPECT_EQ(fiche->ListeContraintesMatiere()->Liste()->FixedRows(), 1);
}

} // namespace test_contraintes_matiere
} // namespace vok::test
