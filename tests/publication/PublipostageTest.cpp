/*
 * Checks who receives a mail merge and which records its fields are read from. A source is
 * prepared from what a display shows and builds recipients, each carrying contexts such as the
 * student, the council or the meeting session it concerns. Positioning a recipient makes the
 * records of its contexts current for the merge fields, and restoring it puts the former ones
 * back. The tests therefore compare recipients by number and context, and the current records
 * before and after. Hooks filled from an Affichages object take the place of the real displays,
 * and the corrector's tag list is freed when a fixture is destroyed.
 */
#include "publication/WinActionPublipostage.h"

#include "absences/WinRelationCoursSubstitut.h"
#include "councils/EcoleConseils.h"
#include "councils/WinConvocationConseil.h"
#include "councils/WinEleveConseil.h"
#include "councils/WinParentDEleveConseil.h"
#include "datafile/ApresChargement.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "meetings/BaseRencontres.h"
#include "model/records/Eleves.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsRessourceEleve.h"
#include "settings/InfosBase.h"
#include "support/GardeValeur.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/ResponsablesEleves.h"
#include "publication/EcoleSubstituts.h"
#include "support/EcolePlacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace publipostage_test {

using namespace vok::test;

// The sources of the displays are not built yet: a source of the test's own runs the steps they share.
class Source : public TInfosPublipostage {
public:
    // Offers no display: the tests hand students to this source directly through AjouterEleves.
    int32_t Preparer() override { return 0; }
};

// A document held as a plain string. A test puts tags in Contenu, lets the catalogue replace them
// one field at a time, and reads the result from the same place.
class TexteFusionne : public IDocumentFusion {
public:
    std::string Contenu;
    int32_t RemplacerRubrique(const TRubriqueItem& r) override { return RemplacerRubriqueDansTexte(Contenu, r); }
};

// Frees the list from a destructor, so that it also happens when an ASSERT leaves a test early. As
// a member of a fixture it goes before the base fixture is torn down.
struct ListeCorrecteurLiberee {
    ~ListeCorrecteurLiberee() { LibererBalisesCorrecteur(); }
};

class PublipostageBase : public BaseRencontres {
protected:
    PublipostageBase() : BaseRencontres(34) {}

    // The search makes the student's link to the guardians current, and both changes then apply to
    // that link. The flags follow the order in which Gardiens was given the guardians.
    static void Convoques(uint32_t eleve, bool premier, bool second)
    {
        ASSERT_TRUE(ChercherResponsablesEleve(eleve));
        ASSERT_TRUE(ModifierResponsable1ConvoqueCourant(premier));
        ASSERT_TRUE(ModifierResponsable2ConvoqueCourant(second));
    }
    // The current record numbers of five tables, in a fixed order, so that two calls can be
    // compared to see whether a positioning was fully undone.
    static std::vector<uint32_t> Positions()
    {
        std::vector<uint32_t> p;
        for (const cadre::Table* t : {&TableProfesseur, &TableResponsable, &TableEleve, &TableSessionRencontre,
                                      &TableInfosProfesseur})
            p.push_back(XiNumeroCourant(cadre::Handle(*t)));
        return p;
    }
    ListeCorrecteurLiberee liberee;
};

// Ten digits with spaces and hyphens pass; nine, a letter, the international form, beyond 32 bits or without
// the SMS consent do not (kept as the rule stands: a number above 2147483647 is refused).
TEST_F(PublipostageBase, WhoCanReceiveAnSMS)
{
    const uint32_t eleve = AjouterEleveDeTest("ZOLA", "Léa", 0);
    // Ten zeros have the right form and the consent and are refused all the same: only the value
    // sets that row apart from the second one.
    const struct {
        const char* telephone;
        uint8_t avecSMS;
        bool peut;
    } cas[] = {{"06 12-34 56 78", 1, true}, {"0612345678", 1, true},  {"061234567", 1, false},
               {"06123a5678", 1, false},    {"+33612345678", 1, false}, {"3000000000", 1, false},
               {"0612345678", 0, false},    {"0000000000", 1, false}};
    Source source;
    // One recipient serves for all the rows. It is built before a telephone is set, so
    // PeutRecevoirSMS has to look at the student's record as it stands at the call.
    TDestinataireEleve d(&source, eleve, AucuneLettreType);
    for (const auto& k : cas) {
        SCOPED_TRACE(k.telephone);
        // Article gives the current record, so the student is made current again before each
        // change.
        ASSERT_TRUE(cadre::Chercher(TableEleve, eleve));
        auto* e = cadre::Article<TEleve>(TableEleve);
        cadre::PoserTexte(e, offsetof(TEleve, Telephone), sizeof e->Telephone, k.telephone);
        e->AvecSMS = k.avecSMS;
        ASSERT_TRUE(XiModifier(e));
        EXPECT_EQ(d.PeutRecevoirSMS(), k.peut);
    }
}

