/*
 * Runs the merging of one establishment into another on a real base made of eight small tables
 * that share one record layout. The fixture declares the tables, then fills the transfer's hooks
 * with lambdas that read and write them, while recorded message boxes and a replaced choice window
 * stand for the user. Each table has a single current record, reached through h, so a read or a
 * walk replaces what the previous one left there. The tests compare the tables as text after a
 * transfer that succeeds, is refused or fails midway.
 */
#include "framework/base/AfficherMessage.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/TransfertEtablissements.h"
#include "datafile/Xi.h"
#include "framework/base/Exception.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Dictionnaire.h"
#include "support/BaseDeTest.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

#pragma pack(push, 1)
// Packed to 4 + 12 + 4 = 20 bytes without padding. The tables are declared with this size and
// their keys point straight at the fields, so a change of layout has to reach Declarer too.
struct FicheTransfert {
    uint32_t Etab; // the establishment record; for the establishments themselves, the rank
    // Holds eleven characters at most, the twelfth byte being the terminating zero that the key
    // comparison and the conversions to std::string rely on.
    char Nom[12];
    uint32_t Ref; // a reference to another record; for the establishments, the date
};
#pragma pack(pop)

// A table of the tests in the base: unique on establishment and name, as the GEP tables are, so that
// a record of the other establishment with the same name refuses the re-attachment.
struct TableTest {
    // Serves both as the handle given to the Xi functions and as the pointer to the current
    // record. Code that needs a value after another read must copy it first, as Lire does.
    FicheTransfert* h = nullptr;
    uint8_t tampon[sizeof(FicheTransfert)] = {};
    uint32_t lancerAuRattachement = 0; // record whose re-attachment throws

    void Declarer(TNetBase& base, std::string_view nom)
    {
        TNetXi* t = base.DeclarerTable(tampon, h, sizeof(FicheTransfert), nom);
        // The table's structure is defined when the table is created, not here. The lambda keeps
        // this, and the declaration received tampon and h, so a TableTest must stay at its address
        // while the base exists.
        t->SurCreer = [this](TNetXi&) {
            XiCreerTable(h, -1, sizeof(FicheTransfert), 1);
            XiDefinirIndex(h, 1, 2, true);
            // Index 1 has two key parts, establishment as an unsigned number and then name, which
            // gives the walks their order: all records of establishment 1 by name, then those of
            // establishment 2.
            XiDefinirCle(h, 1, 1, &h->Etab, 4, ComparerCardinaux);
            XiDefinirCle(h, 1, 2, h->Nom, sizeof h->Nom, ComparerChainesZ);
        };
    }

    // The record is cleared first so that nothing of the previous one remains, and a name over
    // eleven characters is cut. A refused addition, such as a repeated establishment and name,
    // fails the test's expectation but does not stop it.
    uint32_t Ajouter(uint32_t etab, const char* nom, uint32_t ref = 0)
    {
        std::memset(h, 0, sizeof(FicheTransfert));
        h->Etab = etab;
        std::strncpy(h->Nom, nom, sizeof(h->Nom) - 1);
        h->Ref = ref;
        EXPECT_TRUE(XiAjouter(h));
        return XiNumeroCourant(h);
    }

    FicheTransfert Lire(uint32_t n)
    {
        EXPECT_TRUE(XiLireArticle(h, n));
        return *h;
    }

    // False means either that the record cannot be read or that the modification was refused, as
    // when the new key already exists. The changer is a plain function pointer, so lambdas passed
    // here cannot capture and receive their value through v.
    bool Ecrire(uint32_t n, void (*changer)(FicheTransfert&, uint32_t), uint32_t v)
    {
        if (!XiLireArticle(h, n))
            return false;
        changer(*h, v);
        return XiModifier(h);
    }

