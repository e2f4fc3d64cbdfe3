/*
 * Checks the shared print routines: the tables of resources to print, the conversions between
 * genre codes, the mail recipients and their stored form, and the way a print scope becomes a list
 * of resources. The first three tests need no records. The others build a small school in the test
 * tables, with a class, its two parts, a group and a teacher, and keep the record numbers in the
 * fixture. From there a scope or the current display fills a table of resource and genre pairs,
 * and the tests compare these pairs in order, or use them to replace tags in a text.
 */
#include "printing/WinImpressionCommunVOK.h"

#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/files/Proprietes.h"
#include "framework/time/ListeCardinaux.h"
#include "lists/WinAffClasse.h"
#include "lists/WinAffSalle.h"
#include "model/records/Classes.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Salles.h"
#include "settings/PreferencesUtilisateur.h"
#include "support/GardeValeur.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>


namespace impression_commun_test {

// Room is added 16 entries at a time: 16 entries fill the first block exactly and the seventeenth
// takes the capacity to 32. Emptying the table gives the storage back too, so its capacity returns
// to 0 and not to 16.
TEST(TableRessourcesImp, GrowsByItsStepAndKeepsTheFirstOfEachPair)
{
    TTableRessourcesImp table(16);
    for (uint32_t i = 0; i < 16; ++i)
        table.Ajouter(i, ProfesseurImp);
    EXPECT_EQ(table.Capacite(), 16u);
    table.Ajouter(16, ProfesseurImp);
    EXPECT_EQ(table.Capacite(), 32u);
    table.Vider();
    EXPECT_EQ(table.Nombre(), 0u);
    EXPECT_EQ(table.Capacite(), 0u);

    // An entry is identified by both its number and its genre. Of (7,2), (9,3), (7,2), (7,3), only
    // the third is a repeat, so 7 legitimately remains twice, under genres 2 and 3, and the order
    // of the others is kept.
    const uint32_t A = 7, B = 9;
    for (auto [r, g] : std::initializer_list<std::pair<uint32_t, int>>{{A, 2}, {B, 3}, {A, 2}, {A, 3}})
        table.Ajouter(r, static_cast<uint8_t>(g));
    // Starts at a value that no entry has, so finding 3 afterwards proves the search wrote the
    // index.
    uint32_t index = 99;
    EXPECT_TRUE(table.Chercher(A, 3, index));
    EXPECT_EQ(index, 3u);
    EXPECT_FALSE(table.Chercher(B, 2, index));
    table.Dedoublonner();
    ASSERT_EQ(table.Nombre(), 3u);
    EXPECT_EQ((std::vector<std::pair<uint32_t, uint8_t>>{{table.Ressource(0), table.Genre(0)},
                                                          {table.Ressource(1), table.Genre(1)},
                                                          {table.Ressource(2), table.Genre(2)}}),
              (std::vector<std::pair<uint32_t, uint8_t>>{{A, 2}, {B, 3}, {A, 3}}));

    // Attached tables: repeats refused when asked, owned tables freed with the relation.
    TTableRelationRessourcesRessourcesImp relation(true, false);
    // Allocated with new and not deleted here, because the relation takes the table over once it
    // accepts it.
    auto* premiere = new TTableRessourcesImpAttachee(16);
    premiere->Ajouter(3, ProfesseurImp);
    EXPECT_TRUE(relation.Ajouter(A, ClasseImp, premiere));
    // This one can live on the stack because the call is refused: the relation must not keep or
    // free a table it has turned down.
    TTableRessourcesImpAttachee seconde(16);
    EXPECT_FALSE(relation.Ajouter(A, ClasseImp, &seconde));
    // The same number under another genre is a different key, so it is accepted, and a null table
    // is allowed as its value.
    EXPECT_TRUE(relation.Ajouter(A, PartieImp, nullptr));
    ASSERT_EQ(relation.Nombre(), 2u);
    EXPECT_EQ(relation.Table(0)->Ressource(0), 3u);
}

// Each row pairs one conversion with sample codes, including codes outside its range, which must
// give a fallback and not an error. In the first row 0 and 9 fall back to the teacher, and 0x85
// and 0x83 convert like 5 and 3, so the top bit is ignored. Genre 7 is left out there because its
// answer depends on the current display, tested further down.
TEST(ConvertisseurGenre, TheTablesOfCodes)
{
    using C = TConvertisseurGenre;
    struct Cas {
        const char* Nom;
        // A plain function pointer lets the conversions share one loop. The first conversion
        // returns another type, so it is wrapped in a lambda without captures, which converts to
        // this pointer.
        uint8_t (*Conversion)(uint8_t);
        std::map<uint8_t, uint8_t> Valeurs;
    };
    const std::vector<Cas> cas = {
        {"grille de genre d'impression",
         [](uint8_t g) { return static_cast<uint8_t>(C::GenreGrilleDeGenreImpression(g)); },
         {{2, ProfesseurImp}, {3, ClasseImp}, {4, EleveImp}, {5, GroupeImp}, {6, SalleImp}, {0x85, GroupeImp},
          {0x83, ClasseImp}, {0, ProfesseurImp}, {9, ProfesseurImp}}},
        {"impression de genre grille", C::GenreImpressionDeGenreGrille,
         {{0, 2}, {1, 5}, {2, 3}, {3, 2}, {4, 6}, {5, 4}, {6, 2}}},
        {"ressource de genre grille", C::GenreRessourceDeGenreGrille,
         {{0, 0}, {1, 1}, {3, 3}, {4, 4}, {5, 0}, {6, 0}}},
        {"publication de genre grille", C::GenrePublicationDeGenreGrille, {{0, 0}, {1, 1}, {5, 5}, {6, 0}}},
        {"code HTML de genre d'impression", C::CodeHTMLDeGenreImpression,
         {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 0}}},
        {"genre d'impression de code HTML", C::GenreImpressionDeCodeHTML,
         {{0, 0}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 0}}},
        {"publication de code HTML", C::GenrePublicationDeCodeHTML, {{1, 2}, {4, 5}, {5, 0}, {0, 0}}},
        {"répertoire HTML", C::RepertoireHTMLDeCode, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 0}}},
    };
    for (const Cas& c : cas)
        for (auto [de, vers] : c.Valeurs)
            EXPECT_EQ(c.Conversion(de), vers) << c.Nom << " " << int(de);
}

