#include <gtest/gtest.h>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/Conversion.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/RessourcesAnciennes.h"
#include "model/records/WinMatiere.h"
#include "placement/model/CouplesMatieres.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "placement/model/WinViolation.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

namespace test_contraintes_matieres {

using namespace TypeContrainteMatiere;

class ContraintesMatieresTest : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        a = Matiere("MATHS");
        b = Matiere("FRANC");
        c = Matiere("HIST");
        // Each subject came with its once-a-day records; the tests start from an empty table.
        ASSERT_TRUE(SupprimerToutesLesContraintesMatieres());
    }
    static uint32_t Matiere(const std::string& code)
    {
        EXPECT_TRUE(CreerMatiere(code, code + " libellé"));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    // The records of a class (0: the establishment) as (subject 1, subject 2, kind, maximum), in key order.
    static std::vector<std::tuple<uint32_t, uint32_t, int, uint32_t>> Lignes(uint32_t classe)
    {
        std::vector<std::tuple<uint32_t, uint32_t, int, uint32_t>> lignes;
        ParcourirContraintesClasse(classe, [&](uint32_t) {
            const TContrainteMatiereClasse* h = HandleContraintesMatieres();
            lignes.emplace_back(+h->Matiere1, +h->Matiere2, int(h->Incompatibilite), +h->MaxHeures);
            return 0;
        });
        return lignes;
    }
    uint32_t a = 0, b = 0, c = 0;
};

TEST_F(ContraintesMatieresTest, TheFileRecordIsWrittenByteForByteAndOutsideBytesAreChecked)
{
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, a, b, false, false, 3, MaxHeuresDemiJour));
    ASSERT_TRUE(ChercherContrainteMatiere(classe1, a, b, MaxHeuresDemiJour));
    const TContrainteMatiereClasse* h = HandleContraintesMatieres();
    cadre::EtatTable* e = cadre::Etat(TableContrainteMatiereClasse);
    std::array<uint8_t, TailleContrainteMatiereClasse> o{};
    o.fill(0xEE);
    std::fill(o.begin(), o.end(), 0);
    cadre::EcrireArticle(TableContrainteMatiereClasse, *e, h, o.data());
    std::array<uint8_t, 24> attendu{};
    octets::PutU32(&attendu[0], h->Ident);
    octets::PutU32(&attendu[4], IdentClasse(classe1));
    octets::PutU32(&attendu[8], IdentMatiere(a));
    octets::PutU32(&attendu[12], IdentMatiere(b));
    attendu[16] = MaxHeuresDemiJour;
    octets::PutU32(&attendu[20], 3);
    EXPECT_EQ(o, attendu);

    // Read back: references resolved, then each outside byte that cannot be used drops the record.
    TContrainteMatiereClasse lu{};
    const cadre::Disposition& l = cadre::DispositionCourante(TableContrainteMatiereClasse);
    ASSERT_TRUE(cadre::LireArticle(TableContrainteMatiereClasse, *e, l, o.data(), &lu, 0x40));
    EXPECT_EQ(+lu.Classe, classe1);
    EXPECT_EQ(+lu.Matiere2, b);
    EXPECT_EQ(+lu.MaxHeures, 3u);
    struct Cas {
        uint32_t position, valeur, largeur;
        bool lu;
        uint32_t classe;
    };
    const Cas cas[] = {{16, 6, 1, true, classe1}, {16, 7, 1, false, 0},   {16, 255, 1, false, 0},
                       {4, 0, 4, true, 0},       {4, 999, 4, false, 0},  {8, 999, 4, false, 0},
                       {12, 0, 4, false, 0}};
    for (const Cas& k : cas) {
        std::array<uint8_t, 24> f = attendu;
        if (k.largeur == 1)
            f[k.position] = uint8_t(k.valeur);
        else
            octets::PutU32(&f[k.position], k.valeur);
        EXPECT_EQ(cadre::LireArticle(TableContrainteMatiereClasse, *e, l, f.data(), &lu, 0), k.lu) << k.position;
        if (k.lu) {
            EXPECT_EQ(+lu.Classe, k.classe);
        }
    }
}

