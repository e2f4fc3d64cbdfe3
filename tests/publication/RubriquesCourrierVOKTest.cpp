/*
 * Checks the school's own letter catalogue: which groups and fields it holds for a kind of
 * addressee, a category and a mode, and what values the fields give on a test database.
 * PreparerPour chooses the groups, after which a merge reads the records that the addressee has
 * made current. Field values therefore depend on table positions, and several tests compare those
 * positions before and after a call. Tags are built from dictionary keys, so expectations follow
 * the loaded language except for the literal envelope tags. The first catalogue made also creates
 * the spell checker's list, which the fixtures free at the end.
 */
#include "publication/WinCourrierRubriquesVOK.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "framework/base/TableTraductions.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "councils/EcoleConseils.h"
#include "meetings/BaseRencontres.h"
#include "model/records/Civilites.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/OperationsEleves.h"
#include "model/records/Professeurs.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "model/records/WinPays.h"
#include "model/records/Domaines.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/WinRelationCoursRessource.h"
#include "platform/Installation.h"
#include "support/DossierTemporaire.h"
#include "publication/EcoleSubstituts.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

namespace rubriques_courrier_vok_test {

using namespace vok::test;

// Goes through the dictionary as the catalogue does, so a test names a key and not the text of a
// language.
std::string Balise(const char* cle) { return TRubriqueItem::FormerBalise(TraduireCle(cle)); }

// The groups of a catalogue by a short name, in catalogue order.
std::vector<std::string> Composition(const TRubriquesCourrierVOK& c)
{
    // Looked up with at(), so a group of a class absent from this map throws and fails the test
    // instead of passing unnoticed.
    const std::map<std::string, std::string> noms = {
        {typeid(TRubriquesGeneriques).name(), "G"},      {typeid(TRubriquesProfesseurs).name(), "Prof"},
        {typeid(TRubriquesResponsables).name(), "Resp"}, {typeid(TRubriquesEleves).name(), "Ele"},
        {typeid(TRubriquesRemplacement).name(), "Remp"}, {typeid(TRubriquesConseil).name(), "Cons"},
        {typeid(TRubriquesRencontre).name(), "Renc"},    {typeid(TRubriquesSessionConseil).name(), "Sess"}};
    std::vector<std::string> r;
    for (const auto& g : c.Groupes()) {
        // The reference gives typeid a polymorphic object, so it yields the class of the actual
        // group and not TRubriques.
        const TRubriques& groupe = *g;
        r.push_back(noms.at(typeid(groupe).name()));
    }
    return r;
}

std::vector<std::string> Balises(const TRubriquesCourrierVOK& c)
{
    std::vector<std::string> b;
    c.ListerBalises(b);
    return b;
}

// Compares whole tags, marks included, against what the catalogue lists at this moment; the answer
// changes with each PreparerPour that rebuilds the groups.
bool Tient(const TRubriquesCourrierVOK& c, const char* cle)
{
    const std::vector<std::string> b = Balises(c);
    return std::find(b.begin(), b.end(), Balise(cle)) != b.end();
}

// The spell checker's list that a first catalogue makes is the process's: freed at the end of each test.
struct BalisesCorrecteurLiberees {
    ~BalisesCorrecteurLiberees() { LibererBalisesCorrecteur(); }
};
class RubriquesCourrierVOK : public ::testing::Test {
    BalisesCorrecteurLiberees FLiberees;
};

TEST_F(RubriquesCourrierVOK, GroupsByKindCategoryAndMode)
{
    // The generic group comes first in each row. The kind then adds the teacher (0), the guardian
    // (1) or the student (2), and the category adds Remp for 0, Cons for 1, Sess for 3 and Renc
    // for 4. A guardian also gets the student's group except in categories 1 and 5. The unknown
    // kind 7 keeps the generic group alone.
    const struct {
        uint8_t genre, categorie, mode;
        std::vector<std::string> groupes;
    } cas[] = {
        {0, 0, 0, {"G", "Prof", "Remp"}},         {0, 3, 0, {"G", "Prof", "Sess"}},
        {0, 4, 0, {"G", "Prof", "Renc"}},         {1, 0, 0, {"G", "Resp", "Ele", "Remp"}},
        {1, 1, 0, {"G", "Resp", "Cons"}},         {1, 2, 0, {"G", "Resp", "Ele"}},
        {1, 3, 0, {"G", "Resp", "Ele", "Sess"}},  {1, 4, 0, {"G", "Resp", "Ele", "Renc"}},
        {1, 5, 0, {"G", "Resp"}},                 {2, 1, 0, {"G", "Ele", "Cons"}},
        {2, 5, 1, {"G", "Ele"}},                  {7, 2, 0, {"G"}},
    };
    // One catalogue serves all the rows, so each PreparerPour must also drop the groups left by
    // the row before.
    auto c = TRubriquesCourrier::Creer<TRubriquesCourrierVOK>();
    for (const auto& k : cas) {
        SCOPED_TRACE(std::to_string(k.genre) + "/" + std::to_string(k.categorie) + "/" + std::to_string(k.mode));
        c->PreparerPour(k.genre, k.categorie, k.mode);
        EXPECT_EQ(Composition(*c), k.groupes);
    }

    // The same three keep the groups; the mode alone rebuilds them.
    c->PreparerPour(1, 2, 0);
    // Index 1 is the guardian's group, after the generic one. The address is kept to recognise the
    // object: after a rebuild it is only compared, not followed.
    const TRubriques* avant = c->Groupes()[1].get();
    c->PreparerPour(1, 2, 0);
    EXPECT_EQ(c->Groupes()[1].get(), avant);
    // GroupeDeGenre finds a person's group by kind and gives null for a kind the catalogue does
    // not hold: here 1 and 2 are present, 0 and 3 are not.
    EXPECT_EQ(c->GroupeDeGenre(1), avant);
    EXPECT_NE(c->GroupeDeGenre(2), nullptr);
    EXPECT_EQ(c->GroupeDeGenre(0), nullptr);
    EXPECT_EQ(c->GroupeDeGenre(3), nullptr);
    c->PreparerPour(1, 2, 1);
    EXPECT_NE(c->Groupes()[1].get(), avant);
}

TEST_F(RubriquesCourrierVOK, FieldsHeldByKindCategoryAndMode)
{
    auto c = TRubriquesCourrier::Creer<TRubriquesCourrierVOK>();
    // These four tags open the list in each of the modes tried below, which is why avec puts them
    // in front of what a case expects.
    const std::vector<std::string> generiques = {Balise("RubriqueCourrierVOKBaliseDate"), Balise("RubriqueCourrierVOKBaliseAnnee"),
                                                 Balise("RubriqueCourrierVOKBaliseEtab"), Balise("RubriqueCourrierVOKBaliseVille")};
    auto avec = [&](std::vector<std::string> v) {
        std::vector<std::string> r = generiques;
        r.insert(r.end(), v.begin(), v.end());
        return r;
    };
    // Mode 1 cuts the teacher's group down to one field, civility with name. For a guardian it
    // leaves two, one for the guardian and one for the student.
    c->PreparerPour(0, 2, 1);
    EXPECT_EQ(Balises(*c), avec({Balise("RubriqueCourrierVOKBaliseCivNomProf")}));
    c->PreparerPour(1, 2, 1);
    EXPECT_EQ(Balises(*c),
              avec({Balise("RubriqueCourrierVOKBaliseCivNomResp"), Balise("RubriqueCourrierVOKBalisePrenomNomEle")}));
    c->PreparerPour(0, 2, 2);
    EXPECT_EQ(Balises(*c), generiques) << "a person's group holds nothing in another mode";

    // The teaching team is not for a meeting; the meeting's students are for guardians alone.
    c->PreparerPour(2, 4, 0);
    EXPECT_FALSE(Tient(*c, "RubriqueCourrierVOKBaliseEquipePedagogiqueEle"));
    EXPECT_FALSE(Tient(*c, "RubriqueCourrierVOKBaliseListeElevesRencontre"));
    EXPECT_TRUE(Tient(*c, "RubriqueCourrierVOKBaliseListeRencontresRencontre"));
    c->PreparerPour(1, 4, 0);
    EXPECT_TRUE(Tient(*c, "RubriqueCourrierVOKBaliseListeElevesRencontre"));
    c->PreparerPour(2, 2, 0);
    EXPECT_TRUE(Tient(*c, "RubriqueCourrierVOKBaliseEquipePedagogiqueEle"));

    // The literal tags of the envelope's address block; the student's only for student addressees.
    const std::vector<std::string> b = Balises(*c);
    EXPECT_NE(std::find(b.begin(), b.end(), "«ElevNomAdresseEnv»"), b.end());
    c->PreparerPour(1, 2, 0);
    const std::vector<std::string> r = Balises(*c);
    EXPECT_NE(std::find(r.begin(), r.end(), "«RespNomAdresseEnv»"), r.end());
    EXPECT_EQ(std::find(r.begin(), r.end(), "«ElevNomAdresseEnv»"), r.end());
    c->PreparerPour(0, 2, 0);
    const std::vector<std::string> p = Balises(*c);
    EXPECT_NE(std::find(p.begin(), p.end(), "«ProfNomAdresseEnv»"), p.end());
    // The search takes the name without its « » marks, unlike the lists of tags above.
    const TRubriqueItem* enveloppe = c->GroupeDeGenre(0)->ChercherRubrique("ProfNomAdresseEnv");
    ASSERT_NE(enveloppe, nullptr);
    EXPECT_EQ(enveloppe->Genre, GenreRubrique::BlocAdresse);
    EXPECT_TRUE(enveloppe->EnFinDeMenu);
}

// The student's contact details go under a sub-menu for a guardian, not for the student; the third and fourth
// address lines of guardians and students keep the teachers' captions.
TEST_F(RubriquesCourrierVOK, MenuCaptionsAndSubMenus)
{
    auto c = TRubriquesCourrier::Creer<TRubriquesCourrierVOK>();
    // Gives a pointer into the current groups, so it is used at once: a later PreparerPour with
    // other values replaces the fields. The result is not tested for null, hence the keys used
    // must belong to the prepared groups.
    auto rubrique = [&](uint8_t genre, const char* cle) {
        return c->GroupeDeGenre(genre)->ChercherRubrique(TraduireCle(cle));
    };
    c->PreparerPour(1, 2, 0);
    EXPECT_EQ(rubrique(2, "RubriqueCourrierVOKBaliseCPEle")->SousMenu, TraduireCle("RubriqueCourrierVOKCoordonnees"));
    EXPECT_EQ(rubrique(2, "RubriqueCourrierVOKBaliseNomEle")->SousMenu, "");
    EXPECT_EQ(rubrique(1, "RubriqueCourrierVOKBaliseAdresse3Resp")->LibelleMenu,
              TraduireCle("RubriqueCourrierVOKMenuAdresse3Prof"));
    EXPECT_EQ(rubrique(2, "RubriqueCourrierVOKBaliseAdresse4Ele")->LibelleMenu,
              TraduireCle("RubriqueCourrierVOKMenuAdresse4Prof"));
    EXPECT_EQ(c->GroupeDeGenre(1)->Titre, TraduireCle("RubriqueCourrierVOKTitreResponsables"));
    c->PreparerPour(2, 2, 0);
    EXPECT_EQ(rubrique(2, "RubriqueCourrierVOKBaliseCPEle")->SousMenu, "");

    // The address block's parts, the students' without a civility, whether the group holds the fields or not.
    c->PreparerPour(0, 2, 1);
    // Mode 1 has left this group with a single field, yet its address parts are all named. The
    // places checked are 0 for the civility, 1 for the name, 7 for the postal code, 8 for the town
    // and 9 for the country.
    const auto prof = c->GroupeDeGenre(0)->PartiesAdresse();
    EXPECT_EQ(prof[0], Balise("RubriqueCourrierVOKBaliseCivProf"));
    EXPECT_EQ(prof[7], Balise("RubriqueCourrierVOKBaliseCPProf"));
    EXPECT_EQ(prof[9], Balise("RubriqueCourrierVOKBalisePaysProf"));
    c->PreparerPour(2, 2, 0);
    const auto eleve = c->GroupeDeGenre(2)->PartiesAdresse();
    EXPECT_EQ(eleve[0], "");
    EXPECT_EQ(eleve[1], Balise("RubriqueCourrierVOKBaliseNomEle"));
    EXPECT_EQ(eleve[8], Balise("RubriqueCourrierVOKBaliseVilleEle"));
}

// The spell checker's list is made once, by the first catalogue, from every letter field of every group (the
// meeting's students included); the catalogue itself starts empty.
TEST_F(RubriquesCourrierVOK, TheSpellCheckersListHoldsEveryTag)
{
    // Clears a list left by earlier code in the process; otherwise the catalogue below would keep
    // it and the test would look at the wrong one.
    LibererBalisesCorrecteur();
    auto c = TRubriquesCourrier::Creer<TRubriquesCourrierVOK>();
    // Groups appear with the first PreparerPour, while the list of tags is already complete at
    // this point.
    EXPECT_TRUE(c->Groupes().empty());
    ASSERT_NE(BalisesCorrecteur(), nullptr);
    // A copy, so the comparison after the second catalogue is made against the first content and
    // not against the list itself.
    const std::vector<std::string> liste = BalisesCorrecteur()->Balises;
    for (const char* cle : {"RubriqueCourrierVOKBaliseListeElevesRencontre", "RubriqueCourrierVOKBaliseCivNomPrenomProf",
                            "RubriqueCourrierVOKBaliseNomSessionConseil", "RubriqueCourrierVOKBaliseRemplacements",
                            "RubriqueCourrierVOKBaliseEquipePedagogiqueEle"})
        EXPECT_NE(std::find(liste.begin(), liste.end(), Balise(cle)), liste.end()) << cle;
    EXPECT_NE(std::find(liste.begin(), liste.end(), "«RespNomAdresseEnv»"), liste.end());
    auto autre = TRubriquesCourrier::Creer<TRubriquesCourrierVOK>();
    EXPECT_EQ(BalisesCorrecteur()->Balises, liste);
}

// Every tag of the shipped templates is a field of the catalogue of its kind and category (the RTF writes « and »
// as \'ab and \'bb).
TEST_F(RubriquesCourrierVOK, TheShippedTemplatesTagsAreFields)
{
    // Kind and category pick the catalogue each template is written for; the mode is 0 for all of
    // them.
    const struct {
        const char* fichier;
        uint8_t genre, categorie;
    } cas[] = {{"PROF_CONS.COU", 0, 1}, {"PROF_REMP.COU", 0, 0}, {"RESP_CONSEIL.COU", 1, 1}, {"ELEV_CONS.COU", 2, 1},
               {"ELEVE_CERTIF.COU", 2, 2}};
    auto c = TRubriquesCourrier::Creer<TRubriquesCourrierVOK>();
    for (const auto& k : cas) {
        SCOPED_TRACE(k.fichier);
        // Read as raw bytes. A file that cannot be opened gives an empty text, which the count at
        // the end of the loop turns into a failure.
        std::ifstream f(DossierDonneesInstallation() / "lettres" / k.fichier, std::ios::binary);
        const std::string contenu((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        c->PreparerPour(k.genre, k.categorie, 0);
        const std::vector<std::string> balises = Balises(*c);
        int trouvees = 0;
        // The name lies between the two four-character escapes: with the opening one at 0 and the
        // closing one at 7, substr(4, 3) gives the three letters between. The search resumes just
        // after the start of the tag found.
        for (size_t p = contenu.find("\\'ab"); p != std::string::npos; p = contenu.find("\\'ab", p + 1)) {
            const size_t fin = contenu.find("\\'bb", p);
            ASSERT_NE(fin, std::string::npos);
            const std::string balise = TRubriqueItem::FormerBalise(contenu.substr(p + 4, fin - p - 4));
            EXPECT_NE(std::find(balises.begin(), balises.end(), balise), balises.end()) << balise;
            ++trouvees;
        }
        // Without a minimum, a template in which no tag was recognised would pass with nothing
        // checked.
        EXPECT_GT(trouvees, 5);
    }
}

// ---- Values on a base -----------------------------------------------------------------------------

// A plain-text document, as the SMS sender merges one.
class Texte : public IDocumentFusion {
public:
    std::string Contenu;
    int32_t RemplacerRubrique(const TRubriqueItem& rubrique) override
    {
        return RemplacerRubriqueDansTexte(Contenu, rubrique);
    }
};

// Stands in for the recipients of the mail-merge sources (not built yet): its records made current while it is
// merged, every position put back after.
class Destinataire : public TDestinataireVOK {
public:
    // By default a teacher addressee in category 2; a test changes these before merging, since the
    // fixture prepares the catalogue from them.
    uint8_t GenreD = 0, CategorieD = 2;
    // Table and record number pairs, made current in this order.
    std::vector<std::pair<const cadre::Table*, uint32_t>> Records;
    uint8_t Genre() const override { return GenreD; }
    uint8_t Categorie() const override { return CategorieD; }
    bool Positionner() override
    {
        for (const auto& [t, n] : Records) {
            // The guard is taken before the search, so the position is kept even when the search
            // moves the table and then fails. On a false return the guards already taken stay in
            // place until Liberer.
            FGardes.push_back(std::make_unique<XiPositionGuard>(cadre::Handle(*t)));
            if (!cadre::Chercher(*t, n))
                return false;
        }
        return true;
    }
    void Liberer() override
    {
        // Last taken, first released: if a table is listed twice, the position it had before the
        // first move is the one restored last.
        while (!FGardes.empty())
            FGardes.pop_back();
    }

private:
    std::vector<std::unique_ptr<XiPositionGuard>> FGardes;
};

class RubriquesCourrierVOKBase : public BaseRencontres {
protected:
    RubriquesCourrierVOKBase() : BaseRencontres(36) {}

    // Prepares the catalogue for the addressee in mode 0 and returns the merged text. A refused
    // merge is recorded as a failure but does not stop the test, which still receives the text.
    std::string Fusionner(const std::string& modele, Destinataire& d)
    {
        catalogue->PreparerPour(d.Genre(), d.Categorie(), 0);
        Texte t;
        t.Contenu = modele;
        EXPECT_TRUE(catalogue->Fusionner(t, d));
        return t.Contenu;
    }
    std::string F(const char* cle) { return Balise(cle); }
    // The current record of every table a merge field reads or walks.
    static std::vector<uint32_t> Positions()
    {
        // Record numbers in a fixed table order, so two calls can be compared directly to see
        // whether a function moved a table.
        std::vector<uint32_t> p;
        for (const cadre::Table* t : {&TableProfesseur, &TableResponsable, &TableEleve, &TableResponsablesEleve,
                                      &TableRencontre, &TableSessionRencontre, &TableInfosProfesseur, &TableClasse,
                                      &TableRelationRencontreResponsable})
            p.push_back(XiNumeroCourant(cadre::Handle(*t)));
        return p;
    }

    BalisesCorrecteurLiberees liberees;
    // Building the catalogue creates the spell checker's list. The member that frees the list is
    // declared above, so it is destroyed after the catalogue.
    std::unique_ptr<TRubriquesCourrierVOK> catalogue = TRubriquesCourrier::Creer<TRubriquesCourrierVOK>();
    GardeValeur<TParametresCourrier> parametres{ParametresCourrier()};
};

TEST_F(RubriquesCourrierVOKBase, SimpleValuesOfTheAddressees)
{
    // A person's country equal to this one is left out of the letter: the guardian in France gets
    // an empty value, the teacher and the student keep Belgique.
    ParametresCourrier().PaysParDefaut = "France";
    ASSERT_TRUE(CreerPays("France", "française", "FR"));
    // Creating a record leaves it current, so its number is read straight away, before the next
    // creation moves the table.
    const uint32_t france = Courant(TablePays);
    ASSERT_TRUE(CreerPays("Belgique", "belge", "BE"));
    const uint32_t belgique = Courant(TablePays);

    ASSERT_TRUE(CreerProfesseur("DUPONT", "Jean"));
    const uint32_t dupont = Courant(TableProfesseur);
    // A civility without label: the teacher's full name then starts directly with DUPONT, whereas
    // the guardian's keeps a leading space.
    ASSERT_TRUE(ModifierCiviliteProfesseurCourant(CiviliteSansLibelle()));
    // Contact details live in a record apart from the teacher; the three changes below apply to
    // the one just created.
    ASSERT_TRUE(CreerInfosProfesseur(dupont));
    ASSERT_TRUE(ModifierAdresse1InfosProfesseur("1 rue Haute"));
    ASSERT_TRUE(ModifierNumeroTel2InfosProfesseur("0601020304"));
    ASSERT_TRUE(ModifierPaysInfosProfesseur(belgique));

    const uint32_t martin = Responsable("MARTIN");
    ASSERT_TRUE(ModifierPrenomsResponsableCourant("Marie"));
    ASSERT_TRUE(ModifierPaysResponsableCourant(france));
    // Only the second line is filled. The four lines are joined by spaces whether empty or not,
    // which gives one space before Bât. B and two after it.
    ASSERT_TRUE(ModifierAdresseResponsableCourant(2, "Bât. B"));
    const uint32_t classe = Classe("3A");
    const uint32_t lea = AjouterEleveDeTest("ZOLA", "Léa", classe, EncodeDate(2010, 5, 4));
    // The change of country acts on the current student, so the student is found again first.
    ASSERT_TRUE(ChercherEleveParIdent(IdentEleve(lea)));
    ASSERT_TRUE(ModifierPaysEleveCourant(belgique));

    Destinataire prof;
    prof.Records = {{&TableProfesseur, dupont}};
    EXPECT_EQ(Fusionner("[" + F("RubriqueCourrierVOKBaliseCivNomPrenomProf") + "][" +
                            F("RubriqueCourrierVOKBaliseCivProf") + "][" + F("RubriqueCourrierVOKBaliseAdressesProf") +
                            "][" + F("RubriqueCourrierVOKBalisePortableProf") + "][" +
                            F("RubriqueCourrierVOKBalisePaysProf") + "]«ProfNomAdresseEnv»",
                        prof),
              "[DUPONT Jean][][1 rue Haute   ][0601020304][Belgique]«ProfNomAdresseEnv»");

    Destinataire resp;
    resp.GenreD = 1;
    // A guardian's letter also has student fields, so both records must be current during the
    // merge.
    resp.Records = {{&TableResponsable, martin}, {&TableEleve, lea}};
    EXPECT_EQ(Fusionner("[" + F("RubriqueCourrierVOKBaliseCivNomPrenomResp") + "][" +
                            F("RubriqueCourrierVOKBaliseAdressesResp") + "][" + F("RubriqueCourrierVOKBalisePaysResp") +
                            "][" + F("RubriqueCourrierVOKBaliseClasseEle") + "][" +
                            F("RubriqueCourrierVOKBaliseDateNaisEle") + "][" + F("RubriqueCourrierVOKBalisePaysEle") +
                            "][" + F("RubriqueCourrierVOKBaliseNomPrenomEle") + "]",
                        resp),
              "[ Marie MARTIN][ Bât. B  ][][3A][04/05/2010][Belgique][ZOLA Léa]")
        << "an empty civility leaves its space; the default country is left out";

    // Unknown tags and tags of another category stay as written.
    const std::string autres = "«Inconnu» " + F("RubriqueCourrierVOKBaliseClasseConseil") + " " +
                               F("RubriqueCourrierVOKBaliseNomProf");
    EXPECT_EQ(Fusionner(autres, resp), autres);
}

// A guardian's students, first guardian or second, in the students' name order; the meeting table of a
// guardian has two columns for one student and three for two; positions come back.
TEST_F(RubriquesCourrierVOKBase, GatheredValuesOfGuardiansAndMeetings)
{
    const uint32_t martin = Responsable("MARTIN");
    const uint32_t autre = Responsable("DURAND");
    const uint32_t classe = Classe("3A");
    const uint32_t zola = AjouterEleveDeTest("ZOLA", "Emile", classe);
    const uint32_t abel = AjouterEleveDeTest("ABEL", "Anne", 0);
    // MARTIN is first guardian of one student and second of the other, so both links have to be
    // followed for the list to be complete.
    Gardiens(zola, martin, autre);
    Gardiens(abel, autre, martin);
    ASSERT_TRUE(CreerProfesseur("HUGO", "Victor"));
    const uint32_t hugo = Courant(TableProfesseur);
    ASSERT_TRUE(CreerMatiere("FR", "Français"));
    const uint32_t francais = Courant(TableMatiere);
    const uint32_t session = Session("Octobre");

    Destinataire resp;
    resp.GenreD = 1;
    resp.Records = {{&TableResponsable, martin}, {&TableSessionRencontre, session}};
    // ABEL comes first although created last, and has no class, so no parentheses follow that name
    // in the second list.
    EXPECT_EQ(Fusionner(F("RubriqueCourrierVOKBaliseListeElevesResp") + "|" +
                            F("RubriqueCourrierVOKBaliseListeElevesAvecClasseResp"),
                        resp),
              "Anne ABEL, Emile ZOLA|Anne ABEL, Emile ZOLA (3A)");

    // TableauRencontres works on the current records, hence the addressee is positioned around the
    // call. The positions are compared before Liberer, which would otherwise hide a move by
    // putting them back. The table may be null, so callers test it first.
    auto tableau = [&](Destinataire& d) {
        catalogue->PreparerPour(d.Genre(), 4, 0);
        EXPECT_TRUE(d.Positionner());
        const std::vector<uint32_t> avant = Positions();
        auto t = TableauRencontres(d.Genre());
        EXPECT_EQ(Positions(), avant);
        d.Liberer();
        return t;
    };
    resp.CategorieD = 4;
    EXPECT_EQ(tableau(resp), nullptr);
    const std::string modele = "[" + F("RubriqueCourrierVOKBaliseListeRencontresRencontre") + "]";
    EXPECT_EQ(Fusionner(modele, resp), "[]") << "no meeting: the tag goes";

    // Starts are minutes after midnight and the last number is a duration: 1050 is 17h30, and 15
    // minutes more give 17h45. Only this first meeting receives a subject, shown in parentheses
    // after the teacher's name.
    ASSERT_TRUE(ModifierMatiereRencontreN(Rencontre(session, zola, hugo, {martin}, 1030, 10), francais));
    Rencontre(session, zola, hugo, {martin}, 1050, 15);
    auto t = tableau(resp);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->NombreLignes, 2);
    EXPECT_EQ(t->NombreColonnes, 2);
    EXPECT_EQ(t->LargeurColonne(0), 3);
    EXPECT_EQ(t->LargeurColonne(1), 16);
    EXPECT_EQ(t->Cellule(1, 0), "17h30 - 17h45");
    EXPECT_EQ(t->Cellule(0, 1), NomCompletProfesseur(hugo, 6) + " (Français)");

    // Start 1010 is earlier than the 1030 and 1050 already there, so this meeting takes row 0
    // although it was created last. Being for a second student, it also brings the third column,
    // which names the student.
    Rencontre(session, abel, hugo, {martin, autre}, 1010, 10);
    t = tableau(resp);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->NombreColonnes, 3);
    EXPECT_EQ(t->Cellule(0, 2), "ABEL Anne") << "in the order of the starts";
    EXPECT_EQ(Fusionner(F("RubriqueCourrierVOKBaliseListeElevesRencontre"), resp), "Anne ABEL, Emile ZOLA (3A)");

    // The same meetings seen by the teacher: three columns, and row 0 holds the two guardians of
    // the meeting at 1010, separated by a comma.
    Destinataire prof;
    prof.CategorieD = 4;
    prof.Records = {{&TableProfesseur, hugo}, {&TableSessionRencontre, session}};
    t = tableau(prof);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->NombreColonnes, 3);
    EXPECT_EQ(t->LargeurColonne(2), 7);
    EXPECT_EQ(t->Cellule(0, 1), CiviliteEtNomResponsable(martin) + ", " + CiviliteEtNomResponsable(autre));

