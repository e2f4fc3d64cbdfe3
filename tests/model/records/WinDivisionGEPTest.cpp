/*
 * Tests GEP divisions and GEP groups from their byte layouts up to whole-base operations: reading
 * old versions and streams, lookups, deletions, the check with repair, text dumps and merging.
 * Much of the code under test works on a current record per table, so the order of calls matters:
 * creating or finding a record selects the one that the following Modifier, Texte and Article
 * calls act on. The fixture's helpers return record numbers, with 0 for a refused creation. Files
 * and streams instead carry Idents or old record numbers, and many expectations turn on how these
 * are resolved to record numbers of the current base.
 */
#include <gtest/gtest.h>

#include "datafile/AncienFormat.h"
#include "datafile/TransfertEtablissements.h"
#include "framework/base/Crochets.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/Classes.h"
#include "model/records/TablesEtablissementDeTest.h"
#include "support/BaseDeTest.h"
#include "support/MessagesEnregistres.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace test_win_division_gep {

using vok::test::MessagesEnregistres;

class DivisionGEPTest : public vok::test::TablesEtablissementDeTest {
protected:
    static constexpr int32_t Slot = 22;
    // The merge test opens a second base here, beside the fixture's own one in Slot.
    static constexpr int32_t Autre = Slot + 1;
    DivisionGEPTest() : TablesEtablissementDeTest(Slot) {}

    // Returns the new record number and leaves the division current, so a Modifier call straight
    // after it changes this division. A refused addition, such as a name already taken in the
    // establishment, gives 0. With etablissement at 0, the establishment is whatever
    // InitialiserDivisionGEPCourante set up.
    static uint32_t Division(std::string_view nom, bool partie = false, uint32_t etablissement = 0)
    {
        InitialiserDivisionGEPCourante();
        FixerNomDivisionGEPCourante(nom);
        FixerPartieDivisionGEPCourante(partie);
        // Written into the record before it is added, because names are unique per establishment:
        // "3B" can exist in both the principal and the second one, and the addition must be judged
        // against the right one.
        if (etablissement != 0)
            cadre::Article<TDivisionGEP>(TableDivisionGEP)->Etablissement = etablissement;
        return AjouterDivisionGEPCourante() ? XiNumeroCourant(cadre::Handle(TableDivisionGEP)) : 0;
    }
    // Adds an establishment besides the principal one and leaves it current, which callers may
    // rely on through EtablissementCourant(). Returns 0 on failure.
    static uint32_t Second()
    {
        const bool cree = cadre::Creer(TableEtablissement, [](void* a) {
            static_cast<TEtablissement*>(a)->RangEtablissement = 1;
            cadre::PoserTexte(a, offsetof(TEtablissement, NumeroRNE), 9, "0759999B");
        });
        return cree ? EtablissementCourant() : 0;
    }
    // Looks the table up by name in the current base, so the result depends on which base is
    // current at the call.
    static TNetXi& Descripteur(const cadre::Table& t) { return *BaseCourante()->ChercherTable(t.nom); }
    // A GEP teacher of the principal establishment, left current.
    static uint32_t ProfesseurGEP(std::string_view numero)
    {
        InitialiserProfesseurGEP();
        FixerIdentiteProfesseurGEPCourant(numero, "DUPONT", std::string("Jean ") + std::string(numero));
        return AjouterProfesseurGEPCourant() ? XiNumeroCourant(cadre::Handle(TableProfesseurGEP)) : 0;
    }
    static constexpr uint32_t Aucun = 77; // a record number no table holds
};

