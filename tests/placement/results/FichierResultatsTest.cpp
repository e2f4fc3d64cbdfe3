#include <gtest/gtest.h>
#include "placement/solver/ContextePlacement.h"

#include "framework/base/Dictionnaire.h"
#include "placement/results/WinResul.h"
#include "placement/results/FichierResultats.h"
#include "support/DossierTemporaire.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"

#include <string>
#include <vector>

namespace test_fichier_resultats {

using namespace vok::test;
namespace fs = std::filesystem;

// Little-endian values laid out by hand, independently of the program's helpers.
void U16(std::string& s, size_t at, uint16_t v)
{
    s[at] = char(v & 0xFF);
    s[at + 1] = char(v >> 8);
}
void U32(std::string& s, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        s[at + size_t(i)] = char((v >> (8 * i)) & 0xFF);
}
uint32_t LireU32(const std::string& s, size_t at)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= uint32_t(uint8_t(s[at + size_t(i)])) << (8 * i);
    return v;
}

TValeursResultat Valeurs(int32_t base)
{
    TValeursResultat v{};
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = base + int32_t(i);
    return v;
}

// A file as the tables describe it: version, count, origin, path, ranges, then the records.
std::string Fichier(uint16_t version, uint16_t nombre, uint16_t origine, const std::string& chemin,
                    const std::vector<TValeursResultat>& lignes)
{
    std::string s(432 + 88 * lignes.size(), '\0');
    U32(s, 0, 0xFFFD);
    U16(s, 4, version);
    U16(s, 8, 5);
    U16(s, 10, 8);  // places per day
    U16(s, 12, 5);  // days
    U16(s, 14, 4);  // hour steps
    U16(s, 16, nombre);
    U16(s, 66, origine);
    s[68] = char(chemin.size());
    s.replace(69, chemin.size(), chemin);
    for (size_t i = 0; i < 27; ++i)
        U32(s, 324 + 4 * i, uint32_t(int32_t(i) - 5));
    for (size_t r = 0; r < lignes.size(); ++r)
        for (size_t i = 0; i < 22; ++i)
            U32(s, 432 + 88 * r + 4 * i, uint32_t(lignes[r][i]));
    return s;
}

class FichierResultats : public EcolePlacement {
protected:
    void TearDown() override
    {
        InitialiserFichierResultats(ContextePlacement());
        EcolePlacement::TearDown();
    }
    // Reads the file into the table as the results window does.
    LectureResultats Lire(const fs::path& f)
    {
        FichierResultatsCourant(ContextePlacement()) = {f, true, false};
        return LireFichierResultats(ContextePlacement(), f);
    }
    static std::vector<uint32_t> Numeros()
    {
        std::vector<uint32_t> n;
        for (const TResultatCalcul& r : TableResultats(ContextePlacement()).Lignes())
            n.push_back(r.Numero);
        return n;
    }
    DossierTemporaire dossier{"vok-res"};
    MessagesEnregistres messages;
};

TEST_F(FichierResultats, AFileIsReadAndWrittenBackByteForByteOddHalfDaysIncluded)
{
    // Rows sorted by failures: the file's second row comes first.
    TValeursResultat a = Valeurs(10), b = Valeurs(0);
    a[7] = 7; // an odd count of free half-days
    // The path in the system's page.
    const std::string source = Fichier(13, 2, 1, "/srv/bases/Coll\xe8ge.vok", {a, b});
    EcrireFichier(dossier / "essai.RES", source);
    ASSERT_EQ(Lire(dossier / "essai.RES"), LectureResultats::Lue);
    EXPECT_TRUE(TableResultats(ContextePlacement()).Etat.FichierLu);
    ASSERT_EQ(TableResultats(ContextePlacement()).Nombre(), 2u);
    EXPECT_EQ(TableResultats(ContextePlacement()).CheminBase, "/srv/bases/Collège.vok");
    EXPECT_EQ(DemiJourneesAffichees(TableResultats(ContextePlacement()).Ligne(1).Valeurs), 3);
    EXPECT_EQ(messages.Nombre(), 0u);

    ASSERT_TRUE(EcrireFichierResultats(ContextePlacement()));
    EXPECT_FALSE(FichierResultatsCourant(ContextePlacement()).Modifie);
    // Written by the window (origin 0), in the order of the sort, the ranges and path as read, the
    // stored half-days unchanged.
    const std::string attendu = Fichier(13, 2, 0, "/srv/bases/Coll\xe8ge.vok", {b, a});
    EXPECT_EQ(LireFichier(dossier / "essai.RES"), attendu);
    EXPECT_EQ(LireFichier(dossier / "essai.OLD"), source);
}