TEST(EmailDestinataires, RefusedAddressesAndTheStoredForm)
{
    TTableEmailDestinataires table;
    EXPECT_TRUE(table.Ajouter("Direction", "direction@college.fr"));
    struct Cas {
        const char* Adresse;
        const char* Raison;
    };
    // Recipients are unique by address, not by name: "Autre" is new, yet the address already
    // stored under "Direction" is refused.
    for (const Cas& c : {Cas{"", "vide"}, Cas{"direction@college.fr", "déjà présente sous un autre nom"},
                         Cas{"a@b.fr\r\nBcc: x@y.fr", "une ligne de plus ajouterait un en-tête"},
                         Cas{"a@b.fr\nBcc: x@y.fr", "un saut de ligne seul aussi"}, Cas{"secretariat", "sans @"},
                         Cas{"secretariat@college", "sans point après @"}})
        EXPECT_FALSE(table.Ajouter("Autre", c.Adresse)) << c.Raison;
    EXPECT_TRUE(table.Ajouter("Vie scolaire", "vs@college.fr"));
    std::string nom;
    table.NomDeAdresse("vs@college.fr", nom);
    EXPECT_EQ(nom, "Vie scolaire");

    TOptionsImpressionCommun options;
    options.Destinataires.Ajouter("Direction", "direction@college.fr");
    options.Destinataires.Ajouter("Vie scolaire", "vs@college.fr");
    options.AvecMajFichiersPublies = true;
    TProprietes ensemble;
    ensemble.Ajouter("Reste", ValeurEntier(1));
    options.Enregistrer(ensemble);
    EXPECT_FALSE(ensemble.Existe("Reste")) << "l'ensemble est vidé d'abord";
    // Stored entries are numbered from No0, so the second recipient is No1.
    EXPECT_EQ(ensemble.LireChaine("Email.DestinatairesAutres.TableDestinataires.No1.Email", ""), "vs@college.fr");
    // A stored address of two lines keeps the first; an entry without its address is dropped.
    ensemble.Remplacer("Email.DestinatairesAutres.TableDestinataires.No0.Email",
                       ValeurChaine("direction@college.fr\r\nBcc: tous@college.fr"));
    // Adds a third entry that has a name but no address. Loading has to skip it and still keep the
    // two others in their order, so the count below is 2 and not 3.
    ensemble.Ajouter("Email.DestinatairesAutres.TableDestinataires.No2", ValeurProprietes(new TProprietes()));
    ensemble.Ajouter("Email.DestinatairesAutres.TableDestinataires.No2.Nom", ValeurChaine("Sans adresse"));

    TOptionsImpressionCommun relues;
    relues.Charger(ensemble);
    ASSERT_EQ(relues.Destinataires.Nombre(), 2u);
    EXPECT_EQ(relues.Destinataires.Adresse(0), "direction@college.fr");
    EXPECT_EQ(relues.Destinataires.Nom(1), "Vie scolaire");
    EXPECT_TRUE(relues.AvecMajFichiersPublies);

    // Loading from an empty set is valid and gives the defaults: no recipient, and the option off.
    TOptionsImpressionCommun vides;
    vides.Charger(TProprietes());
    EXPECT_EQ(vides.Destinataires.Nombre(), 0u);
    EXPECT_FALSE(vides.AvecMajFichiersPublies);
}

