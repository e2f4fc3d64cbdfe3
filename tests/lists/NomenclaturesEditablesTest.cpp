/*
 * Checks the editable reference lists (grades, functions, towns, countries and others) through
 * functions that take the kind of list as argument. A typical test creates an entry, finds its
 * record number by text, refers to it from a teacher, student or guardian, then checks whether
 * deletion is forbidden or merely needs confirming, and whether deleting clears the reference.
 * Functions ending in "Courant" act on the record their table holds as current, so the call that
 * creates or finds that record must come first. A second fixture covers the AHE types, whose hours
 * are written as fractions of a day.
 */
#include "lists/NomenclaturesEditables.h"
#include "forecast/tables/WinAHE.h"
#include "forecast/tables/WinRelationProfAHE.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Civilites.h"
#include "model/records/Eleves.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/NomenclaturesProfesseurs.h"
#include "model/records/OperationsEleves.h"
#include "model/records/Professeurs.h"
#include "model/records/Responsables.h"
#include "model/records/Statuts.h"
#include "model/records/TablesReference.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinLieu.h"
#include "model/records/WinPays.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace nomenclatures_editables_test {

using namespace vok::test;
using T = TypeListeEdition;

class NomenclaturesEditablesTest : public TablesDeTest {
protected:
    NomenclaturesEditablesTest() : TablesDeTest(32, {}) {}

    // Scans the listed entries and returns the first whose column 0 equals the text exactly. 0
    // means not listed, so tests use it both to find an entry and to prove that it has gone.
    static uint32_t Article(T type, const std::string& texte)
    {
        for (const LigneEdition& l : LignesListeEdition(type))
            if (TexteEntree(type, l.Article, 0) == texte)
                return l.Article;
        return 0;
    }
    static std::vector<std::string> Textes(T type, int32_t colonne = 0)
    {
        std::vector<std::string> t;
        for (const LigneEdition& l : LignesListeEdition(type))
            t.push_back(TexteEntree(type, l.Article, colonne));
        return t;
    }
    // Leaves the teacher's information record current, ready for functions such as
    // ModifierGradeInfosProfesseur that take no record number. The returned number is the
    // teacher's, not that of the information record.
    static uint32_t Professeur()
    {
        EXPECT_TRUE(CreerProfesseur("MARTIN", "Paul"));
        const uint32_t p = XiNumeroCourant(cadre::Handle(TableProfesseur));
        EXPECT_TRUE(CreerInfosProfesseur(p));
        EXPECT_TRUE(ChercherInfosProfesseurDeProfesseur(p));
        return p;
    }
    // The buffer is initialised first, then the name is written into it, and only then is the
    // record added; 0 is returned if the addition is refused. The new student stays current for
    // the Modifier...EleveCourant calls.
    static uint32_t Eleve()
    {
        InitialiserArticleEleve();
        auto* e = cadre::Article<TEleve>(TableEleve);
        cadre::PoserTexte(e, offsetof(TEleve, Nom), 26, "DURAND");
        return AjouterEleveCourant() ? XiNumeroCourant(e) : 0;
    }
};

TEST_F(NomenclaturesEditablesTest, LesEntreesIntegreesNeSeRenommentNiNeSeSuppriment)
{
    const std::string agrege = TraduireCle("WinGrade/AGREGE");
    const uint32_t grade = Article(T::Grades, agrege);
    ASSERT_NE(grade, 0u);
    // Refused before the table is asked, even for a free text.
    const ResultatEdition r = ModifierEntree(T::Grades, grade, 0, "Hors classe");
    // A refusal must leave three traces: not accepted, the reason somewhere in the message, and
    // the text unchanged. The message is searched rather than compared whole, whereas the deletion
    // check below expects exactly the reason.
    EXPECT_FALSE(r.Accepte);
    EXPECT_NE(r.Message.find(TraduireCle("FicLstSelectionRefGradeParDefaut")), std::string::npos);
    EXPECT_EQ(TexteEntree(T::Grades, grade, 0), agrege);
    const ExamenSuppression e = ExaminerSuppression(T::Grades, grade);
    EXPECT_TRUE(e.Interdite);
    EXPECT_EQ(e.Texte, TraduireCle("FicLstSelectionRefGradeParDefaut"));

    // The STS function codes stay.
    for (const char* code : {"ENSEIGNT", "DIRECTION"}) {
        // A base built without them gets them from an import: the list keeps them all the same.
        if (Article(T::Fonctions, code) == 0)
            cadre::Creer(TableFonctionProf, [&](void* a) { cadre::PoserTexte(a, offsetof(TFonctionProf, Libelle), 26, code); });
        // Looked up again because the record may have just been created; going through the list
        // also proves that the code is shown there.
        const uint32_t f = Article(T::Fonctions, code);
        ASSERT_NE(f, 0u) << code;
        // All three ways in are tried, as the deletion and the edit must refuse by themselves,
        // without relying on a caller having examined the entry first.
        EXPECT_TRUE(ExaminerSuppression(T::Fonctions, f).Interdite) << code;
        EXPECT_FALSE(SupprimerEntree(T::Fonctions, f));
        EXPECT_FALSE(ModifierEntree(T::Fonctions, f, 0, "AUTRE").Accepte);
    }
}