TEST_F(ContraintesMatieresTest, ANewSubjectIsKeptToOnceADayEverywhere)
{
    // The establishment and every named class, and a class created later through the establishment's.
    const uint32_t d = Matiere("ANGL");
    using L = std::vector<std::tuple<uint32_t, uint32_t, int, uint32_t>>;
    const L attendu{{d, d, MemeJournee, 0}};
    EXPECT_EQ(Lignes(0), attendu);
    EXPECT_EQ(Lignes(classe1), attendu);
    EXPECT_EQ(Lignes(classe2), attendu);
    ASSERT_TRUE(CreerClasse("4B"));
    EXPECT_EQ(Lignes(XiNumeroCourant(cadre::Handle(TableClasse))), attendu);
    // The subject stays current for its creator, and its own rule does not make it used.
    EXPECT_EQ(XiNumeroCourant(cadre::Handle(TableMatiere)), d);
    constexpr uint32_t bit = 1u << BitUtilisationMatiere::ContrainteMatiereClasse;
    EXPECT_EQ(MatiereCouranteUtilisee(bit), 0u);
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, d, a, false, true, 0, DeuxJours));
    ASSERT_TRUE(cadre::Chercher(TableMatiere, d));
    EXPECT_EQ(MatiereCouranteUtilisee(bit), bit);
}

TEST_F(ContraintesMatieresTest, KindsInConflictFollowTheirTable)
{
    // For each kind being set, the kinds it removes.
    const std::vector<std::vector<int>> conflits = {
        {1, 2, 3, 4, 6}, {0, 2, 3, 4, 5, 6}, {0, 1, 3, 4, 5, 6}, {0, 1, 2, 6}, {0, 1, 2, 6}, {1, 2, 6}, {}};
    for (uint8_t x = 0; x < 7; ++x)
        for (uint8_t y = 0; y < 7; ++y)
            EXPECT_EQ(KindsEnConflit(x, y), std::count(conflits[x].begin(), conflits[x].end(), y) == 1)
                << int(x) << "," << int(y);
    EXPECT_FALSE(KindsEnConflit(7, 0));
    EXPECT_FALSE(KindsEnConflit(0, 200));
}

TEST_F(ContraintesMatieresTest, SettingAPairClearsOrKeepsWhatItsKindAsks)
{
    using L = std::vector<std::tuple<uint32_t, uint32_t, int, uint32_t>>;
    // Same half-day for the class and (without clearing) for the establishment.
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, a, b, false, false, 0, MemeDemiJournee));
    ASSERT_TRUE(DefinirContrainteMatieresClasse(0, a, b, false, false, 0, MemeDemiJournee));
    // The class's link in the establishment came with the first call, of maximum 0.
    EXPECT_EQ(Lignes(0), (L{{a, b, 0, 0}, {a, b, 1, 0}, {b, a, 0, 0}, {b, a, 1, 0}}));
    // Same day with clearing: both kind-0 records go; without it they stay beside.
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, a, b, false, true, 0, MemeJournee));
    EXPECT_EQ(Lignes(classe1), (L{{a, b, 1, 0}, {b, a, 1, 0}}));
    EXPECT_FALSE(DefinirContrainteMatieresClasse(classe1, a, b, false, true, 0, MemeJournee)); // a duplicate

    // A succession is one record; the reverse is another constraint; a half-day maximum keeps it.
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe2, a, c, false, true, 0, SuccessionInterdite));
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe2, c, a, false, true, 0, SuccessionInterdite));
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe2, a, c, false, true, 4, MaxHeuresDemiJour));
    EXPECT_EQ(Lignes(classe2), (L{{a, c, 3, 0}, {a, c, 4, 4}, {c, a, 3, 0}, {c, a, 4, 4}}));
    // Keeping successions leaves the pair as it is.
    EXPECT_FALSE(DefinirContrainteMatieresClasse(classe2, a, c, true, true, 0, MemeJournee));
    EXPECT_EQ(Lignes(classe2).size(), 4u);
    // A maximum is kept for kinds 4 and 5 only.
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe2, b, c, false, true, 9, DeuxJours));
    EXPECT_EQ(MaxHeuresContrainteMatiere(XiNumeroCourant(HandleContraintesMatieres())), 0u);

    // Nothing for a class or a subject that does not exist, nor for a kind out of the table.
    EXPECT_FALSE(DefinirContrainteMatieresClasse(999, a, b, false, true, 0, MemeJournee));
    EXPECT_FALSE(DefinirContrainteMatieresClasse(classe1, a, 999, false, true, 0, MemeJournee));
    EXPECT_FALSE(DefinirContrainteMatieresClasse(classe1, a, c, false, true, 0, 7));
}

