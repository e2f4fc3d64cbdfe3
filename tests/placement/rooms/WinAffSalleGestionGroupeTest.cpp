/*
 * Drives TInfosAffichageSalleGestionGroupe on a small school and compares its row tables with the
 * stored records. A test first edits rooms, courses or priorities, then opens the model, which
 * fills its tables from the records as they stand. Moves, additions and removals write to the
 * records at once, so the ranks are read straight from the relations, while the tests call
 * Reconstruire before they read the tables again.
 */
#include <gtest/gtest.h>

#include "framework/base/Dictionnaire.h"
#include "model/records/WinPrioriteRessourceGroupeDeSalles.h"
#include "settings/Sites.h"
#include "placement/rooms/WinAffSalleGestionGroupe.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test_salle_gestion_groupe {

using namespace vok::test;
using Modele = TInfosAffichageSalleGestionGroupe;

// The school's room group made a group of 4 occurrences whose three plain members add up to 3, with 5
// of its courses at place 17 of every week.
class GestionGroupe : public EcolePlacement {
protected:
    // The base school already has one course on the group at place 17, so the four placed here
    // bring the occupation to 5. It also makes salle1 the member of rank 1, which is why the two
    // rooms created here take ranks 2 and 3.
    void SetUp() override
    {
        EcolePlacement::SetUp();
        Occurrences(salleGroupe, 4);
        s102 = Salle("S102");
        s103 = Salle("S103");
        ASSERT_TRUE(CreerRelationSalles(salleGroupe, s102, 2));
        ASSERT_TRUE(CreerRelationSalles(salleGroupe, s103, 3));
        for (int i = 0; i < 4; ++i)
            Placer(Cours(2, {{GSalle, salleGroupe}}), 17, S::Toutes());
    }
    static void Occurrences(uint32_t salle, uint32_t n)
    {
        Changer(salle, [n](TSalle& s) { s.NombreDOccurences = n; });
    }
    // Loads the room into the table's shared record, lets the caller change it and writes it back.
    // A failed ASSERT leaves only this helper, not the test that called it, so the test goes on
    // with the room unchanged.
    template <class F>
    static void Changer(uint32_t salle, F&& changer)
    {
        auto* s = cadre::Article<TSalle>(TableSalle);
        ASSERT_TRUE(XiLireArticle(s, salle));
        changer(*s);
        ASSERT_TRUE(XiModifier(s));
    }
    // Called after the records are set up, since the tests read rows from the new model without
    // any rebuild. The two flags restrict the model to extracted rooms and to extracted courses.
    std::unique_ptr<Modele> Ouvrir(bool sallesExtraites = false, uint8_t genre = 0, bool coursExtraits = false)
    {
        return std::make_unique<Modele>(salleGroupe, false, sallesExtraites, genre, coursExtraits, S::Toutes());
    }
    static std::vector<uint32_t> Lignes(const Modele& m, int32_t table)
    {
        std::vector<uint32_t> lignes;
        // Rows are numbered from 1, so the last one is NombreLignes itself and row n ends up at
        // index n - 1 of the vector.
        for (uint32_t l = 1; l <= m.NombreLignes(table); ++l)
            lignes.push_back(m.Element(table, l));
        return lignes;
    }
    // Each member and its rank, read from the relations.
    std::map<uint32_t, uint32_t> Rangs() const
    {
        std::map<uint32_t, uint32_t> rangs;
        // The walk leaves each member's relation in this shared record, so the callback reads it
        // there; returning false lets the walk go on to the next member.
        auto* r = cadre::Article<TRelationSalles>(TableRelationSalles);
        ParcourirMembresGroupe(salleGroupe, [&] {
            rangs[r->Salle] = r->Priorite;
            return false;
        }, MembresSimples | MembresGroupes);
        return rangs;
    }
    // A site other than the default one, which new rooms and the group stand on.
    static uint32_t AutreSite()
    {
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // The number is read right after the creation, while the new site is still the current
        // record.
        EXPECT_TRUE(CreerSite("Annexe"));
        return XiNumeroCourant(HandleSites());
    }
    // Looks through the three lists of rooms that are not members; the table of the group's own
    // members is left out.
    static bool DansUneListe(const Modele& m, uint32_t salle)
    {
        for (int32_t t : {Modele::TableSallesLibres, Modele::TableSallesIncompatibles, Modele::TableSallesPartielles})
            for (uint32_t e : Lignes(m, t))
                if (e == salle)
                    return true;
        return false;
    }
    uint32_t s102 = 0, s103 = 0;
};

