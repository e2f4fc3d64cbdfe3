/*
 * Exercises published fields and the access paths that derive one field from others. Published
 * fields live in the shared TReferentiel, so a path or rule set there is seen by tables created
 * afterwards, in later tests too. DeriverPrixSource installs the path from a line to the price of
 * its source; the tests then read the derived field through tables of a TBase, and also walk
 * single-step paths directly with TInfosAccesPourChamp, forward and backward.
 */
#include <gtest/gtest.h>

#include "datafile/articles/Article.h"
#include "datafile/articles/Base.h"
#include "datafile/articles/ChampPublie.h"
#include "datafile/articles/ChampReference.h"
#include "datafile/articles/ChampsTypes.h"
#include "datafile/articles/Referentiel.h"
#include "support/InscriptionsDeTest.h"

// TSourcePrix holds a price (0); TLignePrix holds a quantity (0), designates a source (1) and shows
// the source's price (2), derived in these tests.
class TSourcePrix : public TArticle {
public:
    using AncetreArticle = TArticle;
    using TArticle::TArticle;
    // The accessors of both classes are stubs that satisfy the publication; the tests read and
    // write values through the table's fields instead.
    uint32_t Prix() const { return 0; }
    void SetPrix(uint32_t) {}
};

class TLignePrix : public TArticle {
public:
    using AncetreArticle = TArticle;
    using TArticle::TArticle;
    uint32_t Quantite() const { return 0; }
    void SetQuantite(uint32_t) {}
    TObject* Source() const { return nullptr; }
    void SetSource(TObject*) {}
};

namespace {

const TPublicationProprietes<TSourcePrix, TArticle> PublicationSource({
    ProprieteDe<TSourcePrix, uint32_t>("Prix", "Cardinal", tkInteger, &TSourcePrix::Prix, &TSourcePrix::SetPrix, 0),
});
// PrixSource borrows the accessors of Quantite, which has the same type; its number, 2, is what
// makes it a field of its own.
const TPublicationProprietes<TLignePrix, TArticle> PublicationLigne({
    ProprieteDe<TLignePrix, uint32_t>("Quantite", "Cardinal", tkInteger, &TLignePrix::Quantite,
                                      &TLignePrix::SetQuantite, 0),
    ProprieteDe<TLignePrix, TObject*>("Source", "TSourcePrix", tkClass, &TLignePrix::Source, &TLignePrix::SetSource,
                                      1, ClassOf<TSourcePrix>()),
    ProprieteDe<TLignePrix, uint32_t>("PrixSource", "Cardinal", tkInteger, &TLignePrix::Quantite,
                                      &TLignePrix::SetQuantite, 2),
});
const TInscriptionClasseArticle<TSourcePrix> InscriptionSource;
const TInscriptionClasseArticle<TLignePrix> InscriptionLigne;

int32_t Nouvelle(TCustomTable& table)
{
    int32_t p = -1;
    EXPECT_TRUE(table.NouvellePosition(p));
    return p;
}

// PrixSource: from the line through Source, then the source's price.
void DeriverPrixSource()
{
    // Registering the class comes first so that TrouverNoeud has a node to return.
    TReferentiel::EnregistrerClasse(ClassOf<TLignePrix>());
    auto* champ = dynamic_cast<TChampPublie*>(
        TReferentiel::Racine()->TrouverNoeud(ClassOf<TLignePrix>())->ChampPublie(2));
    ASSERT_NE(champ, nullptr);
    // The path stays on the shared published field after a test ends, so a second call in the same
    // process finds it and leaves it in place.
    if (champ->AInfosAcces())
        return;
    auto* infos = new TInfosAcces();
    // Steps are added in walking order: field 1 of the line leads to a source, then field 0 of
    // that source gives the value.
    infos->AjouterEtape(ClassOf<TLignePrix>(), 1, new TCustomFiltreArticle());
    infos->AjouterEtape(ClassOf<TSourcePrix>(), 0, new TCustomFiltreArticle());
    champ->FixerInfosAcces(infos);
}

} // namespace

