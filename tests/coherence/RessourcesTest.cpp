// The checker's resources on the placement school: the courses each one gathers, its week domains, its
// limits, the frequency domains that the zonal calculation fills, and the cross checks of a teacher with
// its classes and of a class with its team, the zonal calculation scripted where the test says so.

#include <gtest/gtest.h>

#include "coherence/DomainesSemaines.h"
#include "coherence/Ressources.h"
#include "coherence/Verificateur.h"
#include "coherence/WinCoherenceInterpretation.h"
#include "coherence/VerificateurAcces.h"
#include "coherence/Zones.h"
#include "framework/base/Exception.h"
#include "framework/containers/Tas.h"
#include "model/calendar/Periodes.h"
#include "model/records/Calendriers.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "support/EcolePlacement.h"

#include <algorithm>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace test_ressources_verif {

// Expected where a maximum is absent. Absent free ranges, shortened days and the
// one-half-day-per-day limit read 0 instead, so the two values are not interchangeable in the
// tables below.
constexpr uint32_t X = SansLimite;
using S = TypeDomaineHebdomadaire;

// Builds a set of kinds, so the expectations compare whole sets and an extra kind fails as surely
// as a missing one. An empty list gives the empty set.
TypeDiagnostics K(std::initializer_list<int32_t> l)
{
    TypeDiagnostics t;
    for (int32_t k : l)
        t.Inclure(k);
    return t;
}

// Gives each test a fresh verifier over the placement school. The tests drive resources and
// domains directly through it, and can replace its zonal calculation with a scripted answer to
// isolate the logic around it.
class RessourcesVerifTest : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        // Comes after the base SetUp, since the verifier is opened on the slot that the school
        // fills.
        v = std::make_unique<TVerificateur>(Slot);
    }
    void TearDown() override
    {
        // The verifier goes first, in the reverse order of SetUp, so that it never outlives the
        // school it reads.
        v.reset();
        EcolePlacement::TearDown();
    }

    // Creates a resource through the verifier's factory. R must be the type the factory really
    // makes for this genre and mode, because the static_cast checks nothing. The mode stays set on
    // the verifier after the call.
    template <class R = TVRessourceXi>
    R* Ressource(uint8_t genre, uint32_t numero, uint8_t mode = ModeVerification::Ressources)
    {
        v->Mode = mode;
        return static_cast<R*>(CreerRessource(*v, genre, mode, numero));
    }
    // (course, part) of every course of a resource, sorted.
    static std::vector<std::pair<uint32_t, uint32_t>> CoursDe(TVRessourceXi& r)
    {
        std::vector<std::pair<uint32_t, uint32_t>> l;
        for (TVElementDe* e : r.CoursPool.Elements)
            l.emplace_back(static_cast<TVCours*>(e)->Numero, static_cast<TVCours*>(e)->Partie);
        // The order of the pool is not part of what is tested, so both this list and the expected
        // one are sorted before they are compared.
        std::sort(l.begin(), l.end());
        return l;
    }
    // Keeps the order of the pool, unlike CoursDe: the tests expect the week domains in calendar
    // order.
    static std::vector<S> DomainesDe(TVRessourceXi& r)
    {
        std::vector<S> l;
        for (TVElementDe* e : r.DomainesPool.Elements)
            l.push_back(static_cast<TVTypeDomaine*>(e)->Semaines);
        return l;
    }
    // Builds the frequency domains of a week domain and returns the first. That one is not filled
    // yet: a test that reads its course lists, totals or lost places calls its own Construire
    // next. The check is an EXPECT because a fatal assertion cannot be used in a function that
    // returns a value.
    static TVTypeFrequenceDomaine& Frequence(TVTypeDomaine& d)
    {
        EXPECT_TRUE(d.Construire());
        return *static_cast<TVTypeFrequenceDomaine*>(d.Frequences.Element(0));
    }
    // Keeps the order of the list, which is the sort order that the callers check.
    static std::vector<uint32_t> Numeros(const TVListe& l)
    {
        std::vector<uint32_t> n;
        for (const TVElementDe* e : l.Elements)
            n.push_back(static_cast<const TVCours*>(e)->Numero);
        return n;
    }
    // Changes the period and week choice of a stored course. Resources already prepared do not
    // follow, so call it before Preparer. A failed ASSERT leaves this helper but not the test that
    // called it.
    static void FixerChoix(uint32_t cours, uint8_t periode, uint8_t choix)
    {
        TCours* t = TableCoursCourante();
        // The record is read first so that XiModifier writes the other fields back as they were.
        ASSERT_TRUE(XiLireArticle(t, cours));
        t->Periode = periode;
        t->ChoixSemaine = choix;
        ASSERT_TRUE(XiModifier(t));
    }
    // The zonal check answers through `verdict`; every frequency domain asked is recorded.
    void Scripter(std::function<bool(TVTypeFrequenceDomaine&, TypeDiagnostics)> verdict)
    {
        // Replaces the calculation of the verifier's first zone set. The verdict is copied into
        // the stored function, but whatever the test's own lambda captures by reference must still
        // be alive when Tester runs.
        static_cast<TVZones*>(v->ZonesPool.Element(0))->FixerVerification(
            [this, verdict](TypeDiagnostics types, IDomaineFrequence& d, TypeDiagnostics& appliques) {
                // Reports every asked kind as applied, without the pruning that the real
                // calculation does.
                appliques = types;
                // A reference cast: a domain of another type throws instead of being misread.
                auto& f = dynamic_cast<TVTypeFrequenceDomaine&>(d);
                if (verdict(f, types))
                    return true;
                // Built with the verifier as owner, the failure is found again through
                // DernierEchec, which is why nothing here keeps or deletes the pointer.
                // RemplirEchec then adds the resource, weeks and course lists.
                auto* echec = new TVEchec(v.get(), types);
                f.RemplirEchec(*echec);
                return false;
            });
    }

    std::unique_ptr<TVerificateur> v;
};