TEST_F(NomenclaturesEditablesTest, UnGradeDUnProfesseurEstRefuseUneFonctionEstEffacee)
{
    ASSERT_TRUE(CreerEntree(T::Grades, {"Certifié"}).Accepte);
    ASSERT_TRUE(CreerEntree(T::Fonctions, {"TUTEUR"}).Accepte);
    const uint32_t grade = Article(T::Grades, "Certifié");
    const uint32_t fonction = Article(T::Fonctions, "TUTEUR");
    // Called for its side effect: the two assignments that follow write to the information record
    // it leaves current.
    Professeur();
    ASSERT_TRUE(ModifierGradeInfosProfesseur(grade));
    ASSERT_TRUE(ModifierFonctionProfInfosProfesseur(fonction));

    const ExamenSuppression g = ExaminerSuppression(T::Grades, grade);
    // Both entries are used by the same teacher but are treated differently: the grade blocks its
    // own deletion, while the function only asks for confirmation and is then removed from the
    // teacher.
    EXPECT_TRUE(g.Interdite);
    EXPECT_EQ(g.Texte, TraduireCle("FicLstSelectionRefGradeParInfosProfesseur"));
    EXPECT_EQ(g.Titre, TraduireCle("FicLstSelectionSuppressionImpossible"));
    EXPECT_FALSE(SupprimerEntree(T::Grades, grade));

    const ExamenSuppression f = ExaminerSuppression(T::Fonctions, fonction);
    EXPECT_FALSE(f.Interdite);
    EXPECT_EQ(f.Texte, TraduireCle("FicLstSelectionSupprimerFonction"));
    ASSERT_TRUE(SupprimerEntree(T::Fonctions, fonction));
    EXPECT_EQ(Article(T::Fonctions, "TUTEUR"), 0u);
    auto* infos = cadre::Article<TInfosProfesseur>(TableInfosProfesseur);
    // The record is read again after the deletion, so that `infos`, which points to the table's
    // buffer, shows the stored value and not the one from before.
    ASSERT_TRUE(ChercherInfosProfesseurCourant());
    const uint32_t reste = infos->FonctionProf;
    EXPECT_EQ(reste, 0u);
}

TEST_F(NomenclaturesEditablesTest, UneVilleDUnEleveDemandeLesDeuxClesPuisEstEffacee)
{
    ASSERT_TRUE(CreerEntree(T::Villes, {"Rennes"}).Accepte);
    // The same text a second time is refused, which keeps Article unambiguous for this town.
    EXPECT_FALSE(CreerEntree(T::Villes, {"Rennes"}).Accepte);
    const uint32_t ville = Article(T::Villes, "Rennes");
    const uint32_t eleve = Eleve();
    ASSERT_NE(eleve, 0u);
    ASSERT_TRUE(ModifierVilleEleveCourant(ville));
    const ExamenSuppression e = ExaminerSuppression(T::Villes, ville);
    EXPECT_FALSE(e.Interdite);
    // A town in use is not forbidden: the text joins the fact that a student's record uses it and
    // the request to confirm, on two lines.
    EXPECT_EQ(e.Texte, TraduireCle("WinAffInfosEleveIdentVilleUtiliseDansFicheDUnEleve") + "\\crlf\\" +
                           TraduireCle("WinAffInfosEleveIdentVilleConfirmerSuppressionVille"));
    ASSERT_TRUE(SupprimerEntree(T::Villes, ville));
    // The student is fetched again by number before the town is read, since the deletion changes
    // the stored record.
    ASSERT_TRUE(cadre::Chercher(TableEleve, eleve));
    const uint32_t reste = cadre::Article<TEleve>(TableEleve)->Ville;
    EXPECT_EQ(reste, 0u);
}

