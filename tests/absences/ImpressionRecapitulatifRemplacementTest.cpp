#include "absences/ImpressionRecapitulatifRemplacement.h"

#include "absences/WinAbsen.h"
#include "absences/WinAffRecapitulatifRemplacement.h"
#include "absences/WinAnnulationCours.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/Professeurs.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

namespace test_impression_recapitulatif_remplacement {

using S = TypeDomaineHebdomadaire;
namespace C = ColonneRecapitulatif;
namespace G = GenreLigneRecapImp;

// The column sets of the two modes and their additions.
TEST(ImpressionRecapitulatifColonnes, SetsHeadersAndSpans)
{
    const std::vector<std::tuple<TOptionsRecapImp, uint16_t>> cas = {
        {{.TypeRemplacement = false}, 0x1077},
        {{.Attestations = true, .TypeRemplacement = false}, 0x1076},
        {{.Attestations = true, .Signature = true, .TypeRemplacement = false}, 0xD076},
        {{.TypeRemplacement = false, .Ponderation = true}, 0x307F},
        {{.TypeRemplacement = true}, 0x1F77},
        {{.TypeRemplacement = false, .Salle = true}, 0x10F7},
        {{.Attestations = true, .Signature = true, .TypeRemplacement = true, .Salle = true, .Ponderation = true},
         0xFFFE},
    };
    for (const auto& [options, colonnes] : cas)
        EXPECT_EQ(ColonnesRecapImp(options), colonnes) << std::hex << colonnes;

    const TOptionsRecapImp liste{};
    EXPECT_EQ(FinTitre1RecapImp(C::Date, 0x1077), C::Matiere);
    EXPECT_EQ(FinTitre1RecapImp(C::Date, 0x307F), C::Ponderation);
    EXPECT_EQ(FinTitre1RecapImp(C::MatiereRemplacee, 0x1077), C::Classes);
    EXPECT_EQ(FinTitre1RecapImp(C::MatiereRemplacee, 0x10F7), C::Salles);
    EXPECT_EQ(FinTitre1RecapImp(C::P1, 0x1F77), C::Autre);
    EXPECT_EQ(FinTitre1RecapImp(ColonneRecapImp::SignatureChef, 0xD076), ColonneRecapImp::SignatureProfesseur);
    EXPECT_EQ(FinTitre1RecapImp(C::Total, 0x1077), C::Total);
    EXPECT_EQ(FinTitre1RecapImp(C::Matiere, 0x1077), 0xFF);
    EXPECT_EQ(PremiereDureeRecapImp(0x1F77), C::P1);
    EXPECT_EQ(PremiereDureeRecapImp(0x1077), C::Total);
    EXPECT_EQ(TitreColonneRecapImp(C::Total, 2, liste), TraduireCle("WinAffRecapitulatifRemplacementTotal"));
    EXPECT_EQ(TitreColonneRecapImp(C::Total, 1, {.Attestations = true, .TypeRemplacement = false}),
              TraduireCle("FicImpRecapitulatifRemplacementDuree"));
    EXPECT_EQ(TitreColonneRecapImp(C::Date, 1, liste), TraduireCle("WinAffRecapitulatifRemplacementRemplacement"));
    EXPECT_EQ(TitreColonneRecapImp(C::Date, 2, liste), TraduireCle("WinAffRecapitulatifRemplacementDate"));
    EXPECT_EQ(TitreColonneRecapImp(C::Matiere, 1, liste), "");
}

// The second teacher's course on Tuesday (6 places from place 8, every week) is cancelled in weeks 3 to 6; three
// substitute teachers stand in for it: BERNARD in weeks 3 and 4, DUBOIS in week 5, LEROY in week 6.
class ImpressionRecapitulatifTest : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        debut = std::make_unique<vok::test::GardeValeur<double>>(DateDebutPeriode(), InfosBase().DateDebutAnnee);
        fin = std::make_unique<vok::test::GardeValeur<double>>(DateFinPeriode(), InfosBase().DateFinAnnee);
        cours = Cours(6, {{GProf, prof2}, {GClasse, classe1}});
        Placer(cours, 8, S::Toutes());
        ASSERT_TRUE(AjouterAnnulation(cours, 1, S::DeA(3, 6)));
        remplacants = {Professeur("BERNARD"), Professeur("DUBOIS"), Professeur("LEROY")};
        Substitut(remplacants[0], S::DeA(3, 4));
        Substitut(remplacants[1], S::DeA(5, 5));
        Substitut(remplacants[2], S::DeA(6, 6));
    }
    void TearDown() override
    {
        LibererTableRecapitulatif();
        fin.reset();
        debut.reset();
        EcolePlacement::TearDown();
    }
    void Substitut(uint32_t professeur, const S& semaines)
    {
        const uint32_t s = Cours(3, {{GProf, professeur}, {GClasse, classe1}});
        Placer(s, 8, semaines);
        TCours* c = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(c, s));
        c->StatutCours = StatutCours::Remplacement;
        c->DomainePotentiel = semaines;
        ASSERT_TRUE(XiModifier(c));
        ASSERT_TRUE(AjouterRelationCoursSubstitut(cours, s, semaines));
    }
    static std::vector<uint8_t> Genres(const std::vector<TLigneRecapImp>& lignes)
    {
        std::vector<uint8_t> g;
        for (const TLigneRecapImp& l : lignes)
            g.push_back(l.Genre);
        return g;
    }

    std::unique_ptr<vok::test::GardeValeur<double>> debut, fin;
    uint32_t cours = 0;
    std::vector<uint32_t> remplacants;
};