// Checks which courses each genre of resource collects and with which part number: 0 when the
// course holds the resource itself, the part's number when it comes through a part of the class.
TEST_F(RessourcesVerifTest, ResourcesGatherTheirCoursesWithoutFathersAndThroughParts)
{
    TVRessourceXi* p = Ressource(GProf, prof1);
    ASSERT_TRUE(p->Preparer());
    using C = std::vector<std::pair<uint32_t, uint32_t>>;
    C attendu{{c1, 0}, {c2, 0}, {quinzaine, 0}, {c9, 0}, {fils1, 0}};
    std::sort(attendu.begin(), attendu.end());
    EXPECT_EQ(CoursDe(*p), attendu);
    EXPECT_EQ(DomainesDe(*p), std::vector<S>{InfosBase().SemainesAnnee}) << "no calendar: the whole year";
    EXPECT_EQ(p->Semaines, InfosBase().SemainesAnnee);
    // Annuel exists after Preparer and is null again after Liberer, so it must be read between the
    // two.
    ASSERT_NE(p->Annuel, nullptr);
    EXPECT_TRUE(p->FrequencePresente(ClasseFrequence::ToutesSemaines));
    EXPECT_TRUE(p->FrequencePresente(ClasseFrequence::QuinzaineLibre));

    // The class: the father of the complex course is left out, its sons come through their parts.
    TVRessourceXi* c = Ressource(GClasse, classe1);
    ASSERT_TRUE(c->Preparer());
    // The sons fils1 and fils2 each appear under their own part, while their father is absent;
    // counting both would take the same time twice.
    attendu = {{c1, 0}, {c3, 0}, {c9, 0}, {c4, partie1}, {fils1, partie1}, {fils2, partie2}};
    std::sort(attendu.begin(), attendu.end());
    EXPECT_EQ(CoursDe(*c), attendu);

    // A room counted twice.
    TVRessourceXi* s = Ressource(GSalle, salle2);
    ASSERT_TRUE(s->Preparer());
    // The occurrence count comes from the room's record and leaves the course list alone: each
    // course is still listed once.
    EXPECT_EQ(s->NombreOccurrences(), 2u);
    attendu = {{quinzaine, 0}, {c10, 0}};
    std::sort(attendu.begin(), attendu.end());
    EXPECT_EQ(CoursDe(*s), attendu);

    // Liberer leaves nothing; Preparer builds the same again.
    p->Liberer();
    EXPECT_EQ(p->CoursPool.Nombre(), 0);
    EXPECT_EQ(p->Annuel, nullptr);
    ASSERT_TRUE(p->Preparer());
    EXPECT_EQ(p->CoursPool.Nombre(), 5);
}

// Preparer answers false, without throwing, both when no course is left to test and when the
// record does not exist.
TEST_F(RessourcesVerifTest, AClassOfFathersOnlyAndARecordGoneHaveNothingToTest)
{
    const uint32_t c = Classe("6C");
    const uint32_t pere2 = Cours(2, {{GClasse, c}});
    // The son holds the teacher alone, so once the father is left out nothing brings a course to
    // the class 6C.
    const uint32_t fils3 = Cours(2, {{GProf, prof1}});
    Famille(pere2, fils3, 0);
    EXPECT_FALSE(Ressource(GClasse, c)->Preparer());
    EXPECT_FALSE(Ressource(GProf, 999999)->Preparer());
}

TEST_F(RessourcesVerifTest, WeekDomainsFollowThePeriodsOfTheCalendars)
{
    ASSERT_TRUE(CreerCalendrier("Semestres", 0, 1));
    // Read straight after the creation, while the new calendar is still the current record;
    // creating the next one would change the answer.
    const uint32_t calendrier = XiNumeroCourant(cadre::Handle(TableCalendrier));
    ASSERT_TRUE(CreerPeriode("S1", S::DeA(1, 20), calendrier));
    ASSERT_TRUE(CreerPeriode("S2", S::DeA(21, 52), calendrier));
    ASSERT_TRUE(CreerCalendrier("Trimestres", 0, 2));
    const uint32_t trimestres = XiNumeroCourant(cadre::Handle(TableCalendrier));
    ASSERT_TRUE(CreerPeriode("T1", S::DeA(1, 12), trimestres));
    ASSERT_TRUE(CreerPeriode("T2", S::DeA(13, 52), trimestres));
    // One record buffer serves both courses: c1 must be written back before c2 is read over it.
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(t, c1));
    t->Calendrier = calendrier;
    ASSERT_TRUE(XiModifier(t));
    ASSERT_TRUE(XiLireArticle(t, c2));
    t->Calendrier = trimestres;
    ASSERT_TRUE(XiModifier(t));

    // The teacher: the bounds of both calendars' periods (1, 13, 21, 53) and the course without calendar.
    TVRessourceXi* p = Ressource(GProf, prof1);
    ASSERT_TRUE(p->Preparer());
    const S annee = InfosBase().SemainesAnnee;
    // Weeks 13 to 20 form a domain of their own because they lie in T2 but still in S1, so a
    // course of either period can meet them. Each domain is cut to the weeks of the school year.
    EXPECT_EQ(DomainesDe(*p), (std::vector<S>{S::DeA(1, 12) & annee, S::DeA(13, 20) & annee, S::DeA(21, 52) & annee}));

    // A class: the periods of its own calendar, whatever its courses' calendars.
    ASSERT_TRUE(cadre::Chercher(TableClasse, classe2));
    ASSERT_TRUE(ModifierCalendrierClasseCourante(calendrier));
    TVRessourceXi* c = Ressource(GClasse, classe2);
    ASSERT_TRUE(c->Preparer());
    EXPECT_EQ(DomainesDe(*c), (std::vector<S>{S::DeA(1, 20) & annee, S::DeA(21, 52) & annee}));
}