TEST_F(GestionGroupe, TheRoomsTheGroupStillLacksComeFirst)
{
    auto m = Ouvrir();
    EXPECT_EQ(m->MaxOccupationActive(), 5u);
    EXPECT_EQ(m->OccurrencesMembres(), 3u);
    // The shortage is the peak of 5 courses less the 3 occurrences of the members, so 2. It does
    // not depend on the group's own 4 occurrences.
    EXPECT_EQ(m->SallesManquantes(), 2u);
    // Each lacking room is a row with the nameless room, placed before the members: rows 1 and 2
    // are empty, and the members hold rows 3 to 5 in rank order.
    EXPECT_EQ(Lignes(*m, Modele::TableSallesDuGroupe),
              (std::vector<uint32_t>{SalleSansNom(), SalleSansNom(), salle1, s102, s103}));
    // Starts true so that the EXPECT_FALSE further down cannot pass on the initial value alone.
    bool gras = true;
    ASSERT_TRUE(m->AllerALaLigne(Modele::TableSallesDuGroupe, 2));
    EXPECT_TRUE(m->EstLigneManquante());
    EXPECT_EQ(m->TexteSalleDuGroupe(gras), "");
    ASSERT_TRUE(m->AllerALaLigne(Modele::TableSallesDuGroupe, 3));
    EXPECT_FALSE(m->EstLigneManquante());
    EXPECT_EQ(m->TexteSalleDuGroupe(gras), "S101");
    EXPECT_FALSE(gras);
    EXPECT_EQ(m->LigneDe(Modele::TableSallesDuGroupe, s103), 5u);
    // The group itself is in no list; a room without capacity shows "-".
    EXPECT_FALSE(DansUneListe(*m, salleGroupe));
    ASSERT_TRUE(DansUneListe(*m, salle2));
    // The test does not fix which of the three lists holds the gymnasium. The lambda gives its row
    // in the list, or 0, which skips the body; the assertion just above makes sure that one list
    // has it.
    for (int32_t t : {Modele::TableSallesLibres, Modele::TableSallesIncompatibles, Modele::TableSallesPartielles})
        if (const uint32_t l = [&] {
                const auto lignes = Lignes(*m, t);
                for (size_t i = 0; i < lignes.size(); ++i)
                    if (lignes[i] == salle2)
                        return uint32_t(i + 1);
                return 0u;
            }()) {
            ASSERT_TRUE(m->AllerALaLigne(t, l));
            EXPECT_EQ(m->TexteCapacite(t), "-");
            EXPECT_EQ(m->TexteSalle(t, gras), "Gymnase (2)");
            EXPECT_TRUE(gras);
        }
}

TEST_F(GestionGroupe, OnlyExtractedRoomsAreClassedWhenAsked)
{
    const uint32_t autre = Salle("S104");
    Changer(autre, [](TSalle& s) { s.EstExtraite = 0; });
    Changer(salle2, [](TSalle& s) { s.EstExtraite = 1; });
    // Without the filter the room left out of the extraction is still classed, so its absence from
    // the second model comes from the flag and not from the room itself.
    EXPECT_TRUE(DansUneListe(*Ouvrir(), autre));
    auto m = Ouvrir(true);
    EXPECT_FALSE(DansUneListe(*m, autre));
    EXPECT_TRUE(DansUneListe(*m, salle2));
}

// A room on another site with more occurrences than the group: two reasons, one line each.
TEST_F(GestionGroupe, TheReasonsOfAnIncompatibleRoom)
{
    // 5 occurrences against the group's 4 give the size reason. A new room stands on the group's
    // site, so the site has to be changed afterwards to give the other reason.
    const uint32_t loin = Salle("Annexe", 5);
    const uint32_t site = AutreSite();
    Changer(loin, [site](TSalle& s) { s.Site = site; });
    auto m = Ouvrir();
    const auto incompatibles = Lignes(*m, Modele::TableSallesIncompatibles);
    uint32_t ligne = 0;
    for (size_t i = 0; i < incompatibles.size(); ++i)
        if (incompatibles[i] == loin)
            ligne = uint32_t(i + 1);
    ASSERT_NE(ligne, 0u);
    // Raisons takes the row as an argument and answers combined flags, whereas TexteRaisons reads
    // the row that AllerALaLigne made current. Its lines put the site before the occurrences.
    EXPECT_EQ(m->Raisons(ligne), RaisonAjoutSalle::AutreSite | RaisonAjoutSalle::GroupeTropPetit);
    ASSERT_TRUE(m->AllerALaLigne(Modele::TableSallesIncompatibles, ligne));
    EXPECT_EQ(m->TexteRaisons(), TraduireCle("InfoSalleGroupeIncompatibleSite") + "\r\n" +
                                     TraduireCle("InfoSalleGroupeIncompatibleNbOccurences"));
}

