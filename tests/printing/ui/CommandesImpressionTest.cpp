/*
 * Checks how the path of the display on screen is turned into a print form, a planning procedure
 * or a refusal. The fixture replaces the program's hooks with lambdas that read and fill its own
 * members: a test sets Chemin, calls ImprimerAffichageCourant or PublierAffichageCourant, then
 * looks at what was recorded. Forms are registered under their class name through Inscrire, and
 * the replaced entries come back when the fixture is destroyed. The remaining tests compare the
 * table of definitions with the expected list and take the option sets through saving and loading.
 */
#include "printing/ui/CommandesImpression.h"

#include "controls/forms/QxSkinFormImpression.h"
#include "datafile/CadreTables.h"
#include "datafile/ModeProgramme.h"
#include "framework/files/Proprietes.h"
#include "framework/files/SauvegardeurTLV.h"
#include "framework/base/Streams.h"
#include "framework/base/Dictionnaire.h"
#include "printing/DefinitionsImpression.h"
#include "printing/WinImpressionCommunVOK.h"
#include "model/calendar/ui/FicParametreEtablissementAnneeScolaire.h"
#include "placement/ui/FicAffPermanenceEleve.h"
#include "shell/EtatMenus.h"
#include "shell/WinParametre.h"
#include "support/ArbresProprietes.h"
#include "support/MessagesEnregistres.h"

#include <QtCore/QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace commandes_impression_test {

using vok::test::MessagesEnregistres;

// A print form that records how it was opened and closes itself once shown.
struct Ouverture {
    std::string Classe;
    // Not owned: it points to the set the form was given, and stays null until the form's timer
    // has run.
    TProprietes* Options = nullptr;
    // Stays false when the form was built but its modal loop never ran, which is how a refusal is
    // told from an opening.
    bool Montree = false;
};

// The declaration order matters: members are destroyed in reverse, so the hook installations go
// before the strings and vectors that their lambdas reach through this.
class DefinitionsImpressionTest : public ::testing::Test {
protected:
    // A reference to the program's own hooks, not a copy, so the installations below act on what
    // the definitions really call.
    CrochetsDefinitionsImpression& k = CrochetsDesDefinitionsImpression();
    std::string Chemin;
    bool SansNom = false;
    std::vector<Ouverture> Ouvertures;
    std::vector<std::pair<ProcedurePlanning, int32_t>> Plannings;
    int32_t FichesHTML = 0;
    // Copied into the Texte of each form at the moment it is built, so a test must set it before
    // printing; left empty, the form opens.
    std::string Refus;
    // The classes entered by the test, with the entries they replaced.
    std::vector<std::pair<std::string, TFabriqueImpression>> Inscrites;

    // The lambda reads Chemin at each call, so a test moves to another display just by assigning
    // the string.
    TInstallationCrochet<std::function<std::string()>> chemin{k.CheminAffichageCourant, [this] { return Chemin; }};
    TInstallationCrochet<std::function<bool()>> sansNom{k.ClassesSansNom, [this] { return SansNom; }};
    // Record which procedure the definitions run, in place of the planning launchers (their dialogs are tested
    // in LanceursPlanningsTest).
    TInstallationCrochet<std::function<bool(ProcedurePlanning)>> disponible{k.PlanningDisponible,
                                                                            [](ProcedurePlanning) { return true; }};
    // The procedure and its tag are kept as a pair, in call order, and nothing is opened.
    TInstallationCrochet<std::function<void(ProcedurePlanning, int32_t)>> planning{
        k.ExecuterPlanning, [this](ProcedurePlanning p, int32_t tag) { Plannings.emplace_back(p, tag); }};
    // Stands for the HTML supervision window (publication/ui/FicHTML, not built yet).
    TInstallationCrochet<std::function<void()>> html{k.RecreerFicheHTML, [this] { ++FichesHTML; }};

    ~DefinitionsImpressionTest() override
    {
        // The program's own forms come back, last replaced first.
        for (auto it = Inscrites.rbegin(); it != Inscrites.rend(); ++it)
            if (it->second)
                InscrireFabriqueImpression(it->first, it->second);
            else
                RetirerFabriqueImpression(it->first);
    }