// The students' recipients by the first kind with a template: guardians marked for notices only, one per student
// they are written about; positioned, a guardian's recipient makes the guardian and the student current for the
// merge fields, and every position comes back.
TEST_F(PublipostageBase, RecipientsOfStudentsAndTheirPositions)
{
    const uint32_t martin = Responsable("MARTIN");
    const uint32_t durand = Responsable("DURAND");
    const uint32_t zola = AjouterEleveDeTest("ZOLA", "Emile", 0);
    const uint32_t abel = AjouterEleveDeTest("ABEL", "Anne", 0);
    const uint32_t seul = AjouterEleveDeTest("SEUL", "Paul", 0);
    Gardiens(zola, martin, durand);
    // The three students cover first guardian only, both, and none. The two guardians are also
    // swapped between zola and abel, so a mix-up of first and second would show.
    Convoques(zola, true, false);
    Gardiens(abel, durand, martin);
    Convoques(abel, true, true);
    Gardiens(seul, durand, 0);
    Convoques(seul, false, false);

    Source source;
    // Set before AjouterEleves, which picks the kind of recipient to make from the templates it
    // finds.
    source.FixerLettreType(GenreDestinataire::Responsable, 7);
    source.FixerCategorie(GenreDestinataire::Responsable, CategorieCourrier::Divers);
    source.AjouterEleves({zola, abel, seul});
    std::vector<std::pair<uint32_t, uint32_t>> faits; // guardian, student
    for (const auto& d : source.Destinataires) {
        const auto* e = d->ContexteDeClasse<TContextePublipostageEleve>();
        // A missing student context gives 0, which shows up in the comparison below instead of
        // dereferencing a null pointer.
        faits.emplace_back(d->Numero, e ? e->Numero : 0);
        EXPECT_EQ(d->LettreType, 7u);
        EXPECT_EQ(d->Genre(), GenreDestinataire::Responsable);
    }
    // durand is absent for zola, not being marked there, and seul gives nobody. martin comes
    // twice, once for each student. The order is that of the students passed in, then that of
    // their guardians.
    EXPECT_EQ(faits, (std::vector<std::pair<uint32_t, uint32_t>>{{martin, zola}, {durand, abel}, {martin, abel}}));
    EXPECT_EQ(source.GenresDestinataires(), std::vector<uint8_t>{GenreDestinataire::Responsable});

    auto catalogue = TRubriquesCourrier::Creer<TRubriquesCourrierVOK>();
    // Index 2 is martin writing about abel. As martin is also there for zola, the right student
    // can only come from this recipient's context.
    TDestinatairePublipostage& d = *source.Destinataire(2);
    catalogue->PreparerPour(d.Genre(), d.Categorie(), 0);
    TexteFusionne t;
    // One field about the guardian and one about the student, so both records have to be current
    // together during the merge.
    t.Contenu = TRubriqueItem::FormerBalise(TraduireCle("RubriqueCourrierVOKBaliseNomResp")) + " / " +
                TRubriqueItem::FormerBalise(TraduireCle("RubriqueCourrierVOKBaliseNomPrenomEle"));
    // Read just before the merge: no Restaurer is called here, so Fusionner has to put all five
    // tables back by itself.
    const std::vector<uint32_t> avant = Positions();
    EXPECT_TRUE(catalogue->Fusionner(t, d));
    EXPECT_EQ(Positions(), avant);
    EXPECT_EQ(t.Contenu, "MARTIN / ABEL Anne");

    // A student's template: one recipient per student; a recipient whose record is gone is not positioned.
    Source eleves;
    eleves.FixerLettreType(GenreDestinataire::Eleve, 3);
    eleves.AjouterEleves({zola, abel});
    ASSERT_EQ(eleves.NombreDestinataires(), 2);
    EXPECT_EQ(eleves.Destinataire(1)->NomAffiche(), "ABEL Anne");
    // abel was added second and ranks first, so the rank is not the place in the list.
    EXPECT_LT(eleves.Destinataire(1)->Rang(), eleves.Destinataire(0)->Rang());
    // No student bears the number 999. Restaurer is called although Positionner failed, and must
    // leave the tables where they were.
    TDestinataireEleve disparu(&eleves, 999, 3);
    EXPECT_FALSE(disparu.Positionner());
    disparu.Restaurer();
    EXPECT_EQ(Positions(), avant);
}

