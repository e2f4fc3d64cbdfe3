/*
 * Exercises the recording of constraint violations in a timetable and the relaxations that may
 * admit them. A first fixture sets up the standard relaxations and the manager on the school's
 * base; a second adds an evaluation of relaxed values per place. Recording works on the current
 * course: a test selects a course, hands the manager a potential violation, then reads the
 * violation and its course relations back through shared table handles. Those handles are state
 * common to the helpers, so the last record read or created decides what the next call acts on.
 * The manager has to be switched on before anything is kept, and its default violation then counts
 * as one record.
 */
#include <gtest/gtest.h>

#include "framework/base/Patience.h"
#include "placement/solver/ContextePlacement.h"
#include "model/calendar/Alternances.h"
#include "model/records/Classes.h"
#include "model/records/GenresRessources.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "placement/model/Assouplissements.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/TypesDiagnostics.h"
#include "placement/model/ValeursPlacesAssouplies.h"
#include "placement/model/WinDefViolations.h"
#include "placement/model/WinGestionViolation.h"
#include "support/EcolePlacement.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <tuple>
#include <typeinfo>
#include <vector>

namespace test_gestion_violations {

using S = TypeDomaineHebdomadaire;

// Gives each test a manager that is created but still off; tests that need records call
// DefinirActif(true) themselves.
class GestionViolationsTest : public vok::test::EcolePlacement {
protected:
    // The relaxations are created on top of the base's data and its dimensions, so the parent's
    // SetUp comes first.
    void SetUp() override
    {
        EcolePlacement::SetUp();
        // The standard relaxations, all locked, and the manager, as a base's opening makes them.
        CreerAssouplissementsStandard(ContextePlacement(), dimensions);
        ContextePlacement().CreerGestionViolations();
        // g only borrows the manager, which the context owns. It is valid until TearDown releases
        // the manager.
        g = ContextePlacement().GestionViolations.get();
    }
    // Undoes SetUp in reverse: the manager goes before the relaxations it was created after, and
    // the base goes last.
    void TearDown() override
    {
        ContextePlacement().LibererGestionViolations();
        LibererAssouplissementsStandard(ContextePlacement());
        EcolePlacement::TearDown();
    }
    // The standard relaxation of the teachers' day maximum, for `nombre` violations a teacher.
    static TAssouplissementMaxHoraireRessource& MaximumJourneeProfs(uint8_t nombre)
    {
        // The cast is unchecked and relies on the order in which the standard relaxations are
        // created. The two expectations below would reveal another relaxation in first position
        // before its parameters are changed.
        auto& a = static_cast<TAssouplissementMaxHoraireRessource&>(*ContextePlacement().Assouplissements->Element(0));
        EXPECT_EQ(+a.Diagnostic(), +DiagMaximumHoraireRessourceJourneeAB);
        EXPECT_EQ(+a.Genres(), 0b1);
        a.FixerNombre(nombre);
        // A count of 0 leaves the active flag as it was: this helper can switch the relaxation on
        // but never off.
        if (nombre > 0)
            a.FixerActif(true);
        return a;
    }
    // A potential violation of the teacher over the range of places.
    static TViolationPotentielle Potentielle(uint8_t genre, uint32_t ressource, uint8_t diagnostic, uint32_t premiere,
                                             uint32_t nombre, uint8_t jour = 0)
    {
        // Value-initialised, so fields left unset, such as the half-board ones, start at zero.
        TDescripteurViolation d{};
        d.Cle.Genre = genre;
        d.Cle.Ressource = ressource;
        d.Cle.Diagnostic = diagnostic;
        // Start and end day are the same even when the range covers the 40 places of the week. The
        // day belongs to the key and the places do not, so two violations of one teacher and kind
        // on different days need different values of jour to be told apart.
        d.Cle.JourDebut = jour;
        d.Cle.JourFin = jour;
        d.Cle.Plage = 4;
        d.Semaines = S::Toutes();
        d.Place = 40; // no half-board range
        d.PremierePlace = premiere;
        d.NombrePlaces = nombre;
        return TViolationPotentielle(d);
    }
    // A failed ASSERT leaves only this helper, not the calling test. The course selected here is
    // the one that RetirerCours, TransfererRelationsCours, CollecterRelationsCours and
    // EnregistrerViolation work on, none of which takes it as an argument.
    static void Courant(uint32_t cours) { ASSERT_TRUE(XiLireArticle(TableCoursCourante(), cours)); }
    bool Enregistrer(uint32_t cours, const TViolationPotentielle& v, S semaines = S::Toutes())
    {
        XiLireArticle(TableCoursCourante(), cours);
        // Passes an empty course context and the standard relaxations. After a success the
        // recorded violation is the current one, which some tests use to read its number straight
        // away.
        return g->EnregistrerViolation(semaines, v, {}, ContextePlacement().Assouplissements.get());
    }
    static uint32_t NombreViolations()
    {
        uint32_t n = 0;
        // The callback answers 0 for each record so that the walk reaches the end. The default
        // violation is counted too: an active manager with nothing recorded gives 1.
        ParcourirViolations(0, [&](uint32_t) {
            ++n;
            return 0;
        });
        return n;
    }
    // The violation of the key made current.
    TViolation Lue(const CleViolation& cle)
    {
        // EXPECT is used because ASSERT cannot appear in a function that returns a value; after a
        // failed search the copy below holds whatever the handle has. Some tests call Lue only for
        // its side effect, since TesterAssouplissement examines the current violation.
        EXPECT_TRUE(g->ChercherViolation(cle));
        return *HandleViolations();
    }
    std::vector<TRelationViolationCours> Relations(uint32_t violation)
    {
        std::vector<TRelationViolationCours> r;
        ParcourirRelationsViolation(violation, [&](uint32_t) {
            // Each relation is copied, because the handle shows only the record the walk has
            // reached.
            r.push_back(*HandleRelationsViolationCours());
            return 0;
        });
        return r;
    }
    TGestionViolationsBase* g = nullptr;
    // Read at each call, so a test that changes MaxContraintes sees the new limit in its next
    // TesterAssouplissement.
    static uint32_t Maximum() { return ContextePlacement().Assouplissements->MaxContraintes; }
};

// The default violation acts as the marker of an active manager: deleting that record is enough to
// stop it and empty both tables.
TEST_F(GestionViolationsTest, SwitchedOnKeepsTablesUntilTheDefaultViolationGoes)
{
    EXPECT_FALSE(g->EstActif());
    g->DefinirActif(true);
    EXPECT_TRUE(g->EstActif());
    EXPECT_NE(ViolationParDefaut(), 0u);
    ASSERT_TRUE(Enregistrer(c1, Potentielle(GProf, prof1, 4, 0, 8)));
    // The default violation plus the one just recorded for c1.
    EXPECT_EQ(NombreViolations(), 2u);
    // The deletion below applies to the current record, so the default violation has to be read
    // first; the handle was left on another one.
    ASSERT_TRUE(XiLireArticle(HandleViolations(), ViolationParDefaut()));
    ASSERT_TRUE(SupprimerViolationCourante(true));
    EXPECT_FALSE(g->EstActif());
    EXPECT_EQ(NombreViolations(), 0u);
    EXPECT_EQ(NombreRelationsViolationCours(), 0u);

    // Loading: a requested rebuild switches it on, else the default violation decides.
    DemanderReconstruction();
    // Uses up the request as well: the flag is down again afterwards, so a second load would not
    // rebuild because of it.
    g->ReactiverSiNecessaire();
    EXPECT_TRUE(g->EstActif());
    EXPECT_FALSE(ReconstructionDemandee());
    // The state is set aside before Desactiver, which removes every violation including the
    // default one, and with it the usual sign of activity.
    g->MemoriserEtat();
    g->Desactiver();
    EXPECT_EQ(NombreViolations(), 0u);
    EXPECT_TRUE(g->RestaurerEtat()); // active again but the tables were emptied
}

TEST_F(GestionViolationsTest, ContributionsAreCountedAndTakenBack)
{
    g->DefinirActif(true);
    // The whole week of the first teacher: c1 (2 places), c2 and c9 (1 place each) are placed.
    const TViolationPotentielle v = Potentielle(GProf, prof1, 4, 0, 40);
    // Recorded through c1 alone, yet the violation covers every placed course of the teacher in
    // the range: c2 and c9 receive their relation in the same call.
    ASSERT_TRUE(Enregistrer(c1, v));
    TViolation lue = Lue(v.Cle);
    EXPECT_EQ(lue.DomaineViole, S::Toutes());
    // Index 0 is week 1. The amount adds the places, 2 + 1 + 1 = 4, while the accomplice count
    // below adds the courses, hence 3.
    EXPECT_EQ(lue.QuantiteHebdo[0].Octets[0], 4);
    EXPECT_EQ(+lue.NbComplicesHebdo[0], 3);
    const uint32_t violation = XiNumeroCourant(HandleViolations());
    std::vector<TRelationViolationCours> relations = Relations(violation);
    ASSERT_EQ(relations.size(), 3u);
    for (const auto& r : relations) {
        EXPECT_EQ(r.Reste.DomaineContribution, S::Toutes()) << +r.Cours;
        // Taking one course away leaves two contributions, which still break the constraint, so
        // the weeks violated without it are all of them.
        EXPECT_EQ(r.DomaineVioleSiCoursAbsent, S::Toutes()) << +r.Cours; // 3 contributions: each is needed
    }

    // c9 leaves weeks 1 to 10: the two others still break it there.
    Courant(c9);
    // Withdraws the current course from these weeks only. Its relation lives on for weeks 11 to
    // 52, which is why index 10, week 11, still shows 4 below while index 0 falls to 3.
    g->RetirerCours(S::DeA(1, 10), ContextePlacement().Assouplissements.get());
    lue = Lue(v.Cle);
    EXPECT_EQ(lue.DomaineViole, S::Toutes());
    EXPECT_EQ(lue.QuantiteHebdo[0].Octets[0], 3);
    EXPECT_EQ(+lue.NbComplicesHebdo[0], 2);
    EXPECT_EQ(lue.QuantiteHebdo[10].Octets[0], 4);
    // With two contributions left, the violation vanishes without either course in weeks 1 to 10.
    for (const auto& r : Relations(violation)) {
        if (r.Cours != c9) {
            // In weeks 1 to 10 two contributions remain, and without one of them a single one is
            // left, which no longer keeps the violation. From week 11 there are three, so two
            // would remain. c9 is skipped because it has already left the first weeks.
            EXPECT_EQ(r.DomaineVioleSiCoursAbsent, S::DeA(11, 52)) << +r.Cours;
        }
    }

    // c1 leaves every week: one contribution left in weeks 1 to 10, which leave the violation.
    Courant(c1);
    g->RetirerCours(S::Toutes(), ContextePlacement().Assouplissements.get());
    lue = Lue(v.Cle);
    // Weeks 1 to 10 now hold c2 alone and drop out. Weeks 11 to 52 still hold c2 and c9, which
    // also gives the two relations counted next.
    EXPECT_EQ(lue.DomaineViole, S::DeA(11, 52));
    EXPECT_EQ(Relations(violation).size(), 2u);
    // The last weeks go: the violation and its relations with them.
    Courant(c9);
    g->RetirerCours(S::Toutes(), ContextePlacement().Assouplissements.get());
    // c2 would be the only contributor in the last weeks, so the whole record is deleted,
    // including the relation of c2, which was never withdrawn itself.
    EXPECT_FALSE(g->ChercherViolation(v.Cle));
    EXPECT_EQ(NombreRelationsViolationCours(), 0u);
    EXPECT_EQ(NombreViolations(), 1u); // the default one
}

// The constraint settings of each kind of resource, byte for byte.
TEST_F(GestionViolationsTest, ConstraintSettingsOfAResource)
{
    auto* p = cadre::Article<TProfesseur>(TableProfesseur);
    ASSERT_TRUE(XiLireArticle(p, prof1));
    // The values are chosen to differ between neighbouring fields where possible, so that two
    // swapped fields show up in the byte comparison.
    p->NombreDOccurences = 2;
    p->TravailEnDemiJournee = 1;
    p->MaxHeuresParJour = 12;
    p->MaxHeuresMatin = 6;
    p->MaxHeuresApresMidi = 7;
    p->MaxMatinsTravailles = 4;
    p->MaxApresMidisTravailles = 3;
    p->JoursLibresGarantis = 1;
    p->DemiJoursLibresGarantis = 2;
    p->NombreMatinsEcourtes = 2;
    p->HeureMatinsEcourtes = 3;
    p->NombreApresMidisEcourtes = 1;
    // Four different bytes, which make the byte order visible: the expected sequence is 04 03 02
    // 01.
    p->HeureApresMidisEcourtes = 0x01020304;
    ASSERT_TRUE(XiModifier(p));
    auto* k = cadre::Article<TClasse>(TableClasse);
    ASSERT_TRUE(XiLireArticle(k, classe1));
    k->TravailEnDemiJournee = 1;
    k->MaxHeuresParJour = 14;
    k->MaxHeuresMatin = 8;
    k->MaxHeuresApresMidi = 9;
    k->MaxMatinsTravailles = 5;
    k->MaxApresMidisTravailles = 8;
    k->NombreJoursEcourtesMatin = 1;
    k->PasJoursEcourtesMatin = 2;
    k->NombreJoursEcourtesApresMidi = 3;
    k->PasJoursEcourtesApresMidi = 4;
    ASSERT_TRUE(XiModifier(k));
    auto* salle = cadre::Article<TSalle>(TableSalle);
    ASSERT_TRUE(XiLireArticle(salle, salleGroupe));
    // Read from the record and not fixed, since this test does not set the number of occurrences
    // of a room.
    const uint32_t occurrencesSalle = salle->NombreDOccurences;

    using O = std::vector<uint8_t>;
    // Splits a word into bytes, lowest first, without depending on the byte order of the machine.
    auto mot = [](uint32_t v) { return O{uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; };
    // Builds the expected block: the genre in byte 0, three zero bytes, the number at offset 4,
    // the occurrences at offset 8, then the settings as 32-bit words from offset 12. The tail is
    // filled with zeros up to the fixed size, so settings left out of the list are expected to be
    // zero.
    auto attendu = [&](uint8_t genre, uint32_t numero, uint32_t occurrences, std::initializer_list<uint32_t> mots) {
        O o{genre, 0, 0, 0};
        for (uint32_t v : {numero, occurrences})
            for (uint8_t b : mot(v))
                o.push_back(b);
        for (uint32_t v : mots)
            for (uint8_t b : mot(v))
                o.push_back(b);
        o.resize(TailleParametresContraintesRessource, 0);
        return o;
    };
    auto lu = [](uint8_t genre, uint32_t numero) {
        const TParametresContraintesRessource r = ParametresContraintesRessourceDe(genre, numero);
        return O(r.begin(), r.end());
    };
    EXPECT_EQ(lu(GProf, prof1), attendu(GProf, prof1, 2, {1, 12, 6, 7, 4, 3, 1, 2, 2, 3, 1, 0x01020304}));
    // A class has no guaranteed free days or half-days: words 6 and 7, at offsets 36 to 43, stay
    // zero where a teacher has 1 and 2. The shortened mornings and afternoons keep the same places
    // after them.
    EXPECT_EQ(lu(GClasse, classe1), attendu(GClasse, classe1, 1, {1, 14, 8, 9, 5, 8, 0, 0, 1, 2, 3, 4}));
    // A part of a class carries its own genre and number but the settings of its class, here those
    // just written to classe1.
    EXPECT_EQ(lu(GPartie, partie1), attendu(GPartie, partie1, 1, {1, 14, 8, 9, 5, 8, 0, 0, 1, 2, 3, 4}));
    // Rooms and groups have nothing beyond their occurrences, hence the empty lists.
    EXPECT_EQ(lu(GSalle, salleGroupe), attendu(GSalle, salleGroupe, occurrencesSalle, {}));
    EXPECT_EQ(lu(GGroupe, groupe), attendu(GGroupe, groupe, 1, {}));
    // An unknown record, or none, gives zeros.
    EXPECT_EQ(lu(GProf, 999), O(TailleParametresContraintesRessource, 0));
    // Not even the genre or the number asked for is written back: the whole block is zero, so a
    // caller can tell a failed lookup by its first words only if the number asked was not 0.
    EXPECT_EQ(lu(GClasse, 0), O(TailleParametresContraintesRessource, 0));
    // The current record of the genre's table.
    ASSERT_TRUE(XiLireArticle(p, prof1));
    // This variant takes no number and depends on the handle, which is why prof1 is read again
    // after the lookups above.
    const TParametresContraintesRessource courant = ParametresContraintesRessource(GProf);
    EXPECT_EQ(O(courant.begin(), courant.end()), lu(GProf, prof1));
}

// A course's relations are collected where its violation is broken in weeks it contributes to, and of the
// kinds asked.
TEST_F(GestionViolationsTest, CollectingTheRelationsOfACourse)
{
    g->DefinirActif(true);
    const TViolationPotentielle v = Potentielle(GProf, prof1, 4, 0, 40);
    ASSERT_TRUE(Enregistrer(c1, v));
    // Taken from the recorded key, so the masks below follow the kind really stored. With kind 4
    // the matching mask is 1 << 4 = 16.
    const uint8_t type = Lue(v.Cle).Cle.Diagnostic;
    std::vector<uint32_t> complice, cours;
    // Neither list is emptied here. The successive answers 1, 1, 0 hold only if
    // CollecterRelationsCours starts the lists afresh at each call. No accomplice takes part in
    // this test, so the first list has to stay empty.
    const auto collecter = [&](uint32_t c, const S& semaines, uint64_t types) {
        Courant(c);
        g->CollecterRelationsCours(semaines, types, complice, cours);
        EXPECT_TRUE(complice.empty());
        return cours.size();
    };
    // A mask of 0 asks for every kind.
    EXPECT_EQ(collecter(c2, S::Toutes(), 0), 1u);
    EXPECT_EQ(collecter(c2, S::Toutes(), uint64_t{1} << type), 1u);
    // Picks bit 5, or bit 6 if the recorded kind were 5 itself, so that the mask never matches.
    EXPECT_EQ(collecter(c2, S::Toutes(), uint64_t{1} << (type == 5 ? 6 : 5)), 0u) << "another kind";
    // c1 and c9 leave weeks 1 to 10: one contribution left there, which leaves the violation.
    Courant(c1);
    g->RetirerCours(S::DeA(1, 10), ContextePlacement().Assouplissements.get());
    Courant(c9);
    g->RetirerCours(S::DeA(1, 10), ContextePlacement().Assouplissements.get());
    // c2 is alone in weeks 1 to 10, which therefore leave the violation. Its relation still
    // contributes there, so the next check depends on the violated weeks and not on the
    // contribution.
    ASSERT_EQ(Lue(v.Cle).DomaineViole, S::DeA(11, 52));
    EXPECT_EQ(collecter(c2, S::DeA(1, 10), 0), 0u) << "weeks no longer broken";
    // Weeks 5 to 12 meet the violated weeks 11 to 52 in weeks 11 and 12; a partial overlap is
    // enough.
    EXPECT_EQ(collecter(c2, S::DeA(5, 12), 0), 1u);
    EXPECT_EQ(collecter(c1, S::DeA(1, 10), 0), 0u) << "weeks it left";
}

// The half-board range is not part of the key. A new value for the same key makes the old record
// obsolete, so it is replaced and not merged: only the newly recorded weeks 1 to 5 remain. The
// count of 3 relations and not 6 shows that the old ones went with it.
TEST_F(GestionViolationsTest, AChangedHalfBoardRangeReplacesTheViolation)
{
    g->DefinirActif(true);
    TViolationPotentielle v = Potentielle(GProf, prof1, 4, 0, 40);
    v.DebutDP = 4;
    v.NombrePlacesDP = 2;
    ASSERT_TRUE(Enregistrer(c1, v));
    v.DebutDP = 5;
    ASSERT_TRUE(Enregistrer(c1, v, S::DeA(1, 5)));
    const TViolation lue = Lue(v.Cle);
    EXPECT_EQ(+lue.DebutDP, 5);
    EXPECT_EQ(lue.DomaineViole, S::DeA(1, 5));
    EXPECT_EQ(NombreRelationsViolationCours(), 3u);
    EXPECT_EQ(NombreViolations(), 2u);
}

// Walks through the reasons a relaxation can refuse a violation. A result of 0 means admitted;
// otherwise the reasons are bits that may be combined.
TEST_F(GestionViolationsTest, RelaxationLimits)
{
    g->DefinirActif(true);
    const TViolationPotentielle v = Potentielle(GProf, prof1, 4, 0, 8);
    ASSERT_TRUE(Enregistrer(c1, v));
    // Makes the violation current for the test below; the returned copy is not needed.
    Lue(v.Cle);
    // With no relaxation nothing is tolerated, so any excess is refused for its amount.
    EXPECT_EQ(g->TesterAssouplissement(nullptr, S::Toutes(), Maximum()), EchecAssouplissement::Quantite);
    TAssouplissementMaxHoraireRessource& a = MaximumJourneeProfs(1);
    a.FixerParametre(0, 2); // c1's two places, the teacher having no maximum
    // One kind relaxed per resource. The teacher has just one at this point, so the limit is
    // reached but not passed.
    ContextePlacement().Assouplissements->MaxContraintes = 1;
    Lue(v.Cle);
    EXPECT_EQ(g->TesterAssouplissement(&a, S::Toutes(), Maximum()), 0);
    // A second kind for the same teacher goes beyond one kind relaxed per resource.
    ASSERT_TRUE(Enregistrer(c9, Potentielle(GProf, prof1, 12, 30, 2, 3)));
    Lue(v.Cle);
    EXPECT_EQ(g->TesterAssouplissement(&a, S::Toutes(), Maximum()), EchecAssouplissement::Diagnostics);
    // 0 lifts the limit: the same two kinds are now accepted.
    ContextePlacement().Assouplissements->MaxContraintes = 0;
    EXPECT_EQ(g->TesterAssouplissement(&a, S::Toutes(), Maximum()), 0);
    // Switched off, it admits no violation and no amount.
    a.FixerNombre(0);
    Lue(v.Cle);
    // Both reasons are reported together, although the tolerance parameter is still 2: with a
    // count of 0 it no longer plays a part.
    EXPECT_EQ(g->TesterAssouplissement(&a, S::Toutes(), Maximum()), EchecAssouplissement::Quantite | EchecAssouplissement::Nombre);
    // Only violations of the key's own kind count here, so kind 12 is ignored. The next line
    // counts kinds and finds both.
    EXPECT_EQ(g->CompterViolationsRessource(v.Cle, S::Toutes(), 0), 1u);
    EXPECT_EQ(g->CompterDiagnosticsRessource(GProf, prof1, 0, S::Toutes()), 2u);
    EXPECT_TRUE(g->ExisteViolationChevauchante(v.Cle, S::Toutes(), 0));
    CleViolation autreJour = v.Cle;
    // Both days move, which keeps the range to a single day. Day 4 does not meet day 0, where the
    // recorded violation stands.
    autreJour.JourDebut = autreJour.JourFin = 4;
    EXPECT_FALSE(g->ExisteViolationChevauchante(autreJour, S::Toutes(), c1)); // only c1's, which it would leave
}

// The counts behind an admission read each resource's own violations: checked against a walk of every
// violation record, over a class with its parts and groups, linked parts, a room group, and courses whose
// absence leaves some weeks.
TEST_F(GestionViolationsTest, CountsOverLinkedResourcesMatchAWalkOfEveryViolation)
{
    // Compares three counting methods with a plain reference calculation over randomly drawn
    // records. The records are written directly, without evaluation, so combinations that a real
    // timetable would rarely give are covered as well.
    g->DefinirActif(true);
    ASSERT_TRUE(CreerPartition("Langues", classe1, GenreGeneration::PourDedoublement));
    // The creation leaves the new record current; its number has to be taken before another
    // partition is read.
    const uint32_t langues = XiNumeroCourant(cadre::Handle(TablePartition));
    ASSERT_TRUE(CreerPartieDeClasse("6A-LV", classe1, langues, false));
    const uint32_t partie3 = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    LierPartiesDeClasse(partie1, partie3, false); // the new partition may have linked them already
    ASSERT_TRUE(CreerRelationGroupeComposante(groupe, classe2, GClasse));
    ASSERT_TRUE(CreerRelationGroupeComposante(groupe, partie1, GPartie));
    // Preconditions of the test: if these links were absent, the counts would only see a
    // resource's own violations and the comparison would prove little.
    ASSERT_TRUE(RessourcesLiees(GPartie, partie1, GPartie, partie3));
    ASSERT_TRUE(RessourcesLiees(GClasse, classe2, GGroupe, groupe));

    struct Ressource {
        uint8_t Genre;
        uint32_t Numero;
    };
    const std::vector<Ressource> ressources = {
        {GProf, prof1},    {GProf, prof2},    {GClasse, classe1},  {GClasse, classe2}, {GPartie, partie1},
        {GPartie, partie2}, {GPartie, partie3}, {GSalle, salleGroupe}, {GSalle, salle1}, {GSalle, salle2},
        {GGroupe, 0}};
    const uint8_t diagnostics[] = {4, 5, 9};
    const uint32_t cours[] = {c1, c2, c3, c4, c9};
    // The seed is fixed so that a failing draw comes back at the next run.
    std::mt19937 alea(1021);
    auto tirer = [&](uint32_t n) { return uint32_t(alea() % n); };
    auto semaines = [&] {
        switch (tirer(4)) {
        case 0: return S::Toutes();
        case 1: return SemainesA();
        // Starts in weeks 1 to 20 and ends in weeks 21 to 50, so the bounds are never reversed.
        // The default case starts in weeks 30 to 49 and ends at 52.
        case 2: return S::DeA(int32_t(1 + tirer(20)), int32_t(21 + tirer(30)));
        default: return S::DeA(int32_t(30 + tirer(20)), 52);
        }
    };
    // Up to four violations a resource, two of them on one kind; each with a relation or two.
    for (const Ressource& r : ressources)
        for (uint32_t k = 0, n = tirer(5); k < n; ++k) {
            CleViolation cle{};
            cle.Genre = r.Genre;
            cle.Ressource = r.Numero;
            // k differs for each violation of a resource, so two of them never share a key,
            // whatever kind is drawn. With k at most 3 and one more day at most, the last day
            // never exceeds 4.
            cle.JourDebut = uint8_t(k);
            cle.JourFin = uint8_t(k + tirer(2));
            cle.Plage = 4;
            cle.Diagnostic = diagnostics[(k + tirer(2)) % 3];
            ASSERT_TRUE(CreerViolation(cle, semaines(), 40, 0));
            const uint32_t violation = XiNumeroCourant(HandleViolations());
            // Relations take consecutive entries from here, modulo 5. With at most two relations,
            // the same course is never linked twice to one violation: premier = 4 gives c9, then
            // c1.
            const uint32_t premier = tirer(5);
            for (uint32_t j = 0, m = 1 + tirer(2); j < m; ++j) {
                TResteRelationViolation reste{};
                reste.DomaineContribution = S::Toutes();
                // The weeks violated without the course are drawn independently and may go beyond
                // those of the violation. The reference calculation therefore intersects them with
                // the violated weeks.
                ASSERT_TRUE(CreerRelationViolationCours(cours[(premier + j) % 5], violation, semaines(), reste));
            }
        }

    // What the counts mean, read from every record.
    struct Lue {
        uint32_t Numero;
        TViolation V;
        std::vector<TRelationViolationCours> Relations;
    };
    std::vector<Lue> toutes;
    const uint32_t defaut = ViolationParDefaut();
    ParcourirViolations(0, [&](uint32_t n) {
        // The default violation only marks the manager as active; it belongs to no resource under
        // test and is left out of the reference.
        if (n != defaut)
            toutes.push_back({n, *HandleViolations(), {}});
        return 0;
    });
    for (Lue& l : toutes)
        l.Relations = Relations(l.Numero);
    // Weeks still violated if course x left; 0 means that no course leaves. x matters in four
    // roles: the course itself, its accomplice, or the parent of either. Each matching relation
    // narrows the result: violated weeks 1 to 52 with a relation giving 11 to 52 leave 11 to 52.
    auto sansCours = [](const Lue& l, uint32_t x) {
        S r = l.V.DomaineViole;
        if (x != 0)
            for (const TRelationViolationCours& rel : l.Relations)
                if (rel.Cours == x || rel.Reste.CompliceEsclave == x || rel.CoursPere == x ||
                    rel.Reste.PereCompliceEsclave == x)
                    r = r & rel.DomaineVioleSiCoursAbsent;
        return r;
    };
    auto rencontre = [](const S& a, const S& b) { return !(a & b).EstVide(); };
    // A violation concerns a resource if it is on it or on a linked one. The first test is
    // explicit, so the result does not depend on whether RessourcesLiees links a resource to
    // itself.
    auto liee = [](uint8_t genre, uint32_t ressource, const CleViolation& c) {
        return (c.Genre == genre && c.Ressource == ressource) || RessourcesLiees(genre, ressource, c.Genre, c.Ressource);
    };

    std::vector<Ressource> cles = ressources;
    // No violation was created on this group, so whatever it counts comes through its linked class
    // and parts.
    cles.push_back({GGroupe, groupe});
    uint32_t vues = 0;
    for (const Ressource& r : cles)
        for (uint8_t d : {uint8_t(0), uint8_t(4), uint8_t(5), uint8_t(9)})
            for (uint32_t x : {0u, c1, c3, c4, c9})
                for (uint32_t essai = 0; essai < 3; ++essai) {
                    CleViolation cle{};
                    cle.Genre = r.Genre;
                    cle.Ressource = r.Numero;
                    cle.JourDebut = uint8_t(tirer(5));
                    cle.JourFin = cle.JourDebut;
                    cle.Plage = 4;
                    cle.Diagnostic = d;
                    // Random keys seldom equal a stored one. The third try borrows a recorded key,
                    // which exercises the exclusion of a violation by its own key; genre, resource
                    // and kind then come from that record.
                    if (essai == 2 && !toutes.empty())
                        cle = toutes[tirer(uint32_t(toutes.size()))].V.Cle; // a violation's own key
                    const S w = semaines();
                    uint32_t compte = 0, diagnosticsAttendus = 0;
                    bool chevauche = false;
                    std::set<std::tuple<uint8_t, uint32_t, uint8_t>> vus;
                    for (const Lue& l : toutes) {
                        const CleViolation& c = l.V.Cle;
                        if (!liee(cle.Genre, cle.Ressource, c))
                            continue;
                        // Done before the filter on the kind, since this count covers all kinds.
                        // The set merges several violations of one kind on one resource, while the
                        // same kind on two linked resources counts twice.
                        if (rencontre(sansCours(l, x), w))
                            vus.emplace(c.Genre, c.Ressource, c.Diagnostic);
                        // Without a leaving course, a violation counts if it has the kind and
                        // meets the weeks. With one, the violation bearing the very same key is
                        // skipped, and the others must still stand once x is gone. The byte
                        // comparison works because the keys were value-initialised before being
                        // filled.
                        if (c.Diagnostic != cle.Diagnostic || !rencontre(l.V.DomaineViole, w) ||
                            (x != 0 && (std::memcmp(&c, &cle, sizeof c) == 0 || !rencontre(sansCours(l, x), w))))
                            continue;
                        ++compte;
                        // Both bounds are included: days 1 to 2 overlap day 2 but not day 3. Only
                        // violations that were counted can overlap.
                        chevauche = chevauche || (c.JourDebut <= cle.JourFin && cle.JourDebut <= c.JourFin);
                    }
                    diagnosticsAttendus = uint32_t(vus.size());
                    vues += compte;
                    SCOPED_TRACE(testing::Message() << "genre " << +cle.Genre << " ressource " << cle.Ressource
                                                    << " diagnostic " << +cle.Diagnostic << " cours " << x);
                    EXPECT_EQ(g->CompterViolationsRessource(cle, w, x), compte);
                    EXPECT_EQ(g->ExisteViolationChevauchante(cle, w, x), chevauche);
                    EXPECT_EQ(g->CompterDiagnosticsRessource(cle.Genre, cle.Ressource, x, w), diagnosticsAttendus);
                }
    // The draw went through linked resources' violations, not only through empty answers.
    EXPECT_GT(vues, 100u);
}

// The summary is a calculated extract: it does not follow later changes of the relaxations and has
// to be rebuilt after each of them.
TEST_F(GestionViolationsTest, SummaryHoldsTheViolationsBeyondTheirRelaxation)
{
    g->DefinirActif(true);
    const TViolationPotentielle enseignant = Potentielle(GProf, prof1, 4, 0, 8);
    const TViolationPotentielle sansAssouplissement =
        Potentielle(GProf, prof2, DiagMaximumHoraireRessourceMatinAB, 0, 40); // no standard relaxation
    ASSERT_TRUE(Enregistrer(c1, enseignant));
    ASSERT_TRUE(Enregistrer(c11, sansAssouplissement));
    // The teacher has no maximum: c1's two places are an excess of 2, within a tolerance of 2.
    TAssouplissementMaxHoraireRessource& a = MaximumJourneeProfs(1);
    a.FixerParametre(0, 2);
    g->ConstruireResume(*ContextePlacement().Assouplissements, S::DeA(1, 20));
    // The violation of the second teacher is left out because no relaxation covers its kind.
    ASSERT_EQ(g->NombreResume(), 1u); // switch off: every violation that has a relaxation
    const TResumeViolation* r = g->ChercherResume(enseignant.Cle);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Semaines, S::DeA(1, 20));
    EXPECT_TRUE(r->Semaine(1).Admis);
    // The margin is the excess minus the tolerance: 2 - 2 = 0. A positive margin means the
    // violation goes beyond its relaxation.
    EXPECT_EQ(r->Semaine(1).Marges.Montants[0], 0);
    // The weeks 1 to 20 of the summary and 20 to 30 share week 20, which is enough to count. The
    // next line starts one week later and finds nothing.
    EXPECT_EQ(g->CompterViolationsResume(GProf, prof1, S::DeA(20, 30)), 1u);
    EXPECT_EQ(g->CompterViolationsResume(GProf, prof1, S::DeA(21, 30)), 0u);
    // With the switch on, violations entirely within their relaxation are no longer listed.
    ContextePlacement().Assouplissements->Actif = true;
    g->ConstruireResume(*ContextePlacement().Assouplissements, S::DeA(1, 20));
    EXPECT_EQ(g->NombreResume(), 0u); // within its relaxation
    a.FixerParametre(0, 1);
    g->ConstruireResume(*ContextePlacement().Assouplissements, S::DeA(1, 20));
    ASSERT_EQ(g->NombreResume(), 1u); // one place beyond it
    // Searched again because the summary was rebuilt; the pointer r obtained earlier is not used
    // any more. The margin is now 2 - 1 = 1.
    EXPECT_FALSE(g->ChercherResume(enseignant.Cle)->Semaine(1).Admis);
    EXPECT_EQ(g->ChercherResume(enseignant.Cle)->Semaine(1).Marges.Montants[0], 1);
    g->LibererResume();
    EXPECT_FALSE(g->ResumeExiste());
}

// Records a violation through a son course that has its own weeks, with a contribution large
// enough to be at the maximum by itself. Only weeks where another course adds to it may be stored.
TEST_F(GestionViolationsTest, ASonStoresTheWeeksItUses)
{
    g->DefinirActif(true);
    MaximumJourneeProfs(1);
    ASSERT_TRUE(ModifierMaxHeuresParJourProfesseur(prof1, 99));
    // The son at places 0-1 in weeks A adds 99, which the teacher's maximum of 99 admits alone; c1
    // (places 2-3, weeks 11 to 52) adds 2 more from week 11.
    Placer(c1, 2, S::DeA(11, 52));
    TViolationPotentielle v = Potentielle(GProf, prof1, 4, 0, 4);
    // Inflates the contribution of one course without touching the others. The base evaluation
    // runs first, because it decides the weeks, and the value is replaced only where it found
    // some.
    struct Potentielle99 : TViolationPotentielle {
        using TViolationPotentielle::TViolationPotentielle;
        uint32_t Fils = 0;
        void Evaluer(ContexteCoursViolation& c, ContributionPotentielle& r) const override
        {
            TViolationPotentielle::Evaluer(c, r);
            if (!r.Semaines.EstVide() && CoursCourant() == Fils)
                r.Contribution.Octets[0] = 99;
        }
    } v99(TDescripteurViolation{v.Cle, v.Semaines, 40, 0, 0, 4, 0, 0});
    // Set before any recording: with the initial 0 no course would match and the son would keep
    // its ordinary contribution.
    v99.Fils = fils1;
    Courant(fils1);
    ContexteCoursViolation contexte{true, 0, FrequenceQ1};
    // In weeks 1 to 10 the son is alone with 99, which does not exceed 99. The call returns false
    // since no week is left to record.
    ASSERT_FALSE(g->EnregistrerViolation(S::DeA(1, 10), v99, contexte, ContextePlacement().Assouplissements.get()));
    EXPECT_FALSE(g->ChercherViolation(v.Cle)); // every week admitted: nothing stands
    Courant(fils1);
    Courant(fils1);
    ASSERT_TRUE(g->EnregistrerViolation(S::Toutes(), v99, contexte, ContextePlacement().Assouplissements.get()));
    // From week 11 c1 brings the total to 99 + 2 = 101, but only where the son takes place. The
    // result is therefore the intersection of its weeks A with the weeks of c1, though every week
    // was asked for.
    EXPECT_EQ(Lue(v.Cle).DomaineViole, SemainesA() & S::DeA(11, 52));
}

TEST_F(GestionViolationsTest, ReplacedAndTransferredCourses)
{
    g->DefinirActif(true);
    const TViolationPotentielle v = Potentielle(GProf, prof1, 4, 0, 8);
    ASSERT_TRUE(Enregistrer(c1, v));
    const uint32_t violation = XiNumeroCourant(HandleViolations());
    // c9 takes over c1's relations.
    Courant(c9);
    // The argument is the course that gives up its relations; the current course receives them.
    g->TransfererRelationsCours(c1);
    std::vector<TRelationViolationCours> r = Relations(violation);
    // The transfer moves the relation and does not duplicate it: there was one for c1 and there is
    // one for c9.
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(+r[0].Cours, c9);
    // The copy of c9 over weeks 1 to 4 brings its contribution there.
    Courant(c2);
    // Points to the record just selected, c2. Its weeks have to be saved before the copy, which
    // limits the contribution to them.
    TCours* c = TableCoursCourante();
    c->DomaineCours = S::DeA(1, 4);
    ASSERT_TRUE(XiModifier(c));
    g->CopierViolationsDuCours(c9, c2);
    const TViolation lue = Lue(v.Cle);
    // Index 0, week 1, lies in weeks 1 to 4: 2 from c9 plus 2 from its copy. Index 5, week 6, lies
    // outside and keeps 2.
    EXPECT_EQ(lue.QuantiteHebdo[0].Octets[0], 4);
    EXPECT_EQ(lue.QuantiteHebdo[5].Octets[0], 2);
    EXPECT_EQ(Relations(violation).size(), 2u);
}

TEST_F(GestionViolationsTest, ResourceUpdatesShowTheirWaitWindowFromTwentyCourses)
{
    g->DefinirActif(true);
    std::vector<std::string> fenetres;
    // Stands in for the wait window: it notes the message and then has to run the work itself,
    // otherwise the update would not take place.
    Installer(CrochetsDeLaPatience().Executer, [&](const std::string& message, const std::function<void()>& travail) {
        fenetres.push_back(message);
        travail();
    });
    // The second teacher holds c4, coursA, coursB and c11 placed; 15 more make 19.
    for (uint32_t i = 0; i < 15; ++i)
        Placer(Cours(1, {{GProf, prof2}}), 32 + i % 8, S::Toutes());
    auto* valeurs = static_cast<TValeursPlacesAssouplies*>(ContextePlacement().Valeurs.get());
    // A violation the update takes back and records again (the values hold none: it goes).
    ASSERT_TRUE(Enregistrer(c11, Potentielle(GProf, prof2, 4, 32, 8, 4)));
    g->MajAssouplissementRessource(GProf, prof2, *valeurs, S::Toutes());
    EXPECT_TRUE(fenetres.empty());
    // Only the default violation is left: the recorded one was withdrawn and nothing in the values
    // brought it back.
    EXPECT_EQ(NombreViolations(), 1u);
    Placer(Cours(1, {{GProf, prof2}}), 39, S::Toutes());
    // The new course is the teacher's twentieth, which opens the window. A single message is
    // expected although two resources are updated in the call.
    g->MajAssouplissementRessources({{GProf, prof2}, {GClasse, classe2}}, S::Toutes(), *valeurs);
    EXPECT_EQ(fenetres, std::vector<std::string>{"Mise à jour des contraintes assouplies…"});
}

TEST_F(GestionViolationsTest, RelaxableConstraintsInUse)
{
    // Taken before any change. Each flag is checked against this state, so a flag already raised
    // by the school's data would stop the test instead of passing unnoticed.
    const ContraintesAssouplissables avant = ContraintesAssouplissablesUtilisees();
    struct Cas {
        uint16_t drapeau;
        std::function<void()> changer;
    };
    auto* p = cadre::Article<TProfesseur>(TableProfesseur);
    auto* c = cadre::Article<TClasse>(TableClasse);
    const auto professeur = [&](auto f) {
        // The returned function runs later, in the loop, so f and the handle are captured by copy.
        // It reads the record again each time, which lets cases on the same teacher add up without
        // erasing earlier changes.
        return [=, this] {
            ASSERT_TRUE(XiLireArticle(p, prof2));
            f(*p);
            ASSERT_TRUE(XiModifier(p));
        };
    };
    const auto classe = [&](auto f) {
        return [=, this] {
            ASSERT_TRUE(XiLireArticle(c, classe2));
            f(*c);
            ASSERT_TRUE(XiModifier(c));
        };
    };
    const Cas cas[] = {
        {0x1, professeur([](TProfesseur& x) { x.MaxHeuresParJour = 8; })},
        {0x2, professeur([](TProfesseur& x) { x.MaxHeuresApresMidi = 4; })},
        {0x4, professeur([](TProfesseur& x) { x.JoursLibresGarantis = 1; })},
        {0x8, professeur([](TProfesseur& x) { x.DemiJoursLibresGarantis = 1; })},
        {0x10, professeur([](TProfesseur& x) { x.MaxMatinsTravailles = 3; })},
        {0x20, professeur([](TProfesseur& x) { x.NombreMatinsEcourtes = 1, x.HeureMatinsEcourtes = 2; })},
        {0x40, classe([](TClasse& x) { x.MaxHeuresParJour = 8; })},
        {0x80, classe([](TClasse& x) { x.MaxHeuresMatin = 4; })},
        {0x400, classe([](TClasse& x) { x.NombreJoursEcourtesApresMidi = 1, x.PasJoursEcourtesApresMidi = 2; })},
        {0x100, [] { InfosBase().PoidsPedagogiques[2] = 40; }},
        {0x200, [] { InfosBase().PoidsPedagogiques[1] = 20; }},
    };
    for (const Cas& k : cas) {
        ASSERT_EQ(avant.Drapeaux & k.drapeau, 0) << k.drapeau;
        k.changer();
        // The changes are not undone between cases. This does no harm because each case tests its
        // own bit, found clear at the start.
        EXPECT_NE(ContraintesAssouplissablesUtilisees().Drapeaux & k.drapeau, 0) << k.drapeau;
    }
    // A half-day constraint in use: rebuilt when the manager keeps the tables.
    g->DefinirActif(true);
    ASSERT_TRUE(Enregistrer(c1, Potentielle(GProf, prof1, 4, 0, 8)));
    ReconstruireViolationsSiNecessaire(ContextePlacement().GestionViolations.get(), ContextePlacement().Valeurs.get());
    EXPECT_EQ(NombreViolations(), 1u); // the values hold none: only the default one is left
}

// ---- Relaxed per-place values ------------------------------------------------------------------------

class ValeursAssoupliesTest : public GestionViolationsTest {
protected:
    // Leaves the manager off, like the parent. contexte is handed over as a raw pointer and owned
    // by the fixture, so it outlives the evaluation; tests change its resource in place.
    void SetUp() override
    {
        GestionViolationsTest::SetUp();
        contexte = std::make_unique<TContexteContraintes>(dimensions);
        contexte->Genre = GProf;
        contexte->Ressource = prof1;
        contexte->Cours = c3;
        valeurs = static_cast<TValeursPlacesAssouplies*>(ContextePlacement().Valeurs.get());
        valeurs->Initialiser(contexte.get(), nullptr, false, S::Toutes());
        violable.ReinitialiserViolable(*valeurs, S::Toutes());
        // The range of places is filled in after the reinitialisation; tests that reinitialise the
        // object set it again.
        violable.Descripteur.PremierePlace = 0;
        violable.Descripteur.NombrePlaces = 8;
    }
    std::unique_ptr<TContexteContraintes> contexte;
    TValeursPlacesAssouplies* valeurs = nullptr;
    // Kind 4 is the one covered by the first standard relaxation, the one MaximumJourneeProfs sets
    // up, which is why the tests pass 4 to Interdire.
    TViolable violable{4, nullptr};
};

// An active relaxation and an open switch are not enough: with the manager off, the violable
// object is not even accepted as current.
TEST_F(ValeursAssoupliesTest, WithoutTheManagerEveryInterdictionIsPlain)
{
    MaximumJourneeProfs(1);
    ContextePlacement().Assouplissements->Actif = true;
    valeurs->DefinirViolableCourant(&violable);
    EXPECT_EQ(valeurs->ViolableCourant(), nullptr);
    EXPECT_TRUE(valeurs->Interdire(5, 3, {}, false, 4));
    EXPECT_EQ(valeurs->Valeur(5, 3), Interdit);
    // Weeks are bits of a word at each place, so one forbidden week gives exactly its own bit.
    EXPECT_EQ(valeurs->DomaineInterdit(3), MotSemaine(5));
    EXPECT_EQ(valeurs->ViolationsALaPlace(3)->size(), 0u);
}

// Follows an admitted violation: the place stays usable, but the violation is gathered for the
// manager.
TEST_F(ValeursAssoupliesTest, AnAdmittedWeekKeepsItsValue)
{
    g->DefinirActif(true);
    MaximumJourneeProfs(1);
    ContextePlacement().Assouplissements->Actif = true;
    valeurs->DefinirViolableCourant(&violable);
    ASSERT_EQ(valeurs->ViolableCourant(), &violable);
    EXPECT_TRUE(valeurs->Interdire(5, 3, {}, false, 4));
    EXPECT_EQ(valeurs->Valeur(5, 3), 0);
    EXPECT_EQ(valeurs->DomaineInterdit(3), 0u);
    // The admitted week is absent from the forbidden weeks and present here, which lets a caller
    // tell a relaxed place from a free one.
    EXPECT_EQ(valeurs->DomaineInterditOuAssoupli(3), MotSemaine(5));
    EXPECT_TRUE(valeurs->TypesParSemaine(5, 3).Contient(4));
    // The same key again in other weeks: one potential violation over both.
    uint64_t sortie = 0;
    valeurs->InterdireSemaines(MotSemaine(6) | MotSemaine(7), 3, sortie, {}, false, 4);
    // Both weeks are admitted, so nothing is added to the output word.
    EXPECT_EQ(sortie, 0u);
    const auto* liste = valeurs->ViolationsALaPlace(3);
    ASSERT_EQ(liste->size(), 1u);
    EXPECT_EQ((*liste)[0]->Semaines, S::DeA(5, 7));
    // A kind no relaxation covers stays forbidden.
    EXPECT_TRUE(valeurs->Interdire(5, 4, {}, false, 2));
    EXPECT_EQ(valeurs->Valeur(5, 4), Interdit);
    // A potential violation outside the weeks is not kept.
    auto hors = std::make_unique<TViolationPotentielle>(violable.Descripteur);
    hors->Semaines = S::DeA(30, 30);
    // Ownership passes to the call even when it refuses. The violation holds in week 30 only and
    // is proposed for week 5, so null comes back and the list of the place stays empty.
    EXPECT_EQ(valeurs->AjouterViolationPotentielle(MotSemaine(5), 8, std::move(hors)), nullptr);
    EXPECT_EQ(valeurs->ViolationsALaPlace(8)->size(), 0u);
    // A new evaluation starts without any.
    valeurs->Initialiser(contexte.get(), nullptr, false, S::Toutes());
    EXPECT_EQ(valeurs->ViolationsALaPlace(3)->size(), 0u);
    // Initialiser also forgets the current violable object; it must be defined again before
    // relaxations apply to the new evaluation.
    EXPECT_EQ(valeurs->ViolableCourant(), nullptr);
}

TEST_F(ValeursAssoupliesTest, AResourceAtItsCountStaysForbidden)
{
    g->DefinirActif(true);
    MaximumJourneeProfs(1);
    ContextePlacement().Assouplissements->Actif = true;
    // The teacher already breaks the kind on Thursday through c9.
    ASSERT_TRUE(Enregistrer(c9, Potentielle(GProf, prof1, 4, 24, 8, 3)));
    valeurs->DefinirViolableCourant(&violable);
    EXPECT_TRUE(valeurs->Interdire(5, 3, {}, false, 4));
    // The relaxation allows one violation per teacher, and Thursday's already takes it, although
    // the day and the places are different.
    EXPECT_EQ(valeurs->Valeur(5, 3), Interdit);
    EXPECT_EQ(valeurs->ViolationsALaPlace(3)->size(), 1u); // still gathered for the manager
    // The switch off relaxes nothing either.
    ContextePlacement().Assouplissements->Actif = false;
    // Uses another teacher, who has no violation yet, so the refusal below can only come from the
    // closed switch and not from the count.
    TViolable autre{4, nullptr};
    autre.ReinitialiserViolable(*valeurs, S::Toutes());
    autre.Descripteur.Cle.Ressource = prof2;
    // The context and the descriptor each name the resource, so both are changed before the object
    // becomes current.
    contexte->Ressource = prof2;
    valeurs->DefinirViolableCourant(&autre);
    EXPECT_TRUE(valeurs->Interdire(6, 3, {}, false, 4));
    EXPECT_EQ(valeurs->Valeur(6, 3), Interdit);
}

// Counts and the manager's state are kept between the places of an evaluation: a record changed in between is
// seen at once.
TEST_F(ValeursAssoupliesTest, AnswersFollowTheRecordsChangedDuringAnEvaluation)
{
    g->DefinirActif(true);
    MaximumJourneeProfs(1);
    ContextePlacement().Assouplissements->Actif = true;
    valeurs->DefinirViolableCourant(&violable);
    EXPECT_TRUE(valeurs->Interdire(5, 3, {}, false, 4));
    EXPECT_EQ(valeurs->Valeur(5, 3), 0);
    // The teacher now breaks the kind on Thursday: at its count, the same key in the same week is refused.
    ASSERT_TRUE(Enregistrer(c9, Potentielle(GProf, prof1, 4, 24, 8, 3)));
    // Same week at another place: the answer obtained at place 3 must not be reused once the count
    // of the teacher has changed.
    EXPECT_TRUE(valeurs->Interdire(5, 4, {}, false, 4));
    EXPECT_EQ(valeurs->Valeur(5, 4), Interdit);
    // Another teacher is admitted, until the default violation goes: the manager then stops.
    TViolable autre{4, nullptr};
    autre.ReinitialiserViolable(*valeurs, S::Toutes());
    autre.Descripteur.Cle.Ressource = prof2;
    autre.Descripteur.PremierePlace = 0;
    autre.Descripteur.NombrePlaces = 8;
    contexte->Ressource = prof2;
    valeurs->DefinirViolableCourant(&autre);
    EXPECT_TRUE(valeurs->Interdire(5, 5, {}, false, 4));
    EXPECT_EQ(valeurs->Valeur(5, 5), 0);
    // The record is deleted directly in the table, without telling the manager, which has to
    // notice by itself at the next question.
    ASSERT_TRUE(XiLireArticle(HandleViolations(), ViolationParDefaut()));
    ASSERT_TRUE(SupprimerViolationCourante(true));
    EXPECT_TRUE(valeurs->Interdire(5, 6, {}, false, 4));
    EXPECT_EQ(valeurs->Valeur(5, 6), Interdit);
    EXPECT_FALSE(g->Actif());
}

// The potential violations of a finished evaluation are taken back by the next ones, but never for a kind
// that has a class of its own.
TEST_F(ValeursAssoupliesTest, PotentialViolationsAreTakenBackOnlyForThePlainClass)
{
    g->DefinirActif(true);
    MaximumJourneeProfs(1);
    // The guaranteed free half-days of teachers: a kind with a class of its own at start-up.
    TAssouplissement& demiJournees = *ContextePlacement().Assouplissements->Element(2);
    // Confirms the position of the relaxation in the list before it is changed.
    ASSERT_EQ(+demiJournees.Diagnostic(), +DiagPlageHoraireGarantie);
    demiJournees.FixerNombre(1);
    demiJournees.FixerActif(true);
    ContextePlacement().Assouplissements->Actif = true;
    // Declared outside the loop because valeurs keeps only a pointer to the current violable
    // object.
    TViolable propre{DiagPlageHoraireGarantie, nullptr};
    propre.ReinitialiserViolable(*valeurs, S::Toutes());
    propre.Descripteur.PremierePlace = 0;
    propre.Descripteur.NombrePlaces = 8;
    // The second round is the one that matters: Initialiser has finished with the objects of the
    // first, and an object reused for the wrong kind would show through its type.
    for (int32_t evaluation = 0; evaluation < 2; ++evaluation) {
        valeurs->Initialiser(contexte.get(), nullptr, false, S::Toutes());
        valeurs->DefinirViolableCourant(&violable);
        EXPECT_TRUE(valeurs->Interdire(5, 3, {}, false, 4));
        valeurs->DefinirViolableCourant(&propre);
        EXPECT_TRUE(valeurs->Interdire(5, 3, {}, false, DiagPlageHoraireGarantie));
        const auto* liste = valeurs->ViolationsALaPlace(3);
        ASSERT_EQ(liste->size(), 2u);
        const TViolationPotentielle& premiere = *(*liste)[0];
        const TViolationPotentielle& seconde = *(*liste)[1];
        // The type is polymorphic, so typeid on the reference gives the real class. An exact
        // comparison is wanted here: a cast to the base would accept the derived class too.
        EXPECT_EQ(typeid(premiere), typeid(TViolationPotentielle));
        EXPECT_EQ(typeid(seconde), typeid(TViolationRepartitionDemiJournees));
        EXPECT_EQ(+(*liste)[0]->Cle.Diagnostic, 4);
        EXPECT_EQ(+(*liste)[1]->Cle.Diagnostic, +DiagPlageHoraireGarantie);
    }
}

// Follows one counter through its thresholds, first with the manager off, then with a tolerance of
// 2.
TEST_F(ValeursAssoupliesTest, IntermediateTablesLowerTheirThresholdWhenAnExcessIsAdmitted)
{
    // Without relaxation: forbidden as soon as the counter falls below 1.
    valeurs->DefinirViolableCourant(&violable);
    TValeursIntermediaires* vi = valeurs->NouvellesValeursIntermediaires();
    // The relaxed variant of the table is lent even when the manager is off; it then behaves like
    // a plain one.
    ASSERT_NE(dynamic_cast<TValeursIntermediairesAssouplies*>(vi), nullptr);
    vi->FixerPartout(1, S::Toutes());
    // The counter goes from 1 to 0, below the threshold of 1: the week is forbidden and the
    // threshold does not move.
    EXPECT_TRUE(vi->Decrementer(5, 3, {1, 0, 0}, false, 4));
    EXPECT_EQ(valeurs->Valeur(5, 3), Interdit);
    EXPECT_EQ(vi->Seuil(5, 3), 1);
    // Each table that was lent is given back before another is asked for; vi must not be used
    // after this call.
    TValeursPlaces::LibererValeursIntermediaires(vi);

    g->DefinirActif(true);
    // The teachers' day maximum with a tolerance of 2: an excess up to 2 admitted.
    MaximumJourneeProfs(1).FixerParametre(0, 2);
    ContextePlacement().Assouplissements->Actif = true;
    valeurs->Initialiser(contexte.get(), nullptr, false, S::Toutes());
    violable.ReinitialiserViolable(*valeurs, S::Toutes());
    violable.Descripteur.NombrePlaces = 8;
    valeurs->DefinirViolableCourant(&violable);
    vi = valeurs->NouvellesValeursIntermediaires();
    vi->FixerPartout(1, S::Toutes());
    // An excess of 1, admitted with a margin of 2: the threshold becomes 1 - 2.
    EXPECT_FALSE(vi->Decrementer(5, 3, {1, 0, 0}, false, 4) && valeurs->Valeur(5, 3) == Interdit);
    EXPECT_EQ(valeurs->Valeur(5, 3), 0);
    // An admitted excess lowers the threshold for this week and place only, so that later
    // decrements are compared with -1 and are not examined again while they stay within the
    // margin.
    EXPECT_EQ(vi->Seuil(5, 3), -1);
    EXPECT_EQ(valeurs->DomaineInterditOuAssoupli(3), MotSemaine(5));
    vi->Decrementer(5, 3, {1, 0, 0}, false, 4); // -1: not below the threshold
    EXPECT_EQ(valeurs->Valeur(5, 3), 0);
    vi->Decrementer(5, 3, {1, 0, 0}, false, 4); // -2: an excess of 3 is refused
    EXPECT_EQ(valeurs->Valeur(5, 3), Interdit);
    EXPECT_EQ(vi->Seuil(6, 3), 1); // other weeks keep theirs
    TValeursPlaces::LibererValeursIntermediaires(vi);
    // Lent again, it starts afresh.
    valeurs->DefinirViolableCourant(nullptr);
    // Earlier uses left a threshold of -1 at week 5, place 3; finding 1 here shows that nothing
    // survives from one loan to the next.
    vi = valeurs->NouvellesValeursIntermediaires();
    EXPECT_EQ(vi->Seuil(5, 3), 1);
    TValeursPlaces::LibererValeursIntermediaires(vi);
}

// A private manager works on tables of its own: it records what the manager of the base records, and the
// base's tables stay as they were.
TEST_F(GestionViolationsTest, APrivateManagerRecordsAsTheBaseOneWithoutTouchingIt)
{
    // A snapshot of one violation in plain values. Record numbers are left out, because two
    // managers may number the same content differently.
    struct Releve {
        CleViolation Cle;
        S Viole;
        std::vector<std::tuple<uint32_t, uint32_t, std::vector<uint8_t>, std::vector<uint8_t>>> Relations;
        std::vector<int32_t> Complices;
        std::vector<uint8_t> Quantites;
    };
    const auto relever = [](TGestionViolations& m) {
        std::vector<Releve> r;
        TViolation* hv = m.Tables().Violations();
        TRelationViolationCours* hr = m.Tables().Relations();
        for (uint32_t n : m.Violations()) {
            EXPECT_TRUE(XiLireArticle(hv, n));
            // The 52 weekly accomplice counts are widened to integers and the weekly amounts
            // copied as raw bytes, so the comparison covers every week.
            Releve x{hv->Cle, hv->DomaineViole, {}, {hv->NbComplicesHebdo, hv->NbComplicesHebdo + 52},
                     {reinterpret_cast<const uint8_t*>(hv->QuantiteHebdo),
                      reinterpret_cast<const uint8_t*>(hv->QuantiteHebdo) + sizeof hv->QuantiteHebdo}};
            for (uint32_t k : m.RelationsDeViolation(n)) {
                EXPECT_TRUE(XiLireArticle(hr, k));
                // Seven bytes give 56 bits, enough for the 52 weeks.
                const auto octets = [](const S& w) { return std::vector<uint8_t>(w.Octets, w.Octets + 7); };
                x.Relations.emplace_back(hr->Cours, hr->CoursPere, octets(hr->Reste.DomaineContribution),
                                         octets(hr->DomaineVioleSiCoursAbsent));
            }
            // Relations are sorted since their order carries no meaning. The violations are not,
            // so both managers must list them in the same order.
            std::sort(x.Relations.begin(), x.Relations.end());
            r.push_back(std::move(x));
        }
        return r;
    };
    g->DefinirActif(true);
    const TViolationPotentielle semaine = Potentielle(GProf, prof1, 4, 0, 40);
    const TViolationPotentielle lundi = Potentielle(GProf, prof1, 5, 0, 8);
    TGestionViolations prive;
    EXPECT_TRUE(prive.Violations().empty());
    // The private manager goes first, while the base still holds its default violation alone; that
    // is what makes the two checks at the end of its turn meaningful.
    for (TGestionViolations* m : {static_cast<TGestionViolations*>(&prive), static_cast<TGestionViolations*>(g)}) {
        Courant(c1);
        ASSERT_TRUE(m->EnregistrerViolation(S::DeA(1, 30), semaine, {}, nullptr));
        Courant(c2);
        // Same key as the recording through c1, so the week's violation is extended to all weeks
        // and no second one is created.
        ASSERT_TRUE(m->EnregistrerViolation(S::Toutes(), semaine, {}, nullptr));
        Courant(c1);
        ASSERT_TRUE(m->EnregistrerViolation(S::Toutes(), lundi, {}, nullptr));
        if (m == &prive) {
            EXPECT_EQ(NombreViolations(), 1u) << "the base keeps its default violation alone";
            EXPECT_EQ(NombreRelationsViolationCours(), 0u);
        }
    }
    const std::vector<Releve> a = relever(prive), b = relever(*g);
    ASSERT_EQ(a.size(), 2u);
    // Violations() leaves the default violation out: the base's manager lists 2 here, while
    // NombreViolations gives 3 at the end.
    ASSERT_EQ(b.size(), a.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(std::memcmp(&a[i].Cle, &b[i].Cle, sizeof(CleViolation)), 0) << i;
        EXPECT_EQ(a[i].Viole, b[i].Viole) << i;
        EXPECT_EQ(a[i].Relations, b[i].Relations) << i;
        EXPECT_EQ(a[i].Complices, b[i].Complices) << i;
        EXPECT_EQ(a[i].Quantites, b[i].Quantites) << i;
    }
    EXPECT_EQ(a[0].Relations.size(), 3u); // c1, c2 and c9 share the week's
    // The counts read the private tables.
    EXPECT_EQ(prive.CompterDiagnosticsRessource(GProf, prof1, 0, S::Toutes()), 2u);
    // Deleting a private violation takes its relations, never the base's.
    ASSERT_TRUE(prive.ChercherViolation(lundi.Cle));
    // Deletes the current violation of the private tables, which the search just before has
    // selected.
    prive.SupprimerViolationEtRelations(nullptr, false);
    EXPECT_EQ(prive.Violations().size(), 1u);
    // c1 took part in both violations; only its relation to the week's one remains.
    EXPECT_TRUE(prive.RelationsDeCours(c1).size() == 1u);
    EXPECT_TRUE(g->ChercherViolation(lundi.Cle));
    ASSERT_TRUE(prive.Tables().Vider());
    EXPECT_TRUE(prive.Violations().empty());
    // The default violation, the week's and Monday's: emptying the private tables changed nothing
    // in the base.
    EXPECT_EQ(NombreViolations(), 3u);
}

} // namespace test_gestion_violations