    // Registers under this class name a factory whose form notes its opening and then closes. The
    // factory captures this, so it must not stay registered after the fixture; the destructor sees
    // to that.
    void Inscrire(const std::string& classe)
    {
        // The registration returns the entry it replaced, empty if there was none, and that is
        // what gets stored. When a class is entered twice, the first record holds the program's
        // factory and the second whatever stood there in between; undoing from the last to the
        // first therefore ends on the program's own.
        Inscrites.emplace_back(classe, InscrireFabriqueImpression(classe, [this, classe](const TDefFormImpression&) {
            auto fiche = std::make_unique<TQxSkinFormImpression>();
            fiche->Texte = Refus;
            // Recorded when the form is built, not when it is shown, so a refused form also counts
            // as one entry.
            Ouvertures.push_back({classe, nullptr, false});
            // The lambda keeps an index rather than a reference, because a later push_back may
            // move the vector's elements.
            const size_t rang = Ouvertures.size() - 1;
            TQxSkinFormImpression* f = fiche.get();
            // With a zero delay the call waits for an event loop, here the form's modal one, by
            // which time OptionsDefinition can be read. Passing f as context makes Qt drop the
            // call if the form is destroyed first, so a refused form leaves no dangling pointer
            // behind.
            QTimer::singleShot(0, f, [this, f, rang] {
                Ouvertures[rang].Montree = true;
                Ouvertures[rang].Options = f->OptionsDefinition;
                // Ends the modal loop; without it the print call under test would not return.
                f->reject();
            });
            return fiche;
        }));
    }
    TDefinitionImpression& d = DefinitionsImpression();
};