// Writes one fully filled division in the current layout, compares it byte for byte, then reads
// the same data back through older and current layouts.
TEST_F(DivisionGEPTest, DivisionLayoutsByVersion)
{
    const uint32_t p = ProfesseurGEP("N1");
    ASSERT_NE(p, 0u);
    const uint32_t identP = IdentProfesseurGEP(p);
    ASSERT_TRUE(CreerContrat("3"));
    const uint32_t d = Division("3A");
    ASSERT_TRUE(ModifierEffectifDivisionGEPCourante(28));
    ASSERT_TRUE(ModifierProfPrincipalDivisionGEPCourante(p));
    // A refused change must leave the previous value in place: the expected bytes below still hold
    // the Ident of p, and contract Ident 2 after the refusal that follows.
    EXPECT_FALSE(ModifierProfPrincipalDivisionGEPCourante(Aucun));
    ASSERT_TRUE(ModifierTraiteDivisionGEPCourante(true));
    ASSERT_TRUE(ModifierANFFDivisionGEPCourante("AB123"));
    ASSERT_TRUE(ModifierContratDivisionGEPCourante(ContratDIdent(2)));
    EXPECT_FALSE(ModifierContratDivisionGEPCourante(Aucun));
    EXPECT_FALSE(ModifierEtablissementDivisionGEPCourante(Aucun));
    // The main teacher is stored by its GEP teacher's Ident.
    std::vector<uint8_t> attendu = Fiche(52, {{0, IdentDivisionGEP(d)}, {24, 28}, {32, identP}, {44, 1}, {48, 2}},
                                         {{4, "3A"}, {37, "AB12"}});
    // The Traite flag is a single byte, directly followed by the ANFF text at 37.
    attendu[36] = 1;
    std::vector<uint8_t> o(52, 0);
    cadre::EcrireArticle(TableDivisionGEP, *cadre::Etat(TableDivisionGEP),
                         cadre::Article<TDivisionGEP>(TableDivisionGEP), o.data());
    EXPECT_EQ(o, attendu);

    cadre::EtatTable& e = *cadre::Etat(TableDivisionGEP);
    struct Cas {
        TypeVersion version;
        uint32_t taille;
        uint32_t etablissement, contrat;
    };
    // The rows are evaluated in order, and this matters: Second() in the middle row creates the
    // establishment that the last row names as record 2. The 44-byte layout has neither
    // establishment nor contract, so both get defaults; the 48-byte one adds the establishment at
    // 44, the 52-byte one the contract at 48.
    const Cas cas[] = {
        {Version(10, 9, 0, 0), 44, EtablissementParDefaut(), ContratSansCode()},
        {Version(11, 0, 0, 9), 48, Second(), ContratSansCode()},
        {Version(11, 0, 1, 0), 52, 2, ContratDIdent(2)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.taille);
        const cadre::Disposition& l = cadre::DispositionPourVersion(TableDivisionGEP, c.version);
        ASSERT_EQ(l.taille, c.taille);
        // The older layouts are prefixes of the current one, so cutting the 52 bytes at 44 or 48
        // gives a valid older record.
        std::vector<uint8_t> fiche(attendu.begin(), attendu.begin() + c.taille);
        if (c.taille >= 48)
            octets::PutU32(&fiche[44], IdentEtablissement(c.etablissement));
        TDivisionGEP lu{};
        ASSERT_TRUE(cadre::LireArticle(TableDivisionGEP, e, l, fiche.data(), &lu, 0));
        EXPECT_EQ(+lu.ProfPrincipal, p);
        EXPECT_EQ(+lu.Effectif, 28);
        EXPECT_EQ(+lu.Etablissement, c.etablissement);
        EXPECT_EQ(+lu.Contrat, c.contrat);
    }
    // What cannot be found leaves the division out; a contract Ident of 0 is none.
    const cadre::Disposition& l = cadre::DispositionCourante(TableDivisionGEP);
    struct Abandon {
        size_t position;
        uint32_t valeur;
        bool lu;
    };
    // The positions are those of the teacher, establishment and contract Idents. A teacher Ident
    // of 0 also means none and is accepted, while identP + 1 matches no teacher and makes the read
    // fail.
    for (Abandon a : {Abandon{32, identP + 1, false}, Abandon{32, 0, true}, Abandon{44, 9, false}, Abandon{48, 9, false},
                      Abandon{48, 0, true}}) {
        std::vector<uint8_t> fiche = attendu;
        octets::PutU32(&fiche[a.position], a.valeur);
        TDivisionGEP lu{};
        EXPECT_EQ(cadre::LireArticle(TableDivisionGEP, e, l, fiche.data(), &lu, 0), a.lu) << a.position;
    }
}

TEST_F(DivisionGEPTest, BasesBefore11011CreateTheContractPlaceholderBeforeTheirDivisions)
{
    // At the current version the table has no such hook.
    EXPECT_FALSE(Descripteur(TableDivisionGEP).SurAvantLecture);
    // The version must be set before the tables are created again, as the creation decides from it
    // whether the table gets its hook.
    EnteteBaseCourante() = Version(11, 0, 0, 0);
    RecreerToutesLesTables();
    // The tables were created again but not initialised, so there is neither a default
    // establishment nor a placeholder contract yet.
    EXPECT_EQ(ContratSansCode(), 0u);
    EXPECT_EQ(EtablissementParDefaut(), 0u);
    TNetXi& t = Descripteur(TableDivisionGEP);
    ASSERT_TRUE(t.SurAvantLecture);
    ASSERT_TRUE(t.SurAvantLecture(t, 0));
    EXPECT_NE(ContratSansCode(), 0u);
    EXPECT_NE(EtablissementParDefaut(), 0u);
    EXPECT_EQ(NombreDeContrats(), 1u);
    TDivisionGEP lu{};
    // This 48-byte record has no contract field. Its establishment Ident 1 can only be resolved
    // because the hook has just created that establishment, and the missing contract becomes the
    // placeholder.
    ASSERT_TRUE(cadre::LireArticle(TableDivisionGEP, *cadre::Etat(TableDivisionGEP), *cadre::Etat(TableDivisionGEP)->lue,
                                   Fiche(48, {{0, 4}, {44, 1}}, {{4, "5B"}}).data(), &lu, 0));
    EXPECT_EQ(+lu.Contrat, ContratSansCode());
}

