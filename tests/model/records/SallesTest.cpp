/*
 * Exercises rooms and their group memberships against real tables: naming, file records, walks
 * through nested groups, count and capacity answers, deletion, repairs, dumps, admission and
 * merging. The fixture holds a base in one slot, records messages, and wraps four hooks of the
 * room unit so that its calls to neighbouring units land in one ordered list before they run. Much
 * of the interface acts on a current record, so a test first makes a room current, then reads or
 * changes it, often through the table's shared handle. Some tests write fields straight into that
 * handle to reach states the checked setters refuse. The merge test adds a second base and
 * switches to it within a scope.
 */
#include <gtest/gtest.h>

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/EtapesChargement.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/codes/DataChange.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Fusion.h"
#include "exchange/gep/tables/WinSalleGEP.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/Disponibilites.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Salles.h"
#include "settings/Sites.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace test_salles {

// The room unit's calls to the availabilities and priorities units are recorded on their way to the
// start-up's own routines; the room's occupancy is the placement's own.
struct UnitesSuivies {
    // One entry per call, in call order: "dispos- X" for availabilities deleted, "dispos G>X" for
    // those of G copied to X, "priorites- X" and "priorites+ X" for priorities deleted or updated.
    // Tests compare the whole list, so an extra call or a swapped pair makes them fail.
    std::vector<std::string> faits;
    // Members are built in declaration order, so faits exists before the hooks that write to it
    // are installed, and it is destroyed after this member. The hooks capture this, so the object
    // must stay at its address while they are installed.
    TInstallationCrochet<CrochetsSalles> installation{CrochetsDesSalles(), Suivre(CrochetsDesSalles())};

    // Takes the hook set by value, replaces four of its functions and returns it; the other hooks
    // pass through unchanged.
    CrochetsSalles Suivre(CrochetsSalles c)
    {
        // The capture copies the old function into reel before the assignment replaces it; calling
        // the member again from inside the wrapper would recurse. The fact is pushed before the
        // real call, so the name is read while the room is still untouched, and facts pushed by
        // nested calls come after it.
        c.SupprimerDisponibilites = [this, reel = c.SupprimerDisponibilites](uint32_t s) {
            faits.push_back("dispos- " + NomSalle(s));
            reel(s);
        };
        c.CopierDisponibilitesDuGroupe = [this, reel = c.CopierDisponibilitesDuGroupe](uint32_t g, uint32_t s) {
            faits.push_back("dispos " + NomSalle(g) + ">" + NomSalle(s));
            reel(g, s);
        };
        c.SupprimerPriorites = [this, reel = c.SupprimerPriorites](uint32_t s) {
            faits.push_back("priorites- " + NomSalle(s));
            reel(s);
        };
        c.MettreAJourPriorites = [this, reel = c.MettreAJourPriorites](uint32_t s) {
            faits.push_back("priorites+ " + NomSalle(s));
            reel(s);
        };
        return c;
    }
};

// The base class is built before the members, so the hooks are wrapped once the TablesDeTest part
// exists, and they are destroyed before that part is.
class SallesTest : public vok::test::TablesDeTest {
protected:
    // The merge test puts its second base in Slot + 1, so that neighbouring slot has to stay free
    // too.
    static constexpr int32_t Slot = 20;
    vok::test::MessagesEnregistres boite;
    UnitesSuivies unites;
    SallesTest() : TablesDeTest(Slot, {&TableSalle, &TableRelationSalles}) {}

    // Creates a room and returns its number, found again by name. The name must therefore differ
    // from those already present, case ignored, within its first 15 characters.
    static uint32_t Salle(const std::string& nom, uint32_t nombre = 1, int32_t capacite = 0)
    {
        // EXPECT is used in these helpers because a gtest ASSERT contains a plain return and does
        // not compile in a function that returns a value.
        EXPECT_TRUE(CreerSalle(nom)) << nom;
        const uint32_t s = SalleDeNom(nom);
        TSalle* h = cadre::Article<TSalle>(TableSalle);
        XiLireArticle(h, s);
        // Count and capacity are written directly to the record, past the checks of the Modifier
        // functions. A test can thus start from a count or capacity of its choice, such as a group
        // of 3 that has no members yet.
        h->NombreDOccurences = nombre;
        h->Capacite = capacite;
        EXPECT_TRUE(XiModifier(h));
        return s;
    }
    // Makes the room current, as needed before the functions whose names end in SalleCourante. It
    // gives false if the room is not found.
    static bool Courante(uint32_t salle) { return cadre::Chercher(TableSalle, salle); }
    // A course of one place held by the room, placed at the place in the weeks.
    static uint32_t CoursPose(uint32_t salle, uint32_t place, const TypeDomaineHebdomadaire& semaines)
    {
        TCours c{};
        InitialiserCours(c);
        EXPECT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), c.Ponderation));
        const uint32_t cours = CoursCourant();
        EXPECT_TRUE(AjouterRessourceAuCours(cours, salle, GenreRessource::Salle, semaines));
        // Makes the new course current again after the room was attached, since the place and the
        // three setters below apply to the current course.
        EXPECT_TRUE(cadre::Chercher(TableCours, cours));
        TableCoursCourante()->Place = place;
        EXPECT_TRUE(FixerDureeCoursCourant(1));
        EXPECT_TRUE(FixerEtatCoursCourant(EtatCours::Pose));
        EXPECT_TRUE(FixerDomaineCoursCourant(semaines));
        return cours;
    }
    // A GEP room of the GEP room table.
    static uint32_t SalleGEP(std::string_view nom)
    {
        // Reads the number from the table's handle right after the creation, which leaves the new
        // record there. 0 means that the creation failed.
        return CreerSalleGEP(nom) ? XiNumeroCourant(cadre::Handle(TableSalleGEP)) : 0;
    }
    static std::vector<uint8_t> Fichier(uint32_t salle)
    {
        std::vector<uint8_t> o(80, 0xEE);
        std::fill(o.begin(), o.end(), 0);
        cadre::SurArticle(TableSalle, salle, 0, [&](void* a) {
            // Writes the record as the base file would hold it. The 80 bytes of the buffer match
            // the current room layout, whose size FileRecordsOldAndNew checks; a longer layout
            // needs a longer buffer.
            cadre::EcrireArticle(TableSalle, *cadre::Etat(TableSalle), a, o.data());
            return 0;
        });
        return o;
    }
};

// A table of a later unit pointing to a room, whose check puts the placeholder in a bad reference.
#pragma pack(push, 1)
struct TRenvoiSalle {
    // With one-byte packing the members lie at offsets 0, 4 and 8. The offset of Salle is written
    // as a plain 8 in the field list and in the reference check below, so moving a member means
    // changing both.
    int32_t Position;
    uint32_t Ident;
    uint32_t Salle;
};
#pragma pack(pop)
// Ident and Salle take 4 bytes each in the file, which gives the 8-byte layout below. Position is
// not stored, so a record is 12 bytes in memory and 8 in the file.
constexpr cadre::Champ ChampsRenvoi[] = {{0, 4, cadre::MembreIdent, 4}, {4, 4, 8, 4}};
constexpr cadre::Disposition DispositionsRenvoi[] = {{8, ChampsRenvoi}};
// Ties the member at offset 8, Salle, to the room table. This is what lets cadre::Verifier find a
// reference to a room that does not exist and replace it.
constexpr cadre::ControleReference ReferencesRenvoi[] = {{8, &TableSalle, false, "NumeroSalle incorrect "}};
const cadre::Table TableRenvoiSalle{
    .nom = "RENVOISALLE",
    .module = 0x7E,
    .tailleArticle = sizeof(TRenvoiSalle),
    .dispositions = DispositionsRenvoi,
    .libelle = "Renvoi",
    .libelleInconnu = "Renvoi",
    .correctionImpossible = "Correction impossible ",
    .references = ReferencesRenvoi,
    .etat = cadre::EtatDe<TRenvoiSalle>,
};

// Writes a 32-bit value with its low byte first, whatever the byte order of the machine: 30
// becomes 1E 00 00 00. The four bytes from i must lie inside o.
void Poser32(std::vector<uint8_t>& o, size_t i, uint32_t v)
{
    for (size_t k = 0; k < 4; ++k)
        o[i + k] = uint8_t(v >> (8 * k));
}

// Writes a text as a length byte followed by its characters, with no terminator: "B12" becomes 03
// 42 31 32. The length must fit in one byte, and what follows the text keeps its former content.
void PoserTexte(std::vector<uint8_t>& o, size_t i, const std::string& t)
{
    o[i] = uint8_t(t.size());
    std::memcpy(&o[i + 1], t.data(), t.size());
}