// Every display that prints, in registration order, with the name of its option set.
const std::vector<std::pair<std::string, std::string>> TableDesDefinitions = {
        {"PREV.MAT.LISTE", "ListeMatiere"},
        {"PREV.PROF.LISTE", "StructureProfesseurListe"},
        {"PREV.MEF.LISTE", "StructureMEFListe"},
        {"PREV.MEF.SERV", "StructureMEFServices"},
        {"PREV.CLASSEPREV.SERV", "StructureClassesPRVServices"},
        {"PREV.CLASSEPREV.TAB", "RepartitionClassePrev"},
        {"PREV.BPREV.PREV", "StructurePRV"},
        {"PREV.BPREV.RECAP", "CoutStructurePRV"},
        {"PREV.TRMD.TRMD", "StructureTRMDListe"},
        {"PREP.MAT.LISTE", "ListeMatiere"},
        {"PREP.SPC.SERV", "PreparationServiceClasse"},
        {"PREP.SPC.RECAP", "PreparationRecapitulatifServiceClasse"},
        {"PREP.ALIGN.SERV", "PreparationAlignement"},
        {"PREP.ALIGN.PROF", "PreparationAlignement"},
        {"VOK.MAT.LISTE", "ListeMatiere"},
        {"VOK.MAT.CONT", "RessourceMatiereContraintes"},
        {"VOK.MAT.POIDS", "RessourceMatierePoids"},
        {"VOK.PROF.LISTE", "RessourceProfesseurListe"},
        {"VOK.PROF.FICHE", "ProfesseurFicheIdent"},
        {"VOK.PROF.COURS", "RessourceProfesseurCours"},
        {"VOK.PROF.INDISPO", "ProfesseurIndisponibilite"},
        {"VOK.PROF.VOK", "VOKProfesseur"},
        {"VOK.PROF.VOKACTUALISE", "VOKParSemaineProfesseur"},
        {"VOK.PROF.ETATDEBUTCOURS", "EtatDebutCours"},
        {"VOK.CLA.LISTE", "RessourceClasseListe"},
        {"VOK.CLA.INDISPO", "ClasseIndisponibilite"},
        {"VOK.CLA.COURS", "RessourceClasseCours"},
        {"VOK.CLA.VOK", "VOKClasse"},
        {"VOK.CLA.VOKACTUALISE", "VOKParSemaineClasse"},
        {"VOK.CLA.CONT", "RessourceClasseContraintes"},
        {"VOK.CLA.EQUIPEP", "VOKClassesEquipePedagogique"},
        {"VOK.CLA.GROUPE", "GroupeEtComposante"},
        {"VOK.CLA.LIENSENTREPARTIES", "RessourceClasseLien"},
        {"VOK.CLA.ELEVE", "Eleves"},
        {"VOK.CLA.CLASSESANSCOURS.SANSNOM", "VOKPermanenceClasse"},
        {"VOK.ELEVE.LISTE", "RessourceEleveListe"},
        {"VOK.ELEVE.FICHE", "InfosEleveIdent"},
        {"VOK.ELEVE.VOK", "VOKEleve "},
        {"VOK.ELEVE.VOKACTUALISE", "VOKParSemaineEleve "},
        {"VOK.ELEVE.PERMANENCE", "VOKPermanenceEleve"},
        {"VOK.RESP.FICHE", "ResponsableFicheIdent"},
        {"VOK.GROUPE.LISTE", "RessourceGroupeListe"},
        {"VOK.GROUPE.INDISPO", "GroupeIndisponibilite"},
        {"VOK.GROUPE.COURS", "RessourceGroupeCours"},
        {"VOK.GROUPE.VOK", "VOKGroupe"},
        {"VOK.GROUPE.VOKACTUALISE", "VOKParSemaineGroupe"},
        {"VOK.GROUPE.PARTIE", "RessourceGroupeComposante"},
        {"VOK.GROUPE.ELEVE", "Eleves"},
        {"VOK.SALLE.INDISPO", "SalleIndisponibilite"},
        {"VOK.SALLE.VOK", "VOKSalle"},
        {"VOK.SALLE.VOKACTUALISE", "VOKParSemaineSalle"},
        {"VOK.SALLE.LISTE", "RessourceSalleListe"},
        {"VOK.COURS.LISTE", "RessourceCoursListe"},
        {"VOK.COURS.VOK", "AucunePropriete"},
        {"VOK.REPAR.PROF", "RepartitionParProfesseur"},
        {"VOK.REPAR.DISCIPLINE", "RepartitionConsommationDiscipline"},
        {"VOK.REPAR.LIBRE", "RepartitionEquipePedagogique"},
        {"SERV.BILANVOK.LISTE", "BilanVOK"},
        {"SERV.DISCIPLINE.LISTE", "ServiceProfesseur"},
        {"SERV.PROF.LISTE", "VSProfesseurListe"},
        {"SERV.PROF.FICHE", "VSProfesseurFicheIdent"},
        {"SERV.CLA.LISTE", "ServiceClasse"},
        {"ABS.PROF.GRILLE", "AbsencesProfesseursListe"},
        {"ABS.PROF.LISTE", "AbsencesProfesseursListe"},
        {"ABS.PROF.REMP", "RecapitulatifRemplacement"},
        {"ABS.PROF.CNASS", "AbsencesProfesseursCoursNonAssures"},
        {"ABS.PROF.VOKACTUALISE", "VOKParSemaineProfesseur"},
        {"ABS.PROF.DEBCOURS", "EtatDebutCours"},
        {"ABS.CLA.CNASS", "AbsencesClassesCoursNonAssures"},
        {"ABS.CLA.VOKACTUALISE", "VOKParSemaineClasse"},
        {"ABS.SERV.LISTE", "AbsencesCoursNonAssures"},
        {"ABS.STAT.LISTE", "AbsenceStatistique"},
        {"ABS.STAT.TAB", "StatDEP"},
        {"CONS.CONS.LISTE", "ConseilsListeSessionEtConseil"},
        {"CONS.CONS.CNASS", "ConseilCoursNonAssures"},
        {"CONS.CONS.PLANNING", "ConseilsPlanningGeneral"},
        {"CONS.PART.LISTE", "ConseilAutreParticipant"},
        {"CONS.PART.PLANNING", "ConseilsParticipantPlanning"},
        {"RENC.PROF.INDISPO", "RencontreListeProfesseur"},
        {"RENC.PROF.DESI", "DesiderataProfesseur"},
        {"RENC.PROF.COURS", "ListeRencontreParentsProfesseur"},
        {"RENC.PROF.VOK", "GrilleRencontreProfesseur"},
        {"RENC.PARELE.DESI", "DesiderataParentsEleves"},
        {"RENC.PARELE.COURS", "ListeRencontreParentsProfesseur"},
        {"RENC.PARELE.VOK", "GrilleRencontreParentsEleves"},
        {"RENC.PARELE.FICHE", "InfosEleveIdent"},
        {"RENC.RENC.LISTE", "ListeRencontre"},
        {"RENC.RENC.PLANNING", "PlanningRencontre"},
        {"COUR.LET.LISTE", "ArchiveCourrier"},
        {"COUR.SMS.LISTE", "SMSEnvoyes"},
        {"IMPSP.PROF.ETATDEBUTCOURS", "EtatDebutCours"},
        {"IMPSP.MENU.CALENDRIER", "Calendrier"},
        {"IMPSP.ELEVE.PERMANENCE", "PermanenceEleve"},
        {"PUBLIHTML.VOK.PROF.VOK", "VOKProfesseurHTML"},
        {"PUBLIHTML.VOK.PROF.VOKACTUALISE", "VOKParSemaineProfesseurHTML"},
        {"PUBLIHTML.VOK.CLA.VOK", "VOKClasseHTML"},
        {"PUBLIHTML.VOK.CLA.VOKACTUALISE", "VOKParSemaineClasseHTML"},
        {"PUBLIHTML.VOK.ELEVE.VOK", "VOKEleveHTML "},
        {"PUBLIHTML.VOK.ELEVE.VOKACTUALISE", "VOKParSemaineEleveHTML "},
        {"PUBLIHTML.VOK.GROUPE.VOK", "VOKGroupeHTML"},
        {"PUBLIHTML.VOK.GROUPE.VOKACTUALISE", "VOKParSemaineGroupeHTML"},
        {"PUBLIHTML.VOK.SALLE.VOK", "VOKSalleHTML"},
        {"PUBLIHTML.VOK.SALLE.VOKACTUALISE", "VOKParSemaineSalleHTML"},
        {"PUBLIHTML.ABS.PROF.VOKACTUALISE", "VOKParSemaineProfesseur"},
        {"PUBLIHTML.ABS.CLA.VOKACTUALISE", "VOKParSemaineClasse"},
        {"PUBLIHTML.CONS.CONS.PLANNING", "ConseilsPlanningGeneralHTML"},
};

