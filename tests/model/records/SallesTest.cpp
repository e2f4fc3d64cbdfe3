#include <gtest/gtest.h>

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Salles.h"
#include "settings/Sites.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace test_salles {

// What the later units would answer: GEP rooms (record n has Ident 100 + n), the availabilities and
// priorities touched (recorded), the highest course count of each room.
struct UnitesDeTest {
    std::map<uint32_t, bool> sallesGEP;
    std::map<uint32_t, uint32_t> occupationMax;
    std::vector<std::string> faits;
    TInstallationCrochet<CrochetsSalles> installation{CrochetsDesSalles(), CrochetsSalles{
        .SalleGEPDIdent = [this](uint32_t ident) { return sallesGEP.count(ident - 100) ? ident - 100 : 0u; },
        .IdentSalleGEP = [this](uint32_t n) { return sallesGEP.count(n) ? n + 100 : 0u; },
        .TracerSalleGEP = [](uint32_t n, int32_t i) { return std::string(size_t(i), ' ') + "SalleGEP " + std::to_string(n); },
        .SupprimerDisponibilites = [this](uint32_t s) { faits.push_back("dispos- " + NomSalle(s)); },
        .CopierDisponibilitesDuGroupe =
            [this](uint32_t g, uint32_t s) { faits.push_back("dispos " + NomSalle(g) + ">" + NomSalle(s)); },
        .FusionnerDisponibilites = {},
        .PlacesIndisponibles = {},
        .SupprimerPriorites = [this](uint32_t s) { faits.push_back("priorites- " + NomSalle(s)); },
        .MettreAJourPriorites = [this](uint32_t s) { faits.push_back("priorites+ " + NomSalle(s)); },
        .RemplirOccupation =
            [this](uint32_t s, const TypeDomaineHebdomadaire&, TOccupationSalle& o) {
                o.Dimensionner(4);
                o.Resume[2] = occupationMax.count(s) ? occupationMax[s] : 0;
            },
        .ParcourirCoursDeSalle = {},
    }};
};

class SallesTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 20;
    vok::test::MessagesEnregistres boite;
    UnitesDeTest unites;
    SallesTest() : TablesDeTest(Slot, {&TableSalle, &TableRelationSalles}) {}

    static uint32_t Salle(const std::string& nom, uint32_t nombre = 1, int32_t capacite = 0)
    {
        EXPECT_TRUE(CreerSalle(nom)) << nom;
        const uint32_t s = SalleDeNom(nom);
        TSalle* h = cadre::Article<TSalle>(TableSalle);
        XiLireArticle(h, s);
        h->NombreDOccurences = nombre;
        h->Capacite = capacite;
        EXPECT_TRUE(XiModifier(h));
        return s;
    }
    static bool Courante(uint32_t salle) { return cadre::Chercher(TableSalle, salle); }
    static std::vector<uint8_t> Fichier(uint32_t salle)
    {
        std::vector<uint8_t> o(80, 0xEE);
        std::fill(o.begin(), o.end(), 0);
        cadre::SurArticle(TableSalle, salle, 0, [&](void* a) {
            cadre::EcrireArticle(TableSalle, *cadre::Etat(TableSalle), a, o.data());
            return 0;
        });
        return o;
    }
};

void Poser32(std::vector<uint8_t>& o, size_t i, uint32_t v)
{
    for (size_t k = 0; k < 4; ++k)
        o[i + k] = uint8_t(v >> (8 * k));
}

void PoserTexte(std::vector<uint8_t>& o, size_t i, const std::string& t)
{
    o[i] = uint8_t(t.size());
    std::memcpy(&o[i + 1], t.data(), t.size());
}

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
    EXPECT_EQ(DependancesSalleCourante(0xFFF), DependanceSalle::SansNom);
}

TEST_F(SallesTest, NamesAreUniqueCaseIgnoredAndCut)
{
    ASSERT_TRUE(CreerSalle("Salle de musique 2"));
    EXPECT_EQ(NomSalle(SalleDeNom("salle de musiqu")), "Salle de musiqu");
    EXPECT_FALSE(CreerSalle("SALLE DE MUSIQUE"));
    ASSERT_TRUE(CreerSalle("B12"));
    ASSERT_TRUE(ChercherSalleDeNom("b12"));
    EXPECT_FALSE(ModifierNomSalleCourante("salle de MUSIQUE"));
    EXPECT_TRUE(ModifierNomSalleCourante("B13"));
    EXPECT_EQ(NombreDeSalles(), 3u);
}