// The list: the headers, each teacher's total and rows, then the grand totals with all six written; in black and
// white the replacement rows leave the teacher empty, the totals keep it.
TEST_F(ImpressionRecapitulatifTest, TheListGivesEachTeachersRowsAndTheGrandTotals)
{
    vok::test::GardeValeur<int32_t> niveau(NiveauRecapitulatif(), 2);
    std::vector<uint32_t> professeurs = remplacants;
    professeurs.push_back(prof1);
    const std::vector<TLigneRecapImp> l = LignesRecapImp({.NoirEtBlanc = true}, professeurs, 40);
    EXPECT_EQ(Genres(l), (std::vector<uint8_t>{G::Titre1, G::Titre2, G::TotalProfesseur, G::Remplacement,
                                               G::Remplacement, G::TotalProfesseur, G::Remplacement,
                                               G::TotalProfesseur, G::Remplacement, G::Totaux}));
    EXPECT_EQ(l[0].Textes[C::Date], TraduireCle("WinAffRecapitulatifRemplacementRemplacement"));
    EXPECT_EQ(l[1].Textes[C::Date], TraduireCle("WinAffRecapitulatifRemplacementDate"));
    EXPECT_EQ(l[2].Textes[C::Professeur], NomCompletProfesseur(remplacants[0], 3));
    EXPECT_EQ(l[3].Textes[C::Professeur], "");
    EXPECT_FALSE(l[3].Textes[C::Date].empty());
    EXPECT_EQ(l[3].Textes[C::ProfesseursRemplaces], NomCompletProfesseur(prof2, 3));
    EXPECT_EQ(l[3].Textes[C::P1], "") << "a zero duration stays empty on a replacement row";
    EXPECT_FALSE(l[2].Textes[C::P1].empty()) << "and is written on a total row";
    const TLigneRecapImp& t = l.back();
    EXPECT_EQ(t.Textes[C::Professeur], TraduireCle("FicAffRecapitulatifRemplacementTotaux"));
    for (uint8_t k = C::P1; k <= C::TotalPondere; ++k)
        EXPECT_FALSE(t.Textes[k].empty()) << int(k);
    for (size_t i = 0; i < l.size(); ++i)
        EXPECT_EQ(l[i].NumeroLigne, i + 1);

    // In colour the replacement rows name their teacher.
    EXPECT_EQ(LignesRecapImp({}, professeurs, 40)[3].Textes[C::Professeur], NomCompletProfesseur(remplacants[0], 3));
    // Nobody with a replacement: the grand totals alone.
    EXPECT_EQ(Genres(LignesRecapImp({}, {prof1}, 40)), std::vector<uint8_t>{G::Totaux});
}