// The definitions are compared by position: first the rows of TableDesDefinitions, then the eight
// planning displays. Inserting or moving a display therefore means changing the expected list at
// the same place.
TEST_F(DefinitionsImpressionTest, TheTableHoldsEveryDisplayInOrderWithItsOptionNames)
{
    const auto& defs = d.Definitions();
    // Fatal on purpose, since both loops index defs without checking bounds. The 8 is the number
    // of rows in plannings below and must change with it.
    ASSERT_EQ(defs.size(), TableDesDefinitions.size() + 8);
    for (size_t i = 0; i < TableDesDefinitions.size(); ++i) {
        EXPECT_EQ(defs[i].first, TableDesDefinitions[i].first) << i;
        // Compared to the last character: some names, such as "VOKEleve ", end with a space that
        // belongs to the name.
        EXPECT_EQ(defs[i].second->NomOptions, TableDesDefinitions[i].second) << defs[i].first;
        EXPECT_NE(defs[i].second->Action, ActionImpression::Planning) << defs[i].first;
        // The HTML mark and the key's prefix must agree both ways: a marked display without the
        // prefix fails just as a prefixed one without the mark.
        EXPECT_EQ(defs[i].second->HTML, defs[i].first.starts_with("PUBLIHTML.")) << defs[i].first;
    }
    // The planning displays run their procedure with its tag.
    using P = ProcedurePlanning;
    struct Planning {
        const char* Cle;
        P Procedure;
        int32_t Tag;
    };
    const Planning plannings[] = {{"VOK.PROF.PLANNING", P::PlanningsRessources, 11},
                                  {"VOK.CLA.PLANNING", P::PlanningsRessources, 13},
                                  {"VOK.SALLE.PLANNING", P::PlanningsRessources, 14},
                                  {"VOK.COURS.PLANNING", P::PlanningsRessources, 23},
                                  {"VOK.MAT.PLANNING", P::PlanningsRessources, 23},
                                  {"VOK.PROF.POLE", P::PlanningPoles, 11},
                                  {"VOK.CLA.CLASSESANSCOURS", P::ClassesSansCours, 1},
                                  {"ABS.CLA.PLANNING", P::CoursAnnules, 57}};
    for (size_t i = 0; i < std::size(plannings); ++i) {
        // Row i of plannings sits right after the printable displays, so "VOK.PROF.PLANNING", row
        // 0, is expected at index TableDesDefinitions.size().
        const auto& [cle, def] = defs[TableDesDefinitions.size() + i];
        EXPECT_EQ(cle, plannings[i].Cle);
        EXPECT_EQ(def->Action, ActionImpression::Planning) << cle;
        EXPECT_EQ(def->Procedure, plannings[i].Procedure) << cle;
        EXPECT_EQ(def->Tag, plannings[i].Tag) << cle;
        // A planning display runs a procedure instead of opening a print form, so it names no
        // option set.
        EXPECT_TRUE(def->NomOptions.empty()) << cle;
    }
    // This key is the other face of "VOK.CLA.CLASSESANSCOURS": its options are the ones used when
    // the ClassesSansNom hook answers true.
    const TDefFormImpression* sansNom = d.Definition("VOK.CLA.CLASSESANSCOURS.SANSNOM");
    ASSERT_NE(sansNom, nullptr);
    EXPECT_EQ(sansNom->Variante, VarianteEmploi::Permanence);
    // The kind of resource is not fixed in the table for this display; it is asked for when
    // printing, through RessourceEmploiCourante.
    EXPECT_EQ(d.Definition("VOK.COURS.VOK")->GenreRessource, ImpEmploiAffichageCourant);
    EXPECT_TRUE(d.Definition("PUBLIHTML.VOK.PROF.VOKACTUALISE")->ParSemaine);
    EXPECT_TRUE(d.Definition("CONS.CONS.PLANNING")->PlanningGeneral);
    EXPECT_FALSE(d.Definition("CONS.PART.PLANNING")->PlanningGeneral);
    // Keys must match whole: a trailing dot is enough to find nothing, and the answer is then a
    // null pointer.
    EXPECT_EQ(d.Definition("VOK.PROF.VOK."), nullptr);
    EXPECT_EQ(d.Definition("vok.prof.vok"), nullptr) << "clés comparées à la casse près";
}

