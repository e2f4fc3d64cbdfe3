/*
 * Exercises forecast structures and their numbered slots against real in-memory tables: stored
 * bytes, loading of older formats, uniqueness, walks, consistency checks, cascades and merging.
 * The tests build small sets of records through the fixture's helpers, act on them through the
 * service functions, then compare fields, counts and message texts. Most service calls work on a
 * table's current record, so the order of creation and search calls decides what the next call
 * changes. References are held in memory as record numbers but stored as Idents, and the old
 * streams use ranks instead, which the translation tables map to records.
 */
#include <gtest/gtest.h>

#include <set>

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/ControlesLecture.h"
#include "datafile/Conversion.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "forecast/services/WinServi.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/structures/WinRelationDisciplineStructurePRV.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "forecast/structures/WinRelationStructureMatiereMEF.h"
#include "forecast/structures/WinStructurePRV.h"
#include "framework/base/Crochets.h"
#include "framework/base/Octets.h"
#include "framework/codes/WinTranslation.h"
#include "lists/WinAffClasse.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/Niveaux.h"
#include "model/records/RessourcesAnciennes.h"
#include "model/records/WinMatiere.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <map>
#include <string>
#include <vector>

namespace test_structure_prv {

using cadre::Article;

// Durations are fractions of a day, so one hour is 1/24, 90 minutes is about 0.0625 and the value
// 3.0 used further down means three whole days, not three hours.
constexpr double Heure = 1.0 / 24;

// Hands the base fixture the slot number and the nine tables these tests touch. The helpers use
// EXPECT and not ASSERT because a fatal assertion returns without a value, which a function
// returning a number does not allow; a failed creation is therefore reported while the test
// carries on.
class WinStructurePRVTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 26;
    // Messages pile up here during a test. A test that counts them must either account for all the
    // earlier ones or call Effacer() first.
    vok::test::MessagesEnregistres boite;
    WinStructurePRVTest()
        : TablesDeTest(Slot, {&TableStructurePRV, &TableRelationDisciplineStructurePRV, &TableMatiere, &TableNiveau,
                              &TableDiscipline, &TablePonderation, &TableClasse, &TableMEF, &TableRelationMatiereMEF})
    {
    }