TEST_F(NomenclaturesEditablesTest, LesPays)
{
    // Kind 11: the text is both name and nationality, without a code.
    ASSERT_TRUE(CreerEntree(T::Pays, {"Italie"}).Accepte);
    const uint32_t italie = Article(T::Pays, "Italie");
    EXPECT_EQ(NationalitePays(italie), "Italie");
    EXPECT_EQ(CodePays(italie), "");
    // This kind takes three texts, in the order code, country name, nationality.
    ASSERT_TRUE(CreerEntree(T::Nationalites, {"ESP", "Espagne", "Espagnole"}).Accepte);
    // A nationality that exists refuses the country, with its message.
    const ResultatEdition r = CreerEntree(T::Pays, {"Espagnole"});
    // A country's single text is also its nationality, so "Espagnole" collides with the
    // nationality of ESP although no country has that name.
    EXPECT_FALSE(r.Accepte);
    EXPECT_EQ(r.Message, TraduireCle("WinConstNomDejaDansListe"));
    // A country of a student's address is refused, and says why.
    const uint32_t eleve = Eleve();
    ASSERT_TRUE(ModifierPaysEleveCourant(italie));
    const ExamenSuppression e = ExaminerSuppression(T::Pays, italie);
    EXPECT_TRUE(e.Interdite);
    EXPECT_EQ(e.Texte, TraduireCle("FicLstSelectionRefPaysParAdresseEleve"));
    // Without this, the comparison above would also pass if the dictionary gave an empty text.
    EXPECT_FALSE(e.Texte.empty());
    // A nationality alone warns, then the deletion clears it.
    const uint32_t espagne = Article(T::Nationalites, "ESP");
    // The student is made current again by number, because the next call writes to whichever
    // student is current.
    ASSERT_TRUE(cadre::Chercher(TableEleve, eleve));
    ASSERT_TRUE(ModifierPaysNatEleveCourant(espagne));
    const ExamenSuppression n = ExaminerSuppression(T::Nationalites, espagne);
    EXPECT_FALSE(n.Interdite);
    // `rfind` with position 0 tests a prefix: the message must begin with this text, and more may
    // follow.
    EXPECT_EQ(n.Texte.rfind(TraduireCle("FicLstSelectionRefPaysParEleve"), 0), 0u);
    ASSERT_TRUE(SupprimerEntree(T::Nationalites, espagne));
    ASSERT_TRUE(cadre::Chercher(TableEleve, eleve));
    const uint32_t reste = cadre::Article<TEleve>(TableEleve)->PaysNat;
    EXPECT_EQ(reste, 0u);
}

// The windows read what a choice in a list left current as the entry of its kind: from the kind's own table.
TEST_F(NomenclaturesEditablesTest, TheEntryAChoiceLeavesCurrentIsReadFromTheKindsOwnTable)
{
    ASSERT_TRUE(CreerEntree(T::Villes, {"Rennes"}).Accepte);
    ASSERT_TRUE(CreerEntree(T::Pays, {"Italie"}).Accepte);
    // Countries and nationalities are two kinds over the same table, so a choice in either list
    // moves the same cursor.
    const std::vector<std::pair<T, const cadre::Table*>> sortes = {
        {T::Villes, &TableVille},         {T::Pays, &TablePays},
        {T::Nationalites, &TablePays},    {T::Lieux, &TableLieu},
        {T::Regimes, &TableRegime},       {T::RegimesSortie, &TableRegimeSortie},
        {T::Fonctions, &TableFonctionProf}, {T::NaturesSupport, &TableNatureSupport},
        {T::EtablissementsVS, &TableEtablissementVS}};
    // Counts the entries really checked. Were the lists all empty, the loops would pass without
    // testing anything; Rennes and Italie guarantee at least two.
    size_t lues = 0;
    for (const auto& [sorte, table] : sortes) {
        SCOPED_TRACE(static_cast<int>(sorte));
        for (const LigneEdition& l : LignesListeEdition(sorte)) {
            // After each choice the entry is read in two ways, by kind and from the table's own
            // cursor, and both must give the chosen record.
            ASSERT_TRUE(RendreEntreeCourante(sorte, l.Article));
            EXPECT_EQ(EntreeCourante(sorte), l.Article);
            EXPECT_EQ(XiNumeroCourant(cadre::Handle(*table)), l.Article);
            ++lues;
        }
    }
    EXPECT_GE(lues, 2u);
    // The formations are kept under hooks: no table of this layer answers for them.
    EXPECT_EQ(EntreeCourante(T::Formations), 0u);
}