TEST_F(DivisionGEPTest, OldStreams)
{
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
    // Translations map record numbers of an older base to those of this one. They are emptied
    // first so that just the entry added below and those made by the reading itself count.
    DetruireTranslations();
    InitialiserTranslations();
    // The older base's second GEP teacher is this one.
    const uint32_t p = ProfesseurGEP("N1");
    AjouterTranslation(ContexteTable("PROFESSEURGEP"), 2, p);
    // Changed after the tables are set up, so only the stream reading sees the old version.
    EnteteBaseCourante().Majeure = 9;
    // A 40-byte record has no Ident: the name starts at 0, and the teacher at 28 is a record
    // number of the older base, to be translated. Here 2 becomes p through the entry above.
    std::vector<uint8_t> flux = Fiche(40, {{20, 25}, {28, 2}}, {{0, "6B"}, {33, "X1"}});
    flux[32] = 1;
    std::vector<uint8_t> partie = Fiche(40, {{20, 12}, {28, 7}}, {{0, "6B G1"}});
    partie[24] = 1;
    flux.insert(flux.end(), partie.begin(), partie.end());
    TFluxAncienFormat lecture(flux);
    LireDivisionsGEPBaseAncienne(lecture, 2, true);
    // Nothing left means that both 40-byte records were consumed, no more and no less.
    EXPECT_EQ(lecture.Reste(), 0u);
    ASSERT_EQ(NombreDeDivisionsGEP(), 2u);
    // Records without an Ident are known by their rank in the stream. Each rank is replaced in
    // place by the new record number.
    uint32_t premiere = 1, seconde = 2;
    ASSERT_TRUE(AppliquerTranslation(premiere, ContexteTable("DIVISIONGEP")));
    ASSERT_TRUE(AppliquerTranslation(seconde, ContexteTable("DIVISIONGEP")));
    ASSERT_TRUE(cadre::Chercher(TableDivisionGEP, premiere));
    // This refers to the table's current record, not to a copy: after the later search for
    // seconde, the same d shows the second division.
    const TDivisionGEP& d = *cadre::Article<TDivisionGEP>(TableDivisionGEP);
    EXPECT_EQ(NomDivisionGEPCourante(), "6B");
    EXPECT_EQ(+d.ProfPrincipal, p);
    EXPECT_EQ(+d.Effectif, 25);
    EXPECT_EQ(TexteTraiteDivisionGEPCourante(), "Vrai");
    EXPECT_EQ(+d.Etablissement, EtablissementParDefaut());
    EXPECT_EQ(+d.Contrat, ContratSansCode());
    ASSERT_TRUE(cadre::Chercher(TableDivisionGEP, seconde));
    // Unlike an unknown teacher Ident in a current record, an untranslated number (7 here) does
    // not cost the division; it just loses its main teacher.
    EXPECT_EQ(+d.ProfPrincipal, 0u); // no translation of its teacher
    EXPECT_TRUE(PartieDivisionGEP(seconde));

    // From 10: current records; the skip flag reads them for nothing.
    EnteteBaseCourante().Majeure = 10;
    const std::vector<uint8_t> recent = Fiche(52, {{0, 40}, {44, 1}}, {{4, "5C"}});
    TFluxAncienFormat passe(recent);
    LireDivisionsGEPBaseAncienne(passe, 1, false);
    EXPECT_EQ(passe.Reste(), 0u);
    // The skipped record still had to be consumed, or whatever follows it in a stream would be
    // read from the wrong place.
    EXPECT_EQ(NombreDeDivisionsGEP(), 2u);
    TFluxAncienFormat lu(recent);
    LireDivisionsGEPBaseAncienne(lu, 1, true);
    // The Ident 40 of the record is kept, so the division can be found by it whatever record
    // number it received.
    EXPECT_EQ(NomDivisionGEP(DivisionGEPDIdent(40)), "5C");
}