// A freshly initialised base holds one nameless room, which stands in wherever no real room is
// meant, and initialising again must not add a second.
TEST_F(SallesTest, NewBaseHoldsThePlaceholderAlone)
{
    EXPECT_EQ(NombreDeSalles(), 1u);
    const uint32_t p = SalleSansNom();
    ASSERT_NE(p, 0u);
    EXPECT_EQ(NomSalle(p), "");
    EXPECT_EQ(NombreDOccurencesSalle(p), 1u);
    EXPECT_EQ(SiteDeSalle(p), SiteParDefaut());
    EXPECT_NE(SiteParDefaut(), 0u);
    EXPECT_EQ(cadre::Nombre(TableRelationSalles), 0u);
    // Again: nothing more.
    InitialiserToutesLesTables();
    EXPECT_EQ(NombreDeSalles(), 1u);
    // The placeholder takes no name, count, capacity or text and goes only by force; its site may change.
    ASSERT_TRUE(Courante(p));
    EXPECT_FALSE(ModifierNomSalleCourante("X"));
    EXPECT_FALSE(ModifierNombreDOccurencesSalleCourante(2));
    EXPECT_FALSE(ModifierCapaciteSalleCourante(3));
    EXPECT_FALSE(ModifierInfosSalleCourante("x"));
    EXPECT_TRUE(ModifierSiteSalleCourante(SiteParDefaut()));
    EXPECT_FALSE(SupprimerSalleCourante(false));
    // Asking for every use in the mask yields the nameless mark alone, so nothing else refers to
    // the placeholder in a new base.
    EXPECT_EQ(DependancesSalleCourante(0xFFF), DependanceSalle::SansNom);
}

TEST_F(SallesTest, NamesAreUniqueCaseIgnoredAndCut)
{
    ASSERT_TRUE(CreerSalle("Salle de musique 2"));
    // Names are cut to 15 characters: "Salle de musique 2" is stored as "Salle de musiqu", and the
    // lookup ignores case.
    EXPECT_EQ(NomSalle(SalleDeNom("salle de musiqu")), "Salle de musiqu");
    // The cut comes before the comparison. These 16 characters become "SALLE DE MUSIQU", which is
    // already taken once case is ignored, so the creation is refused.
    EXPECT_FALSE(CreerSalle("SALLE DE MUSIQUE"));
    ASSERT_TRUE(CreerSalle("B12"));
    // The search leaves "B12" current, and the two renamings below act on it. The first is refused
    // under the same cut and comparison as a creation.
    ASSERT_TRUE(ChercherSalleDeNom("b12"));
    EXPECT_FALSE(ModifierNomSalleCourante("salle de MUSIQUE"));
    EXPECT_TRUE(ModifierNomSalleCourante("B13"));
    EXPECT_EQ(NombreDeSalles(), 3u);
}

// Compares the stored bytes of a room with an image built by hand: Ident at 0, name at 4, count at
// 20, capacity at 24, site at 28, GEP room at 32 and text at 36. Then it reads old, new and
// damaged images back, and finally takes the whole base through its file form.
TEST_F(SallesTest, FileRecordsOldAndNew)
{
    const uint32_t s = Salle("B12", 1, 30);
    ASSERT_TRUE(Courante(s));
    ASSERT_TRUE(ModifierInfosSalleCourante("Laboratoire de physique-chimie, au 1er étage"));
    // The text is cut to 40 characters, counted in the one-byte encoding of the file. The last
    // one, "é", takes two bytes in this source but one there, so it is kept whole.
    EXPECT_EQ(InfosSalleCourante(), "Laboratoire de physique-chimie, au 1er é");
    // The extracted mark has no place in the file: the image expected below is the same as for an
    // unmarked room, and reading gives 0 again.
    ASSERT_TRUE(FixerEstExtraiteSalleCourante(true));
    std::vector<uint8_t> attendu(80, 0);
    Poser32(attendu, 0, IdentSalle(s));
    PoserTexte(attendu, 4, "B12");
    Poser32(attendu, 20, 1);
    Poser32(attendu, 24, 30);
    // The site is stored by its Ident, not by its number in the table.
    Poser32(attendu, 28, uint32_t(IdentDuSite(SiteParDefaut())));
    // The length byte at 36 and 40 characters end at offset 77, and the last three bytes of the 80
    // stay zero.
    attendu[36] = 40;
    std::memcpy(&attendu[37], "Laboratoire de physique-chimie, au 1er \xE9", 40);
    EXPECT_EQ(Fichier(s), attendu);

    // A GEP room is stored as its Ident.
    const uint32_t gep = SalleGEP("B12");
    ASSERT_NE(gep, 0u);
    const uint32_t identGep = IdentSalleGEP(gep);
    ASSERT_TRUE(Courante(s));
    // gep + 1 names no GEP room, so the change is refused and the record keeps its former value.
    EXPECT_FALSE(ModifierSalleGEPSalleCourante(gep + 1));
    ASSERT_TRUE(ModifierSalleGEPSalleCourante(gep));
    Poser32(attendu, 32, identGep);
    EXPECT_EQ(Fichier(s), attendu);

    // Reading: 36 bytes before version 12 (no text), 80 after; never extracted; a record of unknown
    // site, or of unknown non-zero GEP room, is dropped.
    TypeVersion v11{};
    v11.Majeure = 11;
    const cadre::Disposition& ancienne = cadre::DispositionPourVersion(TableSalle, v11);
    EXPECT_EQ(ancienne.taille, 36u);
    EXPECT_EQ(cadre::DispositionCourante(TableSalle).taille, 80u);
    cadre::EtatTable& e = *cadre::Etat(TableSalle);
    TSalle lue{};
    // The old layout covers the first 36 bytes of the new one, so the new image can serve as an
    // old record. The text beyond them is not read, hence the empty Infos.
    ASSERT_TRUE(cadre::LireArticle(TableSalle, e, ancienne, attendu.data(), &lue, 0));
    EXPECT_EQ(lue.Infos[0], 0);
    EXPECT_EQ(lue.Site, SiteParDefaut());
    EXPECT_EQ(lue.SalleGEP, gep);
    EXPECT_EQ(lue.Capacite, 30);
    ASSERT_TRUE(cadre::LireArticle(TableSalle, e, cadre::DispositionCourante(TableSalle), attendu.data(), &lue, 0));
    EXPECT_EQ(cadre::LireTexte(&lue, offsetof(TSalle, Infos), 41), "Laboratoire de physique-chimie, au 1er é");
    EXPECT_EQ(lue.EstExtraite, 0);
    std::vector<uint8_t> mauvais = attendu;
    // Ident 999 belongs to no site. The bad GEP reference further down is tested apart, on a copy
    // whose site is good, so that each refusal has a single cause.
    Poser32(mauvais, 28, 999);
    EXPECT_FALSE(cadre::LireArticle(TableSalle, e, ancienne, mauvais.data(), &lue, 0));
    mauvais = attendu;
    Poser32(mauvais, 32, identGep + 1);
    EXPECT_FALSE(cadre::LireArticle(TableSalle, e, cadre::DispositionCourante(TableSalle), mauvais.data(), &lue, 0));
    // A zero here means that the room has no GEP room, and the record is accepted, unlike one with
    // an unknown Ident.
    Poser32(mauvais, 32, 0);
    EXPECT_TRUE(cadre::LireArticle(TableSalle, e, cadre::DispositionCourante(TableSalle), mauvais.data(), &lue, 0));

    // Through the base file; the GEP room gone, the room is left out.
    const uint32_t g = Salle("G1", 2);
    ASSERT_TRUE(CreerRelationSalles(g, s, 4));
    // The output buffer starts as 0xEE, so a byte that the writer leaves out shows up against the
    // zeros of the expected image.
    std::vector<uint8_t> relation(16, 0xEE), attenduRelation(16, 0);
    // Brings the relation into the table's handle, from which the record is written below.
    ASSERT_TRUE(ChercherRelationSalles(g, s));
    cadre::EcrireArticle(TableRelationSalles, *cadre::Etat(TableRelationSalles),
                         cadre::Article<TRelationSalles>(TableRelationSalles), relation.data());
    Poser32(attenduRelation, 0, 1);
    Poser32(attenduRelation, 4, IdentSalle(g));
    Poser32(attenduRelation, 8, IdentSalle(s));
    Poser32(attenduRelation, 12, 4);
    EXPECT_EQ(relation, attenduRelation);
    std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    // The tables are emptied before loading, so what is found afterwards comes from the image. The
    // rooms are then looked up by name, because numbers taken earlier belong to the former tables.
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    EXPECT_EQ(NombreDeSalles(), 3u);
    ASSERT_TRUE(ChercherSalleDeNom("B12"));
    EXPECT_FALSE(EstExtraiteSalleCourante(false));
    EXPECT_EQ(InfosSalleCourante(), "Laboratoire de physique-chimie, au 1er é");
    EXPECT_EQ(GroupeDeSallesDeSalle(SalleDeNom("B12")), SalleDeNom("G1"));
    // The GEP room deleted behind the units' backs: the room is saved without one, and kept.
    ASSERT_TRUE(ChercherSalleGEPParNom("B12"));
    {
        // Removes the cascades of the GEP room table for this block alone, so the room goes on
        // pointing to a record that no longer exists.
        const cadre::TCascadesRetirees sansCascades(TableSalleGEP);
        ASSERT_TRUE(cadre::SupprimerCourant(TableSalleGEP, true));
    }
    image = BaseCourante()->ConstruireImage(true);
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    EXPECT_EQ(NombreDeSalles(), 3u);
    // The fallback passed is 9, so the expected 0 has to come from the record itself.
    EXPECT_EQ(cadre::SurArticle(TableSalle, SalleDeNom("B12"), 9u, [](void* a) { return static_cast<TSalle*>(a)->SalleGEP; }), 0u);
    EXPECT_EQ(cadre::Nombre(TableRelationSalles), 1u);
    EXPECT_TRUE(rapports.empty());
}