TEST(ChampPublie, DefaultRulesAndTheirTrace)
{
    TListeChampsPublies liste(ClassOf<TLignePrix>());
    auto* source = dynamic_cast<TChampPublie*>(liste.Propriete(1));
    ASSERT_NE(source, nullptr);
    TCustomTraceur t;
    const std::string trace = source->TracerProprietes(&t);
    // The trace writes a true flag as -1.
    EXPECT_NE(trace.find("ReferenceIndexee = -1\r\n"), std::string::npos);
    EXPECT_NE(trace.find("ReferenceNulle = -1\r\n"), std::string::npos);
    EXPECT_NE(trace.find("RegleSuppressionReference = RSR_ValeurParDefaut\r\n"), std::string::npos);
    // 5 matches no named rule, so the trace falls back to Inconnu instead of failing.
    source->RegleSuppressionReference = 5;
    EXPECT_NE(source->TracerProprietes(&t).find("RegleSuppressionReference = Inconnu"), std::string::npos);

    // Access information makes the property derived, once.
    EXPECT_TRUE(source->Stockee);
    auto* infos = new TInfosAcces();
    source->FixerInfosAcces(infos);
    EXPECT_FALSE(source->Stockee);
    // Stockee is put back by hand so that the second call can be told apart: given the same infos
    // again, FixerInfosAcces leaves the flag true.
    source->Stockee = true;
    source->FixerInfosAcces(infos);
    EXPECT_TRUE(source->Stockee);
    EXPECT_NE(source->TracerProprietes(&t).find("InfosAcces = "), std::string::npos);
}

TEST(ChampPublie, DerivedFieldsFollowTheirPathAndItsChanges)
{
    // The path is installed before the tables are created, so that the field made for PrixSource
    // comes out derived.
    DeriverPrixSource();
    TBase base("prix", 0);
    TCustomTable* sources = base.CreerTable(ClassOf<TSourcePrix>());
    TCustomTable* lignes = base.CreerTable(ClassOf<TLignePrix>());
    auto& prix = dynamic_cast<TChampCardinal&>(*sources->Champ(0));
    auto& source = dynamic_cast<TChampReference&>(*lignes->Champ(1));
    auto& prixSource = dynamic_cast<TChampCardinal&>(*lignes->Champ(2));
    ASSERT_TRUE(prixSource.EstDerive());

    const int32_t s1 = Nouvelle(*sources);
    const int32_t s2 = Nouvelle(*sources);
    prix.FixerValeur(s1, 7);
    prix.FixerValeur(s2, 9);
    const int32_t l1 = Nouvelle(*lignes);
    const int32_t l2 = Nouvelle(*lignes);
    source.EcrireReference(s1, sources, l1);
    source.EcrireReference(s1, sources, l2);

    // Reading computes the value: l1 designates s1, whose price is 7. The computed values are then
    // up to date.
    EXPECT_EQ(prixSource.Valeur(l1), 7u);
    EXPECT_FALSE(prixSource.DeriveesPerimees());
    // A value copied into a field on the path drops the computed values.
    prix.CopierValeur(prix, s2, s1);
    // The copy put 9 in s1 but recomputed nothing; the field is marked out of date and the next
    // reading does the work, giving 9 for l1.
    EXPECT_TRUE(prixSource.DeriveesPerimees());
    EXPECT_EQ(prixSource.Valeur(l1), 9u);
    EXPECT_FALSE(prixSource.DeriveesPerimees());

    // Backward: from a source to the lines that designate it, in table order.
    TInfosAcces inverse;
    // The step names the reference field of the lines while the walk starts from a source, so it
    // runs against the reference: it looks for lines whose field 1 designates s1.
    inverse.AjouterEtape(ClassOf<TLignePrix>(), 1, new TCustomFiltreArticle());
    TInfosAccesPourChamp parcours(inverse);
    TypeReferenceArticle depart;
    depart.Table = sources;
    depart.IndiceArticle = s1;
    // The caller owns the returned list.
    std::unique_ptr<TListeArticles> lignesAtteintes(parcours.ArticlesAtteints(depart));
    ASSERT_EQ(lignesAtteintes->NombreElements(), 2);
    EXPECT_EQ(lignesAtteintes->Element(0).IndiceArticle, l1);
    EXPECT_EQ(lignesAtteintes->Element(1).IndiceArticle, l2);

    // Forward through a null reference: nothing is reached, the value is the default.
    source.EcrireReference(PositionAucune, nullptr, l2);
    // Both sources already hold 9, so this copy changes no price; it is there to have the computed
    // values dropped, as the earlier copy did, before l2 is read.
    prix.CopierValeur(prix, s1, s2);
    EXPECT_EQ(prixSource.Valeur(l2), 0u);
}

TEST(ChampPublie, ReferenceFieldsTakeTheRulesOfTheirPublishedField)
{
    DeriverPrixSource();
    auto* publie = dynamic_cast<TChampPublie*>(TReferentiel::Racine()->TrouverNoeud(ClassOf<TLignePrix>())->ChampPublie(1));
    ASSERT_NE(publie, nullptr);
    // The rules are changed before the table is created, because its reference field takes them
    // from the published field.
    publie->RegleSuppressionReference = RSR_SuppressionInterdite;
    publie->ReferenceNulle = false;
    TBase base("regles", 0);
    TCustomTable* lignes = base.CreerTable(ClassOf<TLignePrix>());
    auto& source = dynamic_cast<TChampReference&>(*lignes->Champ(1));
    EXPECT_EQ(source.RegleSuppressionReference, RSR_SuppressionInterdite);
    EXPECT_FALSE(source.ReferenceNulle);
    // The published field outlives this test, so its default rules are put back for the tests that
    // follow.
    publie->RegleSuppressionReference = RSR_ValeurParDefaut;
    publie->ReferenceNulle = true;
}