    // Creates a record, then reads the table's current number. This depends on creation leaving
    // the new record current, as it does for the three helpers that follow.
    static uint32_t Matiere(const char* code)
    {
        EXPECT_TRUE(CreerMatiere(code, code));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    static uint32_t Niveau(const char* libelle)
    {
        EXPECT_TRUE(CreerNiveau(libelle));
        return XiNumeroCourant(cadre::Handle(TableNiveau));
    }
    static uint32_t Discipline(const char* nom)
    {
        EXPECT_TRUE(CreerDiscipline(nom));
        return XiNumeroCourant(cadre::Handle(TableDiscipline));
    }
    static uint32_t Classe(const char* nom, uint32_t niveau)
    {
        EXPECT_TRUE(CreerClasse(nom));
        // Acts on the class created just above, because the call names no class; nothing that
        // moves the current class may come between the two.
        EXPECT_TRUE(ModifierNiveauClasseCourante(niveau, false));
        return XiNumeroCourant(cadre::Handle(TableClasse));
    }
    // A relation of the subject, modality 2, in a new MEF of the level, so that the level check holds.
    static uint32_t RelationDuNiveau(const char* code, uint32_t niveau, uint32_t matiere)
    {
        // Each call relies on the one before: the level goes to the current MEF, the relation is
        // attached to that same MEF, and the modality goes to the relation just created. Modality
        // 2 is also the one Structure() passes.
        EXPECT_TRUE(CreerMEF(code, "1", "", code, true));
        EXPECT_TRUE(ModifierNiveauMEFCourant(niveau));
        EXPECT_TRUE(CreerRelationMatiereMEF(0, matiere, MEFCourant()));
        EXPECT_TRUE(ModifierModaliteDElectionRelationCourante(2));
        return RelationMatiereMEFCourante();
    }
    static TStructurePRV& Courante() { return *Article<TStructurePRV>(TableStructurePRV); }
    // Adds a structure whose sub-subject is its own subject, with modality 2 and the default
    // weighting. A discipline of 0 is replaced by the placeholder discipline. The new structure is
    // left current, and several tests modify it straight away without searching for it.
    static uint32_t Structure(uint32_t niveau, uint32_t matiere, double duree, uint8_t genre = GenreDureeClasse,
                              uint32_t discipline = 0)
    {
        EXPECT_TRUE(AjouterStructurePRV(niveau, matiere, matiere, 2, genre, duree, PonderationParDefaut(),
                                        discipline ? discipline : DisciplineSansNom()));
        return StructurePRVCourante();
    }
    static uint32_t Postes(uint32_t structure)
    {
        uint32_t n = 0;
        // The comma expression counts the slot and then yields false, which lets the walk
        // continue; the other walk callbacks in these tests end the same way.
        PourChaquePosteDeStructurePRV(structure, [&n] { return ++n, false; });
        return n;
    }
};

// The 48-byte record worked from the layout table.
std::vector<uint8_t> Enregistrement48(uint32_t ident, uint32_t niveau, uint32_t matiere, uint32_t sousMatiere,
                                      uint32_t discipline, uint32_t ponderation)
{
    std::vector<uint8_t> o(48, 0);
    octets::PutU32(&o[0], ident);
    octets::PutU32(&o[4], niveau);
    octets::PutU32(&o[8], matiere);
    octets::PutU32(&o[12], sousMatiere);
    octets::PutU32(&o[16], discipline);
    octets::PutU32(&o[20], ponderation);
    octets::PutDouble(&o[24], 1.5 * Heure);
    octets::PutU32(&o[32], 57);
    octets::PutU32(&o[36], 2);
    octets::PutU32(&o[40], 3);
    o[44] = 1; // split class
    o[45] = 3; // facultative
    return o;
}

TEST_F(WinStructurePRVTest, TheStoredLayoutsByteForByte)
{
    const uint32_t niveau = Niveau("Niv"), fr = Matiere("FR"), latin = Matiere("LA"), d = Discipline("LET");
    // These arguments have to agree with the constants in Enregistrement48: modality 3 is byte 45,
    // the split kind is byte 44 and 1.5 hours is the double at 24. The head count and the two slot
    // counts are no part of the creation call, so they are set afterwards on the current record.
    ASSERT_TRUE(AjouterStructurePRV(niveau, fr, latin, 3, GenreDureeDedoublee, 1.5 * Heure, PonderationParDefaut(), d));
    const uint32_t structure = StructurePRVCourante();
    ASSERT_TRUE(ModifierEffectifReelStructurePRV(57));
    ASSERT_TRUE(ModifierNombreClassesStructurePRV(2));
    ASSERT_TRUE(ModifierNombreGroupesStructurePRV(3));
    // Taken as a copy, so that the expected Ident and the written record do not depend on what
    // later becomes current.
    const TStructurePRV s = Courante();
    const std::vector<uint8_t> attendu =
        Enregistrement48(s.Ident, IdentNiveau(niveau), IdentMatiere(fr), IdentMatiere(latin),
                         cadre::IdentDe(TableDiscipline, d), cadre::IdentDe(TablePonderation, PonderationParDefaut()));
    std::vector<uint8_t> ecrit(48, 0);
    cadre::EcrireArticle(TableStructurePRV, *cadre::Etat(TableStructurePRV), &s, ecrit.data());
    EXPECT_EQ(ecrit, attendu);

    // Major 12 holds minutes and 44 bytes; up to 11 the kind byte is a flag.
    std::vector<uint8_t> v12(44, 0);
    // The first 24 bytes are common to both forms. The eight-byte day fraction becomes a four-byte
    // count of minutes, 90 for 1.5 hours, so the 14 bytes from 32 to 45 move down by four. The
    // kind thus lands at 40 and the modality at 41, and the record shrinks from 48 to 44 bytes.
    std::copy(attendu.begin(), attendu.begin() + 24, v12.begin());
    octets::PutU32(&v12[24], 90);
    std::copy(attendu.begin() + 32, attendu.begin() + 46, v12.begin() + 28);
    std::vector<uint8_t> v11 = v12;
    v11[40] = 5;
    struct Cas {
        uint16_t majeure;
        const std::vector<uint8_t>* octets;
        uint8_t genre;
    };
    // The same bytes with 5 at offset 40 are read twice: major 11 takes them as a flag and gives
    // 1, while major 12 keeps the value 5. This pins the change of meaning to the version, since
    // both layouts have the same size.
    for (const Cas& c : {Cas{11, &v11, 1}, Cas{12, &v12, 1}, Cas{13, &attendu, 1}, Cas{12, &v11, 5}}) {
        SCOPED_TRACE(c.majeure);
        TypeVersion v{};
        v.Majeure = c.majeure;
        const cadre::Disposition& l = cadre::DispositionPourVersion(TableStructurePRV, v);
        // The size is checked before reading because the reader gets only a pointer to the bytes;
        // a longer layout would run past the end of the vector.
        ASSERT_EQ(l.taille, c.octets->size());
        TStructurePRV lu{};
        ASSERT_TRUE(cadre::LireArticle(TableStructurePRV, *cadre::Etat(TableStructurePRV), l, c.octets->data(), &lu, 0x40));
        // The unary plus hands the assertion a plain value instead of a reference to the field. It
        // also widens the byte fields to int, so that a failure prints a number and not a
        // character.
        EXPECT_EQ(+lu.Ident, s.Ident);
        EXPECT_EQ(+lu.Position, 0x40);
        EXPECT_EQ(+lu.Niveau, niveau);
        EXPECT_EQ(+lu.Matiere, fr);
        EXPECT_EQ(+lu.SousMatiere, latin);
        EXPECT_EQ(+lu.Discipline, d);
        // Compared with a tolerance because 90 minutes turned into days need not give the same
        // last bits as 1.5 times 1/24.
        EXPECT_NEAR(+lu.DureeMEF, 1.5 * Heure, 1e-12);
        EXPECT_EQ(+lu.EffectifReel, 57u);
        EXPECT_EQ(+lu.NombreClasses, 2u);
        EXPECT_EQ(+lu.NombreGroupes, 3u);
        EXPECT_EQ(+lu.GenreDuree, c.genre);
        EXPECT_EQ(+lu.Modalite, 3);
    }

    // A level of Ident 0 is none; an unknown level or subject drops the record; a damaged count is bounded.
    struct Variante {
        const char* nom;
        size_t position;
        uint32_t valeur;
        bool lu;
    };
    // Each row overwrites one four-byte field of a good record at the given offset. References
    // that lead nowhere make the read fail, while oversized counts are accepted and cut down, so a
    // damaged count does not lose the structure.
    const Variante variantes[] = {{"no level", 4, 0, true},       {"unknown level", 4, 999, false},
                                  {"unknown subject", 8, 999, false}, {"unknown sub-subject", 12, 999, false},
                                  {"unknown discipline", 16, 999, false}, {"unknown weighting", 20, 999, false},
                                  {"huge class count", 36, 0xFFFFFFFF, true}, {"huge group count", 40, 5000000, true}};
    for (const Variante& v : variantes) {
        SCOPED_TRACE(v.nom);
        auto f = attendu;
        octets::PutU32(&f[v.position], v.valeur);
        TStructurePRV lu{};
        ASSERT_EQ(cadre::LireArticle(TableStructurePRV, *cadre::Etat(TableStructurePRV),
                                     cadre::DispositionCourante(TableStructurePRV), f.data(), &lu, 0),
                  v.lu);
        // The limit depends on the level that was read, so it is asked for with lu.Niveau. The two
        // bounds are checked for refused records as well.
        EXPECT_LE(+lu.NombreClasses, MaximumPostesStructurePRV(lu.Niveau));
        EXPECT_LE(+lu.NombreGroupes, MaximumPostesStructurePRV(lu.Niveau));
    }

    // The slot's 24 bytes.
    const uint32_t classe = Classe("4A", niveau);
    ASSERT_TRUE(AjouterPosteStructurePRV(structure, 2, d, GenrePosteGroupe, classe));
    const TRelationDisciplineStructurePRV p = *Article<TRelationDisciplineStructurePRV>(TableRelationDisciplineStructurePRV);
    std::vector<uint8_t> poste(24, 0), posteAttendu(24, 0);
    cadre::EcrireArticle(TableRelationDisciplineStructurePRV, *cadre::Etat(TableRelationDisciplineStructurePRV), &p,
                         poste.data());
    // The slot's fields in stored order: own Ident, structure Ident, slot number, discipline
    // Ident, class Ident, then one byte of kind. Bytes 21 to 23 stay zero.
    octets::PutU32(&posteAttendu[0], p.Ident);
    octets::PutU32(&posteAttendu[4], s.Ident);
    octets::PutU32(&posteAttendu[8], 2);
    octets::PutU32(&posteAttendu[12], cadre::IdentDe(TableDiscipline, d));
    octets::PutU32(&posteAttendu[16], cadre::IdentDe(TableClasse, classe));
    posteAttendu[20] = 1;
    EXPECT_EQ(poste, posteAttendu);
    TRelationDisciplineStructurePRV relu{};
    ASSERT_TRUE(cadre::LireArticle(TableRelationDisciplineStructurePRV, *cadre::Etat(TableRelationDisciplineStructurePRV),
                                   cadre::DispositionCourante(TableRelationDisciplineStructurePRV), poste.data(), &relu, 8));
    EXPECT_EQ(+relu.StructurePRV, structure);
    EXPECT_EQ(+relu.Classe, classe);
    EXPECT_EQ(+relu.GenreStructure, 1);
    // Offset 4 holds the owning structure's Ident. A slot cannot stand without its structure, so
    // an unknown owner drops the record.
    octets::PutU32(&poste[4], 999);
    EXPECT_FALSE(cadre::LireArticle(TableRelationDisciplineStructurePRV,
                                    *cadre::Etat(TableRelationDisciplineStructurePRV),
                                    cadre::DispositionCourante(TableRelationDisciplineStructurePRV), poste.data(), &relu, 8));
}

// The old single streams: ranks of the blocks read before, durations in minutes, no Ident.
std::vector<uint8_t> AncienneStructure(size_t taille, uint32_t niveau, uint32_t matiere, uint32_t ponderation)
{
    std::vector<uint8_t> o(taille, 0);
    octets::PutU32(&o[0], niveau);
    octets::PutU32(&o[4], matiere);
    size_t p = 8;
    if (taille == 36)
        octets::PutU32(&o[p], matiere), p += 4; // the sub-subject
    if (taille >= 32)
        octets::PutU32(&o[p], ponderation), p += 4;
    octets::PutU32(&o[p], 120), p += 4; // minutes
    octets::PutU32(&o[p], 30), p += 4;  // real head count
    if (taille >= 32) {
        octets::PutU32(&o[p], 2), p += 4;
        octets::PutU32(&o[p], 1), p += 4;
    } else {
        // The short form has four bytes here that the test leaves at zero; they must still be
        // skipped so that the kind byte falls at 20.
        p += 4;
    }
    o[p] = 9; // a kind flag
    if (taille >= 32)
        o[p + 1] = 4;
    return o;
}

TEST_F(WinStructurePRVTest, OldStreamsInEachFormKeepTheirRecords)
{
    const uint32_t niveau = Niveau("Niv"), fr = Matiere("FR");
    // Rank 1 of each named table is tied to a live record before any stream is read, because the
    // reader turns the stream's ranks into record numbers through these entries. Without them the
    // first record would be lost just as the second is meant to be.
    AjouterTranslation(ContexteTable("NIVEAU"), 1, niveau);
    AjouterTranslation(ContexteTable("MATIERE"), 1, fr);
    AjouterTranslation(ContexteTable("PONDERATION"), 1, PonderationParDefaut());
    struct Cas {
        uint16_t majeure, mineure;
        size_t taille;
    };
    for (const Cas& c : {Cas{8, 0, 24}, Cas{8, 5, 32}, Cas{9, 0, 36}}) {
        SCOPED_TRACE(c.taille);
        // The header's version tells the reader which record size to expect, so it is set before
        // each load. It keeps the last values, major 9, after the loop, and the short stream and
        // the slot stream below are read under that version.
        EnteteBaseCourante().Majeure = c.majeure;
        EnteteBaseCourante().Mineure = c.mineure;
        EnteteBaseCourante().Revision = 0;
        EnteteBaseCourante().Construction = 0;
        // Empties the table between passes so that the count of 1 below belongs to this pass
        // alone. The index is asked again on each turn because the deletion has just removed its
        // first entry.
        while (NombreStructuresPRV() != 0) {
            ASSERT_TRUE(cadre::Chercher(TableStructurePRV, cadre::NumerosDansIndex(TableStructurePRV, 0).front()));
            ASSERT_TRUE(SupprimerStructurePRVCourante());
        }
        // The second record names a subject rank nothing translated: it is left out, the load goes on.
        std::vector<uint8_t> octets = AncienneStructure(c.taille, 1, 1, 1);
        const std::vector<uint8_t> perdu = AncienneStructure(c.taille, 1, 7, 1);
        octets.insert(octets.end(), perdu.begin(), perdu.end());
        TFluxAncienFormat flux(octets);
        LireStructuresPRV(flux, 2, true);
        ASSERT_EQ(NombreStructuresPRV(), 1u);
        ASSERT_TRUE(cadre::Chercher(TableStructurePRV, cadre::NumerosDansIndex(TableStructurePRV, 0).front()));
        const TStructurePRV& s = Courante();
        EXPECT_EQ(+s.Niveau, niveau);
        EXPECT_EQ(+s.Matiere, fr);
        // Before 8.5 neither sub-subject nor weighting: the subject and the default weighting.
        EXPECT_EQ(+s.SousMatiere, fr);
        EXPECT_EQ(+s.Ponderation, PonderationParDefaut());
        EXPECT_EQ(+s.Discipline, DisciplineSansNom());
        // 120 minutes in the stream become two hours, that is 2/24 of a day.
        EXPECT_NEAR(+s.DureeMEF, 2 * Heure, 1e-12);
        EXPECT_EQ(+s.EffectifReel, 30u);
        EXPECT_EQ(+s.GenreDuree, 1);
        // The 24-byte form carries neither slot counts nor modality, so they come out as 0,
        // whereas the longer forms give the 2 and 4 written by AncienneStructure. The kind byte 9
        // reads as 1 in all three forms, since it is only a flag there.
        EXPECT_EQ(+s.NombreClasses, c.taille >= 32 ? 2u : 0u);
        EXPECT_EQ(+s.Modalite, c.taille >= 32 ? 4 : 0);
        EXPECT_NE(+s.Ident, 0u);
        // The stream's rank 1 became this record, for the slots read next.
        uint32_t rang = 1;
        ASSERT_TRUE(AppliquerTranslation(rang, ContexteTable("STRUCTUREPRV")));
        EXPECT_EQ(rang, StructurePRVCourante());
    }

    // A count beyond what remains is refused before anything is read.
    std::vector<uint8_t> court = AncienneStructure(36, 1, 1, 1);
    TFluxAncienFormat flux(court);
    EXPECT_THROW(LireStructuresPRV(flux, 2, true), EReadVokError);
    // The load error flag outlives the failed call, so it is reset by hand before the slots are
    // loaded.
    ErreurChargement() = false;

    // The slots' 20-byte records: structure and discipline ranks, the class a rank of the old resources.
    const uint32_t classe = Classe("4A", niveau);
    AjouterTranslation(ContexteTable("DISCIPLINE"), 1, DisciplineSansNom());
    // Classes are looked up in a context of their own, that of the old resources, so rank 3 here
    // has nothing to do with the ranks of the other tables. The first slot below carries class
    // rank 0, which gives the placeholder class, and the second carries 3.
    AjouterTranslation(ContexteRessourcesAnciennes, 3, classe);
    std::vector<uint8_t> postes(40, 0);
    for (uint32_t i = 0; i < 2; ++i) {
        octets::PutU32(&postes[20 * i], 1);
        octets::PutU32(&postes[20 * i + 4], i + 1);
        octets::PutU32(&postes[20 * i + 8], 1);
        postes[20 * i + 12] = 0;
        octets::PutU32(&postes[20 * i + 16], i == 0 ? 0 : 3);
    }
    TFluxAncienFormat fluxPostes(postes);
    LirePostesStructuresPRV(fluxPostes, 2, true);
    // The loop left exactly one structure, the one that stream rank 1 stands for, so both slots
    // must have been attached to it.
    const uint32_t structure = cadre::NumerosDansIndex(TableStructurePRV, 0).front();
    ASSERT_TRUE(ChercherPosteStructurePRV(structure, GenrePosteClasse, 1));
    EXPECT_EQ(+Article<TRelationDisciplineStructurePRV>(TableRelationDisciplineStructurePRV)->Classe, ClasseSansNom());
    ASSERT_TRUE(ChercherPosteStructurePRV(structure, GenrePosteClasse, 2));
    EXPECT_EQ(+Article<TRelationDisciplineStructurePRV>(TableRelationDisciplineStructurePRV)->Classe, classe);
}

TEST_F(WinStructurePRVTest, TheKeyOfEightPartsAndTheWalks)
{
    const uint32_t n1 = Niveau("N1"), n2 = Niveau("N2"), fr = Matiere("FR"), ma = Matiere("MA");
    const uint32_t a = Structure(n1, fr, 2 * Heure);
    // Durations differing by any amount are two structures; the same key twice is refused.
    const uint32_t b = Structure(n1, fr, 2 * Heure + 1e-12);
    EXPECT_NE(a, b);
    EXPECT_FALSE(AjouterStructurePRV(n1, fr, fr, 2, GenreDureeClasse, 2 * Heure, PonderationParDefaut(),
                                     DisciplineSansNom()));
    // Refused arguments.
    EXPECT_FALSE(AjouterStructurePRV(999, fr, fr, 2, 0, Heure, PonderationParDefaut(), DisciplineSansNom()));
    EXPECT_FALSE(AjouterStructurePRV(n1, MatiereSansNom(), fr, 2, 0, Heure, PonderationParDefaut(), DisciplineSansNom()));
    EXPECT_FALSE(AjouterStructurePRV(n1, fr, fr, 2, 0, Heure, 999, DisciplineSansNom()));
    EXPECT_FALSE(AjouterStructurePRV(n1, fr, fr, 2, 0, Heure, PonderationParDefaut(), 999));
    const uint32_t c = Structure(0, ma, Heure);
    const uint32_t e = Structure(n2, ma, Heure, GenreDureeReduite);
    EXPECT_EQ(NombreStructuresPRV(), 4u);
    // A change into another structure's key is refused and changes nothing.
    ASSERT_TRUE(cadre::Chercher(TableStructurePRV, b));
    EXPECT_FALSE(ModifierDureeMEFStructurePRV(2 * Heure));
    // Exact equality is intended: after the refusal the field must hold the very value it had, not
    // one close to it.
    EXPECT_EQ(+Courante().DureeMEF, 2 * Heure + 1e-12);
    EXPECT_TRUE(ModifierDureeMEFStructurePRV(3 * Heure));

    // Takes a function that starts a walk, gives it a callback that notes the current structure,
    // and returns the numbers in the order visited. The comparisons below therefore check the
    // order as well as the contents.
    const auto visites = [](auto&& parcourir) {
        std::vector<uint32_t> v;
        parcourir([&v] { return v.push_back(StructurePRVCourante()), false; });
        return v;
    };
    EXPECT_EQ(visites([&](auto r) { PourChaqueStructurePRVDuNiveau(n1, r); }), (std::vector<uint32_t>{a, b}));
    EXPECT_EQ(visites([&](auto r) { PourChaqueStructurePRVDuNiveau(0, r); }), (std::vector<uint32_t>{c}));
    EXPECT_EQ(visites([&](auto r) { PourChaqueStructurePRVDeLaMatiere(ma, r); }), (std::vector<uint32_t>{c, e}));
    // By MEF: the structures of its level whose subject one of its relations holds.
    ASSERT_TRUE(CreerMEF("M2", "1", "", "M2", true));
    const uint32_t mef = MEFCourant();
    ASSERT_TRUE(ModifierNiveauMEFCourant(n2));
    ASSERT_TRUE(CreerRelationMatiereMEF(0, ma, mef));
    // Structure c also has this subject but no level, so it is left out; only e matches both the
    // MEF's level and its relation.
    EXPECT_EQ(visites([&](auto r) { PourChaqueStructurePRVDuMEF(mef, r); }), (std::vector<uint32_t>{e}));
    // A walk may delete what it stands on; the current record comes back.
    ASSERT_TRUE(cadre::Chercher(TableStructurePRV, c));
    PourChaqueStructurePRVDuNiveau(n1, [] { return SupprimerStructurePRVCourante(), false; });
    EXPECT_EQ(NombreStructuresPRV(), 2u);
    EXPECT_EQ(StructurePRVCourante(), c);

    // Texts.
    ASSERT_TRUE(cadre::Chercher(TableStructurePRV, e));
    EXPECT_EQ(TexteGenreDuree(), "Reduite");
    EXPECT_EQ(TexteModaliteStructurePRV(), "(O)");
    EXPECT_FALSE(TexteDureeMEF().empty());
    ASSERT_TRUE(ModifierModaliteStructurePRV(7));
    EXPECT_EQ(TexteModaliteStructurePRV(), "");
    ASSERT_TRUE(ModifierDureeMEFStructurePRV(0));
    EXPECT_EQ(TexteDureeMEF(), "");
    // The literal is split before 999 because a hexadecimal escape takes in every hex digit that
    // follows it; joined up, the nines would become part of the escape.
    EXPECT_EQ(TracerStructurePRV(999, 1), "StructurePRV N\xC2\xB0" "999 inconnu");
}

// As the results below show, the first flag of VerifierStructuresPRV asks for repair and the
// second for messages. A pass that finds a fault answers false even when it repairs it, so each
// repair is confirmed by a second pass that answers true.
TEST_F(WinStructurePRVTest, TheChecksInTheirOrderWithTheirTexts)
{
    const uint32_t niveau = Niveau("Niv"), fr = Matiere("FR");
    const uint32_t relation = RelationDuNiveau("M1", niveau, fr);
    const uint32_t s = Structure(niveau, fr, 2 * Heure);
    // The link makes the starting state sound. Without it the first check would already fail on a
    // missing relation, and the faults introduced one by one below could not be told apart.
    ASSERT_TRUE(AjouterLienStructureRelation(s, relation));
    const std::string ligne = "StructurePRV : N\xC2\xB0" + std::to_string(s) + ";";
    EXPECT_TRUE(VerifierStructuresPRV(false, true));

    // Exactly three days is suspect and repaired to 0; 0 is sound.
    ASSERT_TRUE(cadre::Chercher(TableStructurePRV, s));
    ASSERT_TRUE(ModifierDureeMEFStructurePRV(3.0));
    EXPECT_FALSE(VerifierStructuresPRV(false, true));
    EXPECT_FALSE(VerifierStructuresPRV(true, false));
    EXPECT_TRUE(VerifierStructuresPRV(true, true));
    ASSERT_TRUE(cadre::Chercher(TableStructurePRV, s));
    EXPECT_EQ(+Courante().DureeMEF, 0.0);

    // Slot counts out of line: message 7 without its trailing blank, then the slots given back.
    ASSERT_TRUE(ModifierNombreGroupesStructurePRV(2));
    EXPECT_FALSE(VerifierStructuresPRV(true, true));
    EXPECT_EQ(Postes(s), 2u);
    EXPECT_TRUE(VerifierStructuresPRV(false, false));

    // No link: message 8 without its trailing blank, the repair asked to attach.
    ASSERT_TRUE(ChercherLienStructureRelation(s, relation));
    ASSERT_TRUE(SupprimerLienStructureRelationCourant());
    EXPECT_FALSE(VerifierStructuresPRV(true, true));
    EXPECT_TRUE(ChercherLienStructureRelation(s, relation));
    EXPECT_TRUE(VerifierStructuresPRV(false, false));

    const auto textes = boite.Textes();
    // Three texts for three faults: the silent passes added none, and the passes over a sound
    // structure added none either.
    ASSERT_EQ(textes.size(), 3u);
    EXPECT_EQ(textes[0], "DureeMEF suspecte pour la structurePRV " + ligne);
    EXPECT_EQ(textes[1], "Le nombre de Relations DisciplineStrcuturePRV n'est pas cohérent pour la structure" + ligne);
    EXPECT_EQ(textes[2], "Aucune RelationMatiereMEF n'est attachée à la strcuture prévisionnelle" + ligne);

    // No relation of the subject at the structure's level.
    const uint32_t autre = Niveau("Autre");
    ASSERT_TRUE(cadre::Chercher(TableStructurePRV, s));
    ASSERT_TRUE(ModifierNiveauStructurePRV(autre));
    boite.Effacer();
    EXPECT_FALSE(VerifierStructuresPRV(false, true));
    ASSERT_EQ(boite.Textes().size(), 1u);
    EXPECT_EQ(boite.Textes()[0], "Cohérence niveau incorrecte pour la structurePRV " + ligne);
}

TEST_F(WinStructurePRVTest, RepairsOfAGoneLevelAndAGoneSubject)
{
    const uint32_t niveau = Niveau("Niv"), fr = Matiere("FR"), ma = Matiere("MA");
    RelationDuNiveau("M1", niveau, fr);
    const uint32_t s = Structure(niveau, fr, Heure);
    const uint32_t t = Structure(niveau, ma, Heure);
    ASSERT_TRUE(AjouterPosteStructurePRV(t, 1, DisciplineSansNom(), GenrePosteClasse, ClasseSansNom()));
    ASSERT_TRUE(cadre::Chercher(TableStructurePRV, t));
    // The announced count is brought into line with the one slot just added, so that t differs
    // from a sound structure only by the records it names.
    ASSERT_TRUE(ModifierNombreClassesStructurePRV(1));
    {
        // The level and the subject go without their cascades, so that the structures name records gone.
        cadre::TCascadesRetirees sansNiveaux(TableNiveau), sansMatieres(TableMatiere);
        ASSERT_TRUE(cadre::Chercher(TableNiveau, niveau));
        ASSERT_TRUE(SupprimerNiveauCourant(true));
        ASSERT_TRUE(cadre::Chercher(TableMatiere, ma));
        ASSERT_TRUE(SupprimerMatiereCourante(true));
    }
    // The level is cleared and the check answers false; the next check passes the level test.
    ASSERT_TRUE(cadre::Chercher(TableStructurePRV, s));
    EXPECT_FALSE(VerifierStructurePRV(true, true));
    EXPECT_EQ(+Courante().Niveau, 0u);
    boite.Effacer();
    // The result is left unasserted, because other checks may still fail on this structure; what
    // matters is that no message speaks of the level any more.
    VerifierStructurePRV(false, true);
    for (const std::string& texte : boite.Textes())
        EXPECT_EQ(texte.find("NumeroNiveau"), std::string::npos) << texte;

    // The subject gone: reported, the correction impossible, the structure deleted with its slots.
    boite.Effacer();
    ASSERT_TRUE(cadre::Chercher(TableStructurePRV, t));
    // The level of t is gone too. It is set to 0 by hand so that the check gets past the level and
    // reaches the missing subject.
    ASSERT_TRUE(ModifierNiveauStructurePRV(0));
    EXPECT_FALSE(VerifierStructurePRV(true, true));
    EXPECT_FALSE(StructurePRVExiste(t));
    EXPECT_EQ(NombrePostesStructurePRV(), 0u);
    const auto textes = boite.Textes();
    ASSERT_EQ(textes.size(), 2u);
    const std::string ligne = "StructurePRV : N\xC2\xB0" + std::to_string(t) + ";";
    EXPECT_EQ(textes[0], "NumeroMatiere incorrect pour la structurePRV " + ligne);
    EXPECT_EQ(textes[1], "Correction impossible pour la structurePRV " + ligne);
}

// The service displays read the disciplines the slots hold, and a discipline's needs: the weighted duration of
// the structure of each of its slots.
TEST_F(WinStructurePRVTest, TheServiceDisplaysReadTheSlotsDisciplinesAndNeeds)
{
    const uint32_t niveau = Niveau("Niv"), fr = Matiere("FR"), latin = Matiere("LAT");
    const uint32_t d = Discipline("LET"), autre = Discipline("MAT");
    const uint32_t s1 = Structure(niveau, fr, 2 * Heure), s2 = Structure(niveau, latin, Heure);
    ASSERT_TRUE(AjouterPosteStructurePRV(s1, 1, d, GenrePosteClasse, ClasseSansNom()));
    ASSERT_TRUE(AjouterPosteStructurePRV(s1, 2, d, GenrePosteClasse, ClasseSansNom()));
    ASSERT_TRUE(AjouterPosteStructurePRV(s2, 1, autre, GenrePosteGroupe, ClasseSansNom()));
    const CrochetsServicesAffiches& k = CrochetsDesServicesAffiches();
    ASSERT_TRUE(k.PourChaquePosteStructurePRV);
    std::multiset<uint32_t> disciplines;
    k.PourChaquePosteStructurePRV([&](uint32_t x) { disciplines.insert(x); });
    // A multiset, because the walk reports one discipline per slot: d appears twice, for the two
    // slots of s1. Its needs are then 2 h + 2 h = 4 h, and the other discipline has the 1 h of s2.
    EXPECT_EQ(disciplines, (std::multiset<uint32_t>{d, d, autre}));
    EXPECT_NEAR(BesoinsTRMDDiscipline(d), 4 * Heure, 1e-9);
    EXPECT_NEAR(BesoinsTRMDDiscipline(autre), Heure, 1e-9);
}

TEST_F(WinStructurePRVTest, SlotsTheirNumbersAndTheirChecks)
{
    const uint32_t niveau = Niveau("Niv"), fr = Matiere("FR"), d = Discipline("LET");
    const uint32_t s = Structure(niveau, fr, Heure);
    // A slot is identified by its structure, kind and number together: number 3 can exist once as
    // a class slot and once as a group slot, but not twice as the same kind. Numbers need not
    // follow on from each other.
    EXPECT_TRUE(AjouterPosteStructurePRV(s, 3, d, GenrePosteClasse, ClasseSansNom()));
    EXPECT_FALSE(AjouterPosteStructurePRV(s, 3, d, GenrePosteClasse, ClasseSansNom()));
    EXPECT_TRUE(AjouterPosteStructurePRV(s, 3, d, GenrePosteGroupe, ClasseSansNom()));
    EXPECT_FALSE(AjouterPosteStructurePRV(999, 1, d, GenrePosteClasse, ClasseSansNom()));
    EXPECT_FALSE(AjouterPosteStructurePRV(s, 1, 999, GenrePosteClasse, ClasseSansNom()));
    EXPECT_FALSE(AjouterPosteStructurePRV(s, 1, d, GenrePosteClasse, 999));
    // Placeholder class and discipline are sound.
    ASSERT_TRUE(AjouterPosteStructurePRV(s, 1, DisciplineSansNom(), GenrePosteClasse, ClasseSansNom()));
    const uint32_t sansNom = PosteStructurePRVCourant();
    EXPECT_TRUE(VerifierPostesStructurePRV(true, true));
    EXPECT_TRUE(boite.Textes().empty());
    EXPECT_EQ(TexteGenreStructure(7), "?");
    EXPECT_EQ(TexteGenreStructure(GenrePosteGroupe), "Groupe");

    // Class slots by number, then group slots; per discipline for the needs.
    std::vector<std::pair<uint8_t, uint32_t>> ordre;
    PourChaquePosteDeStructurePRV(s, [&ordre] {
        const auto* p = Article<TRelationDisciplineStructurePRV>(TableRelationDisciplineStructurePRV);
        return ordre.emplace_back(p->GenreStructure, p->IndiceStructure), false;
    });
    // Slot 1 was added last but comes first, so the order is by kind and then by number, not by
    // creation.
    EXPECT_EQ(ordre, (std::vector<std::pair<uint8_t, uint32_t>>{{0, 1}, {0, 3}, {1, 3}}));
    uint32_t deLaDiscipline = 0;
    PourChaquePosteDeDiscipline(d, [&deLaDiscipline] { return ++deLaDiscipline, false; });
    EXPECT_EQ(deLaDiscipline, 2u);

    // A slot whose discipline went without its cascade: reported, deleted by the repair.
    ASSERT_TRUE(ChercherPosteStructurePRV(s, GenrePosteClasse, 3));
    // The field is written directly and stored with XiModifier, because AjouterPosteStructurePRV
    // refuses an unknown discipline. The number is noted next, before the repair deletes the
    // record, since the expected message quotes it.
    Article<TRelationDisciplineStructurePRV>(TableRelationDisciplineStructurePRV)->Discipline = 999;
    ASSERT_TRUE(XiModifier(cadre::Handle(TableRelationDisciplineStructurePRV)));
    const uint32_t faux = PosteStructurePRVCourant();
    EXPECT_FALSE(VerifierPostesStructurePRV(true, true));
    EXPECT_FALSE(PosteStructurePRVExiste(faux));
    EXPECT_TRUE(PosteStructurePRVExiste(sansNom));
    const auto textes = boite.Textes();
    ASSERT_EQ(textes.size(), 2u);
    const std::string ligne = "RelationDisciplineStructurePRV : N\xC2\xB0" + std::to_string(faux) + ";";
    EXPECT_EQ(textes[0], "NumeroDiscipline incorrect pour la relationDisciplineStructurePRV " + ligne);
    EXPECT_EQ(textes[1], "Correction impossible pour la relationDisciplineStructurePRV " + ligne);
}

TEST_F(WinStructurePRVTest, CascadesOfTheRecordsAStructureNames)
{
    const uint32_t n1 = Niveau("N1"), fr = Matiere("FR"), ma = Matiere("MA"), d = Discipline("LET");
    const uint32_t classe = Classe("4A", n1);
    ASSERT_TRUE(CreerPonderation(7, 3, false));
    const uint32_t ponderation = XiNumeroCourant(cadre::Handle(TablePonderation));
    const uint32_t a = Structure(n1, fr, Heure, GenreDureeClasse, d);
    ASSERT_TRUE(ModifierPonderationStructurePRV(ponderation));
    ASSERT_TRUE(AjouterPosteStructurePRV(a, 1, d, GenrePosteClasse, classe));
    const uint32_t poste = PosteStructurePRVCourant();
    const uint32_t b = Structure(n1, ma, Heure);
    ASSERT_TRUE(AjouterPosteStructurePRV(b, 1, d, GenrePosteGroupe, ClasseSansNom()));
    // Adding the slot leaves structure b current, so the four classes go to b.
    ASSERT_TRUE(ModifierNombreClassesStructurePRV(4));

    // The needs of the class list: per level the largest count of classes.
    std::map<uint32_t, uint32_t> besoins;
    // The walk may report a level more than once, so the map keeps the largest figure. Structures
    // a and b share level n1, and b's 4 is what remains.
    CrochetsDeLaListeClasses().ParcourirBesoinsNiveaux(
        [&besoins](uint32_t niveau, uint32_t classes) { besoins[niveau] = std::max(besoins[niveau], classes); });
    EXPECT_EQ(besoins[n1], 4u);
    EXPECT_FALSE(CrochetsDeLaListeClasses().BesoinsMasques());

    // The class leaves its slot; the discipline gives way to the placeholder; the weighting to the default.
    ASSERT_TRUE(cadre::Chercher(TableClasse, classe));
    // From here the referenced records are deleted one at a time, and the two structures and their
    // slots are looked at after each step. The subject comes last because it is the one deletion
    // that takes a structure away with it.
    ASSERT_TRUE(SupprimerClasseCourante(false, true));
    ASSERT_TRUE(PosteStructurePRVExiste(poste));
    EXPECT_EQ(cadre::SurArticle(TableRelationDisciplineStructurePRV, poste, 0u,
                                [](void* x) { return static_cast<TRelationDisciplineStructurePRV*>(x)->Classe; }),
              ClasseSansNom());
    ASSERT_TRUE(cadre::Chercher(TableDiscipline, d));
    ASSERT_TRUE(SupprimerDiscipline(true));
    ASSERT_TRUE(cadre::Chercher(TableStructurePRV, a));
    EXPECT_EQ(+Courante().Discipline, DisciplineSansNom());
    EXPECT_EQ(cadre::SurArticle(TableRelationDisciplineStructurePRV, poste, 0u,
                                [](void* x) { return static_cast<TRelationDisciplineStructurePRV*>(x)->Discipline; }),
              DisciplineSansNom());
    ASSERT_TRUE(cadre::Chercher(TablePonderation, ponderation));
    ASSERT_TRUE(SupprimerPonderation(true));
    ASSERT_TRUE(cadre::Chercher(TableStructurePRV, a));
    EXPECT_EQ(+Courante().Ponderation, PonderationParDefaut());
    // The level is cleared; a subject takes its structures and their slots.
    ASSERT_TRUE(cadre::Chercher(TableNiveau, n1));
    ASSERT_TRUE(SupprimerNiveauCourant(true));
    ASSERT_TRUE(cadre::Chercher(TableStructurePRV, a));
    EXPECT_EQ(+Courante().Niveau, 0u);
    ASSERT_TRUE(cadre::Chercher(TableMatiere, ma));
    ASSERT_TRUE(SupprimerMatiereCourante(true));
    EXPECT_FALSE(StructurePRVExiste(b));
    // The slot of b went with it; the one left belongs to a.
    EXPECT_EQ(NombrePostesStructurePRV(), 1u);
    // Deleting a structure deletes its slots.
    ASSERT_TRUE(SupprimerStructurePRV(a));
    EXPECT_EQ(NombrePostesStructurePRV(), 0u);
    EXPECT_EQ(NombreStructuresPRV(), 0u);

    // Only asks whether the two conversion steps are registered; neither is run here.
    EXPECT_TRUE(EtapeConversionInstallee(EtapeConversion::StructuresPrevisionnelles1024));
    EXPECT_TRUE(EtapeConversionInstallee(EtapeConversion::StructuresPrevisionnelles1023));
}

TEST_F(WinStructurePRVTest, AMergeMatchesACollidingStructureAndMovesItsSlots)
{
    // Both phase hooks are replaced by empty ones as long as these objects live, so the merge runs
    // without them.
    TInstallationCrochet sansDebut(CrochetsDeLaBase().DebutPhase, {});
    TInstallationCrochet sansFin(CrochetsDeLaBase().FinPhase, {});
    const uint32_t niveau = Niveau("Niv"), fr = Matiere("FR");
    const uint32_t ici = Structure(niveau, fr, Heure);
    const int32_t autre = Slot + 1;
    {
        // While the guard lives the neighbouring slot is the current base, so the same helpers
        // fill the second base. Its tables must be recreated and initialised first, since the
        // fixture was given only its own slot.
        BaseCouranteGuard g(autre);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        const uint32_t n = Niveau("Niv"), m = Matiere("FR"), ma = Matiere("MA");
        // Equal in content to the structure of the first base, but with a slot of its own; the
        // next structure has no counterpart there.
        const uint32_t meme = Structure(n, m, Heure);
        ASSERT_TRUE(AjouterPosteStructurePRV(meme, 1, DisciplineSansNom(), GenrePosteGroupe, ClasseSansNom()));
        Structure(n, ma, 2 * Heure);
    }
    // The translations are shared state, so they are rebuilt empty before the merge fills them
    // with its own number mappings.
    DetruireTranslations();
    InitialiserTranslations();
    ASSERT_TRUE(BaseCourante()->Fusionner(BasesOuvertes()[autre].get(), 1, nullptr));
    // One structure was matched and one was added, so the total is 2 and not 3. The slot of the
    // matched structure must now hang on the record that was already here.
    EXPECT_EQ(NombreStructuresPRV(), 2u);
    EXPECT_EQ(Postes(ici), 1u);
    vok::test::LibererEmplacementBase(autre);
}

} // namespace test_structure_prv
