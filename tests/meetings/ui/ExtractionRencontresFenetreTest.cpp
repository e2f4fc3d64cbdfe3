// The meeting extraction window: the three actions on the criteria it states, the state boxes and the places
// button that drive one another, strokes on the minute grid, the resource lists with the replacement of an
// entry and the choice between one and every resource, and the Extract menu's road with Cancel.

#include "meetings/BaseRencontres.h"

#include "controls/base/ApplicationTarvesk.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/lists/QxMultiListe.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "meetings/ui/FicheExtractionRencontres.h"
#include "meetings/ui/GrilleRencontre.h"
#include "model/records/OperationsEleves.h"
#include "shell/CommandesExtraction.h"
#include "support/ui/Fenetres.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace test_extraction_rencontres_fenetre {

namespace ER = EtatRencontre;

class ExtractionRencontresFenetreTest : public vok::test::BaseRencontres {
protected:
    ExtractionRencontresFenetreTest() : BaseRencontres(28) {}

    void SetUp() override
    {
        BaseRencontres::SetUp();
        session = Session("Réunion", 1020, 120);
        SessionRencontreCourante() = session;
        martin = Professeur("MARTIN");
        bernard = Professeur("BERNARD");
        const uint32_t classe = Classe("3A");
        for (const char* nom : {"DURAND", "PETIT"}) {
            const uint32_t eleve = vok::test::AjouterEleveDeTest(nom, "Léa", classe);
            Gardiens(eleve, Responsable(nom), 0);
            eleves.push_back(eleve);
        }
        // Placed by the calculation at 17:10, not placed, locked at 17:50 for 15 minutes, and not to be held.
        a = Rencontre(session, eleves[0], martin, {}, 1030, 10, ER::Placee);
        b = Rencontre(session, eleves[1], martin);
        c = Rencontre(session, eleves[0], bernard, {}, 1070, 15, ER::Verrouillee);
        d = Rencontre(session, eleves[1], bernard);
        EXPECT_TRUE(ModifierVoeuEleveN(d, VoeuRencontre::PasDeRencontre));
        EXPECT_TRUE(ModifierVoeuProfesseurN(b, VoeuRencontre::Indispensable));
    }

    static std::unique_ptr<TFicheExtractionRencontres> Fiche() { return CreerFicheHabillee<TFicheExtractionRencontres>(); }
    static void Extraites(const std::vector<uint32_t>& rencontres)
    {
        for (uint32_t n : RencontresDeLaSession(SessionRencontreCourante()))
            EXPECT_TRUE(MarquerExtraiteN(n, std::find(rencontres.begin(), rencontres.end(), n) != rencontres.end()));
    }
    std::vector<uint32_t> Extraites() const
    {
        std::vector<uint32_t> r;
        for (uint32_t n : {a, b, c, d})
            if (Lue(n).Extraite != 0)
                r.push_back(n);
        return r;
    }
    static void Cocher(TFicheExtractionRencontres& f, int32_t etat, bool coche)
    {
        f.CaseEtat(etat)->CocherSansNotification(coche);
        f.EtatClick(etat);
    }

    uint32_t session = 0, martin = 0, bernard = 0;
    std::vector<uint32_t> eleves;
    uint32_t a = 0, b = 0, c = 0, d = 0;
};

