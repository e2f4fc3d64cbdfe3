/*
 * Exercises the column import through the room import: the closing summary and its counters, the
 * resolvers that turn a cell into a record number, the real import and its simulation. A resolver
 * searches first, creates where it may, and otherwise returns the number its caller passed in;
 * creations are counted by entity in Compteurs. Fichier holds a source in memory with its mapping.
 * Importer writes records and throws a report of the refused lines, while Simuler gives the cells
 * a status and leaves the base as it was.
 */
#include "exchange/colonnes/ImportationEnColonnes.h"
#include "exchange/colonnes/ImportsRessources.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "exchange/colonnes/SourcesTexte.h"
#include "framework/base/Streams.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/FixtureOperationsCours.h"
#include "model/records/Partitions.h"
#include "model/records/WinLieu.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace importation_colonnes_test {

using namespace vok::test;

// The room import drives the tests of what every kind shares: its name is mandatory (15 characters) and its
// capacity an integer.
using TImportSallesDeTest = TImportEnColonnesSalle;

class ImportationEnColonnesTest : public FixtureOperationsCours {
protected:
    // The base as bytes: comparing an image taken before an operation with one taken after shows
    // whether anything was written.
    static std::vector<uint8_t> Image() { return BaseCourante()->ConstruireImage(false); }

    // A file of `texte` whose columns "1", "2"… are mapped to the fields named, in order ("" for none).
    struct Fichier {
        Fichier(TImport& import, const std::string& texte, const std::vector<std::string>& champs)
            : Flux(std::vector<uint8_t>(texte.begin(), texte.end())), Source(Flux, 0, ';', "SALLES.TXT")
        {
            // Columns are named from 1 while the vector counts from 0: {"", "CAPACITE"} ties "1"
            // to no field and "2" to the capacity.
            for (size_t i = 0; i < champs.size(); ++i)
                Correspondance.Associer(std::to_string(i + 1),
                                        champs[i].empty() ? nullptr : import.ChampParNom(champs[i]));
            Source.ColonnesDePremiereLigne(Colonnes);
        }
        // Flux has to stay declared before Source: members are built in declaration order, and
        // Source is constructed over Flux.
        TMemoryStream Flux;
        TSourceImportTxt Source;
        TCorrespondanceImport Correspondance;
        std::unique_ptr<TCorrespondanceImport> Colonnes;
    };
};

TEST_F(ImportationEnColonnesTest, SummaryTexts)
{
    const std::string salles = TraduireCle("WinImportationEnColonnesDataImportSalle");
    const std::string classes = TraduireCle("WinImportationEnColonnesDataImportClasse");
    const std::string profs = TraduireCle("WinImportationEnColonnesDataImportProfesseur");
    struct Cas {
        // Entity, creations, modifications, in the order in which they are counted.
        std::vector<std::tuple<std::string, uint32_t, uint32_t>> Comptes;
        std::string Attendu;
    };
    // Secondary entities follow the main sentence, one to a line, with commas between them and a
    // full stop after the last. In the last case teachers are counted before classes but printed
    // after them, so the order is not that of counting.
    const std::string suite = "\r\n" + TraduireCle("FicImportSuiteMessageFin");
    const std::vector<Cas> cas = {
        {{}, TraduireCle("FicImportAucuneDonnee")},
        {{{salles, 3, 0}}, TraduireCleFormat("FicImportFormatMessageEntitePrincipale", {3, salles})},
        {{{salles, 0, 2}}, TraduireCleFormat("FicImportFormatMessageEntitePrincipaleModif", {2, salles})},
        {{{salles, 1, 2}},
         TraduireCleFormat("FicImportFormatMessageEntitePrincipaleCreatModif", {1, salles, 2, salles})},
        // Nothing of the main entity, a secondary one created: 0 and 0, then the secondary lines.
        {{{classes, 2, 0}},
         TraduireCleFormat("FicImportFormatMessageEntitePrincipaleCreatModif", {0, salles, 0, salles}) + suite +
             "\r\n2 " + classes + "."},
        {{{salles, 4, 0}, {profs, 1, 0}, {classes, 2, 0}},
         TraduireCleFormat("FicImportFormatMessageEntitePrincipale", {4, salles}) + suite + "\r\n2 " + classes +
             ",\r\n1 " + profs + "."},
    };
    for (const Cas& c : cas) {
        // A new import for each case, so that counts do not add up from one to the next. Both
        // counting methods are called even with 0, and a zero must not bring in the sentence that
        // names creations and modifications together.
        TImportSallesDeTest import;
        for (const auto& [entite, creations, modifications] : c.Comptes) {
            import.CompterCreation(entite, creations);
            import.CompterModification(entite, modifications);
        }
        EXPECT_EQ(import.TexteBilan(), c.Attendu);
        MessagesEnregistres messages;
        import.AfficherBilan();
        // Exactly one message, with the text TexteBilan gave just before; so asking for the text
        // does not consume the counters, whereas displaying it empties them.
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_EQ(messages.Recus[0].Texte, c.Attendu);
        EXPECT_TRUE(import.Compteurs.empty());
    }
}