TEST_F(ContraintesMatieresTest, ASubjectWithItsOwnMaximumGetsDailyMaximaEverywhere)
{
    auto* m = cadre::Article<TMatiere>(TableMatiere);
    ASSERT_TRUE(XiLireArticle(m, a));
    m->MaxHeures = 4;
    ASSERT_TRUE(XiModifier(m));
    DefinirContrainteMatieres(a, a, MemeJournee);
    DefinirContrainteMatieres(b, b, MemeJournee);
    using L = std::vector<std::tuple<uint32_t, uint32_t, int, uint32_t>>;
    for (uint32_t classe : {classe1, classe2})
        EXPECT_EQ(Lignes(classe), (L{{a, a, 5, 4}, {b, b, 1, 0}})) << classe;
    // The classes' link in the establishment stands beside its maximum.
    EXPECT_EQ(Lignes(0), (L{{a, a, 1, 0}, {a, a, 5, 4}, {b, b, 1, 0}}));
    EXPECT_EQ(TexteMaxHeuresContrainteMatiere(XiNumeroCourant(HandleContraintesMatieres())), "-");

    // A new class takes the establishment's constraints through the class table's hook.
    const uint32_t nouvelle = Classe("5C");
    EXPECT_EQ(Lignes(nouvelle), (L{{a, a, 5, 4}, {b, b, 1, 0}}));
    // Deleting a subject takes its constraints; the class's use is seen before.
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableClasse), nouvelle));
    EXPECT_NE(UtilisationsClasseCourante(1u << BitUtilisationClasse::ContraintesMatiere), 0u);
    ASSERT_TRUE(XiLireArticle(m, b));
    ASSERT_TRUE(SupprimerMatiereCourante(true));
    EXPECT_EQ(Lignes(nouvelle), (L{{a, a, 5, 4}}));
    // Reset: every subject with itself again, and the displays refreshed.
    std::vector<uint32_t> actualisations;
    Installer(cadre::CrochetsDuCadreTables().ActualiserAffichages, [&](uint32_t d) { actualisations.push_back(d); });
    ReinitialiserContraintesMatieres();
    EXPECT_EQ(Lignes(classe1), (L{{a, a, 5, 4}, {c, c, 1, 0}})); // none for the placeholder
    EXPECT_EQ(actualisations, std::vector<uint32_t>{0});
}

TEST_F(ContraintesMatieresTest, DeletingTakesTheSymmetricRecordAndTheClassViolations)
{
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, a, b, false, true, 2, MaxHeuresJour));
    ASSERT_TRUE(ChercherContrainteMatiere(classe1, b, a, MaxHeuresJour));
    // Changing the maximum of one changes its twin.
    ASSERT_TRUE(ModifierMaxHeuresContrainteMatiereCourante(6));
    ASSERT_TRUE(ChercherContrainteMatiere(classe1, a, b, MaxHeuresJour));
    const uint32_t contrainte = XiNumeroCourant(HandleContraintesMatieres());
    EXPECT_EQ(MaxHeuresContrainteMatiere(contrainte), 6u);
    EXPECT_EQ(CompterClassesAvecContrainte({classe1, classe2}, contrainte), 1u);

    ASSERT_TRUE(CreerViolationParDefaut());
    CleViolation cle{};
    cle.Genre = GClasse;
    cle.Ressource = classe1;
    cle.JourFin = 4;
    cle.Plage = 4;
    cle.Diagnostic = DiagMaximumHoraireMatiereJourneeAB;
    cle.ContrainteMatiere = contrainte;
    ASSERT_TRUE(CreerViolation(cle, TypeDomaineHebdomadaire::DeA(1, 52), 40, 0));
    cle.Genre = GProf;
    cle.Ressource = prof1;
    cle.ContrainteMatiere = 0;
    ASSERT_TRUE(CreerViolation(cle, TypeDomaineHebdomadaire::DeA(1, 52), 40, 0));
    ASSERT_EQ(cadre::Nombre(TableViolation), 3u);

    ASSERT_TRUE(SupprimerContrainteMatiere(contrainte));
    EXPECT_TRUE(Lignes(classe1).empty());
    EXPECT_EQ(cadre::Nombre(TableViolation), 2u); // the default one and the teacher's
    EXPECT_EQ(ParcourirViolationsRessource(GClasse, classe1, [](uint32_t) { return 1; }), 0);
}