// Relations in the 12-byte layout of version 10 carry no priority, and reading them has to derive
// one from the name of the member.
TEST_F(SallesTest, OldRelationsRankMembersByName)
{
    // "Zeta" is created before "Alpha", so the order of the names and that of the numbers
    // disagree. A priority drawn from the numbers would fail the comparison below.
    const uint32_t g = Salle("G", 3), z = Salle("Zeta"), a = Salle("Alpha");
    TypeVersion v10{};
    v10.Majeure = 10;
    const cadre::Disposition& ancienne = cadre::DispositionPourVersion(TableRelationSalles, v10);
    ASSERT_EQ(ancienne.taille, 12u);
    cadre::EtatTable& e = *cadre::Etat(TableRelationSalles);
    // Builds an old relation of three fields, Ident, group and room, reads it with the old layout
    // and returns the priority it received.
    auto lire = [&](uint32_t salle) {
        std::vector<uint8_t> o(12, 0);
        Poser32(o, 0, 5);
        Poser32(o, 4, IdentSalle(g));
        Poser32(o, 8, IdentSalle(salle));
        TRelationSalles r{};
        EXPECT_TRUE(cadre::LireArticle(TableRelationSalles, e, ancienne, o.data(), &r, 0));
        return r.Priorite;
    };
    EXPECT_LT(lire(a), lire(z));
    EXPECT_GT(lire(a), 0u);
    std::vector<uint8_t> inconnue(12, 0);
    Poser32(inconnue, 0, 6);
    // The group is unknown while the room is a good one, so the refusal comes from the group.
    Poser32(inconnue, 4, 999);
    Poser32(inconnue, 8, IdentSalle(a));
    TRelationSalles r{};
    EXPECT_FALSE(cadre::LireArticle(TableRelationSalles, e, ancienne, inconnue.data(), &r, 0));
}

// Works on a tree of two levels: H holds G and R, G holds P and Q, and S stands alone.
TEST_F(SallesTest, NatureGroupNamesAndMemberWalks)
{
    const uint32_t h = Salle("H", 6), g = Salle("G", 3), p = Salle("P"), q = Salle("Q"), r = Salle("R"), seule = Salle("S");
    ASSERT_TRUE(CreerRelationSalles(h, g, 1));
    ASSERT_TRUE(CreerRelationSalles(g, p, 1));
    ASSERT_TRUE(CreerRelationSalles(g, q, 2));
    ASSERT_TRUE(CreerRelationSalles(h, r, 2));
    // In these cases 1 goes with a plain room and 2 with a group, 4 is added for a member and 8
    // for a member whose group is itself in a group: P gives 1 + 4 + 8 = 13 and G gives 2 + 4 = 6.
    EXPECT_EQ(NatureSalle(seule), 1);
    EXPECT_EQ(NatureSalle(r), 5);
    EXPECT_EQ(NatureSalle(p), 13);
    EXPECT_EQ(NatureSalle(h), 2);
    EXPECT_EQ(NatureSalle(g), 6);
    EXPECT_EQ(NomGroupeDeSalles(p, false, false), "G");
    // The first flag adds the parentheses and the second a leading space. A room without a group
    // gives an empty text even with both set, so the result can be appended as it is.
    EXPECT_EQ(NomGroupeDeSalles(p, true, true), " (G)");
    EXPECT_EQ(NomGroupeDeSalles(p, true, false), "(G)");
    EXPECT_EQ(NomGroupeDeSalles(seule, true, true), "");
    // Climbs to the outermost group, from P through G to H. A room in no group gives 0, not
    // itself.
    EXPECT_EQ(GroupeDeSallesRacine(p), h);
    EXPECT_EQ(GroupeDeSallesRacine(seule), 0u);
    EXPECT_TRUE(EstDansGroupe(p, h));
    // A room counts as being in itself, so a caller who wants strict membership has to rule out
    // equality first.
    EXPECT_TRUE(EstDansGroupe(p, p));
    EXPECT_FALSE(EstDansGroupe(r, g));
    std::vector<uint32_t> groupes;
    EXPECT_TRUE(ListeGroupesDeSalle(&groupes, p, true));
    // With its last argument true, the list starts with the room itself and climbs to the root. A
    // null list gives false.
    EXPECT_EQ(groupes, (std::vector<uint32_t>{p, g, h}));
    EXPECT_FALSE(ListeGroupesDeSalle(nullptr, p, true));
    EXPECT_EQ(NombreDeSallesAffichables(), 3u); // H, G and S

    const std::pair<uint32_t, std::vector<std::string>> marches[] = {
        {MembresSimples, {"R"}},
        {MembresGroupes, {"G"}},
        {MembresSimples | MembresDesSousGroupes, {"P", "Q", "R"}},
        {MembresSimples | MembresGroupes | MembresDesSousGroupes, {"G", "P", "Q", "R"}},
    };
    // Runs the same walk of H under four sets of flags. Sub-groups are met as members with
    // MembresGroupes, and their own members are reached with MembresDesSousGroupes.
    for (const auto& [drapeaux, attendus] : marches) {
        std::vector<std::string> vus;
        ASSERT_TRUE(Courante(seule));
        ParcoursGroupeDeSallesEnCours = false;
        // A callback that returns false lets the walk go on, and the walk itself then returns
        // false. During a call the relation handle and the current room are on the same member;
        // afterwards the room that was current before, S, is current again.
        EXPECT_FALSE(ParcourirMembresGroupe(h, [&] {
            EXPECT_TRUE(ParcoursGroupeDeSallesEnCours);
            EXPECT_EQ(cadre::Article<TRelationSalles>(TableRelationSalles)->Salle, SalleCourante());
            vus.push_back(NomSalleCourante());
            return false;
        }, drapeaux));
        EXPECT_FALSE(ParcoursGroupeDeSallesEnCours);
        EXPECT_EQ(SalleCourante(), seule);
        // Sorted because the walk promises no order that this test relies on.
        std::sort(vus.begin(), vus.end());
        EXPECT_EQ(vus, attendus) << drapeaux;
    }
    // G counts 3 and R counts 1, which makes 4. The members of G are not added, since G already
    // stands for them.
    EXPECT_EQ(SommeOccurrencesMembres(h, MembresSimples | MembresGroupes), 4u);
    // A callback that returns true stops the walk, which then returns true, so the walk doubles as
    // a search.
    EXPECT_TRUE(ParcourirMembresGroupe(h, [] { return NomSalleCourante() == "G"; }, MembresGroupes));
    EXPECT_EQ(PrioriteMaxGroupe(g), 2u);
    ASSERT_TRUE(Courante(h));
    EXPECT_TRUE(GroupeCourantContientSousGroupe());
    EXPECT_TRUE(SalleGroupeOuAvecMembres(h));
    EXPECT_FALSE(SalleGroupeOuAvecMembres(seule));

    // A group whose count fell to 1 is a false group.
    TSalle* hs = cadre::Article<TSalle>(TableSalle);
    ASSERT_TRUE(Courante(g));
    // Written through the handle because the checked setter refuses a count below the sum of the
    // members, here P and Q for 2.
    hs->NombreDOccurences = 1;
    ASSERT_TRUE(XiModifier(hs));
    TListeCardinaux faux{};
    ListerFauxGroupes(faux);
    ASSERT_EQ(faux.Nombre, 1u);
    EXPECT_EQ(faux.Elements[0], g);
    // The list owns its elements, so it starts empty and is released once read.
    LibererListeCardinaux(faux);
}