// Each count has 32 bits of its own: past 65,535 creations nothing wraps nor spills into the modifications.
TEST_F(ImportationEnColonnesTest, CountersDoNotWrapAt65536)
{
    TImportSallesDeTest import;
    import.CompterCreation(import.EntitePrincipale, 65535);
    import.CompterCreation(import.EntitePrincipale, 1);
    import.CompterModification(import.EntitePrincipale, 70000);
    // 65535 + 1 must give 65536. In 16 bits it would come back to 0, and the 70000 modifications
    // would read 4464.
    EXPECT_EQ(import.Compteurs[import.EntitePrincipale].Creations, 65536u);
    EXPECT_EQ(import.Compteurs[import.EntitePrincipale].Modifications, 70000u);
    EXPECT_EQ(import.TexteBilan(), TraduireCleFormat("FicImportFormatMessageEntitePrincipaleCreatModif",
                                                     {65536, import.EntitePrincipale, 70000, import.EntitePrincipale}));
}

TEST_F(ImportationEnColonnesTest, TeacherResolverFindsOrCreates)
{
    // Made by the fixture and not by the import, so it does not enter the count at the end. It
    // mostly serves as the caller's record to fall back on.
    const uint32_t martin = Professeur("Martin");
    TImportSallesDeTest import;
    struct Cas {
        const char* Texte;
        bool Creer;
        const char* Nom;
        const char* Prenom;
    };
    // A slash separates name from first name; without one, the whole text becomes the name. Spaces
    // at the ends go and inner runs shrink to one, so "  Durand   Paul  Louis " is stored as
    // "Durand Paul Louis".
    for (const Cas& c : {Cas{"Dupont Jean", true, "Dupont Jean", ""}, Cas{"Dupont/Jean", true, "Dupont", "Jean"},
                         Cas{"  Durand   Paul  Louis ", true, "Durand Paul Louis", ""}}) {
        const uint32_t p = import.ResoudreProfesseur(c.Texte, 0, c.Creer);
        ASSERT_NE(p, 0u) << c.Texte;
        EXPECT_EQ(NomProfesseur(p), c.Nom) << c.Texte;
        EXPECT_EQ(PrenomProfesseur(p), c.Prenom) << c.Texte;
    }
    // By now there is a teacher named "Dupont Jean" and another with name Dupont and first name
    // Jean. The test accepts whichever this search gives, then requires the other spellings to
    // give the same one.
    const uint32_t dupontJean = import.ResoudreProfesseur("Dupont Jean", 0, false);
    // Case does not count; the first words as the name and the rest as the first name are tried in turn.
    EXPECT_EQ(import.ResoudreProfesseur("DUPONT JEAN", 0, false), dupontJean);
    // Creation is allowed and a fallback is given, yet the existing record wins over both.
    EXPECT_EQ(import.ResoudreProfesseur("dupont jean", martin, true), dupontJean);
    EXPECT_EQ(NomProfesseur(import.ResoudreProfesseur("dupont/JEAN", 0, false)), "Dupont");
    // Unresolved or empty: the caller's record stays.
    EXPECT_EQ(import.ResoudreProfesseur("Inconnu", martin, false), martin);
    EXPECT_EQ(import.ResoudreProfesseur("", martin, true), martin);
    // The three teachers of the loop. The later calls that allowed creation, with a known name and
    // with an empty text, added none.
    EXPECT_EQ(import.Compteurs[TraduireCle("WinImportationEnColonnesDataImportProfesseur")].Creations, 3u);
}