    Destinataire eleve;
    eleve.GenreD = 2;
    eleve.CategorieD = 4;
    eleve.Records = {{&TableEleve, zola}, {&TableSessionRencontre, session}};
    // Null although this student has two meetings in the session: the table is not made for
    // student addressees.
    EXPECT_EQ(tableau(eleve), nullptr);

    // The guardian's students walk the links and the students; the positions come back.
    ASSERT_TRUE(cadre::Chercher(TableResponsable, martin));
    const std::vector<uint32_t> avant = Positions();
    EXPECT_FALSE(ListeElevesDuResponsable(true).empty());
    EXPECT_FALSE(ListeElevesRencontre().empty() && XiNumeroCourant(cadre::Handle(TableSessionRencontre)) != 0);
    EXPECT_EQ(Positions(), avant);
}

// Two keys of the same text: the first field of the group gives the value.
TEST_F(RubriquesCourrierVOKBase, TwoKeysOfOneTagGiveTheFirstFieldsValue)
{
    // A private data folder whose dictionary gives both keys the same text. It is declared before
    // retour, so the environment is restored before the folder goes.
    DossierTemporaire dossier{"vok-rubriques"};
    std::filesystem::create_directories(dossier.Chemin() / "lang" / "fr");
    std::ofstream(dossier.Chemin() / "lang" / "Config.lng") << "fr=fr\r\nDefaut=fr\r\n";
    std::ofstream(dossier.Chemin() / "lang" / "fr" / "a.xml")
        << "<chaines>\n<chaine cle=\"RubriqueCourrierVOKBaliseNomProf\">Nom</chaine>\n"
           "<chaine cle=\"RubriqueCourrierVOKBalisePrenomProf\">Nom</chaine>\n</chaines>\n";
    const char* ancien = std::getenv("VOK_DATA_DIR");
    // Copied because the pointer from getenv may no longer hold after setenv. An unset variable
    // and an empty one both become an empty string, and the destructor then unsets it.
    const std::string donnees = ancien ? ancien : "";
    // Runs on a failed ASSERT too. The dictionary is reset after the variable is restored, so
    // later tests do not keep the two-line dictionary.
    struct Retour {
        std::string d;
        ~Retour()
        {
            if (d.empty())
                ::unsetenv("VOK_DATA_DIR");
            else
                ::setenv("VOK_DATA_DIR", d.c_str(), 1);
            ReinitialiserDictionnaire();
        }
    } retour{donnees};
    ::setenv("VOK_DATA_DIR", dossier.Chemin().c_str(), 1);
    // Has to follow setenv: the dictionary already loaded would otherwise go on giving the usual
    // texts.
    ReinitialiserDictionnaire();

    ASSERT_TRUE(CreerProfesseur("DUPONT", "Jean"));
    Destinataire prof;
    prof.Records = {{&TableProfesseur, Courant(TableProfesseur)}};
    // The groups are built here, with the new texts in force. The merge below asks for the same
    // kind, category and mode, so it keeps them.
    catalogue->PreparerPour(0, 2, 0);
    // The surname field precedes the first name in the group; once it has replaced the tag,
    // nothing is left for the second.
    EXPECT_EQ(Fusionner("«Nom»", prof), "DUPONT");
}