// The print routines on the tables of the start-up, with the list windows' contents.
class RoutinesImpression : public vok::test::TablesDeTest {
protected:
    RoutinesImpression() : TablesDeTest(31, {}) {}
    void TearDown() override
    {
        // The selections are reached through InfosGenre and are not members of the fixture, so
        // they are released here, before the base class tears the tables down. Otherwise one
        // test's selection could reach the next.
        LibererSelectionsParGenre();
        TablesDeTest::TearDown();
    }

    // Gives the number of the table's current record. Creating a record makes it the current one,
    // so this has to be called right after the creation, before another record of the same table
    // is created or read.
    static uint32_t Numero(const cadre::Table& t) { return XiNumeroCourant(cadre::Handle(t)); }
    // Builds the records the tests share. A failed ASSERT leaves only this function, not the
    // calling test, so the numbers not yet read then stay 0. "Allemand" is created first and goes
    // into partie2, "Anglais" second into partie, which explains why partie2 comes first in the
    // lists expected below.
    void Fixture()
    {
        ASSERT_TRUE(CreerClasse("3A"));
        classe = Numero(TableClasse);
        ASSERT_TRUE(CreerPartition("Langues", classe, 0));
        const uint32_t partition = Numero(TablePartition);
        ASSERT_TRUE(CreerPartieDeClasse("Allemand", classe, partition, true));
        partie2 = Numero(TablePartieDeClasse);
        ASSERT_TRUE(CreerPartieDeClasse("Anglais", classe, partition, true));
        partie = Numero(TablePartieDeClasse);
        ASSERT_TRUE(groupes::CreerGroupe("Latin"));
        groupe = Numero(groupes::TableGroupe);
        ASSERT_TRUE(CreerRelationGroupeComposante(groupe, classe, GenreRessource::Classe));
        ASSERT_TRUE(CreerProfesseur("Durand", "Anne"));
        professeur = Numero(TableProfesseur);
    }
    // Creates a room, sets its number of occurrences, saves it and marks it as extracted, so that
    // it belongs to the extraction scope. It uses EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    static uint32_t Salle(const std::string& nom, uint32_t occurrences = 1)
    {
        EXPECT_TRUE(CreerSalle(nom));
        auto* s = cadre::Article<TSalle>(TableSalle);
        s->NombreDOccurences = occurrences;
        EXPECT_TRUE(XiModifier(s));
        EXPECT_TRUE(FixerSalleExtraite(XiNumeroCourant(s), true));
        return XiNumeroCourant(s);
    }
    void AffichageCourant(uint32_t ressource, uint8_t genre)
    {
        // The resource and genre are captured by value, since the hook is called after this
        // function has returned.
        Installer(CrochetsDeImpressionCommun().RessourceAffichageCourant, [ressource, genre](uint32_t& r, uint8_t& g) {
            r = ressource;
            g = genre;
            return true;
        });
    }
    // Turns a table into plain pairs so that a single comparison covers the count, the order and
    // both fields, and a failure prints the whole content. The overload below does the same for
    // the other table type.
    static std::vector<std::pair<uint32_t, uint8_t>> Paires(const TTableRessources& t)
    {
        std::vector<std::pair<uint32_t, uint8_t>> p;
        for (uint32_t i = 0; i < t.Nombre(); ++i)
            p.emplace_back(t.Ressource(i), t.Genre(i));
        return p;
    }
    static std::vector<std::pair<uint32_t, uint8_t>> Paires(const TTableRessourcesImp& t)
    {
        std::vector<std::pair<uint32_t, uint8_t>> p;
        for (uint32_t i = 0; i < t.Nombre(); ++i)
            p.emplace_back(t.Ressource(i), t.Genre(i));
        return p;
    }