TEST_F(ImportationEnColonnesTest, NameResolversIgnoreCaseButNotAccents)
{
    TImportSallesDeTest import;
    // Rooms have no creation flag: an unknown name is created at once, which is why the test
    // checks the number of creations as well as the records returned.
    const uint32_t salle = import.ResoudreSalle("Salle Élan", 0);
    ASSERT_NE(salle, 0u);
    EXPECT_EQ(import.ResoudreSalle("salle élan", 0), salle);
    EXPECT_EQ(import.ResoudreSalle("SALLE ÉLAN", 0), salle);
    const uint32_t autre = import.ResoudreSalle("Salle Elan", 0);
    EXPECT_NE(autre, salle);
    EXPECT_EQ(import.Compteurs[import.EntitePrincipale].Creations, 2u);
    // A key is cut to its field's width before the search.
    EXPECT_EQ(import.ResoudreSalle("Salle Élan et un peu plus", 0), import.ResoudreSalle("Salle Élan et u", 0));

    const uint32_t c6a = import.ResoudreClasse("6A", 0, true);
    ASSERT_NE(c6a, 0u);
    EXPECT_EQ(import.ResoudreClasse("6a", 0, false), c6a);
    // 6B does not exist and creation is refused, so the fallback c6a comes back.
    EXPECT_EQ(import.ResoudreClasse("6B", c6a, false), c6a);
    const uint32_t g = import.ResoudreGroupe("Grec", 0);
    EXPECT_EQ(import.ResoudreGroupe("GREC", 0), g);
    const uint32_t m = import.ResoudreMatiere("", "Français", false, 0);
    ASSERT_NE(m, 0u);
    // The label matches apart from its case, and the same subject is found although the first
    // argument was empty at its creation.
    EXPECT_EQ(import.ResoudreMatiere("FRANÇA", "français", false, 0), m);
    EXPECT_EQ(import.ResoudreAlternance("Q1", 26, 0), import.ResoudreAlternance("q1", 0, 0));
}

TEST_F(ImportationEnColonnesTest, ReferenceResolvers)
{
    TImportSallesDeTest import;
    const uint32_t p = import.ResoudrePonderation(3, 2, 0);
    ASSERT_NE(p, 0u);
    EXPECT_EQ(import.ResoudrePonderation(3, 2, 0), p);
    // With 0 as the second number nothing is created and the caller's 9 comes back; the count of
    // one weighting at the end depends on it.
    EXPECT_EQ(import.ResoudrePonderation(1, 0, 9), 9u);
    const uint32_t modalite = import.ResoudreModaliteCours("TP", 0);
    ASSERT_NE(modalite, 0u);
    EXPECT_EQ(import.ResoudreModaliteCours("tp", 0), modalite);
    const uint32_t mef = import.ResoudreMEF("10010", "012", "", "3EME GENERALE", 0);
    ASSERT_NE(mef, 0u);
    // The codes alone find the record again, even with an empty label.
    EXPECT_EQ(import.ResoudreMEF("10010", "012", "", "", 0), mef);
    // A training is its MEF's long label, or its two codes side by side; never created.
    EXPECT_EQ(import.ResoudreFormation("3eme generale", 0), mef);
    EXPECT_EQ(import.ResoudreFormation("10010 012", 0), mef);
    EXPECT_EQ(import.ResoudreFormation("99999 012", 5), 5u);
    const uint32_t ville = import.ResoudreVille("Lyon", 0);
    EXPECT_EQ(import.ResoudreVille("LYON", 0), ville);
    // An unknown level is not created: the caller's 4 is returned.
    EXPECT_EQ(import.ResoudreNiveau("Niveau inconnu", 4), 4u);
    // Each of these entities was resolved at least twice with the same key, so a count of 1 shows
    // that the repeated call found the record and did not make another.
    for (const char* entite : {"WinImportationEnColonnesDataImportPonderations",
                               "WinImportationEnColonnesDataImportModalitesCours",
                               "WinImportationEnColonnesDataImportMEF", "WinImportationEnColonnesDataImportVille"})
        EXPECT_EQ(import.Compteurs[TraduireCle(entite)].Creations, 1u) << entite;
}

TEST_F(ImportationEnColonnesTest, ABirthPlaceIsTakenByItsBeginningCaseCounting)
{
    TImportSallesDeTest import;
    const uint32_t lyon = import.ResoudreLieu("Lyon 3e arrondissement", 0);
    ASSERT_NE(lyon, 0u);
    // The order of the cells matters: those expected to match come first, because one that does
    // not match may add a place that later cells would find. Case is ignored on the full name, as
    // "lyon 3e arrondissement" shows, but counts on a mere beginning, as "lyon" shows.
    struct Cas {
        const char* Cellule;
        bool Lyon;
    };
    // "Lyon" stops the search on the longer name, which begins with it; "lyon" and "Lyons" do not.
    for (const Cas& c : {Cas{"Lyon", true}, Cas{"Lyon 3e", true}, Cas{"lyon 3e arrondissement", true},
                         Cas{"lyon", false}, Cas{"Lyons", false}})
        EXPECT_EQ(import.ResoudreLieu(c.Cellule, 0) == lyon, c.Lyon) << c.Cellule;
    // Being found through a shorter or differently cased cell does not rename the record.
    EXPECT_EQ(LibelleLieu(lyon), "Lyon 3e arrondissement");
}