TEST_F(ContraintesMatieresTest, WalkersSurviveTheirRoutineDeletingARecordAndItsTwin)
{
    for (uint32_t x : {b, c})
        ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, a, x, false, true, 0, MemeDemiJournee));
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, b, c, false, true, 0, SuccessionInterdite));
    int appels = 0;
    EXPECT_EQ(ParcourirContraintesClasse(classe1,
                                         [&](uint32_t) {
                                             ++appels;
                                             EXPECT_TRUE(SupprimerContrainteMatiereCourante());
                                             return 0;
                                         }),
              0);
    EXPECT_EQ(appels, 3); // two pairs of twins and the succession
    EXPECT_TRUE(Lignes(classe1).empty());
    // Every record in which a subject stands, first or second; the first non-zero answer stops.
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe2, b, a, false, true, 0, SuccessionInterdite));
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe2, a, c, false, true, 0, SuccessionInterdite));
    std::vector<uint32_t> vus;
    ParcourirContraintesMatiere(a, [&](uint32_t n) {
        vus.push_back(n);
        return 0;
    });
    EXPECT_EQ(vus.size(), 6u); // the two successions and four links of the establishment
    EXPECT_EQ(ParcourirContraintesMatiere(a, [](uint32_t) { return 7; }), 7);
}

TEST_F(ContraintesMatieresTest, OlderFormatsGoThroughTheTranslationTable)
{
    // The subjects were 1, 2 and 3 in the stream; the old resource 5 was the first class.
    AjouterTranslation(ContexteTable(TableMatiere.nom), 1, a);
    AjouterTranslation(ContexteTable(TableMatiere.nom), 2, b);
    AjouterTranslation(ContexteTable(TableMatiere.nom), 3, c);
    std::array<uint8_t, TailleRessourceAncienne> ressource{};
    for (int i = 0; i < 5; ++i) {
        ressource[RessourceAncienne::Genre] = i == 4 ? GClasse : GProf;
        ressource[RessourceAncienne::Nom] = 1;
        ressource[RessourceAncienne::Nom + 1] = uint8_t('A' + i);
        ASSERT_TRUE(AjouterRessourceAncienne(ressource));
    }
    AjouterTranslation(ContexteRessourcesAnciennes, 5, classe1);
    AjouterTranslation(ContexteRessourcesAnciennes, 1, prof1);

    TypeVersion v{};
    auto lire = [&](uint32_t majeure, uint32_t mineure, const std::vector<uint32_t>& mots, uint32_t nombre) {
        v.Majeure = majeure;
        v.Mineure = mineure;
        std::vector<uint8_t> o(mots.size() * 4);
        for (size_t i = 0; i < mots.size(); ++i)
            octets::PutU32(&o[i * 4], mots[i]);
        TFluxAncienFormat flux(o);
        LireTableContrainteMatiereClasse(flux, v, nombre, true);
    };
    // 12 bytes: a forbidden succession, only on a class.
    EXPECT_EQ(TailleContrainteMatiereAncienFormat((v.Majeure = 8, v.Mineure = 0, v)), 12u);
    lire(8, 0, {5, 1, 2, 1, 1, 3}, 2);
    using L = std::vector<std::tuple<uint32_t, uint32_t, int, uint32_t>>;
    EXPECT_EQ(Lignes(classe1), (L{{a, b, 3, 0}}));
    uint32_t n = 1;
    ASSERT_TRUE(AppliquerTranslation(n, ContexteTable(TableContrainteMatiereClasse.nom)));
    EXPECT_EQ(ClasseDeContrainteMatiere(n), classe1);
    // 20 bytes: as they stand; a kind out of the table is left out.
    lire(9, 5, {0, 2, 3, 4, 5, 5, 1, 1, 9, 0}, 2);
    EXPECT_EQ(Lignes(0), (L{{a, b, 1, 0}, {b, a, 1, 0}, {b, c, 4, 5}})); // the class's link and the record read
    // 24 bytes: the base file's record.
    EXPECT_EQ(TailleContrainteMatiereAncienFormat((v.Majeure = 10, v)), 24u);
    lire(12, 0, {77, IdentClasse(classe2), IdentMatiere(c), IdentMatiere(c), 0, 0}, 1);
    EXPECT_EQ(Lignes(classe2), (L{{c, c, 0, 0}}));
    EXPECT_EQ(ContrainteMatiereDIdent(77), XiNumeroCourant(HandleContraintesMatieres()));
    // A count beyond what remains refuses the file before anything is read.
    EXPECT_THROW(lire(9, 5, {0, 2, 3, 4}, 1), std::exception);
}