// ---- The teaching team and the replacements, on the placement school --------------------------------

class RubriquesCourrierVOKEcole : public EcoleSubstituts {
protected:
    // Splits at line feeds; a final one adds no empty line, so "a\nb\n" and "a\nb" both give two
    // lines, and an empty text gives none.
    static std::vector<std::string> Lignes(const std::string& texte)
    {
        std::vector<std::string> l;
        for (size_t debut = 0, fin; debut < texte.size(); debut = fin + 1) {
            fin = texte.find('\n', debut);
            if (fin == std::string::npos)
                fin = texte.size();
            l.push_back(texte.substr(debut, fin - debut));
        }
        return l;
    }
    static S Semaines(std::initializer_list<int32_t> semaines)
    {
        S s;
        for (int32_t w : semaines)
            s.Inclure(w);
        return s;
    }
    // The tables that the teaching team and the replacements read or walk, in a fixed order so
    // that two results compare directly.
    static std::vector<uint32_t> Positions()
    {
        std::vector<uint32_t> p;
        for (const cadre::Table* t : {&TableProfesseur, &TableEleve, &TableClasse, &TableCours,
                                      &TableRelationCoursRessource, &TableMatiere})
            p.push_back(XiNumeroCourant(cadre::Handle(*t)));
        return p;
    }
    BalisesCorrecteurLiberees liberees;
};