    TTableRattachee Crochets()
    {
        TTableRattachee t;
        // The numbers are gathered before the caller changes anything. Re-attaching a record
        // alters the first part of its key, which would move it within the index during a walk
        // still in progress.
        t.Enregistrements = [this] {
            std::vector<uint32_t> r;
            for (bool ok = XiPremier(h, 1); ok; ok = XiSuivant(h, 1))
                r.push_back(XiNumeroCourant(h));
            return r;
        };
        t.Etablissement = [this](uint32_t n) { return XiLireArticle(h, n) ? h->Etab : 0u; };
        // The exception stands for a failure in the middle of a transfer, whereas a false result
        // from Ecrire reports an ordinary refusal. The default of 0 matches no record, so nothing
        // throws unless a test asks for it.
        t.Rattacher = [this](uint32_t n, uint32_t e) {
            if (n == lancerAuRattachement)
                throw Exception("écriture refusée");
            return Ecrire(n, [](FicheTransfert& f, uint32_t v) { f.Etab = v; }, e);
        };
        // XiSupprimer acts on the current record, so the read must come first and succeed.
        t.Supprimer = [this](uint32_t n) { return XiLireArticle(h, n) && XiSupprimer(h); };
        return t;
    }

    // "etab:name>ref" in index order.
    std::vector<std::string> Contenu()
    {
        // The reference is left out when it is 0: rank 0, Hugo and 45000 give "0:Hugo>45000",
        // while rank 1, Zola and 0 give "1:Zola".
        std::vector<std::string> r;
        for (bool ok = XiPremier(h, 1); ok; ok = XiSuivant(h, 1))
            r.push_back(std::to_string(h->Etab) + ":" + h->Nom + (h->Ref ? ">" + std::to_string(h->Ref) : ""));
        return r;
    }

    // Returns 0 when nothing matches. The unique key allows one match at most, and h is left on
    // it.
    uint32_t Chercher(uint32_t etab, const std::string& nom)
    {
        for (bool ok = XiPremier(h, 1); ok; ok = XiSuivant(h, 1))
            if (h->Etab == etab && nom == h->Nom)
                return XiNumeroCourant(h);
        return 0;
    }

    void Rediriger(uint32_t ancien, uint32_t nouveau)
    {
        // Goes by record number rather than by index; numbers that cannot be read, such as those
        // of deleted records, are skipped. The limit of 64 suits the handful of records in these
        // tests, and a record numbered above it would keep its old reference.
        for (uint32_t n = 1; n <= 64; ++n)
            if (XiLireArticle(h, n) && h->Ref == ancien) {
                h->Ref = nouveau;
                ASSERT_TRUE(XiModifier(h));
            }
    }
};

class TransfertEtablissementsTest : public ::testing::Test {
protected:
    // The hooks are shared by the whole program, so their earlier state is copied before SetUp
    // changes them. Without its return in TearDown they would go on pointing into a destroyed
    // fixture.
    const CrochetsTransfert transfertAvant = CrochetsDuTransfert();
    TableTest etablissements, divisions, groupes, matieres, relations, professeurs, services, classes;
    // After the tables: the base is freed before them.
    vok::test::GardeEmplacementBase principale{0};
    vok::test::MessagesEnregistres boite{ResultatMessage::Oui};
    // Another name for the list inside boite, which must therefore be declared before it.
    std::vector<vok::test::MessageRecu>& boites = boite.Recus;
    uint32_t hugo = 0, zola = 0;
    // The hooks read these two at the moment of the call, so a test may set them after SetUp.
    uint8_t option = 0;
    int32_t parametre = 0;
    // Record number last passed to RendreCourant, which shows the establishment the transfer made
    // current.
    uint32_t courant = 0;