TEST_F(ContraintesMatieresTest, AMergeConvertsMaximaAndMapsDuplicates)
{
    constexpr int32_t AutreSlot = Slot + 1;
    uint32_t source = 0;
    {
        BaseCouranteGuard garde(AutreSlot);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        InfosBase().DureePlace = 1.0 / 48; // half-hour places
        const uint32_t x = Matiere("MATHS"), y = Matiere("FRANC");
        ASSERT_TRUE(SupprimerToutesLesContraintesMatieres());
        ASSERT_TRUE(DefinirContrainteMatieresClasse(0, x, y, false, false, 4, MaxHeuresJour));
        ASSERT_TRUE(DefinirContrainteMatieresClasse(0, x, y, false, false, 0, DeuxJours));
        source = cadre::Nombre(TableContrainteMatiereClasse);
        AjouterTranslation(ContexteTable(TableMatiere.nom), x, a);
        AjouterTranslation(ContexteTable(TableMatiere.nom), y, b);
    }
    ASSERT_EQ(source, 4u);
    InfosBase().DureePlace = 1.0 / 24; // hour places
    ASSERT_TRUE(DefinirContrainteMatieresClasse(0, a, b, false, false, 0, DeuxJours));
    TypeTransfertBases transfert{AutreSlot, Slot, 1, 1, nullptr, 0};
    TNetXi& s = *BasesOuvertes()[AutreSlot]->ChercherTable(TableContrainteMatiereClasse.nom);
    ASSERT_TRUE(cadre::Fusionner(TableContrainteMatiereClasse, s,
                                 *BaseCourante()->ChercherTable(TableContrainteMatiereClasse.nom), transfert));
    using L = std::vector<std::tuple<uint32_t, uint32_t, int, uint32_t>>;
    EXPECT_EQ(Lignes(0), (L{{a, b, 2, 0}, {a, b, 5, 2}, {b, a, 2, 0}, {b, a, 5, 2}}));
    vok::test::LibererEmplacementBase(AutreSlot);
}

TEST_F(ContraintesMatieresTest, TheCheckReportsEachFaultAndDeletesOnlyWhenRepairing)
{
    vok::test::MessagesEnregistres messages;
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, a, b, false, true, 2, MaxHeuresDemiJour));
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, a, c, false, true, 0, SuccessionInterdite));
    EXPECT_TRUE(VerifierContraintesMatieres(true, true));
    // A twin whose maximum differs, then a subject that is the placeholder.
    ASSERT_TRUE(ChercherContrainteMatiere(classe1, b, a, MaxHeuresDemiJour));
    TContrainteMatiereClasse* h = HandleContraintesMatieres();
    h->MaxHeures = 3;
    ASSERT_TRUE(XiModifier(h));
    ASSERT_TRUE(ChercherContrainteMatiere(classe1, a, c, SuccessionInterdite));
    const uint32_t succession = XiNumeroCourant(h);
    h->Matiere2 = MatiereSansNom();
    ASSERT_TRUE(XiModifier(h));
    const uint32_t avant = NombreContraintesMatieres();
    EXPECT_FALSE(VerifierContraintesMatieres(false, true));
    EXPECT_EQ(NombreContraintesMatieres(), avant);
    const std::string numero = "ContrainteMatiereClasse : N°" + std::to_string(succession) + ";";
    const std::vector<std::string> textes = messages.Textes();
    ASSERT_EQ(textes.size(), 3u);
    EXPECT_EQ(textes[2], "NumeroMatiere2 incorrect pour la contrainteMatiereClasse " + numero);
    EXPECT_EQ(textes[0].rfind("Contrainte symétrique incorrect pour la contrainteMatiereClasse ", 0), 0u);
    messages.Effacer();
    EXPECT_FALSE(VerifierContraintesMatieres(true, false));
    EXPECT_TRUE(messages.Textes().empty());
    EXPECT_EQ(NombreContraintesMatieres(), avant - 3);
    EXPECT_TRUE(VerifierContraintesMatieres(true, true));
}

