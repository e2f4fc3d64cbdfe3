/*
 * Exercises the travels between sites, with the deletions, hooks, checks, dumps and merges that
 * touch them, on bases built in numbered slots and on files laid out by hand. A travel has a
 * direction, so A to B and B to A are two records, and its duration is a fraction of a day.
 * Creating, finding or walking leaves the record in a shared handle, and the tests read its fields
 * and number from there before another call moves it. In memory a travel names its sites by record
 * number, while files use site Idents or, in the old format, ranks, so reading a file has to
 * translate them.
 */
#include <gtest/gtest.h>

#include "framework/base/AfficherMessage.h"
#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Crochets.h"
#include "framework/base/Octets.h"
#include "framework/codes/WinTranslation.h"
#include "settings/InfosBase.h"
#include "settings/Sites.h"
#include "settings/Trajets.h"
#include "support/BaseDeTest.h"
#include "support/MessagesEnregistres.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A base in its own slot, made current, with the tables registered at start and the default site.
class BaseDuProgramme {
public:
    // The member FGarde is built before this body runs, so the slot is already taken when the
    // tables are recreated and filled.
    explicit BaseDuProgramme(int32_t numero) : FGarde(numero)
    {
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
    }

private:
    vok::test::GardeEmplacementBase FGarde;
};

// Creates a site and returns its record number, found through the Ident that the creation left in
// the handle. The new site stays current, which lets callers change its colour straight
// afterwards. A refused name fails the test without stopping it.
uint32_t CreerSiteNomme(const std::string& nom)
{
    EXPECT_TRUE(CreerSite(nom));
    const TSite* h = HandleSites();
    return SiteDIdent(h->Ident);
}

// Converts minutes to the day fraction used for durations: Minutes(90) is 90 / 1440 = 0.0625.
constexpr double Minutes(int m) { return m / 1440.0; }

TEST(TrajetsTest, BothTablesAreDeclaredFromTheStartAndANewBaseHoldsOnlyTheDefaultSite)
{
    BaseDuProgramme base(12);
    TNetBase* b = BaseCourante();
    ASSERT_NE(b->ChercherTable("SITE"), nullptr);
    ASSERT_NE(b->ChercherTable("TRAJETSITE"), nullptr);
    EXPECT_EQ(NombreDeSites(), 1);
    EXPECT_NE(SiteParDefaut(), 0u);
    EXPECT_EQ(NombreDeTrajets(), 0);
}