// The replacement table's source: every substitute once, his context listing each course he takes there.
class PublipostageEcole : public EcoleSubstituts {
protected:
    ListeCorrecteurLiberee liberee;
};

TEST_F(PublipostageEcole, ASubstituteOfTwoCoursesIsOneRecipient)
{
    const uint32_t remplacant = Professeur("ZOE");
    S w3, w6;
    w3.Inclure(3);
    w6.Inclure(6);
    // Two courses in different weeks give the same teacher two substitution records, which one
    // recipient then has to gather.
    const uint32_t s1 = Substitut(c1, remplacant, {{GClasse, classe1}}, w3);
    const uint32_t s2 = Substitut(c3, remplacant, {{GClasse, classe1}}, w6);

    // Takes the substitutions in the order of the rows, then the weeks of each, s1 with week 3 and
    // s2 with week 6. The last argument is either TousLesRemplacants or the number of a single
    // teacher, as further down.
    TInfosPublipostageFromTableauSubstituts source({s1, s2}, {{s1, w3}, {s2, w6}},
                                                   TInfosPublipostageFromTableauSubstituts::TousLesRemplacants);
    EXPECT_EQ(source.Preparer(), 1);
    EXPECT_TRUE(source.CategorieAutorisee(GenreDestinataire::Professeur, CategorieCourrier::Remplacement));
    EXPECT_FALSE(source.CategorieAutorisee(GenreDestinataire::Professeur, CategorieCourrier::Divers));
    EXPECT_EQ(source.NombreElements(0, 0), 2);
    source.FixerLettreType(GenreDestinataire::Professeur, 1);
    // Elements count the rows and recipients count the teachers: two rows, one recipient.
    ASSERT_EQ(source.ConstruireDestinataires(0, 0), 1);
    TDestinatairePublipostage& d = *source.Destinataire(0);
    EXPECT_EQ(d.Numero, remplacant);
    const auto* c = d.ContexteDeClasse<TContextePublipostageSubstituts>();
    ASSERT_NE(c, nullptr);
    // The context keeps the courses in the order of the rows, under their substitution numbers s1
    // and s2 rather than c1 and c3.
    EXPECT_EQ(c->Cours, (std::vector<uint32_t>{s1, s2}));
    EXPECT_FALSE(EstRemplacantDuCours(prof1, s1, w3)) << "the replaced teacher";

    auto catalogue = TRubriquesCourrier::Creer<TRubriquesCourrierVOK>();
    catalogue->PreparerPour(d.Genre(), CategorieCourrier::Remplacement, 0);
    TexteFusionne t;
    t.Contenu = TRubriqueItem::FormerBalise(TraduireCle("RubriqueCourrierVOKBaliseRemplacements"));
    // A teacher without identity record still gets his letter.
    EXPECT_TRUE(catalogue->Fusionner(t, d));
    // Tests the shape, a line end for each course and a leading dash, and not the wording of the
    // lines.
    EXPECT_EQ(std::count(t.Contenu.begin(), t.Contenu.end(), '\n'), 2) << t.Contenu;
    EXPECT_EQ(t.Contenu.rfind("- ", 0), 0u) << "two teachers replaced: a line each";

    // A substitute given: one recipient with every course.
    TInfosPublipostageFromTableauSubstituts un({s1, s2}, {{s1, w3}, {s2, w6}}, remplacant);
    // No template is set on this source, unlike the one above, so building its recipient does not
    // depend on one.
    un.Preparer();
    ASSERT_EQ(un.ConstruireDestinataires(0, 0), 1);
    EXPECT_EQ(un.Destinataire(0)->ContexteDeClasse<TContextePublipostageSubstituts>()->Cours.size(), 2u);
}