TEST_F(SallesTest, AttachingAndDetachingRooms)
{
    const uint32_t g = Salle("G", 3), p = Salle("P"), sansNom = SalleSansNom();
    // A wish of the room and two unavailabilities of the group.
    const auto semaines = TypeDomaineHebdomadaire::DeA(1, 10);
    ASSERT_TRUE(CreerDisponibilite(GA_Salle, p, GD_Voeu, semaines, 2, 1));
    ASSERT_TRUE(CreerDisponibilite(GA_Salle, g, GD_IndisponibiliteDure, semaines, 5, 4));
    ASSERT_TRUE(CreerDisponibilite(GA_Salle, g, GD_IndisponibiliteSouple, semaines, 8, 7));
    // Counts the availabilities recorded for the room itself. The callback gets the counter
    // through a void pointer and returns 0 to go on to the next one.
    auto disponibilites = [](uint32_t salle) {
        int32_t n = 0;
        ParcourirToutesDisponibilitesArticle(GA_Salle, salle, {}, true, &n, [](void* d) {
            ++*static_cast<int32_t*>(d);
            return 0;
        });
        return n;
    };
    ASSERT_EQ(disponibilites(p), 1);
    ASSERT_TRUE(CreerRelationSalles(g, p, 1));
    EXPECT_EQ(unites.faits, std::vector<std::string>{"dispos- P"});
    EXPECT_EQ(disponibilites(p), 0); // a member follows its group's
    // Refused attempts: a room already in the group, the placeholder as member, the placeholder as
    // group, and an unknown room. None of them leaves a relation behind.
    EXPECT_FALSE(CreerRelationSalles(g, p, 2));
    EXPECT_FALSE(CreerRelationSalles(g, sansNom, 2));
    EXPECT_FALSE(CreerRelationSalles(sansNom, p, 2));
    EXPECT_FALSE(CreerRelationSalles(g, 99, 2));
    EXPECT_EQ(cadre::Nombre(TableRelationSalles), 1u);
    ASSERT_TRUE(ChercherRelationSalles(g, p));
    ASSERT_TRUE(SupprimerRelationSallesCourante(false));
    EXPECT_EQ(unites.faits, (std::vector<std::string>{"dispos- P", "dispos G>P"}));
    EXPECT_EQ(GroupeDeSallesDeSalle(p), 0u);
    // On leaving, P receives copies of the two unavailabilities of G and goes from 0 to 2. The
    // wish it lost on joining does not come back, and G keeps its own two.
    EXPECT_EQ(disponibilites(p), 2);
    EXPECT_EQ(disponibilites(g), 2);
}

// Renumbering keeps the order and closes the gaps: 2, 5 and 9 become 1, 2 and 3, so C comes first,
// then A, then B.
TEST_F(SallesTest, PrioritiesAreRenumbered)
{
    const uint32_t g = Salle("G", 4), a = Salle("A"), b = Salle("B"), c = Salle("C");
    ASSERT_TRUE(CreerRelationSalles(g, a, 5));
    ASSERT_TRUE(CreerRelationSalles(g, b, 9));
    ASSERT_TRUE(CreerRelationSalles(g, c, 2));
    RenumeroterPrioritesGroupe(g);
    std::vector<std::pair<std::string, uint32_t>> ordre;
    ParcourirRelationsDuGroupeParPriorite(g, [&] {
        const auto* r = cadre::Article<TRelationSalles>(TableRelationSalles);
        ordre.emplace_back(NomSalle(r->Salle), r->Priorite);
        return false;
    });
    EXPECT_EQ(ordre, (std::vector<std::pair<std::string, uint32_t>>{{"C", 1}, {"A", 2}, {"B", 3}}));

    // Only the relations whose priority changes are written.
    const uint32_t h = Salle("H", 4), d = Salle("D"), e = Salle("E"), f = Salle("F");
    ASSERT_TRUE(CreerRelationSalles(h, d, 1));
    ASSERT_TRUE(CreerRelationSalles(h, e, 5));
    ASSERT_TRUE(CreerRelationSalles(h, f, 9));
    int ecritures = 0;
    // Installed after the rooms and relations are made, so the count starts at zero for the
    // renumbering. The function put in place counts the call and does not pass it on.
    TInstallationCrochet compteur(CrochetsDesModifications().MarquerModifiee, std::function<void()>([&] { ++ecritures; }));
    RenumeroterPrioritesGroupe(h);
    // From 1, 5 and 9 to 1, 2 and 3, D already has its rank; E and F are written, hence two calls.
    EXPECT_EQ(ecritures, 2);
    EXPECT_EQ(PrioriteMaxGroupe(h), 3u);
}

// Checks the answer codes for a new count of a room, then which of them let the change through. H
// holds S and R, S holds P, and G holds M1 to M4; V and O are groups by their count alone.
TEST_F(SallesTest, OccurrenceCountAnswers)
{
    const uint32_t h = Salle("H", 4), s = Salle("S", 2), r = Salle("R"), g = Salle("G", 5), m1 = Salle("M1"),
                   m2 = Salle("M2"), m3 = Salle("M3"), m4 = Salle("M4"), p = Salle("P"), vide = Salle("V", 3),
                   occupe = Salle("O", 5), seul = Salle("Seul");
    ASSERT_TRUE(CreerRelationSalles(h, s, 1));
    ASSERT_TRUE(CreerRelationSalles(h, r, 2));
    for (uint32_t m : {m1, m2, m3, m4})
        ASSERT_TRUE(CreerRelationSalles(g, m, 1));
    ASSERT_TRUE(CreerRelationSalles(s, p, 1));
    // Four courses at once in O at most, one in V.
    for (int i = 0; i < 4; ++i)
        CoursPose(occupe, 2, TypeDomaineHebdomadaire::Toutes());
    CoursPose(occupe, 3, TypeDomaineHebdomadaire::Toutes());
    CoursPose(vide, 5, TypeDomaineHebdomadaire::Toutes());
    // The measure is the highest number of courses at the same time. O has four at place 2 and one
    // at place 3, which gives 4, not 5.
    ASSERT_EQ(NombreMaxOccupationSalle(occupe, TypeDomaineHebdomadaire::Toutes()), 4u);
    ASSERT_EQ(NombreMaxOccupationSalle(vide, TypeDomaineHebdomadaire::Toutes()), 1u);
    struct Cas {
        uint32_t salle, nombre;
        int32_t reponse;
        uint32_t limite;
        const char* texte;
    };
    // limite is the bound that decided the answer. G has four members of 1, so 3 gives 8 and 1
    // gives 9, both with 4. O has four courses at once, so 3 gives 7 and 1 gives 12. S shares H,
    // of count 4, with R of count 1, which leaves 4 - 1 = 3: asking 4 gives 13, with the
    // subtraction as its text. V, with one course at most, can go down to 1 with answer 5.
    const Cas cas[] = {
        {r, 3, 2, 0, ""},      // a plain room in a group
        {g, 3, 8, 4, ""},      // below its members' sum
        {g, 101, 10, 100, ""}, // {g, 0} below
        {g, 0, 11, 1, ""},
        {99, 2, 6, 0, ""},
        {seul, 1, 0, 0, ""},
        {seul, 3, 1, 0, ""},
        {occupe, 3, 7, 4, ""},
        {g, 1, 9, 4, ""},
        {occupe, 1, 12, 4, ""},
        {vide, 1, 5, 1, ""},
        {g, 4, 4, 0, ""},
        {g, 6, 0, 0, ""},
        {s, 2, 3, 0, ""},
        {s, 3, 3, 0, ""},
        {s, 4, 13, 3, "4-1"},
    };
    for (const Cas& c : cas) {
        // Both outputs are declared anew for every case, so a bound or text from the case before
        // cannot pass for a fresh one.
        uint32_t limite = 0;
        std::string texte;
        EXPECT_EQ(VerifierNombreDOccurencesSalle(c.salle, c.nombre, limite, texte), c.reponse)
            << NomSalle(c.salle) << " " << c.nombre;
        EXPECT_EQ(limite, c.limite) << NomSalle(c.salle) << " " << c.nombre;
        EXPECT_EQ(texte, c.texte);
    }

    // Only 0, 1, 3, 4 and 5 change the count; 1 brings the new group's priorities, 5 deletes them.
    ASSERT_TRUE(Courante(r));
    EXPECT_FALSE(ModifierNombreDOccurencesSalleCourante(3));
    ASSERT_TRUE(Courante(seul));
    EXPECT_TRUE(ModifierNombreDOccurencesSalleCourante(3));
    EXPECT_EQ(NombreDOccurencesSalle(seul), 3u);
    ASSERT_TRUE(Courante(vide));
    EXPECT_TRUE(ModifierNombreDOccurencesSalleCourante(1));
    ASSERT_TRUE(Courante(g));
    EXPECT_FALSE(ModifierNombreDOccurencesSalleCourante(3));
    EXPECT_TRUE(ModifierNombreDOccurencesSalleCourante(4));
    // The first seven facts come from the joinings above, in their order. Then "Seul" becomes a
    // group and V stops being one; bringing G from 5 to 4 leaves it a group and adds no fact.
    EXPECT_EQ(unites.faits, (std::vector<std::string>{"dispos- S", "dispos- R", "dispos- M1", "dispos- M2", "dispos- M3",
                                                      "dispos- M4", "dispos- P", "priorites+ Seul", "priorites- V"}));
    TListeCardinaux liste{};
    AjouterDansListeTrieeSansDoublon(r, liste);
    AjouterDansListeTrieeSansDoublon(h, liste);
    // The list is both input and result: what was changed leaves it and what was refused stays.
    // The call returns true even though R stays.
    EXPECT_TRUE(ModifierNombreDOccurencesSallesDuTableau(liste, 5));
    ASSERT_EQ(liste.Nombre, 1u); // the room in a group stays
    EXPECT_EQ(liste.Elements[0], r);
    EXPECT_EQ(NombreDOccurencesSalle(h), 5u);
    LibererListeCardinaux(liste);
}