TEST(TrajetsTest, TravelsBetweenThreeSites)
{
    BaseDuProgramme base(12);
    const uint32_t defaut = SiteParDefaut();
    const uint32_t nord = CreerSiteNomme("Nord");
    const uint32_t annexe = CreerSiteNomme("Annexe");

    EXPECT_TRUE(CreerTrajet(nord, annexe, Minutes(15)));
    EXPECT_FALSE(CreerTrajet(nord, annexe, 0)); // the pair has its travel
    // Both ends must be existing sites and must differ: 99 has no record, 0 stands for no site,
    // and a site has no travel to itself.
    EXPECT_FALSE(CreerTrajet(nord, 99, 0));
    EXPECT_FALSE(CreerTrajet(0, nord, 0));
    EXPECT_FALSE(CreerTrajet(nord, nord, 0));
    // Three sites make 3 x 2 = 6 ordered pairs. One has its travel already, so five are added,
    // with a duration of zero.
    CreerTousLesTrajets();
    ASSERT_EQ(NombreDeTrajets(), 6);

    ASSERT_TRUE(ChercherTrajet(nord, annexe));
    // The record number is copied at once because the next search replaces the record in the
    // handle.
    const uint32_t nordAnnexe = XiNumeroCourant(HandleTrajetsSites());
    EXPECT_DOUBLE_EQ(HandleTrajetsSites()->DureeTrajet, Minutes(15)); // kept by the walk over all pairs
    ASSERT_TRUE(ChercherTrajet(annexe, defaut));
    const uint32_t annexeDefaut = XiNumeroCourant(HandleTrajetsSites());
    EXPECT_DOUBLE_EQ(HandleTrajetsSites()->DureeTrajet, 0);
    EXPECT_TRUE(ModifierDureeTrajet(annexeDefaut, Minutes(90)));
    EXPECT_EQ(TexteDureeTrajet(annexeDefaut), "1h30");
    EXPECT_EQ(TexteDureeTrajet(0), "");
    EXPECT_FALSE(ModifierDureeTrajet(999, 0));

    // From the site first (index of A then B), then to it; the first non-zero answer stops.
    std::vector<std::pair<uint32_t, uint32_t>> vus;
    // Takes its data from the handle, which the walk has set to the current travel before calling.
    // Returning 0 lets the walk go on.
    auto noter = [&](uint32_t, void*) {
        const TTrajetSite* t = HandleTrajetsSites();
        vus.emplace_back(t->SiteA, t->SiteB);
        return 0;
    };
    EXPECT_EQ(ParcourirTrajetsDuSite(nord, noter, nullptr), 0);
    EXPECT_EQ(vus, (std::vector<std::pair<uint32_t, uint32_t>>{
                       {nord, defaut}, {nord, annexe}, {defaut, nord}, {annexe, nord}}));
    int appels = 0;
    // The data pointer leads to the call counter itself, so the second call answers 2. That value
    // ends the walk and becomes its result.
    EXPECT_EQ(ParcourirTrajetsDuSite(
                  nord, [&](uint32_t, void* d) { return ++appels == 2 ? *static_cast<int*>(d) : 0; }, &appels),
              2);
    EXPECT_EQ(appels, 2);

    // The list of the page: every ordered pair, by the names of A then B.
    EXPECT_TRUE(SupprimerTrajet(nordAnnexe));
    EXPECT_FALSE(SupprimerTrajet(nordAnnexe));
    ConstruireListeTrajets();
    // Five travels remain, yet there are six lines: a pair without a travel is listed too, with
    // Existe false.
    ASSERT_EQ(NombreLignesTrajets(), 6);
    TLigneTrajet* l = HandleListeTrajets();
    // Names in a line are a length byte followed by Windows-1252 characters; they are converted to
    // UTF-8 to compare with the literals.
    auto nom = [](const uint8_t* n) { return Windows1252VersUtf8(std::string_view(reinterpret_cast<const char*>(n + 1), n[0])); };
    std::vector<std::string> lignes;
    for (bool ok = XiPremier(l, IndexLigneTrajetNoms); ok; ok = XiSuivant(l, IndexLigneTrajetNoms))
        lignes.push_back(nom(l->NomSiteA) + ">" + nom(l->NomSiteB) + (l->Existe ? "" : " sans trajet") +
                         (l->Existe && l->DureeTrajet > 0 ? " " + TexteDureeTrajet(l->Trajet) : ""));
    const std::string d = NomSiteParDefaut();
    EXPECT_EQ(lignes, (std::vector<std::string>{"Annexe>Nord", "Annexe>" + d + " 1h30", "Nord>Annexe sans trajet",
                                                 "Nord>" + d, d + ">Annexe", d + ">Nord"}));

    // The travels of a site are made again for it alone.
    ASSERT_TRUE(XiLireArticle(HandleSites(), annexe));
    // Works on the site just read. The deleted travel from Nord had Annexe as its other end, so it
    // is made again and the count returns to 6.
    CreerTrajetsDuSite();
    EXPECT_EQ(NombreDeTrajets(), 6);
    DetruireListeTrajets();
}

TEST(TrajetsTest, DeletingASiteTakesItsTravelsAndTellsCoursesAndRooms)
{
    BaseDuProgramme base(12);
    const uint32_t defaut = SiteParDefaut();
    const uint32_t nord = CreerSiteNomme("Nord");
    CreerSiteNomme("Sud");
    CreerTousLesTrajets();
    ASSERT_EQ(NombreDeTrajets(), 6);

    std::vector<std::string> appels;
    // Notes whether the site can still be found at the moment of the call, which shows where the
    // hook stands in the deletion.
    CrochetsDesSites().RetirerSiteDesCours = [&](uint32_t site) {
        appels.push_back("cours " + std::to_string(site) + (SiteExiste(site) ? " existe" : ""));
    };
    CrochetsDesSites().DeplacerSallesDuSite = [&](uint32_t site, uint32_t vers) {
        appels.push_back("salles " + std::to_string(site) + ">" + std::to_string(vers));
    };
    ASSERT_TRUE(XiLireArticle(HandleSites(), nord));
    EXPECT_TRUE(SupprimerSite(false));
    // Courses are told first, while the site still exists; then the rooms are handed over to the
    // default site.
    EXPECT_EQ(appels, (std::vector<std::string>{"cours " + std::to_string(nord) + " existe",
                                                "salles " + std::to_string(nord) + ">" + std::to_string(defaut)}));
    EXPECT_EQ(NombreDeSites(), 2);
    // Of the six travels, four start or end at the deleted site, which leaves the two between the
    // other sites.
    EXPECT_EQ(NombreDeTrajets(), 2);
    // The routine would answer 1 on its first call, so 0 shows that no travel of the deleted site
    // is left to visit.
    EXPECT_EQ(ParcourirTrajetsDuSite(nord, [](uint32_t, void*) { return 1; }, nullptr), 0);

    // The default site deleted by force has no default site to hand its rooms to.
    appels.clear();
    ASSERT_TRUE(XiLireArticle(HandleSites(), defaut));
    EXPECT_TRUE(SupprimerSite(true));
    EXPECT_EQ(appels.back(), "salles " + std::to_string(defaut) + ">0");
    EXPECT_EQ(NombreDeTrajets(), 0);
    // The hooks hold references to the local list of calls, so they are emptied before it goes out
    // of scope.
    CrochetsDesSites() = {};
}