TEST(ChampPublie, FullConstructorAndAPathThroughAFreedTable)
{
    auto* infos = new TInfosAcces();
    // The three flags and the rule all differ from the defaults that a listed field starts with,
    // so an argument lost by the constructor would show.
    TChampPublie champ(ClassOf<TLignePrix>(), "Origine", "TSOURCEPRIX", 7, ClassOf<TSourcePrix>(), false, false, false,
                       RSR_SuppressionInterdite, infos);
    EXPECT_EQ(champ.Libelle, "Origine");
    EXPECT_FALSE(champ.Stockee);
    EXPECT_FALSE(champ.ReferenceIndexee);
    EXPECT_FALSE(champ.ReferenceNulle);
    EXPECT_EQ(champ.RegleSuppressionReference, RSR_SuppressionInterdite);
    EXPECT_EQ(champ.InfosAcces(), infos);

    // The tables of a step, once built, lose a table freed since: the walk no longer reaches it.
    TBase base("chemin", 0);
    TCustomTable* sources = base.CreerTable(ClassOf<TSourcePrix>());
    TCustomTable* lignes = base.CreerTable(ClassOf<TLignePrix>());
    const int32_t s1 = Nouvelle(*sources);
    const int32_t l1 = Nouvelle(*lignes);
    dynamic_cast<TChampReference&>(*lignes->Champ(1)).EcrireReference(s1, sources, l1);
    TInfosAcces inverse;
    inverse.AjouterEtape(ClassOf<TLignePrix>(), 1, new TCustomFiltreArticle());
    TInfosAccesPourChamp parcours(inverse);
    TypeReferenceArticle depart;
    depart.Table = sources;
    depart.IndiceArticle = s1;
    std::unique_ptr<TListeArticles> avant(parcours.ArticlesAtteints(depart));
    EXPECT_EQ(avant->NombreElements(), 1);
    delete lignes;
    // The same parcours is used again after the deletion, so the empty result shows that it
    // dropped a table it had already reached, not that a fresh walk failed to find it.
    std::unique_ptr<TListeArticles> apres(parcours.ArticlesAtteints(depart));
    EXPECT_EQ(apres->NombreElements(), 0);
}

namespace {

class TFiltreRefus : public TCustomFiltreArticle {
public:
    // Refuses every reference, so a walk that uses this filter stops at its step.
    bool Filtrer(TChampReference&) override { return false; }
};

} // namespace

TEST(ChampPublie, OneForwardStepReachesTheArticleOrWhatItDesignates)
{
    TBase base("un pas", 0);
    TCustomTable* sources = base.CreerTable(ClassOf<TSourcePrix>());
    TCustomTable* lignes = base.CreerTable(ClassOf<TLignePrix>());
    const int32_t s1 = Nouvelle(*sources);
    // This line is made and ignored so that l2 is not the first position of its table, as s1 is; a
    // mix-up of the two indices would then be noticed.
    Nouvelle(*lignes);
    const int32_t l2 = Nouvelle(*lignes);
    dynamic_cast<TChampReference&>(*lignes->Champ(1)).EcrireReference(s1, sources, l2);
    TypeReferenceArticle depart;
    depart.Table = lignes;
    depart.IndiceArticle = l2;

    // One expected outcome per path: the table and position reached, or a null Table when nothing
    // should be reached.
    struct Cas {
        uint32_t Champ;
        bool Refus;
        TCustomTable* Table;
        int32_t Position;
    };
    // A value field: the article itself; a reference field: the article designated, unless refused.
    for (const Cas& cas : {Cas{0, false, lignes, l2}, Cas{1, false, sources, s1}, Cas{1, true, nullptr, 0}}) {
        // With field 0 the walk stays on l2 in lignes; with field 1 it moves to s1 in sources;
        // with field 1 and a refusing filter the list is empty.
        TInfosAcces chemin;
        chemin.AjouterEtape(ClassOf<TLignePrix>(), cas.Champ, cas.Refus ? new TFiltreRefus() : new TCustomFiltreArticle());
        TInfosAccesPourChamp parcours(chemin);
        std::unique_ptr<TListeArticles> atteints(parcours.ArticlesAtteints(depart));
        if (cas.Table == nullptr) {
            EXPECT_EQ(atteints->NombreElements(), 0);
            continue;
        }
        ASSERT_EQ(atteints->NombreElements(), 1);
        EXPECT_EQ(atteints->Element(0).Table, cas.Table);
        EXPECT_EQ(atteints->Element(0).IndiceArticle, cas.Position);
    }
}