// With true, ImprimerAffichageCourant only answers whether the current display can be printed;
// with false it goes on to print.
TEST_F(DefinitionsImpressionTest, AKeyWithoutItsFormIsNotPrintable)
{
    // The service preparation print taken out for the while (the fixture puts the program's back).
    Chemin = "PREP.SPC.SERV";
    // Entered first only so that the program's factory is recorded in Inscrites. Removing the
    // class directly would lose that factory for the tests that follow.
    Inscrire("TFicheImpPreparationServiceClasse");
    RetirerFabriqueImpression("TFicheImpPreparationServiceClasse");
    EXPECT_FALSE(d.ImprimerAffichageCourant(true));
    Inscrire("TFicheImpPreparationServiceClasse");
    EXPECT_TRUE(d.ImprimerAffichageCourant(true));
    EXPECT_TRUE(Ouvertures.empty()) << "la vérification seule n'ouvre rien";
    // An empty path stands for no display at all, and the answer is no, not an error.
    Chemin.clear();
    EXPECT_FALSE(d.ImprimerAffichageCourant(true));
}

// The print buttons of windows and the special print item ask the definitions whether their form is there.
TEST_F(DefinitionsImpressionTest, WindowPrintButtonsAreLiveOnlyWithTheirForm)
{
    // The school calendar's form is entered at start-up: without it the school-year window's button is off.
    const std::function<bool()>& calendrier = CrochetsDeLaFicheAnneeScolaire().CalendrierImprimable;
    // Checks that the hook is filled before calling it, since calling an empty std::function
    // throws.
    ASSERT_TRUE(calendrier);
    EXPECT_TRUE(calendrier());
    const std::string classe = d.Definition("IMPSP.MENU.CALENDRIER")->ClasseFiche;
    // Registering an empty factory is the way to get hold of the program's one, which the call
    // returns; the empty entry is then removed so that the class is really absent.
    TFabriqueImpression fabrique = InscrireFabriqueImpression(classe, {});
    ASSERT_TRUE(fabrique);
    RetirerFabriqueImpression(classe);
    EXPECT_FALSE(calendrier());
    // Put back by hand: this swap did not go through Inscrire, so the fixture's destructor knows
    // nothing of it.
    InscrireFabriqueImpression(classe, std::move(fabrique));
    EXPECT_TRUE(calendrier());
    // The students' study-hall print and the course start state print are entered at start-up.
    ASSERT_TRUE(CrochetsDeAffPermanenceEleve().ListeImprimable);
    EXPECT_TRUE(CrochetsDeAffPermanenceEleve().ListeImprimable());
    ASSERT_TRUE(CrochetsDeLEtatDesMenus().ImpressionSpecialePossible);
    EXPECT_TRUE(CrochetsDeLEtatDesMenus().ImpressionSpecialePossible());
}