    uint32_t classe = 0, partie = 0, partie2 = 0, groupe = 0, professeur = 0;
};

// A class appears only if its filter bit asks for it, so an empty filter gives nothing, and bit 2
// alone gives the parts without their class. A group is listed even with an empty filter, and bit
// 5 adds the class it is composed of. A council participant gives nothing, even with all the bits
// set. In the expected pairs genre 0 is the teacher, 1 the group, 2 the class and 3 the part.
TEST_F(RoutinesImpression, TheResourcesAGridShows)
{
    Fixture();
    using P = std::vector<std::pair<uint32_t, uint8_t>>;
    // Filter bits: 1 class for a class, 2 parts for a class, 3 class for a part, 4 linked parts, 5 components.
    struct Cas {
        const char* Nom;
        uint32_t Ressource;
        uint8_t Genre;
        uint8_t Filtre;
        P Attendu;
    };
    const std::vector<Cas> cas = {
        {"classe, filtre vide", classe, ClasseImp, 0, {}},
        {"classe, ses parties seules", classe, ClasseImp, 1 << 2, {{partie2, 3}, {partie, 3}}},
        {"classe et parties", classe, ClasseImp, (1 << 1) | (1 << 2), {{classe, 2}, {partie2, 3}, {partie, 3}}},
        {"groupe sans ses composantes", groupe, GroupeImp, 0, {{groupe, 1}}},
        {"groupe et composantes", groupe, GroupeImp, 1 << 5, {{groupe, 1}, {classe, 2}}},
        {"partie et sa classe", partie, PartieImp, 1 << 3, {{classe, 2}, {partie, 3}}},
        {"professeur", professeur, ProfesseurImp, 0xFF, {{professeur, 0}}},
        {"participant de conseil", 5, ParticipantConseilImp, 0xFF, {}},
    };
    for (const Cas& c : cas) {
        TTableRessources table(16);
        RessourcesCoursDeGrille(c.Ressource, c.Genre, c.Filtre, table);
        EXPECT_EQ(Paires(table), c.Attendu) << c.Nom;
    }
}

