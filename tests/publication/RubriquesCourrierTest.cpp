#include "publication/RubriquesCourrier.h"

#include "framework/base/Serialisation.h"
#include "framework/base/Streams.h"
#include "framework/base/Dictionnaire.h"
#include "settings/PreferencesUtilisateur.h"
#include "support/GardeValeur.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace rubriques_courrier_test {

// A field whose value is the addressee's name, or a table of as many rows as the name has characters.
class Nom : public TRubriqueItem {
public:
    using TRubriqueItem::TRubriqueItem;
    // Keyed by the addressee's address. Valeur looks up with at(), which throws for an addressee
    // without an entry, so a test gives a value for each one it merges.
    std::map<const TDestinataire*, std::string> Valeurs;
    std::string Valeur() const override { return Destinataire ? Valeurs.at(Destinataire) : "?"; }
    std::unique_ptr<TDefinitionTableau2D> Tableau() const override
    {
        // The dimensions come first because the cells are written by index afterwards. "AB" gives
        // the rows A, 0 and B, 1. Rows follow the bytes of the string, so a multi-byte letter
        // would be split over several.
        auto t = std::make_unique<TDefinitionTableau2D>();
        const std::string v = Valeur();
        t->DefinirDimensions(int32_t(v.size()), 2);
        for (int32_t l = 0; l < int32_t(v.size()); ++l) {
            t->DefinirCellule(l, 0, std::string(1, v[size_t(l)]));
            t->DefinirCellule(l, 1, std::to_string(l));
        }
        return t;
    }
};

class Groupe : public TRubriques {
public:
    explicit Groupe(std::string titre = "") { Titre = std::move(titre); }
    Nom& Ajouter(std::string sousMenu, std::string libelle, std::string nom, uint8_t genre = GenreRubrique::Texte,
                 bool fin = false)
    {
        // The cast back to Nom holds because the field just handed over is a Nom; callers use the
        // reference to fill Valeurs while the group owns the field.
        auto& r = static_cast<Nom&>(AjouterRubrique(std::make_unique<Nom>(sousMenu, libelle, nom)));
        r.Genre = genre;
        r.EnFinDeMenu = fin;
        return r;
    }
};
// Adds nothing to Groupe: a second type is needed to see that a search by type tells a class from
// its parent.
class AutreGroupe : public Groupe {
public:
    using Groupe::Groupe;
};

// The catalogue is built by the test's own routine, to see what CatalogueComplet says while it runs.
class Catalogue : public TRubriquesCourrier {
public:
    explicit Catalogue(std::function<void(Catalogue&)> construire) : FConstruire(std::move(construire)) {}
    template <class G>
    G& Ajouter(std::string titre = "")
    {
        return static_cast<G&>(AjouterGroupe(std::make_unique<G>(std::move(titre))));
    }

protected:
    void Construire() override { FConstruire(*this); }

private:
    std::function<void(Catalogue&)> FConstruire;
};

// A plain-text document, as the SMS sender merges one.
class Texte : public IDocumentFusion {
public:
    std::string Contenu;
    // The whole replacement is left to the shared text routine, so the merge tests exercise that
    // routine along with the catalogue.
    int32_t RemplacerRubrique(const TRubriqueItem& rubrique) override { return RemplacerRubriqueDansTexte(Contenu, rubrique); }
};

class Personne : public TDestinataire {
public:
    bool Present = true;
    // Counts the calls to Liberer, to show that a merge frees its addressee exactly once, also
    // when Positionner refuses or a replacement throws.
    int Liberations = 0;
    bool Positionner() override { return Present; }
    void Liberer() override { ++Liberations; }
};

// Flattens the menu depth first, two more spaces per level. An arrow and the field's name follow a
// caption that has a field; headings, sub-menus and the separator show the caption alone.
std::vector<std::string> Decrire(const std::vector<TElementMenu>& menu, const std::string& retrait = "")
{
    std::vector<std::string> lignes;
    for (const TElementMenu& e : menu) {
        lignes.push_back(retrait + e.Libelle + (e.Rubrique ? " -> " + e.Rubrique->Nom : ""));
        for (const std::string& l : Decrire(e.Elements, retrait + "  "))
            lignes.push_back(l);
    }
    return lignes;
}