// The student's class's and parts' teachers over the main window's weeks, a line each in the teachers' name order
// with their subjects; a father course is left to its sons; a student without class has none.
TEST_F(RubriquesCourrierVOKEcole, TheTeachingTeamOfAStudent)
{
    // Makes the window's weeks cover the whole range for the length of this test, so no course is
    // left out because of its weeks.
    TInstallationCrochet semaines(SemainesCourantes(), S::Toutes());
    ASSERT_TRUE(CreerMatiere("MATH", "Mathématiques"));
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
    // The search makes the link between the teacher and the course current, and the next call sets
    // the subject on that link.
    ASSERT_TRUE(ChercherRelationCoursRessource(GProf, prof1, c1));
    ASSERT_TRUE(ModifierMatiereRelationCourante(maths));
    const uint32_t eleve = AjouterEleveDeTest("ZOLA", "Léa", classe1);
    const uint32_t sansClasse = AjouterEleveDeTest("ABEL", "Anne", 0);

    // The team is worked out for the current student, so the right one is selected before each
    // call.
    ASSERT_TRUE(cadre::Chercher(TableEleve, eleve));
    const std::vector<uint32_t> avant = Positions();
    const std::vector<std::string> equipe = Lignes(EquipePedagogiqueEleve());
    EXPECT_EQ(Positions(), avant);
    ASSERT_EQ(equipe.size(), 2u);
    // rfind with position 0 tests how the line starts. The second teacher of the fixture comes
    // first by name; the subject set above belongs to the other one, so here only the opening
    // parenthesis is checked.
    EXPECT_EQ(equipe[0].rfind(NomCompletProfesseur(prof2, 7) + " (", 0), 0u) << equipe[0];
    EXPECT_EQ(equipe[1], NomCompletProfesseur(prof1, 7) + " (Mathématiques)");

    ASSERT_TRUE(cadre::Chercher(TableEleve, sansClasse));
    EXPECT_EQ(EquipePedagogiqueEleve(), "");
}