// Needs neither school nor verifier: the courses are built from bare records with a null resource,
// so it covers what a course derives from its own fields.
TEST(CoursVerif, FrequencyClassRankWeightAndOrder)
{
    struct Cas {
        uint8_t periode, choix;
        uint8_t classe, rang;
    };
    // Period 2 ignores the choice, while period 3 takes its class from it: 1 gives class 0, 2
    // gives class 1 and 3 gives class 3. The rank does not follow from the class alone: {3, 3} and
    // {0, 0} are both of class 3, with ranks 1 and 2.
    for (const Cas& c : {Cas{2, 0, 2, 4}, Cas{2, 3, 2, 4}, Cas{3, 1, 0, 3}, Cas{3, 2, 1, 2}, Cas{3, 3, 3, 1},
                         Cas{0, 0, 3, 2}, Cas{1, 1, 0, 3}}) {
        TCours t{};
        t.Periode = c.periode;
        t.ChoixSemaine = c.choix;
        t.Duree = 2;
        TVCours cours(nullptr, t, 1, S::Toutes(), 0, 0);
        EXPECT_EQ(cours.ClasseFrequence(), c.classe) << int(c.periode) << "/" << int(c.choix);
        EXPECT_EQ(cours.RangTri(), c.rang) << int(c.periode) << "/" << int(c.choix);
    }
    auto fait = [](uint8_t periode, uint8_t choix, uint32_t duree, uint32_t poids) {
        TCours t{};
        t.Periode = periode;
        t.ChoixSemaine = choix;
        t.Duree = duree;
        // The number encodes duration and weight, so an expected order can be read directly: 15 is
        // a course of 1 place and weight 5, and 41 one of 4 places and weight 1.
        return std::make_unique<TVCours>(nullptr, t, duree * 10 + poids, S::Toutes(), poids, 0);
    };
    EXPECT_EQ(fait(2, 0, 2, 1)->Poids, 1u) << "a weight below 2 reads 1";
    EXPECT_EQ(fait(2, 0, 2, 0)->Poids, 1u);
    // Duration 2 times weight 3.
    EXPECT_EQ(fait(2, 0, 2, 3)->DureePonderee(true), 6u);

    std::vector<std::unique_ptr<TVCours>> cours;
    cours.push_back(fait(3, 3, 4, 1));  // free week
    cours.push_back(fait(3, 2, 1, 1));  // second week
    cours.push_back(fait(3, 1, 1, 1));  // first week
    cours.push_back(fait(2, 0, 1, 5));  // every week, short and heavy
    cours.push_back(fait(2, 0, 2, 1));  // every week, longer
    // Sorts the same five courses under different options. A negative Comparer puts the first
    // course ahead, and the stable sort keeps courses that compare equal in their order of
    // insertion.
    auto trier = [&](uint8_t options) {
        std::vector<TVCours*> l;
        for (auto& c : cours)
            l.push_back(c.get());
        std::stable_sort(l.begin(), l.end(), [options](TVCours* a, TVCours* b) { return a->Comparer(*b, nullptr, options) < 0; });
        std::vector<uint32_t> n;
        for (TVCours* c : l)
            n.push_back(c->Numero);
        return n;
    };
    // Rank decides before duration: the free-week course is the longest, with 4 places, and still
    // comes last. Among the weekly courses the longer, 21, leads.
    EXPECT_EQ(trier(1), (std::vector<uint32_t>{21, 15, 11, 11, 41}));
    // 33 adds 32 to the previous options, which makes weight decide before duration: 15, short but
    // of weight 5, passes 21. The other ranks keep their places.
    EXPECT_EQ(trier(33), (std::vector<uint32_t>{15, 21, 11, 11, 41}));
}

// Reads limits straight from the constraint array, so none of the three resources needs to be
// prepared.
TEST_F(RessourcesVerifTest, LimitsOfTeachersClassesAndRooms)
{
    namespace V = ValeurContrainte;
    auto* p = Ressource(GProf, prof1);
    auto* c = Ressource(GClasse, classe1);
    auto* s = Ressource(GSalle, salle1);
    // The weight limit belongs to the verifier, not to a resource: the class answers 12 from it,
    // while the teacher answers no limit.
    v->LimitePoidsJour = 12;
    struct Cas {
        TVRessourceXi* r;
        size_t valeur;
        uint32_t contenu;
        uint8_t genre, sous;
        uint32_t limite;
        bool actif;
        bool traite;
        const char* quoi;
    };
    // The columns genre and sous are the kind and sub-kind asked, limite and actif the two
    // outputs, and traite the return value. That value says whether the kind is handled here, not
    // whether a limit exists: a teacher without a day maximum gives true with an inactive limit.
    const Cas cas[] = {
        {p, V::MaxJour, 0, 4, 0, X, false, true, "no day maximum"},
        {p, V::MaxJour, 10, 4, 0, 10, true, true, "a day maximum"},
        {c, V::MaxMatin, 6, 5, 0, 6, true, true, "a class's morning maximum"},
        {p, V::MaxMatins, 8, 13, 9, X, false, true, "8 worked mornings is no limit"},
        {p, V::MaxMatins, 3, 13, 9, 3, true, true, "3 worked mornings"},
        {p, V::MaxApresMidis, 2, 13, 10, 2, true, true, "2 worked afternoons"},
        {p, V::DemiJourneeParJour, 1, 13, 11, 1, true, true, "one half-day per day"},
        {p, V::DemiJourneesLibres, 2, 12, 7, 2, true, true, "free half-days"},
        {p, V::JoursLibres, 0, 12, 8, 0, false, true, "no free day"},
        {c, V::JoursLibres, 3, 12, 8, 0, false, true, "a class has no free ranges"},
        {p, V::NombreMatinsEcourtes, 2, 54, 26, 20003, true, true, "shortened mornings (2, 3)"},
        {p, V::NombreMatinsEcourtes, 0, 54, 26, 0, false, true, "no shortened morning"},
        {c, 0, 0, 33, 0, 12, true, true, "a class's weights are the establishment's"},
        {p, 0, 0, 33, 0, X, false, true, "a teacher has no weight limit"},
        {s, V::MaxJour, 0, 4, 0, X, false, true, "a room answers none"},
        {s, 0, 0, 54, 26, 0, false, true, "a room has no shortened day"},
        {p, 0, 0, 47, 0, X, false, false, "other kinds are not handled"},
    };
    for (const Cas& k : cas) {
        k.r->Contraintes = {};
        // The place is set in each case, so the shortened mornings show both sides: 2 mornings
        // with place 3 read 20003, while 0 mornings with the same place is no limit at all.
        k.r->Contraintes[V::PlaceMatinsEcourtes] = 3;
        if (k.valeur)
            k.r->Contraintes[k.valeur] = k.contenu;
        // Neither output starts at an inactive answer, so one left unwritten would show. Even the
        // kind that is not handled must write both: no limit, and inactive.
        uint32_t limite = 7;
        bool actif = true;
        EXPECT_EQ(k.r->LireLimite(k.genre, k.sous, limite, actif), k.traite) << k.quoi;
        EXPECT_EQ(limite, k.limite) << k.quoi;
        EXPECT_EQ(actif, k.actif) << k.quoi;
    }
}