TEST_F(NomenclaturesEditablesTest, ACountryOfAGuardiansAddressIsRefusedForThatReasonAlone)
{
    ASSERT_TRUE(CreerEntree(T::Pays, {"Italie"}).Accepte);
    const uint32_t italie = Article(T::Pays, "Italie");
    // Found or created, the title is left current either way, and its number is what the guardian
    // is created with.
    ASSERT_TRUE(ChercherCiviliteParLibelle("M.") || CreerCivilite("M."));
    ASSERT_TRUE(CreerResponsable("ROSSI", "Marco", "3 rue Verdi", XiNumeroCourant(cadre::Handle(TableCivilite))));
    const uint32_t responsable = XiNumeroCourant(cadre::Handle(TableResponsable));
    ASSERT_TRUE(ModifierPaysResponsableCourant(italie));
    // A student's address as well: the guardians' reason is told alone, for both kinds of the list.
    Eleve();
    // Italie now has two users, a guardian and a student, so the order in which reasons are looked
    // for decides which one is told.
    ASSERT_TRUE(ModifierPaysEleveCourant(italie));
    // Both kinds share the table, so the answer must not depend on the list from which the
    // deletion is asked.
    for (T type : {T::Pays, T::Nationalites}) {
        SCOPED_TRACE(static_cast<int>(type));
        const ExamenSuppression e = ExaminerSuppression(type, italie);
        EXPECT_TRUE(e.Interdite);
        EXPECT_EQ(e.Texte, TraduireCle("FicLstSelectionRefPaysParResponsable"));
        EXPECT_EQ(e.Titre, TraduireCle("FicLstSelectionSuppressionImpossible"));
        EXPECT_NE(e.Texte, "FicLstSelectionRefPaysParResponsable") << "la clé a son texte français";
    }
    EXPECT_FALSE(SupprimerEntree(T::Pays, italie));
    // The refused deletion must leave both sides intact: the guardian still points to the country,
    // and the country is still listed.
    EXPECT_EQ(PaysResponsable(responsable), italie);
    EXPECT_EQ(Article(T::Pays, "Italie"), italie);
}

TEST_F(NomenclaturesEditablesTest, LesPlaceholdersDesRegimesNeSontPasListes)
{
    for (T type : {T::Regimes, T::RegimesSortie, T::TypesEtablissement})
        for (const std::string& t : Textes(type))
            EXPECT_FALSE(t.empty()) << static_cast<int>(type);
    ASSERT_TRUE(CreerEntree(T::RegimesSortie, {"LIB", "Sortie libre"}).Accepte);
    // Column 0 holds the code, by which the entry is found, and column 1 the label.
    EXPECT_EQ(TexteEntree(T::RegimesSortie, Article(T::RegimesSortie, "LIB"), 1), "Sortie libre");
}