    void SetUp() override
    {
        TNetBase* base = CreerBaseCourante();
        etablissements.Declarer(*base, "ETABLISSEMENT");
        divisions.Declarer(*base, "DIVISIONGEP");
        groupes.Declarer(*base, "GROUPEGEP");
        matieres.Declarer(*base, "MATIEREGEP");
        relations.Declarer(*base, "MATIEREELEVEGEP");
        professeurs.Declarer(*base, "PROFESSEURGEP");
        services.Declarer(*base, "SERVICEGEP");
        classes.Declarer(*base, "CLASSE");
        // Comes after all the declarations, since it creates the declared tables, and before the
        // first Ajouter, which needs them to exist.
        base->CreerTables();

        // The first argument is a rank here, 0 for Hugo and 1 for Zola. In the other tables the
        // same field holds the record number returned by these calls.
        hugo = etablissements.Ajouter(0, "Hugo", 45000);
        zola = etablissements.Ajouter(1, "Zola", 0);
        auto& c = CrochetsDuTransfert();
        auto& e = c.Etablissements;
        // Returns 0 when no establishment has that rank. The walk moves the current record of the
        // establishment table.
        e.DeRang = [this](int32_t rang) {
            for (bool ok = XiPremier(etablissements.h, 1); ok; ok = XiSuivant(etablissements.h, 1))
                if (etablissements.h->Etab == uint32_t(rang))
                    return XiNumeroCourant(etablissements.h);
            return 0u;
        };
        e.Rang = [this](uint32_t n) { return int32_t(etablissements.Lire(n).Etab); };
        e.FixerRang = [this](uint32_t n, int32_t r) {
            EXPECT_TRUE(etablissements.Ecrire(n, [](FicheTransfert& f, uint32_t v) { f.Etab = v; }, uint32_t(r)));
        };
        e.LibelleGenre = [](uint32_t) { return std::string("Collège"); };
        e.Nom = [this](uint32_t n) { return std::string(etablissements.Lire(n).Nom); };
        e.Numero = [this](uint32_t n) { return n == hugo ? std::string("0750001A") : std::string("0750002B"); };
        e.Date = [this](uint32_t n) { return double(etablissements.Lire(n).Ref); };
        e.FixerDate = [this](uint32_t n, double d) {
            EXPECT_TRUE(etablissements.Ecrire(n, [](FicheTransfert& f, uint32_t v) { f.Ref = v; }, uint32_t(d)));
        };
        e.Supprimer = etablissements.Crochets().Supprimer;
        e.RendreCourant = [this](uint32_t n) { courant = n; };
        e.OptionPremierEtablissement = [this] { return option; };
        e.ParametreOptionPremierEtablissement = [this] { return parametre; };
        c.DivisionsGEP = divisions.Crochets();
        c.GroupesGEP = groupes.Crochets();
        // Assigns only the part common to all attached tables; the hooks proper to subjects are
        // filled in one by one below. Professors are handled the same way.
        static_cast<TTableRattachee&>(c.MatieresGEP) = matieres.Crochets();
        c.MatieresGEP.Code = [this](uint32_t n) { return std::string(matieres.Lire(n).Nom); };
        // Reports a refusal with false, as when the establishment already has a subject with that
        // code, since the code is part of the unique key.
        c.MatieresGEP.FixerCode = [this](uint32_t n, const std::string& code) {
            if (!XiLireArticle(matieres.h, n))
                return false;
            std::memset(matieres.h->Nom, 0, sizeof matieres.h->Nom);
            std::strncpy(matieres.h->Nom, code.c_str(), sizeof matieres.h->Nom - 1);
            return XiModifier(matieres.h);
        };
        c.MatieresGEP.ChercherParCode = [this](uint32_t e, const std::string& code) { return matieres.Chercher(e, code); };
        // Two tables refer to subjects, the pupils' relations and the services, and both must
        // follow when a duplicate subject disappears. For professors it is the divisions that hold
        // the references.
        c.MatieresGEP.RedirigerReferences = [this](uint32_t a, uint32_t n) {
            relations.Rediriger(a, n);
            services.Rediriger(a, n);
        };
        static_cast<TTableRattachee&>(c.ProfesseursGEP) = professeurs.Crochets();
        c.ProfesseursGEP.Nom = [this](uint32_t n) { return std::string(professeurs.Lire(n).Nom); };
        c.ProfesseursGEP.ChercherParNom = [this](uint32_t e, const std::string& nom) { return professeurs.Chercher(e, nom); };
        c.ProfesseursGEP.RedirigerReferences = [this](uint32_t a, uint32_t n) { divisions.Rediriger(a, n); };
        c.ServicesGEP = services.Crochets();
        c.Classes = classes.Crochets();
    }