TEST(TrajetsTest, SiteWalkAndCurrentSite)
{
    BaseDuProgramme base(12);
    CreerSite("Nord", 0x0000FF);
    CreerSite("Annexe", 0x00FF00);
    std::vector<std::string> noms;
    // False means that no routine stopped the walk. The sites come in name order, not in order of
    // creation, and the routine reads each one as the current site. The colours are in decimal:
    // 0x00FF00 is 65280.
    EXPECT_FALSE(ParcourirSites(
        IndexSiteNom,
        [](void* d) {
            static_cast<std::vector<std::string>*>(d)->push_back(NomDuSiteCourant() + "/" +
                                                                  std::to_string(CouleurDuSiteCourant()));
            return false;
        },
        &noms));
    EXPECT_EQ(noms, (std::vector<std::string>{"Annexe/65280", "Nord/255",
                                              NomSiteParDefaut() + "/" + std::to_string(CouleurSiteParDefaut)}));
    // A routine that answers true stops the walk.
    int n = 0;
    EXPECT_TRUE(ParcourirSites(IndexSiteIdent, [](void* d) { return ++*static_cast<int*>(d) == 2; }, &n));
    EXPECT_EQ(n, 2);
}

TEST(TrajetsTest, SitesOfCoursesAndResourcesComeThroughTheHooks)
{
    BaseDuProgramme base(12);
    const uint32_t defaut = SiteParDefaut();
    const uint32_t nord = CreerSiteNomme("Nord");
    const uint32_t sud = CreerSiteNomme("Sud");
    EXPECT_EQ(SiteDuCours(TypeDomaineHebdomadaire::Toutes()), 0u); // no course table yet

    // Two courses; rooms 1 (no site), 2 (Sud, group Nord), 3 (Nord).
    struct Cours {
        uint32_t site;
        std::vector<uint32_t> salles;
        TypeDomaineHebdomadaire semaines;
    };
    std::vector<Cours> cours = {{0, {1, 2}, TypeDomaineHebdomadaire::DeA(1, 10)}, {defaut, {3}, TypeDomaineHebdomadaire::Vide()}};
    size_t courant = 0;
    // Returns 0 for a room without a site; the hooks use 0 as "none" throughout.
    auto siteDeSalle = [&](uint32_t salle) { return salle == 2 ? sud : salle == 3 ? nord : 0u; };
    CrochetsSites& c = CrochetsDesSites();
    c.SitePropreDuCoursCourant = [&] { return cours[courant].site; };
    // Stops at the first room for which the routine answers non-zero and passes that answer on, as
    // the walks over the real tables do.
    c.ParcourirSallesDuCoursCourant = [&](const TypeDomaineHebdomadaire&, const std::function<uint32_t(uint32_t)>& r) {
        for (uint32_t s : cours[courant].salles)
            if (uint32_t v = r(s))
                return v;
        return 0u;
    };
    c.SiteDeSalle = siteDeSalle;
    c.SiteDuGroupeDeSalles = [&](uint32_t salle) { return salle == 2 ? nord : 0u; };
    c.ParcourirCoursDeRessource = [&](int32_t, uint32_t, const std::function<void(const TypeDomaineHebdomadaire&)>& r) {
        // The shared index is itself the loop variable, so while the routine runs, the hooks about
        // the current course answer for the course being visited.
        for (courant = 0; courant < cours.size(); ++courant)
            r(cours[courant].semaines);
    };

    courant = 0;
    // The first course has no site of its own and its room 1 has none either, so room 2 decides.
    EXPECT_EQ(SiteDuCours(TypeDomaineHebdomadaire::Toutes()), sud); // first room with a site
    courant = 1;
    EXPECT_EQ(SiteDuCours(TypeDomaineHebdomadaire::Toutes()), defaut); // its own site first

    // The 77 put in beforehand must vanish: the call replaces the content of the list and does not
    // add to it.
    std::vector<uint32_t> sites = {77};
    SitesDeRessource(1, 5, sites); // a teacher: a course's own site, else the sites of its rooms
    std::sort(sites.begin(), sites.end());
    std::vector<uint32_t> attendu = {defaut, sud};
    std::sort(attendu.begin(), attendu.end());
    // The first course gives Sud through room 2. The second has its own site, so Nord, the site of
    // its room 3, does not appear.
    EXPECT_EQ(sites, attendu);
    SitesDeRessource(GenreSalle, 2, sites); // a room: the courses' own sites, its site and its group's
    std::sort(sites.begin(), sites.end());
    attendu.push_back(nord);
    std::sort(attendu.begin(), attendu.end());
    // The default site comes from the second course, Sud from room 2 itself and Nord from that
    // room's group.
    EXPECT_EQ(sites, attendu);

    cours[0].semaines = TypeDomaineHebdomadaire::Vide(); // courses covering no week: no site
    // The second course covers no week from the start, yet its site counted above while the first
    // one covered some. With both empty nothing is returned, so one empty course alone does not
    // lose its site.
    SitesDeRessource(1, 5, sites);
    EXPECT_TRUE(sites.empty());
    // The hooks capture local variables by reference and must not outlive them.
    c = {};
}