// Three displays share one form class and one option name, so the three openings must receive the
// same set.
TEST_F(DefinitionsImpressionTest, APrintFormOpensModallyWithTheSetOfItsName)
{
    Inscrire("TFicheImpStructureMatiereListe");
    for (const char* chemin : {"PREV.MAT.LISTE", "PREP.MAT.LISTE", "VOK.MAT.LISTE"}) {
        Chemin = chemin;
        EXPECT_TRUE(d.ImprimerAffichageCourant(false));
    }
    ASSERT_EQ(Ouvertures.size(), 3u);
    for (const Ouverture& o : Ouvertures) {
        EXPECT_TRUE(o.Montree);
        // Pointers are compared, not contents: two equal but separate sets would fail.
        EXPECT_EQ(o.Options, d.OptionsDe("ListeMatiere")) << "un seul jeu pour les trois listes de matières";
    }
    // Needed because the comparisons above would also pass if the form and OptionsDe both gave
    // null.
    EXPECT_NE(Ouvertures[0].Options, nullptr);
}

TEST_F(DefinitionsImpressionTest, AFormsRefusalIsShownInsteadOfTheForm)
{
    MessagesEnregistres messages;
    Inscrire("TFicheImpStructureMatiereListe");
    Refus = "Aucune matière à imprimer";
    Chemin = "VOK.MAT.LISTE";
    // True although nothing was printed: the command was handled, and the user was told why no
    // form appeared.
    EXPECT_TRUE(d.ImprimerAffichageCourant(false));
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, Refus);
    EXPECT_EQ(messages.Recus[0].Titre, TraduireCle("WinImpressionImpressionImpossible"));
    // The form has to be built for its refusal to be read, hence one entry, never shown.
    ASSERT_EQ(Ouvertures.size(), 1u);
    EXPECT_FALSE(Ouvertures[0].Montree);
}

// The same path leads to two outcomes, chosen by the ClassesSansNom hook at the time of the call:
// the planning procedure while it answers false, the study-hall form once it answers true.
TEST_F(DefinitionsImpressionTest, TheClassesWithoutLessonsPrintTheirPlanningOrTheirStudyHalls)
{
    Inscrire("TFicheImpressionEmploiPermanence");
    Chemin = "VOK.CLA.CLASSESANSCOURS";
    EXPECT_TRUE(d.ImprimerAffichageCourant(false));
    ASSERT_EQ(Plannings.size(), 1u);
    EXPECT_EQ(Plannings[0], std::make_pair(ProcedurePlanning::ClassesSansCours, 1));
    EXPECT_TRUE(Ouvertures.empty());
    SansNom = true;
    EXPECT_TRUE(d.ImprimerAffichageCourant(false));
    // Still the one call from the first print, so the second went to the form instead of doing
    // both.
    EXPECT_EQ(Plannings.size(), 1u);
    ASSERT_EQ(Ouvertures.size(), 1u);
    EXPECT_EQ(Ouvertures[0].Classe, "TFicheImpressionEmploiPermanence");
    EXPECT_EQ(Ouvertures[0].Options, d.OptionsDe("VOKPermanenceClasse"));
}

TEST_F(DefinitionsImpressionTest, TheCoursesTimetableTakesTheOptionsOfTheShownResource)
{
    MessagesEnregistres messages;
    Inscrire("TFicheImpressionEmploi");
    uint8_t genreCourant = 4;
    bool avecEmploi = true;
    // The lambda captures the two locals by reference, so changing avecEmploi later changes its
    // answer. It is declared after them and is thus destroyed before them.
    TInstallationCrochet<std::function<bool(uint32_t&, uint8_t&)>> ressource{
        k.RessourceEmploiCourante, [&](uint32_t& r, uint8_t& g) {
            r = 12;
            g = genreCourant;
            return avecEmploi;
        }};
    Chemin = "VOK.COURS.VOK";
    EXPECT_TRUE(d.ImprimerAffichageCourant(false));
    ASSERT_EQ(Ouvertures.size(), 1u);
    // The hook answered kind 4, for which the options are those of "VOKSalle", although the
    // display's own entry names "AucunePropriete".
    EXPECT_EQ(Ouvertures[0].Options, d.OptionsDe("VOKSalle"));
    EXPECT_EQ(messages.Nombre(), 0u);
    avecEmploi = false;
    EXPECT_TRUE(d.ImprimerAffichageCourant(false));
    EXPECT_EQ(Ouvertures.size(), 1u) << "aucune fenêtre sans emploi du temps courant";
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("WinImpressionAucunEmploiDTemps"));
    EXPECT_EQ(messages.Recus[0].Titre, TraduireCle("WinImpressionImpressionImpossible"));
}

