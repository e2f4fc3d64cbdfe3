/*
 * Opens the guaranteed-days window modally on a selection of teachers or classes, acts on its
 * combos as a user would, then compares the limits read back from the base with the choices made.
 * A test first calls Selectionner, which fills the list contents, installs the list's display and
 * builds the selection, then Ouvrir, which runs the test's callback inside the modal window and
 * returns its result. Limites reads the stored limits afterwards. A hook installed with the
 * fixture records each request to re-evaluate resources and still forwards it, so a test can check
 * both the data written and who was re-evaluated.
 */
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffClasse.h"
#include "lists/WinAffProfesseur.h"
#include "lists/ui/FicListeClasse.h"
#include "lists/ui/FicheListeProfesseurs.h"
#include "model/records/WinAffRessource.h"
#include "placement/ui/FicJoursGarantis.h"
#include "placement/model/CrochetsPlacement.h"
#include "controls/lists/WinAffichage.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vok::test {
namespace test_jours_garantis {

// The placement school with a mid-day break at place 4: mornings and afternoons of 4 places, days of 8.
class FicJoursGarantisTest : public EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        // The combo sizes expected below rest on these two values: a morning of 4 places gives 5
        // entries, none and 1 to 4.
        InfosBase().MiJournee.DebutMiJournee = 4;
        InfosBase().MiJournee.DebutApresMidi = 4;
    }
    void TearDown() override
    {
        // Selections, displays and list contents outlive the fixture, so they are put back here.
        // Otherwise the next test would start with this one's selection and list window.
        for (uint8_t g : {uint8_t(2), uint8_t(3)}) {
            ViderSelectionGenre(g);
            InfosGenre(g).Affichage = TAffichageListeParDefaut::Instance();
        }
        LibererContenuListeProfesseurs(ContenuListeProfesseurs);
        LibererContenuListeClasses(ContenuListeClasses);
        EcolePlacement::TearDown();
    }
    // The resources selected in the teacher list (2) or the class list (3), filled as their windows show
    // them with every teacher extracted.
    void Selectionner(uint8_t genreAffichage, const std::vector<std::pair<uint8_t, uint32_t>>& ressources)
    {
        // Emptied first so that a second call replaces the selection instead of adding to it.
        ViderSelectionGenre(genreAffichage);
        if (genreAffichage == 2) {
            ASSERT_TRUE(ExtraireToutesLesRessources(GProf, true));
            LibererContenuListeProfesseurs(ContenuListeProfesseurs);
            RemplirContenuListeProfesseurs(ContenuListeProfesseurs, 2, 0x10);
            InfosGenre(2).Affichage = std::make_shared<TFicheListeProfesseurs>();
        } else {
            LibererContenuListeClasses(ContenuListeClasses);
            RemplirContenuListeClasses(ContenuListeClasses, ColonneClasse::Nom, OptionsListeClasses::Toutes);
            InfosGenre(3).Affichage = std::make_shared<TFicheListeClasses>();
        }
        // A class goes into the selection under its CodeClasse with a second argument of 0, any
        // other genre under its plain number.
        for (const auto& [genre, ressource] : ressources)
            AjouterDansListeTriee(genre == GClasse ? CodeClasse(ressource, 0) : ressource,
                                  InfosGenre(genreAffichage).Selection);
    }
    // Opens the window modally on the list and lets `repondre` act in it; the window's result.
    int32_t Ouvrir(uint8_t genreAffichage, const std::function<void(TFicheJoursGarantis&)>& repondre)
    {
        // Stays -1 if the window gives no result, which differs from both results the tests
        // expect: 1 after validating, 2 after cancelling.
        int32_t resultat = -1;
        const int n = RepondreAuxModales([&] { resultat = OuvrirJoursGarantis(genreAffichage); },
                                         [&](QWidget& modale) {
                                             auto* fiche = qobject_cast<TFicheJoursGarantis*>(&modale);
                                             // A failed ASSERT returns from this lambda only: the
                                             // callback is then skipped, and the test itself goes
                                             // on.
                                             ASSERT_NE(fiche, nullptr);
                                             repondre(*fiche);
                                         });
        // Exactly one modal window must have been answered. Zero would mean that the callback, and
        // the expectations inside it, never ran.
        EXPECT_EQ(n, 1);
        return resultat;
    }
    static TLimitesTravail Limites(uint8_t genre, uint32_t ressource)
    {
        TLimitesTravail l;
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(LireLimitesTravail(genre, ressource, l));
        return l;
    }
    static QString Cle(const char* cle) { return QString::fromStdString(TraduireCle(cle)); }

    // Records the re-evaluations asked, then hands them to the real violation manager.
    std::vector<std::pair<uint8_t, std::vector<uint32_t>>> reevaluations;
    // Must stay declared before FMaj: members are initialised in declaration order, so this copies
    // the hook before the recorder replaces it. Copied afterwards, it would hold the recorder,
    // which would then call itself without end.
    decltype(CrochetsPlacement::MajAssouplissementRessources) FMajReelle =
        CrochetsDuPlacement().MajAssouplissementRessources;
    TInstallationCrochet<decltype(CrochetsPlacement::MajAssouplissementRessources)> FMaj{
        CrochetsDuPlacement().MajAssouplissementRessources,
        [this](uint8_t genre, const std::vector<uint32_t>& ressources, const TypeDomaineHebdomadaire& semaines) {
            // Only the genre and the resources are kept; the weeks are passed on but not recorded.
            reevaluations.emplace_back(genre, ressources);
            if (FMajReelle)
                FMajReelle(genre, ressources, semaines);
        }};
};