TEST(TrajetsTest, CheckReportsAndDeletesBadTravels)
{
    BaseDuProgramme base(12);
    vok::test::MessagesEnregistres messages;
    const uint32_t nord = CreerSiteNomme("Nord");
    const uint32_t sud = CreerSiteNomme("Sud");
    ASSERT_TRUE(CreerTrajet(nord, sud, 0));
    // Faulty travels can only come from a damaged base: put them in through the record engine.
    TTrajetSite* h = HandleTrajetsSites();
    // Fills the handle by hand and adds the record directly, past the checks of CreerTrajet that
    // would refuse such pairs. The handle is zeroed first so that nothing of the previous record
    // gets into the new one. Returns the new record number.
    auto ajouter = [h](int32_t ident, uint32_t a, uint32_t b) {
        std::memset(h, 0, sizeof *h);
        h->Ident = ident;
        h->SiteA = a;
        h->SiteB = b;
        h->DureeTrajet = Minutes(30);
        EXPECT_TRUE(XiAjouter(h));
        return XiNumeroCourant(h);
    };
    const uint32_t boucle = ajouter(20, nord, nord);
    const uint32_t perdu = ajouter(21, sud, 99);

    EXPECT_FALSE(VerifierTrajetsSites(false, true));
    EXPECT_EQ(messages.Textes(),
              (std::vector<std::string>{
                  "NumeroSiteA et NumeroSiteB identiques pour le trajetSite TrajetSite : N°" + std::to_string(boucle) +
                      "; Ident = 20; SiteA = " + std::to_string(nord) + "; SiteB = " + std::to_string(nord) +
                      "; DureeTrajet = 0h30;",
                  "NumeroSiteB incorrect pour le trajetSite TrajetSite : N°" + std::to_string(perdu) +
                      "; Ident = 21; SiteA = " + std::to_string(sud) + "; SiteB = 99; DureeTrajet = 0h30;"}));
    // The first argument was false, so the faults are reported but the records stay: one good
    // travel and two bad ones.
    EXPECT_EQ(NombreDeTrajets(), 3);

    // The kernel's check of the tables repairs through the table's own check.
    messages.Effacer();
    // False even though the faults are dealt with: the result tells that some were found. The
    // second run below answers true.
    EXPECT_FALSE(BaseCourante()->VerifierTables(true, true));
    int32_t rangTrajets = 0;
    // Tables are numbered from 1, and the set of failed tables is indexed by that same number.
    for (int32_t i = 1; i <= BaseCourante()->NombreTables(); ++i)
        if (BaseCourante()->Table(i)->Nom == "TRAJETSITE")
            rangTrajets = i;
    EXPECT_TRUE(BaseCourante()->TablesEnEchec.test(size_t(rangTrajets)));
    // Two messages for each of the two bad travels: the fault, then the failed correction, after
    // which the record is deleted. Index 1 is therefore the second message about the first bad
    // travel. Comparing rfind(text, 0) with 0 tests that a message begins with the text.
    ASSERT_EQ(messages.Nombre(), 4u);
    EXPECT_EQ(messages.Recus[1].Texte.rfind("Correction impossible pour le trajetSite TrajetSite : N°" + std::to_string(boucle), 0), 0u);
    EXPECT_EQ(NombreDeTrajets(), 1);
    messages.Effacer();
    EXPECT_TRUE(BaseCourante()->VerifierTables(true, true));
    EXPECT_TRUE(messages.Recus.empty());

    // An unknown site A is the first fault told.
    ajouter(22, 98, 99);
    EXPECT_FALSE(VerifierTrajetsSites(false, true));
    EXPECT_EQ(messages.Recus.back().Texte.rfind("NumeroSiteA incorrect pour le trajetSite ", 0), 0u);
}

