/*
 * Drives the class service summary and the teacher assignment window on a small school with two
 * classes. The fixture puts the classes in different levels and extracts both teachers; the tests
 * create the services they need and read the results back from the service records. The teacher
 * choice holds up its caller, so RepondreAuChoix answers it from a timer that fires while the
 * choice is open. The preparation's level is a global, reset before and after each test.
 */
#include "forecast/ui/FicAffPreparationRecapitulatifServiceClasse.h"
#include "forecast/ui/FicAffectationProfesseur.h"

#include "forecast/preparation/WinAffPreparationAlignement.h"
#include "forecast/services/WinCoursPrevisionnel.h"
#include "forecast/services/WinServicePrevisionnel.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "lists/LignesSelection.h"
#include "lists/ui/FicSelec.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/GenresRessources.h"
#include "model/records/Niveaux.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace test_recapitulatif_affectation_ui {

// An hour as a fraction of a day: three hours are 3 * H = 0.125.
constexpr double H = 1.0 / 24;

class PreparationRecapitulatifEtAffectationTest : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        // The base fixture comes first, since the classes and teachers used below are its own.
        EcolePlacement::SetUp();
        InfosBase().DureeHeure = H;
        InfosBase().DureePlace = H / 2;
        maths = Matiere("MATHS");
        anglais = Matiere("ANGLAIS");
        niveau3 = NiveauDeRang(3);
        niveau4 = NiveauDeRang(4);
        // One class per level, so moving a class out empties its level.
        Niveau(classe1, niveau3);
        Niveau(classe2, niveau4);
        NiveauPreparation = 0;
        // The teacher choice lists the extracted teachers, as the lists leave them.
        ASSERT_TRUE(ExtraireRessource(GProf, prof1, true));
        ASSERT_TRUE(ExtraireRessource(GProf, prof2, true));
    }
    void TearDown() override
    {
        NiveauPreparation = 0;
        EcolePlacement::TearDown();
    }
    static uint32_t Matiere(const char* code)
    {
        // EXPECT rather than ASSERT, because ASSERT returns without a value and would not compile
        // here. The number read next is that of the current record, so nothing may move the
        // subject table in between.
        EXPECT_TRUE(CreerMatiere(code, code));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    static void Niveau(uint32_t classe, uint32_t niveau)
    {
        // The level change applies to the current class, hence the search first. A failed ASSERT
        // leaves only this helper, not the test that called it.
        ASSERT_TRUE(cadre::Chercher(TableClasse, classe));
        ASSERT_TRUE(ModifierNiveauClasseCourante(niveau, false));
    }
    // Adds a service and its course, with durations given in hours: Service(classe1, maths, 3)
    // stores DureeClasse = 0.125. The fields belong to the current service, so they are filled
    // after the initialisation and before the addition. A `professeur` of 0 means no teacher.
    static uint32_t Service(uint32_t classe, uint32_t matiere, double classeH, double dedoubleeH = 0,
                            uint32_t professeur = 0)
    {
        InitialiserServicePrevisionnel();
        TServicePrevisionnel* s = ServicePrevisionnelCourant();
        s->Classe = classe;
        s->Matiere = matiere;
        s->Discipline = DisciplineSansNom();
        s->Professeur = professeur;
        s->DureeClasse = classeH * H;
        s->DureeDedoublee = dedoubleeH * H;
        s->Effectif = 25;
        EXPECT_TRUE(AjouterServicePrevisionnelCourant());
        const uint32_t n = NumeroServicePrevisionnelCourant();
        EXPECT_TRUE(CreerCoursPrevisionnelDeService(n, 0));
        return n;
    }
    // The assignment lists and PositionsProfesseursDuService give positions in the teacher table,
    // not record numbers, so expected values are converted here.
    static uint32_t Position(uint32_t professeur)
    {
        return XiPositionDeArticle(cadre::Handle(TableProfesseur), professeur, 3);
    }
    // The teachers a service carries: those of the sons it gave its hours to, or its own without sons.
    static std::set<uint32_t> Professeurs(uint32_t service)
    {
        // Only numbers 1 to 200 are scanned, so a son numbered higher would be missed. The set
        // merges a teacher found in several sons.
        std::set<uint32_t> p;
        bool fils = false;
        for (uint32_t s = 1; s <= 200; ++s)
            if (s != service && ServicePrevisionnelExiste(s) && LireServicePrevisionnel(s).NumeroServicePere == service) {
                // Noted even when the son has no teacher: the service's own teachers count only
                // when it has no son at all.
                fils = true;
                for (uint32_t x : PositionsProfesseursDuService(s))
                    p.insert(x);
            }
        if (!fils)
            for (uint32_t x : PositionsProfesseursDuService(service))
                p.insert(x);
        return p;
    }
    // While the test runs `action`, the teacher choice is answered when it shows: the rows of the teachers
    // given are clicked (0 for the row standing for none), then it is validated.
    void RepondreAuChoix(std::vector<uint32_t> clics, const std::function<void()>& action)
    {
        // The timer starts before `action`, which opens the choice and waits in its event loop,
        // where the timeouts arrive. The captured references stay valid because `clics` and the
        // timer live until `action` returns. If the choice never shows, the timer ends with this
        // call and `choix` is unchanged.
        QTimer veille;
        veille.setInterval(5);
        QObject::connect(&veille, &QTimer::timeout, [&] {
            TFicheSelection* f = FicheSelection();
            if (f == nullptr || !f->isVisible())
                return;
            // Stopped first, so that a later timeout cannot answer the same choice again.
            veille.stop();
            ++choix;
            fenetreOuverte = false;
            // Tells a choice opened from the assignment window from one opened alone.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (dynamic_cast<TFicheAffectationProfesseur*>(w) != nullptr && w->isVisible())
                    fenetreOuverte = true;
            // Copied before the clicks: the list the choice opened with, as positions.
            coches.clear();
            const TListeCardinaux& m = ProfesseursChoisis();
            coches.assign(m.Elements, m.Elements + m.Nombre);
            for (uint32_t prof : clics)
                for (int32_t n = 1; n <= int32_t(NombreLignesSelection()); ++n)
                    if (PositionnerSurLigneListe(n) &&
                        TableLignesSelection()->Article == (prof == 0 ? RessourceSansNom(0) : prof)) {
                        // As a click on the row does.
                        f->AjouterEnleverPeriodeAuCours(n - 1 + f->ListeSelection->Liste()->FixedRows());
                        break;
                    }
            // Read before validation, which ends the choice.
            valideActif = f->BoutonValider->isEnabled();
            f->Valider();
        });
        veille.start();
        action();
    }

    uint32_t maths = 0, anglais = 0, niveau3 = 0, niveau4 = 0;
    // Counts the choices answered since the test began, over several RepondreAuChoix calls.
    int32_t choix = 0;
    bool fenetreOuverte = false;
    bool valideActif = false;
    std::vector<uint32_t> coches;
    vok::test::MessagesEnregistres messages{ResultatMessage::Oui};
};