TEST_F(DivisionGEPTest, SeeksByNameAndWalks)
{
    const uint32_t second = Second();
    const uint32_t a = Division("3A");
    const uint32_t partie = Division("3A1", true);
    const uint32_t b = Division("3b", false, second);
    EXPECT_TRUE(ChercherDivisionGEP(second, false, "3B")); // case ignored
    // The search is limited to the given establishment, and "3b" belongs to the second one.
    EXPECT_FALSE(ChercherDivisionGEP(EtablissementParDefaut(), false, "3B"));
    EXPECT_EQ(Division("3a"), 0u); // the same name in the same establishment
    // By name over the establishments: the exact case only.
    EXPECT_EQ(DivisionGEPDeNom("3A", false), a);
    EXPECT_EQ(DivisionGEPDeNom("3a", false), 0u);
    EXPECT_EQ(DivisionGEPDeNom("3b", false), b);
    EXPECT_EQ(DivisionGEPDeNom("3B", false), 0u);
    EXPECT_EQ(DivisionGEPDeNom("3A1", true), partie);
    EXPECT_EQ(DivisionGEPDeNom("3A1", false), 0u);
    EXPECT_EQ(IdentDivisionGEPDeNom("3A", false), IdentDivisionGEP(a));
    ASSERT_NE(Division("3a", false, second), 0u);
    // The new division has Ident 4: three were created before it, and the refused "3a" used up
    // none.
    EXPECT_EQ(DivisionGEPDeNom("3a", false), DivisionGEPDIdent(4));

    // The whole divisions until the first part, even with whole ones after it.
    std::vector<uint32_t> vues;
    ParcourirDivisionsGEPEntieres([&] {
        vues.push_back(XiNumeroCourant(cadre::Handle(TableDivisionGEP)));
        // Answering false lets a walk go on, as the two divisions collected by the next walk show.
        return false;
    });
    // The part "3A1" comes right after "3A", so the walk ends there and never reaches the two
    // whole divisions of the second establishment.
    EXPECT_EQ(vues, std::vector<uint32_t>{a});
    vues.clear();
    ParcourirDivisionsGEPDeEtablissement(second, [&] {
        vues.push_back(XiNumeroCourant(cadre::Handle(TableDivisionGEP)));
        return false;
    });
    // The order is that of the names, "3a" before "3b", although b was created first.
    EXPECT_EQ(vues, (std::vector<uint32_t>{DivisionGEPDIdent(4), b}));
    // A GEP group's divisions, a part standing for its parent; the divisions of the current GEP teacher.
    const uint32_t p = ProfesseurGEP("N1");
    ASSERT_NE(ProfesseurGEP("N2"), 0u); // current
    ASSERT_TRUE(cadre::Chercher(TableDivisionGEP, b));
    ASSERT_TRUE(ModifierProfPrincipalDivisionGEPCourante(p));
    // N2 is the current teacher and is no division's main teacher, so there is nothing to visit
    // and the walk answers false.
    EXPECT_FALSE(ParcourirDivisionsGEPDeProfesseurGEPCourant([] { return true; }));
    ASSERT_TRUE(cadre::Chercher(TableProfesseurGEP, p));
    vues.clear();
    ParcourirDivisionsGEPDeProfesseurGEPCourant([&] {
        vues.push_back(XiNumeroCourant(cadre::Handle(TableDivisionGEP)));
        return false;
    });
    EXPECT_EQ(vues, std::vector<uint32_t>{b});
    // The flag tells what the first number is: with false a whole division, parent of the part;
    // with true a GEP group.
    ASSERT_TRUE(CreerRelationGroupeDivisionGEP(false, a, partie));
    ASSERT_TRUE(CreerGroupeGEP(EtablissementParDefaut(), "G1"));
    const uint32_t g = XiNumeroCourant(cadre::Handle(TableGroupeGEP));
    ASSERT_TRUE(CreerRelationGroupeDivisionGEP(true, g, partie));
    TListeCardinaux liste{};
    EXPECT_FALSE(ListerDivisionsGEPDuGroupeGEP(Aucun, liste));
    EXPECT_TRUE(ListerDivisionsGEPDuGroupeGEP(g, liste));
    // The group is tied to the part alone, yet the list holds a, the division that the part
    // belongs to.
    EXPECT_EQ(std::vector<uint32_t>(liste.Elements, liste.Elements + liste.Nombre), std::vector<uint32_t>{a});
    LibererListeCardinaux(liste);
}

TEST_F(DivisionGEPTest, DeletionRunsItsStepsInOrderAndTakesTheParts)
{
    const uint32_t a = Division("3A");
    const uint32_t a1 = Division("3A1", true);
    const uint32_t a2 = Division("3A2", true);
    const uint32_t b = Division("3B");
    ASSERT_TRUE(CreerRelationGroupeDivisionGEP(false, a, a1));
    ASSERT_TRUE(CreerRelationGroupeDivisionGEP(false, a, a2));
    // Recorded after the start-up's own steps of each rank.
    std::vector<std::string> etapes;
    // The rank is captured by value because the steps run long after the loop variable has
    // changed. Reading the name inside the step also requires the record to be still there at rank
    // 8.
    for (int32_t rang = 1; rang <= 8; ++rang)
        cadre::InscrireEtapeSuppression(TableDivisionGEP, rang, [&, rang](uint32_t n) {
            etapes.push_back(NomDivisionGEP(n) + ":" + std::to_string(rang));
        });
    ASSERT_TRUE(SupprimerDivisionGEP(a, false));
    // The parts go between ranks 5 and 6 of their parent, each running its own eight ranks to the
    // end before the next one starts. A step that needs the parts must therefore have a rank of 5
    // or less.
    const std::vector<std::string> attendues = {
        "3A:1", "3A:2", "3A:3", "3A:4", "3A:5",
        "3A1:1", "3A1:2", "3A1:3", "3A1:4", "3A1:5", "3A1:6", "3A1:7", "3A1:8",
        "3A2:1", "3A2:2", "3A2:3", "3A2:4", "3A2:5", "3A2:6", "3A2:7", "3A2:8",
        "3A:6", "3A:7", "3A:8"};
    EXPECT_EQ(etapes, attendues);
    EXPECT_EQ(NombreDeDivisionsGEP(), 1u);
    EXPECT_TRUE(DivisionGEPExiste(b));
    EXPECT_EQ(NombreRelationsGroupeDivisionGEP(), 0u); // the parts' ties went with them

    TListeCardinaux liste{};
    // An empty list is a success, not an error.
    EXPECT_TRUE(SupprimerDivisionsGEPDuTableau(liste));
    AjouterDansListeTrieeSansDoublon(b, liste);
    EXPECT_TRUE(SupprimerDivisionsGEPDuTableau(liste));
    // The deletion also empties the list it was given.
    EXPECT_EQ(liste.Nombre, 0u);
    EXPECT_EQ(NombreDeDivisionsGEP(), 0u);
    LibererListeCardinaux(liste);
}