// ---- The displays' sources ------------------------------------------------------------------------

// Stands in for the main window's displays (the mail-merge actions that read them are not built yet): the
// elements of each genre and choice, the current genre, the lists shown, the workgroup and tab.
struct Affichages {
    // The key is the genre, then the choice. Choice 0 holds the selection: without an entry for
    // {4, 0} no student counts as selected.
    std::map<std::pair<uint8_t, uint8_t>, std::vector<uint32_t>> Elements;
    uint8_t Genre = 0;
    std::vector<uint8_t> Listes;
    std::string Groupe, Onglet;

    // The caller says how one hook is set, and this runs it for each hook. The hooks capture this
    // object, so it must stay alive and in place while they can be called; a field changed later
    // is seen at the next call.
    template <class F>
    void Installer(F installer)
    {
        auto& c = CrochetsDesSourcesPublipostage();
        // A pair without an entry leaves e as the source passed it. A test thus makes a display
        // empty by leaving its entry out or erasing it.
        installer(c.ElementsDuGenre, [this](uint8_t g, uint8_t choix, std::vector<uint32_t>& e) {
            const auto p = Elements.find({g, choix});
            if (p != Elements.end())
                e = p->second;
        });
        installer(c.GenreCourant, [this] { return Genre; });
        installer(c.ListeAffichee,
                  [this](uint8_t g) { return std::find(Listes.begin(), Listes.end(), g) != Listes.end(); });
        installer(c.EstGroupeDeTravailCourant, [this](std::string_view g) { return g == Groupe; });
        // A tab is current only inside its workgroup, so both names have to match.
        installer(c.EstOngletCourant, [this](std::string_view g, std::string_view o) { return g == Groupe && o == Onglet; });
    }
};

class PublipostageSources : public EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        // Two functions share the name: the one of Affichages goes through the hooks, and the
        // fixture's own, called in the lambda, sets one of them.
        affichages.Installer([this](auto& crochet, auto valeur) { Installer(crochet, std::move(valeur)); });
    }
    // Numero is the recipient's own number, so this gives students only when the source was set to
    // write to students.
    std::vector<uint32_t> Eleves(const TInfosPublipostage& s) const
    {
        std::vector<uint32_t> e;
        for (const auto& d : s.Destinataires)
            e.push_back(d->Numero);
        return e;
    }
    Affichages affichages;
    ListeCorrecteurLiberee liberee;
};