TEST_F(PreparationRecapitulatifEtAffectationTest, TheLevelChoiceOffersASingleClassWithoutLevel)
{
    Service(classe1, maths, 3);
    TFicheAffPreparationRecapitulatifServiceClasse fiche;
    fiche.Entrer();
    // No class without level: the first level with classes becomes the preparation's level.
    EXPECT_FALSE(fiche.AvecItemSansNiveau());
    // Two levels with one class each; the lower level number comes first.
    ASSERT_EQ(fiche.ComboNiveau->count(), 2);
    EXPECT_EQ(NiveauPreparation, std::min(niveau3, niveau4));
    EXPECT_EQ(fiche.ComboNiveau->currentIndex(), 0);
    fiche.ComboNiveau->setCurrentIndex(1);
    EXPECT_EQ(NiveauPreparation, std::max(niveau3, niveau4));
    EXPECT_EQ(fiche.Modele().Niveau(), NiveauPreparation);

    // One class without level is enough for its item, first.
    Niveau(classe2, NiveauSansLibelle());
    fiche.Entrer();
    EXPECT_TRUE(fiche.AvecItemSansNiveau());
    // The level of classe2 has lost its only class and the item without level has come in, so the
    // count stays at 2.
    ASSERT_EQ(fiche.ComboNiveau->count(), 2);
    EXPECT_EQ(fiche.ComboNiveau->itemText(0).toStdString(), "Classes sans niveau");
    EXPECT_EQ(NiveauPreparation, 0u) << "the level left without classes is no choice any more";
    EXPECT_EQ(fiche.ComboNiveau->currentIndex(), 0);
    ASSERT_EQ(fiche.Modele().NombreClasses(), 1u);
    ASSERT_TRUE(fiche.Modele().PositionnerSurClasse(0));
    EXPECT_EQ(fiche.Modele().NomClasse(), "6B");
    // 6B has no service: a 67-pixel column; 6A one of class hours: 17 + 50.
    TQxSkinListe* liste = fiche.ListeRecapitulatifServiceClasse;
    ASSERT_EQ(liste->NombreColonnes(), 2);
    EXPECT_EQ(liste->LargeurColonneNommee("2"), 67);
    EXPECT_EQ(liste->HauteurLigneGrille(0), 2 * liste->Liste()->DefaultRowHeight());
    fiche.ComboNiveau->setCurrentIndex(1);
    EXPECT_EQ(NiveauPreparation, niveau3);
    EXPECT_EQ(liste->LargeurColonneNommee("2"), 67);
    // One row under the fixed ones: maths, the only subject 6A has a service in.
    EXPECT_EQ(liste->RowCount() - liste->Liste()->FixedRows(), 1);
}