// Sets the constraints of both resources by hand, then reads them through the teacher, whose
// LireLimite combines them with those of the verifier's secondary resource.
TEST_F(RessourcesVerifTest, TheServicesCheckTakesTheStricterLimitOfTeacherAndClass)
{
    namespace V = ValeurContrainte;
    auto* p = Ressource<TVProfesseurAvecService>(GProf, prof1, ModeVerification::ProfesseursAvecServices);
    auto* c = new TVClasseDeService(v.get(), classe1, prof1);
    // The class has to be registered here: the teacher finds its partner through the verifier and
    // is never handed it.
    v->FixerRessourceSecondaire(*c);
    p->Contraintes[V::MaxJour] = 6;
    c->Contraintes[V::MaxJour] = 4;
    p->Contraintes[V::DemiJourneeParJour] = 5;
    c->Contraintes[V::DemiJourneeParJour] = 7;
    c->Contraintes[V::MaxMatin] = 3;
    uint32_t l = 0;
    bool a = false;
    p->LireLimite(4, 0, l, a);
    // The smaller of 6 and 4.
    EXPECT_EQ(l, 4u);
    p->LireLimite(13, 11, l, a);
    EXPECT_EQ(l, 7u) << "the larger for one half-day per day";
    p->LireLimite(5, 0, l, a);
    EXPECT_TRUE(a) << "the teacher has none: the class's";
    EXPECT_EQ(l, 3u);
    // The re-test asks whether the teacher fails without the class, so the class's 4 must no
    // longer count and the teacher's own 6 comes back.
    p->Reteste = true;
    p->LireLimite(4, 0, l, a);
    EXPECT_EQ(l, 6u) << "a re-test reads the teacher alone";
}

TEST_F(RessourcesVerifTest, FrequencyDomainsListAndCountTheCourses)
{
    // A teacher whose courses are all fixed in the first week.
    const uint32_t prof = Professeur("LEGRAND");
    const uint32_t a1 = Cours(2, {{GProf, prof}}), a2 = Cours(3, {{GProf, prof}}), vide = Cours(0, {{GProf, prof}});
    for (uint32_t n : {a1, a2, vide})
        FixerChoix(n, PeriodeCours::SemaineQ, 1);
    TVRessourceXi* r = Ressource(GProf, prof);
    ASSERT_TRUE(r->Preparer());
    auto& d = *static_cast<TVTypeDomaine*>(r->DomainesPool.Element(0));
    TVTypeFrequenceDomaine& f = Frequence(d);
    ASSERT_TRUE(f.Construire());
    // Within one frequency class the longer course comes first: a2 with 3 places, then a1 with 2.
    EXPECT_EQ(Numeros(f.ListeCours(0)), (std::vector<uint32_t>{a2, a1})) << "the course of duration 0 stays out";
    EXPECT_EQ(f.TotalParClasse(0, ClasseFrequence::SemaineA), 5u);
    EXPECT_EQ(f.Total(0), 5u);

    // A weekly course once in its class, twice in the total; a course outside the weeks stays out.
    const uint32_t hebdo = Cours(2, {{GProf, prof}});
    const uint32_t semB = Cours(2, {{GProf, prof}}, PeriodeCours::SemaineB);
    FixerChoix(semB, PeriodeCours::SemaineB, 2);
    // The two new courses enter the resource's pool only when it is prepared again.
    ASSERT_TRUE(r->Preparer());
    // A domain restricted to the first week's weeks, which leaves semB out although the resource
    // holds it.
    auto* impaires = new TVTypeDomaine(r, SemainesA());
    TVTypeFrequenceDomaine& g = Frequence(*impaires);
    ASSERT_TRUE(g.Construire());
    // The weekly course leads despite its 2 places against the 3 of a2: frequency sorts before
    // duration.
    EXPECT_EQ(Numeros(g.ListeCours(0)), (std::vector<uint32_t>{hebdo, a2, a1}));
    EXPECT_EQ(g.TotalParClasse(0, ClasseFrequence::ToutesSemaines), 2u);
    // 2 places counted in both weeks make 4, plus the 3 and 2 of the fixed courses: 9.
    EXPECT_EQ(g.Total(0), 9u);
    EXPECT_EQ(g.CoursZonaux(0).size(), 3u);
    EXPECT_EQ(g.CoursZonaux(0)[0].Frequence, ClasseFrequence::ToutesSemaines);
    EXPECT_EQ(g.GenreRessource(), GenreVerif::Professeur);
}

// Only parts that are linked to each other may be added up; the greatest such sum is the time that
// the class must find for them.
TEST_F(RessourcesVerifTest, HeaviestSetOfLinkedParts)
{
    ASSERT_TRUE(CreerPartition("Groupes", classe2, GenreGeneration::PourDedoublement));
    const uint32_t partition2 = XiNumeroCourant(cadre::Handle(TablePartition));
    std::vector<uint32_t> p;
    for (const char* nom : {"P1", "P2", "P3"}) {
        ASSERT_TRUE(CreerPartieDeClasse(nom, classe2, partition2, false));
        p.push_back(XiNumeroCourant(cadre::Handle(TablePartieDeClasse)));
    }
    // P1 is linked to P2 and P2 to P3, but not P1 to P3: links do not carry over from one part to
    // the next.
    ASSERT_TRUE(LierPartiesDeClasse(p[0], p[1], false));
    ASSERT_TRUE(LierPartiesDeClasse(p[1], p[2], false));
    TTas tas(true);
    tas.Empiler(3, p[0]);
    tas.Empiler(2, p[1]);
    tas.Empiler(4, p[2]);
    std::vector<uint32_t> choisies;
    // P3 and P2 give 4 + 2 = 6 and P1 and P2 give 3 + 2 = 5. P1 and P3 would reach 7, but they are
    // not linked.
    EXPECT_EQ(PoidsMaximalPartiesLiees(tas, choisies), 6);
    EXPECT_EQ(choisies, (std::vector<uint32_t>{p[2], p[1]}));

    // Two parts not linked and of equal sums: the smaller key.
    tas.Empiler(5, p[2]);
    tas.Empiler(5, p[0]);
    // The previous call emptied the heap: had P2 stayed in it with weight 2, the sum here would be
    // 7. The list of chosen parts is replaced as well, not extended.
    EXPECT_EQ(PoidsMaximalPartiesLiees(tas, choisies), 5);
    EXPECT_EQ(choisies, (std::vector<uint32_t>{std::min(p[0], p[2])}));
}