// What a display offers: its own elements, the selected students beside them, the kinds and categories of its
// genre and workgroup.
TEST_F(PublipostageSources, DisplaysAndCategoriesOfTheCurrentDisplay)
{
    using Autorisations = std::map<uint8_t, std::vector<uint8_t>>;
    GardeValeur<bool> gestion(InfosBase().GestionEleves, true);
    // The hook captures this variable by reference, so each row changes the mode by assigning to
    // it.
    bool vieScolaire = true;
    Installer(CrochetsDApresChargement().ModeVieScolaire, [&] { return vieScolaire; });
    // The maps go from a kind of recipient (0 teacher, 1 guardian, 2 student) to its categories.
    // The two rows of teachers differ only in the workgroup, which turns category 2 into 4. The
    // two rows of sessions differ only in the lists shown: with 16 present the participants are
    // taken, even though 13 is shown as well. Rooms have an empty map and offer nobody.
    const struct {
        const char* nom;
        uint8_t genre;
        std::string groupe;
        std::vector<uint8_t> listes;
        bool vieScolaire;
        std::vector<std::pair<uint8_t, uint8_t>> affichages; // genre, choices
        Autorisations autorisations;
        uint8_t multi;
    } cas[] = {
        {"classes, students selected", 3, "", {}, true, {{3, 7}, {4, 1}}, {{1, {2}}, {2, {2}}}, 0},
        {"teachers", 2, "", {}, true, {{2, 7}, {4, 1}}, {{0, {2}}}, 0},
        {"teachers of the meetings", 2, "RENC", {}, true, {{2, 7}, {4, 1}}, {{0, {4}}}, 0},
        {"students of the meetings", 4, "RENC", {}, true, {{4, 7}}, {{1, {2, 4}}, {2, {2}}}, 0},
        {"sessions with their participants shown", 10, "", {16, 13}, true, {{16, 5}, {4, 1}}, {{0, {3}}}, 0},
        {"sessions with their councils shown", 10, "", {13}, true, {{13, 7}, {4, 1}}, {{0, {1}}, {1, {1}}, {2, {1}}}, 1},
        {"councils outside school life", 13, "", {}, false, {{13, 7}, {4, 1}}, {{0, {1}}}, 0},
        {"guardians", 17, "", {}, true, {{17, 7}, {4, 1}}, {{1, {5}}}, 0},
        {"rooms", 6, "", {}, true, {{6, 7}, {4, 1}}, {}, 0},
    };
    // One element is enough for a display to count as filled; its value plays no part in what is
    // compared here.
    for (uint8_t g : {2, 3, 6, 13, 16, 17})
        affichages.Elements[{g, 2}] = {1};
    // A selected student adds the display {4, 1} beside the others. Where students are the display
    // themselves, nothing is added and one display remains.
    affichages.Elements[{4, 0}] = {1};
    affichages.Elements[{4, 2}] = {1};
    for (const auto& k : cas) {
        SCOPED_TRACE(k.nom);
        affichages.Genre = k.genre;
        affichages.Groupe = k.groupe;
        affichages.Listes = k.listes;
        vieScolaire = k.vieScolaire;
        TInfosPublipostageFromAffichageListe source;
        // Preparer answers how many displays the source offers; the loop below then checks which
        // ones and in what order.
        EXPECT_EQ(source.Preparer(), int32_t(k.affichages.size()));
        std::vector<std::pair<uint8_t, uint8_t>> faits;
        for (int32_t i = 0; i < source.NombreAffichages(); ++i)
            faits.emplace_back(source.GenreAffichage(i), source.ChoixAffichage(i));
        EXPECT_EQ(faits, k.affichages);
        EXPECT_EQ(source.Autorisations, k.autorisations);
        EXPECT_EQ(source.MultiLettresTypes, k.multi);
    }
    affichages.Elements.erase({4, 0});
    affichages.Genre = 3;
    TInfosPublipostageFromAffichageListe seul;
    EXPECT_EQ(seul.Preparer(), 1) << "no student selected: no second display";

    // The participants' source keeps the teachers.
    affichages.Genre = 10;
    affichages.Listes = {16};
    // An element can carry a second value in its upper 16 bits. prof1 has 0 there and counts as a
    // teacher, while prof2 under 2 or 3 does not. Choice 0 therefore keeps one of its two
    // elements, and choice 2 none.
    affichages.Elements[{16, 0}] = {prof1, prof2 | (2u << 16)};
    affichages.Elements[{16, 2}] = {prof2 | (3u << 16)};
    TInfosPublipostageFromAffichageListeParticipantSession participants;
    participants.Preparer();
    EXPECT_EQ(participants.NombreElements(0, 0), 1);
    EXPECT_EQ(participants.NombreElements(0, 2), 0);
}