// Attestations: a two-row heading with the name in form 6, no total rows; a teacher without replacement gives
// none; the next teacher follows after one blank row while 5 rows remain, else on a new page; with signatures
// every replacement takes two rows.
TEST_F(ImpressionRecapitulatifTest, AttestationsFollowOnThePageOrStartANewOne)
{
    const std::vector<uint32_t> professeurs = {remplacants[0], prof1, remplacants[1], remplacants[2]};
    namespace B = GenreLigneRecapImp;
    const std::vector<uint8_t> bernard = {B::EnTeteProfesseur, B::Blanche, B::Titre1, B::Titre2, B::Remplacement,
                                          B::Remplacement};
    const std::vector<uint8_t> seul = {B::EnTeteProfesseur, B::Blanche, B::Titre1, B::Titre2, B::Remplacement};
    // Pages of 12: BERNARD takes 6 rows, a blank; DUBOIS 5 rows (12 full); LEROY on the next page.
    std::vector<uint8_t> attendu = bernard;
    attendu.push_back(B::Blanche);
    attendu.insert(attendu.end(), seul.begin(), seul.end());
    attendu.insert(attendu.end(), seul.begin(), seul.end());
    attendu.push_back(B::Blanche);
    std::vector<TLigneRecapImp> l = LignesRecapImp({.Attestations = true}, professeurs, 12);
    EXPECT_EQ(Genres(l), attendu);
    EXPECT_EQ(l[0].Textes[C::Date], NomCompletProfesseur(remplacants[0], 6));
    EXPECT_EQ(l[7].Textes[C::Date], NomCompletProfesseur(remplacants[1], 6));

    // Pages of 16: after BERNARD and DUBOIS 13 rows are used, 3 remain: LEROY starts the next page.
    l = LignesRecapImp({.Attestations = true}, professeurs, 16);
    ASSERT_EQ(l.size(), 16u + 5u + 1u);
    EXPECT_EQ(l[12].Genre, B::Blanche);
    EXPECT_EQ(l[15].Genre, B::Blanche);
    EXPECT_EQ(l[16].Genre, B::EnTeteProfesseur);
    EXPECT_EQ(l[16].Textes[C::Date], NomCompletProfesseur(remplacants[2], 6));

    // One teacher a page.
    l = LignesRecapImp({.Attestations = true, .UnProfesseurParPage = true}, professeurs, 20);
    ASSERT_EQ(l.size(), 60u);
    EXPECT_EQ(l[20].Genre, B::EnTeteProfesseur);
    EXPECT_EQ(l[40].Genre, B::EnTeteProfesseur);

    // Signatures: each replacement and a blank.
    l = LignesRecapImp({.Attestations = true, .Signature = true}, {remplacants[0]}, 30);
    EXPECT_EQ(Genres(l), (std::vector<uint8_t>{B::EnTeteProfesseur, B::Blanche, B::Titre1, B::Titre2,
                                               B::Remplacement, B::Blanche, B::Remplacement, B::Blanche, B::Blanche}));
    EXPECT_EQ(l[2].Textes[ColonneRecapImp::SignatureChef], TraduireCle("FicImpRecapitulatifRemplacementSignatures"));
    EXPECT_EQ(l[3].Textes[ColonneRecapImp::SignatureProfesseur],
              TraduireCle("FicImpRecapitulatifRemplacementProfesseur"));
}

} // namespace test_impression_recapitulatif_remplacement