// Three rooms dropped on the second member, the second on another site: the two others take ranks that
// follow one another and the members from the second on move by two.
TEST_F(GestionGroupe, RoomsAddedTakeRanksThatFollowOneAnother)
{
    // With 6 occurrences the group is larger than the 5 its members will reach, yet the shortage
    // stays 5 - 3 = 2.
    Occurrences(salleGroupe, 6);
    const uint32_t x = Salle("X1"), y = Salle("Y1"), z = Salle("Z1");
    const uint32_t site = AutreSite();
    Changer(y, [site](TSalle& s) { s.Site = site; });
    auto m = Ouvrir();
    ASSERT_EQ(m->SallesManquantes(), 2u);
    MessagesEnregistres messages;
    // Row 4 is S102: two lacking rows and salle1 come before it. X1 takes its rank 2 and Z1 rank
    // 3, while S102 goes from 2 to 4 and S103 from 3 to 5. Y1 is refused without leaving a gap,
    // and the call still answers true.
    ASSERT_TRUE(m->AjouterSalles({x, y, z}, 4));
    EXPECT_EQ(Rangs(), (std::map<uint32_t, uint32_t>{{salle1, 1}, {x, 2}, {z, 3}, {s102, 4}, {s103, 5}}));
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, "1 salle(s) sur 3 n'ont pas pu rejoindre le groupe.");
    EXPECT_EQ(messages.Recus[0].Genre, 3);
    ASSERT_TRUE(m->Reconstruire(2));
    EXPECT_EQ(m->OccurrencesMembres(), 5u);
    EXPECT_EQ(m->SallesManquantes(), 0u);
    EXPECT_EQ(Lignes(*m, Modele::TableSallesDuGroupe), (std::vector<uint32_t>{salle1, x, z, s102, s103}));
    // Removed, the members are numbered again.
    ASSERT_TRUE(m->RetirerSalles({x, s102}));
    EXPECT_EQ(Rangs(), (std::map<uint32_t, uint32_t>{{salle1, 1}, {z, 2}, {s103, 3}}));
}

TEST_F(GestionGroupe, MembersMovedKeepTheSelectionsOrder)
{
    struct Cas {
        const char* Quoi;
        int32_t Mode;
        std::vector<uint32_t> Choisis;
        uint32_t Ligne;
        std::vector<uint32_t> Attendu;
    };
    // Rows 1 and 2 are the lacking ones, so a drop there goes before the first member, and row 5
    // is S103. A dropped room goes in front of the row it lands on. Monter and Descendre shift the
    // chosen rooms by one step, and a room already at the edge stays there: with salle1 and S103
    // moved up, only S103 passes a neighbour.
    const std::vector<Cas> cas = {
        {"déposés sur une ligne manquante", Modele::DeposerALaLigne, {s102, s103}, 1, {s102, s103, salle1}},
        {"déposés sur un membre", Modele::DeposerALaLigne, {salle1}, 5, {s102, salle1, s103}},
        {"déposés sans ligne", Modele::DeposerALaLigne, {salle1}, Modele::AucuneLigne, {s102, s103, salle1}},
        {"descendus", Modele::Descendre, {salle1, s102}, 0, {s103, salle1, s102}},
        {"déjà en bas", Modele::Descendre, {s103}, 0, {salle1, s102, s103}},
        {"montés", Modele::Monter, {s102, s103}, 0, {s102, s103, salle1}},
        {"déjà en haut", Modele::Monter, {salle1, s103}, 0, {salle1, s103, s102}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        // The previous case wrote its order into the records, so ranks 1, 2 and 3 are put back
        // before the model is opened. The search makes the relation current, and the change of
        // rank applies to that current relation.
        for (auto [salle, rang] : std::map<uint32_t, uint32_t>{{salle1, 1}, {s102, 2}, {s103, 3}})
            if (ChercherRelationSalles(salleGroupe, salle))
                ModifierPrioriteRelationSallesCourante(rang);
        auto m = Ouvrir();
        ASSERT_TRUE(m->DeplacerSalles(c.Mode, c.Choisis, c.Ligne));
        ASSERT_TRUE(m->Reconstruire(4));
        EXPECT_EQ(Lignes(*m, Modele::TableSallesDuGroupe).back(), c.Attendu.back());
        const auto rangs = Rangs();
        for (size_t i = 0; i < c.Attendu.size(); ++i)
            EXPECT_EQ(rangs.at(c.Attendu[i]), i + 1) << i;
    }
}

// Only the extracted courses count: a teacher of a course left out has a priority record the list does
// not show, and keeps its place when the others are reordered.
TEST_F(GestionGroupe, ReorderedPrioritiesMergeWithTheHiddenOnes)
{
    const uint32_t prof3 = Professeur("BERNARD");
    Placer(Cours(2, {{GProf, prof3}, {GSalle, s102}}), 30, S::Toutes());
    // Only c1 and c4 remain extracted, so BERNARD's course, created just above, no longer counts
    // and his priority becomes the hidden one.
    for (uint32_t cours = 1; cours <= NombreCours(); ++cours) {
        TCours* t = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(t, cours));
        t->DansDomaine = 1;
        t->EstExtrait = cours == c1 || cours == c4;
        ASSERT_TRUE(XiModifier(t));
    }
    ASSERT_TRUE(CreerPriorite(salleGroupe, prof1, 0, 1));
    ASSERT_TRUE(CreerPriorite(salleGroupe, prof3, 0, 2));
    ASSERT_TRUE(CreerPriorite(salleGroupe, prof2, 0, 3));
    // A class has its own series of ranks: rank 1 here does not clash with the teacher who is also
    // at rank 1.
    ASSERT_TRUE(CreerPriorite(salleGroupe, classe1, 2, 1));
    auto m = Ouvrir(false, 0, true);
    ASSERT_EQ(m->TablePriorite(), Modele::TablePrioritesProfesseurs);
    ASSERT_EQ(m->ListePriorites(), (std::vector<uint32_t>{prof1, prof2}));
    ASSERT_TRUE(m->AllerALaLigne(Modele::TablePrioritesProfesseurs, 1));
    EXPECT_EQ(m->TextePriorite(), NomCompletProfesseur(prof1, 3));
    auto rang = [&](uint32_t prof) {
        // The search positions the shared priority record that the next line reads, so the two
        // lines have to stay together.
        EXPECT_TRUE(ChercherPriorite(salleGroupe, 0, prof));
        return cadre::Article<TPrioriteRessourceGroupeDeSalles>(TablePrioriteRessourceGroupeDeSalles)->PrioriteRessource;
    };
    // The stored order is prof1, prof3, prof2 and the list shows prof1, prof2. Moving prof2 up
    // gives prof2, prof1, prof3: the hidden teacher stays behind prof1, and his rank goes from 2
    // to 3.
    m->DeplacerPriorites(Modele::Monter, {prof2}, 0);
    EXPECT_EQ(rang(prof2), 1u);
    EXPECT_EQ(rang(prof1), 2u);
    EXPECT_EQ(rang(prof3), 3u);
    ASSERT_TRUE(m->Reconstruire(5));
    EXPECT_EQ(m->ListePriorites(), (std::vector<uint32_t>{prof2, prof1}));
    // Dropped beyond the last row: at the end.
    m->DeplacerPriorites(Modele::DeposerALaLigne, {prof2}, 9);
    EXPECT_EQ(rang(prof1), 1u);
    EXPECT_EQ(rang(prof2), 2u);
    EXPECT_EQ(rang(prof3), 3u);
}