TEST_F(FicJoursGarantisTest, OneTeacherIsShownByNameAndADayMaximumCapsTheHalfDaysBeforeItIsWritten)
{
    Selectionner(2, {{GProf, prof1}});
    MessagesEnregistres messages;
    const int32_t resultat = Ouvrir(2, [&](TFicheJoursGarantis& f) {
        EXPECT_TRUE(f.Caption().contains(QStringLiteral("MARTIN")));
        EXPECT_TRUE(f.GroupBoxPlagesGaranties->isVisible());
        // No as-it-is entry with one teacher: none, then 1 to 8 steps.
        EXPECT_EQ(f.ComboJournee->count(), 9);
        EXPECT_EQ(f.ComboJournee->currentText(), Cle("FicMaxHrSans"));
        EXPECT_EQ(f.ComboMatin->count(), 5);
        // With a single teacher the index is the value: 3 means three steps. The morning and
        // afternoon combos then shrink from 5 entries to 4, none and 1 to 3.
        f.ComboJournee->setCurrentIndex(3);
        EXPECT_EQ(f.ComboMatin->count(), 4);
        EXPECT_EQ(f.ComboSoir->count(), 4);
        // Chosen after the day maximum, since changing that one changes the entries offered here.
        f.ComboMatin->setCurrentIndex(2);
        f.ComboDemiJours->setCurrentIndex(3);
        f.CheckBoxTravailMouAM->SetState(TCheckBoxState::cbChecked);
        Capturer(f, QStringLiteral("jours-garantis-professeur"));
        f.BtnValider->OnClick(nullptr);
    });
    EXPECT_EQ(resultat, 1);
    // A single resource is written without asking for confirmation.
    EXPECT_EQ(messages.Nombre(), 0u);
    const TLimitesTravail l = Limites(GProf, prof1);
    EXPECT_EQ(l.MaxJour, 3u);
    EXPECT_EQ(l.MaxMatin, 2u);
    EXPECT_EQ(l.DemiJoursLibres, 3u);
    EXPECT_TRUE(l.UneDemiJournee);
    // Fatal, because back() on an empty vector is undefined behaviour.
    ASSERT_FALSE(reevaluations.empty());
    EXPECT_EQ(reevaluations.back(), (std::pair<uint8_t, std::vector<uint32_t>>{GProf, {prof1}}));
}