// A capacity of 0 means that none is set. A group may not ask for more than a member has, nor a
// member go below its group, and equal values are accepted.
TEST_F(SallesTest, CapacityAnswersAndSums)
{
    const uint32_t g = Salle("G", 2), m = Salle("M", 1, 25), n = Salle("N", 1, 0);
    ASSERT_TRUE(CreerRelationSalles(g, m, 1));
    ASSERT_TRUE(CreerRelationSalles(g, n, 2));
    int32_t limite = 0;
    // M has 25, less than the 28 asked for, so the answer is 3 with 25 as the bound. N has no
    // capacity and sets no bound.
    EXPECT_EQ(VerifierCapaciteSalle(g, 28, limite), 3);
    EXPECT_EQ(limite, 25);
    EXPECT_EQ(VerifierCapaciteSalle(g, 25, limite), 1);
    EXPECT_EQ(VerifierCapaciteSalle(g, 0, limite), 1);
    EXPECT_EQ(VerifierCapaciteSalle(99, 10, limite), 0);
    ASSERT_TRUE(Courante(g));
    EXPECT_FALSE(ModifierCapaciteSalleCourante(28));
    ASSERT_TRUE(ModifierCapaciteSalleCourante(20));
    // G now has 20, so M cannot go down to 15; the answer is 2 with 20 as the bound.
    EXPECT_EQ(VerifierCapaciteSalle(m, 15, limite), 2);
    EXPECT_EQ(limite, 20);
    // The map stands for the capacities under change, and answer 1 fills it.
    std::map<uint32_t, int32_t> carte{{g, 10}};
    EXPECT_EQ(VerifierCapaciteSalle(m, 15, limite, &carte), 1);
    EXPECT_EQ(carte[m], 15);
    // M counts for the 15 noted in the map, not for its stored 25, so 18 is too much for G. A
    // batch of changes can thus be checked against itself before anything is written.
    EXPECT_EQ(VerifierCapaciteSalle(g, 18, limite, &carte), 3);
    EXPECT_EQ(limite, 15);

    int32_t total = 0;
    ASSERT_TRUE(Courante(m));
    EXPECT_FALSE(SommerCapaciteSalleCourante(total));
    EXPECT_EQ(total, 25);
    ASSERT_TRUE(Courante(n));
    // A room without a capacity makes the sum unlimited: the total becomes the largest 32-bit
    // signed value, and true tells the caller that adding more is pointless.
    EXPECT_TRUE(SommerCapaciteSalleCourante(total));
    EXPECT_EQ(total, 2147483647);
    EXPECT_EQ(TexteCapaciteSalle(n), "-");
    // Bits of the mask choose the fields, here bit 3 for the name and bit 5 for the capacity.
    EXPECT_EQ(TracerSalle(n, 0b101000), "Salle : Nom = 'N'; Capacite = -;");
}

TEST_F(SallesTest, DeletionRunsItsStepsInOrder)
{
    const uint32_t h = Salle("H", 6), a = Salle("A"), g = Salle("G", 3), p = Salle("P"), q = Salle("Q"), k = Salle("K", 2),
                   r = Salle("R");
    ASSERT_TRUE(CreerRelationSalles(h, a, 4));
    ASSERT_TRUE(CreerRelationSalles(h, g, 1));
    ASSERT_TRUE(CreerRelationSalles(g, p, 1));
    ASSERT_TRUE(CreerRelationSalles(g, q, 2));
    ASSERT_TRUE(CreerRelationSalles(k, r, 1));
    // Drops the facts left by the joinings above, so the list compared below holds the deletion
    // alone.
    unites.faits.clear();
    // The steps of later units, registered out of order, run by rank after the groups are dealt with.
    const std::pair<int32_t, const char*> etapes[] = {
        {RangSuppressionSalle::Publications, "publications"},   {RangSuppressionSalle::Cours, "cours"},
        {RangSuppressionSalle::Disponibilites, "disponibilites"}, {RangSuppressionSalle::Precisions, "precisions"},
        {RangSuppressionSalle::RelationsCours, "relations"},     {RangSuppressionSalle::Modifications, "modifications"},
        {RangSuppressionSalle::SessionsRencontre, "rencontres"}, {RangSuppressionSalle::Violations, "violations"},
    };
    // The steps note the name of the room and whether it still has a group. The name has to be
    // readable, so the record must still exist when they run, and " (encore membre)" would betray
    // a step run before the room left its group.
    for (auto [rang, nom] : etapes)
        cadre::InscrireEtapeSuppression(TableSalle, rang, [this, nom = std::string(nom)](uint32_t s) {
            unites.faits.push_back(nom + " " + NomSalle(s) + (GroupeDeSallesDeSalle(s) == 0 ? "" : " (encore membre)"));
        });

    // A group inside a group: its members go to the outer group after its highest rank, each with a copy
    // of the group's availabilities first.
    ASSERT_TRUE(Courante(g));
    ASSERT_TRUE(SupprimerSalleCourante(false));
    // P and Q each get the availabilities of G on leaving it and lose them on joining H. The
    // priorities of G go next, then G itself leaves H, and the eight steps follow by rank.
    EXPECT_EQ(unites.faits,
              (std::vector<std::string>{"dispos G>P", "dispos- P", "dispos G>Q", "dispos- Q", "priorites- G", "dispos H>G",
                                        "cours G", "relations G", "precisions G", "rencontres G", "disponibilites G",
                                        "violations G", "modifications G", "publications G"}));
    EXPECT_FALSE(SalleExiste(g));
    std::vector<std::pair<std::string, uint32_t>> membres;
    ParcourirRelationsDuGroupeParPriorite(h, [&] {
        const auto* rel = cadre::Article<TRelationSalles>(TableRelationSalles);
        membres.emplace_back(NomSalle(rel->Salle), rel->Priorite);
        return false;
    });
    // The highest rank in H was 4, held by A, so P and Q follow with 5 and 6 in the order they had
    // in G.
    EXPECT_EQ(membres, (std::vector<std::pair<std::string, uint32_t>>{{"A", 4}, {"P", 5}, {"Q", 6}}));

    // A group outside any group: its members leave.
    unites.faits.clear();
    ASSERT_TRUE(Courante(k));
    ASSERT_TRUE(SupprimerSalleCourante(false));
    // With no outer group, R keeps the copy it received from K; no deletion follows as it did for
    // P and Q.
    EXPECT_EQ(unites.faits[0], "dispos K>R");
    EXPECT_EQ(unites.faits[1], "priorites- K");
    EXPECT_EQ(GroupeDeSallesDeSalle(r), 0u);
    EXPECT_EQ(cadre::Nombre(TableRelationSalles), 3u);

    // The placeholder goes only by force; a list keeps what could not go.
    TListeCardinaux liste{};
    AjouterDansListeTrieeSansDoublon(SalleSansNom(), liste);
    AjouterDansListeTrieeSansDoublon(r, liste);
    EXPECT_TRUE(SupprimerSallesDuTableau(liste));
    ASSERT_EQ(liste.Nombre, 1u);
    EXPECT_EQ(liste.Elements[0], SalleSansNom());
    LibererListeCardinaux(liste);

    // Deleted through the table frame, as a merge or another unit deletes a record, a member leaves its group
    // all the same: no relation is left naming a room that is gone.
    const uint32_t m = Salle("M");
    ASSERT_TRUE(CreerRelationSalles(h, m, 7));
    ASSERT_EQ(cadre::Nombre(TableRelationSalles), 4u);
    ASSERT_TRUE(cadre::Supprimer(TableSalle, m, false));
    EXPECT_EQ(cadre::Nombre(TableRelationSalles), 3u);
    EXPECT_EQ(GroupeDeSallesDeSalle(m), 0u);
}