TEST_F(SallesTest, FileRecordsOldAndNew)
{
    const uint32_t s = Salle("B12", 1, 30);
    ASSERT_TRUE(Courante(s));
    ASSERT_TRUE(ModifierInfosSalleCourante("Laboratoire de physique-chimie, au 1er étage"));
    EXPECT_EQ(InfosSalleCourante(), "Laboratoire de physique-chimie, au 1er é");
    ASSERT_TRUE(FixerEstExtraiteSalleCourante(true));
    std::vector<uint8_t> attendu(80, 0);
    Poser32(attendu, 0, IdentSalle(s));
    PoserTexte(attendu, 4, "B12");
    Poser32(attendu, 20, 1);
    Poser32(attendu, 24, 30);
    Poser32(attendu, 28, uint32_t(IdentDuSite(SiteParDefaut())));
    attendu[36] = 40;
    std::memcpy(&attendu[37], "Laboratoire de physique-chimie, au 1er \xE9", 40);
    EXPECT_EQ(Fichier(s), attendu);

    // A GEP room is stored as its Ident.
    unites.sallesGEP = {{7, true}};
    ASSERT_TRUE(Courante(s));
    EXPECT_FALSE(ModifierSalleGEPSalleCourante(8));
    ASSERT_TRUE(ModifierSalleGEPSalleCourante(7));
    Poser32(attendu, 32, 107);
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
    ASSERT_TRUE(cadre::LireArticle(TableSalle, e, ancienne, attendu.data(), &lue, 0));
    EXPECT_EQ(lue.Infos[0], 0);
    EXPECT_EQ(lue.Site, SiteParDefaut());
    EXPECT_EQ(lue.SalleGEP, 7u);
    EXPECT_EQ(lue.Capacite, 30);
    ASSERT_TRUE(cadre::LireArticle(TableSalle, e, cadre::DispositionCourante(TableSalle), attendu.data(), &lue, 0));
    EXPECT_EQ(cadre::LireTexte(&lue, offsetof(TSalle, Infos), 41), "Laboratoire de physique-chimie, au 1er é");
    EXPECT_EQ(lue.EstExtraite, 0);
    std::vector<uint8_t> mauvais = attendu;
    Poser32(mauvais, 28, 999);
    EXPECT_FALSE(cadre::LireArticle(TableSalle, e, ancienne, mauvais.data(), &lue, 0));
    mauvais = attendu;
    Poser32(mauvais, 32, 109);
    EXPECT_FALSE(cadre::LireArticle(TableSalle, e, cadre::DispositionCourante(TableSalle), mauvais.data(), &lue, 0));
    Poser32(mauvais, 32, 0);
    EXPECT_TRUE(cadre::LireArticle(TableSalle, e, cadre::DispositionCourante(TableSalle), mauvais.data(), &lue, 0));

    // Through the base file; the GEP room gone, the room is left out.
    const uint32_t g = Salle("G1", 2);
    ASSERT_TRUE(CreerRelationSalles(g, s, 4));
    std::vector<uint8_t> relation(16, 0xEE), attenduRelation(16, 0);
    ASSERT_TRUE(ChercherRelationSalles(g, s));
    cadre::EcrireArticle(TableRelationSalles, *cadre::Etat(TableRelationSalles),
                         cadre::Article<TRelationSalles>(TableRelationSalles), relation.data());
    Poser32(attenduRelation, 0, 1);
    Poser32(attenduRelation, 4, IdentSalle(g));
    Poser32(attenduRelation, 8, IdentSalle(s));
    Poser32(attenduRelation, 12, 4);
    EXPECT_EQ(relation, attenduRelation);
    std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    EXPECT_EQ(NombreDeSalles(), 3u);
    ASSERT_TRUE(ChercherSalleDeNom("B12"));
    EXPECT_FALSE(EstExtraiteSalleCourante(false));
    EXPECT_EQ(InfosSalleCourante(), "Laboratoire de physique-chimie, au 1er é");
    EXPECT_EQ(GroupeDeSallesDeSalle(SalleDeNom("B12")), SalleDeNom("G1"));
    unites.sallesGEP.clear();
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    EXPECT_EQ(NombreDeSalles(), 2u);
    EXPECT_EQ(cadre::Nombre(TableRelationSalles), 0u);
    EXPECT_EQ(rapports, (std::vector<std::string>{"SALLE 3/2", "RELATIONSALLES 1/0"}));
}