TEST(TrajetsTest, Dumps)
{
    BaseDuProgramme base(12);
    const uint32_t defaut = SiteParDefaut();
    const uint32_t nord = CreerSiteNomme("Nord");
    ChangerCouleurSite(0xAB);
    ASSERT_TRUE(CreerTrajet(nord, defaut, Minutes(75)));
    const uint32_t trajet = XiNumeroCourant(HandleTrajetsSites());
    const std::string n = std::to_string(nord), d = std::to_string(defaut);

    // The mask chooses the fields, the text before last is put at the end, and the number is the
    // indent in spaces. The colour is in hexadecimal, padded to eight columns.
    EXPECT_EQ(TracerSite(nord, ChampsSiteTous & ~0x02, "fin", 2),
              "  Site : N°" + n + "; Ident = 2; Nom = 'Nord'; Couleur =       AB; fin");
    EXPECT_EQ(TracerSite(nord, 0, "", 0), "Site");
    // An unknown number gives a short notice that keeps the indent and the end text.
    EXPECT_EQ(TracerSite(40, 0x08, "x", 3), "   Site N°40 inconnu x");
    EXPECT_EQ(TracerTrajetSite(trajet, 0x3D, "", 0, false, false),
              "TrajetSite : N°" + std::to_string(trajet) + "; Ident = 1; SiteA = " + n + "; SiteB = " + d +
                  "; DureeTrajet = 1h15;");
    // With both flags set the sites are shown by Ident, 2 and 1, where the call above shows record
    // numbers. Each site is also dumped on a line of its own, indented two spaces more, with the
    // same mask choosing its fields.
    EXPECT_EQ(TracerTrajetSite(trajet, 0x18, "", 1, true, true),
              " TrajetSite : SiteA = 2; SiteB = 1;\r\n   Site : Nom = 'Nord';\r\n   Site : Nom = '" +
                  NomSiteParDefaut() + "';");
    EXPECT_EQ(TracerTrajetSite(0, 0x18, "", 0, true, true), "TrajetSite N°0 inconnu");
}

// ---- Base file ----

using namespace octets;

void Poser(std::vector<uint8_t>& o, size_t p, uint32_t v)
{
    PutU32(&o[p], v);
}

// Writes one 208-byte directory entry at p: the name behind its length byte, the record size at
// 132, the segment's position twice, and the number of records at 144. The vector must already
// reach that far, as nothing is resized here.
void PoserEntree(std::vector<uint8_t>& o, size_t p, const std::string& nom, uint32_t taille, uint32_t segment,
                 uint32_t compteur)
{
    o[p] = uint8_t(nom.size());
    std::memcpy(&o[p + 1], nom.data(), nom.size());
    Poser(o, p + 132, taille);
    Poser(o, p + 136, segment);
    Poser(o, p + 140, segment);
    Poser(o, p + 144, compteur);
}