TEST_F(FichierResultats, RefusedFilesEmptyTheTableAndSayWhy)
{
    const std::string bon = Fichier(13, 1, 1, "b", {Valeurs(0)});
    std::string magie = bon;
    U32(magie, 0, 0xFFFE);
    std::string courte = Fichier(13, 3, 1, "b", {Valeurs(0), Valeurs(1)});
    std::string deborde = bon;
    deborde.resize(200);
    struct Cas {
        const char* Nom;
        std::string Octets;
        LectureResultats Lecture;
        bool Ouverture; // the file named with "WinResulOuvertureDuFichier"
    };
    const std::vector<Cas> cas = {
        {"version 5", Fichier(5, 1, 1, "b", {Valeurs(0)}), LectureResultats::MauvaiseVersion, false},
        {"magic", magie, LectureResultats::MauvaiseVersion, false},
        {"fewer records than announced", courte, LectureResultats::Tronquee, true},
        {"header cut", deborde, LectureResultats::Tronquee, true},
        {"empty", "", LectureResultats::MauvaiseVersion, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EcrireFichier(dossier / "bon.RES", bon);
        ASSERT_EQ(Lire(dossier / "bon.RES"), LectureResultats::Lue);
        messages.Effacer();
        EcrireFichier(dossier / "x.RES", c.Octets);
        EXPECT_EQ(Lire(dossier / "x.RES"), c.Lecture);
        EXPECT_EQ(TableResultats(ContextePlacement()).Nombre(), 0u);
        EXPECT_FALSE(TableResultats(ContextePlacement()).Etat.FichierLu);
        EXPECT_EQ(messages.Contient(TraduireCle("WinResulOuvertureDuFichier") + " x.RES"), c.Ouverture);
        EXPECT_TRUE(messages.Contient(TraduireCle("WinResultMauvaiseVersionLectureImpossible")));
    }
    // Version 6 is read; a missing file keeps what was read before.
    EcrireFichier(dossier / "six.RES", Fichier(6, 1, 1, "b", {Valeurs(4)}));
    EXPECT_EQ(Lire(dossier / "six.RES"), LectureResultats::Lue);
    messages.Effacer();
    EXPECT_EQ(Lire(dossier / "absent.RES"), LectureResultats::Illisible);
    EXPECT_EQ(TableResultats(ContextePlacement()).Nombre(), 1u);
    EXPECT_EQ(messages.Nombre(), 1u);
    EXPECT_TRUE(messages.Contient(TraduireCle("WinResulImpossible")));
}

TEST_F(FichierResultats, TheSortPutsTheMostFreeHalfDaysFirstAndKeepsTheOrderOfEqualKeys)
{
    TValeursResultat v[5];
    const int32_t demiJournees[5] = {8, 20, 9, 20, 2}; // halves 4, 10, 4, 10, 1
    const int32_t trous[5] = {5, 3, 1, 3, 0};
    for (int i = 0; i < 5; ++i) {
        v[i] = Valeurs(0);
        v[i][7] = demiJournees[i];
        v[i][3] = trous[i];
    }
    EcrireFichier(dossier / "tri.RES", Fichier(13, 5, 1, "b", {v[0], v[1], v[2], v[3], v[4]}));
    ASSERT_EQ(Lire(dossier / "tri.RES"), LectureResultats::Lue);
    // Equal failures, then by gaps; rows 2 and 4 have the same gaps: the file's order.
    EXPECT_EQ(Numeros(), (std::vector<uint32_t>{5, 3, 2, 4, 1}));
    TableResultats(ContextePlacement()).Retrier(2 | 4, NumeroCritereResultat("IndiceDemiJournee"), NumeroCritereResultat("IndiceTrousP"));
    // 10 half-days (rows 2 and 4, equal gaps: their order), then 4 (row 3 has fewer gaps than row 1).
    EXPECT_EQ(Numeros(), (std::vector<uint32_t>{2, 4, 3, 1, 5}));
    EXPECT_EQ(TableResultats(ContextePlacement()).Etat.PremiereCle, CritereResultat::DemiJournee);
    // No flag: nothing moves.
    TableResultats(ContextePlacement()).Retrier(0, 0, 0);
    EXPECT_EQ(TableResultats(ContextePlacement()).Etat.PremiereCle, CritereResultat::DemiJournee);
    // Criteria by name; a name beyond 30 characters is compared on its first 30.
    EXPECT_EQ(NumeroCritereResultat("IndiceIsolesC"), 10);
    EXPECT_EQ(NumeroCritereResultat(""), -1);
    EXPECT_EQ(ValeurCritereResultat(v[0], -1), 0);
    EXPECT_EQ(ValeurCritereResultat(v[0], 99), v[0][0]);
}

// The input of the result files' fuzz target that overflowed the half-days' sort key: one record whose
// stored half-days read -2, its last byte choosing the half-days as first criterion. A negative count
// refuses the file with its reason; a criterion may be negative.
TEST_F(FichierResultats, ANegativeCountRefusesTheFileAndNoKeyOverflows)
{
    TValeursResultat v = Valeurs(0);
    v[7] = -2;
    v[21] = 9; // (9 % 13) - 1: the half-days
    const std::string trouve = Fichier(13, 1, 1, "b", {v});
    for (size_t index : {size_t(0), size_t(7), size_t(12)}) {
        SCOPED_TRACE(index);
        TValeursResultat negatif = Valeurs(0);
        negatif[index] = index == 7 ? INT32_MIN : -1;
        EcrireFichier(dossier / "bon.RES", Fichier(13, 1, 1, "b", {Valeurs(0)}));
        ASSERT_EQ(Lire(dossier / "bon.RES"), LectureResultats::Lue);
        messages.Effacer();
        EcrireFichier(dossier / "x.RES", index == 7 ? trouve : Fichier(13, 2, 1, "b", {Valeurs(0), negatif}));
        EXPECT_EQ(Lire(dossier / "x.RES"), LectureResultats::HorsBornes);
        EXPECT_EQ(TableResultats(ContextePlacement()).Nombre(), 0u);
        EXPECT_FALSE(TableResultats(ContextePlacement()).Etat.FichierLu);
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_TRUE(messages.Contient("Ouverture du fichier x.RES impossible.\r\nUn résultat du fichier porte un "
                                      "nombre négatif\u00a0: le fichier est endommagé."));
    }
    v = Valeurs(0);
    v[13] = -7;
    EcrireFichier(dossier / "critere.RES", Fichier(13, 1, 1, "b", {v}));
    EXPECT_EQ(Lire(dossier / "critere.RES"), LectureResultats::Lue);

    // Rows the multi-calculation adds are not read from a file: their keys hold whatever they count.
    v[7] = INT32_MIN;
    EXPECT_EQ(ValeurCritereResultat(v, CritereResultat::DemiJournee), int64_t(INT32_MAX) + 1073741824);
    TableResultats(ContextePlacement()).Ajouter(v);
    TableResultats(ContextePlacement()).Retrier(2 | 4, CritereResultat::DemiJournee, CritereResultat::Echecs);
    ASSERT_EQ(TableResultats(ContextePlacement()).Nombre(), 2u);
    EXPECT_EQ(TableResultats(ContextePlacement()).Ligne(0).Valeurs[7], 7) << "the most half-days first";
    EXPECT_EQ(TableResultats(ContextePlacement()).Ligne(1).Valeurs[7], INT32_MIN);
}

TEST_F(FichierResultats, ASelectionIsWrittenInItsOrderAndTheFormerFilesMoveToOld)
{
    std::vector<TValeursResultat> lignes;
    for (int32_t i = 0; i < 5; ++i)
        lignes.push_back(Valeurs(100 * i));
    const std::string source = Fichier(13, 5, 1, "b", lignes);
    EcrireFichier(dossier / "tout.RES", source);
    ASSERT_EQ(Lire(dossier / "tout.RES"), LectureResultats::Lue);
    EcrireFichier(dossier / "sel.RES", "précédent");
    EcrireFichier(dossier / "sel.OLD", "plus ancien");
    FichierResultatsCourant(ContextePlacement()).Chemin = dossier / "sel.RES";
    ASSERT_TRUE(EcrireSelectionResultats(ContextePlacement(), {4, 1, 3}));
    const std::string ecrit = LireFichier(dossier / "sel.RES");
    EXPECT_EQ(ecrit, Fichier(13, 3, 0, "b", {lignes[3], lignes[0], lignes[2]}));
    EXPECT_EQ(LireFichier(dossier / "sel.OLD"), "précédent");
    // The selection's writer leaves the file's modified mark alone.
    FichierResultatsCourant(ContextePlacement()).Modifie = true;
    ASSERT_TRUE(EcrireSelectionResultats(ContextePlacement(), {2}));
    EXPECT_TRUE(FichierResultatsCourant(ContextePlacement()).Modifie);
    EXPECT_EQ(LireU32(LireFichier(dossier / "sel.RES"), 16), 1u);
}

TEST_F(FichierResultats, AFileThatCannotBeWrittenIsToldAndStaysModified)
{
    EcrireFichier(dossier / "a.RES", Fichier(13, 1, 1, "b", {Valeurs(0)}));
    ASSERT_EQ(Lire(dossier / "a.RES"), LectureResultats::Lue);
    FichierResultatsCourant(ContextePlacement()).Chemin = dossier / "absent" / "a.RES";
    FichierResultatsCourant(ContextePlacement()).Modifie = true;
    EXPECT_FALSE(EcrireFichierResultats(ContextePlacement()));
    EXPECT_TRUE(FichierResultatsCourant(ContextePlacement()).Modifie);
    EXPECT_TRUE(messages.Contient(TraduireCle("WinResulEcritureDeLaBase")));
}

TEST_F(FichierResultats, ResultNamesThatLeaveTheFolderAreRefused)
{
    for (const std::string& nom :
         std::vector<std::string>{"a/b", "a\\b", std::string("a\0b", 3), ".", "..", "x:y", "a|b", "q?"})
        EXPECT_FALSE(RefusNomResultats(nom).empty()) << nom;
    for (const char* nom : {"Résultats 2", "calc.RES", "..a"})
        EXPECT_TRUE(RefusNomResultats(nom).empty()) << nom;
}

} // namespace test_fichier_resultats