// Each kind rebuilds its own tables only; tables destroyed answer no row.
TEST_F(GestionGroupe, EachRebuildTouchesItsOwnTables)
{
    auto m = Ouvrir();
    ASSERT_TRUE(m->DetruireTables(Modele::ToutesLesTables));
    for (int32_t t = 0; t < 6; ++t) {
        EXPECT_EQ(m->NombreLignes(t), 0u) << t;
        EXPECT_EQ(m->Element(t, 1), 0u) << t;
    }
    bool gras = false;
    EXPECT_FALSE(m->AllerALaLigne(Modele::TableSallesDuGroupe, 1));
    EXPECT_EQ(m->TexteSalleDuGroupe(gras), "");
    EXPECT_EQ(m->TexteRaisons(), "");
    ASSERT_TRUE(m->Reconstruire(4));
    EXPECT_EQ(m->NombreLignes(Modele::TableSallesDuGroupe), 5u);
    // The counts are unsigned, so a sum of 0 proves that the three lists are all still empty after
    // a rebuild of kind 4.
    EXPECT_EQ(m->NombreLignes(Modele::TableSallesLibres) + m->NombreLignes(Modele::TableSallesIncompatibles) +
                  m->NombreLignes(Modele::TableSallesPartielles),
              0u);
    ASSERT_TRUE(m->Reconstruire(1));
    EXPECT_GT(m->NombreLignes(Modele::TableSallesIncompatibles), 0u);
    EXPECT_FALSE(m->Reconstruire(7));
}

// A failure inside a rebuild (here the walk of a room's courses) answers false.
TEST_F(GestionGroupe, AFailureInsideARebuildAnswersFalse)
{
    // Opened before the hook is replaced, so the construction itself does not meet the exception.
    auto m = Ouvrir();
    Installer(CrochetsDesSalles().ParcourirCoursDeSalle,
              [](uint32_t, uint32_t, const std::function<bool(const TCoursDeSalle&)>&) {
                  throw std::runtime_error("échec injecté");
              });
    EXPECT_FALSE(m->Reconstruire(1));
    // Kind 4 still succeeds with the failing hook in place, so the earlier failure did not leave
    // the model unusable.
    EXPECT_TRUE(m->Reconstruire(4));
}

} // namespace test_salle_gestion_groupe