TEST(TrajetsTest, TravelsOfAnOlderBaseAreSixteenBytesInMinutes)
{
    // A version 12 base laid out by hand: prefix, header, two directory entries, a segment of two
    // sites (40 bytes each) and a segment of three 16-byte travels.
    std::vector<uint8_t> f(20 + 276 + 2 * 208, 0);
    Poser(f, 0, 0xBDED);
    Poser(f, 4, 276);
    Poser(f, 12, 208);
    Poser(f, 16, 8);
    f[20] = 3, f[21] = 'V', f[22] = 'O', f[23] = 'K';
    Poser(f, 20 + 256, 12);
    Poser(f, 20 + 272, 2);
    const uint32_t segmentSites = uint32_t(f.size());
    // Each segment opens with 8 bytes of its own, so the travels start at 712 + 8 + 80 = 800.
    const uint32_t segmentTrajets = segmentSites + 8 + 2 * 40;
    PoserEntree(f, 296, "SITE", 40, segmentSites, 2);
    PoserEntree(f, 296 + 208, "TRAJETSITE", 16, segmentTrajets, 3);
    // Site: Ident, length byte and 30 characters, a zero byte, colour.
    std::vector<uint8_t> sites(8 + 80, 0);
    // A segment begins with its full length: 8 + 2 x 40 = 88 here, and 8 + 3 x 16 = 56 for the
    // travels.
    sites[0] = 88;
    auto site = [&sites](size_t p, uint8_t ident, const std::string& nom, uint32_t couleur) {
        sites[p] = ident;
        sites[p + 4] = uint8_t(nom.size());
        std::memcpy(&sites[p + 5], nom.data(), nom.size());
        PutU32(&sites[p + 36], couleur);
    };
    site(8, 1, "Nord", 0xC0C0C0);
    site(48, 2, "Sud", 0x332211);
    // The fields are Ident, site A, site B and minutes. The Idents are out of order on purpose for
    // the counter check: the highest, 5, is not in the last record.
    const uint8_t trajets[8 + 48] = {56, 0, 0, 0, 0, 0, 0, 0,                                        //
                                     4, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 45, 0, 0, 0,                 // Nord > Sud
                                     5, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0x2C, 0x01, 0, 0,            // Sud > Nord, 300
                                     3, 0, 0, 0, 1, 0, 0, 0, 7, 0, 0, 0, 10, 0, 0, 0};                // to no site
    f.insert(f.end(), sites.begin(), sites.end());
    f.insert(f.end(), std::begin(trajets), std::end(trajets));

    BaseDuProgramme base(13);
    TNetBase* b = BaseCourante();
    b->SurLireBloc = nullptr; // no parameters block in this file
    // Fresh tables without the default site, so the two sites counted after the load are those of
    // the file.
    b->CreerTables();
    // The header is kept so that it can be put back before the image is built at the end of the
    // test.
    const TypeVersion avant = EnteteBaseCourante();
    std::vector<std::string> abandons;
    // The list is declared before the installed hook and so is destroyed after it; the hook never
    // writes to a list that is gone.
    TInstallationCrochet tracer(cadre::CrochetsDuCadreTables().TracerAbandon,
                                [&abandons](std::string_view table, uint32_t ident, std::string_view raison) {
                                    abandons.push_back(std::string(table) + " " + std::to_string(ident) + " " +
                                                       std::string(raison));
                                });
    ASSERT_TRUE(b->ChargerOctets(f));
    ASSERT_EQ(NombreDeSites(), 2);
    ASSERT_EQ(NombreDeTrajets(), 2);
    // The travel to no site is left out and reported.
    EXPECT_EQ(abandons, std::vector<std::string>{"TRAJETSITE 3 référence inconnue"});
    const uint32_t nord = SiteDIdent(1), sud = SiteDIdent(2);
    ASSERT_TRUE(ChercherTrajet(nord, sud));
    EXPECT_DOUBLE_EQ(HandleTrajetsSites()->DureeTrajet, 45.0 / 1440);
    EXPECT_EQ(HandleTrajetsSites()->Ident, 4);
    ASSERT_TRUE(ChercherTrajet(sud, nord));
    EXPECT_EQ(TexteDureeTrajet(XiNumeroCourant(HandleTrajetsSites())), "5h00");

    // The counter is raised to the highest Ident read; the table is written in the current layout.
    ASSERT_TRUE(ChercherTrajet(nord, sud));
    EXPECT_TRUE(SupprimerTrajet(XiNumeroCourant(HandleTrajetsSites())));
    ASSERT_TRUE(CreerTrajet(nord, sud, Minutes(20)));
    // The highest Ident read was 5, so the new travel gets 6. The 4 of the travel just deleted is
    // not used again.
    EXPECT_EQ(HandleTrajetsSites()->Ident, 6);
    EnteteBaseCourante() = avant;
    const std::vector<uint8_t> image = b->ConstruireImage(true);
    const TNetXi* t = b->ChercherTable("TRAJETSITE");
    EXPECT_EQ(t->TailleDeclaree, 24u);
    // The layout written now has 24 bytes: three integers, four zero bytes, then the duration as a
    // double at offset 16 in place of whole minutes.
    std::vector<uint8_t> attendu = {6, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0};
    attendu.resize(24);
    PutDouble(&attendu[16], Minutes(20));
    EXPECT_NE(std::search(image.begin(), image.end(), attendu.begin(), attendu.end()), image.end());
}

TEST(TrajetsTest, TravelsGoThroughTheCurrentBaseFile)
{
    BaseDuProgramme base(13);
    const uint32_t nord = CreerSiteNomme("Nord");
    const uint32_t defaut = SiteParDefaut();
    ASSERT_TRUE(CreerTrajet(defaut, nord, 0.5));
    ASSERT_TRUE(CreerTrajet(nord, defaut, Minutes(10)));
    TNetBase* b = BaseCourante();
    std::vector<uint8_t> image;
    {
        // Base 13 is written while base 12 is current. Base 12 has no second site, so the Idents
        // in the image must be looked up in the base being written. Leaving the block makes base
        // 13 current again for the checks below.
        BaseDuProgramme autre(12); // holds only its default site: a base saved while another is current
        image = b->ConstruireImage(true);
    }
    // Ident 1, from site Ident 1 to site Ident 2, four zero bytes, 0.5 as a little-endian double.
    const std::vector<uint8_t> attendu = {1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0,
                                          0, 0, 0, 0, 0, 0, 0xE0, 0x3F};
    EXPECT_NE(std::search(image.begin(), image.end(), attendu.begin(), attendu.end()), image.end());

    // Read back into fresh tables: site Idents become the record numbers of this base.
    b->CreerTables();
    b->SurLireBloc = nullptr;
    ASSERT_TRUE(b->ChargerOctets(image));
    ASSERT_EQ(NombreDeTrajets(), 2);
    ASSERT_TRUE(ChercherTrajet(SiteDIdent(1), SiteDIdent(2)));
    EXPECT_DOUBLE_EQ(HandleTrajetsSites()->DureeTrajet, 0.5);
    ASSERT_TRUE(CreerSite("Sud"));
    ASSERT_TRUE(CreerTrajet(SiteDIdent(3), SiteDIdent(1), 0));
    // Idents 1 and 2 came from the file, so the counter must have been restored for the next
    // travel to get 3.
    EXPECT_EQ(HandleTrajetsSites()->Ident, 3);
}