TEST_F(NomenclaturesEditablesTest, LeStatutTRMDTourne)
{
    ASSERT_TRUE(CreerEntree(T::Statuts, {"Contractuel"}).Accepte);
    const uint32_t s = Article(T::Statuts, "Contractuel");
    std::vector<std::string> vus;
    // Each turn reads the text before switching, so three turns record the whole cycle:
    // definitive, provisional, empty. The third switch brings the status back to the start, which
    // the comparison with `vus[0]` confirms.
    for (int i = 0; i < 3; ++i) {
        vus.push_back(TexteStatutTRMD(s));
        ASSERT_TRUE(BasculerStatutTRMD(s));
    }
    EXPECT_EQ(vus, (std::vector<std::string>{TraduireCle("WinAffProfesseurStatutTRMDDefinitif"),
                                             TraduireCle("WinAffProfesseurStatutTRMDProvisoire"), ""}));
    EXPECT_EQ(TexteStatutTRMD(s), vus[0]);
    // The default definitive status stays out of the cycle: switching it is refused.
    EXPECT_FALSE(BasculerStatutTRMD(StatutDefinitifParDefaut()));
}

// The AHE types and the teachers' hours on them are the forecast's tables.
class TypesAHETest : public NomenclaturesEditablesTest {
protected:
    // The numbers come back in the order of the names, so `profs[0]` is the first name given.
    static std::vector<uint32_t> Professeurs(std::initializer_list<const char*> noms)
    {
        std::vector<uint32_t> p;
        for (const char* nom : noms) {
            EXPECT_TRUE(CreerProfesseur(nom, "Anne")) << nom;
            p.push_back(XiNumeroCourant(cadre::Handle(TableProfesseur)));
        }
        return p;
    }
    // Goes straight to the creation hook instead of CreerTypeAHE, as a test needs to choose the
    // genre and the GEP flag itself.
    static uint32_t Type(const char* code, const char* libelle, uint8_t genre, bool gep)
    {
        TypeAHE t;
        t.Code = code;
        t.Libelle = libelle;
        t.Genre = genre;
        t.DepuisGEP = gep;
        uint32_t article = 0;
        uint8_t existant = 0;
        EXPECT_TRUE(CrochetsDesTypesAHE().Creer(t, article, existant)) << libelle;
        return article;
    }
    // A type that is not found comes back default-built, so a comparison of its labels fails
    // instead of the lookup.
    static TypeAHE TypeDe(uint8_t genre, uint32_t article)
    {
        for (const TypeAHE& t : CrochetsDesTypesAHE().Types(genre))
            if (t.Article == article)
                return t;
        return {};
    }
};

TEST_F(TypesAHETest, LesHeuresDesProfesseurs)
{
    uint32_t a = 0, b = 0;
    ASSERT_TRUE(CreerTypeAHE(T::AHEEtablissement, "tutorat", "Élève à aider", a).Accepte);
    // Labels are stored in capitals without accents: "tutorat" becomes TUTORAT, and "Élève à
    // aider" becomes ELEVE A AIDER.
    EXPECT_EQ(TypeDe(0, a).Libelle, "TUTORAT");
    EXPECT_EQ(TypeDe(0, a).LibelleLong, "ELEVE A AIDER");
    // The second type with the same short label (both without code) fails.
    EXPECT_FALSE(CreerTypeAHE(T::AHEEtablissement, "Tutorat", "", b).Accepte);
    ASSERT_TRUE(CreerTypeAHE(T::AHEEtablissement, "ATELIER", "", b).Accepte);
    // The code is changed on the current record, so the type must be found first. With code Z,
    // ATELIER sorts after TUTORAT, which has none; its place at the front below can then only come
    // from the assigned hours.
    ASSERT_TRUE(cadre::Chercher(TableAHE, b));
    ASSERT_TRUE(ModifierCodeAHECourant("Z"));
    const std::vector<uint32_t> profs = Professeurs({"MARTIN", "BERNARD", "DURAND"});
    AffecterHeuresAHE(b, {profs[0]}, 2.0 / 24);
    // The assigned type first.
    EXPECT_EQ(LignesAHE(T::AHEEtablissement, profs).front().Article, b);
    // Starts at -1 so that the 0 expected afterwards proves the call wrote it. One teacher has 2
    // hours and the other two have none, so the values differ: the text is "xx,xx" and the
    // starting value 0.
    double depart = -1;
    EXPECT_EQ(TexteHeuresAHE(b, profs, depart), "xx,xx");
    EXPECT_EQ(depart, 0);
    // Gives the same 1.5 hours to all three teachers. The first one's 2 hours are replaced, not
    // added to, and his relation is reused: three relations result, not four.
    AffecterHeuresAHE(b, profs, 1.5 / 24);
    EXPECT_NE(TexteHeuresAHE(b, profs, depart), "xx,xx");
    EXPECT_DOUBLE_EQ(depart, 1.5 / 24);
    EXPECT_EQ(NombreRelationsProfAHE(), 3u);
    EXPECT_EQ(ExaminerSuppressionAHE(b).Texte, TraduireCle("FicLstSelectionSuppressionImpossibleAHE"));
    // Zero removes the relations: the type goes after the others again.
    AffecterHeuresAHE(b, profs, 0);
    EXPECT_EQ(NombreRelationsProfAHE(), 0u);
    EXPECT_EQ(LignesAHE(T::AHEEtablissement, profs).back().Article, b);
    // Both bounds are included, from -10 to 99 hours; a hundredth of an hour beyond either is
    // refused.
    EXPECT_TRUE(DureeAHEDansBornes(-10.0 / 24));
    EXPECT_TRUE(DureeAHEDansBornes(99.0 / 24));
    EXPECT_FALSE(DureeAHEDansBornes(-10.01 / 24));
    EXPECT_FALSE(DureeAHEDansBornes(99.01 / 24));
}