    void TearDown() override
    {
        CrochetsDuTransfert() = transfertAvant;
        // Releases the copies of the tables that a transfer may have left in the base; the slot is
        // tested first because it may be empty.
        if (auto& b = BasesOuvertes()[0])
            b->LibererCopies();
    }

    // Snapshot of the eight tables. The bar closing each one keeps a record that changed tables
    // from producing the same list.
    std::vector<std::string> Tout()
    {
        std::vector<std::string> r;
        for (TableTest* t : {&etablissements, &divisions, &groupes, &matieres, &relations, &professeurs, &services,
                             &classes}) {
            for (const std::string& s : t->Contenu())
                r.push_back(s);
            r.push_back("|");
        }
        return r;
    }
};

TEST_F(TransfertEtablissementsTest, ChoiceGivesTheKeptEstablishmentAndTheOneTransferred)
{
    // The same tick has opposite meanings in the two modes. Ticking the first line transfers Hugo,
    // so Zola is kept, in one mode, and keeps Hugo in the other.
    struct Cas {
        int32_t mode;
        bool premierCoche;
        bool hugoGarde;
    } cas[] = {
        {ModeTransfererEtablissement, true, false},
        {ModeTransfererEtablissement, false, true},
        {ModeConserverEtablissement, true, true},
        {ModeConserverEtablissement, false, false},
    };
    const std::string libelleHugo = "Collège Hugo - 0750001A", libelleZola = "Collège Zola - 0750002B";
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.mode * 10 + c.premierCoche);
        std::vector<TChoixMessage> vus;
        std::string titre;
        // Copies the lines as they were offered, then moves the ticks as a user would. Returning 1
        // accepts and 0 cancels. The lambda refers to variables of this iteration, so it has to be
        // replaced before it is called again later.
        CrochetsDuTransfert().AfficherMessageAvecChoix = [&](const std::string& t, const std::string&,
                                                              std::vector<TChoixMessage>& choix) {
            titre = t;
            vus = choix;
            choix[0].second = c.premierCoche;
            choix[1].second = !c.premierCoche;
            return 1;
        };
        uint32_t garde = 0;
        TArrayOfCardinal liste;
        ASSERT_TRUE(ChoisirEtablissementsATransferer(c.mode, garde, liste));
        EXPECT_EQ(titre, "Fusionner les 2 établissements");
        ASSERT_EQ(vus.size(), 2u);
        EXPECT_TRUE(vus[0].second);
        EXPECT_FALSE(vus[1].second);
        if (c.mode == ModeConserverEtablissement) {
            EXPECT_EQ(vus[0].first, libelleHugo);
            EXPECT_EQ(vus[1].first, libelleZola);
        } else {
            EXPECT_EQ(vus[0].first, TraduireCleFormat("WinTransfertEtablissementTransfertEtab1VersEtab2",
                                                      {libelleHugo, libelleZola}));
            EXPECT_EQ(vus[1].first, TraduireCleFormat("WinTransfertEtablissementTransfertEtab1VersEtab2",
                                                      {libelleZola, libelleHugo}));
        }
        EXPECT_EQ(garde, c.hugoGarde ? hugo : zola);
        ASSERT_EQ(liste.NombreElements(), 1);
        EXPECT_EQ(liste.Element(0), c.hugoGarde ? zola : hugo);
    }

    // Cancelled, or a base with one establishment: nothing chosen.
    CrochetsDuTransfert().AfficherMessageAvecChoix = [](const std::string&, const std::string&,
                                                         std::vector<TChoixMessage>&) { return 0; };
    uint32_t garde = 0;
    TArrayOfCardinal liste;
    EXPECT_FALSE(ChoisirEtablissementsATransferer(ModeConserverEtablissement, garde, liste));
    // Counts the windows shown: with a single establishment left the function must return before
    // asking, not merely get a refusal.
    int montres = 0;
    CrochetsDuTransfert().AfficherMessageAvecChoix = [&](const std::string&, const std::string&,
                                                         std::vector<TChoixMessage>&) { return ++montres; };
    ASSERT_TRUE(XiLireArticle(etablissements.h, zola));
    ASSERT_TRUE(XiSupprimer(etablissements.h));
    EXPECT_FALSE(ChoisirEtablissementsATransferer(ModeConserverEtablissement, garde, liste));
    EXPECT_EQ(montres, 0);
    EXPECT_EQ(liste.NombreElements(), 0);
}