TEST(TrajetsTest, MergingAnotherBaseMapsSitesAndUpdatesExistingTravels)
{
    BaseDuProgramme source(15);
    const uint32_t sDefaut = SiteParDefaut();
    const uint32_t sGymnase = CreerSiteNomme("Gymnase");
    ASSERT_TRUE(ChangerCouleurSite(0x123));
    const uint32_t sNord = CreerSiteNomme("Nord");
    ASSERT_TRUE(CreerTrajet(sNord, sDefaut, Minutes(30)));
    ASSERT_TRUE(CreerTrajet(sGymnase, sNord, Minutes(15)));
    // The two bases have places of different length, 30 minutes here and 60 in the destination,
    // which is what makes the merged durations change.
    InfosBase(15).DureePlace = Minutes(30);

    // Built second, so this is the current base and the one that receives the records of base 15.
    BaseDuProgramme destination(14);
    const uint32_t dDefaut = SiteParDefaut();
    const uint32_t dNord = CreerSiteNomme("NORD"); // the same name, case aside
    ASSERT_TRUE(CreerTrajet(dNord, dDefaut, Minutes(5)));
    InfosBase(14).DureePlace = Minutes(60);

    // The translation tables must exist before the merge, which records in them the new number of
    // each site, and they are destroyed once the checks have used them.
    InitialiserTranslations();
    // The tables' own merge, without the merge command's phases around it.
    TInstallationCrochet sansDebut(CrochetsDeLaBase().DebutPhase, {});
    TInstallationCrochet sansFin(CrochetsDeLaBase().FinPhase, {});
    ASSERT_TRUE(BaseCourante()->Fusionner(BasesOuvertes()[15].get(), 1, nullptr));
    EXPECT_EQ(NombreDeSites(), 3);
    // Gymnase had Ident 2 in its own base; that number belongs to NORD here, so the site is added
    // under 3.
    const uint32_t dGymnase = SiteDIdent(3);
    EXPECT_EQ(NomDuSite(dGymnase), "Gymnase");
    EXPECT_EQ(CouleurDuSite(dGymnase), 0x123);
    for (auto [s, d] : {std::pair{sDefaut, dDefaut}, {sNord, dNord}, {sGymnase, dGymnase}}) {
        uint32_t v = s;
        // Replaces v in place, turning a record number of the source into the matching one here.
        // The sites matched by name are translated as well as the added one.
        EXPECT_TRUE(AppliquerTranslation(v, ContexteTranslationSites()));
        EXPECT_EQ(v, d);
    }
    // Durations keep their share of a place: 30-minute places here are 60-minute ones.
    ASSERT_EQ(NombreDeTrajets(), 2);
    ASSERT_TRUE(ChercherTrajet(dNord, dDefaut));
    // 30 minutes were one place in the source, and one place is 60 minutes here. This duration
    // replaces the 5 minutes the travel had.
    EXPECT_EQ(TexteDureeTrajet(XiNumeroCourant(HandleTrajetsSites())), "1h00");
    ASSERT_TRUE(ChercherTrajet(dGymnase, dNord));
    // 15 minutes were half a place, which makes 30 minutes here.
    EXPECT_EQ(TexteDureeTrajet(XiNumeroCourant(HandleTrajetsSites())), "0h30");
    EXPECT_EQ(HandleTrajetsSites()->Ident, 2);
    DetruireTranslations();
}

TypeVersion Version(uint32_t majeure, uint32_t mineure)
{
    TypeVersion v;
    v.Majeure = majeure;
    v.Mineure = mineure;
    return v;
}