// A class row standing for a part gives the part's students, a group row its components' students once each; in
// the meetings workgroup every recipient carries the selected meeting session.
TEST_F(PublipostageSources, StudentsOfRowsAndTheMeetingSession)
{
    const uint32_t e1 = AjouterEleveDeTest("ABEL", "Anne", classe1);
    const uint32_t e2 = AjouterEleveDeTest("BRUN", "Paul", classe1);
    const uint32_t e3 = AjouterEleveDeTest("CLAIR", "Lou", classe2);
    // Both students are in classe1 but in different parts, so a row for one part has to tell them
    // apart.
    ASSERT_TRUE(CreerRelationRessourceEleve(partie1, e1, GPartie));
    ASSERT_TRUE(CreerRelationRessourceEleve(partie2, e2, GPartie));
    ASSERT_TRUE(CreerRelationGroupeComposante(groupe, classe1, GClasse));
    ASSERT_TRUE(CreerRelationGroupeComposante(groupe, partie1, GPartie));

    affichages.Genre = 3;
    // The upper 16 bits name the part and are 0 for the whole class. The first row brings e1 and
    // leaves out e2, who is in partie2; classe2 brings e3, which makes two recipients.
    affichages.Elements[{3, 0}] = {classe1 | (partie1 << 16), classe2};
    TInfosPublipostageFromAffichageListe classes;
    ASSERT_EQ(classes.Preparer(), 1);
    classes.FixerLettreType(GenreDestinataire::Eleve, 1);
    EXPECT_EQ(classes.ConstruireDestinataires(0, 0), 2);
    // The order expected is that of the students' numbers, whichever of the two is lower.
    EXPECT_EQ(Eleves(classes), (std::vector<uint32_t>{std::min(e1, e3), std::max(e1, e3)}));

    affichages.Genre = 5;
    affichages.Elements[{5, 0}] = {groupe};
    affichages.Groupe = "RENC";
    // Two sessions are given here, and the recipients are expected to carry the first, 7.
    affichages.Elements[{11, 0}] = {7, 8};
    TInfosPublipostageFromAffichageListe groupes;
    ASSERT_EQ(groupes.Preparer(), 1);
    groupes.FixerLettreType(GenreDestinataire::Eleve, 1);
    // The class brings e1 and e2 and the part brings e1 again: three finds, two recipients.
    EXPECT_EQ(groupes.ConstruireDestinataires(0, 0), 2);
    EXPECT_EQ(Eleves(groupes), (std::vector<uint32_t>{e1, e2}));
    for (const auto& d : groupes.Destinataires) {
        const auto* session = d->ContexteDeClasse<TContextePublipostageSessionRencontre>();
        ASSERT_NE(session, nullptr);
        EXPECT_EQ(session->Numero, 7u);
    }
}

// The sources are known by the names the displays give, under the program's start-up.
TEST(Publipostage, SourcesByTheirNames)
{
    // The cast proves the type created and not just that something was. The temporary that owns
    // the source lives until the end of the full expression, so the pointer is still valid when
    // compared.
    EXPECT_NE(dynamic_cast<TInfosPublipostageFromAffichageListe*>(
                  CreerInfosPublipostage("TInfosPublipostageFromAffichageListe").get()),
              nullptr);
    EXPECT_NE(dynamic_cast<TInfosPublipostageFromAffichageListeParticipantSession*>(
                  CreerInfosPublipostage("TInfosPublipostageFromAffichageListeParticipantSession").get()),
              nullptr);
    EXPECT_NE(dynamic_cast<TInfosPublipostageFromFicheConseil*>(
                  CreerInfosPublipostage("TInfosPublipostageFromFicheConseil").get()),
              nullptr);
    // The base class cannot be asked for by name: the answer is null, which a caller has to expect
    // for a name that is not known.
    EXPECT_EQ(CreerInfosPublipostage("TInfosPublipostage"), nullptr);
}

// A council with a student and a guardian among its participants, in school-life mode with the students managed:
// the three kinds at once, teachers first.
class PublipostageConseils : public EcoleConseils {
protected:
    PublipostageConseils() : EcoleConseils(33) {}
    ListeCorrecteurLiberee liberee;
};