TEST_F(SallesTest, OldRelationsRankMembersByName)
{
    const uint32_t g = Salle("G", 3), z = Salle("Zeta"), a = Salle("Alpha");
    TypeVersion v10{};
    v10.Majeure = 10;
    const cadre::Disposition& ancienne = cadre::DispositionPourVersion(TableRelationSalles, v10);
    ASSERT_EQ(ancienne.taille, 12u);
    cadre::EtatTable& e = *cadre::Etat(TableRelationSalles);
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
    Poser32(inconnue, 4, 999);
    Poser32(inconnue, 8, IdentSalle(a));
    TRelationSalles r{};
    EXPECT_FALSE(cadre::LireArticle(TableRelationSalles, e, ancienne, inconnue.data(), &r, 0));
}

TEST_F(SallesTest, NatureGroupNamesAndMemberWalks)
{
    const uint32_t h = Salle("H", 6), g = Salle("G", 3), p = Salle("P"), q = Salle("Q"), r = Salle("R"), seule = Salle("S");
    ASSERT_TRUE(CreerRelationSalles(h, g, 1));
    ASSERT_TRUE(CreerRelationSalles(g, p, 1));
    ASSERT_TRUE(CreerRelationSalles(g, q, 2));
    ASSERT_TRUE(CreerRelationSalles(h, r, 2));
    EXPECT_EQ(NatureSalle(seule), 1);
    EXPECT_EQ(NatureSalle(r), 5);
    EXPECT_EQ(NatureSalle(p), 13);
    EXPECT_EQ(NatureSalle(h), 2);
    EXPECT_EQ(NatureSalle(g), 6);
    EXPECT_EQ(NomGroupeDeSalles(p, false, false), "G");
    EXPECT_EQ(NomGroupeDeSalles(p, true, true), " (G)");
    EXPECT_EQ(NomGroupeDeSalles(p, true, false), "(G)");
    EXPECT_EQ(NomGroupeDeSalles(seule, true, true), "");
    EXPECT_EQ(GroupeDeSallesRacine(p), h);
    EXPECT_EQ(GroupeDeSallesRacine(seule), 0u);
    EXPECT_TRUE(EstDansGroupe(p, h));
    EXPECT_TRUE(EstDansGroupe(p, p));
    EXPECT_FALSE(EstDansGroupe(r, g));
    std::vector<uint32_t> groupes;
    EXPECT_TRUE(ListeGroupesDeSalle(&groupes, p, true));
    EXPECT_EQ(groupes, (std::vector<uint32_t>{p, g, h}));
    EXPECT_FALSE(ListeGroupesDeSalle(nullptr, p, true));
    EXPECT_EQ(NombreDeSallesAffichables(), 3u); // H, G and S

    const std::pair<uint32_t, std::vector<std::string>> marches[] = {
        {MembresSimples, {"R"}},
        {MembresGroupes, {"G"}},
        {MembresSimples | MembresDesSousGroupes, {"P", "Q", "R"}},
        {MembresSimples | MembresGroupes | MembresDesSousGroupes, {"G", "P", "Q", "R"}},
    };
    for (const auto& [drapeaux, attendus] : marches) {
        std::vector<std::string> vus;
        ASSERT_TRUE(Courante(seule));
        ParcoursGroupeDeSallesEnCours = false;
        EXPECT_FALSE(ParcourirMembresGroupe(h, [&] {
            EXPECT_TRUE(ParcoursGroupeDeSallesEnCours);
            EXPECT_EQ(cadre::Article<TRelationSalles>(TableRelationSalles)->Salle, SalleCourante());
            vus.push_back(NomSalleCourante());
            return false;
        }, drapeaux));
        EXPECT_FALSE(ParcoursGroupeDeSallesEnCours);
        EXPECT_EQ(SalleCourante(), seule);
        std::sort(vus.begin(), vus.end());
        EXPECT_EQ(vus, attendus) << drapeaux;
    }
    EXPECT_EQ(SommeOccurrencesMembres(h, MembresSimples | MembresGroupes), 4u);
    EXPECT_TRUE(ParcourirMembresGroupe(h, [] { return NomSalleCourante() == "G"; }, MembresGroupes));
    EXPECT_EQ(PrioriteMaxGroupe(g), 2u);
    ASSERT_TRUE(Courante(h));
    EXPECT_TRUE(GroupeCourantContientSousGroupe());
    EXPECT_TRUE(SalleGroupeOuAvecMembres(h));
    EXPECT_FALSE(SalleGroupeOuAvecMembres(seule));

    // A group whose count fell to 1 is a false group.
    TSalle* hs = cadre::Article<TSalle>(TableSalle);
    ASSERT_TRUE(Courante(g));
    hs->NombreDOccurences = 1;
    ASSERT_TRUE(XiModifier(hs));
    TListeCardinaux faux{};
    ListerFauxGroupes(faux);
    ASSERT_EQ(faux.Nombre, 1u);
    EXPECT_EQ(faux.Elements[0], g);
    LibererListeCardinaux(faux);
}