TEST(TrajetsTest, SitesAndTravelsOfOldFormatFiles)
{
    // A site begins as a length byte and 30 characters, 31 in all; a spare byte and a colour make
    // 36, and an Ident makes 40. A travel grows from three integers, 12 bytes, to 16 with an
    // Ident, then to 24 with the duration as a double.
    EXPECT_EQ(TailleSiteAncienFormat(Version(8, 4)), 31u);
    EXPECT_EQ(TailleSiteAncienFormat(Version(9, 9)), 36u);
    EXPECT_EQ(TailleSiteAncienFormat(Version(10, 0)), 40u);
    EXPECT_EQ(TailleTrajetAncienFormat(Version(9, 9)), 12u);
    EXPECT_EQ(TailleTrajetAncienFormat(Version(12, 0)), 16u);
    EXPECT_EQ(TailleTrajetAncienFormat(Version(13, 0)), 24u);

    {
        // Version 9: sites of 36 bytes (name, a spare byte, colour), travels of 12 bytes naming the
        // sites by their rank in the site block.
        BaseDuProgramme base(12); // holds the default site already
        // The sites take 3 x 36 = 108 bytes, so the travels start at offset 108.
        std::vector<uint8_t> o(3 * 36 + 3 * 12, 0);
        auto site = [&o](size_t p, const std::string& nom, uint32_t couleur) {
            o[p] = uint8_t(nom.size());
            std::memcpy(&o[p + 1], nom.data(), nom.size());
            PutU32(&o[p + 32], couleur);
        };
        site(0, "Est", 0x0000FF);
        site(36, Utf8VersWindows1252(NomSiteParDefaut()), 0x00FF00); // stands for the site of that name
        site(72, "Ouest", 0xFF0000);
        // Site A, site B and minutes, the sites counted from 1 in the block: {3, 2, 60} goes from
        // Ouest to the default site. Rank 4 is beyond the three sites.
        const uint32_t trajets[3][3] = {{1, 3, 25}, {3, 2, 60}, {1, 4, 5}}; // the last names no site
        for (size_t i = 0; i < 3; ++i)
            for (size_t k = 0; k < 3; ++k)
                PutU32(&o[108 + 12 * i + 4 * k], trajets[i][k]);
        // Reading the sites fills the translation from rank to record number that the travels
        // need, so the order of these calls matters.
        InitialiserTranslations();
        TFluxAncienFormat flux(o);
        LireSitesAncienFormat(flux, Version(9, 0), 3);
        LireTrajetsAncienFormat(flux, Version(9, 0), 3);
        // The travel without a site is dropped, but its bytes are consumed all the same, so
        // whatever followed would be read from the right position.
        EXPECT_EQ(flux.Reste(), 0u);
        ASSERT_EQ(NombreDeSites(), 3);
        const uint32_t est = SiteDIdent(2), ouest = SiteDIdent(3), defaut = SiteParDefaut();
        EXPECT_EQ(NomDuSite(est), "Est");
        EXPECT_EQ(CouleurDuSite(ouest), 0xFF0000);
        // The site with the default name is matched to the existing one, which keeps its colour:
        // the file's 0x00FF00 is not applied.
        EXPECT_EQ(CouleurDuSite(defaut), CouleurSiteParDefaut);
        ASSERT_EQ(NombreDeTrajets(), 2);
        ASSERT_TRUE(ChercherTrajet(est, ouest));
        EXPECT_EQ(TexteDureeTrajet(XiNumeroCourant(HandleTrajetsSites())), "0h25");
        ASSERT_TRUE(ChercherTrajet(ouest, defaut));
        // Records of 12 bytes carry no Ident, so the travels are numbered as they are created.
        EXPECT_EQ(HandleTrajetsSites()->Ident, 2);
        EXPECT_EQ(NombreEnregistrementsSansTranslation(), 1u);

        // Sites of 31 bytes are light grey; a block longer than the bytes left is refused unread.
        std::vector<uint8_t> court(31 + 10, 0);
        court[0] = 4, court[1] = 'N', court[2] = 'o', court[3] = 'r', court[4] = 'd';
        TFluxAncienFormat flux2(court);
        // Two sites need 62 bytes and 41 are there. The size is checked before the first record is
        // read, so no site is created and the stream has not moved: the next call still finds Nord
        // at the start.
        EXPECT_THROW(LireSitesAncienFormat(flux2, Version(8, 0), 2), EReadVokError);
        EXPECT_EQ(NombreDeSites(), 3);
        ErreurChargement() = false; // that reading is over
        LireSitesAncienFormat(flux2, Version(8, 0), 1);
        EXPECT_EQ(CouleurDuSite(SiteDIdent(4)), CouleurSiteParDefaut);
        EXPECT_EQ(NomDuSite(SiteDIdent(4)), "Nord");
        DetruireTranslations();
    }
}

} // namespace