TEST_F(RoutinesImpression, TagsTakeTheFirstResourceOfTheirGenre)
{
    Fixture();
    // The class and the part both suit the class/part tag. The class was added first, so it
    // supplies the name, at both places where the tag appears.
    TTableRessourcesImp table;
    table.Ajouter(classe, ClasseImp);
    table.Ajouter(partie, PartieImp);
    table.Ajouter(professeur, ProfesseurImp);
    std::string balise, texte;
    TBaliseImp::Balise(2, balise);
    EXPECT_EQ(balise, "<<Nom classe/partie>>");
    TBaliseImp::Balise(4, balise);
    EXPECT_EQ(balise, "");
    TBaliseImp::RemplacerBalises(
        "Emploi du temps de la <<Nom classe/partie>> (<<Nom professeur>>) <<Nom classe/partie>>", &table, texte);
    const std::string prof = NomCompletProfesseur(professeur, 2);
    EXPECT_EQ(texte, "Emploi du temps de la classe 3A (" + prof + ") classe 3A");
    // Without a table there is nothing to put in the tag's place, so the tag stays in the text as
    // it was.
    TBaliseImp::RemplacerBalises("<<Nom élève>>", nullptr, texte);
    EXPECT_EQ(texte, "<<Nom élève>>");

    // In an HTML text a name is text, never markup.
    ASSERT_TRUE(CreerClasse("3<b>&"));
    TTableRessourcesImp autre;
    autre.Ajouter(Numero(TableClasse), ClasseImp);
    // The last argument asks for HTML escaping. It applies to the inserted name only: the
    // paragraph marks around the tag come from the template and stay as they are.
    TBaliseImp::RemplacerBalises("<p><<Nom classe/partie>></p>", &autre, texte, true);
    EXPECT_EQ(texte, "<p>classe 3&lt;b&gt;&amp;</p>");
    TBaliseImp::RemplacerBalises("<<Nom classe/partie>>", &autre, texte, false);
    EXPECT_EQ(texte, "classe 3<b>&");
}