TEST_F(TransfertEtablissementsTest, FirstEstablishmentGoesIntoTheSecondWithItsGepRecordsMerged)
{
    divisions.Ajouter(hugo, "3A");
    groupes.Ajouter(hugo, "G1");
    // Both establishments have a G1, so re-attaching Hugo's would repeat the key of Zola's. One G1
    // must remain in the end.
    groupes.Ajouter(zola, "G1");
    const uint32_t mathHugo = matieres.Ajouter(hugo, "MATHS");
    matieres.Ajouter(hugo, "FRANC");
    const uint32_t mathZola = matieres.Ajouter(zola, "MATHS");
    // This pupil belongs to Zola but refers to Hugo's MATHS, the duplicate about to disappear; the
    // reference has to move to mathZola.
    relations.Ajouter(zola, "eleve1", mathHugo);
    relations.Ajouter(zola, "eleve2", mathZola);
    const uint32_t dupontHugo = professeurs.Ajouter(hugo, "DUPONT");
    const uint32_t dupontZola = professeurs.Ajouter(zola, "DUPONT");
    professeurs.Ajouter(hugo, "MARTIN");
    // Moves to Zola whole, but its professor is Hugo's DUPONT, which gives way to Zola's, so the
    // reference must change along with the establishment.
    divisions.Ajouter(hugo, "3B", dupontHugo);
    divisions.Ajouter(zola, "3A");
    // Services are not merged like the rest: S1, of the transferred establishment, is deleted,
    // while S2 stays and has its subject redirected.
    services.Ajouter(hugo, "S1", mathHugo);
    services.Ajouter(zola, "S2", mathHugo);
    classes.Ajouter(hugo, "6A");
    classes.Ajouter(zola, "6B");
    TArrayOfCardinal liste;
    liste.Ajouter(hugo);
    ASSERT_TRUE(TransfererEtablissements(zola, liste));
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_EQ(boites[0].Texte, TraduireCleFormat("WinTransfertEtablissementConfirmer", {"Hugo", "Zola"}));
    EXPECT_EQ(boites[0].Boutons, BoutonsMessage::Oui | BoutonsMessage::Non);
    const std::string z = std::to_string(zola);
    EXPECT_EQ(etablissements.Contenu(), (std::vector<std::string>{"0:Zola>45000"})); // first, with Hugo's date
    EXPECT_EQ(courant, zola);
    EXPECT_EQ(divisions.Contenu(), (std::vector<std::string>{z + ":3A", z + ":3B>" + std::to_string(dupontZola)}));
    EXPECT_EQ(groupes.Contenu(), (std::vector<std::string>{z + ":G1"}));
    EXPECT_EQ(matieres.Contenu(), (std::vector<std::string>{z + ":FRANC", z + ":MATHS"}));
    EXPECT_EQ(matieres.Chercher(zola, "MATHS"), mathZola);
    // Every relation and the kept service now name the kept establishment's subject.
    EXPECT_EQ(relations.Contenu(), (std::vector<std::string>{z + ":eleve1>" + std::to_string(mathZola),
                                                             z + ":eleve2>" + std::to_string(mathZola)}));
    EXPECT_EQ(services.Contenu(), (std::vector<std::string>{z + ":S2>" + std::to_string(mathZola)}));
    EXPECT_EQ(professeurs.Contenu(), (std::vector<std::string>{z + ":DUPONT", z + ":MARTIN"}));
    EXPECT_EQ(classes.Contenu(), (std::vector<std::string>{z + ":6A", z + ":6B"}));
    // The copies kept for going back are released once the transfer has succeeded.
    EXPECT_FALSE(BaseCourante()->CopiesExistent);
}