// Checks that a change of site on a group reaches its members at both levels, and that uses are
// searched for on request.
TEST_F(SallesTest, SitesPassDownAndUsesAreComputedAsAsked)
{
    ASSERT_TRUE(CreerSite("Annexe"));
    // Finds the new site by its Ident, taken to be the one after that of the default site.
    const uint32_t annexe = SiteDIdent(IdentDuSite(SiteParDefaut()) + 1);
    ASSERT_NE(annexe, 0u);
    const uint32_t h = Salle("H", 6), g = Salle("G", 3), p = Salle("P"), r = Salle("R"), seule = Salle("S");
    ASSERT_TRUE(CreerRelationSalles(h, g, 1));
    ASSERT_TRUE(CreerRelationSalles(g, p, 1));
    ASSERT_TRUE(CreerRelationSalles(h, r, 2));
    ASSERT_TRUE(Courante(h));
    EXPECT_FALSE(ModifierSiteSalleCourante(99));
    ASSERT_TRUE(ModifierSiteSalleCourante(annexe));
    // P is two levels below H and follows as well, while S, outside the group, keeps its site.
    for (uint32_t s : {h, g, p, r})
        EXPECT_EQ(SiteDeSalle(s), annexe) << NomSalle(s);
    EXPECT_EQ(SiteDeSalle(seule), SiteParDefaut());
    EXPECT_EQ(CrochetsDesSites().SiteDuGroupeDeSalles(p), annexe);

    // Deleting the site sends its rooms to the default site.
    ASSERT_TRUE(ParcourirSites(2, [](void*) { return NomDuSiteCourant() == "Annexe"; }, nullptr));
    TSite* site = HandleSites();
    // Loads the annex into the site handle, since SupprimerSite acts on the current site.
    XiLireArticle(site, annexe);
    ASSERT_TRUE(SupprimerSite(false));
    EXPECT_EQ(SiteDeSalle(p), SiteParDefaut());

    // Only the asked uses are computed.
    int appels = 0;
    // A probe that says yes for whatever room it is given and counts its calls, so the test can
    // tell a use that was not asked for from one that was not found.
    cadre::InscrireSondeUtilisation(TableSalle, 1, [&](uint32_t) {
        ++appels;
        return true;
    });
    ASSERT_TRUE(Courante(g));
    EXPECT_EQ(DependancesSalleCourante(DependanceSalle::Groupe), DependanceSalle::Groupe);
    EXPECT_EQ(appels, 0);
    EXPECT_EQ(DependancesSalleCourante(0xFFF), DependanceSalle::Groupe | DependanceSalle::Disponibilites);
    // The result of the last search stays available without a new one, so appels is still 1
    // afterwards.
    EXPECT_EQ(DernieresDependancesSalle(), DependanceSalle::Groupe | DependanceSalle::Disponibilites);
    EXPECT_EQ(appels, 1);
    ASSERT_TRUE(Courante(seule));
    EXPECT_EQ(DependancesSalleCourante(DependanceSalle::Groupe | DependanceSalle::SansNom), 0u);
}

// The first argument of the checks asks for repair and the second for messages. A check that finds
// a fault returns false even when it repairs it; a further call tells whether the table is now in
// order.
TEST_F(SallesTest, TheChecksAndTheirRepairs)
{
    const uint32_t gep = SalleGEP("B");
    const uint32_t g = Salle("G", 2), p = Salle("P"), b = Salle("B");
    ASSERT_TRUE(CreerRelationSalles(g, p, 1));
    TSalle* h = cadre::Article<TSalle>(TableSalle);
    ASSERT_TRUE(Courante(b));
    ASSERT_TRUE(ModifierSalleGEPSalleCourante(gep));
    // Site 99 does not exist. It goes in through the handle because ModifierSiteSalleCourante
    // refuses an unknown site.
    h->Site = 99;
    ASSERT_TRUE(XiModifier(h));
    EXPECT_TRUE(VerifierTableSalles(false, false) == false);
    // The GEP room deleted behind the units' backs.
    {
        const cadre::TCascadesRetirees sansCascades(TableSalleGEP);
        ASSERT_TRUE(cadre::Supprimer(TableSalleGEP, gep, true));
    }
    EXPECT_FALSE(VerifierTableSalles(false, true));
    // Without repair the check stops at the first fault, so the bad GEP room is not reported here.
    // With repair, below, it goes on and reports both.
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{"NumeroSite incorrect pour la salle Salle : Nom = 'B';"});
    boite.Effacer();
    EXPECT_FALSE(VerifierTableSalles(true, true));
    EXPECT_EQ(boite.Textes(), (std::vector<std::string>{"NumeroSite incorrect pour la salle Salle : Nom = 'B';",
                                                        "NumeroSalleGEP incorrect pour la salle Salle : Nom = 'B';"}));
    EXPECT_TRUE(VerifierTableSalles(false, false));
    EXPECT_EQ(SiteDeSalle(b), SiteParDefaut());

    // Without its placeholder the check stops there, then brings it back.
    ASSERT_TRUE(cadre::Supprimer(TableSalle, SalleSansNom(), true));
    h->Site = 99;
    ASSERT_TRUE(Courante(b));
    // Plants a second fault in B. Its message is missing from the next check, which shows that the
    // check stopped at the lost placeholder.
    h->Site = 99;
    ASSERT_TRUE(XiModifier(h));
    boite.Effacer();
    EXPECT_FALSE(VerifierTableSalles(true, true));
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{"Il manque la Salle par défaut"});
    EXPECT_NE(SalleSansNom(), 0u);
    // The placeholder is back, so this pass reaches the bad site of B and repairs it, and the pass
    // after it finds nothing.
    EXPECT_FALSE(VerifierTableSalles(true, false));
    EXPECT_TRUE(VerifierTableSalles(false, false));

    // A group of one room still counts as a group while the rooms attached to it count; once they count for
    // nothing, it loses its memberships.
    EXPECT_TRUE(VerifierTableRelationsSalles(false, false));
    ASSERT_TRUE(Courante(g));
    h->NombreDOccurences = 1;
    ASSERT_TRUE(XiModifier(h));
    EXPECT_TRUE(VerifierTableRelationsSalles(false, false));
    ASSERT_TRUE(Courante(p));
    h->NombreDOccurences = 0;
    ASSERT_TRUE(XiModifier(h));
    boite.Effacer();
    // G counts 1 and its member P counts 0, so G no longer passes for a group. A relation has no
    // other group to fall back on, so the repair deletes it, and P leaves with a copy of the
    // availabilities of G.
    EXPECT_FALSE(VerifierTableRelationsSalles(true, true));
    EXPECT_EQ(boite.Textes(),
              (std::vector<std::string>{"NumeroGroupe n'est pas un groupe de salle pour la RelationSalles RelationSalles : N°1;",
                                        "Correction impossible pour la RelationSalles RelationSalles : N°1;"}));
    EXPECT_EQ(cadre::Nombre(TableRelationSalles), 0u);
    EXPECT_EQ(unites.faits.back(), "dispos G>P");
}

TEST_F(SallesTest, AnotherTableRepairedToAMissingPlaceholderBringsItBackWhole)
{
    // The extra table has to be declared between the usual declarations and the creation of the
    // tables, so everything is taken down and built again in that order.
    DetruireToutesLesTables();
    DeclarerToutesLesTables();
    cadre::Declarer(TableRenvoiSalle, *BaseCourante());
    BaseCourante()->CreerTables();
    InitialiserToutesLesTables();
    ASSERT_TRUE(cadre::Supprimer(TableSalle, SalleSansNom(), true));
    // Points to room 99, which does not exist, while the placeholder that should replace it has
    // just been deleted by force.
    ASSERT_TRUE(cadre::Creer(TableRenvoiSalle, [](void* a) { static_cast<TRenvoiSalle*>(a)->Salle = 99; }));
    EXPECT_FALSE(cadre::Verifier(TableRenvoiSalle, true, false));
    const uint32_t p = SalleSansNom();
    ASSERT_NE(p, 0u);
    // A count of 1 and the default site show that the placeholder was restored with its usual
    // values, not as a blank record.
    EXPECT_EQ(NombreDOccurencesSalle(p), 1u);
    EXPECT_EQ(SiteDeSalle(p), SiteParDefaut());
    EXPECT_EQ(cadre::Article<TRenvoiSalle>(TableRenvoiSalle)->Salle, p);
    RecreerToutesLesTables();
}