TEST_F(PreparationRecapitulatifEtAffectationTest, NoClassAtAllHidesTheListAndSaysSo)
{
    Niveau(classe1, NiveauSansLibelle());
    Niveau(classe2, NiveauSansLibelle());
    for (uint32_t c : {classe1, classe2}) {
        ASSERT_TRUE(cadre::Chercher(TableClasse, c));
        ASSERT_TRUE(SupprimerClasseCourante(false, true));
    }
    TFicheAffPreparationRecapitulatifServiceClasse fiche;
    fiche.Entrer();
    EXPECT_EQ(fiche.ComboNiveau->count(), 0);
    // isVisibleTo asks whether the list would show if the form did. The form is never shown here,
    // so isVisible would be false in either case.
    EXPECT_FALSE(fiche.ListeRecapitulatifServiceClasse->isVisibleTo(&fiche));
    EXPECT_EQ(fiche.LabelDroitGris->text().toStdString(), "Aucune classe à récapituler");
}

TEST_F(PreparationRecapitulatifEtAffectationTest, AClickOnACellSwitchesItsServiceOutsideConsultation)
{
    const uint32_t s = Service(classe1, maths, 3);
    // The service preparation's own switch and confirmation, which asks only about aligned services or services
    // with teachers: none here.
    vok::test::MessagesEnregistres boite;
    // Set before entering, so the form opens on 6A's level whatever the order of the combo.
    NiveauPreparation = niveau3;
    TFicheAffPreparationRecapitulatifServiceClasse fiche;
    fiche.Entrer();
    ASSERT_EQ(fiche.Modele().NombreMatieres(), 1u);
    // The grid cell of 6A's maths: column 1 (after the subjects), row 1 (under the title).
    fiche.ModifierCase(1, 1);
    EXPECT_EQ(LireServicePrevisionnel(s).Desactive, 1);
    EXPECT_EQ(boite.Nombre(), 0u);
    // The model counts without the title row and the subject column, so grid cell (1, 1) is its
    // cell (0, 0).
    ASSERT_TRUE(fiche.Modele().PositionnerSurCase(0, 0));
    EXPECT_FALSE(fiche.Modele().Actif());
    // The subject column switches nothing.
    fiche.ModifierCase(0, 1);
    EXPECT_EQ(LireServicePrevisionnel(s).Desactive, 1);

    vok::test::GardeValeur<uint8_t> consultation(ModeProgramme, ModesProgramme::Consultation);
    // Refused when the grid asks, and again when ModifierCase is called directly, so consultation
    // does not rest on the grid alone.
    EXPECT_FALSE(fiche.ListeRecapitulatifServiceClasse->SurRequeteModification(nullptr, TListCoord{1, 1}));
    fiche.ModifierCase(1, 1);
    EXPECT_EQ(LireServicePrevisionnel(s).Desactive, 1);
    EXPECT_EQ(boite.Nombre(), 0u);
}