TEST_F(DivisionGEPTest, DeletingAnEstablishmentGivesItsRecordsToThePrincipalOne)
{
    const uint32_t second = Second();
    const uint32_t principal = EtablissementParDefaut();
    const uint32_t a = Division("3A", false, second);
    const uint32_t b = Division("3B", false, second);
    ASSERT_NE(Division("3B"), 0u); // the principal establishment already has a 3B
    ASSERT_TRUE(CreerGroupeGEP(second, "G1"));
    const uint32_t g = GroupeGEPDIdent(1);
    ASSERT_TRUE(ChercherEtablissement(second));
    // Works on the current establishment, hence the search just before. Division a moves to the
    // principal one; b cannot, because its name is taken there, and is deleted.
    ASSERT_TRUE(SupprimerEtablissementCourant(false));
    EXPECT_EQ(EtablissementDivisionGEP(a), principal);
    EXPECT_FALSE(DivisionGEPExiste(b));
    EXPECT_EQ(EtablissementGroupeGEP(g), principal);
    // A later establishment in the freed record inherits nothing.
    ASSERT_EQ(Second(), second);
    EXPECT_EQ(NombreGroupesGEPDeEtablissement(second), 0u);
    EXPECT_FALSE(ParcourirDivisionsGEPDeEtablissement(second, [] { return true; }));

    // What the transfer of establishments is lent.
    const TTableRattachee& t = CrochetsDuTransfert().DivisionsGEP;
    EXPECT_EQ(t.Etablissement(a), principal);
    EXPECT_TRUE(t.Rattacher(a, second));
    // Two divisions remain: a and the principal establishment's own "3B".
    EXPECT_EQ(t.Enregistrements().size(), 2u);
    EXPECT_EQ(CrochetsDuTransfert().GroupesGEP.Etablissement(g), principal);
}

TEST_F(DivisionGEPTest, TheFourTestsOfTheCheck)
{
    const uint32_t p = ProfesseurGEP("N1");
    const uint32_t prof = Division("PROF");
    ASSERT_TRUE(ModifierProfPrincipalDivisionGEPCourante(p));
    // No relation ties this part to a whole division, which is the second fault looked for.
    const uint32_t orpheline = Division("PART", true);
    const uint32_t etab = Division("ETAB");
    const uint32_t contrat = Division("CONTRAT");
    // References to records that are gone, written behind the units' backs: the GEP teacher deleted
    // without its cascades.
    {
        // The cascades are set aside for this block only. With them, the deletion would be free to
        // tidy up the reference that the check has to find.
        const cadre::TCascadesRetirees sansCascades(TableProfesseurGEP);
        ASSERT_TRUE(SupprimerProfesseurGEP(p));
    }
    ASSERT_TRUE(cadre::Chercher(TableDivisionGEP, etab));
    // ModifierEtablissementDivisionGEPCourante refuses an unknown number, so the field is written
    // directly.
    ASSERT_TRUE(cadre::ModifierCourant(TableDivisionGEP, 0x0C, [](void* a) { static_cast<TDivisionGEP*>(a)->Etablissement = 77; }));
    ASSERT_TRUE(cadre::Chercher(TableDivisionGEP, contrat));
    ASSERT_TRUE(cadre::ModifierCourant(TableDivisionGEP, 0x0E, [](void* a) { static_cast<TDivisionGEP*>(a)->Contrat = 77; }));
    MessagesEnregistres boite;
    TNetXi& t = Descripteur(TableDivisionGEP);
    // The second argument asks for repairs. With false the faults are only reported, and the next
    // run finds the same four again.
    EXPECT_FALSE(t.SurVerifier(t, false, true));
    const std::vector<std::string> fautes = {
        "NumeroProfPrincipal incorrect pour la divisionGEP DivisionGEP : N°1;",
        "Partie de DivisionGEP sans divisionGEP DivisionGEP : N°2;",
        "NumeroEtablissement incorrect pour la division GEP DivisionGEP : N°3;",
        "NumeroContrat incorrect pour la division GEP DivisionGEP : N°4;",
    };
    EXPECT_EQ(boite.Textes(), fautes);
    boite.Effacer();
    EXPECT_FALSE(t.SurVerifier(t, true, true));
    std::vector<std::string> avecReparation = fautes;
    // The orphan part is the one fault without a cure, so an extra message follows its own, at
    // index 2, and the part is deleted. The other three divisions are kept.
    avecReparation.insert(avecReparation.begin() + 2,
                          "Correction impossible pour la partie de divisionGEP DivisionGEP : N°2;");
    EXPECT_EQ(boite.Textes(), avecReparation);
    EXPECT_EQ(+cadre::Article<TDivisionGEP>(TableDivisionGEP)->Contrat, ContratSansCode());
    EXPECT_FALSE(DivisionGEPExiste(orpheline));
    EXPECT_TRUE(DivisionGEPExiste(prof));
    EXPECT_EQ(EtablissementDivisionGEP(etab), EtablissementParDefaut());
    boite.Effacer();
    // A check that finds faults answers false even when it repairs them; only a further run with
    // nothing to report answers true.
    EXPECT_TRUE(t.SurVerifier(t, true, true));
    EXPECT_EQ(boite.Nombre(), 0u);
    // Without a principal establishment to give, the division goes (the stored text keeps its typo).
    ASSERT_TRUE(ChercherEtablissementPrincipal());
    // Called with true, this leaves the divisions in place with an establishment that no longer
    // exists, whereas the false used elsewhere hands them over to the principal one.
    ASSERT_TRUE(SupprimerEtablissementCourant(true));
    boite.Effacer();
    EXPECT_FALSE(t.SurVerifier(t, true, true));
    // Index 0 holds the fault itself, index 1 the failed repair.
    EXPECT_EQ(boite.Textes()[1], "Correction impossible pour a division GEP DivisionGEP : N°1;");
    EXPECT_EQ(NombreDeDivisionsGEP(), 0u);
}