// No session is chosen here, so the planning of councils stops at a message before its form is
// even built; the call still answers true.
TEST_F(DefinitionsImpressionTest, CouncilsWithoutASessionOnlySayIt)
{
    MessagesEnregistres messages;
    Inscrire("TFicheImpressionEmploiConseils");
    Chemin = "CONS.CONS.PLANNING";
    EXPECT_TRUE(d.ImprimerAffichageCourant(false));
    EXPECT_TRUE(Ouvertures.empty());
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("WinImpressionAucuneSessionsConseilSelectionnee"));
}

TEST_F(DefinitionsImpressionTest, PublishingFindsOnlyTheHtmlKeysAndRemakesTheSupervisionWindow)
{
    Inscrire("TFicheImpressionEmploi");
    Chemin = "VOK.PROF.VOK";
    EXPECT_TRUE(d.PublierAffichageCourant());
    ASSERT_EQ(Ouvertures.size(), 1u);
    // The path "VOK.PROF.VOK" was looked up as "PUBLIHTML.VOK.PROF.VOK", whose option name is
    // "VOKProfesseurHTML".
    EXPECT_EQ(Ouvertures[0].Options, d.OptionsDe("VOKProfesseurHTML"));
    EXPECT_EQ(FichesHTML, 1);
    EXPECT_TRUE(d.ImprimerAffichageCourant(false));
    EXPECT_EQ(Ouvertures[1].Options, d.OptionsDe("VOKProfesseur"));
    EXPECT_EQ(FichesHTML, 1) << "l'impression ne touche pas à la fenêtre HTML";
    Chemin = "VOK.MAT.LISTE";
    // The table holds "VOK.MAT.LISTE" but no "PUBLIHTML.VOK.MAT.LISTE", and publishing does not
    // fall back on the printing entry.
    EXPECT_FALSE(d.PublierAffichageCourant());
}

TEST_F(DefinitionsImpressionTest, ConsultationWithoutThePrintRightNeitherPrintsNorPublishes)
{
    Inscrire("TFicheImpressionEmploi");
    Chemin = "VOK.PROF.VOK";
    DroitsConsultation& droits = DroitsConsultationCourants();
    // A copy of the rights to put back at the end, since droits refers to the ones in force. The
    // checks in between are EXPECT, which go on after a failure; an ASSERT would leave the test
    // early and skip that restoration.
    const DroitsConsultation avant = droits;
    TInstallationCrochet<uint8_t> consultation{ModeProgramme, ModesProgramme::Consultation};
    droits.AutoriserImpression = false;
    EXPECT_FALSE(d.ImprimerAffichageCourant(true));
    EXPECT_FALSE(d.PublierAffichageCourant());
    EXPECT_TRUE(Ouvertures.empty());
    droits.AutoriserImpression = true;
    // The mode is still consultation: the right alone makes the difference.
    EXPECT_TRUE(d.ImprimerAffichageCourant(true));
    droits = avant;
}