// Checks the three ways of asking whether a place is lost: to the courses, to the resource, or to
// either.
TEST_F(RessourcesVerifTest, APlaceIsLostToTheCoursesOnlyWhereAllAreUnavailable)
{
    const uint32_t prof = Professeur("LEGRAND");
    const uint32_t a = Cours(2, {{GProf, prof}}), b = Cours(2, {{GProf, prof}});
    // Course a is out at places 5 and 6, course b at 6 and the teacher at 10, so each place below
    // tells one rule from another.
    ASSERT_TRUE(CreerDisponibilite(GA_Cours, a, GD_IndisponibiliteDure, S::Toutes(), 6, 5));
    ASSERT_TRUE(CreerDisponibilite(GA_Cours, b, GD_IndisponibiliteDure, S::Toutes(), 6, 6));
    ASSERT_TRUE(CreerDisponibilite(GA_Professeur, prof, GD_IndisponibiliteDure, S::Toutes(), 10, 10));
    TVRessourceXi* r = Ressource(GProf, prof);
    ASSERT_TRUE(r->Preparer());
    TVTypeFrequenceDomaine& f = Frequence(*static_cast<TVTypeDomaine*>(r->DomainesPool.Element(0)));
    ASSERT_TRUE(f.Construire());
    // The unavailabilities cover all weeks, so both weeks must answer alike.
    for (uint8_t w : {0, 1}) {
        EXPECT_FALSE(f.PlacePerdue(w, IndiceIndispo::Cours, 5)) << "b is available there";
        EXPECT_TRUE(f.PlacePerdue(w, IndiceIndispo::Cours, 6));
        EXPECT_TRUE(f.PlacePerdue(w, IndiceIndispo::Ressource, 10));
        EXPECT_FALSE(f.PlacePerdue(w, IndiceIndispo::Ressource, 6));
        // Either reason is enough: place 6 is lost through the courses alone, place 10 through the
        // teacher alone.
        EXPECT_TRUE(f.PlacePerdue(w, IndiceIndispo::LesDeux, 6));
        EXPECT_TRUE(f.PlacePerdue(w, IndiceIndispo::LesDeux, 10));
    }
}

// LireLimites works on the set it is given: it removes the kinds of the family whose limit is
// inactive and returns false when none remains. The frequency domain is not filled here, as the
// answers come from the resource's constraints.
TEST_F(RessourcesVerifTest, LimitFamiliesPruneTheKindsNotActive)
{
    namespace V = ValeurContrainte;
    TVRessourceXi* r = Ressource(GProf, prof1);
    ASSERT_TRUE(r->Preparer());
    TVTypeFrequenceDomaine& f = Frequence(*static_cast<TVTypeDomaine*>(r->DomainesPool.Element(0)));
    r->Contraintes[V::DemiJourneesLibres] = 2;
    r->Contraintes[V::JoursLibres] = 0;
    std::array<uint32_t, 3> l{};
    TypeDiagnostics t = K({7, 8, 12, 47});
    EXPECT_TRUE(f.LireLimites(FamilleLimites::PlagesLibres, t, l));
    // The half-day count fills the first two positions, since the family has no separate limits
    // for mornings and afternoons; the third is the free days.
    EXPECT_EQ(l, (std::array<uint32_t, 3>{2, 2, 0}));
    // Kind 47 belongs to no family read here and must come through untouched.
    EXPECT_EQ(t, K({7, 12, 47})) << "bit 8 goes, bit 12 stays";

    r->Contraintes[V::DemiJourneesLibres] = 0;
    t = K({7, 8, 12});
    EXPECT_FALSE(f.LireLimites(FamilleLimites::PlagesLibres, t, l));
    EXPECT_TRUE(t.EstVide()) << "nothing active: the family's kind goes too";

    r->Contraintes[V::MaxMatins] = 3;
    r->Contraintes[V::MaxApresMidis] = 8;
    r->Contraintes[V::DemiJourneeParJour] = 0;
    t = K({9, 10, 11, 13});
    EXPECT_TRUE(f.LireLimites(FamilleLimites::DemiJourneesTravaillees, t, l));
    // 8 afternoons mean no limit, hence X, whereas an unset one-half-day-per-day limit reads 0.
    // Kinds 10 and 11 go, and 9 keeps the family's kind 13 in place.
    EXPECT_EQ(l, (std::array<uint32_t, 3>{3, X, 0}));
    EXPECT_EQ(t, K({9, 13}));
}

TEST_F(RessourcesVerifTest, AFailureWithWeightsTakesTheWeightedList)
{
    TVRessourceXi* r = Ressource(GClasse, classe2);
    ASSERT_TRUE(r->Preparer());
    // Week A's course shorter but heavier than week B's.
    for (TVElementDe* e : r->CoursPool.Elements) {
        auto* c = static_cast<TVCours*>(e);
        if (c->Numero == coursA) {
            c->Duree = 1;
            c->Poids = 9;
        }
    }
    TVTypeFrequenceDomaine& f = Frequence(*static_cast<TVTypeDomaine*>(r->DomainesPool.Element(0)));
    ASSERT_TRUE(f.Construire());
    // Every week first, then the longer (list 0) or the heavier (list 1).
    EXPECT_EQ(Numeros(f.ListeCours(0)), (std::vector<uint32_t>{c2, quinzaine, coursB, coursA}));
    EXPECT_EQ(Numeros(f.ListeCours(1)), (std::vector<uint32_t>{c2, coursA, quinzaine, coursB}));
    // A failure can live without a verifier: with a null owner it stays a local object. Kind 34 is
    // a weight kind, and its presence beside 47 is enough to select list 1.
    TVEchec poids(nullptr, K({34, 47}));
    f.RemplirEchec(poids);
    // The failure's lists count from 1, so this is the second course, where the two orders differ:
    // coursA by weight, quinzaine by duration.
    EXPECT_EQ(poids.Listes[0].Element(2), coursA);
    EXPECT_EQ(poids.GenreEchec, GenreVerif::Classe);
    EXPECT_EQ(poids.Numero, classe2);
    EXPECT_EQ(poids.Semaines, InfosBase().SemainesAnnee);
    TVEchec simple(nullptr, K({47}));
    f.RemplirEchec(simple);
    EXPECT_EQ(simple.Listes[0].Element(2), quinzaine);
    EXPECT_EQ(simple.Totaux[2], int32_t(f.Total(0)));
    // The weekly course of 1 place counts twice, then 1 for the shortened coursA and 2 for each of
    // the other two: 7.
    EXPECT_EQ(f.Total(0), 1u * 2 + 1 + 2 + 2);
}