TEST_F(ImportationEnColonnesTest, AReservedPartitionNameInAnotherCaseTakesTheGeneratedName)
{
    const uint32_t c6a = Classe("6A");
    const uint32_t c6b = Classe("6B");
    const std::string reserve = NomReserveDePartition(2);
    ASSERT_FALSE(reserve.empty());
    std::string autreCasse = reserve;
    // Swaps upper and lower case, as "Ab1" would become "aB1": the result differs from the
    // reserved name by case alone.
    for (char& ch : autreCasse)
        ch = static_cast<char>(std::islower(static_cast<unsigned char>(ch)) ? std::toupper(ch) : std::tolower(ch));
    TImportSallesDeTest import;
    const uint32_t p = import.ResoudrePartition(autreCasse, c6a, 0);
    ASSERT_NE(p, 0u);
    EXPECT_NE(NomPartition(p), autreCasse);
    // 0 means that the name is not a reserved one, so the partition got neither the text of the
    // cell nor the reserved name itself.
    EXPECT_EQ(GenreDeNomReserve(NomPartition(p)), 0);
    // The same generated name serves every class, and the plain name finds it again.
    const uint32_t q = import.ResoudrePartition(reserve, c6b, 0);
    EXPECT_EQ(NomPartition(q), NomPartition(p));
    EXPECT_EQ(import.ResoudrePartition(reserve, c6a, 0), p);
    // Partition p belongs to 6A, the class given, so the part can be made. Below, q belongs to 6B
    // and the caller's 7 comes back.
    const uint32_t partie = import.ResoudrePartie("Grp1", c6a, p, 0);
    ASSERT_NE(partie, 0u);
    // A partition of another class gives no part.
    EXPECT_EQ(import.ResoudrePartie("Grp2", c6a, q, 7), 7u);
}

TEST_F(ImportationEnColonnesTest, RefusedLinesNameTheFileTheLineAndTheField)
{
    TImportSallesDeTest import;
    Fichier f(import, "Labo;12\r\n;3\r\nAtelier;7", {"NOM", "CAPACITE"});
    MessagesEnregistres messages;
    try {
        import.Importer(f.Source, f.Correspondance);
        // Reached only if Importer does not throw. FAIL records a failure and returns, it throws
        // nothing, so the handler below cannot hide it.
        FAIL();
    } catch (const ERapportErreurImportExport& e) {
        ASSERT_EQ(e.Lignes.size(), 1u);
        EXPECT_NE(e.Lignes[0].find("SALLES.TXT"), std::string::npos) << e.Lignes[0];
        EXPECT_NE(e.Lignes[0].find("ligne 2"), std::string::npos) << e.Lignes[0];
        EXPECT_NE(e.Lignes[0].find("Champ 1"), std::string::npos) << e.Lignes[0];
    }
    // The report is thrown once the whole file has been handled: the two good lines stay written,
    // and the summary is still displayed with 2 creations.
    EXPECT_TRUE(ChercherSalleDeNom("Labo"));
    EXPECT_TRUE(ChercherSalleDeNom("Atelier"));
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCleFormat("FicImportFormatMessageEntitePrincipale",
                                                          {2, import.EntitePrincipale}));
}

TEST_F(ImportationEnColonnesTest, AMappingWithoutItsMandatoryFieldWritesNothing)
{
    TImportSallesDeTest import;
    // The first column is tied to no field, so the mandatory name is missing from the mapping
    // itself and not just from a line.
    Fichier f(import, "Labo;12", {"", "CAPACITE"});
    const std::vector<uint8_t> avant = Image();
    MessagesEnregistres messages;
    EXPECT_THROW(import.Importer(f.Source, f.Correspondance), ERapportErreurCorrespondance);
    // The mapping is refused before the first line is written, and no summary is displayed, unlike
    // an import that has only some lines refused.
    EXPECT_EQ(Image(), avant);
    EXPECT_EQ(messages.Nombre(), 0u);
}