TEST_F(SallesTest, Dumps)
{
    const uint32_t gep = SalleGEP("B12");
    const uint32_t g = Salle("G", 2, 20), b = Salle("B12");
    ASSERT_TRUE(Courante(b));
    ASSERT_TRUE(ModifierSalleGEPSalleCourante(gep));
    ASSERT_TRUE(ModifierInfosSalleCourante("Info"));
    ASSERT_TRUE(CreerRelationSalles(g, b, 1));
    const std::string site = std::to_string(IdentDuSite(SiteParDefaut()));
    // 0x3F9 has bits 0 and 3 to 9 set, which gives the number and seven fields. "fin" closes the
    // line, and the two final flags add the dumps of the site and the GEP room on lines of their
    // own, indented by 2.
    EXPECT_EQ(TracerSalle(b, 0x3F9, "fin", 0, true, true),
              "Salle : N°" + std::to_string(b) + "; Nom = 'B12'; NombreDOccurences = 1; Capacite = -; Site = " + site +
                  "; SalleGEP = " + std::to_string(IdentSalleGEP(gep)) + "; EstExtraite = " +
                  TraduireCle("WinConst/Faux") + "; Infos = Info; fin\r\n" + TracerSite(SiteParDefaut(), 0x08, "", 2) +
                  "\r\n" + TracerSalleGEP(gep, 1u << 3, "", 2)); // the GEP room's name
    EXPECT_EQ(TracerSalle(g, 0b110000), "Salle : NombreDOccurences = 2; Capacite = 20;");
    // An unknown room gives a fixed phrase whatever the mask, with the indentation and the closing
    // text still applied.
    EXPECT_EQ(TracerSalle(99, 0x3FF, "x", 2), "  Salle N°99 inconnu x");
    // The relation names its group and room by Ident, whereas "N°" in these dumps is the number in
    // the table.
    EXPECT_EQ(TracerRelationSalles(1, 0b11001, "", 0, true, true),
              "RelationSalles : N°1; Groupe de salles = " + std::to_string(IdentSalle(g)) + "; Salle = " +
                  std::to_string(IdentSalle(b)) + ";\r\n" + TracerSalle(g, 1u << 3, "", 2) + "\r\n" +
                  TracerSalle(b, 1u << 3, "", 2));
}

// G counts 3 with a capacity of 30 and holds M1, SG holds X, and "Autre" holds M2. The candidates
// are set so that the reasons for refusal can be met one by one.
TEST_F(SallesTest, AdmissionIntoAGroup)
{
    const uint32_t g = Salle("G", 3, 30), petite = Salle("Petite", 1, 20), libre = Salle("Libre"), m1 = Salle("M1"),
                   m2 = Salle("M2"), autre = Salle("Autre", 2), sg = Salle("SG", 2), x = Salle("X");
    ASSERT_TRUE(CreerRelationSalles(g, m1, 1));
    ASSERT_TRUE(CreerRelationSalles(sg, x, 1));
    ASSERT_TRUE(CreerRelationSalles(autre, m2, 1));
    TOccupationSalle occupation;
    occupation.Dimensionner(10);
    const uint32_t site = SiteParDefaut();
    // Returns the answer together with the reasons. These start at 0xFFFF, so an expected 0 proves
    // that the function cleared them.
    auto evaluer = [&](uint32_t salle, bool somme, uint32_t nombre = 3, int32_t seuil1 = SansSeuil,
                       int32_t seuil2 = SansSeuil) {
        uint32_t raisons = 0xFFFF;
        const int32_t reponse =
            EvaluerAjoutSalleAuGroupe(g, salle, 30, somme, seuil1, seuil2, &raisons, occupation, nombre, site);
        return std::pair<int32_t, uint32_t>(reponse, raisons);
    };
    using R = std::pair<int32_t, uint32_t>;
    EXPECT_EQ(evaluer(petite, true), R(0, RaisonAjoutSalle::CapaciteInferieure));
    EXPECT_EQ(evaluer(libre, true), R(1, 0u));
    EXPECT_EQ(evaluer(g, false), R(0, RaisonAjoutSalle::GroupeLuiMeme));
    EXPECT_EQ(evaluer(m1, false), R(0, RaisonAjoutSalle::DejaDansLeGroupe));
    EXPECT_EQ(evaluer(m2, false), R(0, RaisonAjoutSalle::DansUnAutreGroupe));
    // With the sum asked for, M1 and "Libre" make 2, over a count of 1. The next line skips the
    // sum and the same room is accepted.
    EXPECT_EQ(evaluer(libre, true, 1), R(0, RaisonAjoutSalle::GroupeTropPetit));
    EXPECT_EQ(evaluer(libre, false, 1), R(1, 0u));
    EXPECT_EQ(evaluer(sg, true, 2), R(0, RaisonAjoutSalle::GroupeTropPetit));
    // With a variable for the reasons, the evaluation goes on after the first refusal and gathers
    // them.
    EXPECT_EQ(evaluer(petite, true, 1), R(0, RaisonAjoutSalle::CapaciteInferieure | RaisonAjoutSalle::GroupeTropPetit));
    // Without a reasons variable the first reason settles it.
    EXPECT_EQ(EvaluerAjoutSalleAuGroupe(g, petite, 30, true, SansSeuil, SansSeuil, nullptr, occupation, 1, site), 0);
    ASSERT_TRUE(CreerSite("Annexe"));
    ASSERT_TRUE(Courante(libre));
    ASSERT_TRUE(ModifierSiteSalleCourante(SiteDIdent(IdentDuSite(SiteParDefaut()) + 1)));
    EXPECT_EQ(evaluer(libre, true), R(0, RaisonAjoutSalle::AutreSite));
    // A group joining a group inside a group, a group holding a sub-group.
    ASSERT_TRUE(CreerRelationSalles(autre, g, 2));
    EXPECT_EQ(evaluer(sg, false, 5), R(0, RaisonAjoutSalle::GroupeDansGroupe));

    // Availabilities and courses of the room against the group's occupancy.
    ASSERT_TRUE(CreerDisponibilite(GA_Salle, x, GD_IndisponibiliteSouple, TypeDomaineHebdomadaire::DeA(1, 10), 4, 4));
    occupation.Resume[4] = IndisponibiliteSouple;
    // X already belongs to SG, which is a reason of its own, so the comparison isolates the flag
    // for availabilities.
    EXPECT_EQ(evaluer(x, false, 5).second & RaisonAjoutSalle::Indisponibilites, RaisonAjoutSalle::Indisponibilites);
    occupation.Resume[4] = 2;
    // The relation of G to "Autre" was the fourth one created, hence number 4.
    ASSERT_TRUE(cadre::Supprimer(TableRelationSalles, 4, true)); // G leaves "Autre"
    const uint32_t y = Salle("Y");
    // A course of room Y in week 3, at place 6.
    TypeDomaineHebdomadaire semaine3;
    semaine3.Inclure(3);
    const uint32_t cours = CoursPose(y, 6, semaine3);
    occupation.FixerCaseSemaine(3, 6, 2);
    // Two courses of the group at that time and the one of Y make 3, which just fits the count of
    // 3.
    EXPECT_EQ(evaluer(y, false), R(1, 0u));
    EXPECT_EQ(evaluer(y, false, 3, 2, 5), R(2, 0u)); // week 3 is of the selection: 3 courses over 2
    // The 3 courses do not exceed the first threshold of 3, so the answer stays 1. The second
    // threshold, 1, plays no part in week 3.
    EXPECT_EQ(evaluer(y, false, 3, 3, 1), R(1, 0u));
    occupation.FixerCaseSemaine(3, 6, 3);
    EXPECT_EQ(evaluer(y, false), R(0, RaisonAjoutSalle::Surcharge));
    occupation.FixerCaseSemaine(3, 6, 0 | IndisponibiliteStricte);
    // A strict unavailability leaves no room for the course even though the number of courses
    // beside it is 0.
    EXPECT_EQ(evaluer(y, false), R(0, RaisonAjoutSalle::Surcharge));
    occupation.FixerCaseSemaine(3, 6, 0);
    // The course holds the group three times besides the room: 4 over the group's 3.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(AjouterRessourceAuCours(cours, g, GenreRessource::Salle, semaine3));
    EXPECT_EQ(evaluer(y, false), R(0, RaisonAjoutSalle::Surcharge));
    EXPECT_FALSE(PeutAjouterSalleAuGroupe(g, y));
    EXPECT_TRUE(PeutAjouterSalleAuGroupe(g, Salle("Z"))); // no course
    EXPECT_FALSE(PeutAjouterSalleAuGroupe(g, petite));
}