// ---- With the verifier --------------------------------------------------------------------------------

TEST_F(RessourcesVerifTest, AFailingWeekDomainEndsTheTestPassingOnesAreReinitialised)
{
    TVRessourceXi* r = Ressource(GProf, prof1);
    ASSERT_TRUE(r->Preparer());
    // The prepared domains give way to three known ones. Each constructor places its domain in the
    // resource's pool, so the order of creation is the order in which Tester goes through them.
    r->DomainesPool.Vider();
    auto* d1 = new TVTypeDomaine(r, S::DeA(1, 20));
    auto* d2 = new TVTypeDomaine(r, S::DeA(21, 40));
    new TVTypeDomaine(r, S::DeA(41, 52));
    std::vector<S> vus;
    Scripter([&](TVTypeFrequenceDomaine& f, TypeDiagnostics) {
        vus.push_back(static_cast<TVTypeDomaine*>(f.Proprietaire)->Semaines);
        // Fails for the middle domain alone, so that one domain passes before the failure and one
        // would remain after it.
        return static_cast<TVTypeDomaine*>(f.Proprietaire) != d2;
    });
    EXPECT_FALSE(r->Tester());
    // The cursor counts from 0 and stays on the domain that failed; the failure carries the same
    // index below.
    EXPECT_EQ(r->CurseurDomaine, 1);
    EXPECT_EQ(vus.front(), S::DeA(1, 20));
    EXPECT_TRUE(std::find(vus.begin(), vus.end(), S::DeA(41, 52)) == vus.end()) << "the test ended at the failure";
    // A domain that passed gives its course lists back, so nothing may read them after Tester.
    EXPECT_EQ(static_cast<TVTypeFrequenceDomaine*>(d1->Frequences.Element(0))->ListeCours(0).Nombre(), 0);
    TVEchec* e = v->DernierEchec();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->IndiceDomaine, 1);
    EXPECT_EQ(e->Semaines, S::DeA(21, 40));
    EXPECT_EQ(e->Numero, prof1);
}

TEST_F(RessourcesVerifTest, ServicesCheckFailsAGroupOnlyWhenTheTeacherAlonePasses)
{
    // The access object owns a verifier of its own, so the fixture's Scripter, which acts on v,
    // would have no effect on this check. The lambda below does the same job on w.
    TVerificateurAcces acces(Slot);
    TVerificateur& w = *acces.Verificateur();
    auto script = [&](std::function<bool(TVRessourceXi&, TVElementDe*)> verdict) {
        static_cast<TVZones*>(w.ZonesPool.Element(0))->FixerVerification(
            [&w, verdict](TypeDiagnostics types, IDomaineFrequence& d, TypeDiagnostics& appliques) {
                appliques = types;
                auto& f = dynamic_cast<TVTypeFrequenceDomaine&>(d);
                // Shows the verdict the teacher under test and the class paired with it at that
                // moment. The pairing can be null, which the first script allows for.
                if (verdict(*f.Ressource, w.RessourceSecondaire()))
                    return true;
                f.RemplirEchec(*new TVEchec(&w, types));
                return false;
            });
    };
    // With the second class, the teacher fails; alone it passes.
    script([&](TVRessourceXi& r, TVElementDe* classe) {
        // Passes on the re-test, without a class, or with a class other than classe2, so the one
        // remaining failure can be put down to that pairing.
        return r.Reteste || !classe || static_cast<TVRessourceXi*>(classe)->Numero != classe2;
    });
    EXPECT_TRUE(acces.VerifierServices(prof1) == TResultatVerification::Echecs);
    const TVerificateurEchecAcces* e = acces.Echec();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GenreAssocie, GenreVerif::Classe);
    ASSERT_NE(e->Listes[2], nullptr);
    EXPECT_EQ(e->Listes[2]->Element(1), classe2);
    EXPECT_EQ(e->Numero, prof1);

    // The teacher fails alone too: not a failure of its services.
    script([](TVRessourceXi&, TVElementDe*) { return false; });
    // The pairing fails first, then the re-test of the teacher alone fails too, and the failure is
    // dropped from this check.
    EXPECT_TRUE(acces.VerifierServices(prof1) == TResultatVerification::SansEchec);

    // A re-test that breaks is the check's error, not a pass.
    static_cast<TVZones*>(w.ZonesPool.Element(0))->FixerVerification(
        [&w](TypeDiagnostics types, IDomaineFrequence& d, TypeDiagnostics&) -> bool {
            if (dynamic_cast<TVTypeFrequenceDomaine&>(d).Ressource->Reteste)
                throw Exception("Panne simulée");
            // The first, paired calculation has to fail, otherwise the re-test that throws would
            // never be reached.
            new TVEchec(&w, types);
            return false;
        });
    const TResultatVerification r = acces.VerifierServices(prof1);
    EXPECT_TRUE(r == TResultatVerification::Erreur);
    // The exception's text reaches the caller unchanged, along with the error result.
    EXPECT_EQ(r.Message, "Panne simulée");
}