TEST_F(SallesTest, AttachingAndDetachingRooms)
{
    const uint32_t g = Salle("G", 3), p = Salle("P"), sansNom = SalleSansNom();
    ASSERT_TRUE(CreerRelationSalles(g, p, 1));
    EXPECT_EQ(unites.faits, std::vector<std::string>{"dispos- P"});
    EXPECT_FALSE(CreerRelationSalles(g, p, 2));
    EXPECT_FALSE(CreerRelationSalles(g, sansNom, 2));
    EXPECT_FALSE(CreerRelationSalles(sansNom, p, 2));
    EXPECT_FALSE(CreerRelationSalles(g, 99, 2));
    EXPECT_EQ(cadre::Nombre(TableRelationSalles), 1u);
    ASSERT_TRUE(ChercherRelationSalles(g, p));
    ASSERT_TRUE(SupprimerRelationSallesCourante(false));
    EXPECT_EQ(unites.faits, (std::vector<std::string>{"dispos- P", "dispos G>P"}));
    EXPECT_EQ(GroupeDeSallesDeSalle(p), 0u);
}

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
}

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
    unites.occupationMax = {{occupe, 4}, {vide, 1}};
    struct Cas {
        uint32_t salle, nombre;
        int32_t reponse;
        uint32_t limite;
        const char* texte;
    };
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
    EXPECT_EQ(unites.faits, (std::vector<std::string>{"dispos- S", "dispos- R", "dispos- M1", "dispos- M2", "dispos- M3",
                                                      "dispos- M4", "dispos- P", "priorites+ Seul", "priorites- V"}));
    TListeCardinaux liste{};
    AjouterDansListeTrieeSansDoublon(r, liste);
    AjouterDansListeTrieeSansDoublon(h, liste);
    EXPECT_TRUE(ModifierNombreDOccurencesSallesDuTableau(liste, 5));
    ASSERT_EQ(liste.Nombre, 1u); // the room in a group stays
    EXPECT_EQ(liste.Elements[0], r);
    EXPECT_EQ(NombreDOccurencesSalle(h), 5u);
    LibererListeCardinaux(liste);
}

TEST_F(SallesTest, CapacityAnswersAndSums)
{
    const uint32_t g = Salle("G", 2), m = Salle("M", 1, 25), n = Salle("N", 1, 0);
    ASSERT_TRUE(CreerRelationSalles(g, m, 1));
    ASSERT_TRUE(CreerRelationSalles(g, n, 2));
    int32_t limite = 0;
    EXPECT_EQ(VerifierCapaciteSalle(g, 28, limite), 3);
    EXPECT_EQ(limite, 25);
    EXPECT_EQ(VerifierCapaciteSalle(g, 25, limite), 1);
    EXPECT_EQ(VerifierCapaciteSalle(g, 0, limite), 1);
    EXPECT_EQ(VerifierCapaciteSalle(99, 10, limite), 0);
    ASSERT_TRUE(Courante(g));
    EXPECT_FALSE(ModifierCapaciteSalleCourante(28));
    ASSERT_TRUE(ModifierCapaciteSalleCourante(20));
    EXPECT_EQ(VerifierCapaciteSalle(m, 15, limite), 2);
    EXPECT_EQ(limite, 20);
    // The map stands for the capacities under change, and answer 1 fills it.
    std::map<uint32_t, int32_t> carte{{g, 10}};
    EXPECT_EQ(VerifierCapaciteSalle(m, 15, limite, &carte), 1);
    EXPECT_EQ(carte[m], 15);
    EXPECT_EQ(VerifierCapaciteSalle(g, 18, limite, &carte), 3);
    EXPECT_EQ(limite, 15);

    int32_t total = 0;
    ASSERT_TRUE(Courante(m));
    EXPECT_FALSE(SommerCapaciteSalleCourante(total));
    EXPECT_EQ(total, 25);
    ASSERT_TRUE(Courante(n));
    EXPECT_TRUE(SommerCapaciteSalleCourante(total));
    EXPECT_EQ(total, 2147483647);
    EXPECT_EQ(TexteCapaciteSalle(n), "-");
    EXPECT_EQ(TracerSalle(n, 0b101000), "Salle : Nom = 'N'; Capacite = -;");
}

} // namespace test_salles
