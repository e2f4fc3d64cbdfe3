// The allocation-by-teacher display on the offscreen platform: the characteristics of a multi-selection, the
// edits of the left half with their questions and refusals, and the layout from the panel's size.

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinRelationProfMatiere.h"
#include "forecast/tables/WinRelationProfNiveau.h"
#include "forecast/tables/WinRelationProfsIncompatibles.h"
#include "framework/files/VclFichi.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/Niveaux.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "repartition/WinRelationServiceRepartClasse.h"
#include "repartition/WinServiceRepartition.h"
#include "repartition/ui/FicheRepartitionParProfesseur.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace test_fiche_repartition_par_professeur {

using namespace vok::test;

// Gives each test two subjects, two levels and an entered display, with no relation recorded and
// the base marked unmodified. Tests then arrange relations, lower the flag again if they check it,
// act through the display or the editing functions, and read the tables back. Many record
// functions work on a current record: a search moves it, and the reads and changes that follow
// apply to it, so a search must succeed before either.
class FicheRepartitionParProfesseurTest : public EcolePlacement {
protected:
    FicheRepartitionParProfesseurTest() { AvecCoursDeLEcole = false; }

    void SetUp() override
    {
        EcolePlacement::SetUp();
        maths = Matiere("MATHS");
        physique = Matiere("PHYS");
        const std::vector<uint32_t> niveaux = cadre::NumerosDansIndex(TableNiveau, 0);
        // Both levels are indexed just below, so a school with fewer than two stops the set-up
        // here.
        ASSERT_GE(niveaux.size(), 2u);
        sixieme = niveaux[0];
        cinquieme = niveaux[1];
        fiche = std::make_unique<TFicheRepartitionParProfesseur>();
        fiche->resize(616, 500);
        // The panel is sized along with its window. It takes 4 pixels for its border, so 616
        // leaves 612 for the layout, the width used in the layout test.
        fiche->PanelRepartitionParProfesseur->resize(616, 500);
        fiche->show();
        fiche->Entrer();
        // The entry builds the services and derives relations from the courses: start from none.
        SansRelations();
    }
    // The ASSERT macros return from the function they stand in, so this helper has to be void; a
    // failure ends the helper and the caller goes on.
    static void SansRelations()
    {
        for (const cadre::Table* t : {&TableRelationProfMatiere, &TableRelationProfNiveau, &TableRelationProfsIncompatibles})
            for (uint32_t n : cadre::NumerosDansIndex(*t, 0))
                ASSERT_TRUE(cadre::Supprimer(*t, n, true));
        // Comes last, so that the deletions themselves do not count as a modification.
        Vierge();
    }
    // Called between arranging the data and the action tested; otherwise Modifiee would report the
    // preparation.
    static void Vierge() { EntreeFichierBase(Slot).SetModifie(false); }
    void TearDown() override
    {
        // The display is left and destroyed while the base data it worked on still exists.
        fiche->Sortir();
        fiche.reset();
        EcolePlacement::TearDown();
    }
    static uint32_t Matiere(const std::string& code)
    {
        // EXPECT and not ASSERT, because the function returns a value. The label is the code plus
        // " long", so PHYS is shown as "PHYS long".
        EXPECT_TRUE(CreerMatiere(code, code + " long"));
        // Creation leaves the new subject as the current record, from which its number is read.
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    static void Relation(uint32_t professeur, uint32_t matiere, bool principale)
    {
        ASSERT_TRUE(AjouterRelationProfMatiere(professeur, matiere));
        // The search takes subject then teacher, the reverse of the function that adds. Both are
        // plain numbers, so the compiler would not notice a swap. It makes the relation current
        // for the change below.
        ASSERT_TRUE(ChercherRelationProfMatiere(matiere, professeur));
        ASSERT_TRUE(ModifierMatierePrincipaleRelationProfMatiere(principale));
    }
    static bool Principale(uint32_t professeur, uint32_t matiere)
    {
        // False covers two situations: no relation at all, or an optional subject. The current
        // relation is read only if the search found it.
        return ChercherRelationProfMatiere(matiere, professeur) && RelationProfMatiereCourante()->MatierePrincipale;
    }
    // A stand-alone service of that subject and class allocated to the teacher.
    static void Service(uint32_t matiere, uint32_t classe, uint32_t professeur)
    {
        ASSERT_TRUE(CreerServiceRepartition(true, 0, matiere));
        // Read at once, while the new service is still the current record; the class is then
        // attached by this number.
        const uint32_t service = XiNumeroCourant(ServiceRepartitionCourant());
        ASSERT_TRUE(ModifierProfesseurServiceRepartitionCourant(professeur));
        ASSERT_TRUE(AjouterClasseAuServiceRepartition(service, classe));
    }
    void Selectionner(const std::vector<uint32_t>& professeurs)
    {
        fiche->SelectionnerProfesseurs(professeurs);
        // The size check catches a teacher the list does not contain, which would otherwise make a
        // later expectation fail for an unclear reason.
        ASSERT_EQ(fiche->ProfesseursSelectionnes().size(), professeurs.size());
    }
    bool Modifiee() const { return EntreeFichierBase(Slot).Modifie(); }

    uint32_t maths = 0, physique = 0, sixieme = 0, cinquieme = 0;
    std::unique_ptr<TFicheRepartitionParProfesseur> fiche;
};

TEST_F(FicheRepartitionParProfesseurTest, CharacteristicsOfAMultiSelection)
{
    struct Cas {
        const char* nom;
        // Receives prof1 and prof2 in that order, whichever of them the case selects.
        std::function<void(uint32_t, uint32_t)> relations;
        std::vector<int> selection; // 1 prof1, 2 prof2
        const char* liste;
        std::string texte, colonne;
        bool partielle;
    };
    const std::string P = TraduireCle("FicAffRepartitionParProfesseurMatierePrincipale");
    // Two different things are told apart. Teachers who both have the subject with differing
    // values give an empty text in the normal colour; a teacher who lacks it gives the partial
    // colour and keeps the text of the one who has it.
    const std::vector<Cas> cas = {
        {"main and optional: no importance, normal colour",
         [&](uint32_t a, uint32_t b) { Relation(a, maths, true), Relation(b, maths, false); }, {1, 2}, "matieres", "", "1",
         false},
        {"one of the two lacks it: partial colour",
         [&](uint32_t a, uint32_t) { Relation(a, maths, true); }, {1, 2}, "matieres", P, "1", true},
        {"both main", [&](uint32_t a, uint32_t b) { Relation(a, maths, true), Relation(b, maths, true); }, {1, 2},
         "matieres", P, "1", false},
        {"priorities 1 and 2: empty priority, sorted first",
         [&](uint32_t a, uint32_t b) {
             // The level with the common priority is added first, so coming first in the list
             // cannot be a result of the order of insertion.
             ASSERT_TRUE(AjouterRelationProfNiveau(a, cinquieme, 1));
             ASSERT_TRUE(AjouterRelationProfNiveau(b, cinquieme, 1));
             ASSERT_TRUE(AjouterRelationProfNiveau(a, sixieme, 1));
             ASSERT_TRUE(AjouterRelationProfNiveau(b, sixieme, 2));
         },
         {1, 2}, "niveaux", "", "1", false},
        {"a teacher paired with himself, alone selected",
         [&](uint32_t a, uint32_t) { ASSERT_TRUE(AjouterRelationProfsIncompatibles(a, a)); }, {1}, "collegues",
         NomCompletProfesseur(prof1, 2), "1", true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        SansRelations();
        c.relations(prof1, prof2);
        std::vector<uint32_t> selection;
        for (int i : c.selection)
            selection.push_back(i == 1 ? prof1 : prof2);
        // Selecting after the relations are written makes the display build its rows from them.
        Selectionner(selection);
        EXPECT_EQ(fiche->TexteCaracteristique(c.liste, 0, c.colonne), c.texte);
        EXPECT_EQ(fiche->LigneCaracteristiquePartielle(c.liste, 0), c.partielle);
    }
    // The level whose priorities differ comes first, the common one after it.
    ASSERT_EQ(fiche->LignesNiveaux().size(), 0u);
    // The last case left a colleague pair behind; it has to go, as the colleagues' list is
    // expected to be empty further down.
    SansRelations();
    ASSERT_TRUE(AjouterRelationProfNiveau(prof1, cinquieme, 1));
    ASSERT_TRUE(AjouterRelationProfNiveau(prof2, cinquieme, 1));
    ASSERT_TRUE(AjouterRelationProfNiveau(prof1, sixieme, 1));
    ASSERT_TRUE(AjouterRelationProfNiveau(prof2, sixieme, 2));
    Selectionner({prof1, prof2});
    ASSERT_EQ(fiche->LignesNiveaux().size(), 2u);
    EXPECT_EQ(fiche->LignesNiveaux()[0].Niveau, sixieme);
    EXPECT_EQ(fiche->TexteCaracteristique("niveaux", 1, "1"), "1");
    // Column 3 shows "-" for a level whose maximum number of classes has not been entered.
    EXPECT_EQ(fiche->TexteCaracteristique("niveaux", 1, "3"), "-");
    EXPECT_EQ(fiche->LignesCollegues().size(), 0u);

    // Subjects come in the order of their labels, whatever the order they were made in.
    const uint32_t allemand = Matiere("ALL");
    // PHYS was created and linked before ALL, yet "ALL long" must come first.
    Relation(prof1, physique, true);
    Relation(prof1, allemand, true);
    Selectionner({prof1});
    ASSERT_EQ(fiche->LignesMatieres().size(), 2u);
    EXPECT_EQ(fiche->LignesMatieres()[0].Matiere, allemand);
    EXPECT_EQ(fiche->TexteCaracteristique("matieres", 1, "2"), "PHYS long");
}

TEST_F(FicheRepartitionParProfesseurTest, ImportanceFollowsTheFirstTeacherForAllWhoHaveTheSubject)
{
    // Selected once just to learn the order of the list, since the rule depends on who comes first
    // there and not on who is prof1.
    Selectionner({prof1, prof2});
    // The first in the list's order has it as main subject, the other as optional.
    const std::vector<uint32_t> ordre = fiche->ProfesseursSelectionnes();
    Relation(ordre[0], maths, true);
    Relation(ordre[1], maths, false);
    Vierge();
    // The relations were written straight to the tables, so the rows are rebuilt before row 0 can
    // be clicked.
    fiche->ReconstruireCaracteristiques();
    // The first teacher goes from main to optional and the others take that result. Switching each
    // one separately would have made the second teacher main.
    fiche->CliquerImportance(0);
    EXPECT_FALSE(Principale(ordre[0], maths));
    EXPECT_FALSE(Principale(ordre[1], maths)) << "already optional, it stays so";
    EXPECT_TRUE(Modifiee());
    EXPECT_EQ(fiche->LignesMatieres()[0].Importance, ImportanceMatiere::Optionnelle);
    // The first teacher is now optional, so the second click makes the subject main for both.
    fiche->CliquerImportance(0);
    EXPECT_TRUE(Principale(ordre[1], maths));

    // Consultation mode offers no edit.
    EntreeFichierBase(Slot).SetModifie(false);
    // The mode holds until the guard goes out of scope, so every call below runs in consultation.
    GardeValeur<uint8_t> consultation(ModeProgramme, ModesProgramme::Consultation);
    EXPECT_FALSE(BasculerImportanceMatiere({prof1, prof2}, maths));
    EXPECT_FALSE(AjouterNiveauxAuxProfesseurs({prof1}, {sixieme}));
    EXPECT_FALSE(ModifierMaxClassesNiveau({prof1}, sixieme, "2"));
    EXPECT_FALSE(SupprimerMatiereDesProfesseurs({prof1}, maths));
    // The second click left the subject main for prof1, so an accepted toggle or deletion would
    // show here.
    EXPECT_TRUE(Principale(prof1, maths));
    EXPECT_FALSE(Modifiee());
}

TEST_F(FicheRepartitionParProfesseurTest, AColleagueWhoAlreadyTeachesTwoSubjectsInAClassAsksFirst)
{
    // Two subjects taught in the same class by the same teacher are what triggers the question
    // when he is paired with himself.
    Service(maths, classe1, prof1);
    Service(physique, classe1, prof1);
    Vierge();
    // Every question is answered with No until Repondre changes that.
    MessagesEnregistres messages(ResultatMessage::Non);
    EXPECT_FALSE(AjouterCollegueIncompatible({prof1}, prof1));
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_TRUE(messages.Contient(TraduireCle("FicAffRepartitionParProfesseurADejaPlusieursMatieres")));
    EXPECT_EQ(messages.Recus[0].Boutons, BoutonsMessage::Oui | BoutonsMessage::Non);
    // A refusal must leave no trace: neither a relation nor a modified base.
    EXPECT_EQ(NombreRelationsProfsIncompatibles(), 0u);
    EXPECT_FALSE(Modifiee());

    messages.Repondre({ResultatMessage::Oui});
    EXPECT_TRUE(AjouterCollegueIncompatible({prof1}, prof1));
    EXPECT_TRUE(SontProfsIncompatibles(prof1, prof1));
    EXPECT_TRUE(Modifiee());
    // No class in common: no question.
    messages.Effacer();
    EXPECT_TRUE(AjouterCollegueIncompatible({prof1}, prof2));
    EXPECT_EQ(messages.Nombre(), 0u);
    // The pair was added as prof1 with prof2 and is removed from the side of prof2, so a pair must
    // be found from either end.
    EXPECT_TRUE(SupprimerCollegueDesProfesseurs({prof2}, prof1)) << "the pair in the other order";
    EXPECT_FALSE(SontProfsIncompatibles(prof1, prof2));
}

TEST_F(FicheRepartitionParProfesseurTest, RemovingALevelAsksOnlyWhenATeacherHasServicesThere)
{
    // The level change applies to the current class, hence the search first. With classe1 in this
    // level, the service created below counts as teaching there.
    ASSERT_TRUE(cadre::Chercher(TableClasse, classe1));
    ASSERT_TRUE(ModifierNiveauClasseCourante(sixieme, false));
    for (uint32_t p : {prof1, prof2})
        for (uint32_t n : {sixieme, cinquieme})
            ASSERT_TRUE(AjouterRelationProfNiveau(p, n, 1));
    Service(maths, classe1, prof1);
    MessagesEnregistres messages(ResultatMessage::Non);

    // Nobody has a service in this level, so the deletion goes through although every question
    // would be answered with No.
    EXPECT_TRUE(SupprimerNiveauDesProfesseurs({prof1, prof2}, cinquieme));
    EXPECT_EQ(messages.Nombre(), 0u);
    EXPECT_FALSE(ChercherRelationProfNiveau(prof2, cinquieme));

    // One teacher with services is enough to ask, and the refusal covers the whole selection:
    // prof2, who has none, keeps his relation too.
    EXPECT_FALSE(SupprimerNiveauDesProfesseurs({prof1, prof2}, sixieme));
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_TRUE(messages.Contient(TraduireCle("FicAffRepartitionParProfesseurConfirmerSuppressionAvecServices")));
    EXPECT_TRUE(ChercherRelationProfNiveau(prof2, sixieme));
    messages.Repondre({ResultatMessage::Oui});
    EXPECT_TRUE(SupprimerNiveauDesProfesseurs({prof1, prof2}, sixieme));
    EXPECT_FALSE(ChercherRelationProfNiveau(prof1, sixieme));
    EXPECT_TRUE(Modifiee());
}

TEST_F(FicheRepartitionParProfesseurTest, MaximumOfClassesAndPriorityForEverySelectedTeacher)
{
    for (uint32_t p : {prof1, prof2})
        ASSERT_TRUE(AjouterRelationProfNiveau(p, sixieme, 1));
    Vierge();
    MessagesEnregistres messages;
    // Covers letters, nothing, digits followed by a letter, a negative number and one beyond 32
    // bits, as 99999999999 exceeds 4294967295.
    for (const char* faux : {"abc", "", "3x", "-1", "99999999999"}) {
        SCOPED_TRACE(faux);
        // Clears the previous round's message, which would otherwise satisfy the check for this
        // one.
        messages.Effacer();
        EXPECT_FALSE(ModifierMaxClassesNiveau({prof1, prof2}, sixieme, faux));
        EXPECT_TRUE(messages.Contient(TraduireCle("FicSaisieNumeriqueFormatNonValide")));
    }
    ASSERT_TRUE(ChercherRelationProfNiveau(prof2, sixieme));
    EXPECT_EQ(RelationProfNiveauCourante()->NombreMaxClasses, 0u);
    EXPECT_FALSE(Modifiee());

    // Spaces around the number are accepted and the value goes to both teachers.
    EXPECT_TRUE(ModifierMaxClassesNiveau({prof1, prof2}, sixieme, " 3 "));
    EXPECT_TRUE(ModifierPrioriteNiveau({prof2}, sixieme, 4));
    // The priority was changed for prof2 alone, so prof1 must still have 1 while both have a
    // maximum of 3.
    for (auto [p, ordre] : {std::pair{prof1, 1u}, std::pair{prof2, 4u}}) {
        ASSERT_TRUE(ChercherRelationProfNiveau(p, sixieme));
        EXPECT_EQ(RelationProfNiveauCourante()->NombreMaxClasses, 3u);
        EXPECT_EQ(RelationProfNiveauCourante()->Ordre, ordre);
    }
    EXPECT_TRUE(Modifiee());
    // Adding a subject to two teachers, one of whom has it: a main subject for the other.
    Relation(prof1, maths, false);
    EXPECT_TRUE(AjouterMatieresAuxProfesseurs({prof1, prof2}, {maths}));
    // The relation that existed keeps its optional state; only the newly created one becomes main.
    EXPECT_FALSE(Principale(prof1, maths));
    EXPECT_TRUE(Principale(prof2, maths));
}

TEST(DispositionRepartitionParProfesseur, FromThePanelSize)
{
    // The expected widths add up to the panel: 150 + 100 + 350 are 6, 4 and 14 units of 25, and
    // two margins of 2 with two gaps of 4 bring 600 to 612.
    const TDispositionRepartitionParProfesseur d = DisposerRepartitionParProfesseur(612, 500, 100, 40);
    EXPECT_EQ(d.Unite, 25);
    EXPECT_EQ(d.Professeurs, QRect(2, 26, 150, 468));
    EXPECT_EQ(d.Matieres.left(), 156);
    EXPECT_EQ(d.Matieres.width(), 100);
    // Three lists share the height of the teachers' list less two gaps of 4: 460 / 3 gives 153
    // after integer division.
    EXPECT_EQ(d.Matieres.height(), (468 - 8) / 3);
    EXPECT_EQ(d.Niveaux.top(), 26 + 153 + 4);
    EXPECT_EQ(d.Services, QRect(260, 26, 350, 408));
    // The buttons stack under the list: 26 + 408 + 4 = 438, then 438 + 26 + 4 = 468 for the
    // validate row. Three buttons share 350, so each gets 116.
    EXPECT_EQ(d.Enlever, QRect(260 + 2 * 116, 438, 116, 26));
    EXPECT_FALSE(d.LancerCourt);
    EXPECT_EQ(d.Valider, QRect(435, 468, 175, 26));

    // Too narrow for the validate caption in half the services list.
    const TDispositionRepartitionParProfesseur n = DisposerRepartitionParProfesseur(300, 400, 200, 50);
    // The services list is narrower than the panel of 300, so half of it is under 150 and cannot
    // hold a caption of 200. The launch button shrinks to its short width of 50 and validate takes
    // the rest.
    EXPECT_TRUE(n.LancerCourt);
    EXPECT_EQ(n.Lancer.width(), 50);
    EXPECT_EQ(n.Valider.left(), n.Services.left() + 50);
    EXPECT_EQ(n.Valider.right(), n.Services.right());
}

TEST(DispositionRepartitionParProfesseur, FontsAndColumnsPerTextSize)
{
    struct Cas {
        uint8_t taille;
        bool grande;
        int32_t police;
    };
    // The large variant adds 2 points to the same step, 6 to 8 and 8 to 10, and step 9 gives no
    // more than step 7.
    for (const Cas& c : {Cas{1, false, 6}, Cas{2, false, 7}, Cas{7, false, 8}, Cas{1, true, 8}, Cas{4, true, 9},
                         Cas{7, true, 10}, Cas{9, true, 10}})
        EXPECT_EQ(TaillePoliceRepartitionParProfesseur(c.taille, c.grande), c.police) << int(c.taille);
    const auto profs = ColonnesRepartitionParProfesseur("professeurs", 4);
    ASSERT_EQ(profs.size(), 3u);
    EXPECT_STREQ(profs[0].Colonne, "ColProfNomEtPrenom");
    EXPECT_EQ(profs[0].Initiale, 110);
    EXPECT_EQ(profs[2].Maximum, 75);
    const auto services = ColonnesRepartitionParProfesseur("services", 1);
    ASSERT_EQ(services.size(), 9u);
    EXPECT_EQ(services[1].Minimum, 30);
    EXPECT_EQ(services[1].Maximum, 50);
    EXPECT_EQ(services[0].Minimum, 12) << "never under 12";

    // At size 1 a narrow level list shrinks its label and maximum columns down to 0; the priority stays.
    const auto niveaux = ColonnesRepartitionParProfesseur("niveaux", 1);
    // Widths are adjusted in place, so the vector is refilled before each call. With 25 pixels,
    // the 20 of the priority leave 5 for the label and nothing for the maximum.
    std::vector<int32_t> l{20, 90, 70};
    AjusterLargeursColonnes(l, niveaux, 0, 25);
    EXPECT_EQ(l, (std::vector<int32_t>{20, 5, 0}));
    l = {20, 90, 70};
    AjusterLargeursColonnes(l, niveaux, 0, 10);
    // The priority keeps 20 even when the list has 10, so the columns may be wider than the list.
    EXPECT_EQ(l, (std::vector<int32_t>{20, 0, 0}));
    // Widened one pixel per column and pass up to their maximum.
    const auto matieres = ColonnesRepartitionParProfesseur("matieres", 1);
    // 150 - 4 leaves 146, but the label stops at its maximum of 110: the columns total 126 and 20
    // pixels stay unused.
    l = {16, 80};
    AjusterLargeursColonnes(l, matieres, 4, 150);
    EXPECT_EQ(l, (std::vector<int32_t>{16, 110}));
    // The colleagues' one column takes the whole width.
    l = {70};
    // The third argument is taken off the width first: 120 - 3 = 117.
    AjusterLargeursColonnes(l, ColonnesRepartitionParProfesseur("collegues", 1), 3, 120);
    EXPECT_EQ(l, (std::vector<int32_t>{117}));
}

TEST_F(FicheRepartitionParProfesseurTest, WidgetsFollowThePanelAtThreeWidths)
{
    for (int32_t largeur : {612, 900, 300}) {
        SCOPED_TRACE(largeur);
        // The layout is computed for the inside of the panel, so the 2 pixel border on each side
        // is added here and comes back as the shift of 2 in the positions below.
        fiche->PanelRepartitionParProfesseur->resize(largeur + 4, 600 + 4);
        // The resize has to be processed before the widgets' geometry is read.
        QApplication::processEvents();
        // Caption widths are passed as 0, so this layout serves for the lists alone; the buttons,
        // which depend on the real captions, are checked against other widgets.
        const TDispositionRepartitionParProfesseur d = DisposerRepartitionParProfesseur(largeur, 600, 0, 0);
        EXPECT_EQ(fiche->ListeDesProfesseurs->width(), d.Professeurs.width());
        EXPECT_EQ(fiche->ListeMatieres->x(), 2 + d.Matieres.left());
        EXPECT_EQ(fiche->ListeRegroupement->geometry(), d.Services.translated(2, 2));
        EXPECT_EQ(fiche->BtnValiderAffectation->geometry().right(), fiche->ListeRegroupement->geometry().right());
        const bool court = fiche->BtnLancerAffectation->Caption().toStdString() ==
                           TraduireCle("FicAffRepartitionParProfesseurLancerCourt");
        // Of the three widths, 300 alone is too narrow for the full caption.
        EXPECT_EQ(court, largeur == 300);
        // Grabbing renders the panel with its children, so painting is exercised at each width
        // too.
        EXPECT_FALSE(fiche->PanelRepartitionParProfesseur->grab().isNull());
    }
}

} // namespace test_fiche_repartition_par_professeur