TEST_F(RubriquesCourrierVOKEcole, TheReplacementsOfASubstitute)
{
    const uint32_t remplacant = Professeur("ZOE");
    const S troisSemaines = Semaines({3, 4, 5});
    // A replacement of the first course with one class and one room over weeks 3 to 5; the cases
    // below vary only the weeks asked for.
    const uint32_t s1 = Substitut(c1, remplacant, {{GClasse, classe1}, {GSalle, salle1}}, troisSemaines);
    const std::string moi = NomCompletProfesseur(prof1, 5);
    // The wording used inside a line, after the teacher's name; the case with one occurrence
    // begins its line with the other form instead.
    const std::string le = TraduireCle("WinCourrierRubriquesVOKRemplacementsTexteLeMin");

    // With one teacher, the name stands on a line of its own. Three weeks add a heading line and a
    // dash line per week, five lines in all; week 4 alone gives no heading, so two lines. Week 20
    // has nothing in common with weeks 3 to 5, and the result is the same as for those three.
    const struct {
        const char* nom;
        std::vector<TCoursARemplacer> cours;
        std::vector<std::string> debuts; // how each line starts
    } cas[] = {
        {"one course on three weeks for one teacher",
         {{s1, troisSemaines}},
         {moi, TraduireCle("WinCourrierRubriquesVOKRemplacementsTexteLes"), "- ", "- ", "- "}},
        {"weeks given outside the course's: every week of the course",
         {{s1, Semaines({20})}},
         {moi, TraduireCle("WinCourrierRubriquesVOKRemplacementsTexteLes"), "- ", "- ", "- "}},
        {"one occurrence", {{s1, Semaines({4})}}, {moi, "- " + TraduireCle("WinCourrierRubriquesVOKRemplacementsTexteLeMaj") + " "}},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.nom);
        const std::vector<uint32_t> avant = Positions();
        const std::vector<std::string> lignes = Lignes(TexteRemplacements(remplacant, k.cours));
        EXPECT_EQ(Positions(), avant);
        ASSERT_EQ(lignes.size(), k.debuts.size());
        for (size_t i = 0; i < lignes.size(); ++i) {
            EXPECT_EQ(lignes[i].rfind(k.debuts[i], 0), 0u) << lignes[i];
            // The lines starting with a dash are the occurrences; they also carry the class and
            // the room, after the date and time part whose text is not fixed here.
            if (k.debuts[i].rfind("- ", 0) == 0) {
                EXPECT_NE(lignes[i].find(" : 6A - S101, " + TraduireCle("WinCourrierRubriquesVOKSoit") + " "),
                          std::string::npos)
                    << lignes[i];
            }
        }
    }

    // Two teachers replaced: each line starts with its teacher; a class inside a group of the course is left to
    // the group.
    ASSERT_TRUE(CreerRelationGroupeComposante(groupe, classe2, GClasse));
    // The course has both the group and a class that was just made part of it: the line names
    // Latin and must not repeat the class as 6B.
    const uint32_t s2 = Substitut(c3, remplacant, {{GGroupe, groupe}, {GClasse, classe2}}, Semaines({6}));
    const std::vector<std::string> lignes =
        Lignes(TexteRemplacements(remplacant, {{s1, Semaines({4})}, {s2, Semaines({6})}}));
    // No line for a teacher alone this time: with two of them, each occurrence carries its own
    // name.
    ASSERT_EQ(lignes.size(), 2u);
    EXPECT_EQ(lignes[0].rfind("- " + moi + " " + le + " ", 0), 0u) << lignes[0];
    EXPECT_EQ(lignes[1].rfind("- " + NomCompletProfesseur(prof2, 5) + " " + le + " ", 0), 0u) << lignes[1];
    EXPECT_NE(lignes[1].find(" : Latin, "), std::string::npos) << lignes[1];
    EXPECT_EQ(lignes[1].find("6B"), std::string::npos) << lignes[1];
}