TEST_F(ExtractionRencontresFenetreTest, EachActionAppliesTheCriteriaToTheSessionsWantedMeetings)
{
    struct Cas {
        const char* Nom;
        std::vector<uint32_t> Avant;
        std::function<void(TFicheExtractionRencontres&)> Criteres;
        uint8_t Mode;
        std::vector<uint32_t> Apres;
    };
    const std::vector<Cas> cas = {
        {"no criterion extracts every wanted meeting", {}, [](TFicheExtractionRencontres&) {}, 0, {a, b, c}},
        {"no criterion removes all", {a, b, c}, [](TFicheExtractionRencontres&) {}, 2, {}},
        {"the limit only narrows",
         {a},
         [](TFicheExtractionRencontres& f) {
             f.CheckBoxDepuisListeRencontre()->SetChecked(true);
             f.CheckBoxDepuisListeRencontre()->OnClick(f.CheckBoxDepuisListeRencontre());
         },
         0,
         {a}},
        {"unplaced meetings", {a}, [](TFicheExtractionRencontres& f) { Cocher(f, 2, true); }, 0, {b}},
        {"locked meetings added", {b}, [](TFicheExtractionRencontres& f) { Cocher(f, 0, true); }, 1, {b, c}},
        {"15 minutes long", {}, [](TFicheExtractionRencontres& f) { f.ComboBoxDuree()->setCurrentIndex(13); }, 0, {c}},
        {"the families' wished meetings",
         {},
         [](TFicheExtractionRencontres& f) { f.ComboBoxResponsable()->setCurrentIndex(2); },
         0,
         {a, b, c}},
        {"a teacher's indispensable meeting",
         {},
         [](TFicheExtractionRencontres& f) { f.ComboBoxProfesseur()->setCurrentIndex(3); },
         0,
         {b}},
        {"one teacher of the list",
         {},
         [this](TFicheExtractionRencontres& f) {
             f.Extraction().Choix().push_back({GenreChoixRencontre::Professeur, bernard});
             f.ActualiserListesCriteres();
         },
         0,
         {c}},
    };
    for (const Cas& k : cas) {
        Extraites(k.Avant);
        const auto f = Fiche();
        k.Criteres(*f);
        f->BtnExtraireClick(k.Mode);
        EXPECT_EQ(Extraites(), k.Apres) << k.Nom;
        EXPECT_EQ(f->result(), 1) << k.Nom;
    }
}

TEST_F(ExtractionRencontresFenetreTest, TheStateBoxesAndThePlacesButtonDriveOneAnother)
{
    const auto f = Fiche();
    EXPECT_FALSE(f->BtnPlaces()->EstEnfonce());
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_FALSE(f->CaseEtat(i)->Checked()) << i;

    // "Placées" implies the locked ones and the places.
    Cocher(*f, 1, true);
    EXPECT_TRUE(f->CaseEtat(0)->Checked());
    EXPECT_TRUE(f->BtnPlaces()->EstEnfonce());
    EXPECT_EQ(f->Etats(), 0x0E);
    EXPECT_TRUE(f->FiltreEtats());

    // A chosen minute goes with "Non placées", which checks "En échec" and releases the places.
    f->SourisEnfoncee(0, 20);
    f->SourisRelachee();
    ASSERT_TRUE(f->MinuteChoisie(0, 20));
    Cocher(*f, 2, true);
    EXPECT_FALSE(f->CaseEtat(0)->Checked());
    EXPECT_FALSE(f->CaseEtat(1)->Checked());
    EXPECT_TRUE(f->CaseEtat(3)->Checked());
    EXPECT_FALSE(f->BtnPlaces()->EstEnfonce());
    EXPECT_FALSE(f->MinuteChoisie(0, 20));
    EXPECT_EQ(f->Etats(), 0x11);

    // The places label presses the button: locked and placed meetings, the failures and unplaced ones dropped.
    f->BtnPlacesClick(true);
    EXPECT_TRUE(f->BtnPlaces()->EstEnfonce());
    EXPECT_TRUE(f->CaseEtat(0)->Checked());
    EXPECT_TRUE(f->CaseEtat(1)->Checked());
    EXPECT_FALSE(f->CaseEtat(2)->Checked());
    EXPECT_FALSE(f->CaseEtat(3)->Checked());
    EXPECT_EQ(f->Etats(), 14);
    // Released, nothing is left to filter.
    f->BtnPlacesClick(true);
    EXPECT_EQ(f->Etats(), 0);
    EXPECT_FALSE(f->FiltreEtats());
    EXPECT_FALSE(f->CaseEtat(0)->Checked());
}