TEST_F(DefinitionsImpressionTest, OptionSetsByNameAndThroughThePreferences)
{
    // Null for two reasons: the first name is in the table but stands for no options, the second
    // was never declared.
    EXPECT_EQ(d.OptionsDe("AucunePropriete"), nullptr);
    EXPECT_EQ(d.OptionsDe("JamaisDeclare"), nullptr);
    const auto noms = d.NomsOptions();
    // The table names it three times, for "PREV.MAT.LISTE", "PREP.MAT.LISTE" and "VOK.MAT.LISTE",
    // yet the list gives it once.
    EXPECT_EQ(std::count_if(noms.begin(), noms.end(), [](const auto& n) { return n.first == "ListeMatiere"; }), 1);
    EXPECT_EQ(std::count_if(noms.begin(), noms.end(), [](const auto& n) { return n.first == "AucunePropriete"; }), 0);

    d.OptionsDe("VOKEleve ")->Ajouter("Marge", ValeurEntier(7));
    d.OptionsDe("VOKSalle")->Ajouter("Actif", ValeurBooleen(true));
    auto marges = std::make_unique<TProprietes>();
    marges->Ajouter("Haut", ValeurExtended(12.5));
    marges->Ajouter("Titre", ValeurChaine("Emploi du temps des élèves"));
    // release() gives up ownership of the nested set, so marges is null from here on and must not
    // be used.
    d.OptionsDe("VOKSalle")->Ajouter("Marges", ValeurProprietes(marges.release()));
    // Copies are needed because the sets themselves are dropped by LibererOptions before the
    // comparison.
    const std::unique_ptr<TProprietes> eleveAvant = d.OptionsDe("VOKEleve ")->Copier();
    const std::unique_ptr<TProprietes> salleAvant = d.OptionsDe("VOKSalle")->Copier();

    std::string flux;
    ASSERT_TRUE(d.EnregistrerOptions(flux));
    ASSERT_EQ(flux.substr(0, 6), "TLVtlv") << "les options partent en bloc TLV";
    // What the bytes hold, read back by the program's own reader.
    TProprietes ecrit;
    TMemoryStream octets(std::vector<uint8_t>(flux.begin(), flux.end()));
    ASSERT_EQ(TSauvegardeurTLV::LireTLV(ecrit, octets), 0);
    // The reader must stop exactly at the end, which shows that the saved string holds one block
    // and nothing after it.
    EXPECT_EQ(octets.Position(), int64_t(flux.size()));
    TypeValeurPropriete v;
    ASSERT_TRUE(ecrit.Chercher("PropsImpression", v));
    // Points inside ecrit rather than to a copy: extracting "VOKSalle" from it below changes what
    // is written when ecrit is encoded again.
    TProprietes* impression = ProprietesDeValeur(v);
    EXPECT_TRUE(impression->Existe("PropsImpressionCommunes"));
    EXPECT_FALSE(impression->Existe("VOKClasse")) << "un nom sans jeu n'est pas écrit";

    // Emptied before loading, so that the values found afterwards can only come from the saved
    // string.
    d.LibererOptions();
    EXPECT_EQ(d.NomsOptions().size(), noms.size()) << "les noms restent";
    ASSERT_TRUE(d.ChargerOptions(flux));
    EXPECT_TRUE(vok::test::ProprietesEgales(*d.OptionsDe("VOKEleve "), *eleveAvant));
    EXPECT_TRUE(vok::test::ProprietesEgales(*d.OptionsDe("VOKSalle"), *salleAvant));

    // Preferences written before "VOKSalle" existed: it stays without a set.
    impression->Extraire("VOKSalle");
    TMemoryStream sansSalle;
    TSauvegardeurTLV::EcrireTLV(&ecrit, sansSalle);
    d.LibererOptions();
    ASSERT_TRUE(d.ChargerOptions(std::string(sansSalle.Octets().begin(), sansSalle.Octets().end())));
    EXPECT_EQ(d.OptionsDe("VOKEleve ")->LireEntier("Marge", 0), 7);
    // The set was emptied and the loaded block says nothing of it, so the true stored under
    // "Actif" earlier must be gone. The pointer is used directly: OptionsDe is expected to give a
    // set even then.
    EXPECT_FALSE(d.OptionsDe("VOKSalle")->Existe("Actif"));

    // A damaged block changes none of the options in force.
    std::string abime = flux;
    // Index 7 lies past the six signature characters, at 0 to 5, so the block is still recognised
    // by its start and the damage is in what follows.
    abime[7] = '\x7F';
    EXPECT_FALSE(d.ChargerOptions(abime));
    // The default is 0, so reading 7 proves that the set loaded before the failure is still in
    // place.
    EXPECT_EQ(d.OptionsDe("VOKEleve ")->LireEntier("Marge", 0), 7);
    // Drops the values entered here, so that they do not reach later tests through the same
    // definitions.
    d.LibererOptions();

    // An empty set still encodes to a well-formed block, so loading it succeeds, unlike the
    // damaged one.
    TProprietes vide;
    TMemoryStream videOctets;
    TSauvegardeurTLV::EcrireTLV(&vide, videOctets);
    EXPECT_TRUE(d.ChargerOptions(std::string(videOctets.Octets().begin(), videOctets.Octets().end())))
        << "un flux sans PropsImpression ne change rien";
}

} // namespace commandes_impression_test