TEST_F(PreparationRecapitulatifEtAffectationTest, ServicesOfOneSubjectShareOneTeacherList)
{
    const uint32_t m1 = Service(classe1, maths, 3, 0, prof1);
    const uint32_t m2 = Service(classe2, maths, 2, 0, prof2);
    const uint32_t a1 = Service(classe1, anglais, 2);
    // The English service is given between the maths ones, so the order checked below comes from
    // the window.
    TFicheAffectationProfesseur fiche({m1, a1, m2});
    const auto& lignes = fiche.Lignes();
    ASSERT_EQ(lignes.size(), 3u);
    // By subject, then class, numbered within the subject.
    const uint32_t rMaths = RangMatiere(maths), rAnglais = RangMatiere(anglais);
    for (const TLigneAffectation& l : lignes) {
        EXPECT_EQ(l.TailleGroupe, l.RangMatiere == rMaths ? 2u : 1u);
        EXPECT_NEAR(l.Duree, LireServicePrevisionnel(l.Service).DureeClasse, 1e-9);
    }
    EXPECT_LE(lignes[0].RangMatiere, lignes[1].RangMatiere);
    EXPECT_LE(lignes[1].RangMatiere, lignes[2].RangMatiere);
    // The union of the teachers the subject's services start with.
    const std::vector<uint32_t> deux = {std::min(Position(prof1), Position(prof2)), std::max(Position(prof1), Position(prof2))};
    EXPECT_EQ(fiche.ListesProfesseurs().at(rMaths), deux);
    // at() throws for a missing key, so English must have an entry even without teachers.
    EXPECT_TRUE(fiche.ListesProfesseurs().at(rAnglais).empty());

    // Giving DURAND alone to English, then validating: the union for both maths services, DURAND for English.
    size_t ligneAnglais = 0;
    while (lignes[ligneAnglais].RangMatiere != rAnglais)
        ++ligneAnglais;
    // This call numbers rows from 1, so index 0 in `lignes` is row 1.
    RepondreAuChoix({prof2}, [&] { EXPECT_TRUE(fiche.ModifierProfesseursDeLigne(int32_t(ligneAnglais) + 1)); });
    EXPECT_EQ(choix, 1);
    EXPECT_TRUE(coches.empty());
    EXPECT_EQ(fiche.ListesProfesseurs().at(rAnglais), std::vector<uint32_t>{Position(prof2)});
    EXPECT_TRUE(fiche.ServicesSelectionnes().empty()) << "emptied by the refresh";
    fiche.done(ResultatMessage::OK);
    // m1 began with prof1 alone and m2 with prof2 alone; validating gives both teachers to both
    // services.
    EXPECT_EQ(Professeurs(m1), (std::set<uint32_t>(deux.begin(), deux.end())));
    EXPECT_EQ(Professeurs(m2), (std::set<uint32_t>(deux.begin(), deux.end())));
    EXPECT_EQ(Professeurs(a1), std::set<uint32_t>{Position(prof2)});
}

TEST_F(PreparationRecapitulatifEtAffectationTest, TheRowForNoneEmptiesTheChoiceAndValidationRemovesTheTeachers)
{
    const uint32_t m1 = Service(classe1, maths, 3, 0, prof1);
    const uint32_t m2 = Service(classe2, maths, 2);
    {
        TFicheAffectationProfesseur fiche({m1, m2});
        RepondreAuChoix({0}, [&] { EXPECT_TRUE(fiche.ModifierProfesseursDeLigne(1)); });
        EXPECT_EQ(coches, std::vector<uint32_t>{Position(prof1)}) << "the choice opens on the subject's list";
        EXPECT_TRUE(fiche.ListesProfesseurs().at(RangMatiere(maths)).empty());
        // Cancelled: nothing written.
        fiche.done(ResultatMessage::Annuler);
        // Emptying the list changed only the window; the service still has its teacher.
        EXPECT_EQ(Professeurs(m1), std::set<uint32_t>{Position(prof1)});
    }
    TFicheAffectationProfesseur fiche({m1, m2});
    // Row 2 is the other maths service; both rows share one list, so choosing none on either
    // empties it for both.
    RepondreAuChoix({0}, [&] { EXPECT_TRUE(fiche.ModifierProfesseursDeLigne(2)); });
    fiche.done(ResultatMessage::OK);
    EXPECT_TRUE(Professeurs(m1).empty());
    EXPECT_TRUE(Professeurs(m2).empty());
}

TEST_F(PreparationRecapitulatifEtAffectationTest, OneServiceGoesToTheTeacherChoiceAlone)
{
    const uint32_t m1 = Service(classe1, maths, 3);
    RepondreAuChoix({prof1, prof2}, [&] { OuvrirAffectationProfesseurs({m1}); });
    EXPECT_EQ(choix, 1);
    // Sampled while the choice was on screen: no assignment window was open behind it.
    EXPECT_FALSE(fenetreOuverte);
    EXPECT_TRUE(valideActif);
    EXPECT_EQ(Professeurs(m1), (std::set<uint32_t>{Position(prof1), Position(prof2)}));
    EXPECT_EQ(ProfesseursChoisis().Nombre, 0u) << "emptied once the choice is over";

    // In consultation nothing is asked.
    vok::test::GardeValeur<uint8_t> consultation(ModeProgramme, ModesProgramme::Consultation);
    RepondreAuChoix({0}, [&] { OuvrirAffectationProfesseurs({m1}); });
    // The counter still holds the one choice of the first call: the timer found nothing to answer.
    EXPECT_EQ(choix, 1);
    EXPECT_EQ(Professeurs(m1), (std::set<uint32_t>{Position(prof1), Position(prof2)}));
}

} // namespace test_recapitulatif_affectation_ui