TEST_F(ExtractionRencontresFenetreTest, StrokesChooseTheSessionsMinutesAndTheChosenOnesExtract)
{
    // The session from 17:30 for an hour: its grid shows 17:00 and 18:00, the first half hour outside.
    ASSERT_TRUE(ModifierDebutSessionN(session, 1050));
    ASSERT_TRUE(ModifierDureeSessionN(session, 60));
    const auto f = Fiche();
    f->BtnPlacesClick(true);
    f->SourisEnfoncee(0, 10);
    f->SourisDeplacee(1, 5);
    f->SourisRelachee();
    EXPECT_FALSE(f->MinuteChoisie(0, 10)) << "a stroke starts inside the session only";

    // From a free minute the stroke chooses the rectangle, whichever way it goes: 17:50 to 17:52 and 18:50 to
    // 18:52, and what it held before it shrank.
    f->SourisEnfoncee(0, 52);
    f->SourisDeplacee(1, 40);
    f->SourisDeplacee(1, 50);
    f->SourisRelachee();
    for (const auto& [colonne, ligne, choisie] : std::vector<std::tuple<int32_t, int32_t, bool>>{
             {0, 50, true}, {0, 52, true}, {1, 50, true}, {1, 52, true}, {1, 45, true}, {0, 45, true}, {0, 53, false}, {1, 39, false}, {0, 10, false}})
        EXPECT_EQ(f->MinuteChoisie(colonne, ligne), choisie) << colonne << "," << ligne;
    // From a chosen minute it takes minutes out.
    f->SourisEnfoncee(0, 50);
    f->SourisRelachee();
    EXPECT_FALSE(f->MinuteChoisie(0, 50));
    EXPECT_TRUE(f->MinuteChoisie(0, 51));

    // The locked meeting from 17:50 covers the chosen minutes, the one at 17:10 none: only the first is extracted.
    Extraites({});
    f->BtnExtraireClick(0);
    EXPECT_EQ(Extraites(), std::vector<uint32_t>{c});
}

TEST_F(ExtractionRencontresFenetreTest, TheGridShowsTheSessionsHours)
{
    struct Cas {
        int32_t Debut, Duree, Colonnes, Visibles;
    };
    for (const Cas& k : std::vector<Cas>{{1020, 60, 1, 3}, {1020, 120, 2, 3}, {1020, 300, 5, 4}, {1050, 60, 2, 3}}) {
        ASSERT_TRUE(ModifierDebutSessionN(session, k.Debut));
        ASSERT_TRUE(ModifierDureeSessionN(session, k.Duree));
        const auto f = Fiche();
        EXPECT_EQ(f->Grille()->ColCount(), k.Colonnes) << k.Debut << "+" << k.Duree;
        EXPECT_EQ(f->Grille()->VisibleColDemande(), k.Visibles) << k.Debut << "+" << k.Duree;
        EXPECT_EQ(f->Grille()->RowCount(), 60);
    }
}