TEST_F(ContraintesMatieresTest, TheDumpNamesTheFieldsAskedFor)
{
    InfosBase().DureePlace = 1.0 / 48;
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, a, b, false, true, 3, MaxHeuresJour));
    ASSERT_TRUE(ChercherContrainteMatiere(classe1, a, b, MaxHeuresJour));
    TContrainteMatiereClasse* h = HandleContraintesMatieres();
    const uint32_t n = XiNumeroCourant(h);
    EXPECT_EQ(TracerContrainteMatiere(n, 0xFD, "", false, false, 25),
              "  ContrainteMatiereClasse : N°" + std::to_string(n) + "; Ident = " + std::to_string(h->Ident) +
                  "; Classe = " + std::to_string(classe1) + "; Matiere1 = " + std::to_string(a) +
                  "; Matiere2 = " + std::to_string(b) + "; Incompatibilite = 'Maximum d'heures par jour'; MaxHeures = " +
                  TexteMaxHeuresContrainteMatiere(n) + ";");
    EXPECT_NE(TexteMaxHeuresContrainteMatiere(n), "-");
    EXPECT_EQ(TracerContrainteMatiere(n, 0x08, "", false, true), "ContrainteMatiereClasse : Classe = " +
                                                                     std::to_string(IdentClasse(classe1)) + ";");
    const std::string details = TracerContrainteMatiere(n, 0x01, "", true);
    EXPECT_EQ(std::count(details.begin(), details.end(), '\n'), 3);
    EXPECT_EQ(TracerContrainteMatiere(999, 1), "ContrainteMatiereClasse N°999 inconnu");
    EXPECT_TRUE(EtapeConversionInstallee(EtapeConversion::ContraintesMatieresClasses));
}

TEST_F(ContraintesMatieresTest, ACourseFindsThePairsOfItsClassOnce)
{
    std::vector<TCoupleMatieres> couples;
    auto trouver = [&](uint32_t classe, std::vector<uint32_t> matieres) {
        std::sort(matieres.begin(), matieres.end());
        TrouverCouplesMatieres(classe, matieres, couples);
        std::vector<std::pair<uint32_t, uint32_t>> paires;
        for (const TCoupleMatieres& c : couples)
            paires.emplace_back(c.Matiere1, c.Matiere2);
        return paires;
    };
    using P = std::vector<std::pair<uint32_t, uint32_t>>;
    // A pair stated for the establishment only has no effect on a class.
    ASSERT_TRUE(DefinirContrainteMatieresClasse(0, a, c, false, false, 0, MemeDemiJournee));
    EXPECT_EQ(trouver(classe1, {a, c}), P{});
    // A half-day pair and a day maximum: one pair with both rows, even for a course of both subjects.
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, a, b, false, true, 0, MemeDemiJournee));
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, a, b, false, true, 3, MaxHeuresJour));
    EXPECT_EQ(trouver(classe1, {a, b}), (P{{a, b}}));
    ASSERT_EQ(couples.size(), 1u);
    EXPECT_NE(couples[0].Lignes[MemeDemiJournee], 0u);
    EXPECT_EQ(couples[0].MaxHeures[MaxHeuresJour], 3u);
    EXPECT_EQ(couples[0].Lignes[MemeJournee], 0u);
    EXPECT_EQ(trouver(classe1, {b}), (P{{b, a}}));
    // A succession keeps its direction: found from its second subject when the first is not taught.
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe2, c, a, false, true, 0, SuccessionInterdite));
    EXPECT_EQ(trouver(classe2, {a}), (P{{c, a}}));
    EXPECT_EQ(trouver(classe2, {a, c}), (P{{c, a}}));
    EXPECT_NE(couples[0].Lignes[SuccessionInterdite], 0u);
    EXPECT_EQ(trouver(classe2, {b}), P{});
}

} // namespace test_contraintes_matieres