TEST(RubriquesCourrier, TheInsertMenuIsDescribedGroupByGroup)
{
    struct Cas {
        const char* nom;
        std::function<void(Catalogue&)> construire;
        std::vector<std::string> menu;
    };
    const Cas cas[] = {
        {"headings alone, no separator",
         [](Catalogue& c) {
             c.Ajouter<Groupe>("Professeur");
             c.Ajouter<Groupe>("Élève");
             // A group without title adds no heading line, hence two lines for three groups.
             c.Ajouter<Groupe>();
         },
         {"Professeur", "Élève"}},
        {"one sub-menu per group and caption, the closing items after a separator",
         [](Catalogue& c) {
             // Ville and Pays share one sub-menu although another field was added between them,
             // while the second group gets an Adresse sub-menu of its own. The fields marked as
             // closing items leave their groups and end up after a single separator, in group
             // order.
             Groupe& a = c.Ajouter<Groupe>("Professeur");
             a.Ajouter("", "Nom", "Nom");
             a.Ajouter("Adresse", "Ville", "Ville");
             a.Ajouter("", "Adresse complète", "BlocAdresse", GenreRubrique::BlocAdresse, true);
             a.Ajouter("Adresse", "Pays", "Pays");
             Groupe& b = c.Ajouter<Groupe>();
             b.Ajouter("Adresse", "Code postal", "CP");
             b.Ajouter("", "Date", "Date", GenreRubrique::Texte, true);
         },
         {"Professeur", "Nom -> Nom", "Adresse", "  Ville -> Ville", "  Pays -> Pays", "Adresse",
          "  Code postal -> CP", "-", "Adresse complète -> BlocAdresse", "Date -> Date"}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        const auto catalogue = TRubriquesCourrier::Creer<Catalogue>(k.construire);
        EXPECT_EQ(Decrire(catalogue->ConstruireMenu()), k.menu);
    }
}

TEST(RubriquesCourrier, TagsGroupsAndTables)
{
    bool pendant = true;
    const auto catalogue = TRubriquesCourrier::Creer<Catalogue>([&](Catalogue& c) {
        // Read inside the routine, since the answer differs once Creer has returned: true here,
        // false afterwards.
        pendant = CatalogueComplet();
        Groupe& g = c.Ajouter<Groupe>("Responsable");
        g.Ajouter("", "Civilité", "Mme.");
        g.Ajouter("", "Nom", "NomResponsable");
        c.Ajouter<AutreGroupe>().Ajouter("", "Date", "Date du jour");
    });
    EXPECT_TRUE(pendant);
    EXPECT_FALSE(CatalogueComplet());

    std::vector<std::string> balises;
    catalogue->ListerBalises(balises);
    // The name ending with a period yields two entries, the second cut before the period and
    // without its closing mark.
    EXPECT_EQ(balises, (std::vector<std::string>{"«Mme.»", "«Mme", "«NomResponsable»", "«Date du jour»"}));
    TBaliseIgnore ignore;
    ignore.Balises = balises;
    const std::string texte = "Bonjour «mme.» «NomResponsable» «Inconnue» «NomResponsable";
    // The result is a length in bytes from the given position, and case is ignored. Both «Mme.»
    // and «Mme match here; the longer one is expected.
    EXPECT_EQ(ignore.PartieAIgnorer(texte, texte.find("«mme")), std::string("«mme.»").size());
    EXPECT_EQ(ignore.PartieAIgnorer(texte, texte.find("«Inc")), 0u);
    EXPECT_EQ(ignore.PartieAIgnorer(texte, texte.rfind("«Nom")), std::string("«NomResponsable").size())
        << "a tag cut by the end of the text";
    // Position 0 is on the B of Bonjour, where no tag starts, so nothing is skipped.
    EXPECT_EQ(ignore.PartieAIgnorer(texte, 0), 0u);
    EXPECT_TRUE(ignore.MotAIgnorer("«NOMRESPONSABLE»"));

    // The search goes by exact class: a Groupe search gives the first group, and the parent class
    // finds nothing although both groups derive from it.
    EXPECT_EQ(catalogue->ChercherGroupe<AutreGroupe>(), catalogue->Groupes()[1].get());
    EXPECT_EQ(catalogue->ChercherGroupe<Groupe>(), catalogue->Groupes()[0].get());
    EXPECT_EQ(catalogue->ChercherGroupe<TRubriques>(), nullptr) << "the groups' parent class is none of them";
    const TRubriques& g = *catalogue->Groupes()[0];
    EXPECT_EQ(g.ChercherRubrique("nomresponsable"), g.Rubrique(1));
    // An index outside 0 to 1 gives null instead of failing, for this group of two fields.
    EXPECT_EQ(g.Rubrique(2), nullptr);
    EXPECT_EQ(g.Rubrique(-1), nullptr);
    EXPECT_EQ(g.PartiesAdresse(), (std::array<std::string, 10>{}));

    TDefinitionTableau2D t;
    t.DefinirDimensions(2, 3);
    // Two widths for three columns: the column left without one reports 0.
    t.DefinirLargeurs({4, 5});
    EXPECT_EQ(t.LargeurColonne(1), 5);
    EXPECT_EQ(t.LargeurColonne(2), 0);
    EXPECT_EQ(t.Cellule(1, 2), "");
    t.DefinirDimensions(1, 1);
    EXPECT_EQ(t.Cellules.size(), 1u);
}

// The spell checker's list is made once, from the first catalogue, the program owning it until the spell checker
// takes it over; at the end the program frees it only while it still owns it.
TEST(RubriquesCourrier, TheSpellCheckersTagsAreMadeOnceAndHandedOver)
{
    // A failed ASSERT leaves the test at once; the destructor still frees the list then.
    struct Fin {
        ~Fin() { LibererBalisesCorrecteur(); }
    } fin;
    auto construire = [](const char* nom) {
        return TRubriquesCourrier::Creer<Catalogue>([nom](Catalogue& c) { c.Ajouter<Groupe>().Ajouter("", nom, nom); });
    };
    // A catalogue built by an earlier test of this process made the list: start from none.
    LibererBalisesCorrecteur();
    ASSERT_EQ(BalisesCorrecteur(), nullptr);
    EXPECT_EQ(InscrireBalisesCorrecteur(), nullptr);
    // The temporary catalogue dies at the end of this statement, so the list has to keep its own
    // copies of the tags.
    CreerBalisesCorrecteur(*construire("Premier"));
    CreerBalisesCorrecteur(*construire("Second"));
    ASSERT_NE(BalisesCorrecteur(), nullptr);
    EXPECT_TRUE(BalisesCorrecteurAProprietaire());
    EXPECT_EQ(BalisesCorrecteur()->Balises, std::vector<std::string>{"«Premier»"});
    LibererBalisesCorrecteur();
    EXPECT_EQ(BalisesCorrecteur(), nullptr);

    CreerBalisesCorrecteur(*construire("Premier"));
    // Noted before the hand-over, to show that the same object changes owner and is not copied.
    TBaliseIgnore* liste = BalisesCorrecteur();
    std::unique_ptr<TBaliseIgnore> correcteur = InscrireBalisesCorrecteur();
    EXPECT_EQ(correcteur.get(), liste);
    EXPECT_FALSE(BalisesCorrecteurAProprietaire());
    EXPECT_EQ(InscrireBalisesCorrecteur(), nullptr) << "handed over once";
    // Must leave the list alone now that correcteur owns it. The same holds for the call made by
    // fin, which runs after correcteur has destroyed the list.
    LibererBalisesCorrecteur();
    EXPECT_EQ(correcteur->Balises, std::vector<std::string>{"«Premier»"}) << "the spell checker's own still";
}

// Every occurrence of each tag for one addressee, tables as rows of cells; a value holding a tag is not
// replaced again; unknown tags and address blocks stay; a missing addressee replaces nothing.
TEST(RubriquesCourrier, AMergeReplacesEachTagForOneAddressee)
{
    Personne durand, vide, absent;
    absent.Present = false;
    const auto catalogue = TRubriquesCourrier::Creer<Catalogue>([&](Catalogue& c) {
        Groupe& g = c.Ajouter<Groupe>("Élève");
        Nom& nom = g.Ajouter("", "Nom", "Nom");
        // The value for durand holds the field's own tag, which would make a merge that scans its
        // own output loop or replace twice.
        nom.Valeurs = {{&durand, "«Nom» DURAND"}, {&vide, ""}, {&absent, "?"}};
        Nom& prenom = g.Ajouter("", "Prénom", "Prénom");
        prenom.Valeurs = {{&durand, "Léa"}, {&vide, ""}, {&absent, "?"}};
        Nom& notes = g.Ajouter("", "Notes", "Notes", GenreRubrique::Tableau);
        notes.Valeurs = {{&durand, "AB"}, {&vide, ""}, {&absent, "?"}};
        // Valeurs stays empty here, so a merge asking this field for its value would throw.
        g.Ajouter("", "Adresse", "Adresse", GenreRubrique::BlocAdresse);
    });
    Texte doc;
    const std::string modele = "«Nom», «Prénom» «Nom» [«Notes»] «Adresse» «Autre»";
    doc.Contenu = modele;
    EXPECT_TRUE(catalogue->Fusionner(doc, durand));
    EXPECT_EQ(doc.Contenu, "«Nom» DURAND, Léa «Nom» DURAND [A\t0\nB\t1] «Adresse» «Autre»");
    EXPECT_EQ(durand.Liberations, 1);
    // No field may keep pointing at an addressee once the merge is over, as the addressee may not
    // live as long as the catalogue.
    for (const auto& g : catalogue->Groupes())
        for (int32_t i = 0; i < g->NombreRubriques(); ++i)
            EXPECT_EQ(g->Rubrique(i)->Destinataire, nullptr);

    doc.Contenu = modele;
    EXPECT_TRUE(catalogue->Fusionner(doc, vide));
    EXPECT_EQ(doc.Contenu, ",   [] «Adresse» «Autre»") << "a table without rows takes its tag away";

    doc.Contenu = modele;
    EXPECT_FALSE(catalogue->Fusionner(doc, absent));
    EXPECT_EQ(doc.Contenu, modele);
    EXPECT_EQ(absent.Liberations, 1);

    // A replacement that fails still frees the addressee.
    class Refus : public IDocumentFusion {
        int32_t RemplacerRubrique(const TRubriqueItem&) override { throw std::runtime_error("refus"); }
    } refus;
    // The exception reaches the caller, and the count goes from 1, left by the first merge, to 2.
    EXPECT_THROW(catalogue->Fusionner(refus, durand), std::runtime_error);
    EXPECT_EQ(durand.Liberations, 2);
}

// The mailing preferences: three blocks of 1, 1 and 31 bytes, entered at their place of the preferences file.
TEST(RubriquesCourrier, MailingPreferencesInTheirBlocks)
{
    vok::test::GardeValeur<TParametresCourrier> garde(ParametresCourrier());
    ParametresCourrierParDefaut();
    EXPECT_EQ(ParametresCourrier().PaysParDefaut, TraduireCle("FrameParametrageLettreTypePaysParDefaut"));
    // Differs from the default of 1, so that a later read can be told from a reset.
    ParametresCourrier().Reserve2 = 0;
    ParametresCourrier().PaysParDefaut = "Belgique";

    TMemoryStream m;
    {
        TBinaryFormatterWithSize f(&m);
        ASSERT_TRUE(ProprietaireDePreferences(ItemPreferences::LettresTypes).Ecrire(f));
    }
    std::vector<uint8_t> attendu{1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 31, 0, 0, 0, 8, 'B', 'e', 'l', 'g', 'i', 'q', 'u', 'e'};
    // Three sizes of four bytes and blocks of 1, 1 and 31 bytes make 45; the 23 bytes listed above
    // are completed with 22 zeros.
    attendu.resize(4 + 1 + 4 + 1 + 4 + 31, 0);
    EXPECT_EQ(m.Octets(), attendu);

    ParametresCourrierParDefaut();
    // Without a formatter the read succeeds and the defaults stay.
    EXPECT_TRUE(LireParametresCourrier(nullptr));
    EXPECT_EQ(ParametresCourrier().Reserve2, 1);
    {
        TMemoryStream lu(attendu);
        TBinaryFormatterWithSize f(&lu);
        ASSERT_TRUE(ProprietaireDePreferences(ItemPreferences::LettresTypes).Lire(f));
    }
    EXPECT_EQ(ParametresCourrier().Reserve2, 0);
    EXPECT_EQ(ParametresCourrier().PaysParDefaut, "Belgique");

    ParametresCourrierParDefaut();
    // With 35 bytes left, the first two blocks are whole and the third has 21 of its 31. Reserve2
    // still keeps its default, so nothing is applied until the last block has been read.
    TMemoryStream coupe(std::vector<uint8_t>(attendu.begin(), attendu.end() - 10));
    TBinaryFormatterWithSize f(&coupe);
    EXPECT_FALSE(LireParametresCourrier(&f));
    EXPECT_EQ(ParametresCourrier().Reserve2, 1) << "a block cut short changes nothing";
    EXPECT_EQ(ParametresCourrier().PaysParDefaut, TraduireCle("FrameParametrageLettreTypePaysParDefaut"));
}

} // namespace rubriques_courrier_test