TEST_F(PublipostageConseils, ACouncilOffersTheThreeKinds)
{
    GardeValeur<bool> gestion(InfosBase().GestionEleves, true);
    Installer(CrochetsDApresChargement().ModeVieScolaire, [] { return true; });
    Affichages affichages;
    affichages.Installer([this](auto& crochet, auto valeur) { Installer(crochet, std::move(valeur)); });

    const uint32_t prof = Professeur("HUGO");
    const uint32_t classe = Classe("3A");
    const uint32_t session = Session("Trimestre 1", Date(2024, 12, 2), Date(2024, 12, 6));
    const uint32_t conseil = Conseil(session, classe, {{prof, true}});
    const uint32_t eleve = AjouterEleveDeTest("ZOLA", "Léa", classe);
    ASSERT_TRUE(CreerResponsable("ZOLA", "Marc", "", CiviliteSansLibelle()));
    const uint32_t parent = XiNumeroCourant(cadre::Handle(TableResponsable));
    // The council has its own record for a student, created by name and then tied to the student
    // by the next call. The convocation takes the number of that record, delegue, and not the
    // student's.
    ASSERT_TRUE(CreerEleveConseil("ZOLA Léa", classe));
    ASSERT_TRUE(ChangerEleveDeEleveConseilCourant(eleve));
    const uint32_t delegue = XiNumeroCourant(cadre::Handle(TableEleveConseil));
    // The guardian's side also has its own record, but it is made directly from the guardian, with
    // no separate step to tie them.
    ASSERT_TRUE(CreerParentDEleveConseilDeResponsable(parent));
    const uint32_t representant = XiNumeroCourant(cadre::Handle(TableParentDEleveConseil));
    ASSERT_TRUE(CreerConvocationConseil(conseil, GenreParticipantConseil::Eleve, delegue));
    ASSERT_TRUE(CreerConvocationConseil(conseil, GenreParticipantConseil::ParentDEleve, representant));

    affichages.Elements[{13, 0}] = {conseil};
    TInfosPublipostageFromFicheConseil source;
    ASSERT_EQ(source.Preparer(), 1);
    EXPECT_EQ(source.GenresAutorises(), (std::vector<uint8_t>{0, 1, 2}));
    EXPECT_EQ(source.MultiLettresTypes, 1);
    // Each of the three kinds gets a template, and one recipient of each is built in a single
    // call.
    for (uint8_t g = 0; g < 3; ++g)
        source.FixerLettreType(g, 1);
    ASSERT_EQ(source.ConstruireDestinataires(0, 0), 3);
    std::vector<std::pair<uint8_t, uint32_t>> faits;
    for (const auto& d : source.Destinataires) {
        faits.emplace_back(d->Genre(), d->Numero);
        EXPECT_NE(d->ContexteDeClasse<TContextePublipostageConseil>(), nullptr);
    }
    // Kind 2 comes before kind 1, so the list is not sorted by kind. The numbers are those of the
    // student and the guardian themselves, and not of delegue and representant, under which they
    // were summoned.
    EXPECT_EQ(faits, (std::vector<std::pair<uint8_t, uint32_t>>{{0, prof}, {2, eleve}, {1, parent}}));

    // Positioned, the student's recipient makes the council, its course and its session current with the student;
    // every position comes back.
    auto positions = [] {
        // TableCours is among these because a council has a course of its own, which is positioned
        // along with it.
        std::vector<uint32_t> p;
        for (const cadre::Table* t : {&TableConseilDeClasse, &TableCours, &TableSessionConseil, &TableEleve})
            p.push_back(XiNumeroCourant(cadre::Handle(*t)));
        return p;
    };
    const std::vector<uint32_t> avant = positions();
    // Index 1 is the student, in the order just checked.
    TDestinatairePublipostage& d = *source.Destinataire(1);
    ASSERT_TRUE(d.Positionner());
    // The expected numbers follow the order of the tables in the lambda.
    EXPECT_EQ(positions(), (std::vector<uint32_t>{conseil, CoursDeConseil(conseil), session, eleve}));
    // Whoever calls Positionner directly has to call Restaurer as well, or the four tables stay on
    // the council's records.
    d.Restaurer();
    EXPECT_EQ(positions(), avant);
}

} // namespace publipostage_test