TEST_F(ExtractionRencontresFenetreTest, ChosenResourcesAreListedOnceAndASelectedEntryIsReplaced)
{
    const uint32_t dupont = Professeur("DUPONT");
    // Not shown: the chooser, which a change of the active window cancels, is the one window up.
    const auto f = Fiche();
    TQxSkinListe* profs = f->MultiListes()->Liste(2);
    // The chooser lists the teachers without the placeholders; MARTIN then MARTIN again, then BERNARD.
    for (const char* nom : {"MARTIN", "MARTIN", "BERNARD"}) {
        vok::test::ReponsesSelection reponses({nom});
        f->SelectionnerGenre(GenreChoixRencontre::Professeur);
        f->ActualiserListesCriteres();
    }
    EXPECT_EQ(f->MultiListes()->NombreLignes(2), 3) << "the creation row and two teachers";
    EXPECT_EQ(f->TexteLigne(2, 1), NomCompletProfesseur(martin, 2));
    EXPECT_EQ(f->RessourceDeLigne(2, 2), bernard);
    // Two teachers cannot both be a meeting's.
    EXPECT_TRUE(f->BtnRadioAuMoinsUneRessource()->Checked());
    EXPECT_FALSE(f->BtnRadioToutesLesRessources()->Checked());
    EXPECT_FALSE(f->BtnRadioToutesLesRessources()->isEnabled());
    EXPECT_FALSE(f->ToutesRessources());

    // MARTIN's row selected, the choice of DUPONT replaces him.
    profs->SelectionnerLigne(1);
    f->ListeSurSelection(2);
    {
        vok::test::ReponsesSelection reponses({"DUPONT"});
        f->SelectionnerGenre(GenreChoixRencontre::Professeur);
        f->ActualiserListesCriteres();
    }
    EXPECT_EQ(f->RessourceDeLigne(2, 1), bernard);
    EXPECT_EQ(f->RessourceDeLigne(2, 2), dupont);
    EXPECT_EQ(f->MultiListes()->NombreLignes(2), 3);

    // A deletion takes the lowest selected entry out; one teacher and one student may be required together.
    profs->ViderSelection();
    profs->SelectionnerLigne(2);
    f->ListeSurSuppression(2);
    EXPECT_EQ(f->MultiListes()->NombreLignes(2), 2);
    f->Extraction().Choix().push_back({GenreChoixRencontre::Eleve, eleves[0]});
    f->ActualiserListesCriteres();
    EXPECT_TRUE(f->BtnRadioToutesLesRessources()->isEnabled());
    f->BtnRadioToutesLesRessources()->SetChecked(true);
    f->BtnRadioToutesLesRessources()->OnClick(f->BtnRadioToutesLesRessources());
    EXPECT_TRUE(f->ToutesRessources());
    EXPECT_EQ(f->TexteLigne(3, 1), NomPrenomEleve(eleves[0]) + " (3A)");
    // BERNARD and DURAND: the locked meeting only.
    Extraites({});
    f->BtnExtraireClick(0);
    EXPECT_EQ(Extraites(), std::vector<uint32_t>{c});
}

TEST_F(ExtractionRencontresFenetreTest, TheExtractMenusWindowCancelledChangesNoMeeting)
{
    Extraites({a});
    const auto& definir = CrochetsDesCommandesExtraction().Rencontres.DefinirExtractionRencontres;
    ASSERT_TRUE(definir) << "filled at start-up";
    std::string titre;
    const int reponses = vok::test::RepondreAuxModales(definir, [&](QWidget& modale) {
        auto* f = dynamic_cast<TFicheExtractionRencontres*>(&modale);
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(FicheExtractionRencontres(), f);
        titre = f->Caption().toStdString();
        // Criteria stated, then "Annuler".
        f->ComboBoxDuree()->setCurrentIndex(1);
        f->Bouton(3)->Cliquer();
    });
    EXPECT_EQ(reponses, 1);
    EXPECT_EQ(titre, "Extraction des rencontres");
    EXPECT_EQ(FicheExtractionRencontres(), nullptr) << "freed when it closed";
    EXPECT_EQ(Extraites(), std::vector<uint32_t>{a});

    // Opened again, its criteria start empty and "Extraire" takes every wanted meeting.
    vok::test::RepondreAuxModales(definir, [&](QWidget& modale) {
        auto* f = dynamic_cast<TFicheExtractionRencontres*>(&modale);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->ComboBoxDuree()->currentIndex(), 0);
        f->Bouton(0)->Cliquer();
    });
    EXPECT_EQ(Extraites(), (std::vector<uint32_t>{a, b, c}));
}

} // namespace test_extraction_rencontres_fenetre