TEST_F(FicJoursGarantisTest, SeveralTeachersAreWrittenOnlyAfterTheConfirmationAndKeepWhatIsLeftAsItIs)
{
    // Two different morning maxima are needed for the as-it-is entry to be the one selected when
    // the window opens.
    ASSERT_TRUE(ModifierMaxHeuresMatinProfesseur(prof1, 2));
    ASSERT_TRUE(ModifierMaxHeuresMatinProfesseur(prof2, 3));
    Selectionner(2, {{GProf, prof1}, {GProf, prof2}});
    const auto choisir = [](TFicheJoursGarantis& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("2 ") + Cle("FicJoursGarantisProfs"));
        // The mornings differ: the as-it-is entry.
        EXPECT_EQ(f.ComboMatin->currentIndex(), 0);
        EXPECT_EQ(f.ComboMatin->currentText(), Cle("FicMaxHrTelQuel"));
        // The as-it-is entry shifts the values by one: 0 is as it is, 1 is none, 2 is one step, so
        // 7 is the maximum of 6 read back below.
        f.ComboJournee->setCurrentIndex(7);
        f.BtnValider->OnClick(nullptr);
    };
    {
        // The inner block destroys this recorder, which answers no, before the one answering yes
        // is created.
        MessagesEnregistres messages(ResultatMessage::Non);
        // Answering no writes nothing, and the window closes all the same.
        EXPECT_EQ(Ouvrir(2, choisir), 1);
        EXPECT_EQ(messages.Textes(), std::vector<std::string>{TraduireCle("FicJoursGarantisConfirmerModif")});
        EXPECT_EQ(Limites(GProf, prof1).MaxJour, 0u);
        EXPECT_TRUE(reevaluations.empty());
    }
    MessagesEnregistres messages(ResultatMessage::Oui);
    EXPECT_EQ(Ouvrir(2, choisir), 1);
    // The day maximum reaches both teachers, while the morning combo left on as-it-is keeps each
    // one's own value, 2 and 3.
    for (auto [prof, matin] : {std::pair{prof1, 2u}, std::pair{prof2, 3u}}) {
        EXPECT_EQ(Limites(GProf, prof).MaxJour, 6u);
        EXPECT_EQ(Limites(GProf, prof).MaxMatin, matin);
    }
}

TEST_F(FicJoursGarantisTest, TheClassListHidesTheTeachersGroupsAndCancellingWritesNothing)
{
    Selectionner(3, {{GClasse, classe1}});
    // Read before any opening, because the combo at index 1 is never touched and its value must
    // come back unchanged.
    const uint32_t debutMatin = Limites(GClasse, classe1).JoursEcourtes[1];
    EXPECT_EQ(Ouvrir(3,
                     [](TFicheJoursGarantis& f) {
                         EXPECT_FALSE(f.GroupBoxPlagesGaranties->isVisible());
                         EXPECT_FALSE(f.GroupBoxDemiJourTravail->isVisible());
                         EXPECT_FALSE(f.CheckBoxTravailMouAM->isVisible());
                         f.ComboJournee->setCurrentIndex(5);
                         // Leaves by cancelling with a day maximum already chosen: the result is 2
                         // and the stored maximum is still 0.
                         f.reject();
                     }),
              2);
    EXPECT_EQ(Limites(GClasse, classe1).MaxJour, 0u);
    EXPECT_EQ(Ouvrir(3,
                     [](TFicheJoursGarantis& f) {
                         f.ComboJournee->setCurrentIndex(5);
                         f.CombosJoursEcourtes[2]->setCurrentIndex(1);
                         f.CombosJoursEcourtes[3]->setCurrentIndex(2);
                         // Hidden: never written for a class.
                         f.ComboMTravail->setCurrentIndex(1);
                         Capturer(f, QStringLiteral("jours-garantis-classe"));
                         f.BtnValider->OnClick(nullptr);
                     }),
              1);
    const TLimitesTravail l = Limites(GClasse, classe1);
    EXPECT_EQ(l.MaxJour, 5u);
    // Entries 2 and 3 hold the indexes chosen above, 1 and 2; the first two were left alone.
    EXPECT_EQ(l.JoursEcourtes, (std::array<uint32_t, 4>{0, debutMatin, 1, 2}));
    // The hidden combo was moved to index 1 before validating; reading 8 here shows that this
    // choice was not stored.
    EXPECT_EQ(l.MaxMatins, 8u);
    EXPECT_EQ(reevaluations.back(), (std::pair<uint8_t, std::vector<uint32_t>>{GClasse, {classe1}}));
}

} // namespace test_jours_garantis
} // namespace vok::test