TEST_F(TypesAHETest, LeFiltreNeGardeQueLesTypesDuMinistere)
{
    // INDET and CLUB share genre 0 and differ by the GEP flag, on which the filter and the totals
    // depend; DECH is alone in genre 1, the academy's list.
    const uint32_t indet = Type("ARE", "INDET", 0, true), club = Type("", "CLUB", 0, false), dech = Type("", "DECH", 1, false);
    // The function returns a reference to shared state, so the setting lasts until it is assigned
    // again further down.
    FiltreAHECompatiblesSCONET() = true;
    // Only an establishment built from STS-Web tells the ministry's types apart: elsewhere the filter,
    // which the window offers no way to switch, does not apply.
    EXPECT_EQ(LignesAHE(T::AHEEtablissement, {}).size(), 2u);
    // With this origin the filter already switched on takes effect: CLUB drops out and INDET alone
    // is left of the two.
    ASSERT_TRUE(ModifierOrigineConstructionEtablissementCourant(2));
    const std::vector<LigneEdition> l = LignesAHE(T::AHEEtablissement, {});
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].Article, indet);
    // A ministry type can be neither edited nor deleted, even though no teacher has hours on it
    // yet.
    EXPECT_FALSE(ModifierTypeAHE(indet, 1, "AUTRE").Accepte);
    EXPECT_TRUE(ExaminerSuppressionAHE(indet).Interdite);
    // The discharge hours are never filtered.
    EXPECT_EQ(LignesAHE(T::AHEAcademie, {}).size(), 1u);
    FiltreAHECompatiblesSCONET() = false;
    EXPECT_EQ(LignesAHE(T::AHEEtablissement, {}).size(), 2u);
    // The teacher's totals split the ministry's types from the others.
    const std::vector<uint32_t> p = Professeurs({"MARTIN", "BERNARD"});
    ASSERT_TRUE(AjouterRelationProfAHE(p[0], indet, 2.0 / 24));
    ASSERT_TRUE(AjouterRelationProfAHE(p[0], club, 3.0 / 24));
    ASSERT_TRUE(AjouterRelationProfAHE(p[0], dech, 5.0 / 24));
    ASSERT_TRUE(AjouterRelationProfAHE(p[1], club, 1.0 / 24));
    // For MARTIN, 2 hours on INDET and 3 on CLUB give 5 in all, split into 2 compatible and 3
    // others. BERNARD's hour on CLUB must not be counted.
    const TotauxAHE t = TotalAHEProfesseur(T::AHEEtablissement, p[0]);
    EXPECT_DOUBLE_EQ(t.Tous, 5.0 / 24);
    EXPECT_DOUBLE_EQ(t.Compatibles, 2.0 / 24);
    EXPECT_DOUBLE_EQ(t.Autres, 3.0 / 24);
    // Also 5 hours, but from DECH alone: each list totals only the types of its own genre.
    EXPECT_DOUBLE_EQ(TotalAHEProfesseur(T::AHEAcademie, p[0]).Tous, 5.0 / 24);
}

} // namespace nomenclatures_editables_test