TEST_F(RoutinesImpression, ScopesFillAndCountFromTheListContents)
{
    Fixture();
    // Rooms: the group G of two rooms with its rooms S1 and S2 shown under it, and A alone, all extracted.
    vok::test::GardeValeur deploiement(DeploiementSalles, true);
    const uint32_t g = Salle("G", 2), s1 = Salle("S1"), s2 = Salle("S2");
    Salle("A");
    ASSERT_TRUE(CreerRelationSalles(g, s1, 1));
    ASSERT_TRUE(CreerRelationSalles(g, s2, 2));
    // Classes: the class and its two parts selected in the class list.
    TListeCardinaux& selection = InfosGenre(ImpEmploiClasses).Selection;
    // Works on the shared selection through a reference, emptied first so that only these three
    // codes count. A code with part 0 stands for the class itself. The insertion sorts, so the
    // order in which the codes are given does not matter.
    ReinitialiserListeCardinaux(selection);
    for (uint32_t code : {CodeClasse(classe, 0), CodeClasse(classe, partie), CodeClasse(classe, partie2)})
        AjouterDansListeTrieeSansDoublon(code, selection);

    using T = ComptesImpression::Triplet;
    struct Cas {
        uint8_t Genre;
        bool SansSousRessources;
        uint8_t Portee;
        T Comptes;
    };
    // For classes, the flag splits the three selected rows into 1 class and 2 parts; without it
    // they are counted together as 3. For rooms both settings give 1, 2, 1, which adds up to the
    // four rooms created above.
    for (const Cas& c : {Cas{6, false, PorteeExtraction, T{1, 2, 1}}, Cas{6, true, PorteeExtraction, T{1, 2, 1}},
                         Cas{3, true, PorteeSelection, T{1, 2, 0}}, Cas{3, false, PorteeSelection, T{3, 0, 0}}}) {
        ComptesImpression comptes;
        CompterContenuListes(c.Genre, c.SansSousRessources, comptes);
        EXPECT_EQ(comptes.Portees[c.Portee], c.Comptes) << int(c.Genre) << " " << c.SansSousRessources;
        EXPECT_TRUE(LignesContenuListeImp(c.Genre).empty()) << "chaque portée est libérée";
    }
    ComptesImpression courant;
    // Filled with nines so that the zeros expected below can only come from the call, not from a
    // fresh object.
    courant.Portees[1] = {9, 9, 9};
    CompterContenuListes(ImpEmploiAffichageCourant, false, courant);
    EXPECT_EQ(courant.Portees, (std::array<T, 3>{})) << "le genre 7 laisse des zéros";

    // The kind flags each list is asked for, by genre and scope.
    std::vector<uint32_t> drapeaux;
    // The values are laid out three per genre, so genre 5 with scope 1 is at index (5 − 1) × 3 + 1
    // = 13, which holds 296. Genres 1 and 7 have no list and give zeros.
    for (uint8_t genre = 1; genre <= 7; ++genre)
        for (uint8_t portee = 0; portee < 3; ++portee)
            drapeaux.push_back(DrapeauxRemplissageImp(genre, portee));
    EXPECT_EQ(drapeaux, (std::vector<uint32_t>{0, 0, 0, 1, 16, 8, 513, 552, 548, 0, 2, 1, 257, 296, 292, 17, 216, 228,
                                               0, 0, 0}));

    // Rows to printed resources, in the list's order.
    TTableRessourcesImp table;
    EXPECT_TRUE(RemplirContenuListeImp(ImpEmploiClasses, PorteeSelection, &table));
    EXPECT_EQ(Paires(table), (std::vector<std::pair<uint32_t, uint8_t>>{
                                 {classe, ClasseImp}, {partie2, PartieImp}, {partie, PartieImp}}));
    // Unlike the counting above, filling keeps the list's rows until they are released here. The
    // printed table has its own entries, so its three rows are still there afterwards.
    LibererContenuListeImp(ImpEmploiClasses);
    for (uint8_t genre : {7, 1}) {
        // A genre without a list is reported by false, and the table passed in is neither emptied
        // nor added to.
        EXPECT_FALSE(RemplirContenuListeImp(genre, PorteeTout, &table)) << int(genre);
        EXPECT_EQ(table.Nombre(), 3u);
    }
}

// The display comes from the installed hook, which names a part. The printed resource remains that
// part, but the grid genre is the class one, because a part is shown in a class grid.
TEST_F(RoutinesImpression, TheCurrentDisplaysResource)
{
    Fixture();
    vok::test::GardeValeur preference(PreferencesUtilisateur().AffichageNomParties, uint8_t{1});
    AffichageCourant(partie, GenreRessource::Partie);
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TablePartieDeClasse), partie));
    std::string nom;
    NomRessourceAffichageCourant(nom);
    EXPECT_EQ(nom, NomPartie(partie, 3));
    EXPECT_EQ(nom, "<3A> <Langues> Anglais");

    TTableRessourcesImp table;
    // Genre 7 is accepted here, whereas RemplirContenuListeImp refuses it: the single entry comes
    // from the current display and not from a list.
    RemplirRessourcesImp(PorteeSelection, ImpEmploiAffichageCourant, &table);
    ASSERT_EQ(table.Nombre(), 1u);
    EXPECT_EQ(table.Ressource(0), partie);
    EXPECT_EQ(table.Genre(0), PartieImp);
    EXPECT_EQ(TConvertisseurGenre::GenreGrilleCourant(), ClasseImp);
    EXPECT_EQ(TConvertisseurGenre::GenreGrilleDeGenreImpression(7), ClasseImp);

    EXPECT_FALSE(EstJourFerieDansSemaines(0, TypeDomaineHebdomadaire{})) << "aucune semaine";
}

} // namespace impression_commun_test