TEST_F(ImportationEnColonnesTest, SimulationGivesEachCellItsStatusAndLeavesTheBaseAlone)
{
    TImportSallesDeTest import;
    Fichier f(import, "Labo;12\r\n Atelier ;x\r\n;3\r\nSalle de sciences physiques;4", {"NOM", "CAPACITE"});
    const std::vector<uint8_t> avant = Image();
    TImportSimulation simulation(import, f.Correspondance);
    EXPECT_EQ(simulation.Simuler(f.Source), 4);
    EXPECT_EQ(Image(), avant);
    // The flag is lowered again after the run, so the same import object can then write for real.
    EXPECT_FALSE(import.EnSimulation);
    EXPECT_FALSE(ChercherSalleDeNom("Labo"));
    struct Cas {
        const char* Colonne;
        int32_t Ligne;
        uint8_t Statut;
        const char* Texte;
    };
    // Status 0 is a cell taken as it stands, 1 a text that has to be altered (spaces around
    // "Atelier", or more than 15 characters), 3 a value that is not an integer. An empty mandatory
    // name gives 4 to its whole line, even to the valid capacity "3".
    for (const Cas& c : {Cas{"1", 1, 0, "Labo"}, Cas{"2", 1, 0, "12"}, Cas{"1", 2, 1, " Atelier "},
                         Cas{"2", 2, 3, "x"}, Cas{"1", 3, 4, ""}, Cas{"2", 3, 4, "3"},
                         Cas{"1", 4, 1, "Salle de sciences physiques"}}) {
        std::string message, texte;
        // A value that no case expects, so a status left unset would show.
        uint8_t statut = 99;
        ASSERT_TRUE(simulation.InfosCellule(c.Colonne, c.Ligne, message, statut, texte));
        EXPECT_EQ(statut, c.Statut) << c.Colonne << " " << c.Ligne << " " << message;
        // The text returned is that of the file, with its spaces and full length, not the altered
        // value.
        EXPECT_EQ(texte, c.Texte);
        EXPECT_EQ(message.empty(), c.Statut == 0) << message;
    }
}

TEST_F(ImportationEnColonnesTest, SimulationWithoutAMandatoryColumnMarksEveryLineImpossible)
{
    TImportSallesDeTest import;
    Fichier f(import, "Labo;12\r\n;abc", {"", "CAPACITE"});
    TImportSimulation simulation(import, f.Correspondance);
    EXPECT_EQ(simulation.Simuler(f.Source), 2);
    EXPECT_GT(simulation.NombreErreursCorrespondance, 0);
    for (int32_t ligne : {1, 2}) {
        std::string message, texte;
        uint8_t statut = 0;
        ASSERT_TRUE(simulation.InfosCellule("2", ligne, message, statut, texte));
        // 5 covers the whole line, and its message is the text of the mapping errors, the same on
        // both lines.
        EXPECT_EQ(statut, 5);
        EXPECT_EQ(message, simulation.TexteErreursCorrespondance);
        EXPECT_NE(message.find("Nom"), std::string::npos) << message;
        // The status stored for the cell stays 0 even for "abc", which would be 3 if it were read
        // as a capacity: the 5 comes from the mapping.
        EXPECT_EQ(simulation.Lignes[size_t(ligne - 1)][2].Statut, 0) << "cell not read";
    }
}

// Only the source's own refusals leave the simulation.
TEST_F(ImportationEnColonnesTest, SimulationLetsOnlySourceRefusalsThrough)
{
    TImportSallesDeTest import;
    std::string texte = "Labo;1\r\n";
    // 1002 separators make the source itself refuse the second line. The first line is ordinary,
    // so the refusal comes once the simulation is under way.
    for (int i = 0; i < 1002; ++i)
        texte += "a;";
    Fichier f(import, texte, {"NOM", "CAPACITE"});
    TImportSimulation simulation(import, f.Correspondance);
    try {
        simulation.Simuler(f.Source);
        FAIL();
    } catch (const ERapportErreurImportExport& e) {
        ASSERT_EQ(e.Lignes.size(), 1u);
        EXPECT_NE(e.Lignes[0].find("SALLES.TXT"), std::string::npos);
    }
    // The line read before the refusal is kept, and EnSimulation is lowered even when the run ends
    // in an exception; left raised, it would affect the next use of the import.
    EXPECT_EQ(simulation.NombreLignes(), 1);
    EXPECT_FALSE(import.EnSimulation);
}

} // namespace importation_colonnes_test