TEST_F(TransfertEtablissementsTest, SecondEstablishmentGoesIntoTheFirstWhichKeepsItsRankAndDate)
{
    // Gives the transferred establishment a date of its own, to show that it does not replace the
    // 45000 of the one kept.
    ASSERT_TRUE(etablissements.Ecrire(zola, [](FicheTransfert& f, uint32_t v) { f.Ref = v; }, 46000));
    classes.Ajouter(zola, "6B");
    TArrayOfCardinal liste;
    liste.Ajouter(zola);
    ASSERT_TRUE(TransfererEtablissements(hugo, liste));
    EXPECT_EQ(etablissements.Contenu(), (std::vector<std::string>{"0:Hugo>45000"}));
    EXPECT_EQ(classes.Contenu(), (std::vector<std::string>{std::to_string(hugo) + ":6B"}));
    EXPECT_EQ(courant, hugo);
}

TEST_F(TransfertEtablissementsTest, SubjectCodesAreRenumberedOnlyUnderTheFirstEstablishmentsOption)
{
    // With the option at 1, the parameters 4 and 7 renumber and their neighbours 3 and 8 do not.
    // With the option at 0, even 5 leaves the codes alone.
    struct Cas {
        uint8_t option;
        int32_t parametre;
        std::vector<std::string> codes;
    } cas[] = {
        {1, 4, {"1001", "1002"}}, {1, 7, {"1001", "1002"}}, {1, 3, {"FRANC", "MATHS"}},
        {1, 8, {"FRANC", "MATHS"}}, {0, 5, {"FRANC", "MATHS"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.option) + "/" + std::to_string(c.parametre));
        // Each case needs fresh tables and hooks, so the fixture is taken down and set up by hand;
        // the framework's own TearDown then serves the last case.
        TearDown();
        SetUp();
        option = c.option;
        parametre = c.parametre;
        const uint32_t francais = matieres.Ajouter(hugo, "FRANC");
        const uint32_t maths = matieres.Ajouter(hugo, "MATHS");
        TArrayOfCardinal liste;
        liste.Ajouter(hugo);
        ASSERT_TRUE(TransfererEtablissements(zola, liste));
        // In walk order: the French subject comes first.
        EXPECT_EQ(std::string(matieres.Lire(francais).Nom), c.codes[0]);
        EXPECT_EQ(std::string(matieres.Lire(maths).Nom), c.codes[1]);
        EXPECT_EQ(matieres.Lire(maths).Etab, zola);
    }
}

TEST_F(TransfertEtablissementsTest, RefusedOrFailedTransferLeavesTheBaseAsItWas)
{
    divisions.Ajouter(hugo, "3A");
    matieres.Ajouter(hugo, "MATHS");
    matieres.Ajouter(zola, "MATHS");
    services.Ajouter(hugo, "S1");
    const uint32_t sixieme = classes.Ajouter(hugo, "6A");
    classes.Ajouter(hugo, "6C");
    // Taken once the tables are filled, as the reference for both the refusal and the failure.
    const std::vector<std::string> avant = Tout();
    TArrayOfCardinal liste;
    liste.Ajouter(hugo);

    boite.ReponseParDefaut = ResultatMessage::Non;
    EXPECT_FALSE(TransfererEtablissements(zola, liste));
    EXPECT_EQ(Tout(), avant);
    EXPECT_EQ(boites.size(), 1u);

    // The classes' step throws after divisions, subjects and services were handled.
    boite.ReponseParDefaut = ResultatMessage::Oui;
    boites.clear();
    classes.lancerAuRattachement = sixieme;
    EXPECT_FALSE(TransfererEtablissements(zola, liste));
    EXPECT_EQ(Tout(), avant);
    EXPECT_FALSE(BaseCourante()->CopiesExistent);
    // The confirmation comes first, then the failure message, which ends with the text of the
    // exception.
    ASSERT_EQ(boites.size(), 2u);
    EXPECT_EQ(boites[1].Texte, TraduireCle("WinTransfertEtablissementEchec") + "\nécriture refusée");

    // The tables put back are the ones the base works with.
    classes.lancerAuRattachement = 0;
    EXPECT_TRUE(TransfererEtablissements(zola, liste));
    EXPECT_EQ(classes.Contenu(), (std::vector<std::string>{std::to_string(zola) + ":6A", std::to_string(zola) + ":6C"}));
}

} // namespace
