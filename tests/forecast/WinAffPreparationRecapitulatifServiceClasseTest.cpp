/*
 * Checks the grid that sums up the services of a level, with classes as columns and subjects as
 * rows, and then the switch that turns off the service of one cell. The fixture gives two classes
 * to one level and a third to another. Its helpers write real service records, so the expected
 * cells are built from the numbers those helpers return. Control goes from the records to a
 * summary object built for a level, and then to a positioned cell whose texts and state are read.
 * The summary is built after the services, because it reads what is recorded at that moment.
 */
#include "forecast/preparation/WinAffPreparationRecapitulatifServiceClasse.h"

#include "forecast/services/WinServicePrevisionnel.h"
#include "forecast/alignments/WinServicePrev.h"
#include "forecast/preparation/WinAffPreparationAlignement.h"
#include "framework/base/Dictionnaire.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/Niveaux.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace test_recapitulatif_services_classe {

// Durations are fractions of a day, so 3 hours are written 3 * H = 0.125. Tests give hours and the
// helpers convert them.
constexpr double H = 1.0 / 24;

class RecapitulatifServiceClasseTest : public vok::test::EcolePlacement {
protected:
    // The base set-up comes first: classe1 and classe2, used below, are inherited and must have
    // their numbers before a level is written into them.
    void SetUp() override
    {
        EcolePlacement::SetUp();
        InfosBase().DureeHeure = H;
        InfosBase().DureePlace = H / 2;
        maths = Matiere("MATHS");
        anglais = Matiere("ANGLAIS");
        classe3 = Classe("5A");
        niveau3 = NiveauDeRang(3);
        niveau4 = NiveauDeRang(4);
        // 0 is the value the summary takes for "no level", so a missing third rank would make the
        // tests look at the wrong group of classes.
        ASSERT_NE(niveau3, 0u);
        Niveau(classe1, niveau3);
        Niveau(classe2, niveau3);
        Niveau(classe3, niveau4);
    }
    // The new subject is identified through the current record of its table, so its number must be
    // read straight after the creation. EXPECT is used because a fatal ASSERT cannot stand in a
    // function that returns a value.
    static uint32_t Matiere(const char* code)
    {
        EXPECT_TRUE(CreerMatiere(code, code));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    // The change applies to the current class, hence the search first. A failed ASSERT leaves only
    // this helper, and the calling test goes on.
    static void Niveau(uint32_t classe, uint32_t niveau)
    {
        ASSERT_TRUE(cadre::Chercher(TableClasse, classe));
        ASSERT_TRUE(ModifierNiveauClasseCourante(niveau, false));
    }
    // Fills the current service record and then adds it; the number is read last because it exists
    // only once the record is added. Durations left at 0 show as empty texts in the cell.
    static uint32_t Service(uint32_t classe, uint32_t matiere, double classeH, double dedoubleeH = 0,
                            double reduiteH = 0, uint8_t modalite = 0)
    {
        InitialiserServicePrevisionnel();
        TServicePrevisionnel* s = ServicePrevisionnelCourant();
        s->Classe = classe;
        s->Matiere = matiere;
        s->Discipline = DisciplineSansNom();
        s->DureeClasse = classeH * H;
        s->DureeDedoublee = dedoubleeH * H;
        s->DureeReduite = reduiteH * H;
        s->ModaliteDElection = modalite;
        s->Effectif = 25;
        EXPECT_TRUE(AjouterServicePrevisionnelCourant());
        return NumeroServicePrevisionnelCourant();
    }
    // The son is made under the current service, so the father is searched first. Afterwards the
    // son is the current service, not the father.
    static uint32_t Fils(uint32_t pere, double heures)
    {
        EXPECT_TRUE(cadre::Chercher(TableServicePrevisionnel, pere));
        EXPECT_TRUE(CreerServiceFilsClasse(heures * H));
        return NumeroServicePrevisionnelCourant();
    }
    // What a cell shows: its service and its three duration texts, "-" for an empty cell.
    static std::string Cellule(TInfosAffichagePreparationRecapitulatifServiceClasse& r, uint32_t ligne, uint32_t colonne)
    {
        // Positioning changes the current cell of r, and the texts below are read from that cell.
        // A caller that relied on an earlier position has lost it.
        if (!r.PositionnerSurCase(ligne, colonne))
            return "-";
        return std::to_string(r.Service()) + " " + r.TexteDureeClasse() + "/" + r.TexteDureeDedoublee() + "/" +
               r.TexteDureeReduite() + (r.Actif() ? "" : " off");
    }

    uint32_t maths = 0, anglais = 0, classe3 = 0, niveau3 = 0, niveau4 = 0;
};

TEST_F(RecapitulatifServiceClasseTest, RowsColumnsAndCellsOfTheLevel)
{
    // 6A: two maths services (occurrences 1 and 2), a father with sons in English, a service without subject.
    const uint32_t m1 = Service(classe1, maths, 3);
    const uint32_t m2 = Service(classe1, maths, 0, 1);
    const uint32_t pere = Service(classe1, anglais, 4);
    Fils(pere, 3);
    Fils(pere, 1);
    Service(classe1, MatiereSansNom(), 2);
    // 6B: one maths service, and English under two election modalities (the optional one as its own row).
    const uint32_t m3 = Service(classe2, maths, 4, 0, 1);
    const uint32_t a0 = Service(classe2, anglais, 2);
    const uint32_t a2 = Service(classe2, anglais, 1, 0, 0, 2);
    // 5A is of another level.
    Service(classe3, maths, 5);

    TInfosAffichagePreparationRecapitulatifServiceClasse r(niveau3);
    ASSERT_EQ(r.NombreClasses(), 2u);
    ASSERT_TRUE(r.PositionnerSurClasse(0));
    EXPECT_EQ(r.NomClasse(), "6A");
    ASSERT_TRUE(r.PositionnerSurClasse(1));
    EXPECT_EQ(r.NomClasse(), "6B");
    using G = TMatiereRecapitulatifServiceClasse;
    // The order of the two subjects is asked of the model, so the test holds whichever one ranks
    // first.
    const bool anglaisDAbord = RangMatiere(anglais) < RangMatiere(maths);
    // Modality 0 first, then subject order and occurrence.
    std::vector<std::pair<uint32_t, uint32_t>> attendues = {{maths, 1}, {maths, 2}, {anglais, 1}};
    if (anglaisDAbord)
        attendues = {{anglais, 1}, {maths, 1}, {maths, 2}};
    // English under modality 2 closes the list in both orders, since the modality is compared
    // before the subject.
    attendues.push_back({anglais, 1});
    ASSERT_EQ(r.NombreMatieres(), 4u);
    for (uint32_t i = 0; i < 4; ++i) {
        const G& m = r.Matieres()[i];
        EXPECT_EQ(m.Matiere, attendues[i].first) << i;
        EXPECT_EQ(m.Occurrence, attendues[i].second) << i;
        EXPECT_EQ(m.ModaliteDElection, i == 3 ? 2 : 0) << i;
    }
    ASSERT_TRUE(r.PositionnerSurMatiere(3));
    EXPECT_EQ(r.SuffixeModalite(), "(O)");
    EXPECT_EQ(r.LibelleMatiere(), LibelleMatiere(anglais));
    ASSERT_TRUE(r.PositionnerSurMatiere(0));
    EXPECT_EQ(r.SuffixeModalite(), "");

    // With English first the rows are English 0, maths 1 and 2; otherwise maths 0 and 1, English
    // 2. Row 3 is the optional English in both cases, so it is written as a plain number below.
    const uint32_t lm1 = anglaisDAbord ? 1 : 0, lm2 = lm1 + 1, la = anglaisDAbord ? 0 : 2;
    struct Cas {
        uint32_t ligne, colonne;
        std::string attendu;
    };
    const Cas cas[] = {
        {lm1, 0, std::to_string(m1) + " 3h00//"},
        {lm2, 0, std::to_string(m2) + " /1h00/"},
        // The father stands for its sons, with its own hours.
        {la, 0, std::to_string(pere) + " 4h00//"},
        {lm1, 1, std::to_string(m3) + " 4h00//1h00"},
        // One maths service in 6B: occurrence 2 stays empty.
        {lm2, 1, "-"},
        {la, 1, std::to_string(a0) + " 2h00//"},
        {3, 0, "-"},
        {3, 1, std::to_string(a2) + " 1h00//"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Cellule(r, c.ligne, c.colonne), c.attendu) << c.ligne << "," << c.colonne;
    namespace K = GenreRecapitulatifServiceClasse;
    // A column gathers the kinds of duration found in its services: 6A has whole-class hours and
    // one split hour, 6B whole-class hours and one reduced hour. Index 2 is past the last class
    // and gives 0.
    EXPECT_EQ(r.Genres(0), K::Classe | K::Dedoublee);
    EXPECT_EQ(r.Genres(1), K::Classe | K::Reduite);
    EXPECT_EQ(r.Genres(2), 0);

    // Another level: the 5A column alone.
    r.ChangerNiveau(niveau4);
    EXPECT_EQ(r.NombreClasses(), 1u);
    EXPECT_EQ(r.NombreMatieres(), 1u);
}

TEST_F(RecapitulatifServiceClasseTest, AClassWithoutServiceAndTheClassesWithoutLevel)
{
    Service(classe1, maths, 2);
    TInfosAffichagePreparationRecapitulatifServiceClasse r(niveau3);
    ASSERT_EQ(r.NombreClasses(), 2u);
    EXPECT_EQ(r.Genres(1), 0) << "6B has no service";

    // A single class without level is summed up as the level "none".
    Niveau(classe2, NiveauSansLibelle());
    // Moving 6B to the unnamed level leaves 6A alone in niveau3 and makes 6B the one class counted
    // here.
    EXPECT_EQ(NombreClassesSansNiveauRecapitulatif(), 1u);
    r.ChangerNiveau(0);
    ASSERT_EQ(r.NombreClasses(), 1u);
    ASSERT_TRUE(r.PositionnerSurClasse(0));
    EXPECT_EQ(r.NomClasse(), "6B");

    TListeCardinaux niveaux;
    TInfosAffichagePreparationRecapitulatifServiceClasse::NiveauxAvecClasses(niveaux);
    std::vector<uint32_t> lus(niveaux.Elements, niveaux.Elements + niveaux.Nombre);
    // The numbers are copied into a vector first, because the list's own storage is released here.
    LibererListeCardinaux(niveaux);
    std::vector<uint32_t> attendus = {niveau3, niveau4};
    // The levels are expected in ascending number. The unnamed level of 6B is not among them,
    // though it has a class.
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(lus, attendus);
}

// The switch is the service preparation's own, and so is its confirmation: the user answers at the message box.
class RecapitulatifActivationTest : public RecapitulatifServiceClasseTest {
protected:
    // Yes is the standing answer; a reply queued with Repondre is used once, before it.
    vok::test::MessagesEnregistres messages{ResultatMessage::Oui};
};

TEST_F(RecapitulatifActivationTest, TheSwitchGoesThroughTheServiceAndTheCellFollows)
{
    const uint32_t s = Service(classe1, maths, 3);
    TInfosAffichagePreparationRecapitulatifServiceClasse r(niveau3);
    ASSERT_TRUE(r.PositionnerSurCase(0, 0));
    ASSERT_TRUE(r.Actif());
    // The argument is the state wanted, not a toggle, so the current state is negated.
    EXPECT_TRUE(r.ChangerActivationCase(!r.Actif()));
    EXPECT_EQ(messages.Nombre(), 0u) << "nothing aligned, no teacher: no question";
    EXPECT_EQ(LireServicePrevisionnel(s).Desactive, 1);
    // Rebuilt, the same cell current and switched off.
    EXPECT_EQ(r.Service(), s);
    EXPECT_FALSE(r.Actif());
    EXPECT_EQ(Cellule(r, 0, 0), std::to_string(s) + " 3h00// off");
    EXPECT_TRUE(r.ChangerActivationCase(true));
    EXPECT_EQ(LireServicePrevisionnel(s).Desactive, 0);
    EXPECT_TRUE(r.Actif());

    // A sub-service with its own teacher: switching off asks first; declined, nothing changes.
    const uint32_t f = Fils(s, 1);
    // AlignerServiceSeul works on the current service, so the sub-service is made current
    // explicitly.
    ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, f));
    ASSERT_TRUE(AlignerServiceSeul());
    // A new summary is built because r dates from before the sub-service. The cell still shows the
    // father s, although it is the son that is aligned.
    TInfosAffichagePreparationRecapitulatifServiceClasse avecFils(niveau3);
    ASSERT_TRUE(avecFils.PositionnerSurCase(0, 0));
    ASSERT_EQ(avecFils.Service(), s);
    // The single no serves the first attempt; the second attempt below meets the standing yes and
    // goes through.
    messages.Repondre({ResultatMessage::Non});
    EXPECT_FALSE(avecFils.ChangerActivationCase(false));
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Titre, TraduireCle("FicServiceClassePRVAttentionServiceAvecProfesseur"));
    EXPECT_EQ(LireServicePrevisionnel(s).Desactive, 0);
    EXPECT_TRUE(avecFils.ChangerActivationCase(false)) << "answered yes";
    EXPECT_EQ(LireServicePrevisionnel(s).Desactive, 1);
    // An empty cell switches nothing and asks nothing.
    messages.Effacer();
    // 6B has no service, so the positioning fails and leaves no cell to act on, even though a
    // filled cell was current just before.
    ASSERT_FALSE(avecFils.PositionnerSurCase(0, 1));
    EXPECT_FALSE(avecFils.ChangerActivationCase(false));
    EXPECT_EQ(messages.Nombre(), 0u);
}

} // namespace test_recapitulatif_services_classe