TEST_F(DivisionGEPTest, DumpsAndTexts)
{
    const uint32_t p = ProfesseurGEP("N1");
    ASSERT_TRUE(CreerContrat("3"));
    const uint32_t d = Division("3A");
    ASSERT_TRUE(ModifierEffectifDivisionGEPCourante(28));
    ASSERT_TRUE(ModifierProfPrincipalDivisionGEPCourante(p));
    ASSERT_TRUE(ModifierContratDivisionGEPCourante(ContratDIdent(2)));
    EXPECT_EQ(TexteEffectifDivisionGEPCourante(), "28");
    EXPECT_EQ(TextePartieDivisionGEPCourante(), "Faux");
    EXPECT_EQ(NomEtablissementDeDivisionGEPCourante(), "Établissement principal");
    EXPECT_EQ(CodeContratDeDivisionGEPCourante(), "3");
    // Each bit selects one field: bit 0 the number, then bits 3 to 10 from Nom to Contrat in the
    // order of the text. Bit 6 is thus the main teacher, asked for alone in the next dump.
    EXPECT_EQ(TracerDivisionGEP(d, 0b11111111001),
              "DivisionGEP : N°1; Nom = '3A'; Effectif = 28; Partie = Faux; NumeroProfPrincipal = " +
                  std::to_string(p) + "; Traite = Faux; ANFF = ''; Etablissement = Établissement principal; Contrat = 3;");
    // With the Idents, and the GEP teacher's own dump (its fields 5 and 6) beneath.
    EXPECT_EQ(TracerDivisionGEP(d, 1u << 6, "", 0, true, true),
              "DivisionGEP : NumeroProfPrincipal = " + std::to_string(IdentProfesseurGEP(p)) + ";\r\n" +
                  TracerProfesseurGEP(p, 96, "", 2));
    // A level of 1 indents by one space, and an unknown number gives a text rather than a failure.
    EXPECT_EQ(TracerDivisionGEP(9, 1, "", 1), " DivisionGEP N°9 inconnu");
}

TEST_F(DivisionGEPTest, MergesTranslateEstablishmentTeacherAndContract)
{
    // The phase hooks are replaced by empty ones, so the merge runs without what they would do.
    TInstallationCrochet sansDebut(CrochetsDeLaBase().DebutPhase, {});
    TInstallationCrochet sansFin(CrochetsDeLaBase().FinPhase, {});
    for (uint8_t phase : {uint8_t(1), uint8_t(3)}) {
        SCOPED_TRACE(int(phase));
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        // Contract "4" comes first so that Ident 2 means "4" here but "3" in the other base. A
        // contract copied without translation would then show up as "4" in the expectations below.
        ASSERT_TRUE(CreerContrat("4"));
        ASSERT_TRUE(CreerContrat("3"));
        const uint32_t existante = Division("3B");
        {
            // Within these braces the other base is current, and every creation and search goes
            // there.
            BaseCouranteGuard g(Autre);
            RecreerToutesLesTables();
            InitialiserToutesLesTables();
            ASSERT_TRUE(CreerContrat("3"));
            ASSERT_NE(Division("3A"), 0u);
            ASSERT_TRUE(ModifierContratDivisionGEPCourante(ContratDIdent(2)));
            const uint32_t p = ProfesseurGEP("N1");
            ASSERT_TRUE(ModifierProfPrincipalDivisionGEPCourante(p));
            ASSERT_NE(Division("3b"), 0u);
            ASSERT_TRUE(CreerGroupeGEP(EtablissementParDefaut(), "G1"));
            ASSERT_TRUE(ChercherGroupeGEP(EtablissementParDefaut(), "G1"));
            ASSERT_TRUE(cadre::ModifierCourant(TableGroupeGEP, 0x0A, [](void* a) {
                static_cast<TGroupeGEP*>(a)->Contrat = ContratDIdent(2);
            }));
        }
        // Numbers translated in the previous round would be wrong for the tables just created
        // again.
        DetruireTranslations();
        InitialiserTranslations();
        ASSERT_TRUE(BaseCourante()->Fusionner(BasesOuvertes()[Autre].get(), phase, nullptr));
        // The GEP teachers come before the divisions: the division keeps its main teacher, merged too.
        ASSERT_TRUE(ChercherProfesseurGEPParNumero(EtablissementParDefaut(), "N1"));
        const uint32_t professeur = XiNumeroCourant(cadre::Handle(TableProfesseurGEP));
        EXPECT_EQ(NombreProfesseursGEP(), 1u);
        const uint32_t a = DivisionGEPDeNom("3A", false);
        ASSERT_NE(a, 0u);
        ASSERT_TRUE(cadre::Chercher(TableDivisionGEP, a));
        EXPECT_EQ(+cadre::Article<TDivisionGEP>(TableDivisionGEP)->ProfPrincipal, professeur);
        EXPECT_EQ(CodeContratDeDivisionGEPCourante(), "3");
        EXPECT_EQ(EtablissementDivisionGEP(a), EtablissementParDefaut());
        uint32_t b = 2; // "3b" of the other base: the destination's "3B"
        ASSERT_TRUE(AppliquerTranslation(b, ContexteTable("DIVISIONGEP")));
        // The names match regardless of case, so no second division is added and the old number 2
        // leads to the existing one.
        EXPECT_EQ(b, existante);
        ASSERT_TRUE(ChercherGroupeGEP(EtablissementParDefaut(), "G1"));
        EXPECT_EQ(CodeContratDeGroupeGEPCourant(), "3");
        // Frees the slot so that the next phase starts with a fresh second base.
        vok::test::LibererEmplacementBase(Autre);
    }
}

