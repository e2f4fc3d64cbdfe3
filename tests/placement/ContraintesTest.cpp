/*
 * Checks the placement constraints in three steps: which diagnostic types are ignored or excluded,
 * how a set owns, orders and applies its constraints, and how amounts, thresholds and trace texts
 * depend on the diagnostic type. The set tests use a stub constraint that writes to a journal, so
 * the order of calls and of destructions can be compared as plain strings. A set takes ownership
 * of the raw pointers added to it and consults its context's ignored types before applying them.
 * The pool of value tables comes from the global placement context, so the test that counts its
 * tables empties it before and after.
 */
#include <gtest/gtest.h>

#include "model/records/GenresRessources.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/model/Contraintes.h"
#include "placement/model/ValeursPlaces.h"

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace test_contraintes {

using S = TypeDomaineHebdomadaire;

TDimensionsGrille Grille58()
{
    TDimensionsGrille d;
    d.NombreJours = 5;
    d.NombrePlacesParJour = 8;
    d.NombrePlacesParSemaine = 40;
    return d;
}

// A constraint that writes its name into a journal when applied and when freed.
struct Journal {
    std::vector<std::string> Lignes;
};
// The destructor writes to the journal too, so the journal must outlive the constraint. Tests
// therefore declare the Journal before the set: locals are destroyed in reverse order, and the set
// frees its constraints while the journal still exists.
class ContrainteJournal : public TContrainteIndirecte {
public:
    ContrainteJournal(Journal& journal, std::string nom, TypeDiagnostics types = {})
        : TContrainteIndirecte(types), FJournal(journal), FNom(std::move(nom))
    {
    }
    ~ContrainteJournal() override { FJournal.Lignes.push_back("libérée " + FNom); }
    void Appliquer(TValeursPlaces&, const S&) override { FJournal.Lignes.push_back(FNom); }
    // The prefix tells an indirect application from a direct one in the journal, so a test can see
    // which of the two entry points the set chose.
    void AppliquerIndirecte(TRelationsContrainte*, TValeursPlaces&, const S&) override
    {
        FJournal.Lignes.push_back("indirecte " + FNom);
    }

private:
    Journal& FJournal;
    std::string FNom;
};

// The excluded types act when a constraint is added and are fixed here, whereas the ignored types
// belong to the context and can change between two applications.
std::unique_ptr<TJeuDeContraintes> Jeu(TypeDiagnostics exclus = {})
{
    return std::make_unique<TJeuDeContraintes>(std::make_unique<TContexteContraintes>(Grille58()), exclus);
}

TEST(Contraintes, TypesIgnoresEtTypeEffectif)
{
    TContexteContraintes contexte(Grille58());
    // Asking for every type still leaves some out: 49 bits are set, and the thirteen numbers in
    // the loop stay active. An ignored type has DiagAucun as its effective type. One that cannot
    // be ignored, such as DiagHorsGrille, or a number like 70, comes back unchanged.
    contexte.FixerTypesIgnores(TypeDiagnostics::Tous());
    EXPECT_EQ(std::popcount(contexte.TypesIgnores.Mot()), 49);
    for (int32_t t : {0, 3, 42, 43, 44, 45, 46, 47, 48, 49, 51, 52, 53})
        EXPECT_FALSE(contexte.TypesIgnores.Contient(t)) << t;
    EXPECT_EQ(contexte.TypeEffectif(DiagHorsGrille), uint32_t(DiagHorsGrille));
    EXPECT_EQ(contexte.TypeEffectif(DiagVoeuCours), uint32_t(DiagAucun));
    EXPECT_EQ(contexte.TypeEffectif(70), 70u);
    // Each call replaces the previous set instead of adding to it, so an empty set makes
    // DiagVoeuCours effective again.
    contexte.FixerTypesIgnores({});
    EXPECT_EQ(contexte.TypeEffectif(DiagVoeuCours), uint32_t(DiagVoeuCours));
}

TEST(Contraintes, ApplicableTantQuUnTypeNEstPasIgnore)
{
    Journal journal;
    auto jeu = Jeu();
    auto* deuxTypes =
        new ContrainteJournal(journal, "poids", {DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesMatin});
    auto* sansType = new ContrainteJournal(journal, "libre");
    // Belongs to no set, so it has no context to consult and is not applicable.
    ContrainteJournal horsJeu(journal, "seule");
    EXPECT_FALSE(horsJeu.Applicable(S::Toutes()));
    jeu->AjouterContraintes(TJeuDeContraintes::Directes, {deuxTypes, sansType});
    TContexteContraintes& contexte = jeu->Contexte();
    contexte.FixerTypesIgnores({DiagPoidsPedagogiquesJournee});
    EXPECT_TRUE(deuxTypes->Applicable(S::Toutes()));
    // Only now are both types of the constraint ignored; with one of the two still active it had
    // to stay applicable. A constraint without types has nothing to ignore and applies even when
    // all types are.
    contexte.FixerTypesIgnores({DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesMatin});
    EXPECT_FALSE(deuxTypes->Applicable(S::Toutes()));
    contexte.FixerTypesIgnores(TypeDiagnostics::Tous());
    EXPECT_TRUE(sansType->Applicable(S::Toutes()));
    EXPECT_EQ(deuxTypes->ContexteDuJeu(), &contexte);
    // A sub-constraint shares its parent's set without being in a list.
    ContrainteJournal sous(journal, "sous", {DiagVoeuCours});
    EXPECT_EQ(sous.Jeu, nullptr);
    TContrainte fille({DiagVoeuCours}, deuxTypes);
    EXPECT_EQ(fille.Jeu, jeu.get());
    EXPECT_EQ(jeu->ListeDe(TJeuDeContraintes::Directes).size(), 2u);
}

TEST(Contraintes, AjouterLibereLesContraintesExclues)
{
    Journal journal;
    // A constraint is refused, and freed at once, only when all its types are excluded. "mixte"
    // stays because DiagVoeuCours lies outside 55 to 61, "sans type" stays because it has no type,
    // and the null pointer is skipped, which leaves two in the list.
    auto jeu = Jeu(TypeDiagnostics::DeA(55, 61));
    jeu->AjouterContraintes(TJeuDeContraintes::ListeCours,
                            {new ContrainteJournal(journal, "absences", {DiagAbsenceRessource, DiagRemplacementHorsTrou}),
                             nullptr, new ContrainteJournal(journal, "sans type"),
                             new ContrainteJournal(journal, "mixte", {DiagAbsenceRessource, DiagVoeuCours})});
    EXPECT_EQ(journal.Lignes, std::vector<std::string>{"libérée absences"});
    ASSERT_EQ(jeu->ListeDe(TJeuDeContraintes::ListeCours).size(), 2u);
    jeu->AppliquerContraintes(TJeuDeContraintes::ListeCours, *std::make_unique<TValeursPlaces>(Grille58(), ContextePlacement().ReserveVI),
                              S::Toutes());
    // The extra parentheses are needed: the preprocessor would otherwise split the macro's
    // arguments at the commas inside the braces.
    EXPECT_EQ(journal.Lignes, (std::vector<std::string>{"libérée absences", "sans type", "mixte"}));
}

TEST(Contraintes, CinqListesAppliqueesDansLOrdre)
{
    Journal journal;
    auto jeu = Jeu();
    for (int32_t liste = 0; liste < TJeuDeContraintes::NombreListes; ++liste)
        jeu->AjouterContraintes(liste, {new ContrainteJournal(journal, std::to_string(liste) + "a"),
                                        new ContrainteJournal(journal, std::to_string(liste) + "b", {DiagVoeuCours})});
    // Silences the "b" constraint of each list, so the first pass journals only the "a" ones.
    jeu->Contexte().FixerTypesIgnores({DiagVoeuCours});
    TValeursPlaces valeurs(Grille58(), ContextePlacement().ReserveVI);
    for (int32_t liste = 0; liste < TJeuDeContraintes::NombreListes; ++liste)
        jeu->AppliquerContraintes(liste, valeurs, S::Toutes());
    EXPECT_EQ(journal.Lignes, (std::vector<std::string>{"0a", "1a", "2a", "3a", "4a"}));
    journal.Lignes.clear();
    jeu->Contexte().FixerTypesIgnores({});
    // Runs list 2 directly, then list 3 through AppliquerIndirecte; the other lists are not
    // touched. The "b" constraints show up again since nothing is ignored any more.
    jeu->AppliquerRessource(valeurs, S::Toutes(), nullptr);
    EXPECT_EQ(journal.Lignes, (std::vector<std::string>{"2a", "2b", "indirecte 3a", "indirecte 3b"}));

    // A constraint freed leaves its set; the set frees the others.
    TContrainte* premiere = jeu->ListeDe(TJeuDeContraintes::Initialisation)[0];
    delete premiere;
    EXPECT_EQ(jeu->ListeDe(TJeuDeContraintes::Initialisation).size(), 1u);
    journal.Lignes.clear();
    jeu.reset();
    // Five lists of two make ten constraints; one was deleted by hand, so nine lines show that the
    // set did not free it a second time.
    EXPECT_EQ(journal.Lignes.size(), 9u);
}

TEST(Contraintes, SousDomainesPretesEtRendus)
{
    ContextePlacement().ReserveVI.Vider();
    {
        Journal journal;
        auto jeu = Jeu();
        auto* c = new ContrainteJournal(journal, "cumul", {DiagMaximumHoraireRessourceJourneeAB});
        jeu->AjouterContraintes(TJeuDeContraintes::Indirectes, {c});
        TValeursPlaces valeurs(Grille58(), ContextePlacement().ReserveVI);
        c->DefinirNombreSousDomaines(2);
        // An index outside the two sub-domains gives null. The tables themselves exist only
        // between AllouerValeursIntermediaires and RendreValeursIntermediaires.
        EXPECT_EQ(c->ValeursIntermediaire(5), nullptr);
        c->AllouerValeursIntermediaires(valeurs, S::Toutes());
        ASSERT_NE(c->PremieresValeursIntermediaires(), nullptr);
        EXPECT_NE(c->ValeursIntermediaire(0), c->ValeursIntermediaire(1));
        EXPECT_EQ(c->ValeursIntermediaire(1)->Proprietaire, &valeurs);
        c->RendreValeursIntermediaires(valeurs, S::Toutes());
        EXPECT_EQ(c->PremieresValeursIntermediaires(), nullptr);
        EXPECT_EQ(ContextePlacement().ReserveVI.Nombre(), 2u);
        EXPECT_EQ(ContextePlacement().ReserveVI.Membre(0).Proprietaire, nullptr);
        // Freed while lent: its tables go back to the pool.
        c->AllouerValeursIntermediaires(valeurs, S::Toutes());
        // Still two: the count includes lent tables, and the second allocation reuses the returned
        // ones instead of growing the pool.
        EXPECT_EQ(ContextePlacement().ReserveVI.Nombre(), 2u);
    }
    EXPECT_EQ(ContextePlacement().ReserveVI.Membre(0).Proprietaire, nullptr);
    EXPECT_EQ(ContextePlacement().ReserveVI.Membre(1).Proprietaire, nullptr);
    ContextePlacement().ReserveVI.Vider();
}

// The list must not be longer than Octets, as nothing checks it; bytes after the list keep their
// default value.
QuantiteViolation Quantite(std::initializer_list<uint8_t> octets)
{
    QuantiteViolation q;
    size_t i = 0;
    for (uint8_t o : octets)
        q.Octets[i++] = o;
    return q;
}

TEST(Contraintes, MontantsSelonLeType)
{
    // Kind 12: 21 bytes that wrap.
    QuantiteViolation m = Quantite({255, 1});
    m.Octets[20] = 7;
    QuantiteViolation d = Quantite({1, 2});
    d.Octets[20] = 250;
    // Bytes add modulo 256 with no carry into the next: 255 + 1 gives 0, 1 + 2 gives 3, 7 + 250
    // gives 1. Subtracting the same amount therefore restores the start exactly.
    AjouterMontant(DiagPlageHoraireGarantie, m, d);
    EXPECT_EQ(m.Octets[0], 0);
    EXPECT_EQ(m.Octets[1], 3);
    EXPECT_EQ(m.Octets[20], 1);
    SoustraireMontant(DiagPlageHoraireGarantie, m, d);
    EXPECT_EQ(m.Octets[0], 255);
    EXPECT_EQ(m.Octets[20], 7);
    // Kind 4: one byte only; kind 2: nothing; kind 40: a set of services.
    QuantiteViolation u = Quantite({1, 1});
    AjouterMontant(DiagMaximumHoraireRessourceJourneeAB, u, Quantite({2, 2}));
    EXPECT_EQ(u.Octets[0], 3);
    EXPECT_EQ(u.Octets[1], 1);
    AjouterMontant(DiagVoeuRessource, u, Quantite({2, 2}));
    EXPECT_EQ(u.Octets[0], 3);
    QuantiteViolation services = Quantite({0b0101});
    // Bits are united, not summed: 0101 with 0011 gives 0111, where a sum would give 1000.
    // Subtracting clears the bits named, so removing 0110 leaves 0001.
    AjouterMontant(DiagDemiPensionPasDeService, services, Quantite({0b0011}));
    EXPECT_EQ(services.Octets[0], 0b0111);
    SoustraireMontant(DiagDemiPensionPasDeService, services, Quantite({0b0110}));
    EXPECT_EQ(services.Octets[0], 0b0001);
    // Kind 54: fourteen bytes.
    QuantiteViolation e{}, f{};
    // Byte 13 is the last that counts for this kind and byte 14 the first that does not, so the
    // pair pins the limit.
    f.Octets[13] = 1;
    f.Octets[14] = 1;
    AjouterMontant(DiagJoursEcourtesGarantis, e, f);
    EXPECT_EQ(e.Octets[13], 1);
    EXPECT_EQ(e.Octets[14], 0);
}

TEST(Contraintes, MontantsEgauxSurToutLeGabaritDuType)
{
    QuantiteViolation a{}, b{};
    b.Octets[20] = 1; // the last day's third counter
    EXPECT_FALSE(MontantsEgaux(DiagPlageHoraireGarantie, a, b));
    EXPECT_FALSE(MontantsEgaux(DiagDemiJourneeTravaillee, a, b));
    // Past the layout of the kind, bytes do not count.
    EXPECT_TRUE(MontantsEgaux(DiagJoursEcourtesGarantis, a, b));
    QuantiteViolation c{};
    c.Octets[1] = 4;
    EXPECT_TRUE(MontantsEgaux(DiagMaximumHoraireRessourceJourneeAB, a, c));
    EXPECT_FALSE(MontantsEgaux(DiagDemiPensionPasDeService, a, c));
    EXPECT_TRUE(MontantsEgaux(DiagOccupe, a, c));
}

TEST(Contraintes, SeuilsRespectesParGroupes)
{
    struct Cas {
        uint32_t Type;
        TDepassement Valeur, Seuil;
        bool Respecte;
    };
    // A value equal to its threshold passes. Kind 4 looks at the first number alone, so the 9s
    // after it are harmless; kind 12 also checks the second, where 3 exceeds 2. Kinds 14, 20 and
    // 37 pass here whatever the excess, while 36 fails with 9 against 0.
    const Cas cas[] = {
        {4, {{2, 9, 9, 9}}, {{2, 0, 0, 0}}, true},   {4, {{3, 0, 0, 0}}, {{2, 0, 0, 0}}, false},
        {12, {{1, 3, 9, 9}}, {{1, 2, 0, 0}}, false}, {12, {{1, 2, 9, 9}}, {{1, 2, 0, 0}}, true},
        {54, {{0, 5, 0, 0}}, {{0, 4, 0, 0}}, false}, {13, {{0, 0, 0, 2}}, {{0, 0, 0, 1}}, false},
        {13, {{-1, 0, 0, 1}}, {{0, 0, 0, 1}}, true}, {14, {{9, 9, 9, 9}}, {{0, 0, 0, 0}}, true},
        {37, {{9, 0, 0, 0}}, {{0, 0, 0, 0}}, true},  {36, {{9, 0, 0, 0}}, {{0, 0, 0, 0}}, false},
        {20, {{9, 0, 0, 0}}, {{0, 0, 0, 0}}, true},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(SeuilRespecte(c.Type, c.Valeur, c.Seuil), c.Respecte) << c.Type;

    struct Plages {
        uint32_t D1, L1, D2, L2;
        bool Chevauchent;
    };
    // Ranges are a start and a length, end excluded: 0-1 and 2 only touch, while 5-7 and 2-5 share
    // place 5. An empty range overlaps nothing, and one starting near the top of 32 bits must not
    // wrap round onto place 0.
    for (const Plages& p : {Plages{0, 2, 1, 1, true}, Plages{0, 2, 2, 1, false}, Plages{3, 0, 3, 2, false},
                            Plages{5, 3, 2, 4, true}, Plages{0xFFFFFFF0u, 0x20, 0, 1, false}})
        EXPECT_EQ(Chevauchent(p.D1, p.L1, p.D2, p.L2), p.Chevauchent) << p.D1 << "," << p.D2;
}

TEST(Contraintes, TextesDeTrace)
{
    const std::pair<uint8_t, const char*> plages[] = {{0, "BUG!"},   {1, "matin"},   {2, "soir"}, {3, "joker"},
                                                      {4, "journée"}, {5, "semaine"}, {6, "BUG!"}};
    for (const auto& [plage, nom] : plages)
        EXPECT_EQ(NomPlage(plage), nom);

    TDescripteurViolation d;
    d.Cle.Diagnostic = 14;
    d.Cle.Genre = 2;
    d.Cle.Ressource = 17;
    d.Cle.JourDebut = 0;
    d.Cle.JourFin = 4;
    d.Cle.Plage = 3;
    d.Cle.ContrainteMatiere = 5;
    EXPECT_EQ(TexteViolation(d), "diag 14 " + LibelleGenreRessource(2) + " 17 jours 0-4 plage joker contmat 5");
    // Same key, other diagnostic: the contmat part is written for 14 but dropped for 20, even
    // though ContrainteMatiere is still 5.
    d.Cle.Diagnostic = 20;
    EXPECT_EQ(TexteViolation(d), "diag 20 " + LibelleGenreRessource(2) + " 17 jours 0-4 plage joker");

    // The depth becomes leading spaces, but a deep level such as 20 is shortened to "..." instead
    // of twenty spaces.
    EXPECT_EQ(LigneTracePlacement(3, "cours"), "   cours");
    EXPECT_EQ(LigneTracePlacement(20, "cours"), "... cours");
    EXPECT_FALSE(TracePlacementActive());
}

} // namespace test_contraintes