// Runs the class together with its teachers: first how their unavailabilities combine, then when a
// failure counts against the team.
TEST_F(RessourcesVerifTest, TeamCheckMergesTheTeamsUnavailabilitiesWhereAllAreUnavailable)
{
    // The second class's team: both teachers; the first never at places 0 and 1, the second at place 0.
    ASSERT_TRUE(CreerDisponibilite(GA_Professeur, prof2, GD_IndisponibiliteDure, S::Toutes(), 0, 0));
    auto* c = Ressource<TVClasseAvecEquipe>(GClasse, classe2, ModeVerification::ClassesAvecEquipe);
    ASSERT_TRUE(c->Preparer());
    EXPECT_EQ(v->Professeurs.Nombre(), 2) << "the team teachers sit in the verifier's pool";
    TVTypeFrequenceDomaine& f = Frequence(*static_cast<TVTypeDomaine*>(c->DomainesPool.Element(0)));
    ASSERT_TRUE(f.Construire());
    EXPECT_EQ(c->Equipe.NombreElements, 2);
    // Place 0 is lost because both teachers are out; at place 1 the second teacher is still
    // available, so the place is kept.
    EXPECT_TRUE(f.PlacePerdue(0, IndiceIndispo::Ressource, 0));
    EXPECT_FALSE(f.PlacePerdue(0, IndiceIndispo::Ressource, 1));

    // The group fails when the class alone passes; the failure names the team.
    Scripter([](TVTypeFrequenceDomaine& d, TypeDiagnostics) { return d.Ressource->Reteste; });
    EXPECT_FALSE(c->Tester());
    TVEchec* e = v->DernierEchec();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GenreAssocie, GenreVerif::Professeur);
    EXPECT_EQ(e->Listes[2].NombreElements, 2);
    // The class fails alone: the team is not to blame.
    c->Liberer();
    ASSERT_TRUE(c->Preparer());
    Scripter([](TVTypeFrequenceDomaine&, TypeDiagnostics) { return false; });
    EXPECT_TRUE(c->Tester());
    // The script did create failures; they are withdrawn once the class is seen to fail alone, and
    // the caller must find none.
    EXPECT_EQ(v->DernierEchec(), nullptr);
    c->Liberer();
    // The team teachers sit in the verifier's pool but follow the class's life: releasing the
    // class must remove them.
    EXPECT_EQ(v->Professeurs.Nombre(), 0);
}

} // namespace test_ressources_verif

// ---- End to end, with the zonal calculation -------------------------------------------------------------

namespace test_ressources_verif {

// Nothing is scripted here: courses are stored in the school, and the checks go through the access
// object, from the records to the named failure, with the real zonal calculation.
class ControleCompletTest : public vok::test::EcolePlacement {
protected:
    // Adds weekly courses of 2 places to a resource and returns the number of the last one, or 0
    // when none is asked.
    static uint32_t Hebdomadaires(uint32_t nombre, uint8_t genre, uint32_t ressource)
    {
        uint32_t dernier = 0;
        for (uint32_t i = 0; i < nombre; ++i)
            dernier = Cours(2, {{genre, ressource}});
        return dernier;
    }
    // Every failure of a collecting run over a genre, as (record, kinds).
    static std::vector<std::pair<uint32_t, uint64_t>> Echecs(TVerificateurAcces& acces, uint8_t genre)
    {
        TCollectionEchecs c;
        // Failures are expected from the run; an error is not, as it would leave a partial
        // collection that could still compare equal.
        EXPECT_NE(acces.CollecterRessources(genre, c).Valeur, TResultatVerification::Erreur);
        std::vector<std::pair<uint32_t, uint64_t>> l;
        for (auto& [nature, echecs] : c)
            for (auto& e : echecs)
                l.emplace_back(e->Numero, e->Types.Mot());
        // Flattened from its grouping by nature and sorted, so two runs compare by content and not
        // by the order of discovery.
        std::sort(l.begin(), l.end());
        return l;
    }
};

TEST_F(ControleCompletTest, ADayMaximumTooSmallFailsOnItsOwnKind)
{
    const uint32_t prof = Professeur("LEGRAND");
    Hebdomadaires(15, GProf, prof);
    TVerificateurAcces acces(Slot);
    // 15 courses of 2 places against 5 days of 8.
    EXPECT_TRUE(acces.VerifierRessource(GProf, prof) == TResultatVerification::SansEchec) << "30 places in 40";

    auto* p = cadre::Article<TProfesseur>(TableProfesseur);
    ASSERT_TRUE(XiLireArticle(p, prof));
    // With 5 places a day, two courses take 4 and a third would need 6. Five days then hold 10 of
    // the 15 courses.
    p->MaxHeuresParJour = 5;
    ASSERT_TRUE(XiModifier(p));
    EXPECT_TRUE(acces.VerifierRessource(GProf, prof) == TResultatVerification::Echecs);
    const TVerificateurEchecAcces* e = acces.Echec();
    ASSERT_NE(e, nullptr);
    // The kinds must be exactly the day maximum: the other kinds tested in the same run must not
    // appear in the failure.
    EXPECT_EQ(e->Types, K({4}));
    EXPECT_EQ(e->Numero, prof);
    EXPECT_EQ(e->GenreEchec, GenreVerif::Professeur);
    ASSERT_NE(e->Listes[0], nullptr);
    EXPECT_EQ(e->Listes[0]->NombreElements, 15);
}

// The maximum at fault is the one named, whatever harmless maxima stand beside it.
TEST_F(ControleCompletTest, TheMaximumAtFaultIsNamedBesideHarmlessOnes)
{
    // Mornings and afternoons of 4 places; 15 courses of 2 places need 6 places on some day.
    InfosBase().MiJournee.DebutMiJournee = 4;
    // The afternoon starts where the morning ends, so there is no break whose places could be
    // added to either side.
    InfosBase().MiJournee.DebutApresMidi = 4;
    // A maximum of 0 means none is set, so each case chooses which ones stand beside the one at
    // fault.
    struct Cas {
        std::string nom;
        uint32_t jour, matin, apresMidi;
        TypeDiagnostics attendus;
        std::string texte;
    };
    const std::string journee = "Les maxima horaires journée ne permettent pas le placement de tous les cours.";
    // The text depends on the harmless maxima too: with the day maximum alone it names no period,
    // and as soon as a morning or afternoon maximum is also set it must say which one is meant.
    const Cas cas[] = {
        {"jour seul", 5, 0, 0, K({4}), "Les maxima horaires ne permettent pas le placement de tous les cours."},
        {"jour et matin sans effet", 5, 4, 0, K({4}), journee},
        {"jour et après-midi sans effet", 5, 0, 4, K({4}), journee},
        {"jour, matin et après-midi sans effet", 5, 4, 4, K({4}), journee},
        {"matin en faute, jour sans effet", 8, 1, 0, K({5}),
         "Les maxima horaires matin ne permettent pas le placement de tous les cours."},
        {"après-midi en faute, matin sans effet", 0, 4, 1, K({6}),
         "Les maxima horaires après-midi ne permettent pas le placement de tous les cours."},
    };
    const uint32_t prof = Professeur("LEGRAND");
    Hebdomadaires(15, GProf, prof);
    TVerificateurAcces acces(Slot);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        auto* p = cadre::Article<TProfesseur>(TableProfesseur);
        ASSERT_TRUE(XiLireArticle(p, prof));
        // All three maxima are written in each case, since the same teacher serves them all and a
        // value left from the previous case would change the result.
        p->MaxHeuresParJour = c.jour;
        p->MaxHeuresMatin = c.matin;
        p->MaxHeuresApresMidi = c.apresMidi;
        ASSERT_TRUE(XiModifier(p));
        ASSERT_TRUE(acces.VerifierRessource(GProf, prof) == TResultatVerification::Echecs);
        // Detached, the failure belongs to the test and can be handed on to the interpretation.
        // Its kinds have to be read first, because it is moved away on the line after.
        auto e = acces.DetacherEchec();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Types.Mot(), c.attendus.Mot());
        EXPECT_EQ(CreerInterpretation(std::move(e))->TexteProbleme(), c.texte);
    }
}