TEST_F(DivisionGEPTest, HomonymsOfOlderBasesBecomeOne)
{
    const uint32_t a = Division("3A");
    // Trailing spaces make the names differ when divisions are added, so all three are accepted.
    // The merging of homonyms ignores these spaces.
    const uint32_t a1 = Division("3A ");
    const uint32_t a2 = Division("3A  ");
    const uint32_t partie = Division("3A ", true);
    const uint32_t b = Division("3B", false, Second());
    // Relies on the second establishment still being current after the line above. The same name
    // there is no homonym, since establishments are treated apart.
    ASSERT_NE(Division("3A ", false, EtablissementCourant()), 0u);
    ASSERT_TRUE(a1 != 0 && a2 != 0 && partie != 0 && b != 0);
    // Class 3A uses the second one.
    ASSERT_TRUE(CreerClasse("3A"));
    ASSERT_TRUE(ChercherClasseDeNom("3A"));
    ASSERT_TRUE(ModifierDivisionGEPClasseCourante(a1));
    FusionnerDivisionsGEPHomonymes();
    EXPECT_FALSE(DivisionGEPExiste(a));
    EXPECT_FALSE(DivisionGEPExiste(a2));
    // The division used by a class survives, not the first one, so the class keeps its reference.
    // Its name "3A " loses the trailing space.
    EXPECT_EQ(NomDivisionGEP(a1), "3A");
    EXPECT_EQ(NomDivisionGEP(partie), "3A "); // alone of its kind
    // Six were created and two removed: a1, the part and the second establishment's two divisions
    // are left.
    EXPECT_EQ(NombreDeDivisionsGEP(), 4u);
    ASSERT_TRUE(ChercherClasseDeNom("3A"));
    EXPECT_EQ(DivisionGEPClasseCourante(), a1);
    EXPECT_EQ(NomDivisionGEPClasseCourante(), "3A");
}

// ---- GEP groups ----