// Two bases: the other one (slot + 1) is merged into this one, table by table.
TEST_F(SallesTest, MergeOfRoomsAndMemberships)
{
    // Both rounds start from freshly built bases and differ in the value passed as phase.
    for (uint8_t phase : {uint8_t(1), uint8_t(3)}) {
        SCOPED_TRACE(int(phase));
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        const uint32_t gep8 = SalleGEP("S8");
        const uint32_t b12 = Salle("B12", 1, 40);
        const uint32_t h = Salle("H", 4, 30);
        ASSERT_TRUE(CreerRelationSalles(h, b12, 3));
        const int32_t autre = Slot + 1;
        // Declared outside the block because the translations set up later need these numbers of
        // the other base.
        uint32_t siteSource = 0, gep7 = 0;
        {
            // Makes the other base current until the end of the block, so the same helpers fill it
            // and the first base is current again afterwards.
            BaseCouranteGuard b(autre);
            RecreerToutesLesTables();
            InitialiserToutesLesTables();
            siteSource = SiteParDefaut();
            ASSERT_TRUE(CreerSite("Annexe"));
            const uint32_t annexe = SiteDIdent(IdentDuSite(SiteParDefaut()) + 1);
            const uint32_t sb12 = Salle("b12", 1, 25), sh = Salle("H", 4), a = Salle("A"), z = Salle("Z"),
                           salle7 = Salle("Gep7"), salle9 = Salle("Gep9"), loin = Salle("Loin"), g2 = Salle("G2", 2),
                           petite = Salle("Pt", 1, 10);
            gep7 = SalleGEP("S7");
            const uint32_t gep9 = SalleGEP("S9");
            ASSERT_TRUE(cadre::Chercher(TableSalle, salle7) && ModifierSalleGEPSalleCourante(gep7));
            ASSERT_TRUE(cadre::Chercher(TableSalle, salle9) && ModifierSalleGEPSalleCourante(gep9));
            ASSERT_TRUE(cadre::Chercher(TableSalle, loin) && ModifierSiteSalleCourante(annexe));
            ASSERT_TRUE(cadre::Chercher(TableSalle, sh) && ModifierCapaciteSalleCourante(15));
            ASSERT_TRUE(CreerRelationSalles(sh, a, 1));
            ASSERT_TRUE(CreerRelationSalles(sh, sb12, 2));
            ASSERT_TRUE(CreerRelationSalles(sh, petite, 3));
            ASSERT_TRUE(CreerRelationSalles(g2, z, 1));
        }
        // Clears the translations of the round before, whose numbers would otherwise be applied to
        // the new tables.
        DetruireTranslations();
        InitialiserTranslations();
        // The sites as their merge left them: the annex has no translation here.
        AjouterTranslation(ContexteTranslationSites(), siteSource, SiteParDefaut());
        // The GEP rooms as theirs left them: "S7" is "S8" here, "S9" came not.
        AjouterTranslation(ContexteTable("SALLEGEP"), gep7, gep8);
        TDonneesFusion donnees;
        InitialiserOptionsFusion(donnees.Options);
        TypeTransfertBases transfert{autre, Slot, phase, phase, &donnees, 0};
        // A table keeps its state per base, so the descriptor is fetched with the wanted base
        // current for the time of the call.
        auto descripteur = [](const cadre::Table& t, int32_t slot) {
            BaseCouranteGuard b(slot);
            return cadre::Etat(t)->descripteur;
        };
        ASSERT_TRUE(descripteur(TableSalle, Slot)->SurTransfert(*descripteur(TableSalle, autre),
                                                                 *descripteur(TableSalle, Slot), transfert));
        // "b12" is "B12" here, "Loin" has no site here, "Gep9" no GEP room (left out in pass 3).
        std::vector<std::string> noms;
        // A star marks the rooms brought by the merge, which carry the extracted mark; "B12" and
        // "H", present here before, have none.
        ParcourirSalles(3, [&] {
            noms.push_back(NomSalleCourante() + (EstExtraiteSalleCourante(false) ? "*" : ""));
            return false;
        });
        std::vector<std::string> attendus = {"", "A*", "B12", "G2*", "Gep7*", "Gep9*", "H", "Pt*", "Z*"};
        if (phase == 3)
            attendus.erase(std::find(attendus.begin(), attendus.end(), "Gep9*"));
        EXPECT_EQ(noms, attendus);
        EXPECT_EQ(NombreDOccurencesSalle(b12), 1u);
        // "Gep7" pointed to "S7" over there and points to "S8" here, as the translation says.
        EXPECT_EQ(cadre::SurArticle(TableSalle, SalleDeNom("Gep7"), 0u, [](void* a) { return static_cast<TSalle*>(a)->SalleGEP; }), gep8);
        if (phase == 1) {
            EXPECT_EQ(cadre::SurArticle(TableSalle, SalleDeNom("Gep9"), 1u, [](void* a) { return static_cast<TSalle*>(a)->SalleGEP; }), 0u);
        }

        // The memberships: "A" joins "H" after its highest rank; "b12" is there already; "Pt" is too small
        // and keeps the availabilities "H" had there.
        std::vector<std::string> fusions;
        // Records who gives availabilities to whom. The source is a number of the other base, so
        // its name is read with that base current; the destination belongs to this one.
        TInstallationCrochet suiviFusion(
            CrochetsDesSalles().FusionnerDisponibilites,
            [&, reel = CrochetsDesSalles().FusionnerDisponibilites](int32_t base, uint32_t source, uint32_t destination) {
                std::string nom;
                {
                    BaseCouranteGuard b(base);
                    nom = NomSalle(source);
                }
                fusions.push_back(nom + ">" + NomSalle(destination));
                reel(base, source, destination);
            });
        // The memberships come after the rooms, because both ends of a relation have to exist here
        // before it can be made.
        ASSERT_TRUE(descripteur(TableRelationSalles, Slot)->SurTransfert(
            *descripteur(TableRelationSalles, autre), *descripteur(TableRelationSalles, Slot), transfert));
        std::vector<std::pair<std::string, uint32_t>> membres;
        ParcourirRelationsDuGroupeParPriorite(h, [&] {
            const auto* rel = cadre::Article<TRelationSalles>(TableRelationSalles);
            membres.emplace_back(NomSalle(rel->Salle), rel->Priorite);
            return false;
        });
        EXPECT_EQ(membres, (std::vector<std::pair<std::string, uint32_t>>{{"B12", 3}, {"A", 5}}));
        EXPECT_EQ(GroupeDeSallesDeSalle(SalleDeNom("Z")), SalleDeNom("G2"));
        EXPECT_EQ(fusions, std::vector<std::string>{"H>Pt"});
        // "Pt" seats 10 and "H" seats 30 here, so that relation is counted as not imported. "b12",
        // already a member, is not counted, and "A" has no capacity to compare.
        EXPECT_EQ(donnees.Options.RelationsSallesNonImportees, 1);
        LibererOptionsFusion(donnees.Options);
        vok::test::LibererEmplacementBase(autre);
    }
}

// After an old file is loaded, the rooms still hold the numbers of that file, and a later step
// replaces them through the translations.
TEST_F(SallesTest, ReferencesComeBackAfterAnOldBase)
{
    const uint32_t a = Salle("A"), b = Salle("B");
    TSalle* h = cadre::Article<TSalle>(TableSalle);
    ASSERT_TRUE(Courante(a));
    h->Site = 1; // the first site of the old file
    h->SalleGEP = 3;
    ASSERT_TRUE(XiModifier(h));
    ASSERT_TRUE(Courante(b));
    h->Site = 2; // a site the old file did not bring
    h->SalleGEP = 4;
    ASSERT_TRUE(XiModifier(h));
    ASSERT_TRUE(CreerSite("Annexe"));
    const uint32_t annexe = SiteDIdent(IdentDuSite(SiteParDefaut()) + 1);
    DetruireTranslations();
    InitialiserTranslations();
    AjouterTranslation(ContexteTranslationSites(), 1, annexe);
    AjouterTranslation(ContexteTable("SALLEGEP"), 3, 6);
    // Known numbers are translated: site 1 becomes the annex and GEP room 3 becomes 6. Unknown
    // ones fall back, site 2 to the default site and GEP room 4 to 0, which means none.
    ExecuterEtapesApresAncienFormat();
    EXPECT_EQ(SiteDeSalle(a), annexe);
    EXPECT_EQ(SiteDeSalle(b), SiteParDefaut());
    EXPECT_EQ(cadre::SurArticle(TableSalle, a, 0u, [](void* x) { return static_cast<TSalle*>(x)->SalleGEP; }), 6u);
    EXPECT_EQ(cadre::SurArticle(TableSalle, b, 9u, [](void* x) { return static_cast<TSalle*>(x)->SalleGEP; }), 0u);
}

} // namespace test_salles