TEST_F(ControleCompletTest, ATeacherAllowedNoMorningAndNoAfternoonCannotWork)
{
    // Mornings and afternoons of 4 places each; MARTIN's courses of the school, a few a week.
    InfosBase().MiJournee.DebutMiJournee = 4;
    InfosBase().MiJournee.DebutApresMidi = 4;
    TVerificateurAcces acces(Slot);
    ASSERT_TRUE(acces.VerifierRessource(GProf, prof1) == TResultatVerification::SansEchec);

    // A day maximum never stops the first course of a day: one course a day still fits.
    ASSERT_TRUE(ModifierMaxHeuresParJourProfesseur(prof1, 1));
    EXPECT_TRUE(acces.VerifierRessource(GProf, prof1) == TResultatVerification::SansEchec);
    // For hours a day 0 removes the maximum. For worked mornings and afternoons, below, 0 allows
    // none and 8 removes the limit.
    ASSERT_TRUE(ModifierMaxHeuresParJourProfesseur(prof1, 0));

    // No morning leaves the afternoons, and no afternoon the mornings; neither leaves nothing.
    ASSERT_TRUE(ModifierMaxMatinsTravaillesProfesseur(prof1, 0));
    EXPECT_TRUE(acces.VerifierRessource(GProf, prof1) == TResultatVerification::SansEchec);
    // The mornings are opened again before the afternoons are closed, so each restriction is first
    // seen to be harmless alone.
    ASSERT_TRUE(ModifierMaxMatinsTravaillesProfesseur(prof1, 8));
    ASSERT_TRUE(ModifierMaxApresMidisTravaillesProfesseur(prof1, 0));
    EXPECT_TRUE(acces.VerifierRessource(GProf, prof1) == TResultatVerification::SansEchec);
    ASSERT_TRUE(ModifierMaxMatinsTravaillesProfesseur(prof1, 0));
    ASSERT_TRUE(acces.VerifierRessource(GProf, prof1) == TResultatVerification::Echecs);
    const TVerificateurEchecAcces* e = acces.Echec();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Numero, prof1);
    EXPECT_TRUE(e->Types.Contient(DiagDemiJourneeTravaillee)) << e->Types.Mot();

    // Afternoons without limit again: the courses fit.
    ASSERT_TRUE(ModifierMaxApresMidisTravaillesProfesseur(prof1, 8));
    // The mornings are still at 0 here: the afternoons alone are enough for this teacher's
    // courses.
    EXPECT_TRUE(acces.VerifierRessource(GProf, prof1) == TResultatVerification::SansEchec);
}

// Measures the capacity of a single room instead of fixing a number, so the test holds whatever
// the school's grid is.
TEST_F(ControleCompletTest, ARoomCountedTwiceHoldsTwiceWhatOneOccurrenceHolds)
{
    // The most courses of 2 places one occurrence holds, then twice that in a room of 2 occurrences.
    const uint32_t une = Salle("Une");
    TVerificateurAcces acces(Slot);
    uint32_t tenus = 0;
    // One course is added and checked at a time. The course that makes the check fail is not
    // counted, so tenus is the largest number that passed; 40 ends the loop if the check never
    // fails.
    while (tenus < 40) {
        Hebdomadaires(1, GSalle, une);
        if (!(acces.VerifierRessource(GSalle, une) == TResultatVerification::SansEchec))
            break;
        ++tenus;
    }
    // The two bounds show that the loop measured something: more than a handful of courses fit,
    // and a failure did end it.
    ASSERT_GT(tenus, 5u);
    ASSERT_LT(tenus, 40u);
    const uint32_t deux = Salle("Deux", 2);
    Hebdomadaires(2 * tenus, GSalle, deux);
    EXPECT_TRUE(acces.VerifierRessource(GSalle, deux) == TResultatVerification::SansEchec);
    // One course beyond twice the capacity must fail, which shows that the doubled room is full
    // and not merely roomy.
    Hebdomadaires(1, GSalle, deux);
    EXPECT_TRUE(acces.VerifierRessource(GSalle, deux) == TResultatVerification::Echecs);
}

TEST_F(ControleCompletTest, TheSchoolCheckedTwiceGivesTheSameFailures)
{
    const uint32_t prof = Professeur("LEGRAND");
    // 25 courses of 2 places need 50 places, more than a week of 40 holds, so the teacher and the
    // class are both sure to fail.
    Hebdomadaires(25, GProf, prof);
    Hebdomadaires(25, GClasse, classe2);
    TVerificateurAcces acces(Slot);
    for (uint8_t genre : {GProf, GClasse, GSalle}) {
        const auto premiers = Echecs(acces, genre);
        // The second run uses the same access object, so anything left over from the first, such
        // as failures, filled zones or limits, would show as a difference.
        EXPECT_EQ(Echecs(acces, genre), premiers) << int(genre);
        // No room was overloaded, so an empty list is accepted for rooms. For the other two genres
        // it would make the comparison above meaningless.
        if (genre != GSalle) {
            EXPECT_FALSE(premiers.empty()) << int(genre);
        }
    }
    EXPECT_EQ(acces.Verificateur()->VerifierCours(std::nullopt, nullptr), 1);
}

} // namespace test_ressources_verif