// ---- The councils of a session ---------------------------------------------------------------------

class RubriquesCourrierVOKConseils : public EcoleConseils {
protected:
    RubriquesCourrierVOKConseils() : EcoleConseils(35) {}
    BalisesCorrecteurLiberees liberees;
};

// The teacher's placed councils of the current session, in the order of their places, a line each; the council
// fields give a placed council's date.
TEST_F(RubriquesCourrierVOKConseils, TheCouncilsATeacherAttends)
{
    const uint32_t prof = Professeur("HUGO");
    const uint32_t a = Classe("3A"), b = Classe("3B"), c = Classe("3C");
    const uint32_t session = Session("Trimestre 1", Date(2024, 12, 2), Date(2024, 12, 6));
    const uint32_t autreSession = Session("Trimestre 2", Date(2025, 3, 3), Date(2025, 3, 7));
    // Created before the council of 3A but placed later, 10 against 4, so an order of creation
    // would put the lines the wrong way round.
    const uint32_t conseilB = Conseil(session, b, {{prof, true}});
    Placer(conseilB, 10);
    const uint32_t conseilA = Conseil(session, a, {{prof, true}});
    Placer(conseilA, 4);
    // The two councils of 3C must both stay out of the text, this one for having no place and the
    // next for belonging to the other session. One search for 3C then checks both.
    Conseil(session, c, {{prof, true}});
    Placer(Conseil(autreSession, c, {{prof, true}}), 2);

    // The list is made for the current teacher in the current session, so both are selected first.
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, prof));
    ASSERT_TRUE(LireSessionConseil(session));
    // The three tables compared around the call; the teacher table is not among them.
    const uint32_t avant[] = {XiNumeroCourant(cadre::Handle(TableConseilDeClasse)),
                              XiNumeroCourant(cadre::Handle(TableCours)), XiNumeroCourant(cadre::Handle(TableSessionConseil))};
    const std::string texte = ListeConseilsSession();
    const uint32_t apres[] = {XiNumeroCourant(cadre::Handle(TableConseilDeClasse)),
                              XiNumeroCourant(cadre::Handle(TableCours)), XiNumeroCourant(cadre::Handle(TableSessionConseil))};
    EXPECT_TRUE(std::equal(std::begin(avant), std::end(avant), std::begin(apres)));
    const size_t fin = texte.find('\n');
    ASSERT_NE(fin, std::string::npos);
    EXPECT_NE(texte.substr(0, fin).find(" - 3A"), std::string::npos) << texte;
    EXPECT_NE(texte.substr(fin).find(" - 3B"), std::string::npos) << texte;
    // Each council's line ends with a line feed, the last one included, hence two for two
    // councils.
    EXPECT_EQ(std::count(texte.begin(), texte.end(), '\n'), 2) << texte;
    EXPECT_EQ(texte.find("3C"), std::string::npos) << texte;

    auto catalogue = TRubriquesCourrier::Creer<TRubriquesCourrierVOK>();
    catalogue->PreparerPour(0, 1, 0);
    // The council fields read the current council and its current course, so both must be found
    // before asking for values; no merge does it here.
    ASSERT_TRUE(LireConseil(conseilA));
    ASSERT_TRUE(ChercherCours(CoursDeConseil(conseilA)));
    const TRubriques& groupe = *catalogue->ChercherGroupe<TRubriquesConseil>();
    EXPECT_EQ(groupe.ChercherRubrique(TraduireCle("RubriqueCourrierVOKBaliseClasseConseil"))->Valeur(), "3A");
    // Place 4 falls on the first day of the session, 2 December 2024. The year has two digits
    // here, unlike a student's date of birth.
    EXPECT_EQ(groupe.ChercherRubrique(TraduireCle("RubriqueCourrierVOKBaliseDateConseil"))->Valeur(), "02/12/24");
}

} // namespace rubriques_courrier_vok_test