TEST_F(DivisionGEPTest, GroupLayoutsToldApartByVersion)
{
    ASSERT_TRUE(CreerContrat("3"));
    // An establishment that does not exist is refused, as is a name differing only by case from
    // one already there.
    EXPECT_FALSE(CreerGroupeGEP(77, "G1"));
    ASSERT_TRUE(CreerGroupeGEP(EtablissementParDefaut(), "G1"));
    EXPECT_FALSE(CreerGroupeGEP(EtablissementParDefaut(), "g1"));
    ASSERT_TRUE(ChercherGroupeGEP(EtablissementParDefaut(), "g1"));
    ASSERT_TRUE(ModifierEffectifGroupeGEPCourant(17));
    ASSERT_TRUE(ModifierTraiteGroupeGEPCourant(true));
    ASSERT_TRUE(ModifierANFFGroupeGEPCourant("Z9"));
    EXPECT_EQ(CodeContratDeGroupeGEPCourant(), "");
    std::vector<uint8_t> attendu = Fiche(44, {{0, 1}, {24, 17}, {36, 1}, {40, 1}}, {{4, "G1"}, {29, "Z9"}});
    attendu[28] = 1;
    std::vector<uint8_t> o(44, 0);
    cadre::EcrireArticle(TableGroupeGEP, *cadre::Etat(TableGroupeGEP), cadre::Article<TGroupeGEP>(TableGroupeGEP),
                         o.data());
    EXPECT_EQ(o, attendu);

    cadre::EtatTable& e = *cadre::Etat(TableGroupeGEP);
    // The older records have four more bytes before the name, so each field sits four bytes
    // further than in the current layout: the name at 8 instead of 4, the establishment at 40
    // instead of 36.
    std::vector<uint8_t> ancien = Fiche(48, {{0, 5}, {28, 17}, {40, 1}, {44, 2}}, {{8, "G5"}, {33, "Y8"}});
    ancien[32] = 1;
    struct Cas {
        TypeVersion version;
        uint32_t taille;
        bool courant;
        uint32_t contrat;
    };
    const Cas cas[] = {
        {Version(10, 0, 5, 0), 40, false, ContratSansCode()},
        {Version(11, 0, 0, 9), 44, false, ContratSansCode()},
        {Version(12, 0, 0, 0), 48, false, ContratDIdent(2)},
        {Version(13, 0, 0, 0), 44, true, 0},
    };
    for (const Cas& c : cas) {
        // Adding the flag separates the two 44-byte cases in the trace, as 440 and 441.
        SCOPED_TRACE(c.taille * 10 + c.courant);
        const cadre::Disposition& l = cadre::DispositionPourVersion(TableGroupeGEP, c.version);
        ASSERT_EQ(l.taille, c.taille);
        EXPECT_EQ(&l == &cadre::DispositionCourante(TableGroupeGEP), c.courant);
        std::vector<uint8_t> fiche = c.courant ? Fiche(44, {{0, 5}, {24, 17}, {36, 1}}, {{4, "G5"}, {29, "Y8"}})
                                               : std::vector<uint8_t>(ancien.begin(), ancien.begin() + c.taille);
        if (c.courant)
            fiche[28] = 1;
        TGroupeGEP lu{};
        ASSERT_TRUE(cadre::LireArticle(TableGroupeGEP, e, l, fiche.data(), &lu, 0));
        EXPECT_EQ(cadre::LireTexte(&lu, offsetof(TGroupeGEP, Nom), 17), "G5");
        EXPECT_EQ(cadre::LireTexte(&lu, offsetof(TGroupeGEP, ANFF), 5), "Y8");
        EXPECT_EQ(+lu.Effectif, 17);
        EXPECT_EQ(+lu.Traite, 1);
        EXPECT_EQ(+lu.Etablissement, EtablissementParDefaut());
        EXPECT_EQ(+lu.Contrat, c.contrat);
    }
    // An establishment or a contract that cannot be found leaves the group out.
    TGroupeGEP lu{};
    const cadre::Disposition& l = cadre::DispositionCourante(TableGroupeGEP);
    EXPECT_FALSE(cadre::LireArticle(TableGroupeGEP, e, l, Fiche(44, {{0, 5}, {36, 9}}).data(), &lu, 0));
    EXPECT_FALSE(cadre::LireArticle(TableGroupeGEP, e, l, Fiche(44, {{0, 5}, {36, 1}, {40, 9}}).data(), &lu, 0));

    // Older streams: 36-byte records before 10.
    DetruireTranslations();
    InitialiserTranslations();
    EnteteBaseCourante().Majeure = 9;
    // The fields shown sit where the current layout has them, but the record ends at 36, just
    // before the establishment, so the group goes to the default one.
    std::vector<uint8_t> flux = Fiche(36, {{24, 11}}, {{4, "G7"}, {29, "W"}});
    flux[28] = 1;
    TFluxAncienFormat lecture(flux);
    LireGroupesGEPBaseAncienne(lecture, 1, true);
    EXPECT_EQ(lecture.Reste(), 0u);
    uint32_t rang = 1;
    ASSERT_TRUE(AppliquerTranslation(rang, ContexteTable("GROUPEGEP")));
    EXPECT_EQ(NomGroupeGEP(rang), "G7");
    EXPECT_EQ(EtablissementGroupeGEP(rang), EtablissementParDefaut());
}

TEST_F(DivisionGEPTest, GroupDeletionStepsAndTheCheck)
{
    ASSERT_TRUE(CreerGroupeGEP(EtablissementParDefaut(), "G1"));
    ASSERT_TRUE(CreerGroupeGEP(EtablissementParDefaut(), "G2"));
    std::vector<int32_t> rangs;
    // Registered from 4 down to 1 to show that the rank decides the order of execution, not the
    // order of registration.
    for (int32_t rang = 4; rang >= 1; --rang)
        cadre::InscrireEtapeSuppression(TableGroupeGEP, rang, [&, rang](uint32_t) { rangs.push_back(rang); });
    ASSERT_TRUE(SupprimerGroupeGEP(GroupeGEPDIdent(2), false));
    EXPECT_EQ(rangs, (std::vector<int32_t>{1, 2, 3, 4}));

    // A lost contract comes back as the placeholder; the check still answers false.
    ASSERT_TRUE(ChercherGroupeGEPDIdent(1));
    ASSERT_TRUE(cadre::ModifierCourant(TableGroupeGEP, 0x0A, [](void* a) { static_cast<TGroupeGEP*>(a)->Contrat = 77; }));
    MessagesEnregistres boite;
    TNetXi& t = Descripteur(TableGroupeGEP);
    EXPECT_FALSE(t.SurVerifier(t, true, true));
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{"NumeroContrat incorrect pour le groupe GEP GroupeGEP : N°1;"});
    // The group is searched again so that the record read next does not depend on what the check
    // left current.
    ASSERT_TRUE(ChercherGroupeGEPDIdent(1));
    EXPECT_EQ(+cadre::Article<TGroupeGEP>(TableGroupeGEP)->Contrat, ContratSansCode());
    EXPECT_TRUE(t.SurVerifier(t, true, true));
    // A group has neither Partie nor main teacher, so its bits differ from a division's: Traite is
    // bit 5, Etablissement bit 7 and Contrat bit 8. The placeholder's empty code leaves nothing
    // after "Contrat = ".
    EXPECT_EQ(TracerGroupeGEP(GroupeGEPDIdent(1), 0b111111001),
              "GroupeGEP : N°1; Nom = 'G1'; Effectif = 0; Traite = Faux; ANFF = ''; "
              "Etablissement = Établissement principal; Contrat = ;");
    EXPECT_EQ(TracerGroupeGEP(5, 1), "GroupeGEP N°5 inconnu");
}

} // namespace test_win_division_gep
